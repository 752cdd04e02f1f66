// The first screen of the beta-test flow, "Beta Testing": the host's name,
// version and build; the plans split into "Active Test Plans" and
// "Completed" (a plan at 100 % or more is completed; one without countable
// items stays active); a banner while results are synchronised; and an empty
// state before any plan is there.
//
// The first time it is shown it configures the view model with the back-end
// client and the tester's id (when there is a client) and loads the host's
// plans, once per screen whatever the number of appearances. Refresh
// synchronises pending results again. Opening a plan emits planOpened.
#pragma once

#include "QATestingKit/QATestPlan.h"
#include "QATestingKit/Views/QATestingEnvironment.h"

#include <QWidget>

#include <QCoro/QCoroTask>

class QVBoxLayout;

namespace QATestingKit {

class QATestPlanListView : public QWidget {
    Q_OBJECT
public:
    QATestPlanListView(QATestingEnvironment environment, QWidget* parent = nullptr);

    bool hasConfigured() const { return m_hasConfigured; }
    QCoro::Task<> configureOnce();
    QCoro::Task<> refreshResults();
    // The titles of the listed groups, in order.
    QStringList groupTitles() const;

signals:
    void planOpened(const QATestingKit::QATestPlan& plan);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildPlans();
    void refreshBanner();
    QWidget* planRow(const QATestPlan& plan, QWidget* parent);

    QATestingEnvironment m_environment;
    bool m_hasConfigured = false;
    bool m_rebuildQueued = false;
    bool m_rebuildPending = false;
    QWidget* m_banner = nullptr;
    QWidget* m_plans = nullptr;
    QVBoxLayout* m_plansLayout = nullptr;
    QWidget* m_empty = nullptr;
};

} // namespace QATestingKit
