// Wiring of the glossary views: the library's search and filter reach its
// list, rows and related-term links push term ids onto the stack that shows
// them, unknown ids and keys degrade as they should, and marks open and close
// their popover.
#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/Glossary/GlossaryButton.h"
#include "Corvak/Glossary/TermDetailView.h"
#include "Corvak/Glossary/TermLibraryView.h"
#include "Corvak/Glossary/TermMark.h"
#include "Corvak/Glossary/TermNavigationStack.h"
#include "Corvak/Glossary/TermPopover.h"
#include "Corvak/Glossary/TermRow.h"
#include "Corvak/Glossary/TermText.h"
#include "Corvak/Glossary/TermTooltipModifier.h"
#include "GlossaryKit/TermLibrary.h"
#include "PeloxPatternKit/EmptyStateView.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Corvak;
using GlossaryKit::TermCategory;

// Collects the ids of the rows at any depth below the view, in the order findChildren() gives
// them. Callers compare right after a change without running deferred deletions, so a row that has
// dropped out must stop being a descendant at once.
QStringList rowIds(const QWidget* view) {
    QStringList ids;
    for (const auto* row : view->findChildren<TermRow*>()) ids << QString::fromStdString(row->term().id);
    return ids;
}

// Search and category work together: each step below starts from the state the one before it left.
TEST(TermLibraryView, SearchFieldAndFilterMenuNarrowTheList) {
    std::unique_ptr<TermNavigationStack> stack(TermLibraryView::section());
    auto* view = stack->findChild<TermLibraryView*>();
    ASSERT_TRUE(view);
    // With no search text and no category, each term of the library has one row.
    EXPECT_EQ(rowIds(view).size(), static_cast<qsizetype>(GlossaryKit::TermLibrary::all().size()));

    // Sent as key events in capitals, which covers the field's wiring as well as matching without
    // regard to case. The id theta does not contain the typed word, so the search has to look at
    // more than ids.
    QTest::keyClicks(view->findChild<QLineEdit*>(QStringLiteral("termSearch")), QStringLiteral("DECAY"));
    EXPECT_EQ(rowIds(view), (QStringList{QStringLiteral("theta"), QStringLiteral("time-decay")}));

    auto* menu = view->findChild<QMenu*>(QStringLiteral("categoryFilterMenu"));
    ASSERT_TRUE(menu);
    // Triggering the action by its text has the effect of choosing it, without opening the menu.
    for (auto* action : menu->actions())
        if (action->text() == QStringLiteral("Time")) action->trigger();
    EXPECT_EQ(view->selectedCategory(), TermCategory::time);
    // The search text is still in the field, so this one row is what both conditions leave of the
    // two above.
    EXPECT_EQ(rowIds(view), QStringList{QStringLiteral("time-decay")});
    auto* filter = view->findChild<GlossaryButton*>(QStringLiteral("categoryFilter"));
    // The button shows its state twice: a filled symbol while a category is chosen, and the
    // category's name as the accessible description.
    EXPECT_EQ(filter->symbol(), QStringLiteral("line.3.horizontal.decrease.circle.fill"));
    EXPECT_EQ(filter->accessibleDescription(), QStringLiteral("Time"));

    for (auto* action : menu->actions())
        if (action->text() == QStringLiteral("All Categories")) action->trigger();
    // No value stands for all categories.
    EXPECT_FALSE(view->selectedCategory());
    EXPECT_EQ(filter->symbol(), QStringLiteral("line.3.horizontal.decrease.circle"));
    EXPECT_EQ(filter->accessibleDescription(), QStringLiteral("All Categories"));
}

TEST(TermLibraryView, ShowsTheRightPlaceholderWhenNothingIsListed) {
    TermLibraryView view;
    view.setSearchText(QStringLiteral("  no such term "));
    auto* empty = view.findChild<PeloxPatternKit::EmptyStateView*>(QStringLiteral("termLibraryEmpty"));
    ASSERT_TRUE(empty);
    // The text as typed, surrounding spaces included.
    EXPECT_EQ(empty->title(), QStringLiteral("No Results for \u201c  no such term \u201d"));
    // Checked together with the placeholder: the view must not show both rows and the empty state.
    EXPECT_TRUE(view.findChildren<TermRow*>().isEmpty());

    view.setSearchText(QString());
    // No event loop runs here to carry out deferred deletions, so they are run by hand before the
    // check that the placeholder is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(view.findChild<PeloxPatternKit::EmptyStateView*>(QStringLiteral("termLibraryEmpty")));
}

