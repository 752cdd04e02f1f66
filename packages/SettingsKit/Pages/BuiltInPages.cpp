#include "SettingsKit/Pages/BuiltInPages.h"

#include "SettingsKit/Pages/APIKeysSettingsPage.h"
#include "SettingsKit/Pages/AboutSettingsPage.h"
#include "SettingsKit/Pages/AppearanceSettingsPage.h"
#include "SettingsKit/Pages/DataSettingsPage.h"
#include "SettingsKit/Pages/DeveloperSettingsPage.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"
#include "SettingsKit/Pages/GeneralSettingsPage.h"

#include "SettingsKit/Content/SettingsPageEntry.h"

#include "SharedInterfaces/AnyView.h"

namespace SettingsKit {

void installBuiltInSettingsPages() {
    using SharedInterfaces::AnyView;
    registerBuiltInSettingsPage(SettingsPageName::general, AnyView::of<GeneralSettingsPage>());
    registerBuiltInSettingsPage(SettingsPageName::appearance, AnyView::of<AppearanceSettingsPage>());
    registerBuiltInSettingsPage(SettingsPageName::data, AnyView::of<DataSettingsPage>());
    registerBuiltInSettingsPage(SettingsPageName::apiKeys, AnyView::of<APIKeysSettingsPage>());
    registerBuiltInSettingsPage(SettingsPageName::developer, AnyView::of<DeveloperSettingsPage>());
    registerBuiltInSettingsPage(SettingsPageName::about, AnyView::of<AboutSettingsPage>());
    addSettingsGalleries();
}

} // namespace SettingsKit
