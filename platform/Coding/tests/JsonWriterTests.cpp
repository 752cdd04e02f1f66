// The JSON writer: key orders, compact and pretty layouts, escapes, number
// forms and the refusal of values JSON cannot carry.
#include "platform/Coding/DecimalJson.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Coding/JsonWriter.h"
#include "platform/Coding/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using Coding::Json;
using Coding::WriteOptions;

// Parses input that the tests expect to be valid. A failure is recorded without ending the test,
// and a null value is returned so that the caller can go on to its own comparison.
Json parsed(std::string_view text) {
    auto json = Coding::parseJson(text);
    EXPECT_TRUE(json.has_value());
    return json.value_or(Json());
}

// Writes a value that is expected to be writable. The streamed message is evaluated when the check
// fails and not otherwise, so error() is not read from a successful result. After a failure the
// empty string makes the caller's comparison fail too.
std::string written(const Json& json, const WriteOptions& options = {}) {
    const auto text = Coding::writeJson(json, options);
    EXPECT_TRUE(text.has_value()) << text.error().debugDescription;
    return text.value_or("");
}

TEST(JsonWriterTests, KeysKeepTheirStoredOrderOrAreSortedBytewiseAtEveryLevel) {
    // Nests an object inside an array inside an object, so that sorting has to reach through
    // arrays as well. The keys are deliberately out of order on each level that has two or more.
    const Json json = parsed("{\"b\":1,\"a\":{\"d\":1,\"c\":[{\"y\":0,\"x\":0}]},\"\xc3\xa9\":0,\"Z\":3}");
    EXPECT_EQ(written(json), "{\"b\":1,\"a\":{\"d\":1,\"c\":[{\"y\":0,\"x\":0}]},\"\xc3\xa9\":0,\"Z\":3}");
    WriteOptions sorted;
    sorted.keyOrder = WriteOptions::KeyOrder::sorted;
    // "Z" (0x5A) < "a" < "b" < "é" (0xC3 0xA9)
    EXPECT_EQ(written(json, sorted), "{\"Z\":3,\"a\":{\"c\":[{\"x\":0,\"y\":0}],\"d\":1},\"b\":1,\"\xc3\xa9\":0}");
}

TEST(JsonWriterTests, PrettyOutputIndentsTwoSpacesWithTheChosenSeparator) {
    const Json json = parsed(R"({"b":1,"a":{"d":true,"c":null},"list":[1,"x"],"empty":[],"none":{}})");
    WriteOptions pretty;
    pretty.pretty = true;
    // Empty containers stay on one line as [] and {}, and no newline follows the last brace.
    EXPECT_EQ(written(json, pretty), "{\n"
                                     "  \"b\" : 1,\n"
                                     "  \"a\" : {\n"
                                     "    \"d\" : true,\n"
                                     "    \"c\" : null\n"
                                     "  },\n"
                                     "  \"list\" : [\n"
                                     "    1,\n"
                                     "    \"x\"\n"
                                     "  ],\n"
                                     "  \"empty\" : [],\n"
                                     "  \"none\" : {}\n"
                                     "}");
    // The same options object is changed further, so pretty is still on here and sorting combines
    // with it: "a" moves ahead of "b".
    pretty.prettySeparator = WriteOptions::PrettySeparator::colon;
    pretty.keyOrder = WriteOptions::KeyOrder::sorted;
    EXPECT_EQ(written(parsed(R"({"b":[],"a":1})"), pretty), "{\n  \"a\": 1,\n  \"b\": []\n}");
    EXPECT_EQ(written(parsed("[]"), pretty), "[]");
    EXPECT_EQ(written(parsed("7"), pretty), "7");
}

TEST(JsonWriterTests, StringsUseStandardEscapesAndRawUtf8) {
    struct Case {
        std::string text;
        bool escapeSlashes;
        std::string expected;
    };
    const Case cases[] = {
        {"a/b", true, R"("a\/b")"},
        {"a/b", false, R"("a/b")"},
        {"quote \" and backslash \\", true, R"("quote \" and backslash \\")"},
        {"\b\f\n\r\t", true, R"("\b\f\n\r\t")"},
        {std::string("\x01\x1f\x00", 3), true, R"("\u0001\u001f\u0000")"},
        {"\x7f", true, "\"\x7f\""},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", true, "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""},
        {"", true, R"("")"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.expected);
        WriteOptions options;
        options.escapeSlashes = testCase.escapeSlashes;
        EXPECT_EQ(written(Json(testCase.text), options), testCase.expected);
        // Escaped text reads back as the same string.
        EXPECT_EQ(parsed(testCase.expected).get<std::string>(), testCase.text);
    }
}

