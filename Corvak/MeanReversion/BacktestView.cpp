#include "Corvak/MeanReversion/BacktestView.h"

#include "Corvak/MeanReversion/BacktestConfigCard.h"
#include "MeanReversionCore/viewmodels/BacktestResultsViewModel.h"
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"

#include <QVBoxLayout>

namespace Corvak {

using MeanReversionCore::BacktestResultsViewModel;
using MeanReversionCore::MeanReversionViewModel;

BacktestView::BacktestView(MeanReversionViewModel* viewModel, BacktestResultsViewModel* resultsViewModel,
                           QWidget* parent)
    : QScrollArea(parent), m_viewModel(viewModel), m_results(resultsViewModel) {
    setObjectName(QStringLiteral("backtestView"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(this);
    auto* stack = new QVBoxLayout(content);
    stack->setSpacing(20);
    stack->setContentsMargins(16, 16, 16, 16);
    m_card = new BacktestConfigCard(
        {[this] { return m_years; }, [this](const int& years) { m_years = years; }},
        {[viewModel] { return viewModel->backtestConfig(); },
         [viewModel](const BacktestConfigCard::Configuration& config) { viewModel->setBacktestConfig(config); }},
        [this] { run(); },
        ValueBinding<BacktestConfigCard::MRIConfiguration>{
            [viewModel] { return viewModel->mriConfig(); },
            [viewModel](const BacktestConfigCard::MRIConfiguration& config) { viewModel->setMriConfig(config); }},
        content);
    stack->addWidget(m_card);
    m_panels = new BacktestResultPanels(content);
    stack->addWidget(m_panels);
    stack->addStretch(1);
    setWidget(content);

    connect(viewModel, &MeanReversionViewModel::backtestConfigChanged, m_card, &BacktestConfigCard::refresh);
    connect(viewModel, &MeanReversionViewModel::mriConfigChanged, m_card, &BacktestConfigCard::refresh);
    connect(viewModel, &MeanReversionViewModel::isLoadingChanged, this, [this] {
        if (m_running && !m_viewModel->isLoading()) {
            setRunning(false);
        }
    });
    connect(viewModel, &MeanReversionViewModel::backtestResultsChanged, this, [this] {
        m_panels->setVisible(m_viewModel->backtestResults().has_value());
        if (const auto& results = m_viewModel->backtestResults()) {
            m_results->setResults(*results);
        }
    });
    connect(resultsViewModel, &BacktestResultsViewModel::resultsChanged, this, &BacktestView::resultsArrived);
    m_panels->setVisible(viewModel->backtestResults().has_value());
    resultsArrived();
}

void BacktestView::run() {
    if (m_running) {
        return;
    }
    setRunning(true);
    m_viewModel->runBacktest(m_years);
    // A back-test that could not start (nothing loading) ends at once.
    if (!m_viewModel->isLoading()) {
        setRunning(false);
    }
}

void BacktestView::setRunning(bool running) {
    m_running = running;
    m_card->setRunning(running);
}

void BacktestView::resultsArrived() {
    m_contents = BacktestPanelContents::from(*m_results);
    m_panels->setContents(m_contents);
}

} // namespace Corvak

#include "moc_BacktestView.cpp"
