// Generic equality and hashing of coded values, the streaming hasher, and
// text compared by canonical equivalence.
#include "TestRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace CodingTestTypes;
using Coding::Hasher;
using Coding::TextComparison;

// The two spellings show the same word but differ in bytes and length, five against six. They are
// shared by the tests of text comparison below.
const std::string precomposed = "caf\xc3\xa9";  // é as U+00E9
const std::string decomposed = "cafe\xcc\x81";  // e followed by U+0301

TEST(HasherTests, EqualSequencesHashEqualAndCallBoundariesCount) {
    // Each call feeds a fresh Hasher, so two results differ only through what the lambda fed in.
    auto hashOf = [](auto feed) {
        Hasher hasher;
        feed(hasher);
        return hasher.finalize();
    };
    const auto abc = hashOf([](Hasher& h) { h.combineBytes("abc", 3); });
    EXPECT_EQ(abc, hashOf([](Hasher& h) { h.combineBytes("abc", 3); }));
    EXPECT_NE(abc, hashOf([](Hasher& h) { h.combineBytes("abd", 3); }));
    // The same three bytes split over two calls have to give another hash, so callers cannot
    // regroup their calls without changing the result.
    EXPECT_NE(abc, hashOf([](Hasher& h) {
                  h.combineBytes("ab", 2);
                  h.combineBytes("c", 1);
              }));
    // A trailing zero byte must count. A hash that merely pads its last block with zeros would see
    // both inputs as the same.
    EXPECT_NE(hashOf([](Hasher& h) { h.combineBytes("ab", 2); }),
              hashOf([](Hasher& h) { h.combineBytes("ab\0", 3); }));
    // Both sides join to "abc". Without the boundary, two neighbouring text members could trade
    // characters and keep the same hash.
    EXPECT_NE(hashOf([](Hasher& h) {
                  h.combineText("ab");
                  h.combineText("c");
              }),
              hashOf([](Hasher& h) {
                  h.combineText("a");
                  h.combineText("bc");
              }));
    // Even empty text has to change the state, otherwise it could not be told from no input at
    // all.
    EXPECT_NE(hashOf([](Hasher&) {}), hashOf([](Hasher& h) { h.combineText(""); }));
    EXPECT_NE(hashOf([](Hasher& h) { h.combineInt64(1); }), hashOf([](Hasher& h) { h.combineInt64(2); }));
    EXPECT_NE(Hasher(1).finalize(), Hasher(2).finalize());
}

TEST(HasherTests, LongInputsDependOnEveryByte) {
    std::string text(1000, 'x');
    Hasher reference;
    reference.combineText(text);
    // The positions cover the first byte, both sides of the boundary at eight bytes, the middle
    // and the last byte, where a hasher that works in blocks is most likely to skip input.
    for (std::size_t position : {0u, 7u, 8u, 500u, 999u}) {
        std::string changed = text;
        changed[position] = 'y';
        Hasher hasher;
        hasher.combineText(changed);
        EXPECT_NE(hasher.finalize(), reference.finalize()) << position;
    }
}

TEST(HasherTests, ACopyForksTheStateAndFinalizingDoesNotConsumeIt) {
    Hasher original;
    original.combineInt32(5);
    Hasher copy = original;
    EXPECT_EQ(copy.finalize(), original.finalize());
    // Only the copy is fed here, so the difference shows that the two share no state after the
    // copy.
    copy.combineInt32(6);
    EXPECT_NE(copy.finalize(), original.finalize());
    const auto first = original.finalize();
    EXPECT_EQ(original.finalize(), first);
}

// 0.0 and -0.0 compare equal but differ in their sign bit. Hashing the raw bits would give equal
// values different hashes.
TEST(HasherTests, NegativeZeroHashesAsZero) {
    Hasher positive;
    positive.combineDouble(0.0);
    Hasher negative;
    negative.combineDouble(-0.0);
    EXPECT_EQ(positive.finalize(), negative.finalize());
    Hasher one;
    one.combineDouble(1.0);
    EXPECT_NE(one.finalize(), positive.finalize());
}

