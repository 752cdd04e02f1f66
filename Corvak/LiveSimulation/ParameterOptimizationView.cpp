#include "Corvak/LiveSimulation/ParameterOptimizationView.h"

#include "CardGridKit/Views/QtNumberLocale.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/LiveSimulation/StudioLabels.h"
#include "Corvak/TickerLogos/TickerSymbolLabel.h"
#include "LiveSimStudioKit/StudioFormatters.h"
#include "LiveSimStudioKit/TradeLogRows.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxDesignSystem/DisplayFormat.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <QPointer>

#include <algorithm>

namespace Corvak {

using LiveSimKit::ExperimentScoringRule;
using LiveSimStudioKit::OptimizationGridType;
namespace Rules = LiveSimStudioKit;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

QGroupBox* formSection(const QString& title, const QString& name, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

MarketToneLabel* pnlLabel(double pnl, QWidget* parent) {
    return new MarketToneLabel(qs(Rules::formatSignedCurrency(pnl, CardGridViews::numberLocale())),
                               Rules::toneOfAmount(pnl), parent);
}

} // namespace

ParameterOptimizationView::ParameterOptimizationView(Selection selection, OptimizeCallback onOptimize,
                                                     SaveCallback onSaveResult, std::function<void()> onStop,
                                                     QWidget* parent)
    : Themed(parent), m_selection(std::move(selection)), m_onOptimize(std::move(onOptimize)),
      m_onSaveResult(std::move(onSaveResult)), m_onStop(std::move(onStop)) {
    setObjectName(QStringLiteral("parameterOptimization"));
    build();
    themeDidChange();
    refresh();
}

ParameterOptimizationView::~ParameterOptimizationView() {
    if (m_isRunning && m_onStop) {
        m_onStop();
    }
}

void ParameterOptimizationView::build() {
    auto* outer = new QVBoxLayout(this);

    // Toolbar: Cancel in the cancellation place, Start / Stop in the confirmation place.
    auto* toolbar = new QHBoxLayout;
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("optimizationCancel"));
    auto* title = studioLabel(tr("Parameter Optimization"), StudioLabelStyle::title, this);
    title->setAlignment(Qt::AlignCenter);
    m_startButton = new QPushButton(tr("Start"), this);
    m_startButton->setObjectName(QStringLiteral("optimizationStart"));
    m_startButton->setDefault(true);
    toolbar->addWidget(m_cancelButton);
    toolbar->addWidget(title, 1);
    toolbar->addWidget(m_startButton);
    outer->addLayout(toolbar);
    connect(m_cancelButton, &QPushButton::clicked, this, &ParameterOptimizationView::cancel);
    connect(m_startButton, &QPushButton::clicked, this, [this] { m_isRunning ? stop() : start(); });

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* column = new QVBoxLayout(body);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    // Setup.
    auto* setup = formSection(tr("Setup"), QStringLiteral("optimizationSetup"), body);
    auto* setupForm = new QFormLayout(setup);
    TickerSymbolLabel::Style symbolStyle;
    symbolStyle.logoSize = 16;
    symbolStyle.textWeight = QFont::Normal;
    setupForm->addRow(tr("Symbol"), new TickerSymbolLabel(m_selection.symbol, symbolStyle, setup));
    // Written as the studio's timeframe picker writes it ("1m", "5m", "15m"),
    // so the sheet over the studio reads the timeframe the user chose the
    // same way.
    auto* timeframe = studioLabel(QStringLiteral("%1m").arg(SignalKit::barMinutes(m_selection.timeframe)),
                                  StudioLabelStyle::value, setup);
    timeframe->setObjectName(QStringLiteral("optimizationTimeframe"));
    setupForm->addRow(tr("Timeframe"), timeframe);
    namespace Shown = PeloxDesignSystem::DisplayFormat;
    auto* range = studioLabel(Shown::dayMonth(m_selection.startDate, Shown::marketZone()) + QStringLiteral(" \u2013 ") +
                                  Shown::dayMonth(m_selection.endDate, Shown::marketZone()),
                              StudioLabelStyle::value, setup);
    range->setObjectName(QStringLiteral("optimizationDateRange"));
    setupForm->addRow(tr("Date Range"), range);
    column->addWidget(setup);

