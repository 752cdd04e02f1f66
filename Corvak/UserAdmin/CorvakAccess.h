// Corvak's own roles and page catalogue for the settings framework's user
// administration and page permissions, in one place.
//
// Roles: what the profile table's "system_role" holds ("super_admin",
// "admin", "moderator", "advertiser", "user"), in the order of every role
// menu. A text that names no role, and no text, reads as `user`. A profile
// that carries only the four role flags maps to its highest flag.
//
// Pages: one entry per main-window section ("section.<section raw value>",
// listed under its sidebar group), one per page Corvak adds to the Settings
// window ("settings.<page>") and the administrator's own rights
// ("admin.manage_users", "admin.manage_global_pages", "admin.console"). The
// keys are what the back end's "permissions" table and the per-user
// overrides store.
//
// The default matrix: a user and the advertiser and moderator roles have
// every section that is not reserved for super administrators and every
// settings page; an administrator adds user management; a super
// administrator has everything. The back end enforces every write; these
// rights decide only what the app shows. Plain values; any thread.
#pragma once

#include "SettingsKit/Permissions/PermissionPersistence.h"
#include "SettingsKit/Permissions/RolePermissionModel.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace Corvak {

enum class CorvakRole { superAdmin, admin, moderator, advertiser, user };

constexpr auto codingEnumeration(CorvakRole) {
    return Coding::stringEnumeration<CorvakRole>("CorvakRole", {{CorvakRole::superAdmin, "super_admin"},
                                                                {CorvakRole::admin, "admin"},
                                                                {CorvakRole::moderator, "moderator"},
                                                                {CorvakRole::advertiser, "advertiser"},
                                                                {CorvakRole::user, "user"}});
}

constexpr CorvakRole defaultRole(CorvakRole) {
    return CorvakRole::user;
}

QString displayName(CorvakRole role);
QString symbolName(CorvakRole role);
QColor color(CorvakRole role);

// The role a profile's flags stand for: the highest flag set, else `user`.
CorvakRole roleFromProfileFlags(bool isSuperAdmin, bool isAdmin, bool isModerator, bool isAdvertiser);

enum class CorvakPage {
    optionsPicker,
    liveSimulation,
    priceAction,
    straddleStrangle,
    meanReversion,
    account,
    robinhood,
    tradeForensics,
    algorithmStudio,
    experimentLog,
    autoResearch,
    algorithmLibrary,
    termLibrary,
    features,
    settingsAccount,
    settingsUpdates,
    settingsData,
    settingsThemes,
    manageUsers,
    manageGlobalPages,
    adminConsole,
};

constexpr auto codingEnumeration(CorvakPage) {
    return Coding::stringEnumeration<CorvakPage>("CorvakPage",
                                                 {{CorvakPage::optionsPicker, "section.optionsPicker"},
                                                  {CorvakPage::liveSimulation, "section.liveSimulation"},
                                                  {CorvakPage::priceAction, "section.priceAction"},
                                                  {CorvakPage::straddleStrangle, "section.straddleStrangle"},
                                                  {CorvakPage::meanReversion, "section.meanReversion"},
                                                  {CorvakPage::account, "section.account"},
                                                  {CorvakPage::robinhood, "section.robinhood"},
                                                  {CorvakPage::tradeForensics, "section.tradeForensics"},
                                                  {CorvakPage::algorithmStudio, "section.algorithmStudio"},
                                                  {CorvakPage::experimentLog, "section.experimentLog"},
                                                  {CorvakPage::autoResearch, "section.autoResearch"},
                                                  {CorvakPage::algorithmLibrary, "section.algorithmLibrary"},
                                                  {CorvakPage::termLibrary, "section.termLibrary"},
                                                  {CorvakPage::features, "section.features"},
                                                  {CorvakPage::settingsAccount, "settings.account"},
                                                  {CorvakPage::settingsUpdates, "settings.updates"},
                                                  {CorvakPage::settingsData, "settings.data"},
                                                  {CorvakPage::settingsThemes, "settings.themes"},
                                                  {CorvakPage::manageUsers, "admin.manage_users"},
                                                  {CorvakPage::manageGlobalPages, "admin.manage_global_pages"},
                                                  {CorvakPage::adminConsole, "admin.console"}});
}

QString displayName(CorvakPage page);
// The group the page is listed under: a sidebar group ("Research",
// "Trading", "Reference"), "Settings" or "Administration".
QString section(CorvakPage page);

namespace CorvakAccess {

using Matrix = SettingsKit::RolePermissionMatrix<CorvakRole, CorvakPage>;

// Built once, on first use.
const Matrix& matrix();
// The groups in the order the page screens list them.
QStringList sectionOrder();
// Every page as a catalogue row, enabled, in declaration order.
std::vector<SettingsKit::PermissionDefinitionDTO> pageDefinitions();
// The roles in menu order.
QList<CorvakRole> allRoles();

bool canManageUsers(CorvakRole role);
bool canManageGlobalPages(CorvakRole role);

// The roles a user of `viewer`'s role may give, in menu order: none unless
// the role manages users; otherwise every role whose default pages are all
// among the viewer's own, so nobody hands out more than they hold (a super
// administrator every role, an administrator every role up to administrator).
QList<CorvakRole> grantableRoles(CorvakRole viewer);

} // namespace CorvakAccess

} // namespace Corvak
