/*
 * Shows the research documents of one repository as a scrolling page of statistics, charts,
 * milestones and source text. A call to show() turns the repository into a key, reads a snapshot
 * for it on a worker, stores the result and has the page built from it. The page is not updated in
 * place: picking another document, a theme change or a new column count deletes it and builds it
 * again from the stored snapshot. Until a first snapshot arrives, a busy indicator stands in its
 * place.
 */
#include "Corvak/AlgorithmStudio/AlgorithmResearchDocumentView.h"

#include "ChartKit/Chart.h"
#include "Corvak/AlgorithmStudio/StudioCharts.h"
#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/AlgorithmStudio/StudioParts.h"
#include "LiveSimStudioKit/MarketTone.h"
#include "PeloxDesignSystem/SegmentedTabBar.h"
#include "PeloxPatternKit/Templates/DistributionWidget.h"
#include "PeloxPatternKit/Widgets/SummaryWidget.h"
#include "PeloxPatternKit/Widgets/WidgetBoard.h"
#include "PeloxWidgetTheme/WidgetTheme.h"
#include "platform/Concurrency/RunOnWorker.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Corvak {

using namespace AlgorithmStudioKit;
using ChartKit::ChartColor;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// pageSpacing is both the page's margin and the gap between its sections, and columnsFor subtracts
// it twice from the width. The two cell widths are the least a column may have before the page
// falls back to fewer columns.
constexpr int pageSpacing = 20;
constexpr int chartCellWidth = 320;
constexpr int resultCellWidth = 220;

QString text(const std::string& value) { return QString::fromStdString(value); }

// Goes through the shared market tone, so signs are coloured by the same rule as elsewhere. The
// switch has no default, which lets a compiler warn when a tone is added; the last return covers a
// value outside the enumerators.
ColorRole toneRole(double value) {
    switch (LiveSimStudioKit::colorRole(LiveSimStudioKit::toneOfAmount(value))) {
    case LiveSimStudioKit::MarketToneColorRole::success: return ColorRole::success;
    case LiveSimStudioKit::MarketToneColorRole::error: return ColorRole::error;
    case LiveSimStudioKit::MarketToneColorRole::warning: return ColorRole::warning;
    case LiveSimStudioKit::MarketToneColorRole::secondaryText: return ColorRole::secondaryText;
    }
    return ColorRole::secondaryText;
}

ColorRole directionColor(DirectionRole role) {
    switch (role) {
    case DirectionRole::success: return ColorRole::success;
    case DirectionRole::error: return ColorRole::error;
    case DirectionRole::brandAccent: return ColorRole::brandAccent;
    }
    return ColorRole::brandAccent;
}

// Gives the positions 0, 1, 2 for a count of 3. They match the order of the category labels, so a
// value at index 2 stands above the third label.
std::vector<double> indexKeys(std::size_t count) {
    std::vector<double> keys(count);
    for (std::size_t index = 0; index < count; ++index) keys[index] = static_cast<double>(index);
    return keys;
}

// Takes over content that was made without a parent: from here the box owns it, and it goes when
// the page is deleted. studioSection hands back the layout for the content through rows.
QWidget* section(const QString& title, const QString& symbol, QWidget* content, QWidget* parent) {
    QVBoxLayout* rows = nullptr;
    auto* box = studioSection(title, symbol, parent, rows);
    content->setParent(box);
    rows->addWidget(content);
    return box;
}

