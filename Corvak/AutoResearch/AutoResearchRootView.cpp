#include "Corvak/AutoResearch/AutoResearchRootView.h"

#include "Corvak/AutoResearch/AutoResearchAccess.h"
#include "Corvak/AutoResearch/AutoResearchAttemptView.h"
#include "Corvak/AutoResearch/AutoResearchNightView.h"
#include "Corvak/AutoResearch/AutoResearchPage.h"
#include "Corvak/AutoResearch/AutoResearchWidgets.h"
#include "Corvak/FeatureState/FeatureStateStore.h"

#include "PeloxPatternKit/EmptyStateView.h"
#include "PeloxPatternKit/PageSection.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace Corvak {

namespace {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

const auto emptyDescription = QStringLiteral(
    "No research has been synced for this account. A night appears here when scripts/autoresearch_sync.py backfill "
    "or the loop's attempt command writes it.");

} // namespace

// The list of the root: error, programme and nights.
class AutoResearchRootView::NightList : public AutoResearchPage {
public:
    NightList(std::shared_ptr<AutoResearchStore> store, AutoResearchRootView* root)
        : AutoResearchPage(std::move(store)), m_root(root) {
        setObjectName(QStringLiteral("autoResearchRootList"));
        // The title "AutoResearch" is the window's heading above; the bar holds the action.
        auto* bar = new QHBoxLayout;
        bar->addStretch(1);
        auto* refresh = new QPushButton(QStringLiteral("Refresh"), this);
        refresh->setObjectName(QStringLiteral("autoResearchRefresh"));
        connect(refresh, &QPushButton::clicked, root, &AutoResearchRootView::load);
        bar->addWidget(refresh);
        fixedHeader()->addLayout(bar);
        rebuildNow();
    }

protected:
    void rebuild(QVBoxLayout* page) override {
        auto& store = this->store();
        if (!m_root->m_hasLoaded && store.nights().empty() && !store.program()) {
            page->addWidget(autoResearchProgress());
            return;
        }
        if (store.nights().empty() && !store.program() && !store.error()) {
            auto* empty = new PeloxPatternKit::EmptyStateView(QStringLiteral("No research synced"), QStringLiteral("flask"),
                                                              emptyDescription);
            empty->setObjectName(QStringLiteral("autoResearchEmpty"));
            page->addWidget(empty);
            return;
        }
        if (const auto& error = store.error() ? store.error() : m_root->m_bestRowsError) {
            page->addWidget(autoResearchErrorRow(*error));
        }
        if (store.program()) {
            page->addWidget(new PeloxPatternKit::PageSection(QStringLiteral("Program"), std::nullopt,
                                                             autoResearchProgramRow(*store.program())));
        }
        auto* nights = new QWidget;
        auto* column = new QVBoxLayout(nights);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        if (store.nights().empty() && !store.error()) {
            column->addWidget(secondaryText(emptyDescription, nights));
        }
        for (const auto& night : store.nights()) {
            const auto tag = QString::fromStdString(night.tag);
            const auto best = m_root->m_bestRows.contains(tag) ? std::optional(m_root->m_bestRows.value(tag)) : std::nullopt;
            auto* row = autoResearchNightRow(night, best, store.candidates(), store.now(), nights);
            connect(row, &AutoResearchRowButton::clicked, m_root, [root = m_root, tag] { root->openNight(tag); });
            column->addWidget(row);
        }
        page->addWidget(new PeloxPatternKit::PageSection(QStringLiteral("Nights"), std::nullopt, nights));
    }

    void showEvent(QShowEvent* event) override {
        AutoResearchPage::showEvent(event);
        m_root->listShown(true);
    }
    void hideEvent(QHideEvent* event) override {
        AutoResearchPage::hideEvent(event);
        m_root->listShown(false);
    }

private:
    AutoResearchRootView* m_root;
};

AutoResearchRootView::AutoResearchRootView(FeatureStateStore* featureState, SourceFactory sourceFactory, QWidget* parent,
                                           const Clock::TimeSource* clock)
    : QWidget(parent), m_featureState(featureState), m_sourceFactory(std::move(sourceFactory)), m_clock(clock) {
    buildFrame();
    start();
}

AutoResearchRootView::AutoResearchRootView(FeatureStateStore* featureState, AutoResearchAccess* access, QWidget* parent)
    : QWidget(parent), m_featureState(featureState), m_access(access), m_hasAccess(access != nullptr) {
    buildFrame();
    if (access) {
        connect(access, &AutoResearchAccess::userChanged, this, [this] {
            // The rows belong to the user who was signed in.
            if (m_featureState) {
                m_featureState->dropAutoResearch();
            }
            m_ownStore.reset();
            restartSoon();
        });
    }
    if (m_featureState) {
        // Emptied by someone else (a change of user): start over.
        connect(m_featureState, &FeatureStateStore::slotChanged, this, [this](const QString& slot) {
            if (slot == QStringLiteral("autoResearch") && !store() && m_list) {
                restartSoon();
            }
        });
    }
    start();
}

