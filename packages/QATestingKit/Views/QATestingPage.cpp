/*
 * Runs the beta-test screens as a navigation stack with a back bar on top. Opening a plan, section
 * or quick test pushes a screen, and the back button pops it. The stacked widget and the list of
 * titles grow and shrink together, so one index serves both, and each change ends in the same
 * refresh of the bar. When that refresh finds a plan's detail screen on top, it also starts the
 * plan's run for the tester.
 */
#include "QATestingKit/Views/QATestingPage.h"

#include "QATestingKit/Views/QAQuickTestView.h"
#include "QATestingKit/Views/QATestPlanDetailView.h"
#include "QATestingKit/Views/QATestPlanListView.h"
#include "QATestingKit/Views/QATestSectionView.h"
#include "QATestingKit/Views/QAThemedParts.h"

#include "QATestingKit/services/QATestingViewModel.h"

#include "PeloxDesignSystem/CardSurface.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace QATestingKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;

// The bar, back button, title, separator and stack must all exist before the first push at the
// end, because that push refreshes every one of them.
QATestingPage::QATestingPage(QATestingEnvironment environment, QWidget* parent)
    : QWidget(parent), m_environment(std::move(environment)) {
    setObjectName(QStringLiteral("qaTestingPage"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(360, 420);
    const auto& theme = PeloxComponents::resolvedTheme(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(this);
    m_bar = bar;
    bar->setObjectName(QStringLiteral("qaNavigationBar"));
    auto* barRow = new QHBoxLayout(bar);
    const int medium = int(theme.layout().spacingMedium());
    barRow->setContentsMargins(medium, int(theme.layout().spacingSmall()), medium, int(theme.layout().spacingSmall()));
    m_back = new QASymbolButton("chevron.left"_symbol, 14, roleColor(ColorRole::brandPrimary), bar);
    m_back->setObjectName(QStringLiteral("qaBack"));
    m_back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    m_back->setToolTip(tr("Back (Alt+Left)"));
    connect(m_back, &QToolButton::clicked, this, &QATestingPage::pop);
    barRow->addWidget(m_back);
    m_title = new QAText(QString(), FontRole::headline, roleColor(ColorRole::primaryText), bar);
    m_title->setObjectName(QStringLiteral("qaNavigationTitle"));
    m_title->setWordWrap(false);
    barRow->addWidget(m_title, 1);
    column->addWidget(bar);
    m_separator = new PeloxDesignSystem::BrandSeparator(Qt::Horizontal, this);
    column->addWidget(m_separator);

    m_stack = new QStackedWidget(this);
    column->addWidget(m_stack, 1);
    m_list = new QATestPlanListView(m_environment, m_stack);
    connect(m_list, &QATestPlanListView::planOpened, this, &QATestingPage::openPlan);
    push(m_list, tr("Beta Testing"));
}

QWidget* QATestingPage::currentScreen() const { return m_stack->currentWidget(); }

int QATestingPage::depth() const { return m_stack->count(); }

QString QATestingPage::currentTitle() const { return m_title->text(); }

// The title is added before the refresh, which looks it up by the screen's index. Adding a screen
// to the stack by any other route would shift the titles against the screens.
void QATestingPage::push(QWidget* screen, const QString& title) {
    m_titles.append(title);
    m_stack->addWidget(screen);
    showTop();
}

// The plan list at the bottom is never removed, so going back from there does nothing.
void QATestingPage::pop() {
    if (m_stack->count() <= 1) {
        return;
    }
    auto* top = m_stack->widget(m_stack->count() - 1);
    m_stack->removeWidget(top);
    // Removing a widget from the stack does not delete it. Deletion waits for the event loop, so a
    // screen still handling an event is not destroyed under it.
    top->deleteLater();
    m_titles.removeLast();
    showTop();
}

void QATestingPage::showTop() {
    const int top = m_stack->count() - 1;
    m_stack->setCurrentIndex(top);
    m_title->setText(m_titles.value(top));
    // At the root the page's host names it; below it the bar leads back.
    m_bar->setVisible(top > 0);
    m_separator->setVisible(top > 0);
    m_back->setVisible(top > 0);
    // The button carries the title of the screen underneath: with a plan opened from the list, top
    // is 1 and it reads the title at index 0.
    m_back->setText(top > 0 ? m_titles.value(top - 1) : QString());
    // Applies on the way back too: popping a section uncovers its plan's detail screen and asks
    // for the run again. The returned task is not awaited, so the refresh does not wait for it.
    if (auto* detail = qobject_cast<QATestPlanDetailView*>(m_stack->currentWidget())) {
        startPlanRun(detail->plan());
    }
    emit screenChanged();
}

// Takes the plan by value because the coroutine can outlast the detail screen that supplied it.
// Without a view model there is nothing to record into, and it ends at once.
QCoro::Task<> QATestingPage::startPlanRun(QATestPlan plan) {
    QPointer viewModel = m_environment.viewModel;
    if (!viewModel) {
        co_return;
    }
    // A local copy, since the page may be gone before the tester's id arrives. The view model is
    // checked again after the wait for the same reason.
    const auto environment = m_environment;
    const auto tester = co_await environment.resolveTesterId();
    if (viewModel) {
        co_await viewModel->startTest(std::move(plan), tester);
    }
}

// The detail screen only signals what was chosen, and this page does the pushing, so screens need
// not know about the stack.
void QATestingPage::openPlan(const QATestPlan& plan) {
    auto* detail = new QATestPlanDetailView(m_environment, plan, m_stack);
    connect(detail, &QATestPlanDetailView::sectionOpened, this, &QATestingPage::openSection);
    connect(detail, &QATestPlanDetailView::quickTestOpened, this, &QATestingPage::openQuickTest);
    push(detail, QString::fromStdString(plan.title));
}

void QATestingPage::openSection(const QATestSection& section) {
    push(new QATestSectionView(m_environment, section, m_stack), QString::fromStdString(section.title));
}

// Unlike the other screens, this one is given no environment, only the quick test itself.
void QATestingPage::openQuickTest(const QAQuickTest& quickTest) {
    push(new QAQuickTestView(quickTest, m_stack), QString::fromStdString(quickTest.title));
}


} // namespace QATestingKit

#include "moc_QATestingPage.cpp"
