// Encoding records: declaration order, absent members left out, raw values,
// nested values, exact decimals, and the refusal of non-finite numbers.
#include "TestRecords.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace CodingTestTypes;

// Written by hand: "last" only when present, "size" only when positive, and
// a negative size shows what happens when a hook adds a member to a value
// that is not an object.
struct LegacyQuote {
    std::string symbol;
    std::optional<double> last;
    // The sign picks the path through the hook: a negative size first turns the value into an
    // array, zero leaves the member out, and a positive size is written.
    std::int32_t size = 0;

    // As a friend defined inside the struct, the hook is found by argument-dependent lookup on
    // LegacyQuote. It returns false as soon as one encoder call fails, so nothing more is written
    // after an error.
    friend bool codingEncode(Coding::Encoder& encoder, const LegacyQuote& value) {
        // With size -1 the encoder already holds the array [-1] when "ticker" is added below, and
        // that call is the one that fails.
        if (value.size < 0 && !encoder.encode(std::vector<std::int32_t>{value.size})) {
            return false;
        }
        // The optional is handed over without a test: an empty one writes no member and still
        // counts as success, so only a real failure ends the hook here.
        if (!encoder.encode("ticker", value.symbol) || !encoder.encode("last", value.last)) {
            return false;
        }
        // Writing a key twice replaces the first value in its place.
        return value.size <= 0 || (encoder.encode("size", std::int32_t{0}) && encoder.encode("size", value.size));
    }
};

// Uses EXPECT because ASSERT can only return from a void function. After a failed encode the
// helper therefore goes on, and value_or gives an empty string instead of reading a value that is
// not there.
std::string encoded(const auto& value, const Coding::WriteOptions& options = {}) {
    const auto text = Coding::encode(value, {}, options);
    EXPECT_TRUE(text.has_value()) << text.error().debugDescription;
    return text.value_or("");
}