// One line through every experiment's net P&L, each point in the tone of its sign.
QWidget* experimentChart(const std::vector<LabeledValue>& values) {
    auto* chart = new ChartKit::Chart;
    chart->setObjectName(QStringLiteral("experimentNetPnLChart"));
    chart->setAccessibleName(QStringLiteral("Net P&L by experiment"));
    chart->setMinimumHeight(280);
    chart->setValueAxis({.side = ChartKit::AxisSide::leading, .format = [](double value) { return wholeDollars(value); }});
    QStringList labels;
    std::vector<double> all;
    // Index 0 holds gains, 1 losses and 2 zeros, and the tones array below must keep that order.
    // Values of 120, -40 and 0 put key 0 in the first group, key 1 in the second and key 2 in the
    // third.
    std::vector<double> keysByTone[3];
    std::vector<double> valuesByTone[3];
    for (std::size_t index = 0; index < values.size(); ++index) {
        labels << text(values[index].label);
        all.push_back(values[index].value);
        const int tone = values[index].value > 0 ? 0 : values[index].value < 0 ? 1 : 2;
        // The point keeps its index among all experiments, not its place within the group, so that
        // it lies on the line.
        keysByTone[tone].push_back(static_cast<double>(index));
        valuesByTone[tone].push_back(values[index].value);
    }
    chart->setCategoryKeys({.labels = labels});
    // The line takes the full list in one colour; the coloured points are separate series, one for
    // each tone that occurs.
    chart->addLine(QString(), {.color = ChartColor::role(ColorRole::brandAccent), .width = 2}).setData(indexKeys(values.size()), all);
    const ColorRole tones[3] = {toneRole(1), toneRole(-1), toneRole(0)};
    for (int tone = 0; tone < 3; ++tone)
        if (!keysByTone[tone].empty())
            chart->addPoints(QString(), {.color = ChartColor::role(tones[tone])}).setData(keysByTone[tone], valuesByTone[tone]);
    return chart;
}

// Each bar spans an experiment's drawdown to its return; a point marks its win rate.
QWidget* envelopeChart(const std::vector<EnvelopePoint>& points) {
    auto* chart = new ChartKit::Chart;
    chart->setObjectName(QStringLiteral("drawdownToReturnChart"));
    chart->setAccessibleName(QStringLiteral("Drawdown to return by experiment"));
    chart->setMinimumHeight(260);
    chart->setValueAxis({.side = ChartKit::AxisSide::leading});
    QStringList labels;
    // Drawdowns and returns have one entry per experiment, while win rates may be fewer. They
    // therefore carry keys of their own: if the second of three experiments has no win rate,
    // winKeys is 0 and 2, and the third point still stands over its own bar.
    std::vector<double> drawdowns, returns, winKeys, winRates;
    for (std::size_t index = 0; index < points.size(); ++index) {
        labels << text(points[index].label);
        drawdowns.push_back(points[index].drawdown);
        returns.push_back(points[index].returnPct);
        if (points[index].winRate) {
            winKeys.push_back(static_cast<double>(index));
            winRates.push_back(*points[index].winRate);
        }
    }
    chart->setCategoryKeys({.labels = labels});
    chart->setBarFill(0.55);
    chart->addBars(QStringLiteral("Max drawdown to return"), {.colors = {ChartColor::role(ColorRole::brandAccent, 0.3)}})
        .setRanges(indexKeys(points.size()), drawdowns, returns);
    if (!winKeys.empty())
        chart->addPoints(QStringLiteral("Win rate"), {.color = ChartColor::role(ColorRole::warning)}).setData(winKeys, winRates);
    return chart;
}

// Title and summary share a line on one baseline, with the detail below. The stretch between them
// pushes the summary to the far edge, and it is left out when the milestone has none.
QWidget* milestoneRow(const ResearchMilestone& milestone, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("milestone-") + text(milestone.title));
    auto* stack = new QVBoxLayout(row);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    line->addWidget(studioLabel(text(milestone.title), FontRole::bodyEmphasized, ColorRole::primaryText, row), 0,
                    Qt::AlignBaseline);
    line->addStretch(1);
    if (!milestone.summary.empty()) {
        auto* summary = studioLabel(text(milestone.summary), FontRole::caption, ColorRole::secondaryText, row);
        summary->setObjectName(QStringLiteral("milestoneSummary"));
        summary->setMonospaced(true);
        // Without wrapping the summary stays on the title's line and keeps the row's height
        // predictable.
        summary->setWordWrap(false);
        line->addWidget(summary, 0, Qt::AlignBaseline);
    }
    stack->addLayout(line);
    auto* detail = studioLabel(text(milestone.detail), FontRole::caption, ColorRole::secondaryText, row);
    detail->setObjectName(QStringLiteral("milestoneDetail"));
    // At most two lines.
    detail->setMaximumHeight(detail->fontMetrics().lineSpacing() * 2 + 2);
    stack->addWidget(detail);
    row->setAccessibleName(text(milestone.title) + QStringLiteral(", ") + text(milestone.summary) +
                           QStringLiteral(", ") + text(milestone.detail));
    return row;
}

