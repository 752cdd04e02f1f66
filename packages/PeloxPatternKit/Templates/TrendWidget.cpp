/*
 * Shows a figure with its change and plots its history as a smoothed line over a fading fill. The
 * TrendWidget constructor picks the sparkline or a line of text by the number of points, then
 * places that one figure in the layout for the width class. The sparkline keeps its own points and
 * maps them afresh through positions() at each paint, so it follows any resize without stored
 * coordinates.
 */
#include "PeloxPatternKit/Templates/TrendWidget.h"

#include "PeloxPatternKit/Data/WidgetFigureText.h"
#include "PeloxPatternKit/Templates/TemplateLayout.h"

#include "ChartKit/Math/MonotoneCurve.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace PeloxPatternKit {

using namespace TemplateLayout;
using PeloxDesignSystem::DesignTheme;

namespace {

Color changeColor(WidgetTrendDirection direction) {
    switch (direction) {
    case WidgetTrendDirection::better:
        return &DesignTheme::success;
    case WidgetTrendDirection::worse:
        return &DesignTheme::danger;
    case WidgetTrendDirection::flat:
        return &DesignTheme::secondaryText;
    }
    // Reached only by a value outside the three enumerators, which is then coloured like `flat`.
    return &DesignTheme::secondaryText;
}

} // namespace

WidgetSparkline::WidgetSparkline(std::vector<WidgetTrendPoint> points, QWidget* parent)
    : Themed(parent), m_points(std::move(points)) {
    setObjectName(QStringLiteral("trendSparkline"));
    setMinimumHeight(36);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QString());
}

