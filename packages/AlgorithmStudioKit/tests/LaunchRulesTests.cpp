// The launch sheet's rule, its titles, the stock-research preview check and
// the detail page's explanation texts.
#include "AlgorithmStudioKit/AlgorithmDefinition.h"
#include "AlgorithmStudioKit/LaunchRules.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace AlgorithmStudioKit;
using AlgorithmStudioKitTest::TempFolder;

// The fetch values start from defaults that can be launched, so each disabled fetch case is down
// to its single change. The start date may equal the end date but not pass it, and a symbol counts
// if anything is left after trimming.
TEST(LaunchRulesTests, LaunchButtonEnablesOnlyForLaunchableValues) {
    const auto day = std::chrono::days(1);
    struct Case {
        const char* name;
        AlgorithmLaunchKind kind;
        std::function<void(LaunchSheetInputs&)> change;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"defaults fetch", AlgorithmLaunchKind::fetchCandles, [](LaunchSheetInputs&) {}, true},
        {"blank symbol", AlgorithmLaunchKind::fetchCandles, [](LaunchSheetInputs& i) { i.fetchCandles.symbol = " \t "; }, false},
        {"padded symbol", AlgorithmLaunchKind::fetchCandles, [](LaunchSheetInputs& i) { i.fetchCandles.symbol = " SPY "; }, true},
        {"start equals end", AlgorithmLaunchKind::fetchCandles,
         [](LaunchSheetInputs& i) { i.fetchCandles.startDate = i.fetchCandles.endDate; }, true},
        {"start after end", AlgorithmLaunchKind::fetchCandles,
         [&](LaunchSheetInputs& i) { i.fetchCandles.startDate = i.fetchCandles.endDate + day; }, false},
        {"running", AlgorithmLaunchKind::fetchCandles, [](LaunchSheetInputs& i) { i.isRunning = true; }, false},
        {"no strategy", AlgorithmLaunchKind::backtest, [](LaunchSheetInputs& i) { i.backtest.candlesPath = "/c.csv"; }, false},
        {"strategy and candles", AlgorithmLaunchKind::backtest,
         [](LaunchSheetInputs& i) {
             // A single blank counts as a chosen strategy because this path is not trimmed.
             // Candles made only of whitespace count as none, as the case further down shows.
             i.backtest.configPath = " ";
             i.backtest.candlesPath = "/c.csv";
         },
         true},
        {"strategy without candles", AlgorithmLaunchKind::backtest, [](LaunchSheetInputs& i) { i.backtest.configPath = "b.json"; },
         false},
        {"strategy with blank candles", AlgorithmLaunchKind::backtest,
         [](LaunchSheetInputs& i) {
             i.backtest.configPath = "b.json";
             i.backtest.candlesPath = " \n";
         },
         false},
        {"unchecked stock", AlgorithmLaunchKind::stockResearch,
         [](LaunchSheetInputs& i) { i.stockResearch.configPath = "c.json"; }, false},
        {"checked stock", AlgorithmLaunchKind::stockResearch,
         [](LaunchSheetInputs& i) {
             i.stockResearch.configPath = "c.json";
             // A configuration path alone is not enough for stock research. The sheet must also
             // have marked the configuration as ready, which is the only difference from the case
             // before.
             i.stockConfigurationReady = true;
         },
         true},
        {"checked resume without study", AlgorithmLaunchKind::stockResearch,
         [](LaunchSheetInputs& i) {
             // Readiness does not replace the stage's own validation: resuming still needs a study
             // folder.
             i.stockResearch = {StockResearchStage::resume, "c.json", ""};
             i.stockConfigurationReady = true;
         },
         false},
    };
    for (const auto& c : cases) {
        // Each case gets new inputs, so no change carries over to the next. The fixed instant
        // keeps the default dates independent of the clock.
        LaunchSheetInputs inputs;
        inputs.fetchCandles = FetchCandlesLaunchConfiguration::defaults(Clock::fromEpochMilliseconds(1'741'046'400'000));
        c.change(inputs);
        EXPECT_EQ(canLaunch(c.kind, inputs), c.enabled) << c.name;
    }
    // The hint appears only when a strategy is chosen and the candles are what is missing. It goes
    // away once a candles path is set, and the same inputs give no hint for a fetch.
    LaunchSheetInputs withoutCandles;
    withoutCandles.backtest.configPath = "b.json";
    EXPECT_EQ(launchBlockedHint(AlgorithmLaunchKind::backtest, withoutCandles),
              "Fetch candles first, or choose a candles file.");
    auto withCandles = withoutCandles;
    withCandles.backtest.candlesPath = "/runs/1/candles.csv";
    EXPECT_EQ(launchBlockedHint(AlgorithmLaunchKind::backtest, withCandles), std::nullopt);
    EXPECT_EQ(launchBlockedHint(AlgorithmLaunchKind::fetchCandles, withoutCandles), std::nullopt);
    EXPECT_EQ(launchButtonTitle(AlgorithmLaunchKind::stockResearch, StockResearchStage::paper), "Evaluate Paper");
    // The stage changes the button title only for stock research. A back-test ignores the stage
    // that happens to be passed along.
    EXPECT_EQ(launchButtonTitle(AlgorithmLaunchKind::backtest, StockResearchStage::paper), "Run");
    EXPECT_EQ(launchSheetTitle(AlgorithmLaunchKind::backtest), "Run Backtest");
}

