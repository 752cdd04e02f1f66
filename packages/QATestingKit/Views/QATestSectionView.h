// The screen of one section of a plan: how to reach the feature under test,
// "Go to Feature" (which asks the host to open the section's deep link), the
// section's progress and one row per item. A row's feedback request opens
// the feedback sheet for that item (a group's child included) with the
// item's current result; what the sheet saves goes through the view model
// with the result's voice memo and screenshots as they stand then, so the
// pictures the sheet just uploaded stay on it.
//
// While the screen shows, a new file in the screenshots folder raises the
// screenshot prompt: "Attach to Current Test" uploads the newest screenshot
// to the item the tester last worked on, "Attach to Different Test" opens the
// item picker over the plan's sections (the view model's flag for it is set
// while it is open) and uploads the newest screenshot to the item chosen
// there, "Discard" does nothing.
//
// Without a view model the progress bar is left out and saving does nothing.
#pragma once

#include "QATestingKit/QATestPlan.h"
#include "QATestingKit/Views/QAFeedbackSheet.h"
#include "QATestingKit/Views/QAScreenshotItemPicker.h"
#include "QATestingKit/Views/QATestingEnvironment.h"

#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <QCoro/QCoroTask>
#include <QWidget>

class QFileSystemWatcher;

namespace QATestingKit {

class QADetailedProgressBar;
class QAText;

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

    // The item "Attach to Current Test" refers to: the one last worked on.
    const std::optional<QATestItem>& currentItemForScreenshot() const { return m_currentItem; }
    // The prompt, window-modal over the screen.
    QMessageBox* showScreenshotPrompt();
    QMessageBox* screenshotPrompt() const { return m_prompt; }
    enum class ScreenshotChoice { attachToCurrent, attachToDifferent, discard };
    QCoro::Task<> chooseScreenshotAction(ScreenshotChoice choice);
    // The item picker, window-modal over the screen; none without a view model.
    QAScreenshotItemPicker* showScreenshotItemPicker();
    QAScreenshotItemPicker* screenshotItemPicker() const { return m_picker; }
    // Uploads the newest screenshot to the item through the view model.
    QCoro::Task<> attachLatestScreenshot(std::string itemId);
    // The last failure of attaching a screenshot from the prompt.
    const QString& screenshotError() const { return m_screenshotError; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refreshProgress();
    void screenshotsChanged();
    void setScreenshotError(const QString& text);

    QATestingEnvironment m_environment;
    QATestSection m_section;
    QADetailedProgressBar* m_progress = nullptr;
    QPointer<QAFeedbackSheet> m_sheet;
    std::optional<QATestItem> m_currentItem;
    QPointer<QMessageBox> m_prompt;
    QPointer<QAScreenshotItemPicker> m_picker;
    QFileSystemWatcher* m_watcher = nullptr;
    QStringList m_knownScreenshots;
    QString m_screenshotError;
    QAText* m_screenshotErrorText = nullptr;
};

} // namespace QATestingKit
