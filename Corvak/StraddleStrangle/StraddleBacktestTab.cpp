#include "Corvak/StraddleStrangle/StraddleBacktestTab.h"

#include "Corvak/StraddleStrangle/StraddleBoard.h"
#include "Corvak/StraddleStrangle/StraddleTexts.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"
#include "Corvak/TickerLogos/TickerSymbolLabel.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxPatternKit/EmptyStateView.h"
#include "PeloxPatternKit/Widgets/WidgetBoard.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Corvak {

namespace {

using namespace Symbols::Literals;

// A button a little larger than the standard one: the tab's main actions.
void makeLarge(QPushButton* button) {
    button->setMinimumHeight(button->sizeHint().height() + 8);
    button->setIconSize(QSize(16, 16));
}

// The icon in the colour the button draws its text in: the default button's
// text sits on the primary fill.
void setSymbol(QPushButton* button, const char* symbol) {
    const auto& theme = PeloxComponents::resolvedTheme(button);
    const auto role = button->isDefault() ? PeloxComponents::ColorRole::onButtonPrimary
                                          : PeloxComponents::ColorRole::primaryText;
    button->setIcon(Symbols::icon(QString::fromLatin1(symbol), theme.color(role)));
}

} // namespace

StraddleBacktestTab::StraddleBacktestTab(StraddleViewModel* model, QWidget* parent) : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("straddleBacktestTab"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(16);

    m_header = new QHBoxLayout;
    m_header->setSpacing(12);
    m_header->addSpacing(8);
    m_header->addStretch();
    m_run = new QPushButton(QStringLiteral("Run Backtest"), content);
    m_run->setObjectName(QStringLiteral("straddleRunButton"));
    m_run->setDefault(true);
    makeLarge(m_run);
    m_header->addWidget(m_run);
    m_column->addLayout(m_header);

    m_running = new QWidget(content);
    m_running->setObjectName(QStringLiteral("straddleBacktestRunning"));
    auto* runningColumn = new QVBoxLayout(m_running);
    runningColumn->setContentsMargins(0, 0, 0, 0);
    auto* runningLabel = new QLabel(QStringLiteral("Running backtest…"), m_running);
    m_progress = new QProgressBar(m_running);
    m_progress->setObjectName(QStringLiteral("straddleBacktestProgress"));
    m_progress->setRange(0, 100);
    m_progress->setAccessibleName(runningLabel->text());
    runningLabel->setBuddy(m_progress);
    runningColumn->addWidget(runningLabel);
    runningColumn->addWidget(m_progress);
    m_column->addWidget(m_running);

    m_results = new QWidget(content);
    m_results->setObjectName(QStringLiteral("straddleBacktestDone"));
    m_resultsColumn = new QVBoxLayout(m_results);
    m_resultsColumn->setContentsMargins(0, 0, 0, 0);
    m_resultsColumn->setSpacing(16);
    m_save = new QPushButton(QStringLiteral("Save Results"), m_results);
    m_save->setObjectName(QStringLiteral("straddleSaveButton"));
    makeLarge(m_save);
    m_resultsColumn->addWidget(m_save, 0, Qt::AlignLeft);
    // Room left over stays under the button, not between the board and it.
    m_resultsColumn->addStretch(1);
    m_column->addWidget(m_results);
    m_column->addStretch();

    connect(m_run, &QPushButton::clicked, model, &StraddleViewModel::startBacktest);
    connect(m_save, &QPushButton::clicked, model, &StraddleViewModel::prepareSave);
    connect(model, &StraddleViewModel::backtestChanged, this, &StraddleBacktestTab::refresh);
    connect(model, &StraddleViewModel::selectedSymbolChanged, this, &StraddleBacktestTab::refresh);
    refresh();
}

void StraddleBacktestTab::showSymbol() {
    const QString symbol = m_model->selectedSymbol();
    if (m_ticker && symbol == m_tickerSymbol) {
        return;
    }
    delete m_ticker;
    m_tickerSymbol = symbol;
    TickerSymbolLabel::Style style;
    style.logoSize = 18;
    style.font = QFont();
    style.font.setPointSizeF(style.font.pointSizeF() * 1.1);
    style.textWeight = QFont::DemiBold;
    m_ticker = new TickerSymbolLabel(symbol, style, m_run->parentWidget());
    m_ticker->setObjectName(QStringLiteral("straddleBacktestSymbol"));
    m_header->insertWidget(0, m_ticker);
}

void StraddleBacktestTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The icons are drawn in the buttons' text colour, which follows the theme.
    if (event->type() == QEvent::PaletteChange) {
        setIcons();
    }
}

void StraddleBacktestTab::setIcons() {
    setSymbol(m_run, "play.fill"_symbol);
    setSymbol(m_save, "square.and.arrow.down"_symbol);
}

void StraddleBacktestTab::refresh() {
    const auto& results = m_model->results();
    const bool running = m_model->isRunning();
    showSymbol();
    setIcons();
    m_run->setEnabled(!running);
    m_running->setVisible(running);
    m_progress->setValue(static_cast<int>(m_model->progress() * 100));

    // The failure view and the empty state carry texts of the moment, so
    // they are made again when shown.
    delete m_failed;
    m_failed = nullptr;
    if (m_model->error() && !running) {
        auto* retry = new QPushButton(QStringLiteral("Try Again"));
        retry->setObjectName(QStringLiteral("straddleRetryButton"));
        connect(retry, &QPushButton::clicked, m_model, &StraddleViewModel::startBacktest);
        m_failed = new PeloxPatternKit::EmptyStateView(QStringLiteral("Backtest Failed"),
                                                       QString::fromLatin1("exclamationmark.triangle"_symbol), *m_model->error(),
                                                       retry, m_results->parentWidget());
        m_failed->setObjectName(QStringLiteral("straddleBacktestFailed"));
        m_column->insertWidget(m_column->indexOf(m_running) + 1, m_failed);
    }
    delete m_empty;
    m_empty = nullptr;
    if (!results && !running && !m_model->error()) {
        m_empty = new PeloxPatternKit::EmptyStateView(QStringLiteral("No Backtest Yet"),
                                                      QString::fromLatin1("clock.arrow.circlepath"_symbol),
                                                      StraddleTexts::noBacktestText(m_model->selectedSymbol()), nullptr,
                                                      m_results->parentWidget());
        m_empty->setObjectName(QStringLiteral("straddleBacktestEmpty"));
        m_column->insertWidget(m_column->indexOf(m_results), m_empty);
    }

    // The trend's points follow the curve's last point: a new run gives new
    // identities, other updates keep the points as they are.
    std::optional<ObjectStore::Uuid> last;
    if (results && !results->equityCurve.empty()) {
        last = results->equityCurve.back().id;
    }
    if (!m_pointsMade || last != m_pointsFrom) {
        m_pointsMade = true;
        m_pointsFrom = last;
        m_equityPoints = results ? StraddleTexts::makeTrendPoints(results->equityCurve)
                                 : std::vector<PeloxPatternKit::WidgetTrendPoint>{};
        delete m_board;
        if (results) {
            m_board = makeStraddleBoard(StraddleTexts::backtestCards(*results, m_equityPoints), m_results);
            m_board->setObjectName(QStringLiteral("straddleBacktestBoard"));
            m_resultsColumn->insertWidget(0, m_board);
        }
    }
    m_results->setVisible(results.has_value());
}

} // namespace Corvak

#include "moc_StraddleBacktestTab.cpp"
