/*
 * Answers every question about a section from one constant table, indexed by the enum value.
 * Lookups in the other direction, from a raw value or a link, scan allCases and compare against
 * the same table, so both directions agree. The list functions filter allCases by access first and
 * then by group, which keeps the declaration order.
 */
#include "Corvak/Navigation/AppSection.h"
#include "platform/Symbols/SymbolLiteral.h"

using namespace Symbols::Literals;

namespace Corvak::AppSections {

namespace {

struct SectionInfo {
    // Saved window states and links hold this text, so changing it makes fromRawValue reject the
    // ones already written.
    const char* rawValue;
    const char* title;
    const char* systemImage;
    AppSectionGroup group;
    bool superAdminOnly;
};

// One row per section, in declaration order.
constexpr std::array<SectionInfo, 14> table = {{
    {"optionsPicker", "Options Picker", "target"_symbol, AppSectionGroup::trading, false},
    {"liveSimulation", "Live Simulation", "waveform.path"_symbol, AppSectionGroup::research, false},
    {"priceAction", "Price Action", "bolt.fill"_symbol, AppSectionGroup::research, false},
    {"straddleStrangle", "Straddle/Strangle", "arrow.up.arrow.down"_symbol, AppSectionGroup::research, false},
    {"meanReversion", "Mean Reversion", "waveform.path.ecg"_symbol, AppSectionGroup::research, false},
    {"account", "Account", "banknote"_symbol, AppSectionGroup::trading, false},
    {"robinhood", "Robinhood", "r.circle"_symbol, AppSectionGroup::trading, false},
    {"tradeForensics", "Trade Forensics", "doc.text.magnifyingglass"_symbol, AppSectionGroup::research, false},
    {"algorithmStudio", "Algorithm Studio", "terminal"_symbol, AppSectionGroup::research, false},
    {"experimentLog", "Experiment Log", "list.bullet.clipboard"_symbol, AppSectionGroup::research, false},
    {"autoResearch", "AutoResearch", "flask"_symbol, AppSectionGroup::research, true},
    {"algorithmLibrary", "Algorithm Library", "function"_symbol, AppSectionGroup::reference, false},
    {"termLibrary", "Term Library", "text.book.closed"_symbol, AppSectionGroup::reference, false},
    {"features", "Features", "book.pages"_symbol, AppSectionGroup::reference, true},
}};

// The enum value is the row number: account is 5 and reads the sixth row. A new section therefore
// needs its row at the same position as its enumerator, plus an entry in allCases. The index is
// not checked, so the argument must be a declared enumerator.
const SectionInfo& info(AppSection section) {
    return table[static_cast<std::size_t>(section)];
}

} // namespace

QString rawValue(AppSection section) {
    return QString::fromLatin1(info(section).rawValue);
}

std::optional<AppSection> fromRawValue(const QString& raw) {
    for (const auto section : allCases) {
        if (raw == QLatin1String(info(section).rawValue)) {
            return section;
        }
    }
    return std::nullopt;
}

QString title(AppSection section) {
    return QString::fromUtf8(info(section).title);
}

QString systemImage(AppSection section) {
    return QString::fromLatin1(info(section).systemImage);
}

AppSectionGroup group(AppSection section) {
    return info(section).group;
}

bool requiresSuperAdmin(AppSection section) {
    return info(section).superAdminOnly;
}

// While the answer is still checking, a reserved section counts as unavailable, just as when
// denied. visibleSections thus returns 12 sections until access is granted, then all 14.
bool isAvailable(AppSection section, AdminAccess access) {
    return !requiresSuperAdmin(section) || access == AdminAccess::granted;
}

QList<AppSection> visibleSections(AdminAccess access) {
    QList<AppSection> sections;
    for (const auto section : allCases) {
        if (isAvailable(section, access)) {
            sections << section;
        }
    }
    return sections;
}

// For the reference group this gives algorithmLibrary and termLibrary, and adds features once
// access is granted.
QList<AppSection> sidebarSections(AppSectionGroup wanted, AdminAccess access) {
    QList<AppSection> sections;
    for (const auto section : visibleSections(access)) {
        if (group(section) == wanted) {
            sections << section;
        }
    }
    return sections;
}

// The switch has no default, so compilers can warn when a new group lacks a case. A value outside
// the enum yields an empty string.
QString groupRawValue(AppSectionGroup group) {
    switch (group) {
    case AppSectionGroup::research:
        return QStringLiteral("Research");
    case AppSectionGroup::trading:
        return QStringLiteral("Trading");
    case AppSectionGroup::reference:
        return QStringLiteral("Reference");
    }
    return {};
}

// Inverts groupRawValue by trying each group, so the titles are written in one place only. The
// match is exact and case-sensitive.
std::optional<AppSectionGroup> groupFromRawValue(const QString& raw) {
    for (const auto group : allGroups) {
        if (groupRawValue(group) == raw) {
            return group;
        }
    }
    return std::nullopt;
}

std::optional<AppSection> sectionFromURL(const QUrl& url) {
    if (url.scheme() != QLatin1String("corvak") || url.host() != QLatin1String("open")) {
        return std::nullopt;
    }
    // The path's components after the root: "/termLibrary/extra" gives
    // "termLibrary". An empty path or "/" names no section.
    const auto segments = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Without segments the lookup gets an empty string, which equals no raw value, so the result
    // is nullopt. Case matters here: "termlibrary" finds nothing.
    return fromRawValue(segments.isEmpty() ? QString() : segments.first());
}

// The raw value is appended without escaping, which works because raw values consist of plain
// ASCII letters. sectionFromURL reads the result back to the same section.
QUrl openLink(AppSection section) {
    return QUrl(QStringLiteral("corvak://open/") + rawValue(section));
}

} // namespace Corvak::AppSections
