// What the Auto Research views compute before laying anything out, in an
// English (United States) locale.
#include "Corvak/AutoResearch/AutoResearchViewTexts.h"

#include "Corvak/AutoResearch/tests/UnitedStatesLocaleTest.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using namespace Corvak;
using AutoResearchKit::AttemptDecision;
using AutoResearchKit::AutoResearchAttempt;
using AutoResearchKit::AutoResearchTrade;
using AutoResearchKit::GuardResult;
using AutoResearchKit::StressResult;
using AutoResearchKit::StressVariant;
using LiveSimStudioKit::MarketTone;

using AutoResearchViewTextsTest = UnitedStatesLocaleTest;

TEST_F(AutoResearchViewTextsTest, TheFeedCountPhraseNamesFilterSearchAndTotal) {
    struct Case {
        AttemptsFeedCounts counts;
        QString expected;
    };
    const std::vector<Case> cases{
        {{1200, 1200, std::nullopt, 5000, false}, QStringLiteral("1,200 of 5,000 loaded")},
        {{12, 12, std::nullopt, std::nullopt, false}, QStringLiteral("12 of \u2014 loaded")},
        {{3, 3, AttemptDecision::keep, 240, false}, QStringLiteral("3 keep loaded")},
        {{40, 2, std::nullopt, 240, true}, QStringLiteral("2 of 40 loaded match")},
        {{40, 0, AttemptDecision::crash, 240, true}, QStringLiteral("0 of 40 crash loaded match")},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(attemptsCountPhrase(test.counts), test.expected);
    }
    EXPECT_FALSE(isSearching(QStringLiteral(" \n\t ")));
    EXPECT_TRUE(isSearching(QStringLiteral(" rsi ")));
}

TEST_F(AutoResearchViewTextsTest, TheFeedFooterTakesTheFirstRuleThatApplies) {
    using Kind = FeedFooterKind;
    struct Case {
        AttemptsFeedCounts counts;
        bool loading;
        bool failed;
        FeedFooter expected;
    };
    const std::vector<Case> cases{
        {{5, 5, std::nullopt, 5, false}, true, true, {}},
        {{0, 0, std::nullopt, 5, false}, true, false, {Kind::progress, {}}},
        {{5, 0, std::nullopt, 5, true}, false, true, {Kind::message, QStringLiteral("No loaded attempt matches the search.")}},
        // With nothing loaded a search says nothing of its own.
        {{0, 0, std::nullopt, 5, true}, false, false, {Kind::message, QStringLiteral("Not archived for this night.")}},
        {{0, 0, std::nullopt, 5, false}, false, true, {}},
        {{0, 0, AttemptDecision::invalid, 5, false}, false, false, {Kind::message, QStringLiteral("No invalid attempts loaded.")}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(attemptsFeedFooter(test.counts, test.loading, test.failed), test.expected);
    }
}

TEST_F(AutoResearchViewTextsTest, GuardsListFailuresFirstAndCountPasses) {
    const std::map<std::string, GuardResult> guards{{"b", {true, "ok"}}, {"a", {false, "x"}}, {"c", {false, "y"}}};
    std::vector<std::string> names;
    for (const auto& [name, result] : orderedGuards(guards)) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(guardSummary(guards), QStringLiteral("1 of 3 pass"));
    EXPECT_EQ(guardSummary({}), QStringLiteral("0 of 0 pass"));
}

TEST_F(AutoResearchViewTextsTest, StressCountsComeFromTheVariantsAndFailuresSortFirst) {
    StressResult stress;
    stress.status = "passed_with_notes";
    stress.worst = "slip_x2";
    stress.variants = {{"zeta", {true, false, "fine"}},
                       {"alpha", {true, true, "no change"}},
                       {"mid", {false, true, "broke"}}};
    EXPECT_EQ(stressSummary(stress), QStringLiteral("Passed with notes \u00B7 3 variants: 1 live, 2 inert \u00B7 worst slip_x2"));
    std::vector<std::string> names;
    for (const auto& [name, variant] : orderedVariants(stress.variants)) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"mid", "zeta", "alpha"}));

    StressResult bare;
    bare.status = "skipped";
    EXPECT_EQ(stressSummary(bare), QStringLiteral("Skipped"));
}

TEST_F(AutoResearchViewTextsTest, TheResultGridFormatsByScoreKindAndTonesMoney) {
    AutoResearchAttempt attempt;
    attempt.score = 0;
    attempt.trades = 1234;
    attempt.netPnl = -50;
    attempt.foldWins = 3;
    attempt.bootstrapLo90 = 0.25;
    const auto net = attemptResultValues(attempt, std::string("net_per_trade"));
    ASSERT_EQ(net.front().label, QStringLiteral("Score"));
    EXPECT_EQ(net.front().text, QStringLiteral("$0.00"));
    EXPECT_EQ(net.front().tone, MarketTone::neutral);
    const auto find = [](const std::vector<ResultValue>& values, const QString& label) {
        return *std::find_if(values.begin(), values.end(), [&](const ResultValue& value) { return value.label == label; });
    };
    EXPECT_EQ(find(net, QStringLiteral("Trades")).text, QStringLiteral("1,234"));
    EXPECT_EQ(find(net, QStringLiteral("Net P&L")).tone, MarketTone::bearish);
    EXPECT_EQ(find(net, QStringLiteral("Folds won")).text, QStringLiteral("3/\u2014"));
    EXPECT_EQ(find(net, QStringLiteral("Bootstrap lo90")).text, QStringLiteral("+$0.25"));

    const auto plain = attemptResultValues(attempt, std::nullopt);
    EXPECT_EQ(plain.front().text, QStringLiteral("0.000"));
    EXPECT_FALSE(plain.front().tone);
    EXPECT_EQ(find(plain, QStringLiteral("Bootstrap lo90")).text, QStringLiteral("+0.250"));
    attempt.foldWins.reset();
    attempt.foldTotal = 5;
    EXPECT_EQ(find(attemptResultValues(attempt, std::nullopt), QStringLiteral("Folds won")).text, QStringLiteral("\u2014"));
    EXPECT_EQ(nightScoreLabel(std::nullopt), QStringLiteral("Score"));
    EXPECT_EQ(nightScoreLabel(std::string("max_edge")), QStringLiteral("Max edge"));
}

