// The screen of one plan: a header card (the version, "Complete" once every
// item is done, the description and the plan's progress), the entry into the
// plan's quick test when it has one, and one row per section with its own
// count and mark. It only reads: every figure comes from the view model and
// follows its changes; without a view model the figures and marks are left
// out and the rows still open their screens.
#pragma once

#include "QATestingKit/QATestPlan.h"
#include "QATestingKit/Views/QATestingEnvironment.h"

#include <QWidget>

#include <vector>

namespace QATestingKit {

class QADetailedProgressBar;
class QASymbol;
class QAText;

class QATestPlanDetailView : public QWidget {
    Q_OBJECT
public:
    QATestPlanDetailView(QATestingEnvironment environment, QATestPlan plan, QWidget* parent = nullptr);

    const QATestPlan& plan() const { return m_plan; }
    bool showsCompleteMark() const;

signals:
    void sectionOpened(const QATestingKit::QATestSection& section);
    void quickTestOpened(const QATestingKit::QAQuickTest& quickTest);

private:
    void refresh();

    struct SectionRow {
        QAText* count = nullptr;
        QASymbol* mark = nullptr;
    };

    QATestingEnvironment m_environment;
    QATestPlan m_plan;
    QWidget* m_complete = nullptr;
    QADetailedProgressBar* m_progress = nullptr;
    std::vector<SectionRow> m_rows;
};

} // namespace QATestingKit
