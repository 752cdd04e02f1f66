// The loading spinner's formulas (sizes, element colours, dot opacity and
// radius, bar scale, durations), the guards for zero or negative dots and a
// speed of 0 or less, and the in-place signalling of its view model.
#include "PeloxComponents/Kit/Themed/Indicators/ThemedLoadingSpinner.h"
#include "PeloxComponents/Kit/Themed/Layout/tests/ThemedAreaTestSupport.h"

#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using namespace ThemedAreaTests;
using Variant = ThemedLoadingSpinnerTheme::Variant;
using Size = ThemedLoadingSpinnerTheme::Size;

// Pins the whole size table, so any edit to a dimension has to be made here as well.
TEST(ThemedLoadingSpinner, EachSizeHasItsDimensionsAndTheBarsFitTheFrame) {
    const std::pair<Size, SpinnerDimensions> cases[] = {
        {Size::small, {24, 3, 2, 3, 16, 1.5, 2, FontRole::caption}},
        {Size::medium, {40, 5, 3, 4, 24, 2, 3, FontRole::body}},
        {Size::large, {60, 7, 4, 5, 32, 2.5, 4, FontRole::headline}},
        {Size::extraLarge, {80, 9, 5, 6, 40, 3, 5, FontRole::title3}},
    };
    for (const auto& [size, dimensions] : cases) {
        const SpinnerDimensions got = spinnerDimensions(size);
        EXPECT_EQ(got, dimensions) << static_cast<int>(size);
        // A row of n bars has n - 1 gaps between them, and the total must not exceed the frame or
        // the outer bars would stick out.
        EXPECT_LE(spinnerBarCount * got.barWidth + (spinnerBarCount - 1) * got.barGap, got.frame);
    }
    EXPECT_EQ(spinnerDotRadius(40), 16);
}

// Samples the colour of single elements, then of the circle figure, which is coloured as a whole.
TEST(ThemedLoadingSpinner, ElementColoursFollowTheVariant) {
    const ResolvedTheme theme = resolvedAreaTheme();
    EXPECT_EQ(spinnerElementColor(Variant::primary, 3, 8, theme), areaColor(ColorRole::brandPrimary));
    EXPECT_EQ(spinnerElementColor(Variant::secondary, 3, 8, theme), areaColor(ColorRole::brandSecondary));
    // Accent is the brand primary at 80 %, not the accent token.
    const QColor accent = spinnerElementColor(Variant::accent, 0, 8, theme);
    // The colour and its opacity are checked apart because rgb() leaves the alpha out.
    EXPECT_EQ(accent.rgb(), areaColor(ColorRole::brandPrimary).rgb());
    EXPECT_NEAR(accent.alphaF(), 0.8, 0.01);
    // Rainbow hues step by 1/n over the five bars too: 0, 0.125, 0.25 ...
    for (int index = 0; index < spinnerBarCount; ++index) {
        // The hue divides by the count of 8 passed in, not by the number of bars, so the bars
        // cover only the first part of the colour wheel.
        const QColor hue = spinnerElementColor(Variant::rainbow, index, 8, theme);
        EXPECT_NEAR(hue.hsvHueF(), index / 8.0, 0.01) << index;
        EXPECT_NEAR(hue.hsvSaturationF(), 0.8, 0.01);
        EXPECT_NEAR(hue.valueF(), 0.9, 0.01);
    }
    const QColor gradient = spinnerElementColor(Variant::gradient, 4, 8, theme);
    // Index 4 of 8 is halfway: with a brightness of 0.5 at the first step, 0.75 fits a rise of 0.5
    // over the full count.
    EXPECT_NEAR(gradient.hsvHueF(), 0.6, 0.01);
    EXPECT_NEAR(gradient.valueF(), 0.75, 0.01);
    // No dots (or fewer) keep the ramps at their first step instead of
    // dividing by zero.
    for (const int count : {0, -3}) {
        EXPECT_NEAR(spinnerElementColor(Variant::rainbow, 2, count, theme).hsvHueF(), 0, 0.01) << count;
        EXPECT_NEAR(spinnerElementColor(Variant::gradient, 2, count, theme).valueF(), 0.5, 0.01) << count;
    }
    // A single circle has no elements to spread a ramp over, so gradient and rainbow both resolve
    // to the brand primary.
    EXPECT_EQ(spinnerCircleColor(Variant::gradient, theme), areaColor(ColorRole::brandPrimary));
    EXPECT_EQ(spinnerCircleColor(Variant::rainbow, theme), areaColor(ColorRole::brandPrimary));
    EXPECT_EQ(spinnerCircleColor(Variant::secondary, theme), areaColor(ColorRole::brandSecondary));
}

