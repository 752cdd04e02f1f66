// The status widget's model: a service and its health, the summary of a set
// of services (how many are up of how many checked, the first problem and the
// one-line caption), the order the grid shows them in (most severe first,
// ties kept in input order), and the footer and spoken sentence of the tile.
// Pure; any thread.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace PeloxPatternKit {

struct WidgetServiceState {
    enum class Health { up, degraded, down, checking, unknown };
    static constexpr std::array<Health, 5> allHealths{Health::up, Health::degraded, Health::down, Health::checking,
                                                      Health::unknown};

    std::string id;
    std::string name;
    Health health = Health::unknown;
    // Shown in place of "up" while the service is up.
    std::optional<std::string> detail;

    bool operator==(const WidgetServiceState&) const = default;

    // The word a grid row shows: the detail or "up" for a service that is up.
    std::string statusWord() const;
    static std::string spokenWord(Health health);
    // Down 0, degraded 1, checking 2, unknown 3, up 4: lower sorts first.
    static int severityRank(Health health);
};

struct WidgetServiceSummary {
    int total = 0;
    int checked = 0;
    int up = 0;
    std::optional<std::string> firstProblemID;
    bool isChecking = false;
    std::optional<std::string> caption;

    bool operator==(const WidgetServiceSummary&) const = default;

    static WidgetServiceSummary of(std::span<const WidgetServiceState> services);
};

namespace WidgetStatusText {

// The services most severe first; equal ranks keep their order.
std::vector<WidgetServiceState> sortedBySeverity(std::span<const WidgetServiceState> services);

// "<hidden> more" when a grid of `gridLimit` rows leaves services out (no
// grid, no such part), then "Checking…" while checking, else the footnote,
// joined by " · "; none when neither part exists.
std::optional<std::string> footer(std::size_t serviceCount, std::optional<std::size_t> gridLimit, bool isChecking,
                                  const std::optional<std::string>& footnote);

// "<up> of <total> services up" and ". <name> <word>" for the first problem;
// before any check "Checking services" or "Service status not checked yet".
std::string accessibilityLabel(const WidgetServiceSummary& summary, std::span<const WidgetServiceState> services);

} // namespace WidgetStatusText

} // namespace PeloxPatternKit