// Stored content hashes depend on exactly what each kind feeds the hasher, so
// the sequence is pinned here, rebuilt step by step through the Hasher.
TEST(HashingTests, ValuesFeedTheHasherInTheDocumentedSequence) {
    const Lists lists{.required = {4, 5}, .gaps = std::vector<std::optional<std::int32_t>>{std::nullopt, 6}};
    Hasher expected;
    // The required list has no presence byte and starts with its count, 2, followed by the
    // elements.
    expected.combineInt64(2);
    expected.combineInt32(4);
    expected.combineInt32(5);
    // An optional member feeds 1 when present, followed by its content, or a lone 0 when absent.
    // Elements of a list follow the same rule, so gaps gives 1, count 2, 0 for the empty element,
    // then 1 and 6.
    expected.combineUInt8(1);
    expected.combineInt64(2);
    expected.combineUInt8(0);
    expected.combineUInt8(1);
    expected.combineInt32(6);
    EXPECT_EQ(Coding::hashValue(lists), expected.finalize());

    // A map hashes its entries on copies of the state reached before it.
    const Catalog catalog{.counts = {{"a", 1}, {"b", 2}}, .leaves = std::nullopt};
    Hasher catalogHasher;
    catalogHasher.combineText("before");
    std::uint64_t entries = 0;
    for (const auto& [key, value] : catalog.counts) {
        Hasher entry = catalogHasher;
        entry.combineText(key);
        entry.combineInt32(value);
        // XOR gives the same result in any order, which is what makes the map's hash independent
        // of entry order. Key and value go through one hasher, so each pair stays tied together.
        entries ^= entry.finalize();
    }
    // The entries enter the main hasher as one number, with no count before it. The zero byte
    // after it is for the absent leaves.
    catalogHasher.combineUInt64(entries);
    catalogHasher.combineUInt8(0);
    // Starts from a state that already holds text, because a map hashed with an empty hasher would
    // not show whether its entries begin from the state before it.
    Hasher prefixed;
    prefixed.combineText("before");
    Coding::hashAppend(prefixed, catalog);
    EXPECT_EQ(prefixed.finalize(), catalogHasher.finalize());

    // A one-of feeds the number of its alternative, here 1 for Square, as a 64-bit integer ahead
    // of the alternative's content.
    Hasher shape;
    shape.combineInt64(1);
    shape.combineDouble(2.5);
    EXPECT_EQ(Coding::hashValue(Shape{Square{2.5}}), shape.finalize());

    // Scalars: int32, int64, real, single, flag, text, decimal absent; then
    // the two enumerations by raw value; raw absent.
    Hasher enumerations;
    for (int absent = 0; absent < 7; ++absent) {
        enumerations.combineUInt8(0);
    }
    enumerations.combineUInt8(1);
    // Enumerations feed their raw value, not their underlying number: text for PutCall, and a
    // 64-bit integer for Priority.
    enumerations.combineText("CALL");
    enumerations.combineUInt8(1);
    enumerations.combineInt64(10);
    enumerations.combineUInt8(0);
    EXPECT_EQ(Coding::hashValue(Scalars{.putCall = PutCall::call, .priority = Priority::high}), enumerations.finalize());
}