TEST(ThemedLoadingSpinner, DotOpacityAndBarScaleFollowTheirFormulas) {
    struct Opacity {
        int index;
        int count;
        double rotation;
        double opacity;
    };
    // The values fit 1 - d / 180 with a floor of 0.3, where d is the angle between dot and
    // rotation. Dot 2 of 8 sits at 90 degrees; at a rotation of 45, d is 45 and the opacity 0.75.
    // 720 must wrap to 0, and no dots or an infinite rotation give full opacity.
    const Opacity opacities[] = {
        {0, 8, 0, 1},        {4, 8, 0, 0.3},     {1, 8, 45, 1},      {2, 8, 45, 0.75},
        {0, 8, 720, 1},      {0, 8, -90, 0.5},   {3, 0, 10, 1},      {0, 8, std::numeric_limits<double>::infinity(), 1},
    };
    for (const Opacity& sample : opacities) {
        EXPECT_NEAR(spinnerDotOpacity(sample.index, sample.count, sample.rotation), sample.opacity, 1e-9)
            << sample.index << "/" << sample.count << " at " << sample.rotation;
    }
    struct Scale {
        int index;
        double phase;
        double scale;
    };
    // Each bar runs 0.2 ahead of the one before: bar 1 at phase 0.3 is at 0.5, the peak of the
    // sine. Bar 4 at 0.25 reaches 1.05 and must wrap to 0.05, or the sine would go negative and
    // the scale drop below 0.3.
    const Scale scales[] = {{0, 0, 0.3}, {0, 0.5, 1.0}, {1, 0.3, 1.0}, {2, 0.6, 0.3}, {4, 0.25, 0.3 + 0.7 * std::sin(std::numbers::pi * 0.05)}};
    for (const Scale& sample : scales) {
        EXPECT_NEAR(spinnerBarScale(sample.index, sample.phase), sample.scale, 1e-9) << sample.index << " " << sample.phase;
    }
}

