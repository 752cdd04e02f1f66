#include "Corvak/AutoResearch/AutoResearchAttemptView.h"

#include "Corvak/AutoResearch/AutoResearchEquityChart.h"
#include "Corvak/AutoResearch/AutoResearchViewTexts.h"
#include "Corvak/AutoResearch/AutoResearchWidgets.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"

#include "PeloxPatternKit/EmptyStateView.h"
#include "PeloxPatternKit/PageSection.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

namespace {

using AutoResearchKit::AutoResearchAttempt;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxPatternKit::PageSection;

const auto notArchived = QStringLiteral("Not archived for this attempt.");

QString fromStd(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : autoResearchDash;
}

// The store work of one load: make the night current, fetch the attempt, then
// its trades. Returns the failure to show when the attempt is still missing.
QCoro::Task<std::optional<QString>> fetchAttempt(std::shared_ptr<AutoResearchStore> store, QString tag,
                                                 std::int64_t number) {
    if (store->currentTag() != tag) {
        co_await store->loadNight(tag);
    }
    co_await store->loadAttempt(tag, number);
    if (store->currentTag() != tag) {
        co_return std::nullopt;
    }
    const auto row = store->attempt(number);
    if (!row) {
        co_return store->error();
    }
    if (row->hasTrades) {
        co_await store->loadTrades(tag, number);
    }
    co_return std::nullopt;
}

QWidget* column(QWidget* parent, int spacing) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return box;
}

QWidget* resultContent(const AutoResearchAttempt& row, const std::optional<std::string>& scoreKind) {
    auto* box = column(nullptr, 12);
    auto* badgeLine = new QHBoxLayout;
    badgeLine->addWidget(new AutoResearchBadge(AutoResearchBadgeValue::decision(row.decision), box));
    badgeLine->addStretch(1);
    box->layout()->addItem(badgeLine);
    auto* grid = new QWidget(box);
    grid->setObjectName(QStringLiteral("autoResearchResultGrid"));
    auto* cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setVerticalSpacing(12);
    cells->setHorizontalSpacing(16);
    const auto values = attemptResultValues(row, scoreKind);
    constexpr int columns = 5;
    for (std::size_t index = 0; index < values.size(); ++index) {
        auto* cell = column(grid, 2);
        cell->setMinimumWidth(120);
        cell->layout()->addWidget(new AutoResearchText(values[index].label, FontRole::caption, ColorRole::secondaryText, cell));
        if (values[index].tone) {
            cell->layout()->addWidget(new MarketToneLabel(values[index].text, *values[index].tone, cell));
        } else {
            auto* value = new AutoResearchText(values[index].text, FontRole::headline, ColorRole::primaryText, cell);
            value->setWordWrap(false);
            cell->layout()->addWidget(value);
        }
        cells->addWidget(cell, static_cast<int>(index) / columns, static_cast<int>(index) % columns, Qt::AlignLeft | Qt::AlignTop);
    }
    cells->setColumnStretch(columns, 1);
    box->layout()->addWidget(grid);
    return box;
}

QWidget* guardContent(const std::optional<std::map<std::string, AutoResearchKit::GuardResult>>& guards) {
    if (!guards || guards->empty()) {
        return secondaryText(notArchived);
    }
    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("autoResearchGuards"));
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    int line = 0;
    for (const auto& [name, result] : orderedGuards(*guards)) {
        // In words; the loop's own key stays at hand as the tooltip.
        auto* key = new AutoResearchText(checkDisplayName(name), FontRole::callout, ColorRole::primaryText, table);
        key->setToolTip(QString::fromStdString(name));
        key->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(key, line, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(new AutoResearchBadge(AutoResearchBadgeValue::gate(result.pass ? AutoResearchKit::GateState::pass
                                                                                      : AutoResearchKit::GateState::fail),
                                              table),
                        line, 1, Qt::AlignLeft | Qt::AlignVCenter);
        auto* detail = secondaryText(QString::fromStdString(result.detail), table);
        detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(detail, line, 2);
        ++line;
    }
    grid->setColumnStretch(2, 1);
    return table;
}

