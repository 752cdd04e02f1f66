/*
 * Builds the page that shows one algorithm run: header, headline figures, charts, metrics and
 * details. show() stores a copy of everything it is given and calls rebuild(), which deletes the
 * old page and lays out a new one from those copies; a theme change takes the same path. A
 * stock-research run is handed to a child view that lives as long as this one, while other kinds
 * get a fresh scroll area each time. Until a snapshot of the run's artifacts is present, the page
 * stops after the header with a loading notice. The helpers at the top make small rows, the
 * reflowing figure card and the titled sections that adopt their content.
 */
#include "Corvak/AlgorithmStudio/AlgorithmRunDocumentView.h"

#include "AlgorithmStudioKit/RunDocumentModel.h"
#include "AlgorithmStudioKit/StudioFormatting.h"
#include "Corvak/AlgorithmStudio/StudioCharts.h"
#include "Corvak/AlgorithmStudio/StudioParts.h"
#include "Corvak/AlgorithmStudio/StudioSymbol.h"
#include "Corvak/AlgorithmStudio/StockResearchDocumentView.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "PeloxPatternKit/Templates/DistributionWidget.h"
#include "PeloxPatternKit/Widgets/WidgetBoard.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QScrollArea>
#include <QTime>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace Corvak {

using namespace AlgorithmStudioKit;
using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// The switch has no default, so a compiler that checks enum switches can point out a role added
// later without a colour.
ColorRole segmentColor(SegmentRole role) {
    switch (role) {
    case SegmentRole::info: return ColorRole::info;
    case SegmentRole::tertiaryText: return ColorRole::tertiaryText;
    case SegmentRole::success: return ColorRole::success;
    case SegmentRole::error: return ColorRole::error;
    }
    // Reached only by a value outside the listed roles, since each case above returns.
    return ColorRole::info;
}

QWidget* iconText(const QString& symbol, const QString& text, ColorRole color, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(new StudioSymbol(symbol, color, 14, row));
    layout->addWidget(studioLabel(text, FontRole::callout, color, row, true));
    return row;
}

// Works from the stored status text rather than the parsed enum, so a status this code does not
// know is still shown as it was saved.
QString statusLine(const AlgorithmRunRecord& run) {
    QString status = QString::fromStdString(run.statusRaw);
    // Only the first letter is raised: "failed" becomes "Failed". The empty test comes first
    // because an empty string has no character at index 0.
    if (!status.isEmpty()) status[0] = status[0].toUpper();
    using namespace PeloxDesignSystem;
    return status + QStringLiteral(" \u00b7 updated ") + DisplayFormat::time(run.updatedAt, DisplayFormat::localZone());
}

