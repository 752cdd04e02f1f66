// Request rendering: percent-encoding, path placeholders, query items in table
// order with their value forms, and the Accept header.
#include "TestOperation.h"

#include "platform/OpenAPIRuntime/UriCoding.h"

#include <gtest/gtest.h>

namespace {

using namespace RuntimeTestTypes;
using OpenAPIRuntime::AcceptableContentType;
using OpenAPIRuntime::AcceptHeaderEntry;

// Checks each pair in both directions, so encoding and decoding must stay exact inverses for these
// texts.
TEST(RequestRenderingTests, PercentEncodingKeepsOnlyUnreservedBytes) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    // The last case is one character of two UTF-8 bytes, which must come out as two separate
    // escapes.
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a/b", "a%2Fb"},
        {"SPY,QQQ", "SPY%2CQQQ"},
        {"$SPX", "%24SPX"},
        {"1+1=2&x?#", "1%2B1%3D2%26x%3F%23"},
        {"%", "%25"},
        {"\xC3\xA9", "%C3%A9"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        EXPECT_EQ(OpenAPIRuntime::percentEncode(testCase.text), testCase.encoded);
        EXPECT_EQ(OpenAPIRuntime::percentDecode(testCase.encoded), testCase.text);
    }
    // Malformed escapes must survive decoding unchanged: a "%" at the end, one followed by letters
    // that are not hexadecimal, and one with a single digit.
    EXPECT_EQ(OpenAPIRuntime::percentDecode("100%"), "100%");
    EXPECT_EQ(OpenAPIRuntime::percentDecode("%zz%4"), "%zz%4");
}

// The slash inside the first value must become "%2F"; left as it is, it would add a segment and
// shift the version number.
TEST(RequestRenderingTests, PathValuesFillThePlaceholdersLeftToRightAsSingleSegments) {
    Input input;
    input.path = {"a b/c", 7};
    input.query.text = "x";
    const auto request = makeRequest(input);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->path, "/items/a%20b%2Fc/versions/7?text=x");
}

TEST(RequestRenderingTests, QueryItemsFollowTheTableOrderAndAbsentOnesLeaveNoTrace) {
    Input input;
    input.path = {"i", 1};
    input.query.text = "SPY,QQQ";
    // Set out of table order on purpose.
    input.query.step = Step::five;
    input.query.price = 100;
    // False and zero are values, not absence, so both must still appear in the query.
    input.query.flag = false;
    input.query.count = 0;
    input.query.color = Color::darkBlue;
    input.query.colors = {Color::red, Color::darkBlue};
    // This many seconds after the epoch is 14:30:00 UTC on 5 March 2024; its colons are then
    // encoded as "%3A".
    input.query.since = Clock::fromEpochSeconds(1'709'649'000).value();
    const auto request = makeRequest(input);
    ASSERT_TRUE(request.has_value());
    // The list gives one pair for each element under the same name, and the whole price 100 is
    // written "100.0".
    EXPECT_EQ(request->path,
              "/items/i/versions/1?text=SPY%2CQQQ&flag=false&count=0&price=100.0&color=dark%20blue&step=5"
              "&colors=red&colors=dark%20blue&since=2024-03-05T14%3A30%3A00Z");
}

// An input whose query can be entirely absent, unlike Input in the cases above, which set the text
// each time.
struct OnlyOptional {
    struct Query {
        std::optional<std::string> symbol;
        std::vector<Color> colors;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("symbol", &Query::symbol), Coding::field("colors", &Query::colors));
    };
    Query query;
};

// Both members are left unset, so the path must come out exactly as given, without even a bare
// "?".
TEST(RequestRenderingTests, AnEmptyListAddsNoPairAndNoQueryMeansNoQuestionMark) {
    const auto empty = OpenAPIRuntime::makeRequest(OpenAPIRuntime::HttpMethod::get, "/quotes", OnlyOptional{}, {});
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->path, "/quotes");
    EXPECT_FALSE(empty->headerFields.contains("Accept"));
}

TEST(RequestRenderingTests, DoublesUseTheShortestTextThatReadsBack) {
    struct Case {
        double value;
        std::string text;
    };
    // Whole numbers keep a ".0", and 0.1 must not show the digits of its inexact binary form.
    const Case cases[] = {{100, "100.0"}, {0.5, "0.5"}, {1.5, "1.5"}, {-2, "-2.0"}, {0.1, "0.1"}};
    Input input;
    input.path = {"i", 1};
    input.query.text = "x";
    // One input serves all cases, as each turn overwrites the price and nothing else.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        input.query.price = testCase.value;
        const auto request = makeRequest(input);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->path, "/items/i/versions/1?text=x&price=" + testCase.text);
    }
}

// NaN has no text form, so makeRequest must return an error in place of a request with a missing
// or made-up price.
TEST(RequestRenderingTests, AValueWithNoTextFailsBeforeAnythingIsSent) {
    Input input;
    input.query.price = std::numeric_limits<double>::quiet_NaN();
    const auto request = makeRequest(input);
    ASSERT_FALSE(request.has_value());
    EXPECT_EQ(request.error().typeName(), "EncodingError");
}

// Quality is given in thousandths: 1000 is the full value and is left out, 500 becomes "q=0.500"
// and 5 becomes "q=0.005". The repeated JSON entry shows that duplicates are kept and the order is
// unchanged.
TEST(RequestRenderingTests, AcceptHeaderListsEveryEntryWithItsQuality) {
    EXPECT_EQ(OpenAPIRuntime::acceptHeaderValue(OpenAPIRuntime::defaultAccept()), "application/json");
    const std::vector<AcceptHeaderEntry> entries = {
        {AcceptableContentType::json(), 1000},
        {AcceptableContentType::other("text/plain"), 500},
        {AcceptableContentType::json(), 5},
    };
    EXPECT_EQ(OpenAPIRuntime::acceptHeaderValue(entries),
              "application/json, text/plain; q=0.500, application/json; q=0.005");

    Input input;
    input.headers.accept = {{AcceptableContentType::json(), 500}};
    const auto request = makeRequest(input);
    ASSERT_TRUE(request.has_value());
    // Looked up in lower case, while the other lookup in these tests uses "Accept".
    EXPECT_EQ(request->headerFields.value("accept"), "application/json; q=0.500");
}

// JSON is recognised whatever its letter case and equals the json() value, whereas another type
// keeps its text exactly as written.
TEST(RequestRenderingTests, ContentTypeTextsBecomeJsonOnlyForJson) {
    EXPECT_TRUE(AcceptableContentType::fromText("APPLICATION/JSON").isJson());
    EXPECT_EQ(AcceptableContentType::fromText("APPLICATION/JSON"), AcceptableContentType::json());
    const auto plain = AcceptableContentType::fromText("Text/Plain");
    EXPECT_FALSE(plain.isJson());
    EXPECT_EQ(plain.rawValue(), "Text/Plain");
    // Only one case is listed, so types made from other texts do not count among them.
    EXPECT_EQ(AcceptableContentType::allCases().size(), 1u);
}

} // namespace
