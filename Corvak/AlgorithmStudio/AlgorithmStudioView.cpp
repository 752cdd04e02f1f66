/*
 * Ties the studio's browser, documents and inspector to one selection and to the coordinator's
 * records. A handler that changes the selection copies it, alters the copy and passes it to
 * applySelection(), which stores it, updates the browser and the pane picker, starts loading the
 * run's files if needed and redraws. Record lists are read again when the coordinator signals
 * progress, and refreshDocument() then hands the current values to the visible document and the
 * inspector. File loading runs on a worker, and a result is applied only if its task was not
 * cancelled and the view still exists.
 */
#include "Corvak/AlgorithmStudio/AlgorithmStudioView.h"

#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "Corvak/AlgorithmStudio/AlgorithmLaunchSheet.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunDocumentView.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioBrowser.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioDocuments.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioInspector.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioSettingsView.h"
#include "Corvak/AlgorithmStudio/StudioParts.h"
#include "PeloxDesignSystem/SegmentedTabBar.h"
#include "platform/Concurrency/RunOnWorker.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Corvak {

using namespace AlgorithmStudioKit;
using namespace Symbols::Literals;

namespace {

// A tab's index is cast to StudioPane and back, so the order here must follow the enumeration's
// values: the title at index 1 has to belong to the pane whose value is 1.
constexpr std::array<const char*, 5> paneTitles{"Runs", "Compare", "Reports", "Research", "Settings"};

std::optional<QString> chooseStudyFolder(QWidget* parent) {
    const auto folder = QFileDialog::getExistingDirectory(parent, QStringLiteral("Open Stock Study"));
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

// Reads all records of one kind, latest creation date first. A failed fetch gives an empty list,
// so callers treat it as having no records.
template <typename Record>
std::vector<ObjectStore::Ref<Record>> newestFirst(ObjectStore::Context& context) {
    auto records =
        context.fetch(ObjectStore::FetchDescriptor<Record>().sortedBy(&Record::createdAt, ObjectStore::SortOrder::reverse));
    return records ? std::move(*records) : std::vector<ObjectStore::Ref<Record>>{};
}

// Keeps the order of the records, so the selection receives the ids newest first, as the lists
// show them.
template <typename Ref>
std::vector<ObjectStore::Uuid> idsOf(const std::vector<Ref>& records) {
    std::vector<ObjectStore::Uuid> ids;
    for (const auto& record : records) ids.push_back(record->id);
    return ids;
}

// A run without stored summary data has no summary. The stored bytes are decoded on every call,
// and nothing is cached here.
std::optional<AlgorithmRunSummary> summaryOf(const AlgorithmRunRecord& run) {
    if (!run.summaryData) return std::nullopt;
    return decodeRunSummary(run.summaryData->view());
}

std::optional<AlgorithmComparisonSummary> summaryOf(const AlgorithmComparisonRecord& comparison) {
    if (!comparison.comparisonData) return std::nullopt;
    return decodeComparisonSummary(comparison.comparisonData->view());
}

} // namespace

// The order matters: the widgets are made first, then the connections, and the records are read
// and applied last, when every part that applySelection() and refreshDocument() touch exists.
AlgorithmStudioView::AlgorithmStudioView(std::shared_ptr<AlgorithmRunCoordinator> coordinator, FolderChooser chooseStudy,
                                         QWidget* parent)
    : QWidget(parent), m_coordinator(std::move(coordinator)),
      m_chooseStudy(chooseStudy ? std::move(chooseStudy) : chooseStudyFolder) {
    setObjectName(QStringLiteral("algorithmStudio"));
    setWindowTitle(QStringLiteral("Algorithm Studio"));
    auto& studio = *m_coordinator;
    m_selection.pane = studio.selectedPane();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("studioToolbar"));
    buildToolbar(bar);
    layout->addWidget(bar);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    m_browser = new AlgorithmStudioBrowser(studio, this);
    m_browser->setFixedWidth(260);
    body->addWidget(m_browser);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    body->addWidget(divider);
    m_documents = new QStackedWidget(this);
    m_documents->setObjectName(QStringLiteral("studioDocument"));
    m_runDocument = new AlgorithmRunDocumentView(m_documents);
    m_comparisonDocument = new AlgorithmComparisonDocumentView(studio, m_documents);
    m_reportsDocument = new AlgorithmReportsDocumentView(m_documents);
    m_researchDocument = new AlgorithmResearchDocumentView(m_documents);
    m_settingsView = new AlgorithmStudioSettingsView(studio, {}, m_documents);
    for (QWidget* document : std::initializer_list<QWidget*>{m_runDocument, m_comparisonDocument, m_reportsDocument,
                                                             m_researchDocument, m_settingsView})
        m_documents->addWidget(document);
    body->addWidget(m_documents, 1);
    m_inspector = new AlgorithmStudioInspector(studio, this);
    m_inspector->setMinimumWidth(260);
    m_inspector->setMaximumWidth(440);
    body->addWidget(m_inspector);
    layout->addLayout(body, 1);

