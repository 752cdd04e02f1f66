// The screen of one section of a plan: how to reach the feature under test,
// "Go to Feature" (which asks the host to open the section's deep link), the
// section's progress and one row per item. A row's feedback request opens
// the feedback sheet for that item (a group's child included) with the
// item's current result; what the sheet saves goes through the view model
// with the result's voice memo and screenshots as they stand then, so the
// pictures the sheet just uploaded stay on it.
//
// Without a view model the progress bar is left out and saving does nothing.
#pragma once

#include "QATestingKit/QATestPlan.h"
#include "QATestingKit/Views/QAFeedbackSheet.h"
#include "QATestingKit/Views/QATestingEnvironment.h"

#include <QPointer>
#include <QWidget>

namespace QATestingKit {

class QADetailedProgressBar;

class QATestSectionView : public QWidget {
    Q_OBJECT
public:
    QATestSectionView(QATestingEnvironment environment, QATestSection section, QWidget* parent = nullptr);

    const QATestSection& section() const { return m_section; }
    // Opens the feedback sheet for `item` (window-modal over this screen).
    QAFeedbackSheet* openFeedback(const QATestItem& item);
    QAFeedbackSheet* feedbackSheet() const { return m_sheet; }
    void goToFeature();
    void saveFeedback(const QATestItem& item, QATestStatus status, std::optional<std::string> notes);

private:
    void refreshProgress();

    QATestingEnvironment m_environment;
    QATestSection m_section;
    QADetailedProgressBar* m_progress = nullptr;
    QPointer<QAFeedbackSheet> m_sheet;
};

} // namespace QATestingKit