    // Search depth: one row per grid, its title over its real size.
    auto* depth = formSection(tr("Search Depth"), QStringLiteral("optimizationDepth"), body);
    m_searchSection = depth;
    auto* depthColumn = new QVBoxLayout(depth);
    m_gridButtons = new QButtonGroup(this);
    for (const auto type : Rules::allOptimizationGridTypes) {
        auto* option = new QRadioButton(qs(Rules::gridTypeTitle(type)), depth);
        option->setObjectName(QStringLiteral("grid") + qs(Rules::gridTypeTitle(type)));
        m_gridButtons->addButton(option, static_cast<int>(type));
        depthColumn->addWidget(option);
        auto* detail = studioLabel(qs(Rules::gridTypeDetail(type)), StudioLabelStyle::secondaryCaption, depth);
        detail->setContentsMargins(22, 0, 0, 4);
        depthColumn->addWidget(detail);
    }
    m_estimate = studioLabel({}, StudioLabelStyle::secondaryCaption, depth);
    m_estimate->setObjectName(QStringLiteral("optimizationEstimate"));
    depthColumn->addWidget(m_estimate);
    connect(m_gridButtons, &QButtonGroup::idClicked, this,
            [this](int id) { setGridType(static_cast<OptimizationGridType>(id)); });
    column->addWidget(depth);

    // Custom lists, in a monospaced font.
    m_customSection = formSection(tr("Custom Parameters"), QStringLiteral("optimizationCustom"), body);
    auto* customForm = new QFormLayout(m_customSection);
    const Rules::CustomGridTexts initial;
    const auto field = [this](const std::string& text, const QString& placeholder, const QString& name) {
        auto* edit = new QLineEdit(qs(text), m_customSection);
        edit->setPlaceholderText(placeholder);
        edit->setObjectName(name);
        edit->setFont(PeloxComponents::monospacedFont());
        connect(edit, &QLineEdit::textChanged, this, &ParameterOptimizationView::refresh);
        return edit;
    };
    m_riskField = field(initial.riskValues, QStringLiteral("e.g. 0.5, 1.0, 1.5"), QStringLiteral("customRisk"));
    m_atrField = field(initial.atrValues, QStringLiteral("e.g. 0.8, 1.0, 1.2"), QStringLiteral("customATR"));
    m_target1Field = field(initial.target1RR, QStringLiteral("e.g. 1.0, 1.5"), QStringLiteral("customTarget1"));
    m_target2Field = field(initial.target2RR, QStringLiteral("e.g. 2.0, 2.5, 3.0"), QStringLiteral("customTarget2"));
    // Each engine reads its own of these: the targets are breakout exits, the
    // extension a mean-reversion entry rule, so the labels say whose they are.
    customForm->addRow(tr("Risk % per Trade"), m_riskField);
    customForm->addRow(tr("Mean Reversion ATR"), m_atrField);
    customForm->addRow(tr("Breakout Target 1 RR"), m_target1Field);
    customForm->addRow(tr("Breakout Target 2 RR"), m_target2Field);
    auto* footer = studioLabel(
        tr("Comma-separated values for each parameter. A breakout trade closes at its first target; a "
           "mean-reversion trade aims at the mean, and the ATR multiple is how far from it its entry must stretch. "
           "Risk sizes a trade up to the contract limit."),
        StudioLabelStyle::secondaryCaption, m_customSection);
    footer->setObjectName(QStringLiteral("customFooter"));
    footer->setWordWrap(true);
    customForm->addRow(footer);
    column->addWidget(m_customSection);

