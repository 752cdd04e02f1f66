/*
 * Checks card definitions and a grid layout against a Policy and collects what it finds as
 * Findings, without stopping at the first. audit is the full pass: it tests the column count, then
 * each definition, then the placements, and sorts the combined list. auditDefinition and
 * auditPlacements can also be called alone and then return findings in the order of discovery.
 * report, errors and warnings work on a finished list. Nothing is changed in the inputs, and the
 * preset policies are shared constants.
 */
#include "CardGridKit/CardGridConformance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace CardGridKit::CardGridConformance {

namespace {

std::string upper(std::string_view text) {
    std::string result(text);
    // The parameter is unsigned char because toupper is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::toupper(c); });
    return result;
}

// A length cut toward zero, for message texts.
std::string truncated(double value) {
    // Infinities and NaN get fixed texts here; NaN is the one value that differs from itself.
    if (!std::isfinite(value)) {
        return value != value ? "nan" : (value < 0 ? "-inf" : "inf");
    }
    char buffer[64];
    // Without trunc, %.0f would round: 159.9 would print as 160 instead of 159. snprintf cuts
    // longer texts to fit the buffer.
    std::snprintf(buffer, sizeof buffer, "%.0f", std::trunc(value));
    return buffer;
}

std::string sizeText(CardSize size) {
    return "." + std::string(Coding::toString(size));
}

Policy preset(Severity sizes, Severity placements, std::optional<std::int64_t> floor) {
    // Values are matched to Policy's fields by position. The two severities share a type, so
    // swapping them would still compile. fullWidth counts as canonical because it maps to the full
    // brick; tile and medium do not.
    return Policy{{CardSize::pill, CardSize::small, CardSize::large, CardSize::fullWidth}, {}, sizes, placements, false,
                  {}, floor};
}

// Orders errors first, then by rule text, then by subject. Messages are not compared, so findings
// that tie on all three rely on a stable sort to keep their order.
bool precedes(const Finding& a, const Finding& b) {
    if (a.severity != b.severity) {
        return a.severity == Severity::error;
    }
    const std::string_view ruleA = Coding::toString(a.rule);
    const std::string_view ruleB = Coding::toString(b.rule);
    if (ruleA != ruleB) {
        return ruleA < ruleB;
    }
    return a.subject < b.subject;
}

} // namespace

std::string Finding::description() const {
    return "[" + upper(Coding::toString(severity)) + "] " + std::string(Coding::toString(rule)) + " \u00B7 " + subject +
           ": " + message;
}

// Both severities are warnings, and without a collapse floor widths are checked only at the grid's
// own column count.
const Policy& Policy::lenient() {
    static const Policy policy = preset(Severity::warning, Severity::warning, std::nullopt);
    return policy;
}

const Policy& Policy::strict() {
    static const Policy policy = preset(Severity::error, Severity::error, 6);
    return policy;
}

// A definition that merely allows a non-canonical size gets a warning, while actually placing a
// card at one is an error.
const Policy& Policy::standard() {
    static const Policy policy = preset(Severity::warning, Severity::error, 6);
    return policy;
}

// A card over n columns also covers the n - 1 gaps between them: span 2 with 100-wide columns and
// spacing 10 gives 210. Spans below 1 count as 1, so the gap term cannot go negative through the
// span.
double width(std::int64_t span, double columnWidth, double spacing) {
    const auto n = static_cast<double>(std::max<std::int64_t>(span, 1));
    return columnWidth * n + spacing * (n - 1);
}

double width(CardBrick brick, std::int64_t columns, double columnWidth, double spacing) {
    return width(span(brick, columns), columnWidth, spacing);
}

