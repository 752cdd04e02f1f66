#include "Corvak/AutoResearch/AutoResearchNightView.h"

#include "Corvak/AutoResearch/AutoResearchCandidateCard.h"
#include "Corvak/AutoResearch/AutoResearchEquityChart.h"
#include "Corvak/AutoResearch/AutoResearchStrategyView.h"
#include "Corvak/AutoResearch/AutoResearchViewTexts.h"
#include "Corvak/AutoResearch/AutoResearchWidgets.h"

#include "PeloxPatternKit/EmptyStateView.h"
#include "PeloxPatternKit/PageSection.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

namespace {

using AutoResearchKit::AttemptDecision;
using AutoResearchKit::AutoResearchNight;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxPatternKit::PageSection;

const auto notArchivedNight = QStringLiteral("Not archived for this night.");

QWidget* stack(int spacing) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return box;
}

QWidget* verdictSection(const AutoResearchNight& night, const std::vector<AutoResearchKit::AutoResearchCandidate>& candidates,
                        Clock::Instant now, bool isLive) {
    auto* content = stack(12);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    auto* verdict = new AutoResearchBadge(nightVerdictBadge(night, candidates, now), content);
    verdict->setObjectName(QStringLiteral("autoResearchVerdictBadge"));
    line->addWidget(verdict);
    // A night whose window has passed, or whose loop is gone, is followed no more.
    const bool running = isNightRunning(night, now);
    if (running) {
        line->addWidget(new AutoResearchBadge(isLive ? AutoResearchBadgeValue::live()
                                                     : AutoResearchBadgeValue{QStringLiteral("Connecting"),
                                                                              QStringLiteral("antenna.radiowaves.left.and.right.slash"),
                                                                              LiveSimStudioKit::MarketTone::neutral},
                                              content));
    }
    line->addStretch(1);
    const auto status = nightStatusText(night, now);
    const auto kind = night.scoreKind ? scoreKindLabel(*night.scoreKind) : QStringLiteral("Score kind not recorded");
    auto* summary = new AutoResearchText(status + QStringLiteral(" \u00B7 ") + kind + QStringLiteral(" \u00B7 ") + nightCountsSummary(night),
                                         FontRole::subheadline, ColorRole::secondaryText, content);
    summary->setObjectName(QStringLiteral("autoResearchVerdictSummary"));
    summary->setWordWrap(false);
    line->addWidget(summary);
    static_cast<QVBoxLayout*>(content->layout())->addLayout(line);
    if (night.verdictReason && !night.verdictReason->empty()) {
        auto* reason = new AutoResearchProse(QString::fromStdString(*night.verdictReason), content);
        reason->setObjectName(QStringLiteral("autoResearchVerdictReason"));
        content->layout()->addWidget(reason);
    } else {
        content->layout()->addWidget(secondaryText(running ? QStringLiteral("No verdict yet. This night is still running.")
                                                           : notArchivedNight));
    }
    auto* section = new PageSection(QStringLiteral("Verdict"), formatDateSpan(night.startedAt, night.finishedAt), content);
    section->setObjectName(QStringLiteral("autoResearchVerdict"));
    return section;
}

} // namespace

AutoResearchNightView::AutoResearchNightView(std::shared_ptr<AutoResearchStore> store, QString tag, QWidget* parent)
    : AutoResearchPage(std::move(store), parent), m_tag(std::move(tag)) {
    setObjectName(QStringLiteral("autoResearchNightView"));
    setWindowTitle(nightTitle(m_tag));

    auto* bar = new QHBoxLayout;
    auto* title = new AutoResearchText(nightTitle(m_tag), FontRole::title2, ColorRole::primaryText, this);
    title->setWordWrap(false);
    bar->addWidget(title);
    bar->addStretch(1);
    auto* search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("autoResearchSearch"));
    search->setPlaceholderText(QStringLiteral("Search loaded attempts"));
    search->setClearButtonEnabled(true);
    search->setMinimumWidth(220);
    search->setText(this->store().searchText());
    connect(search, &QLineEdit::textChanged, this, [this](const QString& text) { this->store().setSearchText(text); });
    connect(&this->store(), &AutoResearchStore::searchTextChanged, search, [this, search] {
        if (search->text() != this->store().searchText()) {
            search->setText(this->store().searchText());
        }
    });
    bar->addWidget(search);
    auto* refresh = new QPushButton(QStringLiteral("Refresh"), this);
    refresh->setObjectName(QStringLiteral("autoResearchRefresh"));
    connect(refresh, &QPushButton::clicked, this, &AutoResearchNightView::refresh);
    bar->addWidget(refresh);
    fixedHeader()->addLayout(bar);
    rebuildNow();
}