    connect(m_browser, &AlgorithmStudioBrowser::selectionChanged, this, [this](std::optional<AlgorithmStudioItem> item) {
        // The handler changes a copy, because applySelection() compares it with m_selection to see
        // whether anything moved. Changing the member directly would make every change look like
        // none.
        auto next = m_selection;
        next.select(item);
        applySelection(next);
    });
    connect(m_browser, &AlgorithmStudioBrowser::regenerateReport, this, &AlgorithmStudioView::regenerate);
    connect(m_browser, &AlgorithmStudioBrowser::continueStockResearch, this, &AlgorithmStudioView::continueStudy);
    connect(m_runDocument, &AlgorithmRunDocumentView::continueStockResearch, this, [this](StockResearchStage stage) {
        if (const auto run = selectedRun()) continueStudy(*run, stage);
    });
    connect(m_inspector, &AlgorithmStudioInspector::regenerateReport, this, &AlgorithmStudioView::regenerate);
    connect(m_reportsDocument, &AlgorithmReportsDocumentView::regenerateReport, this, &AlgorithmStudioView::regenerate);
    connect(&studio, &AlgorithmRunCoordinator::selectedPaneChanged, this, [this] {
        auto next = m_selection;
        next.choosePane(m_coordinator->selectedPane());
        applySelection(next);
    });
    connect(&studio, &AlgorithmRunCoordinator::activeRunIDChanged, this, [this] {
        // The records are read first, so that a run just created is already in m_runs when the
        // selection moves to it. selectedRun() would not find it otherwise.
        reloadRecords();
        auto next = m_selection;
        next.activeRunChanged(m_coordinator->activeRunID());
        applySelection(next);
    });
    connect(&studio, &AlgorithmRunCoordinator::isRunningChanged, this, [this] {
        updateRunningControls();
        reloadRecords();
    });
    // The coordinator changes records as a run proceeds (status, progress,
    // report paths) and says so through its status and live lists; the
    // records are read again once per turn of the event loop.
    for (auto signal : {&AlgorithmRunCoordinator::statusMessageChanged, &AlgorithmRunCoordinator::activeEventsChanged})
        connect(&studio, signal, this, [this] {
            // The flag folds a burst of signals into one reading: ten events arriving in the same
            // turn start one timer and cause one reload.
            if (m_refreshQueued) return;
            m_refreshQueued = true;
            QTimer::singleShot(0, this, [this] {
                // Cleared before the reload, so that a signal raised while the records are being
                // read can queue the next one.
                m_refreshQueued = false;
                reloadRecords();
            });
        });
    connect(&studio, &AlgorithmRunCoordinator::settingsChanged, this, [this] {
        // The Research document and its inspector page both derive from the checkout path, so an
        // open Research pane is redrawn. The settings pane listens to the coordinator by itself.
        if (m_selection.pane == StudioPane::research) refreshDocument();
        refreshConfigPaths();
    });

