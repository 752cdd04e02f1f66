#pragma once

// The thematic map's fixed conic projection, the outline of the contiguous
// United States it draws, and the facility nearest the pointer.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "ChartComponents/Facilities/FacilityRecord.h"
#include "platform/Coding/Field.h"

namespace ChartComponents {

struct MapPosition {
    double x = 0;
    double y = 0;

    bool operator==(const MapPosition&) const = default;

    static constexpr std::string_view codingTypeName = "ThematicMapProjection";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("x", &MapPosition::x), Coding::field("y", &MapPosition::y));
};

// From longitude and latitude in radians: ρ = 2 − sin φ, θ = (λ + 96°)/2,
// x = ρ·sin θ, y = 1 − ρ·cos θ (96° west at x = 0, north up).
MapPosition projectRadians(double longitude, double latitude);
// From degrees (multiplied by π/180 first).
MapPosition projectDegrees(double longitudeDegrees, double latitudeDegrees);
inline MapPosition mapProjection(const ChartDataPoint& point) {
    return projectDegrees(point.xLongitude, point.yLatitude);
}

struct OutlineVertex {
    double longitude = 0; // radians
    double latitude = 0;  // radians
    MapPosition position;
};

// The 991 vertices of the border, one open polyline from (−124.73°, 48.39°)
// to (−124.69°, 48.22°), made once from steps of hundredths of a degree.
const std::vector<OutlineVertex>& mapOutline();

// The facility whose projection lies nearest (sx, sy), strictly within 0.01;
// the earliest in the list among equal distances. None without both selections.
std::optional<std::size_t> nearestFacility(std::span<const MapPosition> positions, std::optional<double> sx,
                                           std::optional<double> sy);

// Symbol area in points for a DC capacity: the domain 0…1500 MW onto 2…100.
double mapSymbolArea(double capacityDC);

} // namespace ChartComponents