TEST(JsonWriterTests, TextThatIsNotUtf8IsRefused) {
    // Each text breaks UTF-8 differently: a byte that never occurs in it, a lead byte without its
    // continuation, an overlong form of "/", an encoded surrogate (U+D800), and a code point above
    // U+10FFFF after two good characters.
    const char* invalid[] = {"\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "ok\xf4\x90\x80\x80"};
    for (const char* text : invalid) {
        SCOPED_TRACE(text);
        Json json = Json::object();
        // The bad text is the second element, so the zero-based path must end in Index 1, and the
        // valid number before it must not be blamed.
        json["list"] = Json::array({1, text});
        const auto result = Coding::writeJson(json);
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().pathText(), "list.Index 1");
    }
    // Keys are checked like values. Here the refusal alone is tested, not the path.
    Json badKey = Json::object();
    badKey["\xff"] = 1;
    EXPECT_FALSE(Coding::writeJson(badKey).has_value());
}

TEST(JsonWriterTests, NumbersUseTheShortestTextInFixedOrExponentNotation) {
    struct Case {
        double value;
        std::string bare;
        std::string suffixed;
    };
    // Fixed notation covers magnitudes from 1e-4 up to, but not including, 2^53: 9007199254740991
    // is written in full, while 9007199254740992 becomes 9.007199254740992e+15. The suffix is
    // added to fixed text that has no point, so 450 becomes 450.0 but 1e+16 stays as it is.
    // Negative zero keeps its sign in both columns.
    const Case cases[] = {
        {450, "450", "450.0"},
        {450.5, "450.5", "450.5"},
        {-450.25, "-450.25", "-450.25"},
        {0.00005, "5e-05", "5e-05"},
        {1e-4, "0.0001", "0.0001"},
        {0.000123, "0.000123", "0.000123"},
        {0.1, "0.1", "0.1"},
        {0.30000000000000004, "0.30000000000000004", "0.30000000000000004"},
        {0, "0", "0.0"},
        {-0.0, "-0", "-0.0"},
        {1e16, "1e+16", "1e+16"},
        {9007199254740992.0, "9.007199254740992e+15", "9.007199254740992e+15"},
        {9007199254740991.0, "9007199254740991", "9007199254740991.0"},
        {123456.789, "123456.789", "123456.789"},
        {-1.5e-7, "-1.5e-07", "-1.5e-07"},
        {1e300, "1e+300", "1e+300"},
        {5e-324, "5e-324", "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308", "1.7976931348623157e+308"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.bare);
        EXPECT_EQ(Coding::formatDouble(testCase.value, {.wholeNumberSuffix = false}), testCase.bare);
        EXPECT_EQ(Coding::formatDouble(testCase.value), testCase.suffixed);
        // The writer must agree with formatDouble in both suffix settings, and its default is the
        // bare form, whereas formatDouble adds the suffix by default.
        EXPECT_EQ(written(Json(testCase.value)), testCase.bare);
        WriteOptions suffixed;
        suffixed.wholeNumberSuffix = true;
        EXPECT_EQ(written(Json(testCase.value), suffixed), testCase.suffixed);
    }
    // Integers must not pass through a double on the way out: the largest unsigned value would
    // round up to 18446744073709551616.
    EXPECT_EQ(written(Json(std::numeric_limits<std::int64_t>::min())), "-9223372036854775808");
    EXPECT_EQ(written(Json(std::numeric_limits<std::uint64_t>::max())), "18446744073709551615");
    // The suffix belongs to doubles. This 450 is stored as an integer and stays bare even with the
    // option on.
    EXPECT_EQ(written(Json(450), {.wholeNumberSuffix = true}), "450");
}

