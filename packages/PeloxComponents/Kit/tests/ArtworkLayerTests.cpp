// Layer maths, the variant wrap, and the analytics and status artworks.
#include "KitTestSupport.h"

#include "PeloxComponents/Kit/Artwork/AnalyticsArtwork.h"
#include "PeloxComponents/Kit/Artwork/ComposableArtwork.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;

TEST(ArtworkLayers, ScaleAboutTheCentreThenMoveByTheUnscaledOffset) {
    // Half scale shrinks the 100-wide frame to 50 about its centre, giving 25...75. The offset of
    // 20 is then added as it stands, giving 45...95; scaling the offset too would start the frame
    // at 35.
    ArtworkLayer layer = ArtworkLayer::make({}, 1, 0.5, QSizeF(20, 20));
    EXPECT_EQ(layerFrame(layer, QRectF(0, 0, 100, 100)), QRectF(45, 45, 50, 50));
    // Two layers made from the same arguments still get different ids.
    EXPECT_NE(ArtworkLayer::make({}).id, ArtworkLayer::make({}).id);

    // Two opaque layers: the later one hides the earlier one.
    QImage canvas(20, 20, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // The painter fills exactly the frame it is handed, so the pixels read below show which frame
    // paintLayers() worked out.
    const auto fill = [](QColor color) {
        return [color](QPainter& p, const QRectF& frame, ColorScheme) { p.fillRect(frame, color); };
    };
    // The green layer has opacity 0 and must leave the blue one under it visible. The yellow
    // layer's frame is 5...15 before its offset is added.
    paintLayers(painter, QRectF(0, 0, 20, 20),
                {ArtworkLayer::make(fill(Qt::red)), ArtworkLayer::make(fill(Qt::blue)),
                 ArtworkLayer::make(fill(Qt::green), 0), ArtworkLayer::make(fill(Qt::yellow), 1, 0.5, QSizeF(5, 5))},
                ColorScheme::light);
    painter.end();
    EXPECT_EQ(canvas.pixelColor(1, 1), QColor(Qt::blue));
    // The half-size layer, moved 5 right and down, covers 10...20.
    EXPECT_EQ(canvas.pixelColor(12, 12), QColor(Qt::yellow));
    // This point lies inside the half-size frame before the move but outside it afterwards, so it
    // is blue only if the offset was applied.
    EXPECT_EQ(canvas.pixelColor(8, 8), QColor(Qt::blue));
}

TEST(ArtworkVariants, WrapWithAFloorModuloSoNegativeNumbersPickALook) {
    struct Case {
        int variant;
        int expected;
    };
    // The five looks have indexes 0...4. C++ rounds division towards zero, so -1 % 5 is -1 and
    // needs 5 added to become 4, while -5 leaves 0 and must stay 0. The smallest int, -2147483648,
    // leaves -3 and so wraps to 2; negating it first would overflow.
    const Case cases[] = {{0, 0}, {4, 4}, {5, 0}, {7, 2}, {9, 4}, {10, 0}, {-1, 4}, {-5, 0}, {-6, 4},
                          {std::numeric_limits<int>::min(), 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(wrappedVariant(c.variant), c.expected) << c.variant;
        EXPECT_EQ(PlaceholderArtwork(c.variant).variantIndex, c.expected) << c.variant;
        EXPECT_EQ(IconArtwork(c.variant).variantIndex, c.expected) << c.variant;
    }
    EXPECT_EQ(IconArtwork(7).icons[IconArtwork(7).variantIndex], QStringLiteral("bolt.fill"));
    // A negative variant must still build the full stack of three layers. The last one is added to
    // the colours below it instead of covering them.
    const QList<ArtworkLayer> layers = backgroundArtworkLayers(-3);
    ASSERT_EQ(layers.size(), 3);
    EXPECT_EQ(layers[2].blendMode, QPainter::CompositionMode_Plus);
    EXPECT_EQ(layers[2].offset, QSizeF(20, 20));
}

// The icon artwork's symbol is filled with its colour's gradient: lighter at
// the top, the colour itself at the bottom, its hue throughout.
TEST(IconArtworkLook, FillsTheSymbolWithItsColoursGradient) {
    struct Case {
        int variant;
        const char* symbol;
        ThemeColor colour;
    };
    const Case cases[] = {
        {0, "star.fill", SystemColors::yellow()},
        {5, "star.fill", SystemColors::yellow()},
        {9, "leaf.fill", SystemColors::green()},
        {3, "flame.fill", SystemColors::orange()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        const IconArtwork artwork(c.variant);
        EXPECT_EQ(artwork.icons[artwork.variantIndex], QString::fromLatin1(c.symbol));
        const QColor colour = c.colour.resolved(ColorScheme::light);
        QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the canvas is read back.
            QPainter painter(&canvas);
            artwork.paint(painter, QRectF(0, 0, 200, 200), ColorScheme::light);
        }
        // The first and the last row that the symbol covers fully somewhere.
        std::optional<QColor> top;
        QColor bottom;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const QColor pixel = canvas.pixelColor(x, y);
                // Pixels on the symbol's edge are partly transparent, and premultiplied storage
                // rounds their colour, so just the fully opaque ones are compared.
                if (pixel.alpha() < 255) continue;
                // Rows are scanned from the top, so top is set once by the first opaque pixel,
                // while bottom keeps the last one.
                if (!top) top = pixel;
                bottom = pixel;
                // Hue runs from 0 to 1 here, so 0.03 allows about 11 degrees of the colour circle.
                EXPECT_NEAR(pixel.hslHueF(), colour.hslHueF(), 0.03) << x << "," << y;
            }
        }
        ASSERT_TRUE(top.has_value()) << "the symbol is drawn";
        EXPECT_GT(top->lightnessF(), bottom.lightnessF() + 0.03) << "lighter at the top";
        // A tolerance of 0.06 is about 15 of 255 levels. The lowest opaque pixel need not lie at
        // the very end of the gradient, so an exact match can't be expected.
        EXPECT_NEAR(bottom.redF(), colour.redF(), 0.06);
        EXPECT_NEAR(bottom.greenF(), colour.greenF(), 0.06);
        EXPECT_NEAR(bottom.blueF(), colour.blueF(), 0.06);
    }
}