    // Goal: one segment per scoring rule.
    auto* goal = formSection(tr("Optimization Goal"), QStringLiteral("optimizationGoal"), body);
    m_goalSection = goal;
    auto* goalColumn = new QVBoxLayout(goal);
    auto* segments = new QHBoxLayout;
    segments->setSpacing(0);
    m_ruleButtons = new QButtonGroup(this);
    for (const auto rule : Rules::allScoringRules) {
        // "&&" keeps the ampersand of "Total P&L" from marking a shortcut key.
        auto* segment = new QPushButton(qs(LiveSimKit::displayName(rule)).replace('&', QStringLiteral("&&")), goal);
        segment->setCheckable(true);
        segment->setObjectName(QStringLiteral("rule") + qs(LiveSimKit::displayName(rule)).remove(' '));
        m_ruleButtons->addButton(segment, static_cast<int>(rule));
        segments->addWidget(segment);
    }
    goalColumn->addLayout(segments);
    m_goalFooter = studioLabel({}, StudioLabelStyle::secondaryCaption, goal);
    m_goalFooter->setObjectName(QStringLiteral("optimizationGoalFooter"));
    goalColumn->addWidget(m_goalFooter);
    connect(m_ruleButtons, &QButtonGroup::idClicked, this,
            [this](int id) { setScoringRule(static_cast<ExperimentScoringRule>(id)); });
    column->addWidget(goal);

    // Progress.
    m_runningSection = formSection(tr("Running Optimization"), QStringLiteral("optimizationRunning"), body);
    auto* runningColumn = new QVBoxLayout(m_runningSection);
    m_testing = studioLabel({}, StudioLabelStyle::caption, m_runningSection);
    m_testing->setObjectName(QStringLiteral("optimizationTesting"));
    m_bar = new QProgressBar(m_runningSection);
    m_bar->setTextVisible(false);
    m_barValue = studioLabel({}, StudioLabelStyle::secondaryCaption, m_runningSection);
    m_barValue->setObjectName(QStringLiteral("optimizationProgressText"));
    m_bestScore = studioLabel({}, StudioLabelStyle::caption, m_runningSection);
    m_bestScore->setObjectName(QStringLiteral("optimizationBestScore"));
    runningColumn->addWidget(m_testing);
    runningColumn->addWidget(m_bar);
    runningColumn->addWidget(m_barValue);
    runningColumn->addWidget(m_bestScore);
    column->addWidget(m_runningSection);

    // Results: rebuilt from the current results and goal.
    m_resultsHost = new QWidget(body);
    m_resultsColumn = new QVBoxLayout(m_resultsHost);
    m_resultsColumn->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_resultsHost);
    column->addStretch(1);
}

LiveSimStudioKit::CustomGridTexts ParameterOptimizationView::customTexts() const {
    return {m_riskField->text().toStdString(), m_atrField->text().toStdString(), m_target1Field->text().toStdString(),
            m_target2Field->text().toStdString()};
}

LiveSimKit::ParameterGrid ParameterOptimizationView::selectedGrid() const {
    return Rules::gridOf(m_gridType, customTexts());
}

void ParameterOptimizationView::setGridType(OptimizationGridType type) {
    m_gridType = type;
    refresh();
}

void ParameterOptimizationView::setScoringRule(ExperimentScoringRule rule) {
    m_rule = rule;
    refresh();
    refreshResults();
}

void ParameterOptimizationView::refresh() {
    m_gridButtons->button(static_cast<int>(m_gridType))->setChecked(true);
    m_ruleButtons->button(static_cast<int>(m_rule))->setChecked(true);
    emphasizeCheckedSegment(m_ruleButtons);
    m_estimate->setText(qs(Rules::combinationEstimateText(selectedGrid())));
    m_goalFooter->setText(qs(Rules::goalFooterText(m_rule)));
    m_customSection->setVisible(m_gridType == OptimizationGridType::custom);
    for (auto* section : {m_searchSection, static_cast<QWidget*>(m_customSection), m_goalSection}) {
        section->setEnabled(!m_isRunning);
    }
    m_startButton->setText(m_isRunning ? tr("Stop") : tr("Start"));
    m_startButton->setEnabled(m_isRunning || static_cast<bool>(m_onOptimize));

    m_runningSection->setVisible(m_isRunning);
    if (m_progress) {
        m_bar->setRange(0, 1000);
        m_bar->setValue(static_cast<int>(Rules::progressFraction(*m_progress) * 1000));
        m_testing->setText(tr("Testing %1").arg(qs(Rules::combinationText(m_progress->currentParams, m_swept))));
        m_barValue->setText(qs(Rules::progressValueText(*m_progress)));
    } else {
        m_bar->setRange(0, 0); // indeterminate until the first value
        m_testing->clear();
        m_barValue->clear();
    }
    const bool hasBest = m_progress && m_progress->bestResult;
    m_bestScore->setVisible(hasBest);
    if (hasBest) {
        m_bestScore->setText(qs(Rules::bestScoreLabel(m_rule)) + QStringLiteral("  ") +
                             qs(Rules::bestScoreText(*m_progress->bestResult, m_rule)));
    }
}