// The run's headline figures on a card: each figure over its label, as many
// side by side as the card's width lets every one show whole, the rest on
// further rows; the status line below them. A narrow document pane gets two
// rows of two rather than four figures cut to "…".
class RunStatCard : public PeloxPatternKit::WidgetFrame {
public:
    // Builds one widget per figure, measures them, then places them all in a single row. That row
    // is only a starting point: the first resize that brings a real width picks the final number
    // of columns.
    RunStatCard(const std::vector<RunStatTile>& tiles, const QString& status, QWidget* parent)
        : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, nullptr, parent) {
        using PeloxDesignSystem::DesignTheme;
        using PeloxDesignSystem::DesignTypographyRole;
        setObjectName(QStringLiteral("runSummaryStats"));
        auto* column = new QVBoxLayout(body());
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        m_grid = new QGridLayout;
        m_grid->setHorizontalSpacing(spacing);
        m_grid->setVerticalSpacing(10);
        column->addLayout(m_grid);
        QStringList spoken;
        for (const auto& tile : tiles) {
            auto* figure = new QWidget(body());
            figure->setObjectName(QStringLiteral("runStat"));
            auto* lines = new QVBoxLayout(figure);
            lines->setContentsMargins(0, 0, 0, 0);
            lines->setSpacing(0);
            const auto value = QString::fromStdString(tile.value);
            const auto label = QString::fromStdString(tile.label);
            auto* shown = new PeloxPatternKit::WidgetLabel(value, DesignTypographyRole::display, &DesignTheme::text, figure);
            shown->setObjectName(QStringLiteral("runStatValue"));
            shown->setTracking(-1);
            lines->addWidget(shown);
            auto* caption =
                new PeloxPatternKit::WidgetLabel(label, DesignTypographyRole::caption, &DesignTheme::secondaryText, figure);
            caption->setLineLimit(2);
            lines->addWidget(caption);
            // One width serves all columns: the widest value or caption among the figures. Any
            // figure then fits in any column, whichever row it lands on. It is measured once,
            // which is enough because a theme change makes a new card.
            m_tileWidth = std::max({m_tileWidth, shown->sizeHint().width(), caption->sizeHint().width()});
            // The card picks how many figures share a row from its width, so
            // the figures never hold the card (and the window) wider.
            figure->setMinimumWidth(1);
            m_figures.push_back(figure);
            // Spoken with the label before the value, the reverse of the order on screen, so a
            // listener knows what a number is before hearing it.
            spoken << label + QStringLiteral(" ") + value;
        }
        auto* line = new PeloxPatternKit::WidgetLabel(status, DesignTypographyRole::caption, &DesignTheme::secondaryText, body());
        line->setLineLimit(2);
        column->addWidget(line);
        setSpokenLabel(spoken.join(QStringLiteral(", ")));
        arrange(static_cast<int>(m_figures.size()));
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        WidgetFrame::resizeEvent(event);
        const int inner = body()->contentsRect().width();
        // n figures need n tile widths and n - 1 gaps, so one gap is added to the inner width
        // before dividing by tile plus gap. With 500 inside and tiles of 120 this is 520 / 140, so
        // 3 fit. A card narrower than one tile still gets 1.
        const int fits = std::max(1, (inner + spacing) / std::max(1, m_tileWidth + spacing));
        const int count = static_cast<int>(m_figures.size());
        // Rows as even as they can be: four figures that do not fit in one row go two by two.
        const int rows = std::max(1, (count + fits - 1) / fits);
        // Both divisions round up. Four figures with 3 fitting need (4 + 3 - 1) / 3 = 2 rows, and
        // so (4 + 2 - 1) / 2 = 2 columns, instead of three above one. Five figures with 4 fitting
        // become three above two.
        const int columns = std::max(1, (count + rows - 1) / rows);
        // A new arrangement can change the card's height and bring another resize event. That one
        // finds the same column count and stops here.
        if (columns != m_columns) arrange(columns);
    }

private:
    // Used both as the grid's horizontal gap and in the fitting sum of resizeEvent(); the two must
    // stay equal or the count of figures per row is wrong.
    static constexpr int spacing = 20;

    // Takes the figures out of the grid and puts them back row by row; removeWidget() neither
    // deletes nor reparents them. With 2 columns, index 3 goes to row 1, column 1. `columns` must
    // be at least 1 whenever there are figures, because it is the divisor.
    void arrange(int columns) {
        m_columns = columns;
        for (auto* figure : m_figures) m_grid->removeWidget(figure);
        for (int i = 0; i < static_cast<int>(m_figures.size()); ++i)
            m_grid->addWidget(m_figures[static_cast<std::size_t>(i)], i / columns, i % columns, Qt::AlignTop | Qt::AlignLeft);
        // A QGridLayout does not drop columns it once had, so after going from four columns to two
        // the old ones are set to stretch 0. Otherwise they would keep a share of the width while
        // empty.
        for (int c = 0; c < m_grid->columnCount(); ++c) m_grid->setColumnStretch(c, c < columns ? 1 : 0);
    }

    QGridLayout* m_grid = nullptr;
    // In the order of the tiles given, which arrange() turns into reading order.
    std::vector<QWidget*> m_figures;
    int m_tileWidth = 0;
    // The column count now in the grid, compared on each resize to skip needless work.
    int m_columns = 0;
};

// Callers build `content` without a parent; the box adopts it here and deletes it along with the
// page. `rows` is filled in by studioSection() through the reference and is the layout the content
// goes into.
QWidget* section(const QString& title, const QString& symbol, QWidget* content, QWidget* parent) {
    QVBoxLayout* rows = nullptr;
    auto* box = studioSection(title, symbol, parent, rows);
    content->setParent(box);
    rows->addWidget(content);
    return box;
}

} // namespace

