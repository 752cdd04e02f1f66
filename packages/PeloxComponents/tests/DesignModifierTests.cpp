// The shared design modifiers as painter helpers: the three glass background
// cases, the card style's padding and radius rules, the press effect, the
// shimmer and the conditional transform; and the design-system utilities.
#include "TestThemes.h"

#include "PeloxComponents/DesignModifiers/CardStyle.h"
#include "PeloxComponents/DesignModifiers/ConditionalModifier.h"
#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/DesignModifiers/PressEffect.h"
#include "PeloxComponents/DesignModifiers/Shimmer.h"
#include "PeloxComponents/DesignSystemUtilities/DesignSystemUtilities.h"
#include "PeloxComponents/PeloxComponents.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"

#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QPainter>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace PeloxComponentsTests;

// Paints in the order a widget would: background, then content, then the border. For the default
// 60 by 40 image the frame covers x 10 to 50 and y 10 to 30, which leaves a 10 pixel margin where
// shadows and unclipped content can be seen. The content is a faint blue fill of alpha 40 over the
// whole image, so a higher alpha inside the frame must come from the background. The clip is
// lifted before paintOver so that it cannot cut the border.
QImage paintGlass(const GlassBackground& glass, QSize size = QSize(60, 40)) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRectF frame(10, 10, size.width() - 20, size.height() - 20);
    glass.paintBehind(painter, frame, ColorScheme::light);
    if (const auto clip = glass.clipPath(frame)) {
        painter.setClipPath(*clip);
    }
    painter.fillRect(image.rect(), QColor(0, 0, 255, 40));
    painter.setClipping(false);
    glass.paintOver(painter, frame);
    return image;
}

TEST(GlassBackground, ExactlyOneCaseApplies) {
    // An opaque background colour and the glass flag are both set here, and the colour wins.
    GlassBackground solid;
    solid.backgroundColor = QColor(255, 0, 0);
    solid.usesGlassEffect = true;
    solid.borderColor = QColor(0, 255, 0);
    solid.shadowColor = QColor(0, 0, 0, 200);
    solid.shadowRadius = 6;
    solid.shadowOffset = QSizeF(4, 4);
    EXPECT_EQ(solid.paintCase(), GlassBackground::Case::solid);
    EXPECT_TRUE(solid.drawsBorder());
    const QImage solidImage = paintGlass(solid);
    // With offset 4 and radius 6 a shadow would reach about x 60 and y 40, so (56, 38) lies within
    // its range and (2, 2) does not. Comparing the two pixels holds whether or not the solid case
    // clips its content.
    EXPECT_EQ(solidImage.pixelColor(56, 38), solidImage.pixelColor(2, 2)) << "no shadow outside the shape";
    // x 10 is the left edge of the frame and y 20 its middle. The loose threshold leaves room for
    // antialiasing and blending.
    EXPECT_GT(solidImage.pixelColor(10, 20).green(), 100) << "the border on the outline";

    // Making the background transparent is enough to let the glass flag decide. The copied border
    // colour is still set, yet this case draws no border and gives no clip path.
    GlassBackground glass = solid;
    glass.backgroundColor = Qt::transparent;
    EXPECT_EQ(glass.paintCase(), GlassBackground::Case::glass);
    EXPECT_FALSE(glass.drawsBorder());
    EXPECT_EQ(glass.clipPath(QRectF(0, 0, 10, 10)), std::nullopt);
    // The centre of the frame. The content alone gives alpha 40, so a value above 100 needs the
    // material beneath it.
    EXPECT_GT(paintGlass(glass).pixelColor(30, 20).alpha(), 100) << "a translucent material fills the shape";

    // With neither a background colour nor the glass flag, the clipped case remains, and the
    // shadow and border settings count again.
    GlassBackground clipped = glass;
    clipped.usesGlassEffect = false;
    EXPECT_EQ(clipped.paintCase(), GlassBackground::Case::clipped);
    const QImage clippedImage = paintGlass(clipped);
    // This point is right of x 50 and below y 30, so clipped content cannot colour it and the
    // alpha has to be the shadow's. At (2, 2), far from the offset shadow, unclipped content would
    // show as alpha 40.
    EXPECT_GT(clippedImage.pixelColor(52, 34).alpha(), 0) << "the shadow falls outside, offset";
    EXPECT_EQ(clippedImage.pixelColor(2, 2).alpha(), 0) << "content is clipped to the shape";

    // A fully transparent border colour counts as no border, just like an unset one.
    clipped.borderColor = QColor(Qt::transparent);
    EXPECT_FALSE(clipped.drawsBorder());
    clipped.borderColor.reset();
    EXPECT_FALSE(clipped.drawsBorder());
}

