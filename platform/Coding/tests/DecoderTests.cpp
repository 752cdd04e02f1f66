// The decoding rules every API client relies on: absent, null and present
// members, number widths, enumerations, unknown and case-different keys,
// maps, arrays, coding paths and error kinds.
#include "TestRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace CodingTestTypes;
using Coding::DecodingError;
using Kind = Coding::DecodingError::Kind;

struct ExpectedError {
    Kind kind;
    // Written as pathText() prints it: keys and positions joined by dots, with an array position
    // as "Index 1". An empty path means the top-level value.
    std::string path;
    std::string description;
    // Left empty, the expected type is not compared; rows fill it in only where it matters.
    std::string expectedType = {};
};

// A document, and either the value it decodes to or the error it gives.
template <typename T>
struct DecodeCase {
    // A row sets either expected or error. When expected is empty, checkCase reads error without
    // testing it, so a row with neither would be invalid.
    std::string name;
    std::string json;
    std::optional<T> expected;
    std::optional<ExpectedError> error;
};

// The ASSERT macros return from this function only, so a failing row does not stop the caller's
// loop from checking the rows after it.
template <typename T>
void checkCase(const DecodeCase<T>& testCase) {
    SCOPED_TRACE(testCase.name + ": " + testCase.json);
    const auto result = Coding::decode<T>(testCase.json);
    if (testCase.expected) {
        // Streaming the error's message shows why a document that should have decoded was refused.
        ASSERT_TRUE(result.has_value()) << result.error().message();
        EXPECT_TRUE(Coding::equal(*result, *testCase.expected));
        return;
    }
    ASSERT_FALSE(result.has_value());
    const auto& error = result.error();
    EXPECT_EQ(error.kind, testCase.error->kind) << error.message();
    EXPECT_EQ(error.pathText(), testCase.error->path);
    EXPECT_EQ(error.debugDescription, testCase.error->description);
    // Skipped for rows that give no type, so an empty string here never means that the decoder
    // must report an empty type.
    if (!testCase.error->expectedType.empty()) {
        EXPECT_EQ(error.expectedType, testCase.error->expectedType);
    }
}

