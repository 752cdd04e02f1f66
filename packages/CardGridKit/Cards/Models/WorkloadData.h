// Open work by priority and today's progress, and what the workload card
// derives from it: the badge, the footer, the progress text and the bar's
// clamped fill.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CardGridCards {

enum class WorkloadAccent { critical, high, medium, low };
std::string_view rawValue(WorkloadAccent accent);
std::optional<WorkloadAccent> workloadAccent(std::string_view raw);

struct WorkloadMetricItem {
    std::string id;
    std::string lineTitle;
    std::string tileTitle;
    std::string symbol;
    std::int64_t count = 0;
    WorkloadAccent accent = WorkloadAccent::low;

    bool operator==(const WorkloadMetricItem&) const = default;
};

struct WorkloadData {
    std::int64_t activeCount = 0;
    std::vector<WorkloadMetricItem> metrics;
    std::int64_t completedToday = 0;
    std::int64_t dueToday = 0;
    // As the host gives it; never recomputed from the two counts.
    double progressFraction = 0;
    std::int64_t closedThisWeek = 0;
    std::int64_t unassignedCount = 0;

    static const WorkloadData& sample();

    bool operator==(const WorkloadData&) const = default;
};

namespace Workload {

std::string badgeText(const WorkloadData& data);
std::string footerText(const WorkloadData& data);
std::string lineLabel(const WorkloadMetricItem& item);
std::string tileLabel(const WorkloadMetricItem& item);
// The bar's share of its width, 0...1; a non-number counts as 0.
double clampedFraction(double fraction);
// The progress text and the bar's fill turn to success at 1 or more.
bool isComplete(double fraction);

} // namespace Workload

} // namespace CardGridCards
