/*
 * Builds two panes: one for picking and showing a comparison of two runs, and one for reading and
 * exporting written reports. Each refresh deletes the whole page and builds a new one, so whatever
 * must outlast a page lives in the views: the picked run ids, the loaded report text and its load
 * key. The comparison view builds everything inside show() from its arguments and hands a chosen
 * pair to the coordinator. The reports view stores its inputs in show(), reads a comparison's
 * report on a worker when the load key changes, and lays out from the stored state at once and
 * again when the text arrives.
 */
#include "Corvak/AlgorithmStudio/AlgorithmStudioDocuments.h"

#include "AlgorithmStudioKit/ComparisonChoices.h"
#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "AlgorithmStudioKit/StudioFormatting.h"
#include "Corvak/AlgorithmStudio/AlgorithmReportService.h"
#include "Corvak/AlgorithmStudio/StudioCharts.h"
#include "PDFLayoutEngine/Gallery/ReportPDFExportDialog.h"
#include "Corvak/AlgorithmStudio/StudioParts.h"
#include "PeloxPatternKit/Widgets/SummaryWidget.h"
#include "PeloxPatternKit/Widgets/WidgetSpinner.h"
#include "platform/Concurrency/RunOnWorker.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace Corvak {

using namespace AlgorithmStudioKit;
using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// Deletes the old page with its child widgets, then writes the new page and its column back
// through the references. Any raw pointer into the old page dangles from here on, so callers fetch
// their widgets anew. The returned widget is the one the column lays out, and it serves as parent
// for the page's content. The owner must already have a layout, which ownLayout() installs in the
// constructors.
QWidget* replacePage(QWidget* owner, QWidget*& page, QVBoxLayout*& column, const QString& name) {
    delete page;
    page = studioFormPage(column, name, 20);
    owner->layout()->addWidget(page);
    return column->parentWidget();
}