    m_coordinator->saveRedactedRunRecords();
    m_runs = newestFirst<AlgorithmRunRecord>(studio.modelContext());
    m_comparisons = newestFirst<AlgorithmComparisonRecord>(studio.modelContext());
    m_browser->setRecords(m_runs, m_comparisons);
    // The starting selection is worked out from the loaded lists, and an active run is applied
    // last so that it has the final say.
    auto first = m_selection;
    first.runsChanged(idsOf(m_runs), studio.activeRunID());
    first.comparisonsChanged(idsOf(m_comparisons));
    if (const auto active = studio.activeRunID()) first.activeRunChanged(active);
    // The current selection is blanked except for its pane, so applySelection() sees a difference
    // as soon as the lists gave it a run or a comparison to select, and fills every part of the
    // view.
    m_selection = StudioSelection{std::nullopt, std::nullopt, std::nullopt, first.pane};
    applySelection(first);
    // With no runs and no comparisons the selection can equal the blank one, and applySelection()
    // returns at once. On the Runs pane this call then draws the empty state.
    updateRunningControls();
    refreshConfigPaths();
}

void AlgorithmStudioView::refreshConfigPaths() {
    // Keyed by the checkout path: a newer path cancels the older listing.
    const auto repository = m_coordinator->settings().algorithmsRepositoryPath;
    // settingsChanged covers all settings, so a change to the Python path, for example, ends here
    // without a new listing.
    if (repository == m_configRepository) return;
    m_configRepository = repository;
    // The task holds its own share of the coordinator and not the view, so the coordinator stays
    // alive for as long as the listing uses it.
    m_configTask.start([coordinator = m_coordinator](Concurrency::CancellationToken) -> QCoro::Task<> {
        co_await coordinator->refreshConfigPaths();
    });
}

AlgorithmStudioView::~AlgorithmStudioView() {
    // The sheet is a child and would otherwise go in QWidget's destructor, after this class's
    // members, among them the share of the coordinator it was given. A sheet that was closed has
    // deleted itself, and the pointer is then null.
    delete m_sheet.data();
}

