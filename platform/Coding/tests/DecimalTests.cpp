// Exact decimals: parsing, the normalised text, exact arithmetic with
// overflow reported, ordering, and the way through JSON.
#include "TestRecords.h"

#include <gtest/gtest.h>

namespace {

using Coding::Decimal;

// Returns a plain value so the tables can use it inline. It checks with EXPECT because gtest's
// ASSERT macros need a function returning void; a text that fails to parse is recorded as a
// failure and the test goes on with a default-constructed Decimal.
Decimal decimal(std::string_view text) {
    const auto value = Decimal::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal{});
}

// Round brackets matter here: braces would pick the initializer-list constructor and give a
// two-character string. The tables below treat 38 digits as the most a value may carry once
// trailing zeros are dropped.
const std::string thirtyEightNines(38, '9');

// "1" followed by the given number of zeros.
std::string powerOfTen(std::size_t zeros) {
    // One character more than the zeros asked for, so index 0 exists even for powerOfTen(0), which
    // gives "1".
    std::string text(zeros + 1, '0');
    text[0] = '1';
    return text;
}

TEST(DecimalTests, TextParsesToANormalisedValueAndPrintsWithoutRounding) {
    struct Case {
        std::string text;
        // No text means that parsing must fail, and only then is the error below compared.
        std::optional<std::string> printed;
        // Defaulting to invalidText lets the malformed rows stop at std::nullopt; only the
        // overflow rows name their error.
        Decimal::Error error = Decimal::Error::invalidText;
    };
    // The limit is on significant digits and exponent, not on length: 10^50 parses because its
    // zeros move into the exponent, while 39 nines have nothing to drop and overflow. An exponent
    // of 401 either way is too large, yet "0e99999999" is accepted because zero needs no exponent.
    const Case cases[] = {
        {"-12.3400", "-12.34"},
        {"1e-3", "0.001"},
        {"0.1", "0.1"},
        {"100", "100"},
        {"1E3", "1000"},
        {"-0.0", "0"},
        {"0e99999999", "0"},
        {"+7", "7"},
        {".5", "0.5"},
        {"5.", "5"},
        {"0012.5000", "12.5"},
        {"12345678901234567890.5", "12345678901234567890.5"},
        {"-0.000000000000000000000000000000000000000000001", "-0.000000000000000000000000000000000000000000001"},
        {thirtyEightNines, thirtyEightNines},
        {powerOfTen(50), powerOfTen(50)},
        {"1.5e2", "150"},
        {"123.456e-2", "1.23456"},
        {thirtyEightNines + "9", std::nullopt, Decimal::Error::overflow},
        {"1.0000000000000000000000000000000000000001", std::nullopt, Decimal::Error::overflow},
        {"1e401", std::nullopt, Decimal::Error::overflow},
        {"1e-401", std::nullopt, Decimal::Error::overflow},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"--1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x10", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const auto& testCase : cases) {
        // The added quotes make the blank visible in the trace for rows such as " 1" and "1 ".
        SCOPED_TRACE("\"" + testCase.text + "\"");
        const auto value = Decimal::parse(testCase.text);
        if (testCase.printed) {
            // ASSERT guards the dereference below; when it fails it leaves the whole test, so
            // later rows do not run.
            ASSERT_TRUE(value.has_value());
            EXPECT_EQ(value->toString(), *testCase.printed);
            // The printed form is itself a decimal text of the same value.
            EXPECT_EQ(Decimal::parse(value->toString()), *value);
        } else {
            ASSERT_FALSE(value.has_value());
            EXPECT_EQ(value.error(), testCase.error);
        }
    }
}

