#include "Corvak/OptionsPicker/OptionsPickerRootView.h"

#include "Corvak/FeatureState/OpenInterestViewModel.h"
#include "Corvak/FeatureState/OptionsPickerViewModel.h"
#include "Corvak/OptionsPicker/ChainTabView.h"
#include "Corvak/OptionsPicker/ConfigTabView.h"
#include "Corvak/OptionsPicker/OpenInterestTabView.h"
#include "Corvak/OptionsPicker/OptionsCaptureManager.h"
#include "Corvak/OptionsPicker/ScannerTabView.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabConnection.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Corvak {

QStringList OptionsPickerRootView::popularSymbols() {
    return {QStringLiteral("SPY"), QStringLiteral("QQQ"), QStringLiteral("IWM"), QStringLiteral("AAPL"),
            QStringLiteral("MSFT"), QStringLiteral("NVDA"), QStringLiteral("TSLA"), QStringLiteral("AMZN")};
}

OptionsPickerRootView::OptionsPickerRootView(SchwabConnection* connection, QWidget* parent)
    : QWidget(parent), m_connection(connection) {
    setObjectName(QStringLiteral("optionsPickerRoot"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_connection)
        connect(m_connection, &SchwabConnection::servicesChanged, this, &OptionsPickerRootView::rebuild);
    rebuild();
}

OptionsPickerRootView::OptionsPickerRootView(std::shared_ptr<OptionsPickerViewModel> model, QWidget* parent)
    : QWidget(parent), m_model(std::move(model)) {
    setObjectName(QStringLiteral("optionsPickerRoot"));
    m_openInterest = std::make_shared<OpenInterestViewModel>(m_model->selectedSymbol());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_current = makeContent();
    layout->addWidget(m_current);
}

OptionsPickerRootView::~OptionsPickerRootView() {
    // The loop stops when the section leaves the screen.
    if (m_model)
        m_model->stopScoring();
}

void OptionsPickerRootView::rebuild() {
    if (m_current) {
        m_current->deleteLater();
        m_current = nullptr;
    }
    if (m_model) {
        m_model->stopScoring();
        if (m_model->analysisTask)
            m_model->analysisTask->cancel();
        m_model.reset();
    }
    m_openInterest.reset();
    auto* auth = m_connection ? m_connection->authService() : nullptr;
    if (auth && auth != m_watchedAuth) {
        m_watchedAuth = auth;
        // Follow the sign-in: connected shows the section, anything else the
        // gate; a change that keeps the connection as it was rebuilds nothing.
        connect(auth, &SchwabAuthService::stateChanged, this, [this] {
            auto* current = m_connection ? m_connection->authService() : nullptr;
            if (current && current->isConnected() != (m_model != nullptr))
                rebuild();
        });
    }
    if (!auth || !auth->isConnected()) {
        auto* gate = new QWidget(this);
        gate->setObjectName(QStringLiteral("optionsPickerGate"));
        auto* column = new QVBoxLayout(gate);
        column->addStretch();
        auto* text = new QLabel(m_connection ? tr("Connect your Schwab account to load option chains and picks.")
                                             : tr("Schwab isn't set up in this build."),
                                gate);
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        column->addWidget(text);
        column->addStretch();
        m_current = gate;
        layout()->addWidget(gate);
        return;
    }
    OptionsPickerViewModel::Services services;
    services.streaming = m_connection->streaming();
    services.optionChains = m_connection->optionChains();
    services.capture = m_connection->captureManager();
    services.clock = &m_connection->clock();
    m_model = std::make_shared<OptionsPickerViewModel>(services);
    m_openInterest = std::make_shared<OpenInterestViewModel>(m_model->selectedSymbol(), m_connection->optionChains(),
                                                             &m_connection->clock());
    m_current = makeContent();
    layout()->addWidget(m_current);
    m_model->analyze(m_model->selectedSymbol());
}

QWidget* OptionsPickerRootView::makeContent() {
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("optionsPickerContent"));
    auto* column = new QVBoxLayout(content);
    auto* toolbar = new QHBoxLayout;
    auto* symbol = new QComboBox(content);
    symbol->setObjectName(QStringLiteral("optionsPickerSymbol"));
    symbol->setEditable(true);
    symbol->addItems(popularSymbols());
    symbol->setCurrentText(m_model->selectedSymbol());
    symbol->setInsertPolicy(QComboBox::NoInsert);
    auto* analyze = new QPushButton(tr("Analyze"), content);
    analyze->setObjectName(QStringLiteral("optionsPickerAnalyze"));
    toolbar->addWidget(new QLabel(tr("Symbol"), content));
    toolbar->addWidget(symbol);
    toolbar->addWidget(analyze);
    toolbar->addStretch();
    column->addLayout(toolbar);
    OptionsPickerViewModel* model = m_model.get();
    auto run = [model, symbol] { model->analyze(symbol->currentText()); };
    connect(analyze, &QPushButton::clicked, content, run);
    connect(symbol, &QComboBox::activated, content, run);
    connect(symbol->lineEdit(), &QLineEdit::returnPressed, content, run);
    connect(model, &OptionsPickerViewModel::changed, symbol, [model, symbol] {
        if (!symbol->lineEdit()->hasFocus() && symbol->currentText() != model->selectedSymbol())
            symbol->setCurrentText(model->selectedSymbol());
    });

    auto* tabs = new QTabWidget(content);
    tabs->setObjectName(QStringLiteral("optionsPickerTabs"));
    tabs->addTab(new ScannerTabView(model, tabs), tr("Scanner"));
    tabs->addTab(new ChainTabView(model, tabs), tr("Chain"));
    auto* openContracts = new OpenInterestTabView(m_openInterest.get(), tabs);
    tabs->addTab(openContracts, tr("Open Contracts"));
    tabs->addTab(new ConfigTabView(model, m_connection ? m_connection->captureManager() : nullptr, tabs), tr("Config"));
    column->addWidget(tabs, 1);
    // The open-contracts tab loads when it shows, and again for a new symbol
    // while it shows; a new symbol cancels a load of the previous one.
    OpenInterestViewModel* openInterest = m_openInterest.get();
    auto loadIfShowing = [tabs, openContracts, openInterest] {
        if (tabs->currentWidget() == openContracts && openInterest->rows().empty() && !openInterest->isLoading()
            && !openInterest->loadError())
            openInterest->reload();
    };
    connect(model, &OptionsPickerViewModel::changed, openContracts, [model, openInterest, loadIfShowing] {
        openInterest->updateSymbol(model->selectedSymbol());
        loadIfShowing();
    });
    connect(tabs, &QTabWidget::currentChanged, openContracts, loadIfShowing);
    return content;
}

} // namespace Corvak
