/*
 * Condenses service health into a summary and derives the order, footer and spoken sentence of the
 * status tile. The summary is computed first from the full list; the spoken sentence then needs
 * both that summary and the services, because the summary keeps only the id of the first problem.
 * Down outranks degraded in the summary as well as in the sort order, so when there is a problem,
 * the service it names is also the first one after sorting.
 */
#include "PeloxPatternKit/Data/WidgetServiceState.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"

#include <algorithm>

namespace PeloxPatternKit {

using Health = WidgetServiceState::Health;

std::string WidgetServiceState::statusWord() const {
    // The detail replaces the word only while the service is up; in any other state it is ignored,
    // so it cannot hide a problem.
    if (health == Health::up) {
        return detail.value_or("up");
    }
    return spokenWord(health);
}

std::string WidgetServiceState::spokenWord(Health health) {
    switch (health) {
    case Health::up:
        return "up";
    case Health::degraded:
        return "degraded";
    case Health::down:
        return "down";
    case Health::checking:
        return "checking\u2026";
    case Health::unknown:
        return "not checked";
    }
    return "not checked";
}

int WidgetServiceState::severityRank(Health health) {
    switch (health) {
    case Health::down:
        return 0;
    case Health::degraded:
        return 1;
    case Health::checking:
        return 2;
    case Health::unknown:
        return 3;
    case Health::up:
        return 4;
    }
    // A value outside the enumerators ranks like unknown, in line with the fallback word above.
    return 3;
}

WidgetServiceSummary WidgetServiceSummary::of(std::span<const WidgetServiceState> services) {
    WidgetServiceSummary summary;
    summary.total = static_cast<int>(services.size());
    for (const auto& service : services) {
        // Down and degraded count as checked: a check that found a problem still gave a result.
        if (service.health != Health::checking && service.health != Health::unknown) {
            ++summary.checked;
        }
        if (service.health == Health::up) {
            ++summary.up;
        }
        if (service.health == Health::checking) {
            summary.isChecking = true;
        }
    }
    const auto firstWith = [&](Health health) {
        return std::find_if(services.begin(), services.end(),
                            [health](const WidgetServiceState& service) { return service.health == health; });
    };
    // The whole list is searched for a down service before any degraded one is considered, so a
    // down service in last place beats a degraded one in first place. Within one health, input
    // order decides.
    auto problem = firstWith(Health::down);
    if (problem == services.end()) {
        problem = firstWith(Health::degraded);
    }
    // A known problem is named even while other checks are running. Without one, a running check
    // or an empty list leaves the caption unset.
    if (problem != services.end()) {
        summary.firstProblemID = problem->id;
        summary.caption = problem->name + (problem->health == Health::down ? " down" : " degraded");
    } else if (!summary.isChecking && summary.total > 0) {
        if (summary.checked == 0) {
            // Only up and unknown services can remain here. With 5 services and 3 checked the
            // caption is "2 not checked"; "All normal" therefore means that every one is up.
            summary.caption = "Not checked yet";
        } else if (summary.checked < summary.total) {
            summary.caption = std::to_string(summary.total - summary.checked) + " not checked";
        } else {
            summary.caption = "All normal";
        }
    }
    return summary;
}

namespace WidgetStatusText {

std::vector<WidgetServiceState> sortedBySeverity(std::span<const WidgetServiceState> services) {
    std::vector<WidgetServiceState> sorted(services.begin(), services.end());
    // The sort must be stable, or services of equal rank could change places between refreshes.
    std::stable_sort(sorted.begin(), sorted.end(), [](const WidgetServiceState& a, const WidgetServiceState& b) {
        return WidgetServiceState::severityRank(a.health) < WidgetServiceState::severityRank(b.health);
    });
    return sorted;
}

std::optional<std::string> footer(std::size_t serviceCount, std::optional<std::size_t> gridLimit, bool isChecking,
                                  const std::optional<std::string>& footnote) {
    std::optional<std::string> more;
    // Comparing before subtracting keeps the unsigned difference from wrapping. With 8 services
    // and a limit of 6 the part reads "2 more".
    if (gridLimit && serviceCount > *gridLimit) {
        more = std::to_string(serviceCount - *gridLimit) + " more";
    }
    const auto status = isChecking ? std::optional<std::string>("Checking\u2026") : footnote;
    if (!more && !status) {
        return std::nullopt;
    }
    return joinPresent({more, status}, " \u00B7 ");
}

std::string accessibilityLabel(const WidgetServiceSummary& summary, std::span<const WidgetServiceState> services) {
    // No problem is lost by returning here, since a down or degraded service would have been
    // counted as checked. An empty list also ends here.
    if (summary.checked == 0) {
        return summary.isChecking ? "Checking services" : "Service status not checked yet";
    }
    auto text = std::to_string(summary.up) + " of " + std::to_string(summary.total) + " services up";
    if (summary.firstProblemID) {
        const auto problem = std::find_if(services.begin(), services.end(), [&](const WidgetServiceState& service) {
            return service.id == *summary.firstProblemID;
        });
        // If the id is not among the given services, the sentence ends after the count, so pass
        // the same list the summary was made from.
        if (problem != services.end()) {
            text += ". " + problem->name + " " + WidgetServiceState::spokenWord(problem->health);
        }
    }
    return text;
}

} // namespace WidgetStatusText

} // namespace PeloxPatternKit
