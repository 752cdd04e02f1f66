/*
 * Shows candles with overlay lines, trade marks, volume and a legend, under a header that tells
 * one bar and holds the window and display menus. Changes to inputs, bar count or options end in
 * rebuild(), which builds a model cut to the visible window and refreshes the series and header
 * from it. Both charts share one key axis: epoch seconds, or positions on a session timeline when
 * closed hours are left out. Series are created once and later refilled by index, so the orders
 * used in buildCharts() and updateSeries() must match. An enlarged copy in a dialog stays in step
 * through viewStateChanged.
 */
#include "Corvak/LiveSimulation/CandlestickChartView.h"

#include "ChartKit/Chart.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/LiveSimulation/StudioTexts.h"
#include "LiveSimStudioKit/IndicatorSeries.h"
#include "signals/time/MarketTimeZone.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <cmath>

#include <QActionGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Symbols::Literals;

namespace Corvak {

using LiveSimStudioKit::CandlestickChartModel;
using LiveSimStudioKit::CandlestickDensity;
using LiveSimStudioKit::CandlestickDisplayOptions;
using LiveSimStudioKit::ChartAnnotationKind;
using LiveSimStudioKit::ChartOverlayRole;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

constexpr double wickWidth = 1.6;
// The marks' sizes in pixels across (a halo under a smaller marker).
constexpr double haloSize = 17;
// Leaves (17 - 12) / 2 = 2.5 pixels of halo showing on each side of the marker.
constexpr double markerSize = 12;
// The order is a contract: position i here is position i in m_markRules and m_markPoints.
constexpr std::array annotationKinds = {ChartAnnotationKind::signal, ChartAnnotationKind::entry,
                                        ChartAnnotationKind::exit};

// The legend draws its own triangle for entries and square for exits, so a shape changed here has
// to be changed there too. The circle is reached just by a value outside the listed kinds.
ChartKit::MarkerShape markerShape(ChartAnnotationKind kind) {
    switch (kind) {
    case ChartAnnotationKind::signal:
        return ChartKit::MarkerShape::diamond;
    case ChartAnnotationKind::entry:
        return ChartKit::MarkerShape::triangle;
    case ChartAnnotationKind::exit:
        return ChartKit::MarkerShape::square;
    }
    return ChartKit::MarkerShape::circle;
}

QString kindName(ChartAnnotationKind kind) {
    switch (kind) {
    case ChartAnnotationKind::signal:
        return QObject::tr("Signal");
    case ChartAnnotationKind::entry:
        return QObject::tr("Entry");
    case ChartAnnotationKind::exit:
        return QObject::tr("Exit");
    }
    return {};
}

// Raw epoch seconds. updateSeries() declares a lambda of the same name that hides this function
// from there on and maps through the session timeline.
double seconds(Clock::Instant instant) {
    return Clock::toEpochSeconds(instant);
}

QString price(double value) {
    return QString::fromStdString(LiveSimStudioKit::formatChartPrice(value));
}

// Market time in New York, whatever time zone the computer is set to.
QString timeOfDay(Clock::Instant instant) {
    return StudioTexts::newYorkText(instant, QStringLiteral("h:mm AP"));
}

// Hands the lengths to the chart as they are; the legend paints with QPen and has to divide them
// by the line width first.
QVector<qreal> dashes(const std::vector<double>& pattern) {
    return QVector<qreal>(pattern.begin(), pattern.end());
}

} // namespace

