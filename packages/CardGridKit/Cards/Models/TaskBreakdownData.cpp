/*
 * Derives what the task-breakdown card draws from one record: list rows, donut segments, badge and
 * footer texts, and heatmap cells. For the chart, chartEntries extends listedEntries with one
 * merged entry for the remaining projects, and donutSegments turns entries and a total into
 * angles. Each segment refers to its entry by index, so the entry list must stay unchanged while
 * its segments are in use. Apart from the shared sample, the functions keep no state.
 */
#include "CardGridKit/Cards/Models/TaskBreakdownData.h"

#include "CardGridKit/Cards/Models/CardText.h"

#include <algorithm>
#include <numeric>

namespace CardGridCards {

const TaskBreakdownData& TaskBreakdownData::sample() {
    static const TaskBreakdownData data{
        {{"1", "Platform", 18, std::nullopt, 4, true},
         {"2", "Mobile App", 11, std::nullopt, 0, false},
         {"3", "Marketing", 9, std::nullopt, 1, false},
         {"4", "Research", 6, std::nullopt, 0, false},
         {"5", "Ops", 4, std::nullopt, 0, false}},
        {0, 1, 0, 2, 3, 1, 0, 4, 2, 0, 1, 5, 3, 2, 0, 0, 1, 2, 4, 3, 1, 0, 2, 1, 0, 3, 2, 4, 1, 0, 0,
         2, 3, 1, 5, 2, 0, 1, 0, 2, 3, 1, 4, 2, 0, 1, 0, 3, 2, 1, 0, 4, 2, 3, 1, 0, 2, 0, 1, 3, 2,
         4, 1, 0, 2, 1, 3, 0, 2, 1, 0, 4, 2, 3, 1, 0, 2, 5, 1, 0, 3, 2, 1, 0, 2, 4, 1, 3, 0, 2, 1},
        23,
        18,
        3};
    return data;
}

namespace TaskBreakdown {

namespace {

BreakdownEntry breakdownEntry(const ProjectSlice& slice, std::size_t position) {
    // The closing false marks an entry for a single project; the merged entry in chartEntries
    // carries true there.
    return {slice.id, slice.name, slice.count, slice.colorHex, position, slice.newThisWeek, slice.isBiggestMover, false};
}

} // namespace

std::vector<BreakdownEntry> listedEntries(const TaskBreakdownData& data) {
    std::vector<BreakdownEntry> entries;
    // Takes the leading projects in the order given; nothing is sorted here, so the host's order
    // decides which ones are listed.
    for (std::size_t i = 0; i < data.projects.size() && i < listedProjects; ++i) {
        entries.push_back(breakdownEntry(data.projects[i], i));
    }
    return entries;
}

std::vector<BreakdownEntry> chartEntries(const TaskBreakdownData& data) {
    std::vector<BreakdownEntry> entries = listedEntries(data);
    if (data.projects.size() > listedProjects) {
        std::int64_t rest = 0;
        for (std::size_t i = listedProjects; i < data.projects.size(); ++i) {
            rest += data.projects[i].count;
        }
        // When the remaining projects have no open tasks, no merged entry is added and the chart
        // equals the list.
        if (rest >= 1) {
            entries.push_back({"other", "Other Projects", rest, std::nullopt, 0, 0, false, true});
        }
    }
    return entries;
}

std::int64_t totalOpenTasks(const TaskBreakdownData& data) {
    // The 64-bit start value sets the type of the sum; a plain 0 would add up in int.
    return std::accumulate(data.projects.begin(), data.projects.end(), std::int64_t{0},
                           [](std::int64_t sum, const ProjectSlice& p) { return sum + p.count; });
}

std::string badgeText(const TaskBreakdownData& data) {
    return plainInteger(static_cast<std::int64_t>(data.projects.size())) + " projects";
}

std::string footerText(const TaskBreakdownData& data) {
    std::vector<std::string> parts;
    if (data.closedThisWeek <= 0) {
        parts.emplace_back("No tasks closed this week");
    } else {
        std::string closed = plainInteger(data.closedThisWeek) + " closed this week";
        // Only a gain needs an explicit plus, as a negative number brings its own minus. With 23
        // closed against 18 the text ends in "(+5)"; equal weeks add no bracket.
        const std::int64_t difference = data.closedThisWeek - data.closedLastWeek;
        if (difference > 0) {
            closed += " (+" + plainInteger(difference) + ")";
        } else if (difference < 0) {
            closed += " (" + plainInteger(difference) + ")";
        }
        parts.push_back(std::move(closed));
    }
    if (data.unassignedCount > 0) {
        parts.push_back(plainInteger(data.unassignedCount) + " unassigned");
    }
    return joined(parts, middleDotSeparator);
}

// totalCount should be the sum of the positive counts in entries; otherwise the segments do not
// fill the ring exactly. A total below 1 gives no segments, which also avoids a division by zero.
std::vector<DonutSegment> donutSegments(const std::vector<BreakdownEntry>& entries, std::int64_t totalCount,
                                        double segmentGap) {
    std::vector<DonutSegment> segments;
    if (totalCount < 1) {
        return segments;
    }
    // Positions in entries are kept, not copies, so a segment still points at the right entry
    // after empty ones are skipped. Skipped entries take up no gap either.
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].count > 0) {
            kept.push_back(i);
        }
    }
    if (kept.empty()) {
        return segments;
    }
    // A lone segment closes the full circle without a gap. Otherwise one gap per segment is taken
    // off first, including the one after the last.
    const double gap = kept.size() == 1 ? 0 : segmentGap;
    const double available = kept.size() == 1 ? 360 : 360 - gap * static_cast<double>(kept.size());
    double cursor = 0;
    for (const std::size_t index : kept) {
        // Counts 18, 11, 9, 6 and 4 with a gap of 4 leave 340 degrees. The first sweep is 340 * 18
        // / 48 = 127.5, and the second segment starts at 131.5.
        const double sweep = available * static_cast<double>(entries[index].count) / static_cast<double>(totalCount);
        DonutSegment segment;
        segment.trimStart = cursor / 360;
        segment.trimLength = sweep / 360;
        // Trim values are fractions of the circle from 0, while the angles are in degrees and
        // shifted back a quarter turn. The first segment thus has trimStart 0 but startAngle -90.
        segment.startAngle = cursor - 90;
        segment.endAngle = segment.startAngle + sweep;
        segment.entry = index;
        segments.push_back(segment);
        cursor += gap + sweep;
    }
    return segments;
}

