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
    EXPECT_EQ(stressSummary(stress), QStringLiteral("Passed with notes \u00B7 3 variants: 1 live, 2 inert \u00B7 worst Slip \u00D72"));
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


namespace {

ProseBlock paragraph(const QString& text) {
    return {ProseBlock::Kind::paragraph, text, {}};
}
ProseBlock table(std::vector<QStringList> rows) {
    return {ProseBlock::Kind::table, {}, std::move(rows)};
}

} // namespace

TEST_F(AutoResearchViewTextsTest, ProseSplitsIntoParagraphsAndPipeTables) {
    struct Case {
        const char* name;
        QString text;
        std::vector<ProseBlock> expected;
    };
    const std::vector<Case> cases{
        {"empty text", QString(), {}},
        {"white space only", QStringLiteral(" \n\t\n "), {}},
        {"four line feeds between two words", QStringLiteral("one\n\n\n\ntwo"), {paragraph("one"), paragraph("two")}},
        {"one line feed keeps one paragraph", QStringLiteral("one\ntwo"), {paragraph(QStringLiteral("one\ntwo"))}},
        {"inner indentation stays", QStringLiteral("  a\n    b  "), {paragraph(QStringLiteral("a\n    b"))}},
        {"header, separator and a row", QStringLiteral("| A | B |\n|---|:-:|\n| 1 | 2 |"), {table({{"A", "B"}, {"1", "2"}})}},
        {"no separator line", QStringLiteral("| A | B |\n| 1 | 2 |"), {table({{"A", "B"}, {"1", "2"}})}},
        {"no closing pipe keeps the last cell", QStringLiteral("| A | B\n| 1 | 2"), {table({{"A", "B"}, {"1", "2"}})}},
        {"two pipes make an empty cell", QStringLiteral("| A || B |"), {table({{"A", "", "B"}})}},
        {"indented table lines", QStringLiteral("   | A |\n\t| 1 |"), {table({{"A"}, {"1"}})}},
        {"a plain line among pipe lines", QStringLiteral("| A |\nplain\n| 1 |"), {paragraph(QStringLiteral("| A |\nplain\n| 1 |"))}},
        {"a tab inside a separator keeps it a row", QStringLiteral("| A |\n|-\t-|"), {table({{"A"}, {"-\t-"}})}},
        {"only separator lines", QStringLiteral("|---|\n| - |"), {table({})}},
        {"a lone pipe", QStringLiteral("|"), {table({})}},
        {"a backslash does not escape a pipe", QStringLiteral("| a\\| b |"), {table({{"a\\", "b"}})}},
        {"paragraph then table", QStringLiteral("Verdict.\n\n| k | v |\n| x | 1 |"), {paragraph("Verdict."), table({{"k", "v"}, {"x", "1"}})}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(proseBlocks(test.text), test.expected);
    }
}

TEST_F(AutoResearchViewTextsTest, StrategyHeadersCountParametersAndSourceLines) {
    using Value = AutoResearchKit::AutoResearchJSON::Value;
    using Params = std::map<std::string, Value>;
    struct ParamsCase {
        std::optional<Params> params;
        std::optional<QString> expected;
    };
    const std::vector<ParamsCase> paramsCases{
        {std::nullopt, std::nullopt},
        {Params{}, QStringLiteral("0 parameters")},
        {Params{{"a", Value(1.0)}}, QStringLiteral("1 parameters")},
        {Params{{"a", Value(1.0)}, {"b", Value(true)}}, QStringLiteral("2 parameters")},
    };
    for (const auto& test : paramsCases) {
        EXPECT_EQ(paramsCountDetail(test.params), test.expected);
    }
    struct SourceCase {
        std::optional<std::string> source;
        std::optional<QString> expected;
    };
    const std::vector<SourceCase> sourceCases{
        {std::nullopt, std::nullopt},
        {std::string(), QStringLiteral("1 lines")},
        {std::string("import x"), QStringLiteral("1 lines")},
        {std::string("a\nb\n"), QStringLiteral("3 lines")},
        {std::string("\n\n\n"), QStringLiteral("4 lines")},
    };
    for (const auto& test : sourceCases) {
        EXPECT_EQ(sourceLinesDetail(test.source), test.expected);
    }
}

TEST_F(AutoResearchViewTextsTest, CandidateGatesReadInTheirFixedOrder) {
    AutoResearchKit::AutoResearchCandidate candidate{"n", 12, "rsi-fade", {}, std::nullopt};
    candidate.gates = {{"guards", AutoResearchKit::GateState::pass},
                       {"stress", AutoResearchKit::GateState::pass},
                       {"raw_quote_check", AutoResearchKit::GateState::fail},
                       {"walk_forward", AutoResearchKit::GateState::pass}};
    EXPECT_EQ(candidateGatesSummary(candidate),
              QStringLiteral("Guards passed, Stress passed, Raw quotes failed, Cross-evaluator not attempted, "
                             "Sealed window not attempted, Paper trading not attempted"));
    const std::vector<std::pair<std::string, QString>> names{
        {"guards", "Guards"},          {"stress", "Stress"},
        {"raw_quote_check", "Raw quotes"}, {"cross_evaluator", "Cross-evaluator"},
        {"sealed_window", "Sealed window"}, {"paper_trading", "Paper trading"}};
    ASSERT_EQ(candidateGateKeys().size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(candidateGateKeys()[i], names[i].first);
        EXPECT_EQ(gateDisplayName(names[i].first), names[i].second);
    }
    EXPECT_EQ(candidateCaption(candidate), QStringLiteral("rsi-fade \u00B7 attempt 12"));
}

// A night is tagged by its day stamp; its title reads the day as dates read.
TEST_F(AutoResearchViewTextsTest, ANightsDayStampReadsAsADay) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale previous;
    QLocale::setDefault(english);
    const std::vector<std::pair<QString, QString>> titles{
        {QStringLiteral("2025-06-12"), QStringLiteral("Jun 12, 2025")},
        {QStringLiteral("2025-13-40"), QStringLiteral("2025-13-40")},
        {QStringLiteral("rsi-sweep"), QStringLiteral("rsi-sweep")},
        {QStringLiteral("2025-06-12b"), QStringLiteral("2025-06-12b")},
    };
    for (const auto& [tag, title] : titles) {
        EXPECT_EQ(nightTitle(tag), title) << tag.toStdString();
    }
    QLocale::setDefault(previous);
}