TEST(DecoderTests, OptionalMembersAreAbsentWhenMissingOrNullAndDecodedWhenPresent) {
    // A present 0 or "" must give a filled optional, which differs from the empty one that a
    // missing key or a null gives. Being optional does not excuse a wrong kind: "5" in quotes is
    // still a typeMismatch. The trailing {} in the successful rows is the empty error.
    const std::vector<DecodeCase<QuoteEquity>> cases = {
        {"missing key", R"({})", QuoteEquity{}, {}},
        {"null", R"({"askSize":null,"symbol":null})", QuoteEquity{}, {}},
        {"present", R"({"askSize":5,"symbol":"SPY"})", QuoteEquity{.askSize = 5, .symbol = "SPY"}, {}},
        {"present zero and empty", R"({"askSize":0,"symbol":""})", QuoteEquity{.askSize = 0, .symbol = ""}, {}},
        {"present but wrong kind", R"({"askSize":"5"})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "askSize", "Expected to decode Int32 but found a string instead.", "Int32"}},
    };
    for (const auto& testCase : cases) {
        checkCase(testCase);
    }
}

TEST(DecoderTests, RequiredMembersReportMissingKeysAndNullsDifferently) {
    // A missing key is reported at the object that lacks it, here the top level with an empty
    // path, and the key appears in the description. A null is reported at the member itself, as
    // "name". Where two members are bad, the declaration order decides: {"colors":5,"name":7}
    // fails on name although colors comes first in the text.
    const std::vector<DecodeCase<Product>> cases = {
        {"complete", R"({"name":"Pen","colors":["red"]})", Product{.name = "Pen", .colors = {"red"}}, {}},
        {"missing name", R"({"colors":[]})", std::nullopt,
         ExpectedError{Kind::keyNotFound, "", "No value associated with key \"name\"."}},
        {"null name", R"({"name":null,"colors":[]})", std::nullopt,
         ExpectedError{Kind::valueNotFound, "name", "Expected String value but found null instead.", "String"}},
        {"both missing names the first declared", R"({"id":4})", std::nullopt,
         ExpectedError{Kind::keyNotFound, "", "No value associated with key \"name\"."}},
        {"first failure in declaration order, not document order", R"({"colors":5,"name":7})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "name", "Expected to decode String but found a number instead."}},
        {"null colors", R"({"name":"Pen","colors":null})", std::nullopt,
         ExpectedError{Kind::valueNotFound, "colors", "Expected Array<Any> value but found null instead.",
                       "Array<Any>"}},
    };
    for (const auto& testCase : cases) {
        checkCase(testCase);
    }
}

TEST(DecoderTests, KeyNotFoundCarriesTheMissingKeyAndTheObjectsPath) {
    // The second element of b has no "c", so the path stops at that element, a.b.Index 1, and does
    // not include the key.
    const auto result = Coding::decode<Tree>(R"({"a":{"b":[{"c":1},{}]}})");
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind, Kind::keyNotFound);
    EXPECT_EQ(result.error().pathText(), "a.b.Index 1");
    // The absent key travels separately from the path, so a caller can read it without taking the
    // description apart.
    ASSERT_TRUE(result.error().missingKey.has_value());
    EXPECT_EQ(result.error().missingKey->text(), "c");
    // The path is also compared as structured keys, since the printed text alone cannot tell an
    // array position from an object key spelled "Index 1".
    const std::vector<Coding::CodingKey> expectedPath = {Coding::CodingKey::key("a"), Coding::CodingKey::key("b"),
                                                         Coding::CodingKey::index(1)};
    EXPECT_EQ(result.error().codingPath, expectedPath);
    EXPECT_EQ(result.error().codingPath[2].intValue, 1u);
}

TEST(DecoderTests, DefaultedMembersKeepTheirDefaultsWhenMissingOrNullButRejectWrongKinds) {
    // Null counts as missing for these members, whereas a required member rejects it. A default
    // covers absence only: "3" in quotes for version is an error and does not fall back. A present
    // empty watchlist is taken as given.
    const std::vector<DecodeCase<Preferences>> cases = {
        {"empty file", R"({})", Preferences{}, {}},
        {"nulls", R"({"version":null,"theme":null,"watchlist":null})", Preferences{}, {}},
        {"present", R"({"version":3,"theme":"light","watchlist":[]})",
         Preferences{.version = 3, .theme = "light", .watchlist = {}}, {}},
        {"wrong kind", R"({"version":"3"})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "version", "Expected to decode Int32 but found a string instead."}},
    };
    for (const auto& testCase : cases) {
        checkCase(testCase);
    }
}

// Two failures are kept apart: a value of another JSON kind is a typeMismatch, while a number that
// the target cannot hold is dataCorrupted. Booleans and numbers do not stand in for each other in
// either direction.
TEST(DecoderTests, NumbersDecodeOnlyWhenTheyFitTheWidthExactly) {
    // Whole numbers are accepted however they are spelled, so 7.0 and 1e2 decode as integers, but
    // 1.5 does not. The 2^63 rows guard a rounding trap: INT64_MAX converted to double rounds up
    // to 2^63, so a check of the form "value <= INT64_MAX" in doubles would let
    // 9.223372036854776e18 through. For floating-point targets only the range is strict: 0.1
    // rounds to the nearest float, while 3.5e38 lies beyond the largest one.
    const std::vector<DecodeCase<Scalars>> cases = {
        {"int32 max", R"({"int32":2147483647})", Scalars{.int32 = 2147483647}, {}},
        {"int32 min", R"({"int32":-2147483648})", Scalars{.int32 = -2147483647 - 1}, {}},
        {"int32 whole double", R"({"int32":7.0})", Scalars{.int32 = 7}, {}},
        {"int32 exponent", R"({"int32":1e2})", Scalars{.int32 = 100}, {}},
        {"int32 above max", R"({"int32":2147483648})", std::nullopt,
         ExpectedError{Kind::dataCorrupted, "int32", "Parsed JSON number <2147483648> does not fit in Int32."}},
        {"int32 below min", R"({"int32":-2147483649})", std::nullopt,
         ExpectedError{Kind::dataCorrupted, "int32", "Parsed JSON number <-2147483649> does not fit in Int32."}},
        {"int32 fraction", R"({"int32":1.5})", std::nullopt,
         ExpectedError{Kind::dataCorrupted, "int32", "Parsed JSON number <1.5> does not fit in Int32."}},
        {"int32 from string", R"({"int32":"7"})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "int32", "Expected to decode Int32 but found a string instead.", "Int32"}},
        {"int32 from bool", R"({"int32":true})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "int32", "Expected to decode Int32 but found bool instead."}},
        {"int64 max", R"({"int64":9223372036854775807})", Scalars{.int64 = INT64_MAX}, {}},
        {"int64 min", R"({"int64":-9223372036854775808})", Scalars{.int64 = INT64_MIN}, {}},
        {"int64 unsigned above max", R"({"int64":9223372036854775808})", std::nullopt,
         ExpectedError{Kind::dataCorrupted, "int64",
                       "Parsed JSON number <9223372036854775808> does not fit in Int64."}},
        {"int64 uint64 max", R"({"int64":18446744073709551615})", std::nullopt,
         ExpectedError{Kind::dataCorrupted, "int64",
                       "Parsed JSON number <18446744073709551615> does not fit in Int64."}},
        {"int32 double at 2^31", R"({"int32":2147483648.0})", std::nullopt,
         ExpectedError{Kind::dataCorrupted, "int32", "Parsed JSON number <2147483648> does not fit in Int32."}},
        {"int64 double at 2^63", R"({"int64":9.223372036854776e18})", std::nullopt,
         ExpectedError{Kind::dataCorrupted, "int64", "Parsed JSON number <9.223372036854776e+18> does not fit in Int64."}},
        {"int64 exact text of 2^63", R"({"int64":9.223372036854775808e18})", std::nullopt,
         ExpectedError{Kind::dataCorrupted, "int64", "Parsed JSON number <9.223372036854775808e18> does not fit in Int64."}},
        {"int64 huge double", R"({"int64":1e300})", std::nullopt,
         ExpectedError{Kind::dataCorrupted, "int64", "Parsed JSON number <1e+300> does not fit in Int64."}},
        {"int64 whole double below 2^63", R"({"int64":4.5e15})", Scalars{.int64 = 4'500'000'000'000'000}, {}},
        {"double from integer", R"({"real":7})", Scalars{.real = 7.0}, {}},
        {"double from negative integer", R"({"real":-7})", Scalars{.real = -7.0}, {}},
        {"double large", R"({"real":1e308})", Scalars{.real = 1e308}, {}},
        {"double from string", R"({"real":"7"})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "real", "Expected to decode Double but found a string instead.", "Double"}},
        {"float", R"({"single":0.1})", Scalars{.single = 0.1f}, {}},
        {"float out of range", R"({"single":3.5e38})", std::nullopt,
         ExpectedError{Kind::dataCorrupted, "single", "Parsed JSON number <3.5e+38> does not fit in Float."}},
        {"bool", R"({"flag":false})", Scalars{.flag = false}, {}},
        {"bool from number", R"({"flag":1})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "flag", "Expected to decode Bool but found a number instead.", "Bool"}},
        {"string from number", R"({"text":5})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "text", "Expected to decode String but found a number instead.", "String"}},
        {"string from object", R"({"text":{}})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "text", "Expected to decode String but found a dictionary instead."}},
        {"string from array", R"({"text":[]})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "text", "Expected to decode String but found an array instead."}},
        {"decimal from string", R"({"decimal":"0.1"})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "decimal", "Expected to decode Decimal but found a string instead."}},
        {"raw json keeps anything", R"({"raw":{"a":[1,null,"x"]}})",
         Scalars{.raw = Coding::Json::parse(R"({"a":[1,null,"x"]})")}, {}},
    };
    for (const auto& testCase : cases) {
        checkCase(testCase);
    }
}

TEST(DecoderTests, DecimalsFromJsonNumbersAreExact) {
    // The 21 digits of 12345678901234567890.5 exceed what a double can carry, so this row passes
    // only if the number's source digits reach the decimal. The integer 18446744073709551615 is
    // the largest unsigned 64-bit value.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"decimal":0.1})", "0.1"},
        {R"({"decimal":12.3400})", "12.34"},
        {R"({"decimal":-7})", "-7"},
        {R"({"decimal":18446744073709551615})", "18446744073709551615"},
        {R"({"decimal":12345678901234567890.5})", "12345678901234567890.5"},
        {R"({"decimal":1e-3})", "0.001"},
    };
    for (const auto& [json, text] : cases) {
        SCOPED_TRACE(json);
        const auto result = Coding::decode<Scalars>(json);
        ASSERT_TRUE(result.has_value()) << result.error().message();
        // Checked separately because decoding can succeed with the member left empty, and the next
        // line dereferences it.
        ASSERT_TRUE(result->decimal.has_value());
        // Comparing text also pins the normalised form: 12.3400 must come out as 12.34.
        EXPECT_EQ(result->decimal->toString(), text);
    }
}

TEST(DecoderTests, EnumerationsMatchRawValuesExactly) {
    // The raw value is decoded first, by its own rules, and matched second. A number for PutCall
    // therefore fails as a String mismatch, and 5.0 passes as the integer 5 before it is looked
    // up. A value of the right kind with no matching case, such as 3 or "call", is dataCorrupted.
    // Text is neither trimmed nor case-folded, so "CALL " fails too.
    const std::vector<DecodeCase<Scalars>> cases = {
        {"string case", R"({"putCall":"CALL"})", Scalars{.putCall = PutCall::call}, {}},
        {"other string case", R"({"putCall":"PUT"})", Scalars{.putCall = PutCall::put}, {}},
        {"wrong letter case", R"({"putCall":"call"})", std::nullopt,
         ExpectedError{Kind::dataCorrupted, "putCall", "Cannot initialize PutCall from invalid String value call"}},
        {"padded text", R"({"putCall":"CALL "})", std::nullopt,
         ExpectedError{Kind::dataCorrupted, "putCall", "Cannot initialize PutCall from invalid String value CALL "}},
        {"number for a string enum", R"({"putCall":1})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "putCall", "Expected to decode String but found a number instead."}},
        {"integer case", R"({"priority":10})", Scalars{.priority = Priority::high}, {}},
        {"whole double integer case", R"({"priority":5.0})", Scalars{.priority = Priority::normal}, {}},
        {"unknown integer", R"({"priority":3})", std::nullopt,
         ExpectedError{Kind::dataCorrupted, "priority", "Cannot initialize Priority from invalid Int value 3"}},
        {"text for an integer enum", R"({"priority":"10"})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "priority", "Expected to decode Int64 but found a string instead."}},
    };
    for (const auto& testCase : cases) {
        checkCase(testCase);
    }
}

TEST(DecoderTests, UnknownKeysAreIgnoredAndKeysAreCaseSensitive) {
    // A key that differs only in case counts as unknown, so {"AskSize":5} leaves askSize empty
    // instead of failing, and next to the exact key it does not overwrite the 5. The member is
    // spelled _52WeekHigh because a C++ identifier cannot begin with a digit; the JSON key has no
    // underscore.
    const std::vector<DecodeCase<QuoteEquity>> cases = {
        {"unknown keys", R"({"askSize":5,"extra":{"deep":[1,2]},"other":null})", QuoteEquity{.askSize = 5}, {}},
        {"different case is a different key", R"({"AskSize":5,"SYMBOL":"X"})", QuoteEquity{}, {}},
        {"exact and different case together", R"({"AskSize":6,"askSize":5})", QuoteEquity{.askSize = 5}, {}},
        {"key beginning with a digit", R"({"52WeekHigh":10.5})", QuoteEquity{._52WeekHigh = 10.5}, {}},
        {"members out of declaration order", R"({"symbol":"X","askSize":1,"52WeekHigh":2})",
         QuoteEquity{._52WeekHigh = 2, .askSize = 1, .symbol = "X"}, {}},
    };
    for (const auto& testCase : cases) {
        checkCase(testCase);
    }
}

TEST(DecoderTests, MembersAreFoundAmongManyUnknownKeysInAnyOrder) {
    // Reversed table order, each member surrounded by unknown keys, so every
    // lookup misses the look-ahead and takes the sorted search.
    std::string json = "{";
    // Each piece ends with a comma, and the four known keys are slipped in after unknown keys 100,
    // 150, 200 and 250.
    for (int i = 0; i < 300; ++i) {
        json += "\"unknown" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        if (i == 100) {
            json += R"("tradeTime":0,)";
        } else if (i == 150) {
            json += R"("symbol":"QQQ",)";
        } else if (i == 200) {
            json += R"("askSize":12,)";
        } else if (i == 250) {
            json += R"("52WeekHigh":99.5,)";
        }
    }
    // This last unknown member has no trailing comma, which closes the object as valid JSON.
    json += R"("last":true})";
    const auto result = Coding::decode<QuoteEquity>(json);
    ASSERT_TRUE(result.has_value()) << result.error().message();
    EXPECT_EQ(result->_52WeekHigh, 99.5);
    EXPECT_EQ(result->askSize, 12);
    EXPECT_EQ(result->symbol, "QQQ");
    // The document gives tradeTime as 0. Dates count seconds from a reference date, not from the
    // epoch, so zero must come out as the offset between the two, scaled to microseconds.
    EXPECT_EQ(result->tradeTime, Clock::fromEpochMicroseconds(Clock::referenceDateOffsetSeconds * 1'000'000));
}

TEST(DecoderTests, AdditionalPropertiesMapsTakeEveryKeyAndFailOnAnyBadValue) {
    // Keys are data here, so even the empty string is kept as an entry. A null value is an error
    // at its own key, counts.b, and is not dropped, because the value type is not optional.
    // Records inside a map add the map key to the path: a leaf without "c" is reported at
    // leaves.x.
    const std::vector<DecodeCase<Catalog>> cases = {
        {"every key", R"({"counts":{"b":2,"a":1,"":0}})", Catalog{.counts = {{"a", 1}, {"b", 2}, {"", 0}}}, {}},
        {"empty", R"({"counts":{}})", Catalog{}, {}},
        {"records as values", R"({"counts":{},"leaves":{"x":{"c":3}}})",
         Catalog{.counts = {}, .leaves = std::map<std::string, Leaf>{{"x", Leaf{3}}}}, {}},
        {"null value", R"({"counts":{"a":1,"b":null}})", std::nullopt,
         ExpectedError{Kind::valueNotFound, "counts.b", "Expected Int32 value but found null instead."}},
        {"undecodable value", R"({"counts":{"a":"one"}})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "counts.a", "Expected to decode Int32 but found a string instead."}},
        {"record value missing a key", R"({"counts":{},"leaves":{"x":{}}})", std::nullopt,
         ExpectedError{Kind::keyNotFound, "leaves.x", "No value associated with key \"c\"."}},
        {"array instead of object", R"({"counts":[]})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "counts", "Expected to decode Dictionary<String, Any> but found an array instead.",
                       "Dictionary<String, Any>"}},
    };
    for (const auto& testCase : cases) {
        checkCase(testCase);
    }
}

TEST(DecoderTests, ArraysDecodeElementByElementAndRejectNullElementsUnlessOptional) {
    using Gaps = std::vector<std::optional<std::int32_t>>;
    // Whether a null element is allowed depends on the element type. In gaps, [1,null,3] keeps
    // three entries with an empty one in the middle, so later positions do not shift; in required
    // the same text fails at Index 1. Positions count from zero, so the bad third element is Index
    // 2.
    const std::vector<DecodeCase<Lists>> cases = {
        {"elements", R"({"required":[1,2,3]})", Lists{.required = {1, 2, 3}}, {}},
        {"empty", R"({"required":[]})", Lists{}, {}},
        {"null element", R"({"required":[1,null,3]})", std::nullopt,
         ExpectedError{Kind::valueNotFound, "required.Index 1", "Expected Int32 value but found null instead."}},
        {"wrong element", R"({"required":[1,2,"3"]})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "required.Index 2", "Expected to decode Int32 but found a string instead."}},
        {"optional elements keep their gaps", R"({"required":[],"gaps":[1,null,3]})",
         Lists{.required = {}, .gaps = Gaps{1, std::nullopt, 3}}, {}},
        {"object instead of array", R"({"required":{}})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "required", "Expected to decode Array<Any> but found a dictionary instead.",
                       "Array<Any>"}},
    };
    for (const auto& testCase : cases) {
        checkCase(testCase);
    }
}

TEST(DecoderTests, NestedFailuresReportTheFullCodingPath) {
    // Each level adds its key or position on the way down, so {"a":{"b":[7]}} fails at a.b.Index
    // 0. The description speaks of a dictionary for any record, while expectedType gives the
    // record's own name, "Leaf", when it has one. The record under "a" has none and falls back to
    // the generic dictionary text.
    const std::vector<DecodeCase<Tree>> cases = {
        {"valid", R"({"a":{"b":[{"c":1},{"c":2}]}})", Tree{.a = Branch{.b = {Leaf{1}, Leaf{2}}}}, {}},
        {"wrong kind deep inside", R"({"a":{"b":[{"c":1},{"c":2},{"c":"x"}]}})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "a.b.Index 2.c", "Expected to decode Int32 but found a string instead."}},
        {"null record element", R"({"a":{"b":[{"c":1},null]}})", std::nullopt,
         ExpectedError{Kind::valueNotFound, "a.b.Index 1", "Expected Dictionary<String, Any> value but found null instead.",
                       "Leaf"}},
        {"record element of the wrong kind", R"({"a":{"b":[7]}})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "a.b.Index 0", "Expected to decode Dictionary<String, Any> but found a number instead.",
                       "Leaf"}},
        {"record without a type name", R"({"a":5})", std::nullopt,
         ExpectedError{Kind::typeMismatch, "a", "Expected to decode Dictionary<String, Any> but found a number instead.",
                       "Dictionary<String, Any>"}},
    };
    for (const auto& testCase : cases) {
        checkCase(testCase);
    }
}

TEST(DecoderTests, TopLevelValuesFollowTheSameRules) {
    // A bare null fails like a null required member, but with an empty path since there is no
    // enclosing key.
    const auto record = Coding::decode<Product>("null");
    ASSERT_FALSE(record.has_value());
    EXPECT_EQ(record.error().kind, Kind::valueNotFound);
    EXPECT_EQ(record.error().pathText(), "");
    EXPECT_EQ(record.error().expectedType, "Product");

    const auto list = Coding::decode<std::vector<std::int64_t>>("[1,2,3]");
    ASSERT_TRUE(list.has_value());
    // The extra parentheses keep the commas in the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(*list, (std::vector<std::int64_t>{1, 2, 3}));

    // std::vector<bool> packs its elements into bits and cannot hand out a bool&, so a decoder
    // that fills elements in place would not work for it.
    const auto flags = Coding::decode<std::vector<bool>>("[true,false]");
    ASSERT_TRUE(flags.has_value());
    EXPECT_EQ(*flags, (std::vector<bool>{true, false}));

    // The raw string leaves the backslash for the JSON parser, which must turn the escape into
    // U+00E9, the two UTF-8 bytes c3 a9 expected below.
    const auto text = Coding::decode<std::string>(R"("caf\u00e9")");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, "caf\xc3\xa9");

    const auto mismatch = Coding::decode<std::map<std::string, double>>("[1]");
    ASSERT_FALSE(mismatch.has_value());
    EXPECT_EQ(mismatch.error().kind, Kind::typeMismatch);
}

TEST(DecoderTests, HandWrittenDecodersTakePrecedenceAndReportThroughTheDecoder) {
    // A point is read from an array, not an object, and the integer -2 is accepted as a
    // coordinate.
    const auto point = Coding::decode<Point>("[1.5,-2]");
    ASSERT_TRUE(point.has_value()) << point.error().message();
    EXPECT_EQ(*point, (Point{1.5, -2}));

    // The inner array [3] is well-formed JSON of the right kind, so the hand-written decoder
    // raises dataCorrupted itself. The error still carries the position of the point in the outer
    // array, Index 1.
    const auto shortPoint = Coding::decode<std::vector<Point>>("[[1,2],[3]]");
    ASSERT_FALSE(shortPoint.has_value());
    EXPECT_EQ(shortPoint.error().kind, Kind::dataCorrupted);
    EXPECT_EQ(shortPoint.error().pathText(), "Index 1");
    EXPECT_EQ(shortPoint.error().debugDescription, "A point needs exactly two coordinates.");

    // Here Index 1 is the coordinate inside the point: the failure comes from decoding that
    // element, so its position is added to the path.
    const auto badCoordinate = Coding::decode<Point>(R"([1,"2"])");
    ASSERT_FALSE(badCoordinate.has_value());
    EXPECT_EQ(badCoordinate.error().pathText(), "Index 1");

    // Either "ticker" or "symbol" fills the first member, but when both are absent the error names
    // only the new key. The key order in the document does not matter, as the second row shows. An
    // array at the top level is rejected as the wrong kind before any key is looked up.
    const std::vector<DecodeCase<Renamed>> cases = {
        {"old key", R"({"ticker":"SPY","last":1.5})", Renamed{"SPY", 1.5}, {}},
        {"new key", R"({"last":2,"symbol":"QQQ"})", Renamed{"QQQ", 2.0}, {}},
        {"neither", R"({"last":2})", std::nullopt,
         ExpectedError{Kind::keyNotFound, "", "No value associated with key \"symbol\"."}},
        {"not an object", R"([])", std::nullopt,
         ExpectedError{Kind::typeMismatch, "", "Expected to decode Dictionary<String, Any> but found an array instead."}},
    };
    for (const auto& testCase : cases) {
        checkCase(testCase);
    }
}

TEST(DecoderTests, ErrorsReadAsOneLineForLogs) {
    const auto result = Coding::decode<Tree>(R"({"a":{"b":[{"c":"x"}]}})");
    ASSERT_FALSE(result.has_value());
    // The log line is built from kind, path and description, in that order. Log searches may rely
    // on this text, so the whole string is compared.
    EXPECT_EQ(result.error().message(),
              "typeMismatch at a.b.Index 0.c: Expected to decode Int32 but found a string instead.");
}

} // namespace
