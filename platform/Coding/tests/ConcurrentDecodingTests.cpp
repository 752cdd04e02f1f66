// Splitting a JSON array into its elements, and decoding a long array on
// several threads: the same values, and the same errors, as decoding it whole.
#include "TestRecords.h"

#include "platform/Coding/ConcurrentDecoding.h"
#include "platform/Coding/JsonArrayElements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace CodingTestTypes;

// The elements are slices of the source text: white space around them is dropped, but quotes,
// escapes and inner spacing stay as written.
TEST(ConcurrentDecodingTests, SplitsOnlyTheTopLevelCommasOfAnArray) {
    struct Case {
        std::string text;
        std::vector<std::string> elements;
    };
    // The cases hide commas and brackets in strings and nested values. In the one with an escaped
    // quote the string goes on past it; in the one ending in two backslashes the second backslash
    // is itself escaped, so the next quote does close the string. The last case starts with a
    // UTF-8 byte order mark, which is skipped.
    const std::vector<Case> cases = {
        {"[]", {}},
        {" [ ] ", {}},
        {"[1]", {"1"}},
        {" [ 1 , \"a,]}\" ,{\"b\":[1,{\"c\":\"]\"}]} ,null]\n",
         {"1", "\"a,]}\"", "{\"b\":[1,{\"c\":\"]\"}]}", "null"}},
        {"[\"\\\"],[\", 2]", {"\"\\\"],[\"", "2"}},
        {"[\"a\\\\\",\"b\"]", {"\"a\\\\\"", "\"b\""}},
        {"\xEF\xBB\xBF[true]", {"true"}},
    };
    for (const auto& c : cases) {
        const auto split = Coding::splitJsonArray(c.text);
        ASSERT_TRUE(split) << c.text;
        EXPECT_EQ(std::vector<std::string>(split->begin(), split->end()), c.elements) << c.text;
    }
}

// Covers text that is no array, empty places between commas, text after the closing bracket,
// unclosed strings and arrays, and brackets that close the wrong kind, as in "[{]}".
TEST(ConcurrentDecodingTests, RefusesWhatItCannotSplitWithCertainty) {
    for (const std::string text : {"", "  ", "{}", "1", "[1,]", "[,1]", "[1,,2]", "[1] x", "[1][2]", "[\"abc]",
                                   "[1", "[{]}", "[1}", "[[1]"}) {
        EXPECT_FALSE(Coding::splitJsonArray(text)) << text;
    }
}

// The defaulted equality lets the tests compare whole vectors of rows.
struct Row {
    std::int32_t number = 0;
    std::string label;

    bool operator==(const Row&) const = default;
    static constexpr std::string_view codingTypeName = "Row";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("number", &Row::number), Coding::field("label", &Row::label));
};

// An array of rows whose labels hold the characters the split must see past;
// the row at badIndex has a number that is text.
std::string rowsText(int count, int badIndex = -1) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        // With the default badIndex of -1 no row matches, since i starts at 0. With 27, row 27
        // gets the text "one" where a number belongs.
        const auto number = i == badIndex ? "\"one\"" : std::to_string(i);
        text += (i ? ",\n" : "") + std::string(R"({"number": )") + number + R"(, "label": "row {)" +
                std::to_string(i) + R"(}, [\"x\"]"})";
    }
    return text + "]";
}

// Small limits, so that short arrays are enough to be shared out: 12 rows give four threads three
// each.
const Coding::ConcurrentDecoding fourSmallPieces{.threads = 4, .minimumElementsPerThread = 3};

TEST(ConcurrentDecodingTests, GivesTheValuesOfTheWholeDecodeInOrder) {
    // An empty array, one too short for two pieces of three, one that fills four pieces exactly,
    // and two lengths that four does not divide.
    for (const int count : {0, 5, 12, 13, 101}) {
        const auto text = rowsText(count);
        const auto whole = Coding::decode<std::vector<Row>>(text);
        const auto pieces = Coding::decodeArrayConcurrently<Row>(text, {}, fourSmallPieces);
        ASSERT_TRUE(whole && pieces) << count;
        EXPECT_EQ(*pieces, *whole) << count;
    }
}

TEST(ConcurrentDecodingTests, ReportsTheErrorOfTheWholeDecode) {
    // The first text is well-formed and fails in one row. The other two are not JSON at all: one
    // has a comma after the array, one an empty place between two commas.
    const std::vector<std::string> texts = {
        rowsText(40, 27),          // a bad member in element 27: its index in the whole array
        rowsText(40) + ",",        // not one JSON value
        "[" + std::string(30, ' ') + "{\"x\":1,\"y\":2},,{\"x\":1,\"y\":2}]",
    };
    for (const auto& text : texts) {
        const auto whole = Coding::decode<std::vector<Row>>(text);
        const auto pieces = Coding::decodeArrayConcurrently<Row>(text, {}, fourSmallPieces);
        ASSERT_FALSE(whole);
        ASSERT_FALSE(pieces);
        EXPECT_EQ(pieces.error().kind, whole.error().kind);
        // An error found in a piece must carry the index in the whole array. If 40 rows were cut
        // into four tens, row 27 would be number 7 of its piece.
        EXPECT_EQ(pieces.error().pathText(), whole.error().pathText());
        EXPECT_EQ(pieces.error().message(), whole.error().message());
    }
}

TEST(ConcurrentDecodingTests, KeepsTheNestingLimitOfTheWholeDocument) {
    // Each element nests two levels below the array: three in all.
    std::string text = "[";
    for (int i = 0; i < 20; ++i) {
        text += i ? ",[[1]]" : "[[1]]";
    }
    text += "]";
    // At limit 2 an element parsed alone would pass, as it nests only two levels, yet the whole
    // document has three and must fail.
    for (const std::size_t maxDepth : {2, 3, 4}) {
        Coding::DecoderOptions options;
        options.parse.maxDepth = maxDepth;
        // This type has one vector more than the element type below, which leaves out the outer
        // array.
        const auto whole = Coding::decode<std::vector<std::vector<std::vector<int>>>>(text, options);
        const auto pieces =
            Coding::decodeArrayConcurrently<std::vector<std::vector<int>>>(text, options, fourSmallPieces);
        EXPECT_EQ(pieces.has_value(), whole.has_value()) << maxDepth;
        // Fixes the expected outcome too, since the line above would also hold if both ways
        // ignored the limit.
        EXPECT_EQ(pieces.has_value(), maxDepth >= 3) << maxDepth;
    }
}

} // namespace
