/*
 * Builds the page for a finished backtest and fills it again whenever the view model reports a
 * change. The constructor makes two stacked pages, a hint at index 0 and the scrolling results at
 * index 1, and connects the model's signal to refresh. refresh picks the page, rebuilds the card
 * board, hands the equity curve to the chart and turns the trades into a tree of items.
 * StraddleTexts supplies the figures' wording and tones. Symbol labels carry their symbol's name
 * as a property, so paintSymbols can colour them again after a refresh or a theme change.
 */
#include "Corvak/StraddleStrangle/StraddleResultsTab.h"

#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/StraddleStrangle/StraddleBoard.h"
#include "Corvak/StraddleStrangle/StraddleEquityChart.h"
#include "Corvak/StraddleStrangle/StraddleTexts.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxPatternKit/Widgets/WidgetBoard.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace Corvak {

using namespace Symbols::Literals;

namespace {

constexpr int symbolSize = 16;
// The icon-table symbol a heading's icon label shows.
constexpr const char* symbolProperty = "straddleSymbol";

} // namespace

// The model must not be null, as it is connected and read before the constructor ends. The first
// refresh comes last because it writes to the pages, cards, chart and tree, which must all exist
// by then.
StraddleResultsTab::StraddleResultsTab(StraddleViewModel* model, QWidget* parent) : Themed(parent), m_model(model) {
    setObjectName(QStringLiteral("straddleResultsTab"));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages);

    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("straddleResultsEmpty"));
    auto* emptyLayout = new QVBoxLayout(empty);
    emptyLayout->addStretch();
    auto* emptySymbol = new QLabel(empty);
    emptySymbol->setProperty(symbolProperty, QString::fromLatin1("chart.bar.xaxis"_symbol));
    emptySymbol->setFixedSize(symbolSize, symbolSize);
    emptyLayout->addWidget(emptySymbol, 0, Qt::AlignCenter);
    auto* title = new QLabel(QStringLiteral("No Results"), empty);
    QFont bold;
    bold.setBold(true);
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
    auto* hint = new QLabel(QStringLiteral("Run a backtest to see results here."), empty);
    hint->setAlignment(Qt::AlignCenter);
    emptyLayout->addWidget(title);
    emptyLayout->addWidget(hint);
    emptyLayout->addStretch();
    // The order of the two addWidget calls on the stack fixes the page numbers that refresh
    // switches by: 0 for the hint, 1 for the results. The stack also takes ownership of the page,
    // which was made without a parent.
    m_pages->addWidget(empty);

    auto* shown = new QWidget;
    shown->setObjectName(QStringLiteral("straddleResultsShown"));
    auto* shownLayout = new QVBoxLayout(shown);
    shownLayout->setContentsMargins(0, 0, 0, 0);
    shownLayout->setSpacing(20);
    m_cards = new QVBoxLayout;
    m_cards->setContentsMargins(0, 0, 0, 0);
    shownLayout->addLayout(m_cards);
    // Each section under a heading with its symbol from the icon table.
    const auto heading = [&](const QString& symbol, QLabel* title) {
        auto* row = new QHBoxLayout;
        auto* icon = new QLabel(shown);
        icon->setProperty(symbolProperty, symbol);
        icon->setFixedSize(symbolSize, symbolSize);
        title->setFont(bold);
        row->addWidget(icon);
        row->addWidget(title);
        row->addStretch(1);
        shownLayout->addLayout(row);
    };
    heading(QString::fromLatin1("chart.xyaxis.line"_symbol), new QLabel(QStringLiteral("Equity Curve"), shown));
    m_chart = new StraddleEquityChart(shown);
    m_chart->setMinimumHeight(200);
    m_chart->setAccessibleName(QStringLiteral("Equity curve"));
    shownLayout->addWidget(m_chart, 2);
    m_tradesTitle = new QLabel(shown);
    m_tradesTitle->setObjectName(QStringLiteral("straddleTradesTitle"));
    heading(QString::fromLatin1("list.bullet"_symbol), m_tradesTitle);
    // Each trade is a closed row that opens into its legs; the columns stay
    // resizable by dragging the header.
    m_tradeModel = new QStandardItemModel(this);
    m_trades = new QTreeView(shown);
    m_trades->setObjectName(QStringLiteral("straddleTradesList"));
    m_trades->setAccessibleName(QStringLiteral("Trades"));
    m_trades->setModel(m_tradeModel);
    m_trades->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_trades->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_trades->setUniformRowHeights(true);
    m_trades->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_trades->header()->setStretchLastSection(true);
    m_trades->setMinimumHeight(320);
    shownLayout->addWidget(m_trades, 2);
    m_noTrades = new PeloxComponents::ThemedText(QStringLiteral("No trades in this run."),
                                                 PeloxComponents::FontRole::body, PeloxComponents::ColorRole::secondaryText,
                                                 shown);
    m_noTrades->setObjectName(QStringLiteral("straddleNoTrades"));
    shownLayout->addWidget(m_noTrades);
    // The whole page scrolls, so the cards keep their height on a short window.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("straddleResultsScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(shown);
    m_pages->addWidget(scroll);

    connect(model, &StraddleViewModel::backtestChanged, this, &StraddleResultsTab::refresh);
    refresh();
}

