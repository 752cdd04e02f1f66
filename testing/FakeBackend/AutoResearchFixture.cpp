/*
 * Produces the tables of the nightly research loop: a program verdict, two nights, their attempts,
 * the trades of kept attempts and the candidates. Figures are computed from the night's tag and
 * the attempt number without a random source or a clock, so the same fixture gives the same rows.
 * Trades and the attempt figures summed from them come from one profit function, and gates feed
 * both a candidate and its night's written verdict, which keeps the tables in agreement. Seeding
 * writes all tables at once; a single attempt can be scored or rescored afterwards.
 */
#include "testing/FakeBackend/AutoResearchFixture.h"

#include "testing/FakeBackend/FakeBackend.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

namespace {

using Json = Coding::Json;

std::string s(const QString& text) {
    return text.toStdString();
}

// Attempt numbers start at 1 in every night, so a number identifies an attempt only together with
// the tag.
const QStringList attemptKey{QStringLiteral("tag"), QStringLiteral("attempt")};

// The trading session `days` before the night named `tag` (its date).
std::string sessionBefore(const QString& tag, int days) {
    // Counts calendar days: 3 days before 2026-03-02 is 2026-02-27. A tag that is not an ISO date
    // comes back unchanged, so tests may use other names for a night.
    const QDate night = QDate::fromString(tag, Qt::ISODate);
    return s(night.isValid() ? night.addDays(-days).toString(Qt::ISODate) : tag);
}

// A number of the night's own (FNV-1a of its tag), so that the attempts of
// two nights that share a number are two attempts with figures of their own.
std::uint32_t nightSalt(const QString& tag) {
    // The multiplication is meant to wrap at 32 bits, which unsigned arithmetic defines. The cast
    // in the loop stops bytes above 127 from being sign-extended where char is signed. Changing
    // any of this changes the figures of every night.
    std::uint32_t hash = 2166136261u;
    for (const char byte : tag.toUtf8()) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    }
    return hash;
}

// Where the night's waves start, in radians.
double nightPhase(const QString& tag) {
    // The remainder is 0 to 627, so the phase is 0.00 to 6.27, just short of a full turn of 2π.
    return static_cast<double>(nightSalt(tag) % 628) / 100;
}

// The attempt's place in a cycle of `length` values, differing from night to night.
int cycle(const QString& tag, int number, int length) {
    // Adding and dividing as unsigned keeps the result between 0 and length - 1 even when the sum
    // wraps; a signed remainder could be negative. The length must be above 0.
    return static_cast<int>((static_cast<std::uint32_t>(number) + nightSalt(tag)) % static_cast<std::uint32_t>(length));
}

// P&L in currency of trade `seq` of an attempt: smooth, deterministic, mostly
// small wins with some larger losses.
double tradePnl(const QString& tag, int attempt, int seq) {
    // The sine gives -90.00 to 90.00 in whole cents, and the 12 added moves the range to -78 to
    // 102. A trade therefore loses only when its sine is below about -0.13, which makes wins the
    // more common case.
    return std::round(std::sin(seq * 1.3 + attempt + nightPhase(tag)) * 9000) / 100 + 12;
}

// Rounds to two decimals, halves away from zero. It serves percentages and ratios as well as
// money.
double cents(double value) {
    return std::round(value * 100) / 100;
}

// Even numbers are breakouts, odd ones mean reversion. Parameters, source text, label and family
// all ask here, so they agree about an attempt. Every tenth attempt is even, so the attempts kept
// by default are breakouts.
bool isBreakout(int number) {
    return number % 2 == 0;
}

// A parameter as strategy.py writes its default: "12", "0.35".
std::string pythonNumber(const Json& value) {
    // Twelve significant digits hide binary noise: a stored 0.35000000000000003 is still written
    // as 0.35.
    return value.is_number_integer() ? std::to_string(value.get<std::int64_t>())
                                     : QString::number(value.get<double>(), 'g', 12).toStdString();
}

} // namespace

// The count is 40 to 56, so each attempt meets the minimum of 40 trades that its guard and the
// night's rules mention.
int autoResearchTradeCount(const QString& tag, int attempt) {
    return 40 + cycle(tag, attempt, 17);
}

