/*
 * Fills the inspector column from the inputs the studio window passes to show(). The run inspector
 * is built once and hidden or shown, while the page for other cases is deleted and built afresh by
 * each show(), so no page here has to follow later changes. The pane builders return a widget
 * without a lasting parent, and show() adopts it into the layout. Comparison and report pages draw
 * on the inputs alone, the research page reads the checkout path from the coordinator, and the
 * tips are fixed text. A request to build a report again passes straight through as this widget's
 * own signal.
 */
#include "Corvak/AlgorithmStudio/AlgorithmStudioInspector.h"

#include "AlgorithmStudioKit/ResearchMarkdown.h"
#include "AlgorithmStudioKit/StudioFormatting.h"
#include "Corvak/AlgorithmStudio/StudioParts.h"
#include "Corvak/AlgorithmStudio/StudioSymbol.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>


namespace Corvak {

using namespace AlgorithmStudioKit;
using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// A delta of 0.3 gives success, -0.3 gives error, and exactly 0 gives secondary text. NaN fails
// both comparisons, so it too ends as secondary text.
ColorRole deltaRole(double delta) {
    return delta > 0 ? ColorRole::success : delta < 0 ? ColorRole::error : ColorRole::secondaryText;
}

// Adds a button for each path that is present and nothing for an absent one, so the caller's
// section may gain two, one or no rows.
void addReportButtons(QVBoxLayout* rows, const std::optional<std::string>& markdown, const std::optional<std::string>& pdf,
                      QWidget* parent) {
    if (markdown) rows->addWidget(openPathButton(QStringLiteral("Open Markdown Report"), *markdown, parent));
    if (pdf) rows->addWidget(openPathButton(QStringLiteral("Open PDF Report"), *pdf, parent));
}

} // namespace

// A comparison keeps the ids of its two runs, not the runs themselves, so an id can outlast its
// run. The fallback text gives the row a name in that case.
QString runTitle(const std::vector<RunRef>& runs, const ObjectStore::Uuid& id) {
    for (const auto& run : runs)
        if (run->id == id) return QString::fromStdString(run->title);
    return QStringLiteral("Deleted run");
}

