// The icon catalog's data: the enumeration, the check of a catalog document
// against it, the record texts, groups, sizes and the search rules, on
// catalogs built here through the production coding.
#include "PeloxDesignSystem/Icons/OvalynIconCatalog.h"

#include "platform/Coding/Encoder.h"

#include <gtest/gtest.h>

#include <set>

namespace PeloxDesignSystem {
namespace {

// Catalogs are built in memory to check how they are accepted, searched and summed up. fullSet()
// makes one plain record per icon, a test changes a few fields through at(), and make() encodes
// the set and has the catalog read it. The records start out alike except for their id and
// swiftName, so a search result comes from those two or from the fields a test changed. The set
// must stay complete, because a catalog with a missing or repeated icon is refused.
OvalynIconRecord plainRecord(OvalynIcon icon) {
    OvalynIconRecord record;
    record.id.icon = icon;
    record.name = "glyph";
    record.familyID = "glyph";
    record.group = "Interface";
    record.variant = "Line 24";
    record.style = OvalynIconStyle::line;
    record.sourceWidth = 24;
    record.sourceHeight = 24;
    record.assetName = "circle";
    record.swiftName = std::string(caseName(icon));
    return record;
}

// The records stand in the order of allOvalynIcons(), which at() relies on.
std::vector<OvalynIconRecord> fullSet() {
    std::vector<OvalynIconRecord> records;
    for (const OvalynIcon icon : allOvalynIcons()) {
        records.push_back(plainRecord(icon));
    }
    return records;
}

OvalynIconCatalog make(const std::vector<OvalynIconRecord>& records) {
    auto catalog = OvalynIconCatalog::make(Coding::encode(records).value());
    EXPECT_TRUE(catalog.has_value()) << (catalog ? "" : catalog.error().message);
    // The dereferenced result is an lvalue, so without the move the whole catalog would be copied.
    return std::move(*catalog);
}

// The enumerator's number serves as the index. That holds while the enumerators count from zero in
// the order of allOvalynIcons() and no record has been removed or moved.
OvalynIconRecord& at(std::vector<OvalynIconRecord>& records, OvalynIcon icon) {
    return records[static_cast<std::size_t>(icon)];
}

// Turns the found pointers into names, so a failed comparison prints readable text. The catalog
// must still be alive here, since the pointers do not own their records.
std::vector<std::string> names(const std::vector<const OvalynIconRecord*>& found) {
    std::vector<std::string> result;
    for (const auto* record : found) {
        result.push_back(record->swiftName);
    }
    return result;
}

// Going from icon to raw value and back shows that both directions agree. Two icons with the same
// raw value would merge in the set and leave it smaller than 1363.
TEST(OvalynIcon, HasTheDeclaredCasesWithDistinctNodeIds) {
    ASSERT_EQ(allOvalynIcons().size(), 1363u);
    std::set<std::string_view> raws;
    for (const OvalynIcon icon : allOvalynIcons()) {
        const auto raw = rawValue(icon);
        EXPECT_GE(raw.size(), 5u);
        EXPECT_LE(raw.size(), 10u);
        raws.insert(raw);
        EXPECT_EQ(ovalynIconFromRawValue(raw), icon);
    }
    EXPECT_EQ(raws.size(), 1363u);
    // Where a case name ends in a node id, the colon becomes an underscore, as an identifier
    // cannot hold a colon: 633:22 gives archiveLine24_633_22.
    const std::pair<OvalynIcon, const char*> known[] = {
        {OvalynIcon::activityLine24, "633:9"},         {OvalynIcon::activityFilled16, "633:19"},
        {OvalynIcon::pool, "4487:3359"},               {OvalynIcon::burjKhalifa, "4663:7"},
        {OvalynIcon::socialIconsMessengerNegative, "1385:176"}, {OvalynIcon::socialIconsFacebookOriginal, "1385:341"},
        {OvalynIcon::archiveLine24_633_22, "633:22"}, {OvalynIcon::bluetoothFilled16_4515_3745, "4515:3745"},
        {OvalynIcon::beach_4496_837, "4496:837"}};
    for (const auto& [icon, raw] : known) {
        EXPECT_EQ(rawValue(icon), raw) << caseName(icon);
    }
    EXPECT_EQ(caseName(OvalynIcon::repeatLime16), "repeatLime16");
    EXPECT_EQ(caseName(OvalynIcon::componentTypeFill24), "componentTypeFill24");
    EXPECT_EQ(caseName(allOvalynIcons().back()), "socialIconsFacebookOriginal");
    // This has the form of a node id but belongs to no icon, so form alone is not enough; the next
    // check shows that a case name is not accepted either.
    EXPECT_FALSE(ovalynIconFromRawValue("633:10").has_value());
    EXPECT_FALSE(ovalynIconFromRawValue("activityLine24").has_value());
}

// Raw values must match exactly: 18 is not moved to the nearest size, and Line differs from line
// only by its capital.
TEST(OvalynIconSize, AndStyleAcceptOnlyTheirRawValues) {
    EXPECT_EQ(ovalynIconSizeFromRawValue(20), OvalynIconSize::regular);
    EXPECT_FALSE(ovalynIconSizeFromRawValue(18).has_value());
    EXPECT_EQ(pointSize(OvalynIconSize::prominent), 24);
    EXPECT_EQ(Coding::fromString<OvalynIconStyle>("filled"), OvalynIconStyle::filled);
    EXPECT_FALSE(Coding::fromString<OvalynIconStyle>("Line").has_value());
    EXPECT_EQ(displayName(OvalynIconStyle::other), "Other");
}

// The unchanged set is accepted first, so each refusal after it comes from the one change made.
TEST(OvalynIconCatalog, RefusesACatalogThatDoesNotMatchTheIcons) {
    auto records = fullSet();
    EXPECT_TRUE(OvalynIconCatalog::make(Coding::encode(records).value()).has_value());

    auto missing = records;
    missing.pop_back();
    EXPECT_EQ(OvalynIconCatalog::make(Coding::encode(missing).value()).error().kind,
              OvalynIconCatalogError::Kind::wrongCount);

    auto repeated = records;
    // The count is still 1363, so only a comparison of ids can notice that the first icon is there
    // twice and the last one is gone.
    repeated.back().id = repeated.front().id;
    EXPECT_EQ(OvalynIconCatalog::make(Coding::encode(repeated).value()).error().kind,
              OvalynIconCatalogError::Kind::idsDiffer);

    // Editing the encoded text allows faults that a record object cannot hold, such as a style
    // named Line or a text in place of a Boolean.
    std::string text = Coding::encode(records).value();
    const struct {
        std::string from;
        std::string to;
    } corruptions[] = {{R"("style":"line")", R"("style":"Line")"},
                       {R"("id":"633:9")", R"("id":"633:10")"},
                       {R"("isAvailable":true)", R"("isAvailable":"yes")"},
                       {R"(,"swiftName":"activityLine24")", ""}};
    for (const auto& corruption : corruptions) {
        std::string broken = text;
        const auto at = broken.find(corruption.from);
        // If the encoder's spacing or key names changed, the pattern would not be found and
        // replace() would throw for a position past the end.
        ASSERT_NE(at, std::string::npos) << corruption.from;
        broken.replace(at, corruption.from.size(), corruption.to);
        const auto result = OvalynIconCatalog::make(broken);
        ASSERT_FALSE(result.has_value()) << corruption.from;
        EXPECT_EQ(result.error().kind, OvalynIconCatalogError::Kind::undecodable);
    }
    // This is valid JSON, but an object where the records form an array.
    EXPECT_FALSE(OvalynIconCatalog::make("{}").has_value());
}

TEST(OvalynIconCatalog, SearchMatchesEveryTokenIgnoringCaseAndDiacritics) {
    auto records = fullSet();
    at(records, OvalynIcon::chevronUpDoubleLine24).name = "chevronUpDouble";
    at(records, OvalynIcon::chevronUpDoubleLine24).group = "Arrows";
    at(records, OvalynIcon::pool).name = "pool";
    at(records, OvalynIcon::pool).properties = {{"Category", "Stays"}, {"Amenity", "Piscine d\u00E9couverte"}};
    at(records, OvalynIcon::pool).style = OvalynIconStyle::other;
    const auto catalog = make(records);

    // An empty query sets no condition and returns every record, and one made only of white space
    // does the same.
    EXPECT_EQ(catalog.search("").size(), 1363u);
    EXPECT_EQ(catalog.search(" \t ").size(), 1363u);
    EXPECT_EQ(names(catalog.search("633:22")), std::vector<std::string>{"archiveLine24_633_22"});
    // A text token, not a node id: every record whose text holds "633".
    const auto digits = catalog.search("633");
    EXPECT_GT(digits.size(), 100u);
    // All but one of these records still have the name glyph, so they match through their
    // swiftName, whatever the order or case of the words. Adding ARROWS then leaves the one record
    // whose group was changed.
    EXPECT_EQ(catalog.search("DOUBLE chevron").size(), 24u);
    EXPECT_EQ(names(catalog.search("ARROWS double chevron")), std::vector<std::string>{"chevronUpDoubleLine24"});
    EXPECT_EQ(names(catalog.search("decouverte piscine")), std::vector<std::string>{"pool"});
    EXPECT_EQ(names(catalog.search("Découverte", std::nullopt, OvalynIconStyle::other)), std::vector<std::string>{"pool"});
    // The text matches pool but the style does not, and a record must pass both.
    EXPECT_TRUE(catalog.search("Découverte", std::nullopt, OvalynIconStyle::line).empty());
    EXPECT_EQ(names(catalog.search("", std::string("Arrows"))), std::vector<std::string>{"chevronUpDoubleLine24"});
    // The group filter compares exactly, unlike typed text: arrows finds nothing here, though
    // ARROWS matched as a search word.
    EXPECT_TRUE(catalog.search("", std::string("arrows")).empty());
}

// sizes() lists a record's size only when its sides are almost equal: 40 by 39.995 gives 40, but
// 32 by 31.99 adds no 32. The filter is looser and accepts 23.5 by 24.4 for 24, as both sides
// round to 24.
TEST(OvalynIconCatalog, SizesAndTheSizeFilterNeedBothDimensions) {
    auto records = fullSet();
    at(records, OvalynIcon::pool).sourceWidth = 24;
    at(records, OvalynIcon::pool).sourceHeight = 20;
    at(records, OvalynIcon::laurel).sourceWidth = 23.5;
    at(records, OvalynIcon::laurel).sourceHeight = 24.4;
    at(records, OvalynIcon::house).sourceWidth = 32;
    at(records, OvalynIcon::house).sourceHeight = 31.99;
    at(records, OvalynIcon::farm).sourceWidth = 40;
    at(records, OvalynIcon::farm).sourceHeight = 39.995;
    // A half goes up, so 16.5 is listed as 17; rounding to even would give 16.
    at(records, OvalynIcon::castle).sourceWidth = 16.5;
    at(records, OvalynIcon::castle).sourceHeight = 16.5;
    const auto catalog = make(records);
    EXPECT_EQ(catalog.sizes(), (std::vector<std::int64_t>{17, 24, 40}));
    const auto size24 = catalog.search("", std::nullopt, std::nullopt, 24);
    // Five records were changed and no longer measure 24 by 24, but laurel still passes the filter
    // and is added back.
    EXPECT_EQ(size24.size(), 1363u - 5u + 1u);
    EXPECT_TRUE(std::none_of(size24.begin(), size24.end(), [](const auto* r) { return r->swiftName == "pool"; }));
    EXPECT_TRUE(std::any_of(size24.begin(), size24.end(), [](const auto* r) { return r->swiftName == "laurel"; }));
}

// Capitals sort before small letters, so stays comes after Zebra. Interface is still the group of
// 1360 records and appears once.
TEST(OvalynIconCatalog, GroupsAreDistinctInPlainTextOrder) {
    auto records = fullSet();
    at(records, OvalynIcon::pool).group = "stays";
    at(records, OvalynIcon::house).group = "Zebra";
    at(records, OvalynIcon::farm).group = "Arrows";
    EXPECT_EQ(make(records).groups(), (std::vector<std::string>{"Arrows", "Interface", "Zebra", "stays"}));
}

// A capital starts a new word and a digit does not, so arrow2Left becomes Arrow2 Left.
TEST(OvalynIconRecord, DerivedTexts) {
    auto record = plainRecord(OvalynIcon::activityLine24);
    record.name = "chevronUpDouble";
    EXPECT_EQ(record.displayName(), "Chevron Up Double");
    record.name = "arrow2Left";
    EXPECT_EQ(record.displayName(), "Arrow2 Left");
    record.name = "pool";
    EXPECT_EQ(record.displayName(), "Pool");
    // From here on the Platform property takes the place of the name, which is still pool.
    record.properties["Platform"] = "Messenger";
    EXPECT_EQ(record.displayName(), "Messenger");
    EXPECT_EQ(record.sourceSizeLabel(), "24 × 24");
    EXPECT_EQ(record.usageSnippet(), "OvalynIconView(.activityLine24)");
    const std::string url = record.figmaURL();
    // The ending is 13 characters long, and the id 633:9 appears in it with a hyphen in place of
    // the colon.
    EXPECT_EQ(url.substr(url.size() - 13), "node-id=633-9");
}

} // namespace
} // namespace PeloxDesignSystem
