#include "Corvak/AlgorithmStudio/AlgorithmStudioDocuments.h"

#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "AlgorithmStudioKit/StudioFormatting.h"
#include "Corvak/AlgorithmStudio/AlgorithmReportService.h"
#include "Corvak/AlgorithmStudio/StudioCharts.h"
#include "PDFLayoutEngine/Gallery/ReportPDFExportDialog.h"
#include "Corvak/AlgorithmStudio/StudioParts.h"
#include "PeloxPatternKit/Widgets/SummaryWidget.h"
#include "platform/Concurrency/RunOnWorker.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Corvak {

using namespace AlgorithmStudioKit;
using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

QWidget* replacePage(QWidget* owner, QWidget*& page, QVBoxLayout*& column, const QString& name) {
    delete page;
    page = studioFormPage(column, name, 20);
    owner->layout()->addWidget(page);
    return column->parentWidget();
}

QVBoxLayout* ownLayout(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// A Markdown text shown read-only; links are not followed from here.
QTextEdit* markdownText(const std::string& markdown, QWidget* parent) {
    auto* text = new QTextEdit(parent);
    text->setObjectName(QStringLiteral("reportText"));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setMarkdown(QString::fromStdString(markdown));
    text->setMinimumHeight(320);
    return text;
}

} // namespace

// The comparison document.

AlgorithmComparisonDocumentView::AlgorithmComparisonDocumentView(AlgorithmRunCoordinator& coordinator, QWidget* parent)
    : QWidget(parent), m_coordinator(coordinator) {
    setObjectName(QStringLiteral("comparisonDocument"));
    ownLayout(this);
}

