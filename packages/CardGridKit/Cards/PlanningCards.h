// The planning cards:
// - ChecklistCard: in the standard chrome (success tint), a scrolling list of
//   tasks; a press on a row ticks or unticks it in this card only (a ticked
//   task is struck through and greyed); sub-steps are listed under a task.
// - DailyFocusCard: "DAILY FOCUS" with the host's count and an optional
//   refresh, the first 3 (small) or 6 tasks with an urgent dot; "All caught
//   up" without tasks.
// - FeatureIdeasCard: one idea in the spotlight with its project, details
//   (not on a small card) and toned badges, the pool size in a footer and an
//   optional shuffle that asks the host for another idea.
// - LockInsCard: the first 3 (small) or 5 commitments, a broken one's title
//   in the error colour.
// - QuickNotesCard: a text field with Save in the header (enabled while the
//   trimmed text is not empty; it hands the trimmed text to onSave, then
//   empties the field) over the host's most recent notes.
// - StickyNoteCard: one text field filling the card; every change is
//   reported to onTextChanged; an optional plus starts a new note.
// - TaskQueueCard: in the standard chrome (warning tint without one), every
//   task of the queue with a priority dot, its context and due date (red once
//   before `now`, the time the host draws at); rows report their id to
//   onSelect when the host gives one.
#pragma once

#include "CardGridKit/Cards/CardBox.h"
#include "CardGridKit/Cards/Models/PlanningData.h"
#include "CardGridKit/CardSize.h"
#include "CardGridKit/Cards/TintedCardChrome.h"

#include <QColor>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace CardGridCards {

class CardTextButton;

PeloxComponents::ColorRole badgeToneRole(CardBadgeTone tone);
PeloxComponents::ColorRole queuePriorityRole(TaskQueuePriority priority);

class ChecklistCard : public TintedCardChrome {
    Q_OBJECT

public:
    ChecklistCard(CardGridKit::CardSize size, std::vector<ChecklistItem> items, QWidget* parent = nullptr);
    const std::vector<ChecklistItem>& items() const { return m_items; }

private:
    std::vector<ChecklistItem> m_items;
};

class DailyFocusCard : public CardBox {
    Q_OBJECT

public:
    DailyFocusCard(CardGridKit::CardSize size, DailyFocusData data, std::function<void()> onRefresh,
                   QWidget* parent = nullptr);
};

class FeatureIdeasCard : public CardBox {
    Q_OBJECT

public:
    FeatureIdeasCard(CardGridKit::CardSize size, FeatureIdeaData data, std::function<void()> onShuffle,
                     QWidget* parent = nullptr);
};

class LockInsCard : public CardBox {
    Q_OBJECT

public:
    LockInsCard(CardGridKit::CardSize size, std::vector<LockInItem> items, QWidget* parent = nullptr);
};

class QuickNotesCard : public CardBox {
    Q_OBJECT

public:
    QuickNotesCard(CardGridKit::CardSize size, std::vector<NoteSummary> recentNotes,
                   std::function<void(const std::string& text)> onSave, QWidget* parent = nullptr);
    QPlainTextEdit* editor() const { return m_editor; }
    bool canSave() const;
    // What Save does.
    void save();

private:
    void updateSave();

    std::function<void(const std::string& text)> m_onSave;
    QPlainTextEdit* m_editor;
    CardTextButton* m_save;
};

class StickyNoteCard : public CardBox {
    Q_OBJECT

public:
    StickyNoteCard(CardGridKit::CardSize size, const QString& text, std::function<void(const std::string& text)> onTextChanged,
                   std::function<void()> onNewNote, QWidget* parent = nullptr);
    QPlainTextEdit* editor() const { return m_editor; }
    bool hasContent() const;
    // What the plus does: tells the host, empties the note and focuses it.
    void startNewNote();

private:
    std::function<void(const std::string& text)> m_onTextChanged;
    std::function<void()> m_onNewNote;
    QPlainTextEdit* m_editor;
    QWidget* m_mark;
};

class TaskQueueCard : public TintedCardChrome {
    Q_OBJECT

public:
    TaskQueueCard(CardGridKit::CardSize size, const QString& title, const QString& icon, std::optional<QColor> tint,
                  std::vector<TaskQueueItem> items, const QString& emptyMessage,
                  std::function<void(const std::string& id)> onSelect, std::int64_t now, QWidget* parent = nullptr);
};

} // namespace CardGridCards
