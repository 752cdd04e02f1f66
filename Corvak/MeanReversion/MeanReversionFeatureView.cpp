/*
 * Shows the mean-reversion dashboard over a state holder that outlives the view. rebuild() is the
 * centre: it takes the holder from the store or from m_ownHolder, gives it a view model if it has
 * none, then builds the dashboard, the save button and the History tab on top. The widgets point
 * at the holder through QPointers and never own it. Saving runs in a loop through the holder: the
 * button calls prepareSave, the holder's changed signal runs followSaveSheet, and that opens or
 * closes the sheet to match the holder's flag.
 */
#include "Corvak/MeanReversion/MeanReversionFeatureView.h"

#include "Corvak/Account/AccountDashboardRootView.h"
#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/Persistence/BacktestHistoryView.h"
#include "Corvak/PriceAction/SaveRunSheet.h"
#include "Corvak/FeatureState/MeanReversionFeatureViewModel.h"
#include "Corvak/MeanReversion/MeanReversionDashboardView.h"
#include "Corvak/MeanReversion/MeanReversionSettingsView.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/Shell/SectionPages.h"
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"
#include "platform/ObjectStore/Container.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

namespace {

// The symbol the holder's analysis follows; "SPY" before the first pick.
QString symbolOf(const MeanReversionCore::MeanReversionViewModel& model) {
    return model.symbol().isEmpty() ? QStringLiteral("SPY") : model.symbol();
}

// Empty both when there is no provider and when the provider holds no function, and the provider
// itself may also return nothing. save() and showHistory() ask again each time instead of keeping
// the store, so they act on its state at that moment.
std::optional<ObjectStore::Container> mainStoreOf(const QWidget* widget) {
    const auto* provider = mainStoreProvider(widget);
    return provider && *provider ? (*provider)() : std::nullopt;
}

// The save sheet's summary: printf-style figures, always with a decimal point.
// The trades are the closed ones; one still open at the data's end is
// counted on its own row.
std::vector<std::pair<QString, QString>> summaryRows(const MeanReversionCore::PerformanceMetrics& metrics) {
    // Return, drawdown and win rate are fractions scaled to percent here, while the Sharpe ratio
    // is printed as it is. A totalReturn of 0.1234 gives "+12.3%", with the sign shown for gains
    // too, and a winRate of 0.6 gives "60%".
    std::vector<std::pair<QString, QString>> rows{
        {QStringLiteral("Total Return"), QString::asprintf("%+.1f%%", metrics.totalReturn * 100)},
        {QStringLiteral("Sharpe Ratio"), QString::asprintf("%.2f", metrics.sharpeRatio)},
        {QStringLiteral("Max Drawdown"), QString::asprintf("%.1f%%", metrics.maxDrawdown * 100)},
        {QStringLiteral("Win Rate"), QString::asprintf("%.0f%%", metrics.winRate * 100)},
        {QStringLiteral("Trades"), QString::number(metrics.totalTrades)}};
    if (metrics.openTrades > 0) {
        rows.emplace_back(QStringLiteral("Open at the data's end"), QString::number(metrics.openTrades));
    }
    return rows;
}

} // namespace

