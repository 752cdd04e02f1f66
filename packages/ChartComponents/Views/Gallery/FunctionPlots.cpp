/*
 * Plots mathematical curves in facility panels by sampling functions into point lists and handing
 * them to a chart with fixed axis ranges. The decision boundary and the function plots are
 * computed once, in their constructors. The interactive plot keeps three pieces of state, the
 * right end of the drawn curve, the selected x and a clock, and recomputes from them on timer
 * ticks and pointer moves. Both paths end in showSelection(), so the mark and the note follow the
 * curve as it grows.
 */
#include "ChartComponents/Views/Gallery/FunctionPlots.h"

#include <cmath>
#include <numbers>

#include <QLocale>
#include <QTimer>

#include "ChartKit/Chart.h"

namespace ChartComponents {

using ChartKit::ChartColor;
using PeloxComponents::ColorRole;

namespace {

// Both ranges are set explicitly, so the view does not depend on the data. The interactive plot
// needs this: its axes hold still while the curve is drawn in.
ChartKit::Chart* functionChart(QWidget* parent, ChartKit::ValueRange x, ChartKit::ValueRange y) {
    auto* chart = new ChartKit::Chart(parent);
    chart->setMinimumHeight(220);
    chart->setNumericKeys({.desiredTickCount = 6});
    chart->setValueAxis({.desiredTickCount = 6});
    chart->setKeyRange(x);
    chart->setValueRange(y);
    return chart;
}

void addAxisRules(ChartKit::Chart& chart) {
    // The two axes through the origin.
    auto& rules = chart.addPath({}, {.color = ChartColor::role(ColorRole::secondaryText), .width = 1});
    rules.setShownInLegend(false);
    // One path holds both lines; the NaN point lifts the pen between them, without which a slanted
    // line would join the end of one to the start of the other. The ends at 10000 lie far outside
    // the ranges used here, so the lines cross the whole plot.
    rules.setPoints({{0, -1e4}, {0, 1e4}, {std::nan(""), std::nan("")}, {-1e4, 0}, {1e4, 0}});
}

} // namespace

DecisionBoundaryPlot::DecisionBoundaryPlot(DecisionBoundaryPlotData data, ChartStyle style, QWidget* parent)
    : FacilityPanel(tr("Decision boundary"), parent), m_data(std::move(data)) {
    setObjectName(QStringLiteral("decisionBoundaryPlot"));
    m_chart = functionChart(this, {m_data.minX(), m_data.maxX()}, {m_data.minY, m_data.maxY});
    m_chart->setObjectName(QStringLiteral("decisionBoundaryChart"));
    m_chart->setMinimumHeight(320);
    addAxisRules(*m_chart);
    // One pass per category, as a bubble series has its own colour and legend entry. Elements of
    // the other category are skipped in that pass.
    for (const auto category : {DecisionBoundaryCategory::c1, DecisionBoundaryCategory::c2}) {
        const bool first = category == DecisionBoundaryCategory::c1;
        auto& points = m_chart->addBubbles(first ? QStringLiteral("Category 1") : QStringLiteral("Category 2"),
                                           {.colors = {ChartColor::series(first ? 0 : 1, first ? 0.6 : 0.8)}});
        std::vector<ChartKit::Bubble> bubbles;
        for (const auto& element : m_data.elements) {
            if (element.category == category) bubbles.push_back({element.x, element.y, first ? 28.0 : 40.0, 0});
        }
        points.setBubbles(std::move(bubbles));
    }
    std::vector<QPointF> boundary;
    // Runs to 200 inclusive, giving 201 points from 0 to 2π; i = 50 gives π/2. Stopping at 199
    // would leave out the last step of the turn.
    for (int i = 0; i <= 200; ++i) {
        const auto [x, y] = m_data.boundaryPoint(2 * std::numbers::pi * i / 200);
        boundary.emplace_back(x, y);
    }
    auto& curve = m_chart->addPath(tr("Boundary"), {.color = style.textColor, .width = 1, .dashPattern = {7, 7}});
    curve.setPoints(std::move(boundary));
    m_chart->setLegend(ChartKit::LegendPlacement::belowLeading);
    setContent(m_chart);
}

namespace {

// The switch has no default, so compilers can warn about a kind without a title. A new kind also
// needs a case in the FunctionPlot constructor, which creates the chart.
QString functionPlotTitle(FunctionPlotKind kind) {
    switch (kind) {
    case FunctionPlotKind::parametric: return QObject::tr("Parametric function");
    case FunctionPlotKind::limitedDomain: return QObject::tr("Limited sampling domain");
    case FunctionPlotKind::noValueBelowZero: return QObject::tr("No value below zero");
    case FunctionPlotKind::twoFunctions: return QObject::tr("Two functions in one chart");
    }
    return {};
}

} // namespace

FunctionPlot::FunctionPlot(FunctionPlotKind kind, ChartStyle style, QWidget* parent)
    : FacilityPanel(functionPlotTitle(kind), parent) {
    switch (kind) {
    case FunctionPlotKind::parametric: {
        setObjectName(QStringLiteral("parametricFunction"));
        m_chart = functionChart(this, {-4, 4}, {-5, 3});
        std::vector<QPointF> heart;
        for (int i = 0; i <= 400; ++i) {
            const auto [x, y] = heartPoint(2 * std::numbers::pi * i / 400);
            heart.emplace_back(x, y);
        }
        m_chart->addPath(QStringLiteral("t"), {.color = ChartColor::role(ColorRole::error), .width = 3}).setPoints(heart);
        setNote(tr("A parametric curve: x = √2·sin³t, y = cos t·(2 − cos t − cos²t)."));
        break;
    }
    case FunctionPlotKind::limitedDomain: {
        setObjectName(QStringLiteral("limitFunctionSamplingDomain"));
        // The view is the sampled span of −135 to 45 with 180 degrees added at either side, so the
        // band visibly ends inside the plot.
        m_chart = functionChart(this, {-315, 225}, {-5, 5});
        // Lower and upper edge must be sampled over the same span with the same count, because the
        // band is given the keys of the lower one for both.
        const auto lower = sampleFunction([](double x) { return degreeBand(x).first; }, -135, 45, 181);
        const auto upper = sampleFunction([](double x) { return degreeBand(x).second; }, -135, 45, 181);
        m_chart->addBand(QStringLiteral("cos(x)"), {.fill = style.primaryColor}).setData(lower.keys, lower.values, upper.values);
        setNote(tr("An area between cos(x) and sin(x), sampled from −135° to 45° only."));
        break;
    }
    case FunctionPlotKind::noValueBelowZero: {
        setObjectName(QStringLiteral("nanRepresentsNoValue"));
        m_chart = functionChart(this, {-5, 10}, {-5, 10});
        // Sampling starts at −5 on purpose: the part left of 0 yields no value, and the area is to
        // begin only where values do.
        const auto curve = sampleFunction(onePlusXWhereNonNegative, -5, 10, 301);
        m_chart->addArea(QStringLiteral("1 + x if and only if x ≥ 0"), {.fill = style.primaryColor, .line = std::nullopt})
            .setData(curve.keys, curve.values);
        setNote(tr("1 + x where x ≥ 0; no value to the left of 0."));
        break;
    }
    case FunctionPlotKind::twoFunctions: {
        setObjectName(QStringLiteral("multipleFunctionPlotsInSameChart"));
        m_chart = functionChart(this, {-10, 10}, {-10, 10});
        const auto sine = sampleFunction([](double x) { return std::sin(x); }, -10, 10, 401);
        const auto cosine = sampleFunction([](double x) { return std::cos(x + x) * 3; }, -10, 10, 401);
        m_chart->addLine(QStringLiteral("y = sin(x)"), {.color = style.primaryColor, .width = 2}).setData(sine.keys, sine.values);
        m_chart->addLine(QStringLiteral("y = 3cos(2x)"),
                         {.color = style.secondaryColor.withOpacity(0.8), .width = 4, .dashPattern = {2, 8}})
            .setData(cosine.keys, cosine.values);
        m_chart->setLegend(ChartKit::LegendPlacement::belowLeading);
        break;
    }
    }
    setContent(m_chart);
}

InteractiveFunctionPlot::InteractiveFunctionPlot(ChartStyle style, QWidget* parent)
    : FacilityPanel(tr("sin(x)"), parent) {
    setObjectName(QStringLiteral("interactiveFunctionPlot"));
    m_chart = functionChart(this, {-10, 10}, {-4, 4});
    m_chart->setObjectName(QStringLiteral("interactiveFunctionChart"));
    m_chart->setPointerTracking(true);
    addAxisRules(*m_chart);
    m_curve = &m_chart->addLine(QStringLiteral("sin(x)"), {.color = style.primaryColor, .width = 2});
    m_point = &m_chart->addBubbles({}, {.colors = {style.primaryColor}});
    m_point->setShownInLegend(false);
    setContent(m_chart);
    m_timer = new QTimer(this);
    m_timer->setInterval(16);
    // Progress is read from the clock, not counted in ticks, so late or dropped ticks make the
    // drawing coarser but not slower. The timer stops itself once the curve reaches the right edge
    // at 10.
    connect(m_timer, &QTimer::timeout, this, [this] {
        showProgress(static_cast<double>(m_clock.elapsed()) / 1000);
        if (m_upper >= 10) m_timer->stop();
    });
    connect(m_chart, &ChartKit::Chart::pointerAt, this, [this](double x, double) { selectX(x); });
    connect(m_chart, &ChartKit::Chart::pointerLeft, this, [this] { selectX(std::nullopt); });
    // Puts the plot in its starting state, with no curve and the hint as the note, before it is
    // first shown.
    showProgress(0);
}

void InteractiveFunctionPlot::showEvent(QShowEvent* event) {
    FacilityPanel::showEvent(event);
    // Each time it comes on screen the curve draws itself in again.
    m_clock.start();
    // Without the drawing-in, one call with a fixed time sets the curve and the timer is not
    // started.
    if (!m_drawsIn) {
        showProgress(1.5);
        return;
    }
    showProgress(0);
    m_timer->start();
}

// Maps progress from 0 to 1 onto −10 to 10: a progress of 0.25 puts the right end at −5. The curve
// is sampled afresh from −10 on each call.
void InteractiveFunctionPlot::showProgress(double seconds) {
    m_upper = -10 + drawingProgress(seconds) * 20;
    const auto curve = sampleFunction([](double x) { return std::sin(x); }, -10, m_upper, m_upper > -10 ? 400 : 2);
    if (m_upper > -10) {
        m_curve->setData(curve.keys, curve.values);
    } else {
        // At the very start the span has no width, so the curve is cleared; this also removes the
        // full curve left from an earlier showing.
        m_curve->setData({}, {});
    }
    showSelection();
}

void InteractiveFunctionPlot::selectX(std::optional<double> x) {
    m_selected = x;
    showSelection();
}

// The selection is marked only where the curve has been drawn. m_selected is kept meanwhile, so a
// pointer resting at x = 3 gets its mark once the right end passes 3, without moving again.
void InteractiveFunctionPlot::showSelection() {
    std::vector<ChartKit::Bubble> mark;
    if (m_selected && *m_selected <= m_upper) {
        // Computed from the function itself, so the value does not depend on the sampling. At x =
        // 0 the note gives 0.00 for both, with the decimal sign of the user's locale.
        const double y = std::sin(*m_selected);
        mark.push_back({*m_selected, y, 40, 0});
        const QLocale locale;
        setNote(QStringLiteral("(%1, %2)").arg(locale.toString(*m_selected, 'f', 2), locale.toString(y, 'f', 2)));
    } else {
        setNote(tr("Point at the curve to read its value."));
    }
    // Also runs with an empty list, which removes the previous mark.
    m_point->setBubbles(std::move(mark));
}

} // namespace ChartComponents

#include "moc_FunctionPlots.cpp"
