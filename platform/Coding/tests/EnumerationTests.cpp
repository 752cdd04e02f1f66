// Enumerations declared once: raw values both ways, all cases in order.
#include "TestRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace CodingTestTypes;

// Shows an enumeration nested in a class. Its coding function has to be a friend, because
// argument-dependent lookup for a nested enumeration also searches the friends of the enclosing
// class.
struct Holder {
    enum class Side { buy, sell };
    friend constexpr auto codingEnumeration(Side) {
        return Coding::stringEnumeration<Side>("Side", {{Side::buy, "BUY"}, {Side::sell, "SELL"}});
    }
};

// Matching is exact: other letter case, spaces on either side, a shortened text and a longer one
// all give nullopt.
TEST(EnumerationTests, TextRawValuesConvertExactlyBothWays) {
    struct Case {
        std::string text;
        std::optional<PutCall> value;
    };
    const Case cases[] = {
        {"PUT", PutCall::put}, {"CALL", PutCall::call}, {"call", std::nullopt}, {"CALL ", std::nullopt},
        {" CALL", std::nullopt}, {"", std::nullopt}, {"CAL", std::nullopt}, {"CALLS", std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        EXPECT_EQ(Coding::fromString<PutCall>(testCase.text), testCase.value);
        if (testCase.value) {
            EXPECT_EQ(Coding::toString(*testCase.value), testCase.text);
        }
    }
    // A value outside the cases has no raw text, so toString returns an empty string instead of
    // failing. The encoder, by contrast, refuses such a value.
    EXPECT_EQ(Coding::toString(static_cast<PutCall>(9)), "");
}

TEST(EnumerationTests, EveryCaseRoundTripsThroughItsRawValue) {
    for (const auto side : Coding::allCases<Holder::Side>()) {
        EXPECT_EQ(Coding::fromString<Holder::Side>(Coding::toString(side)), side);
    }
    for (const auto priority : Coding::allCases<Priority>()) {
        const auto raw = Coding::rawValue(priority);
        // Has to be ASSERT, since the optional is dereferenced on the next line.
        ASSERT_TRUE(raw.has_value());
        EXPECT_EQ(Coding::fromRawValue<Priority>(*raw), priority);
    }
    // A number that is no case's raw value gives nullopt and is not cast to an enumeration value.
    EXPECT_EQ(Coding::fromRawValue<Priority>(2), std::nullopt);
}

TEST(EnumerationTests, AllCasesAreListedInDeclarationOrder) {
    constexpr auto priorities = Coding::allCases<Priority>();
    EXPECT_EQ(priorities, (std::array{Priority::low, Priority::normal, Priority::high}));
    EXPECT_EQ(Coding::allCases<PutCall>(), (std::array{PutCall::put, PutCall::call}));
    // The static_asserts also prove that these calls work in constant expressions; a break stops
    // the build rather than failing a test run.
    static_assert(Coding::enumTypeName<Priority>() == "Priority");
    static_assert(Coding::fromString<PutCall>("CALL") == PutCall::call);
}

// Neither direction names the enumeration's texts itself, so the round trip works only if decoder
// and encoder both find the friend in Holder. SELL comes first to show that list order is kept,
// not case order.
TEST(EnumerationTests, NestedEnumerationsCodeThroughTheirFriendDeclaration) {
    const auto sides = Coding::decode<std::vector<Holder::Side>>(R"(["SELL","BUY"])");
    ASSERT_TRUE(sides.has_value());
    EXPECT_EQ(*sides, (std::vector{Holder::Side::sell, Holder::Side::buy}));
    EXPECT_EQ(*Coding::encode(*sides), R"(["SELL","BUY"])");
}

} // namespace