void AlgorithmStudioView::buildToolbar(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    m_panePicker = new PeloxDesignSystem::SegmentedTabBar(bar);
    m_panePicker->setObjectName(QStringLiteral("workspacePicker"));
    m_panePicker->setAccessibleName(QStringLiteral("Workspace"));
    m_panePicker->setDrawBase(false);
    // Every pane's title in full, never behind scroll arrows.
    m_panePicker->setUsesScrollButtons(false);
    for (const auto* title : paneTitles) m_panePicker->addTab(QString::fromUtf8(title));
    m_panePicker->setCurrentIndex(static_cast<int>(m_coordinator->selectedPane()));
    // Connected after the tabs are added and the index is set. The first tab added to a bar
    // becomes current and emits this signal, which would overwrite the coordinator's remembered
    // pane with the first one.
    connect(m_panePicker, &QTabBar::currentChanged, this, [this](int index) {
        // Qt reports -1 when no tab is current, and the clamp turns that into the first pane.
        const auto pane = static_cast<StudioPane>(std::max(index, 0));
        // The picker does not change the selection itself. It sets the coordinator's pane, whose
        // signal leads to applySelection(), so a pane chosen elsewhere takes the same route.
        if (pane != m_coordinator->selectedPane()) m_coordinator->setSelectedPane(pane);
    });
    row->addWidget(m_panePicker);
    row->addStretch(1);

    // A push button with a menu keeps room for its menu mark beside the
    // text, so the title reads whole.
    m_stockMenu = new QPushButton(QStringLiteral("Stock AutoResearch\u2026"), bar);
    m_stockMenu->setObjectName(QStringLiteral("stockResearchMenu"));
    m_stockMenu->setToolTip(QStringLiteral("Run stock AutoResearch or open a saved study"));
    auto* menu = new QMenu(m_stockMenu);
    menu->addAction(QStringLiteral("New Stock Research Operation\u2026"),
                    [this] { showLaunchSheet(AlgorithmLaunchKind::stockResearch); });
    menu->addAction(QStringLiteral("Open Stock Study\u2026"), this, &AlgorithmStudioView::openStockStudy);
    m_stockMenu->setMenu(menu);
    row->addWidget(m_stockMenu);

    // Adds each button to the row as it makes it, so the order of the calls below is the order on
    // the toolbar.
    const auto button = [&](const QString& text, const char* name, const QString& help) {
        auto* made = new QPushButton(text, bar);
        made->setObjectName(QString::fromUtf8(name));
        made->setToolTip(help);
        row->addWidget(made);
        return made;
    };
    m_doctor = button(QStringLiteral("Run Doctor"), "runDoctorAction", QStringLiteral("Check the environment (Ctrl+Shift+D)"));
    connect(m_doctor, &QPushButton::clicked, m_coordinator.get(), &AlgorithmRunCoordinator::runDoctorInBackground);
    auto* doctorShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), this);
    connect(doctorShortcut, &QShortcut::activated, this, [this] {
        // The shortcut belongs to the whole view and not to the button, so hiding or disabling the
        // button does not stop it. It has to test for a run itself.
        if (!m_coordinator->isRunning()) m_coordinator->runDoctorInBackground();
    });
    m_fetch = button(QStringLiteral("Fetch Candles\u2026"), "fetchCandlesAction", QStringLiteral("Fetch candles"));
    connect(m_fetch, &QPushButton::clicked, this, [this] { showLaunchSheet(AlgorithmLaunchKind::fetchCandles); });
    m_backtest = button(QStringLiteral("Run Backtest\u2026"), "runBacktestAction", QStringLiteral("Run a backtest"));
    connect(m_backtest, &QPushButton::clicked, this, [this] { showLaunchSheet(AlgorithmLaunchKind::backtest); });
    m_cancel = button(QStringLiteral("Cancel Run"), "cancelRunAction", QStringLiteral("Cancel the running job"));
    connect(m_cancel, &QPushButton::clicked, this, &AlgorithmStudioView::cancelRun);
    row->addSpacing(12);
    // The inspector toggle shows its symbol alone, as the Account tables' does,
    // so the toolbar fits the section of a laptop window; its words are its
    // accessible name and its tooltip.
    m_inspectorToggle = button(QString(), "inspectorToggle", QStringLiteral("Hide Inspector (Ctrl+Alt+I)"));
    m_inspectorToggle->setAccessibleName(QStringLiteral("Hide Inspector"));
    refreshInspectorToggleIcon();
    // Shared by the button and the shortcut. isVisibleTo(this) asks whether the inspector would
    // show when the view does, so the answer is right even while the studio itself is hidden,
    // where isVisible() would be false.
    const auto toggle = [this] {
        m_inspector->setVisible(!m_inspector->isVisibleTo(this));
        const bool shown = m_inspector->isVisibleTo(this);
        // The name states what the next click does: Hide while the inspector is shown and Show
        // while it is hidden. The tooltip is built from it, so the two agree.
        m_inspectorToggle->setAccessibleName(shown ? QStringLiteral("Hide Inspector") : QStringLiteral("Show Inspector"));
        m_inspectorToggle->setToolTip(m_inspectorToggle->accessibleName() + QStringLiteral(" (Ctrl+Alt+I)"));
    };
    connect(m_inspectorToggle, &QPushButton::clicked, this, toggle);
    auto* inspectorShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I), this);
    connect(inspectorShortcut, &QShortcut::activated, this, toggle);
}

// The colour is drawn into the icon when it is made, so a new palette needs a new icon.
void AlgorithmStudioView::refreshInspectorToggleIcon() {
    m_inspectorToggle->setIcon(Symbols::icon("sidebar.right"_symbol, palette().color(QPalette::ButtonText)));
}

void AlgorithmStudioView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A palette change can reach the widget before the toolbar is built, hence the test of the
    // pointer.
    if (event->type() == QEvent::PaletteChange && m_inspectorToggle) refreshInspectorToggleIcon();
}

bool AlgorithmStudioView::isInspectorPresented() const {
    return m_inspector->isVisibleTo(this);
}

