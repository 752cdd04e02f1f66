// The store's small value types: identifiers, schema versions and the
// localized standard text order.
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/ObjectStore/Schema.h"
#include "platform/ObjectStore/Uuid.h"
#include "platform/ObjectStore/detail/Sqlite.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using ObjectStore::SchemaVersion;
using ObjectStore::Uuid;

// The refused texts each break one rule: no hyphens, a digit too few, a digit too many, a letter
// that is not hexadecimal, another separator in a hyphen's place, and no text at all.
TEST(ValueTests, UuidsReadTheirCanonicalTextInEitherCaseAndWriteUpperCase) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"E621E1F8-C36C-495A-93FC-0C247A3E6E5F", true},
        {"e621e1f8-c36c-495a-93fc-0c247a3e6e5f", true},
        {"E621E1F8C36C495A93FC0C247A3E6E5F", false},
        {"E621E1F8-C36C-495A-93FC-0C247A3E6E5", false},
        {"E621E1F8-C36C-495A-93FC-0C247A3E6E5FF", false},
        {"G621E1F8-C36C-495A-93FC-0C247A3E6E5F", false},
        {"E621E1F8_C36C-495A-93FC-0C247A3E6E5F", false},
        {"", false},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        const auto uuid = Uuid::fromString(testCase.text);
        ASSERT_EQ(uuid.has_value(), testCase.valid);
        if (uuid) {
            // Both valid cases spell the same identifier, so one upper-case text serves for
            // either.
            EXPECT_EQ(uuid->toString(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
        }
    }
}

TEST(ValueTests, RandomUuidsAreVersionFourAndDistinct) {
    std::set<Uuid> seen;
    for (int i = 0; i < 1000; ++i) {
        const Uuid uuid = Uuid::random();
        // The high half of byte 6 holds the version, 4. The top two bits of byte 8 hold the
        // variant, binary 10, so that byte lies between 0x80 and 0xBF.
        EXPECT_EQ(uuid.bytes()[6] >> 4, 4);
        EXPECT_EQ(uuid.bytes()[8] & 0xC0, 0x80);
        EXPECT_EQ(Uuid::fromString(uuid.toString()), uuid);
        seen.insert(uuid);
    }
    // The set drops equal values, so a size of 1000 means no identifier came twice.
    EXPECT_EQ(seen.size(), 1000u);
    EXPECT_TRUE(Uuid().isNil());
}

TEST(ValueTests, UuidsCodeAsTheirTextInJson) {
    const auto uuid = *Uuid::fromString("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    EXPECT_EQ(*Coding::encode(std::vector<Uuid>{uuid}), R"(["E621E1F8-C36C-495A-93FC-0C247A3E6E5F"])");
    EXPECT_EQ(*Coding::decode<Uuid>(R"("e621e1f8-c36c-495a-93fc-0c247a3e6e5f")"), uuid);
    // Well-formed JSON holding a string that is no identifier: the error must blame the data.
    const auto bad = Coding::decode<Uuid>(R"("not-a-uuid")");
    ASSERT_FALSE(bad.has_value());
    EXPECT_EQ(bad.error().kind, Coding::DecodingError::Kind::dataCorrupted);
}

TEST(ValueTests, SchemaVersionsParseThreeWholeNumbersAndOrderByThem) {
    EXPECT_EQ(SchemaVersion::parse("4.0.0"), (SchemaVersion{4, 0, 0}));
    EXPECT_EQ(SchemaVersion::parse("10.2.33")->toString(), "10.2.33");
    for (const char* bad : {"4.0", "4.0.0.0", "v4.0.0", "4..0", "4.0.x", "-1.0.0", "4.0.0 ", ""}) {
        EXPECT_FALSE(SchemaVersion::parse(bad).has_value()) << bad;
    }
    EXPECT_LT((SchemaVersion{2, 0, 0}), (SchemaVersion{3, 0, 0}));
    // Compared as numbers 10 is above 9, while as text "3.10.0" would sort before "3.9.9".
    EXPECT_LT((SchemaVersion{3, 9, 9}), (SchemaVersion{3, 10, 0}));
}

TEST(ValueTests, LocalizedStandardOrderIgnoresCaseAndReadsNumbers) {
    using ObjectStore::detail::compareLocalizedStandard;
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Runs of digits compare by value: 9 is below 10 in "a9" and "a10", and leading zeros carry no
    // weight, so "a010" equals "a10". The empty text sorts first.
    const Case cases[] = {
        {"abc", "ABC", 0},   {"abc", "abd", -1},  {"a9", "a10", -1},   {"a010", "a10", 0},
        {"a2b", "a10b", -1}, {"", "a", -1},       {"b", "a", 1},       {"x|9", "x|10", -1},
        {"0", "00", 0},      {"99", "100", -1},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(std::string(testCase.a) + " vs " + testCase.b);
        EXPECT_EQ(compareLocalizedStandard(testCase.a, testCase.b), testCase.expected);
        // Swapping the arguments must flip the sign, and equal texts must stay at 0.
        EXPECT_EQ(compareLocalizedStandard(testCase.b, testCase.a), -testCase.expected);
    }
}

} // namespace
