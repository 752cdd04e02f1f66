// The section's shared formatting in an English (United States) locale.
#include "Corvak/AutoResearch/AutoResearchFormat.h"

#include "Corvak/AutoResearch/tests/UnitedStatesLocaleTest.h"

#include <QLocale>
#include <QTimeZone>

#include <chrono>
#include <map>

#include <gtest/gtest.h>

namespace {

using namespace Corvak;
using LiveSimStudioKit::MarketTone;

using AutoResearchFormatTest = UnitedStatesLocaleTest;

// Pins the exact texts, badges and keys that the section's formatters give, mostly through tables
// that pair a result with its expected value. Times and zones are passed in where a result depends
// on them, so a night can be tested as running or stopped without waiting for a real clock. Most
// tests run on the fixture that fixes the United States locale; the last one switches the default
// locale itself and puts it back. The empty optional below stands for a missing score kind or
// status.
const std::optional<std::string> none;

using namespace std::chrono_literals;

// A named zone keeps the expected times independent of the machine's own zone, and it carries the
// summer time rules that the date span test needs.
QTimeZone newYork() {
    return QTimeZone("America/New_York");
}

TEST_F(AutoResearchFormatTest, NumbersFollowTheirKind) {
    // The formatters run while the table is being built, so the locale must be in place before
    // that; the fixture sees to it.
    struct Case {
        QString actual;
        QString expected;
    };
    // The score kind picks the format: a win rate is a fraction, so 0.5234 becomes 52.3%, net per
    // trade is dollars, and a missing or unknown kind gets three decimals. Kinds match by exact
    // case, which is why "WIN_RATE" gives 0.500. Signed scores put a plus on zero as well and show
    // win rates with two decimals. Percent points are already percentages and are not multiplied:
    // 12.34 gives 12.3%.
    const std::vector<Case> cases{
        {formatPercentOrDash(0.5234, 1), QStringLiteral("52.3%")},
        {formatNumberOrDash(1234.5678, 2), QStringLiteral("1,234.57")},
        {formatScoreOrDash(0.5234, "win_rate"), QStringLiteral("52.3%")},
        {formatScoreOrDash(12.5, "net_per_trade"), QStringLiteral("$12.50")},
        {formatScoreOrDash(1.23456, none), QStringLiteral("1.235")},
        {formatScoreOrDash(0.5, "WIN_RATE"), QStringLiteral("0.500")},
        {formatSignedScoreOrDash(0.0123, "win_rate"), QStringLiteral("+1.23%")},
        {formatSignedScoreOrDash(-4.5, "net_per_trade"), QStringLiteral("-$4.50")},
        {formatSignedScoreOrDash(0, "net_per_trade"), QStringLiteral("+$0.00")},
        {formatSignedScoreOrDash(0, none), QStringLiteral("+0.000")},
        {formatPercentPointsOrDash(12.5), QStringLiteral("12.5%")},
        {formatPercentPointsOrDash(12.34), QStringLiteral("12.3%")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST_F(AutoResearchFormatTest, EveryFormatterGivesADashForAMissingValue) {
    for (const auto& text : {formatPercentOrDash(std::nullopt, 1), formatNumberOrDash(std::nullopt, 4),
                             formatScoreOrDash(std::nullopt, "net_per_trade"), formatSignedScoreOrDash(std::nullopt, "win_rate"),
                             formatPercentPointsOrDash(std::nullopt)}) {
        // The expected text is a bare em dash, without the unit or sign that a present value would
        // carry.
        EXPECT_EQ(text, QStringLiteral("\u2014"));
    }
}

TEST_F(AutoResearchFormatTest, NetPerTradeComesFromTheScoreOrTheTotals) {
    AutoResearchKit::AutoResearchAttempt attempt;
    attempt.score = 7;
    attempt.netPnl = 100;
    attempt.trades = 0;
    // A win rate score is no amount per trade, and with zero trades the totals cannot be divided,
    // so there is no value.
    EXPECT_FALSE(netPerTradeValue(attempt, "win_rate"));
    // With this score kind the score itself is the answer, even though the trade count is still
    // zero.
    EXPECT_EQ(netPerTradeValue(attempt, "net_per_trade"), 7);
    attempt.trades = 4;
    // Without a kind the totals decide: 100 over 4 trades is 25.
    EXPECT_EQ(netPerTradeValue(attempt, none), 25);
}

TEST_F(AutoResearchFormatTest, NightTextsReadAsSentences) {
    // Only the tag is set here. A count that was not recorded shows as a dash with the plural
    // noun, so it cannot be mistaken for zero.
    AutoResearchKit::AutoResearchNight night{.tag = "n"};
    EXPECT_EQ(nightCountsSummary(night), QStringLiteral("\u2014 attempts \u00B7 \u2014 keeps"));
    night.attemptsTotal = 1;
    night.keepsTotal = 1;
    EXPECT_EQ(nightCountsSummary(night), QStringLiteral("1 attempt \u00B7 1 keep"));
    // Each noun takes its number from its own count, and larger counts get the locale's thousands
    // separator.
    night.attemptsTotal = 1204;
    night.keepsTotal = 3;
    EXPECT_EQ(nightCountsSummary(night), QStringLiteral("1,204 attempts \u00B7 3 keeps"));

    const auto start = Clock::fromEpochMilliseconds(1'709'514'000'000); // 2024-03-04 01:00 UTC
    night.status = "running";
    night.startedAt = start;
    EXPECT_EQ(bestAttemptMissingText(night, start + 2h), QStringLiteral("No best attempt yet. This night is still running."));
    // Past its window the night runs no more, whatever its status says.
    EXPECT_EQ(bestAttemptMissingText(night, start + 14h), QStringLiteral("Not archived for this night."));
    // Once a best attempt is recorded, its absence no longer means that the night has yet to find
    // one, so the text changes even while the night is still in its window.
    night.bestAttempt = 4;
    EXPECT_EQ(bestAttemptMissingText(night, start + 2h), QStringLiteral("Not archived for this night."));

    EXPECT_EQ(scoreKindPhrase(none), QStringLiteral("score kind not recorded"));
    EXPECT_EQ(scoreKindPhrase("win_rate"), QStringLiteral("scores are win rate"));
    EXPECT_EQ(scoreKindPhrase("profit_factor"), QStringLiteral("scores are profit factor"));
    // Underscores become spaces and only the first letter stays a capital; an empty identifier
    // stays empty.
    EXPECT_EQ(humanizedIdentifier(QStringLiteral("NOT_MARKET_READY")), QStringLiteral("Not market ready"));
    EXPECT_EQ(humanizedIdentifier(QString()), QString());
}

TEST_F(AutoResearchFormatTest, NightFactsNameDatesStatusAndScoreKind) {
    const auto now = Clock::fromEpochMilliseconds(1'709'514'000'000);
    // A night with nothing but a tag still gives all three facts, each saying that it was not
    // recorded.
    AutoResearchKit::AutoResearchNight night{.tag = "n"};
    EXPECT_EQ(nightFactsLine(night, now),
              QStringLiteral("No dates recorded \u00B7 Status not recorded \u00B7 Score kind not recorded"));
    night.status = "waiting_for_data";
    night.scoreKind = "net_per_trade";
    EXPECT_EQ(nightFactsLine(night, now), QStringLiteral("No dates recorded \u00B7 Waiting for data \u00B7 Net per trade"));
    // Changed alone to show that a different kind reaches the end of the line; the status stays
    // "waiting_for_data" until the next step.
    night.scoreKind = "profit_factor";
    EXPECT_TRUE(nightFactsLine(night, now).endsWith(QStringLiteral(" \u00B7 Profit factor")));
    // A night the loop left "running" at 1:00 AM EST reads stopped at 3 PM.
    night.status = "running";
    night.startedAt = Clock::fromEpochMilliseconds(1'709'532'000'000); // 2024-03-04 06:00 UTC
    EXPECT_EQ(nightFactsLine(night, *night.startedAt + 14h, newYork()),
              QStringLiteral("Started Mar 4, 1:00 AM EST \u00B7 Stopped \u00B7 Profit factor"));
    // The record is the same as in the check before. Only the time passed in moves from 14 hours
    // to 2 hours after the start, and that alone turns "Stopped" into "Running".
    EXPECT_EQ(nightFactsLine(night, *night.startedAt + 2h, newYork()),
              QStringLiteral("Started Mar 4, 1:00 AM EST \u00B7 Running \u00B7 Profit factor"));
}

TEST_F(AutoResearchFormatTest, DateSpansNameWhatWasRecordedAndTheZone) {
    const auto start = Clock::fromEpochMilliseconds(1'709'532'000'000); // 2024-03-04 06:00 UTC, 1:00 AM EST
    // Eight hours on is 14:00 UTC, which is 9:00 AM EST, so both ends fall in the same zone
    // offset.
    const auto end = start + 8h;
    // Across the change to summer time on 10 March.
    const auto springStart = start + std::chrono::days(6);
    // The spring start is 06:00 UTC, still 1:00 AM EST. Seven hours later it is 13:00 UTC, which
    // reads 9:00 AM EDT: the wall clock moves eight hours because one is skipped.
    const auto springEnd = springStart + 7h;
    struct Case {
        QString actual;
        QString expected;
    };
    // The zone is written once, at the end, when both times share its abbreviation, and after each
    // time when they differ. With only one end recorded, the text says which one it is.
    const std::vector<Case> cases{
        {formatDateSpan(std::nullopt, std::nullopt, newYork()), QStringLiteral("No dates recorded")},
        {formatDateSpan(start, std::nullopt, newYork()), QStringLiteral("Started Mar 4, 1:00 AM EST")},
        {formatDateSpan(std::nullopt, end, newYork()), QStringLiteral("Finished Mar 4, 9:00 AM EST")},
        {formatDateSpan(start, end, newYork()), QStringLiteral("Mar 4, 1:00 AM to Mar 4, 9:00 AM EST")},
        {formatDateSpan(springStart, springEnd, newYork()), QStringLiteral("Mar 10, 1:00 AM EST to Mar 10, 9:00 AM EDT")},
        {formatDateSpan(start, end, QTimeZone::utc()), QStringLiteral("Mar 4, 6:00 AM to Mar 4, 2:00 PM UTC")},
        {formatDateTimeWithZone(start, newYork()), QStringLiteral("Mar 4, 2024, 1:00 AM EST")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

// A night runs only inside its window and while the loop has not finished it,
// whatever its status says.
TEST_F(AutoResearchFormatTest, ANightRunsOnlyInsideItsWindow) {
    const auto start = Clock::fromEpochMilliseconds(1'709'532'000'000);
    // A budget of 480 minutes is eight hours; the cases below start from this night and change one
    // thing at a time.
    AutoResearchKit::AutoResearchNight running{.tag = "n", .status = "running", .startedAt = start, .budgetMinutes = 480};
    // Works on a copy, so a change made for one case does not leak into the next.
    const auto with = [&](auto change) {
        auto night = running;
        change(night);
        return night;
    };
    struct Case {
        const char* what;
        AutoResearchKit::AutoResearchNight night;
        Clock::Instant now;
        bool running;
        QString status;
    };
    // The window opens at the start itself and closes 15 minutes after the budget: 8h 15min still
    // runs, 8h 16min does not. A budget of 60 minutes ends at 1h 15min, so two hours in the night
    // is stopped, while a missing budget counts as eight hours. The status must be exactly
    // "running"; "Running" is only tidied for display, which is why that case shows the word
    // although the night does not run.
    const std::vector<Case> cases{
        {"two hours in", running, start + 2h, true, QStringLiteral("Running")},
        {"at the start", running, start, true, QStringLiteral("Running")},
        {"in the grace after the budget", running, start + 8h + 15min, true, QStringLiteral("Running")},
        {"past the grace", running, start + 8h + 16min, false, QStringLiteral("Stopped")},
        {"in the afternoon", running, start + 14h, false, QStringLiteral("Stopped")},
        {"before its start", running, start - 1min, false, QStringLiteral("Stopped")},
        {"finished", with([&](auto& n) { n.finishedAt = start + 1h; }), start + 2h, false, QStringLiteral("Stopped")},
        {"no start recorded", with([](auto& n) { n.startedAt.reset(); }), start + 2h, false, QStringLiteral("Stopped")},
        {"a shorter budget", with([](auto& n) { n.budgetMinutes = 60; }), start + 2h, false, QStringLiteral("Stopped")},
        {"no budget: eight hours", with([](auto& n) { n.budgetMinutes.reset(); }), start + 7h, true, QStringLiteral("Running")},
        {"another status", with([](auto& n) { n.status = "finished"; }), start + 2h, false, QStringLiteral("Finished")},
        {"Running in capitals", with([](auto& n) { n.status = "Running"; }), start + 2h, false, QStringLiteral("Running")},
        {"no status", with([](auto& n) { n.status.reset(); }), start + 2h, false, QStringLiteral("Status not recorded")},
    };
    for (const auto& c : cases) {
        // The flag and the text are checked apart because they can differ, as they do for the
        // status written with a capital.
        EXPECT_EQ(isNightRunning(c.night, c.now), c.running) << c.what;
        EXPECT_EQ(nightStatusText(c.night, c.now), c.status) << c.what;
    }
}

// The verdict badge follows the best attempt's gates: a failed gate never
// reads as a candidate, and a stopped night has no verdict "Running".
TEST_F(AutoResearchFormatTest, TheVerdictComesFromTheBestAttemptsGates) {
    using AutoResearchKit::GateState;
    const auto start = Clock::fromEpochMilliseconds(1'709'532'000'000);
    // The recorded verdict is "candidate" and the best attempt is 120; the cases vary the gates
    // around these two facts.
    const AutoResearchKit::AutoResearchNight night{.tag = "n", .status = "finished", .verdict = "candidate",
                                                   .startedAt = start, .finishedAt = start + 8h, .bestAttempt = 120};
    const auto candidate = [](std::string tag, std::int64_t attempt, std::map<std::string, GateState> gates) {
        return AutoResearchKit::AutoResearchCandidate{.tag = std::move(tag), .attempt = attempt, .label = "c", .gates = std::move(gates)};
    };
    const std::map<std::string, GateState> allPass{{"guards", GateState::pass}, {"stress", GateState::pass},
                                                   {"raw_quote_check", GateState::pass}, {"cross_evaluator", GateState::pass}};
    auto crossFailed = allPass;
    crossFailed["cross_evaluator"] = GateState::fail;
    // Starts from the map that already has one failure, so it ends up with exactly two.
    auto twoFailed = crossFailed;
    twoFailed["raw_quote_check"] = GateState::fail;
    // Clears the finish time and sets the status to "running", which leaves the time passed in to
    // decide whether the night still runs.
    const auto withVerdict = [&](const char* verdict) {
        auto changed = night;
        changed.verdict = verdict;
        changed.status = "running";
        changed.finishedAt.reset();
        return changed;
    };
    // Shared by every case in which no failed gate of the best attempt overrules the recorded
    // verdict.
    const AutoResearchBadgeValue candidateBadge{"Candidate", "checkmark.seal", MarketTone::bullish};
    struct Case {
        const char* what;
        AutoResearchKit::AutoResearchNight night;
        std::vector<AutoResearchKit::AutoResearchCandidate> candidates;
        Clock::Instant now;
        AutoResearchBadgeValue expected;
    };
    // A candidate row counts only if both its tag and its attempt match the night's best attempt,
    // so failures of attempt 200 or of night "m" change nothing. One failed gate is named, two are
    // given as a number. No budget is set, so 2 hours lies inside the default window and 14 hours
    // outside it.
    const std::vector<Case> cases{
        {"no candidate row", night, {}, start + 14h, candidateBadge},
        {"every gate passed", night, {candidate("n", 120, allPass)}, start + 14h, candidateBadge},
        {"the cross-evaluator failed", night, {candidate("n", 120, crossFailed)}, start + 14h,
         {"Failed cross-evaluator", "xmark.circle.fill", MarketTone::bearish}},
        {"two gates failed", night, {candidate("n", 120, twoFailed)}, start + 14h,
         {"Failed 2 gates", "xmark.circle.fill", MarketTone::bearish}},
        {"another attempt failed", night, {candidate("n", 200, crossFailed)}, start + 14h, candidateBadge},
        {"another night's attempt failed", night, {candidate("m", 120, crossFailed)}, start + 14h, candidateBadge},
        {"running, in its window", withVerdict("running"), {}, start + 2h, {"Running", "hourglass", MarketTone::neutral}},
        {"running, past its window", withVerdict("running"), {}, start + 14h,
         {"No verdict", "questionmark.circle", MarketTone::neutral}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nightVerdictBadge(c.night, c.candidates, c.now), c.expected) << c.what;
    }
}

TEST_F(AutoResearchFormatTest, BadgesFollowDecisionsGatesAndStatuses) {
    using AutoResearchKit::AttemptDecision;
    using AutoResearchKit::GateState;
    struct Case {
        AutoResearchBadgeValue badge;
        AutoResearchBadgeValue expected;
    };
    // Known statuses match by exact case. "Running" gets the same title as "running" but the
    // general icon instead of the hourglass.
    const std::vector<Case> cases{
        {AutoResearchBadgeValue::decision(AttemptDecision::keep), {"Keep", "checkmark.circle", MarketTone::bullish}},
        {AutoResearchBadgeValue::decision(AttemptDecision::crash), {"Crash", "xmark.octagon", MarketTone::bearish}},
        {AutoResearchBadgeValue::gate(GateState::notAttempted), {"Not attempted", "circle.dashed", MarketTone::neutral}},
        {AutoResearchBadgeValue::status(none), {"Not recorded", "questionmark.circle", MarketTone::neutral}},
        {AutoResearchBadgeValue::status("market_ready"), {"Market ready", "checkmark.seal", MarketTone::bullish}},
        {AutoResearchBadgeValue::status("not_market_ready"),
         {"Not market ready", "exclamationmark.triangle", MarketTone::caution}},
        {AutoResearchBadgeValue::status("running"), {"Running", "hourglass", MarketTone::neutral}},
        {AutoResearchBadgeValue::status("Running"), {"Running", "minus.circle", MarketTone::neutral}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.badge, c.expected) << c.expected.title.toStdString();
    }
}

TEST_F(AutoResearchFormatTest, LoadKeysCompareTheStoreObjectAndThePresenceOfAnAttempt) {
    // These addresses point to no object. They serve only as two different identities and must not
    // be dereferenced, so the key may compare and hash the pointer but not read through it.
    const auto* a = reinterpret_cast<const AutoResearchStore*>(0x10);
    const auto* b = reinterpret_cast<const AutoResearchStore*>(0x20);
    EXPECT_NE((AutoResearchLoadKey{a, "n", 1}), (AutoResearchLoadKey{b, "n", 1}));
    // No attempt and attempt 0 are different keys; treating a missing number as zero would mix
    // them up.
    EXPECT_NE((AutoResearchLoadKey{a, "n", std::nullopt}), (AutoResearchLoadKey{a, "n", 0}));
    // Hashing does not demand that unequal keys differ, so this asks for more than a hash table
    // needs. The equal hashes of equal keys in the next check are what lookups depend on.
    EXPECT_NE(qHash(AutoResearchLoadKey{a, "n", std::nullopt}), qHash(AutoResearchLoadKey{a, "n", 0}));
    EXPECT_EQ(qHash(AutoResearchLoadKey{a, "n", 3}), qHash(AutoResearchLoadKey{a, "n", 3}));
}


// Money is dollars in every locale, written with "$" and a minus sign;
// percentages follow the locale's percent pattern; times show hours and
// minutes even where the locale's short form has seconds.
TEST(AutoResearchFormatLocales, DollarsPercentagesAndTimesFollowTheLocaleWithoutSecondsOrForeignSymbols) {
    // A default-constructed QLocale takes on the current default, which is kept here to be
    // restored at the end.
    const QLocale previous;
    struct Case {
        QLocale locale;
        QString money;
        QString percent;
        QString time;
    };
    // The spaces in the expected texts are part of the format: a no-break space before the German
    // and French symbols, and a narrow one between French thousands. An ordinary space would fail
    // the comparison.
    const std::vector<Case> cases{
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("-$1,234.50"), QStringLiteral("52.3%"),
         QStringLiteral("h:mm AP")},
        {QLocale::c(), QStringLiteral("-$1,234.50"), QStringLiteral("52.3%"), QStringLiteral("HH:mm")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("-1.234,50\u00A0$"), QStringLiteral("52,3\u00A0%"),
         QStringLiteral("HH:mm")},
        {QLocale(QLocale::French, QLocale::France), QStringLiteral("-1\u202F234,50\u00A0$"),
         QStringLiteral("52,3\u00A0%"), QStringLiteral("HH:mm")},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("-$1,234.50"), QStringLiteral("52.3%"),
         QStringLiteral("HH:mm")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.locale.name().toStdString());
        QLocale::setDefault(test.locale);
        EXPECT_EQ(formatScoreOrDash(-1234.5, "net_per_trade"), test.money);
        // Some locales mark dollars as "US$" or "USD"; this names that slip directly if the symbol
        // check above fails.
        EXPECT_FALSE(formatScoreOrDash(-1234.5, "net_per_trade").contains(QStringLiteral("US")));
        EXPECT_EQ(formatPercentOrDash(0.5234, 1), test.percent);
        // 52.34 points and the fraction 0.5234 are the same share, so both must give the same
        // text.
        EXPECT_EQ(formatPercentPointsOrDash(52.34), test.percent);
        EXPECT_EQ(hourMinuteFormat(test.locale), test.time);
        // A single colon separates hours from minutes; a second one would mean that seconds had
        // slipped in.
        EXPECT_EQ(formatDateSpan(Clock::fromEpochMicroseconds(1'700'000'000'000'000LL), std::nullopt).count(u':'), 1);
    }
    // The default locale belongs to the whole process, so leaving the last case's locale in place
    // would affect later tests. The checks above are expectations, which do not leave the test
    // early when they fail.
    QLocale::setDefault(previous);
}

} // namespace