TEST(ThemedLoadingSpinner, DurationsGuardASpeedOfZeroOrLessAndNoDots) {
    struct Case {
        double speed;
        int dots;
        double duration;
        double delay;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The duration is 1.2 / speed and the delay is the duration / dots: 1.2 / 0.6 is 2.0, and over
    // 4 dots 0.5. A speed that isn't above 0, NaN included, makes both 0; a bad dot count clears
    // only the delay.
    const Case cases[] = {{1.0, 8, 1.2, 0.15}, {1.5, 8, 0.8, 0.1}, {0.6, 4, 2.0, 0.5}, {0, 8, 0, 0},
                          {-2, 8, 0, 0},       {nan, 8, 0, 0},     {1.0, 0, 1.2, 0},   {1.0, -5, 1.2, 0}};
    for (const Case& sample : cases) {
        const ThemedLoadingSpinnerModel model = ThemedLoadingSpinnerModel::custom(sample.dots, sample.speed);
        EXPECT_NEAR(model.animationDuration(), sample.duration, 1e-9) << sample.speed;
        EXPECT_NEAR(model.dotDelay(), sample.delay, 1e-9) << sample.speed << " " << sample.dots;
    }
    EXPECT_EQ(ThemedLoadingSpinnerModel::loading().label, QStringLiteral("Loading..."));
    EXPECT_EQ(ThemedLoadingSpinnerModel::slow().animationSpeed, 0.6);
    EXPECT_EQ(ThemedLoadingSpinnerTheme::gradientCircle().style, ThemedLoadingSpinnerTheme::Style::circle);
    EXPECT_EQ(ThemedLoadingSpinnerTheme::largeBars().size, Size::large);
}

TEST(ThemedLoadingSpinner, InPlaceChangesSignalOnceAndEqualModelsStaySilent) {
    ThemedLoadingSpinnerViewModel viewModel(ThemedLoadingSpinnerModel::default_());
    QSignalSpy changes(&viewModel, &ThemedViewModel::changed);
    viewModel.setModel(ThemedLoadingSpinnerModel::default_());
    EXPECT_EQ(changes.count(), 0);
    // These four calls signal without comparing old and new values, unlike setModel above.
    viewModel.startAnimating();  // already animating
    viewModel.updateNumberOfDots(8);
    viewModel.updateAnimationSpeed(1.0);
    viewModel.updateLabel(std::nullopt);
    EXPECT_EQ(changes.count(), 4);
    viewModel.toggleAnimation();
    EXPECT_FALSE(viewModel.model().isAnimating);
    EXPECT_EQ(changes.count(), 5);
}

// Covers the stopped state, then models with no usable dots or speed, and last the pixels painted
// for zero dots.
TEST(ThemedLoadingSpinner, AStoppedSpinnerDrawsNothingAndOddModelsPaintSafely) {
    QWidget root;
    setTheme(&root, areaTheme());
    auto* spinner = new ThemedLoadingSpinner(ThemedLoadingSpinnerModel::loading(), ThemedLoadingSpinnerTheme::default_(), &root);
    EXPECT_GT(spinner->sizeHint().height(), 40) << "the caption sits under the figure";
    spinner->viewModel()->stopAnimating();
    // Stopping gives up the caption's space as well as the figure's.
    EXPECT_EQ(spinner->sizeHint(), QSize(0, 0));
    spinner->viewModel()->startAnimating();
    EXPECT_GT(spinner->sizeHint().height(), 40);

    // Three styles times four models: each bad count or speed is tried with every figure, even
    // where that figure has no use for it.
    for (const auto& theme : {ThemedLoadingSpinnerTheme::dots(), ThemedLoadingSpinnerTheme::circle(),
                              ThemedLoadingSpinnerTheme::bars()}) {
        for (const ThemedLoadingSpinnerModel& model :
             {ThemedLoadingSpinnerModel::custom(0, 1), ThemedLoadingSpinnerModel::custom(-4, 1),
              ThemedLoadingSpinnerModel::custom(8, 0), ThemedLoadingSpinnerModel::custom(8, -1)}) {
            ThemedLoadingSpinner odd(model, theme);
            odd.resize(odd.sizeHint());
            // grab() paints the widget at once without showing it, so the paint code really runs
            // for each odd model.
            EXPECT_FALSE(odd.grab().isNull());
            EXPECT_FALSE(odd.isTurning());
        }
    }
    // Zero dots draw an empty frame: not one pixel of the brand colour.
    QPixmap canvas(40, 40);
    // A new pixmap's contents are undefined, so it needs a known background before pixels can be
    // compared.
    canvas.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixmap is read back.
        QPainter painter(&canvas);
        paintSpinnerFigure(painter, QRectF(0, 0, 40, 40), ThemedLoadingSpinnerTheme::dots(), 0, 0.3, resolvedAreaTheme());
    }
    const QImage image = canvas.toImage();
    bool untouched = true;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Folding all 1600 pixels into one flag reports a stray mark as a single failure.
            untouched = untouched && image.pixelColor(x, y) == QColor(Qt::white);
        }
    }
    EXPECT_TRUE(untouched);
}

} // namespace