HeatmapCell heatmapCellSize(double width, double height, double spacing, int rows, int columns) {
    // There is one gap fewer than columns: width 100, spacing 2 and 5 columns give (100 - 8) / 5 =
    // 18.4. A count of zero gives size 0 instead of a division by zero.
    const double cellWidth = columns > 0 ? (width - spacing * (columns - 1)) / columns : 0;
    const double cellHeight = rows > 0 ? (height - spacing * (rows - 1)) / rows : 0;
    return {std::max(0.0, cellWidth), std::max(0.0, cellHeight)};
}

std::int64_t heatmapValue(const std::vector<std::int64_t>& dailyCounts, int row, int column, int rows) {
    // Days run down each column before moving to the next: with 7 rows, row 2 of column 3 is day
    // 23. Widening before the multiplication avoids int overflow.
    const long long day = static_cast<long long>(row) + static_cast<long long>(column) * rows;
    // Cells beyond the recorded days read as 0, so a grid larger than the data is allowed.
    if (day < 0 || day >= static_cast<long long>(dailyCounts.size())) {
        return 0;
    }
    return dailyCounts[static_cast<std::size_t>(day)];
}

std::optional<double> heatmapOpacity(std::int64_t value, const std::vector<std::int64_t>& dailyCounts) {
    if (value <= 0) {
        return std::nullopt;
    }
    const std::int64_t largest = dailyCounts.empty() ? 1 : *std::max_element(dailyCounts.begin(), dailyCounts.end());
    // The ratio to the busiest day picks one of four steps, with each limit belonging to the lower
    // step. For a largest count of 5, the values 1, 2, 3 and 4 give 0.3, 0.55, 0.8 and 1.0.
    const double ratio = static_cast<double>(value) / static_cast<double>(std::max<std::int64_t>(largest, 1));
    if (ratio <= 0.25) {
        return 0.3;
    }
    if (ratio <= 0.5) {
        return 0.55;
    }
    if (ratio <= 0.75) {
        return 0.8;
    }
    return 1.0;
}

} // namespace TaskBreakdown

} // namespace CardGridCards