TEST(GlassShape, OutlinesFollowTheFrame) {
    const QRectF wide(0, 0, 100, 20);
    // The circle takes the shorter side as its diameter, 20, and is centred in the width: (100 -
    // 20) / 2 = 40.
    EXPECT_EQ(GlassShape::circle().path(wide).boundingRect(), QRectF(40, 0, 20, 20));
    EXPECT_EQ(GlassShape::rect(0).path(wide).boundingRect(), wide);
    EXPECT_TRUE(GlassShape::capsule().path(wide).contains(QPointF(50, 10)));
    // The capsule's ends have radius 10. The point (0.5, 0.5) is about 13.4 away from the end's
    // centre at (10, 10), so it falls outside the rounding.
    EXPECT_FALSE(GlassShape::capsule().path(wide).contains(QPointF(0.5, 0.5)));
}

// Builds one registered theme with known numbers and a window tied to its manager. Members are
// destroyed in reverse order: the window and the widgets parented to it go first, then the
// manager, then the colour scheme and library it was built with, and the temporary settings last.
// Keep that order when adding members.
class ThemedHelpersTest : public ::testing::Test {
protected:
    ThemedHelpersTest() {
        ThemeDefinition definition = oneColorDefinition("cards", QColor(240, 240, 240));
        definition.colors.secondaryBackground = QColor(10, 20, 30);
        ThemeLayoutValues layout;
        layout.spacingXS = 4;
        layout.spacingSmall = 8;
        layout.spacingMedium = 12;
        layout.spacingLarge = 16;
        layout.spacingXL = 20;
        layout.spacingXXL = 24;
        // Top and side insets differ on purpose of the checks below: a card padding of 12 can then
        // be told apart from one taken from the sides, 16.
        layout.cardPadding = {12, 16, 12, 16};
        definition.layout = std::make_shared<const ValueThemeLayout>(layout);
        // The press test relies on these numbers: it expects 0.96 as the full press scale and
        // 0.88, which is 1 - 0.12, as the full press opacity.
        ThemeStatesValues states{0.08, 0.12, 0.5, 0.96, ThemeColor(Qt::blue), 2};
        definition.states = std::make_shared<const ValueThemeStates>(states);
        // The factory captures the definition by value, because the library keeps the entry after
        // this constructor's local is gone. The entry has to be registered before setThemeById can
        // select it.
        library.registerEntry({"cards", "Cards", "", ThemeLibrary::ThemeCategory::brand, {},
                               [definition] { return BasicTheme::make(definition); }});
        manager = std::make_unique<ThemeManager>(library, std::make_unique<QSettings>(), system,
                                                 ThemeManager::Registrars{});
        manager->setThemeById("cards");
        // Helpers such as cardStyle get a widget and no theme, so test widgets are made children
        // of this window.
        withThemeManager(&window, *manager);
    }

    Testing::TemporarySettings temporary;
    ThemeLibrary library;
    // Naming a connection does not open it, so this one stays disconnected and the tests do not
    // depend on the desktop's session bus.
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<ThemeManager> manager;
    QWidget window;
};

TEST_F(ThemedHelpersTest, CardStyleTakesPaddingAndRadiusFromTheThemeUnlessGiven) {
    const ResolvedTheme& theme = manager->resolvedTheme();
    const auto derived = CardStyle::make(theme, std::nullopt, std::nullopt, true);
    EXPECT_EQ(derived.padding, 12) << "the top inset of the card padding";
    EXPECT_EQ(derived.cornerRadius, 8);
    EXPECT_EQ(derived.background.paintCase(), GlassBackground::Case::solid);
    EXPECT_EQ(derived.background.backgroundColor, QColor(10, 20, 30));
    EXPECT_EQ(derived.background.shadowRadius, 8);
    EXPECT_EQ(derived.background.borderColor, std::nullopt);

    // An explicit 0 must be kept apart from an absent value, which would give 12. The last
    // argument turns the shadow on or off: radius 8 above, 0 here.
    const auto explicitValues = CardStyle::make(theme, 0.0, 3.0, false);
    EXPECT_EQ(explicitValues.padding, 0) << "an explicit 0 pads nothing";
    EXPECT_EQ(explicitValues.cornerRadius, 3);
    EXPECT_EQ(explicitValues.background.shadowRadius, 0);

    auto* card = new QWidget(&window);
    cardStyle(card, std::nullopt, std::nullopt, false);
    // The one padding number goes to all four sides, so the theme's side inset of 16 does not
    // appear.
    EXPECT_EQ(card->contentsMargins(), QMargins(12, 12, 12, 12));
}

