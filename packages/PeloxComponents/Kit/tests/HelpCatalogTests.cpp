// Help definitions: their JSON form, the summary line, and the catalogue's
// lookups by id and by normalised title with the generic fallback.
#include "PeloxComponents/Kit/Help/HelpCatalog.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents::Kit;

// Builds a definition with its three optional texts absent. Tests that need one of them set it
// afterwards, so each shows just the texts it is about.
PeloxHelpDefinition helpSample(QString id, QString title, QString meaning = QStringLiteral("Meaning.")) {
    return {std::move(id), std::move(title), std::move(meaning), std::nullopt, std::nullopt, std::nullopt};
}

TEST(HelpDefinition, JsonReadsOptionalNullsAndWritesNoNulls) {
    // One input covers four cases: an explicit null, a present optional text, an optional key left
    // out (operatorAction) and an unknown key. Null and left out both read as absent, and the
    // unknown key is ignored rather than rejected.
    const auto read = PeloxHelpDefinition::fromJsonText(
        R"({"id":"a","title":"Delta","meaning":"M","calculation":null,"source":"S","extra":1})");
    ASSERT_TRUE(read) << read.error().toStdString();
    EXPECT_EQ(read->calculation, std::nullopt);
    EXPECT_EQ(read->source, QStringLiteral("S"));
    const QJsonObject written = read->toJson();
    EXPECT_FALSE(written.contains(QStringLiteral("calculation")));
    EXPECT_FALSE(written.contains(QStringLiteral("operatorAction")));
    EXPECT_FALSE(written.contains(QStringLiteral("extra")));
    // Writing and reading again must give an equal value, which shows that leaving absent keys out
    // of the JSON loses nothing.
    const auto again = PeloxHelpDefinition::fromJsonText(read->toJsonText());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *read);
}

TEST(HelpDefinition, JsonRejectsMissingOrMistypedKeys) {
    // mentions is a fragment the error message has to contain, so a rejection for the wrong reason
    // fails as well. The rows cover missing keys, wrong types, a key in the wrong case ("ID" is
    // not "id"), a root that is not an object, and cut-off JSON.
    const struct {
        const char* json;
        const char* mentions;
    } cases[] = {
        {R"({"id":"a","title":"T"})", "meaning"},
        {R"({"id":"a","meaning":"M"})", "title"},
        {R"({"id":1,"title":"T","meaning":"M"})", "id"},
        {R"({"id":"a","title":"T","meaning":"M","source":3})", "source"},
        {R"({"ID":"a","title":"T","meaning":"M"})", "id"},
        {R"([1])", "object"},
        {R"({"id":)", "JSON"},
    };
    for (const auto& c : cases) {
        const auto read = PeloxHelpDefinition::fromJsonText(c.json);
        ASSERT_FALSE(read) << c.json;
        EXPECT_TRUE(read.error().contains(QLatin1String(c.mentions))) << read.error().toStdString();
    }
    // One bad entry rejects the whole list. The message counts entries from one, so the second,
    // which lacks title and meaning, is "Help definition 2".
    const auto list = PeloxHelpDefinition::listFromJsonText(R"([{"id":"a","title":"T","meaning":"M"},{"id":"b"}])");
    ASSERT_FALSE(list);
    EXPECT_TRUE(list.error().startsWith(QStringLiteral("Help definition 2")));
}

TEST(HelpDefinition, SummarySkipsAbsentAndEmptyTextsButKeepsSpaces) {
    PeloxHelpDefinition d = helpSample(QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("Means."));
    // Present but empty: it adds neither text nor a separator, so a single space remains between
    // "Means." and "Act.".
    d.calculation = QString();
    d.operatorAction = QStringLiteral("Act.");
    EXPECT_EQ(helpSummary(d), QStringLiteral("Means. Act."));
    // Blank text is kept as it is. One joining space, the two spaces of the source and another
    // joining space make the four expected. The source comes before the operator action although
    // it was set later.
    d.source = QStringLiteral("  ");
    EXPECT_EQ(helpSummary(d), QStringLiteral("Means.    Act."));
    EXPECT_EQ(helpSummary(helpSample(QStringLiteral("x"), QStringLiteral("X"), QString())), QString());
}