TEST_F(AutoResearchViewTextsTest, AttemptRowsAndTradeLinesReadAsRecorded) {
    AutoResearchAttempt attempt;
    EXPECT_EQ(attemptRowDetail(attempt), QStringLiteral("\u2014 trades \u00B7 No description"));
    attempt.trades = 2500;
    attempt.description = "rsi < 30";
    EXPECT_EQ(attemptRowDetail(attempt), QStringLiteral("2,500 trades \u00B7 rsi < 30"));

    AutoResearchTrade trade;
    trade.side = "call";
    trade.track = "spy_0dte";
    trade.strike = 450;
    trade.expiry = Clock::fromEpochMilliseconds(1'742'515'200'000); // 2025-03-21
    trade.contracts = 2;
    trade.entryMinute = 5;
    trade.exitMinute = 32;
    trade.entryPrice = 1.25;
    trade.exitPrice = 1.8;
    trade.exitReason = "target";
    EXPECT_EQ(tradeDescriptor(trade), QStringLiteral("Call $450.00 exp Mar 21 \u00D72"));
    trade.strike.reset();
    EXPECT_EQ(tradeDescriptor(trade), QStringLiteral("Call exp Mar 21 spy_0dte \u00D72"));
    EXPECT_EQ(tradeTimesLine(trade), QStringLiteral("09:35 \u2192 10:02 \u00B7 $1.25 \u2192 $1.80 \u00B7 target"));
    EXPECT_EQ(tradeClock(390), QStringLiteral("16:00"));
    EXPECT_EQ(tradeClock(900), QStringLiteral("24:30"));
}

TEST_F(AutoResearchViewTextsTest, EquityTextsDescribeTheCurve) {
    EXPECT_EQ(equityHeader(2, false), QStringLiteral("2 trades, ending at"));
    EXPECT_EQ(equityHeader(2, true), QStringLiteral("2 trades at ten contracts, ending at"));
    EXPECT_EQ(equitySummary({}), QStringLiteral("Equity curve with no trades."));
    const std::vector<AutoResearchKit::EquityPoint> points{{1, {}, -20}, {2, {}, 55.5}, {3, {}, 30}};
    EXPECT_EQ(equitySummary(points),
              QStringLiteral("Equity curve of 3 trades. Cumulative P&L ends at $30.00, lowest -$20.00, highest $55.50."));
    AutoResearchTrade sized;
    EXPECT_FALSE(recordsQuoteSizes(sized));
    sized.extra = std::map<std::string, AutoResearchKit::AutoResearchJSON::Value>{
        {"bid_size_exit", AutoResearchKit::AutoResearchJSON::Value::number(3)}};
    EXPECT_TRUE(recordsQuoteSizes(sized));
}

TEST_F(AutoResearchViewTextsTest, ProseLinksOnlyHttpAddressesAndEscapesEverythingElse) {
    struct Case {
        QString text;
        QString inner;
    };
    const std::vector<Case> cases{
        {QStringLiteral("see [the run](https://example.com/r?a=1&b=2) now"),
         QStringLiteral("see <a href=\"https://example.com/r?a=1&amp;b=2\">the run</a> now")},
        {QStringLiteral("[x](javascript:alert(1)) <b>bold</b>"),
         QStringLiteral("[x](javascript:alert(1)) &lt;b&gt;bold&lt;/b&gt;")},
        {QStringLiteral("[file](file:///etc/passwd) and [ok](http://a.example)"),
         QStringLiteral("[file](file:///etc/passwd) and <a href=\"http://a.example\">ok</a>")},
        {QStringLiteral("[<i>label</i>](https://a.example/x)"),
         QStringLiteral("<a href=\"https://a.example/x\">&lt;i&gt;label&lt;/i&gt;</a>")},
        {QStringLiteral("[q](https://a.example/\"x)"), QStringLiteral("[q](https://a.example/&quot;x)")},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(researchProseHtml(test.text), QStringLiteral("<span style=\"white-space: pre-wrap\">") + test.inner +
                                                    QStringLiteral("</span>"))
            << test.text.toStdString();
    }
    EXPECT_FALSE(isOpenableResearchLink(QUrl(QStringLiteral("mailto:a@b.example"))));
    EXPECT_TRUE(isOpenableResearchLink(QUrl(QStringLiteral("HTTPS://b.example/x"))));
}

} // namespace
