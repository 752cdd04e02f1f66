// Property: any value encoded and decoded again (through text, with matching
// options) equals the original, for generated values of every member type.
#include "TestRecords.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

namespace {

using namespace CodingTestTypes;

// Generates values from a fixed seed, so a failure reproduces.
class Generator {
public:
    // The engine is the only state, and every helper draws from it, so the seed fixes the whole
    // sequence. Adding, removing or reordering a draw changes all values that come after it.
    explicit Generator(std::uint64_t seed) : random_(seed) {}

    // Both bounds are inclusive, and low must not exceed high. Callers rely on this: coin() asks
    // for 0 to 1, and an index into n items needs an upper bound of n - 1.
    std::int64_t integer(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
    }
    bool coin() { return integer(0, 1) == 1; }

    // Joins 0 to 12 pieces. Each piece is a complete UTF-8 sequence, so any joined text is valid
    // UTF-8. The pieces cover characters JSON must escape, JSON punctuation, and one accented
    // letter both as a single code point and as a letter plus combining mark, which are different
    // bytes and must stay different.
    std::string text() {
        static const std::vector<std::string> pieces = {
            "a", "Z", "0", " ", "/", "\"", "\\", "\n", "\t", std::string(1, '\x01'), "\xc3\xa9", "e\xcc\x81",
            "\xe2\x82\xac", "\xf0\x9f\x98\x80", "{", "]", ":", ","};
        std::string result;
        const auto length = integer(0, 12);
        for (std::int64_t i = 0; i < length; ++i) {
            result += pieces[static_cast<std::size_t>(integer(0, static_cast<std::int64_t>(pieces.size()) - 1))];
        }
        return result;
    }

    // Mixes three kinds of number: hundredths (a draw of 12345 gives 123.45), whole numbers up to
    // 2^53, the limit to which a double holds every integer exactly, and random bit patterns. The
    // default branch takes draws 2 and 3, so half of the values are bit patterns, which reach
    // extreme exponents and subnormals.
    double finiteDouble() {
        switch (integer(0, 3)) {
        case 0:
            return static_cast<double>(integer(-1'000'000, 1'000'000)) / 100.0;
        case 1:
            return static_cast<double>(integer(-(std::int64_t{1} << 53), std::int64_t{1} << 53));
        default: {
            double value = 0;
            // Infinities and NaNs are drawn again, because JSON has no number for them and a NaN
            // would not compare equal to itself.
            do {
                value = std::bit_cast<double>(static_cast<std::uint64_t>(random_()));
            } while (!std::isfinite(value));
            return value;
        }
        }
    }

    // The cast keeps the low 32 bits of the 64-bit draw, and each pattern that is not finite is
    // replaced by a new draw.
    float finiteFloat() {
        float value = 0;
        do {
            value = std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
        } while (!std::isfinite(value));
        return value;
    }

    // Builds text such as "-007e-3" and parses it: 1 to 38 digits with an exponent from -60 to 60.
    // Leading zeros and a negative zero can occur, so the parsed value need not have as many
    // significant digits as were drawn.
    Coding::Decimal decimal() {
        std::string digits = integer(0, 1) ? "-" : "";
        const auto count = integer(1, 38);
        for (std::int64_t i = 0; i < count; ++i) {
            digits += static_cast<char>('0' + integer(0, 9));
        }
        digits += 'e';
        digits += std::to_string(integer(-60, 60));
        return Coding::Decimal::parse(digits).value();
    }

    Clock::Instant instant() {
        // 1900-2150 to the microsecond.
        return Clock::fromEpochMicroseconds(integer(-2'208'988'800'000'000, 5'680'000'000'000'000));
    }

    // Below depth 3 a draw may be a container; at depth 3 the range shrinks to 0 to 4, which
    // leaves only scalars. That bounds the recursion to three nested containers around a scalar.
    Coding::Json json(int depth = 0) {
        switch (integer(0, depth > 2 ? 4 : 6)) {
        case 0:
            return nullptr;
        case 1:
            return coin();
        case 2:
            return integer(INT64_MIN, INT64_MAX);
        case 3:
            return finiteDouble();
        case 4:
            return text();
        case 5: {
            Coding::Json array = Coding::Json::array();
            for (auto i = integer(0, 3); i > 0; --i) {
                array.push_back(json(depth + 1));
            }
            return array;
        }
        default: {
            Coding::Json object = Coding::Json::object();
            for (auto i = integer(0, 3); i > 0; --i) {
                // Keys may repeat or be empty. A repeated key overwrites the earlier value, so
                // three draws can leave fewer than three members.
                object[text()] = json(depth + 1);
            }
            return object;
        }
        }
    }

    Shape shape() {
        switch (integer(0, 2)) {
        case 0:
            return Circle{finiteDouble()};
        case 1:
            return Square{finiteDouble()};
        default:
            return Label{text()};
        }
    }