TEST(DecimalTests, ArithmeticIsExactOrReportsOverflow) {
    enum class Op { add, subtract, multiply };
    struct Case {
        std::string a;
        Op op;
        std::string b;
        // No result means the operation must report overflow, the one error arithmetic is expected
        // to give.
        std::optional<std::string> result;
    };
    // Sums are judged after normalising. 38 nines plus 1 is 10^38, which shrinks to a single
    // digit, but plus 2 it ends in 2 and needs 39 digits. Likewise 1e20 + 1e-17 spans exactly 38
    // digits and fits, while 1e30 + 1e-30 would need 61. In the multiply rows, 1e200 × 1e201 fails
    // on its exponent of 401 alone.
    const Case cases[] = {
        {"0.1", Op::add, "0.2", "0.3"},
        {"1", Op::subtract, "0.0001", "0.9999"},
        {"-5", Op::add, "5", "0"},
        {"-5", Op::subtract, "-5.00", "0"},
        {"2.5", Op::subtract, "7.25", "-4.75"},
        {"1e20", Op::add, "1e-17", "100000000000000000000.00000000000000001"},
        {"5e37", Op::add, "5e37", powerOfTen(38)},
        {thirtyEightNines, Op::add, "1", powerOfTen(38)},
        {thirtyEightNines, Op::add, "2", std::nullopt},
        {"1e30", Op::add, "1e-30", std::nullopt},
        {"1e300", Op::add, "1e-300", std::nullopt},
        {"12.5", Op::multiply, "-0.4", "-5"},
        {"1.5", Op::multiply, "1.5", "2.25"},
        {"0", Op::multiply, "-3.7", "0"},
        {"-0.001", Op::multiply, "-0.001", "0.000001"},
        // 2^39 × 5^39 = 10^39: the product passes 128 bits but is exact.
        {"549755813888", Op::multiply, "1818989403545856475830078125", powerOfTen(39)},
        {"99999999999999999999", Op::multiply, "99999999999999999999", std::nullopt},
        {"1e200", Op::multiply, "1e201", std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.a + " op " + testCase.b);
        const Decimal a = decimal(testCase.a);
        const Decimal b = decimal(testCase.b);
        const auto result = testCase.op == Op::add        ? a.add(b)
                            : testCase.op == Op::subtract ? a.subtract(b)
                                                          : a.multiply(b);
        if (testCase.result) {
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(result->toString(), *testCase.result);
        } else {
            ASSERT_FALSE(result.has_value());
            EXPECT_EQ(result.error(), Decimal::Error::overflow);
        }
    }
}

TEST(DecimalTests, ArithmeticAgreesWithIntegerArithmeticOnWholeNumbers) {
    // A fixed seed gives the same 2000 pairs on each run, so a failure can be reproduced. The
    // state is unsigned, so its multiplication wraps without undefined behaviour.
    std::uint64_t state = 3;
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift keeps the top 30 bits, 0 to 2^30 - 1, and the subtraction centres them on
        // zero: -2^29 to 2^29 - 1. A product is then at most 2^58 in size, so x * y below cannot
        // overflow int64.
        return static_cast<std::int64_t>(state >> 34) - (std::int64_t{1} << 29);
    };
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t x = next();
        const std::int64_t y = next();
        const Decimal a = Decimal::fromInt64(x);
        const Decimal b = Decimal::fromInt64(y);
        ASSERT_EQ(a.add(b), Decimal::fromInt64(x + y));
        ASSERT_EQ(a.subtract(b), Decimal::fromInt64(x - y));
        ASSERT_EQ(a.multiply(b), Decimal::fromInt64(x * y));
        ASSERT_EQ(a <=> b, x <=> y);
    }
}

