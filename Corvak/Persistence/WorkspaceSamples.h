// The app state's initial workspace content: four sample dashboard tiles and
// three sample recent items. Each list is built once per process, on first
// use (thread-safe), so its identifiers and times stay fixed for the life of
// the process; the tiles live in memory only and are never inserted into the
// store. colorHexString writes a colour the way tiles and projects keep it.
#pragma once

#include "Corvak/Persistence/DashboardItem.h"
#include "Corvak/Persistence/RecentItem.h"

#include <QColor>
#include <QString>

#include <string>
#include <vector>

namespace Clock {
class TimeSource;
}

namespace Corvak {

// "#" and two upper-case hexadecimal digits each for the red, green and blue
// components in sRGB, each component multiplied by 255 and truncated (0.5
// gives 7F). A colour with no sRGB form (an invalid one) gives "#000000".
std::string colorHexString(const QColor& color);

// A tile from its texts, symbol, colour, status and favourite flag; id,
// lastUpdated and sortOrder take their defaults.
DashboardItem makeDashboardItem(std::string title, std::string subtitle, std::string icon, const QColor& color,
                                std::string status, bool isFavorite);

const std::vector<DashboardItem>& sampleDashboardItems();
const std::vector<RecentItem>& sampleRecentItems();

// The lists as they are built, for tests: times come from `clock`.
std::vector<DashboardItem> makeSampleDashboardItems();
std::vector<RecentItem> makeSampleRecentItems(const Clock::TimeSource& clock);

} // namespace Corvak