TEST(HelpCatalog, TitleLookupIgnoresCaseOuterSpaceAndBackticksOnly) {
    const PeloxHelpCatalog catalog({helpSample(QStringLiteral("delta"), QStringLiteral("Net Delta"))});
    // Inner spacing and punctuation are compared as written, so a doubled space or a hyphen
    // misses. Backticks are dropped anywhere in the title, not just around it.
    const struct {
        const char* title;
        bool found;
    } cases[] = {
        {"Net Delta", true},   {"net delta", true},   {"  NET DELTA \n", true}, {"`Net Delta`", true},
        {"Net `Delta`", true}, {"Net  Delta", false}, {"Net-Delta", false},     {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(catalog.definitionForTitle(QString::fromUtf8(c.title)).has_value(), c.found) << c.title;
    }
    // Outer space is trimmed before the backticks are removed. Here the backticks shield the inner
    // spaces from the trim, so " word " keeps them; the reverse order would give "word".
    EXPECT_EQ(PeloxHelpCatalog::normalizedTitle(QStringLiteral("` Word `")), QStringLiteral(" word "));
}

TEST(HelpCatalog, IdLookupIsExactAndCombinedLookupFallsBackToTheTitle) {
    const PeloxHelpCatalog catalog({helpSample(QStringLiteral("metric.delta"), QStringLiteral("Delta"))});
    EXPECT_TRUE(catalog.definitionForID(QStringLiteral("metric.delta")));
    EXPECT_FALSE(catalog.definitionForID(QStringLiteral("Metric.Delta")));
    EXPECT_FALSE(catalog.definitionForID(QStringLiteral(" metric.delta")));
    EXPECT_FALSE(catalog.definitionForID(std::nullopt));
    // The id is tried first and the title second, so an unknown id does not block a match by
    // title. The result is dereferenced without a check, since a match is certain with this
    // catalogue.
    EXPECT_EQ(catalog.definition(QStringLiteral("unknown"), QStringLiteral("delta"))->id, QStringLiteral("metric.delta"));
    EXPECT_EQ(catalog.definition(std::nullopt, QStringLiteral("DELTA"))->id, QStringLiteral("metric.delta"));
    EXPECT_FALSE(catalog.definition(QStringLiteral("unknown"), QStringLiteral("Gamma")));
}

TEST(HelpCatalog, OfTwoDefinitionsWithOneIdTheFirstWins) {
    // Two collisions in one catalogue: the second entry repeats the id "a", and the third has its
    // own id but a title that normalises to "first", like the first entry's.
    const PeloxHelpCatalog catalog({helpSample(QStringLiteral("a"), QStringLiteral("First"), QStringLiteral("one")),
                                    helpSample(QStringLiteral("a"), QStringLiteral("Second"), QStringLiteral("two")),
                                    helpSample(QStringLiteral("b"), QStringLiteral(" first "), QStringLiteral("three"))});
    EXPECT_EQ(catalog.definitionForID(QStringLiteral("a"))->meaning, QStringLiteral("one"));
    // The dropped duplicate is not reachable by its title either.
    EXPECT_FALSE(catalog.definitionForTitle(QStringLiteral("Second")));
    // The dropped id is still reported, so a repeated definition can be noticed even though
    // lookups ignore it.
    EXPECT_EQ(catalog.duplicateIDs(), QList<QString>{QStringLiteral("a")});
    // Titles that normalise alike: the earlier is found by title, each by id.
    EXPECT_EQ(catalog.definitionForTitle(QStringLiteral("FIRST"))->id, QStringLiteral("a"));
    EXPECT_EQ(catalog.definitionForID(QStringLiteral("b"))->meaning, QStringLiteral("three"));
}

TEST(HelpCatalog, GenericFallbackForUnknownNonBlankTitles) {
    const PeloxHelpCatalog off(QList<PeloxHelpDefinition>{});
    EXPECT_FALSE(off.definitionForTitle(QStringLiteral("Anything")));
    // The second argument turns the generic fallback on; the catalogue above shows that it is off
    // by default.
    const PeloxHelpCatalog on(QList<PeloxHelpDefinition>{}, true);
    EXPECT_FALSE(on.definitionForTitle(QString()));
    EXPECT_FALSE(on.definitionForTitle(QStringLiteral(" \n\t ")));
    // Generic definitions are made on demand by title lookups. An id with the "generic." prefix is
    // therefore not found by the id lookup.
    EXPECT_FALSE(on.definitionForID(QStringLiteral("generic.x")));
    const auto generic = on.definitionForTitle(QStringLiteral("  `Open Interest` "));
    ASSERT_TRUE(generic);
    // The id is built from the normalised title, lower case and without backticks. The displayed
    // title is just trimmed, so "  `Open Interest` " keeps its capitals and backticks there and in
    // the meaning.
    EXPECT_EQ(generic->id, QStringLiteral("generic.open interest"));
    EXPECT_EQ(generic->title, QStringLiteral("`Open Interest`"));
    EXPECT_EQ(generic->meaning,
              QStringLiteral("Shows the `Open Interest` value, control, or section for the current workspace."));
    EXPECT_TRUE(generic->calculation && generic->source && generic->operatorAction);
    EXPECT_TRUE(on.definitionForTitle(QStringLiteral("x"))->operatorAction->startsWith(QStringLiteral("Open the")));
}

} // namespace