std::string autoResearchAttemptFamily(int number) {
    return isBreakout(number) ? "breakout" : "mean_reversion";
}

// Lookback lies between 8 and 24 and the stop is 0.4, 0.5 or 0.6. A breakout gets breakout_pct
// from 0.15 to 0.40, a mean reversion a threshold from 0.20 to 0.40, both in steps of 0.05.
// Rounding removes the residue of sums such as 0.4 + 0.2, which is not exactly 0.6 in binary.
Json autoResearchAttemptParams(const QString& tag, int number) {
    const int lookback = 8 + cycle(tag, number * 7, 17);
    const double stop = cents(0.4 + cycle(tag, number * 3, 3) * 0.1);
    if (isBreakout(number)) {
        return {{"lookback", lookback}, {"breakout_pct", cents(0.15 + cycle(tag, number * 5, 6) * 0.05)}, {"stop_pct", stop}};
    }
    return {{"lookback", lookback}, {"threshold", cents(0.2 + cycle(tag, number * 5, 5) * 0.05)}, {"stop_pct", stop}};
}

// The number picks the family and with it the name of the second parameter, so `params` must
// belong to an attempt of the same family; otherwise the lookup with at() fails.
std::string autoResearchStrategySource(int number, const Json& params) {
    const bool breakout = isBreakout(number);
    const char* const second = breakout ? "breakout_pct" : "threshold";
    std::string source = "from dataclasses import dataclass\n\n\n@dataclass\nclass Params:\n";
    source += "    lookback: int = " + pythonNumber(params.at("lookback")) + "\n";
    source += std::string("    ") + second + ": float = " + pythonNumber(params.at(second)) + "\n";
    source += "    stop_pct: float = " + pythonNumber(params.at("stop_pct")) + "\n\n\n";
    source += "def signal(bars, params: Params):\n";
    // The slice leaves out the newest bar, which is the one compared with the window. A lookback
    // of 12 gives bars[-13:-1], the twelve bars before it.
    source += "    window = bars[-params.lookback - 1:-1]\n";
    if (breakout) {
        // The parameter is a percentage, hence the division by 100: with 0.35 the close must be
        // more than 0.35% above the window's high.
        source += "    high = max(bar.high for bar in window)\n"
                  "    if bars[-1].close > high * (1 + params.breakout_pct / 100):\n";
    } else {
        source += "    mean = sum(bar.close for bar in window) / len(window)\n"
                  "    if bars[-1].close < mean * (1 - params.threshold / 100):\n";
    }
    source += "        return \"call\"\n    return None\n";
    return source;
}

// A breakout with lookback 12 becomes "breakout-lb12", and a threshold of 0.35 becomes "mr-th35".
// The product is rounded because it can fall just under the whole number, which truncation would
// lower by one.
std::string autoResearchCandidateLabel(int number, const Json& params) {
    if (isBreakout(number)) {
        return "breakout-lb" + pythonNumber(params.at("lookback"));
    }
    return "mr-th" + std::to_string(std::lround(params.at("threshold").get<double>() * 100));
}