// Passing the owner to the constructor installs the layout on it, which is what lets replacePage()
// reach it through owner->layout(). Zero margins let the page fill the pane to its edges.
QVBoxLayout* ownLayout(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

// The comparison document.

AlgorithmComparisonDocumentView::AlgorithmComparisonDocumentView(AlgorithmRunCoordinator& coordinator, QWidget* parent)
    : QWidget(parent), m_coordinator(coordinator) {
    setObjectName(QStringLiteral("comparisonDocument"));
    ownLayout(this);
}

// The picker section is built first and stays on top in each case. Below it come an empty state
// without a comparison, the title and date with a notice when there is no summary, or the full
// result when both are given.
void AlgorithmComparisonDocumentView::show(const std::vector<RunRef>& runs, const std::optional<ComparisonRef>& comparison,
                                           const std::optional<AlgorithmComparisonSummary>& summary) {
    QVBoxLayout* column = nullptr;
    auto* content = replacePage(this, m_page, column, QStringLiteral("comparisonPage"));

    QVBoxLayout* picker = nullptr;
    column->addWidget(studioSection(QStringLiteral("New Comparison"), "plus.square.on.square"_symbol, content, picker));
    std::vector<ComparableRun> choices;
    choices.reserve(runs.size());
    for (const auto& run : runs) {
        // A run whose summary is absent or does not decode still gets an entry, only with no
        // metric names. Skipping it would shift the later entries, and the code below relies on
        // choices[i] describing runs[i].
        ComparableRun choice{run->id, run->runKindRaw, {}};
        if (run->summaryData) {
            if (const auto decoded = decodeRunSummary(run->summaryData->view())) {
                for (const auto& metric : decoded->numericMetrics) choice.metricNames.insert(metric.name);
            }
        }
        choices.push_back(std::move(choice));
    }
    // The result holds positions in runs, not the runs themselves.
    const auto comparable = comparableRuns(choices);
    if (runs.size() < 2) {
        picker->addWidget(studioLabel(QStringLiteral("Comparisons need at least two runs."), FontRole::body,
                                      ColorRole::secondaryText, content));
    } else if (comparable.empty()) {
        auto* none = studioLabel(QString::fromUtf8(noComparableRunsText), FontRole::body, ColorRole::secondaryText,
                                 content, true);
        none->setObjectName(QStringLiteral("noComparableRuns"));
        picker->addWidget(none);
    } else {
        // The picks survive the page being built again while they still
        // make a pair; otherwise the form starts on the newest pair.
        const auto indexOf = [&](const std::optional<ObjectStore::Uuid>& id) -> std::optional<std::size_t> {
            // The id test sits in the loop condition, so an unset id ends the loop at once and
            // falls through to none. An id whose run has left the list gives none as well.
            for (std::size_t i = 0; id && i < runs.size(); ++i)
                if (runs[i]->id == *id) return i;
            return std::nullopt;
        };
        const auto keptBaseline = indexOf(m_baselineID);
        const auto keptCandidate = indexOf(m_candidateID);
        // The kept picks count only as a pair: if either run is gone, or the two can no longer be
        // compared, both are replaced. The pair is dereferenced unchecked, so this relies on
        // preselectedComparison() finding one whenever comparableRuns() is not empty. Afterwards
        // both ids name runs in the current list.
        if (!keptBaseline || !keptCandidate || !canCompare(choices[*keptBaseline], choices[*keptCandidate])) {
            const auto pair = preselectedComparison(choices);
            m_baselineID = runs[pair->baseline]->id;
            m_candidateID = runs[pair->candidate]->id;
        }
        const auto runBox = [&](const QString& name, const char* objectName) {
            auto* box = new QComboBox(content);
            box->setObjectName(QString::fromUtf8(objectName));
            picker->addWidget(labelValueRow(name, box, content));
            return box;
        };
        // Each option stands for its run's place in `runs`; the pickers keep
        // their own copy of the list.
        const auto listed = std::make_shared<const std::vector<RunRef>>(runs);
        // Runs of the same title (two back-tests of one configuration) are
        // told apart by their dates.
        auto labels = std::make_shared<std::vector<QString>>();
        // A label is made for each run, even one that is not offered, so that labels and runs
        // share positions. Only comparable runs count towards a shared title: two of them with the
        // same title both get a date suffix, while a lone one keeps its bare title. The suffix is
        // the run's date range, or its creation time when there is no range to format.
        for (const auto& run : runs) {
            QString label = QString::fromStdString(run->title);
            const auto sameTitle = std::count_if(comparable.begin(), comparable.end(),
                                                 [&](std::size_t other) { return runs[other]->title == run->title; });
            if (sameTitle > 1)
                label += QStringLiteral(" \u00B7 ") +
                         formatDateRange(run->startDate, run->endDate).value_or(studioDateTime(run->createdAt));
            labels->push_back(label);
        }
        // Copies of the shared pointers are captured because this closure is used again by the
        // baseline handler, long after show() has returned and its arguments are gone.
        const auto fill = [listed, labels](QComboBox* box, const std::vector<std::size_t>& offered,
                                           const std::optional<ObjectStore::Uuid>& chosen) {
            // The chosen argument refers to the member m_candidateID when the candidate box is
            // refilled. Without the blocker, clearing the box would run the update handler, which
            // overwrites that member before the loop below can compare against it.
            const QSignalBlocker quiet(box);
            box->clear();
            // The first item added to an empty box becomes current, so the box rests on None
            // unless an offered run matches the chosen id. The data value -1 can never be a
            // position in the list.
            box->addItem(QStringLiteral("None"), -1);
            for (const auto index : offered) {
                const auto& run = (*listed)[index];
                box->addItem((*labels)[index], static_cast<int>(index));
                if (chosen && run->id == *chosen) box->setCurrentIndex(box->count() - 1);
            }
        };
        auto* baseline = runBox(QStringLiteral("Baseline"), "baselinePicker");
        auto* candidate = runBox(QStringLiteral("Candidate"), "candidatePicker");
        fill(baseline, comparable, m_baselineID);
        // The dereference holds because the step above left m_baselineID naming a run in this
        // list.
        fill(candidate, comparisonPartners(choices, *indexOf(m_baselineID)), m_candidateID);
        auto* compare = new QPushButton(QStringLiteral("Compare Runs"), content);
        compare->setObjectName(QStringLiteral("compareRunsButton"));
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(compare);
        picker->addLayout(row);
        // Turns the current item's data back into a run. None carries -1 and fails the range
        // check, so it yields no run.
        const auto chosen = [listed](QComboBox* box) -> std::optional<RunRef> {
            const int index = box->currentData().toInt();
            if (index < 0 || index >= static_cast<int>(listed->size())) return std::nullopt;
            return (*listed)[static_cast<std::size_t>(index)];
        };
        // Copies the picks from the boxes into the members, which carry them over to the next
        // page. Choosing None clears the id, so the next show() starts again from the preselected
        // pair. The button needs two picks and an idle coordinator.
        const auto update = [this, baseline, candidate, compare, chosen] {
            const auto first = chosen(baseline);
            const auto second = chosen(candidate);
            m_baselineID = first ? std::optional((*first)->id) : std::nullopt;
            m_candidateID = second ? std::optional((*second)->id) : std::nullopt;
            compare->setEnabled(first && second && !m_coordinator.isRunning());
        };
        // Called by hand because the boxes were filled before their handlers were connected, and
        // with signals blocked.
        update();
        // Another baseline offers its own partners, keeping the candidate
        // when it is one of them.
        connect(baseline, &QComboBox::currentIndexChanged, compare,
                [this, baseline, candidate, fill, update, choices = std::move(choices)] {
            const int index = baseline->currentData().toInt();
            // With no baseline there are no partners, so the candidate box offers None alone.
            // Otherwise m_candidateID still holds the earlier pick, and it is selected again if
            // the new baseline offers it.
            fill(candidate,
                 index < 0 ? std::vector<std::size_t>{} : comparisonPartners(choices, static_cast<std::size_t>(index)),
                 m_candidateID);
            // Must follow the refill, which emits nothing. If the earlier candidate was not
            // offered, the box now stands on None and this clears m_candidateID and disables the
            // button.
            update();
        });
        connect(candidate, &QComboBox::currentIndexChanged, compare, update);
        // The button is the context object so that the connection ends when the page is deleted.
        // With the view as context, the connections of earlier pages would stay and call update
        // with pointers to deleted boxes.
        connect(&m_coordinator, &AlgorithmRunCoordinator::isRunningChanged, compare, update);
        // The runs are read from the boxes at the click, so the call gets the picks as they stand
        // then, baseline first.
        connect(compare, &QPushButton::clicked, this, [this, baseline, candidate, chosen] {
            const auto first = chosen(baseline);
            const auto second = chosen(candidate);
            if (first && second) m_coordinator.compareRuns(*first, *second);
        });
    }

    if (!comparison) {
        auto* empty = studioEmptyState(QStringLiteral("No Comparison Selected"), "arrow.left.arrow.right"_symbol,
                                       QStringLiteral("Choose a baseline and a candidate run above, or select a saved comparison."),
                                       content);
        empty->setMinimumHeight(280);
        column->addWidget(empty);
        column->addStretch(1);
        return;
    }
    auto* title = studioLabel(QString::fromStdString((*comparison)->title), FontRole::title2, ColorRole::primaryText,
                              content, true);
    title->setObjectName(QStringLiteral("comparisonTitle"));
    column->addWidget(title);
    column->addWidget(studioLabel(studioDateTime((*comparison)->updatedAt), FontRole::callout, ColorRole::secondaryText,
                                  content));
    if (!summary) {
        auto* empty = studioEmptyState(QStringLiteral("No Comparison Data"), "exclamationmark.triangle"_symbol,
                                       QStringLiteral("This comparison did not finish writing its results."), content);
        empty->setMinimumHeight(240);
        column->addWidget(empty);
        column->addStretch(1);
        return;
    }
    // A delta of exactly zero counts as neither higher nor lower, so the two counts can add up to
    // less than the number of metrics. Deltas of 2, -5 and 0 give three metrics, one higher, one
    // lower, and -5 as the largest swing.
    std::size_t higher = 0;
    std::size_t lower = 0;
    const AlgorithmComparisonMetric* swing = nullptr;
    for (const auto& metric : summary->metrics) {
        higher += metric.delta > 0;
        lower += metric.delta < 0;
        // Compares sizes without sign, and the strict test keeps the earlier metric on a tie. The
        // pointer refers into the summary's own list, which stays in place for the length of this
        // call.
        if (!swing || std::fabs(metric.delta) > std::fabs(swing->delta)) swing = &metric;
    }
    // Stays unset when the comparison has no metrics, so the counts appear without a hint line.
    std::optional<QString> hint;
    if (swing)
        hint = QString::fromStdString("Largest swing: " + metricDisplayName(swing->name) + " " +
                                      formatSignedMetricNumber(swing->delta));
    auto* counts = new PeloxPatternKit::SummaryWidget(
        {{"Metrics", std::to_string(summary->metrics.size())},
         {"Candidate higher", std::to_string(higher)},
         {"Candidate lower", std::to_string(lower)}},
        std::nullopt, std::nullopt, hint, PeloxPatternKit::WidgetBrick::fullRow, false, nullptr, nullptr, content);
    counts->setObjectName(QStringLiteral("comparisonCounts"));
    column->addWidget(counts);

    QVBoxLayout* change = nullptr;
    column->addWidget(studioSection(QStringLiteral("Change by Metric"), "chart.bar.xaxis"_symbol, content, change));
    if (summary->metrics.empty()) {
        change->addWidget(studioChartUnavailable(QStringLiteral("This comparison has no shared metrics."), content));
    } else {
        change->addWidget(studioLabel(QStringLiteral("Candidate minus baseline. Bars right of zero are higher in the candidate run."),
                                      FontRole::caption, ColorRole::secondaryText, content));
        // Each bar carries the raw delta for its length and direction, and the formatted signed
        // number as its text.
        std::vector<MetricBar> bars;
        for (const auto& metric : summary->metrics)
            bars.push_back({QString::fromStdString(metricDisplayName(metric.name)), metric.delta,
                            QString::fromStdString(formatSignedMetricNumber(metric.delta))});
        auto* chart = metricBarChart(bars, content);
        chart->setObjectName(QStringLiteral("deltaChart"));
        change->addWidget(chart);
    }
    if (!summary->notes.empty()) {
        QVBoxLayout* notes = nullptr;
        column->addWidget(studioSection(QStringLiteral("Notes"), "text.quote"_symbol, content, notes));
        for (const auto& note : summary->notes)
            notes->addWidget(studioLabel(QString::fromStdString(note), FontRole::body, ColorRole::primaryText, content, true));
    }
    column->addStretch(1);
}

// The reports document.

namespace {

// The last value marks a report that can be written again from stored data. It takes a stored
// summary and a run kind other than stock research.
ReportSource runSource(const AlgorithmRunRecord& run) {
    const bool rebuildable = run.summaryData && runKindFromStored(run.runKindRaw) != AlgorithmRunKind::stockResearch;
    return {run.title, run.reportMarkdownPath, run.reportPDFPath, rebuildable};
}

// Comparisons are never marked as rebuildable, whatever data they hold.
ReportSource comparisonSource(const AlgorithmComparisonRecord& comparison) {
    return {comparison.title, comparison.reportMarkdownPath, comparison.reportPDFPath, false};
}

QWidget* placeholder(const ReportPlaceholder& shown, const QString& name, QWidget* parent) {
    auto* widget = studioEmptyState(studioText(shown.title), studioText(shown.symbol), studioText(shown.description), parent);
    widget->setObjectName(name);
    widget->setMinimumHeight(shown.minimumHeight);
    return widget;
}

// The report laid out as a document (its headings, lists and code in the
// theme's text colour) without the run's local paths, or a spinner while it
// is read, or the placeholder of a missing report.
QWidget* reportBodyWidget(const ReportBody& body, QWidget* parent) {
    // Loading and placeholder bodies return from inside the switch; only text leaves it and
    // reaches the label below.
    switch (body.kind) {
    case ReportBody::Kind::loading: {
        auto* loading = new QWidget(parent);
        loading->setObjectName(QStringLiteral("reportLoading"));
        loading->setMinimumHeight(120);
        auto* layout = new QVBoxLayout(loading);
        layout->addWidget(new PeloxPatternKit::WidgetSpinner(QStringLiteral("Reading the report"), loading), 0,
                          Qt::AlignCenter);
        return loading;
    }
    case ReportBody::Kind::placeholder: return placeholder(*body.placeholder, QStringLiteral("reportMissing"), parent);
    case ReportBody::Kind::text: break;
    }
    auto* text = studioLabel(QString(), FontRole::body, ColorRole::primaryText, parent, true);
    text->setObjectName(QStringLiteral("reportText"));
    // Set explicitly because QLabel's automatic detection only tells plain text from rich text, so
    // Markdown marks would be shown as typed.
    text->setTextFormat(Qt::MarkdownText);
    text->setText(studioText(reportReadingMarkdown(body.text)));
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setContentsMargins(0, 8, 0, 8);
    return text;
}

} // namespace

// The save path chooser and the path opener are kept as members and called through them. The open
// buttons look up m_openPath at the click, so a replacement takes effect on buttons already built.
AlgorithmReportsDocumentView::AlgorithmReportsDocumentView(QWidget* parent)
    : Themed<QWidget>(parent), m_choosePath(PDFLayoutEngine::choosePDFSavePath), m_openPath(openStoredPath) {
    setObjectName(QStringLiteral("reportsDocument"));
    ownLayout(this);
}

// The run's report arrives here as text, while the comparison's is read from its path, so only the
// latter needs a load key and a worker.
void AlgorithmReportsDocumentView::show(const std::optional<RunRef>& run, const std::optional<std::string>& runReport,
                                        const std::optional<ComparisonRef>& comparison) {
    m_run = run;
    m_runReport = runReport;
    m_comparison = comparison;
    // The key covers the id, the path and the update time, so showing an unchanged comparison
    // again keeps the text already read. Without a comparison the key is empty.
    const auto key = comparison ? reportLoadKey((*comparison)->id, (*comparison)->reportMarkdownPath, (*comparison)->updatedAt)
                                : std::string();
    if (key != m_loadKey) {
        // Another comparison, another path or a rebuilt report: read it again
        // off the UI thread, showing the spinner meanwhile; a read that a
        // newer one overtook is dropped.
        m_loadKey = key;
        // An unset text stands for a report still being read, which differs from an empty string.
        // It is cleared before the rebuild at the end so that the previous comparison's text does
        // not appear under the new one.
        m_comparisonReport.reset();
        // Comes before both branches, so an earlier read is cancelled even when no comparison
        // replaces it.
        m_load.cancel();
        if (!comparison) {
            m_comparisonReport = std::string();
        } else {
            // The path is copied so that the worker touches neither the view nor the record.
            const auto path = (*comparison)->reportMarkdownPath;
            m_load.start([this, path, self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
                auto work = [path] { return readTextFile(path); };
                auto text = co_await Concurrency::runOnWorker(std::move(work), token);
                // The view may have been destroyed or have moved on while the read was under way.
                // These checks must stay ahead of the lines below, which use members through the
                // captured view pointer.
                if (token.isCancelled() || !self || !text) co_return;
                m_comparisonReport = std::move(*text);
                // The page built by show() still has the spinner, so it is built again with the
                // text in place.
                rebuild();
            });
        }
    }
    // Runs without waiting for the read, so the run's section and its buttons are usable while the
    // comparison's report loads.
    rebuild();
}

void AlgorithmReportsDocumentView::themeDidChange() {
    Themed<QWidget>::themeDidChange();
    // The icon was drawn in the text colour of the theme at that moment, so it has to be made
    // again from the remembered symbol.
    if (m_regenerate) m_regenerate->setIcon(symbolIcon(m_regenerateSymbol));
}

QIcon AlgorithmReportsDocumentView::symbolIcon(const std::string& symbol) const {
    return Symbols::icon(studioText(symbol), theme().color(ColorRole::primaryText));
}

// Each handler captures its run or path by value when the button is built, so a click acts on what
// that page showed. The regenerate and export cases dereference m_run and therefore need a run to
// be set.
QWidget* AlgorithmReportsDocumentView::button(const ReportButton& shown, QWidget* parent) {
    auto* button = new QPushButton(studioText(shown.title), parent);
    if (!shown.symbol.empty()) button->setIcon(symbolIcon(shown.symbol));
    switch (shown.action) {
    case ReportAction::regenerate:
        button->setObjectName(QStringLiteral("regenerateReportButton"));
        connect(button, &QPushButton::clicked, this, [this, run = *m_run] { emit regenerateReport(run); });
        // Remembered together with its symbol so that themeDidChange() can redraw the icon without
        // building the page again.
        m_regenerate = button;
        m_regenerateSymbol = shown.symbol;
        break;
    case ReportAction::openMarkdown:
    case ReportAction::openPDF:
        button->setObjectName(shown.action == ReportAction::openPDF ? QStringLiteral("openReportPDFButton")
                                                                    : QStringLiteral("openReportMarkdownButton"));
        connect(button, &QPushButton::clicked, this, [this, path = shown.path] { m_openPath(path); });
        break;
    case ReportAction::exportPDF:
        button->setObjectName(QStringLiteral("exportReportPDFButton"));
        // The handler reads the run's stored summary without checking for it, so this button
        // belongs only on runs that have one; runSource() requires the same before it marks a run
        // as rebuildable.
        connect(button, &QPushButton::clicked, this, [this, run = *m_run] {
            // The report as Regenerate writes it, laid out afresh for the chosen file.
            auto document = AlgorithmReportService::runPDFDocument(*run, decodeRunSummary(run->summaryData->view()));
            // A slash in the title would be taken as a folder separator in the suggested file
            // name, so "A/B" becomes "A-B.pdf".
            const QString name =
                QString::fromStdString(run->title).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".pdf");
            PDFLayoutEngine::exportReportPDF(this, std::move(document.sections), std::move(document.config), name,
                                             m_choosePath);
        });
        break;
    }
    return button;
}

