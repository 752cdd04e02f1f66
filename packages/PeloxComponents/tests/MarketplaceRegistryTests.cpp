// The marketplace's data: categories from token files, tags, entry building,
// replacement in place, removal and the category-and-query filter.
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"

#include "TokenDocuments.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponentsTests;
using C = ThemeMarketplaceCategory;

// Builds small token files that differ in id, name, category and description, and follows them
// into marketplace entries and through the registry. The file's category text becomes an enum
// value, which in turn supplies the extra tags that a search can hit. The registry keys entries by
// id, keeps them in the order of first registration and emits changed when its content changes.
// Filtering reads those entries by category and query together.
DesignTokenFile packFile(const char* id, const char* name, std::optional<const char*> category,
                         std::optional<const char*> description = std::nullopt) {
    auto document = minimalDocument();
    document["id"] = id;
    document["name"] = name;
    // The key is written only when a value is given, so a test can tell a missing category or
    // description from an empty one.
    if (category) {
        document["category"] = *category;
    }
    if (description) {
        document["description"] = *description;
    }
    return decoded(document);
}

TEST(MarketplaceCategories, TokenCategoriesMapByLowerCasedTextAndEverythingElseIsCreative) {
    const struct {
        std::optional<QString> text;
        C category;
    } cases[] = {
        {std::nullopt, C::creative},           {QStringLiteral("Dark"), C::dark},
        {QStringLiteral("SEASONAL"), C::seasonal}, {QStringLiteral("corporate"), C::corporate},
        {QStringLiteral("Accessibility"), C::accessibility}, {QStringLiteral("AI-Generated"), C::aiGenerated},
        {QStringLiteral("all"), C::creative},  {QStringLiteral("retro"), C::creative},
        {QStringLiteral(""), C::creative},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(marketplaceCategory(c.text), c.category) << c.text.value_or(QStringLiteral("<none>")).toStdString();
    }
}

TEST(MarketplaceCategories, TitlesSlugsSymbolsAndTheirOrder) {
    QStringList titles;
    QStringList slugs;
    for (const auto category : allMarketplaceCategories()) {
        titles << marketplaceCategoryTitle(category);
        slugs << marketplaceCategorySlug(category);
        // Title and category must convert both ways. The lookup respects case, which is why "ai
        // generated" finds nothing further down.
        EXPECT_EQ(marketplaceCategoryFromTitle(marketplaceCategoryTitle(category)), category);
        EXPECT_FALSE(marketplaceCategorySymbol(category).isEmpty());
    }
    // Joining the titles checks their order as well as their wording, so moving a category in the
    // list fails here.
    EXPECT_EQ(titles.join(u','), QStringLiteral("All,Seasonal,Corporate,Creative,Dark,Accessibility,AI Generated"));
    EXPECT_EQ(slugs.join(u','), QStringLiteral("all,seasonal,corporate,creative,dark,accessibility,ai-generated"));
    EXPECT_FALSE(marketplaceCategoryFromTitle(QStringLiteral("ai generated")).has_value());
    EXPECT_EQ(marketplaceCategorySymbol(C::aiGenerated), QStringLiteral("sparkles"));
}

TEST(MarketplaceEntries, AnEntryFromATokenFile) {
    const auto holiday = MarketplaceThemeEntry::fromTokenFile(packFile("holiday", "Holiday Festive", "seasonal"));
    // Tags start with the lower-cased name, then the category's lower-cased title, then the words
    // that belong to the category.
    EXPECT_EQ(holiday.tags, (QStringList{"holiday festive", "seasonal", "holiday", "themed", "festive"}));
    // The pack was built without a description, so the entry supplies its own default text.
    EXPECT_EQ(holiday.description, QStringLiteral("Theme pack"));
    EXPECT_TRUE(holiday.isInstalled);
    EXPECT_FALSE(holiday.isAIGenerated);

    const auto shouted = MarketplaceThemeEntry::fromTokenFile(packFile("a", "A", "AI-Generated"));
    EXPECT_EQ(shouted.category, C::aiGenerated);
    EXPECT_FALSE(shouted.isAIGenerated) << "the flag compares the text exactly";
    const auto exact = MarketplaceThemeEntry::fromTokenFile(packFile("b", "B", "ai-generated", "Mine"));
    EXPECT_TRUE(exact.isAIGenerated);
    EXPECT_EQ(exact.description, QStringLiteral("Mine"));
    // mid(1) skips the name tag "b". The next tag comes from the title, "ai generated" with a
    // blank, and not from the slug with its hyphen.
    EXPECT_EQ(exact.tags.mid(1), (QStringList{"ai generated", "generated", "custom", "ai"}));
}