TEST_F(ThemedHelpersTest, APressScalesAndFadesTheWidgetUntilReleased) {
    auto* button = new QWidget(&window);
    button->resize(100, 40);
    window.show();
    PressEffect effect(button);
    EXPECT_EQ(effect.scale(), 1.0);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(effect.isPressed());
    // The change is animated, so the test waits for the exact end value before it reads scale and
    // opacity.
    ASSERT_TRUE(Testing::waitUntil([&] { return effect.progress() == 1.0; }));
    EXPECT_DOUBLE_EQ(effect.scale(), 0.96);
    EXPECT_DOUBLE_EQ(effect.opacity(), 0.88);
    // (500, 500) is well outside the 100 by 40 button. The press survives the move, and the
    // release at the same outside point still ends it.
    QTest::mouseMove(button, QPoint(500, 500));
    EXPECT_TRUE(effect.isPressed()) << "moving away does not end the press";
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(500, 500));
    ASSERT_TRUE(Testing::waitUntil([&] { return effect.progress() == 0.0; }));
    EXPECT_DOUBLE_EQ(effect.scale(), 1.0);
    EXPECT_DOUBLE_EQ(effect.opacity(), 1.0);
}

TEST_F(ThemedHelpersTest, TheShimmerWaitsForTheFirstShowingThenSweeps) {
    auto* panel = new QWidget(&window);
    panel->resize(300, 40);
    // Created while the window is still hidden, so the sweep has not begun and the offset rests at
    // its start, -200.
    Shimmer shimmer(panel);
    EXPECT_FALSE(shimmer.isAnimating());
    EXPECT_EQ(shimmer.offset(), -200);
    window.show();
    // Checked without running the event loop: showing the window must start the animation
    // directly.
    EXPECT_TRUE(shimmer.isAnimating());
    ASSERT_TRUE(Testing::waitUntil([&] { return shimmer.offset() > -150; }));
    EXPECT_LE(shimmer.offset(), 200);
}

TEST(ConditionalModifier, TransformsOnlyWhenTheConditionHolds) {
    int calls = 0;
    const auto twice = [&](int value) {
        ++calls;
        return value * 2;
    };
    const auto transformed = applyIf(true, 21, twice);
    // Both alternatives of the result hold an int, so they are told apart by index: 0 for the
    // transformed value, 1 for the untouched one.
    EXPECT_EQ(transformed.index(), 0u);
    EXPECT_EQ(std::get<0>(transformed), 42);
    const auto untouched = conditionalModifier(false, 21, twice);
    EXPECT_EQ(untouched.index(), 1u);
    EXPECT_EQ(std::get<1>(untouched), 21);
    // The single call belongs to the true case; the false case must not run the transform at all.
    EXPECT_EQ(calls, 1);
}