TEST(EncoderTests, MembersAreWrittenInDeclarationOrderAndAbsentOnesAreLeftOut) {
    QuoteEquity allPresent;
    allPresent._52WeekHigh = 501.25;
    allPresent.askSize = 300;
    allPresent.symbol = "SPY";
    // A default Instant is still a present value, and the expected text shows it written as a
    // number other than 0.
    allPresent.tradeTime = Clock::Instant{};
    QuoteEquity someAbsent;
    // Zero and empty text are values, not absence: both are expected in the output, while the two
    // members left unset are missing from it.
    someAbsent.askSize = 0;
    someAbsent.symbol = "";
    struct Case {
        const char* name;
        const QuoteEquity* quote;
        std::string expected;
    };
    const Case cases[] = {
        {"all present", &allPresent, R"({"52WeekHigh":501.25,"askSize":300,"symbol":"SPY","tradeTime":-978307200})"},
        {"some absent", &someAbsent, R"({"askSize":0,"symbol":""})"},
        {"none present", nullptr, "{}"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A null pointer in the table stands for a default record, whose members are all absent,
        // so the result is an empty object rather than null.
        EXPECT_EQ(encoded(testCase.quote ? *testCase.quote : QuoteEquity{}), testCase.expected);
    }
    Coding::WriteOptions sorted;
    sorted.keyOrder = Coding::WriteOptions::KeyOrder::sorted;
    // These keys are declared in sorted order already, so this line alone cannot tell the two
    // orders apart; the Product below does.
    EXPECT_EQ(encoded(QuoteEquity{._52WeekHigh = 1, .askSize = 2, .symbol = "A"}, sorted),
              R"({"52WeekHigh":1,"askSize":2,"symbol":"A"})");
    // Designated initialisers follow declaration order, so name is declared before colors. Sorting
    // has to swap them, which makes this the case that proves the option works. The empty id is
    // left out as usual.
    EXPECT_EQ(encoded(Product{.name = "Pen", .colors = {"red"}, .id = {}}, sorted), R"({"colors":["red"],"name":"Pen"})");
}

TEST(EncoderTests, ValuesOfEveryKindAreWrittenInTheirJsonForm) {
    // The values are picked to show lost precision: INT64_MAX and the 21-digit decimal do not fit
    // a double exactly, and 0.1f would show extra digits if it were widened to double before being
    // written.
    const Scalars scalars{.int32 = -7,
                          .int64 = INT64_MAX,
                          .real = 0.1,
                          .single = 0.1f,
                          .flag = true,
                          .text = "a/b",
                          .decimal = Coding::Decimal::parse("12345678901234567890.5").value(),
                          .putCall = PutCall::call,
                          .priority = Priority::high,
                          .raw = Coding::Json::parse(R"({"z":[null]})")};
    // The slash in "a/b" comes out escaped as \/, and the enumerations appear as their raw values,
    // one as text and one as a number.
    EXPECT_EQ(encoded(scalars), R"({"int32":-7,"int64":9223372036854775807,"real":0.1,"single":0.1,"flag":true,)"
                                R"("text":"a\/b","decimal":12345678901234567890.5,"putCall":"CALL","priority":10,)"
                                R"("raw":{"z":[null]}})");
    // The counts are given as b, a and written as a, b: map entries come out in key order, not in
    // the order they were listed.
    EXPECT_EQ(encoded(Catalog{.counts = {{"b", 2}, {"a", 1}}, .leaves = std::map<std::string, Leaf>{{"x", Leaf{3}}}}),
              R"({"counts":{"a":1,"b":2},"leaves":{"x":{"c":3}}})");
    // An absent element keeps its place as null, unlike an absent member. Dropping it would shift
    // the positions of the elements after it.
    EXPECT_EQ(encoded(Lists{.required = {1}, .gaps = std::vector<std::optional<std::int32_t>>{1, std::nullopt}}),
              R"({"required":[1],"gaps":[1,null]})");
    // Members that hold their default values are written too; only absent ones are left out.
    EXPECT_EQ(encoded(Preferences{}), R"({"version":1,"theme":"dark","watchlist":["SPY"]})");
    // std::vector<bool> hands out proxy objects instead of references to bool, so it can break
    // where other vectors work.
    EXPECT_EQ(encoded(std::vector<bool>{true, false}), "[true,false]");
    // A Point is written as an array of two numbers, which is why a bad second coordinate is
    // reported below at "point.Index 1".
    EXPECT_EQ(encoded(Point{1.5, -2}), "[1.5,-2]");
}

// Pins the exact path and wording for each kind of non-finite number. The sign and the type both
// show in the text: negative infinity reads -Double.infinity, and a float is named as Float rather
// than Double.
TEST(EncoderTests, NonFiniteNumbersFailWithTheirCodingPath) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        std::string name;
        Everything value;
        std::string path;
        std::string description;
    };
    auto with = [](auto change) { return everythingWith(change); };
    const std::vector<Case> cases = {
        {"double", with([&](Everything& v) { v.real = nan; }), "real", "Unable to encode Double.nan directly in JSON."},
        {"positive infinity", with([&](Everything& v) { v.real = infinity; }), "real",
         "Unable to encode Double.infinity directly in JSON."},
        {"negative infinity", with([&](Everything& v) { v.maybeReal = -infinity; }), "maybeReal",
         "Unable to encode -Double.infinity directly in JSON."},
        {"float", with([&](Everything& v) { v.single = std::numeric_limits<float>::quiet_NaN(); }), "single",
         "Unable to encode Float.nan directly in JSON."},
        {"map entry", with([&](Everything& v) { v.table = {{"ok", 1}, {"bad", nan}}; }), "table.bad",
         "Unable to encode Double.nan directly in JSON."},
        {"one-of alternative", with([&](Everything& v) { v.shape = Square{infinity}; }), "shape.side",
         "Unable to encode Double.infinity directly in JSON."},
        {"hand-written encoder", with([&](Everything& v) { v.point = Point{0, nan}; }), "point.Index 1",
         "Unable to encode Double.nan directly in JSON."},
        {"raw json, refused by the writer", with([&](Everything& v) { v.raw = Coding::Json::array({1, nan}); }),
         "raw.Index 1", "Unable to encode Double.nan directly in JSON."},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto text = Coding::encode(testCase.value);
        ASSERT_FALSE(text.has_value());
        EXPECT_EQ(text.error().kind, Coding::EncodingError::Kind::invalidValue);
        // The path joins its steps with dots. A record member or map key appears by name and an
        // array position as "Index n", counted from zero, so the NaN in Point{0, nan} is at Index
        // 1.
        EXPECT_EQ(text.error().pathText(), testCase.path);
        EXPECT_EQ(text.error().debugDescription, testCase.description);
    }
}

// The casts make values that match no declared case. Priority is written as a number, yet -1 is
// not simply passed through: an enumeration has to be one of its cases to be encoded.
TEST(EncoderTests, ValuesThatAreNotCasesOfTheirEnumerationFail) {
    const auto text = Coding::encode(Scalars{.putCall = static_cast<PutCall>(7)});
    ASSERT_FALSE(text.has_value());
    EXPECT_EQ(text.error().pathText(), "putCall");
    const auto number = Coding::encode(Scalars{.priority = static_cast<Priority>(-1)});
    ASSERT_FALSE(number.has_value());
    EXPECT_EQ(number.error().pathText(), "priority");
}

TEST(EncoderTests, HandWrittenEncodersBuildObjectsMemberByMember) {
    // With size 3 the hook writes "size" as 0 and then as 3. The expected text holds the key once,
    // with the second value, and no "last".
    const auto text = Coding::encode(LegacyQuote{"SPY", std::nullopt, 3});
    ASSERT_TRUE(text.has_value()) << text.error().debugDescription;
    EXPECT_EQ(*text, R"({"ticker":"SPY","size":3})");

    const auto withLast = Coding::encode(LegacyQuote{"QQQ", 1.5, 0});
    ASSERT_TRUE(withLast.has_value());
    EXPECT_EQ(*withLast, R"({"ticker":"QQQ","last":1.5})");

    // Wrapping the quote in a vector gives the error a path to report. The path stops at the
    // element, and the member that could not be added is named only in the description.
    const auto refused = Coding::encode(std::vector<LegacyQuote>{{"X", std::nullopt, -1}});
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().pathText(), "Index 0");
    EXPECT_EQ(refused.error().debugDescription, "Cannot add the member \"ticker\" to a value that is not an object.");
}

} // namespace