TEST(JsonWriterTests, EveryFiniteDoubleReadsBackFromItsText) {
    // The fixed start value makes each run test the same numbers. The multiplication overflows on
    // purpose, as unsigned arithmetic wraps modulo 2^64.
    std::uint64_t state = 7;
    int checked = 0;
    while (checked < 20000) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        double value = 0;
        // Copying the raw bits yields doubles of widely varying exponents and both signs, which
        // drawing from a numeric range would not.
        std::memcpy(&value, &state, sizeof value);
        // Infinities and NaNs have no number text. They are skipped without being counted, so
        // 20000 finite values are still tested.
        if (!std::isfinite(value)) {
            continue;
        }
        for (const bool suffix : {false, true}) {
            const auto text = Coding::formatDouble(value, {.wholeNumberSuffix = suffix});
            ASSERT_TRUE(text.has_value());
            double back = 0;
            const auto result = std::from_chars(text->data(), text->data() + text->size(), back);
            // from_chars stops at the first character it cannot use, so the end pointer must be
            // compared too, or trailing characters would go unnoticed.
            ASSERT_EQ(result.ptr, text->data() + text->size()) << *text;
            // Compares bits rather than values, because 0.0 == -0.0 would hide a lost sign.
            ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << *text;
        }
        ++checked;
    }
}

TEST(JsonWriterTests, NonFiniteNumbersAreAnErrorWithTheirPath) {
    struct Case {
        double value;
        std::string description;
    };
    const Case cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), "Unable to encode Double.nan directly in JSON."},
        {std::numeric_limits<double>::infinity(), "Unable to encode Double.infinity directly in JSON."},
        {-std::numeric_limits<double>::infinity(), "Unable to encode -Double.infinity directly in JSON."},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        // formatDouble has no path to report and answers with an empty optional. The writer turns
        // the same value into an error that names its place, here index 1 after the valid 1.5.
        EXPECT_EQ(Coding::formatDouble(testCase.value), std::nullopt);
        Json json = Json::object();
        json["prices"] = Json::array({1.5, testCase.value});
        const auto result = Coding::writeJson(json);
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().kind, Coding::EncodingError::Kind::invalidValue);
        EXPECT_EQ(result.error().pathText(), "prices.Index 1");
        EXPECT_EQ(result.error().debugDescription, testCase.description);
    }
}

TEST(JsonWriterTests, DecimalTextIsWrittenDigitForDigit) {
    // This number has 21 significant digits, more than a double can hold, so any detour through a
    // double would change the output.
    const auto decimal = Coding::Decimal::parse("12345678901234567890.5");
    ASSERT_TRUE(decimal.has_value());
    Json json = Json::object();
    json["amount"] = Coding::decimalToJson(*decimal);
    json["tenth"] = Coding::decimalToJson(*Coding::Decimal::parse("0.1"));
    // The amounts stand without quotes: however the decimals are held inside the Json value, they
    // are written as JSON numbers.
    EXPECT_EQ(written(json), R"({"amount":12345678901234567890.5,"tenth":0.1})");
}

TEST(JsonWriterTests, CanonicalTextIsTheSameForEqualValuesInAnyMemberOrder) {
    // The two documents differ in member order on both object levels, while the array order is the
    // same, since array order is part of the value.
    const Json a = parsed(R"({"url":"https://x/y","n":{"b":2,"a":1.0},"list":[3,1]})");
    const Json b = parsed(R"({"list":[3,1],"n":{"a":1.0,"b":2},"url":"https://x/y"})");
    const auto aText = Coding::canonicalText(a);
    const auto bText = Coding::canonicalText(b);
    ASSERT_TRUE(aText.has_value());
    ASSERT_TRUE(bText.has_value());
    EXPECT_EQ(*aText, *bText);
    // Pins the canonical form itself: keys sorted on each level, slashes not escaped, and the
    // double 1.0 written as 1. A change to any of these changes the text for existing values.
    EXPECT_EQ(*aText, R"({"list":[3,1],"n":{"a":1,"b":2},"url":"https://x/y"})");
    EXPECT_NE(*Coding::canonicalText(parsed("[1,3]")), *Coding::canonicalText(parsed("[3,1]")));
}

TEST(JsonWriterTests, NestingDeeperThanTheLimitIsRefused) {
    // The empty array is already one level, and each of the 20 rounds wraps one more around it,
    // which gives 21. The limit is inclusive, so 21 passes and 20 does not.
    Json deep = Json::array();
    for (int i = 0; i < 20; ++i) {
        deep = Json::array({std::move(deep)});
    }
    EXPECT_TRUE(Coding::writeJson(deep, {.maxDepth = 21}).has_value());
    EXPECT_FALSE(Coding::writeJson(deep, {.maxDepth = 20}).has_value());
}

} // namespace