AutoResearchNightView::~AutoResearchNightView() {
    leave();
}

void AutoResearchNightView::showEvent(QShowEvent* event) {
    AutoResearchPage::showEvent(event);
    if (!m_appeared) {
        m_appeared = true;
        appear(QPointer(this));
    }
}

void AutoResearchNightView::hideEvent(QHideEvent* event) {
    AutoResearchPage::hideEvent(event);
    m_appeared = false;
    leave();
}

void AutoResearchNightView::leave() {
    if (!m_liveToken) {
        return;
    }
    const auto token = *m_liveToken;
    m_liveToken.reset();
    // The store ends the subscription only while it still carries this token.
    sharedStore()->unsubscribe(token);
}

QCoro::Task<> AutoResearchNightView::appear(QPointer<AutoResearchNightView> self) {
    auto store = self->sharedStore();
    const auto tag = self->m_tag;
    const bool settled = store->isFinishedNightLoaded(tag);
    self->m_liveToken = store->loadAndSubscribe(tag);
    if (settled) {
        self->m_didLoad = true;
        self->scheduleRebuild();
        emit self->firstLoadFinished();
        co_return;
    }
    self->m_didLoad = false;
    self->scheduleRebuild();
    // The load holds the store, so it completes even when the page goes.
    co_await store->loadNight(tag);
    if (!self) {
        co_return;
    }
    self->m_didLoad = true;
    self->scheduleRebuild();
    emit self->firstLoadFinished();
}

void AutoResearchNightView::refresh() {
    sharedStore()->loadNight(m_tag);
}

QWidget* AutoResearchNightView::attemptRow(const AutoResearchKit::AutoResearchAttempt& attempt,
                                           const std::optional<std::string>& scoreKind) {
    auto* row = autoResearchAttemptRow(attempt, scoreKind);
    const auto number = attempt.attempt;
    connect(row, &AutoResearchRowButton::clicked, this, [this, number] { emit attemptRequested(m_tag, number); });
    return row;
}

