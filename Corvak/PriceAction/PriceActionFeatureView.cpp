#include "Corvak/PriceAction/PriceActionFeatureView.h"

#include "Corvak/Account/AccountDashboardRootView.h"
#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/PriceAction/PriceActionBacktestView.h"
#include "Corvak/PriceAction/PriceActionComponents.h"
#include "Corvak/PriceAction/PriceActionConfigView.h"
#include "Corvak/PriceAction/PriceActionHistoryView.h"
#include "Corvak/PriceAction/PriceActionOptionsView.h"
#include "Corvak/PriceAction/PriceActionSignalRow.h"
#include "Corvak/PriceAction/PriceActionTexts.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "Corvak/PriceAction/SaveRunSheet.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "PeloxPatternKit/EmptyStateView.h"
#include "PeloxPatternKit/Widgets/WidgetBoard.h"
#include "platform/ObjectStore/Container.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/Shell/SectionPages.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

namespace Corvak {

namespace {

using namespace Symbols::Literals;

QLabel* plainLabel(const QString& text, QWidget* parent, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QWidget* liveTab(PriceActionViewModel* model, SchwabStreamingService* streaming, QWidget* parent) {
    auto* tab = new QWidget(parent);
    auto* column = new QVBoxLayout(tab);
    auto* priceBar = new PriceActionPriceBar(streaming, tab);
    column->addWidget(priceBar);
    auto* controls = new QHBoxLayout;
    auto* symbol = new QLineEdit(model->selectedSymbol(), tab);
    symbol->setObjectName(QStringLiteral("priceActionSymbol"));
    auto* strategy = new QComboBox(tab);
    strategy->setObjectName(QStringLiteral("priceActionStrategy"));
    for (auto selection : allStrategySelections) {
        strategy->addItem(displayName(selection));
    }
    auto* refresh = new QPushButton(QObject::tr("Refresh"), tab);
    refresh->setObjectName(QStringLiteral("priceActionRefresh"));
    controls->addWidget(new QLabel(QObject::tr("Symbol"), tab));
    controls->addWidget(symbol);
    controls->addWidget(new QLabel(QObject::tr("Strategy"), tab));
    controls->addWidget(strategy);
    controls->addStretch();
    controls->addWidget(refresh);
    column->addLayout(controls);

    // Loading wins over an error, and an error over the latest signal.
    auto* content = new QStackedWidget(tab);
    auto* progress = new QWidget(content);
    progress->setObjectName(QStringLiteral("priceActionProgress"));
    auto* progressColumn = new QVBoxLayout(progress);
    auto* bar = new QProgressBar(progress);
    bar->setRange(0, 0);
    progressColumn->addWidget(bar);
    progressColumn->addWidget(new QLabel(QObject::tr("Fetching live data…"), progress), 0, Qt::AlignCenter);
    progressColumn->addStretch();
    auto* unavailable = new QWidget(content);
    unavailable->setObjectName(QStringLiteral("priceActionUnavailable"));
    auto* unavailableColumn = new QVBoxLayout(unavailable);
    unavailableColumn->addWidget(new QLabel(QObject::tr("Live Data Unavailable"), unavailable), 0, Qt::AlignCenter);
    auto* error = plainLabel({}, unavailable, "priceActionError");
    error->setAlignment(Qt::AlignCenter);
    unavailableColumn->addWidget(error);
    auto* retry = new QPushButton(QObject::tr("Retry"), unavailable);
    retry->setObjectName(QStringLiteral("priceActionRetry"));
    unavailableColumn->addWidget(retry, 0, Qt::AlignCenter);
    unavailableColumn->addStretch();
    // The tiles are made again from each new snapshot and signal.
    auto* scroll = new QScrollArea(content);
    scroll->setObjectName(QStringLiteral("priceActionLiveBoard"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* boardHolder = new QWidget(scroll);
    auto* boardColumn = new QVBoxLayout(boardHolder);
    boardColumn->setContentsMargins(0, 0, 0, 0);
    boardColumn->addStretch();
    scroll->setWidget(boardHolder);
    content->addWidget(progress);
    content->addWidget(unavailable);
    content->addWidget(scroll);
    column->addWidget(content, 1);
    // What the board shows, shared by every copy of the update below.
    struct Shown {
        QPointer<PeloxPatternKit::WidgetBoard> board;
        std::optional<SignalKit::MarketStateSnapshot> snapshot;
        std::optional<SignalKit::TradeSignal> signal;
        // The clock's texts the tiles were made with: a signal's age and
        // whether the market is open move on by themselves.
        QString clockTexts;
    };
    auto shown = std::make_shared<Shown>();
    auto rebuildBoard = [=] {
        const auto now = model->clock().now();
        const auto& signal = model->latestSignal();
        // A new session turns the latest signal into a past one.
        const QString clockTexts = (signal ? signalTimeText(signal->timestamp, now) : QString()) +
                                   (signal && isOfLiveSession(*signal, now) ? QStringLiteral("live") : QString()) +
                                   (isRegularSessionOpen(now) ? QStringLiteral("open") : QStringLiteral("closed"));
        if (shown->board && shown->snapshot == model->latestSnapshot() && shown->signal == signal &&
            shown->clockTexts == clockTexts) {
            return;
        }
        shown->snapshot = model->latestSnapshot();
        shown->signal = signal;
        shown->clockTexts = clockTexts;
        delete shown->board;
        auto* board = new PeloxPatternKit::WidgetBoard(boardHolder);
        board->setObjectName(QStringLiteral("priceActionTiles"));
        for (auto* tile : snapshotTiles(shown->snapshot, model->lastSessionRange(), now)) {
            board->addWidget(tile);
        }
        board->addWidget(signalTile(shown->signal, now, PeloxPatternKit::WidgetBrick::medium));
        boardColumn->insertWidget(0, board);
        shown->board = board;
    };

    auto update = [=] {
        priceBar->setSymbol(model->selectedSymbol());
        refresh->setEnabled(!model->isLoading());
        strategy->setCurrentIndex(static_cast<int>(model->strategySelection()));
        if (!symbol->hasFocus()) {
            symbol->setText(model->selectedSymbol());
        }
        if (model->isLoading()) {
            content->setCurrentWidget(progress);
        } else if (model->errorMessage()) {
            error->setText(*model->errorMessage());
            content->setCurrentWidget(unavailable);
        } else {
            rebuildBoard();
            content->setCurrentWidget(scroll);
        }
    };
    QObject::connect(model, &PriceActionViewModel::changed, tab, update);
    // A signal's age and the market's open or closed state move on without a
    // change of the model: the tiles look at the clock twice a minute.
    auto* clockTicker = new QTimer(tab);
    clockTicker->setInterval(std::chrono::seconds(30));
    QObject::connect(clockTicker, &QTimer::timeout, tab, update);
    clockTicker->start();
    QObject::connect(strategy, &QComboBox::activated, tab,
                     [model](int index) { model->setStrategySelection(allStrategySelections.at(index)); });
    QObject::connect(symbol, &QLineEdit::editingFinished, tab,
                     [model, symbol] { model->setSelectedSymbol(symbol->text().trimmed().toUpper()); });
    auto run = [model, symbol] {
        model->setSelectedSymbol(symbol->text().trimmed().toUpper());
        model->refreshLiveData();
    };
    QObject::connect(refresh, &QPushButton::clicked, tab, run);
    QObject::connect(retry, &QPushButton::clicked, tab, run);
    update();
    return tab;
}

QWidget* signalsTab(PriceActionViewModel* model, QWidget* parent) {
    auto* tab = new QStackedWidget(parent);
    auto* list = new PriceActionSignalList(tab);
    auto* refresh = new QPushButton(QObject::tr("Refresh Live Data"));
    refresh->setObjectName(QStringLiteral("priceActionSignalsRefresh"));
    auto* empty = new PeloxPatternKit::EmptyStateView(
        QObject::tr("No Signals Yet"), QString::fromLatin1("bolt.badge.clock"_symbol),
        QObject::tr("Refresh live data or adjust the strategy settings to generate signals."), refresh, tab);
    empty->setObjectName(QStringLiteral("priceActionNoSignals"));
    tab->addWidget(list);
    tab->addWidget(empty);
    auto update = [=] {
        list->setSignals(model->tradeSignals());
        refresh->setEnabled(!model->isLoading());
        tab->setCurrentWidget(model->tradeSignals().empty() ? static_cast<QWidget*>(empty) : list);
    };
    QObject::connect(model, &PriceActionViewModel::changed, tab, update);
    QObject::connect(refresh, &QPushButton::clicked, tab, [model] { model->refreshLiveData(); });
    update();
    return tab;
}

} // namespace

PriceActionFeatureView::PriceActionFeatureView(PriceActionViewModel* viewModel, SchwabStreamingService* streaming,
                                               QWidget* parent)
    : QWidget(parent), m_model(viewModel) {
    setObjectName(QStringLiteral("priceActionFeature"));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new SectionPages(QStringLiteral("Price Action View"), this);
    m_tabs->setObjectName(QStringLiteral("priceActionTabs"));
    m_tabs->addTab(liveTab(viewModel, streaming, m_tabs), tr("Live"));
    m_tabs->addTab(signalsTab(viewModel, m_tabs), tr("Signals"));
    m_tabs->addTab(new PriceActionOptionsView(viewModel, streaming, m_tabs), tr("Options"));
    m_tabs->addTab(new PriceActionBacktestView(viewModel, m_tabs), tr("Backtest"));
    m_historyHolder = new QWidget(m_tabs);
    m_historyHolder->setObjectName(QStringLiteral("priceActionHistoryHolder"));
    auto* historyLayout = new QVBoxLayout(m_historyHolder);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    m_tabs->addTab(m_historyHolder, tr("History"));
    m_tabs->addTab(new PriceActionConfigView(viewModel, m_tabs), tr("Config"));
    layout->addWidget(m_tabs);
    connect(m_tabs, &SectionPages::currentChanged, this, [this](int index) {
        if (index == historyTab) {
            showHistory();
        }
    });
    connect(viewModel, &PriceActionViewModel::changed, this, &PriceActionFeatureView::followSaveSheet);
    followSaveSheet();
}

void PriceActionFeatureView::refreshWhenConnected(std::function<bool()> isConnected) {
    m_isConnected = std::move(isConnected);
    refreshIfConnected();
}

void PriceActionFeatureView::refreshIfConnected() {
    if (isVisible() && m_isConnected && m_isConnected()) {
        m_model->refreshLiveData();
    }
}

void PriceActionFeatureView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refreshIfConnected();
}

SaveRunSheet* PriceActionFeatureView::saveSheet() const {
    return m_saveSheet.data();
}

void PriceActionFeatureView::showHistory() {
    auto* layout = m_historyHolder->layout();
    while (auto* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto* provider = mainStoreProvider(this);
    const auto store = provider && *provider ? (*provider)() : std::nullopt;
    if (store) {
        layout->addWidget(new PriceActionHistoryView(*store, m_historyHolder));
    } else {
        auto* closed = plainLabel(tr("The saved runs can't be shown while the store isn't open."), m_historyHolder,
                                  "priceActionHistoryUnavailable");
        closed->setAlignment(Qt::AlignCenter);
        layout->addWidget(closed);
    }
}

void PriceActionFeatureView::followSaveSheet() {
    if (m_model->showSaveSheet() && !m_saveSheet) {
        std::optional<SaveRunSheet::Summary> summary;
        if (const auto& run = m_model->backtestRun()) {
            summary = SaveRunSheet::Summary{QString::fromStdString(run->symbol), saveSummaryRows(*run)};
        }
        m_saveSheet = new SaveRunSheet(m_model->pendingSaveLabel(), m_model->pendingSaveNotes(), summary,
                                       tr("Optional notes..."), this);
        m_saveSheet->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_saveSheet, &SaveRunSheet::labelEdited, m_model, &PriceActionViewModel::setPendingSaveLabel);
        connect(m_saveSheet, &SaveRunSheet::notesEdited, m_model, &PriceActionViewModel::setPendingSaveNotes);
        connect(m_saveSheet, &SaveRunSheet::saveRequested, this, &PriceActionFeatureView::save);
        connect(m_saveSheet, &QDialog::rejected, m_model, [model = m_model] { model->setShowSaveSheet(false); });
        m_saveSheet->open();
    } else if (!m_model->showSaveSheet() && m_saveSheet) {
        m_saveSheet->accept();
    }
}

void PriceActionFeatureView::save() {
    const auto* provider = mainStoreProvider(this);
    const auto store = provider && *provider ? (*provider)() : std::nullopt;
    if (!store) {
        m_saveSheet->showProblem(tr("The store isn't open, so the run can't be saved."));
        return;
    }
    if (!m_model->saveRun(*store) && m_model->saveError() && m_saveSheet) {
        m_saveSheet->showProblem(*m_model->saveError());
    }
}

QWidget* PriceActionFeatureView::section(QWidget* parent) {
    auto* connection = schwabConnection(parent);
    auto* auth = connection ? connection->authService() : nullptr;
    // Without a sign-in service there is no state holder: the gate stands in
    // for the section, as it does for those that require Schwab.
    QWidget* content = nullptr;
    if (auth) {
        auto* store = windowFeatureState(parent);
        auto holder = store ? store->priceAction() : nullptr;
        if (!holder) {
            PriceActionViewModel::Services services;
            services.marketData = connection->meanReversionMarketData();
            services.streaming = connection->streaming();
            services.optionChains = connection->optionChains();
            services.clock = &connection->clock();
            holder = std::make_shared<PriceActionViewModel>(std::move(services));
            if (store) {
                store->setPriceAction(holder);
            }
        }
        auto* view = new PriceActionFeatureView(holder.get(), connection->streaming());
        view->refreshWhenConnected([auth = QPointer(auth)] { return auth && auth->isConnected(); });
        QObject::connect(auth, &SchwabAuthService::stateChanged, view, &PriceActionFeatureView::refreshIfConnected);
        content = view;
        if (!store) {
            // Outside a window the view keeps its holder itself.
            QObject::connect(content, &QObject::destroyed, [holder] {});
        }
    }
    const auto requirement = auth ? SchwabRequirement::liveDataOnly : SchwabRequirement::required;
    auto* gate = new SchwabConnectionGate(QStringLiteral("Price Action"), requirement, content, auth,
                                          connection ? &connection->browserSession() : nullptr,
                                          connection ? &connection->clock() : nullptr, parent);
    gate->setObjectName(QStringLiteral("priceActionGate"));
    return gate;
}

} // namespace Corvak

#include "moc_PriceActionFeatureView.cpp"