// Guards and stress variants are keyed by the loop; the attempt page names them in words.
TEST_F(AutoResearchViewTextsTest, GuardAndVariantKeysReadAsWords) {
    const std::vector<std::pair<std::string, QString>> names{
        {"min_trades", QStringLiteral("Minimum trades")},
        {"drawdown", QStringLiteral("Drawdown")},
        {"max_drawdown_pct", QStringLiteral("Maximum drawdown %")},
        {"slippage_x2", QStringLiteral("Slippage \u00D72")},
        {"fees_x1.5", QStringLiteral("Fees \u00D71.5")},
        {"exit_next_bar", QStringLiteral("Exit next bar")},
        {"", QString()},
    };
    for (const auto& [key, shown] : names) {
        EXPECT_EQ(checkDisplayName(key), shown) << key;
    }
}

// The loop's verdict tables name gates by key; the reader sees the gates' names.
TEST_F(AutoResearchViewTextsTest, ProseTableCellsNameGatesAsTheCardsDo) {
    const std::vector<std::pair<QString, QString>> cells{
        {QStringLiteral("raw_quote_check"), QStringLiteral("Raw quotes")},
        {QStringLiteral("cross_evaluator"), QStringLiteral("Cross-evaluator")},
        {QStringLiteral(" sealed_window "), QStringLiteral("Sealed window")},
        {QStringLiteral("guards"), QStringLiteral("Guards")},
        {QStringLiteral("paper_trading"), QStringLiteral("Paper trading")},
        // Anything else stays as the loop wrote it.
        {QStringLiteral("min_trades"), QStringLiteral("min_trades")},
        {QStringLiteral("the cross_evaluator gate"), QStringLiteral("the cross_evaluator gate")},
        {QStringLiteral("pass"), QStringLiteral("pass")},
        {QStringLiteral("Cross_Evaluator"), QStringLiteral("Cross_Evaluator")},
    };
    for (const auto& [cell, shown] : cells) {
        EXPECT_EQ(proseCellText(cell), shown) << cell.toStdString();
    }
}

