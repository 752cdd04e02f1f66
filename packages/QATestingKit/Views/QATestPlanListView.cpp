/*
 * Builds the fixed parts of the screen once in the constructor and from then on replaces only the
 * rows inside m_plans and toggles the banner and the empty state. Control runs in a loop: showing
 * the screen starts configureOnce, which asks the view model to load, and the view model's signals
 * come back to rebuildPlans and refreshBanner. Rebuilds are merged while the screen is visible and
 * put off while it is hidden, with m_rebuildQueued and m_rebuildPending as the two flags. Clicking
 * a row leaves the screen through planOpened.
 */
#include "QATestingKit/Views/QATestPlanListView.h"

#include "QATestingKit/Views/QAClickableCard.h"
#include "QATestingKit/Views/QAProgressViews.h"
#include "QATestingKit/Views/QAThemedParts.h"
#include "QATestingKit/Views/QAViewRules.h"

#include "QATestingKit/services/QATestableApp.h"
#include "QATestingKit/services/QATestingViewModel.h"

#include "PeloxDesignSystem/ButtonStyles.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace QATestingKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;

// The order matters at the end: m_banner, m_plans, m_plansLayout and m_empty must exist before the
// signals are connected and before rebuildPlans and refreshBanner run, since both use these
// pointers without checking them.
QATestPlanListView::QATestPlanListView(QATestingEnvironment environment, QWidget* parent)
    : QWidget(parent), m_environment(std::move(environment)) {
    setObjectName(QStringLiteral("qaPlanList"));
    const auto& theme = PeloxComponents::resolvedTheme(this);
    const int large = int(theme.layout().spacingLarge());
    const int medium = int(theme.layout().spacingMedium());
    const int small = int(theme.layout().spacingSmall());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // Lets the content follow the viewport's width, which is needed because the horizontal scroll
    // bar is switched off and long texts have to wrap instead.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(large, medium, large, large);
    column->setSpacing(large);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    // The banner while results are synchronised.
    auto* banner = new QASurface(roleColor(ColorRole::secondaryBackground, 0.5), QACorner::small, content);
    banner->setObjectName(QStringLiteral("qaSyncingBanner"));
    // Kept as a plain QWidget because refreshBanner only ever changes its visibility.
    m_banner = banner;
    auto* bannerRow = new QHBoxLayout(banner);
    bannerRow->setContentsMargins(0, small, 0, small);
    bannerRow->setSpacing(small);
    bannerRow->addStretch(1);
    auto* spinner = new QProgressBar(banner);
    // Equal minimum and maximum of 0 put a QProgressBar into its busy state, which moves without
    // showing a percentage.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(48, 4);
    bannerRow->addWidget(spinner);
    bannerRow->addWidget(new QAText(tr("Syncing..."), FontRole::caption, roleColor(ColorRole::secondaryText), banner));
    bannerRow->addStretch(1);
    column->addWidget(banner);

    // The host's name, version and build.
    auto* header = new QVBoxLayout;
    header->setSpacing(small);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QASymbol("testtube.2"_symbol, 22, roleColor(ColorRole::brandPrimary), content));
    // Read once, here: the name, version and build are not refreshed later. Without an app the
    // texts fall back to an empty name, "v" and "Build ".
    const auto* app = m_environment.app;
    auto* name = new QAText(app ? app->appName() : QString(), FontRole::title2, roleColor(ColorRole::primaryText), content);
    name->setObjectName(QStringLiteral("qaAppName"));
    name->setWeight(QFont::Bold);
    nameRow->addWidget(name, 1);
    auto* refresh = new PeloxDesignSystem::BrandButton(tr("Refresh"), PeloxDesignSystem::BrandButtonTreatment::secondary(),
                                                       content);
    refresh->setObjectName(QStringLiteral("qaRefresh"));
    refresh->setToolTip(tr("Send the results kept on this computer (F5)"));
    // The shortcut clicks the button, so F5 and the mouse both arrive in refreshResults through
    // the one connection below.
    refresh->setShortcut(QKeySequence(Qt::Key_F5));
    connect(refresh, &QAbstractButton::clicked, this, [this] { refreshResults(); });
    nameRow->addWidget(refresh);
    header->addLayout(nameRow);
    auto* versionRow = new QHBoxLayout;
    versionRow->setSpacing(small);
    auto* pill = new QASurface(roleColor(ColorRole::secondaryBackground), QACorner::small, content);
    pill->setCapsule(true);
    auto* pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(small, int(theme.layout().spacingXS()), small, int(theme.layout().spacingXS()));
    auto* version = new QAText(tr("v%1").arg(app ? app->appVersion() : QString()), FontRole::caption,
                               roleColor(ColorRole::primaryText), pill);
    version->setWordWrap(false);
    pillRow->addWidget(version);
    versionRow->addWidget(pill);
    auto* build = new QAText(tr("Build %1").arg(app ? app->buildNumber() : QString()), FontRole::caption,
                             roleColor(ColorRole::secondaryText), content);
    build->setWordWrap(false);
    versionRow->addWidget(build);
    versionRow->addStretch(1);
    header->addLayout(versionRow);
    column->addLayout(header);

    // A container of its own for the groups, so that rebuildPlans can empty m_plansLayout
    // completely without touching the banner, the header or the empty state.
    m_plans = new QWidget(content);
    m_plans->setObjectName(QStringLiteral("qaPlanGroups"));
    m_plansLayout = new QVBoxLayout(m_plans);
    m_plansLayout->setContentsMargins(0, 0, 0, 0);
    m_plansLayout->setSpacing(large);
    column->addWidget(m_plans);

    // Before any plan is there.
    m_empty = new QWidget(content);
    m_empty->setObjectName(QStringLiteral("qaNoPlans"));
    auto* empty = new QVBoxLayout(m_empty);
    const int extra = int(theme.layout().spacingXL());
    empty->setContentsMargins(0, extra, 0, extra);
    empty->setSpacing(medium);
    empty->addWidget(new QASymbol("doc.text.magnifyingglass"_symbol, 48, roleColor(ColorRole::tertiaryText), m_empty), 0,
                     Qt::AlignHCenter);
    auto* none = new QAText(tr("No Test Plans"), FontRole::headline, roleColor(ColorRole::primaryText), m_empty);
    none->setAlignment(Qt::AlignHCenter);
    empty->addWidget(none);
    auto* sentence = new QAText(tr("Test plans will appear here when they're available for this version."), FontRole::body,
                                roleColor(ColorRole::secondaryText), m_empty);
    sentence->setAlignment(Qt::AlignHCenter);
    empty->addWidget(sentence);
    column->addWidget(m_empty);
    // Takes up the spare height, so that a short list stays at the top of the viewport.
    column->addStretch(1);

    // The view model's signals report later changes only. What it already holds is picked up by
    // the two direct calls at the end of the constructor.
    if (auto* viewModel = m_environment.viewModel) {
        // Never rebuilds directly, only by flag or timer. A rebuild deletes the rows, so running
        // it inside the signal could destroy a row whose click set off the change.
        const auto queue = [this] {
            // A hidden list (under a plan's screens) rebuilds when it shows again.
            if (!isVisible()) {
                m_rebuildPending = true;
                return;
            }
            // One rebuild per burst of changes.
            if (!m_rebuildQueued) {
                // With the flag set, three signals in a row, say plans, results and loading, start
                // one timer and end in one rebuild. It is cleared before rebuildPlans runs, so a
                // change made during the rebuild queues another.
                m_rebuildQueued = true;
                // Passing this as the context drops the call if the screen is destroyed before the
                // timer fires.
                QTimer::singleShot(0, this, [this] {
                    m_rebuildQueued = false;
                    rebuildPlans();
                });
            }
        };
        connect(viewModel, &QATestingViewModel::testPlansChanged, this, queue);
        connect(viewModel, &QATestingViewModel::itemResultsChanged, this, queue);
        connect(viewModel, &QATestingViewModel::resultsChanged, this, queue);
        connect(viewModel, &QATestingViewModel::isLoadingChanged, this, queue);
        // Needs no queue, as it only shows or hides a widget and deletes nothing.
        connect(viewModel, &QATestingViewModel::isSyncingChanged, this, &QATestPlanListView::refreshBanner);
    }
    rebuildPlans();
    refreshBanner();
}

