// The attractor background: the controller's trail, colours, frame updates and
// palette changes, and a panel that draws the scene.
#include "PeloxComponents/Lorenz/LorenzAttractorPanel.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace PeloxComponents;

// Steps a controller frame by frame without a window and compares its trail, colours and camera
// with worked-out numbers, then renders the panel that owns such a controller into an image. A
// fresh controller already holds 15000 points, so a test can read its buffers at once. Each frame
// adds two points until 30000 are recorded; the state and the camera angle go on moving after
// that. A palette goes in through the controller's apply or the panel's setter.
TEST(LorenzController, StartsWithHalfTheTrailRecordedAndStaysOnTheAttractor) {
    LorenzController controller(LorenzPalette::peloxBlue());
    EXPECT_EQ(controller.drawCount(), 15000);
    EXPECT_EQ(controller.segmentCount(), 14999);
    // The index buffer is built for the full trail from the start: 30000 points give 29999
    // segments, and two indices each make 59998. Only segmentCount follows the recorded part.
    EXPECT_EQ(controller.indices().size(), 59998u);
    // Segment i joins points i and i + 1, so segment 20 sits at indices 40 and 41 and holds 20 and
    // 21.
    EXPECT_EQ(controller.indices()[2 * 20], 20u);
    EXPECT_EQ(controller.indices()[2 * 20 + 1], 21u);
    for (int i = 0; i < controller.drawCount(); ++i) {
        const auto& p = controller.positions()[static_cast<std::size_t>(i)];
        ASSERT_LT(std::fabs(p.x), 30) << i;
        ASSERT_LT(std::fabs(p.z), 35) << i;
        ASSERT_GE(p.y, -1) << i;
        ASSERT_LT(p.y, 60) << i;
    }
    const LorenzController again(LorenzPalette::peloxBlue());
    EXPECT_EQ(again.state(), controller.state()) << "the integration is deterministic";
}

TEST(LorenzController, PointColoursRunFromTheStartToTheEndValues) {
    const LorenzController controller(LorenzPalette::peloxBlue());
    const auto first = LorenzController::hslToRGB(0.62, 0.85, 0.30);
    const auto& point0 = controller.colors()[0];
    EXPECT_NEAR(point0.x, first[0], 1e-6);
    EXPECT_NEAR(point0.y, first[1], 1e-6);
    EXPECT_NEAR(point0.z, first[2], 1e-6);
    // Point 14999 is the last of the 15000 recorded at the start.
    const auto& late = controller.colors()[14999];
    EXPECT_GT(late.x + late.y + late.z, point0.x + point0.y + point0.z) << "newer points are lighter";

    // A grey palette has equal channels at whatever lightness, so the start, middle and end of the
    // recorded trail are sampled.
    const LorenzController grey(LorenzPalette::monochrome());
    for (const int i : {0, 7000, 14999}) {
        const auto& c = grey.colors()[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(c.x, c.y);
        EXPECT_FLOAT_EQ(c.y, c.z);
    }
    EXPECT_NEAR(grey.colors()[0].x, 0.20, 1e-6);

    // Hue 1 scales to 6 and lands in the last sector, {c, 0, x}, where x is 0. With c = 0.5 and an
    // offset of 0.25 both calls give 0.75, 0.25, 0.25.
    EXPECT_EQ(LorenzController::hslToRGB(1, 0.5, 0.5), LorenzController::hslToRGB(0, 0.5, 0.5));
    // Outside 0...6 the hue takes the last sector, {c, 0, x}: at -0.1 the
    // chroma is 1 and x = 1 - |-0.6 - 1|, so blue reads -0.6.
    const auto negative = LorenzController::hslToRGB(-0.1, 1, 0.5);
    EXPECT_DOUBLE_EQ(negative[0], 1);
    EXPECT_DOUBLE_EQ(negative[1], 0);
    EXPECT_NEAR(negative[2], -0.6, 1e-12);
}

TEST(LorenzController, FramesGrowTheTrailToItsLimitAndMoveTheCamera) {
    LorenzController controller(LorenzPalette::peloxBlue());
    controller.advanceFrame(0.5);
    EXPECT_EQ(controller.drawCount(), 15002);
    const auto camera = controller.cameraPosition();
    // One frame turns the camera by 0.0018 on a circle of radius 75. Its height swings at 0.4 of
    // that angle, hence 0.00072.
    EXPECT_NEAR(camera[0], 75 * std::sin(0.0018), 1e-12);
    EXPECT_NEAR(camera[1], 8 + 6 * std::sin(0.00072), 1e-12);
    EXPECT_NEAR(camera[2], 75 * std::cos(0.0018), 1e-12);
    // The halo follows the time passed in, not the frame count: 0.5 s times 4 is 2.0.
    EXPECT_NEAR(controller.haloScale(), 1 + 0.15 * std::sin(2.0), 1e-12);
    const auto state = controller.state();
    const auto tip = controller.tipPosition();
    EXPECT_FLOAT_EQ(tip[1], static_cast<float>(state[2]) - 25);

    // With the frame above this makes 7500 frames, and 15000 + 2 * 7500 reaches the limit of 30000
    // exactly.
    for (int frame = 1; frame < 7500; ++frame) {
        controller.advanceFrame(frame / 60.0);
    }
    EXPECT_EQ(controller.drawCount(), 30000);
    const auto before = controller.state();
    const auto theta = controller.theta();
    controller.advanceFrame(200);
    EXPECT_EQ(controller.drawCount(), 30000);
    EXPECT_EQ(controller.segmentCount(), 29999);
    EXPECT_NE(controller.state(), before);
    EXPECT_GT(controller.theta(), theta);
}

TEST(LorenzController, APaletteChangeRecoloursTheTrailAndOnlyDiffersWhereItShould) {
    LorenzController controller(LorenzPalette::peloxBlue());
    // Plain auto takes a copy, which keeps the old colours for comparison after apply.
    const auto colors = controller.colors();
    LorenzPalette accentOnly = LorenzPalette::peloxBlue();
    accentOnly.accentRGB = {0, 1, 0};
    controller.apply(accentOnly);
    EXPECT_EQ(controller.palette().accentRGB, accentOnly.accentRGB);
    for (int i = 0; i < controller.drawCount(); i += 997) {
        EXPECT_EQ(controller.colors()[static_cast<std::size_t>(i)].x, colors[static_cast<std::size_t>(i)].x);
    }
    controller.apply(LorenzPalette::monochrome());
    EXPECT_FLOAT_EQ(controller.colors()[5000].x, controller.colors()[5000].z);
}

TEST(LorenzAttractorPanel, DrawsTheTrailOverItsBackgroundAndTakesPalettesBetweenFrames) {
    LorenzAttractorPanel panel;
    panel.resize(320, 200);
    panel.advanceFrame();
    QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
    panel.render(&image);
    int trail = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            // The background's blue is 15, so a sample above 60 must come from something drawn
            // over it.
            trail += image.pixelColor(x, y).blue() > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(trail, 100);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(2, 5, 15)) << "the palette's background";

    panel.setAttractorPalette(LorenzPalette::monochrome());
    EXPECT_EQ(panel.attractorPalette(), LorenzPalette::monochrome());
    const int drawn = panel.controller().drawCount();
    panel.setAttractorPalette(LorenzPalette::monochrome());
    EXPECT_EQ(panel.controller().drawCount(), drawn);
    EXPECT_FALSE(panel.isAnimating()) << "a hidden panel does not animate";
    panel.show();
    EXPECT_TRUE(panel.isAnimating());
    panel.hide();
    EXPECT_FALSE(panel.isAnimating());
}

} // namespace
