// Hostile and broken documents decoded into typed records: each one must come
// back as a DecodingError, never as a crash, an exception or a hang.
#include "TestRecords.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace CodingTestTypes;
using Kind = Coding::DecodingError::Kind;

// Reserves the full size first, since the largest case below joins a million pieces.
std::string repeated(std::string_view piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// One input and the kind of error it must give; the name appears in the trace when a check fails.
struct BadDocument {
    std::string name;
    std::string bytes;
    Kind kind;
};

// The kind splits the list in two. dataCorrupted marks text the parser must refuse whatever the
// target type, including nesting that is closed properly but too deep. The other kinds mark
// well-formed JSON that does not fit the record. The second test below relies on this split, so a
// new entry needs the right kind.
std::vector<BadDocument> badDocuments() {
    // The NUL case passes its length, 12 characters of JSON plus the NUL, because a plain literal
    // would stop at the NUL and leave a well-formed document. The nested wrong kind case fills in
    // the members ahead of leaves, so that the array given for c is what fails and not a missing
    // member.
    return {
        {"empty", "", Kind::dataCorrupted},
        {"white space", " \n\t", Kind::dataCorrupted},
        {"truncated object", R"({"text":"a","flag":tr)", Kind::dataCorrupted},
        {"truncated string", R"({"text":"abc)", Kind::dataCorrupted},
        {"truncated after key", R"({"text":)", Kind::dataCorrupted},
        {"truncated array", R"({"leaves":[{"c":1},)", Kind::dataCorrupted},
        {"trailing comma", R"({"text":"a",})", Kind::dataCorrupted},
        {"single quotes", "{'text':'a'}", Kind::dataCorrupted},
        {"bare word", "hello", Kind::dataCorrupted},
        {"two documents", "{}{}", Kind::dataCorrupted},
        {"invalid UTF-8", "{\"text\":\"\xc3\x28\"}", Kind::dataCorrupted},
        {"lone surrogate escape", R"({"text":"\udc00"})", Kind::dataCorrupted},
        {"bad escape", R"({"text":"\q"})", Kind::dataCorrupted},
        {"raw control character", "{\"text\":\"a\nb\"}", Kind::dataCorrupted},
        {"number overflow", R"({"real":1e400})", Kind::dataCorrupted},
        {"leading zero", R"({"int32":012})", Kind::dataCorrupted},
        {"NUL byte", std::string("{\"text\":\"a\"}\0", 13), Kind::dataCorrupted},
        {"array instead of record", "[]", Kind::typeMismatch},
        {"string instead of record", R"("Everything")", Kind::typeMismatch},
        {"null instead of record", "null", Kind::valueNotFound},
        {"wrong member kind", R"({"text":5})", Kind::typeMismatch},
        {"missing members", R"({})", Kind::keyNotFound},
        {"nested wrong kind", R"({"text":"","flag":true,"int32":1,"int64":1,"real":1,"single":1,"decimal":1,)"
                              R"("instant":1,"raw":1,"putCall":"PUT","priority":1,"leaves":[{"c":[]}]})",
         Kind::typeMismatch},
        {"10,000 nested arrays", repeated("[", 10'000), Kind::dataCorrupted},
        {"10,000 nested arrays, closed", repeated("[", 10'000) + repeated("]", 10'000), Kind::dataCorrupted},
        {"10,000 nested objects", repeated(R"({"a":)", 10'000), Kind::dataCorrupted},
        {"10,000 nested objects, closed", repeated(R"({"a":)", 10'000) + "1" + repeated("}", 10'000),
         Kind::dataCorrupted},
        {"1,000,000 nested arrays", repeated("[", 1'000'000), Kind::dataCorrupted},
        {"deep nesting inside a member", R"({"raw":)" + repeated("[", 600) + repeated("]", 600) + "}",
         Kind::dataCorrupted},
        {"10,000 closing brackets", repeated("]", 10'000), Kind::dataCorrupted},
    };
}

TEST(BadInputTests, BrokenDocumentsYieldDecodingErrors) {
    for (const auto& document : badDocuments()) {
        SCOPED_TRACE(document.name);
        const auto start = std::chrono::steady_clock::now();
        const auto record = Coding::decode<Everything>(document.bytes);
        // Must be an ASSERT: the lines below read the error, which exists only when decoding
        // failed.
        ASSERT_FALSE(record.has_value());
        EXPECT_EQ(record.error().kind, document.kind) << record.error().message();
        EXPECT_FALSE(record.error().debugDescription.empty());
        // Bounds slow work, such as time growing with the square of the nesting depth. It is
        // checked after decode returns, so it measures a slow decode but cannot interrupt an
        // endless one.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
}

TEST(BadInputTests, DocumentsThatAreNotJsonFailForEveryTargetType) {
    for (const auto& document : badDocuments()) {
        // Well-formed documents are skipped because they may suit these targets: "[]" is a good
        // empty vector, and "{}" is a good map and a good Json value.
        if (document.kind != Kind::dataCorrupted) {
            continue;
        }
        SCOPED_TRACE(document.name);
        EXPECT_FALSE(Coding::decode<std::vector<QuoteEquity>>(document.bytes).has_value());
        EXPECT_FALSE(Coding::decode<Tree>(document.bytes).has_value());
        EXPECT_FALSE(Coding::decode<Coding::Json>(document.bytes).has_value());
        using JsonMap = std::map<std::string, Coding::Json>;
        // The alias keeps the comma between the map's template arguments out of the macro call,
        // where the preprocessor would take it for a separator between macro arguments.
        EXPECT_FALSE(Coding::decode<JsonMap>(document.bytes).has_value());
    }
}

// The document is one object, so every shorter prefix lacks the final brace. The error must
// therefore be dataCorrupted each time, and never keyNotFound for members that were cut off.
TEST(BadInputTests, EveryPrefixOfAValidDocumentIsHandled) {
    // Holds escapes, nested values and numbers at the edge of precision, so that cuts fall inside
    // each of them. 9007199254740993 is 2^53 + 1, which a double cannot hold exactly.
    const std::string document =
        R"({"text":"caf\u00e9 \"q\"","flag":true,"int32":-5,"int64":9007199254740993,"real":1.5e-7,)"
        R"("single":0.25,"decimal":12345678901234567890.5,"instant":731341800.5,"raw":{"a":[null,{}]},)"
        R"("putCall":"CALL","priority":10,"leaves":[{"c":1}],"table":{"x":1},"shape":{"side":2},)"
        R"("pet":{"petType":"Cat","lives":3},"point":[1,2],"gaps":[null,1]})";
    // Shows that the whole text decodes; otherwise a mistake in it would make every prefix fail
    // and the loop would prove nothing.
    ASSERT_TRUE(Coding::decode<Everything>(document).has_value());
    // Starts at the empty text and stops one byte short of the whole document, which is valid.
    for (std::size_t length = 0; length < document.size(); ++length) {
        const auto record = Coding::decode<Everything>(std::string_view(document).substr(0, length));
        ASSERT_FALSE(record.has_value()) << length;
        ASSERT_EQ(record.error().kind, Kind::dataCorrupted) << length;
    }
}

// Tries each replacement at each position. Some results are still good documents, for example when
// a digit becomes 0 or the new byte equals the old one, so the test accepts either outcome but
// asks for a description with each failure.
TEST(BadInputTests, SingleByteCorruptionsNeverCrash) {
    const std::string document =
        R"({"text":"a","flag":false,"int32":1,"int64":2,"real":3.5,"single":4,"decimal":0.1,"instant":5,)"
        R"("raw":[1,"x"],"putCall":"PUT","priority":5,"leaves":[],"table":{},"shape":{"text":""},)"
        R"("pet":{"petType":"Dog","bark":""},"point":[0,0],"gaps":[]})";
    // Structural characters, pieces of numbers and escapes, a NUL, and two bytes that are invalid
    // UTF-8 on their own: 0xff never occurs in UTF-8, and 0x80 is a continuation byte without a
    // lead.
    const char replacements[] = {'{', '}', '[', ']', '"', '\\', ',', ':', '0', '-', 'e', '.', 'n', ' ', '\x00',
                                 '\xff', '\x80'};
    std::size_t decoded = 0;
    std::size_t failed = 0;
    for (std::size_t position = 0; position < document.size(); ++position) {
        for (const char replacement : replacements) {
            // A fresh copy each time, so that no more than one byte differs from the good
            // document.
            std::string corrupted = document;
            corrupted[position] = replacement;
            const auto record = Coding::decode<Everything>(corrupted);
            if (record.has_value()) {
                ++decoded;
            } else {
                ++failed;
                ASSERT_FALSE(record.error().debugDescription.empty());
            }
        }
    }
    EXPECT_EQ(decoded + failed, document.size() * std::size(replacements));
    // A decoder that let most damaged documents through would fail here.
    EXPECT_GT(failed, decoded);
}

} // namespace
