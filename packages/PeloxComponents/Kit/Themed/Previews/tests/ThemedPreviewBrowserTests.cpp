// The preview browser: its catalogue holds every page of the table once,
// under the right area and wrapper; a search keeps the pages it names; and
// the browser's tree opens every registered page.
#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviewBrowser.h"
#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviewCatalogue.h"
#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviews.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents::Kit;

// Flattens a catalogue to its page ids in display order. Repeated ids are kept, which lets the
// tests below notice a page that is listed twice.
QStringList pageIds(const ThemedPreviewCatalogue& catalogue) {
    QStringList ids;
    for (const ThemedPreviewAreaGroup& area : catalogue) {
        for (const ThemedPreviewWrapperGroup& wrapper : area.wrappers) {
            for (const ThemedPreviewEntry* page : wrapper.pages) ids.append(page->id);
        }
    }
    return ids;
}

// Checks the real catalogue in three steps: its area titles and totals, the shape of each wrapper
// group, and the place of a few known pages.
TEST(ThemedPreviewCatalogue, HoldsEveryPageOnceUnderItsAreaAndWrapper) {
    const ThemedPreviewCatalogue& catalogue = themedPreviewCatalogue();
    QStringList titles;
    for (const ThemedPreviewAreaGroup& area : catalogue) titles.append(area.title);
    EXPECT_EQ(titles, (QStringList{"Input Bar", "Containers", "Controls", "Layout, Media and Navigation",
                                   "Presentations and Text"}));
    const QStringList ids = pageIds(catalogue);
    // The builder passes over pages it cannot place, so a missing area or a wrong id prefix shows
    // up here as a smaller total.
    EXPECT_EQ(ids.size(), static_cast<qsizetype>(themedPreviews().size() + themedPreviewPages().size()));
    // A set drops repeats, so it is as large as the list only when no id occurs twice.
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size()) << "no page twice";
    EXPECT_EQ(themedPreviewPageCount(catalogue), ids.size());
    for (const ThemedPreviewAreaGroup& area : catalogue) {
        for (const ThemedPreviewWrapperGroup& wrapper : area.wrappers) {
            SCOPED_TRACE(wrapper.id.toStdString());
            // Stops the test on an empty group, because the next check reads its first page.
            ASSERT_FALSE(wrapper.pages.empty());
            EXPECT_EQ(wrapper.pages.front()->id, wrapper.id) << "the gallery page comes first";
            for (const ThemedPreviewEntry* page : wrapper.pages) {
                // The part before the first dot must be the wrapper's id: "themed-label.page-3"
                // gives "themed-label". A gallery id has no dot and is compared whole.
                EXPECT_EQ(page->id.section(QLatin1Char('.'), 0, 0), wrapper.id);
            }
        }
    }
    struct Placement {
        const char* id;
        const char* area;
    };
    // One or two pages for each area, with both gallery ids and dotted ids, so that both passes of
    // the builder are covered.
    const Placement placements[] = {
        {"quick-input-bar.with-buttons", "Input Bar"},
        {"themed-list", "Containers"},
        {"themed-button", "Controls"},
        {"themed-async-image.loading-states", "Layout, Media and Navigation"},
        {"themed-label.page-3", "Presentations and Text"},
        {"themed-toast.with-action", "Presentations and Text"},
    };
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.id);
        QString found;
        for (const ThemedPreviewAreaGroup& area : catalogue) {
            // Wraps the single area in a catalogue of its own to reuse the helper. When no area
            // holds the page, the found title stays empty and the comparison below fails.
            if (pageIds({area}).contains(QString::fromLatin1(placement.id))) found = area.title;
        }
        EXPECT_EQ(found, QString::fromLatin1(placement.area));
    }
}

// Runs each query against the full catalogue and checks a few pages that must stay or go, and that
// no empty group is left behind.
TEST(ThemedPreviewCatalogue, SearchKeepsThePagesEveryWordNames) {
    const ThemedPreviewCatalogue& catalogue = themedPreviewCatalogue();
    struct Case {
        const char* query;
        // Pages that must stay, and pages that must go.
        QStringList kept;
        QStringList dropped;
        // Set only for the query that must leave no area at all.
        bool empty = false;
    };
    // The words are joined by "and": "async image" drops "themed-image" because "async" occurs
    // nowhere in its texts, and "ASYNC loading" drops even the wrapper's gallery page while a
    // further page of it stays.
    const Case cases[] = {
        {"", {"themed-button", "themed-async-image.grid"}, {}},
        {"   ", {"themed-button"}, {}},
        {"async image", {"themed-async-image", "themed-async-image.grid", "themed-async-image.loading-states"},
         {"themed-image", "themed-button"}},
        {"ASYNC loading", {"themed-async-image.loading-states"}, {"themed-async-image.grid", "themed-async-image"}},
        // An area's title names all its pages.
        {"controls slider", {"themed-slider"}, {"themed-list"}},
        // Ids count too.
        {"page-3", {"themed-label.page-3", "themed-text.page-3"}, {"themed-label.page-2"}},
        {"no such preview anywhere", {}, {"themed-button"}, true},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.query);
        const ThemedPreviewCatalogue shown = filterThemedPreviewCatalogue(catalogue, QString::fromLatin1(sample.query));
        const QStringList ids = pageIds(shown);
        for (const QString& id : sample.kept) EXPECT_TRUE(ids.contains(id)) << id.toStdString();
        for (const QString& id : sample.dropped) EXPECT_FALSE(ids.contains(id)) << id.toStdString();
        EXPECT_EQ(shown.empty(), sample.empty);
        for (const ThemedPreviewAreaGroup& area : shown) {
            EXPECT_FALSE(area.wrappers.empty()) << "no empty area";
            for (const ThemedPreviewWrapperGroup& wrapper : area.wrappers) EXPECT_FALSE(wrapper.pages.empty());
        }
    }
}

