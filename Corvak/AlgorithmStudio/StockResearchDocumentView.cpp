/*
 * Shows one stock research run as a scrolling page that is made anew from copies of the run, its
 * artifact snapshot and its events. show() stores those inputs and rebuild() lays out a header and
 * then one body, chosen by the state of the evidence. When signals are loaded, the pickers write
 * to m_choice and refreshEvidence() derives charts, session list and table from the snapshot and
 * that choice without remaking the page. A row selected in the table also goes through m_choice,
 * and refreshReason() then shows its text. Pointers to page parts are valid for one page, so
 * rebuild() clears them first, while m_choice and m_tableExpanded carry over to the next page.
 */
#include "Corvak/AlgorithmStudio/StockResearchDocumentView.h"

#include "ChartKit/Chart.h"
#include "Corvak/AlgorithmStudio/StudioParts.h"
#include "PeloxDesignSystem/DisclosureStyles.h"
#include "PeloxPatternKit/PageSection.h"

#include <QAbstractTableModel>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <cmath>

namespace Corvak {

using namespace AlgorithmStudioKit;
using ChartKit::ChartColor;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// The document is shown at the design system's compact density: the larger
// inset and the smaller gap between sections.
constexpr int pageInset = 24;
constexpr int sectionSpacing = 28;

QString text(const std::string& value) { return QString::fromStdString(value); }

// A row of controls that stands in one line while that line fits the width
// and becomes a column, leading-aligned, when it does not.
class FittingRow : public QWidget {
public:
    // The layout starts as a line; resizeEvent() picks the real direction once the row has a
    // width.
    explicit FittingRow(QWidget* parent) : QWidget(parent) {
        m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(8);
        // The row may always become a column, so it never asks for the width of a line.
        m_layout->setSizeConstraint(QLayout::SetNoConstraint);
    }

    // The width asked for is that of the widest single widget, which is what the column form
    // needs: widgets of 120, 150 and 90 give 150, not their sum. The height comes from the layout
    // and so follows the current direction. With no widgets the width is 0.
    QSize minimumSizeHint() const override {
        int widest = 0;
        for (auto* widget : m_widgets) widest = std::max(widest, widget->sizeHint().width());
        return {widest, m_layout->minimumSize().height()};
    }

    // The widget goes into the layout for placing and into m_widgets for measuring, because both
    // size methods read the plain list and not the layout's items.
    void add(QWidget* widget) {
        m_widgets.push_back(widget);
        m_layout->addWidget(widget, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The stretch takes the spare room at the end and keeps the widgets together at the start.
    // Call it once, after the last add(), since a widget added later would land behind the
    // stretch.
    void finish() { m_layout->addStretch(1); }

protected:
    // Adds up the preferred widths with one gap for each widget, the last included. Three widgets
    // of 100 with a spacing of 8 need 324, so a width of 324 still gives a line and 323 gives a
    // column. The sum does not depend on the current direction, so the row cannot flip back and
    // forth at one width.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        int needed = 0;
        for (auto* widget : m_widgets) needed += widget->sizeHint().width() + m_layout->spacing();
        const auto direction = needed <= width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (m_layout->direction() != direction) m_layout->setDirection(direction);
    }

private:
    QBoxLayout* m_layout = nullptr;
    // Pointers for measuring, not owned here. Entries are not removed again, so an added widget
    // has to live as long as the row.
    std::vector<QWidget*> m_widgets;
};

// A read-only table of texts: one row per entry, the given column titles.
class TextTableModel : public QAbstractTableModel {
public:
    explicit TextTableModel(QStringList headers, QObject* parent) : QAbstractTableModel(parent), m_headers(std::move(headers)) {}

