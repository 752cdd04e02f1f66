#include "Corvak/StraddleStrangle/StraddleResultsTab.h"

#include "Corvak/StraddleStrangle/StraddleEquityChart.h"
#include "Corvak/StraddleStrangle/StraddleTexts.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Corvak {

StraddleResultsTab::StraddleResultsTab(StraddleViewModel* model, QWidget* parent) : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("straddleResultsTab"));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages);

    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("straddleResultsEmpty"));
    auto* emptyLayout = new QVBoxLayout(empty);
    emptyLayout->addStretch();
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
    m_pages->addWidget(empty);

    auto* shown = new QWidget;
    shown->setObjectName(QStringLiteral("straddleResultsShown"));
    auto* shownLayout = new QVBoxLayout(shown);
    shownLayout->setContentsMargins(0, 0, 0, 0);
    m_tiles = new QGridLayout;
    m_tiles->setHorizontalSpacing(24);
    shownLayout->addLayout(m_tiles);
    m_chart = new StraddleEquityChart(shown);
    m_chart->setMinimumHeight(200);
    shownLayout->addWidget(m_chart, 2);
    m_tradesTitle = new QLabel(shown);
    m_tradesTitle->setFont(bold);
    shownLayout->addWidget(m_tradesTitle);
    m_trades = new QTableWidget(shown);
    m_trades->setObjectName(QStringLiteral("straddleTradesTable"));
    m_trades->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_trades->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_trades->verticalHeader()->hide();
    m_trades->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    shownLayout->addWidget(m_trades, 2);
    m_pages->addWidget(shown);

    connect(model, &StraddleViewModel::backtestChanged, this, &StraddleResultsTab::refresh);
    refresh();
}

void StraddleResultsTab::refresh() {
    const auto& results = m_model->results();
    if (!results) {
        m_pages->setCurrentIndex(0);
        return;
    }
    while (auto* item = m_tiles->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    using PeloxComponents::ColorRole;
    using PeloxComponents::FontRole;
    const auto tiles = StraddleTexts::resultTiles(results->metrics);
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        const int row = static_cast<int>(k / 4) * 3;
        const int column = static_cast<int>(k % 4);
        m_tiles->addWidget(new PeloxComponents::ThemedText(tiles[k].title, FontRole::caption, ColorRole::secondaryText),
                           row, column);
        m_tiles->addWidget(new PeloxComponents::ThemedText(tiles[k].value, FontRole::title3, ColorRole::primaryText),
                           row + 1, column);
        m_tiles->addWidget(new PeloxComponents::ThemedText(tiles[k].hint, FontRole::caption, ColorRole::secondaryText),
                           row + 2, column);
    }
    m_chart->show(results->equityCurve);

    const auto headers = StraddleTexts::tradeHeaders();
    m_tradesTitle->setText(QStringLiteral("Trades (%1)").arg(results->trades.size()));
    m_trades->clear();
    m_trades->setColumnCount(static_cast<int>(headers.size()));
    m_trades->setHorizontalHeaderLabels(headers);
    m_trades->setRowCount(static_cast<int>(results->trades.size()));
    for (int row = 0; row < static_cast<int>(results->trades.size()); ++row) {
        const auto cells = StraddleTexts::tradeRow(results->trades[std::size_t(row)]);
        for (int column = 0; column < cells.size(); ++column) {
            m_trades->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
    m_pages->setCurrentIndex(1);
}

} // namespace Corvak
