// Dates through the decoder's and encoder's strategies: every strategy with
// good and bad inputs, leap days, offsets and calendar ranges.
#include "TestRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace CodingTestTypes;
using Coding::DateDecodingStrategy;
using Coding::DateEncodingStrategy;
using Kind = Coding::DecodingError::Kind;

// Reference instants, computed independently of this library.
constexpr std::int64_t march5At1430 = 1'709'649'000'000'000;     // 2024-03-05T14:30:00Z
// What 14:30 at offset +01:00 means in UTC.
constexpr std::int64_t march5At1330 = 1'709'645'400'000'000;     // 2024-03-05T13:30:00Z
// What 14:30 at offset -0500 means in UTC.
constexpr std::int64_t march5At1930 = 1'709'667'000'000'000;     // 2024-03-05T19:30:00Z
constexpr std::int64_t march5Midnight = 1'709'596'800'000'000;   // 2024-03-05T00:00:00Z
constexpr std::int64_t leapDay2024 = 1'709'164'800'000'000;      // 2024-02-29T00:00:00Z
// 2000 is a leap year because 400 divides it; 1900, tested below, is not.
constexpr std::int64_t leapDay2000 = 951'782'400'000'000;        // 2000-02-29T00:00:00Z
// Where the reference date strategies count from, 978,307,200 seconds after 1970.
constexpr std::int64_t referenceDate = 978'307'200'000'000;      // 2001-01-01T00:00:00Z
// A negative count, for the rounding of instants before 1970.
constexpr std::int64_t lastSecondOf1969 = -1'000'000;            // 1969-12-31T23:59:59Z
// The last second that a four-digit year can write.
constexpr std::int64_t lastSecondOf9999 = 253'402'300'799'000'000; // 9999-12-31T23:59:59Z

Clock::Instant at(std::int64_t microseconds) {
    return Clock::fromEpochMicroseconds(microseconds);
}

// A JSON value for one strategy to read, with either the instant it must give or the kind of error
// it must fail with.
struct DateCase {
    std::string name;
    DateDecodingStrategy strategy;
    std::string value; // the JSON value of the "at" member
    // In microseconds since 1970; empty when decoding must fail.
    std::optional<std::int64_t> expected;
    // Looked at only when expected is empty. The default suits text or numbers that are no date,
    // so cases name a kind only for a wrong JSON type or null.
    Kind errorKind = Kind::dataCorrupted;
};

// Changes the date strategy alone and leaves the other options at their defaults.
Coding::DecoderOptions withDates(DateDecodingStrategy strategy) {
    Coding::DecoderOptions options;
    options.dateStrategy = std::move(strategy);
    return options;
}

// Wraps each value as the member of a small object, so 1709649000 becomes {"at":1709649000}. The
// value is pasted in as raw JSON, which is why texts in the cases carry their own quotes. A failed
// ASSERT returns from this helper and skips the cases after it.
void checkDateCases(const std::vector<DateCase>& cases) {
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name + ": " + testCase.value);
        const auto event = Coding::decode<Event>(R"({"at":)" + testCase.value + "}", withDates(testCase.strategy));
        if (testCase.expected) {
            ASSERT_TRUE(event.has_value()) << event.error().message();
            EXPECT_EQ(Clock::toEpochMicroseconds(event->at), *testCase.expected);
        } else {
            ASSERT_FALSE(event.has_value());
            EXPECT_EQ(event.error().kind, testCase.errorKind) << event.error().message();
            // An error from a date strategy must still name the member it came from.
            EXPECT_EQ(event.error().pathText(), "at");
        }
    }
}

