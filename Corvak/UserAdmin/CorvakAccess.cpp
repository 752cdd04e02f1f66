#include "Corvak/UserAdmin/CorvakAccess.h"

#include "Corvak/Navigation/AppSection.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QObject>

#include <algorithm>

namespace Corvak {

using namespace Symbols::Literals;

namespace {

constexpr const char* corvakSectionKeyPrefix = "section.";

// The main-window section a page entry stands for.
std::optional<AppSection> corvakAccessSection(CorvakPage page) {
    const QString text = SettingsKit::key(page);
    if (!text.startsWith(QLatin1String(corvakSectionKeyPrefix))) {
        return std::nullopt;
    }
    return AppSections::fromRawValue(text.mid(static_cast<qsizetype>(qstrlen(corvakSectionKeyPrefix))));
}

CorvakAccess::Matrix makeCorvakMatrix() {
    return CorvakAccess::Matrix([](CorvakAccess::Matrix::Builder& builder) {
        std::set<CorvakPage> everyday;
        for (const auto page : Coding::allCases<CorvakPage>()) {
            if (const auto appSection = corvakAccessSection(page)) {
                if (!AppSections::requiresSuperAdmin(*appSection)) {
                    everyday.insert(page);
                }
            }
        }
        everyday.insert({CorvakPage::settingsAccount, CorvakPage::settingsUpdates, CorvakPage::settingsData,
                         CorvakPage::settingsThemes});
        builder.assign(CorvakRole::user, everyday);
        builder.inherit(CorvakRole::advertiser, CorvakRole::user, {});
        builder.inherit(CorvakRole::moderator, CorvakRole::user, {});
        builder.inherit(CorvakRole::admin, CorvakRole::user, {CorvakPage::manageUsers});
        builder.grantAll(CorvakRole::superAdmin);
    });
}

} // namespace

QString displayName(CorvakRole role) {
    switch (role) {
    case CorvakRole::superAdmin:
        return QObject::tr("Super Admin");
    case CorvakRole::admin:
        return QObject::tr("Administrator");
    case CorvakRole::moderator:
        return QObject::tr("Moderator");
    case CorvakRole::advertiser:
        return QObject::tr("Advertiser");
    case CorvakRole::user:
        return QObject::tr("User");
    }
    return {};
}

QString symbolName(CorvakRole role) {
    switch (role) {
    case CorvakRole::superAdmin:
        return QString::fromLatin1("crown.fill"_symbol);
    case CorvakRole::admin:
        return QString::fromLatin1("shield.fill"_symbol);
    case CorvakRole::moderator:
        return QString::fromLatin1("person.badge.shield.checkmark"_symbol);
    case CorvakRole::advertiser:
        return QString::fromLatin1("megaphone.fill"_symbol);
    case CorvakRole::user:
        return QString::fromLatin1("person"_symbol);
    }
    return {};
}

QColor color(CorvakRole role) {
    switch (role) {
    case CorvakRole::superAdmin:
        return QColor(0xd9, 0x3f, 0x3f);
    case CorvakRole::admin:
        return QColor(0xe0, 0x7b, 0x1a);
    case CorvakRole::moderator:
        return QColor(0x2f, 0x7d, 0xd1);
    case CorvakRole::advertiser:
        return QColor(0x8a, 0x4f, 0xc9);
    case CorvakRole::user:
        return QColor(0x7c, 0x82, 0x8c);
    }
    return {};
}

CorvakRole roleFromProfileFlags(bool isSuperAdmin, bool isAdmin, bool isModerator, bool isAdvertiser) {
    if (isSuperAdmin) {
        return CorvakRole::superAdmin;
    }
    if (isAdmin) {
        return CorvakRole::admin;
    }
    if (isModerator) {
        return CorvakRole::moderator;
    }
    return isAdvertiser ? CorvakRole::advertiser : CorvakRole::user;
}

QString displayName(CorvakPage page) {
    if (const auto appSection = corvakAccessSection(page)) {
        return AppSections::title(*appSection);
    }
    switch (page) {
    case CorvakPage::settingsAccount:
        return QObject::tr("Account settings");
    case CorvakPage::settingsUpdates:
        return QObject::tr("Updates");
    case CorvakPage::settingsData:
        return QObject::tr("Data");
    case CorvakPage::settingsThemes:
        return QObject::tr("Themes");
    case CorvakPage::manageUsers:
        return QObject::tr("User Management");
    case CorvakPage::manageGlobalPages:
        return QObject::tr("Page Management");
    case CorvakPage::adminConsole:
        return QObject::tr("Admin Console");
    default:
        return SettingsKit::key(page);
    }
}

QString section(CorvakPage page) {
    if (const auto appSection = corvakAccessSection(page)) {
        return AppSections::groupRawValue(AppSections::group(*appSection));
    }
    switch (page) {
    case CorvakPage::settingsAccount:
    case CorvakPage::settingsUpdates:
    case CorvakPage::settingsData:
    case CorvakPage::settingsThemes:
        return QStringLiteral("Settings");
    default:
        return QStringLiteral("Administration");
    }
}

namespace CorvakAccess {

const Matrix& matrix() {
    static const Matrix shared = makeCorvakMatrix();
    return shared;
}

QStringList sectionOrder() {
    QStringList order;
    for (const auto group : AppSections::allGroups) {
        order << AppSections::groupRawValue(group);
    }
    order << QStringLiteral("Settings") << QStringLiteral("Administration");
    return order;
}

std::vector<SettingsKit::PermissionDefinitionDTO> pageDefinitions() {
    std::vector<SettingsKit::PermissionDefinitionDTO> definitions;
    for (const auto page : Coding::allCases<CorvakPage>()) {
        SettingsKit::PermissionDefinitionDTO definition;
        definition.key = SettingsKit::key(page);
        definition.displayName = displayName(page);
        definition.section = section(page);
        definition.isEnabled = true;
        definitions.push_back(std::move(definition));
    }
    return definitions;
}

QList<CorvakRole> allRoles() {
    QList<CorvakRole> roles;
    for (const auto role : Coding::allCases<CorvakRole>()) {
        roles << role;
    }
    return roles;
}

bool canManageUsers(CorvakRole role) {
    return matrix().permissions(role).contains(CorvakPage::manageUsers);
}

bool canManageGlobalPages(CorvakRole role) {
    return matrix().permissions(role).contains(CorvakPage::manageGlobalPages);
}

QList<CorvakRole> grantableRoles(CorvakRole viewer) {
    QList<CorvakRole> roles;
    if (!canManageUsers(viewer)) {
        return roles;
    }
    const auto own = matrix().permissions(viewer);
    for (const auto role : Coding::allCases<CorvakRole>()) {
        const auto theirs = matrix().permissions(role);
        if (std::includes(own.begin(), own.end(), theirs.begin(), theirs.end())) {
            roles << role;
        }
    }
    return roles;
}

} // namespace CorvakAccess

} // namespace Corvak