// Each failing case is meant to stop at one particular check: configuration chosen, script
// present, study folder present, file readable as JSON, then version and symbols. A message always
// means no preview and a preview means no message, which the loop checks in both directions.
TEST(LaunchRulesTests, StockResearchPreviewChecksInOrder) {
    TempFolder folder;
    const auto script = folder.write("scripts/stock_autoresearch.py", "");
    const auto good = folder.write("good.json", R"({"schema_version":1,"symbols":["AAPL","MSFT"],"study":{"start":"2023-01-01","end":"2024-12-31"},
        "run":{"max_attempts":60,"wall_seconds":5400,"demo":true},"sources":[]})");
    // Valid but sparse: the study has no end, the run section has no limits and its demo value is
    // a text. The file is accepted, and the preview at the end shows what takes the place of each.
    const auto defaults = folder.write("defaults.json", R"({"schema_version":1,"symbols":["SPY"],"study":{"start":"2023"},"run":{"demo":"yes"}})");
    const auto version2 = folder.write("v2.json", R"({"schema_version":2,"symbols":["SPY"]})");
    // One symbol that is not a text makes the whole list invalid. It is not skipped in favour of
    // the valid one.
    const auto mixed = folder.write("mixed.json", R"({"schema_version":1,"symbols":["SPY",3]})");
    // The file exists but its JSON is incomplete. That gives the same kind of message as a file
    // that is not there.
    const auto broken = folder.write("broken.json", "{");
    struct Case {
        StockResearchLaunchConfiguration configuration;
        std::string script;
        // Only the beginning of the message is compared, since what follows the colon in a read
        // error describes the particular failure.
        std::optional<std::string> messageStart;
    };
    const std::vector<Case> cases = {
        {{StockResearchStage::audit, "", ""}, script, "Choose a stock research configuration."},
        {{StockResearchStage::audit, good, ""}, folder.path() + "/none.py", "Stock research is unavailable"},
        {{StockResearchStage::resume, good, folder.path() + "/none"}, script, "The existing study folder is unavailable."},
        {{StockResearchStage::audit, folder.path() + "/none.json", ""}, script, "Cannot read configuration: "},
        {{StockResearchStage::audit, broken, ""}, script, "Cannot read configuration: "},
        {{StockResearchStage::audit, version2, ""}, script, "Choose a valid version 1 stock research configuration."},
        {{StockResearchStage::audit, mixed, ""}, script, "Choose a valid version 1 stock research configuration."},
        {{StockResearchStage::resume, good, folder.path()}, script, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto result = loadStockResearchPreview(c.configuration, c.script);
        if (c.messageStart) {
            ASSERT_TRUE(result.message) << *c.messageStart;
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            EXPECT_EQ(result.message->rfind(*c.messageStart, 0), 0u) << *result.message;
            EXPECT_FALSE(result.preview);
        } else {
            // The streamed text is evaluated only if the expectation fails, which means there is a
            // message to dereference.
            EXPECT_FALSE(result.message) << *result.message;
            EXPECT_TRUE(result.preview);
        }
    }
    // 5400 seconds are shown as 5400 / 3600 = 1.5 hours, and the empty source list as 0.
    EXPECT_EQ(loadStockResearchPreview({StockResearchStage::audit, good, ""}, script).preview,
              (StockResearchConfigurationPreview{"AAPL, MSFT", "2023-01-01 to 2024-12-31", 0, "60 attempts \u00B7 1.5 hours", true}));
    // Without limits in the file the preview shows 90 attempts and 8.0 hours. A start without an
    // end gives no history range, and the demo text "yes" is not a true boolean.
    EXPECT_EQ(loadStockResearchPreview({StockResearchStage::audit, defaults, ""}, script).preview,
              (StockResearchConfigurationPreview{"SPY", "Coverage audit required", 0, "90 attempts \u00B7 8.0 hours", false}));
}

