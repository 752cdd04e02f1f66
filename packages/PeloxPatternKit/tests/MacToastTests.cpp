/*
 * Checks a toast as data and the arithmetic that puts it on a screen, with no window involved. A
 * toast is encoded to JSON and read back, which must keep absent and empty texts apart and refuse
 * malformed input. It also yields its announcement and its display time in whole milliseconds. Its
 * anchor, given in fractions of the first screen, then goes with the toast's size and the list of
 * screens into the placement, which returns a screen index and a position.
 */
#include "PeloxPatternKit/Data/MacToast.h"
#include "PeloxPatternKit/Data/ToastPlacement.h"

#include <gtest/gtest.h>

#include <limits>

namespace PeloxPatternKit {
namespace {

// Fixes the id, style, title, place and time, so that toasts differ just in the two optional
// texts.
MacToast toast(std::optional<std::string> symbol, std::optional<std::string> subtitle) {
    return {"t1", MacToast::ToastStyle::horizontal, std::move(symbol), "Saved", std::move(subtitle), {0.5, 0.98}, 2.5};
}

TEST(MacToastTest, CodedFormRoundTripsAndLeavesOutAbsentKeys) {
    const auto bare = Coding::encode(toast(std::nullopt, std::nullopt));
    ASSERT_TRUE(bare);
    // Comparing the whole string also pins the order of the keys and the capital in "Horizontal".
    // The absent texts have no key at all, not a null.
    EXPECT_EQ(*bare, R"({"id":"t1","toastStyle":"Horizontal","title":"Saved","anchor":[0.5,0.98],"dismissDuration":2.5})");
    // The third toast has an empty subtitle, which must come back as an empty string and not as
    // absent.
    for (const MacToast& original : {toast(std::nullopt, std::nullopt), toast("checkmark.circle", "Two files"),
                                     toast(std::nullopt, "")}) {
        const auto bytes = Coding::encode(original);
        ASSERT_TRUE(bytes);
        const auto decoded = Coding::decode<MacToast>(*bytes);
        ASSERT_TRUE(decoded) << decoded.error().message();
        EXPECT_EQ(*decoded, original);
    }
}

TEST(MacToastTest, DecodingRejectsWhatIsNotAToast) {
    const auto decoded = Coding::decode<MacToast>(
        R"({"id":"a","toastStyle":"Horizontal","title":"Hi","anchor":[0.1,0.2],"dismissDuration":1})");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->toastStyle, MacToast::ToastStyle::horizontal);
    EXPECT_EQ(decoded->symbol, std::nullopt);
    EXPECT_EQ(decoded->subtitle, std::nullopt);
    EXPECT_EQ(decoded->anchor, (ToastAnchor{0.1, 0.2}));