void ParameterOptimizationView::refreshResults() {
    while (auto* item = m_resultsColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_results.empty()) {
        return;
    }
    if (m_bestResult) {
        const auto best = *m_bestResult;
        auto* section = formSection(tr("\u2605 Best Configuration"), QStringLiteral("optimizationBest"), m_resultsHost);
        auto* form = new QFormLayout(section);
        form->addRow(studioLabel(qs(Rules::combinationText(best.combination, m_swept)), StudioLabelStyle::value, section));
        form->addRow(tr("Win Rate"), studioLabel(qs(Rules::resultWinRateText(best)), StudioLabelStyle::value, section));
        // The P&L the account keeps, after every commission, as the run's
        // equity reads; what it stands on beside it.
        form->addRow(tr("P&&L after costs"), pnlLabel(best.totalPnL, section));
        auto* grossAndCosts = studioLabel(qs(Rules::grossAndCostsText(best, CardGridViews::numberLocale())),
                                          StudioLabelStyle::secondaryCaption, section);
        grossAndCosts->setObjectName(QStringLiteral("optimizationBestGrossAndCosts"));
        form->addRow(QString(), grossAndCosts);
        form->addRow(tr("Profit Factor"),
                     studioLabel(qs(Rules::resultProfitFactorText(best)), StudioLabelStyle::value, section));
        form->addRow(tr("Trades"), studioLabel(QString::number(best.totalTrades), StudioLabelStyle::value, section));
        auto* use = new QPushButton(tr("Use This Configuration"), section);
        use->setObjectName(QStringLiteral("useBestConfiguration"));
        connect(use, &QPushButton::clicked, this, [this, best] { this->use(best); });
        form->addRow(use);
        form->addRow(studioLabel(qs(Rules::testedFooterText(m_results.size())), StudioLabelStyle::secondaryCaption,
                                 section));
        m_resultsColumn->addWidget(section);
    }
    if (m_results.size() < 2) {
        restyleStudioLabels(m_resultsHost, theme());
        return;
    }
    // When every combination came out alike there is no order to show: the
    // one outcome is the best block's, and the line says why.
    if (Rules::noSettingChangedATrade(m_results)) {
        auto* note = studioLabel(tr(Rules::noSettingChangedText), StudioLabelStyle::secondaryCaption, m_resultsHost);
        note->setObjectName(QStringLiteral("optimizationNoChange"));
        note->setWordWrap(true);
        m_resultsColumn->addWidget(note);
        restyleStudioLabels(m_resultsHost, theme());
        return;
    }
    const auto top = Rules::topOptimizationResults(m_results, m_rule);
    auto* section = formSection(tr("Top Configurations"), QStringLiteral("optimizationTop"), m_resultsHost);
    auto* rows = new QVBoxLayout(section);
    for (std::size_t index = 0; index < top.size(); ++index) {
        const auto& result = top[index].result;
        const int rank = static_cast<int>(index) + 1;
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(studioLabel(QStringLiteral("#%1").arg(rank), StudioLabelStyle::header, section));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(
            studioLabel(qs(Rules::combinationText(result.combination, m_swept)), StudioLabelStyle::caption, section));
        auto* figures = new QHBoxLayout;
        figures->setSpacing(8);
        // The same labels and precision as the best block, so one figure
        // never reads two ways on the sheet.
        figures->addWidget(studioLabel(tr("Win Rate %1").arg(qs(Rules::resultWinRateText(result))),
                                       StudioLabelStyle::secondaryCaption, section));
        figures->addWidget(studioLabel(tr("Profit Factor %1").arg(qs(Rules::resultProfitFactorText(result))),
                                       StudioLabelStyle::secondaryCaption, section));
        figures->addWidget(pnlLabel(result.totalPnL, section));
        auto* trades = studioLabel(qs(Rules::tradeCountText(static_cast<std::size_t>(std::max<std::int64_t>(result.totalTrades, 0)))), StudioLabelStyle::secondaryCaption,
                                   section);
        trades->setObjectName(QStringLiteral("optimizationTrades%1").arg(rank));
        figures->addWidget(trades);
        figures->addStretch(1);
        texts->addLayout(figures);
        texts->addWidget(studioLabel(qs(Rules::grossAndCostsText(result, CardGridViews::numberLocale())),
                                     StudioLabelStyle::secondaryCaption, section));
        if (const auto alike = Rules::sameOutcomeText(top[index].combinations); !alike.empty()) {
            auto* note = studioLabel(qs(alike), StudioLabelStyle::secondaryCaption, section);
            note->setObjectName(QStringLiteral("sameOutcome%1").arg(rank));
            texts->addWidget(note);
        }
        row->addLayout(texts, 1);
        auto* use = new QPushButton(tr("Use"), section);
        use->setObjectName(QStringLiteral("useConfiguration%1").arg(rank));
        use->setAccessibleName(tr("Use configuration %1").arg(rank));
        connect(use, &QPushButton::clicked, this, [this, result] { this->use(result); });
        row->addWidget(use);
        rows->addLayout(row);
    }
    m_resultsColumn->addWidget(section);
    restyleStudioLabels(m_resultsHost, theme());
}