void StraddleResultsTab::refresh() {
    const auto& results = m_model->results();
    // Without results only the page changes. Cards and rows of an earlier run stay on the hidden
    // page until the next results replace them.
    if (!results) {
        m_pages->setCurrentIndex(0);
        paintSymbols();
        return;
    }
    // takeAt hands the layout item over to the caller, and deleting the item does not delete its
    // widget. Both are deleted here, or the previous board would stay on the page beside the new
    // one.
    while (auto* item = m_cards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* board = makeStraddleBoard(StraddleTexts::resultCards(results->metrics, StraddleTexts::periodText(*results)));
    board->setObjectName(QStringLiteral("straddleResultsBoard"));
    m_cards->addWidget(board);
    m_chart->show(results->equityCurve);

    m_tradesTitle->setText(QStringLiteral("Trades (%1)").arg(results->trades.size()));
    // clear drops the header labels together with the rows, so they are set again on every
    // refresh. It also resets the view, which lets go of the tone labels laid over the old rows.
    m_tradeModel->clear();
    m_tradeModel->setHorizontalHeaderLabels({QStringLiteral("Trade"), QStringLiteral("Held"), QStringLiteral("P&L")});
    // The tone of a P&L shows through the shared tone label placed over its cell.
    std::vector<std::pair<QStandardItem*, std::pair<QString, LiveSimStudioKit::MarketTone>>> toned;
    const auto plain = [](const QString& text) {
        auto* item = new QStandardItem(text);
        item->setEditable(false);
        return item;
    };
    // The first column fits the deepest opened line, so opening a row never
    // cuts its labels short; the user can still drag it narrower.
    const QFontMetrics metrics(m_trades->font());
    const int indent = m_trades->indentation();
    int labelWidth = 0;
    for (const auto& trade : results->trades) {
        const auto summary = StraddleTexts::tradeSummary(trade);
        auto* row = plain(summary.entryDate);
        // The cell's own text stays empty because the tone label is laid over it, and the figure
        // would otherwise be drawn twice. The accessible text keeps the figure readable from the
        // item itself.
        auto* pnl = plain({});
        pnl->setAccessibleText(summary.pnl);
        m_tradeModel->appendRow({row, plain(summary.holding), pnl});
        toned.push_back({pnl, {summary.pnl, summary.tone}});
        QStandardItem* legItem = nullptr;
        // Lines that name a leg go under a bold leg row, and lines without one go straight under
        // the trade. A new leg row starts only when the name differs from the last one, so a leg's
        // lines must follow each other in tradeDetail, or the leg would appear twice.
        for (const auto& line : StraddleTexts::tradeDetail(trade)) {
            QStandardItem* parent = row;
            if (!line.leg.isEmpty()) {
                if (!legItem || legItem->text() != line.leg) {
                    legItem = plain(line.leg);
                    QFont bold = legItem->font();
                    bold.setBold(true);
                    legItem->setFont(bold);
                    row->appendRow({legItem, plain({}), plain({})});
                }
                parent = legItem;
            }
            auto* value = plain(line.tone ? QString() : line.value);
            if (line.tone) {
                value->setAccessibleText(line.value);
                toned.push_back({value, {line.value, *line.tone}});
            }
            parent->appendRow({plain(line.label), plain({}), value});
            // A line directly under the trade sits two indents deep, counting the space for the
            // root's arrow, and a line under a leg sits three deep. With an indent of 20, a leg
            // label 80 pixels wide needs 80 + 3 * 20 = 140.
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(line.label) + (line.leg.isEmpty() ? 2 : 3) * indent);
        }
    }
    // The labels are placed once the tree is complete, since an item has a valid index only after
    // its row is in the model. A detail value is queued before its row is appended. The view takes
    // ownership of each label.
    for (const auto& [item, figure] : toned) {
        m_trades->setIndexWidget(item->index(), new MarketToneLabel(figure.first, figure.second));
    }
    m_trades->setVisible(!results->trades.empty());
    m_noTrades->setVisible(results->trades.empty());
    m_trades->resizeColumnToContents(0);
    // Fitting to the contents does not count rows inside closed trades, so the width measured for
    // the detail lines is applied as a lower bound, with 16 pixels to spare.
    m_trades->setColumnWidth(0, std::max(m_trades->columnWidth(0), labelWidth + 16));
    m_pages->setCurrentIndex(1);
    paintSymbols();
}

void StraddleResultsTab::themeDidChange() {
    paintSymbols();
}

void StraddleResultsTab::paintSymbols() {
    const QColor colour = theme().color(PeloxComponents::ColorRole::primaryText);
    // The search reaches every label below this tab, those in the board and the tree included.
    // Labels without the symbol property are passed over, so their text is not replaced by a
    // pixmap.
    for (auto* label : findChildren<QLabel*>()) {
        const QString symbol = label->property(symbolProperty).toString();
        if (!symbol.isEmpty()) {
            label->setPixmap(Symbols::pixmap(symbol, symbolSize, colour, devicePixelRatioF()));
        }
    }
}

} // namespace Corvak

#include "moc_StraddleResultsTab.cpp"
