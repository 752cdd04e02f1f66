// An audit of a dashboard against the grid's brick vocabulary (CardBrick): it
// checks card definitions, the placements of one screen and the grid's column
// count against a policy and returns findings (severity, rule, subject,
// message) sorted errors first, then by rule name, then by subject. It mirrors
// in advance what the packing engine does at run time: where a card's
// minimum content width does not fit its brick, the engine widens its span and
// leaves a hole, which the audit reports as a silent promotion.
//
// Pure functions of values; every problem in the input becomes a finding.
#pragma once

#include "CardGridKit/CardBrick.h"
#include "CardGridKit/CardDefinition.h"
#include "CardGridKit/CardPlacement.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace CardGridKit::CardGridConformance {

enum class Severity { warning, error };

constexpr auto codingEnumeration(Severity) {
    return Coding::stringEnumeration<Severity>("Severity",
                                               {{Severity::warning, "warning"}, {Severity::error, "error"}});
}

enum class Rule {
    canonicalSize,
    canonicalPlacement,
    defaultSizeAllowed,
    silentPromotion,
    uniformHeight,
    rowTiling,
    unknownCard,
    packingGuarantee,
};

constexpr auto codingEnumeration(Rule) {
    return Coding::stringEnumeration<Rule>("Rule", {{Rule::canonicalSize, "canonicalSize"},
                                                    {Rule::canonicalPlacement, "canonicalPlacement"},
                                                    {Rule::defaultSizeAllowed, "defaultSizeAllowed"},
                                                    {Rule::silentPromotion, "silentPromotion"},
                                                    {Rule::uniformHeight, "uniformHeight"},
                                                    {Rule::rowTiling, "rowTiling"},
                                                    {Rule::unknownCard, "unknownCard"},
                                                    {Rule::packingGuarantee, "packingGuarantee"}});
}

struct Finding {
    Severity severity = Severity::warning;
    Rule rule = Rule::canonicalSize;
    std::string subject;
    std::string message;

    // "[ERROR] rowTiling · row 0: packs to 5 of 6 columns, …"
    std::string description() const;
    bool operator==(const Finding&) const = default;
};

struct Policy {
    std::set<CardSize> canonicalSizes;
    std::set<std::string> exemptFromCanonicalSize;
    Severity nonCanonicalSizeSeverity = Severity::warning;
    Severity nonCanonicalPlacementSeverity = Severity::warning;
    bool requiresUniformHeight = false;
    std::set<std::string> exemptFromUniformHeight;
    // A smaller column count the grid may collapse to; silent promotion is
    // also checked there, as a warning.
    std::optional<std::int64_t> collapseFloorColumns;

    // All three accept pill, small, large and fullWidth and exempt nothing.
    static const Policy& lenient();  // warnings, no floor
    static const Policy& strict();   // errors, floor 6
    static const Policy& standard(); // sizes warn, placements err, floor 6
};

std::vector<Finding> audit(const std::vector<CardDefinition>& definitions,
                           const std::vector<CardPlacement>& placements, std::int64_t columnCount,
                           const Policy& policy, double minColumnWidth, double spacing);
std::vector<Finding> auditDefinition(const CardDefinition& definition, std::int64_t columnCount, const Policy& policy,
                                     double minColumnWidth, double spacing);
std::vector<Finding> auditPlacements(const std::vector<CardPlacement>& placements,
                                     const std::vector<CardDefinition>& definitions, std::int64_t columnCount,
                                     const Policy& policy);
std::optional<Finding> rowTilingFindings(std::int64_t row, std::int64_t used, std::int64_t columnCount);
// Each finding's description on its own line; "No conformance findings." for none.
std::string report(const std::vector<Finding>& findings);
std::vector<Finding> errors(const std::vector<Finding>& findings);
std::vector<Finding> warnings(const std::vector<Finding>& findings);
double width(std::int64_t span, double columnWidth, double spacing);
double width(CardBrick brick, std::int64_t columns, double columnWidth, double spacing);

} // namespace CardGridKit::CardGridConformance
