#include "SettingsKit/SystemPages/SystemPages.h"

#include "SettingsKit/Content/SettingsPageEntry.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SettingsKit/SystemPages/DataDeletionPage.h"
#include "SettingsKit/SystemPages/LegalDocumentPages.h"
#include "SettingsKit/SystemPages/LocalModelsSettingsPage.h"
#include "SettingsKit/SystemPages/NotificationSettingsPage.h"
#include "SettingsKit/SystemPages/PermissionSettingsPage.h"
#include "SettingsKit/SystemPages/PrivacySettingsPage.h"

#include "SharedInterfaces/AnyView.h"

namespace SettingsKit {

void registerSystemSettingsPages() {
    using SharedInterfaces::AnyView;
    registerBuiltInSettingsPage(SettingsPageName::permissions, AnyView::of<PermissionSettingsPage>());
    registerBuiltInSettingsPage(SettingsPageName::notifications, AnyView::of<NotificationSettingsPage>());
    registerBuiltInSettingsPage(SettingsPageName::dataDeletion, AnyView::of<DataDeletionPage>());
    registerBuiltInSettingsPage(SettingsPageName::mlxModels, AnyView::of<LocalModelsSettingsPage>());
    registerBuiltInSettingsPage(SettingsPageName::privacySecurity, AnyView::of<PrivacySettingsPage>());
    registerBuiltInSettingsPage(SettingsPageName::privacyPolicy, AnyView([](QWidget* parent) {
                                    return makePrivacyPolicyPage(SettingsConfiguration::shared(), parent);
                                }));
    registerBuiltInSettingsPage(SettingsPageName::termsOfService, AnyView([](QWidget* parent) {
                                    return makeTermsOfServicePage(SettingsConfiguration::shared(), parent);
                                }));
}

} // namespace SettingsKit