// Going back must return to the same library view with its search intact, not to a newly built
// one.
TEST(TermLibraryView, RowPushesTheTermIdAndBackKeepsTheSearch) {
    std::unique_ptr<TermNavigationStack> stack(TermLibraryView::section());
    auto* title = stack->findChild<QLabel*>(QStringLiteral("termStackTitle"));
    // The section's own name stands in the main window's bar, not again here.
    EXPECT_TRUE(title->isHidden());
    auto* view = stack->findChild<TermLibraryView*>();
    view->setSearchText(QStringLiteral("call"));
    auto* row = view->findChild<TermRow*>(QStringLiteral("termRow-call-option"));
    ASSERT_TRUE(row);
    QTest::mouseClick(row, Qt::LeftButton);
    // The route carries the term's id, which is also the last part of the row's object name.
    ASSERT_EQ(stack->path(), QList<TermLibraryRoute>{{QStringLiteral("call-option")}});
    auto* page = qobject_cast<TermDetailView*>(stack->currentPage());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Call Option"));
    // This is the same label that was hidden at the root; the stack fills it from the page and
    // shows it after a push.
    EXPECT_EQ(title->text(), QStringLiteral("Call Option"));
    EXPECT_FALSE(title->isHidden());

    stack->findChild<GlossaryButton*>(QStringLiteral("termStackBack"))->click();
    EXPECT_TRUE(stack->path().isEmpty());
    EXPECT_TRUE(title->isHidden());
    // Comparing pointers proves that the root page was kept while the detail page lay on top of
    // it.
    EXPECT_EQ(stack->currentPage(), view);
    EXPECT_EQ(view->searchText(), QStringLiteral("call"));
}

TEST(TermNavigationStack, UnknownIdShowsTermUnavailable) {
    // A bare widget is enough as the root, since only the pushed page is examined.
    TermNavigationStack stack(new QWidget);
    // This is a key, while routes hold ids. The term's id is call-option, so the lookup finds
    // nothing and the placeholder page appears.
    stack.push({QStringLiteral("call")});
    auto* page = qobject_cast<PeloxPatternKit::EmptyStateView*>(stack.currentPage());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), QStringLiteral("Term Unavailable"));
    EXPECT_EQ(page->message(), QStringLiteral("This term is no longer in the library."));
}

// Links are named by key, but the path they build holds ids: the link for strike adds
// strike-price.
TEST(TermDetailView, RelatedLinksPushIdsAndStackPagesInOrder) {
    TermNavigationStack stack(new QWidget);
    stack.push({QStringLiteral("put-option")});
    auto* put = qobject_cast<TermDetailView*>(stack.currentPage());
    ASSERT_TRUE(put);
    // The related key "call" opens the term whose id is "call-option".
    auto* link = put->findChild<GlossaryButton*>(QStringLiteral("relatedTerm-call"));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->text(), QStringLiteral("Call Option"));
    link->click();
    auto* call = qobject_cast<TermDetailView*>(stack.currentPage());
    ASSERT_TRUE(call);
    call->findChild<GlossaryButton*>(QStringLiteral("relatedTerm-strike"))->click();
    // Following a link adds to the path and replaces nothing, so the three pages stand in the
    // order they were visited.
    EXPECT_EQ(stack.path(), (QList<TermLibraryRoute>{{QStringLiteral("put-option")},
                                                      {QStringLiteral("call-option")},
                                                      {QStringLiteral("strike-price")}}));
    stack.pop();
    // Each pop uncovers the page object that was there before, so its state is not lost on the way
    // back.
    EXPECT_EQ(stack.currentPage(), call);
    stack.pop();
    EXPECT_EQ(stack.currentPage(), put);
}

