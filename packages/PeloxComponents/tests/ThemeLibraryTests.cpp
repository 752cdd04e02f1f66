// The theme catalogue: registration order, duplicates, removal, look-ups by
// category, factories called on every read, and the baseline fallback.
#include "TestThemes.h"

#include "PeloxComponents/Theme/KitResources.h"

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponentsTests;
using Category = ThemeLibrary::ThemeCategory;

// Reduces entries to their ids in the same order, so that a single list comparison checks content,
// order and length together.
QStringList ids(const QList<ThemeLibrary::ThemeEntry>& entries) {
    QStringList result;
    for (const auto& entry : entries) {
        result.append(entry.id);
    }
    return result;
}

// A new library registers nothing by itself. The default id is a static constant, so it is known
// even while no entry carries it; code that looks it up must be ready for std::nullopt.
TEST(ThemeLibrary, StartsEmpty) {
    const ThemeLibrary library;
    EXPECT_TRUE(library.entries().isEmpty());
    EXPECT_TRUE(library.allThemes().isEmpty());
    EXPECT_TRUE(library.allThemeIds().isEmpty());
    EXPECT_TRUE(library.themeOptions().isEmpty());
    EXPECT_EQ(library.entry(ThemeLibrary::defaultThemeId()), std::nullopt);
    EXPECT_EQ(library.theme("anything"), nullptr);
    EXPECT_EQ(ThemeLibrary::defaultThemeId(), "universal-default");
}

// A second registration under a taken id is ignored without an error, so the red "Impostor"
// changes neither the name nor the colour. Ids are case-sensitive: "Ocean" and "ocean" are two
// entries, which is why three registrations leave two.
TEST(ThemeLibrary, KeepsTheFirstRegistrationOfAnIdUntilItIsRemoved) {
    ThemeLibrary library;
    library.registerEntry(oneColorEntry("ocean", Qt::blue, Category::brand, "Ocean"));
    library.registerEntry(oneColorEntry("ocean", Qt::red, Category::system, "Impostor"));
    library.registerEntry(oneColorEntry("Ocean", Qt::green, Category::brand, "Capital"));
    ASSERT_EQ(library.entries().size(), 2);
    EXPECT_EQ(library.entry("ocean")->name, "Ocean");
    EXPECT_EQ(library.entry("Ocean")->name, "Capital");
    EXPECT_EQ(library.theme("ocean")->colors()->brandPrimary(), ThemeColor(Qt::blue));

    EXPECT_TRUE(library.unregister("ocean"));
    // The result tells whether something was removed, so repeating the call, or naming an id that
    // was not registered, gives false and does no harm.
    EXPECT_FALSE(library.unregister("ocean"));
    EXPECT_FALSE(library.unregister("never"));
    library.registerEntry(oneColorEntry("ocean", Qt::red, Category::system, "Second"));
    EXPECT_EQ(library.entry("ocean")->name, "Second");
    // Registering again after removal puts the entry at the end: "ocean" was first, and now
    // follows "Ocean".
    EXPECT_EQ(library.allThemeIds(), QStringList({"Ocean", "ocean"}));
}

TEST(ThemeLibrary, ListsByCategoryInRegistrationOrder) {
    ThemeLibrary library;
    library.registerEntry(oneColorEntry("b1", Qt::red, Category::brand));
    library.registerEntry(oneColorEntry("s1", Qt::red, Category::system));
    library.registerEntry(oneColorEntry("b2", Qt::red, Category::brand));
    library.registerEntry(oneColorEntry("a1", Qt::red, Category::accessibility));
    EXPECT_EQ(ids(library.themes(Category::brand)), QStringList({"b1", "b2"}));
    EXPECT_EQ(ids(library.themes(Category::system)), QStringList({"s1"}));
    EXPECT_TRUE(library.themes(Category::specialty).isEmpty());
    const auto options = library.themeOptions();
    ASSERT_EQ(options.size(), 4);
    // The fourth option is the fourth registration, so the options follow registration order and
    // are not grouped by category.
    EXPECT_EQ(options[3].id, "a1");
    EXPECT_EQ(options[3].category, Category::accessibility);

    EXPECT_EQ(ThemeLibrary::categoryFromRawValue("System"), Category::system);
    // Raw values must match exactly, capital letter included; an unknown one gives std::nullopt,
    // not some default category.
    EXPECT_EQ(ThemeLibrary::categoryFromRawValue("system"), std::nullopt);
    EXPECT_EQ(ThemeLibrary::title(Category::specialty), "Specialty");
}

// Registering runs no factory. The two look-ups and the one entry in allThemes() make three
// builds. Both pointers are held at the same time, so different addresses really mean different
// objects. Callers that need a stable theme have to keep the pointer.
TEST(ThemeLibrary, BuildsAFreshThemeOnEveryRead) {
    ThemeLibrary library;
    int builds = 0;
    library.registerEntry(oneColorEntry("count", Qt::red, Category::brand, {}, &builds));
    const auto first = library.theme("count");
    const auto second = library.theme("count");
    EXPECT_NE(first, second);
    EXPECT_EQ(library.allThemes().size(), 1);
    EXPECT_EQ(builds, 3);
}

TEST(ThemeLibrary, TheDefaultThemeIsTheUniversalDefaultWhenNoTokenSheetLoads) {
    EXPECT_EQ(ThemeLibrary::defaultTheme()->id(), "universal-default");
    EXPECT_EQ(ThemeLibrary::defaultTheme()->name(), "Universal Default");

    int loaderCalls = 0;
    // The loader is process-wide and this one refers to a local variable, so it must be replaced
    // before the test returns. Returning null reports that the sheet did not load, which leads to
    // the built-in universal default.
    KitResources::setTokenThemeLoader([&](const QByteArray& bytes) -> ThemePointer {
        ++loaderCalls;
        EXPECT_TRUE(bytes.contains("\"apple-baseline\""));
        return nullptr;
    });
    EXPECT_EQ(ThemeLibrary::defaultTheme()->id(), "universal-default");
    KitResources::setTokenThemeLoader([](const QByteArray&) -> ThemePointer { return oneColorTheme("sheet", Qt::red); });
    // A theme from the loader is used as it is, even under another id than the default one.
    EXPECT_EQ(ThemeLibrary::defaultTheme()->id(), "sheet");
    // Clears the shared loader; otherwise it would stay in force for later tests in the same
    // process. The count stays at 1 because only one defaultTheme() call ran while the counting
    // loader was set.
    KitResources::setTokenThemeLoader({});
    EXPECT_EQ(loaderCalls, 1) << "the kit carries the baseline token sheet";
}

TEST(KitResources, AreCompiledIntoTheProgram) {
    EXPECT_EQ(KitResources::path("checkmark.circle.fill", "svg", "Symbols"),
              QString(":/PeloxComponents/Symbols/checkmark.circle.fill.svg"));
    EXPECT_TRUE(KitResources::read("checkmark.circle.fill", "svg", "Symbols")->startsWith("<svg"));
    EXPECT_EQ(KitResources::path("apple-baseline-tokens", "json"), QString(":/PeloxComponents/apple-baseline-tokens.json"));
    // The folder is part of the look-up: the same name without "Symbols" is not found, and path()
    // answers std::nullopt instead of a path to nothing.
    EXPECT_EQ(KitResources::path("checkmark.circle.fill", "svg"), std::nullopt);
    // Yields bare file names with their extension, without the resource prefix. The list is exact,
    // so adding a symbol to the kit means extending it here.
    EXPECT_EQ(KitResources::list("svg", "Symbols"), QStringList({"checkmark.circle.fill.svg"}));
}

} // namespace