// Replaces both lists and lets the selection adjust to them, for instance when a selected record
// is no longer there. The browser gets the lists before the selection, so that the selected item
// is among its rows.
void AlgorithmStudioView::reloadRecords() {
    auto& context = m_coordinator->modelContext();
    m_runs = newestFirst<AlgorithmRunRecord>(context);
    m_comparisons = newestFirst<AlgorithmComparisonRecord>(context);
    m_browser->setRecords(m_runs, m_comparisons);
    auto next = m_selection;
    next.runsChanged(idsOf(m_runs), m_coordinator->activeRunID());
    next.comparisonsChanged(idsOf(m_comparisons));
    applySelection(next);
    // The records' own fields (status, progress, report paths) may have moved
    // while the selection stayed.
    if (next == m_selection) {
        m_browser->setSelection(m_selection.browserSelection);
        loadSnapshotIfNeeded();
        refreshDocument();
    }
}

void AlgorithmStudioView::applySelection(const StudioSelection& next) {
    // Besides saving work, this ends the loops: the coordinator, the browser and the picker report
    // changes that were made from here, and an equal selection stops at this line.
    if (next == m_selection) return;
    // Stored before anyone is told. setSelectedPane() can call back into this view at once, and
    // that handler must start from the new selection, not the old one.
    m_selection = next;
    m_browser->setSelection(m_selection.browserSelection);
    if (m_coordinator->selectedPane() != m_selection.pane) m_coordinator->setSelectedPane(m_selection.pane);
    m_panePicker->setCurrentIndex(static_cast<int>(m_selection.pane));
    // Comes before the redraw, so that a snapshot belonging to another run is already gone when
    // the document is filled.
    loadSnapshotIfNeeded();
    refreshDocument();
}

// Looks the id up in the current list, so the result is a record from the last reading. An absent
// id equals no record's id and gives no run.
std::optional<RunRef> AlgorithmStudioView::selectedRun() const {
    for (const auto& run : m_runs)
        if (run->id == m_selection.selectedRunID) return run;
    return std::nullopt;
}

std::optional<ComparisonRef> AlgorithmStudioView::selectedComparison() const {
    for (const auto& comparison : m_comparisons)
        if (comparison->id == m_selection.selectedComparisonID) return comparison;
    return std::nullopt;
}

// Called after every selection change and every reload, so most of its work is deciding that
// nothing has to be read. The key stands for the run and the state of its files, and a load starts
// when it differs from the last one asked for.
void AlgorithmStudioView::loadSnapshotIfNeeded() {
    const auto run = selectedRun();
    if (!run) {
        // Forgetting the key makes the same run load again when it is next selected. Cancelling
        // keeps a load still under way from putting its snapshot back.
        m_loadingKey.reset();
        m_snapshotTask.cancel();
        m_snapshot.reset();
        return;
    }
    const auto key = runArtifactsKey(**run);
    if (key == m_loadingKey) return;
    // Set when the load starts and not when it ends, so that further reloads with an equal key do
    // not start it again in the meantime.
    m_loadingKey = key;
    // A snapshot of another run goes at once; one of the same run stays on
    // screen while its newer state loads.
    if (m_snapshot && m_snapshot->key.runID != key.runID) m_snapshot.reset();
    m_snapshotTask.start([this, key, self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        // The work holds a copy of the key and nothing of the view, so the worker thread touches
        // no widget and does not mind the view being closed.
        auto work = [key] { return RunArtifactsSnapshot::load(key); };
        auto loaded = co_await Concurrency::runOnWorker(std::move(work));
        // A key change cancelled this task: its result is dropped.
        if (token.isCancelled() || !self || !loaded) co_return;
        // Back from the worker, the snapshot is stored first, because refreshDocument() reads the
        // member. The signal comes last, when the page already shows the new files.
        m_snapshot = std::move(*loaded);
        refreshDocument();
        emit snapshotApplied();
    });
}

QWidget* AlgorithmStudioView::currentDocument() const {
    return m_documents->currentWidget();
}

