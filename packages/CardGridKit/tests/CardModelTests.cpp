// The card model: spans per column count, raw values and display names,
// placements in JSON and drag form, the resolved default size and the value
// formats in a fixed locale.
#include "CardGridKit/CardDefinition.h"
#include "CardGridKit/CardPlacement.h"
#include "CardGridKit/CardRefreshToken.h"
#include "CardGridKit/CardValueFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace CardGridKit {
namespace {

// Row c of the table holds the spans for c + 1 columns, and its entries stand in the order of
// allCardSizes. Reordering the sizes or adding one means changing every row with it, because both
// loops pair the values by index alone.
TEST(CardSize, SpansFollowTheTableForOneToTwelveColumns) {
    const std::vector<std::array<std::int64_t, 6>> expected = {
        {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 2, 2}, {1, 1, 1, 2, 3, 3},   {1, 1, 1, 3, 4, 4},
        {1, 1, 2, 3, 5, 5}, {1, 1, 2, 4, 6, 6}, {1, 1, 2, 5, 7, 7},   {1, 1, 3, 5, 8, 8},
        {1, 2, 3, 6, 9, 9}, {1, 2, 3, 7, 10, 10}, {1, 2, 4, 7, 11, 11}, {1, 2, 4, 8, 12, 12}};
    for (std::size_t c = 0; c < expected.size(); ++c) {
        for (std::size_t s = 0; s < allCardSizes.size(); ++s) {
            EXPECT_EQ(span(allCardSizes[s], static_cast<std::int64_t>(c + 1)), expected[c][s])
                << "columns " << c + 1 << " size " << Coding::toString(allCardSizes[s]);
        }
    }
}

TEST(CardSize, HalvesRoundAwayFromZeroAndSmallCountsActAsOne) {
    // The table gives a pill 2 of 12 columns, a sixth, so 15 columns come to 2.5 and round up to
    // 3.
    EXPECT_EQ(span(CardSize::pill, 15), 3);
    // A tile takes a twelfth: 17 columns give 1.42 and stay at 1, while 18 give exactly 1.5, the
    // first count that reaches 2.
    EXPECT_EQ(span(CardSize::tile, 17), 1);
    EXPECT_EQ(span(CardSize::tile, 18), 2);
    // Zero and negative counts must give the same spans as the table's one-column row, so that no
    // card ends up with a span of 0 or less.
    for (const std::int64_t columns : {0, -4}) {
        for (const CardSize size : allCardSizes) {
            EXPECT_EQ(span(size, columns), 1);
        }
    }
    // 13 and 40 lie beyond the table: both sizes keep filling the whole row instead of stopping at
    // 12.
    for (const std::int64_t columns : {1, 5, 13, 40}) {
        EXPECT_EQ(span(CardSize::large, columns), columns);
        EXPECT_EQ(span(CardSize::fullWidth, columns), columns);
    }
}

TEST(CardSize, RawValuesAreExactAndDisplayNamesAreNotRawValues) {
    EXPECT_EQ(displayName(CardSize::tile), "Tile");
    EXPECT_EQ(displayName(CardSize::fullWidth), "Full Width");
    EXPECT_EQ(Coding::toString(CardSize::fullWidth), "fullWidth");
    EXPECT_EQ(Coding::fromString<CardSize>("medium"), CardSize::medium);
    // Parsing is an exact match: display names, other letter case, a leading space and the empty
    // string all yield no size rather than a default.
    for (const char* text : {"Tile", "Full Width", "Medium", "fullwidth", " small", ""}) {
        EXPECT_FALSE(Coding::fromString<CardSize>(text).has_value()) << text;
    }
    EXPECT_FALSE(Coding::fromString<CardHeightContract>("Uniform").has_value());
    EXPECT_EQ(heightUnits(CardSize::large), 2);
    EXPECT_EQ(heightUnits(CardSize::medium), 1);
}

TEST(CardPlacement, DecodesOnlyCompleteObjectsWithAKnownSize) {
    const auto good = CardPlacement::fromDragData(R"({"id":"a","size":"pill","sortOrder":3})");
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(*good, (CardPlacement{"a", CardSize::pill, 3}));
    // Each text departs from the good one in a way that must reject the whole object: an unknown
    // size, no sortOrder, a capital in the size, a number as id, a fractional order. Nothing is
    // filled in or rounded.
    for (const char* bad : {R"({"id":"a","size":"huge","sortOrder":3})", R"({"id":"a","size":"pill"})",
                            R"({"id":"a","size":"Pill","sortOrder":1})", R"({"id":7,"size":"pill","sortOrder":1})",
                            R"({"id":"a","size":"pill","sortOrder":1.5})"}) {
        EXPECT_FALSE(CardPlacement::fromDragData(bad).has_value()) << bad;
    }
}

TEST(CardPlacement, RoundTripsThroughBothSavedAndDragForms) {
    // The orders 0 and 9 leave a gap on purpose of the check: decoding has to return the stored
    // numbers, not renumber cards by their position.
    const std::vector<CardPlacement> screen = {{"a", CardSize::fullWidth, 0}, {"b", CardSize::tile, 9}};
    const auto decoded = decodePlacements(encodePlacements(screen));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, screen);

