// The planning cards' actions: ticking stays in the card, Save hands the
// trimmed text over once and empties the field, the sticky note reports
// every change (not its first text), and the controls of absent actions are
// not shown.
#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Cards/PlanningCards.h"
#include "CardGridKit/Cards/TaskOutlineCard.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace CardGridCards;
using CardGridKit::CardSize;

// The second item starts out ticked, so its state after the first click shows that the press on
// row 0 neither ticked nor cleared it.
TEST(ChecklistCardWiring, ARowPressTicksOnlyThatItem) {
    std::vector<ChecklistItem> items = {{"a", "First", false, {"step one", "step two"}}, {"b", "Second", true, {}}};
    ChecklistCard card(CardSize::small, items);
    const auto rows = card.findChildren<QAbstractButton*>(QStringLiteral("checklistRow"));
    ASSERT_EQ(rows.size(), 2);
    rows[0]->click();
    EXPECT_TRUE(card.items()[0].isCompleted);
    EXPECT_TRUE(card.items()[1].isCompleted);
    // These pointers are used again after further clicks, so the card has to restyle its existing
    // labels; rebuilding the rows on a press would leave the pointers dangling.
    const auto texts = card.findChildren<CardText*>(QStringLiteral("checklistText"));
    EXPECT_TRUE(texts[0]->fontStyle().strikeOut);
    rows[0]->click();
    rows[1]->click();
    EXPECT_FALSE(card.items()[0].isCompleted);
    EXPECT_FALSE(card.items()[1].isCompleted);
    EXPECT_FALSE(texts[1]->fontStyle().strikeOut);
}

TEST(QuickNotesCardWiring, SaveHandsOverTheTrimmedTextOnceAndEmptiesTheField) {
    std::vector<std::string> saved;
    QuickNotesCard card(CardSize::small, NoteSummary::samples(0), [&](const std::string& text) { saved.push_back(text); });
    auto* save = card.findChild<QAbstractButton*>(QStringLiteral("quickNotesSave"));
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    // Text made only of whitespace counts as empty, so the button stays disabled.
    card.editor()->setPlainText(QStringLiteral(" \n  "));
    EXPECT_FALSE(save->isEnabled());
    // A disabled button ignores click(), so save() is called directly to reach its own check. It
    // must hand nothing over and leave the text in place.
    card.save();
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(card.editor()->toPlainText(), QStringLiteral(" \n  "));
    card.editor()->setPlainText(QStringLiteral("  idea\n"));
    EXPECT_TRUE(save->isEnabled());
    save->click();
    // One click gives exactly one entry, without the spaces and line break around it. Emptying the
    // field then disables the button again.
    EXPECT_EQ(saved, std::vector<std::string>{"idea"});
    EXPECT_TRUE(card.editor()->toPlainText().isEmpty());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(card.findChildren<CardText*>(QStringLiteral("recentNote")).size(), 2);

    QuickNotesCard silent(CardSize::medium, {}, {});
    silent.editor()->setPlainText(QStringLiteral("kept nowhere"));
    // Without a handler the text goes nowhere, but the field is emptied all the same and the empty
    // callback must not be called.
    silent.save();
    EXPECT_TRUE(silent.editor()->toPlainText().isEmpty());
}

TEST(StickyNoteCardWiring, ReportsEveryChangeButNotTheFirstText) {
    std::vector<std::string> changes;
    int newNotes = 0;
    StickyNoteCard card(CardSize::small, QStringLiteral("start"), [&](const std::string& text) { changes.push_back(text); },
                        [&] { ++newNotes; });
    // Setting the first text in the constructor must not reach the handler, or opening a note
    // would already count as an edit.
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(card.hasContent());
    card.editor()->setPlainText(QStringLiteral("start!"));
    EXPECT_EQ(changes, std::vector<std::string>{"start!"});
    auto* plus = card.findChild<QAbstractButton*>(QStringLiteral("stickyNewNote"));
    ASSERT_NE(plus, nullptr);
    // A press calls the new-note handler and clears the text, and the clearing is reported as an
    // ordinary change to an empty string.
    plus->click();
    EXPECT_EQ(newNotes, 1);
    EXPECT_EQ(changes.back(), "");
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_FALSE(card.hasContent());
    // The field is already empty, so the second press calls the handler but reports no further
    // change.
    plus->click();
    EXPECT_EQ(newNotes, 2);
    EXPECT_EQ(changes.size(), 2u);

    StickyNoteCard bare(CardSize::medium, QString(), {}, {});
    EXPECT_EQ(bare.findChild<QAbstractButton*>(QStringLiteral("stickyNewNote")), nullptr);
    // Spaces alone are not content, which follows the same idea as the disabled Save in the quick
    // notes.
    bare.editor()->setPlainText(QStringLiteral("  "));
    EXPECT_FALSE(bare.hasContent());
}

