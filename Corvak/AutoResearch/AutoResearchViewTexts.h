// What the Auto Research views compute before they lay anything out: the
// attempts feed's count phrase and footer, the guard and stress summaries and
// their table orders, and the attempt page's result grid. Pure functions of
// their inputs; numbers follow the user's current locale.
#pragma once

#include "AutoResearchKit/AutoResearchRecords.h"
#include "Corvak/Persistence/NumberFormatting.h"
#include "AutoResearchKit/EquityCurve.h"
#include "LiveSimStudioKit/MarketTone.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvak {

// The feed's numbers as the store holds them when the feed is drawn.
struct AttemptsFeedCounts {
    std::int64_t loaded = 0;
    std::int64_t shown = 0;
    std::optional<AutoResearchKit::AttemptDecision> filter;
    std::optional<std::int64_t> total;
    bool searching = false;
};

// True when the search text holds more than white space.
bool isSearching(const QString& searchText);

// "12 of 240 loaded", "3 keep loaded", "2 of 12 loaded match".
QString attemptsCountPhrase(const AttemptsFeedCounts& counts);

enum class FeedFooterKind { none, progress, message };
struct FeedFooter {
    FeedFooterKind kind = FeedFooterKind::none;
    QString message;
    bool operator==(const FeedFooter&) const = default;
};
// Below the feed's rows: nothing, a progress indicator or a secondary message.
FeedFooter attemptsFeedFooter(const AttemptsFeedCounts& counts, bool loading, bool failed);

// "<passing> of <all> pass".
QString guardSummary(const std::map<std::string, AutoResearchKit::GuardResult>& guards);
// Failing guards first, then by name.
std::vector<std::pair<std::string, AutoResearchKit::GuardResult>>
orderedGuards(const std::map<std::string, AutoResearchKit::GuardResult>& guards);

// "Passed · 3 variants: 2 live, 1 inert · worst slippage_x2"; the counts come
// from the variants themselves.
QString stressSummary(const AutoResearchKit::StressResult& stress);
// Failed variants first, then live passes, then inert passes; by name within a group.
std::vector<std::pair<std::string, AutoResearchKit::StressVariant>>
orderedVariants(const std::map<std::string, AutoResearchKit::StressVariant>& variants);

// "Score", "Win rate", "Net per trade" or the kind in words.
QString nightScoreLabel(const std::optional<std::string>& scoreKind);

// One labelled value of an attempt's result grid; `tone` is set when the value
// is shown with its market tone.
struct ResultValue {
    QString label;
    QString text;
    std::optional<LiveSimStudioKit::MarketTone> tone;
    bool operator==(const ResultValue&) const = default;
};
std::vector<ResultValue> attemptResultValues(const AutoResearchKit::AutoResearchAttempt& attempt,
                                             const std::optional<std::string>& scoreKind);

// The gate keys a candidate card shows, in order.
const std::vector<std::string>& candidateGateKeys();
// "Raw quotes", "Cross-evaluator", else the key in words ("sealed_window" → "Sealed window").
QString gateDisplayName(const std::string& key);
// A guard's or a stress variant's name as the loop keys it ("min_trades",
// "slippage_x2"), in words ("Minimum trades", "Slippage ×2"): underscores
// become spaces, "min" and "max" are written out, "pct" is "%", a factor
// "x2" is "×2", and the first letter is a capital.
QString checkDisplayName(const std::string& key);
// A night as its title reads: the loop tags a night by its day stamp
// ("2025-06-12"), shown as the day in the user's form ("Jun 12, 2025"); any
// other tag stands as it is.
QString nightTitle(const QString& tag);
// A cell of a research prose table as the reader sees it: a cell that is
// exactly one of the card's gate keys ("cross_evaluator") reads as the gate's
// name ("Cross-evaluator"); any other cell as written.
QString proseCellText(const QString& cell);
// A key the candidate's map lacks counts as not attempted.
AutoResearchKit::GateState candidateGateState(const AutoResearchKit::AutoResearchCandidate& candidate, const std::string& key);
// "Guards passed, Stress failed, Raw quotes not attempted, …" over every card gate.
QString candidateGatesSummary(const AutoResearchKit::AutoResearchCandidate& candidate);
// The card's five labelled numbers; every value "—" without the attempt row.
std::vector<ResultValue> candidateMetrics(const std::optional<AutoResearchKit::AutoResearchAttempt>& attempt);
// The arrow before a per-trade result: up above zero, down below, flat at zero.
struct TrendArrow {
    QString systemImage;
    LiveSimStudioKit::MarketTone tone = LiveSimStudioKit::MarketTone::neutral;
    bool operator==(const TrendArrow&) const = default;
};
TrendArrow trendArrow(double value);
// "<label> · attempt <n>", the caption of the card's metric.
QString candidateCaption(const AutoResearchKit::AutoResearchCandidate& candidate);
// The card read as one sentence by assistive technologies.
QString candidateSummary(const AutoResearchKit::AutoResearchCandidate& candidate,
                         const std::optional<AutoResearchKit::AutoResearchAttempt>& attempt,
                         const std::optional<std::string>& scoreKind, bool numbersFailed);

