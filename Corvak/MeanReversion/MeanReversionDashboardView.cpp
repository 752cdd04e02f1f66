/*
 * Assembles the dashboard's pages and header around one shared view model, and builds that view
 * model from a broker connection. The pages receive the same pointer, so a symbol chosen in the
 * header reaches them through the view model and not through the dashboard. The dashboard does not
 * take ownership of it, so it must outlive the widgets. The settings sheet is made on demand and
 * destroyed when it closes.
 */
#include "Corvak/MeanReversion/MeanReversionDashboardView.h"

#include "Corvak/LiveSimulation/MRIStreamingAdapter.h"
#include "Corvak/LiveSimulation/SchwabQuoteSource.h"
#include "Corvak/MeanReversion/BacktestView.h"
#include "Corvak/MeanReversion/LiveAnalysisView.h"
#include "Corvak/MeanReversion/MeanReversionSettingsView.h"
#include "Corvak/MeanReversion/OptionsView.h"
#include "Corvak/MeanReversion/SignalsView.h"
#include "Corvak/MeanReversion/SymbolPicker.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Shell/SectionPages.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "MeanReversionCore/viewmodels/BacktestResultsViewModel.h"
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;
using MeanReversionCore::BacktestResultsViewModel;
using MeanReversionCore::MeanReversionViewModel;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

// The results holder starts out empty and is a child of the dashboard, so it lives as long as the
// Backtest page that uses it.
MeanReversionDashboardView::MeanReversionDashboardView(MeanReversionViewModel* viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_backtestResults(new BacktestResultsViewModel({}, QLocale(), this)) {
    setObjectName(QStringLiteral("meanReversionDashboard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    // The section's title "Mean Reversion" is the window's navigation title
    // (the shell's heading above), so the toolbar row carries the section
    // picker in its centre and the settings button and symbol picker after it.
    m_tabs = new SectionPages(QStringLiteral("Mean Reversion View"), this);
    m_tabs->setObjectName(QStringLiteral("meanReversionTabs"));
    auto* header = m_tabs->bar();
    auto* settings = new QPushButton(QStringLiteral("Settings"), this);
    settings->setObjectName(QStringLiteral("settingsButton"));
    settings->setIcon(Symbols::icon("gearshape"_symbol, palette().buttonText().color()));
    header->addWidget(settings);
    // The picker gets the symbol as a getter and setter pair plus a separate action that loads
    // data. Setting the symbol and loading it are thus two calls, and the lambdas hold the view
    // model's pointer, not the dashboard's.
    m_picker = new SymbolPicker(
        {[viewModel] { return viewModel->symbol(); }, [viewModel](const QString& symbol) { viewModel->setSymbol(symbol); }},
        [viewModel](const QString& symbol) { viewModel->loadData(symbol, 5); }, this);
    header->addWidget(m_picker);
    // Covers a symbol changed somewhere other than the picker, which would otherwise go on showing
    // the old one.
    connect(viewModel, &MeanReversionViewModel::symbolChanged, m_picker, &SymbolPicker::refresh);
    connect(settings, &QPushButton::clicked, this, &MeanReversionDashboardView::openSettings);

    m_tabs->addTab(new LiveAnalysisView(viewModel, m_tabs), QStringLiteral("Live"));
    // The back-test view sits in a column of its own so that addBacktestFooter can append widgets
    // beneath it. Its stretch of 1 gives it the spare height, and footers added without a stretch
    // keep their natural one.
    m_backtestTab = new QWidget(m_tabs);
    auto* backtestColumn = new QVBoxLayout(m_backtestTab);
    backtestColumn->setContentsMargins(0, 0, 0, 0);
    backtestColumn->setSpacing(0);
    backtestColumn->addWidget(new BacktestView(viewModel, m_backtestResults, m_backtestTab), 1);
    m_tabs->addTab(m_backtestTab, QStringLiteral("Backtest"));
    m_tabs->addTab(new SignalsView(viewModel, m_tabs), QStringLiteral("Signals"));
    m_tabs->addTab(new OptionsView(viewModel, m_tabs), QStringLiteral("Options"));
    layout->addWidget(m_tabs, 1);
}

void MeanReversionDashboardView::addBacktestFooter(QWidget* footer) {
    // The tab takes ownership and deletes the footer with itself. The footer must not be null;
    // several calls stack their widgets in the order of the calls.
    footer->setParent(m_backtestTab);
    m_backtestTab->layout()->addWidget(footer);
}

void MeanReversionDashboardView::openSettings() {
    // The pointer is a QPointer, so it turns null once the sheet is deleted. Qt puts that deletion
    // off after a close, so for a moment the pointer can still lead to a hidden sheet; testing
    // visibility as well lets a click in that moment open a new one.
    if (m_settings && m_settings->isVisible()) {
        m_settings->raise();
        return;
    }
    m_settings = new MeanReversionSettingsView(m_viewModel, this);
    m_settings->setAttribute(Qt::WA_DeleteOnClose);
    m_settings->open();
}

MeanReversionViewModel* makeMeanReversionViewModel(SchwabConnection& connection, QObject* parent) {
    auto marketData = connection.meanReversionMarketData();
    // Tested before anything else is built, so the caller must be ready for null, for example when
    // nobody is signed in.
    if (!marketData) {
        return nullptr;
    }
    // Stays null when the connection has no streaming service. The view model is made all the
    // same, over the market data alone.
    std::shared_ptr<MeanReversionCore::StreamingDataService> quotes;
    if (auto* streaming = connection.streaming()) {
        quotes = std::make_shared<MRIStreamingAdapter>(std::make_shared<SchwabQuoteSource>(streaming), connection.clock());
    }
    MeanReversionCore::TimeContext context;
    // The context keeps a pointer to the connection's clock, so the connection has to outlive the
    // view model.
    context.clock = &connection.clock();
    return new MeanReversionViewModel(std::move(marketData), std::move(quotes),
                                      MeanReversionCore::MeanReversionIndex::Configuration::defaultPreset(), context,
                                      parent);
}

} // namespace Corvak

#include "moc_MeanReversionDashboardView.cpp"