std::vector<Finding> auditDefinition(const CardDefinition& definition, std::int64_t columnCount, const Policy& policy,
                                     double minColumnWidth, double spacing) {
    std::vector<Finding> findings;
    const auto& allowed = definition.allowedSizes;

    // This rule ignores the policy and its exemptions. An empty allowedSizes also lands here, and
    // the message then shows "[]".
    if (std::find(allowed.begin(), allowed.end(), definition.defaultSize) == allowed.end()) {
        std::string list = "[";
        for (std::size_t i = 0; i < allowed.size(); ++i) {
            list += (i > 0 ? ", \"" : "\"") + std::string(Coding::toString(allowed[i])) + "\"";
        }
        list += "]";
        findings.push_back({Severity::error, Rule::defaultSizeAllowed, definition.id,
                            "defaultSize " + sizeText(definition.defaultSize) + " is not in allowedSizes " + list +
                                "."});
    }

    // The exemption covers this rule alone; an exempt card still goes through the width and height
    // checks below. One finding is added for each offending size.
    if (!policy.exemptFromCanonicalSize.contains(definition.id)) {
        for (const CardSize size : allowed) {
            if (!policy.canonicalSizes.contains(size)) {
                findings.push_back(
                    {policy.nonCanonicalSizeSeverity, Rule::canonicalSize, definition.id,
                     "allows " + sizeText(size) +
                         ", which is not a canonical brick. Use Sixth (.pill), Regular (.small), or Full (.large) "
                         "\u2014 or exempt this card explicitly and give it a partner brick so its row still tiles."});
            }
        }
    }

    // Widths are tested on the full grid as errors and on the collapsed grid as warnings. The
    // floor counts only when it is narrower: with floor 6, a 12-column grid gets both checks,
    // while a 6-column grid is not reported twice.
    std::vector<std::pair<std::int64_t, Severity>> checks = {{columnCount, Severity::error}};
    if (policy.collapseFloorColumns && *policy.collapseFloorColumns < columnCount) {
        checks.emplace_back(*policy.collapseFloorColumns, Severity::warning);
    }
    for (const CardSize size : allowed) {
        const auto sizeBrick = brick(size);
        // tile and medium have no brick, so there is no brick width to hold them to.
        if (!sizeBrick) {
            continue;
        }
        for (const auto& [columns, severity] : checks) {
            const std::int64_t s = span(*sizeBrick, columns);
            // A card that already fills the row cannot be widened further, so it leaves no hole.
            if (s >= columns) {
                continue;
            }
            const double narrowest = width(s, minColumnWidth, spacing);
            // An exact fit passes. For a span of 2, columns of at least 100 and spacing 10, the
            // narrowest width is 210: a minimum of 210 is fine, 211 is reported.
            if (definition.minContentWidth > narrowest) {
                const std::string name(displayName(*sizeBrick));
                findings.push_back({severity, Rule::silentPromotion, definition.id,
                                    "advertises " + name + " but minContentWidth " +
                                        truncated(definition.minContentWidth) + " exceeds the narrowest " + name +
                                        " on a " + std::to_string(columns) + "-column grid (" + truncated(narrowest) +
                                        "pt). The grid widens the span instead, leaving a hole in the row. Lower "
                                        "minContentWidth and truncate."});
            }
        }
    }

    if (policy.requiresUniformHeight && !policy.exemptFromUniformHeight.contains(definition.id) &&
        definition.heightContract == CardHeightContract::intrinsic) {
        findings.push_back({Severity::warning, Rule::uniformHeight, definition.id,
                            "is .intrinsic, so its row cannot commit to a shared height. Dashboard instruments should "
                            "be .uniform; exempt content-heavy heroes explicitly."});
    }
    return findings;
}

// Returns at most one finding for a closed row. A row with nothing in it is not a gap, which lets
// auditPlacements call this without checking first.
std::optional<Finding> rowTilingFindings(std::int64_t row, std::int64_t used, std::int64_t columnCount) {
    if (used < 1 || used == columnCount) {
        return std::nullopt;
    }
    const std::int64_t gap = columnCount - used;
    const std::int64_t sixth = span(CardBrick::sixth, columnCount);
    std::string fix;
    // With 12 columns and a Sixth of 2, a row using 8 leaves 4, so the advice is 2 Sixths; a row
    // using 9 leaves 3, which no number of Sixths fills.
    if (gap % sixth == 0) {
        const std::int64_t n = gap / sixth;
        fix = "Fill it with " + std::to_string(n) + (n == 1 ? " Sixth." : " Sixths.");
    } else {
        fix = "No whole number of Sixths fits \u2014 repack the row.";
    }
    return Finding{Severity::error, Rule::rowTiling, "row " + std::to_string(row),
                   "packs to " + std::to_string(used) + " of " + std::to_string(columnCount) + " columns, leaving " +
                       std::to_string(gap) + " empty. " + fix};
}