AlgorithmRunDocumentView::AlgorithmRunDocumentView(QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("runDocument"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Made once and hidden or shown by rebuild(), unlike the page for other kinds of run, which is
    // deleted each time.
    m_stockResearch = new StockResearchDocumentView(this);
    m_stockResearch->hide();
    layout->addWidget(m_stockResearch);
    // Connected here and not in rebuild(), where each pass would add a connection and one request
    // would be delivered several times.
    connect(m_stockResearch, &StockResearchDocumentView::continueRequested, this,
            &AlgorithmRunDocumentView::continueStockResearch);
}

// An absent snapshot means the artifacts are still loading. The arguments are copied because
// themeDidChange() rebuilds later with no caller to supply them again. For runs drawn on the
// scrolling page, each call makes a new scroll area, so the reader's scroll position is not kept.
void AlgorithmRunDocumentView::show(const AlgorithmRunRecord& run, const std::optional<AlgorithmRunSummary>& summary,
                                    const std::optional<RunArtifactsSnapshot>& snapshot,
                                    const std::vector<AlgorithmEvent>& events, bool isRunning) {
    m_run = run;
    m_summary = summary;
    m_snapshot = snapshot;
    m_events = events;
    m_isRunning = isRunning;
    rebuild();
}

void AlgorithmRunDocumentView::themeDidChange() {
    // Before the first show() there is no run to draw, so a theme change at that point goes no
    // further than the base class.
    Themed<QWidget>::themeDidChange();
    // Segment colours are taken from the theme when the board is made.
    if (m_run) rebuild();
}

void AlgorithmRunDocumentView::rebuild() {
    // Deletes at once, not on the next event loop pass, so old and new pages never share the
    // layout. Code running inside one of the page's widgets must therefore not call this directly.
    delete m_page;
    // The stock-research branch returns without making a page. A stale pointer left here would be
    // deleted a second time by the next rebuild.
    m_page = nullptr;
    if (m_run && runKindFromStored(m_run->runKindRaw) == AlgorithmRunKind::stockResearch) {
        // Filled before it is made visible, so the previous run's content does not appear first.
        m_stockResearch->show(*m_run, m_snapshot, m_events, m_isRunning);
        m_stockResearch->setVisible(true);
        return;
    }
    m_stockResearch->setVisible(false);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("runDocumentScroll"));
    // Lets the page follow the viewport's width, which is what gives the figure card its resize
    // events.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area owns everything built below, so deleting this one pointer clears the whole
    // page.
    m_page = scroll;
    layout()->addWidget(scroll);
    auto* page = new QWidget(scroll);
    auto* stack = new QVBoxLayout(page);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(20);
    scroll->setWidget(page);
    if (!m_run) return;
    const auto& run = *m_run;
    const auto kind = runKindFromStored(run.runKindRaw);
    const auto status = runStatusFromStored(run.statusRaw);

    // Header.
    auto* title = studioLabel(QString::fromStdString(run.title), FontRole::title2, ColorRole::primaryText, page, true);
    title->setObjectName(QStringLiteral("runTitle"));
    stack->addWidget(title);
    auto* facts = new QHBoxLayout;
    facts->setSpacing(14);
    facts->addWidget(runStatusLabel(status, page));
    facts->addWidget(studioLabel(studioText(AlgorithmStudioKit::title(kind)), FontRole::callout, ColorRole::secondaryText, page));
    // A missing symbol and an empty one are treated alike: no tag is shown.
    if (run.symbol && !run.symbol->empty())
        facts->addWidget(iconText("tag"_symbol, QString::fromStdString(*run.symbol), ColorRole::secondaryText, page));
    facts->addStretch(1);
    stack->addLayout(facts);
    auto* dates = new QHBoxLayout;
    dates->setSpacing(14);
    if (const auto range = formatDateRange(run.startDate, run.endDate))
        dates->addWidget(iconText("calendar"_symbol, *range, ColorRole::secondaryText, page));
    dates->addWidget(iconText("clock"_symbol, studioDateTime(run.updatedAt), ColorRole::secondaryText, page));
    dates->addStretch(1);
    stack->addLayout(dates);
    // Progress stored on a run that has since ended is not drawn.
    if (status == AlgorithmRunStatus::running && run.progressValue) {
        auto* progress = new QProgressBar(page);
        progress->setObjectName(QStringLiteral("runProgress"));
        progress->setAccessibleName(QStringLiteral("Run progress"));
        progress->setRange(0, 1000);
        // The fraction is clamped before scaling to 0..1000, finer than whole percents: 0.4567
        // gives 456, and a reported 1.2 stays at 1000.
        progress->setValue(static_cast<int>(std::clamp(*run.progressValue, 0.0, 1.0) * 1000));
        progress->setMaximumWidth(320);
        stack->addWidget(progress);
    }
    if (status == AlgorithmRunStatus::failed && run.failureMessage && !run.failureMessage->empty()) {
        auto* failure = iconText("exclamationmark.triangle.fill"_symbol, QString::fromStdString(*run.failureMessage),
                                 ColorRole::error, page);
        failure->setObjectName(QStringLiteral("runFailure"));
        stack->addWidget(failure);
    }

    // The header above needs only the record, so it is already visible while loading. Everything
    // below reads the snapshot, hence the early return. A snapshot that is present but holds no
    // data does not stop here; the sections below deal with that themselves.
    if (!m_snapshot) {
        auto* loading = new QWidget(page);
        loading->setObjectName(QStringLiteral("runArtifactsLoading"));
        loading->setMinimumHeight(240);
        auto* column = new QVBoxLayout(loading);
        column->addStretch(1);
        auto* busy = new QProgressBar(loading);
        // An equal minimum and maximum turns a Qt progress bar into a busy indicator with no
        // percentage.
        busy->setRange(0, 0);
        busy->setMaximumWidth(240);
        column->addWidget(busy, 0, Qt::AlignCenter);
        column->addWidget(studioLabel(QStringLiteral("Loading run artifacts\u2026"), FontRole::callout,
                                      ColorRole::secondaryText, loading),
                          0, Qt::AlignCenter);
        column->addStretch(1);
        stack->addWidget(loading);
        stack->addStretch(1);
        return;
    }
    const auto& snapshot = *m_snapshot;

    // Summary board.
    // Money with its cents, as the report and the inspector write it.
    const auto stats = runSummaryStats(
        kind, m_summary, snapshot.candles,
        [](double value) { return PeloxDesignSystem::DisplayFormat::money(value).toStdString(); }, snapshot.tradeResults);
    // Absent when the run has nothing to split; the board then gets no distribution widget.
    const auto composition = runComposition(kind, m_summary, snapshot.candles);
    if (!stats.empty() || composition) {
        auto* board = new PeloxPatternKit::WidgetBoard(page);
        board->setObjectName(QStringLiteral("runSummaryBoard"));
        // The studio's document pane is seldom wide enough for the summary
        // and the split side by side at sizes their texts fit; narrower, each
        // takes a row of its own.
        board->boardLayout()->setNarrowColumns(2, 800);
        // The figures' card stands above the board: it takes the rows its
        // figures need at the page's width, which a board brick's fixed
        // height would not give it.
        if (!stats.empty()) stack->addWidget(new RunStatCard(stats, statusLine(run), page));
        if (composition) {
            std::vector<PeloxPatternKit::WidgetSegment> segments;
            for (const auto& segment : composition->segments)
                segments.push_back({QString::fromStdString(segment.id), QString::fromStdString(segment.label),
                                    segment.value, theme().color(segmentColor(segment.role)), std::nullopt});
            auto* split = new PeloxPatternKit::DistributionWidget(
                QString::fromStdString(composition->value), QString::fromStdString(composition->unit), std::nullopt,
                composition->context ? std::optional(QString::fromStdString(*composition->context)) : std::nullopt,
                segments, QStringLiteral("Nothing measured yet."), PeloxPatternKit::WidgetBrick::regular, nullptr,
                board);
            split->setObjectName(QStringLiteral("runComposition"));
            board->addWidget(split, PeloxPatternKit::WidgetBrick::regular);
        }
        stack->addWidget(board);
    }

    // Main chart.
    const auto chartSymbol = QStringLiteral("chart.line.uptrend.xyaxis");
    // `unavailable` keeps the section and explains what is awaited, while `none` leaves it out
    // altogether. The charts are made without a parent because section() adopts them.
    switch (runMainChart(kind, snapshot.candles, snapshot.equity)) {
    case RunMainChart::closePrice:
        stack->addWidget(section(QStringLiteral("Close Price"), chartSymbol, closePriceChart(snapshot.candles, nullptr), page));
        break;
    case RunMainChart::equity:
        // The title mentions a benchmark only when the snapshot has benchmark points to draw.
        stack->addWidget(section(snapshot.benchmark.empty() ? QStringLiteral("Equity Curve")
                                                            : QStringLiteral("Equity Curve vs. Benchmark"),
                                 chartSymbol, equityChart(snapshot.equity, snapshot.benchmark, nullptr), page));
        break;
    case RunMainChart::unavailable:
        stack->addWidget(section(QStringLiteral("Chart"), chartSymbol,
                                 studioChartUnavailable(QStringLiteral("Once the run writes candles or an equity curve, it is charted here."),
                                                        nullptr),
                                 page));
        break;
    case RunMainChart::none:
        break;
    }

    // Largest metrics and run progress, side by side when the page is wide enough.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(16);
    QWidget* metrics = nullptr;
    if (const auto largest = largestMetrics(m_summary); !largest.empty()) {
        std::vector<MetricBar> bars;
        for (const auto& metric : largest)
            bars.push_back({QString::fromStdString(metricDisplayName(metric.name)), metric.value,
                            QString::fromStdString(formatMetricNumber(metric.value))});
        metrics = metricBarChart(bars, nullptr);
    } else {
        // The placeholder keeps the grid cell filled, so the two sections hold their places
        // whether or not there are metrics.
        metrics = studioChartUnavailable(QStringLiteral("This run has no summary metrics yet."), nullptr);
    }
    const auto points = runProgressPoints(m_events);
    QWidget* progress = points.empty()
                            ? studioChartUnavailable(QStringLiteral("This run did not report progress."), nullptr)
                            : progressChart(points, nullptr);
    // Two sections of 328, the grid's gap of 16 and the page's left and right margins of 20 each:
    // 712 or more puts them side by side, 711 stacks them. Changing the spacing or margins above
    // means changing this sum. The width is read once per rebuild.
    const bool sideBySide = width() >= 2 * 328 + 16 + 40;
    grid->addWidget(section(QStringLiteral("Largest Metrics"), QStringLiteral("chart.bar.xaxis"), metrics, page), 0, 0,
                    Qt::AlignTop);
    grid->addWidget(section(QStringLiteral("Run Progress"), QStringLiteral("waveform.path.ecg"), progress, page),
                    sideBySide ? 0 : 1, sideBySide ? 1 : 0, Qt::AlignTop);
    stack->addLayout(grid);

    // Without candles a fetch gets no section here. Candles that yield no daily ranges still get
    // one, with a sentence saying why it is empty.
    if (kind == AlgorithmRunKind::fetchCandles && !snapshot.candles.empty()) {
        const auto ranges = snapshot.dailyRanges();
        QWidget* content =
            ranges.empty()
                ? studioChartUnavailable(QStringLiteral("There are not enough post-warmup candles for a daily range."), nullptr)
                : dailyRangeChart(ranges, nullptr);
        stack->addWidget(section(QStringLiteral("Daily Range"), QStringLiteral("chart.bar.doc.horizontal"), content, page));
    }

    if (m_summary && !m_summary->textMetrics.empty()) {
        auto* details = new QWidget;
        auto* rows = new QVBoxLayout(details);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(8);
        std::size_t index = 0;
        for (const auto& [key, value] : m_summary->textMetrics) {
            // The checkout's own text, with its ISO days written as the app shows days.
            const auto shown = withShownDays(value, [](int year, int month, int day) {
                // Passing the day through QDate gives it the same display format as other dates in
                // the app.
                return PeloxDesignSystem::DisplayFormat::date(QDate(year, month, day)).toStdString();
            });
            rows->addWidget(labelValueRow(QString::fromStdString(metricDisplayName(key)), QString::fromStdString(shown), details));
            // The index is raised before the comparison, so the last row gets no line beneath it:
            // three rows have lines after the first and second.
            if (++index < m_summary->textMetrics.size()) {
                auto* line = new QFrame(details);
                line->setFrameShape(QFrame::HLine);
                rows->addWidget(line);
            }
        }
        stack->addWidget(section(QStringLiteral("Details"), QStringLiteral("list.bullet.rectangle"), details, page));
    }
    // Takes up spare height, so a short page keeps its sections at the top instead of spreading
    // them out.
    stack->addStretch(1);
}

} // namespace Corvak

#include "moc_AlgorithmRunDocumentView.cpp"
