// Parsing JSON text: valid documents, the errors for invalid ones, the depth
// limit, duplicate keys and numbers beyond a double's precision.
#include "platform/Coding/DecimalJson.h"
#include "platform/Coding/JsonParser.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Coding::Json;

// Reads the members back in iteration order as well as by key, because a container that sorted its
// keys would give a, m, n, z and still pass each lookup by name.
TEST(JsonParserTests, ValidDocumentsKeepTheirValuesAndMemberOrder) {
    const auto json = Coding::parseJson(R"( {"z":1,"a":[true,false,null],"m":{"k":"v"},"n":-2.5e3} )");
    ASSERT_TRUE(json.has_value());
    std::vector<std::string> keys;
    for (const auto& [key, value] : json->items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m", "n"}));
    EXPECT_EQ((*json)["a"], Json::parse("[true,false,null]"));
    EXPECT_EQ((*json)["n"].get<double>(), -2500.0);
    // A whole number without a minus sign is stored as unsigned, so code that tests the number
    // kind sees 1 as unsigned, not signed.
    EXPECT_TRUE((*json)["z"].is_number_unsigned());
}

TEST(JsonParserTests, InvalidDocumentsAreDataCorruptedErrors) {
    // The elements are std::string rather than char pointers so that the last two can carry a NUL
    // byte. Their explicit lengths matter: without the 3, the text would end at the NUL and become
    // the valid document {}.
    const std::string documents[] = {
        "", " ", "{", "[1,2", R"({"a":)", R"({"a":1,})", "[1,]", "tru", "nul", "01", "1.", "-", "+1",
        R"({"a" 1})", "{'a':1}", "[1 2]", "\"abc", "\"\xff\"", R"("\ud800")", "\"a\x01\"", "1e999",
        "{} x", "{}{}", "NaN", "Infinity", "[1]]",
        std::string("{}\0", 3), std::string("[1,\0 2]", 7),
    };
    for (const auto& document : documents) {
        SCOPED_TRACE(document);
        const auto json = Coding::parseJson(document);
        // Stops the test here on an unexpected success, since the lines below read error(), which
        // a successful result does not hold.
        ASSERT_FALSE(json.has_value());
        EXPECT_EQ(json.error().kind, Coding::DecodingError::Kind::dataCorrupted);
        // rfind with start position 0 can match at the very beginning and nowhere else, so this is
        // a starts-with test. The text after the prefix is left open and is printed on a mismatch.
        EXPECT_EQ(json.error().debugDescription.rfind("The given data was not valid JSON. ", 0), 0u)
            << json.error().debugDescription;
        EXPECT_TRUE(json.error().codingPath.empty());
    }
}

TEST(JsonParserTests, NestingIsLimitedToTheConfiguredDepth) {
    struct Case {
        std::size_t depth;
        std::size_t limit;
        bool accepted;
    };
    // The limit is inclusive: 512 levels pass a limit of 512 and 513 do not. The 100000 row goes
    // far beyond it and must come back as an ordinary error, where a reader that recursed through
    // all levels first could run out of stack.
    const Case cases[] = {{512, 512, true}, {513, 512, false}, {3, 2, false}, {2, 2, true}, {100000, 512, false}};
    for (const auto& testCase : cases) {
        // Arrays and objects must count alike. Depth 2 builds [[0]] in the first round and
        // {"a":{"a":0}} in the second.
        for (const bool objects : {false, true}) {
            SCOPED_TRACE(std::to_string(testCase.depth) + (objects ? " objects" : " arrays"));
            std::string document;
            for (std::size_t i = 0; i < testCase.depth; ++i) {
                document += objects ? R"({"a":)" : "[";
            }
            // The innermost value is needed because an object member cannot end after its colon. A
            // scalar adds no level, so [[0]] still passes a limit of 2.
            document += "0";
            for (std::size_t i = 0; i < testCase.depth; ++i) {
                document += objects ? "}" : "]";
            }
            const auto json = Coding::parseJson(document, {.maxDepth = testCase.limit});
            EXPECT_EQ(json.has_value(), testCase.accepted);
            if (!json) {
                EXPECT_NE(json.error().debugDescription.find("nest deeper than"), std::string::npos);
            }
        }
    }
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(Coding::parseJson(R"(["[[[[[", "{{{{"])", {.maxDepth = 1}).has_value());
}

TEST(JsonParserTests, DuplicateKeysKeepTheFirstPositionAndTheLastValue) {
    // Small objects resolve duplicates as they come, large ones when they
    // close; both must give the same object.
    for (const int members : {3, 100}) {
        SCOPED_TRACE(members);
        std::string document = R"({"dup":1,)";
        std::string expected = R"({"dup":3,)";
        // For 3 members the document reads dup:1, k0:0, k1:1, dup:2, k1:"again", k2:2, dup:3,
        // last:true, and the expected object is dup:3, k0:0, k1:"again", k2:2, last:true. Member
        // counts must be at least 2, or the repeated k1 would have no earlier k1 to replace.
        for (int i = 0; i < members; ++i) {
            const std::string member = "\"k" + std::to_string(i) + "\":" + std::to_string(i);
            document += member + ",";
            expected += (i == 1 ? std::string(R"("k1":"again")") : member) + ",";
            if (i == members / 2) {
                document += R"("dup":2,"k1":"again",)";
            }
        }
        document += R"("dup":3,"last":true})";
        expected += R"("last":true})";
        const auto json = Coding::parseJson(document);
        ASSERT_TRUE(json.has_value());
        // The expected text has no duplicates itself, so parsing it settles nothing in advance.
        // Comparing dumps makes a moved member fail as well as a wrong value.
        EXPECT_EQ(json->dump(), Json::parse(expected).dump());
    }
}

TEST(JsonParserTests, ObjectsWithVeryManyKeysParseQuickly) {
    std::string document = "{";
    for (int i = 0; i < 200000; ++i) {
        document += "\"key" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    }
    document += R"("last":0})";
    // The clock starts after the document is built, so string building does not count against the
    // time limit. A steady clock is not moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    const auto json = Coding::parseJson(document);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(json->size(), 200001u);
    // A quadratic search for duplicates would take minutes here.
    EXPECT_LT(elapsed, std::chrono::seconds(5));
}

TEST(JsonParserTests, NumbersBeyondDoublePrecisionKeepTheirExactText) {
    struct Case {
        std::string text;
        bool keptAsText;
    };
    // Text is kept when the double would lose digits. 0.30000000000000004 is already the shortest
    // text of its double, and the trailing zeros of 1.0000000000000000000 carry no value, so both
    // become plain numbers. 4.9406564584124654e-324 is kept because its double is written back as
    // 5e-324.
    const Case cases[] = {
        {"12345678901234567890.5", true},
        {"0.1000000000000000000001", true},
        {"123456789012345678901234567890", true},
        {"0.1", false},
        {"0.30000000000000004", false},
        {"1.0000000000000000000", false},
        {"123456789012345.6", false},
        {"1e-320", false},
        {"4.9406564584124654e-324", true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        const auto json = Coding::parseJson(testCase.text);
        ASSERT_TRUE(json.has_value());
        EXPECT_EQ(Coding::detail::isDecimalText(*json), testCase.keptAsText);
        // Both forms, kept text and plain number, must convert to a decimal. The exact comparison
        // below is limited to the kept ones.
        const auto decimal = Coding::decimalFromJson(*json);
        ASSERT_TRUE(decimal.has_value());
        if (testCase.keptAsText) {
            EXPECT_EQ(*decimal, *Coding::Decimal::parse(testCase.text));
        }
        // With precision keeping switched off, the same texts must all become ordinary numbers,
        // including those that were kept as text above.
        const auto plain = Coding::parseJson(testCase.text, {.preserveNumberPrecision = false});
        ASSERT_TRUE(plain.has_value());
        EXPECT_TRUE(plain->is_number());
    }
}

} // namespace