TEST(MarketplaceRegistry, ReplacesInPlaceRemovesAndTellsObservers) {
    ThemeMarketplaceRegistry registry;
    // The spy has to exist before the first registration, or that signal would be missing from the
    // counts.
    QSignalSpy changed(&registry, &ThemeMarketplaceRegistry::changed);
    registry.registerTokenFile(packFile("one", "One", "dark"));
    registry.registerTokenFile(packFile("two", "Two", "dark"));
    // The id "one" is already known, so its entry is replaced at index 0 and the size stays 2. A
    // replacement still counts as a change, which makes three signals.
    registry.registerTokenFile(packFile("one", "One Again", "corporate"));
    ASSERT_EQ(registry.entries().size(), 2);
    EXPECT_EQ(registry.entries().at(0).name, QStringLiteral("One Again"));
    EXPECT_EQ(registry.entries().at(0).category, C::corporate);
    EXPECT_EQ(changed.count(), 3);

    // Removing an unknown id changes nothing and therefore emits nothing.
    registry.remove(QStringLiteral("missing"));
    EXPECT_EQ(changed.count(), 3);
    registry.remove(QStringLiteral("one"));
    EXPECT_EQ(changed.count(), 4);
    ASSERT_EQ(registry.entries().size(), 1);
    EXPECT_FALSE(registry.entry(QStringLiteral("one")).has_value());
}

TEST(MarketplaceRegistry, FiltersByCategoryAndAQueryOverNameDescriptionAndTags) {
    ThemeMarketplaceRegistry registry;
    registry.registerTokenFile(packFile("midnight", "Midnight", "dark", "Deep blue"));
    registry.registerTokenFile(packFile("night-sky", "Night Sky", "creative"));
    registry.registerTokenFile(packFile("ledger", "Ledger", "corporate", "Calm tones for LONG days"));
    // Returns the matching ids as one text, so each case below checks the order of the results
    // along with the selection.
    const auto ids = [&](C category, const QString& query) {
        QStringList result;
        for (const auto& entry : registry.entries(category, query)) {
            result << entry.id;
        }
        return result.join(u',');
    };
    // An entry must pass both tests: night-sky matches "NIGHT" but is creative, so the dark filter
    // drops it. An empty query lets the whole category through. "enterprise" stands in no name or
    // description here, so ledger can match it only through its corporate tags.
    const struct {
        C category;
        const char* query;
        const char* ids;
    } cases[] = {
        {C::all, "", "midnight,night-sky,ledger"},
        {C::dark, "NIGHT", "midnight"},           // through its tag "night"
        {C::all, "night", "midnight,night-sky"},
        {C::all, "long days", "ledger"},          // the description, lower-cased
        {C::all, " ", "midnight,night-sky,ledger"},  // not trimmed: texts with a blank ("dark mode")
        {C::all, " long", "ledger"},
        {C::corporate, "", "ledger"},
        {C::aiGenerated, "", ""},
        {C::all, "enterprise", "ledger"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ids(c.category, QString::fromUtf8(c.query)), QString::fromUtf8(c.ids))
            << marketplaceCategoryTitle(c.category).toStdString() << " / '" << c.query << "'";
    }
}

} // namespace