QWidget* stressContent(const AutoResearchKit::StressResult& stress) {
    auto* box = column(nullptr, 8);
    box->setObjectName(QStringLiteral("autoResearchStress"));
    if (!stress.failed.empty()) {
        QStringList failed;
        for (const auto& name : stress.failed) {
            failed << checkDisplayName(name);
        }
        auto* row = new QHBoxLayout;
        row->addWidget(new AutoResearchText(QStringLiteral("Failed"), FontRole::callout, ColorRole::primaryText, box));
        row->addWidget(secondaryText(failed.join(QStringLiteral(", ")), box), 1);
        box->layout()->addItem(row);
    }
    if (stress.variants.empty()) {
        box->layout()->addWidget(secondaryText(QStringLiteral("No variants were run."), box));
        return box;
    }
    auto* table = new QWidget(box);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    int line = 0;
    for (const auto& [name, variant] : orderedVariants(stress.variants)) {
        // In words; the loop's own key stays at hand as the tooltip.
        auto* key = new AutoResearchText(checkDisplayName(name), FontRole::callout, ColorRole::primaryText, table);
        key->setToolTip(QString::fromStdString(name));
        key->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(key, line, 0, Qt::AlignLeft | Qt::AlignVCenter);
        auto* badges = new QHBoxLayout;
        badges->setSpacing(4);
        badges->addWidget(new AutoResearchBadge(
            AutoResearchBadgeValue::gate(variant.ok ? AutoResearchKit::GateState::pass : AutoResearchKit::GateState::fail), table));
        if (variant.inert) {
            badges->addWidget(new AutoResearchBadge({QStringLiteral("Inert"), QStringLiteral("equal.circle"),
                                                     LiveSimStudioKit::MarketTone::neutral},
                                                    table));
        }
        grid->addLayout(badges, line, 1, Qt::AlignLeft | Qt::AlignVCenter);
        auto* detail = secondaryText(QString::fromStdString(variant.detail), table);
        detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(detail, line, 2);
        ++line;
    }
    grid->setColumnStretch(2, 1);
    box->layout()->addWidget(table);
    return box;
}

QWidget* aboutContent(const AutoResearchAttempt& row) {
    auto* box = column(nullptr, 6);
    auto* description = new AutoResearchText(row.description ? QString::fromStdString(*row.description)
                                                             : QStringLiteral("No description recorded."),
                                             FontRole::body, ColorRole::primaryText, box);
    description->setObjectName(QStringLiteral("autoResearchDescription"));
    description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->layout()->addWidget(description);
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(4);
    auto* commit = new AutoResearchText(fromStd(row.commit), FontRole::callout, ColorRole::primaryText, box);
    commit->setMonospaced(true);
    commit->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(new AutoResearchText(QStringLiteral("Commit"), FontRole::callout, ColorRole::secondaryText, box), commit);
    form->addRow(new AutoResearchText(QStringLiteral("Family"), FontRole::callout, ColorRole::secondaryText, box),
                 new AutoResearchText(fromStd(row.family), FontRole::callout, ColorRole::primaryText, box));
    const auto scored = row.scoredAt ? autoResearchDateTime(*row.scoredAt) : autoResearchDash;
    form->addRow(new AutoResearchText(QStringLiteral("Scored"), FontRole::callout, ColorRole::secondaryText, box),
                 new AutoResearchText(scored, FontRole::callout, ColorRole::primaryText, box));
    box->layout()->addItem(form);
    return box;
}

} // namespace

AutoResearchAttemptView::AutoResearchAttemptView(std::shared_ptr<AutoResearchStore> store, QString tag,
                                                 std::int64_t attempt, QWidget* parent)
    : AutoResearchPage(std::move(store), parent), m_tag(std::move(tag)), m_attempt(attempt) {
    setObjectName(QStringLiteral("autoResearchAttemptView"));
    setWindowTitle(QStringLiteral("Attempt ") + QString::number(m_attempt));
    rebuildNow();
}

void AutoResearchAttemptView::showEvent(QShowEvent* event) {
    AutoResearchPage::showEvent(event);
    if (!m_started) {
        m_started = true;
        load();
    }
}

void AutoResearchAttemptView::load() {
    m_started = true;
    run(QPointer(this));
}

QCoro::Task<> AutoResearchAttemptView::run(QPointer<AutoResearchAttemptView> self) {
    self->m_didLoad = false;
    self->scheduleRebuild();
    // The store work holds the store itself, so it completes even when the page goes.
    const auto failure = co_await fetchAttempt(self->sharedStore(), self->m_tag, self->m_attempt);
    if (!self) {
        co_return;
    }
    self->m_loadFailure = failure;
    self->m_didLoad = true;
    self->scheduleRebuild();
    emit self->loadFinished();
}