// Walks the tree row by row, selects each row that carries a page id, and afterwards compares the
// ids it met with both tables.
TEST(ThemedPreviewBrowser, OpensEveryRegisteredPreviewFromItsTree) {
    ThemedPreviewBrowser browser;
    browser.resize(1100, 700);
    browser.show();
    auto* tree = browser.findChild<QTreeWidget*>(QStringLiteral("themedPreviewBrowser.tree"));
    auto* page = browser.findChild<QScrollArea*>(QStringLiteral("themedPreviewBrowser.page"));
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(page, nullptr);
    // A copy, so that adding the further pages leaves the shared table alone.
    ThemedPreviewList everyPage = themedPreviews();
    everyPage.insert(everyPage.end(), themedPreviewPages().begin(), themedPreviewPages().end());
    QSet<QString> listed;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QString id = (*it)->data(0, ThemedPreviewBrowser::pageIdRole).toString();
        // Rows without a page id have no page to open and are skipped.
        if (id.isEmpty()) continue;
        listed.insert(id);
        // Choosing the row in the tree shows that page.
        tree->setCurrentItem(*it);
        // The selection has to take effect at once, as no event loop runs between choosing the row
        // and this check.
        ASSERT_EQ(browser.currentPreviewId(), id);
        ASSERT_NE(page->widget(), nullptr) << id.toStdString();
        EXPECT_FALSE(page->widget()->findChildren<QWidget*>().isEmpty()) << id.toStdString();
    }
    // The walk proves that the listed pages open; this proves that no registered page is missing
    // from the tree.
    for (const ThemedPreviewEntry& entry : everyPage) {
        EXPECT_TRUE(listed.contains(entry.id)) << entry.id.toStdString();
    }
}

// The hint and the page area trade places: the hint shows until the first page is opened, then the
// page area takes over.
TEST(ThemedPreviewBrowser, SaysWhereToChooseAPageUntilOneIsOpen) {
    ThemedPreviewBrowser browser;
    browser.show();
    auto* choose = browser.findChild<QLabel*>(QStringLiteral("themedPreviewBrowser.choose"));
    auto* page = browser.findChild<QScrollArea*>(QStringLiteral("themedPreviewBrowser.page"));
    ASSERT_TRUE(choose && page);
    // Asks whether the widget would show within the browser, so the answer does not hang on the
    // state of the window itself.
    EXPECT_TRUE(choose->isVisibleTo(&browser));
    EXPECT_FALSE(choose->text().isEmpty());
    EXPECT_FALSE(page->isVisibleTo(&browser));
    ASSERT_TRUE(browser.openPreview(QStringLiteral("themed-button")));
    EXPECT_FALSE(choose->isVisibleTo(&browser));
    EXPECT_TRUE(page->isVisibleTo(&browser));
}

// Takes one browser through a narrowing search, a search without matches and a cleared field, so
// each step starts from the state the last one left.
TEST(ThemedPreviewBrowser, SearchFieldNarrowsTheTreeAndSaysWhenNothingMatches) {
    ThemedPreviewBrowser browser;
    browser.show();
    auto* search = browser.findChild<QLineEdit*>(QStringLiteral("themedPreviewBrowser.search"));
    auto* tree = browser.findChild<QTreeWidget*>(QStringLiteral("themedPreviewBrowser.tree"));
    auto* noMatch = browser.findChild<QLabel*>(QStringLiteral("themedPreviewBrowser.noMatch"));
    ASSERT_TRUE(search && tree && noMatch);
    // Reads the tree afresh on each call, so it gives the rows left after the latest search.
    const auto rows = [&] {
        QStringList ids;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QString id = (*it)->data(0, ThemedPreviewBrowser::pageIdRole).toString();
            if (!id.isEmpty()) ids.append(id);
        }
        return ids;
    };
    EXPECT_EQ(rows().size(), themedPreviewPageCount(themedPreviewCatalogue()));
    // Opens a page that the next search will hide, to show that filtering the tree does not close
    // it.
    ASSERT_TRUE(browser.openPreview(QStringLiteral("themed-async-image.grid")));
    search->setText(QStringLiteral("async loading"));
    EXPECT_EQ(rows(), QStringList{"themed-async-image.loading-states"});
    EXPECT_FALSE(noMatch->isVisibleTo(&browser));
    EXPECT_EQ(browser.currentPreviewId(), QStringLiteral("themed-async-image.grid")) << "the page stays until another is chosen";
    // Opening goes by the rows now listed: the same id is refused here and accepted once the field
    // is cleared.
    EXPECT_FALSE(browser.openPreview(QStringLiteral("themed-button"))) << "not listed under this search";
    search->setText(QStringLiteral("zzz nothing"));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(noMatch->isVisibleTo(&browser));
    search->clear();
    EXPECT_TRUE(browser.openPreview(QStringLiteral("themed-button")));
    EXPECT_EQ(browser.currentPreviewId(), QStringLiteral("themed-button"));
}

} // namespace