TEST(KPICardBackground, PicksRampColoursAndTheSymbolOpacityFromTheClampedScore) {
    using Type = KPICardBackground::KPIType;
    struct Case {
        double performance;
        std::pair<int, int> pair;
        double symbolOpacity;
    };
    // The pairs fit an index of the score times 3, rounded down, with its successor capped at 3:
    // 0.5 gives 1.5 and so {1, 2}, 0.7 gives 2.1 and so {2, 3}, and 1 gives {3, 3}. Scores of -0.5
    // and 7 act as 0 and 1, and NaN acts as a full score. The symbol becomes fully opaque above
    // 0.7, not at it.
    const Case cases[] = {
        {-0.5, {0, 1}, 0.5}, {0, {0, 1}, 0.5}, {0.5, {1, 2}, 0.5},  {0.7, {2, 3}, 0.5},
        {0.71, {2, 3}, 1.0}, {1, {3, 3}, 1.0}, {7, {3, 3}, 1.0},   {std::nan(""), {3, 3}, 1.0},
    };
    for (const Case& c : cases) {
        const KPICardBackground card(c.performance, Type::revenue);
        EXPECT_EQ(card.rampPair(), c.pair) << c.performance;
        EXPECT_EQ(card.symbolOpacity(), c.symbolOpacity) << c.performance;
    }
    EXPECT_EQ(KPICardBackground(0, Type::churnRate).ramp().front(), SystemColors::green());
}

TEST(AnalyticsGeometry, TexturesGridsAndBarsIncludeBothEnds) {
    // Both counts fit a spacing of 15 with a dot at 0 as well: 30 / 15 + 1 is 3 each way, and 300
    // by 200 gives 21 by 14, since 200 / 15 rounds down to 13.
    EXPECT_EQ(dotTexture({30, 30}).size(), 9);
    EXPECT_EQ(dotTexture({300, 200}).size(), 21 * 14);
    for (const TextureDot& dot : dotTexture({60, 60})) {
        EXPECT_GE(dot.opacity, 0.1);
        EXPECT_LT(dot.opacity, 0.3);
    }
    struct GridCase {
        double density;
        QSizeF size;
        int lines;
    };
    // The counts fit a spacing of 40 - 20 * density, with the line at 0 included: density 1 gives
    // 20, so 80 / 20 + 1 = 5 and 40 / 20 + 1 = 3. At density 2 the spacing reaches 0, and the
    // result must be empty, as stepping by 0 would not end.
    const GridCase grids[] = {{0, {80, 40}, 3 + 2}, {1, {80, 40}, 5 + 3}, {0.5, {80, 40}, 3 + 2}, {2, {80, 40}, 0}};
    for (const GridCase& g : grids) {
        EXPECT_EQ(gridPatternLines(g.size, g.density).size(), g.lines) << g.density;
    }
    EXPECT_EQ(WidgetBackground(2.5, WidgetBackground::Trend::up, false).dataIntensity, 1.0);
    const QList<QRectF> bars = previewBarRects({100, 100}, {0.5, 1, 0.25});
    ASSERT_EQ(bars.size(), 3);
    EXPECT_EQ(bars[0].height(), 50);
    EXPECT_EQ(bars[1].height(), 100);
    EXPECT_EQ(bars[2].height(), 25);
    EXPECT_DOUBLE_EQ(bars[0].width(), bars[2].width());
    EXPECT_TRUE(previewBarRects({100, 100}, {}).isEmpty());
}