TEST(DecimalTests, ValuesCompareByMagnitudeWhateverTheirText) {
    struct Case {
        std::string a;
        std::string b;
        std::strong_ordering order;
    };
    // Some pairs share their digits and differ only in scale, such as 123 and 1230, so comparing
    // digits alone would call them equal. Others would be lost by going through double: 1e-400
    // becomes zero there, and 38 nines round to the same double as 1e38.
    const Case cases[] = {
        {"1.10", "1.1", std::strong_ordering::equal},
        {"1e3", "1000", std::strong_ordering::equal},
        {"-0", "0", std::strong_ordering::equal},
        {"-1", "0", std::strong_ordering::less},
        {"0.001", "0.01", std::strong_ordering::less},
        {"-0.5", "-1", std::strong_ordering::greater},
        {"123", "1230", std::strong_ordering::less},
        {"99.99", "100", std::strong_ordering::less},
        {"1e-400", "0", std::strong_ordering::greater},
        {thirtyEightNines, "1e38", std::strong_ordering::less},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.a + " vs " + testCase.b);
        EXPECT_EQ(decimal(testCase.a) <=> decimal(testCase.b), testCase.order);
        // Equality is checked next to the ordering so that the two operators cannot drift apart.
        EXPECT_EQ(decimal(testCase.a) == decimal(testCase.b), testCase.order == std::strong_ordering::equal);
    }
}

TEST(DecimalTests, DoublesConvertThroughTheirShortestText) {
    EXPECT_EQ(Decimal::fromDouble(0.1)->toString(), "0.1");
    // The shortest text that reads back as the same double has 16 digits here, not the long exact
    // expansion of the binary value.
    EXPECT_EQ(Decimal::fromDouble(1.0 / 3)->toString(), "0.3333333333333333");
    EXPECT_EQ(Decimal::fromDouble(-2.5e-7)->toString(), "-0.00000025");
    EXPECT_EQ(Decimal::fromDouble(1e21)->toString(), "1000000000000000000000");
    EXPECT_EQ(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN()).error(), Decimal::Error::invalidText);
    EXPECT_EQ(decimal("0.1").toDouble(), 0.1);
    EXPECT_EQ(decimal("12345678901234567890.5").toDouble(), 12345678901234567890.5);
    // -0.0 and 0.0 compare equal, so this pins the underflow to zero but not the sign.
    EXPECT_EQ(decimal("-1e-400").toDouble(), -0.0);
    EXPECT_EQ(decimal("1e400").toDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(decimal("-1e400").toDouble(), -std::numeric_limits<double>::infinity());
    // INT64_MIN has no positive counterpart in int64, so a conversion that simply negated it would
    // overflow.
    EXPECT_EQ(Decimal::fromInt64(INT64_MIN).toString(), "-9223372036854775808");
    EXPECT_EQ(Decimal::fromUInt64(UINT64_MAX).toString(), "18446744073709551615");
}

TEST(DecimalTests, DecimalsSurviveJsonAndItsTextExactly) {
    // Several values sit just past an integer limit, such as 2^63 and 2^64, or carry more digits
    // than a double holds, so any detour through a native number type would change them.
    const std::string texts[] = {
        "0", "0.1", "-12.34", "450", "12345678901234567890.5", thirtyEightNines, "-" + thirtyEightNines,
        "0.000000000000000000000000000000000000001", "1e300", "9223372036854775808", "-9223372036854775808",
        "18446744073709551616", "3.14159265358979323846264338327950288",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        const Decimal original = decimal(text);
        const auto json = Coding::decimalToJson(original);
        EXPECT_EQ(Coding::decimalFromJson(json), original);

        // The second leg goes through a whole record and its written text, where printing and
        // reading the number could also lose digits.
        CodingTestTypes::Scalars record;
        record.decimal = original;
        const auto written = Coding::encode(record);
        ASSERT_TRUE(written.has_value());
        const auto read = Coding::decode<CodingTestTypes::Scalars>(*written);
        ASSERT_TRUE(read.has_value()) << *written;
        EXPECT_EQ(read->decimal, original) << *written;
    }
    // A whole value becomes a JSON integer and a fractional one a JSON float.
    const auto ints = Coding::decimalToJson(decimal("450"));
    EXPECT_TRUE(ints.is_number_integer());
    EXPECT_TRUE(Coding::decimalToJson(decimal("0.1")).is_number_float());
}

} // namespace