TEST_F(AutoResearchViewTextsTest, CandidateCardsSummariseTheirAttempt) {
    AutoResearchKit::AutoResearchCandidate candidate{"n", 12, "rsi-fade", {{"guards", AutoResearchKit::GateState::pass}},
                                                     std::nullopt};
    const QString gates = QStringLiteral(" Gates: Guards passed, Stress not attempted, Raw quotes not attempted, "
                                         "Cross-evaluator not attempted, Sealed window not attempted, Paper trading not attempted.");
    AutoResearchAttempt full;
    full.attempt = 12;
    full.decision = AttemptDecision::keep;
    full.score = 3.25;
    full.netPnl = -1234.5;
    full.trades = 1200;
    full.winRate = 0.534;
    full.drawdownPct = 12.5;
    full.profitFactor = 1.456;
    AutoResearchAttempt sparse;
    sparse.attempt = 12;
    sparse.decision = AttemptDecision::crash;
    struct Case {
        const char* name;
        std::optional<AutoResearchAttempt> attempt;
        std::optional<std::string> scoreKind;
        bool failed;
        QString expected;
    };
    const std::vector<Case> cases{
        {"loading", std::nullopt, "net_per_trade", false, QStringLiteral("rsi-fade, attempt 12, numbers loading.") + gates},
        {"failed", std::nullopt, "net_per_trade", true, QStringLiteral("rsi-fade, attempt 12, numbers couldn't be loaded.") + gates},
        {"score is the per-trade value", full, "net_per_trade", false,
         QStringLiteral("rsi-fade, attempt 12, Keep. Net per trade $3.25, win rate 53.4%, 1,200 trades, net P&L -$1,234.50, "
                        "drawdown 12.5%, profit factor 1.46.") + gates},
        {"totals give the per-trade value", full, "win_rate", false,
         QStringLiteral("rsi-fade, attempt 12, Keep. Net per trade -$1.03, win rate 53.4%, 1,200 trades, net P&L -$1,234.50, "
                        "drawdown 12.5%, profit factor 1.46.") + gates},
        {"nothing recorded", sparse, std::nullopt, false,
         QStringLiteral("rsi-fade, attempt 12, Crash. Net per trade \u2014, win rate \u2014, \u2014 trades, net P&L \u2014, "
                        "drawdown \u2014, profit factor \u2014.") + gates},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(candidateSummary(candidate, test.attempt, test.scoreKind, test.failed), test.expected);
    }

    const auto metrics = candidateMetrics(full);
    ASSERT_EQ(metrics.size(), 5u);
    EXPECT_EQ(metrics[2], (ResultValue{QStringLiteral("Net P&L"), QStringLiteral("-$1,234.50"), MarketTone::bearish}));
    for (const auto& value : candidateMetrics(std::nullopt)) {
        EXPECT_EQ(value.text, QStringLiteral("\u2014")) << value.label.toStdString();
        EXPECT_FALSE(value.tone);
    }

    EXPECT_EQ(trendArrow(0.01), (TrendArrow{QStringLiteral("arrow.up.right"), MarketTone::bullish}));
    EXPECT_EQ(trendArrow(-0.01), (TrendArrow{QStringLiteral("arrow.down.right"), MarketTone::bearish}));
    EXPECT_EQ(trendArrow(0), (TrendArrow{QStringLiteral("minus"), MarketTone::neutral}));
}

} // namespace

namespace {

TEST_F(AutoResearchViewTextsTest, ANightRowsBestAttemptReadsByScoreKind) {
    AutoResearchAttempt best;
    best.attempt = 17;
    best.score = -2.5;
    best.winRate = 0.61;
    AutoResearchAttempt bare;
    bare.attempt = 17;
    struct Case {
        const char* name;
        AutoResearchAttempt best;
        std::optional<std::string> scoreKind;
        std::vector<ResultValue> expected;
    };
    const QString none;
    const std::vector<Case> cases{
        {"net per trade is toned", best, "net_per_trade",
         {{none, QStringLiteral("-$2.50 per trade"), MarketTone::bearish}, {none, QStringLiteral("61.0% win rate"), std::nullopt}}},
        {"a win rate shows only the rate", best, "win_rate", {{none, QStringLiteral("61.0% win rate"), std::nullopt}}},
        {"another kind shows the plain score", best, "profit_factor",
         {{none, QStringLiteral("-2.500"), std::nullopt}, {none, QStringLiteral("61.0% win rate"), std::nullopt}}},
        {"net per trade without a score", bare, "net_per_trade",
         {{none, QStringLiteral("\u2014"), std::nullopt}, {none, QStringLiteral("\u2014 win rate"), std::nullopt}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(nightBestParts(test.best, test.scoreKind), test.expected);
    }
    best.score = 0;
    EXPECT_EQ(nightBestParts(best, "net_per_trade").front().tone, MarketTone::neutral);
}

} // namespace
