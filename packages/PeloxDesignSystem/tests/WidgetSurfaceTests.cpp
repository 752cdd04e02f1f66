// Widget surfaces and the gauges inside them: border strokes, the hero's
// scheme, the contrast border, the backdrop and the inset.
#include "ManagedWindow.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/WidgetGauges.h"
#include "PeloxDesignSystem/WidgetSurface.h"

#include <QLayout>
#include <QPainter>

#include <gtest/gtest.h>

namespace PeloxDesignSystem {
namespace {

using PeloxComponents::ColorScheme;

// A margin is the shadow's reach, less the offset at the top and plus the offset at the bottom,
// since the shadow falls downwards. A flat widget has no shadow and needs no room.
TEST(WidgetSurfaceMarginsTest, RoomForTheDepthsShadows) {
    DesignTheme theme;
    theme.widgetDepth = WidgetDepth::flat;
    EXPECT_EQ(WidgetSurface::shadowMargins(theme), QMargins());
    // Raised: ambient radius 24, offset 12, a reach of 18 scaled to 12 (offset 8).
    theme.widgetDepth = WidgetDepth::raised;
    // Reach 18 is cut to 12, so offset 12 becomes 12 x 12 / 18 = 8. That leaves 12 - 8 = 4 at the
    // top and 12 + 8 = 20 at the bottom.
    EXPECT_EQ(WidgetSurface::shadowMargins(theme), QMargins(12, 4, 12, 20));
    // Soft: radius 40, offset 12, a reach of 30 scaled to 12 (offset 5), so a
    // sixth of a board keeps most of its width for the card.
    theme.widgetDepth = WidgetDepth::soft;
    // Reach 30 is cut to 12, so offset 12 becomes 4.8, rounded to 5: 12 - 5 = 7 above and 12 + 5 =
    // 17 below.
    EXPECT_EQ(WidgetSurface::shadowMargins(theme), QMargins(12, 7, 12, 17));
}

// Hairline takes both colour and width from the theme's widget edge, so a width of 0 turns it off.
// Strong and accent have widths of their own, 1 and 1.5, whatever the edge width is.
TEST(WidgetBorderStrokeTest, StrokeByBorderKind) {
    DesignTheme theme;
    theme.accent = QColor(0, 0, 255);
    theme.separator = QColor(10, 20, 30);
    theme.widgetEdge = QColor(1, 2, 3);
    theme.widgetEdgeWidth = 0;
    EXPECT_EQ(widgetBorderStroke(WidgetBorder::none, theme), std::nullopt);
    EXPECT_EQ(widgetBorderStroke(WidgetBorder::hairline, theme), std::nullopt);  // edge width 0 draws none
    theme.widgetEdgeWidth = 0.5;
    EXPECT_EQ(widgetBorderStroke(WidgetBorder::hairline, theme), (WidgetBorderStroke{QColor(1, 2, 3), 0.5}));
    EXPECT_EQ(widgetBorderStroke(WidgetBorder::strong, theme), (WidgetBorderStroke{QColor(10, 20, 30), 1}));
    const auto accent = widgetBorderStroke(WidgetBorder::accent, theme);
    ASSERT_TRUE(accent);
    EXPECT_EQ(accent->width, 1.5);
    // rgb() leaves out the alpha, so the colour is checked here and the opacity below. Alpha is
    // stored as an integer, hence the tolerance.
    EXPECT_EQ(accent->color.rgb(), QColor(0, 0, 255).rgb());
    EXPECT_NEAR(accent->color.alphaF(), 0.7, 0.01);
}

class WidgetSurfaceTest : public ManagedWindow {
protected:
    // The app's scheme and the hero's fill are set apart from each other, so a test can make them
    // disagree.
    DesignTheme themeWithHero(QColor hero, ColorScheme scheme) {
        DesignTheme theme = designTheme(child);
        theme.colorScheme = scheme;
        theme.widgetHeroBackground = hero;
        return theme;
    }
};

// In each row the app's scheme is the opposite of the expected one, so a hero that simply copied
// the app would fail. The standard surface beside it must do just that.
TEST_F(WidgetSurfaceTest, HeroSchemeFollowsTheFillAtTheBoundary) {
    auto* hero = new WidgetSurface(WidgetSurface::Surface::hero, child);
    auto* standard = new WidgetSurface(WidgetSurface::Surface::standard, child);
    struct Row { QColor fill; ColorScheme app; ColorScheme expected; };
    // The grey whose luminance lies just at or above the boundary is light.
    int boundary = 0;
    // Finds the first grey that reaches the threshold. That grey and the one a step darker then
    // test both sides of the comparison.
    while (relativeLuminance(QColor(boundary, boundary, boundary)) < DesignContrast::luminanceThreshold) {
        ++boundary;
    }
    for (const Row& row : {Row{Qt::white, ColorScheme::dark, ColorScheme::light},
                           Row{Qt::black, ColorScheme::light, ColorScheme::dark},
                           Row{QColor(boundary, boundary, boundary), ColorScheme::dark, ColorScheme::light},
                           Row{QColor(boundary - 1, boundary - 1, boundary - 1), ColorScheme::light, ColorScheme::dark}}) {
        installDesignTheme(&window, themeWithHero(row.fill, row.app));
        EXPECT_EQ(hero->contentScheme(), row.expected) << row.fill.name().toStdString();
        EXPECT_EQ(standard->contentScheme(), row.app);
        // What the content reads agrees with the readable foreground on the fill.
        EXPECT_EQ(designTheme(hero->content()).text, readableForeground(row.fill));
    }
}

// Covers the inset, the contrast border and the backdrop in turn on the same surfaces. The
// standard surface adds the inset of 18 to its shadow margin; the media surface adds nothing, so
// its content reaches the card's edge.
TEST_F(WidgetSurfaceTest, InsetContrastBorderAndBackdrop) {
    DesignTheme theme = designTheme(child);
    theme.widgetInset = 18;
    installDesignTheme(&window, theme);
    auto* standard = new WidgetSurface(WidgetSurface::Surface::standard, child);
    auto* media = new WidgetSurface(WidgetSurface::Surface::media, child);
    const QMargins shadow = standard->shadowMargins();
    EXPECT_EQ(shadow, WidgetSurface::shadowMargins(theme));
    EXPECT_EQ(standard->layout()->contentsMargins().left(), shadow.left() + 18);
    EXPECT_EQ(media->layout()->contentsMargins().left(), shadow.left());

    EXPECT_FALSE(standard->drawsContrastBorder());
    SharedInterfaces::setEnvironment<DesignSystemIncreasedContrastKey>(&window, true);
    EXPECT_TRUE(standard->drawsContrastBorder());
    // The first source of contrast is taken away before the manager's is tried, so the border can
    // then come from the manager alone.
    SharedInterfaces::resetEnvironment<DesignSystemIncreasedContrastKey>(&window);
    manager->setIncreaseContrast(true);
    EXPECT_TRUE(standard->drawsContrastBorder());
    manager->setIncreaseContrast(false);

    // The count is kept outside the painter, because the painter is handed over to the surface and
    // the test has no other hold on it.
    struct CountingBackdrop : WidgetBackdropPainter {
        explicit CountingBackdrop(int* paints) : paints(paints) {}
        void paint(QPainter&, const QRectF&) override { ++*paints; }
        int* paints;
    };
    int made = 0;
    int paints = 0;
    SharedInterfaces::setEnvironment<WidgetBackdropKey>(&window, WidgetBackdrop{[&](QWidget*) {
        ++made;
        return std::make_unique<CountingBackdrop>(&paints);
    }});
    standard->resize(200, 120);
    (void)standard->grab();
    (void)standard->grab();
    // Two grabs give one painter and two paints: the surface makes its painter once and keeps it.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(paints, 2);
    EXPECT_TRUE(standard->hasBackdrop());
}

// The gauges are locals with child as parent. They are destroyed first and take themselves off
// child, so nothing is deleted twice.
TEST_F(ManagedWindow, GaugesReportTheirValues) {
    WidgetTrackProgress track(QStringLiteral("Steps"), QStringLiteral("4,200"), 0.42, child);
    EXPECT_EQ(track.accessibleDescription(), "42%");
    // A missing fraction reads as 0% here, unlike BrandProgressView, whose description becomes
    // empty.
    track.setFraction(std::nullopt, {});
    EXPECT_EQ(track.accessibleDescription(), "0%");
    // Set before the ring is made, so that its drawn value follows a new value without delay.
    SharedInterfaces::setEnvironment<DesignSystemReduceMotionKey>(&window, true);
    WidgetRingGauge ring(QStringLiteral("Score"), QStringLiteral("72"), 0.2, child);
    // 150 on a scale of 0 to 100 would be 1.5, which is clamped to 1.
    ring.setValue(150, 0, 100, QStringLiteral("150"));
    EXPECT_EQ(ring.fraction(), 1);
    EXPECT_EQ(ring.drawnFraction(), 1);  // no animation under reduce motion

    WidgetStatRow stat(QStringLiteral("Net"), QStringLiteral("+$1,234,567.89 today and more"), child);
    stat.resize(400, 40);
    EXPECT_EQ(stat.valueScale(), 1);
    stat.resize(30, 40);
    // The text cannot fit in 30, but the scale stops at 0.75 and shrinks no further.
    EXPECT_EQ(stat.valueScale(), 0.75);
}

} // namespace
} // namespace PeloxDesignSystem