std::vector<Finding> auditPlacements(const std::vector<CardPlacement>& placements,
                                     const std::vector<CardDefinition>& definitions, std::int64_t columnCount,
                                     const Policy& policy) {
    std::set<std::string> registered;
    for (const auto& definition : definitions) {
        registered.insert(definition.id);
    }
    std::vector<CardPlacement> ordered = placements;
    // The input is const, so a copy is sorted. Stability matters: placements with equal sortOrder
    // keep their list order, and that order decides how rows fill.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const CardPlacement& a, const CardPlacement& b) { return a.sortOrder < b.sortOrder; });

    std::vector<Finding> findings;
    for (const auto& placement : ordered) {
        if (!registered.contains(placement.id)) {
            findings.push_back({Severity::error, Rule::unknownCard, placement.id,
                                "is placed but not registered \u2014 it renders as an 'Unavailable card' placeholder."});
        }
    }
    // Unregistered cards are not dropped after the first loop; they are checked for size here and
    // take up room in the packing below.
    for (const auto& placement : ordered) {
        if (!policy.canonicalSizes.contains(placement.size) && !policy.exemptFromCanonicalSize.contains(placement.id)) {
            findings.push_back({policy.nonCanonicalPlacementSeverity, Rule::canonicalPlacement, placement.id,
                                "is placed at " + sizeText(placement.size) +
                                    ", which is not a canonical brick. Place it at Sixth (.pill), Regular (.small), "
                                    "or Full (.large) \u2014 or exempt it explicitly and pair it so its row still "
                                    "tiles."});
        }
    }
    // Replays the packing in order: a card goes into the current row if it fits, else it opens the
    // next one, and earlier gaps are not revisited. On 12 columns, spans 4, 4 and 6 close row 0 at
    // 8 used and start row 1 with 6. Rows count from 0.
    std::int64_t row = 0;
    std::int64_t used = 0;
    for (const auto& placement : ordered) {
        // The span comes from the placed size alone; minContentWidth plays no part here.
        const std::int64_t s = span(placement.size, columnCount);
        if (used + s > columnCount) {
            if (auto finding = rowTilingFindings(row, used, columnCount)) {
                findings.push_back(std::move(*finding));
            }
            ++row;
            used = 0;
        }
        used += s;
    }
    // The loop closes a row only when the next card overflows it, so the last row must be checked
    // here. With no placements, used is 0 and nothing is reported.
    if (auto finding = rowTilingFindings(row, used, columnCount)) {
        findings.push_back(std::move(*finding));
    }
    return findings;
}

std::vector<Finding> audit(const std::vector<CardDefinition>& definitions,
                           const std::vector<CardPlacement>& placements, std::int64_t columnCount,
                           const Policy& policy, double minColumnWidth, double spacing) {
    std::vector<Finding> findings;
    if (!satisfiesPackingGuarantee(columnCount)) {
        // A count below 1 also fails the guarantee, so the spans in the message use at least 1
        // column while the text still shows the count given. The audit goes on afterwards with the
        // original count.
        const std::int64_t c = std::max<std::int64_t>(columnCount, 1);
        std::string counts;
        for (const std::int64_t count : recommendedColumnCounts()) {
            // The set iterates in ascending order, so the advice reads "6 or 12".
            counts += (counts.empty() ? "" : " or ") + std::to_string(count);
        }
        findings.push_back({Severity::error, Rule::packingGuarantee, "grid",
                            "columnCount " + std::to_string(columnCount) +
                                " breaks 2 \u00D7 Sixth == 1 \u00D7 Regular (" +
                                std::to_string(span(CardBrick::sixth, c)) + " \u00D7 2 \u2260 " +
                                std::to_string(span(CardBrick::regular, c)) + "). Use " + counts + "."});
    }
    for (const auto& definition : definitions) {
        auto own = auditDefinition(definition, columnCount, policy, minColumnWidth, spacing);
        findings.insert(findings.end(), own.begin(), own.end());
    }
    if (!placements.empty()) {
        auto own = auditPlacements(placements, definitions, columnCount, policy);
        findings.insert(findings.end(), own.begin(), own.end());
    }
    // Must be stable so that tied findings, such as two bad sizes of one card, stay in the order
    // found. Subjects compare as text, so "row 10" comes before "row 2".
    std::stable_sort(findings.begin(), findings.end(), precedes);
    return findings;
}

std::string report(const std::vector<Finding>& findings) {
    if (findings.empty()) {
        return "No conformance findings.";
    }
    std::string text;
    for (const auto& finding : findings) {
        // The break goes before each finding but the first, so the report has no trailing newline.
        if (!text.empty()) {
            text += '\n';
        }
        text += finding.description();
    }
    return text;
}

std::vector<Finding> errors(const std::vector<Finding>& findings) {
    std::vector<Finding> result;
    std::copy_if(findings.begin(), findings.end(), std::back_inserter(result),
                 [](const Finding& f) { return f.severity == Severity::error; });
    return result;
}

std::vector<Finding> warnings(const std::vector<Finding>& findings) {
    std::vector<Finding> result;
    std::copy_if(findings.begin(), findings.end(), std::back_inserter(result),
                 [](const Finding& f) { return f.severity != Severity::error; });
    return result;
}

} // namespace CardGridKit::CardGridConformance
