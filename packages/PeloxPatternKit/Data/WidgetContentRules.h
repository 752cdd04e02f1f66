// The rules of the content templates (summary, quote, spotlight, note,
// launcher and person widgets) that do not depend on drawing: what each
// width class holds, the texts they build and the sentences they speak.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Data/WidgetStatItem.h"

#include "PeloxDesignSystem/Tokens/DesignTokens.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PeloxPatternKit {

// A figure equal to the placeholder draws in the tertiary text colour; "-" or
// "" do not.
bool isPlaceholderValue(std::string_view value);

namespace SummaryRules {
// Figures side by side: 3 (sixth without items, regular) or 4 (medium, full row).
int columnLimit(WidgetBrick brick);
// The sixth's line under its metric: every item after the first as its value,
// a space and its label in lower case, joined by " · ".
std::string compactLine(const std::vector<WidgetStatItem>& stats);
// Every item as value and label (all of them, past the limit too), then
// "Next: " and the next text and its detail when given, joined by ", ".
std::string spokenLabel(const std::vector<WidgetStatItem>& stats, const std::optional<std::string>& next,
                        const std::optional<std::string>& nextDetail);
} // namespace SummaryRules

namespace QuoteRules {
// The font roles tried in order until the quotation fits, by its length in
// characters: up to 60 from display, up to 140 from title, else from headline.
std::vector<PeloxDesignSystem::DesignTypographyRole> candidateRoles(std::string_view text);
// The last candidate's line limit: 6 on a full row, else 4.
int lastResortLineLimit(WidgetBrick brick);
// Medium and full row set the button beside the quotation.
bool isSideBySide(WidgetBrick brick);
// The quotation (or "No quote yet") and the source, joined by ", ".
std::string spokenLabel(const std::optional<std::string>& text, const std::optional<std::string>& source);
} // namespace QuoteRules

namespace SpotlightRules {
inline constexpr std::string_view emptyTitle = "Nothing to surface";
inline constexpr std::string_view emptyDetail = "Add ideas and they'll show up here.";
// Tag chips: none on a sixth, 2 regular, 4 wider.
int tagLimit(WidgetBrick brick);
// The detail's lines: none on a sixth, 6 on a full row, else 2.
int detailLineLimit(WidgetBrick brick);
// Title, detail and context, those present, joined by ". ".
std::string spokenLabel(const std::optional<std::string>& title, const std::optional<std::string>& detail,
                        const std::optional<std::string>& context);
} // namespace SpotlightRules

namespace NoteRules {
// The editor shows 10 lines on a full row, else 4.
int lineLimit(WidgetBrick brick);
} // namespace NoteRules

namespace LauncherRules {
// Tiles per row: 2 (sixth, regular), 4 (medium), 6 (full row).
int columns(WidgetBrick brick);
// The grid: rows of `columns` cells, each the index of its item or none for
// the empty cells that pad the last row.
std::vector<std::vector<std::optional<std::size_t>>> rows(std::size_t itemCount, int columns);
// The tooltip: the title, ": " and the detail when there is one.
std::string tooltip(std::string_view title, const std::optional<std::string>& detail);
} // namespace LauncherRules

namespace PersonRules {
// "1 day ago", else the number and " days ago" (0 and negatives included).
std::string dayWording(long long daysSince);
// The day count of the compact layout: the number, or "—" when unknown.
std::string dayCount(std::optional<int> daysSince);
// The cadence bar: shown with a cadence of at least 1 day, a last contact and
// a next check-in; full once the days reach the cadence.
struct Cadence {
    double total = 0;
    double value = 0;
    bool operator==(const Cadence&) const = default;
};
std::optional<Cadence> cadence(std::optional<int> cadenceDays, std::optional<int> daysSince, bool hasNextCheckIn);
// The name, ", " and the last contact, then ". " and the next check-in when given.
std::string spokenLabel(std::string_view name, std::string_view lastContact, const std::optional<std::string>& nextCheckIn);
// Only call, message and mail links leave for the desktop: "tel:", "sms:" and
// "mailto:" (any letter case). Anything else a contact record holds is ignored.
bool isContactLink(std::string_view url);
} // namespace PersonRules

} // namespace PeloxPatternKit