// An empty list still gets its heading and a short note, so the two columns of the section stay in
// place side by side.
QWidget* milestoneColumn(const QString& heading, const std::vector<ResearchMilestone>& rows, QWidget* parent) {
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("milestones-") + heading);
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    stack->addWidget(studioLabel(heading, FontRole::headline, ColorRole::primaryText, column));
    if (rows.empty())
        stack->addWidget(studioLabel(QStringLiteral("None recorded"), FontRole::body, ColorRole::secondaryText, column));
    for (const auto& row : rows) stack->addWidget(milestoneRow(row, column));
    // Takes up spare height, so the rows stay together at the top when the column is given more
    // than it needs.
    stack->addStretch(1);
    return column;
}

} // namespace

// The layout has to exist before rebuild(), which adds the page to it. Nothing has been read yet,
// so this first build gives the busy indicator.
AlgorithmResearchDocumentView::AlgorithmResearchDocumentView(QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("researchDocument"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

// Starts a read for another repository and returns at once; loaded() tells when its page is up. A
// call with the key already held does nothing, so showing the same repository again does not read
// its files again.
void AlgorithmResearchDocumentView::show(const std::string& repository) {
    const auto key = ResearchKey::forCheckout(repository);
    if (key == m_key) return;
    m_key = key;
    // The previous snapshot stays on screen while this one is read; starting
    // the read cancels the one before, whose result is then dropped.
    m_load.start([key, self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        // Holds its own copy of the key and touches no widget, as it runs on a worker thread.
        auto work = [key] { return ResearchSnapshot::load(key); };
        auto snapshot = co_await Concurrency::runOnWorker(std::move(work), token);
        // The view may be gone by the time the read ends, so self is tested before any member is
        // used. A cancelled or failed read leaves the page as it is.
        if (token.isCancelled() || !self || !snapshot) co_return;
        // Snapshot first, then the page, then the signal: a listener of loaded() finds the new
        // content already on screen.
        self->m_snapshot = std::move(*snapshot);
        self->rebuild();
        emit self->loaded();
    });
}

// The test for the same document keeps a repeated choice from rebuilding the whole page, charts
// included. Before a snapshot is there, the choice is kept for the first real page.
void AlgorithmResearchDocumentView::setSelectedDocument(ResearchDocument document) {
    if (document == m_document) return;
    m_document = document;
    rebuild();
}

// Does nothing until show() has set a key, because the path is derived from it.
void AlgorithmResearchDocumentView::openSelectedDocument() const {
    if (m_key) openStoredPath(researchDocumentPath(*m_key, m_document));
}

void AlgorithmResearchDocumentView::themeDidChange() {
    Themed<QWidget>::themeDidChange();
    // The segment colours are taken from the theme when the board is made.
    if (m_snapshot) rebuild();
}

// Finds the largest n for which n cells and the n - 1 gaps between them fit; adding one gap to the
// width turns that into a plain division. A view 800 wide leaves 736: for charts (736 + 16) / (320
// + 16) gives 2, for results (736 + 24) / (220 + 24) gives 3. At least 1 is returned however
// narrow the view is, so callers can divide by it.
int AlgorithmResearchDocumentView::columnsFor(int minimumWidth, int spacing) const {
    const int available = std::max(0, width() - 2 * pageSpacing - 24);
    return std::max(1, (available + spacing) / (minimumWidth + spacing));
}

void AlgorithmResearchDocumentView::resizeEvent(QResizeEvent* event) {
    Themed<QWidget>::resizeEvent(event);
    // Rebuilds only when a column count changes; otherwise the layouts stretch by themselves.
    // Going from 800 to 830 wide keeps 2 and 3 columns and so keeps the page. The gaps 16 and 24
    // must match those in rebuild(), or the counts could differ at every resize and the page would
    // be remade each time.
    if (m_snapshot && (columnsFor(chartCellWidth, 16) != m_chartColumns || columnsFor(resultCellWidth, 24) != m_resultColumns))
        rebuild();
}

void AlgorithmResearchDocumentView::rebuild() {
    // A rebuild (another document picked, a resize, a theme change) keeps the
    // reader where they were on the page.
    int scrolled = 0;
    // The cast gives null for the busy indicator and when there is no page yet; scrolled then
    // stays 0 and nothing is restored.
    if (auto* previous = qobject_cast<QScrollArea*>(m_page)) scrolled = previous->verticalScrollBar()->value();
    // Deletes at once, with all the children of the page. Code running inside a signal of one of
    // them must therefore not call rebuild() directly.
    delete m_page;
    m_page = nullptr;
    if (!m_snapshot) {
        auto* loading = new QWidget(this);
        loading->setObjectName(QStringLiteral("researchLoading"));
        auto* column = new QVBoxLayout(loading);
        column->addStretch(1);
        auto* busy = new QProgressBar(loading);
        // A range of 0 to 0 makes the bar show activity without a percentage, as the length of the
        // read is not known.
        busy->setRange(0, 0);
        busy->setMaximumWidth(240);
        busy->setAccessibleName(QStringLiteral("Reading research documents"));
        column->addWidget(busy, 0, Qt::AlignCenter);
        column->addWidget(studioLabel(QStringLiteral("Reading research documents\u2026"), FontRole::callout,
                                      ColorRole::secondaryText, loading),
                          0, Qt::AlignCenter);
        column->addStretch(1);
        m_page = loading;
        layout()->addWidget(loading);
        return;
    }
    const auto& snapshot = *m_snapshot;
    // Remembered for resizeEvent, which compares them with what the new width would give.
    m_chartColumns = columnsFor(chartCellWidth, 16);
    m_resultColumns = columnsFor(resultCellWidth, 24);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("researchPage"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_page = scroll;
    layout()->addWidget(scroll);
    auto* page = new QWidget(scroll);
    auto* stack = new QVBoxLayout(page);
    stack->setContentsMargins(pageSpacing, pageSpacing, pageSpacing, pageSpacing);
    stack->setSpacing(pageSpacing);
    scroll->setWidget(page);

    // 1. Summary board.
    if (const auto board = researchSummaryBoard(snapshot)) {
        auto* widgets = new PeloxPatternKit::WidgetBoard(page);
        widgets->setObjectName(QStringLiteral("researchSummaryBoard"));
        widgets->boardLayout()->setNarrowColumns(2, 800);
        PeloxWidgetTheme::applyWidgetTheme(widgets);
        if (!board->stats.empty()) {
            std::vector<PeloxPatternKit::WidgetStatItem> items;
            for (const auto& stat : board->stats) items.push_back({stat.label, stat.value});
            auto* summary = new PeloxPatternKit::SummaryWidget(
                items, std::nullopt, std::nullopt, board->hint ? std::optional(text(*board->hint)) : std::nullopt,
                PeloxPatternKit::WidgetBrick::medium, false, nullptr, nullptr, widgets);
            summary->setObjectName(QStringLiteral("researchSummaryStats"));
            widgets->addWidget(summary, PeloxPatternKit::WidgetBrick::medium);
        }
        if (!board->directions.empty()) {
            // A segment holds a finished colour, not a role, so it does not follow a later theme
            // change without a rebuild.
            std::vector<PeloxPatternKit::WidgetSegment> segments;
            for (const auto& direction : board->directions)
                segments.push_back({text(direction.direction), text(direction.direction), direction.trades,
                                    theme().color(directionColor(direction.role)), std::nullopt});
            auto* split = new PeloxPatternKit::DistributionWidget(
                text(board->totalTrades), QStringLiteral("trades by direction"), QStringLiteral("trades"), std::nullopt,
                segments, QStringLiteral("Nothing measured yet."), PeloxPatternKit::WidgetBrick::regular, nullptr,
                widgets);
            split->setObjectName(QStringLiteral("researchDirections"));
            widgets->addWidget(split, PeloxPatternKit::WidgetBrick::regular);
        }
        stack->addWidget(widgets);
    }

    // 2. Champion Results, when the board cannot hold them all.
    if (showsChampionResults(snapshot)) {
        auto* results = new QWidget;
        auto* grid = new QGridLayout(results);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(24);
        grid->setVerticalSpacing(8);
        for (std::size_t index = 0; index < snapshot.championMetrics.size(); ++index) {
            const auto& metric = snapshot.championMetrics[index];
            auto* value = studioLabel(text(metric.value), FontRole::body, ColorRole::primaryText, results, true);
            value->setMonospaced(true);
            const int position = static_cast<int>(index);
            // Fills row by row: with 3 columns, index 4 goes to row 1, column 1. The column count
            // is at least 1, so the division is defined.
            grid->addWidget(labelValueRow(text(metric.name), value, results), position / m_resultColumns,
                            position % m_resultColumns, Qt::AlignTop);
        }
        // Equal stretch keeps the columns equally wide even when there are fewer metrics than
        // columns.
        for (int column = 0; column < m_resultColumns; ++column) grid->setColumnStretch(column, 1);
        stack->addWidget(section(QStringLiteral("Champion Results"), QStringLiteral("trophy"), results, page));
    }

    // 3. Net P&L by Experiment.
    const auto experiments = experimentNetPnL(snapshot);
    // The section is there in any case; without values a sentence takes the chart's place, so the
    // reader sees why it is empty.
    stack->addWidget(section(
        QStringLiteral("Net P&L by Experiment"), QStringLiteral("chart.line.uptrend.xyaxis"),
        experiments.empty() ? studioChartUnavailable(QStringLiteral("The experiment log has no net P&L values yet."), nullptr)
                            : experimentChart(experiments),
        page));

    // 4. Strategy Versions and Drawdown to Return, side by side when both fit.
    std::vector<MetricBar> versions;
    // The formatted amount travels with each bar, in the same whole-dollar form as the experiment
    // chart's axis and the milestones.
    for (const auto& version : strategyVersionNetPnL(snapshot))
        versions.push_back({text(version.label), version.value, wholeDollars(version.value)});
    // Both contents are made without a parent and stay so until section() takes them over further
    // down.
    QWidget* versionContent = nullptr;
    if (versions.empty()) {
        versionContent =
            studioChartUnavailable(QStringLiteral("The strategy document has no version history with net P&L."), nullptr);
    } else {
        versionContent = metricBarChart(versions, nullptr);
        versionContent->setObjectName(QStringLiteral("strategyVersionChart"));
        versionContent->setMinimumHeight(280);
    }
    const auto envelope = drawdownToReturn(snapshot);
    QWidget* envelopeContent = nullptr;
    if (envelope.empty()) {
        envelopeContent =
            studioChartUnavailable(QStringLiteral("The experiment log has no drawdown and return values yet."), nullptr);
    } else {
        envelopeContent = new QWidget;
        auto* column = new QVBoxLayout(envelopeContent);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        column->addWidget(studioLabel(QStringLiteral("Each bar spans max drawdown to return; the point marks win rate."),
                                      FontRole::caption, ColorRole::secondaryText, envelopeContent));
        column->addWidget(envelopeChart(envelope));
    }
    auto* charts = new QGridLayout;
    charts->setHorizontalSpacing(16);
    charts->setVerticalSpacing(16);
    // Two chart columns fit from a width of 720: 720 - 40 - 24 leaves 656, which is two cells of
    // 320 and a gap of 16. Below that the second chart moves from row 0, column 1 to row 1, column
    // 0.
    const bool sideBySide = m_chartColumns >= 2;
    charts->addWidget(section(QStringLiteral("Strategy Versions"), QStringLiteral("chart.bar.xaxis"), versionContent, page),
                      0, 0, Qt::AlignTop);
    charts->addWidget(section(QStringLiteral("Drawdown to Return"), QStringLiteral("arrow.up.and.down"), envelopeContent, page),
                      sideBySide ? 0 : 1, sideBySide ? 1 : 0, Qt::AlignTop);
    // Only for two columns: when the charts are stacked, column 1 is empty and a stretch on it
    // would take width from them.
    if (sideBySide) {
        charts->setColumnStretch(0, 1);
        charts->setColumnStretch(1, 1);
    }
    stack->addLayout(charts);

    // 5. Recent Milestones.
    const auto dollars = [](double value) { return wholeDollars(value).toStdString(); };
    auto* milestones = new QWidget;
    auto* columns = new QHBoxLayout(milestones);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(24);
    columns->addWidget(milestoneColumn(QStringLiteral("Strategy Versions"), versionMilestones(snapshot, dollars), milestones),
                       1, Qt::AlignTop);
    columns->addWidget(milestoneColumn(QStringLiteral("Experiments"), experimentMilestones(snapshot, dollars), milestones),
                       1, Qt::AlignTop);
    stack->addWidget(section(QStringLiteral("Recent Milestones"), QStringLiteral("flag"), milestones, page));

    // 6. Source Documents.
    auto* sources = new QWidget;
    auto* sourceColumn = new QVBoxLayout(sources);
    sourceColumn->setContentsMargins(0, 0, 0, 0);
    sourceColumn->setSpacing(12);
    auto* controls = new QHBoxLayout;
    auto* picker = new PeloxDesignSystem::SegmentedTabBar(sources);
    picker->setObjectName(QStringLiteral("researchDocumentPicker"));
    picker->setAccessibleName(QStringLiteral("Document"));
    picker->setDrawBase(false);
    picker->setExpanding(false);
    // Tabs follow the order of allResearchDocuments, while the index tests below take 0 as the
    // strategy document and 1 as the experiments. A change of that order has to be made in both
    // places.
    for (const auto document : allResearchDocuments) picker->addTab(text(std::string(researchDocumentTitle(document))));
    // Set before the signal is connected. Adding the first tab and setting the index both emit
    // currentChanged, and a connected handler would take them for choices of the user and could
    // switch the document.
    picker->setCurrentIndex(m_document == ResearchDocument::strategy ? 0 : 1);
    // The queued call carries the index by value and uses the view as its context, so it needs
    // nothing from the deleted picker and is dropped if the view itself goes first.
    connect(picker, &QTabBar::currentChanged, this, [this](int index) {
        // Rebuilding deletes the picker: leave its signal first.
        QMetaObject::invokeMethod(this, [this, index] {
            setSelectedDocument(index == 1 ? ResearchDocument::experiments : ResearchDocument::strategy);
        }, Qt::QueuedConnection);
    });
    controls->addWidget(picker);
    controls->addStretch(1);
    auto* open = new QPushButton(QStringLiteral("Open in Default App"), sources);
    open->setObjectName(QStringLiteral("openResearchDocument"));
    connect(open, &QPushButton::clicked, this, [this] { openSelectedDocument(); });
    controls->addWidget(open);
    sourceColumn->addLayout(controls);
    const auto& documentText = researchDocumentText(snapshot, m_document);
    // A document without usable text gets an empty state that names the path where it was looked
    // for, instead of a blank label.
    if (hasResearchText(documentText)) {
        auto* body = studioLabel(text(documentText), FontRole::body, ColorRole::primaryText, sources, true);
        body->setObjectName(QStringLiteral("researchDocumentText"));
        body->setMonospaced(true);
        body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        sourceColumn->addWidget(body);
    } else {
        auto* missing = studioEmptyState(text(std::string(researchDocumentTitle(m_document))) + QStringLiteral(" Not Found"),
                                         QStringLiteral("doc.text.magnifyingglass"),
                                         text(m_key ? researchDocumentPath(*m_key, m_document) : std::string()), sources);
        missing->setObjectName(QStringLiteral("researchDocumentMissing"));
        missing->setMinimumHeight(220);
        sourceColumn->addWidget(missing);
    }
    stack->addWidget(section(QStringLiteral("Source Documents"), QStringLiteral("doc.text"), sources, page));
    // Keeps the sections at their own height at the top when the page is shorter than the view.
    stack->addStretch(1);
    // Position 0 needs no care, as a new scroll area starts there.
    if (scrolled > 0) {
        // The new page grows to its height over a few layout passes: follow
        // the scroll range until it reaches the old position.
        auto* bar = scroll->verticalScrollBar();
        // The handler has to end its own connection, whose handle exists only after connect()
        // returns; the shared pointer lets it read the handle later. With an old position of 900,
        // a first range up to 400 scrolls to 400, and one up to 1200 reaches 900 and disconnects,
        // which leaves later scrolling to the reader.
        auto following = std::make_shared<QMetaObject::Connection>();
        *following = connect(bar, &QScrollBar::rangeChanged, bar, [bar, scrolled, following](int, int maximum) {
            // setValue limits the position to the current range, so a range that is still too
            // short gives its end rather than an error.
            bar->setValue(scrolled);
            if (maximum >= scrolled) QObject::disconnect(*following);
        });
    }
}

} // namespace Corvak

#include "moc_AlgorithmResearchDocumentView.cpp"