    // Replaces all rows at once as a model reset. Views drop their selection and current index on
    // a reset, so a caller that wants a row to stay selected must select it again afterwards.
    void setRows(std::vector<std::vector<std::string>> rows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

    // A valid parent means a view asks for children of a cell; a flat table has none and must
    // answer 0.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_headers.size(); }
    // The tooltip repeats the cell text, so a value cut off by a narrow column can still be read.
    // A row with fewer cells than there are headers yields empty text for the rest instead of
    // reading past its end.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
        const auto& row = m_rows[static_cast<std::size_t>(index.row())];
        const auto column = static_cast<std::size_t>(index.column());
        return column < row.size() ? text(row[column]) : QString();
    }
    // Column titles come from m_headers; other requests, such as row numbers or fonts, fall back
    // to the base class.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_headers.size())
            return m_headers[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    QStringList m_headers;
    // Outer index is the row, inner index the column in the order of m_headers. Rows may differ in
    // length.
    std::vector<std::vector<std::string>> m_rows;
};

// Builds the view with its own empty TextTableModel; callers fill it through modelOf() and then
// fit the columns, as widths measured before that would reflect the titles alone.
QTableView* textTable(const QString& name, const QStringList& headers, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setObjectName(name);
    // setModel() does not take ownership, so the table is also made the parent of the model and
    // frees it.
    table->setModel(new TextTableModel(headers, table));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// The cast is unchecked and holds for tables made by textTable(), whose model is a TextTableModel.
// Do not pass a table that has been given another model or a proxy.
TextTableModel& modelOf(QTableView* table) { return *static_cast<TextTableModel*>(table->model()); }

// Returns the container widget and hands its layout back through rows, so the caller can add
// children to the layout and place the widget elsewhere.
QWidget* column(QWidget* parent, QVBoxLayout*& rows, int spacing = 8) {
    auto* widget = new QWidget(parent);
    rows = new QVBoxLayout(widget);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(spacing);
    return widget;
}

QWidget* pageSection(const QString& title, const std::optional<QString>& subtitle, QWidget* content, const char* name,
                     QWidget* parent) {
    auto* section = new PeloxPatternKit::PageSection(title, subtitle, content, nullptr, parent);
    section->setObjectName(QString::fromUtf8(name));
    return section;
}

StudioLabel* secondary(const QString& value, QWidget* parent, FontRole font = FontRole::body) {
    return studioLabel(value, font, ColorRole::secondaryText, parent);
}

// The label of an x position of the price chart: the hours and minutes of
// the observation there; no label between observations.
std::function<QString(double)> timeLabels(QStringList stamps) {
    // The list is moved into the closure because the chart asks for labels later, when the
    // caller's local list no longer exists.
    return [stamps = std::move(stamps)](double key) {
        const double rounded = std::round(key);
        // Keys are observation positions, so a tick at 2.5 lies between two observations and gets
        // no label, while 3.0000001 counts as 3. The tolerance absorbs rounding in computed tick
        // positions.
        if (std::fabs(key - rounded) > 1e-6) return QString();
        const auto index = static_cast<qsizetype>(rounded);
        return index >= 0 && index < stamps.size() ? text(axisTimeOf(stamps[index].toStdString())) : QString();
    };
}

// Leaves half a step free on both sides, so the first and last points do not sit on the edge: 4
// observations give -0.5 to 3.5. A single one gives -0.5 to 0.5, which still has a width. Without
// observations there is no range to set.
std::optional<ChartKit::ValueRange> keySpan(std::size_t count) {
    if (count == 0) return std::nullopt;
    return ChartKit::ValueRange{-0.5, static_cast<double>(count) - 0.5};
}

// Draws the closes as one line and lays a marker series for each kind of decision over it. The x
// key is the position in shown, not the time, so a pause between two observations takes no extra
// room; the time appears only in the tick labels.
QWidget* priceChart(const std::string& symbol, const std::vector<StockResearchSignal>& shown, QWidget* parent) {
    auto* chart = new ChartKit::Chart(parent);
    chart->setObjectName(QStringLiteral("stockPriceChart"));
    chart->setMinimumHeight(240);
    chart->setAccessibleName(text(symbol) +
                             QStringLiteral(" stock close and entry or exit decisions. Equivalent values are in the "
                                            "signal table."));
    QStringList stamps;
    std::vector<double> keys;
    std::vector<double> closes;
    // One marker series per decision, in the order the decisions first appear.
    struct Decision {
        std::string display;
        std::vector<double> keys;
        std::vector<double> closes;
    };
    // A vector searched in order, not a map, since the order of first appearance decides both the
    // legend order and the marker shape.
    std::vector<Decision> decisions;
    QStringList described;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const auto& signal = shown[index];
        stamps << text(signal.timestamp);
        keys.push_back(static_cast<double>(index));
        closes.push_back(signal.close);
        // Observations without a decision still belong to the price line, so the skip comes after
        // their key and close have been stored.
        if (!isDecisionAction(signal.action)) continue;
        const auto display = decisionDisplay(signal.action);
        auto found = std::find_if(decisions.begin(), decisions.end(), [&](const Decision& d) { return d.display == display; });
        // insert() returns an iterator to the new element. The old one must not be used after it,
        // because growing the vector may move its contents.
        if (found == decisions.end()) found = decisions.insert(decisions.end(), Decision{display, {}, {}});
        found->keys.push_back(static_cast<double>(index));
        found->closes.push_back(signal.close);
        described << text(markerAccessibility(signal));
    }
    // One line of text for each decision marker lets a screen reader give what the markers show.
    chart->setAccessibleDescription(described.join(QLatin1Char('\n')));
    chart->setNumericKeys({.desiredTickCount = 5, .gridLines = false, .format = timeLabels(stamps)});
    chart->setValueAxis({.side = ChartKit::AxisSide::leading});
    chart->setKeyRange(keySpan(shown.size()));
    chart->addLine(QStringLiteral("Stock close"), {.color = ChartColor::role(ColorRole::brandAccent), .width = 2})
        .setData(keys, closes);
    // All markers share one colour, so the shape and the legend name tell the decisions apart.
    // Shapes go by order of appearance and are not tied to a particular decision; with six shapes,
    // the seventh series (index 6, 6 % 6 = 0) starts again at the triangle.
    constexpr ChartKit::MarkerShape shapes[] = {ChartKit::MarkerShape::triangle, ChartKit::MarkerShape::triangleDown,
                                                ChartKit::MarkerShape::diamond, ChartKit::MarkerShape::square,
                                                ChartKit::MarkerShape::circle, ChartKit::MarkerShape::cross};
    for (std::size_t index = 0; index < decisions.size(); ++index) {
        chart->addPoints(text(decisions[index].display),
                         {.color = ChartColor::role(ColorRole::primaryText),
                          .shape = shapes[index % std::size(shapes)],
                          .size = 9,
                          .halo = ChartKit::PointHalo{}})
            .setData(decisions[index].keys, decisions[index].closes);
    }
    chart->setLegend(ChartKit::LegendPlacement::below);
    return chart;
}

// Draws the chosen indicator for the same observations as the price chart, or a sentence in its
// place when none of them has a value.
QWidget* indicatorBlock(StockResearchOverlay overlay, const std::vector<StockResearchSignal>& shown, QWidget* parent) {
    QVBoxLayout* rows = nullptr;
    auto* block = column(parent, rows, 6);
    block->setObjectName(QStringLiteral("stockIndicatorBlock"));
    const auto name = text(std::string(rawValue(overlay)));
    rows->addWidget(studioLabel(name, FontRole::caption, ColorRole::primaryText, block));
    std::vector<double> keys;
    std::vector<double> values;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        // An observation without the value adds no point: it is never drawn as zero.
        if (const auto value = overlayValue(shown[index], overlay)) {
            // The key stays the position in shown, not a count of the values found. If
            // observations 0, 1 and 4 have values, the keys are 0, 1 and 4, and each point matches
            // the same observation in the price chart.
            keys.push_back(static_cast<double>(index));
            values.push_back(*value);
        }
    }
    // True when no observation carries the value and also when there are no observations at all.
    if (values.empty()) {
        auto* missing = secondary(QStringLiteral("This indicator is unavailable for the displayed observations."), block);
        missing->setObjectName(QStringLiteral("stockIndicatorUnavailable"));
        rows->addWidget(missing);
        return block;
    }
    auto* chart = new ChartKit::Chart(block);
    chart->setObjectName(QStringLiteral("stockIndicatorChart"));
    chart->setMinimumHeight(160);
    chart->setAccessibleName(name + QStringLiteral(". Missing history is unavailable, never zero. Equivalent values are "
                                                   "in the signal table."));
    chart->setNumericKeys({.visible = false});
    chart->setValueAxis({.side = ChartKit::AxisSide::leading});
    // The range counts all observations, not just those with a value. With 10 observations whose
    // first three lack one, the axis still runs from -0.5 to 9.5 and the line begins at 3, as the
    // price chart's range requires.
    chart->setKeyRange(keySpan(shown.size()));
    chart->addLine(name, {.color = ChartColor::role(ColorRole::brandAccent), .width = 1.5}).setData(keys, values);
    rows->addWidget(chart);
    return block;
}

} // namespace

// An empty reveal function is replaced by revealStoredPath, so openStudyFolder() can call m_reveal
// without a check.
StockResearchDocumentView::StockResearchDocumentView(QWidget* parent, FolderRevealer reveal)
    : Themed<QWidget>(parent), m_reveal(reveal ? std::move(reveal) : FolderRevealer(revealStoredPath)) {
    setObjectName(QStringLiteral("stockResearchDocument"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("stockResearchScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // A bar that is always present keeps the viewport width independent of the page height, so
    // content that grows does not make the rows wrap anew.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_scroll);
}

// Takes copies, so the page does not depend on the caller's objects afterwards. The reader's
// choice and the open or closed state of the table are left alone and apply again to the new page.
void StockResearchDocumentView::show(const AlgorithmRunRecord& run, const std::optional<RunArtifactsSnapshot>& snapshot,
                                     const std::vector<AlgorithmEvent>& events, bool isRunning) {
    m_run = run;
    m_snapshot = snapshot;
    m_events = events;
    m_isRunning = isRunning;
    rebuild();
}

// A missing snapshot is passed on as null, and evidenceState() decides what that means. rebuild()
// relies on its answer before it dereferences parts of the snapshot.
StockResearchEvidence StockResearchDocumentView::evidence() const {
    return evidenceState(m_snapshot ? &*m_snapshot : nullptr);
}

// Only announces the wish to continue; the work itself is left to whoever is connected to the
// signal.
void StockResearchDocumentView::continueStage(StockResearchStage stage) { emit continueRequested(stage); }

void StockResearchDocumentView::openStudyFolder() {
    if (m_run) m_reveal(m_run->artifactDirectoryPath);
}

void StockResearchDocumentView::rebuild() {
    // The page is made anew from the inputs; the reader keeps their place.
    const int scrolled = m_scroll->verticalScrollBar()->value();
    // These point into the page that setWidget() is about to delete. Null marks them as absent,
    // which refreshEvidence() and refreshReason() test, and they stay null if the new page has no
    // signal section.
    m_symbolPicker = m_sessionPicker = m_indicatorPicker = nullptr;
    m_charts = nullptr;
    m_signalTable = nullptr;
    m_reasonRow = nullptr;
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("stockResearchPage"));
    auto* stack = new QVBoxLayout(m_page);
    stack->setContentsMargins(pageInset, pageInset, pageInset, pageInset);
    stack->setSpacing(sectionSpacing);
    // The page takes the viewport's width; its parts wrap, stack or shrink into it.
    stack->setSizeConstraint(QLayout::SetNoConstraint);
    m_page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_scroll->setWidget(m_page); // deletes the previous page
    // Without a run the old page has already been replaced, so an empty one remains.
    if (!m_run) return;

    stack->addWidget(headerSection(m_page));
    // The branches dereference the snapshot without checks of their own. evidenceState() must
    // therefore answer unavailable only when an error text is present, and loaded only when the
    // research is.
    switch (evidence()) {
    case StockResearchEvidence::loading: {
        QVBoxLayout* rows = nullptr;
        auto* loading = column(m_page, rows);
        loading->setObjectName(QStringLiteral("stockEvidenceLoading"));
        auto* busy = new QProgressBar(loading);
        // Equal bounds of 0 turn the bar into a busy indicator without a percentage.
        busy->setRange(0, 0);
        busy->setMaximumWidth(240);
        busy->setAccessibleName(QStringLiteral("Loading stock research evidence\u2026"));
        rows->addWidget(busy);
        rows->addWidget(secondary(QStringLiteral("Loading stock research evidence\u2026"), loading));
        stack->addWidget(loading);
        break;
    }
    case StockResearchEvidence::unavailable: {
        auto* error = studioLabel(text(*m_snapshot->stockResearchError), FontRole::body, ColorRole::primaryText, m_page, true);
        error->setObjectName(QStringLiteral("stockEvidenceError"));
        stack->addWidget(pageSection(QStringLiteral("Evidence unavailable"), std::nullopt, error,
                                     "stockEvidenceUnavailable", m_page));
        break;
    }
    case StockResearchEvidence::pending:
        stack->addWidget(pageSection(
            QStringLiteral("Evidence pending"), std::nullopt,
            secondary(QStringLiteral("No stock research artifact has been written. Inspect the console for missing "
                                     "history, configuration or runtime requirements. No score or trading edge is "
                                     "inferred."),
                      m_page),
            "stockEvidencePending", m_page));
        break;
    case StockResearchEvidence::loaded: {
        const auto& research = *m_snapshot->stockResearch;
        stack->addWidget(verdictSection(research, m_page));
        stack->addWidget(familySection(research, m_page));
        stack->addWidget(signalSection(research, m_page));
        break;
    }
    }
    stack->addStretch(1);
    // The new page's height is known once the scroll area has laid it out.
    QTimer::singleShot(0, m_scroll, [bar = QPointer(m_scroll->verticalScrollBar()), scrolled] {
        // The bar may be gone by the time the timer fires, hence the guarded pointer. setValue()
        // limits the position to the new range, so a page that became shorter ends up at its
        // bottom.
        if (bar) bar->setValue(scrolled);
    });
}

// Needs m_run to be set, which rebuild() checks before the call. Failure, progress, activity and
// checkpoint each appear only when their value is present, and the row of actions always closes
// the section.
QWidget* StockResearchDocumentView::headerSection(QWidget* parent) {
    const auto& run = *m_run;
    const auto status = runStatusFromStored(run.statusRaw);
    QVBoxLayout* rows = nullptr;
    auto* content = column(parent, rows);
    auto* pipeline = labelValueRow(QStringLiteral("Pipeline"), text(pipelineText(status)), content);
    pipeline->setObjectName(QStringLiteral("stockPipeline"));
    rows->addWidget(pipeline);
    rows->addWidget(secondary(QStringLiteral("Completing an operation does not establish a trading edge. Research "
                                             "findings below apply only to the stated stock data and execution "
                                             "assumptions."),
                              content));
    if (const auto failure = shownFailure(run.failureMessage)) {
        auto* label = studioLabel(text(*failure), FontRole::body, ColorRole::primaryText, content, true);
        label->setObjectName(QStringLiteral("stockFailure"));
        rows->addWidget(label);
    }
    std::optional<std::string> lastMessage;
    // The last entry of the list supplies the message, so the order in which show() receives the
    // events matters.
    if (!m_events.empty()) lastMessage = m_events.back().message;
    const auto block = statusBlock(status, run.progressValue, lastMessage);
    if (block.progress) {
        auto* progress = new QProgressBar(content);
        progress->setObjectName(QStringLiteral("stockProgress"));
        progress->setAccessibleName(QStringLiteral("Operation progress"));
        progress->setRange(0, 1000);
        // The fraction is limited to 0 to 1 and scaled to the bar's thousand steps, with the rest
        // cut off: 0.4567 gives 456 and 1.3 gives 1000.
        progress->setValue(static_cast<int>(std::clamp(*block.progress, 0.0, 1.0) * 1000));
        progress->setTextVisible(false);
        progress->setMaximumWidth(360);
        rows->addWidget(progress);
    }
    if (block.activity) {
        auto* activity = studioLabel(text(*block.activity), FontRole::body, ColorRole::primaryText, content);
        activity->setObjectName(QStringLiteral("stockActivity"));
        rows->addWidget(activity);
    }
    if (block.checkpoint) {
        auto* checkpoint = secondary(text(*block.checkpoint), content, FontRole::caption);
        checkpoint->setObjectName(QStringLiteral("stockCheckpoint"));
        rows->addWidget(checkpoint);
    }

    auto* actions = new FittingRow(content);
    actions->setObjectName(QStringLiteral("stockActions"));
    const auto button = [&](const QString& title, const char* name, std::function<void()> action) {
        auto* made = new QPushButton(title, actions);
        made->setObjectName(QString::fromUtf8(name));
        connect(made, &QPushButton::clicked, this, std::move(action));
        actions->add(made);
    };
    button(QStringLiteral("Resume Search\u2026"), "continueResume", [this] { continueStage(StockResearchStage::resume); });
    button(QStringLiteral("Final Evaluation\u2026"), "continueFinal", [this] { continueStage(StockResearchStage::final); });
    button(QStringLiteral("Paper Evaluation\u2026"), "continuePaper", [this] { continueStage(StockResearchStage::paper); });
    button(QStringLiteral("Open Study Folder"), "openStudyFolder", [this] { openStudyFolder(); });
    actions->finish();
    // Disables the whole row during a run, Open Study Folder included. The next show() makes the
    // row anew with the state it is given.
    actions->setEnabled(!m_isRunning);
    rows->addWidget(actions);
    return pageSection(QStringLiteral("Stock AutoResearch"), QStringLiteral("Stock signals and rate-of-change evidence"),
                       content, "stockHeader", parent);
}

// verdictRows() decides which rows appear and in what order; this method supplies the money format
// and the look of each row.
QWidget* StockResearchDocumentView::verdictSection(const StockResearchSnapshot& research, QWidget* parent) {
    QVBoxLayout* rows = nullptr;
    auto* content = column(parent, rows);
    content->setAccessibleName(QStringLiteral("Research verdict"));
    auto* verdict = studioLabel(text(underscoresAsSpaces(research.verdict)), FontRole::headline, ColorRole::primaryText,
                                content);
    verdict->setObjectName(QStringLiteral("stockVerdict"));
    rows->addWidget(verdict);
    rows->addWidget(studioLabel(text(research.verdictReason), FontRole::body, ColorRole::primaryText, content, true));
    const auto dollars = [](double value) {
        // The C locale has no currency form; US English stands in for it.
        const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                                   : QLocale();
        // The dollar sign is fixed while the locale decides grouping, decimal mark and placement:
        // 1234.5 becomes $1,234.50 under US English.
        return locale.toCurrencyString(value, QStringLiteral("$"), 2).toStdString();
    };
    for (const auto& row : verdictRows(research, dollars)) {
        QWidget* line = nullptr;
        // Rows are told apart by their label text. If verdictRows() renames this label, the value
        // silently falls back to the plain row without the tooltip and the width limit.
        if (row.label == "Frozen protocol") {
            auto* hash = studioLabel(text(row.value), FontRole::callout, ColorRole::secondaryText, content, true);
            hash->setWordWrap(false);
            hash->setToolTip(text(row.value));
            // A long fingerprint gives way to the width instead of widening the page.
            hash->setMinimumWidth(60);
            line = labelValueRow(text(row.label), hash, content);
        } else {
            line = labelValueRow(text(row.label), text(row.value), content);
        }
        // The label goes into the object name unchanged, spaces included, as in "stockRow-Frozen
        // protocol". Renaming a label changes the name by which the row can be found.
        line->setObjectName(QStringLiteral("stockRow-") + text(row.label));
        rows->addWidget(line);
    }
    return pageSection(QStringLiteral("Research verdict"), text(verdictSubtitle(research)), content, "stockVerdictSection",
                       parent);
}

QWidget* StockResearchDocumentView::familySection(const StockResearchSnapshot& research, QWidget* parent) {
    QVBoxLayout* rows = nullptr;
    auto* content = column(parent, rows);
    if (research.featureFamilies.empty()) {
        auto* none = secondary(QStringLiteral("No comparison is available yet. Missing results are not zero-return "
                                              "strategies."),
                               content);
        none->setObjectName(QStringLiteral("stockFamiliesEmpty"));
        rows->addWidget(none);
    } else {
        auto* table = textTable(QStringLiteral("stockFamilyTable"),
                                {QStringLiteral("Arm / family"), QStringLiteral("Net bps/day"), QStringLiteral("Finding"),
                                 QStringLiteral("Evidence")},
                                content);
        table->setSelectionMode(QAbstractItemView::NoSelection);
        table->setAccessibleName(QStringLiteral("Stock research family comparison. Scores are basis points per eligible day."));
        std::vector<std::vector<std::string>> cells;
        // Cells are matched to the titles above by position alone, so familyTableRow() has to
        // return them in that order.
        for (const auto& family : research.featureFamilies) cells.push_back(familyTableRow(family));
        modelOf(table).setRows(std::move(cells));
        table->resizeColumnsToContents();
        // The table is as tall as its title row, frame and rows together, within 180 to 240. A 30
        // point header, a 1 point frame and six rows of 30 make 212; three rows make 122 and are
        // raised to 180, ten make 332 and scroll inside 240. The rows must be set first, or their
        // length would be 0.
        const int wanted = table->horizontalHeader()->height() + 2 * table->frameWidth() +
                           table->verticalHeader()->length();
        table->setFixedHeight(std::clamp(wanted, 180, 240));
        rows->addWidget(table);
        rows->addWidget(secondary(QStringLiteral("Arm comparisons and fixed-policy removal tests are exploratory. Helps, "
                                                 "hurts, inconclusive and not used remain separate from the final "
                                                 "profitability verdict."),
                                  content, FontRole::caption));
    }
    return pageSection(QStringLiteral("Feature-family comparison"),
                       QStringLiteral("B0 fixed baseline \u00b7 A0 no ROC \u00b7 A1 ROC and speed \u00b7 A2 adds acceleration"),
                       content, "stockFamilySection", parent);
}

// Builds the empty frame of pickers, chart column and table first and leaves the data to a single
// refreshEvidence() at the end, the same path that later picks take.
QWidget* StockResearchDocumentView::signalSection(const StockResearchSnapshot& research, QWidget* parent) {
    QVBoxLayout* rows = nullptr;
    auto* content = column(parent, rows, 12);
    // Wraps content into the section for both ways out of the method, with or without signals.
    const auto section = [&] {
        return pageSection(QStringLiteral("Stock signals and rate of change"),
                           QStringLiteral("Completed-bar observations \u00b7 decision markers are not fill prices "
                                          "\u00b7 chart time is UTC"),
                           content, "stockSignalSection", parent);
    };
    if (research.researchSignals.empty()) {
        auto* none = secondary(QStringLiteral("No signal observations are available. A coverage audit or an ineligible "
                                              "study may have no trades or chart data."),
                               content);
        none->setObjectName(QStringLiteral("stockSignalsEmpty"));
        rows->addWidget(none);
        // m_charts and the pickers are still null here, so a later refreshEvidence() returns at
        // once.
        return section();
    }
    rows->addWidget(secondary(text(lookbackLine(research)), content, FontRole::caption));

    auto* pickers = new FittingRow(content);
    const auto picker = [&](const QString& title, const char* name) {
        auto* box = new QComboBox(pickers);
        box->setObjectName(QString::fromUtf8(name));
        box->setAccessibleName(title);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        auto* labelled = new QWidget(pickers);
        auto* line = new QHBoxLayout(labelled);
        line->setContentsMargins(0, 0, 12, 0);
        line->setSpacing(6);
        line->addWidget(studioLabel(title, FontRole::body, ColorRole::primaryText, labelled));
        line->addWidget(box);
        pickers->add(labelled);
        return box;
    };
    m_symbolPicker = picker(QStringLiteral("Symbol"), "stockSymbolPicker");
    for (const auto& symbol : research.symbols) m_symbolPicker->addItem(text(symbol));
    // Left without items, because the sessions depend on the symbol and refreshEvidence() fills
    // them in.
    m_sessionPicker = picker(QStringLiteral("Session"), "stockSessionPicker");
    m_indicatorPicker = picker(QStringLiteral("Indicator"), "stockIndicatorPicker");
    for (const auto overlay : stockResearchOverlays) m_indicatorPicker->addItem(text(std::string(rawValue(overlay))));
    pickers->finish();
    rows->addWidget(pickers);
    // activated comes from the user's own pick and not from setCurrentIndex(), so setting the
    // pickers in refreshEvidence() does not lead back here.
    connect(m_symbolPicker, &QComboBox::activated, this, [this](int index) {
        m_choice.pickSymbol(m_symbolPicker->itemText(index).toStdString());
        refreshEvidence();
    });
    connect(m_sessionPicker, &QComboBox::activated, this, [this](int index) {
        m_choice.pickSession(m_sessionPicker->itemText(index).toStdString());
        refreshEvidence();
    });
    connect(m_indicatorPicker, &QComboBox::activated, this, [this](int index) {
        // The picker was filled in the order of stockResearchOverlays, so its index selects the
        // matching entry; the clamp keeps it within 0 to 2.
        m_choice.pickOverlay(stockResearchOverlays[std::clamp(index, 0, 2)]);
        refreshEvidence();
    });

    auto* charts = column(content, m_charts, 12);
    rows->addWidget(charts);
    rows->addWidget(secondary(QStringLiteral("The display contains at most the last 2,000 recorded observations. Full "
                                             "signals, reasons and executions remain in the study artifacts."),
                              content, FontRole::caption));

    QVBoxLayout* tableRows = nullptr;
    // Made without a parent, since the disclosure group that receives it as content is created
    // further down.
    auto* tableBox = column(nullptr, tableRows);
    m_signalTable = textTable(QStringLiteral("stockSignalTable"),
                              {QStringLiteral("Time (UTC)"), QStringLiteral("Action"), QStringLiteral("Stock close"),
                               QStringLiteral("ROC %"), QStringLiteral("Speed %/min"),
                               QStringLiteral("Acceleration %/min\u00b2")},
                              tableBox);
    m_signalTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_signalTable->setMinimumHeight(240);
    m_signalTable->setFixedHeight(320);
    tableRows->addWidget(m_signalTable);
    auto* reason = column(tableBox, m_reasonRow, 4);
    reason->setObjectName(QStringLiteral("stockReason"));
    tableRows->addWidget(reason);
    // setRows() resets the model but does not replace it, so the selection model and this
    // connection last as long as the table.
    connect(m_signalTable->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const auto selected = m_signalTable->selectionModel()->selectedRows();
        std::optional<std::string> id;
        if (!selected.isEmpty()) {
            const auto row = static_cast<std::size_t>(selected.front().row());
            // Table rows and m_shownSignals share one order, so the row number is the index. An
            // empty selection or a row out of range passes no id, which brings back the prompt.
            if (row < m_shownSignals.size()) id = m_shownSignals[row].id;
        }
        m_choice.selectSignal(id);
        refreshReason();
    });
    auto* disclosure = new PeloxDesignSystem::BrandDisclosureGroup(QStringLiteral("Signal table and reasons"), tableBox,
                                                                   PeloxDesignSystem::BrandButtonSizing::app, content);
    disclosure->setObjectName(QStringLiteral("stockSignalDisclosure"));
    // Set before the connection below, so restoring the state is not reported back as a change.
    disclosure->setExpanded(m_tableExpanded);
    connect(disclosure, &PeloxDesignSystem::BrandDisclosureGroup::expandedChanged, this,
            [this](bool expanded) { m_tableExpanded = expanded; });
    rows->addWidget(disclosure);
    // Has to come after the pickers, chart column, table and reason column exist, as it writes to
    // all of them.
    refreshEvidence();
    return section();
}

// Brings every part that depends on the choice into line with it: pickers, charts, table and
// reason. The rest of the page stays, so scroll position and disclosure are not disturbed.
void StockResearchDocumentView::refreshEvidence() {
    if (!m_snapshot || !m_snapshot->stockResearch || !m_charts) return;
    const auto& research = *m_snapshot->stockResearch;
    const auto view = evidenceView(research, m_choice);
    {
        // Keeps change signals back while the lists are emptied and refilled, when the pickers
        // pass through states that nobody chose.
        const QSignalBlocker blockSymbol(m_symbolPicker);
        const QSignalBlocker blockSession(m_sessionPicker);
        const QSignalBlocker blockIndicator(m_indicatorPicker);
        // The pickers show the symbol and session the view resolved to. If a text is not in the
        // list, findText() gives -1 and the picker shows no selection.
        m_symbolPicker->setCurrentIndex(m_symbolPicker->findText(text(view.symbol)));
        m_sessionPicker->clear();
        for (const auto& session : view.sessions) m_sessionPicker->addItem(text(session));
        m_sessionPicker->setCurrentIndex(m_sessionPicker->findText(text(view.session)));
        // Uses the enum's number as the list position, so the values of StockResearchOverlay must
        // run in the order of stockResearchOverlays.
        m_indicatorPicker->setCurrentIndex(static_cast<int>(m_choice.overlay));
    }
    // takeAt(0) returns null once the layout is empty. A layout item does not own its widget, so
    // both are deleted; otherwise the old charts would stay on the page.
    while (auto* item = m_charts->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* host = m_charts->parentWidget();
    m_charts->addWidget(priceChart(view.symbol, view.observations, host));
    m_charts->addWidget(indicatorBlock(m_choice.overlay, view.observations, host));

    // Kept in step with the table rows made from it below, because the selection handler and
    // refreshReason() look signals up here.
    m_shownSignals = view.observations;
    std::vector<std::vector<std::string>> cells;
    for (const auto& signal : m_shownSignals) cells.push_back(signalTableRow(signal));
    {
        // The reset and the renewed selection are not the user's doing. Blocked, they do not reach
        // the handler, which would write to m_choice while it is being read here.
        const QSignalBlocker blockSelection(m_signalTable->selectionModel());
        modelOf(m_signalTable).setRows(std::move(cells));
        for (std::size_t row = 0; row < m_shownSignals.size(); ++row)
            if (m_choice.selectedSignal == m_shownSignals[row].id) m_signalTable->selectRow(static_cast<int>(row));
    }
    m_signalTable->resizeColumnsToContents();
    m_signalTable->setAccessibleName(QStringLiteral("Accessible signal observations for %1, %2")
                                         .arg(text(view.symbol), text(view.session)));
    // The handler was blocked above, so the reason has to be brought up to date by hand.
    refreshReason();
}

// Clears the reason column and fills it from the selected signal, found by its id and not by its
// row. An id that is not among the shown signals gives null and leads to the prompt.
void StockResearchDocumentView::refreshReason() {
    if (!m_reasonRow) return;
    while (auto* item = m_reasonRow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* host = m_reasonRow->parentWidget();
    if (const auto* signal = selectedSignal(m_shownSignals, m_choice.selectedSignal)) {
        auto* label = studioLabel(text(decisionDisplay(signal->action)), FontRole::caption, ColorRole::secondaryText, host);
        label->setObjectName(QStringLiteral("stockReasonLabel"));
        auto* reason = studioLabel(text(signal->reason), FontRole::body, ColorRole::primaryText, host, true);
        reason->setObjectName(QStringLiteral("stockReasonText"));
        m_reasonRow->addWidget(label);
        m_reasonRow->addWidget(reason);
    } else {
        auto* prompt = secondary(QStringLiteral("Select a row to read its signal reason."), host);
        prompt->setObjectName(QStringLiteral("stockReasonPrompt"));
        m_reasonRow->addWidget(prompt);
    }
}

} // namespace Corvak

#include "moc_StockResearchDocumentView.cpp"