TEST(DateStrategyTests, Iso8601ReadsInternetDateTimesToTheSecond) {
    const auto iso = DateDecodingStrategy::iso8601();
    // The offset is subtracted to reach UTC, and its colon may be left out. Separator, zone letter
    // and digits must be exact: a space, a lower-case z, a fraction or a non-ASCII digit is
    // refused. Calendar and clock ranges are checked as well, so 31 April, hour 24 and second 60
    // fail. A number or null fails by its JSON kind, before any date is read.
    checkDateCases({
        {"UTC", iso, R"("2024-03-05T14:30:00Z")", march5At1430},
        {"positive offset with colon", iso, R"("2024-03-05T14:30:00+01:00")", march5At1330},
        {"negative offset without colon", iso, R"("2024-03-05T14:30:00-0500")", march5At1930},
        {"zero offset", iso, R"("2024-03-05T14:30:00+00:00")", march5At1430},
        {"leap day", iso, R"("2024-02-29T00:00:00Z")", leapDay2024},
        {"leap day in a 400-year century", iso, R"("2000-02-29T00:00:00Z")", leapDay2000},
        {"before 1970", iso, R"("1969-12-31T23:59:59Z")", lastSecondOf1969},
        {"last second of 9999", iso, R"("9999-12-31T23:59:59Z")", lastSecondOf9999},
        {"no leap day in 2023", iso, R"("2023-02-29T00:00:00Z")", std::nullopt},
        {"no leap day in 1900", iso, R"("1900-02-29T00:00:00Z")", std::nullopt},
        {"month 13", iso, R"("2024-13-01T00:00:00Z")", std::nullopt},
        {"month 0", iso, R"("2024-00-01T00:00:00Z")", std::nullopt},
        {"31 April", iso, R"("2024-04-31T00:00:00Z")", std::nullopt},
        {"hour 24", iso, R"("2024-03-05T24:00:00Z")", std::nullopt},
        {"minute 60", iso, R"("2024-03-05T14:60:00Z")", std::nullopt},
        {"second 60", iso, R"("2024-03-05T14:30:60Z")", std::nullopt},
        {"fraction", iso, R"("2024-03-05T14:30:00.123Z")", std::nullopt},
        {"date only", iso, R"("2024-03-05")", std::nullopt},
        {"no zone", iso, R"("2024-03-05T14:30:00")", std::nullopt},
        {"space separator", iso, R"("2024-03-05 14:30:00Z")", std::nullopt},
        {"lower-case zone", iso, R"("2024-03-05T14:30:00z")", std::nullopt},
        {"offset hour 24", iso, R"("2024-03-05T14:30:00+24:00")", std::nullopt},
        {"trailing text", iso, R"("2024-03-05T14:30:00Zx")", std::nullopt},
        {"non-ASCII digit", iso, "\"2024-03-05T14:30:0\xd9\xa1Z\"", std::nullopt},
        {"number", iso, "1709649000", std::nullopt, Kind::typeMismatch},
        {"null", iso, "null", std::nullopt, Kind::valueNotFound},
    });
}

// Compares whole descriptions, so a change of wording in the decoder shows up here.
TEST(DateStrategyTests, Iso8601RejectionsUseTheFamiliarDescription) {
    const auto event = Coding::decode<Event>(R"({"at":"2024-03-05"})", withDates(DateDecodingStrategy::iso8601()));
    ASSERT_FALSE(event.has_value());
    EXPECT_EQ(event.error().debugDescription, "Expected date string to be ISO8601-formatted.");

    // A number fails in the step that reads the string, so the description speaks of String and
    // not of the date format.
    const auto number = Coding::decode<Event>(R"({"at":5})", withDates(DateDecodingStrategy::iso8601()));
    ASSERT_FALSE(number.has_value());
    EXPECT_EQ(number.error().debugDescription, "Expected to decode String but found a number instead.");
}