// The key under the chart: a stroke and the name of every visible line, then
// "Entry" and "Exit" with their symbols when any mark is visible. Painted from
// the theme; rebuilt only when the set of entries changes.
class CandlestickLegend final : public PeloxComponents::Themed<QWidget> {
public:
    // The fixed vertical policy makes the row exactly as high as sizeHint() says, so the charts
    // above get the remaining height.
    explicit CandlestickLegend(QWidget* parent) : Themed(parent) {
        setObjectName(QStringLiteral("chartLegend"));
        setAccessibleName(tr("Chart legend"));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // Equality covers name and role, which is what setContent() uses to tell whether the key has
    // changed.
    struct Line {
        QString name;
        ChartOverlayRole role;
        bool operator==(const Line&) const = default;
    };

    // Called on every rebuild, so it returns early when lines and marks are the same and spares a
    // layout pass and a repaint. The palette is taken over together with such a change and does
    // not cause one by itself.
    void setContent(std::vector<Line> lines, bool marks, const CandlestickPalette& palette) {
        if (lines == m_lines && marks == m_marks) {
            return;
        }
        m_lines = std::move(lines);
        m_marks = marks;
        m_palette = palette;
        QStringList names;
        for (const auto& line : m_lines) {
            names << line.name;
        }
        if (m_marks) {
            names << tr("Entry") << tr("Exit");
        }
        // The entries are painted rather than made of labels, so a screen reader learns them from
        // this text.
        setAccessibleDescription(names.join(QStringLiteral(", ")));
        // An empty key is hidden, so it takes no row in the layout.
        setVisible(!m_lines.empty() || m_marks);
        updateGeometry();
        update();
    }

    bool hasMarks() const { return m_marks; }
    const std::vector<Line>& lines() const { return m_lines; }

    QSize sizeHint() const override {
        // Measured with the caption font that paintEvent() uses, so a theme with a larger font
        // gets a higher row.
        const QFontMetrics metrics(theme().font(FontRole::caption));
        return {width(), metrics.height() + 8};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto& resolved = theme();
        painter.setFont(resolved.font(FontRole::caption));
        const QFontMetrics metrics(painter.font());
        const QColor textColor = m_palette.axisLabel.resolve(resolved);
        const double middle = height() / 2.0;
        // The left edge of the next item. Each item moves it on by its own width; nothing wraps,
        // so items past the widget's right edge are cut off.
        double x = 0;
        for (const auto& line : m_lines) {
            const auto style = LiveSimStudioKit::lineStyle(line.role);
            QPen pen(m_palette.color(line.role).resolve(resolved), style.width, Qt::SolidLine, Qt::FlatCap);
            if (!style.dashPattern.empty()) {
                QVector<qreal> pattern;
                for (const double length : style.dashPattern) {
                    pattern << length / style.width;
                }
                pen.setDashPattern(pattern);
            }
            painter.setPen(pen);
            painter.drawLine(QPointF(x, middle), QPointF(x + 18, middle));
            // A stroke of 18 and a gap of 6; with the 16 after the name, the next item starts 40
            // pixels plus the name's width further on.
            x += 18 + 6;
            painter.setPen(textColor);
            // drawText() takes the baseline, so the text is lowered by about half its ascent to
            // look centred on the stroke. An ascent of 12 puts the baseline 5 pixels below the
            // middle.
            painter.drawText(QPointF(x, middle + metrics.ascent() / 2.0 - 1), line.name);
            x += metrics.horizontalAdvance(line.name) + 16;
        }
        // A divider between lines and marks, drawn when both are there. Since 16 pixels were left
        // after the last name, x - 8 is the middle of that gap.
        if (!m_lines.empty() && m_marks) {
            painter.setPen(m_palette.grid.resolve(resolved));
            painter.drawLine(QPointF(x - 8, middle - 6), QPointF(x - 8, middle + 6));
        }
        if (m_marks) {
            const auto drawMark = [&](const char* symbol, const ChartKit::ChartColor& color, const QString& text) {
                // Slightly smaller than the text row: a font 16 pixels high gives a symbol of 12.
                // The pixmap is made for the screen's pixel ratio to stay sharp on dense displays.
                const int size = metrics.height() - 4;
                painter.drawPixmap(QRectF(x, middle - size / 2.0, size, size).toRect(),
                                   Symbols::pixmap(symbol, size, color.resolve(resolved), devicePixelRatioF()));
                x += size + 4;
                painter.setPen(textColor);
                painter.drawText(QPointF(x, middle + metrics.ascent() / 2.0 - 1), text);
                x += metrics.horizontalAdvance(text) + 16;
            };
            drawMark("triangle.fill"_symbol, m_palette.entry, tr("Entry"));
            drawMark("square.fill"_symbol, m_palette.exit, tr("Exit"));
        }
    }

private:
    std::vector<Line> m_lines;
    bool m_marks = false;
    CandlestickPalette m_palette = CandlestickPalette::make(false);
};

CandlestickChartView::CandlestickChartView(CandlestickDensity density, QWidget* parent)
    : Themed(parent), m_density(density), m_palette(CandlestickPalette::make(false)) {
    setObjectName(QStringLiteral("candlestickChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    buildHeader();
    buildCharts();
    // Comes last because it fills widgets made by both builders. Without inputs it brings up the
    // waiting page and hides the bar summary.
    rebuild();
}

void CandlestickChartView::buildHeader() {
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    // The shown bar: open, high and low as text, the close with its direction
    // arrow in the up or down colour, then the bar's time.
    m_summary = new QWidget(this);
    m_summary->setObjectName(QStringLiteral("chartSummary"));
    auto* summaryLayout = new QHBoxLayout(m_summary);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    summaryLayout->setSpacing(10);
    m_summaryPrices = new QLabel(m_summary);
    m_summaryPrices->setTextFormat(Qt::PlainText);
    summaryLayout->addWidget(m_summaryPrices);
    m_summaryClose = new MarketToneLabel({}, LiveSimStudioKit::MarketTone::bullish, m_summary);
    summaryLayout->addWidget(m_summaryClose);
    m_summaryTime = new QLabel(m_summary);
    m_summaryTime->setTextFormat(Qt::PlainText);
    summaryLayout->addWidget(m_summaryTime);
    header->addWidget(m_summary);
    header->addStretch(1);

    m_barsButton = new QToolButton(this);
    m_barsButton->setObjectName(QStringLiteral("chartBarsMenu"));
    m_barsButton->setPopupMode(QToolButton::InstantPopup);
    m_barsMenu = new QMenu(m_barsButton);
    m_barsButton->setMenu(m_barsMenu);
    // The entries depend on the window and on the number of candles, so they are made anew each
    // time the menu opens.
    connect(m_barsMenu, &QMenu::aboutToShow, this, &CandlestickChartView::rebuildBarsMenu);
    header->addWidget(m_barsButton);

    m_optionsButton = new QToolButton(this);
    m_optionsButton->setObjectName(QStringLiteral("chartDisplayOptions"));
    m_optionsButton->setPopupMode(QToolButton::InstantPopup);
    m_optionsButton->setToolTip(tr("Chart display options"));
    m_optionsButton->setAccessibleName(tr("Display Options"));
    auto* optionsMenu = new QMenu(m_optionsButton);
    struct Switch {
        QString text;
        // A pointer to the option's member lets one loop and one handler serve all five switches.
        bool CandlestickDisplayOptions::*flag;
        const char* name;
    };
    const Switch switches[] = {
        {tr("Show Entries / Exits"), &CandlestickDisplayOptions::showTradeMarkers, "showTradeMarkers"},
        {tr("Show VWAP"), &CandlestickDisplayOptions::showVWAP, "showVWAP"},
        {tr("Show EMA20"), &CandlestickDisplayOptions::showEMA20, "showEMA20"},
        {tr("Show EMA50"), &CandlestickDisplayOptions::showEMA50, "showEMA50"},
        {tr("Show Key Levels"), &CandlestickDisplayOptions::showKeyLevels, "showKeyLevels"},
    };
    for (const auto& item : switches) {
        auto* action = optionsMenu->addAction(item.text);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        action->setChecked(m_options.*item.flag);
        // Copied out of the loop variable, because the handler runs long after the array has gone.
        const auto flag = item.flag;
        m_optionActions.emplace_back(action, flag);
        connect(action, &QAction::toggled, this, [this, flag](bool on) {
            // Changes one flag in a copy and lets setOptions() compare it with the current
            // options; writing to m_options directly would make that comparison see no change and
            // skip the rebuild.
            auto options = m_options;
            options.*flag = on;
            setOptions(options);
        });
    }
    m_optionsButton->setMenu(optionsMenu);
    header->addWidget(m_optionsButton);

    m_expandButton = new QToolButton(this);
    m_expandButton->setObjectName(QStringLiteral("chartExpand"));
    m_expandButton->setToolTip(tr("Expand chart"));
    m_expandButton->setAccessibleName(tr("Expand Chart"));
    // The enlarged chart has nothing further to expand into.
    m_expandButton->setVisible(m_density == CandlestickDensity::inlineChart);
    connect(m_expandButton, &QToolButton::clicked, this, &CandlestickChartView::openSheet);
    header->addWidget(m_expandButton);
    // The cast relies on the constructor having installed a QVBoxLayout before it calls the
    // builders.
    static_cast<QVBoxLayout*>(layout())->addLayout(header);
    applyIcons();
}

void CandlestickChartView::buildCharts() {
    // Page 0 is the charts and page 1 the waiting notice. updateSeries() switches by these
    // numbers, so the order of the two addWidget() calls matters.
    m_body = new QStackedWidget(this);
    m_body->setObjectName(QStringLiteral("chartBody"));

    auto* charts = new QWidget(m_body);
    auto* chartsLayout = new QVBoxLayout(charts);
    chartsLayout->setContentsMargins(0, 0, 0, 0);
    chartsLayout->setSpacing(4);

    m_priceChart = new ChartKit::Chart(charts);
    m_priceChart->setObjectName(QStringLiteral("priceChart"));
    m_priceChart->setMinimumHeight(200);
    m_priceChart->setDateKeys({.desiredTickCount = 8});
    m_priceChart->setValueAxis({.side = ChartKit::AxisSide::trailing, .format = price});
    m_priceChart->setReadOutMode(ChartKit::ReadOutMode::press);
    // The pressed bar's values appear in the header, through readOutChanged below, instead of
    // being drawn in the chart.
    m_priceChart->setReadOutDrawn(false);
    m_priceChart->setBackground(ChartKit::ChartColor::role(ColorRole::primaryBackground));

    // The body width is a starting value; updateSeries() replaces it on each rebuild with the one
    // the model gives for the density.
    m_candleSeries = &m_priceChart->addCandles(tr("Price"), {.up = m_palette.up,
                                                             .down = m_palette.down,
                                                             .bodyWidth = 6,
                                                             .wickWidth = wickWidth});
    // One series for each role, in the order of allChartOverlayRoles, even for roles without data.
    // updateSeries() finds them by that index.
    for (const auto role : LiveSimStudioKit::allChartOverlayRoles) {
        const auto style = LiveSimStudioKit::lineStyle(role);
        m_lineSeries.push_back(&m_priceChart->addLine(QString::fromStdString(LiveSimStudioKit::displayName(role)),
                                                      {.color = m_palette.color(role),
                                                       .width = style.width,
                                                       .dashPattern = dashes(style.dashPattern)}));
    }
    // Rules and points get a loop each, so the rules of all kinds are added ahead of the first
    // points.
    for (const auto kind : annotationKinds) {
        m_markRules.push_back(&m_priceChart->addRules({}, {.axis = ChartKit::RuleAxis::key,
                                                           .color = m_palette.color(kind).withOpacity(0.4),
                                                           .width = 1.2,
                                                           .dashPattern = {3, 4}}));
    }
    for (const auto kind : annotationKinds) {
        m_markPoints.push_back(&m_priceChart->addPoints(kindName(kind),
                                                        {.color = m_palette.color(kind),
                                                         .shape = markerShape(kind),
                                                         .size = markerSize,
                                                         .halo = ChartKit::PointHalo{m_palette.halo, haloSize}}));
    }
    // Ties the read-out's index to the candle series. Its bars are set in the order of
    // visibleCandles, so the handler below can use the index there.
    m_priceChart->setReadOutSource(*m_candleSeries);
    connect(m_priceChart, &ChartKit::Chart::readOutChanged, this, [this](const ChartKit::ReadOut& readOut) {
        // Guards the lookup: a negative index would turn into a huge one in the cast, and one past
        // the end has no bar.
        if (readOut.index < 0 || static_cast<std::size_t>(readOut.index) >= m_model.visibleCandles.size()) {
            return;
        }
        // Keeps the candle itself, not its index, because the same index means another bar once
        // the window moves. rebuild() then looks for it by value.
        m_selectedCandle = m_model.visibleCandles[static_cast<std::size_t>(readOut.index)];
        updateHeader();
        emit selectedCandleChanged();
    });
    connect(m_priceChart, &ChartKit::Chart::readOutCleared, this, [this] {
        // With no selection, updateHeader() goes back to the last visible bar.
        m_selectedCandle.reset();
        updateHeader();
        emit selectedCandleChanged();
    });
    chartsLayout->addWidget(m_priceChart, 1);

    m_volumeChart = new ChartKit::Chart(charts);
    m_volumeChart->setObjectName(QStringLiteral("volumeChart"));
    m_volumeChart->setAccessibleName(tr("Volume"));
    m_volumeChart->setFixedHeight(m_density == CandlestickDensity::inlineChart ? 96 : 72);
    m_volumeChart->setDateKeys({.desiredTickCount = 6, .gridLines = false});
    m_volumeChart->setValueAxis({.desiredTickCount = 2,
                                 .side = ChartKit::AxisSide::trailing,
                                 .format = [](double value) {
                                     return QString::fromStdString(LiveSimStudioKit::formatCompactCount(value));
                                 }});
    // Bars compare by their height, so the axis has to start at zero for the heights to be in
    // proportion.
    m_volumeChart->setValueRangeIncludesZero(true);
    m_volumeChart->setBackground(ChartKit::ChartColor::role(ColorRole::primaryBackground));
    // Colour 0 is up and 1 is down; updateSeries() picks by these positions for each bar.
    m_volumeSeries = &m_volumeChart->addBars(tr("Volume"), {.colors = {m_palette.volumeUp, m_palette.volumeDown}});
    chartsLayout->addWidget(m_volumeChart);

    m_legend = new CandlestickLegend(charts);
    chartsLayout->addWidget(m_legend);
    m_body->addWidget(charts);

    auto* waiting = new QWidget(m_body);
    waiting->setObjectName(QStringLiteral("chartWaiting"));
    waiting->setMinimumHeight(220);
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addStretch(1);
    auto* icon = new QLabel(waiting);
    icon->setObjectName(QStringLiteral("chartWaitingIcon"));
    icon->setAlignment(Qt::AlignCenter);
    waitingLayout->addWidget(icon);
    auto* title = new QLabel(tr("Waiting for Market Data"), waiting);
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    waitingLayout->addWidget(title);
    auto* description = new QLabel(tr("Candles appear here once the simulation starts."), waiting);
    description->setObjectName(QStringLiteral("chartWaitingText"));
    description->setAlignment(Qt::AlignCenter);
    description->setWordWrap(true);
    // Kept so that setWaitingText() can change the sentence while the title above it stays.
    m_waitingText = description;
    waitingLayout->addWidget(description);
    waitingLayout->addStretch(1);
    m_body->addWidget(waiting);

    static_cast<QVBoxLayout*>(layout())->addWidget(m_body, 1);
}

// Icons are made in a fixed colour, so they have to be made again when the theme changes.
void CandlestickChartView::applyIcons() {
    const QColor color = theme().color(ColorRole::primaryText);
    m_optionsButton->setIcon(Symbols::icon("line.3.horizontal.decrease.circle"_symbol, color));
    m_expandButton->setIcon(Symbols::icon("arrow.up.left.and.arrow.down.right"_symbol, color));
    // Looked up by name and tested, because buildHeader() calls this before buildCharts() has made
    // the label.
    if (auto* icon = findChild<QLabel*>(QStringLiteral("chartWaitingIcon"))) {
        icon->setPixmap(Symbols::pixmap("chart.bar.xaxis"_symbol, 40, theme().color(ColorRole::secondaryText),
                                        devicePixelRatioF()));
    }
}

void CandlestickChartView::themeDidChange() {
    applyIcons();
    Themed::themeDidChange();
}

// Copies all three spans, so the caller's data need only last for the call. An open sheet is
// handed the same inputs and rebuilds itself.
void CandlestickChartView::setInputs(std::span<const SignalKit::Candle> candles,
                                     std::span<const LiveSimStudioKit::ChartOverlay> overlays,
                                     std::span<const LiveSimStudioKit::ChartAnnotation> annotations) {
    // Has to be worked out before the assignment below, which overwrites the old size.
    const bool countChanged = candles.size() != m_candles.size();
    m_candles.assign(candles.begin(), candles.end());
    m_overlays.assign(overlays.begin(), overlays.end());
    m_annotations.assign(annotations.begin(), annotations.end());
    // A window wider than the largest choice lasts only while that many bars exist.
    if (countChanged) {
        m_visibleBars = LiveSimStudioKit::clampVisibleBars(m_visibleBars, m_candles.size());
    }
    rebuild();
    if (m_sheetChart) {
        m_sheetChart->setInputs(m_candles, m_overlays, m_annotations);
    }
}

void CandlestickChartView::setWaitingText(const QString& text) {
    // Equal text is left alone, so repeated calls do not cause needless label updates.
    if (m_waitingText && m_waitingText->text() != text) {
        m_waitingText->setText(text);
    }
}

// Compares after clamping, so a request that comes out as the current window neither rebuilds nor
// signals. That also ends the exchange between card and sheet.
void CandlestickChartView::setVisibleBars(int bars) {
    const int clamped = LiveSimStudioKit::clampVisibleBars(bars, m_candles.size());
    if (clamped == m_visibleBars) {
        return;
    }
    m_visibleBars = clamped;
    rebuild();
    emit viewStateChanged();
}

// The early return for equal options keeps card and sheet from answering each other without end.
void CandlestickChartView::setOptions(const CandlestickDisplayOptions& options) {
    if (options == m_options) {
        return;
    }
    m_options = options;
    for (const auto& [action, flag] : m_optionActions) {
        // Bringing the check marks in line is not a user's click; unblocked, setChecked() would
        // emit toggled and call back into this function from inside the loop.
        const QSignalBlocker blocker(action);
        action->setChecked(m_options.*flag);
    }
    rebuild();
    emit viewStateChanged();
}

void CandlestickChartView::openSheet() {
    // One sheet at a time: a second request brings the open one forward.
    if (m_sheet) {
        m_sheet->raise();
        return;
    }
    auto* sheet = new QDialog(this);
    sheet->setObjectName(QStringLiteral("chartSheet"));
    sheet->setWindowTitle(tr("Chart"));
    // Closing deletes the dialog and the chart inside it; the destroyed handler below then clears
    // both pointers, so the next request builds a new sheet.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setMinimumSize(640, 420);
    sheet->resize(960, 640);
    auto* layout = new QVBoxLayout(sheet);
    m_sheetChart = new CandlestickChartView(CandlestickDensity::expanded, sheet);
    // Inputs go in before the window, because setVisibleBars() clamps against the number of
    // candles the sheet has. All three calls come before the connections, so setting up sends
    // nothing back to the card.
    m_sheetChart->setInputs(m_candles, m_overlays, m_annotations);
    m_sheetChart->setVisibleBars(m_visibleBars);
    m_sheetChart->setOptions(m_options);
    layout->addWidget(m_sheetChart, 1);
    auto* buttons = new QDialogButtonBox(sheet);
    auto* done = buttons->addButton(tr("Done"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QStringLiteral("chartDone"));
    connect(buttons, &QDialogButtonBox::accepted, sheet, &QDialog::accept);
    layout->addWidget(buttons);
    // The card and the sheet show one window and one set of switches.
    connect(m_sheetChart, &CandlestickChartView::viewStateChanged, this, [this] {
        // Choosing another window in the sheet sets it on the card, whose own signal sets it on
        // the sheet again; there the value is already equal, so the exchange stops after one
        // round.
        setVisibleBars(m_sheetChart->visibleBars());
        setOptions(m_sheetChart->options());
    });
    connect(this, &CandlestickChartView::viewStateChanged, m_sheetChart, [this] {
        // The sheet's chart is the connection's context object, so Qt drops the connection when
        // that chart is deleted and this never runs on a dead pointer.
        m_sheetChart->setVisibleBars(m_visibleBars);
        m_sheetChart->setOptions(m_options);
    });
    connect(sheet, &QObject::destroyed, this, [this] {
        m_sheet = nullptr;
        m_sheetChart = nullptr;
    });
    m_sheet = sheet;
    // Returns at once, unlike exec(), so inputs keep reaching both charts while the dialog is
    // open.
    sheet->open();
}

void CandlestickChartView::rebuildBarsMenu() {
    // Also deletes the actions made for the previous opening, since the menu owns them, and their
    // connections go with them.
    m_barsMenu->clear();
    auto* group = new QActionGroup(m_barsMenu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (const int choice : LiveSimStudioKit::visibleBarChoices) {
        auto* action = m_barsMenu->addAction(tr("%1 bars").arg(choice));
        action->setCheckable(true);
        // Ticks an exact match. A window of another size, such as one set through the entry for
        // all bars, may leave these choices unticked.
        action->setChecked(choice == m_visibleBars);
        connect(action, &QAction::triggered, this, [this, choice] { setVisibleBars(choice); });
    }
    m_barsMenu->addSeparator();
    const auto count = static_cast<int>(m_candles.size());
    auto* all = m_barsMenu->addAction(tr("All (%1)").arg(count));
    all->setObjectName(QStringLiteral("chartBarsAll"));
    all->setCheckable(true);
    // Ticked whenever the window holds everything: with 150 candles and a window of 200, all bars
    // are showing.
    all->setChecked(m_visibleBars >= count);
    connect(all, &QAction::triggered, this, [this, count] { setVisibleBars(count); });
}

void CandlestickChartView::rebuild() {
    // The other steps read this model, so it is built first; the selection is then checked against
    // it before the header shows it.
    m_model = CandlestickChartModel::build(m_candles, m_overlays, m_annotations, m_visibleBars, m_options);
    // A selected bar that left the window no longer shows.
    if (m_selectedCandle &&
        std::find(m_model.visibleCandles.begin(), m_model.visibleCandles.end(), *m_selectedCandle) ==
            m_model.visibleCandles.end()) {
        m_selectedCandle.reset();
    }
    updateSeries();
    updateHeader();
}

void CandlestickChartView::updateSeries() {
    const auto& candles = m_model.visibleCandles;
    // Picks the page by the order in which buildCharts() added them. The series are still refilled
    // on the waiting page, which empties them.
    m_body->setCurrentIndex(candles.empty() ? 1 : 0);

    // Bars over more than one session leave the closed hours out of the axis.
    std::vector<double> candleKeys;
    candleKeys.reserve(candles.size());
    // The smallest positive step between neighbouring bars, taken as the bar length. Keys 0, 300,
    // 600 and 63000 give 300, so a night's gap does not count. Repeated or backward times are
    // passed over, and fewer than two bars leave it at 0.
    double barSeconds = 0;
    for (const auto& candle : candles) {
        const double key = seconds(candle.timestamp);
        if (!candleKeys.empty() && key > candleKeys.back()) {
            barSeconds = barSeconds > 0 ? std::min(barSeconds, key - candleKeys.back()) : key - candleKeys.back();
        }
        candleKeys.push_back(key);
    }
    auto sessions = std::make_shared<ChartKit::SessionTimeline>(ChartKit::SessionTimeline::fromKeys(candleKeys, barSeconds));
    // Without closed hours to leave out there is no timeline, and keys stay plain epoch seconds.
    if (!sessions->skipsTime()) {
        sessions.reset();
    }
    // Compares whether there is a timeline and what sessions it holds, not the pointers: a new
    // object is made on each rebuild, so pointers would differ even when the axis is the same.
    const bool axisChanged = static_cast<bool>(sessions) != static_cast<bool>(m_sessions) ||
                             (sessions && m_sessions && sessions->sessions() != m_sessions->sessions());
    m_sessions = sessions;
    if (axisChanged) {
        // Sets the whole axis description again, so tick counts and grid lines are repeated from
        // buildCharts() and have to be changed in both places.
        m_priceChart->setDateKeys({.desiredTickCount = 8, .sessions = m_sessions});
        m_volumeChart->setDateKeys({.desiredTickCount = 6, .gridLines = false, .sessions = m_sessions});
    }
    // Every key set below goes through this, so candles, volume, lines, breaks and marks stay
    // above one another. A raw second mixed in would land in the wrong place on a shortened axis.
    const auto seconds = [this](Clock::Instant instant) {
        const double key = Clock::toEpochSeconds(instant);
        return m_sessions ? m_sessions->position(key) : key;
    };

    std::vector<ChartKit::OhlcBar> bars;
    std::vector<double> keys;
    std::vector<double> volumes;
    std::vector<int> volumeColors;
    bars.reserve(candles.size());
    keys.reserve(candles.size());
    volumes.reserve(candles.size());
    volumeColors.reserve(candles.size());
    for (const auto& candle : candles) {
        const double key = seconds(candle.timestamp);
        bars.push_back({key, candle.open, candle.high, candle.low, candle.close});
        keys.push_back(key);
        volumes.push_back(candle.volume);
        // A bar that closes where it opened counts as up, the same rule as in the header and its
        // spoken text.
        volumeColors.push_back(candle.close >= candle.open ? 0 : 1);
    }
    m_candleSeries->setBodyWidth(m_model.candleWidth(m_density));
    m_candleSeries->setData(bars);
    m_volumeSeries->setData(keys, volumes, volumeColors);

    // The session VWAP restarts each day, so its line breaks where a day's
    // first bar begins instead of dropping to the new day's average.
    std::vector<double> sessionBreaks;
    // The breaks are mapped like the points, or they would not fall on the day's first bar. They
    // go to the VWAP series alone; other lines run through.
    for (const auto start : LiveSimStudioKit::sessionStarts(candles, SignalKit::MarketTimeZone::newYork())) {
        sessionBreaks.push_back(seconds(start));
    }

    // All lines of one role join into one series.
    for (std::size_t index = 0; index < LiveSimStudioKit::allChartOverlayRoles.size(); ++index) {
        // A role whose overlays are switched off collects no points, and setting the empty data is
        // what removes its old line from the chart.
        const auto role = LiveSimStudioKit::allChartOverlayRoles[index];
        std::vector<double> lineKeys;
        std::vector<double> lineValues;
        for (const auto& overlay : m_model.visibleOverlays) {
            if (overlay.role != role) {
                continue;
            }
            for (const auto& point : overlay.points) {
                lineKeys.push_back(seconds(point.timestamp));
                lineValues.push_back(point.value);
            }
        }
        m_lineSeries[index]->setData(lineKeys, lineValues,
                                     role == LiveSimStudioKit::ChartOverlayRole::vwap ? std::span<const double>(sessionBreaks)
                                                                                      : std::span<const double>());
    }

    for (std::size_t index = 0; index < annotationKinds.size(); ++index) {
        std::vector<double> markKeys;
        std::vector<double> markValues;
        // Sorts the marks by kind into the series with the same index. A kind without marks gets
        // empty data, which clears what was drawn before.
        for (const auto& annotation : m_model.visibleAnnotations) {
            if (annotation.kind == annotationKinds[index]) {
                markKeys.push_back(seconds(annotation.timestamp));
                markValues.push_back(annotation.value);
            }
        }
        // A rule is a vertical line and needs just the key; the point also needs the price it sits
        // at.
        m_markRules[index]->setData(markKeys);
        m_markPoints[index]->setData(markKeys, markValues);
    }

    if (candles.empty()) {
        // Without bars there is no price range to hold the axis to, so the fixed range is taken
        // off.
        m_priceChart->setValueRange(std::nullopt);
    } else {
        m_priceChart->setValueRange(ChartKit::ValueRange{m_model.priceRange.lower, m_model.priceRange.upper});
    }
    const QString summary = QString::fromStdString(m_model.accessibilitySummary());
    m_priceChart->setAccessibleName(summary);
    // Built from the candles' own times, not the mapped keys, so the spoken times stay real ones
    // even when the axis leaves hours out.
    m_descriptor = LiveSimStudioKit::CandlestickChartDescriptor::make(candles, summary.toStdString());
    m_priceChart->setAccessibleDescription(descriptorAccessibleText(m_descriptor));
    m_volumeChart->setAccessibleDescription(volumeAccessibleValue(m_model));

    std::vector<CandlestickLegend::Line> lines;
    for (const auto& overlay : m_model.visibleOverlays) {
        // One entry for each visible overlay. Two overlays of one role are joined in a single
        // series but still appear here under both names.
        lines.push_back({QString::fromStdString(overlay.name), overlay.role});
    }
    m_legend->setContent(std::move(lines), !m_model.visibleAnnotations.empty(), m_palette);
}

void CandlestickChartView::updateHeader() {
    // Counts the bars really shown, which can be fewer than the window allows: 120 candles in a
    // window of 200 read "120 bars".
    const auto count = static_cast<qlonglong>(m_model.visibleCandles.size());
    m_barsButton->setText(tr("%1 bars").arg(count));
    m_barsButton->setAccessibleName(tr("Visible bars, %1").arg(count));
    // The pressed bar if there is one, otherwise the last visible bar; with neither, the summary
    // is hidden and its labels are left as they were.
    std::optional<SignalKit::Candle> shown = m_selectedCandle;
    if (!shown && !m_model.visibleCandles.empty()) {
        shown = m_model.visibleCandles.back();
    }
    m_summary->setVisible(shown.has_value());
    if (shown) {
        const auto& candle = *shown;
        m_summaryPrices->setText(
            tr("O %1   H %2   L %3   C").arg(price(candle.open), price(candle.high), price(candle.low)));
        m_summaryClose->setText(price(candle.close));
        m_summaryClose->setTone(candle.close >= candle.open ? LiveSimStudioKit::MarketTone::bullish
                                                            : LiveSimStudioKit::MarketTone::bearish);
        m_summaryTime->setText(timeOfDay(candle.timestamp));
        m_summary->setAccessibleName(summaryAccessibleText(candle));
    }
}

// Says in words what the header tells by arrow and colour. An equal open and close reads as an up
// bar, in agreement with the tone set in updateHeader().
QString CandlestickChartView::summaryAccessibleText(const SignalKit::Candle& candle) {
    return QString::fromStdString(LiveSimStudioKit::candlePriceText(candle)) +
           (candle.open <= candle.close ? tr(", up bar, ") : tr(", down bar, ")) + timeOfDay(candle.timestamp);
}

// Gives the chart as sentences: title, time span, price span and number of points. Without candles
// it stops after the title, because the axes would have no span to tell.
QString CandlestickChartView::descriptorAccessibleText(const LiveSimStudioKit::CandlestickChartDescriptor& descriptor) {
    QString text = QString::fromStdString(descriptor.title) + QStringLiteral(". ");
    if (descriptor.candles.empty()) {
        return text + tr("No data points.");
    }
    // The axis bounds are fractional seconds, so they are rounded to whole milliseconds: 1.9996
    // seconds becomes 2000, where cutting off would give 1999.
    const auto instant = [](double seconds) { return Clock::fromEpochMilliseconds(std::llround(seconds * 1000)); };
    // The forms of arg() with three strings fill their places in one pass, so a percent sign with
    // a digit in a title cannot take up a value meant for later. One point has its own text to
    // avoid "1 points".
    return text +
           tr("%1 from %2 to %3. ")
               .arg(QString::fromStdString(descriptor.timeAxis.title), timeOfDay(instant(descriptor.timeAxis.lower)),
                    timeOfDay(instant(descriptor.timeAxis.upper))) +
           tr("%1 from %2 to %3. ")
               .arg(QString::fromStdString(descriptor.priceAxis.title), price(descriptor.priceAxis.lower),
                    price(descriptor.priceAxis.upper)) +
           (descriptor.candles.size() == 1
                ? tr("%1, 1 point.").arg(QString::fromStdString(descriptor.seriesName))
                : tr("%1, %2 points.")
                      .arg(QString::fromStdString(descriptor.seriesName))
                      .arg(static_cast<qulonglong>(descriptor.candles.size())));
}

// Reduces the volume chart to the newest visible bar, in the same compact form as the axis labels.
QString CandlestickChartView::volumeAccessibleValue(const CandlestickChartModel& model) {
    if (model.visibleCandles.empty()) {
        return tr("No data");
    }
    return tr("Last bar %1")
        .arg(QString::fromStdString(LiveSimStudioKit::formatCompactCount(model.visibleCandles.back().volume)));
}

} // namespace Corvak

#include "moc_CandlestickChartView.cpp"
