// The stats card's whole-number reading and count-up steps, and the
// progress clamp.
#include "PeloxComponents/Kit/Cards/ProgressCardViewModel.h"
#include "PeloxComponents/Kit/Cards/StatsCardViewModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace PeloxComponents::Kit;

TEST(StatsCount, OnlyASignAndAsciiDigitsInRangeAreAWholeNumber) {
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    constexpr qint64 bottom = std::numeric_limits<qint64>::min();
    struct Case {
        const char16_t* text;
        std::optional<qint64> expected;
    };
    const Case cases[] = {
        {u"1234", 1234},
        {u"+1234", 1234},
        {u"-50", -50},
        {u"0", 0},
        {u"007", 7},
        {u"9223372036854775807", top},
        {u"-9223372036854775808", bottom},
        {u"9223372036854775808", std::nullopt},
        {u"-9223372036854775809", std::nullopt},
        {u"99999999999999999999", std::nullopt},
        {u"", std::nullopt},
        {u"+", std::nullopt},
        {u"-", std::nullopt},
        {u" 12", std::nullopt},
        {u"12 ", std::nullopt},
        {u"$12,400", std::nullopt},
        {u"12,400", std::nullopt},
        {u"98.5", std::nullopt},
        {u"42%", std::nullopt},
        {u"1e3", std::nullopt},
        {u"\u0661\u0662", std::nullopt}, // Arabic-Indic digits are not ASCII
        {u"+-1", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(statsWholeNumber(QString::fromUtf16(c.text)), c.expected) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(StatsCount, StepsRunFromZeroToExactlyTheTarget) {
    const auto texts = statsCountTexts(QStringLiteral("1234"));
    ASSERT_TRUE(texts.has_value());
    ASSERT_EQ(texts->size(), statsCountStepCount);
    EXPECT_EQ(texts->mid(0, 5), (QStringList{"0", "61", "123", "185", "246"}));
    EXPECT_EQ(texts->back(), QStringLiteral("1234"));
    const auto negative = statsCountTexts(QStringLiteral("-50"));
    ASSERT_TRUE(negative.has_value());
    EXPECT_EQ(negative->mid(0, 4), (QStringList{"0", "-2", "-5", "-7"}));
    EXPECT_EQ(negative->back(), QStringLiteral("-50"));
    EXPECT_EQ(statsCountTexts(QStringLiteral("+8"))->back(), QStringLiteral("8"));
    const auto zeros = statsCountTexts(QStringLiteral("0"));
    ASSERT_TRUE(zeros.has_value());
    for (const QString& text : *zeros) {
        EXPECT_EQ(text, QStringLiteral("0"));
    }
    EXPECT_FALSE(statsCountTexts(QStringLiteral("$12,400")).has_value());
    EXPECT_EQ(statsCountDelayMilliseconds(0), 300);
    EXPECT_EQ(statsCountDelayMilliseconds(20), 1100);
}

TEST(StatsCount, CountsNearThe64BitLimitsEndOnTheParsedNumberAndStayInOrder) {
    for (const QString& value : {QStringLiteral("9223372036854775807"), QStringLiteral("-9223372036854775808"),
                                QStringLiteral("9223372036854775000"), QStringLiteral("-9223372036854775807")}) {
        SCOPED_TRACE(value.toStdString());
        const qint64 target = *statsWholeNumber(value);
        EXPECT_EQ(statsCountStep(target, 20), target);
        qint64 previous = 0;
        for (int step = 0; step < statsCountStepCount; ++step) {
            const qint64 current = statsCountStep(target, step);
            if (target > 0) {
                EXPECT_GE(current, previous);
            } else {
                EXPECT_LE(current, previous);
            }
            previous = current;
        }
        EXPECT_EQ(statsCountTexts(value)->back(), value);
    }
}

TEST(StatsCount, AValueThatIsNotAWholeNumberIsShownAsGiven) {
    StatsCardViewModel viewModel(StatsCardModel{QStringLiteral("$12,400"), QStringLiteral("Revenue")});
    EXPECT_EQ(viewModel.animatedValue(), QStringLiteral("$12,400"));
    viewModel.handleAppear();
    EXPECT_TRUE(viewModel.isVisible());
    EXPECT_EQ(viewModel.animatedValue(), QStringLiteral("$12,400"));
    StatsCardViewModel counted(QStringLiteral("1234"), QStringLiteral("Users"));
    counted.handleAppear(false);
    EXPECT_EQ(counted.animatedValue(), QStringLiteral("1234"));
}

TEST(ProgressClamp, ProgressStaysWithinZeroAndOneAndNaNCountsAsZero) {
    struct Case {
        double given, expected;
    };
    const Case cases[] = {{-0.5, 0},
                          {0, 0},
                          {0.42, 0.42},
                          {1, 1},
                          {1.7, 1},
                          {std::numeric_limits<double>::quiet_NaN(), 0},
                          {std::numeric_limits<double>::infinity(), 1},
                          {-std::numeric_limits<double>::infinity(), 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressCardModel::make(QStringLiteral("Upload"), c.given).progress, c.expected) << c.given;
    }
    ProgressCardModel raw{QStringLiteral("Raw"), std::numeric_limits<double>::quiet_NaN()};
    ProgressCardViewModel viewModel(raw);
    EXPECT_EQ(viewModel.model().progress, 0);
    viewModel.setAnimatedProgress(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(viewModel.animatedProgress(), 0);
}

} // namespace
