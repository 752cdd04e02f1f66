/*
 * Fills one list with runs and comparisons and keeps a status line under it in step with the
 * coordinator. setRecords stores both vectors and rebuild turns them into rows; a record's row
 * carries its kind and id as item data, which itemOf reads back for the selection, the change
 * handler and the context menu. The flag m_updating mutes the list while the code itself changes
 * it, so that such changes are not reported through selectionChanged. Files are opened and
 * revealed directly, while continuing or regenerating a run leaves as a signal.
 */
#include "Corvak/AlgorithmStudio/AlgorithmStudioBrowser.h"

#include "Corvak/AlgorithmStudio/StudioParts.h"
#include "Corvak/AlgorithmStudio/StudioSymbol.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxDesignSystem/OvalynIconView.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QVBoxLayout>

namespace Corvak {

using namespace AlgorithmStudioKit;
using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

constexpr int kindRole = Qt::UserRole;
// Doubles as the mark of a real record: headers and placeholder texts never set it, and itemOf
// rejects them by its absence.
constexpr int idRole = Qt::UserRole + 1;

PeloxDesignSystem::OvalynIcon kindIcon(AlgorithmRunKind kind) {
    using PeloxDesignSystem::OvalynIcon;
    switch (kind) {
    case AlgorithmRunKind::fetchCandles: return OvalynIcon::arrowCircleDownLine20;
    case AlgorithmRunKind::compareRuns: return OvalynIcon::arrowRightLine20;
    case AlgorithmRunKind::generateReport: return OvalynIcon::fileLine20_633_1392;
    // Takes in the kinds without an icon of their own, so a newly added kind still gets one.
    default: return OvalynIcon::activityLine20;
    }
}

QWidget* headerRow(const QString& title, QWidget* parent) {
    return studioLabel(title, FontRole::subheadline, ColorRole::secondaryText, parent);
}

// Reads the record once and follows no later change, so a new status or progress value appears
// when rebuild makes the row again.
QWidget* runRow(const AlgorithmRunRecord& run, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("runRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 4, 6, 4);
    const auto kind = runKindFromStored(run.runKindRaw);
    auto* icon = new PeloxDesignSystem::OvalynIconView(kindIcon(kind), PeloxDesignSystem::OvalynIconSize::regular, {},
                                                       studioText(title(kind)), false, row);
    layout->addWidget(icon, 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    auto* name = studioLabel(QString::fromStdString(run.title), FontRole::body, ColorRole::primaryText, row);
    name->setWordWrap(false);
    lines->addWidget(name);
    auto* detail = new QHBoxLayout;
    detail->setSpacing(6);
    const auto status = runStatusFromStored(run.statusRaw);
    detail->addWidget(runStatusLabel(status, row));
    if (run.symbol && !run.symbol->empty())
        detail->addWidget(studioLabel(QString::fromStdString(*run.symbol), FontRole::caption, ColorRole::secondaryText, row));
    detail->addWidget(studioLabel(studioDateTime(run.createdAt), FontRole::caption, ColorRole::secondaryText, row));
    detail->addStretch(1);
    lines->addLayout(detail);
    // A progress value left on a run that is no longer running is ignored.
    if (status == AlgorithmRunStatus::running && run.progressValue) {
        auto* progress = new QProgressBar(row);
        progress->setObjectName(QStringLiteral("runProgress"));
        progress->setAccessibleName(QStringLiteral("Progress"));
        progress->setRange(0, 1000);
        // QProgressBar counts in whole numbers, so the fraction is scaled to thousandths: 0.4567
        // gives 456. The clamp turns 1.2 into 1000, as the bar ignores a value outside its range.
        progress->setValue(static_cast<int>(std::clamp(*run.progressValue, 0.0, 1.0) * 1000));
        progress->setTextVisible(false);
        progress->setMaximumHeight(6);
        lines->addWidget(progress);
    }
    layout->addLayout(lines, 1);
    return row;
}

QWidget* comparisonRow(const AlgorithmComparisonRecord& comparison, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("comparisonRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(new StudioSymbol("arrow.left.arrow.right"_symbol, ColorRole::brandAccent, 18, row), 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(studioLabel(QString::fromStdString(comparison.title), FontRole::body, ColorRole::primaryText, row));
    lines->addWidget(studioLabel(studioDateTime(comparison.updatedAt), FontRole::caption, ColorRole::secondaryText, row));
    layout->addLayout(lines, 1);
    return row;
}

// Gives nothing for a null item, a header or a text that is not a valid id, so callers can pass on
// whatever the list returns, such as the null from itemAt beside the rows.
std::optional<AlgorithmStudioItem> itemOf(const QListWidgetItem* item) {
    if (!item || !item->data(idRole).isValid()) return std::nullopt;
    const auto id = ObjectStore::Uuid::fromString(item->data(idRole).toString().toStdString());
    if (!id) return std::nullopt;
    return AlgorithmStudioItem{static_cast<AlgorithmStudioItem::Kind>(item->data(kindRole).toInt()), *id};
}

// The actions run after this function has returned, so they hold copies of the paths and not
// references into the record. A report without a path gets no entry.
void addFileActions(QMenu& menu, const std::string& folder, const std::optional<std::string>& markdown,
                    const std::optional<std::string>& pdf) {
    menu.addAction(QStringLiteral("Show in File Manager"), [folder] { revealStoredPath(folder); });
    if (markdown) menu.addAction(QStringLiteral("Open Markdown Report"), [path = *markdown] { openStoredPath(path); });
    if (pdf) menu.addAction(QStringLiteral("Open PDF Report"), [path = *pdf] { openStoredPath(path); });
}

} // namespace

AlgorithmStudioBrowser::AlgorithmStudioBrowser(AlgorithmRunCoordinator& coordinator, QWidget* parent)
    : QWidget(parent), m_coordinator(coordinator), m_list(new QListWidget(this)) {
    setObjectName(QStringLiteral("studioBrowser"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_list->setObjectName(QStringLiteral("studioBrowserList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setFrameShape(QFrame::NoFrame);
    PeloxComponents::useSoftSelection(m_list);
    layout->addWidget(m_list, 1);

    m_statusBar = new QWidget(this);
    m_statusBar->setObjectName(QStringLiteral("studioStatusBar"));
    auto* bar = new QHBoxLayout(m_statusBar);
    bar->setContentsMargins(12, 8, 12, 8);
    bar->setSpacing(8);
    m_busy = new QProgressBar(m_statusBar);
    m_busy->setRange(0, 0);
    m_busy->setMaximumWidth(40);
    m_busy->setMaximumHeight(8);
    m_busy->setTextVisible(false);
    bar->addWidget(m_busy);
    m_idle = new StudioSymbol("checkmark.circle"_symbol, ColorRole::secondaryText, 14, m_statusBar);
    bar->addWidget(m_idle);
    m_status = studioLabel({}, FontRole::caption, ColorRole::secondaryText, m_statusBar);
    m_status->setObjectName(QStringLiteral("studioStatusMessage"));
    bar->addWidget(m_status, 1);
    layout->addWidget(m_statusBar);

    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
        if (m_updating) return;
        // A move to no item, or to one without an id, emits nothing, so a listener does not learn
        // from this signal that the selection has gone.
        if (const auto item = itemOf(current)) emit selectionChanged(item);
    });
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        if (const auto item = itemOf(m_list->itemAt(point))) {
            auto* menu = contextMenu(*item, this);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            // The list is a scroll area and reports the point in viewport coordinates. itemAt
            // takes it as it is, and the viewport, not the list, has to map it to the screen.
            menu->popup(m_list->viewport()->mapToGlobal(point));
        }
    });
    connect(&m_coordinator, &AlgorithmRunCoordinator::isRunningChanged, this, &AlgorithmStudioBrowser::updateStatusBar);
    connect(&m_coordinator, &AlgorithmRunCoordinator::statusMessageChanged, this,
            &AlgorithmStudioBrowser::updateStatusBar);
    rebuild();
    updateStatusBar();
}

void AlgorithmStudioBrowser::setRecords(const std::vector<RunRef>& runs, const std::vector<ComparisonRef>& comparisons) {
    m_runs = runs;
    m_comparisons = comparisons;
    rebuild();
}

std::optional<AlgorithmStudioItem> AlgorithmStudioBrowser::selection() const {
    return itemOf(m_list->currentItem());
}

// Selects without emitting selectionChanged. An empty item, or one that has no row, leaves nothing
// selected.
void AlgorithmStudioBrowser::setSelection(std::optional<AlgorithmStudioItem> item) {
    m_updating = true;
    QListWidgetItem* target = nullptr;
    // The item is tested first because itemOf gives an empty optional for a header, and two empty
    // optionals are equal. Without the test, a request to select nothing would make a header or
    // placeholder row the current one.
    for (int row = 0; item && row < m_list->count(); ++row)
        if (itemOf(m_list->item(row)) == item) target = m_list->item(row);
    m_list->setCurrentItem(target);
    if (!target) m_list->clearSelection();
    m_updating = false;
}

void AlgorithmStudioBrowser::rebuild() {
    // Taken before clear, which drops the items and their data. The same record is selected again
    // even if its row has moved; if it is gone, nothing is selected and no signal is sent.
    const auto selected = selection();
    m_updating = true;
    m_list->clear();
    // Adds a header or placeholder, kept out of selection by having no flags. The item has to be
    // in the list before setItemWidget, which also hands the widget to the list; that is why the
    // widgets are made without a parent.
    const auto addStatic = [this](QWidget* widget, const QString& name) {
        auto* item = new QListWidgetItem(m_list);
        item->setFlags(Qt::NoItemFlags);
        widget->setObjectName(name);
        item->setSizeHint(QSize(0, 28));
        m_list->setItemWidget(item, widget);
    };
    const auto addRow = [this](QWidget* widget, AlgorithmStudioItem::Kind kind, const ObjectStore::Uuid& id) {
        auto* item = new QListWidgetItem(m_list);
        item->setData(kindRole, static_cast<int>(kind));
        item->setData(idRole, QString::fromStdString(id.toString()));
        // The list does not size an item by its widget, so the height is set here with 4 pixels to
        // spare: a row of 40 gets 44.
        item->setSizeHint(widget->sizeHint() + QSize(0, 4));
        m_list->setItemWidget(item, widget);
    };
    addStatic(headerRow(QStringLiteral("Runs"), nullptr), QStringLiteral("runsHeader"));
    if (m_runs.empty())
        addStatic(studioLabel(QStringLiteral("No runs yet"), FontRole::body, ColorRole::secondaryText, nullptr),
                  QStringLiteral("noRunsText"));
    for (const auto& run : m_runs) addRow(runRow(*run, nullptr), AlgorithmStudioItem::Kind::run, run->id);
    addStatic(headerRow(QStringLiteral("Comparisons"), nullptr), QStringLiteral("comparisonsHeader"));
    if (m_comparisons.empty())
        addStatic(studioLabel(QStringLiteral("No comparisons yet"), FontRole::body, ColorRole::secondaryText, nullptr),
                  QStringLiteral("noComparisonsText"));
    for (const auto& comparison : m_comparisons)
        addRow(comparisonRow(*comparison, nullptr), AlgorithmStudioItem::Kind::comparison, comparison->id);
    // The flag is a plain bool, not a counter. setSelection raises and lowers it by itself, so the
    // list would not stay muted after that call even if the flag were left set here.
    m_updating = false;
    setSelection(selected);
}

// Finds the record by kind and id; an id that is not in the matching vector gives a menu without
// entries. The menu belongs to the given parent unless the caller arranges an earlier end, as the
// right-click handler does.
QMenu* AlgorithmStudioBrowser::contextMenu(const AlgorithmStudioItem& item, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("browserContextMenu"));
    if (item.kind == AlgorithmStudioItem::Kind::comparison) {
        for (const auto& comparison : m_comparisons)
            if (comparison->id == item.id)
                addFileActions(*menu, comparison->artifactDirectoryPath, comparison->reportMarkdownPath,
                               comparison->reportPDFPath);
        return menu;
    }
    for (const auto& run : m_runs) {
        if (run->id != item.id) continue;
        addFileActions(*menu, run->artifactDirectoryPath, run->reportMarkdownPath, run->reportPDFPath);
        const auto kind = runKindFromStored(run->runKindRaw);
        if (kind == AlgorithmRunKind::stockResearch) {
            // The run reference is copied into the handler, so the signal carries the right record
            // even if setRecords replaces m_runs while the menu is open. Whether the action is
            // enabled is settled once, as the menu is built.
            auto* resume = menu->addAction(QStringLiteral("Resume Stock Search\u2026"),
                                           [this, run] { emit continueStockResearch(run, StockResearchStage::resume); });
            resume->setEnabled(!m_coordinator.isRunning());
        } else if (run->summaryData) {
            menu->addSeparator();
            menu->addAction(QStringLiteral("Regenerate Report"), [this, run] { emit regenerateReport(run); });
        }
        break;
    }
    return menu;
}

// Puts the busy bar into words for screen readers: the message "Fetching" reads as "Running.
// Fetching" during a run and stays as it is otherwise.
QString AlgorithmStudioBrowser::statusAccessibleText() const {
    return (m_coordinator.isRunning() ? QStringLiteral("Running. ") : QString()) + m_coordinator.statusMessage();
}

// Reads the state afresh from the coordinator and takes nothing from the signals, so it does not
// matter which of the two arrives first.
void AlgorithmStudioBrowser::updateStatusBar() {
    const bool running = m_coordinator.isRunning();
    m_busy->setVisible(running);
    m_idle->setVisible(!running);
    m_status->setText(m_coordinator.statusMessage());
    m_statusBar->setAccessibleName(statusAccessibleText());
}

} // namespace Corvak

#include "moc_AlgorithmStudioBrowser.cpp"