    // The petType given here must be a name listed in PetMapping for that type. Dog has two such
    // names, and both are drawn so that the one used has to survive the trip.
    Pet pet() {
        if (coin()) {
            return Cat{"Cat", static_cast<std::int32_t>(integer(0, 9))};
        }
        return Dog{coin() ? "Dog" : "Puppy", text()};
    }

    // Sets every member of Everything. A member added there also needs a line here, or the round
    // trips would only see its default value.
    Everything everything() {
        Everything value;
        value.text = text();
        value.flag = coin();
        value.int32 = static_cast<std::int32_t>(integer(INT32_MIN, INT32_MAX));
        value.int64 = integer(INT64_MIN, INT64_MAX);
        value.real = finiteDouble();
        value.single = finiteFloat();
        value.decimal = decimal();
        value.instant = instant();
        value.raw = json();
        value.putCall = coin() ? PutCall::put : PutCall::call;
        // The bound 2 matches the three cases of Priority and has to grow with them.
        value.priority = Coding::allCases<Priority>()[static_cast<std::size_t>(integer(0, 2))];
        if (coin()) {
            value.maybeText = text();
        }
        if (coin()) {
            value.maybeReal = finiteDouble();
        }
        for (auto i = integer(0, 4); i > 0; --i) {
            value.leaves.push_back(Leaf{static_cast<std::int32_t>(integer(INT32_MIN, INT32_MAX))});
        }
        for (auto i = integer(0, 4); i > 0; --i) {
            value.table[text()] = finiteDouble();
        }
        value.shape = shape();
        value.pet = pet();
        value.point = Point{finiteDouble(), finiteDouble()};
        for (auto i = integer(0, 4); i > 0; --i) {
            // The explicit optional type gives both arms of the conditional a common type. Empty
            // entries must keep their position among the others.
            value.gaps.push_back(coin() ? std::optional<std::int64_t>(integer(INT64_MIN, INT64_MAX)) : std::nullopt);
        }
        return value;
    }

private:
    std::mt19937_64 random_;
};

struct Layout {
    std::string name;
    Coding::WriteOptions write;
};

// Decoding gets no layout options, so one reader must accept all three layouts. The generator
// lives outside the layout loop, so each layout is tried with 300 different values, 900 in all.
TEST(RoundTripTests, EncodedValuesDecodeToEqualValuesInEveryLayout) {
    const std::vector<Layout> layouts = {
        {"compact", {}},
        {"sorted pretty", {.keyOrder = Coding::WriteOptions::KeyOrder::sorted, .pretty = true}},
        {"pretty colon, slashes unescaped, suffixed numbers",
         {.pretty = true,
          .prettySeparator = Coding::WriteOptions::PrettySeparator::colon,
          .escapeSlashes = false,
          .wholeNumberSuffix = true}},
    };
    Generator generator(20240305);
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        for (int i = 0; i < 300; ++i) {
            const Everything original = generator.everything();
            const auto text = Coding::encode(original, {}, layout.write);
            ASSERT_TRUE(text.has_value()) << text.error().debugDescription;
            const auto decoded = Coding::decode<Everything>(*text);
            ASSERT_TRUE(decoded.has_value()) << *text << "\n" << decoded.error().message();
            ASSERT_TRUE(Coding::equal(*decoded, original)) << *text;
            // Equal values must also hash equally, which matters when they serve as keys in hashed
            // containers.
            ASSERT_EQ(Coding::hashValue(*decoded), Coding::hashValue(original)) << *text;
            // Writing the decoded value again gives the same text.
            ASSERT_EQ(Coding::encode(*decoded, {}, layout.write), text);
        }
    }
}

// Takes the same kind of values through the Json tree only, so a failure here points to the
// conversion of members and not to writing or parsing text.
TEST(RoundTripTests, ValuesSurviveJsonWithoutText) {
    Generator generator(7);
    for (int i = 0; i < 300; ++i) {
        const Everything original = generator.everything();
        const auto json = Coding::encodeJson(original);
        ASSERT_TRUE(json.has_value());
        const auto decoded = Coding::decodeJson<Everything>(*json);
        ASSERT_TRUE(decoded.has_value()) << decoded.error().message();
        ASSERT_TRUE(Coding::equal(*decoded, original));
    }
}

// Compares canonical texts, not values: parsing a canonical text and making it canonical again
// must reproduce it exactly.
TEST(RoundTripTests, CanonicalTextIsStableAcrossRoundTrips) {
    Generator generator(11);
    for (int i = 0; i < 200; ++i) {
        const Everything original = generator.everything();
        const auto json = Coding::encodeJson(original);
        ASSERT_TRUE(json.has_value());
        const auto canonical = Coding::canonicalText(*json);
        ASSERT_TRUE(canonical.has_value());
        const auto reparsed = Coding::parseJson(*canonical);
        ASSERT_TRUE(reparsed.has_value());
        ASSERT_EQ(Coding::canonicalText(*reparsed), canonical);
    }
}

} // namespace
