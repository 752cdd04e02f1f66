// One row per test item of a section.
//
// A group is a header (a chevron and its text, at most two lines) that shows
// or hides its children, which stand one level (20 points) deeper; every
// child is shown once, with its own result and actions. Any other item is a
// line: the status symbol (pressing it moves the status one step along
// pending, passed, failed, skipped and back, through the view model, which
// caches and saves it), the item's text (at most three lines), the line of
// what the tester attached (status, screenshots, voice memo, notes) and the
// feedback button. The line's context menu sets any status directly and
// offers "Add Feedback".
//
// Without a view model every item shows as without a result and the status
// symbol does nothing; feedback still reaches the caller.
#pragma once

#include "QATestingKit/QATestPlan.h"
#include "QATestingKit/QATestRows.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace QATestingKit {

class QASymbol;
class QASymbolButton;
class QAText;
class QATestingViewModel;

class QATestItemRow : public QWidget {
    Q_OBJECT
public:
    using FeedbackRequest = std::function<void(const QATestItem&)>;

    QATestItemRow(const QATestItem& item, QATestingViewModel* viewModel, int indentLevel, FeedbackRequest onFeedback,
                  QWidget* parent = nullptr);

    const QATestItem& item() const { return m_item; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // The result shown now.
    std::optional<QATestItemResult> result() const;
    // The status symbol's name now ("circle" for an item without a result).
    QString shownStatusSymbol() const;
    // The attachment line's status text, empty while the line is hidden.
    QString indicatorText() const;

    // The context menu's actions.
    void chooseStatus(QATestStatus status);
    void requestFeedback();

signals:
    // The tester pressed this item's status or asked for its feedback.
    void touched(const QATestingKit::QATestItem& item);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildGroup(int indentLevel);
    void buildLine(int indentLevel);
    void refresh();

    QATestItem m_item;
    QATestingViewModel* m_viewModel;
    FeedbackRequest m_onFeedback;
    bool m_expanded = true;
    QASymbolButton* m_chevron = nullptr;
    QWidget* m_children = nullptr;
    QASymbolButton* m_status = nullptr;
    QWidget* m_indicators = nullptr;
    QAText* m_indicatorStatus = nullptr;
    QAText* m_screenshotCount = nullptr;
    QWidget* m_screenshotPart = nullptr;
    QASymbol* m_voiceMark = nullptr;
    QASymbol* m_notesMark = nullptr;
};

} // namespace QATestingKit
