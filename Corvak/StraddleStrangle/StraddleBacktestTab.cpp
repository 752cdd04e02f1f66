#include "Corvak/StraddleStrangle/StraddleBacktestTab.h"

#include "Corvak/Persistence/NumberFormatting.h"
#include "Corvak/StraddleStrangle/StraddleEquityChart.h"
#include "Corvak/StraddleStrangle/StraddleTexts.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Corvak {

namespace {

QWidget* messagePage(const QString& name, const QString& title, QLabel* detail, QWidget* extra = nullptr) {
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    auto* heading = new QLabel(title, page);
    QFont font;
    font.setBold(true);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    detail->setParent(page);
    detail->setAlignment(Qt::AlignCenter);
    detail->setWordWrap(true);
    detail->setTextFormat(Qt::PlainText);
    layout->addWidget(detail);
    if (extra) {
        layout->addWidget(extra, 0, Qt::AlignCenter);
    }
    layout->addStretch();
    return page;
}

} // namespace

StraddleBacktestTab::StraddleBacktestTab(StraddleViewModel* model, QWidget* parent) : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("straddleBacktestTab"));
    auto* layout = new QVBoxLayout(this);
    auto* actions = new QHBoxLayout;
    m_run = new QPushButton(QStringLiteral("Run Backtest"), this);
    m_run->setObjectName(QStringLiteral("straddleRunButton"));
    m_save = new QPushButton(QStringLiteral("Save Results"), this);
    m_save->setObjectName(QStringLiteral("straddleSaveButton"));
    actions->addWidget(m_run);
    actions->addStretch();
    actions->addWidget(m_save);
    layout->addLayout(actions);

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(messagePage(QStringLiteral("straddleBacktestEmpty"), QStringLiteral("No Backtest Yet"),
                                   new QLabel(QStringLiteral("Run a backtest over five years of daily candles."))));
    m_progress = new QProgressBar;
    m_progress->setRange(0, 100);
    m_progress->setMinimumWidth(320);
    m_pages->addWidget(messagePage(QStringLiteral("straddleBacktestRunning"), QStringLiteral("Running backtest…"),
                                   new QLabel, m_progress));
    auto* retry = new QPushButton(QStringLiteral("Try Again"));
    retry->setObjectName(QStringLiteral("straddleRetryButton"));
    m_error = new QLabel;
    m_error->setObjectName(QStringLiteral("straddleBacktestError"));
    m_pages->addWidget(messagePage(QStringLiteral("straddleBacktestFailed"), QStringLiteral("Backtest Failed"), m_error,
                                   retry));

    auto* done = new QWidget;
    done->setObjectName(QStringLiteral("straddleBacktestDone"));
    auto* doneLayout = new QVBoxLayout(done);
    m_summary = new QLabel(done);
    m_summary->setObjectName(QStringLiteral("straddleBacktestSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    doneLayout->addWidget(m_summary);
    m_chart = new StraddleEquityChart(done);
    doneLayout->addWidget(m_chart, 1);
    m_pages->addWidget(done);
    layout->addWidget(m_pages, 1);

    connect(m_run, &QPushButton::clicked, model, &StraddleViewModel::startBacktest);
    connect(retry, &QPushButton::clicked, model, &StraddleViewModel::startBacktest);
    connect(m_save, &QPushButton::clicked, model, &StraddleViewModel::prepareSave);
    connect(model, &StraddleViewModel::backtestChanged, this, &StraddleBacktestTab::refresh);
    refresh();
}

void StraddleBacktestTab::refresh() {
    const auto& results = m_model->results();
    m_run->setEnabled(!m_model->isRunning());
    m_save->setEnabled(results.has_value() && !m_model->isRunning());
    if (m_model->isRunning()) {
        m_progress->setValue(static_cast<int>(m_model->progress() * 100));
        m_pages->setCurrentIndex(1);
    } else if (m_model->error()) {
        m_error->setText(*m_model->error());
        m_pages->setCurrentIndex(2);
    } else if (results) {
        const auto& m = results->metrics;
        const QString trades = m.totalTrades == 0 ? QStringLiteral("No trades in this run")
                                                  : QStringLiteral("%1 · %2 trades").arg(QString::fromStdString(results->symbol)).arg(m.totalTrades);
        m_summary->setText(QStringLiteral("%1\nTotal return %2 · Win rate %3 · Max drawdown %4 · Sharpe %5\nFinal %6")
                               .arg(trades,
                                    m.totalTrades ? formatSignedPercentOneDecimal(m.totalReturn) : StraddleTexts::dash,
                                    m.totalTrades ? formatPercentWhole(m.winRate) : StraddleTexts::dash,
                                    m.totalTrades ? formatPercentOneDecimal(m.maxDrawdown) : StraddleTexts::dash,
                                    m.totalTrades ? formatNumberTwoDecimals(m.sharpeRatio) : StraddleTexts::dash,
                                    formatDollarsWhole(m.finalEquity)));
        m_chart->show(results->equityCurve);
        m_pages->setCurrentIndex(3);
    } else {
        m_pages->setCurrentIndex(0);
    }
}

} // namespace Corvak

#include "moc_StraddleBacktestTab.cpp"
