#include "Corvak/PriceAction/PriceActionBacktestView.h"

#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/Persistence/NumberFormatting.h"
#include "Corvak/PriceAction/PriceActionComponents.h"
#include "Corvak/PriceAction/PriceActionExitTexts.h"
#include "Corvak/PriceAction/PriceActionTexts.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "PeloxPatternKit/EmptyStateView.h"
#include "PeloxPatternKit/Templates/ScoreRingWidget.h"
#include "PeloxPatternKit/Templates/TrendWidget.h"
#include "PeloxPatternKit/Widgets/WidgetBoard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace Corvak {

namespace {

using LiveSimStudioKit::MarketTone;
using PeloxPatternKit::WidgetBrick;
using PeloxPatternKit::WidgetStatItem;

WidgetStatItem stat(const QString& label, const QString& value) {
    return WidgetStatItem{label.toStdString(), value.toStdString()};
}

MarketTone toneOf(double value) {
    return value > 0 ? MarketTone::bullish : value < 0 ? MarketTone::bearish : MarketTone::neutral;
}

QString stageText(PriceActionViewModel::Progress progress, int bars) {
    const QString count = QLocale().toString(bars);
    switch (progress) {
    case PriceActionViewModel::Progress::buildingSnapshots:
        return QObject::tr("Building snapshots for %1 bars…").arg(count);
    case PriceActionViewModel::Progress::replaying:
        return QObject::tr("Replaying %1 bars…").arg(count);
    case PriceActionViewModel::Progress::loadingBars:
    case PriceActionViewModel::Progress::idle:
        break;
    }
    return QObject::tr("Loading bars…");
}

const QStringList tradeColumns = {QStringLiteral("Exit Time"), QStringLiteral("Side"),  QStringLiteral("Strategy"),
                                  QStringLiteral("R"),         QStringLiteral("Entry"), QStringLiteral("Exit"),
                                  QStringLiteral("Exit Reason"), QStringLiteral("P&L"),  QStringLiteral("Shares")};

// The lookback's spin box lets any whole number be typed: the stock one
// refuses the keystroke that leaves its range, so "20" silently read "2".
// A number outside the range is clamped when editing ends, and `clamped`
// hears what was typed so the view can say so.
class LookbackSpinBox final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    std::function<void(std::int64_t typed)> clamped;

    QLineEdit* editor() const { return lineEdit(); }

    QValidator::State validate(QString& input, int& pos) const override {
        const auto typed = typedNumber(input);
        if (!typed) {
            return QSpinBox::validate(input, pos);
        }
        return *typed >= minimum() && *typed <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }

    void fixup(QString& input) const override {
        if (const auto typed = typedNumber(input); typed && (*typed < minimum() || *typed > maximum())) {
            const auto kept = std::clamp<std::int64_t>(*typed, minimum(), maximum());
            input = prefix() + locale().toString(static_cast<int>(kept)) + suffix();
            if (clamped) {
                clamped(*typed);
            }
            return;
        }
        QSpinBox::fixup(input);
    }

private:
    // The whole number in the field, without the suffix; none while the
    // text is no number (empty, or a sign alone).
    std::optional<std::int64_t> typedNumber(const QString& input) const {
        QString text = input.trimmed();
        if (!suffix().isEmpty() && text.endsWith(suffix().trimmed())) {
            text.chop(suffix().trimmed().size());
        }
        bool ok = false;
        const qlonglong number = locale().toLongLong(text.trimmed(), &ok);
        return ok ? std::optional<std::int64_t>(number) : std::nullopt;
    }
};

} // namespace

