// Every preview page builds under two themes with its headline and samples.
#include "PeloxComponents/Kit/Themed/Presentations/PresentationPreviews.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedText.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedTextParts.h"
#include "PeloxComponents/Kit/Themed/Toast/ThemedToastView.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/tests/TestThemes.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;

// Builds the gallery's preview pages and a choice of further pages, and compares each one's
// headline and number of sample widgets with a table. Gallery pages are shown inside a themed host
// window, while the further pages are only built and searched. The headline is taken from
// "preview.heading", or else from "preview.title". When neither label exists the result is an
// empty string, which equals the empty headline in the toast page's row.
QString headline(QWidget* page) {
    auto* label = page->findChild<QLabel*>(QStringLiteral("preview.heading"));
    if (!label) {
        label = page->findChild<QLabel*>(QStringLiteral("preview.title"));
    }
    return label ? label->text() : QString();
}

TEST(ThemedPresentationPreviewPages, EveryGalleryPageBuildsUnderTwoThemes) {
    struct Case {
        const char* id;
        const char* headline;  // empty: the toast page has none
        int samples;           // sample widgets of the page's own kind; -1 not counted
    };
    // The rows must stand in the order of themedPresentationPreviews(), because the loop pairs the
    // two lists by index and then compares the ids.
    const Case cases[] = {
        {"themed-toast", "", 4},
        {"themed-alert", "ThemedAlert Examples", -1},
        {"themed-confirmation-dialog", "ThemedConfirmationDialog Examples", -1},
        {"themed-sheet", "ThemedSheet Examples", -1},
        {"themed-full-screen-cover", "ThemedFullScreenCover Examples", -1},
        {"themed-popover", "ThemedPopover Examples", -1},
        {"themed-inspector", "ThemedInspector Demo", -1},
        {"themed-label", "Themed Labels", 4},
        {"themed-text", "Themed Text", 4},
        {"themed-secure-field", "Themed Secure Fields", 3},
        {"themed-text-editor", "Themed Text Editors", 3},
        {"themed-text-field", "Themed Text Fields", 4},
    };
    const ThemedPreviewList& previews = themedPresentationPreviews();
    // This must stop the test on a mismatch: with more previews than rows, the loop would read
    // past the end of the table.
    ASSERT_EQ(previews.size(), std::size(cases));
    // One white and one nearly black colour, so that every page is built against a light and a
    // dark theme.
    const ThemePointer themes[] = {PeloxComponentsTests::oneColorTheme(QStringLiteral("preview-light"), Qt::white),
                                   PeloxComponentsTests::oneColorTheme(QStringLiteral("preview-dark"), QColor(30, 30, 34))};
    for (std::size_t index = 0; index < previews.size(); ++index) {
        const Case& sample = cases[index];
        SCOPED_TRACE(sample.id);
        EXPECT_EQ(previews[index].id, QString::fromLatin1(sample.id));
        for (const ThemePointer& theme : themes) {
            // The host is declared before the page so that the page is destroyed first and leaves
            // its parent's child list. In the other order the host would delete the page and the
            // unique_ptr would delete it again.
            QWidget host;
            setTheme(&host, theme);
            std::unique_ptr<QWidget> page(previews[index].build());
            // The page joins the host before the host is shown, so it becomes visible together
            // with it and needs no show() of its own.
            page->setParent(&host);
            host.resize(1100, 760);
            // The host has no layout, so the page has to be given its size by hand.
            page->resize(1100, 760);
            host.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
            EXPECT_EQ(page->objectName(), QString::fromLatin1(sample.id));
            EXPECT_EQ(headline(page.get()), QString::fromLatin1(sample.headline));
            // A row with -1 ends here, after the name and headline checks, and the loop goes on
            // with the next theme.
            if (sample.samples < 0) {
                continue;
            }
            int count = 0;
            // The search covers all descendants. A widget counts once even if it meets more than
            // one of the conditions.
            for (QWidget* child : page->findChildren<QWidget*>()) {
                if (child->objectName().endsWith(QStringLiteral(".preview")) ||
                    child->objectName() == QStringLiteral("preview.sample") || qobject_cast<ThemedToastView*>(child)) {
                    ++count;
                }
            }
            EXPECT_EQ(count, sample.samples);
        }
    }
}

TEST(ThemedPresentationPreviewPages, FurtherPagesKeepTheirTablesValues) {
    struct Case {
        // The builder takes the page number, counted from 1, so one function serves several rows.
        QWidget* (*build)(int);
        int page;
        const char* headline;
        int samples;
    };
    const Case cases[] = {
        {&makeThemedLabelPreviewPage, 2, "Label Variants", 4},   {&makeThemedLabelPreviewPage, 5, "Common Use Cases", 9},
        {&makeThemedTextPreviewPage, 2, "Text Styles", 11},      {&makeThemedTextPreviewPage, 3, "Text Colors", 7},
        {&makeThemedTextPreviewPage, 5, "Truncation & Line Limits", 3},
        {&makeThemedSecureFieldPreviewPage, 5, "Different Icons", 4},
        {&makeThemedSecureFieldPreviewPage, 6, "Visibility Toggle", 2},
        {&makeThemedTextEditorPreviewPage, 4, "Character Limits", 3},
        {&makeThemedTextEditorPreviewPage, 6, "Different Heights", 4},
        {&makeThemedTextFieldPreviewPage, 2, "TextField Styles", 4}, {&makeThemedTextFieldPreviewPage, 6, "Field States", 2},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.headline);
        // No host, theme or show() here: the count depends only on the tree of objects, which is
        // complete once the page is built.
        std::unique_ptr<QWidget> page(sample.build(sample.page));
        EXPECT_EQ(headline(page.get()), QString::fromLatin1(sample.headline));
        int count = 0;
        for (QWidget* child : page->findChildren<QWidget*>()) {
            // The whole condition is worked out first and adds 1 or 0. Toast views are not counted
            // here, as none of these rows is a toast page.
            count += child->objectName().endsWith(QStringLiteral(".preview")) ||
                     child->objectName() == QStringLiteral("preview.sample");
        }
        EXPECT_EQ(count, sample.samples);
    }
    // The first text page shows "Large Title" in the title style, not largeTitle.
    std::unique_ptr<QWidget> first(makeThemedTextPreviewPage(1));
    // Several samples share this name and findChild() returns one match, so the check relies on
    // "Large Title" being the sample it finds first.
    auto* largeTitle = first->findChild<PeloxComponents::Kit::ThemedText*>(QStringLiteral("preview.sample"));
    ASSERT_NE(largeTitle, nullptr);
    EXPECT_EQ(largeTitle->viewModel()->model().style, ThemedTextModel::TextStyle::title);
    // The further toast page's toast offers "View".
    std::unique_ptr<QWidget> action(makeThemedToastActionPreview());
    // Found by its type alone, so the test does not depend on an object name.
    auto* toast = action->findChild<ThemedToastView*>();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->showsActionButton());
}

} // namespace