Json autoResearchAttemptRow(const QString& tag, int number, const QString& decision) {
    // Without a decision every tenth attempt is kept. A given decision is stored as it is, but
    // only the exact text "KEEP" counts as kept for the stress result and has_trades.
    const bool kept = decision.isEmpty() ? number % 10 == 0 : decision == QStringLiteral("KEEP");
    const auto text = decision.isEmpty() ? (kept ? QStringLiteral("KEEP") : QStringLiteral("DISCARD")) : decision;
    // The attempt's figures are those of its own trades (the rows the loop
    // archives for a keep), so a card, a row and the equity curve of one
    // attempt agree.
    const int count = autoResearchTradeCount(tag, number);
    double net = 0;
    double grossProfit = 0;
    double grossLoss = 0;
    int winners = 0;
    // Goes over the same sequence numbers, from 1, as autoResearchTradeRows does, so the archived
    // rows add up to these totals. A trade of exactly 0 counts as a loss.
    for (int seq = 1; seq <= count; ++seq) {
        const double pnl = tradePnl(tag, number, seq);
        net += pnl;
        if (pnl > 0) {
            ++winners;
            grossProfit += pnl;
        } else {
            // Losses are summed as a positive amount, so the ratios below come out positive.
            grossLoss -= pnl;
        }
    }
    const int losers = count - winners;
    const double averageWin = winners > 0 ? grossProfit / winners : 0;
    const double averageLoss = losers > 0 ? grossLoss / losers : 0;
    // Smooth, deterministic figures that differ from attempt to attempt.
    const double wave = std::sin(number * 0.7 + nightPhase(tag));
    // The score is the net per trade: 600 over 50 trades gives 12. With no losses the profit
    // factor is a flat 99 and the payoff 0, which avoids dividing by zero. Drawdown is 6 plus or
    // minus 3 percent, and 3 to 5 of the 5 folds are won. The commit is "c" and five digits,
    // padded with zeros.
    Json row = {{"tag", s(tag)},
                {"attempt", number},
                {"commit", QStringLiteral("c%1").arg(cycle(tag, number * 7919, 100000), 5, 10, QLatin1Char('0')).toStdString()},
                {"scored_at", s(tag) + "T02:00:00Z"},
                {"decision", s(text)},
                {"score", cents(net / count)},
                {"win_rate", std::round(static_cast<double>(winners) / count * 1000) / 1000},
                {"net_pnl", cents(net)},
                {"drawdown_pct", std::round((6 + wave * 3) * 100) / 100},
                {"profit_factor", grossLoss > 0 ? cents(grossProfit / grossLoss) : 99.0},
                {"payoff", averageLoss > 0 ? cents(averageWin / averageLoss) : 0.0},
                {"bootstrap_lo90", std::round((wave * 0.2) * 1000) / 1000},
                {"trades", count},
                {"fold_wins", 3 + number % 3},
                {"fold_total", 5},
                {"guards",
                 {{"min_trades", {{"pass", true}, {"detail", "40 trades or more"}}},
                  {"drawdown", {{"pass", wave > -0.6}, {"detail", "drawdown under 10%"}}}}},
                {"stress",
                 {{"status", kept ? "passed" : "skipped"},
                  {"worst", "slippage_x2"},
                  {"inert", 0},
                  {"n_variants", 2},
                  {"failed", Json::array()},
                  {"variants",
                   {{"slippage_x2", {{"ok", true}, {"inert", false}, {"detail", "held"}, {"net_pnl", 120.5}}},
                    {"late_entry", {{"ok", kept}, {"detail", kept ? "held" : "lost its edge"}}}}}}},
                {"params", autoResearchAttemptParams(tag, number)},
                {"family", autoResearchAttemptFamily(number)},
                {"description", QStringLiteral("Attempt %1 of night %2").arg(number).arg(tag).toStdString()},
                {"has_trades", kept}};
    return row;
}

// The day is taken in UTC, so the machine's time zone has no effect. At 2026-03-01T00:30Z the
// running night is 2026-03-01 and the finished one 2026-02-28. The attempt counts keep their
// defaults.
AutoResearchFixture AutoResearchFixture::asOf(Clock::Instant now) {
    const QDate today =
        QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(now), QTimeZone::utc()).date();
    AutoResearchFixture fixture;
    fixture.runningNight = today.toString(Qt::ISODate);
    fixture.finishedNight = today.addDays(-1).toString(Qt::ISODate);
    return fixture;
}