void ParameterOptimizationView::start() {
    if (!m_onOptimize || m_isRunning) {
        return;
    }
    m_isRunning = true;
    m_results.clear();
    m_bestResult.reset();
    m_progress.reset();
    refresh();
    refreshResults();
    emit runningChanged();
    const auto grid = selectedGrid();
    m_swept = Rules::sweptParameters(grid);
    auto stream = m_onOptimize(grid, m_rule);
    m_reading.start([self = QPointer(this), stream](Concurrency::CancellationToken token) -> QCoro::Task<> {
        while (auto value = co_await stream->next(token)) {
            if (token.isCancelled() || !self) {
                co_return;
            }
            // Values that came while the sheet drew the last one are passed
            // over for the newest: each covers every result before it, and a
            // search on every core reports faster than the sheet redraws.
            while (auto newer = stream->takeBuffered(token)) {
                value = std::move(newer);
            }
            self->apply(*value);
        }
        if (!token.isCancelled() && self) {
            self->finishRun();
        }
    });
}

void ParameterOptimizationView::apply(const LiveSimKit::OptimizationProgress& progress) {
    if (!m_isRunning) {
        return;
    }
    m_progress = progress;
    m_results = progress.allResults();
    m_bestResult = progress.bestResult;
    refresh();
    refreshResults();
}

void ParameterOptimizationView::finishRun() {
    if (!m_isRunning) {
        return;
    }
    m_isRunning = false;
    refresh();
    emit runningChanged();
}

void ParameterOptimizationView::stop() {
    if (!m_isRunning) {
        return;
    }
    // The search stops handing out combinations; what has arrived stays shown.
    if (m_onStop) {
        m_onStop();
    }
    m_reading.cancel();
    finishRun();
}

void ParameterOptimizationView::cancel() {
    stop();
    emit closeRequested();
}

void ParameterOptimizationView::use(const LiveSimKit::OptimizationResult& result) {
    if (m_onSaveResult) {
        m_onSaveResult(result);
    }
    emit closeRequested();
}

void ParameterOptimizationView::themeDidChange() {
    restyleStudioLabels(this, theme());
}

} // namespace Corvak

#include "moc_ParameterOptimizationView.cpp"