TEST(TermDetailView, ShowsOnlyTheSectionsTheTermHasAndUnknownKeysAsText) {
    // Lists the page's sections in child order, so the comparisons below check their sequence too.
    // The prefix is 8 characters long, and mid(8) turns section-Formula into Formula.
    const auto sectionNames = [](const TermDetailView& page) {
        QStringList names;
        for (const auto* child : page.widget()->children())
            if (child->objectName().startsWith(QStringLiteral("section-"))) names << child->objectName().mid(8);
        return names;
    };
    // Gamma has a formula and no examples, while the call option below has examples and no
    // formula. Between them they cover both optional sections.
    TermDetailView gamma(*GlossaryKit::TermLibrary::termForKey("gamma"));
    EXPECT_EQ(sectionNames(gamma), (QStringList{"Greeks", "Definition", "Why It Matters", "How Corvak Uses It",
                                                "Formula", "Related Terms"}));
    TermDetailView call(*GlossaryKit::TermLibrary::termForKey("call"));
    EXPECT_EQ(sectionNames(call), (QStringList{"Options Basics", "Definition", "Why It Matters",
                                               "How Corvak Uses It", "Examples", "Related Terms"}));

    // A copy, so the changes below stay within this test and leave the library's term as it is.
    auto term = *GlossaryKit::TermLibrary::termForKey("vega");
    term.relatedTerms = {"delta", "not-a-term"};
    // Set but empty, which differs from absent: the section must still appear.
    term.formula = std::string();
    TermDetailView changed(term);
    EXPECT_TRUE(sectionNames(changed).contains(QStringLiteral("Formula")));
    // A related key the glossary lacks is shown as its raw text in the secondary colour, and no
    // button is made for it.
    auto* unknown = changed.findChild<StudioLabel*>(QStringLiteral("relatedKey-not-a-term"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->text(), QStringLiteral("not-a-term"));
    EXPECT_EQ(unknown->colorRole(), PeloxComponents::ColorRole::secondaryText);
    EXPECT_FALSE(changed.findChild<GlossaryButton*>(QStringLiteral("relatedTerm-not-a-term")));
}

TEST(TermText, ShowsTheNameOrGivenTextAndOnlyMarksKnownKeys) {
    struct Case {
        QString key;
        std::optional<QString> displayText;
        QString shown;
        QString hint;
    };
    // A known key may show other text, as K does for strike, but its hint still names the term.
    // The unknown key foo falls back to the given text, or to the key itself, and has no hint.
    const QList<Case> cases{
        {"delta", std::nullopt, "Delta", "Shows the definition of Delta"},
        {"strike", QStringLiteral("K"), "K", "Shows the definition of Strike Price"},
        {"foo", std::nullopt, "foo", ""},
        {"foo", QStringLiteral("Foo"), "Foo", ""},
    };
    for (const auto& c : cases) {
        TermText text(c.key, c.displayText);
        EXPECT_EQ(text.text(), c.shown) << c.key.toStdString();
        EXPECT_EQ(text.accessibleDescription(), c.hint) << c.key.toStdString();
        // An empty hint in the table also stands for a text without a mark.
        EXPECT_EQ(text.mark() != nullptr, !c.hint.isEmpty()) << c.key.toStdString();
    }
    // The inline form differs from TermText: a known key gives it a mark but no accessible
    // description.
    InlineTermText inlineText(QStringLiteral("the option's delta"), QStringLiteral("delta"));
    EXPECT_EQ(inlineText.text(), QStringLiteral("the option's delta"));
    EXPECT_TRUE(inlineText.accessibleDescription().isEmpty());
    EXPECT_TRUE(inlineText.mark());
}

TEST(TermText, PressOpensThePopoverWhichDoneClosesAndLearnMorePushesInside) {
    QWidget window;
    auto* text = new TermText(QStringLiteral("strike"), QStringLiteral("K"), &window);
    window.show();
    EXPECT_FALSE(text->showingDetail());
    text->click();
    ASSERT_TRUE(text->showingDetail());
    // Kept for comparison after the second press, which must not put another popover in its place.
    auto* popover = text->mark()->popover();
    text->click(); // a second press keeps it open
    EXPECT_EQ(text->mark()->popover(), popover);

    // The page is pushed on the popover's own stack, so the definition can be read in full without
    // leaving the popover.
    popover->findChild<GlossaryButton*>(QStringLiteral("learnMore"))->click();
    EXPECT_EQ(popover->navigationStack()->path(), QList<TermLibraryRoute>{{QStringLiteral("strike-price")}});

    popover->findChild<GlossaryButton*>(QStringLiteral("termPopoverDone"))->click();
    // Deferred deletions have to be run by hand here before asking whether the detail is still
    // showing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(text->showingDetail());
}

TEST(TermPopover, ShowsTheFormulaBlockOnlyForTermsWithAFormula) {
    TermPopover call(*GlossaryKit::TermLibrary::termForKey("call"));
    // Without a formula the whole block is missing, not just its text.
    EXPECT_FALSE(call.findChild<QWidget*>(QStringLiteral("popoverFormula")));
    TermPopover itm(*GlossaryKit::TermLibrary::termForKey("itm"));
    auto* formula = itm.findChild<QLabel*>(QStringLiteral("popoverFormulaText"));
    ASSERT_TRUE(formula);
    // Both conditions share one label, separated by a line break.
    EXPECT_EQ(formula->text(), QStringLiteral("Call ITM: Stock Price > Strike\nPut ITM: Stock Price < Strike"));
    EXPECT_TRUE(formula->textInteractionFlags() & Qt::TextSelectableByMouse);
    auto headings = itm.findChildren<QLabel*>(QStringLiteral("heading"));
    QStringList texts;
    for (const auto* heading : headings) texts << heading->text();
    // The order counts: the reason comes before the formula.
    EXPECT_EQ(texts, (QStringList{"WHY IT MATTERS", "FORMULA"}));
}

TEST(TermTooltip, KnownKeysMakeTheViewAMarkAndUnknownKeysLeaveItAlone) {
    QWidget window;
    auto* plain = new QLabel(QStringLiteral("Δ"), &window);
    // The view comes back even for an unknown key, so a call can stand inside an expression that
    // needs the widget.
    EXPECT_EQ(termTooltip(plain, QStringLiteral("foo")), plain);
    EXPECT_FALSE(TermTooltipModifier::of(plain));
    EXPECT_TRUE(plain->accessibleDescription().isEmpty());

    auto* marked = termTooltip(new QLabel(QStringLiteral("Δ"), &window), QStringLiteral("delta"));
    auto* modifier = TermTooltipModifier::of(marked);
    ASSERT_TRUE(modifier);
    EXPECT_EQ(marked->accessibleDescription(), QStringLiteral("Shows the definition of Delta"));
    window.show();
    // Sends a press and a release; the modifier acts on the release.
    QTest::mouseClick(marked, Qt::LeftButton);
    EXPECT_TRUE(modifier->mark()->showingDetail());
    // Closes the popover directly instead of through its Done button, and the mark has to notice
    // this as well.
    modifier->mark()->popover()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(modifier->mark()->showingDetail());
}

} // namespace