AlgorithmStudioInspector::AlgorithmStudioInspector(AlgorithmRunCoordinator& coordinator, QWidget* parent)
    : QWidget(parent), m_coordinator(coordinator), m_runInspector(new AlgorithmRunInspector(coordinator, this)) {
    setObjectName(QStringLiteral("studioInspector"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_runInspector);
    // Signal to signal: the window connects to the inspector and need not know that the run
    // inspector raised the request.
    connect(m_runInspector, &AlgorithmRunInspector::regenerateReport, this, &AlgorithmStudioInspector::regenerateReport);
}

void AlgorithmStudioInspector::show(const StudioInspectorInputs& inputs) {
    // Deleting the old page also takes it out of the layout, and deleting null on the first call
    // does nothing. The pointer is cleared at once because the run branch below returns without
    // setting a new page, and the next show() would otherwise delete the same widget twice.
    delete m_pane;
    m_pane = nullptr;
    // The Runs pane without a selected run is not a run page: it falls through to the switch and
    // gets the empty state there.
    const bool runPane = inputs.pane == StudioPane::runs && inputs.run;
    // Hidden rather than deleted, so that the run inspector's page is still there when a run is
    // shown again.
    m_runInspector->setVisible(runPane);
    if (runPane) {
        m_runInspector->show(*inputs.run, inputs.summary, inputs.snapshot, inputs.events);
        return;
    }
    switch (inputs.pane) {
    case StudioPane::runs:
        m_pane = studioEmptyState(QStringLiteral("No Run Selected"), "sidebar.right"_symbol,
                                  QStringLiteral("Select a run to see its details, metrics, events, output and files."),
                                  this);
        break;
    case StudioPane::compare: m_pane = comparisonPane(inputs); break;
    case StudioPane::reports: m_pane = reportsPane(inputs); break;
    case StudioPane::research: m_pane = researchPane(); break;
    case StudioPane::settings: m_pane = tipsPane(); break;
    }
    // The builders pass a null parent or none at all, so ownership is settled here for every case.
    // From now on the page is deleted either by the next show() or together with the inspector.
    m_pane->setParent(this);
    layout()->addWidget(m_pane);
}

QWidget* AlgorithmStudioInspector::comparisonPane(const StudioInspectorInputs& inputs) {
    if (!inputs.comparison)
        return studioEmptyState(QStringLiteral("No Comparison Selected"), "sidebar.right"_symbol,
                                QStringLiteral("Select or create a comparison to see its details."), nullptr);
    // The first star opens the optional and the second follows the record reference, which is why
    // the empty case has to return above.
    const auto& comparison = **inputs.comparison;
    // studioFormPage hands its column back through this pointer and returns the outer page. Rows
    // are parented to the widget the column lies on, not to the page, and the page is what the
    // caller must receive.
    QVBoxLayout* column = nullptr;
    auto* page = studioFormPage(column, QStringLiteral("comparisonInspector"));
    auto* content = column->parentWidget();
    column->addWidget(labelValueRow(QStringLiteral("Created"), studioDateTime(comparison.createdAt), content));
    column->addWidget(labelValueRow(QStringLiteral("Baseline"), runTitle(inputs.runs, comparison.baselineRunID), content));
    column->addWidget(labelValueRow(QStringLiteral("Candidate"), runTitle(inputs.runs, comparison.candidateRunID), content));
    // A comparison whose summary is absent, or holds no metrics, gets no section at all instead of
    // an empty heading.
    if (inputs.comparisonSummary && !inputs.comparisonSummary->metrics.empty()) {
        QVBoxLayout* rows = nullptr;
        column->addWidget(studioSection(QStringLiteral("Change by Metric"), "arrow.left.arrow.right"_symbol, content, rows));
        // One row per metric in the summary's own order. With a baseline of 10 and a candidate of
        // 12 the left side holds the name above the two values joined by an arrow, and the right
        // side holds the signed delta. That delta is taken from the summary and is not worked out
        // again here.
        for (const auto& metric : inputs.comparisonSummary->metrics) {
            auto* row = new QWidget(content);
            row->setObjectName(QStringLiteral("changeRow"));
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            auto* texts = new QVBoxLayout;
            texts->setSpacing(2);
            texts->addWidget(studioLabel(QString::fromStdString(metricDisplayName(metric.name)), FontRole::body,
                                         ColorRole::primaryText, row));
            texts->addWidget(studioLabel(QString::fromStdString(formatMetricNumber(metric.baseline) + " \u2192 " +
                                                                formatMetricNumber(metric.candidate)),
                                         FontRole::caption, ColorRole::secondaryText, row));
            // The stretch of 1 gives the texts all spare width, which pushes the delta to the
            // trailing edge.
            line->addLayout(texts, 1);
            line->addWidget(studioLabel(QString::fromStdString(formatSignedMetricNumber(metric.delta)), FontRole::callout,
                                        deltaRole(metric.delta), row));
            rows->addWidget(row);
        }
    }
    // This section is present for every comparison, since the folder button does not depend on a
    // report having been written.
    QVBoxLayout* files = nullptr;
    column->addWidget(studioSection(QStringLiteral("Files"), "folder"_symbol, content, files));
    files->addWidget(revealPathButton(comparison.artifactDirectoryPath, content));
    addReportButtons(files, comparison.reportMarkdownPath, comparison.reportPDFPath, content);
    // The stretch takes the leftover height, so the rows stay together at the top of a tall
    // column.
    column->addStretch(1);
    return page;
}

// A selected run and a selected comparison are independent here: with both, the page has two
// sections, the run's first. The empty state is for neither being selected, so a selected run
// without report files still gets its section with the title alone.
QWidget* AlgorithmStudioInspector::reportsPane(const StudioInspectorInputs& inputs) {
    if (!inputs.run && !inputs.comparison)
        return studioEmptyState(QStringLiteral("No Reports"), "sidebar.right"_symbol,
                                QStringLiteral("Select a run or comparison with a report."), nullptr);
    QVBoxLayout* column = nullptr;
    auto* page = studioFormPage(column, QStringLiteral("reportsInspector"));
    auto* content = column->parentWidget();
    // The document beside the inspector carries the report's actions
    // (regenerate, open, export); the inspector says which files they are.
    const auto section = [&](const QString& heading, const char* symbol, const std::string& title,
                             const std::optional<std::string>& markdown, const std::optional<std::string>& pdf) {
        QVBoxLayout* rows = nullptr;
        column->addWidget(studioSection(heading, symbol, content, rows));
        rows->addWidget(labelValueRow(QStringLiteral("Title"), QString::fromStdString(title), content));
        // The pairs hold copies of the label and the path, so the loop does not depend on the
        // lifetime of the arguments. An absent path skips both its label and its text.
        for (const auto& [label, path] : {std::pair{QStringLiteral("Markdown"), markdown}, std::pair{QStringLiteral("PDF"), pdf}}) {
            if (!path) continue;
            rows->addWidget(studioLabel(label, FontRole::body, ColorRole::primaryText, content));
            rows->addWidget(pathText(*path, content));
        }
    };
    if (inputs.run) {
        const auto& run = **inputs.run;
        section(QStringLiteral("Run"), "doc.text"_symbol, run.title, run.reportMarkdownPath, run.reportPDFPath);
    }
    if (inputs.comparison) {
        const auto& comparison = **inputs.comparison;
        section(QStringLiteral("Comparison"), "arrow.left.arrow.right"_symbol, comparison.title,
                comparison.reportMarkdownPath, comparison.reportPDFPath);
    }
    column->addStretch(1);
    return page;
}

// The inputs carry no checkout path, so it is read from the coordinator's settings at each build.
// The studio window calls show() again when the settings change while Research is open, which
// brings a new path onto the page.
QWidget* AlgorithmStudioInspector::researchPane() {
    QVBoxLayout* column = nullptr;
    auto* page = studioFormPage(column, QStringLiteral("researchInspector"));
    auto* content = column->parentWidget();
    QVBoxLayout* rows = nullptr;
    column->addWidget(studioSection(QStringLiteral("Sources"), "doc.text"_symbol, content, rows));
    const auto& repository = m_coordinator.settings().algorithmsRepositoryPath;
    // Both file paths are derived from the checkout path by ResearchKey. The references below
    // point into this local, so it must stay alive until the rows are built.
    const auto sources = ResearchKey::forCheckout(repository);
    const auto& strategy = sources.strategyPath;
    const auto& log = sources.experimentLogPath;
    rows->addWidget(studioLabel(QStringLiteral("Strategy"), FontRole::body, ColorRole::primaryText, content));
    rows->addWidget(pathText(strategy, content));
    rows->addWidget(openPathButton(QStringLiteral("Open Strategy"), strategy, content));
    rows->addWidget(studioLabel(QStringLiteral("Experiment Log"), FontRole::body, ColorRole::primaryText, content));
    rows->addWidget(pathText(log, content));
    rows->addWidget(openPathButton(QStringLiteral("Open Experiment Log"), log, content));
    rows->addWidget(studioLabel(QStringLiteral("The research charts are read from these documents in the algorithms repository."),
                                FontRole::caption, ColorRole::secondaryText, content));
    column->addStretch(1);
    return page;
}

QWidget* AlgorithmStudioInspector::tipsPane() {
    QVBoxLayout* column = nullptr;
    auto* page = studioFormPage(column, QStringLiteral("settingsTips"));
    auto* content = column->parentWidget();
    QVBoxLayout* rows = nullptr;
    column->addWidget(studioSection(QStringLiteral("Tips"), "info.circle"_symbol, content, rows));
    // The array's size is written out, so adding a fourth tip means changing the 3 as well. The
    // first of each pair names the symbol, the second is the text beside it.
    const std::array<std::pair<const char*, const char*>, 3> tips{{
        {"folder"_symbol, "Keep the algorithms repository checked out locally, and point the working directory at its root."},
        {"stethoscope"_symbol, "Run Doctor after changing a path, before you launch a backtest."},
        {"doc.badge.gearshape"_symbol, "Runs, reports and logs are written inside the artifact folder."},
    }};
    for (const auto& [symbol, text] : tips) {
        auto* row = new QHBoxLayout;
        // Aligned to the top so that the symbol stays beside the first line when the tip wraps.
        row->addWidget(new StudioSymbol(QString::fromUtf8(symbol), ColorRole::brandAccent, 16, content), 0, Qt::AlignTop);
        row->addWidget(studioLabel(QString::fromUtf8(text), FontRole::callout, ColorRole::primaryText, content), 1);
        // The row layout is made without a parent and becomes owned here; its widgets already
        // belong to the content widget.
        rows->addLayout(row);
    }
    column->addStretch(1);
    return page;
}

} // namespace Corvak

#include "moc_AlgorithmStudioInspector.cpp"
