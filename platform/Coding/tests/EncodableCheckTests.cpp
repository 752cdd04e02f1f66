// The encodable check against the encoder itself: for values of every kind,
// valid and broken in each place a number or a case can break, the check
// succeeds exactly when writing the value's text does, and fails with the
// same coding path and description.
#include "TestRecords.h"

#include "platform/Coding/EncodableCheck.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace CodingTestTypes;

// Runs each value through both encode and checkEncodable and takes the encoder as the reference.
// The expected error texts are not written out here, so a change made to both sides alike passes;
// the texts of non-finite numbers are pinned in NonFiniteNumbersFailWithTheirCodingPath.
TEST(EncodableCheckTests, FailsExactlyWhereWritingTheTextFails) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        std::string name;
        Everything value;
        bool encodable;
    };
    // A case spells out only the member it changes, so a failure can be put down to that member.
    auto with = [](auto change) { return everythingWith(change); };
    const std::vector<Case> cases = {
        {"plain", with([](Everything&) {}), true},
        {"every member set",
         with([](Everything& v) {
             v.text = "text";
             v.real = -2.5;
             v.single = 0.1f;
             v.maybeText = "maybe";
             v.maybeReal = 3;
             v.leaves = {Leaf{}, Leaf{}};
             v.table = {{"a", 1}, {"b", 2}};
             v.shape = Square{2};
             v.point = Point{1, 2};
             v.raw = Coding::Json::object({{"list", Coding::Json::array({1, 2.5, "x"})}});
             // An empty element inside a list has to count as encodable, because the encoder
             // writes it as null.
             v.gaps = {1, std::nullopt, 3};
         }),
         true},
        {"double", with([&](Everything& v) { v.real = nan; }), false},
        {"positive infinity", with([&](Everything& v) { v.real = infinity; }), false},
        {"negative infinity", with([&](Everything& v) { v.maybeReal = -infinity; }), false},
        {"float", with([&](Everything& v) { v.single = std::numeric_limits<float>::quiet_NaN(); }), false},
        {"map entry", with([&](Everything& v) { v.table = {{"ok", 1}, {"bad", nan}}; }), false},
        {"one-of alternative", with([&](Everything& v) { v.shape = Square{infinity}; }), false},
        {"hand-written encoder", with([&](Everything& v) { v.point = Point{0, nan}; }), false},
        {"raw json array", with([&](Everything& v) { v.raw = Coding::Json::array({1, nan}); }), false},
        {"raw json object",
         with([&](Everything& v) { v.raw = Coding::Json::object({{"a", Coding::Json::object({{"b", -infinity}})}}); }),
         false},
        {"string enumeration", with([](Everything& v) { v.putCall = static_cast<PutCall>(7); }), false},
        {"integer enumeration", with([](Everything& v) { v.priority = static_cast<Priority>(-1); }), false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto text = Coding::encode(testCase.value);
        const auto checked = Coding::checkEncodable(testCase.value);
        // These two have to be ASSERT: error() is read below only once both results are known to
        // be failures. A mismatch ends the test and leaves the remaining cases unrun.
        ASSERT_EQ(text.has_value(), testCase.encodable);
        ASSERT_EQ(checked.has_value(), testCase.encodable);
        if (!testCase.encodable) {
            EXPECT_EQ(checked.error().kind, text.error().kind);
            EXPECT_EQ(checked.error().pathText(), text.error().pathText());
            EXPECT_EQ(checked.error().debugDescription, text.error().debugDescription);
        }
    }
}

// Naming a type as template argument makes the check skip values of that type wherever they sit in
// the record. With a NaN in the point, the plain check fails while checkEncodable<Point> succeeds.
TEST(EncodableCheckTests, TrustedTypesAreNotLookedAt) {
    auto value = everythingWith([](Everything& v) { v.point = Point{std::numeric_limits<double>::quiet_NaN(), 0}; });
    EXPECT_FALSE(Coding::checkEncodable(value));
    EXPECT_TRUE(Coding::checkEncodable<Point>(value));
    // The point still holds its NaN here, so the path "real" shows two things at once: the point
    // is passed over, and a member of another type is still checked.
    value.real = std::numeric_limits<double>::infinity();
    const auto checked = Coding::checkEncodable<Point>(value);
    ASSERT_FALSE(checked);
    EXPECT_EQ(checked.error().pathText(), "real");
}

} // namespace