TEST(DesignSystemUtilities, CountingSchedulesEvenTruncatedSteps) {
    struct Scheduled {
        int milliseconds;
        std::function<void()> run;
    };
    struct Case {
        int from;
        int to;
        int steps;
        QList<int> values;
        QList<int> times;
    };
    // The offset from the start is truncated, not the value itself. From 0 to 10 in 4 steps the
    // offsets 2.5 and 7.5 give 2 and 7; from 10 to 0 the offsets -2.5 and -7.5 become -2 and -7
    // and give 8 and 3. The start value is scheduled too, so 4 steps make 5 jobs. A step count of
    // zero or less makes none.
    const Case cases[] = {
        {0, 10, 4, {0, 2, 5, 7, 10}, {0, 250, 500, 750, 1000}},
        {10, 0, 4, {10, 8, 5, 3, 0}, {0, 250, 500, 750, 1000}},
        {3, 9, 1, {3, 9}, {0, 1000}},
        {0, 10, 0, {}, {}},
        {0, 10, -3, {}, {}},
    };
    for (const auto& testCase : cases) {
        std::vector<Scheduled> scheduled;
        QList<int> values;
        QList<double> durations;
        // The scheduler passed in stores each job with its delay in place of starting a timer, so
        // the test needs no real waiting.
        DesignSystemUtilities::animateCount(
            testCase.from, testCase.to, testCase.steps, 1.0, 0.0,
            [&](int value, const ThemeAnimation& animation) {
                values.append(value);
                durations.append(animation.duration);
            },
            [&](std::chrono::milliseconds delay, std::function<void()> run) {
                scheduled.push_back({static_cast<int>(delay.count()), std::move(run)});
            });
        QList<int> times;
        for (const auto& item : scheduled) {
            times.append(item.milliseconds);
            // Jobs run after animateCount has returned, so they cannot rely on references to its
            // temporary arguments. The lists they append to are locals declared outside the call.
            item.run();
        }
        EXPECT_EQ(values, testCase.values);
        EXPECT_EQ(times, testCase.times);
        for (double duration : durations) {
            // Each step's animation lasts its share of the total, 0.25 seconds for 4 steps. With
            // zero steps the list is empty and the division is not reached.
            EXPECT_DOUBLE_EQ(duration, 1.0 / testCase.steps);
        }
    }
}

TEST(DesignSystemUtilities, CountingWithANonFiniteTimeSchedulesNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const auto& [duration, delay] : {std::pair{nan, 0.0}, std::pair{1.0, infinity}, std::pair{infinity, 0.0}}) {
        int scheduled = 0;
        DesignSystemUtilities::animateCount(
            0, 10, 4, duration, delay, [](int, const ThemeAnimation&) {},
            [&](std::chrono::milliseconds, std::function<void()>) { ++scheduled; });
        EXPECT_EQ(scheduled, 0);
    }
    std::vector<long long> waits;
    // Finite but extreme times are clamped instead of refused. The delay of -5 seconds becomes a
    // wait of 0, and the 1e300 second step becomes the largest int, since a plain conversion of
    // such a double to an integer would be undefined.
    DesignSystemUtilities::animateCount(
        0, 1, 1, 1e300, -5.0, [](int, const ThemeAnimation&) {},
        [&](std::chrono::milliseconds wait, std::function<void()>) { waits.push_back(wait.count()); });
    EXPECT_EQ(waits, (std::vector<long long>{0, std::numeric_limits<int>::max()}));
}

TEST(DesignSystemUtilities, GlowsSpringsStaggerAndAssetCategories) {
    const auto glow = DesignSystemUtilities::glowGradient(ThemeColor(QColor(255, 0, 0)), 1);
    // The tolerance is tighter than 8-bit alpha allows: 128 / 255 is about 0.502 and would fail.
    EXPECT_NEAR(glow.colors[1].light().alphaF(), 0.5, 1e-3);
    EXPECT_EQ(DesignSystemUtilities::glowGradient(ThemeColor(QColor(255, 0, 0)), 0).colors[0].light().alpha(), 0);
    EXPECT_EQ(glow.endRadius, 100);
    EXPECT_EQ(DesignSystemUtilities::smoothSpring(), ThemeAnimation::spring(0.6, 0.8));
    EXPECT_EQ(DesignSystemUtilities::quickSpring(), ThemeAnimation::spring(0.3, 0.7));

    // Starts at a value the helper should not produce, so a body that is never called fails the
    // check. The expected delay is index times interval, 3 * 0.05, which is not exactly 0.15 in
    // binary.
    double delay = -1;
    DesignSystemUtilities::withStaggeredAnimation(3, 0.05, ThemeAnimation::easeInOut(0.2),
                                                  [&](const ThemeAnimation& animation) { delay = animation.delay; });
    EXPECT_NEAR(delay, 0.15, 1e-12);

    EXPECT_EQ(Coding::fromString<AssetCategory>("Logos"), AssetCategory::logos);
    // Names are matched with their case, so the lower-case spelling finds no category.
    EXPECT_EQ(Coding::fromString<AssetCategory>("logos"), std::nullopt);
    EXPECT_EQ(PeloxComponents::version, "1.0.0");
}

} // namespace