PriceActionBacktestView::PriceActionBacktestView(PriceActionViewModel* model, QWidget* parent)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("priceActionBacktest"));
    auto* column = scrollingColumn(this);
    auto* content = column->parentWidget();
    column->setSpacing(16);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(16);
    controls->addWidget(new QLabel(tr("Lookback"), content));
    auto* days = new LookbackSpinBox(content);
    m_days = days;
    m_days->setObjectName(QStringLiteral("priceActionBacktestDays"));
    m_days->setRange(PriceActionViewModel::minBacktestDays, PriceActionViewModel::maxBacktestDays);
    m_days->setSuffix(lookbackSuffixText(m_days->value()));
    m_days->setAccessibleName(tr("Lookback"));
    controls->addWidget(m_days);
    m_lookbackNotice = new QLabel(content);
    m_lookbackNotice->setObjectName(QStringLiteral("priceActionLookbackNotice"));
    m_lookbackNotice->setTextFormat(Qt::PlainText);
    m_lookbackNotice->hide();
    controls->addWidget(m_lookbackNotice);
    days->clamped = [this](std::int64_t typed) {
        m_clamping = true;
        m_lookbackNotice->setText(lookbackNoticeText(typed));
        m_lookbackNotice->setVisible(!m_lookbackNotice->text().isEmpty());
        m_days->setAccessibleDescription(m_lookbackNotice->text());
    };
    controls->addStretch();
    m_run = new QPushButton(tr("Run Backtest"), content);
    m_run->setObjectName(QStringLiteral("priceActionRunBacktest"));
    m_run->setDefault(true);
    controls->addWidget(m_run);
    column->addLayout(controls);

    m_pages = new QStackedWidget(content);
    m_running = new QWidget(m_pages);
    auto* runningColumn = new QVBoxLayout(m_running);
    runningColumn->setContentsMargins(0, 24, 0, 24);
    auto* bar = new QProgressBar(m_running);
    bar->setRange(0, 0);
    runningColumn->addWidget(bar);
    m_progress = new QLabel(m_running);
    m_progress->setObjectName(QStringLiteral("priceActionBacktestProgress"));
    runningColumn->addWidget(m_progress, 0, Qt::AlignCenter);
    m_cancel = new QPushButton(tr("Cancel"), m_running);
    m_cancel->setObjectName(QStringLiteral("priceActionCancelBacktest"));
    runningColumn->addWidget(m_cancel, 0, Qt::AlignCenter);
    runningColumn->addStretch();

    m_empty = new PeloxPatternKit::EmptyStateView(tr("No Backtest Yet"), QStringLiteral("clock.arrow.circlepath"),
                                                  tr("Run a backtest to see results and trades."), nullptr, m_pages);

    m_results = new QWidget(m_pages);
    m_results->setObjectName(QStringLiteral("priceActionBacktestResults"));
    auto* resultsColumn = new QVBoxLayout(m_results);
    resultsColumn->setContentsMargins(0, 0, 0, 0);
    resultsColumn->setSpacing(16);
    // Why the run made no trade (or why some signals opened none), first and
    // in the text's own colour: it is the answer to an empty run.
    m_skippedSignals = new QLabel(m_results);
    m_skippedSignals->setObjectName(QStringLiteral("priceActionSkippedSignals"));
    m_skippedSignals->setTextFormat(Qt::PlainText);
    m_skippedSignals->setWordWrap(true);
    resultsColumn->addWidget(m_skippedSignals);
    m_costs = new QLabel(m_results);
    m_costs->setObjectName(QStringLiteral("priceActionBacktestCosts"));
    m_costs->setTextFormat(Qt::PlainText);
    resultsColumn->addWidget(m_costs);
    m_summary = new QVBoxLayout;
    resultsColumn->addLayout(m_summary);
    // How every trade left, and which exit settings never acted: a run whose
    // trades all leave one way says so beside its figures.
    m_exits = new QLabel(m_results);
    m_exits->setObjectName(QStringLiteral("priceActionExitsByReason"));
    m_exits->setTextFormat(Qt::PlainText);
    m_exits->setWordWrap(true);
    resultsColumn->addWidget(m_exits);
    m_idleSettings = new QLabel(m_results);
    m_idleSettings->setObjectName(QStringLiteral("priceActionIdleSettings"));
    m_idleSettings->setTextFormat(Qt::PlainText);
    m_idleSettings->setWordWrap(true);
    m_idleSettings->setForegroundRole(QPalette::PlaceholderText);
    resultsColumn->addWidget(m_idleSettings);
    m_tradesTitle = new QLabel(m_results);
    QFont bold;
    bold.setBold(true);
    m_tradesTitle->setFont(bold);
    resultsColumn->addWidget(m_tradesTitle);
    m_trades = new QTableWidget(m_results);
    m_trades->setObjectName(QStringLiteral("priceActionTrades"));
    m_trades->setColumnCount(static_cast<int>(tradeColumns.size()));
    m_trades->setHorizontalHeaderLabels(tradeColumns);
    m_trades->verticalHeader()->hide();
    m_trades->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_trades->setSelectionMode(QAbstractItemView::NoSelection);
    m_trades->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_trades->horizontalHeader()->setStretchLastSection(true);
    // The tab scrolls as a whole, so the table shows every row at its full
    // height instead of scrolling inside the scrolling tab.
    m_trades->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_trades->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    resultsColumn->addWidget(m_trades);
    m_noTrades = new QLabel(tr("No trades generated."), m_results);
    m_noTrades->setForegroundRole(QPalette::PlaceholderText);
    resultsColumn->addWidget(m_noTrades);
    m_sizeCapped = new QLabel(m_results);
    m_sizeCapped->setObjectName(QStringLiteral("priceActionSizeCapped"));
    m_sizeCapped->setWordWrap(true);
    m_sizeCapped->setForegroundRole(QPalette::PlaceholderText);
    resultsColumn->addWidget(m_sizeCapped);
    m_save = new QPushButton(tr("Save Results"), m_results);
    m_save->setObjectName(QStringLiteral("priceActionSaveResults"));
    resultsColumn->addWidget(m_save, 0, Qt::AlignLeft);
    resultsColumn->addStretch();

    m_pages->addWidget(m_running);
    m_pages->addWidget(m_empty);
    m_pages->addWidget(m_results);
    column->addWidget(m_pages, 1);

    connect(m_days, &QSpinBox::valueChanged, this, [this](int days) {
        m_days->setSuffix(lookbackSuffixText(days));
        m_model->setBacktestDays(days);
        // A value in range, from the arrows or typed, settles the notice; a
        // clamped one keeps it (the clamp says so before the value arrives).
        if (m_clamping) {
            m_clamping = false;
        } else {
            m_lookbackNotice->hide();
        }
    });
    connect(static_cast<LookbackSpinBox*>(m_days)->editor(), &QLineEdit::textEdited, this, [this] {
        m_clamping = false;
        m_lookbackNotice->hide();
    });
    connect(m_run, &QPushButton::clicked, this, [this] { m_model->runBacktest(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_model->cancelBacktest(); });
    connect(m_save, &QPushButton::clicked, this, [this] { m_model->prepareSave(); });
    connect(m_model, &PriceActionViewModel::changed, this, &PriceActionBacktestView::refresh);
    refresh();
}

