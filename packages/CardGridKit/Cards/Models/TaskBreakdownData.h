// Open tasks per project and a thirteen-week completion record, and what the
// task breakdown card derives from them: the projects it lists (the first
// six), the donut's entries (those six, then one "Other Projects" entry for
// the seventh and later when they hold any task), the donut's segments, the
// heatmap's cells and shades, and the badge and footer texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CardGridCards {

struct ProjectSlice {
    std::string id;
    std::string name;
    std::int64_t count = 0;
    // "#RRGGBB", "RGB" or "RRGGBBAA"; absent or unreadable takes a palette colour.
    std::optional<std::string> colorHex;
    std::int64_t newThisWeek = 0;
    bool isBiggestMover = false;

    bool operator==(const ProjectSlice&) const = default;
};

struct TaskBreakdownData {
    std::vector<ProjectSlice> projects;
    // Tasks completed per day, column by column (a week per column), oldest first.
    std::vector<std::int64_t> dailyCounts;
    std::int64_t closedThisWeek = 0;
    std::int64_t closedLastWeek = 0;
    std::int64_t unassignedCount = 0;

    static const TaskBreakdownData& sample();

    bool operator==(const TaskBreakdownData&) const = default;
};

// One entry of the list or the donut. The colour is the project's own when
// its hex text reads, else entry `paletteIndex` of the palette; the "Other
// Projects" entry takes the tertiary text colour instead.
struct BreakdownEntry {
    std::string id;
    std::string name;
    std::int64_t count = 0;
    std::optional<std::string> colorHex;
    std::size_t paletteIndex = 0;
    std::int64_t newThisWeek = 0;
    bool isBiggestMover = false;
    bool isOther = false;

    bool operator==(const BreakdownEntry&) const = default;
};

struct DonutSegment {
    double trimStart = 0;
    double trimLength = 0;
    double startAngle = 0;
    double endAngle = 0;
    // The position of the entry in the donut's list.
    std::size_t entry = 0;
};

namespace TaskBreakdown {

inline constexpr std::size_t listedProjects = 6;
inline constexpr int heatmapRows = 7;
inline constexpr int heatmapColumns = 13;

std::vector<BreakdownEntry> listedEntries(const TaskBreakdownData& data);
std::vector<BreakdownEntry> chartEntries(const TaskBreakdownData& data);
std::int64_t totalOpenTasks(const TaskBreakdownData& data);
// "5 projects".
std::string badgeText(const TaskBreakdownData& data);
// "23 closed this week (+5) · 3 unassigned".
std::string footerText(const TaskBreakdownData& data);

// The donut's segments, clockwise from twelve o'clock in screen degrees
// (start angle -90 is twelve o'clock), a gap after each.
std::vector<DonutSegment> donutSegments(const std::vector<BreakdownEntry>& entries, std::int64_t totalCount,
                                        double segmentGap);

struct HeatmapCell {
    double width = 0;
    double height = 0;
};
// The size of one cell in a W by H area; never negative.
HeatmapCell heatmapCellSize(double width, double height, double spacing, int rows, int columns);
// The count of the cell at (row, column); 0 past the end.
std::int64_t heatmapValue(const std::vector<std::int64_t>& dailyCounts, int row, int column, int rows);
// The brand colour's opacity for `value` against the largest count; none
// (the empty colour) for 0 or less.
std::optional<double> heatmapOpacity(std::int64_t value, const std::vector<std::int64_t>& dailyCounts);

} // namespace TaskBreakdown

} // namespace CardGridCards