void AlgorithmComparisonDocumentView::show(const std::vector<RunRef>& runs, const std::optional<ComparisonRef>& comparison,
                                           const std::optional<AlgorithmComparisonSummary>& summary) {
    QVBoxLayout* column = nullptr;
    auto* content = replacePage(this, m_page, column, QStringLiteral("comparisonPage"));

    QVBoxLayout* picker = nullptr;
    column->addWidget(studioSection(QStringLiteral("New Comparison"), "plus.square.on.square"_symbol, content, picker));
    if (runs.size() < 2) {
        picker->addWidget(studioLabel(QStringLiteral("Comparisons need at least two runs."), FontRole::body,
                                      ColorRole::secondaryText, content));
    } else {
        const auto runPicker = [&](const QString& name, const char* objectName, std::size_t initial) {
            auto* box = new QComboBox(content);
            box->setObjectName(QString::fromUtf8(objectName));
            box->addItem(QStringLiteral("None"));
            for (const auto& run : runs)
                box->addItem(QString::fromStdString(run->title), QString::fromStdString(run->id.toString()));
            box->setCurrentIndex(static_cast<int>(initial) + 1);
            picker->addWidget(labelValueRow(name, box, content));
            return box;
        };
        auto* baseline = runPicker(QStringLiteral("Baseline"), "baselinePicker", 0);
        auto* candidate = runPicker(QStringLiteral("Candidate"), "candidatePicker", 1);
        auto* compare = new QPushButton(QStringLiteral("Compare Runs"), content);
        compare->setObjectName(QStringLiteral("compareRunsButton"));
        auto* same = studioLabel(QStringLiteral("Choose two different runs."), FontRole::caption, ColorRole::secondaryText,
                                 content);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(compare);
        picker->addLayout(row);
        picker->addWidget(same);
        const auto update = [this, baseline, candidate, compare, same] {
            const bool bothSet = baseline->currentIndex() > 0 && candidate->currentIndex() > 0;
            const bool equal = baseline->currentIndex() > 0 && baseline->currentIndex() == candidate->currentIndex();
            same->setVisible(equal);
            compare->setEnabled(bothSet && !equal && !m_coordinator.isRunning());
        };
        update();
        connect(baseline, &QComboBox::currentIndexChanged, compare, update);
        connect(candidate, &QComboBox::currentIndexChanged, compare, update);
        connect(&m_coordinator, &AlgorithmRunCoordinator::isRunningChanged, compare, update);
        connect(compare, &QPushButton::clicked, this, [this, runs, baseline, candidate] {
            m_coordinator.compareRuns(runs[static_cast<std::size_t>(baseline->currentIndex() - 1)],
                                      runs[static_cast<std::size_t>(candidate->currentIndex() - 1)]);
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
    std::size_t higher = 0;
    std::size_t lower = 0;
    const AlgorithmComparisonMetric* swing = nullptr;
    for (const auto& metric : summary->metrics) {
        higher += metric.delta > 0;
        lower += metric.delta < 0;
        if (!swing || std::fabs(metric.delta) > std::fabs(swing->delta)) swing = &metric;
    }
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

AlgorithmReportsDocumentView::AlgorithmReportsDocumentView(QWidget* parent)
    : QWidget(parent), m_choosePath(PDFLayoutEngine::choosePDFSavePath) {
    setObjectName(QStringLiteral("reportsDocument"));
    ownLayout(this);
}

void AlgorithmReportsDocumentView::show(const std::optional<RunRef>& run, const std::optional<std::string>& runReport,
                                        const std::optional<ComparisonRef>& comparison) {
    m_run = run;
    m_runReport = runReport;
    m_comparison = comparison;
    const auto path = comparison ? (*comparison)->reportMarkdownPath : std::nullopt;
    if (path != m_comparisonReportPath) {
        // The comparison's report is read off the UI thread; a read that a
        // newer selection overtook is dropped.
        m_comparisonReportPath = path;
        m_comparisonReport.clear();
        m_load.start([this, path, self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
            auto work = [path] { return readTextFile(path); };
            auto text = co_await Concurrency::runOnWorker(std::move(work), token);
            if (token.isCancelled() || !self || !text) co_return;
            m_comparisonReport = std::move(*text);
            rebuild();
        });
    }
    rebuild();
}

void AlgorithmReportsDocumentView::rebuild() {
    QVBoxLayout* column = nullptr;
    auto* content = replacePage(this, m_page, column, QStringLiteral("reportsPage"));
    if (!m_run && !m_comparison) {
        column->addWidget(studioEmptyState(QStringLiteral("No Reports"), "doc.text"_symbol,
                                           QStringLiteral("Select a run or comparison with a report."), content));
        column->addStretch(1);
        return;
    }
    if (m_run) {
        QVBoxLayout* rows = nullptr;
        column->addWidget(studioSection(QStringLiteral("Run Report"), "doc.text"_symbol, content, rows));
        rows->addWidget(studioLabel(QString::fromStdString((*m_run)->title), FontRole::headline, ColorRole::primaryText, content));
        if (m_runReport && !m_runReport->empty()) {
            rows->addWidget(markdownText(*m_runReport, content));
        } else {
            rows->addWidget(studioLabel(QStringLiteral("This run has no report yet."), FontRole::body,
                                        ColorRole::secondaryText, content));
        }
        auto* buttons = new QHBoxLayout;
        if ((*m_run)->reportMarkdownPath)
            buttons->addWidget(openPathButton(QStringLiteral("Open Markdown Report"), *(*m_run)->reportMarkdownPath, content));
        if ((*m_run)->reportPDFPath)
            buttons->addWidget(openPathButton(QStringLiteral("Open PDF Report"), *(*m_run)->reportPDFPath, content));
        if ((*m_run)->summaryData && runKindFromStored((*m_run)->runKindRaw) != AlgorithmRunKind::stockResearch) {
            auto* regenerate = new QPushButton(QStringLiteral("Regenerate Report"), content);
            regenerate->setObjectName(QStringLiteral("regenerateReportButton"));
            connect(regenerate, &QPushButton::clicked, this, [this, run = *m_run] { emit regenerateReport(run); });
            buttons->addWidget(regenerate);
            auto* exportPDF = new QPushButton(QStringLiteral("Export PDF\u2026"), content);
            exportPDF->setObjectName(QStringLiteral("exportReportPDFButton"));
            connect(exportPDF, &QPushButton::clicked, this, [this, run = *m_run] {
                // The report as Regenerate Report writes it, laid out afresh for the chosen file.
                auto document = AlgorithmReportService::runPDFDocument(*run, decodeRunSummary(run->summaryData->view()));
                const QString name = QString::fromStdString(run->title).replace(QLatin1Char('/'), QLatin1Char('-')) +
                                     QStringLiteral(".pdf");
                PDFLayoutEngine::exportReportPDF(this, std::move(document.sections), std::move(document.config), name,
                                                 m_choosePath);
            });
            buttons->addWidget(exportPDF);
        }
        buttons->addStretch(1);
        rows->addLayout(buttons);
    }
    if (m_comparison) {
        QVBoxLayout* rows = nullptr;
        column->addWidget(studioSection(QStringLiteral("Comparison Report"), "arrow.left.arrow.right"_symbol, content, rows));
        rows->addWidget(studioLabel(QString::fromStdString((*m_comparison)->title), FontRole::headline,
                                    ColorRole::primaryText, content));
        if (!m_comparisonReport.empty()) {
            rows->addWidget(markdownText(m_comparisonReport, content));
        } else {
            rows->addWidget(studioLabel(QStringLiteral("This comparison has no report yet."), FontRole::body,
                                        ColorRole::secondaryText, content));
        }
    }
    column->addStretch(1);
}

} // namespace Corvak

#include "moc_AlgorithmStudioDocuments.cpp"
