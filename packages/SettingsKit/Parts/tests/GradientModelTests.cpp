// The gradient builder's rules: hex texts both ways, loading and saving the
// stops, adding and removing, the preview geometry and the angle label.
#include "SettingsKit/Parts/GradientModel.h"

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;

TEST(GradientModelTest, StoredTextsReadAsTheScannerReadsThem) {
    // The scan drops "#" anywhere, not just in front, accepts 0x or 0X, and stops at the first
    // character that is no hex digit, so "12ab34zz99" reads as 12AB34. Short forms are not
    // expanded: "F80" is the number 000F80. With more than six digits the last six count, even for
    // 26 digits, which exceed 64 bits. A bare "0x" reads as black, while "#" alone has no value.
    const std::vector<std::pair<QString, std::optional<QRgb>>> cases{
        {"#FF8000", 0xFF8000},        {"  #0a1b2c  ", 0x0A1B2C},   {"0x00FF00", 0x00FF00},
        {"0X0000ff", 0x0000FF},        {"F80", 0x000F80},            {"80FF8000", 0xFF8000},
        {"#F#F#0#0#0#0", 0xFF0000},   {"12ab34zz99", 0x12AB34},      {"purple", std::nullopt},
        {"", std::nullopt},            {"#", std::nullopt},          {"0x", 0x000000},
        {"11223344556677889900AABBCC", 0xAABBCC},
    };
    for (const auto& [text, rgb] : cases) {
        const auto color = gradientColor(text);
        ASSERT_EQ(color.has_value(), rgb.has_value()) << text.toStdString();
        if (rgb) {
            // QColor::rgb() puts the alpha in the top byte, so it is masked off before the
            // comparison; the opacity is checked separately.
            EXPECT_EQ(color->rgb() & 0xFFFFFF, *rgb) << text.toStdString();
            EXPECT_EQ(color->alpha(), 255);
        }
    }
}

TEST(GradientModelTest, StopsAreStoredAsUpperCaseHexWithoutOpacity) {
    EXPECT_EQ(gradientHexString(QColor::fromRgbF(1, 0.5, 0)), QStringLiteral("#FF8000"));
    EXPECT_EQ(gradientHexString(QColor::fromRgbF(0, 0, 1, 0.5)), QStringLiteral("#0000FF"));
    EXPECT_EQ(gradientHexString(QColor::fromHsvF(0, 0, 1)), QStringLiteral("#FFFFFF"));
    // An invalid colour has no hex text. When a whole list is saved, the next check shows it
    // replaced by #007AFF, so the number of stops does not shrink.
    EXPECT_FALSE(gradientHexString(QColor()).has_value());
    EXPECT_EQ(savedGradientStops({QColor(Qt::red), QColor()}), (QStringList{"#FF0000", "#007AFF"}));
}

TEST(GradientModelTest, LoadingNeedsTwoColoursAndSkipsUnreadableTexts) {
    EXPECT_FALSE(loadedGradientStops({}).has_value());
    EXPECT_FALSE(loadedGradientStops({"#FF0000"}).has_value());
    // The minimum of two applies after unreadable texts are dropped: two texts with one unreadable
    // are too few, while three with one unreadable still load as two stops.
    EXPECT_FALSE(loadedGradientStops({"#FF0000", "sky"}).has_value());
    const auto three = loadedGradientStops({" #a0b0c0 ", "sky", "0x102030"});
    ASSERT_TRUE(three.has_value());
    EXPECT_EQ(savedGradientStops(*three), (QStringList{"#A0B0C0", "#102030"}));
    const QStringList seven{"#010101", "#020202", "#030303", "#040404", "#050505", "#060606", "#070707"};
    // Loading has no upper limit; only adding stops at six.
    EXPECT_EQ(loadedGradientStops(seven)->size(), 7);
    EXPECT_EQ(savedGradientStops(GradientStops::initial()), (QStringList{"#007AFF", "#AF52DE"}));
}

TEST(GradientModelTest, AddingCopiesTheLastStopAndRemovingKeepsTheOrder) {
    EXPECT_EQ(savedGradientStops(addingGradientStop({QColor(Qt::red), QColor(Qt::green)})),
              (QStringList{"#FF0000", "#00FF00", "#00FF00"}));
    // With no last stop to copy, the first initial colour is used.
    EXPECT_EQ(savedGradientStops(addingGradientStop({})), (QStringList{"#007AFF"}));
    const QList<QColor> three{QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)};
    EXPECT_EQ(savedGradientStops(removingGradientStop(three, 0)), (QStringList{"#00FF00", "#0000FF"}));
    // Index 3 is one past the last of three stops, and such a removal returns the list unchanged.
    EXPECT_EQ(removingGradientStop(three, 3), three);
    // The argument is the present number of stops: five may grow to six, and three may shrink to
    // two.
    EXPECT_TRUE(GradientStops::canAdd(5));
    EXPECT_FALSE(GradientStops::canAdd(6));
    EXPECT_FALSE(GradientStops::canRemove(2));
    EXPECT_TRUE(GradientStops::canRemove(3));
}

TEST(GradientModelTest, TheFirstStopLiesAtTheTrailingEdgeAtZeroAndAtTheBottomAtNinety) {
    struct Case {
        double angle;
        QPointF start;
        QPointF end;
    };
    // Points are fractions of the preview with y growing downwards. The rows fit a start of 0.5 +
    // cos/2 and 0.5 + sin/2 with the end opposite: at 90 degrees cos is 0 and sin is 1, giving
    // (0.5, 1) and (0.5, 0). A full turn returns to the points for 0.
    const std::vector<Case> cases{
        {0, {1, 0.5}, {0, 0.5}}, {90, {0.5, 1}, {0.5, 0}}, {180, {0, 0.5}, {1, 0.5}}, {360, {1, 0.5}, {0, 0.5}}};
    for (const Case& c : cases) {
        const auto points = gradientPoints(c.angle);
        // The tolerance is needed because the cosine of 90 degrees computed in floating point is
        // not exactly zero.
        EXPECT_NEAR(points.start.x(), c.start.x(), 1e-9) << c.angle;
        EXPECT_NEAR(points.start.y(), c.start.y(), 1e-9) << c.angle;
        EXPECT_NEAR(points.end.x(), c.end.x(), 1e-9) << c.angle;
        EXPECT_NEAR(points.end.y(), c.end.y(), 1e-9) << c.angle;
    }
}

TEST(GradientModelTest, TheAngleLabelTruncatesTowardZero) {
    const QLocale c = QLocale::c();
    EXPECT_EQ(gradientAngleLabel(45, c), QStringLiteral("45\u00B0"));
    EXPECT_EQ(gradientAngleLabel(22.5, c), QStringLiteral("22\u00B0"));
    // Truncation and rounding down differ only below zero: -10.7 gives -10, where rounding down
    // would give -11.
    EXPECT_EQ(gradientAngleLabel(-10.7, c), QStringLiteral("-10\u00B0"));
    // Converting NaN or a value beyond the integer range to an integer is undefined in C++, so
    // both need handling before the conversion. NaN shows as 0; for 1e300 only some text is
    // required.
    EXPECT_EQ(gradientAngleLabel(std::nan(""), c), QStringLiteral("0\u00B0"));
    EXPECT_FALSE(gradientAngleLabel(1e300, c).isEmpty());
}

} // namespace
