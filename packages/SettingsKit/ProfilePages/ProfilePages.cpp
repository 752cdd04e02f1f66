#include "SettingsKit/ProfilePages/ProfilePages.h"

#include "SettingsKit/Content/SettingsPageEntry.h"
#include "SettingsKit/ProfilePages/ProfileEditorPage.h"

#include "SharedInterfaces/AnyView.h"

namespace SettingsKit {

void registerProfileSettingsPages() {
    registerBuiltInSettingsPage(SettingsPageName::profile, SharedInterfaces::AnyView::of<ProfileEditorPage>());
}

} // namespace SettingsKit
