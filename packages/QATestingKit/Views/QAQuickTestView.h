// Runs a plan's quick test one step at a time: a header with the progress
// bar, the step count and the percentage; the step card (its number on a
// badge, its text and whether it is already marked); and Failed, Passed and
// "Skip this step". After the last step the completion view shows, with the
// number of steps that passed. The marks live only while the screen is open.
#pragma once

#include "QATestingKit/Views/QAQuickTestRun.h"

#include <QWidget>

class QStackedWidget;

namespace QATestingKit {

class QAProgressBar;
class QASymbol;
class QAText;

class QAQuickTestView : public QWidget {
    Q_OBJECT
public:
    explicit QAQuickTestView(QAQuickTest quickTest, QWidget* parent = nullptr);

    const QAQuickTestRun& run() const { return m_run; }
    void markStep(bool passed);
    void skip();

private:
    void refresh();

    QAQuickTestRun m_run;
    QAProgressBar* m_bar = nullptr;
    QAText* m_header = nullptr;
    QAText* m_percent = nullptr;
    QStackedWidget* m_middle = nullptr;
    QWidget* m_stepBadge = nullptr;
    QAText* m_stepText = nullptr;
    QASymbol* m_stepMark = nullptr;
    QAText* m_stepState = nullptr;
    QASymbol* m_doneMark = nullptr;
    QAText* m_doneTitle = nullptr;
    QAText* m_doneText = nullptr;
    QWidget* m_actions = nullptr;
};

} // namespace QATestingKit
