// The fourteen top-level sections of the main window and everything fixed about
// each: its raw value (also its name in "corvak://open/<section>" links and in a
// window's saved state), title, symbol, sidebar group and whether it is reserved
// for super administrators. The declaration order is the order of every list of
// sections in the program.
#pragma once

#include "Corvak/Navigation/AdminAccess.h"

#include <QHashFunctions>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include <array>
#include <optional>

namespace Corvak {

enum class AppSection {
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
};

// The sidebar groups; the raw value is the group's display title.
enum class AppSectionGroup { research, trading, reference };

namespace AppSections {

inline constexpr std::array<AppSection, 14> allCases = {
    AppSection::optionsPicker,   AppSection::liveSimulation, AppSection::priceAction,
    AppSection::straddleStrangle, AppSection::meanReversion, AppSection::account,
    AppSection::robinhood,       AppSection::tradeForensics, AppSection::algorithmStudio,
    AppSection::experimentLog,   AppSection::autoResearch,   AppSection::algorithmLibrary,
    AppSection::termLibrary,     AppSection::features,
};

inline constexpr std::array<AppSectionGroup, 3> allGroups = {AppSectionGroup::research, AppSectionGroup::trading,
                                                             AppSectionGroup::reference};

QString rawValue(AppSection section);
// The section whose raw value equals `raw` exactly (case-sensitive).
std::optional<AppSection> fromRawValue(const QString& raw);
QString title(AppSection section);
// The symbol name of the section (the name the icon set is looked up by).
QString systemImage(AppSection section);
AppSectionGroup group(AppSection section);
bool requiresSuperAdmin(AppSection section);
bool isAvailable(AppSection section, AdminAccess access);

// allCases in declaration order, keeping the sections available for `access`.
QList<AppSection> visibleSections(AdminAccess access);
// The visible sections of one group, order unchanged.
QList<AppSection> sidebarSections(AppSectionGroup group, AdminAccess access);

QString groupRawValue(AppSectionGroup group);
std::optional<AppSectionGroup> groupFromRawValue(const QString& raw);

// Reads an open-section link: scheme exactly "corvak", host exactly "open", the
// section's raw value as the first path segment. Further segments, a query and
// a fragment are ignored. Rights are not looked at here.
std::optional<AppSection> sectionFromURL(const QUrl& url);

// The link that opens `section`, for example corvak://open/termLibrary.
QUrl openLink(AppSection section);

} // namespace AppSections

inline size_t qHash(AppSection section, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(section), seed);
}

} // namespace Corvak

Q_DECLARE_METATYPE(Corvak::AppSection)