MeanReversionFeatureView::MeanReversionFeatureView(FeatureStateStore* store, Factory factory,
                                                   std::function<bool()> isConnected, QWidget* parent,
                                                   const Clock::TimeSource* clock)
    : QWidget(parent), m_store(store), m_factory(std::move(factory)), m_isConnected(std::move(isConnected)),
      m_clock(clock) {
    setObjectName(QStringLiteral("meanReversionFeature"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view isn't visible yet, so the loadIfConnected() at the end of this rebuild returns
    // early and the first load comes from showEvent().
    rebuild();
}

QWidget* MeanReversionFeatureView::section(QWidget* parent) {
    auto* connection = schwabConnection(parent);
    auto* auth = connection ? connection->authService() : nullptr;
    // The factory and isConnected both ask the connection for its sign-in service on each call, so
    // a rebuild after servicesChanged works with the service of that moment. Without a connection
    // or a service they give null and false.
    auto factory = [connection](QObject* owner) -> MeanReversionCore::MeanReversionViewModel* {
        return connection && connection->authService() ? makeMeanReversionViewModel(*connection, owner) : nullptr;
    };
    auto isConnected = [connection] { return connection && connection->authService() && connection->authService()->isConnected(); };
    auto* view = new MeanReversionFeatureView(windowFeatureState(parent), std::move(factory), std::move(isConnected),
                                              nullptr, connection ? &connection->clock() : nullptr);
    if (connection) {
        connect(connection, &SchwabConnection::servicesChanged, view, &MeanReversionFeatureView::rebuild);
    }
    if (auth) {
        connect(auth, &SchwabAuthService::stateChanged, view, &MeanReversionFeatureView::loadIfConnected);
    }
    auto* gate = new SchwabConnectionGate(QStringLiteral("Mean Reversion"), SchwabRequirement::liveDataOnly, view, auth,
                                          connection ? &connection->browserSession() : nullptr,
                                          connection ? &connection->clock() : nullptr, parent);
    gate->setObjectName(QStringLiteral("meanReversionGate"));
    return gate;
}

MeanReversionFeatureViewModel* MeanReversionFeatureView::holder() const {
    return m_holder.data();
}

SaveRunSheet* MeanReversionFeatureView::saveSheet() const {
    return m_saveSheet.data();
}

MeanReversionDashboardView* MeanReversionFeatureView::dashboard() const {
    return m_dashboard;
}

// Safe to call repeatedly: the constructor runs it once and servicesChanged runs it again, with
// the holder carried over between the runs.
void MeanReversionFeatureView::rebuild() {
    // m_content and m_dashboard point at the same widget while the dashboard shows, so both
    // QPointers turn null here. On the path without services m_dashboard stays null, which is what
    // loadIfConnected() tests. On the first run this deletes null, which does nothing.
    delete m_content;
    std::shared_ptr<MeanReversionFeatureViewModel> holder = m_store ? m_store->meanReversion() : m_ownHolder;
    if (!holder) {
        holder = std::make_shared<MeanReversionFeatureViewModel>(nullptr, m_clock);
    }
    // Only a holder without a view model gets a new one, so a rebuild keeps the symbol and results
    // of an analysis that already exists. The holder is passed as the parent, which ties the view
    // model's life to it.
    if (!holder->mriViewModel && m_factory) {
        holder->mriViewModel = m_factory(holder.get());
    }
    if (!holder->mriViewModel) {
        // No broker services: nothing to analyse, and no holder is kept.
        m_content = new SchwabNotConfiguredView(this);
        layout()->addWidget(m_content);
        return;
    }
    // The shared pointer is handed over only once a view model exists. From here the store or
    // m_ownHolder keeps the holder alive, and m_holder merely watches it.
    if (m_store) {
        m_store->setMeanReversion(holder);
    } else {
        m_ownHolder = holder;
    }
    m_holder = holder.get();
    m_dashboard = new MeanReversionDashboardView(holder->mriViewModel, this);
    auto* model = holder->mriViewModel.data();
    auto* saveResults = new QPushButton(tr("Save Results"));
    saveResults->setObjectName(QStringLiteral("meanReversionSaveResults"));
    saveResults->setVisible(model->backtestResults().has_value());
    m_dashboard->addBacktestFooter(saveResults);
    // The button is the context object, so the connection ends with it. The model lives on after a
    // rebuild and would otherwise call into a deleted button.
    connect(model, &MeanReversionCore::MeanReversionViewModel::backtestResultsChanged, saveResults,
            [saveResults, model] { saveResults->setVisible(model->backtestResults().has_value()); });
    connect(saveResults, &QPushButton::clicked, holder.get(), &MeanReversionFeatureViewModel::prepareSave);
    // The same holder can come back on a rebuild. UniqueConnection keeps followSaveSheet from
    // being connected to it a second time.
    connect(holder.get(), &MeanReversionFeatureViewModel::changed, this, &MeanReversionFeatureView::followSaveSheet,
            Qt::UniqueConnection);
    m_historyHolder = new QWidget(m_dashboard->tabs());
    m_historyHolder->setObjectName(QStringLiteral("meanReversionHistoryHolder"));
    auto* historyLayout = new QVBoxLayout(m_historyHolder);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    const int historyIndex = m_dashboard->tabs()->addTab(m_historyHolder, QStringLiteral("History"));
    // The tab starts as an empty holder and is filled only when its index becomes current, so a
    // run saved in the meantime is read when the user turns to it.
    connect(m_dashboard->tabs(), &SectionPages::currentChanged, this, [this, historyIndex](int index) {
        if (index == historyIndex) {
            showHistory();
        }
    });
    m_content = m_dashboard;
    layout()->addWidget(m_content);
    // The holder may already ask for the save sheet, for instance when the section was left with
    // it open, and no changed signal would announce that to a new view.
    followSaveSheet();
    loadIfConnected();
}

void MeanReversionFeatureView::loadIfConnected() {
    // showEvent, the sign-in state and rebuild() all lead here, so every condition is tested in
    // this one place. An empty isConnected function counts as not connected.
    if (!m_dashboard || !isVisible() || !m_isConnected || !m_isConnected()) {
        return;
    }
    auto* model = m_dashboard->viewModel();
    model->loadData(symbolOf(*model), historyYears);
}

void MeanReversionFeatureView::showHistory() {
    if (!m_historyHolder) {
        return;
    }
    auto* layout = m_historyHolder->layout();
    // A layout item doesn't own its widget, so both are deleted. Without this, each visit to the
    // tab would add another list below the last.
    while (auto* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (const auto store = mainStoreOf(this)) {
        layout->addWidget(new BacktestHistoryView(*store, m_historyHolder));
    } else {
        auto* closed = new QLabel(tr("The saved runs can't be shown while the store isn't open."), m_historyHolder);
        closed->setObjectName(QStringLiteral("meanReversionHistoryUnavailable"));
        closed->setAlignment(Qt::AlignCenter);
        layout->addWidget(closed);
    }
}

// Brings the sheet in line with the holder's flag. It does nothing when the two already agree, so
// it can run on every change of the holder, including each edit that reports one.
void MeanReversionFeatureView::followSaveSheet() {
    if (!m_holder) {
        return;
    }
    if (m_holder->showSaveSheet() && !m_saveSheet) {
        // Stays empty when the holder has no back-test result, and the sheet then opens without a
        // summary.
        std::optional<SaveRunSheet::Summary> summary;
        if (m_holder->mriViewModel && m_holder->mriViewModel->backtestResults()) {
            const auto& results = *m_holder->mriViewModel->backtestResults();
            summary = SaveRunSheet::Summary{QString::fromStdString(results.symbol), summaryRows(results.metrics)};
        }
        // The sheet's parent is this view and not the dashboard, so a rebuild leaves an open sheet
        // in place. It starts from the holder's pending label and notes, and the edits below flow
        // back there, so the text isn't lost with the sheet.
        m_saveSheet = new SaveRunSheet(m_holder->pendingSaveLabel(), m_holder->pendingSaveNotes(), summary,
                                       tr("Optional notes…"), this);
        m_saveSheet->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_saveSheet, &SaveRunSheet::labelEdited, m_holder, &MeanReversionFeatureViewModel::setPendingSaveLabel);
        connect(m_saveSheet, &SaveRunSheet::notesEdited, m_holder, &MeanReversionFeatureViewModel::setPendingSaveNotes);
        connect(m_saveSheet, &SaveRunSheet::saveRequested, this, &MeanReversionFeatureView::save);
        // Cancelling must clear the flag, or the next change of the holder would open the sheet
        // again.
        connect(m_saveSheet, &QDialog::rejected, m_holder, [holder = m_holder] {
            if (holder) {
                holder->setShowSaveSheet(false);
            }
        });
        m_saveSheet->open();
    } else if (!m_holder->showSaveSheet() && m_saveSheet) {
        // accept() doesn't emit rejected, so closing from this side doesn't run the handler that
        // writes the flag back.
        m_saveSheet->accept();
    }
}

void MeanReversionFeatureView::save() {
    const auto store = mainStoreOf(this);
    if (!store) {
        m_saveSheet->showProblem(tr("The store isn't open, so the run can't be saved."));
        return;
    }
    // saveError is read only after saveRun has returned false, so it belongs to this attempt.
    // Nothing here closes the sheet: that happens in followSaveSheet() once the holder's flag is
    // cleared.
    if (!m_holder->saveRun(*store) && m_holder->saveError() && m_saveSheet) {
        m_saveSheet->showProblem(*m_holder->saveError());
    }
}

void MeanReversionFeatureView::showEvent(QShowEvent* event) {
    // Qt marks the widget visible before it sends the show event, so the isVisible() test in
    // loadIfConnected() passes here.
    QWidget::showEvent(event);
    loadIfConnected();
}

} // namespace Corvak

#include "moc_MeanReversionFeatureView.cpp"
