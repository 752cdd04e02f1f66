/*
 * Lists the configured permissions as rows, or a single note when there are none to list. The
 * constructor takes the providers from the shared configuration, filters and sorts them, and has
 * each one make the checker for its row. From then on the rows work by themselves: the page keeps
 * no list of them and does not read the configuration again, so providers must be set up before it
 * is made.
 */
#include "SettingsKit/SystemPages/PermissionSettingsPage.h"

#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SettingsKit/SystemPages/PageParts.h"
#include "SettingsKit/SystemPages/PermissionRowView.h"

#include <algorithm>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

// Leaves out the kinds that are not common ones and sorts the rest by the name the user sees. The
// comparison goes by character code, so capitals come before small letters. The sort is stable and
// nothing is merged: two providers with equal names both stay, in their given order.
std::vector<PermissionCheckerProvider> listedPermissionProviders(const std::vector<PermissionCheckerProvider>& providers) {
    std::vector<PermissionCheckerProvider> listed;
    std::copy_if(providers.begin(), providers.end(), std::back_inserter(listed),
                 [](const PermissionCheckerProvider& provider) { return AppPermissions::isCommonKind(provider.permission); });
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
        return QString::compare(AppPermissions::displayName(a.permission), AppPermissions::displayName(b.permission),
                                Qt::CaseSensitive) < 0;
    });
    return listed;
}

// Only notifications come with a provider of their own here; the kinds in the loop get an
// UnavailablePermissionChecker. The order has little weight, since listedPermissionProviders sorts
// by name.
std::vector<PermissionCheckerProvider> desktopPermissionProviders() {
    std::vector<PermissionCheckerProvider> providers{PermissionCheckerProvider::notifications()};
    for (const AppPermission permission :
         {AppPermission::camera, AppPermission::microphone, AppPermission::location, AppPermission::contacts,
          AppPermission::calendar, AppPermission::biometrics, AppPermission::bluetooth}) {
        providers.push_back(
            {permission, [permission] { return std::make_unique<UnavailablePermissionChecker>(permission); }});
    }
    return providers;
}

PermissionSettingsPage::PermissionSettingsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("permissionSettingsPage"));
    auto* form = makeLaidOutPageForm(this);

    const auto providers = listedPermissionProviders(SettingsConfiguration::shared().permissionProviders());
    // Tests the filtered list, so the note also appears when providers are configured but none is
    // of a common kind. The early return leaves out the footer, which would speak of rows that are
    // not there.
    if (providers.empty()) {
        auto* section = new SettingsSection(std::nullopt, form);
        auto* empty = new SettingsText(tr("No permissions configured."), FontRole::body, ColorRole::secondaryText, section);
        empty->setObjectName(QStringLiteral("permissionsEmpty"));
        empty->setContentsMargins(16, 12, 16, 12);
        section->addRow(empty);
        form->addRow(section);
        return;
    }
    auto* section = new SettingsSection(tr("App Permissions"), form);
    for (const auto& provider : providers) {
        std::shared_ptr<PermissionChecker> checker;
        // A provider may lack a factory; its row is still listed, with a null checker, which the
        // row accepts.
        if (provider.make) {
            checker = provider.make();
        }
        section->addRow(new PermissionRowView(provider.permission, std::move(checker), section));
    }
    form->addRow(section);
    auto* footer = new SettingsText(tr("Tap a permission to grant access or open Settings."), FontRole::caption,
                                    ColorRole::tertiaryText, form);
    footer->setObjectName(QStringLiteral("permissionsFooter"));
    footer->setWordWrap(true);
    form->addRow(footer);
}

} // namespace SettingsKit

#include "moc_PermissionSettingsPage.cpp"
