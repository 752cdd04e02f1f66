// What the developer tool pages show: the order check's verdict per record,
// the indicator columns and last values, and the computer's description.
#include "Corvak/Shell/DeveloperToolTexts.h"

#include "QATestingKit/services/QADeviceInfo.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

namespace Corvak::DeveloperTools {
namespace {

struct RecordExpectation {
    bool passes;
    std::vector<QString> reasonsContain;
};

struct ReplyCase {
    const char* name;
    QByteArray reply;
    // Empty: the reply is an array of orders.
    QString problemStart;
    std::vector<RecordExpectation> records;
};

TEST(DeveloperToolTextsTest, TheOrderCheckSortsRecordsIntoPassingAndFailingWithTheirReasons) {
    const ReplyCase cases[] = {
        {"the demo sample",
         sampleOrdersReply(),
         {},
         {{true, {}},
          {true, {}},
          {true, {}},
          {false,
           {QStringLiteral("status \"HALF_FILLED\" is not one of the values"),
            QStringLiteral("enteredTime is not a time the client reads"),
            QStringLiteral("legs[0].instrument.assetType \"OPTIONS\" is not one of the values"),
            QStringLiteral("legs[0].instruction \"BUY_TO_HOLD\" is not one of the values")}}}},
        {"not JSON", QByteArrayLiteral("[{\"status\": "), QStringLiteral("This isn't JSON: Unexpected end of input"), {}},
        {"an object", QByteArrayLiteral("{\"orders\": []}"), QStringLiteral("An orders reply is a JSON array"), {}},
        {"an array with a number", QByteArrayLiteral("[1, {}]"), QStringLiteral("An orders reply is a JSON array"), {}},
        {"no orders", QByteArrayLiteral("[]"), {}, {}},
        {"a close time with fractions",
         QByteArrayLiteral(R"([{"orderId": 5, "closeTime": "2025-06-11T13:42:02.5Z"}, {"status": "WORKING"}])"),
         {},
         {{false, {QStringLiteral("closeTime is not a time")}}, {true, {}}}},
        {"an unknown order type",
         QByteArrayLiteral(R"([{"orderType": "LIMIT"}, {"orderType": "LIMITED", "session": "NIGHT"}])"),
         {},
         {{true, {}},
          {false, {QStringLiteral("session \"NIGHT\""), QStringLiteral("orderType \"LIMITED\"")}}}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto check = checkOrdersReply(std::string_view(testCase.reply.constData(), testCase.reply.size()));
        EXPECT_TRUE(check.problem.startsWith(testCase.problemStart)) << check.problem.toStdString();
        EXPECT_EQ(check.problem.isEmpty(), testCase.problemStart.isEmpty());
        ASSERT_EQ(check.records.size(), testCase.records.size());
        for (std::size_t i = 0; i < check.records.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& record = check.records[i];
            EXPECT_EQ(record.index, int(i));
            EXPECT_EQ(record.passes, testCase.records[i].passes);
            ASSERT_EQ(record.reasons.size(), qsizetype(testCase.records[i].reasonsContain.size()))
                << record.reasons.join(QStringLiteral(" | ")).toStdString();
            for (std::size_t r = 0; r < testCase.records[i].reasonsContain.size(); ++r) {
                EXPECT_TRUE(record.reasons[qsizetype(r)].contains(testCase.records[i].reasonsContain[r]))
                    << record.reasons[qsizetype(r)].toStdString();
            }
        }
        // The kit's own lines are kept as it writes them.
        ASSERT_FALSE(check.lines.isEmpty());
        EXPECT_TRUE(check.lines.front().startsWith(QStringLiteral("[DecodeDiag] ")));
    }
}

TEST(DeveloperToolTextsTest, TheSampleCarriesTheDemoAccountsOrderIdsAndTheSummaryCountsThem) {
    const QByteArray sample = sampleOrdersReply();
    const auto check = checkOrdersReply(std::string_view(sample.constData(), sample.size()));
    ASSERT_EQ(check.records.size(), 4u);
    EXPECT_EQ(check.records[0].orderId, "7100000001");
    EXPECT_EQ(check.records[3].orderId, "7100000004");
    EXPECT_EQ(check.passing(), 3);
    EXPECT_EQ(check.failing(), 1);
    EXPECT_EQ(check.lines.front(), "[DecodeDiag] Array has 4 orders");

    const struct {
        const char* name;
        DecodeCheck check;
        QString summary;
    } summaries[] = {
        {"counted", check, QStringLiteral("3 of 4 records pass the check. Failing: 1.")},
        {"a problem", DecodeCheck{QStringLiteral("This isn't JSON: x"), {}, {}}, QStringLiteral("This isn't JSON: x")},
        {"empty", DecodeCheck{}, QStringLiteral("The reply holds no orders.")},
    };
    for (const auto& row : summaries) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(decodeSummary(row.check), row.summary);
    }
}

std::vector<MeanReversionCore::Candle> candlesOf(std::initializer_list<double> closes) {
    std::vector<MeanReversionCore::Candle> candles;
    std::int64_t day = 1'750'000'000'000;
    for (const double close : closes) {
        candles.push_back(MeanReversionCore::Candle::make(day, close, close, close, close));
        day += 86'400'000;
    }
    return candles;
}

TEST(DeveloperToolTextsTest, TheIndicatorColumnsStartAtTheFirstFullWindowAndEndWithTheLastClose) {
    const struct {
        const char* name;
        std::vector<MeanReversionCore::Candle> candles;
        std::int64_t period;
        double deviations;
        std::vector<double> close, sma, upper, lower;
    } cases[] = {
        {"rising", candlesOf({1, 2, 3, 4, 5}), 3, 2, {3, 4, 5}, {2, 3, 4},
         {2 + 2 * std::sqrt(2.0 / 3), 3 + 2 * std::sqrt(2.0 / 3), 4 + 2 * std::sqrt(2.0 / 3)},
         {2 - 2 * std::sqrt(2.0 / 3), 3 - 2 * std::sqrt(2.0 / 3), 4 - 2 * std::sqrt(2.0 / 3)}},
        {"constant", candlesOf({7, 7, 7}), 2, 1, {7, 7}, {7, 7}, {7, 7}, {7, 7}},
        {"one deviation", candlesOf({1, 3}), 2, 1, {3}, {2}, {3}, {1}},
        {"shorter than the period", candlesOf({1, 2}), 3, 2, {}, {}, {}, {}},
        {"no period", candlesOf({1, 2}), 0, 2, {}, {}, {}, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto columns = indicatorColumns(testCase.candles, testCase.period, testCase.deviations);
        ASSERT_EQ(columns.close, testCase.close);
        EXPECT_EQ(columns.sma, testCase.sma);
        ASSERT_EQ(columns.upper.size(), testCase.upper.size());
        ASSERT_EQ(columns.lower.size(), testCase.lower.size());
        for (std::size_t i = 0; i < testCase.upper.size(); ++i) {
            EXPECT_NEAR(columns.upper[i], testCase.upper[i], 1e-12);
            EXPECT_NEAR(columns.lower[i], testCase.lower[i], 1e-12);
        }
        ASSERT_EQ(columns.keys.size(), testCase.close.size());
        EXPECT_EQ(columns.last.has_value(), !testCase.close.empty());
        if (!testCase.close.empty()) {
            // Keys are the candles' times in seconds, the last one the last candle's.
            EXPECT_DOUBLE_EQ(columns.keys.back(), double(testCase.candles.back().datetime) / 1000.0);
            EXPECT_DOUBLE_EQ(columns.last->middle, testCase.sma.back());
        }
    }
}

TEST(DeveloperToolTextsTest, TheLastBandValuesFollowTheLocale) {
    const auto last = MeanReversionCore::BollingerBands::BandResult::make(3.632993161855452, 2, 0.36700683814454793, 3);
    const struct {
        QLocale locale;
        std::vector<QString> values;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), {"3.63", "2.00", "0.37", "163.30%", "80.62%"}},
        {QLocale(QLocale::German, QLocale::Germany), {"3,63", "2,00", "0,37", "163,30\u00A0%", "80,62\u00A0%"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.locale.name().toStdString());
        const auto rows = lastValueRows(last, testCase.locale);
        ASSERT_EQ(rows.size(), testCase.values.size());
        std::vector<QString> labels, values;
        for (const auto& row : rows) {
            labels.push_back(row.label);
            values.push_back(row.value);
        }
        EXPECT_EQ(values, testCase.values);
        EXPECT_EQ(labels, (std::vector<QString>{"Upper band", "Middle band (SMA)", "Lower band", "Bandwidth", "%B"}));
    }
}

TEST(DeveloperToolTextsTest, TheIndicatorCatalogueListsTheMovingAverageAndTheBands) {
    const auto catalogue = indicatorCatalogue();
    ASSERT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue[0].name, "Simple moving average");
    EXPECT_EQ(catalogue[1].name, "Bollinger bands");
    for (const auto& indicator : catalogue) {
        EXPECT_FALSE(indicator.output.isEmpty());
    }
}

TEST(DeveloperToolTextsTest, TheComputerIsDescribedInRowsAndAPlainTextWhateverTheLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        ComputerDescription computer;
        QString text;
    } cases[] = {
        {{"ThinkPad X1 Carbon Gen 11", "Debian GNU/Linux 12 (bookworm)", "1.4.0 (1402)"},
         "Model: ThinkPad X1 Carbon Gen 11\nSystem: Debian GNU/Linux 12 (bookworm)\nApp version: 1.4.0 (1402)\n"},
        // Texts holding what looks like a placeholder are taken as they are.
        {{"x86_64", "Linux %1", "1.0.0 (1)"}, "Model: x86_64\nSystem: Linux %1\nApp version: 1.0.0 (1)\n"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(computerText(testCase.computer), testCase.text);
        const auto rows = computerRows(testCase.computer);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].value, testCase.computer.model);
        EXPECT_EQ(rows[1].value, testCase.computer.system);
        EXPECT_EQ(rows[2].value, testCase.computer.appVersion);
    }
    // This computer as the beta-test kit reads it.
    const auto current = currentComputer();
    EXPECT_EQ(current.model.toStdString(), QATestingKit::currentDeviceModel());
    EXPECT_EQ(current.system.toStdString(), QATestingKit::currentOSVersion());
    EXPECT_FALSE(current.appVersion.isEmpty());
    QLocale::setDefault(previous);
}

} // namespace
} // namespace Corvak::DeveloperTools