// Works from the stored members alone, so both show() and a finished read can call it. A missing
// run or comparison is passed on as none, and reportsPage() decides which sections, buttons and
// placeholders result.
void AlgorithmReportsDocumentView::rebuild() {
    QVBoxLayout* column = nullptr;
    auto* content = replacePage(this, m_page, column, QStringLiteral("reportsPage"));
    const auto page =
        reportsPage(m_run ? std::optional(runSource(**m_run)) : std::nullopt, m_runReport,
                    m_comparison ? std::optional(comparisonSource(**m_comparison)) : std::nullopt, m_comparisonReport);
    if (page.placeholder) column->addWidget(placeholder(*page.placeholder, QStringLiteral("noReports"), content));
    for (const auto& section : page.sections) {
        QVBoxLayout* rows = nullptr;
        auto* box = studioSection(studioText(section.title), studioText(section.symbol), content, rows);
        column->addWidget(box);
        // Two buttons a row: the document pane of a laptop window is too
        // narrow for a run's four side by side.
        auto* buttons = new QGridLayout;
        buttons->setHorizontalSpacing(8);
        buttons->setVerticalSpacing(6);
        // Half the index gives the row and the remainder gives the column, so four buttons land at
        // (0,0), (0,1), (1,0) and (1,1).
        for (std::size_t i = 0; i < section.buttons.size(); ++i)
            buttons->addWidget(button(section.buttons[i], content), static_cast<int>(i / 2), static_cast<int>(i % 2));
        // The third column holds no button and takes up the spare width, which keeps the two
        // button columns together on the left.
        buttons->setColumnStretch(2, 1);
        rows->addLayout(buttons);
        rows->addWidget(reportBodyWidget(section.body, content));
    }
    column->addStretch(1);
}

} // namespace Corvak

#include "moc_AlgorithmStudioDocuments.cpp"
