// The beta-testing page: the plan list at the root of a stack of screens
// inside the page. Opening a plan pushes its detail and starts or resumes
// the tester's run of it (again each time the detail comes back to the top);
// the detail pushes a section or the quick test. Below the root a bar above
// the screens shows the current title and a back button (Alt+Left) that
// pops one screen; at the root the page's host shows the title.

#pragma once

#include "QATestingKit/QATestPlan.h"
#include "QATestingKit/Views/QATestingEnvironment.h"

#include <QWidget>

#include <QCoro/QCoroTask>

class QStackedWidget;

namespace QATestingKit {

class QASymbolButton;
class QAText;
class QATestPlanListView;

class QATestingPage : public QWidget {
    Q_OBJECT
public:
    explicit QATestingPage(QATestingEnvironment environment, QWidget* parent = nullptr);

    QATestPlanListView* planList() const { return m_list; }
    QWidget* currentScreen() const;
    int depth() const;
    QString currentTitle() const;

    void push(QWidget* screen, const QString& title);
    void pop();

    void openPlan(const QATestPlan& plan);
    void openSection(const QATestSection& section);
    void openQuickTest(const QAQuickTest& quickTest);

signals:
    void screenChanged();

private:
    void showTop();
    QCoro::Task<> startPlanRun(QATestPlan plan);

    QATestingEnvironment m_environment;
    QStackedWidget* m_stack = nullptr;
    QATestPlanListView* m_list = nullptr;
    QWidget* m_bar = nullptr;
    QWidget* m_separator = nullptr;
    QASymbolButton* m_back = nullptr;
    QAText* m_title = nullptr;
    QStringList m_titles;
};


} // namespace QATestingKit