// Gathers everything once and gives the same values to the document and the inspector, so the two
// sides cannot show different states of a run. Only the document of the current pane is filled;
// the others are filled when their pane is opened.
void AlgorithmStudioView::refreshDocument() {
    const auto run = selectedRun();
    const auto comparison = selectedComparison();
    const std::optional<AlgorithmRunSummary> summary = run ? summaryOf(**run) : std::nullopt;
    const std::optional<AlgorithmComparisonSummary> comparisonSummary =
        comparison ? summaryOf(**comparison) : std::nullopt;
    std::optional<RunArtifactsSnapshot> snapshot;
    // The run id is compared again here, so a snapshot is never shown under a run it was not read
    // for. The page is drawn without file contents until the right one arrives.
    if (run && m_snapshot && m_snapshot->key.runID == (*run)->id) snapshot = m_snapshot;
    // The snapshot's events and the live ones are passed with both the selected and the active
    // run's id, so that the live list can be told apart from the history of another run. Without a
    // snapshot the first list is empty.
    const auto events = displayedEvents(snapshot ? snapshot->events : std::vector<AlgorithmEvent>{},
                                        m_coordinator->activeEvents(), m_selection.selectedRunID,
                                        m_coordinator->activeRunID());

    switch (m_selection.pane) {
    case StudioPane::runs:
        if (run) {
            m_runDocument->show(**run, summary, snapshot, events, m_coordinator->isRunning());
            m_documents->setCurrentWidget(m_runDocument);
        } else {
            // Built anew on each refresh, since its words depend on whether there are any runs and
            // its buttons on whether one is in progress. Deleting the old page also removes it
            // from the stack.
            delete m_emptyRuns;
            // The five actions on two centred rows (running a job, then stock
            // research), so the empty state fits the pane of a laptop window.
            auto* actions = new QWidget;
            auto* rows = new QVBoxLayout(actions);
            rows->setContentsMargins(0, 0, 0, 0);
            auto* jobRow = new QHBoxLayout;
            auto* stockRow = new QHBoxLayout;
            for (auto* row : {jobRow, stockRow}) {
                row->addStretch(1);
                rows->addLayout(row);
            }
            const bool running = m_coordinator->isRunning();
            // Counts the buttons made so far to choose their row. Doctor, Fetch and Backtest see
            // 0, 1 and 2 and go to the first row; the two stock actions see 3 and 4 and go to the
            // second. A new action placed before these shifts the split.
            int added = 0;
            const auto add = [&](const QString& text, const char* name, std::function<void()> action) {
                auto* made = new QPushButton(text, actions);
                made->setObjectName(QString::fromUtf8(name));
                made->setEnabled(!running);
                connect(made, &QPushButton::clicked, this, std::move(action));
                (added++ < 3 ? jobRow : stockRow)->addWidget(made);
            };
            add(QStringLiteral("Run Doctor"), "emptyRunDoctor", [this] { m_coordinator->runDoctorInBackground(); });
            add(QStringLiteral("Fetch Candles\u2026"), "emptyFetchCandles",
                [this] { showLaunchSheet(AlgorithmLaunchKind::fetchCandles); });
            add(QStringLiteral("Run Backtest\u2026"), "emptyRunBacktest",
                [this] { showLaunchSheet(AlgorithmLaunchKind::backtest); });
            add(QStringLiteral("Stock AutoResearch\u2026"), "emptyStockResearch",
                [this] { showLaunchSheet(AlgorithmLaunchKind::stockResearch); });
            add(QStringLiteral("Open Stock Study\u2026"), "emptyOpenStudy", [this] { openStockStudy(); });
            // The closing stretch matches the one each row began with, and the buttons between
            // them end up in the middle.
            jobRow->addStretch(1);
            stockRow->addStretch(1);
            const bool none = m_runs.empty();
            m_emptyRuns = studioEmptyState(
                none ? QStringLiteral("No Runs Yet") : QStringLiteral("No Run Selected"), "chart.xyaxis.line"_symbol,
                none ? QStringLiteral("Run Doctor to check the environment, then fetch candles or run a backtest.")
                     : QStringLiteral("Select a run in the list."),
                m_documents, actions);
            m_emptyRuns->setObjectName(QStringLiteral("runsEmptyState"));
            m_documents->addWidget(m_emptyRuns);
            m_documents->setCurrentWidget(m_emptyRuns);
        }
        break;
    case StudioPane::compare:
        m_comparisonDocument->show(m_runs, comparison, comparisonSummary);
        m_documents->setCurrentWidget(m_comparisonDocument);
        break;
    case StudioPane::reports:
        // Without a matching snapshot the page is given no report text for the run, though it
        // still receives the run itself.
        m_reportsDocument->show(run, snapshot ? std::optional(snapshot->reportMarkdown) : std::nullopt, comparison);
        m_documents->setCurrentWidget(m_reportsDocument);
        break;
    case StudioPane::research:
        m_researchDocument->show(m_coordinator->settings().algorithmsRepositoryPath);
        m_documents->setCurrentWidget(m_researchDocument);
        break;
    case StudioPane::settings:
        // This view needs nothing handed in, because it follows the coordinator's signals on its
        // own.
        m_documents->setCurrentWidget(m_settingsView);
        break;
    }
    // The values fill StudioInspectorInputs by position, so their order must match the order of
    // its fields.
    m_inspector->show({m_selection.pane, run, summary, snapshot, events, comparison, comparisonSummary, m_runs});
}

