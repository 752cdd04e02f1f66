#include "SettingsKit/ProfilePages/ProfilePages.h"

#include "SettingsKit/Content/SettingsPageEntry.h"
#include "SettingsKit/ProfilePages/HelpRateSharePages.h"
#include "SettingsKit/ProfilePages/ProfileEditorPage.h"

#include "SharedInterfaces/AnyView.h"

namespace SettingsKit {

void registerProfileSettingsPages() {
    using SharedInterfaces::AnyView;
    registerBuiltInSettingsPage(SettingsPageName::profile, AnyView::of<ProfileEditorPage>());
    registerBuiltInSettingsPage(SettingsPageName::helpSupport, AnyView::of<HelpSupportPage>());
    registerBuiltInSettingsPage(SettingsPageName::rateApp, AnyView::of<RateAppPage>());
    registerBuiltInSettingsPage(SettingsPageName::shareApp, AnyView::of<ShareAppPage>());
}

} // namespace SettingsKit
