/*
 * Supplies the workload card's sample data and turns a WorkloadData into its badge, footer and
 * label texts and its progress values. Everything is computed from the arguments; the only stored
 * data are a constant accent table and the one shared sample.
 */
#include "CardGridKit/Cards/Models/WorkloadData.h"

#include "CardGridKit/Cards/Models/CardText.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Symbols::Literals;

namespace CardGridCards {

namespace {

// Keep the rows in the enumerators' order: rawValue indexes by the enum value, while
// workloadAccent searches by name.
constexpr std::array<std::pair<WorkloadAccent, std::string_view>, 4> workloadAccents = {{
    {WorkloadAccent::critical, "critical"},
    {WorkloadAccent::high, "high"},
    {WorkloadAccent::medium, "medium"},
    {WorkloadAccent::low, "low"},
}};

} // namespace

std::string_view rawValue(WorkloadAccent accent) {
    return workloadAccents[static_cast<std::size_t>(accent)].second;
}

std::optional<WorkloadAccent> workloadAccent(std::string_view raw) {
    for (const auto& [accent, name] : workloadAccents) {
        if (name == raw) {
            return accent;
        }
    }
    return std::nullopt;
}

const WorkloadData& WorkloadData::sample() {
    // Built once, on the first call, and shared by later callers. The four counts add up to the
    // active count, 6 + 14 + 19 + 8 = 47. The fraction needs floating-point operands, as 5 / 9 in
    // integers would be 0.
    static const WorkloadData data{
        47,
        {{"top", "Total Top Priority Tasks", "Top Priority", "exclamationmark.octagon.fill"_symbol, 6,
          WorkloadAccent::critical},
         {"high", "Total High Priority Tasks", "High", "arrow.up.right.circle.fill"_symbol, 14, WorkloadAccent::high},
         {"medium", "Total Medium Priority Tasks", "Medium", "sparkles"_symbol, 19, WorkloadAccent::medium},
         {"low", "Total Low Priority Tasks", "Low", "person.2.fill"_symbol, 8, WorkloadAccent::low}},
        5,
        9,
        5.0 / 9.0,
        23,
        3};
    return data;
}

namespace Workload {

std::string badgeText(const WorkloadData& data) {
    return plainInteger(data.activeCount) + " active";
}

std::string footerText(const WorkloadData& data) {
    std::vector<std::string> parts{plainInteger(data.closedThisWeek) + " closed this week"};
    // With the sample this gives "23 closed this week" and "3 unassigned"; at 0 the second part
    // and its separator are left out.
    if (data.unassignedCount > 0) {
        parts.push_back(plainInteger(data.unassignedCount) + " unassigned");
    }
    return joined(parts, middleDotSeparator);
}

std::string lineLabel(const WorkloadMetricItem& item) {
    return item.lineTitle + ", " + plainInteger(item.count) + " tasks";
}

std::string tileLabel(const WorkloadMetricItem& item) {
    return item.tileTitle + ", " + plainInteger(item.count) + " tasks";
}

double clampedFraction(double fraction) {
    // Written as a negated test because a comparison with NaN is false, so NaN lands here with 0
    // and the negatives. Otherwise 0.4 stays 0.4 and 1.4 becomes 1.
    if (!(fraction > 0)) {
        return 0;
    }
    return std::min(fraction, 1.0);
}

// Takes the unclamped fraction just as well: 1.4 is complete, 0.99 and NaN are not.
bool isComplete(double fraction) {
    return fraction >= 1;
}

} // namespace Workload

} // namespace CardGridCards