// The study counts only as an object whose values are all texts. An extra text entry does no harm,
// but a number or a list under any key discards the range even when both ends are fine. An empty
// end is treated like a missing one.
TEST(LaunchRulesTests, TheHistoryWindowNeedsBothEndsAsTextsInAStudyOfTexts) {
    TempFolder folder;
    const auto script = folder.write("scripts/stock_autoresearch.py", "");
    const std::string audit = "Coverage audit required";
    struct Case {
        const char* study;
        std::string history;
    };
    const std::vector<Case> cases = {
        {R"({"start":"2023-01-01","end":"2024-12-31"})", "2023-01-01 to 2024-12-31"},
        {R"({"start":"2023-01-01","end":"2024-12-31","label":"wide"})", "2023-01-01 to 2024-12-31"},
        {R"({"start":"2023-01-01","end":""})", audit},
        {R"({"start":"","end":"2024-12-31"})", audit},
        {R"({"start":"2023-01-01"})", audit},
        {R"({"start":"2023-01-01","end":"2024-12-31","study":3})", audit},
        {R"({"start":"2023-01-01","end":"2024-12-31","tags":["a"]})", audit},
        {R"({"start":"2023-01-01","end":null})", audit},
        {R"("2023 to 2024")", audit},
        {R"({})", audit},
    };
    for (const auto& c : cases) {
        // Every case overwrites the same file. The study is pasted in as raw JSON, so it can also
        // be something other than an object.
        const auto path = folder.write("study.json",
                                       std::string(R"({"schema_version":1,"symbols":["SPY"],"study":)") + c.study + "}");
        const auto result = loadStockResearchPreview({StockResearchStage::audit, path, ""}, script);
        // An unusable study does not refuse the configuration. The preview is still produced and
        // only its history text changes.
        ASSERT_TRUE(result.preview) << c.study << ": " << result.message.value_or("");
        EXPECT_EQ(result.preview->history, c.history) << c.study;
    }
}

TEST(LaunchRulesTests, ExplanationsFallBackToTheBuiltInTextWithTheirReason) {
    AlgorithmDefinition algorithm;
    algorithm.name = "Delta Fit";
    algorithm.shortDescription = "Scores delta";
    algorithm.overview = "Looks at delta.";
    algorithm.staticExplanation = "Built-in.";
    EXPECT_EQ(explanationPrompt(algorithm),
              "Explain this algorithm in simple terms (2-5 bullet points, non-technical):\n\nName: Delta Fit\nPurpose: "
              "Scores delta\nOverview: Looks at delta.\n\nKeep it simple enough for someone with no finance background.");
    // Whitespace is cut from both ends of the answer only. The blank line between the two points
    // stays.
    const auto generated = explanationFromAnswer(algorithm, "\n\n- one\n\n- two\n ");
    EXPECT_EQ(generated.text, "- one\n\n- two");
    EXPECT_EQ(generated.source, SimpleExplanation::Source::generated);
    // An answer of nothing but whitespace counts as no answer. The built-in text takes its place,
    // and the source records why, so that the caption can say so.
    const auto empty = explanationFromAnswer(algorithm, " \n\t");
    EXPECT_EQ(empty.text, "Built-in.");
    EXPECT_EQ(explanationCaption(empty.source), "The on-device language model returned no text, so this is Corvak's built-in summary");
    EXPECT_EQ(explanationSymbol(SimpleExplanation::Source::unavailable), "book.closed");
    EXPECT_EQ(categorySymbol(AlgorithmCategory::riskManagement), "shield.checkered");
    // The lookup goes by the tab's own title, and a similar heading gives no tab.
    EXPECT_EQ(detailTabFromTitle("Config"), DetailTab::config);
    EXPECT_EQ(detailTabFromTitle("Configuration Fields"), std::nullopt);
}

} // namespace