// One sheet at a time: an earlier one that is still open is deleted first. A sheet deletes itself
// on closing, which sets the guarded pointer to null, so the next call has nothing to delete.
void AlgorithmStudioView::showLaunchSheet(AlgorithmLaunchKind kind) {
    delete m_sheet.data();
    auto* sheet = new AlgorithmLaunchSheet(kind, *m_coordinator, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet = sheet;
    sheet->open();
}

void AlgorithmStudioView::openStockStudy() {
    const auto folder = m_chooseStudy(this);
    if (!folder) return;
    m_openTask.start([this, chosen = *folder, self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const auto opened = co_await m_coordinator->openSavedStudy(chosen);
        if (token.isCancelled() || !self || !opened) co_return;
        // The lists are read again before the selection moves, so that the opened study's run can
        // be found by its id.
        reloadRecords();
        auto next = m_selection;
        next.select(AlgorithmStudioItem::run(*opened));
        applySelection(next);
    });
}

void AlgorithmStudioView::cancelRun() {
    m_coordinator->cancelCurrentRun();
    // Set after the cancel call, so this is the message left standing if cancelling set one of its
    // own.
    m_coordinator->setStatusMessage(QStringLiteral("Cancellation requested."));
}

void AlgorithmStudioView::regenerate(const RunRef& run) {
    m_coordinator->regenerateReport(run);
    // Whatever the call has already changed in the record is shown at once; later changes arrive
    // through the coordinator's signals.
    reloadRecords();
}

void AlgorithmStudioView::continueStudy(const RunRef& run, StockResearchStage stage) {
    // The coordinator is told the run and the stage before the sheet is made, since the sheet is
    // given nothing but its kind and the coordinator.
    m_coordinator->continueStockResearch(run, stage);
    showLaunchSheet(AlgorithmLaunchKind::stockResearch);
}

void AlgorithmStudioView::updateRunningControls() {
    const bool running = m_coordinator->isRunning();
    m_stockMenu->setEnabled(!running);
    // While a run is in progress, Cancel Run takes the place of the three
    // launch buttons (none of which can start anything then), so the toolbar
    // is never wider during a run than before it and the window keeps its size.
    for (QWidget* control : std::initializer_list<QWidget*>{m_doctor, m_fetch, m_backtest}) {
        control->setEnabled(!running);
        control->setVisible(!running);
    }
    m_cancel->setVisible(running);
    // The empty state has launch buttons of its own, enabled or not when they are built. Drawing
    // it again brings them in line with the toolbar; a selected run's page is redrawn by the
    // reload that follows the signal.
    if (m_selection.pane == StudioPane::runs && !selectedRun()) refreshDocument();
}

} // namespace Corvak

#include "moc_AlgorithmStudioView.cpp"