TEST(PlanningCardWiring, OptionalControlsAndRowSelection) {
    int refreshes = 0;
    DailyFocusCard withRefresh(CardSize::medium, DailyFocusData::sample(), [&] { ++refreshes; });
    withRefresh.findChild<QAbstractButton*>(QStringLiteral("dailyFocusRefresh"))->click();
    EXPECT_EQ(refreshes, 1);
    // With no refresh handler the button is not created at all, instead of being shown disabled.
    // The small size also leaves out the project labels.
    DailyFocusCard without(CardSize::small, DailyFocusData::sample(), {});
    EXPECT_EQ(without.findChild<QAbstractButton*>(QStringLiteral("dailyFocusRefresh")), nullptr);
    EXPECT_TRUE(without.findChildren<CardText*>(QStringLiteral("dailyFocusProject")).isEmpty());

    int shuffles = 0;
    FeatureIdeasCard ideas(CardSize::medium, FeatureIdeaData::sample(), [&] { ++shuffles; });
    ideas.findChild<QAbstractButton*>(QStringLiteral("featureShuffle"))->click();
    EXPECT_EQ(shuffles, 1);
    EXPECT_EQ(ideas.findChildren<CardPill*>(QStringLiteral("featureBadge")).size(), 3);

    std::vector<std::string> picked;
    // samples(0) and the card's last argument use the same number. Change them together, since the
    // due colours expected below belong to that pair.
    TaskQueueCard queue(CardSize::medium, QStringLiteral("Task Queue"), QStringLiteral("exclamationmark.triangle"),
                        std::nullopt, TaskQueueItem::samples(0), QStringLiteral("Nothing queued."),
                        [&](const std::string& id) { picked.push_back(id); }, 0);
    const auto rows = queue.findChildren<QAbstractButton*>(QStringLiteral("taskQueueRow"));
    ASSERT_EQ(rows.size(), 5);
    rows[3]->click();
    // Sample ids start at 1, so the row at index 3 reports "4".
    EXPECT_EQ(picked, std::vector<std::string>{"4"});
    const auto dues = queue.findChildren<CardText*>(QStringLiteral("taskQueueDue"));
    // Five rows but four due labels: an item without a due date gets no label, so indexes into
    // this list need not match the row indexes.
    ASSERT_EQ(dues.size(), 4);
    EXPECT_EQ(dues[0]->tint().role, ColorRole::error);
    EXPECT_EQ(dues[1]->tint().role, ColorRole::tertiaryText);

    std::vector<std::string> done;
    std::vector<std::string> selected;
    TaskOutlineCard outline(CardSize::large, TaskOutlineData::sample(0), 0,
                            [&](const std::string& id) { done.push_back(id); },
                            [&](const std::string& id) { selected.push_back(id); });
    // Check and row have separate callbacks, and the two clicks use different rows, so neither may
    // fire the other's handler. Index 2 gives "3" and index 1 gives "2".
    outline.findChildren<QAbstractButton*>(QStringLiteral("outlineCheck"))[2]->click();
    outline.findChildren<QAbstractButton*>(QStringLiteral("outlineRow"))[1]->click();
    EXPECT_EQ(done, std::vector<std::string>{"3"});
    EXPECT_EQ(selected, std::vector<std::string>{"2"});
    const auto outlineDues = outline.findChildren<CardText*>(QStringLiteral("outlineDue"));
    ASSERT_EQ(outlineDues.size(), 4);
    EXPECT_EQ(outlineDues[0]->tint().role, ColorRole::error);
    // A due date that is not marked as an error uses the secondary text colour here, while the
    // queue card uses the tertiary one.
    EXPECT_EQ(outlineDues[1]->tint().role, ColorRole::secondaryText);
}

} // namespace
