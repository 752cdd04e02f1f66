/*
 * Shows one simulation studio as a stack of three pages: a loading page, an error page for a
 * storage failure, and the workspace. The studio model is held by the feature state store, not by
 * this widget: the first showing builds it through a factory and puts it in the store, and the
 * store's change signal leads to attaching it. Attaching rebuilds the workspace, rewires its
 * signals and picks the page. Two sheets, for trades and for optimization, are opened or dismissed
 * by sync methods that compare a flag with the dialog that exists. Exports run as a coroutine that
 * ends in a save dialog.
 */
#include "Corvak/LiveSimulation/LiveSimulationStudioView.h"

#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/LiveSimulation/HistoricalRunExporter.h"
#include "Corvak/LiveSimulation/LiveSimConfigurationForm.h"
#include "Corvak/LiveSimulation/LiveSimMacInspector.h"
#include "Corvak/LiveSimulation/LiveSimMacWorkspace.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/LiveSimulation/ParameterOptimizationView.h"
#include "Corvak/LiveSimulation/StudioLabels.h"
#include "Corvak/LiveSimulation/TradesBottomSheet.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "platform/Concurrency/Sleep.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QStackedLayout>
#include <QVBoxLayout>


namespace Corvak {

namespace {

using LiveSimStudioKit::HistoricalTradeExportFormat;
using LiveSimStudioKit::SimulationStatusMessage;

// The one kind of file the save dialog offers for each export.
QString exportFilter(HistoricalTradeExportFormat format) {
    // Anything other than json gets the CSV filter, so a further format would need its own case
    // here.
    return format == HistoricalTradeExportFormat::json ? QObject::tr("JSON (*.json)")
                                                       : QObject::tr("Comma-separated text (*.csv)");
}

// The default for m_chooseSavePath. It proposes the file name inside the home directory and
// returns an empty string when the user cancels, which finishExport relies on.
QString askForSavePath(QWidget* parent, const QString& proposedName, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, QObject::tr("Export"),
                                        QDir::home().filePath(proposedName), filter);
}

// A sheet of the screen: a dialog of its own, opened over the window.
QDialog* sheetDialog(const QString& name, const QString& title, QSize size, QWidget* parent) {
    // The parent owns the dialog. It is returned unshown, so the caller can fill it and connect
    // its signals before calling open().
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->resize(size);
    return dialog;
}

// Closes a sheet later, since this may run inside the dialog's own closing
// signal.
void dismissSheet(QPointer<QDialog>& dialog) {
    // hide() emits no finished signal, so dismissing does not re-enter the close handlers. The
    // pointer is cleared at once, not when the deferred delete runs, so a new sheet can be opened
    // in the meantime.
    if (dialog) {
        dialog->hide();
        dialog->deleteLater();
        dialog = nullptr;
    }
}

// Hands back the same label so that the call can be nested inside addWidget.
QLabel* centred(QLabel* label) {
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The store may be null; then nothing is ever attached and the loading page stays.
LiveSimulationStudioView::LiveSimulationStudioView(FeatureStateStore* featureState, StudioFactory makeStudio,
                                                   QWidget* parent)
    : QWidget(parent), m_featureState(featureState), m_makeStudio(std::move(makeStudio)),
      m_stack(new QStackedLayout(this)), m_chooseSavePath(askForSavePath) {
    setObjectName(QStringLiteral("liveSimulationStudio"));
    setWindowTitle(tr("Live Simulation Studio"));

    m_loading = new QWidget(this);
    m_loading->setObjectName(QStringLiteral("studioLoading"));
    auto* loading = new QVBoxLayout(m_loading);
    loading->addStretch(1);
    auto* busy = new QProgressBar(m_loading);
    // An empty range turns the bar into a busy indicator with no percentage.
    busy->setRange(0, 0);
    busy->setMaximumWidth(240);
    loading->addWidget(busy, 0, Qt::AlignCenter);
    loading->addWidget(centred(studioLabel(tr("Loading Live Simulation Studio\u2026"),
                                           StudioLabelStyle::secondaryCaption, m_loading)));
    loading->addStretch(1);
    m_stack->addWidget(m_loading);

    m_unavailable = new QWidget(this);
    m_unavailable->setObjectName(QStringLiteral("studioUnavailable"));
    auto* unavailable = new QVBoxLayout(m_unavailable);
    unavailable->addStretch(1);
    unavailable->addWidget(centred(studioLabel(tr("Live Simulation Unavailable"), StudioLabelStyle::title, m_unavailable)));
    // Starts blank; selectContent fills it with the storage error just before showing this page.
    m_unavailableText = centred(studioLabel({}, StudioLabelStyle::secondaryCaption, m_unavailable));
    m_unavailableText->setObjectName(QStringLiteral("studioUnavailableText"));
    unavailable->addWidget(m_unavailableText);
    unavailable->addStretch(1);
    m_stack->addWidget(m_unavailable);

    if (m_featureState) {
        // Repeated signals for the same studio are harmless because attach returns early. An
        // emptied slot is ignored here, so it does not by itself detach the current studio.
        connect(m_featureState, &FeatureStateStore::slotChanged, this, [this] {
            if (auto holder = m_featureState->liveSimulation()) {
                attach(holder.get());
            }
        });
        // The store can already hold a studio made before this view existed; it is taken over
        // here, since no signal would announce it.
        if (auto holder = m_featureState->liveSimulation()) {
            attach(holder.get());
        }
    }
    selectContent();
}

// As children of this widget the dialogs would be deleted by the base destructor anyway, but only
// after this class's own members are gone. Deleting them here tears them down while those members
// still exist.
LiveSimulationStudioView::~LiveSimulationStudioView() {
    delete m_optimizationDialog;
    delete m_tradesDialog;
}

// Builds the view and wraps it in the connection gate. Without a connection, auth is null too, and
// the gate is given null for the auth service, the browser session and the clock.
QWidget* LiveSimulationStudioView::section(QWidget* parent) {
    auto* connection = schwabConnection(parent);
    auto* auth = connection ? connection->authService() : nullptr;
    auto* store = windowFeatureState(parent);
    // The factory runs later, when the view is shown, and holds the connection as a raw pointer,
    // so the connection must still exist then.
    auto factory = [connection, auth]() -> std::shared_ptr<LiveSimulationStudioViewModel> {
        // A null result leaves the store's slot empty, so the view keeps its loading page and the
        // next showing tries again.
        if (!auth) {
            return nullptr;
        }
        return std::make_shared<LiveSimulationStudioViewModel>(LiveSimulationStudioDependencies::standard(connection));
    };
    auto* studio = new LiveSimulationStudioView(store, std::move(factory));
    auto* gate = new SchwabConnectionGate(QStringLiteral("Live Simulation"), SchwabRequirement::required, studio, auth,
                                          connection ? &connection->browserSession() : nullptr,
                                          connection ? &connection->clock() : nullptr, parent);
    gate->setObjectName(QStringLiteral("liveSimulationGate"));
    return gate;
}

LiveSimulationStudioViewModel* LiveSimulationStudioView::studio() const {
    return m_attached.data();
}

QDialog* LiveSimulationStudioView::optimizationDialog() const {
    return m_optimizationDialog.data();
}

QDialog* LiveSimulationStudioView::tradesDialog() const {
    return m_tradesDialog.data();
}

// The early return also ends the loop with the dialog's finished signal, which calls this with
// false after any kind of close.
void LiveSimulationStudioView::setShowTradesSheet(bool shown) {
    if (m_showTradesSheet == shown) {
        return;
    }
    m_showTradesSheet = shown;
    syncTradesSheet();
}

void LiveSimulationStudioView::syncTradesSheet() {
    // The flag alone is not enough: without a studio there are no trades to list, so the sheet is
    // dismissed even if it was asked for.
    if (!m_showTradesSheet || !m_attached) {
        dismissSheet(m_tradesDialog);
        return;
    }
    if (m_tradesDialog) {
        return;
    }
    auto* dialog = sheetDialog(QStringLiteral("tradesDialog"), tr("Trade History"), {520, 640}, this);
    auto* layout = new QVBoxLayout(dialog);
    auto* sheet = new TradesBottomSheet(m_attached, dialog);
    layout->addWidget(sheet);
    // Done goes through accept, which emits finished, so the button and the window's own close
    // both reach the handler below and reset the flag.
    connect(sheet, &TradesBottomSheet::doneRequested, dialog, &QDialog::accept);
    connect(dialog, &QDialog::finished, this, [this] { setShowTradesSheet(false); });
    m_tradesDialog = dialog;
    // open() returns at once, so the rest of the view keeps running while the sheet is up.
    dialog->open();
}

ParameterOptimizationView* LiveSimulationStudioView::optimizationSheet() const {
    return m_optimizationDialog ? m_optimizationDialog->findChild<ParameterOptimizationView*>() : nullptr;
}

void LiveSimulationStudioView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    prepareStudio();
}

// Does not attach the new studio itself; that is left to the slotChanged handler set up in the
// constructor.
void LiveSimulationStudioView::prepareStudio() {
    if (!m_featureState) {
        return;
    }
    // Made once per window; every later showing reuses it as the user left it.
    if (!m_featureState->liveSimulation()) {
        if (auto holder = m_makeStudio ? m_makeStudio() : nullptr) {
            m_featureState->setLiveSimulation(std::move(holder));
        }
    }
    // Each showing lists the import folder again. Runs imported earlier are
    // applied only when the user imports, never over the inputs on a showing.
    if (m_attached) {
        m_attached->refreshAvailableBacktestImports();
    }
}

// The flag is a latch: from the click until the prepared result is picked up, further requests are
// dropped. Saving happens afterwards, in finishExport.
void LiveSimulationStudioView::startHistoricalExport(HistoricalTradeExportFormat format) {
    if (m_isPreparingExport || !m_attached) {
        return;
    }
    m_isPreparingExport = true;
    syncRunHistory();
    // The view and the studio are both captured as guarded pointers, because either may be
    // destroyed while the coroutine is suspended.
    m_exportTask.start([self = QPointer(this), studio = m_attached,
                        format](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto prepared = co_await studio->prepareHistoricalExport(format);
        // A package already built comes back before the click that asked for
        // it returns; the result is still taken from the event loop, so the
        // export reads as being prepared for the whole click and a second
        // request in it is dropped.
        co_await Concurrency::nextTurn();
        // Must come before any use of the view, which may have gone during the waits above.
        if (token.isCancelled() || !self) {
            co_return;
        }
        // Cleared before success or failure is known, so a failed export can be tried again.
        self->m_isPreparingExport = false;
        self->syncRunHistory();
        // Checked apart from the view, which can outlive the studio it was showing.
        if (!studio) {
            co_return;
        }
        if (!prepared) {
            studio->setStatus(SimulationStatusMessage::failure("Export failed: " + prepared.error().description()));
            co_return;
        }
        self->finishExport(*prepared);
    });
}

void LiveSimulationStudioView::finishExport(const LiveSimStudioKit::HistoricalTradeExportFile& file) {
    const QString path = m_chooseSavePath(this, QString::fromStdString(file.filename), exportFilter(file.format));
    // The save dialog runs its own event loop, so the studio has to be checked again once it
    // returns.
    if (!m_attached) {
        return;
    }
    // An empty path means the user cancelled, which is reported as information and not as a
    // failure.
    if (path.isEmpty()) {
        m_attached->setStatus(SimulationStatusMessage::info("Export cancelled."));
        return;
    }
    // save returns an error text, empty on success; only then does the code go on to report and
    // reveal the file.
    if (const QString error = HistoricalRunExporter::save(path, file); !error.isEmpty()) {
        m_attached->setStatus(SimulationStatusMessage::failure(error.toStdString()));
        return;
    }
    m_attached->setStatus(SimulationStatusMessage::success("Exported " + QFileInfo(path).fileName().toStdString()));
    m_revealer.reveal(QUrl::fromLocalFile(path));
}

// Called on attach and again whenever the inspector changes page, since the form is looked up
// afresh each time and may be absent.
void LiveSimulationStudioView::wireConfigurationForm() {
    auto* form = m_workspace ? m_workspace->inspector()->configurationForm() : nullptr;
    if (!form) {
        return;
    }
    // Export goes to the view, which owns the latch and the save dialog, while the requests below
    // go straight to the studio.
    connect(form, &LiveSimConfigurationForm::exportRequested, this, &LiveSimulationStudioView::startHistoricalExport);
    QPointer<LiveSimulationStudioViewModel> studio(m_attached);
    connect(form, &LiveSimConfigurationForm::importBacktestsRequested, this, [studio] {
        if (studio) {
            studio->importBacktests();
        }
    });
    connect(form, &LiveSimConfigurationForm::pathClearanceABRequested, this, [studio] {
        if (studio) {
            studio->runPathClearanceAB();
        }
    });
    connect(form, &LiveSimConfigurationForm::pathClearanceABStopRequested, this, [studio] {
        if (studio) {
            studio->stopPathClearanceAB();
        }
    });
    // A form that has just appeared has not seen earlier changes, so the current export and import
    // state is pushed into it.
    syncRunHistory();
}

void LiveSimulationStudioView::syncRunHistory() {
    auto* form = m_workspace ? m_workspace->inspector()->configurationForm() : nullptr;
    if (!form || !m_attached) {
        return;
    }
    form->setPreparingExport(m_isPreparingExport);
    // A missing import status is passed on as an empty string.
    form->setBacktestImportState(static_cast<std::size_t>(m_attached->availableBacktestImports().size()),
                                 m_attached->isImportingBacktest(), m_attached->importStatus().value_or(QString()));
}

void LiveSimulationStudioView::attach(LiveSimulationStudioViewModel* studio) {
    // Keeps the workspace and any open sheets when the store announces the studio already shown.
    if (m_attached == studio) {
        return;
    }
    if (m_attached) {
        // Drops only the old studio's connections to this view; left in place, its signals would
        // go on driving pages and sheets that now belong to the new one.
        disconnect(m_attached, nullptr, this, nullptr);
    }
    // Both sheets were built around the old studio, so they go before the switch.
    delete m_optimizationDialog;
    delete m_tradesDialog;
    // Deleting a dialog emits no finished signal, so the flag is reset by hand. Left true, the
    // next setShowTradesSheet(true) would see no change and open nothing.
    m_showTradesSheet = false;
    if (m_workspace) {
        m_stack->removeWidget(m_workspace);
        delete m_workspace;
    }
    // Set before the wiring below, because wireConfigurationForm, selectContent and
    // syncOptimizationSheet all read it.
    m_attached = studio;
    m_workspace = new LiveSimMacWorkspace(studio, this);
    m_stack->addWidget(m_workspace);
    connect(studio, &LiveSimulationStudioViewModel::initializationChanged, this,
            &LiveSimulationStudioView::selectContent);
    connect(studio, &LiveSimulationStudioViewModel::showOptimizationChanged, this,
            &LiveSimulationStudioView::syncOptimizationSheet);
    connect(studio, &LiveSimulationStudioViewModel::importsChanged, this, &LiveSimulationStudioView::syncRunHistory);
    connect(m_workspace->inspector(), &LiveSimMacInspector::pageChanged, this,
            &LiveSimulationStudioView::wireConfigurationForm);
    connect(m_workspace, &LiveSimMacWorkspace::tradeHistoryRequested, this, [this] { setShowTradesSheet(true); });
    wireConfigurationForm();
    selectContent();
    // The studio outlives its views in the store, so its optimization flag may already be set; the
    // sheet then opens straight away.
    syncOptimizationSheet();
}

// Runs again on each initializationChanged, so a storage error that appears after attaching still
// replaces the workspace. The workspace is created together with the attachment, so it exists by
// the last branch.
void LiveSimulationStudioView::selectContent() {
    if (!m_attached) {
        m_stack->setCurrentWidget(m_loading);
    } else if (const auto& error = m_attached->storageError()) {
        m_unavailableText->setText(*error);
        m_stack->setCurrentWidget(m_unavailable);
    } else {
        m_stack->setCurrentWidget(m_workspace);
    }
}

// The studio's flag decides, not the dialog. A user's close sets that flag to false, and
// showOptimizationChanged then leads back here to dismiss the sheet, possibly still inside the
// dialog's finished signal.
void LiveSimulationStudioView::syncOptimizationSheet() {
    auto* studio = m_attached.data();
    const bool shown = studio && studio->showOptimization();
    if (!shown) {
        // Closing the sheet ends its run; nothing would read the progress.
        dismissSheet(m_optimizationDialog);
        return;
    }
    if (m_optimizationDialog) {
        return;
    }
    auto* dialog = sheetDialog(QStringLiteral("optimizationDialog"), tr("Parameter Optimization"), {560, 640}, this);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    // Read once when the sheet is built; a sheet opened later reads the symbol, timeframe and
    // dates anew.
    const ParameterOptimizationView::Selection selection{QString::fromStdString(studio->selectedSymbol()),
                                                         studio->timeframe(), studio->historicalStartDate(),
                                                         studio->historicalEndDate()};
    QPointer<LiveSimulationStudioViewModel> guarded(studio);
    auto* sheet = new ParameterOptimizationView(
        selection,
        [guarded](LiveSimKit::ParameterGrid grid, LiveSimKit::ExperimentScoringRule rule) {
            // With the studio gone, an already finished stream is returned, so a reader meets its
            // end instead of waiting for progress that cannot come.
            if (!guarded) {
                auto empty = LiveSimKit::makeSimStream<LiveSimKit::OptimizationProgress>();
                empty->finish();
                return empty;
            }
            return guarded->runParameterOptimization(std::move(grid), rule);
        },
        [guarded](const LiveSimKit::OptimizationResult& result) {
            if (guarded) {
                guarded->applyOptimalConfig(result);
            }
        },
        [guarded] {
            if (guarded) {
                guarded->cancelParameterOptimization();
            }
        },
        dialog);
    layout->addWidget(sheet);
    // reject emits finished, so the sheet's own close button takes the same path as closing the
    // window.
    connect(sheet, &ParameterOptimizationView::closeRequested, dialog, &QDialog::reject);
    // However the dialog closes, the studio's flag follows.
    connect(dialog, &QDialog::finished, this, [guarded] {
        if (guarded) {
            guarded->setShowOptimization(false);
        }
    });
    m_optimizationDialog = dialog;
    dialog->open();
}

} // namespace Corvak

#include "moc_LiveSimulationStudioView.cpp"