    const auto forms = screen[0].dragRepresentations();
    // Asserted rather than expected, since the lines below index both forms.
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0].type, "com.pelox.cardgridkit.card-placement");
    // The first form carries the whole placement and can be read back. An empty result would
    // compare unequal to the placement, so a failed decode fails here too.
    EXPECT_EQ(CardPlacement::fromDragData(forms[0].data), screen[0]);
    EXPECT_EQ(forms[1].type, "text/plain");
    // The plain text form carries the id alone, so size and order cannot be recovered from it.
    EXPECT_EQ(forms[1].data, "a");
    // Same id, different order: different values.
    EXPECT_NE(screen[0], (CardPlacement{"a", CardSize::fullWidth, 1}));
}

TEST(CardDefinition, ResolvedDefaultSizeFallsBackToTheFirstAllowedThenSmall) {
    CardDefinition definition;
    definition.allowedSizes = {CardSize::small, CardSize::medium};
    definition.defaultSize = CardSize::medium;
    EXPECT_EQ(definition.resolvedDefaultSize(), CardSize::medium);
    // Large is not among the allowed sizes, so the first allowed one, small, is used instead.
    definition.defaultSize = CardSize::large;
    EXPECT_EQ(definition.resolvedDefaultSize(), CardSize::small);
    // With no allowed sizes even the set default, still large, is passed over and small is the
    // last resort.
    definition.allowedSizes.clear();
    EXPECT_EQ(definition.resolvedDefaultSize(), CardSize::small);
    EXPECT_EQ(CardDefinition{}.heightContract, CardHeightContract::intrinsic);
}

TEST(CardRefreshToken, EqualOnlyWhenBothPartsAre) {
    // One shared UUID keeps the first part equal, so the first two comparisons depend on the
    // number alone.
    const auto uuid = ObjectStore::Uuid::random();
    EXPECT_EQ((CardRefreshToken{uuid, 2}), (CardRefreshToken{uuid, 2}));
    EXPECT_NE((CardRefreshToken{uuid, 2}), (CardRefreshToken{uuid, 3}));
    EXPECT_NE((CardRefreshToken{uuid, 2}), (CardRefreshToken{ObjectStore::Uuid::random(), 2}));
}

TEST(CardValueFormat, FormatsInTheEnglishLocale) {
    const auto english = NumberLocale::english();
    struct Case {
        CardValueFormat format;
        double value;
        const char* text;
    };
    // Ties round to the even digit: 12.5 gives 12, 1234567.5 gives 1,234,568 and 1.25 million
    // gives 1.2M. Percent values are not multiplied by 100, so 0.25 shows as 0%. Compact picks its
    // suffix before rounding: 999.6 is below 1000 and becomes 1,000 without a K, while 999999
    // stays in thousands as 1,000.0K. A value that rounds to zero loses its minus sign, and a
    // currency code with no symbol is printed itself.
    const Case cases[] = {
        {CardValueFormat::usd(), 48200, "$48,200"},
        {CardValueFormat::usd(), -1234.4, "-$1,234"},
        {CardValueFormat::currency("EUR"), 12.5, "€12"},
        {CardValueFormat::currency("XYZ"), 7, "XYZ7"},
        {CardValueFormat::number(), 1234567.5, "1,234,568"},
        {CardValueFormat::number(), -0.3, "0"},
        {CardValueFormat::percent(), 12.3, "12%"},
        {CardValueFormat::percent(), 0.25, "0%"},
        {CardValueFormat::unit("kg"), 12, "12 kg"},
        {CardValueFormat::compact(), 999.6, "1,000"},
        {CardValueFormat::compact(), 999, "999"},
        {CardValueFormat::compact(), 1000, "1.0K"},
        {CardValueFormat::compact(), 999999, "1,000.0K"},
        {CardValueFormat::compact(), 1'250'000, "1.2M"},
        {CardValueFormat::compact(), -2'500'000, "-2.5M"},
        {CardValueFormat::compact(), 3'040'000'000, "3.0B"},
        {CardValueFormat::compact(), 0, "0"},
        {CardValueFormat::compact(), -0.0, "0"},
        {CardValueFormat::compact(), std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {CardValueFormat::number(), -std::numeric_limits<double>::infinity(), "-∞"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.format.format(c.value, english), c.text) << c.value;
    }
}

TEST(CardValueFormat, FollowsTheGivenLocalesSeparatorsAndSymbolPlacement) {
    // Starts from English and replaces just the four fields under test, so the rest of the locale
    // stays known.
    NumberLocale german = NumberLocale::english();
    german.groupSeparator = ".";
    german.decimalPoint = ",";
    german.currencySymbolFirst = false;
    german.currencyGap = " ";
    // 1500 / 1000 = 1.5, and the suffix follows the locale's decimal mark.
    EXPECT_EQ(CardValueFormat::compact().format(1500, german), "1,5K");
    // The minus sign stays in front of the digits although the symbol and its gap move behind
    // them.
    EXPECT_EQ(CardValueFormat::currency("EUR").format(-1234567, german), "-1.234.567 €");
    EXPECT_EQ(CardValueFormat::number().format(2.5, german), "2");
}

TEST(CardValueFormat, EqualityCoversTheCaseAndItsText) {
    EXPECT_EQ(CardValueFormat::usd(), CardValueFormat::currency("USD"));
    EXPECT_NE(CardValueFormat::usd(), CardValueFormat::currency("EUR"));
    EXPECT_NE(CardValueFormat::unit("kg"), CardValueFormat::unit("lb"));
    // Neither format is given a text here, so the case alone has to tell them apart.
    EXPECT_NE(CardValueFormat::number(), CardValueFormat::percent());
}

} // namespace
} // namespace CardGridKit