TEST(ChartBackground, GridStylesAndQuadrantsFollowTheChartType) {
    using Style = ChartBackground::GridStyle;
    EXPECT_EQ(chartGridElements(Style::columns, {60, 100}).rects.size(), 1);
    EXPECT_EQ(chartGridElements(Style::columns, {59, 100}).rects.size(), 0);
    EXPECT_EQ(chartGridElements(Style::lines, {100, 40}).lines.size(), 3);
    // 77 is 11 by 7, which fits a spacing of 25 without the outer edges: 300 / 25 - 1 and 200 / 25
    // - 1. A width of 49 holds one whole step, so no inner column is left.
    EXPECT_EQ(chartGridElements(Style::dots, {300, 200}).circles.size(), 77);
    EXPECT_EQ(chartGridElements(Style::squares, {300, 200}).rects.size(), 77);
    EXPECT_EQ(chartGridElements(Style::dots, {49, 100}).circles.size(), 0);
    const ChartBackground line{ChartBackground::ChartType::line, true, SystemColors::blue()};
    const ChartBackground scatter{ChartBackground::ChartType::scatter, true, SystemColors::blue()};
    EXPECT_FALSE(line.showsQuadrantTints());
    EXPECT_TRUE(scatter.showsQuadrantTints());
    // With y running down, accent is the upper right quarter and red the lower left one.
    const auto [accent, red] = quadrantRects({200, 100});
    EXPECT_EQ(accent, QRectF(100, 0, 100, 50));
    EXPECT_EQ(red, QRectF(0, 50, 100, 50));
}

TEST(StatusIndicator, ClampsItsValueAndPulsesWithThePhase) {
    using Status = StatusIndicatorArtwork::SystemStatus;
    EXPECT_EQ(StatusIndicatorArtwork(Status::health, 1.5, false).value, 1.0);
    EXPECT_EQ(StatusIndicatorArtwork(Status::health, -1, false).value, 0.0);
    // The threshold is strict: a value of 0.8 shows no ring.
    EXPECT_FALSE(StatusIndicatorArtwork(Status::traffic, 0.8, false).showsPulseRing());
    EXPECT_TRUE(StatusIndicatorArtwork(Status::traffic, 0.81, false).showsPulseRing());
    const StatusIndicatorArtwork still(Status::apiStatus, 1, false);
    // A still indicator ignores the phase. The sine of 1.3 is about 0.96, so a phase that leaked
    // in would give a symbol scale near 0.99 instead of 0.8.
    EXPECT_EQ(still.pulseAt(1.3).symbolScale, 0.8);
    EXPECT_EQ(still.pulseAt(1.3).ringOpacity, 0.5);
    const StatusIndicatorArtwork moving(Status::apiStatus, 1, true);
    // The phase is in radians. With s as its sine, the results fit 0.8 + 0.2s for the symbol
    // scale, 1 + 0.3s for the ring scale and 0.5 - 0.5s for the ring opacity, so the ring fades
    // out as it grows.
    const auto quarter = moving.pulseAt(std::numbers::pi / 2);
    EXPECT_NEAR(quarter.symbolScale, 1.0, 1e-12);
    EXPECT_NEAR(quarter.ringScale, 1.3, 1e-12);
    EXPECT_NEAR(quarter.ringOpacity, 0.0, 1e-12);
    const auto threeQuarters = moving.pulseAt(3 * std::numbers::pi / 2);
    EXPECT_NEAR(threeQuarters.symbolScale, 0.6, 1e-12);
    EXPECT_NEAR(threeQuarters.ringScale, 0.7, 1e-12);
    EXPECT_EQ(threeQuarters.ringOpacity, 1.0);
    EXPECT_EQ(moving.layers().size(), 4);
}

} // namespace