void AutoResearchNightView::rebuild(QVBoxLayout* page) {
    auto& store = this->store();
    const AutoResearchNight* night = nullptr;
    for (const auto& candidate : store.nights()) {
        if (QString::fromStdString(candidate.tag) == m_tag) {
            night = &candidate;
            break;
        }
    }
    if (store.error()) {
        page->addWidget(autoResearchErrorRow(*store.error()));
    }
    if (!night) {
        if (!m_didLoad) {
            page->addWidget(autoResearchProgress());
        } else if (!store.error()) {
            auto* missing = new PeloxPatternKit::EmptyStateView(m_tag + QStringLiteral(" isn't synced"), QStringLiteral("flask"),
                                                                QStringLiteral("Supabase has no night row for this tag."));
            missing->setObjectName(QStringLiteral("autoResearchNightMissing"));
            page->addWidget(missing);
        }
        return;
    }
    const auto best = night->bestAttempt ? store.attempt(*night->bestAttempt) : std::nullopt;
    const bool bestMissing = night->bestAttempt && !best;
    const bool failed = store.error().has_value();

    const auto now = store.now();
    page->addWidget(verdictSection(*night, store.candidates(), now, store.isLive()));

    // Candidates of this night: one card each, opening its attempt.
    {
        std::vector<const AutoResearchKit::AutoResearchCandidate*> entries;
        for (const auto& candidate : store.candidates()) {
            if (QString::fromStdString(candidate.tag) == m_tag) {
                entries.push_back(&candidate);
            }
        }
        QWidget* content = nullptr;
        if (entries.empty()) {
            content = autoResearchMissingRows(!m_didLoad, failed, QStringLiteral("the candidates"), notArchivedNight);
        } else {
            auto* grid = new AutoResearchCardGrid(360, 16);
            grid->setObjectName(QStringLiteral("autoResearchCandidates"));
            for (const auto* candidate : entries) {
                const auto attempt = store.attempt(candidate->attempt);
                const auto number = candidate->attempt;
                auto* cell = stack(6);
                auto* card = new AutoResearchCandidateCard(*candidate, attempt, night->scoreKind, !attempt && failed,
                                                           [self = QPointer(this), number] {
                                                               if (self) {
                                                                   emit self->attemptRequested(self->m_tag, number);
                                                               }
                                                           });
                cell->layout()->addWidget(card);
                if (candidate->notes && !candidate->notes->empty()) {
                    auto* notes = new AutoResearchText(QString::fromStdString(*candidate->notes), FontRole::caption,
                                                       ColorRole::secondaryText, cell);
                    notes->setObjectName(QStringLiteral("autoResearchCandidateNotes"));
                    cell->layout()->addWidget(notes);
                }
                static_cast<QVBoxLayout*>(cell->layout())->addStretch(1);
                grid->addCard(cell);
            }
            content = grid;
        }
        auto* section = new PageSection(QStringLiteral("Candidates"),
                                        QStringLiteral("Gates: guards, stress, raw quotes, cross-evaluator, sealed window, paper trading"),
                                        content);
        section->setObjectName(QStringLiteral("autoResearchCandidatesSection"));
        page->addWidget(section);
    }

    // The equity curve of the best attempt.
    {
        QWidget* content = nullptr;
        std::optional<QString> subtitle;
        if (!night->bestAttempt) {
            content = secondaryText(bestAttemptMissingText(*night, now));
        } else {
            const auto number = *night->bestAttempt;
            subtitle = QStringLiteral("Best attempt #%1, cumulative P&L by trade").arg(number);
            const auto found = store.trades().find(number);
            if (found != store.trades().end() && !found->second.empty()) {
                content = new AutoResearchEquityChart(found->second);
            } else if (found != store.trades().end() || (best && !best->hasTrades)) {
                content = secondaryText(notArchivedNight);
            } else {
                content = autoResearchMissingRows(!m_didLoad, failed, QStringLiteral("the best attempt's trades"), notArchivedNight);
            }
        }
        page->addWidget(new PageSection(QStringLiteral("Equity curve"), subtitle, content));
    }

    // Every kept attempt, in order.
    {
        const auto keeps = store.pinnedKeeps();
        QWidget* content = nullptr;
        if (keeps.empty()) {
            content = autoResearchMissingRows(!m_didLoad, failed, QStringLiteral("the keeps"), notArchivedNight);
        } else {
            content = stack(0);
            for (const auto& keep : keeps) {
                content->layout()->addWidget(attemptRow(keep, night->scoreKind));
            }
        }
        auto* section = new PageSection(QStringLiteral("Keeps"),
                                        QStringLiteral("Every kept attempt in order; ") + scoreKindPhrase(night->scoreKind), content);
        section->setObjectName(QStringLiteral("autoResearchKeeps"));
        page->addWidget(section);
    }

    // The attempts feed: decision picker, rows, footer and paging.
    {
        const auto shown = store.filteredAttempts();
        const AttemptsFeedCounts counts{static_cast<std::int64_t>(store.attempts().size()), static_cast<std::int64_t>(shown.size()),
                                        store.decisionFilter(), night->attemptsTotal, isSearching(store.searchText())};
        auto* feed = stack(0);
        feed->setObjectName(QStringLiteral("autoResearchAttemptsFeed"));
        auto* picker = new QWidget(feed);
        picker->setObjectName(QStringLiteral("autoResearchDecisionPicker"));
        auto* segments = new QHBoxLayout(picker);
        segments->setContentsMargins(0, 0, 0, 0);
        segments->setSpacing(0);
        auto* group = new QButtonGroup(picker);
        const auto addSegment = [&](const QString& title, std::optional<AttemptDecision> decision) {
            auto* button = new QPushButton(title, picker);
            button->setObjectName(QStringLiteral("autoResearchDecision-") + title);
            button->setCheckable(true);
            button->setChecked(store.decisionFilter() == decision);
            group->addButton(button);
            segments->addWidget(button);
            connect(button, &QPushButton::clicked, this, [this, decision] {
                sharedStore()->applyDecisionFilter(decision, m_tag);
            });
        };
        addSegment(QStringLiteral("All"), std::nullopt);
        for (const auto decision : AutoResearchKit::allAttemptDecisions) {
            addSegment(AutoResearchBadgeValue::decision(decision).title, decision);
        }
        segments->addStretch(1);
        auto* header = new PageSection(QStringLiteral("Attempts"),
                                       QStringLiteral("Newest first \u00B7 ") + attemptsCountPhrase(counts) + QStringLiteral(" \u00B7 ") +
                                           scoreKindPhrase(night->scoreKind),
                                       picker);
        header->setObjectName(QStringLiteral("autoResearchAttemptsSection"));
        feed->layout()->addWidget(header);
        static_cast<QVBoxLayout*>(feed->layout())->addSpacing(8);
        for (const auto& attempt : shown) {
            feed->layout()->addWidget(attemptRow(attempt, night->scoreKind));
        }
        auto* footer = stack(8);
        footer->setObjectName(QStringLiteral("autoResearchAttemptsEnd"));
        footer->layout()->setContentsMargins(0, 8, 0, 0);
        const auto message = attemptsFeedFooter(counts, store.isLoadingAttempts() || !m_didLoad, failed);
        if (message.kind == FeedFooterKind::progress) {
            footer->layout()->addWidget(autoResearchProgress(footer));
        } else if (message.kind == FeedFooterKind::message) {
            auto* text = secondaryText(message.message, footer);
            text->setObjectName(QStringLiteral("autoResearchAttemptsMessage"));
            footer->layout()->addWidget(text);
        }
        if (store.hasMoreAttempts()) {
            auto* paging = new QHBoxLayout;
            paging->setSpacing(12);
            auto* more = new QPushButton(QStringLiteral("Load more"), footer);
            more->setObjectName(QStringLiteral("autoResearchLoadMore"));
            more->setEnabled(!store.isLoadingAttempts());
            connect(more, &QPushButton::clicked, this, [this] { sharedStore()->loadMore(m_tag); });
            paging->addStretch(1);
            paging->addWidget(more);
            if (store.isLoadingAttempts()) {
                auto* spinner = autoResearchProgress(footer);
                spinner->setMaximumWidth(80);
                paging->addWidget(spinner);
            }
            if (counts.searching) {
                paging->addWidget(secondaryText(QStringLiteral("Search covers the loaded attempts."), footer));
            }
            paging->addStretch(1);
            static_cast<QVBoxLayout*>(footer->layout())->addLayout(paging);
        }
        feed->layout()->addWidget(footer);
        page->addWidget(feed);
    }

    // The strategy of the best attempt.
    {
        const auto missing = bestAttemptMissingText(*night, now);
        auto* content = new AutoResearchStrategyView(best ? best->params : std::nullopt, night->strategySource,
                                                     bestMissing && !m_didLoad, bestMissing && failed, missing);
        auto* section = new PageSection(QStringLiteral("Strategy"),
                                        night->bestAttempt ? std::optional(QStringLiteral("Best attempt #") + QString::number(*night->bestAttempt))
                                                           : std::nullopt,
                                        content);
        section->setObjectName(QStringLiteral("autoResearchStrategy"));
        page->addWidget(section);
    }
}

} // namespace Corvak

#include "moc_AutoResearchNightView.cpp"