void AutoResearchRootView::buildFrame() {
    setObjectName(QStringLiteral("autoResearchRoot"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The path to the page on top, filled by updatePath().
    m_navigation = new QWidget(this);
    m_navigation->setObjectName(QStringLiteral("autoResearchPath"));
    auto* navigation = new QHBoxLayout(m_navigation);
    navigation->setContentsMargins(28, 12, 24, 0);
    navigation->setSpacing(4);
    m_navigation->hide();
    layout->addWidget(m_navigation);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages, 1);
}

AutoResearchRootView* AutoResearchRootView::section(QWidget* parent) {
    return new AutoResearchRootView(windowFeatureState(parent), autoResearchAccess(parent), parent);
}

bool AutoResearchRootView::isConfigured() const {
    return m_hasAccess ? static_cast<bool>(m_access) : static_cast<bool>(m_sourceFactory);
}

bool AutoResearchRootView::isSignedIn() const {
    return m_hasAccess ? m_access && m_access->currentUser().has_value() : true;
}

std::shared_ptr<AutoResearchSource> AutoResearchRootView::makeSource() const {
    if (m_hasAccess) {
        return m_access ? m_access->makeSource() : nullptr;
    }
    return m_sourceFactory ? m_sourceFactory() : nullptr;
}

void AutoResearchRootView::restartSoon() {
    if (m_restartQueued) {
        return;
    }
    m_restartQueued = true;
    // Later, not now: the window may be taking its content down.
    QTimer::singleShot(0, this, [this] {
        m_restartQueued = false;
        start();
    });
}

AutoResearchRootView::~AutoResearchRootView() {
    m_isShowing = false;
    stopLiveFollow();
    // The pages go while this view is whole: the list calls back into it when
    // it is hidden, and a shown window hides its children as it is destroyed.
    m_list = nullptr;
    delete m_pages;
    m_pages = nullptr;
}

std::shared_ptr<AutoResearchStore> AutoResearchRootView::store() const {
    return m_featureState ? m_featureState->autoResearch() : m_ownStore;
}

void AutoResearchRootView::start() {
    // Every page of an earlier start goes (they belong to the store that went).
    m_liveToken.reset();
    m_isShowing = false;
    disconnect(m_nightsConnection);
    m_list = nullptr;
    while (m_pages->count() > 0) {
        auto* page = m_pages->widget(0);
        m_pages->removeWidget(page);
        page->deleteLater();
    }
    updatePath();
    if (!isConfigured()) {
        auto* missing = new PeloxPatternKit::EmptyStateView(QStringLiteral("Supabase isn't configured"), QStringLiteral("icloud.slash"),
                                                            QStringLiteral("AutoResearch reads the research rows from Supabase."));
        missing->setObjectName(QStringLiteral("autoResearchNotConfigured"));
        m_pages->addWidget(missing);
        return;
    }
    if (!isSignedIn()) {
        m_pages->addWidget(autoResearchProgress(m_pages));
        return;
    }
    if (!store()) {
        m_source = makeSource();
        if (!m_source) {
            m_pages->addWidget(autoResearchProgress(m_pages));
            return;
        }
        auto created = std::make_shared<AutoResearchStore>(m_source, nullptr, m_clock);
        if (m_featureState) {
            m_featureState->setAutoResearch(created);
        } else {
            m_ownStore = created;
        }
        m_hasLoaded = false;
        m_bestRows.clear();
    } else {
        m_source = makeSource();
    }
    m_list = new NightList(store(), this);
    m_pages->addWidget(m_list);
    // The running night's tag may change with every nights update.
    m_nightsConnection = connect(store().get(), &AutoResearchStore::nightsChanged, this, &AutoResearchRootView::syncLiveFollow);
    if (isVisible()) {
        listShown(true);
    }
    load();
}

void AutoResearchRootView::load() {
    if (store()) {
        runLoad(QPointer(this));
    }
}

QCoro::Task<> AutoResearchRootView::runLoad(QPointer<AutoResearchRootView> self) {
    auto store = self->store();
    // The load holds the store, so it completes whatever happens to the view.
    co_await store->loadOverview();
    if (!self) {
        co_return;
    }
    if (self->store() != store) {
        co_return; // the store went while it loaded
    }
    self->m_hasLoaded = true;
    self->m_list->scheduleRebuild();
    co_await loadBestRows(self);
    if (self) {
        emit self->loadFinished();
    }
}

QCoro::Task<> AutoResearchRootView::loadBestRows(QPointer<AutoResearchRootView> self) {
    if (!self || !self->store() || !self->m_source) {
        co_return;
    }
    const auto owner = self->store();
    const auto nights = owner->nights();
    const auto source = self->m_source;
    std::optional<QString> firstError;
    bool recorded = false;
    for (const auto& night : nights) {
        if (!night.bestAttempt) {
            continue;
        }
        const auto tag = QString::fromStdString(night.tag);
        // A scratch store per night leaves the shared store's night, feed and error alone.
        AutoResearchStore scratch(source);
        co_await scratch.loadAttempt(tag, *night.bestAttempt);
        if (!self || !self->m_list || self->store() != owner) {
            co_return;
        }
        if (const auto row = scratch.attempt(*night.bestAttempt)) {
            self->m_bestRows.insert(tag, *row);
        } else {
            self->m_bestRows.remove(tag);
        }
        if (!recorded) {
            firstError = scratch.error();
            recorded = firstError.has_value();
        }
        self->m_list->scheduleRebuild();
    }
    self->m_bestRowsError = firstError;
    self->m_list->scheduleRebuild();
}

void AutoResearchRootView::push(QWidget* page) {
    m_pages->addWidget(page);
    m_pages->setCurrentWidget(page);
    updatePath();
}

void AutoResearchRootView::updatePath() {
    clearLayout(m_navigation->layout());
    auto* path = static_cast<QHBoxLayout*>(m_navigation->layout());
    // One step per page under the top one: the list, then the night.
    for (int depth = 0; depth + 1 < m_pages->count(); ++depth) {
        const auto title = depth == 0 ? QStringLiteral("AutoResearch") : m_pages->widget(depth)->windowTitle();
        auto* step = new QPushButton(title, m_navigation);
        step->setObjectName(QStringLiteral("autoResearchPathStep-%1").arg(depth));
        step->setFlat(true);
        step->setCursor(Qt::PointingHandCursor);
        // A step reads as a link, not as another button.
        auto palette = step->palette();
        palette.setColor(QPalette::ButtonText, palette.color(QPalette::Link));
        step->setPalette(palette);
        step->setToolTip(QStringLiteral("Back to ") + title);
        connect(step, &QPushButton::clicked, this, [this, depth] { goBackTo(depth); });
        path->addWidget(step);
        path->addWidget(new AutoResearchText(QStringLiteral("\u203A"), FontRole::body, ColorRole::secondaryText, m_navigation));
    }
    path->addStretch(1);
    m_navigation->setVisible(m_pages->count() > 1);
}

void AutoResearchRootView::openNight(const QString& tag) {
    if (!store()) {
        return;
    }
    auto* night = new AutoResearchNightView(store(), tag);
    connect(night, &AutoResearchNightView::attemptRequested, this, &AutoResearchRootView::openAttempt);
    push(night);
}

void AutoResearchRootView::openAttempt(const QString& tag, std::int64_t attempt) {
    if (store()) {
        push(new AutoResearchAttemptView(store(), tag, attempt));
    }
}

void AutoResearchRootView::goBack() {
    goBackTo(m_pages->count() - 2);
}

void AutoResearchRootView::goBackTo(int depth) {
    if (depth < 0 || depth + 1 >= m_pages->count()) {
        return;
    }
    m_pages->setCurrentIndex(depth);
    while (m_pages->count() > depth + 1) {
        auto* top = m_pages->widget(m_pages->count() - 1);
        m_pages->removeWidget(top);
        top->deleteLater();
    }
    updatePath();
}

QWidget* AutoResearchRootView::currentPage() const {
    return m_pages->currentWidget();
}

std::optional<QString> AutoResearchRootView::runningTag() const {
    if (!store()) {
        return std::nullopt;
    }
    const auto now = store()->now();
    for (const auto& night : store()->nights()) {
        // A night whose loop is gone has nothing to follow.
        if (isNightRunning(night, now)) {
            return QString::fromStdString(night.tag);
        }
    }
    return std::nullopt;
}

void AutoResearchRootView::listShown(bool shown) {
    m_isShowing = shown;
    if (shown) {
        syncLiveFollow();
    } else {
        stopLiveFollow();
    }
}

void AutoResearchRootView::syncLiveFollow() {
    if (!m_isShowing || !store()) {
        return;
    }
    const auto tag = runningTag();
    if (!tag) {
        stopLiveFollow();
        return;
    }
    if (m_liveToken && m_liveToken->tag == *tag && store()->nightFollowToken() == m_liveToken) {
        return;
    }
    m_liveToken = store()->followNight(*tag);
}

void AutoResearchRootView::stopLiveFollow() {
    if (!m_liveToken) {
        return;
    }
    const auto token = *m_liveToken;
    m_liveToken.reset();
    if (auto current = store()) {
        current->unfollowNight(token);
    }
}

} // namespace Corvak

#include "moc_AutoResearchRootView.cpp"
