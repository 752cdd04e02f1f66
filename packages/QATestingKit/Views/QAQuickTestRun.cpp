/*
 * Steps through a quick test with an index that only moves forward and a set of passed step ids.
 * The phase, the fraction and the texts are worked out from those two on each call, so nothing can
 * fall out of step.
 */
#include "QATestingKit/Views/QAQuickTestRun.h"

#include "QATestingKit/Views/QAViewRules.h"

#include <QObject>

namespace QATestingKit {

const QAQuickTestStep* QAQuickTestRun::currentStep() const {
    return m_index < stepCount() ? &m_quickTest.steps[std::size_t(m_index)] : nullptr;
}

void QAQuickTestRun::markStep(bool passed) {
    const auto* step = currentStep();
    if (!step) {
        return;
    }
    // The id is recorded before skip() moves the index. Ids must be unique, because the set counts
    // equal ones once.
    if (passed) {
        m_completed.insert(step->id);
    }
    skip();
}

void QAQuickTestRun::skip() {
    m_index = std::min(m_index + 1, stepCount());
}

double QAQuickTestRun::fraction() const {
    return stepCount() > 0 ? double(m_completed.size()) / double(stepCount()) : 0.0;
}

int QAQuickTestRun::percent() const { return truncatedPercent(fraction()); }

// Passing everything wins over the index. A test without steps is complete at once, since 0 passed
// equals 0 steps.
QAQuickTestRun::Phase QAQuickTestRun::phase() const {
    if (m_index < stepCount() && !allPassed()) {
        return Phase::step;
    }
    return allPassed() ? Phase::complete : Phase::finished;
}

bool QAQuickTestRun::isCurrentStepComplete() const {
    const auto* step = currentStep();
    return step && m_completed.contains(step->id);
}

QString QAQuickTestRun::headerText() const {
    if (phase() == Phase::step) {
        return QObject::tr("Step %1 of %2").arg(m_index + 1).arg(stepCount());
    }
    return QObject::tr("%1 of %2 steps passed").arg(m_completed.size()).arg(stepCount());
}

QString QAQuickTestRun::completionText() const {
    if (allPassed()) {
        return QObject::tr("All %1 steps have been verified.").arg(stepCount());
    }
    return QObject::tr("%1 of %2 steps passed.").arg(m_completed.size()).arg(stepCount());
}

} // namespace QATestingKit