// The counterpart of the plain strategy: here a text without a fraction is refused, and so is a
// point with no digits after it. From .123456789 the first six digits are kept, giving 123,456
// microseconds, with no rounding up to 123,457.
TEST(DateStrategyTests, FractionalIso8601RequiresAFractionAndKeepsMicroseconds) {
    const auto fractional = DateDecodingStrategy::iso8601WithFractionalSeconds();
    checkDateCases({
        {"milliseconds", fractional, R"("2024-03-05T14:30:00.123Z")", march5At1430 + 123'000},
        {"one digit", fractional, R"("2024-03-05T14:30:00.5Z")", march5At1430 + 500'000},
        {"microseconds", fractional, R"("2024-03-05T14:30:00.000001Z")", march5At1430 + 1},
        {"digits past microseconds are dropped", fractional, R"("2024-03-05T14:30:00.123456789Z")",
         march5At1430 + 123'456},
        {"with offset", fractional, R"("2024-03-05T15:30:00.250+01:00")", march5At1430 + 250'000},
        {"no fraction", fractional, R"("2024-03-05T14:30:00Z")", std::nullopt},
        {"empty fraction", fractional, R"("2024-03-05T14:30:00.Z")", std::nullopt},
    });
}

TEST(DateStrategyTests, NumericStrategiesReadJsonNumbers) {
    const auto seconds = DateDecodingStrategy::secondsSince1970();
    const auto milliseconds = DateDecodingStrategy::millisecondsSince1970();
    const auto reference = DateDecodingStrategy::secondsSinceReferenceDate();
    // The reference date cases add 978,307,200 seconds: 731,341,800 gives 1,709,649,000, and
    // -978,307,201 gives -1. The value 1e300 is a good JSON number but far beyond a 64-bit count
    // of microseconds, so it has to be refused before any conversion to an integer. Numbers
    // written as text are a type mismatch, not a date.
    checkDateCases({
        {"seconds", seconds, "1709649000", march5At1430},
        {"fractional seconds", seconds, "1709649000.25", march5At1430 + 250'000},
        {"negative seconds", seconds, "-1", lastSecondOf1969},
        {"seconds as text", seconds, R"("1709649000")", std::nullopt, Kind::typeMismatch},
        {"seconds out of range", seconds, "1e300", std::nullopt},
        {"milliseconds", milliseconds, "1709649000123", march5At1430 + 123'000},
        {"fractional milliseconds", milliseconds, "1709649000123.5", march5At1430 + 123'500},
        {"milliseconds out of range", milliseconds, "-1e300", std::nullopt},
        {"reference date origin", reference, "0", referenceDate},
        {"reference date seconds", reference, "731341800", march5At1430},
        {"reference date with microseconds", reference, "731341800.000001", march5At1430 + 1},
        {"before the reference date", reference, "-978307201", lastSecondOf1969},
        {"reference date null", reference, "null", std::nullopt, Kind::valueNotFound},
        {"reference date bool", reference, "true", std::nullopt, Kind::typeMismatch},
    });
}

TEST(DateStrategyTests, FormattedAndCustomStrategiesReadText) {
    // make is dereferenced unchecked because the pattern is a known good one. No offset is passed,
    // and the expected midnight shows that the default is UTC.
    const auto stamp = DateDecodingStrategy::formatted(*Coding::DatePattern::make("yyyyMMdd"));
    // The callback writes the instant through out and returns true, or returns false once the
    // decoder has an error.
    const auto custom = DateDecodingStrategy::custom([](const Coding::Decoder& decoder, Clock::Instant& out) {
        std::string text;
        // The failed decode has already recorded its error, so a bare false passes it on. That is
        // why the wrong kind case expects typeMismatch.
        if (!decoder.decode(text)) {
            return false;
        }
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (text.rfind("epoch:", 0) != 0) {
            // Records the error, and its return value serves as the callback's own failure result.
            return decoder.failDataCorrupted("Expected epoch:<seconds>.");
        }
        // Drops the six characters of "epoch:" and turns the seconds into microseconds.
        out = Clock::fromEpochMicroseconds(std::stoll(text.substr(6)) * 1'000'000);
        return true;
    });
    checkDateCases({
        {"file stamp", stamp, R"("20240305")", march5Midnight},
        {"file stamp with separators", stamp, R"("2024-03-05")", std::nullopt},
        {"file stamp 30 February", stamp, R"("20240230")", std::nullopt},
        {"custom", custom, R"("epoch:1709649000")", march5At1430},
        {"custom refusal", custom, R"("1709649000")", std::nullopt},
        {"custom wrong kind", custom, "1709649000", std::nullopt, Kind::typeMismatch},
    });
}

TEST(DateStrategyTests, LenientCacheStrategyFollowsTheLenientReader) {
    const auto lenient = DateDecodingStrategy::lenientCache();
    // One strategy reads 1709649000 as seconds and 1709649000123 as milliseconds, so the size of
    // the number decides the unit. The text case has an offset without a colon.
    checkDateCases({
        {"seconds", lenient, "1709649000", march5At1430},
        {"milliseconds", lenient, "1709649000123", march5At1430 + 123'000},
        {"text", lenient, R"("2024-03-05T14:30:00.123+0000")", march5At1430 + 123'000},
        {"unreadable text", lenient, R"("soon")", std::nullopt},
        {"bool", lenient, "false", std::nullopt, Kind::typeMismatch},
    });
    const auto event = Coding::decode<Event>(R"({"at":"soon"})", withDates(lenient));
    ASSERT_FALSE(event.has_value());
    // The description must quote the text that could not be read.
    EXPECT_NE(event.error().debugDescription.find("\"soon\""), std::string::npos);
}

// The encoding counterpart of DateCase: an instant in, and the exact JSON value out, quotes
// included.
struct EncodeDateCase {
    std::string name;
    DateEncodingStrategy strategy;
    std::int64_t instant;
    std::string expected; // the written "at" member's value
};

TEST(DateStrategyTests, EncodingStrategiesWriteEachForm) {
    // 123,456 microseconds past the second show what each form keeps: iso8601 drops them, the
    // fractional form writes .123, and the seconds form writes all six digits.
    const std::int64_t withMilliseconds = march5At1430 + 123'456;
    // Before 1970 the second must round down: -1,500,000 microseconds is second -2 plus 500
    // milliseconds, written 23:59:58.500. Half a second before the reference date gives -0.5.
    // Whole counts are written without a decimal point, as in 731341800.
    const std::vector<EncodeDateCase> cases = {
        {"iso", DateEncodingStrategy::iso8601(), withMilliseconds, R"("2024-03-05T14:30:00Z")"},
        {"iso with fraction", DateEncodingStrategy::iso8601WithFractionalSeconds(), withMilliseconds,
         R"("2024-03-05T14:30:00.123Z")"},
        {"iso before 1970", DateEncodingStrategy::iso8601WithFractionalSeconds(), -1'500'000,
         R"("1969-12-31T23:59:58.500Z")"},
        {"seconds", DateEncodingStrategy::secondsSince1970(), withMilliseconds, "1709649000.123456"},
        {"milliseconds", DateEncodingStrategy::millisecondsSince1970(), march5At1430 + 123'000, "1709649000123"},
        {"reference date", DateEncodingStrategy::secondsSinceReferenceDate(), march5At1430, "731341800"},
        {"reference date before origin", DateEncodingStrategy::secondsSinceReferenceDate(), referenceDate - 500'000,
         "-0.5"},
        {"file stamp", DateEncodingStrategy::formatted(*Coding::DatePattern::make("yyyyMMdd")), march5At1430,
         R"("20240305")"},
        {"custom", DateEncodingStrategy::custom([](Coding::Encoder& encoder, Clock::Instant value) {
             // The callback returns the encoder's own result, so a failed write would be passed
             // on. Milliseconds divided by 1000 give the whole seconds.
             return encoder.encode("epoch:" + std::to_string(Clock::toEpochMilliseconds(value) / 1000));
         }),
         march5At1430, R"("epoch:1709649000")"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Coding::EncoderOptions options;
        options.dateStrategy = testCase.strategy;
        const auto text = Coding::encode(Event{at(testCase.instant)}, options);
        ASSERT_TRUE(text.has_value()) << text.error().debugDescription;
        // Compares the full text, which also fixes how numbers are spelled.
        EXPECT_EQ(*text, R"({"at":)" + testCase.expected + "}");
    }
}

TEST(DateStrategyTests, DatesWithoutAnIsoFormFailToEncode) {
    Coding::EncoderOptions options;
    options.dateStrategy = DateEncodingStrategy::iso8601();
    // One second later is the year 10000, which does not fit the four-digit form, so encoding
    // fails and names the member.
    const auto tooLate = Coding::encodeJson(Event{at(lastSecondOf9999 + 1'000'000)}, options);
    ASSERT_FALSE(tooLate.has_value());
    EXPECT_EQ(tooLate.error().pathText(), "at");

    // The limit itself must still be written, which pins the boundary to the exact second.
    const auto latest = Coding::encodeJson(Event{at(lastSecondOf9999)}, options);
    ASSERT_TRUE(latest.has_value());
    EXPECT_EQ((*latest)["at"], "9999-12-31T23:59:59Z");
}

TEST(DateStrategyTests, EachStrategyReadsBackWhatItWrote) {
    struct Pair {
        std::string name;
        DateEncodingStrategy encoding;
        DateDecodingStrategy decoding;
        // The encoding side sets this: the fractional form writes three digits, so its pairs keep
        // 1,000 microseconds although its reader accepts finer fractions.
        std::int64_t resolution; // microseconds the form keeps
    };
    // The number forms are held to single microseconds. That is within reach of a double: it holds
    // whole numbers up to 2^53, about 9.0e15, and the instants below stay under 5.7e15
    // microseconds from 1970.
    const std::vector<Pair> pairs = {
        {"iso", DateEncodingStrategy::iso8601(), DateDecodingStrategy::iso8601(), 1'000'000},
        {"iso fraction", DateEncodingStrategy::iso8601WithFractionalSeconds(),
         DateDecodingStrategy::iso8601WithFractionalSeconds(), 1'000},
        {"seconds", DateEncodingStrategy::secondsSince1970(), DateDecodingStrategy::secondsSince1970(), 1},
        {"milliseconds", DateEncodingStrategy::millisecondsSince1970(), DateDecodingStrategy::millisecondsSince1970(),
         1},
        {"reference date", DateEncodingStrategy::secondsSinceReferenceDate(),
         DateDecodingStrategy::secondsSinceReferenceDate(), 1},
        {"lenient from iso fraction", DateEncodingStrategy::iso8601WithFractionalSeconds(),
         DateDecodingStrategy::lenientCache(), 1'000},
    };
    // Instants spread over 1900-2150, each truncated to the form's resolution.
    std::uint64_t state = 12345;
    // The generator's state runs on from pair to pair, so each form gets other instants, yet every
    // run of the test gets the same ones.
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.name);
        Coding::EncoderOptions encoderOptions;
        encoderOptions.dateStrategy = pair.encoding;
        for (int i = 0; i < 500; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const std::int64_t span = 7'900'000'000'000'000; // about 250 years
            // The shift leaves 53 bits, so the cast cannot turn negative and the remainder lies in
            // the span. The subtraction then moves the start back to 1900, 2,208,988,800 seconds
            // before 1970.
            std::int64_t microseconds = static_cast<std::int64_t>(state >> 11) % span - 2'208'988'800'000'000;
            // Rounds down on both sides of 1970, where a plain remainder would be negative. With
            // resolution 1,000, -1,500 has the remainder -500; adding 1,000 and taking the
            // remainder again gives 500, and the result is -2,000.
            microseconds -= ((microseconds % pair.resolution) + pair.resolution) % pair.resolution;
            const Event original{at(microseconds)};
            const auto text = Coding::encode(original, encoderOptions);
            ASSERT_TRUE(text.has_value());
            const auto decoded = Coding::decode<Event>(*text, withDates(pair.decoding));
            ASSERT_TRUE(decoded.has_value()) << *text << ": " << decoded.error().message();
            // Exact equality is fair only because the instant was cut to the form's resolution
            // before it was written.
            ASSERT_EQ(Clock::toEpochMicroseconds(decoded->at), microseconds) << *text;
        }
    }
}

TEST(DateStrategyTests, Iso8601FunctionsWorkOnTheirOwn) {
    // With the allowed setting one call accepts text with or without a fraction, unlike the two
    // strategies above, which each take just one of these.
    EXPECT_EQ(Coding::parseIso8601("2024-03-05T14:30:00Z", Coding::FractionalSeconds::allowed), at(march5At1430));
    EXPECT_EQ(Coding::parseIso8601("2024-03-05T14:30:00.5Z", Coding::FractionalSeconds::allowed),
              at(march5At1430 + 500'000));
    EXPECT_EQ(Coding::parseIso8601Date("2024-03-05"), at(march5Midnight));
    // The date-only reader wants nothing after the day, even when the time given is midnight.
    EXPECT_EQ(Coding::parseIso8601Date("2024-03-05T00:00:00Z"), std::nullopt);
    EXPECT_EQ(Coding::formatIso8601(at(leapDay2000), false), "2000-02-29T00:00:00Z");
    // The flag adds exactly three digits, padded with zeros: 7,000 microseconds are 7
    // milliseconds, written .007.
    EXPECT_EQ(Coding::formatIso8601(at(leapDay2000 + 7'000), true), "2000-02-29T00:00:00.007Z");
}

} // namespace