// Catches up on changes that arrived while the screen was hidden, then calls configureOnce on
// every appearance and leaves it to that method to ignore the repeats.
void QATestPlanListView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_rebuildPending) {
        m_rebuildPending = false;
        rebuildPlans();
    }
    configureOnce();
}

// Starts running at once inside showEvent and continues after each co_await from the event loop.
// By then the screen or the view model may be gone, hence the checks after each wait that is
// followed by more work.
QCoro::Task<> QATestPlanListView::configureOnce() {
    // Leaves m_hasConfigured false when the view model or the app is missing, so these early
    // returns do not use up the one attempt.
    if (m_hasConfigured || !m_environment.viewModel || !m_environment.app) {
        co_return;
    }
    // Set before the first co_await; otherwise a second show event during the wait would start the
    // whole sequence again.
    m_hasConfigured = true;
    QPointer self = this;
    QPointer viewModel = m_environment.viewModel;
    // A copy in the coroutine's own frame, so the calls on it do not depend on the screen's
    // members staying alive across a wait.
    const auto environment = m_environment;
    const auto tester = co_await environment.resolveTesterId();
    if (!self || !viewModel) {
        co_return;
    }
    // Without a client only the configuring is skipped; plans and results are still asked for
    // below.
    if (auto* client = environment.backendClient()) {
        co_await viewModel->configure(client, tester);
        if (!self || !viewModel) {
            co_return;
        }
    }
    viewModel->loadTestPlans(*environment.app);
    // Nothing follows this wait, so no further check is needed. The outcome reaches the screen
    // through the view model's signals.
    co_await viewModel->loadPlanResults(tester);
}

