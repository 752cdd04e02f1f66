/*
 * Pins down how loosely shaped broker replies are read: first the JSON value type, then the
 * helpers that find and flatten records in it. The value tests cover lookup, envelopes, paging
 * cursors, merging of pages and the text and JSON forms of numbers. The record tests cover which
 * list in a reply counts as the records, how nested fields are lifted, and when a position counts
 * as closed.
 */
#include "RobinhoodKit/RobinhoodRecords.h"
#include "RobinhoodKit/RobinhoodValue.h"
#include "TestValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace RobinhoodKit {
namespace {

using TestSupport::json;

// The lookup that ignores case is only a fallback, so "data" gives 2 when both spellings exist.
// Arrays and text have no members and give nothing.
TEST(RobinhoodValue, MemberPrefersExactKeyThenIgnoresCase) {
    EXPECT_EQ(json(R"({"DATA":1})").member("data"), RobinhoodValue(1));
    EXPECT_EQ(json(R"({"DATA":1,"data":2})").member("data"), RobinhoodValue(2));
    EXPECT_FALSE(json("[1]").member("data"));
    EXPECT_FALSE(RobinhoodValue("text").member("data"));
}

TEST(RobinhoodValue, UnwrapsNestedEnvelopesOnly) {
    // Both levels are peeled off, since each has a guide or instructions beside its data; "Guide"
    // shows that case does not matter. A lone guide or a lone data key, as below, is left as it
    // is.
    EXPECT_EQ(json(R"({"Guide":"g","data":{"instructions":"i","data":[1,2]}})").unwrapEnvelope(), json("[1,2]"));
    EXPECT_EQ(json(R"({"guide":"g"})").unwrapEnvelope(), json(R"({"guide":"g"})"));
    EXPECT_EQ(json(R"({"data":[1]})").unwrapEnvelope(), json(R"({"data":[1]})"));
}

TEST(RobinhoodValue, NextCursorFollowsItsCandidates) {
    // Cursors are trimmed, a null candidate gives way to the next key, and a number is turned into
    // text. A "next" that holds a web address is not a cursor, while a plain "p2" is. The search
    // also looks inside an envelope.
    EXPECT_EQ(json(R"({"nextCursor":"  abc "})").nextCursor(), "abc");
    EXPECT_EQ(json(R"({"nextCursor":null,"next_cursor":"x"})").nextCursor(), "x");
    EXPECT_EQ(json(R"({"nextCursor":40})").nextCursor(), "40");
    EXPECT_FALSE(json(R"({"next":"https://example.com/page2"})").nextCursor());
    EXPECT_EQ(json(R"({"next":"p2"})").nextCursor(), "p2");
    EXPECT_EQ(json(R"({"guide":"g","data":{"page_token":"t"}})").nextCursor(), "t");
    EXPECT_FALSE(json("[1]").nextCursor());
}

TEST(RobinhoodValue, FormatsNumbersLikeTheWorkspace) {
    // Whole numbers are written in full up to 999999999999 and switch to exponent form at 1e12.
    // Numbers with a fraction keep six significant digits, so 1234567.5 becomes 1.23457e+06
    // although it is far smaller. Negative zero loses its sign.
    const std::vector<std::pair<double, std::string>> cases{
        {3, "3"}, {-2, "-2"}, {0.5, "0.5"}, {999999999999, "999999999999"}, {1e12, "1e+12"},
        {1234.5678, "1234.57"}, {-0.0, "0"}, {1234567.5, "1.23457e+06"}, {0.00001, "1e-05"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(formatRobinhoodNumber(number), text) << number;
    }
}

TEST(RobinhoodValue, DisplayAndCanonicalTexts) {
    EXPECT_FALSE(RobinhoodValue("   ").displayText());
    EXPECT_EQ(RobinhoodValue(true).displayText(), "Yes");
    EXPECT_FALSE(json("[]").displayText());
    // Canonical text does not depend on the order of keys in the input. Whole numbers carry ".0"
    // here, unlike in the display format above.
    EXPECT_EQ(json(R"({"b":1,"a":"x"})").canonicalText(), "{a:x,b:1.0}");
    EXPECT_EQ(json("{}").canonicalText(), "{}");
    EXPECT_EQ(json("[]").canonicalText(), "[]");
    EXPECT_EQ(json(R"([true,null,2.5,"s"])").canonicalText(), "[true,null,2.5,s]");
    // Keys sort by character code, not alphabetically: B is 66, the underscore 95 and b 98.
    EXPECT_EQ(json(R"({"b":1,"B":2,"_":3})").canonicalText(), "{B:2.0,_:3.0,b:1.0}");
}

TEST(RobinhoodValue, MergesPagesObjectsByKeyAndArraysAppended) {
    EXPECT_EQ(json(R"({"a":[1],"b":{"c":1}})").merging(json(R"({"a":[2],"b":{"d":2},"e":3})")),
              json(R"({"a":[1,2],"b":{"c":1,"d":2},"e":3})"));
    // Values of different kinds cannot be combined, so the later page replaces the earlier one.
    EXPECT_EQ(json(R"({"a":1})").merging(json("[1]")), json("[1]"));
}

TEST(RobinhoodValue, WireAndDocumentFormsWriteIntegersWhereTheyFit) {
    EXPECT_EQ(RobinhoodValue(3.0).toJson().dump(), "3");
    EXPECT_EQ(RobinhoodValue(2.5).toJson().dump(), "2.5");
    // 2^63 is one more than the largest signed 64-bit integer, so it stays a float; -2^63 is the
    // smallest one and still fits.
    EXPECT_TRUE(RobinhoodValue(std::ldexp(1.0, 63)).toJson().is_number_float());
    EXPECT_TRUE(RobinhoodValue(-std::ldexp(1.0, 63)).toJson().is_number_integer());
    EXPECT_TRUE(json("[1]").asArray()->front().isNumber()); // never a bool
    // The document form has a lower limit than the wire form: 1e15 is already written as a float.
    EXPECT_TRUE(RobinhoodValue(999999999999999.0).toDocumentJson().is_number_integer());
    EXPECT_TRUE(RobinhoodValue(1e15).toDocumentJson().is_number_float());
}

TEST(RobinhoodRecords, FindsTheLongestListOfObjects) {
    EXPECT_EQ(records(json(R"([{"a":1},{"a":2}])"))->size(), 2u);
    // The list under "y" wins with five entries against three; empty objects count as records too.
    EXPECT_EQ(records(json(R"({"x":[{"a":1},{"a":2},{"a":3}],"y":[{},{},{},{},{}]})"))->size(), 5u);
    // One order whose legs outnumber it.
    EXPECT_EQ(records(json(R"([{"legs":[{"s":1},{"s":2},{"s":3}]}])"))->size(), 3u);
    // The list sits below five nested keys, which is deeper than the search goes.
    EXPECT_FALSE(records(json(R"({"a":{"b":{"c":{"d":{"e":[{"x":1}]}}}}})")));
    EXPECT_FALSE(records(json(R"({"a":[]})")));
    // One element that is not an object disqualifies the whole list.
    EXPECT_FALSE(records(json(R"({"a":[1,{"x":1}]})")));
}

TEST(RobinhoodRecords, FlattensOneLevelWithoutOverwriting) {
    // Only "type" is lifted from "inst": the outer "symbol" is already taken, and lists and blank
    // texts are not lifted. The nested object itself stays in place.
    const auto flat = flattenRecord(
        *json(R"({"symbol":"AAPL","inst":{"symbol":"X","type":"stock","list":[1],"blank":" "}})").asObject());
    EXPECT_EQ(RobinhoodValue(flat), json(R"({"symbol":"AAPL","type":"stock","inst":{"symbol":"X","type":"stock","list":[1],"blank":" "}})"));
    // When two nested objects offer the same key, the one under the lower key supplies it: "a"
    // comes before "b", so k is 1.
    const auto lowerWins = flattenRecord(*json(R"({"a":{"k":1},"b":{"k":2}})").asObject());
    EXPECT_EQ(lowerWins.at("k"), RobinhoodValue(1));
}

TEST(RobinhoodRecords, ClosedPositionsHaveZeroQuantity) {
    // Only a quantity that reads as zero closes a position. A missing, null or unreadable one
    // leaves it open, and so does " 0" with its leading space.
    const std::vector<std::pair<std::string, bool>> cases{
        {R"({"quantity":0})", true},       {R"({"quantity":"0.00"})", true}, {R"({"Quantity":"0"})", true},
        {R"({"quantity":"1,000"})", false}, {R"({"quantity":"abc"})", false}, {R"({"quantity":true})", false},
        {R"({"quantity":null})", false},   {R"({})", false},                  {R"({"quantity":" 0"})", false}};
    for (const auto& [text, closed] : cases) {
        EXPECT_EQ(isClosedPosition(*json(text).asObject()), closed) << text;
    }
}

} // namespace
} // namespace RobinhoodKit