// The rows match the attempt's own figures only when `count` is autoResearchTradeCount for the
// same tag and attempt; another count gives a shorter or longer run of the same trades.
Json autoResearchTradeRows(const QString& tag, int attempt, int count) {
    Json rows = Json::array();
    for (int seq = 1; seq <= count; ++seq) {
        const double pnl = tradePnl(tag, attempt, seq);
        const int contracts = 1 + seq % 3;
        // The exit price is worked back from the profit at 100 units a contract: 60 on 3 contracts
        // is 1.25 + 0.20 = 1.45. As the worst loss is 78, it stays at 0.47 or above. Entries fall
        // in minutes 30 to 89 and exits in 120 to 209, so a trade never closes before it opens.
        // Sessions are 1 to 28 days before the night.
        rows.push_back({{"tag", s(tag)},
                        {"attempt", attempt},
                        {"seq", seq},
                        {"session", sessionBefore(tag, 1 + seq % 28)},
                        {"track", "main"},
                        {"side", seq % 2 == 0 ? "call" : "put"},
                        {"expiry", nullptr},
                        {"strike", 590 + seq % 7},
                        {"entry_minute", 30 + seq % 60},
                        {"exit_minute", 120 + seq % 90},
                        {"entry_price", 1.25},
                        {"exit_price", 1.25 + pnl / (100.0 * contracts)},
                        {"pnl", pnl},
                        {"contracts", contracts},
                        {"exit_reason", seq % 3 == 0 ? "stop" : "target"},
                        {"extra", {{"slippage", 0.01}}}});
    }
    return rows;
}

// Only the cross-evaluator result varies. The other keys are fixed, with the sealed window left
// untried, so a verdict written from these gates also has something to list as not attempted.
Json autoResearchCandidateGates(const char* crossEvaluator) {
    return {{"guards", "pass"},
            {"stress", "pass"},
            {"raw_quote_check", "pass"},
            {"cross_evaluator", crossEvaluator},
            {"sealed_window", "not_attempted"}};
}

namespace {

// The words a gate takes in the reason's sentence.
std::string gatePhrase(const std::string& key) {
    if (key == "guards")
        return "the guards";
    if (key == "stress")
        return "both stress variants";
    if (key == "raw_quote_check")
        return "the raw-quote check";
    if (key == "cross_evaluator")
        return "the cross-evaluator check";
    if (key == "sealed_window")
        return "the sealed window";
    // A gate without a phrase of its own appears under its key, so a new gate still shows up in
    // the sentence.
    return key;
}

// "a", "a and b", "a, b and c".
std::string joined(const std::vector<std::string>& phrases) {
    std::string text;
    for (std::size_t index = 0; index < phrases.size(); ++index) {
        if (index > 0)
            text += index + 1 == phrases.size() ? " and " : ", ";
        text += phrases[index];
    }
    return text;
}

} // namespace

std::string autoResearchVerdictReason(const Json& gates) {
    // One pass sorts the gates into three groups and builds the table, so sentence and table cover
    // the same gates. Both follow the order in which the JSON object yields its keys.
    std::vector<std::string> passed, failed, untried;
    std::string table = "| gate | result |\n|---|---|";
    for (const auto& [key, value] : gates.items()) {
        // A value that is not a string counts as not attempted, and so does any string other than
        // "pass" or "fail".
        const std::string result = value.is_string() ? value.get<std::string>() : std::string("not_attempted");
        (result == "pass" ? passed : result == "fail" ? failed : untried).push_back(gatePhrase(key));
        table += "\n| " + key + " | " + (result == "fail" ? "fail" : result == "pass" ? "pass" : "not attempted") + " |";
    }
    std::string sentence = "The best attempt";
    // Guards passed and cross-evaluator failed reads "The best attempt held the guards but failed
    // the cross-evaluator check." The "but" appears only when something passed before it.
    if (!passed.empty())
        sentence += " held " + joined(passed);
    if (!failed.empty())
        sentence += std::string(passed.empty() ? "" : " but") + " failed " + joined(failed);
    if (passed.empty() && failed.empty())
        sentence += " has not been through any gate yet";
    sentence += ".";
    // When no gate passed or failed, the sentence above already says so, and a list of untried
    // gates would repeat it.
    if (!untried.empty() && !(passed.empty() && failed.empty())) {
        std::string untriedText = joined(untried);
        // The phrase starts a sentence here, so its first letter is raised. The cast is needed
        // because toupper is undefined for negative char values.
        untriedText[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(untriedText[0])));
        sentence += " " + untriedText + (untried.size() == 1 ? " was" : " were") + " not attempted.";
    }
    return sentence + "\n\n" + table;
}