// Touches no member after the wait, so the screen may close meanwhile. Without a view model it
// does nothing.
QCoro::Task<> QATestPlanListView::refreshResults() {
    if (QPointer viewModel = m_environment.viewModel) {
        co_await viewModel->syncOfflineData();
    }
}

// Reads the headings back from the widgets, so a group without plans, which gets no heading, is
// missing here too. The order is that of creation: active first, then completed.
QStringList QATestPlanListView::groupTitles() const {
    QStringList titles;
    for (auto* title : m_plans->findChildren<QAText*>(QStringLiteral("qaGroupTitle"))) {
        titles.append(title->text());
    }
    return titles;
}

void QATestPlanListView::refreshBanner() {
    m_banner->setVisible(m_environment.viewModel && m_environment.viewModel->isSyncing());
}

// Throws away all groups and builds them anew from the view model's current plans. It is also safe
// to call with no view model, which then counts as having no plans.
void QATestPlanListView::rebuildPlans() {
    while (auto* entry = m_plansLayout->takeAt(0)) {
        // takeAt hands over the layout item but deleting the item leaves its widget alive, so both
        // are deleted. Deleting the widget immediately also keeps groupTitles from finding old
        // headings.
        delete entry->widget();
        delete entry;
    }
    auto* viewModel = m_environment.viewModel;
    const bool hasPlans = viewModel && !viewModel->testPlans().empty();
    // With no plans the empty state stays hidden while loading and shows once loading has ended;
    // with one plan or more it is always hidden.
    m_empty->setVisible(!hasPlans && !(viewModel && viewModel->isLoading()));
    if (!hasPlans) {
        return;
    }
    const auto& theme = PeloxComponents::resolvedTheme(this);
    // The groups hold pointers to plans, so they are used within this call only; planRow copies
    // what has to last longer.
    const auto groups = groupPlans(*viewModel);
    const auto addGroup = [&](const QString& title, const std::vector<const QATestPlan*>& plans, const char* name) {
        if (plans.empty()) {
            return;
        }
        auto* group = new QWidget(m_plans);
        group->setObjectName(QString::fromLatin1(name));
        auto* column = new QVBoxLayout(group);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(int(theme.layout().spacingMedium()));
        auto* heading = new QAText(title, FontRole::headline, roleColor(ColorRole::primaryText), group);
        heading->setObjectName(QStringLiteral("qaGroupTitle"));
        column->addWidget(heading);
        for (const auto* plan : plans) {
            column->addWidget(planRow(*plan, group));
        }
        m_plansLayout->addWidget(group);
    };
    addGroup(tr("Active Test Plans"), groups.active, "qaActivePlans");
    addGroup(tr("Completed"), groups.completed, "qaCompletedPlans");
}

// Requires a view model, which it uses unchecked; rebuildPlans gets here only after finding plans
// in one. The returned row belongs to the given parent.
QWidget* QATestPlanListView::planRow(const QATestPlan& plan, QWidget* parent) {
    const auto& theme = PeloxComponents::resolvedTheme(this);
    const int medium = int(theme.layout().spacingMedium());
    const auto figures = m_environment.viewModel->planProgress(plan.id);
    auto* row = new QAClickableCard(roleColor(ColorRole::secondaryBackground), QACorner::medium, parent);
    row->setObjectName(QStringLiteral("qaPlanRow:") + QString::fromStdString(plan.id));
    row->setAccessibleName(QString::fromStdString(plan.title));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(medium, medium, medium, medium);
    column->setSpacing(medium);
    auto* top = new QHBoxLayout;
    top->setSpacing(int(theme.layout().spacingSmall()));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* title = new QAText(QString::fromStdString(plan.title), FontRole::headline, roleColor(ColorRole::primaryText), row);
    title->setMaximumLines(2);
    texts->addWidget(title);
    texts->addWidget(new QAText(tr("v%1").arg(QString::fromStdString(plan.version)), FontRole::caption,
                                roleColor(ColorRole::secondaryText), row));
    top->addLayout(texts, 1);
    // A fraction of 1.0 gives the success checkmark at size 22, while 0.8 gives the small chevron
    // at size 12.
    const bool complete = figures.fraction >= 1.0;
    auto* mark = new QASymbol(complete ? "checkmark.circle.fill"_symbol : "chevron.right"_symbol, complete ? 22 : 12,
                              roleColor(complete ? ColorRole::success : ColorRole::tertiaryText), row);
    mark->setObjectName(QStringLiteral("qaPlanMark"));
    top->addWidget(mark, 0, Qt::AlignTop);
    column->addLayout(top);
    // A plan with a total of 0 has nothing to measure, so its row goes without a bar.
    if (figures.total >= 1) {
        column->addWidget(new QADetailedProgressBar(figures.completed, figures.total, 8, 4, row));
    }
    // The click can come long after the reference has become invalid, so the handler owns a copy
    // and emits the plan as it was when the row was built.
    const auto copy = plan;
    connect(row, &QAClickableCard::activated, this, [this, copy] { emit planOpened(copy); });
    return row;
}

} // namespace QATestingKit

#include "moc_QATestPlanListView.cpp"
