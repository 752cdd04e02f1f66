/*
 * Checks the parser on small tables written in the tests, then the table compiled into the
 * program. The first tests compare entries and exact error texts, so a change to the wording or
 * the line counting in parse() shows here. The last one goes through shared() and looks for each
 * named icon in the Qt resources.
 */
#include "platform/Symbols/SymbolCatalogue.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using Symbols::CatalogueEntry;
using Symbols::SymbolCatalogue;

TEST(SymbolCatalogue, ReadsNamesIconsAndTheMirroredFlag) {
    // The separators vary: runs of spaces, an indent, a tab, and a CRLF end whose '\r' must not
    // stick to "mirrored" and make it an unknown flag.
    const auto catalogue = SymbolCatalogue::parse(u"# a comment line\n"
                                                  "\n"
                                                  "gearshape        gear\n"
                                                  "  arrow.left     arrow-left   mirrored   # trailing comment\n"
                                                  "chevron.forward\tchevron-right mirrored\r\n");
    EXPECT_TRUE(catalogue.errors().isEmpty()) << catalogue.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(catalogue.size(), 3);
    struct Case {
        const char* name;
        CatalogueEntry expected;
    };
    for (const auto& [name, expected] : {Case{"gearshape", {QStringLiteral("gear"), false}},
                                         Case{"arrow.left", {QStringLiteral("arrow-left"), true}},
                                         Case{"chevron.forward", {QStringLiteral("chevron-right"), true}}}) {
        const CatalogueEntry* entry = catalogue.find(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(*entry, expected) << name;
    }
    EXPECT_EQ(catalogue.find(QStringLiteral("gear")), nullptr) << "icon file names are not symbol names";
}

TEST(SymbolCatalogue, LeavesOutBadLinesAndSaysWhichLine) {
    struct Case {
        const char* table;
        const char* error;
    };
    for (const auto& [table, error] : {
             Case{"gearshape gear\nlonely.name\n", "line 2: the symbol \"lonely.name\" names no icon"},
             Case{"arrow.left arrow-left flipped\n", "line 1: unknown flag \"flipped\""},
             Case{"trash trash\n\ntrash trash3\n", "line 3: the symbol \"trash\" is listed twice"},
         }) {
        const auto catalogue = SymbolCatalogue::parse(QString::fromUtf8(table));
        EXPECT_EQ(catalogue.errors(), QStringList{QString::fromUtf8(error)}) << table;
    }
    // Had the later line replaced the first, the icon would be trash3. The bad line between them
    // must not stop the reading.
    const auto kept = SymbolCatalogue::parse(u"trash trash\nbad.line\ntrash trash3\n");
    ASSERT_NE(kept.find(QStringLiteral("trash")), nullptr);
    EXPECT_EQ(kept.find(QStringLiteral("trash"))->iconFile, QStringLiteral("trash")) << "the first entry stays";
    EXPECT_EQ(kept.find(QStringLiteral("bad.line")), nullptr);
}

// The compiled-in table reads without errors, and every icon it names was
// compiled into the resource beside it.
TEST(SymbolCatalogue, CompiledTableIsWholeAndEveryIconIsInTheResource) {
    const SymbolCatalogue& catalogue = SymbolCatalogue::shared();
    EXPECT_TRUE(catalogue.errors().isEmpty()) << catalogue.errors().join(QLatin1Char('\n')).toStdString();
    // A table that could not be opened parses to no entries and no errors, so one known name has
    // to be found as well.
    ASSERT_NE(catalogue.find(QStringLiteral("chart.line.uptrend.xyaxis")), nullptr);
    for (const QString& name : catalogue.names()) {
        const QString file = QStringLiteral(":/Symbols/icons/%1.svg").arg(catalogue.find(name)->iconFile);
        EXPECT_TRUE(QFile::exists(file)) << name.toStdString() << " -> " << file.toStdString();
    }
}

} // namespace
