// The state of one run of a plan's quick test while its screen is open: the
// step on screen and the ids of the steps marked passed. Passed records the
// step and moves on; Failed and Skip only move on. The index never goes back
// and stops at the number of steps; there the run is finished and the
// screen shows its completion view: "complete" when every step passed,
// otherwise how many passed. Nothing of it is saved.
#pragma once

#include "QATestingKit/QATestPlan.h"

#include <QString>

#include <set>
#include <string>

namespace QATestingKit {

class QAQuickTestRun {
public:
    enum class Phase { step, complete, finished };

    explicit QAQuickTestRun(QAQuickTest quickTest) : m_quickTest(std::move(quickTest)) {}

    const QAQuickTest& quickTest() const { return m_quickTest; }
    int stepCount() const { return int(m_quickTest.steps.size()); }
    int currentStepIndex() const { return m_index; }
    const std::set<std::string>& completedSteps() const { return m_completed; }
    // The step on screen, none once the run is finished.
    const QAQuickTestStep* currentStep() const;

    // Passed (true) records the step on screen and moves on; Failed moves on.
    // Nothing happens once the run is finished.
    void markStep(bool passed);
    void skip();

    // Passed steps over all steps, 0 without steps.
    double fraction() const;
    int percent() const;
    bool allPassed() const { return int(m_completed.size()) == stepCount(); }
    Phase phase() const;
    bool isCurrentStepComplete() const;

    // "Step 2 of 5" while a step shows; "3 of 5 steps passed" once finished.
    QString headerText() const;
    // "All 3 steps have been verified." or "2 of 3 steps passed.".
    QString completionText() const;

private:
    QAQuickTest m_quickTest;
    int m_index = 0;
    std::set<std::string> m_completed;
};

} // namespace QATestingKit
