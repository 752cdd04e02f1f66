// The kit's hex colour reader with the layouts and quirks callers rely on,
// the writer back to "#RRGGBB", and the random colour.
#include "PeloxComponents/ComponentRegistry/HexColor.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using PeloxComponents::colorFromHex;
using PeloxComponents::colorToHex;

TEST(HexColorReading, ReadsLayoutsByTheTrimmedLengthWithTheScannersQuirks) {
    struct Case {
        QString text;
        std::optional<QColor> expected;
    };
    const Case cases[] = {
        // Worked examples: 3, 6 and 8 characters.
        {QStringLiteral("#FA0"), QColor(255, 170, 0)},
        {QStringLiteral("FFAA0080"), QColor(255, 170, 0, 128)},
        {QStringLiteral(" #1E90FF\n"), QColor(30, 144, 255)},
        {QStringLiteral("#FFF"), QColor(255, 255, 255)},
        {QStringLiteral("#000000"), QColor(0, 0, 0)},
        {QStringLiteral("#fa0"), QColor(255, 170, 0)},
        {QStringLiteral("  #f80;"), QColor(255, 136, 0)},
        {QStringLiteral("#11223380"), QColor(0x11, 0x22, 0x33, 0x80)},
        {QStringLiteral("\t#ff8000\r\n"), QColor(255, 128, 0)},
        // Only the ends are trimmed: inner spaces count, the scan stops at them.
        {QStringLiteral("FF FF FF"), QColor(0, 0, 0, 255)},
        {QStringLiteral("12G"), QColor(0, 17, 34)},
        {QStringLiteral("ABCDEFZZ"), QColor(0, 0xAB, 0xCD, 0xEF)},
        // The 0x prefix is read but counted.
        {QStringLiteral("0xFFFFFF"), QColor(0, 255, 255, 255)},
        {QStringLiteral("#0xFFFFFF"), QColor(0, 255, 255, 255)},
        {QStringLiteral("0XABCD"), QColor(0, 0xAB, 0xCD)},
        {QStringLiteral("0xFFF"), std::nullopt},
        {QStringLiteral("0x"), std::nullopt},
        // Lengths other than 3, 6 and 8, and text without a leading digit.
        {QString(), std::nullopt},
        {QStringLiteral("#"), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("#12345"), std::nullopt},
        {QStringLiteral("#1234"), std::nullopt},
        {QStringLiteral("#FFFFFFFFF"), std::nullopt},
        {QStringLiteral("#FFFFFFFFFFFFFFFFFFFFFFFF"), std::nullopt},
        {QStringLiteral("#GGG"), std::nullopt},
        {QStringLiteral("#GG0000"), std::nullopt},
        {QStringLiteral("red"), std::nullopt},
        {QStringLiteral("xyz123"), std::nullopt},
        // Letters outside ASCII are kept by the trim and counted as one each.
        {QStringLiteral("ÄBC"), std::nullopt},
        {QStringLiteral("AB\u00E9"), QColor(0, 0xA * 17, 0xB * 17)},
        // "e" and a combining accent are one character: three in all, and the
        // "e" is a hex digit.
        {QStringLiteral("AB\u0065\u0301"), QColor(0xA * 17, 0xB * 17, 0xE * 17)},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(colorFromHex(testCase.text), testCase.expected) << testCase.text.toStdString();
    }
}

TEST(HexColorReading, ChannelFractionsAreTheDigitsOver255) {
    const auto color = colorFromHex(QStringLiteral("#FA0"));
    ASSERT_TRUE(color);
    EXPECT_DOUBLE_EQ(color->redF(), 1.0);
    EXPECT_NEAR(color->greenF(), 170.0 / 255.0, 1e-4);
    EXPECT_DOUBLE_EQ(color->blueF(), 0.0);
    EXPECT_DOUBLE_EQ(color->alphaF(), 1.0);
    const auto translucent = colorFromHex(QStringLiteral("FFAA0080"));
    ASSERT_TRUE(translucent);
    EXPECT_NEAR(translucent->alphaF(), 128.0 / 255.0, 1e-4);
}

TEST(HexColorWriting, TruncatesEachComponentAndDropsAlpha) {
    struct Case {
        QColor color;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {QColor::fromRgbF(1.0f, 0.5f, 0.0f), QStringLiteral("#FF7F00")},
        {QColor(0x1E, 0x90, 0xFF, 0x40), QStringLiteral("#1E90FF")},
        {QColor(0, 0, 0), QStringLiteral("#000000")},
        {QColor::fromRgbF(0.02f, 0.5f, 1.0f).toHsv(), QStringLiteral("#057FFF")},
        {QColor(), std::nullopt},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(colorToHex(testCase.color), testCase.expected) << testCase.color.name().toStdString();
    }
    const QColor extended = QColor::fromRgbF(1.5f, 0.0f, 0.0f).toExtendedRgb();
    EXPECT_EQ(colorToHex(extended), QStringLiteral("#17E0000"));
}

TEST(HexColorWriting, ReadingWhatWasWrittenGivesTheOpaqueColourBack) {
    for (const QColor color : {QColor(0x12, 0x34, 0x56), QColor(255, 255, 255), QColor(1, 2, 3)}) {
        const auto text = colorToHex(color);
        ASSERT_TRUE(text);
        EXPECT_EQ(colorFromHex(*text), color) << text->toStdString();
    }
}

// Each draw is an opaque RGB colour whose three channels are drawn on their
// own: every channel takes many values over the draws, and the colours are
// not greys (equal channels), as they would be if one number fed all three.
TEST(RandomColour, IsOpaqueRgbWithEachChannelDrawnOnItsOwn) {
    QSet<QRgb> seen;
    QSet<int> reds;
    QSet<int> greens;
    QSet<int> blues;
    int greys = 0;
    for (int draw = 0; draw < 64; ++draw) {
        const QColor color = PeloxComponents::randomColor();
        ASSERT_TRUE(color.isValid());
        EXPECT_EQ(color.spec(), QColor::Rgb) << "a plain RGB colour, not an extended or other spec";
        EXPECT_EQ(color.alpha(), 255);
        reds.insert(color.red());
        greens.insert(color.green());
        blues.insert(color.blue());
        if (color.red() == color.green() && color.green() == color.blue()) ++greys;
        seen.insert(color.rgb());
    }
    EXPECT_GT(seen.size(), 32);
    for (const QSet<int>* channel : {&reds, &greens, &blues}) EXPECT_GT(channel->size(), 24);
    EXPECT_LT(greys, 2);
}

} // namespace
