/*
 * Holds the fixed category lists and the lookups that connect a breakdown category to its label,
 * to a facility's own value and to that value's position in the list. breakdownDomainIndex
 * searches the list chosen by breakdownDomain, so the order of the arrays decides each index. The
 * sample records are built on the first call and shared by reference afterwards.
 */
#include "ChartComponents/Facilities/FacilityRecord.h"

#include <array>

namespace ChartComponents {

namespace {

// Reordering entries changes the indices callers receive. Combined types are single entries
// matched as whole strings, and "unknown" matches the text loadFacilities puts in for a missing
// cell.
constexpr std::array<std::string_view, 6> axisTypeDomain = {
    "single-axis", "fixed-tilt", "fixed-tilt,single-axis", "dual-axis", "fixed-tilt,single-axis,dual-axis", "unknown"};
constexpr std::array<std::string_view, 7> technologyDomain = {
    "c-si", "thin-film", "cpv", "c-si,thin-film", "c-si,cpv", "c-si,thin-film,cpv", "unknown"};
// The size must match the number of entries: a larger one would add empty strings at the end. "AK"
// is not listed, so its index is -1.
constexpr std::array<std::string_view, 49> stateDomain = {
    "NC", "CA", "MN", "MA", "NY", "NJ", "OR", "TX", "CO", "GA", "AL", "AR", "AZ", "CT", "DC", "DE", "FL",
    "IA", "ID", "IL", "IN", "KS", "KY", "LA", "MD", "ME", "MI", "MO", "MS", "MT", "ND", "NE", "NH", "NM",
    "NV", "OH", "OK", "PA", "RI", "SC", "SD", "TN", "UT", "VA", "VT", "WA", "WI", "WY", "WV"};

} // namespace

const std::vector<ChartDataPoint>& ChartDataPoint::sampleData() {
    static const std::vector<ChartDataPoint> samples = {
        {1, 0, "Sample Solar Farm 1", "CA", 1000, 2020, 100.0, 120.0, "single-axis", "c-si", -118.2437, 34.0522},
        {2, 1, "Sample Solar Farm 2", "TX", 1500, 2019, 150.0, 180.0, "dual-axis", "thin-film", -97.7431, 30.2672},
        {3, 2, "Sample Solar Farm 3", "FL", 800, 2021, 80.0, 95.0, "fixed-tilt", "c-si", -81.5158, 27.7663},
    };
    return samples;
}

std::string_view breakdownDescription(BreakdownCategory category) {
    switch (category) {
    case BreakdownCategory::axisType: return "Axis Type";
    case BreakdownCategory::technology: return "Technology";
    case BreakdownCategory::state: return "State";
    }
    return {};
}

// The reference points into the given record, so it must not outlive that record. A category
// outside the enumeration falls back to the technology.
const std::string& breakdownValue(const ChartDataPoint& point, BreakdownCategory category) {
    switch (category) {
    case BreakdownCategory::axisType: return point.panelAxisType;
    case BreakdownCategory::technology: return point.tech;
    case BreakdownCategory::state: return point.state;
    }
    return point.tech;
}

std::span<const std::string_view> breakdownDomain(BreakdownCategory category) {
    switch (category) {
    case BreakdownCategory::axisType: return axisTypeDomain;
    case BreakdownCategory::technology: return technologyDomain;
    case BreakdownCategory::state: return stateDomain;
    }
    // An empty list makes breakdownDomainIndex return -1 for a category outside the enumeration.
    return {};
}

// An exact linear search: "dual-axis" gives 3 for the axis type, while "single-axis,fixed-tilt"
// gives -1 because the order within a combination matters.
int breakdownDomainIndex(BreakdownCategory category, std::string_view value) {
    const auto domain = breakdownDomain(category);
    for (std::size_t i = 0; i < domain.size(); ++i) {
        if (domain[i] == value) return static_cast<int>(i);
    }
    return -1;
}

} // namespace ChartComponents