QString PriceActionBacktestView::pageName() const {
    QWidget* current = m_pages->currentWidget();
    return current == m_running ? QStringLiteral("running")
           : current == m_empty ? QStringLiteral("empty")
                                : QStringLiteral("results");
}

QString PriceActionBacktestView::progressText() const {
    return m_progress->text();
}

void PriceActionBacktestView::refresh() {
    if (m_days->value() != m_model->backtestDays()) {
        const QSignalBlocker blocker(m_days);
        m_days->setValue(m_model->backtestDays());
        m_days->setSuffix(lookbackSuffixText(m_days->value()));
    }
    m_run->setEnabled(!m_model->isBacktesting());
    if (m_model->isBacktesting()) {
        m_progress->setText(stageText(m_model->backtestProgress(), m_model->backtestBarCount()));
        m_pages->setCurrentWidget(m_running);
    } else if (!m_model->backtestRun()) {
        m_pages->setCurrentWidget(m_empty);
    } else {
        showRun();
        m_pages->setCurrentWidget(m_results);
    }
}

void PriceActionBacktestView::showRun() {
    const auto& run = *m_model->backtestRun();
    const QString id = QString::fromStdString(run.id.toString());
    if (m_shownRunId == id) {
        return;
    }
    m_shownRunId = id;
    while (auto* item = m_summary->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto& metrics = run.metrics;
    const bool hasTrades = metrics.totalTrades > 0;
    auto* board = new PeloxPatternKit::WidgetBoard(m_results);
    board->setObjectName(QStringLiteral("priceActionBacktestSummary"));
    const QString dash = QStringLiteral("—");
    auto* ring = new PeloxPatternKit::ScoreRingWidget(
        hasTrades ? std::optional<double>(metrics.winRate * 100) : std::nullopt, {0, 100},
        // The ring's figure is the win rate in percent, with its sign, with or
        // without trades.
        std::optional<QString>(formatPercentWhole(metrics.winRate)), tr("Win rate"),
        closedTradesText(metrics.totalTrades, metrics.openTrades),
        hasTrades              ? tr("Profit factor ") + formatProfitFactor(metrics.profitFactor)
        : run.trades.empty() ? tr("No trades in this run")
                               : tr("No trade closed in this run"),
        {stat(tr("Avg R"), hasTrades ? formatNumberTwoDecimals(metrics.averageR) : dash),
         stat(tr("Median R"), hasTrades ? formatNumberTwoDecimals(metrics.medianR) : dash),
         stat(tr("Max DD"), formatDollars(metrics.maxDrawdown))},
        std::nullopt, true, WidgetBrick::medium, nullptr);
    board->addWidget(ring, WidgetBrick::medium);
    const double change = run.endingEquity - run.startingEquity;
    const auto direction = change > 0   ? PeloxPatternKit::WidgetTrendDirection::better
                           : change < 0 ? PeloxPatternKit::WidgetTrendDirection::worse
                                        : PeloxPatternKit::WidgetTrendDirection::flat;
    auto* equity = new PeloxPatternKit::TrendWidget(
        formatDollarsWhole(run.endingEquity), tr("ending equity"), formatSignedCurrencyWhole(change), direction,
        buildEquityPoints(run), tr("Started at ") + formatDollarsWhole(run.startingEquity), WidgetBrick::medium,
        nullptr);
    board->addWidget(equity, WidgetBrick::medium);
    m_summary->addWidget(board);

    m_tradesTitle->setText(tr("Trades (%1)").arg(run.trades.size()));
    m_trades->setRowCount(static_cast<int>(run.trades.size()));
    for (int row = 0; row < static_cast<int>(run.trades.size()); ++row) {
        const auto& trade = run.trades[static_cast<std::size_t>(row)];
        m_trades->setItem(row, 0, new QTableWidgetItem(tradeExitTimeText(trade.exitTime)));
        m_trades->setCellWidget(row, 1,
                                new MarketToneLabel(sideText(trade.side), trade.side == SignalKit::TradeSide::long_
                                                                              ? MarketTone::bullish
                                                                              : MarketTone::bearish));
        m_trades->setItem(row, 2, new QTableWidgetItem(strategyText(trade.strategyType)));
        m_trades->setCellWidget(row, 3, new MarketToneLabel(rMultipleText(trade.rMultiple), toneOf(trade.rMultiple)));
        m_trades->setItem(row, 4, new QTableWidgetItem(formatNumberTwoDecimals(trade.entryPrice)));
        m_trades->setItem(row, 5, new QTableWidgetItem(formatNumberTwoDecimals(trade.exitPrice)));
        m_trades->setItem(row, 6, new QTableWidgetItem(exitReasonText(trade, run.config.backtest.exitFill)));
        m_trades->setCellWidget(row, 7, new MarketToneLabel(signedMoneyText(trade.pnl()), toneOf(trade.pnl())));
        m_trades->setItem(row, 8, new QTableWidgetItem(shareCountText(trade.quantity)));
        for (const int numeric : {4, 5, 8}) {
            m_trades->item(row, numeric)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    m_trades->resizeColumnsToContents();
    int height = m_trades->horizontalHeader()->sizeHint().height() + 2 * m_trades->frameWidth();
    for (int row = 0; row < m_trades->rowCount(); ++row) {
        height += m_trades->rowHeight(row);
    }
    m_trades->setFixedHeight(height);
    m_trades->setVisible(!run.trades.empty());
    m_noTrades->setVisible(run.trades.empty());
    m_skippedSignals->setText(run.trades.empty()
                                  ? emptyRunReasonText(run, m_model->backtestSignalCounts(), m_model->backtestRunDays(),
                                                       m_model->backtestSelection())
                                  : signalsWithoutRoomText(run.signalsWithoutRoom, run.config));
    m_skippedSignals->setVisible(!m_skippedSignals->text().isEmpty());
    m_exits->setText(exitsByReasonText(metrics.exitsByReason));
    m_exits->setVisible(!m_exits->text().isEmpty());
    m_idleSettings->setText(idleSettingsTexts(run).join(QLatin1Char('\n')));
    m_idleSettings->setVisible(!m_idleSettings->text().isEmpty());
    m_sizeCapped->setText(sizeCappedText(run));
    m_sizeCapped->setVisible(!m_sizeCapped->text().isEmpty());
    m_costs->setText(backtestCostsText(run.config));
    // An empty run is not offered for saving: it has nothing to compare.
    m_save->setEnabled(m_model->canSaveBacktest());
    m_save->setToolTip(m_model->canSaveBacktest() ? QString() : tr("A run without trades can't be saved."));
}

} // namespace Corvak

#include "moc_PriceActionBacktestView.cpp"