    // Apart from the last, which isn't an object, each entry breaks one thing in an otherwise
    // complete toast: a style that is unknown or in the wrong case, a missing key, an anchor that
    // isn't an array of two numbers, or a value of the wrong type.
    const char* rejects[] = {
        R"({"id":"a","toastStyle":"horizontal","title":"Hi","anchor":[0,0],"dismissDuration":1})",
        R"({"id":"a","toastStyle":"Diagonal","title":"Hi","anchor":[0,0],"dismissDuration":1})",
        R"({"toastStyle":"Vertical","title":"Hi","anchor":[0,0],"dismissDuration":1})",
        R"({"id":"a","toastStyle":"Vertical","anchor":[0,0],"dismissDuration":1})",
        R"({"id":"a","toastStyle":"Vertical","title":"Hi","dismissDuration":1})",
        R"({"id":"a","toastStyle":"Vertical","title":"Hi","anchor":[0,0]})",
        R"({"id":"a","toastStyle":"Vertical","title":"Hi","anchor":[0],"dismissDuration":1})",
        R"({"id":"a","toastStyle":"Vertical","title":"Hi","anchor":[0,0,0],"dismissDuration":1})",
        R"({"id":"a","toastStyle":"Vertical","title":"Hi","anchor":{"x":0,"y":0},"dismissDuration":1})",
        R"({"id":"a","toastStyle":"Vertical","title":"Hi","anchor":[0,0],"dismissDuration":"1"})",
        R"({"id":7,"toastStyle":"Vertical","title":"Hi","anchor":[0,0],"dismissDuration":1})",
        R"({"id":"a","toastStyle":"Vertical","title":null,"anchor":[0,0],"dismissDuration":1})",
        R"(["a"])",
    };
    for (const char* bytes : rejects) {
        EXPECT_FALSE(Coding::decode<MacToast>(bytes)) << bytes;
    }
}

TEST(MacToastTest, AnnouncementAndStandardPlaces) {
    EXPECT_EQ(toast(std::nullopt, "Two files").announcementText(), "Saved. Two files");
    EXPECT_EQ(toast(std::nullopt, std::nullopt).announcementText(), "Saved");
    EXPECT_EQ(toast(std::nullopt, "").announcementText(), "Saved. ");
    EXPECT_EQ(MacToast::anchorFor(MacToast::Position::top), (ToastAnchor{0.5, 0.02}));
    EXPECT_EQ(MacToast::anchorFor(MacToast::Position::bottom), (ToastAnchor{0.5, 0.98}));
    EXPECT_EQ(MacToast::anchorFor(MacToast::Position::center), (ToastAnchor{0.5, 0.5}));
    EXPECT_EQ(MacToast::windowID, "Mac-Toast");
}

TEST(MacToastTest, TheDisplayTimeIsClampedAndNotANumberTakesTheDefault) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Seconds become milliseconds, rounded and held between 0 and 2147483647: 0.0006 s is 0.6 ms
    // and gives 1, while 0.0004 s gives 0. NaN can't be ordered against the bounds, so it takes
    // the fixed 3500.
    const std::pair<double, int> cases[] = {
        {2.5, 2500},
        {0.0004, 0},
        {0.0006, 1},
        {0, 0},
        {-3, 0},
        {-infinity, 0},
        {2147483.647, 2147483647},
        {1e12, 2147483647},  // past a 32-bit count of milliseconds
        {1e300, 2147483647}, // past a 64-bit one
        {infinity, 2147483647},
        {std::numeric_limits<double>::quiet_NaN(), 3500},
    };
    for (const auto& [seconds, milliseconds] : cases) {
        auto shown = toast(std::nullopt, std::nullopt);
        shown.dismissDuration = seconds;
        EXPECT_EQ(shown.displayMilliseconds(), milliseconds) << seconds;
    }
}

TEST(ToastPlacementTest, AnchorPicksTheScreenAndClampsIntoIt) {
    // The main screen's available area (below a 25-pixel bar), a second one to its right.
    const std::vector<ToastRect> screens{{0, 25, 1000, 775}, {1000, 0, 800, 600}};
    struct Row { const char* name; ToastAnchor anchor; ToastPlacement expected; };
    const Row rows[] = {
        // Free height 775 - 100 = 675; 2 % of it is 13.5.
        {"top", {0.5, 0.02}, {0, 400, 25 + 13.5}},
        {"bottom", {0.5, 0.98}, {0, 400, 25 + 0.98 * 675}},
        {"top-left corner", {0, 0}, {0, 0, 25}},
        {"bottom-right corner", {1, 1}, {0, 800, 700}},
        // x = 1.5 of the main screen is 1500, inside the second screen: there
        // its unit position is 0.625 across and 0.5 * 775 + 25 = 412.5 down.
        {"on the second screen", {1.5, 0.5}, {1, 1000 + 0.625 * 600, 412.5 / 600 * 500}},
        // Beyond every screen: clamped into the nearest one's area.
        {"far right", {9, 0.5}, {1, 1600, 412.5 / 600 * 500}},
        {"above everything", {0.2, -3}, {0, 160, 25}},
        {"below everything", {0.2, 4}, {0, 160, 700}},
    };
    for (const Row& row : rows) {
        // The anchor is first a point measured on the first screen, which chooses the target, then
        // a fraction of the target's free space. For {9, 0.5} the point is x = 9000, past the
        // right edge at 1800, so the fraction is held at 1 and x is 1000 + 600 = 1600.
        const auto placed = placeToast(row.anchor, 200, 100, screens);
        ASSERT_TRUE(placed) << row.name;
        EXPECT_EQ(placed->screen, row.expected.screen) << row.name;
        EXPECT_NEAR(placed->x, row.expected.x, 1e-9) << row.name;
        EXPECT_NEAR(placed->y, row.expected.y, 1e-9) << row.name;
    }
    // Without a screen there is no area to clamp into, so no placement is returned.
    EXPECT_EQ(placeToast({0.5, 0.5}, 200, 100, {}), std::nullopt);
}

} // namespace
} // namespace PeloxPatternKit
