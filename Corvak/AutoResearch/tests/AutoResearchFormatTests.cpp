// The section's shared formatting in an English (United States) locale.
#include "Corvak/AutoResearch/AutoResearchFormat.h"

#include "Corvak/AutoResearch/tests/UnitedStatesLocaleTest.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using namespace Corvak;
using LiveSimStudioKit::MarketTone;

using AutoResearchFormatTest = UnitedStatesLocaleTest;

const std::optional<std::string> none;

TEST_F(AutoResearchFormatTest, NumbersFollowTheirKind) {
    struct Case {
        QString actual;
        QString expected;
    };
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
        EXPECT_EQ(text, QStringLiteral("\u2014"));
    }
}

TEST_F(AutoResearchFormatTest, NetPerTradeComesFromTheScoreOrTheTotals) {
    AutoResearchKit::AutoResearchAttempt attempt;
    attempt.score = 7;
    attempt.netPnl = 100;
    attempt.trades = 0;
    EXPECT_FALSE(netPerTradeValue(attempt, "win_rate"));
    EXPECT_EQ(netPerTradeValue(attempt, "net_per_trade"), 7);
    attempt.trades = 4;
    EXPECT_EQ(netPerTradeValue(attempt, none), 25);
}

TEST_F(AutoResearchFormatTest, NightTextsReadAsSentences) {
    AutoResearchKit::AutoResearchNight night{.tag = "n"};
    EXPECT_EQ(nightCountsSummary(night), QStringLiteral("\u2014 attempts \u00B7 \u2014 keeps"));
    night.attemptsTotal = 1;
    night.keepsTotal = 1;
    EXPECT_EQ(nightCountsSummary(night), QStringLiteral("1 attempt \u00B7 1 keep"));
    night.attemptsTotal = 1204;
    night.keepsTotal = 3;
    EXPECT_EQ(nightCountsSummary(night), QStringLiteral("1,204 attempts \u00B7 3 keeps"));

    night.status = "running";
    EXPECT_EQ(bestAttemptMissingText(night), QStringLiteral("No best attempt yet. This night is still running."));
    night.bestAttempt = 4;
    EXPECT_EQ(bestAttemptMissingText(night), QStringLiteral("Not archived for this night."));

    EXPECT_EQ(scoreKindPhrase(none), QStringLiteral("score kind not recorded"));
    EXPECT_EQ(scoreKindPhrase("win_rate"), QStringLiteral("scores are win rate"));
    EXPECT_EQ(scoreKindPhrase("profit_factor"), QStringLiteral("scores are profit factor"));
    EXPECT_EQ(humanizedIdentifier(QStringLiteral("NOT_MARKET_READY")), QStringLiteral("Not market ready"));
    EXPECT_EQ(humanizedIdentifier(QString()), QString());
}

TEST_F(AutoResearchFormatTest, NightFactsNameDatesStatusAndScoreKind) {
    AutoResearchKit::AutoResearchNight night{.tag = "n"};
    EXPECT_EQ(nightFactsLine(night),
              QStringLiteral("No dates recorded \u00B7 Status not recorded \u00B7 Score kind not recorded"));
    night.status = "waiting_for_data";
    night.scoreKind = "net_per_trade";
    EXPECT_EQ(nightFactsLine(night), QStringLiteral("No dates recorded \u00B7 Waiting for data \u00B7 Net per trade"));
    night.scoreKind = "profit_factor";
    EXPECT_TRUE(nightFactsLine(night).endsWith(QStringLiteral(" \u00B7 Profit factor")));
}

TEST_F(AutoResearchFormatTest, DateSpansNameWhatWasRecorded) {
    const auto start = Clock::fromEpochMilliseconds(1'709'562'600'000);
    EXPECT_EQ(formatDateSpan(std::nullopt, std::nullopt), QStringLiteral("No dates recorded"));
    EXPECT_TRUE(formatDateSpan(start, std::nullopt).startsWith(QStringLiteral("Started Mar ")));
    EXPECT_TRUE(formatDateSpan(std::nullopt, start).startsWith(QStringLiteral("Finished Mar ")));
    EXPECT_TRUE(formatDateSpan(start, start).contains(QStringLiteral(" to Mar ")));
}

TEST_F(AutoResearchFormatTest, BadgesFollowDecisionsGatesAndStatuses) {
    using AutoResearchKit::AttemptDecision;
    using AutoResearchKit::GateState;
    struct Case {
        AutoResearchBadgeValue badge;
        AutoResearchBadgeValue expected;
    };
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
    const auto* a = reinterpret_cast<const AutoResearchStore*>(0x10);
    const auto* b = reinterpret_cast<const AutoResearchStore*>(0x20);
    EXPECT_NE((AutoResearchLoadKey{a, "n", 1}), (AutoResearchLoadKey{b, "n", 1}));
    EXPECT_NE((AutoResearchLoadKey{a, "n", std::nullopt}), (AutoResearchLoadKey{a, "n", 0}));
    EXPECT_NE(qHash(AutoResearchLoadKey{a, "n", std::nullopt}), qHash(AutoResearchLoadKey{a, "n", 0}));
    EXPECT_EQ(qHash(AutoResearchLoadKey{a, "n", 3}), qHash(AutoResearchLoadKey{a, "n", 3}));
}


// Money is dollars in every locale, written with "$" and a minus sign;
// percentages follow the locale's percent pattern; times show hours and
// minutes even where the locale's short form has seconds.
TEST(AutoResearchFormatLocales, DollarsPercentagesAndTimesFollowTheLocaleWithoutSecondsOrForeignSymbols) {
    const QLocale previous;
    struct Case {
        QLocale locale;
        QString money;
        QString percent;
        QString time;
    };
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
        EXPECT_FALSE(formatScoreOrDash(-1234.5, "net_per_trade").contains(QStringLiteral("US")));
        EXPECT_EQ(formatPercentOrDash(0.5234, 1), test.percent);
        EXPECT_EQ(formatPercentPointsOrDash(52.34), test.percent);
        EXPECT_EQ(hourMinuteFormat(test.locale), test.time);
        EXPECT_EQ(formatDateSpan(Clock::fromEpochMicroseconds(1'700'000'000'000'000LL), std::nullopt).count(u':'), 1);
    }
    QLocale::setDefault(previous);
}

} // namespace