// Places x by date rather than by index, and y by value within the domain, flipped because widget
// y grows downwards. The result keeps the order of m_points. For dates on days 0, 1 and 4 in a
// rectangle 100 wide starting at x = 0, x comes out as 0, 25 and 100; a value of 15 in a domain of
// 10 to 20 sits halfway up.
std::vector<QPointF> WidgetSparkline::positions(const QRectF& rect) const {
    std::vector<double> values;
    values.reserve(m_points.size());
    for (const auto& point : m_points) {
        values.push_back(point.value);
    }
    const auto [low, high] = WidgetFigureText::trendDomain(values);
    std::vector<QPointF> result;
    // For an empty range minmax_element returns the end iterator, which must not be dereferenced
    // as the lines below do.
    if (m_points.empty()) {
        return result;
    }
    const auto [earliest, latest] = std::minmax_element(
        m_points.begin(), m_points.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
    const double spanSeconds = std::chrono::duration<double>(latest->date - earliest->date).count();
    for (const auto& point : m_points) {
        // When all points share one date there is no span to divide by, so they go to the middle;
        // a domain without height is treated the same way below.
        const double t = spanSeconds > 0 ? std::chrono::duration<double>(point.date - earliest->date).count() / spanSeconds
                                         : 0.5;
        const double v = high > low ? (point.value - low) / (high - low) : 0.5;
        result.emplace_back(rect.left() + t * rect.width(), rect.bottom() - v * rect.height());
    }
    return result;
}

void WidgetSparkline::paintEvent(QPaintEvent*) {
    // One point makes no line, and the code below relies on there being a first and a last point.
    if (m_points.size() < 2) {
        return;
    }
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Room for the end point's dot (symbol size 36: a 6-point disc).
    const QRectF plot = QRectF(rect()).adjusted(4, 4, -4, -4);
    const auto points = positions(plot);

    std::vector<double> keys;
    std::vector<double> values;
    for (const auto& p : points) {
        keys.push_back(p.x());
        values.push_back(p.y());
    }
    QPainterPath line;
    // The curve is used only when x never runs backwards. Points given out of date order are
    // joined by straight segments in the order they came.
    if (std::is_sorted(keys.begin(), keys.end())) {
        const auto curve = ChartKit::monotoneCurve(keys, values, 12);
        line.moveTo(curve.keys.front(), curve.values.front());
        for (std::size_t i = 1; i < curve.keys.size(); ++i) {
            line.lineTo(curve.keys[i], curve.values[i]);
        }
    } else {
        line.moveTo(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            line.lineTo(points[i]);
        }
    }
    // The fill follows the line, drops to the floor under its end, runs back to below the first
    // point and closes upwards.
    QPainterPath area = line;
    area.lineTo(line.currentPosition().x(), plot.bottom());
    area.lineTo(points.front().x(), plot.bottom());
    area.closeSubpath();
    // The gradient spans the plot and not the line, so low stretches of the line have a fainter
    // fill beneath them.
    QLinearGradient fade(0, plot.top(), 0, plot.bottom());
    fade.setColorAt(0, PeloxDesignSystem::withOpacity(theme.accent, 0.28));
    fade.setColorAt(1, PeloxDesignSystem::withOpacity(theme.accent, 0));
    painter.fillPath(area, fade);

    QPen pen(theme.accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(line, pen);
    // Without a pen the dot keeps its radius of 3, which fits in the inset of 4. It marks the last
    // point in the given order, which is the latest one only if the points are sorted by date.
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.accent);
    painter.drawEllipse(points.back(), 3, 3);
}

TrendWidget::TrendWidget(std::optional<QString> value, QString unit, std::optional<QString> change,
                         WidgetTrendDirection direction, std::vector<WidgetTrendPoint> points,
                         std::optional<QString> detail, WidgetBrick brick, std::function<void()> onOpen, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, std::move(onOpen), parent) {
    setObjectName(QStringLiteral("trendWidget"));
    // This builder and the next dereference their optional, so call them only after checking it.
    // Each label is made on use, so a line that the layout leaves out is not created at all.
    const auto changeLine = [&] {
        auto* line = textLine(*change, Role::caption, changeColor(direction));
        line->setObjectName(QStringLiteral("trendChange"));
        return line;
    };
    const auto detailLine = [&] {
        auto* line = textLine(*detail, Role::caption, &DesignTheme::secondaryText);
        line->setObjectName(QStringLiteral("trendDetail"));
        return line;
    };
    QWidget* figure = nullptr;
    // The same threshold as in paintEvent, so a sparkline made here has a line to draw.
    if (points.size() > 1) {
        figure = new WidgetSparkline(std::move(points));
    } else {
        auto* empty = textLine(QStringLiteral("Not enough history yet"), Role::caption, &DesignTheme::secondaryText);
        empty->setObjectName(QStringLiteral("trendNotEnoughHistory"));
        // Expanding both ways lets the text take up the chart's room in either layout.
        empty->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        empty->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        figure = empty;
    }

    if (brick == WidgetBrick::medium) {
        auto* layout = row(24, body());
        auto* header = column(4);
        // The column gets a widget of its own to carry the minimum width and to be centred beside
        // the chart as one block.
        auto* headerHost = new QWidget;
        headerHost->setLayout(header);
        headerHost->setMinimumWidth(180);
        header->addWidget(headline(value, unit));
        if (change) {
            header->addWidget(changeLine());
        }
        if (detail) {
            header->addWidget(detailLine());
        }
        layout->addWidget(headerHost, 0, Qt::AlignVCenter);
        layout->addWidget(figure, 1);
    } else {
        auto* layout = column(0, body());
        auto* top = row(8);
        top->addWidget(headline(value, unit), 0, Qt::AlignBottom);
        // The narrowest card keeps the change for its footer. When no change is added here, the
        // stretch holds the figure at the leading edge.
        if (brick != WidgetBrick::sixth && change) {
            addFlexibleSpace(top, 8);
            top->addWidget(changeLine(), 0, Qt::AlignBottom);
        } else {
            top->addStretch(1);
        }
        layout->addLayout(top);
        addFlexibleSpace(layout, 6);
        layout->addWidget(figure, 4);
        if (brick == WidgetBrick::sixth) {
            if (change) {
                addFlexibleSpace(layout, 4);
                layout->addWidget(changeLine());
            }
        } else if (detail) {
            addFlexibleSpace(layout, 4);
            layout->addWidget(detailLine());
        }
    }
    // All four texts are passed on, including the detail that the narrowest card does not draw, so
    // none of them may be moved from above.
    setSpokenLabel(fromUtf8(WidgetFigureText::trendAccessibilityLabel(toUtf8(value), unit.toStdString(), toUtf8(change),
                                                                 toUtf8(detail))));
}

} // namespace PeloxPatternKit

#include "moc_TrendWidget.cpp"
