/*
 * Gives the admin console's enumerations their titles, symbol names and colours, and picks the
 * sections that match a search. Titles of sections, statuses and log levels are the raw texts
 * declared with the enumerations, so changing such a text changes what is shown and what is read
 * back. Icons, colours and role names come from switches here, and a new enumerator needs a case
 * in each one for its type. filteredSections searches the same titles that title returns.
 */
#include "PeloxAdminKit/Console/AdminRecords.h"

#include "platform/Symbols/SymbolLiteral.h"

namespace PeloxAdminKit {

using namespace Symbols::Literals;

// The length is passed along with the pointer, so the raw text need not end in a null character.
QString title(AdminSection section) {
    return QString::fromUtf8(Coding::toString(section).data(), qsizetype(Coding::toString(section).size()));
}

const char* icon(AdminSection section) {
    // Without a default label, a compiler that warns about unhandled enumerators can point out a
    // section added without a symbol.
    switch (section) {
    case AdminSection::overview: return "chart.bar.xaxis"_symbol;
    case AdminSection::database: return "cylinder.split.1x2"_symbol;
    case AdminSection::configuration: return "gearshape.2"_symbol;
    case AdminSection::aiModels: return "brain"_symbol;
    case AdminSection::users: return "person.2"_symbol;
    case AdminSection::logs: return "list.bullet.rectangle"_symbol;
    case AdminSection::apiTesting: return "network"_symbol;
    case AdminSection::analytics: return "chart.xyaxis.line"_symbol;
    case AdminSection::monitoring: return "heart.text.square"_symbol;
    }
    // Every section has its case above, so only a value outside the enumeration gets here.
    return "gear"_symbol;
}

AdminColor color(AdminSection section) {
    switch (section) {
    case AdminSection::overview: return AdminColor::blue;
    case AdminSection::database: return AdminColor::green;
    case AdminSection::configuration: return AdminColor::purple;
    case AdminSection::aiModels: return AdminColor::cyan;
    case AdminSection::users: return AdminColor::orange;
    case AdminSection::logs: return AdminColor::gray;
    case AdminSection::apiTesting: return AdminColor::yellow;
    case AdminSection::analytics: return AdminColor::pink;
    case AdminSection::monitoring: return AdminColor::red;
    }
    return AdminColor::gray;
}

QString title(APIStatus status) {
    return QString::fromUtf8(Coding::toString(status).data(), qsizetype(Coding::toString(status).size()));
}

AdminColor color(APIStatus status) {
    switch (status) {
    case APIStatus::connected: return AdminColor::green;
    // Both failure states share red, so only the title tells them apart.
    case APIStatus::disconnected:
    case APIStatus::error: return AdminColor::red;
    case APIStatus::unknown: return AdminColor::gray;
    }
    return AdminColor::gray;
}

// Log level titles are upper case, such as "WARNING", the same texts that logEntryFromRow matches
// after upper-casing a row's level.
QString title(LogLevel level) {
    return QString::fromUtf8(Coding::toString(level).data(), qsizetype(Coding::toString(level).size()));
}

const char* icon(LogLevel level) {
    switch (level) {
    case LogLevel::debug: return "ant.circle"_symbol;
    case LogLevel::info: return "info.circle"_symbol;
    case LogLevel::warning: return "exclamationmark.triangle"_symbol;
    case LogLevel::error: return "xmark.circle"_symbol;
    case LogLevel::critical: return "exclamationmark.octagon"_symbol;
    }
    // The fallback is the symbol for info, which is also the level a SystemLogEntry starts with.
    return "info.circle"_symbol;
}

AdminColor color(LogLevel level) {
    switch (level) {
    case LogLevel::debug: return AdminColor::gray;
    case LogLevel::info: return AdminColor::blue;
    case LogLevel::warning: return AdminColor::orange;
    case LogLevel::error: return AdminColor::red;
    case LogLevel::critical: return AdminColor::purple;
    }
    return AdminColor::gray;
}

// Roles need their own wording because their raw values are identifiers: superAdmin is stored as
// "super_admin" but shown as "Super Admin". A value outside the enumeration reads as "User", the
// role without elevation.
QString displayName(UserRole role) {
    switch (role) {
    case UserRole::superAdmin: return QStringLiteral("Super Admin");
    case UserRole::admin: return QStringLiteral("Admin");
    case UserRole::moderator: return QStringLiteral("Moderator");
    case UserRole::user: return QStringLiteral("User");
    }
    return QStringLiteral("User");
}

AdminColor color(UserRole role) {
    switch (role) {
    case UserRole::superAdmin: return AdminColor::red;
    case UserRole::admin: return AdminColor::orange;
    case UserRole::moderator: return AdminColor::blue;
    case UserRole::user: return AdminColor::gray;
    }
    return AdminColor::gray;
}

std::vector<AdminSection> filteredSections(const QString& search) {
    std::vector<AdminSection> sections;
    for (const auto section : Coding::allCases<AdminSection>()) {
        // "system" finds "System Overview" and "System Logs", in that order. Since the search is
        // used untrimmed, " system" with a leading blank finds neither.
        if (search.isEmpty() || title(section).contains(search, Qt::CaseInsensitive)) {
            sections.push_back(section);
        }
    }
    return sections;
}

} // namespace PeloxAdminKit