// Follows the rules of floating-point comparison, so a record holding NaN is not equal to another
// with the same NaN. The hash is checked only for equal pairs, where it must agree.
TEST(EqualityTests, DoublesCompareAsNumbers) {
    struct Case {
        double a;
        double b;
        bool equal;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {{0.0, -0.0, true}, {nan, nan, false}, {1.5, 1.5, true}, {1.5, 1.25, false}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(std::to_string(testCase.a) + " vs " + std::to_string(testCase.b));
        const Scalars a{.real = testCase.a};
        const Scalars b{.real = testCase.b};
        EXPECT_EQ(Coding::equal(a, b), testCase.equal);
        if (testCase.equal) {
            EXPECT_EQ(Coding::hashValue(a), Coding::hashValue(b));
        }
    }
}

TEST(EqualityTests, RecordsCompareMemberByMemberAndHashConsistently) {
    struct Case {
        std::string name;
        Scalars a;
        Scalars b;
        bool equal;
    };
    // Some pairs differ only in form: 1.50 and 1.5 are one decimal. The large integers guard the
    // opposite mistake: 9007199254740993 rounds to 9007199254740992 as a double, so comparing
    // through double would call them equal.
    const std::vector<Case> cases = {
        {"both empty", {}, {}, true},
        {"absent versus empty text", {}, {.text = ""}, false},
        {"absent versus zero", {}, {.int32 = 0}, false},
        {"same members", {.int32 = 1, .text = "x"}, {.int32 = 1, .text = "x"}, true},
        {"one member differs", {.int32 = 1, .text = "x"}, {.int32 = 2, .text = "x"}, false},
        {"same value in different members", {.int32 = 1}, {.int64 = 1}, false},
        {"enumerations", {.putCall = PutCall::call}, {.putCall = PutCall::put}, false},
        {"decimals with different text", {.decimal = Coding::Decimal::parse("1.50").value()},
         {.decimal = Coding::Decimal::parse("1.5").value()}, true},
        {"raw json in different member order", {.raw = Coding::Json::parse(R"({"a":1,"b":[true]})")},
         {.raw = Coding::Json::parse(R"({"b":[true],"a":1})")}, true},
        {"raw json numbers in different forms", {.raw = Coding::Json::parse("[7, 0.5]")},
         {.raw = Coding::Json::parse("[7.0, 5e-1]")}, true},
        {"raw json integer beyond double precision", {.raw = Coding::Json::parse("9007199254740993")},
         {.raw = Coding::Json::parse("9007199254740992.0")}, false},
        {"raw json string versus number", {.raw = Coding::Json("1")}, {.raw = Coding::Json(1)}, false},
        {"raw json array order", {.raw = Coding::Json::parse("[1,2]")}, {.raw = Coding::Json::parse("[2,1]")},
         false},
        {"raw json member values", {.raw = Coding::Json::parse(R"({"a":1,"b":2})")},
         {.raw = Coding::Json::parse(R"({"a":1,"b":3})")}, false},
        {"raw json member values in different order", {.raw = Coding::Json::parse(R"({"a":1,"b":2})")},
         {.raw = Coding::Json::parse(R"({"b":3,"a":1})")}, false},
        {"raw json member names", {.raw = Coding::Json::parse(R"({"a":1})")}, {.raw = Coding::Json::parse(R"({"b":1})")},
         false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(Coding::equal(testCase.a, testCase.b), testCase.equal);
        // Compares the other way round too, so a check that looks only at the members of its first
        // argument would be caught.
        EXPECT_EQ(Coding::equal(testCase.b, testCase.a), testCase.equal);
        if (testCase.equal) {
            EXPECT_EQ(Coding::hashValue(testCase.a), Coding::hashValue(testCase.b));
        } else {
            // Hashing in general allows unequal values to collide, but these pairs are fixed, and
            // a collision here would most likely mean that a member or its position is not being
            // fed in.
            EXPECT_NE(Coding::hashValue(testCase.a), Coding::hashValue(testCase.b));
        }
    }
}

TEST(EqualityTests, ContainersAndOneOfsCompareByContent) {
    EXPECT_TRUE(Coding::equal(Shape{Circle{1}}, Shape{Circle{1}}));
    // Both hold the same number, so only the choice of alternative tells them apart, in equality
    // and in the hash below.
    EXPECT_FALSE(Coding::equal(Shape{Circle{1}}, Shape{Square{1}}));
    EXPECT_NE(Coding::hashValue(Shape{Circle{1}}), Coding::hashValue(Shape{Square{1}}));
    EXPECT_TRUE(Coding::equal(Pet{Cat{"Cat", 3}}, Pet{Cat{"Cat", 3}}));
    EXPECT_FALSE(Coding::equal(Pet{Cat{"Cat", 3}}, Pet{Cat{"Cat", 4}}));
    // One list is the start of the other, so a comparison that stops at the shorter length would
    // wrongly succeed.
    EXPECT_FALSE(Coding::equal(std::vector<std::int32_t>{1, 2}, std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_NE(Coding::hashValue(std::vector<std::int32_t>{1, 2}), Coding::hashValue(std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_NE(Coding::hashValue(std::vector<std::int32_t>{1, 2}), Coding::hashValue(std::vector<std::int32_t>{2, 1}));
    EXPECT_TRUE(Coding::equal(Point{1, 2}, Point{1, 2}));
    EXPECT_EQ(Coding::hashValue(Point{1, 2}), Coding::hashValue(Point{1, 2}));
    EXPECT_NE(Coding::hashValue(Point{1, 2}), Coding::hashValue(Point{2, 1}));
}

TEST(EqualityTests, MapsHashIndependentlyOfEntryOrder) {
    // The same entries reach the map in its own (sorted) order either way,
    // but raw Json objects keep their order, and normalised keys sort
    // differently from the keys as written.
    const Coding::Json ab = Coding::Json::parse(R"({"a":1,"b":{"x":[1],"y":null}})");
    const Coding::Json ba = Coding::Json::parse(R"({"b":{"y":null,"x":[1]},"a":1})");
    EXPECT_EQ(Coding::hashValue(ab), Coding::hashValue(ba));

    // By bytes, "cafz" sorts before the precomposed key, whose fourth byte is 0xc3, but after the
    // decomposed one, which goes on with "e". Walking both maps in step would therefore pair the
    // wrong entries.
    const std::map<std::string, std::int32_t> composedFirst = {{precomposed, 1}, {"cafz", 2}};
    const std::map<std::string, std::int32_t> decomposedFirst = {{decomposed, 1}, {"cafz", 2}};
    // Guards the setup: if both maps began with the same key, the checks below would no longer
    // cover differing order.
    ASSERT_NE(composedFirst.begin()->first, decomposedFirst.begin()->first);
    EXPECT_TRUE(Coding::equal(composedFirst, decomposedFirst, TextComparison::canonical));
    EXPECT_EQ(Coding::hashValue(composedFirst, TextComparison::canonical),
              Coding::hashValue(decomposedFirst, TextComparison::canonical));
    EXPECT_FALSE(Coding::equal(composedFirst, decomposedFirst));

    // Both maps have the same keys and the same values, only paired differently. Hashing keys
    // apart from values would make them look alike.
    const std::map<std::string, std::int32_t> swapped = {{"a", 2}, {"b", 1}};
    const std::map<std::string, std::int32_t> straight = {{"a", 1}, {"b", 2}};
    EXPECT_FALSE(Coding::equal(swapped, straight));
    EXPECT_NE(Coding::hashValue(swapped), Coding::hashValue(straight));
}

TEST(EqualityTests, CanonicallyEquivalentTextIsEqualOnlyUnderTheCanonicalPolicy) {
    const Scalars a{.text = precomposed};
    const Scalars b{.text = decomposed};
    // Without a policy argument text is compared by its bytes, so the two spellings are different
    // values with different hashes.
    EXPECT_FALSE(Coding::equal(a, b));
    EXPECT_NE(Coding::hashValue(a), Coding::hashValue(b));
    EXPECT_TRUE(Coding::equal(a, b, TextComparison::canonical));
    EXPECT_EQ(Coding::hashValue(a, TextComparison::canonical), Coding::hashValue(b, TextComparison::canonical));

    // The differing text stands both as member name and as value, so the canonical policy has to
    // reach into raw JSON in both places.
    const Scalars rawA{.raw = Coding::Json::object({{precomposed, precomposed}})};
    const Scalars rawB{.raw = Coding::Json::object({{decomposed, decomposed}})};
    EXPECT_FALSE(Coding::equal(rawA, rawB));
    EXPECT_TRUE(Coding::equal(rawA, rawB, TextComparison::canonical));
    EXPECT_EQ(Coding::hashValue(rawA, TextComparison::canonical), Coding::hashValue(rawB, TextComparison::canonical));
}

TEST(UnicodeTextTests, NormalizationComposesCanonicalSequences) {
    struct Case {
        std::string text;
        std::string nfc;
    };
    // The cases cover text to be composed, text already composed, a single character replaced by
    // its canonical equivalent, and Hangul, where the parts U+1100 and U+1161 join into U+AC00.
    const Case cases[] = {
        {decomposed, precomposed},
        {precomposed, precomposed},
        {"A\xcc\x8a", "\xc3\x85"},                  // A + ring above -> Å
        {"\xe2\x84\xab", "\xc3\x85"},               // Angstrom sign -> Å
        {"plain ascii", "plain ascii"},
        {"", ""},
        {"\xea\xb0\x80", "\xea\xb0\x80"},           // Hangul syllable stays
        {"\xe1\x84\x80\xe1\x85\xa1", "\xea\xb0\x80"}, // Hangul jamo compose
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        const auto nfc = Coding::normalizeNFC(testCase.text);
        ASSERT_TRUE(nfc.has_value());
        EXPECT_EQ(*nfc, testCase.nfc);
        EXPECT_TRUE(Coding::canonicallyEqual(testCase.text, testCase.nfc));
    }
    // Equivalence does not ignore accents: a plain "e" is not equal to text that contains an
    // accented one.
    EXPECT_FALSE(Coding::canonicallyEqual("e", precomposed));
}

TEST(UnicodeTextTests, InvalidUtf8IsAnErrorAndComparesByBytes) {
    // Each entry breaks a different rule of UTF-8: a byte that never occurs, a sequence cut short
    // after one byte, an overlong form, a surrogate, a code point above U+10FFFF, a three-byte
    // sequence missing its last byte, and a continuation byte with no start.
    const std::string invalid[] = {"\xff", "caf\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                                   "\xe2\x82", std::string("a\x80", 2)};
    for (const auto& text : invalid) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Coding::isValidUtf8(text));
        const auto nfc = Coding::normalizeNFC(text);
        ASSERT_FALSE(nfc.has_value());
        EXPECT_EQ(nfc.error(), Coding::TextError::invalidUtf8);
        // Normalising fails for this text, so comparison falls back to the bytes. Without that,
        // invalid text would not even equal itself.
        EXPECT_TRUE(Coding::canonicallyEqual(text, text));
        EXPECT_FALSE(Coding::canonicallyEqual(text, "x"));
        // The same fallback has to hold inside a record, where the canonical policy is applied to
        // a member.
        const Scalars record{.text = text};
        EXPECT_TRUE(Coding::equal(record, record, TextComparison::canonical));
    }
    // The other side of the limits: a four-byte character and U+FFFF, which is a noncharacter but
    // still well-formed UTF-8.
    EXPECT_TRUE(Coding::isValidUtf8("\xf0\x9f\x98\x80 \xef\xbf\xbf"));
}

} // namespace