// Candidates refer to attempts 120 and 200 of the finished night and 40 of the running one, so the
// fixture needs at least that many attempts for them to have attempt rows.
void seedAutoResearchTables(FakeBackend& backend, const AutoResearchFixture& fixture) {
    backend.createTable(QStringLiteral("autoresearch_program"),
                        {Json{{"verdict", "promising"},
                              {"reason", "Two nights kept attempts that held through the stress variants."},
                              {"as_of", s(fixture.finishedNight) + "T09:00:00Z"}}});

    // The gates of each night's best attempt, which both its candidate row
    // and its verdict reason are written from.
    const Json finishedBestGates = autoResearchCandidateGates("fail");
    // The number in `best` should be a multiple of ten, since those are the attempts kept by
    // default. Dividing by ten gives the number of keeps: 57 attempts have 5, numbers 10 to 50.
    const auto night = [&finishedBestGates](const QString& tag, const char* status, int attempts, int best) {
        Json row = {{"tag", s(tag)},
                    {"status", status},
                    {"score_kind", "net_per_trade"},
                    {"verdict", std::string(status) == "running" ? "running" : "candidate"},
                    {"verdict_reason", std::string(status) == "running"
                                           ? ""
                                           : autoResearchVerdictReason(finishedBestGates)},
                    {"evaluator_commit", "e1a2b3c"},
                    // The strategy.py of the night's best attempt, with its parameters.
                    {"strategy_source", autoResearchStrategySource(best, autoResearchAttemptParams(tag, best))},
                    {"started_at", s(tag) + "T01:00:00Z"},
                    {"budget_minutes", 480},
                    {"attempts_total", attempts},
                    {"keeps_total", attempts / 10},
                    {"best_attempt", best},
                    {"rules", {{"max_drawdown", "10%"}, {"min_trades", "40"}}}};
        // A running night has no finished_at column at all, rather than a null one.
        if (std::string(status) != "running") {
            row["finished_at"] = s(tag) + "T09:00:00Z";
        }
        return row;
    };
    backend.createTable(QStringLiteral("autoresearch_nights"),
                        {night(fixture.runningNight, "running", fixture.runningAttempts, 40),
                         night(fixture.finishedNight, "finished", fixture.finishedAttempts, 120)});

    QList<Json> attempts;
    QList<Json> trades;
    for (const auto& [tag, count] : {std::pair{fixture.finishedNight, fixture.finishedAttempts},
                                     std::pair{fixture.runningNight, fixture.runningAttempts}}) {
        for (int number = 1; number <= count; ++number) {
            attempts.append(autoResearchAttemptRow(tag, number));
            // Must be the same rule as the default decision in autoResearchAttemptRow: has_trades
            // is true for these attempts, and a reader would look for their rows here.
            if (number % 10 == 0) {
                for (const auto& trade : autoResearchTradeRows(tag, number, autoResearchTradeCount(tag, number))) {
                    trades.append(trade);
                }
            }
        }
    }
    backend.createTable(QStringLiteral("autoresearch_attempts"), attempts);
    backend.createTable(QStringLiteral("autoresearch_trades"), trades);

    // A candidate goes by the name of what its attempt ran.
    const auto candidate = [](const QString& tag, int attempt, Json gates) {
        // The parameters are computed again from tag and number, not stored, so the label fits the
        // attempt row without a lookup.
        return Json{{"tag", s(tag)},
                    {"attempt", attempt},
                    {"label", autoResearchCandidateLabel(attempt, autoResearchAttemptParams(tag, attempt))},
                    {"gates", std::move(gates)},
                    {"notes", "Promoted by the nightly gate run."}};
    };
    backend.createTable(QStringLiteral("autoresearch_candidates"),
                        {candidate(fixture.finishedNight, 120, finishedBestGates),
                         candidate(fixture.finishedNight, 200, autoResearchCandidateGates("pass")),
                         candidate(fixture.runningNight, 40, autoResearchCandidateGates("not_attempted"))});
}

// Scoring a number again replaces its row, and a new number adds one. Only the attempt is written;
// trades and the night's totals stay as they are.
void scoreAutoResearchAttempt(FakeBackend& backend, const QString& tag, int number, const QString& decision) {
    backend.upsertRow(QStringLiteral("autoresearch_attempts"), autoResearchAttemptRow(tag, number, decision), attemptKey);
}

} // namespace Testing
