#include "Corvak/LiveSimulation/TradesBottomSheet.h"

#include "CardGridKit/Views/QtNumberLocale.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/LiveSimulation/StudioLabels.h"
#include "Corvak/LiveSimulation/StudioResultsPanels.h"
#include "LiveSimStudioKit/TradeLogRows.h"
#include "LiveSimStudioKit/TradesSheetSummary.h"
#include "PeloxPatternKit/Widgets/SummaryWidget.h"
#include "PeloxWidgetTheme/WidgetTheme.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;

namespace {

constexpr int emptySymbolSize = 40;

} // namespace

TradesBottomSheet::TradesBottomSheet(LiveSimulationStudioViewModel* studio, QWidget* parent)
    : Themed(parent), m_studio(studio) {
    setObjectName(QStringLiteral("tradesSheet"));
    auto* outer = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(studioLabel(tr("Trade History"), StudioLabelStyle::title, this));
    bar->addStretch(1);
    auto* done = new QPushButton(tr("Done"), this);
    done->setObjectName(QStringLiteral("tradesSheetDone"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &TradesBottomSheet::doneRequested);
    bar->addWidget(done);
    outer->addLayout(bar);

    m_pages = new QStackedLayout;
    outer->addLayout(m_pages, 1);

    m_empty = new QWidget(this);
    m_empty->setObjectName(QStringLiteral("tradesSheetEmpty"));
    auto* empty = new QVBoxLayout(m_empty);
    empty->addStretch(1);
    m_emptySymbol = new QLabel(m_empty);
    m_emptySymbol->setFixedSize(emptySymbolSize, emptySymbolSize);
    empty->addWidget(m_emptySymbol, 0, Qt::AlignCenter);
    auto* title = studioLabel(tr("No Trades Yet"), StudioLabelStyle::title, m_empty);
    title->setAlignment(Qt::AlignCenter);
    empty->addWidget(title);
    auto* description =
        studioLabel(tr("Completed trades will appear here with entry, exit, P&L and duration."),
                    StudioLabelStyle::secondaryCaption, m_empty);
    description->setAlignment(Qt::AlignCenter);
    description->setWordWrap(true);
    empty->addWidget(description);
    empty->addStretch(1);
    m_pages->addWidget(m_empty);

    // The summary card sits on a compact widget theme of its own, then the
    // same trade log the inspector's Trades tab shows.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("tradesSheetList"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_trades = new QWidget(scroll);
    auto* column = new QVBoxLayout(m_trades);
    column->setContentsMargins(0, 0, 0, 0);
    auto* summaryHolder = new QWidget(m_trades);
    m_summary = new QVBoxLayout(summaryHolder);
    m_summary->setContentsMargins(0, 0, 0, 0);
    PeloxWidgetTheme::applyWidgetTheme(summaryHolder);
    column->addWidget(summaryHolder);
    column->addWidget(new TradeLogView(studio, m_trades), 1);
    scroll->setWidget(m_trades);
    m_pages->addWidget(scroll);

    connect(studio, &LiveSimulationStudioViewModel::closedPositionsChanged, this, &TradesBottomSheet::rebuildSummary);
    rebuildSummary();
    themeDidChange();
}

void TradesBottomSheet::rebuildSummary() {
    const auto& closed = m_studio->events().closedPositions();
    if (closed.empty()) {
        m_pages->setCurrentWidget(m_empty);
        return;
    }
    while (auto* item = m_summary->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The figures are this run's; earlier runs' trades stay listed below,
    // each row naming its run.
    const auto summary = LiveSimStudioKit::TradesSheetSummary::of(
        LiveSimStudioKit::thisRunPositions(closed, m_studio->events().thisRunStart()));
    std::vector<PeloxPatternKit::WidgetStatItem> stats;
    for (const auto& [label, value] : summary.stats(CardGridViews::numberLocale())) {
        stats.push_back({label, value});
    }
    auto* card = new PeloxPatternKit::SummaryWidget(std::move(stats), std::nullopt, std::nullopt,
                                                    QString::fromStdString(summary.hint()),
                                                    PeloxPatternKit::WidgetBrick::medium, false, nullptr, nullptr);
    card->setObjectName(QStringLiteral("tradesSheetSummary"));
    m_summary->addWidget(card);
    m_pages->setCurrentIndex(1);
}

void TradesBottomSheet::themeDidChange() {
    restyleStudioLabels(this, theme());
    m_emptySymbol->setPixmap(Symbols::pixmap(QString::fromLatin1("chart.line.uptrend.xyaxis"_symbol), emptySymbolSize,
                                             theme().color(PeloxComponents::ColorRole::secondaryText),
                                             devicePixelRatioF()));
}

} // namespace Corvak

#include "moc_TradesBottomSheet.cpp"