void AutoResearchAttemptView::rebuild(QVBoxLayout* page) {
    auto& store = this->store();
    const bool current = store.currentTag() == m_tag;
    std::optional<std::string> scoreKind;
    for (const auto& night : store.nights()) {
        if (QString::fromStdString(night.tag) == m_tag) {
            scoreKind = night.scoreKind;
            break;
        }
    }
    const auto row = current ? store.attempt(m_attempt) : std::nullopt;
    const std::vector<AutoResearchKit::AutoResearchTrade>* trades = nullptr;
    if (current) {
        if (const auto found = store.trades().find(m_attempt); found != store.trades().end()) {
            trades = &found->second;
        }
    }

    auto* header = new QWidget;
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(2);
    auto* title = new AutoResearchText(QStringLiteral("Attempt ") + QString::number(m_attempt), FontRole::title2,
                                       ColorRole::primaryText, header);
    title->setObjectName(QStringLiteral("autoResearchAttemptTitle"));
    headerColumn->addWidget(title);
    headerColumn->addWidget(secondaryText(nightTitle(m_tag), header));
    page->addWidget(header);

    if (store.error()) {
        page->addWidget(autoResearchErrorRow(*store.error()));
    }
    if (!row) {
        if (!m_didLoad) {
            page->addWidget(autoResearchProgress());
            return;
        }
        auto* retry = new QPushButton(QStringLiteral("Try Again"));
        retry->setObjectName(QStringLiteral("autoResearchTryAgain"));
        connect(retry, &QPushButton::clicked, this, &AutoResearchAttemptView::load);
        const auto number = QString::number(m_attempt);
        auto* missing = m_loadFailure
                            ? new PeloxPatternKit::EmptyStateView(QStringLiteral("Couldn't load attempt ") + number,
                                                                  QStringLiteral("exclamationmark.triangle"), *m_loadFailure, retry)
                            : new PeloxPatternKit::EmptyStateView(
                                  QStringLiteral("Attempt ") + number + QStringLiteral(" isn't synced"), QStringLiteral("flask"),
                                  QStringLiteral("Supabase has no row for attempt ") + number + QStringLiteral(" of ") + m_tag + u'.',
                                  retry);
        missing->setObjectName(QStringLiteral("autoResearchAttemptMissing"));
        page->addWidget(missing);
        return;
    }

    page->addWidget(new PageSection(QStringLiteral("Result"),
                                    nightScoreLabel(scoreKind) + QStringLiteral(" night \u00B7 ") + m_tag,
                                    resultContent(*row, scoreKind)));
    page->addWidget(new PageSection(QStringLiteral("Guards"),
                                    row->guards ? std::optional(guardSummary(*row->guards)) : std::nullopt,
                                    guardContent(row->guards)));
    if (row->stress) {
        page->addWidget(new PageSection(QStringLiteral("Stress"), stressSummary(*row->stress), stressContent(*row->stress)));
    }
    const bool hasParams = row->params && !row->params->empty();
    page->addWidget(new PageSection(QStringLiteral("PARAMS"),
                                    row->params ? std::optional(QString::number(row->params->size()) + QStringLiteral(" parameters"))
                                                : std::nullopt,
                                    hasParams ? autoResearchParamsTable(*row->params) : secondaryText(notArchived)));
    page->addWidget(new PageSection(QStringLiteral("About"), std::nullopt, aboutContent(*row)));
    if (row->hasTrades) {
        QWidget* content = nullptr;
        if (trades && !trades->empty()) {
            content = column(nullptr, 0);
            auto* chart = new AutoResearchEquityChart(*trades, content);
            chart->setTenContracts(m_tenContracts);
            // The switch's position outlives the redraws of the page.
            connect(chart, &AutoResearchEquityChart::tenContractsChanged, this, [this](bool on) { m_tenContracts = on; });
            content->layout()->addWidget(chart);
            static_cast<QVBoxLayout*>(content->layout())->addSpacing(12);
            for (const auto& trade : *trades) {
                content->layout()->addWidget(autoResearchTradeRow(trade, content));
                auto* divider = new QFrame(content);
                divider->setFrameShape(QFrame::HLine);
                content->layout()->addWidget(divider);
            }
        } else if (trades) {
            content = secondaryText(notArchived);
        } else if (m_didLoad) {
            content = secondaryText(QStringLiteral("The trades couldn't be loaded."));
        } else {
            content = autoResearchProgress();
        }
        page->addWidget(new PageSection(QStringLiteral("Trades"),
                                        trades ? std::optional(QString::number(trades->size()) + QStringLiteral(" trades in session order"))
                                               : std::nullopt,
                                        content));
    }
}

} // namespace Corvak

#include "moc_AutoResearchAttemptView.cpp"
