/*
 * Shows one run as a row of tabs above a single page widget. Control meets in rebuildPage: show
 * stores the run with its summary, snapshot and events, setTab stores the chosen tab, and both
 * then have the page built from those members. The page builders take no arguments and read the
 * stored state, so it has to be set before the rebuild. The console page may survive a rebuild,
 * while the others are deleted and built anew. Tab changes and report requests leave as signals;
 * files are opened and revealed directly through helper functions.
 */
#include "Corvak/AlgorithmStudio/AlgorithmRunInspector.h"

#include "AlgorithmStudioKit/RunDocumentModel.h"
#include "AlgorithmStudioKit/RunReportText.h"
#include "AlgorithmStudioKit/StudioFormatting.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunConsole.h"
#include "Corvak/AlgorithmStudio/StudioParts.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxDesignSystem/DisclosureStyles.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "PeloxDesignSystem/SegmentedTabBar.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

namespace Corvak {

using namespace AlgorithmStudioKit;
using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// Upper bound on the rows of the timeline page, as each row is a widget of its own. Older events
// beyond it stay in m_events but are not shown.
constexpr std::size_t timelineLimit = 100;

// The order must match the enumerators of AlgorithmRunInspectorTab, because a tab's index is cast
// straight to that enum and back. "Console" at index 3 is AlgorithmRunInspectorTab::console;
// swapping two entries would put each page under the other's title.
const std::array<std::pair<const char*, const char*>, 5> pages{{{"Overview", "info.circle"_symbol},
                                                                 {"Metrics", "chart.bar.doc.horizontal"_symbol},
                                                                 {"Timeline", "waveform.path.ecg"_symbol},
                                                                 {"Console", "terminal"_symbol},
                                                                 {"Artifacts", "shippingbox"_symbol}}};

QString capitalised(std::string_view raw) {
    QString text = studioText(raw);
    // The test for empty is needed because text[0] of an empty string is out of range.
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

} // namespace

// Builds the picker and leaves the space below it empty until a run is shown. The coordinator is
// held by reference and handed on to the console page, so it must outlive this widget.
AlgorithmRunInspector::AlgorithmRunInspector(AlgorithmRunCoordinator& coordinator, QWidget* parent)
    : QWidget(parent), m_coordinator(coordinator), m_picker(new PeloxDesignSystem::SegmentedTabBar(this)) {
    setObjectName(QStringLiteral("runInspector"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_picker->setObjectName(QStringLiteral("inspectorPagePicker"));
    m_picker->setAccessibleName(QStringLiteral("Inspector Page"));
    m_picker->setExpanding(true);
    m_picker->setDocumentMode(true);
    for (const auto& [title, symbol] : pages) {
        const int index = m_picker->addTab(QString::fromUtf8(title));
        m_picker->setTabToolTip(index, QString::fromUtf8(title));
        m_picker->setTabData(index, QString::fromUtf8(symbol));
    }
    auto* pickerRow = new QVBoxLayout;
    pickerRow->setContentsMargins(12, 8, 12, 8);
    pickerRow->addWidget(m_picker);
    layout->addLayout(pickerRow);
    // Connected after the tabs are added, because adding the first tab to an empty bar already
    // emits currentChanged. Qt reports -1 when no tab is current, and the max turns that into 0,
    // the overview.
    connect(m_picker, &QTabBar::currentChanged, this,
            [this](int index) { setTab(static_cast<AlgorithmRunInspectorTab>(std::max(index, 0))); });
}

// Copies its inputs and rebuilds without comparing them to the old ones; the chosen tab is left
// alone. An empty summary or snapshot is valid input: the metrics page then shows its empty state
// and the artifacts page a busy bar.
void AlgorithmRunInspector::show(const RunRef& run, const std::optional<AlgorithmRunSummary>& summary,
                                 const std::optional<RunArtifactsSnapshot>& snapshot,
                                 const std::vector<AlgorithmEvent>& events) {
    m_run = run;
    m_summary = summary;
    m_snapshot = snapshot;
    m_events = events;
    rebuildPage();
}

void AlgorithmRunInspector::setTab(AlgorithmRunInspectorTab tab) {
    // Also ends the loop with the picker. When code calls setTab, setCurrentIndex makes the picker
    // emit currentChanged, which comes back here with the tab already stored. m_tab must therefore
    // be set before the picker is moved, or the page would be built and tabChanged emitted twice.
    if (tab == m_tab) return;
    m_tab = tab;
    m_picker->setCurrentIndex(static_cast<int>(tab));
    rebuildPage();
    emit tabChanged(tab);
}

void AlgorithmRunInspector::rebuildPage() {
    // The console keeps its own stream choice and follows the coordinator
    // itself, so it is kept while the same run stays on the console page.
    if (auto* console = qobject_cast<AlgorithmRunConsole*>(m_page); console && m_tab == AlgorithmRunInspectorTab::console &&
        m_run && console->property("runID").toString() == QString::fromStdString((*m_run)->id.toString()) &&
        console->property("snapshotLoaded").toBool() == m_snapshot.has_value()) {
        return;
    }
    // The page is deleted at once, which also takes it out of the layout, so a pointer obtained
    // earlier from page() is no longer valid. The member is cleared because the method returns
    // without a new page when there is no run.
    delete m_page;
    m_page = nullptr;
    if (!m_run) return;
    switch (m_tab) {
    case AlgorithmRunInspectorTab::overview: m_page = overviewPage(); break;
    case AlgorithmRunInspectorTab::metrics: m_page = metricsPage(); break;
    case AlgorithmRunInspectorTab::timeline: m_page = timelinePage(); break;
    case AlgorithmRunInspectorTab::console:
        m_page = new AlgorithmRunConsole(m_coordinator, (*m_run)->id, m_snapshot);
        // The test at the top of this method compares these two properties on the next rebuild.
        // The second records just whether a snapshot was there, so the console is rebuilt when the
        // artifacts arrive, but kept when one loaded snapshot follows another for the same run.
        m_page->setProperty("runID", QString::fromStdString((*m_run)->id.toString()));
        m_page->setProperty("snapshotLoaded", m_snapshot.has_value());
        break;
    case AlgorithmRunInspectorTab::artifacts: m_page = artifactsPage(); break;
    }
    m_page->setParent(this);
    layout()->addWidget(m_page);
}

// Takes its facts from the run record and uses the snapshot just for the symbols of a
// stock-research study, so the page can be filled before the artifacts are loaded.
QWidget* AlgorithmRunInspector::overviewPage() {
    const auto& run = **m_run;
    QVBoxLayout* column = nullptr;
    auto* page = studioFormPage(column, QStringLiteral("overviewPage"));
    auto* content = column->parentWidget();
    const auto status = runStatusFromStored(run.statusRaw);
    column->addWidget(labelValueRow(QStringLiteral("Status"), runStatusLabel(status, nullptr), content));
    column->addWidget(labelValueRow(QStringLiteral("Kind"), studioText(title(runKindFromStored(run.runKindRaw))), content));
    // A run shows the symbol and dates it has; a doctor run has neither.
    const auto studySymbols = m_snapshot && m_snapshot->stockResearch ? m_snapshot->stockResearch->symbols
                                                                      : std::vector<std::string>{};
    if (const auto symbol = runSymbolRow(runKindFromStored(run.runKindRaw), run.symbol, studySymbols))
        column->addWidget(labelValueRow(QString::fromStdString(symbol->label), QString::fromStdString(symbol->value), content));
    if (const auto dates = formatDateRange(run.startDate, run.endDate))
        column->addWidget(labelValueRow(QStringLiteral("Dates"), *dates, content));
    column->addWidget(labelValueRow(QStringLiteral("Created"), studioDateTime(run.createdAt), content));
    // The exit code is a result only once the run has ended, so it is left out in any other state,
    // where the stored number could be mistaken for one.
    if (status == AlgorithmRunStatus::succeeded || status == AlgorithmRunStatus::failed ||
        status == AlgorithmRunStatus::cancelled)
        column->addWidget(labelValueRow(QStringLiteral("Exit code"), QString::number(run.exitCode), content));
    // A message can be present although the run did not fail; it is then shown in the warning
    // colour instead of the error colour. A null and an empty message both leave the section out.
    if (run.failureMessage && !run.failureMessage->empty()) {
        QVBoxLayout* rows = nullptr;
        column->addWidget(studioSection(QStringLiteral("Problem"), "exclamationmark.triangle.fill"_symbol, content, rows));
        auto* problem = studioLabel(QString::fromStdString(*run.failureMessage), FontRole::body,
                                    status == AlgorithmRunStatus::failed ? ColorRole::error : ColorRole::warning,
                                    content, true);
        problem->setObjectName(QStringLiteral("problemText"));
        rows->addWidget(problem);
    }
    QVBoxLayout* files = nullptr;
    column->addWidget(studioSection(QStringLiteral("Files"), "folder"_symbol, content, files));
    files->addWidget(pathText(run.artifactDirectoryPath, content));
    files->addWidget(revealPathButton(run.artifactDirectoryPath, content));
    if (run.reportMarkdownPath)
        files->addWidget(openPathButton(QStringLiteral("Open Markdown Report"), *run.reportMarkdownPath, content));
    if (run.reportPDFPath) files->addWidget(openPathButton(QStringLiteral("Open PDF Report"), *run.reportPDFPath, content));
    if (run.summaryData && runKindFromStored(run.runKindRaw) != AlgorithmRunKind::stockResearch) {
        auto* regenerate = new QPushButton(QStringLiteral("Regenerate Report"), content);
        regenerate->setObjectName(QStringLiteral("regenerateReportButton"));
        // The run is read from m_run at the click, not captured. It is still the run on the page,
        // because show replaces the run and this page together.
        connect(regenerate, &QPushButton::clicked, this, [this] { emit regenerateReport(*m_run); });
        files->addWidget(regenerate);
    }
    // The command line is for whoever runs the script by hand: folded away
    // under the files, not set out as one of the run's facts.
    if (!run.commandLine.empty()) {
        auto* command = new PeloxDesignSystem::BrandDisclosureGroup(
            QStringLiteral("Command Line"), pathText(run.commandLine, nullptr), PeloxDesignSystem::BrandButtonSizing::app,
            content);
        command->setObjectName(QStringLiteral("commandLineDisclosure"));
        command->setExpanded(false);
        column->addWidget(command);
    }
    column->addStretch(1);
    return page;
}

QWidget* AlgorithmRunInspector::metricsPage() {
    if (!m_summary || m_summary->numericMetrics.empty())
        return studioEmptyState(QStringLiteral("No Metrics"), "chart.bar.doc.horizontal"_symbol,
                                QStringLiteral("This run has not written summary metrics."), nullptr);
    QVBoxLayout* column = nullptr;
    auto* page = studioFormPage(column, QStringLiteral("metricsPage"));
    auto* content = column->parentWidget();
    for (const auto& metric : metricsByName(m_summary->numericMetrics)) {
        // Money and percentages in their shown forms, as the tiles and the report give them.
        const auto unit = metricUnit(metric.detail);
        // A percent metric holds whole percents while the formatter takes a fraction, so 12.5 is
        // passed on as 0.125. A metric that is neither money nor percent is shown as a plain
        // number.
        const QString shown =
            unit == MetricUnit::money     ? PeloxDesignSystem::DisplayFormat::money(metric.value)
            : unit == MetricUnit::percent ? PeloxDesignSystem::DisplayFormat::percent(metric.value / 100, QLocale(), 1)
                                          : QString::fromStdString(formatMetricNumber(metric.value));
        auto* value = studioLabel(shown, FontRole::body, ColorRole::primaryText, nullptr, true);
        value->setMonospaced(true);
        auto* row = labelValueRow(QString::fromStdString(metricDisplayName(metric.name)), value, content);
        row->setObjectName(QStringLiteral("metricRow"));
        column->addWidget(row);
        // The detail is dereferenced without a test, so this relies on metricUnit returning other
        // just for metrics that have one.
        if (unit == MetricUnit::other)
            column->addWidget(studioLabel(QString::fromStdString(*metric.detail), FontRole::caption,
                                          ColorRole::secondaryText, content));
    }
    column->addStretch(1);
    return page;
}

QWidget* AlgorithmRunInspector::timelinePage() {
    if (m_events.empty())
        return studioEmptyState(QStringLiteral("No Events"), "waveform.path.ecg"_symbol,
                                QStringLiteral("This run has not reported any events."), nullptr);
    auto* list = new QListWidget;
    PeloxComponents::useSoftSelection(list);
    list->setObjectName(QStringLiteral("timelineList"));
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // With 250 events first is 150 and the loop shows indices 249 down to 150, the last event at
    // the top; with 30 events first is 0 and all are shown. Comparing before subtracting keeps the
    // unsigned difference from wrapping round.
    const std::size_t first = m_events.size() > timelineLimit ? m_events.size() - timelineLimit : 0;
    // The test compares the index and then lowers it, so the body also runs for first itself. A
    // condition of index >= first would never turn false when first is 0, as the type is unsigned.
    for (std::size_t index = m_events.size(); index-- > first;) {
        const auto& event = m_events[index];
        auto* row = new QWidget;
        auto* lines = new QVBoxLayout(row);
        lines->setContentsMargins(6, 4, 6, 4);
        lines->setSpacing(2);
        lines->addWidget(studioLabel(QString::fromStdString(event.message), FontRole::body, ColorRole::primaryText, row, true));
        const auto color = event.kind == AlgorithmEventKind::error ? ColorRole::error : ColorRole::secondaryText;
        QStringList parts;
        parts << PeloxDesignSystem::DisplayFormat::timeWithSeconds(event.timestamp, PeloxDesignSystem::DisplayFormat::localZone());
        parts << capitalised(Coding::toString(event.kind));
        if (event.phase && !event.phase->empty()) parts << QString::fromStdString(*event.phase);
        // Progress is already a fraction, unlike the percent metrics, so 0.4 is passed on
        // undivided and reads as 40 percent.
        if (event.progress) parts << PeloxDesignSystem::DisplayFormat::percent(*event.progress, QLocale(), 0);
        lines->addWidget(studioLabel(parts.join(QStringLiteral("   ")), FontRole::caption, color, row));
        auto* item = new QListWidgetItem(list);
        item->setData(Qt::UserRole, QString::fromStdString(event.message));
        // Taken after the labels are in the row, because the list does not size an item by its
        // widget.
        item->setSizeHint(row->sizeHint());
        list->setItemWidget(item, row);
    }
    return list;
}

QWidget* AlgorithmRunInspector::artifactsPage() {
    // No snapshot means the folder is still to be loaded, which is kept apart from a loaded
    // snapshot without files below. A range of 0 to 0 puts the bar in its busy state.
    if (!m_snapshot) {
        auto* busy = new QProgressBar;
        busy->setObjectName(QStringLiteral("artifactsLoading"));
        busy->setRange(0, 0);
        return busy;
    }
    if (m_snapshot->artifacts.empty())
        return studioEmptyState(QStringLiteral("No Files"), "shippingbox"_symbol,
                                QStringLiteral("The run has not written any files yet."), nullptr);
    QVBoxLayout* column = nullptr;
    auto* page = studioFormPage(column, QStringLiteral("artifactsPage"));
    auto* content = column->parentWidget();
    auto* header = new QHBoxLayout;
    auto* count = studioLabel(QString::fromStdString(fileCountText(m_snapshot->artifacts.size())), FontRole::subheadline,
                              ColorRole::secondaryText, content);
    count->setObjectName(QStringLiteral("fileCount"));
    header->addWidget(count);
    header->addStretch(1);
    header->addWidget(revealPathButton((*m_run)->artifactDirectoryPath, content));
    column->addLayout(header);
    for (const auto& file : m_snapshot->artifacts) {
        auto* row = new QWidget(content);
        row->setObjectName(QStringLiteral("artifactRow"));
        row->setContextMenuPolicy(Qt::CustomContextMenu);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(studioLabel(QString::fromStdString(file.name), FontRole::body, ColorRole::primaryText, row));
        // The SI format counts in powers of 1000, so 1500000 bytes read as 1.5 MB in an English
        // locale.
        texts->addWidget(studioLabel(QLocale().formattedDataSize(file.sizeBytes, 1, QLocale::DataSizeSIFormat),
                                     FontRole::caption, ColorRole::secondaryText, row));
        line->addLayout(texts, 1);
        auto* open = openPathButton(QStringLiteral("Open"), file.path, row);
        open->setAccessibleName(QStringLiteral("Open ") + QString::fromStdString(file.name));
        line->addWidget(open);
        // The path is copied into the handler and into both actions, so none of them refers to the
        // snapshot, which show may replace. With the row as receiver the connection ends when the
        // row is deleted. popup returns at once, so the menu is on the heap and deletes itself on
        // closing.
        connect(row, &QWidget::customContextMenuRequested, row, [row, path = file.path](const QPoint& point) {
            auto* menu = new QMenu(row);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addAction(QStringLiteral("Open"), [path] { openStoredPath(path); });
            menu->addAction(QStringLiteral("Show in File Manager"), [path] { revealStoredPath(path); });
            menu->popup(row->mapToGlobal(point));
        });
        column->addWidget(row);
    }
    column->addStretch(1);
    return page;
}

} // namespace Corvak

#include "moc_AlgorithmRunInspector.cpp"