// What follows "Best #n" on a night row: the score by the night's kind (a
// toned "… per trade" for net per trade, nothing for a win rate, else the
// plain score), then "<rate> win rate".
std::vector<ResultValue> nightBestParts(const AutoResearchKit::AutoResearchAttempt& best,
                                        const std::optional<std::string>& scoreKind);

// The tone of a profit: bullish above zero, bearish below, neutral at zero.
LiveSimStudioKit::MarketTone profitTone(double value);
// US dollars in the current locale are the shared formatDollars (NumberFormatting.h).
// A whole number grouped in the current locale, or "—".
QString formatCountOrDash(std::optional<std::int64_t> value);

// "<trades> trades · <description>" under an attempt row.
QString attemptRowDetail(const AutoResearchKit::AutoResearchAttempt& attempt);

// A trade records quote sizes when its extras name an entry ask size or an exit bid size.
bool recordsQuoteSizes(const AutoResearchKit::AutoResearchTrade& trade);
// "09:35": minutes after the 09:30 open, never wrapped at midnight.
QString tradeClock(std::int64_t minute);
// "Call $450.00 exp Mar 21 ×2".
QString tradeDescriptor(const AutoResearchKit::AutoResearchTrade& trade);
// "09:35 → 10:02 · $1.25 → $1.80 · target".
QString tradeTimesLine(const AutoResearchKit::AutoResearchTrade& trade);
// "12 trades, ending at" (with " at ten contracts" when the curve is scaled).
QString equityHeader(std::size_t points, bool tenContracts);
// The chart's accessible description of the curve.
QString equitySummary(const std::vector<AutoResearchKit::EquityPoint>& points);

// One block of research prose: a paragraph (inner line breaks kept) or a pipe
// table (row 0 is the header; rows may differ in length).
struct ProseBlock {
    enum class Kind { paragraph, table };
    Kind kind = Kind::paragraph;
    QString text;
    std::vector<QStringList> rows;
    bool operator==(const ProseBlock&) const = default;
};
// The prose split at every blank line ("\n\n") into blocks; chunks of only
// white space give none.
std::vector<ProseBlock> proseBlocks(const QString& text);
// One chunk: none when blank; a table when every non-empty line starts with
// "|" (separator lines of "|", "-", ":" and spaces dropped), else a paragraph.
std::optional<ProseBlock> proseBlock(const QString& chunk);

// The strategy view's header details: "12 parameters" and "40 lines" (no
// singular forms), none without parameters or source.
std::optional<QString> paramsCountDetail(const std::optional<std::map<std::string, AutoResearchKit::AutoResearchJSON::Value>>& params);
std::optional<QString> sourceLinesDetail(const std::optional<std::string>& source);

// Research prose as rich text that shows only plain text and links: every
// character is escaped, and only inline Markdown links to http or https
// addresses ("[label](https://…)") become links; any other link stays as typed.
QString researchProseHtml(const QString& text);
// True for the addresses a research link may open: http and https only.
bool isOpenableResearchLink(const QUrl& url);

} // namespace Corvak
