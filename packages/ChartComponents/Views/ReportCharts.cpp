/*
 * Paints the report charts into a rectangle of any painter, a widget's or a PDF's, with the theme
 * of the scope widget. Each paint function measures its text first, reserves height for legend,
 * switch and summary, gives the plot what is left, then walks a running y downwards through the
 * same parts. The ring and the level bar are drawn directly with painter paths, while bars, lines
 * and ranges go through a temporary chart of the chart layer. Nothing is kept between calls:
 * emphasis and the hidden line come in as arguments, and clickable rectangles go out through the
 * optional hit areas. The reserved heights and the later steps of y must be changed together, or
 * the parts overlap.
 */
#include "ChartComponents/Views/ReportCharts.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "ChartComponents/ValueFormat.h"
#include "ChartComponents/Views/ChartPanel.h"
#include "ChartKit/Chart.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemePalette.h"

namespace ChartComponents {

using ChartKit::ChartColor;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::ResolvedTheme;

namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }
// A missing value stays missing rather than turning into an empty string, so callers can still
// tell the two apart.
std::optional<QString> text(const std::optional<std::string>& value) {
    return value ? std::optional(QString::fromStdString(*value)) : std::nullopt;
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

// The empty state: one sentence, centred in a frame of at least `minimumHeight`.
void paintEmptyState(QPainter& painter, const QRectF& area, const ResolvedTheme& theme, const QString& message,
                     double minimumHeight) {
    // The frame may reach below the area: an area 40 high with a minimum of 160 gets a frame of
    // 160, and the sentence is centred 80 below the top.
    const QRectF frame(area.left(), area.top(), area.width(), std::max(minimumHeight, area.height()));
    painter.setFont(theme.font(FontRole::callout));
    painter.setPen(theme.color(ColorRole::secondaryText));
    painter.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, message);
}

// A chart of the chart layer as a hidden child of the scope, so it takes the
// scope's theme; it goes when the paint is done.
std::unique_ptr<ChartKit::Chart> plotIn(QWidget& scope) {
    // The unique_ptr owns the chart although it has a parent. Deleting it first also takes it off
    // the scope's list of children, so it is not deleted twice.
    auto chart = std::make_unique<ChartKit::Chart>(&scope);
    // An explicit hide also keeps Qt from showing the child when the scope itself is shown later.
    chart->hide();
    return chart;
}

// The palette a chart maps its series to: the theme's chart palette, else the
// style's two colours.
QList<QColor> seriesPalette(const ResolvedTheme& theme, const ChartStyle& style) {
    // The result is never empty, which the callers rely on when they take an index modulo its
    // size.
    if (!theme.chartPalette().isEmpty()) return theme.chartPalette();
    return {style.primaryColor.resolve(theme), style.secondaryColor.resolve(theme)};
}

// The chart layer's counterpart of seriesPalette. Without a theme palette even indexes take the
// primary colour and odd ones the secondary, the same choice as an index modulo the two-colour
// list, so a line and its summary dot agree.
ChartColor seriesColor(const ResolvedTheme& theme, const ChartStyle& style, std::size_t index, double opacity = 1) {
    if (!theme.chartPalette().isEmpty()) return ChartColor::series(static_cast<int>(index), opacity);
    return (index % 2 == 0 ? style.primaryColor : style.secondaryColor).withOpacity(opacity);
}

// Measured for the painter's device, because the same font can have other metrics on a PDF page
// than on the screen.
double lineHeight(const QFont& font, QPainter& painter) { return QFontMetricsF(font, painter.device()).height(); }

// Saves and restores the painter, so callers can draw dots between other steps without losing
// their pen, brush or hints.
void paintDot(QPainter& painter, QPointF centre, double diameter, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
    painter.restore();
}

} // namespace

QString summaryNumber(double value, const QLocale& locale) {
    QString textValue = locale.toString(value, 'f', 2);
    // Trailing fraction zeros go: between 0 and 2 fraction digits.
    const QString point = locale.decimalPoint();
    // Zeros are cut only when there is a decimal point, as otherwise the zeros of a whole number
    // would be at risk. The loop stops at the point at the latest.
    if (textValue.contains(point)) {
        while (textValue.endsWith(locale.zeroDigit())) textValue.chop(1);
        // When both fraction digits were zeros the point is left at the end and goes too.
        if (textValue.endsWith(point)) textValue.chop(point.size());
    }
    return textValue;
}

// Draws the ring at the top of the panel, then one row of legend, then the summary rows. The ring
// gets the height the other two leave, so turning them on makes it smaller.
void paintDonutChart(QPainter& painter, const QRectF& rect, const DonutChartData& data, const ChartStyle& style,
                     QWidget& scope) {
    const ResolvedTheme& theme = PeloxComponents::resolvedTheme(&scope);
    // The check comes before the panel is painted, so the empty state of this chart has no panel
    // or title around it. It also has to precede the use of the first segment below.
    if (!data.hasRenderableData()) {
        paintEmptyState(painter, rect, theme, QStringLiteral("Need at least two non-zero segments to render this chart."),
                        160);
        return;
    }
    const QRectF content = paintChartPanel(painter, rect, theme, text(data.title),
                                           text(data.segments.front().label));
    const auto palette = seriesPalette(theme, style);
    const QFont caption = theme.font(FontRole::caption);
    // A row is never lower than the 8 point dot drawn in it.
    const double rowHeight = std::max(lineHeight(caption, painter), 8.0);
    const std::size_t summaryRows = data.showSummary ? data.summaryCount() : 0;
    // Eight points of space, the rows, and 4 points between rows: three rows of height 12 need 8 +
    // 36 + 8 = 52. The 12 points above the summary are taken off separately in the chart height.
    const double summaryHeight = data.showSummary ? 8 + summaryRows * rowHeight + (summaryRows > 1 ? (summaryRows - 1) * 4 : 0) : 0;
    const double legendHeight = data.showLegend ? rowHeight + 8 : 0;
    // With a content height of 300, a summary of 52 and a legend of 20, the ring has 300 - 52 - 20
    // - 12 = 216. The lower bound of 0 keeps the radius from going negative in a small rectangle.
    const double chartHeight = std::max(0.0, content.height() - summaryHeight - legendHeight - (data.showSummary ? 12 : 0));

    // The ring: one sector per segment, in list order, clockwise from the top.
    const double outer = std::max(0.0, std::min(content.width(), chartHeight) / 2);
    // Clamped so that the hole never exceeds the ring: 0 gives a full pie, 1 a ring with no
    // thickness.
    const double inner = outer * std::clamp(data.innerRadiusRatio, 0.0, 1.0);
    const QPointF centre(content.center().x(), content.top() + chartHeight / 2);
    const double total = data.total();
    // Qt counts angles anticlockwise from three o'clock, so 90 is the top, and the sweeps below
    // are negative to run clockwise.
    double angle = 90;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < data.segments.size(); ++i) {
        // A negative value counts as zero here and takes no part of the circle.
        const double value = std::max(0.0, data.segments[i].value);
        // A value of 25 in a total of 100 sweeps -90 degrees. A total of zero gives no sweep
        // instead of a division by zero.
        const double sweep = total > 0 ? -value / total * 360 : 0;
        // The angular inset is a gap in points at the outer edge.
        const double inset = outer > 0 ? std::min(std::abs(sweep) / 2, data.segmentSpacing / outer * 180 / M_PI) : 0;
        const double start = angle - inset;
        const double span = sweep + 2 * inset;
        // Advanced by the full sweep and before the skip below, so a segment too thin to draw
        // still keeps its place in the circle.
        angle += sweep;
        // The inset has used up the whole segment, or its value was zero.
        if (span >= 0) continue;
        QPainterPath sector;
        const QRectF outerBox(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
        const QRectF innerBox(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
        // The outer arc runs clockwise, the inner arc runs back the other way, and arcTo joins the
        // two with a straight edge. Closing the path adds the second edge.
        sector.arcMoveTo(outerBox, start);
        sector.arcTo(outerBox, start, span);
        sector.arcTo(innerBox, start + span, -span);
        sector.closeSubpath();
        const QColor color = palette[static_cast<qsizetype>(i % static_cast<std::size_t>(palette.size()))];
        // Only leading segments keep their full colour; the others are faded by the inactive
        // opacity.
        painter.fillPath(sector, withOpacity(color, data.isLeading(i) ? 1 : data.inactiveOpacity));
    }
    painter.restore();

    double y = content.top() + chartHeight;
    if (data.showLegend) {
        y += 8;
        double x = content.left();
        for (std::size_t i = 0; i < data.segments.size(); ++i) {
            const QString label = text(data.segments[i].label);
            // The label's width plus 14, of which 12 lie before the text for the dot and its gap.
            // A label 40 wide takes 54, and the next entry starts 62 further on.
            const double width = QFontMetricsF(caption, painter.device()).horizontalAdvance(label) + 14;
            // The legend has a single row: the first entry that does not fit ends it, and later
            // ones are left out even if they are shorter.
            if (x + width > content.right()) break;
            paintDot(painter, QPointF(x + 4, y + rowHeight / 2), 8,
                     palette[static_cast<qsizetype>(i % static_cast<std::size_t>(palette.size()))]);
            paintTextLine(painter, label, caption, theme.color(ColorRole::secondaryText), x + 12, y, width);
            x += width + 8;
        }
        y += rowHeight;
    }
    if (data.showSummary) {
        // These are the 12 points taken off the chart height and the 8 that open the summary
        // height.
        y += 12 + 8;
        for (std::size_t i = 0; i < summaryRows; ++i) {
            const auto& segment = data.segments[i];
            const QColor dot = palette[static_cast<qsizetype>(data.paletteIndex(i) % static_cast<std::size_t>(palette.size()))];
            paintDot(painter, QPointF(content.left() + 4, y + rowHeight / 2), 8, dot);
            // The label is held to 70 percent of the width because the value is set on the same
            // line, aligned to the right edge.
            paintTextLine(painter, text(segment.label), caption, theme.color(ColorRole::primaryText), content.left() + 14,
                          y, content.width() * 0.7);
            paintTextLine(painter, text(segment.formattedValue()), caption, theme.color(ColorRole::secondaryText),
                          content.left(), y, content.width(), Qt::AlignRight);
            y += rowHeight + 4;
        }
    }
}

// Draws the bars through the chart layer, with an optional plate behind them and the cut notice
// and summary below. Unlike the ring, the panel with its title is painted before the data is
// checked, so the empty state sits inside it.
void paintHorizontalBarChart(QPainter& painter, const QRectF& rect, const HorizontalBarChartData& data,
                             const ChartStyle& style, QWidget& scope) {
    const ResolvedTheme& theme = PeloxComponents::resolvedTheme(&scope);
    const QRectF content = paintChartPanel(painter, rect, theme, text(data.title), text(data.subtitle));
    if (!data.hasRenderableData()) {
        paintEmptyState(painter, content, theme,
                        QStringLiteral("Need at least two non-degenerate bars to render this chart."), 60);
        return;
    }
    const auto shown = data.displayedItems();
    const auto notice = data.cutNotice();
    const QFont caption = theme.font(FontRole::caption);
    const QFont headline = theme.font(FontRole::headline);
    // Each height here includes the 12 points of space above its part, and is 0 when the part is
    // absent, so that y further down has to make the same steps.
    const double noticeHeight = notice ? lineHeight(theme.font(FontRole::caption2), painter) + 12 : 0;
    const double summaryHeight = data.showSummary ? 12 + lineHeight(caption, painter) + lineHeight(headline, painter) : 0;
    const QRectF plotRect(content.left(), content.top(), content.width(),
                          std::max(0.0, content.height() - noticeHeight - summaryHeight));

    // Painted before the chart so that it lies behind the bars.
    if (data.showPlotBackground) {
        QPainterPath plate;
        plate.addRoundedRect(plotRect, style.cornerRadius, style.cornerRadius);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(plate, style.primaryColor.withOpacity(0.1).resolve(theme));
        painter.strokePath(plate, QPen(style.primaryColor.withOpacity(0.3).resolve(theme), 1));
        painter.restore();
    }

    auto chart = plotIn(scope);
    chart->setOrientation(ChartKit::ChartOrientation::horizontal);
    QStringList labels;
    std::vector<double> keys, values;
    std::vector<int> colors;
    // The key of a bar is its position in the label list. The colour number picks from the two
    // colours given to the bars below: 0 is the full primary colour for emphasised items, 1 the
    // faded one.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        labels << text(shown[i].name);
        keys.push_back(static_cast<double>(i));
        values.push_back(shown[i].value);
        colors.push_back(data.isEmphasised(i) ? 0 : 1);
    }
    chart->setCategoryKeys({.labels = labels, .gridLines = false, .visible = data.showYAxis});
    chart->setValueAxis({.visible = data.showXAxis});
    // Bars are compared by length, which holds only if the axis includes zero.
    chart->setValueRangeIncludesZero(true);
    chart->addBars({}, {.colors = {style.primaryColor, style.primaryColor.withOpacity(0.6)},
                        .cornerRadius = style.cornerRadius})
        .setData(keys, values, colors);
    // The chart is inset by 4 points from the plate, and the clip cuts off whatever it would paint
    // outside the plate.
    painter.save();
    painter.setClipRect(plotRect);
    chart->paintTo(painter, plotRect.adjusted(4, 4, -4, -4));
    painter.restore();

    double y = plotRect.bottom();
    if (notice) {
        y += 12;
        y += paintTextLine(painter, text(*notice), theme.font(FontRole::caption2), theme.color(ColorRole::tertiaryText),
                           content.left(), y, content.width());
    }
    if (data.showSummary) {
        y += 12;
        const QLocale locale;
        // Only the label's height is needed from this call, to set the figure beneath it. The
        // total and the top item share one pair of lines, so y does not move between them.
        const double labelHeight = paintTextLine(painter, QStringLiteral("Total"), caption,
                                                 theme.color(ColorRole::secondaryText), content.left(), y, content.width());
        paintTextLine(painter, summaryNumber(data.total(), locale), headline, theme.color(ColorRole::primaryText),
                      content.left(), y + labelHeight, content.width() / 2);
        // The item named here is the first one displayed; no maximum is searched for, so it
        // depends on the order displayedItems() returns.
        if (!shown.empty()) {
            paintTextLine(painter, QStringLiteral("Top Item"), caption, theme.color(ColorRole::secondaryText),
                          content.left(), y, content.width(), Qt::AlignRight);
            paintTextLine(painter, QStringLiteral("%1: %2").arg(text(shown.front().name), summaryNumber(shown.front().value, locale)),
                          headline, theme.color(ColorRole::primaryText), content.left() + content.width() / 2,
                          y + labelHeight, content.width() / 2, Qt::AlignRight);
        }
    }
}

// Draws each series as a line with markers and, if asked, a summary entry per series under the
// plot. Emphasis is looked up by series name, so series that share a name fade together.
void paintLineChart(QPainter& painter, const QRectF& rect, const LineChartData& data, const ChartStyle& style,
                    QWidget& scope, const LineSeriesEmphasis& emphasis, ChartHitAreas* hitAreas) {
    const ResolvedTheme& theme = PeloxComponents::resolvedTheme(&scope);
    const QRectF content = paintChartPanel(painter, rect, theme, text(data.title), text(data.subtitle));
    if (!data.hasRenderableData()) {
        paintEmptyState(painter, content, theme,
                        QStringLiteral("Need at least two non-degenerate points to render this chart."), 120);
        return;
    }
    const QFont caption = theme.font(FontRole::caption);
    const QFont caption2 = theme.font(FontRole::caption2);
    const double summaryHeight = data.showSummary ? 12 + lineHeight(caption, painter) + 2 + lineHeight(caption2, painter) : 0;
    const QRectF plotRect(content.left(), content.top(), content.width(), std::max(0.0, content.height() - summaryHeight));

    auto chart = plotIn(scope);
    chart->setNumericKeys({.visible = data.showXAxis});
    chart->setValueAxis({.visible = data.showYAxis});
    chart->setLegend(data.showLegend ? ChartKit::LegendPlacement::topLeading : ChartKit::LegendPlacement::hidden);
    // The shapes repeat after six series: the seventh, at index 6, is a circle again.
    static constexpr ChartKit::MarkerShape shapes[] = {ChartKit::MarkerShape::circle, ChartKit::MarkerShape::square,
                                                       ChartKit::MarkerShape::triangle, ChartKit::MarkerShape::diamond,
                                                       ChartKit::MarkerShape::plus, ChartKit::MarkerShape::cross};
    // The symbol size is treated as an area and the marker takes the side length: 36 gives 6. The
    // lower bound of 0 keeps a negative size from giving a square root that is not a number.
    const double markerSize = std::sqrt(std::max(0.0, data.symbolSize));
    for (std::size_t i = 0; i < data.series.size(); ++i) {
        const auto& series = data.series[i];
        std::vector<double> xs, ys;
        for (const auto& point : series.dataPoints) {
            xs.push_back(point.x);
            ys.push_back(point.y);
        }
        // The same opacity goes to the line, its markers and its summary entry, so a faded series
        // fades everywhere.
        const ChartColor color = seriesColor(theme, style, i, emphasis.opacity(series.name));
        ChartKit::LineStyle line{.color = color, .width = data.lineWidth};
        switch (data.interpolationMethod) {
        case InterpolationMethod::linear: line.interpolation = ChartKit::Interpolation::linear; break;
        case InterpolationMethod::monotone: line.interpolation = ChartKit::Interpolation::monotone; break;
        case InterpolationMethod::stepStart: line.interpolation = ChartKit::Interpolation::stepStart; break;
        case InterpolationMethod::stepCenter: line.interpolation = ChartKit::Interpolation::stepCenter; break;
        case InterpolationMethod::stepEnd: line.interpolation = ChartKit::Interpolation::stepEnd; break;
        // These two are not passed on as a line style. Their curve is computed below and handed
        // over as ready points.
        case InterpolationMethod::catmullRom:
        case InterpolationMethod::cardinal: break;
        }
        const bool spline = data.interpolationMethod == InterpolationMethod::catmullRom ||
                            data.interpolationMethod == InterpolationMethod::cardinal;
        if (spline) {
            std::vector<double> cx, cy;
            // The sampled curve goes to the line only. The markers further down use the original
            // points, so no marker appears on a sampled position.
            catmullRomCurve(xs, ys, data.interpolationMethod == InterpolationMethod::catmullRom ? 0.5 : 0, 12, cx, cy);
            chart->addLine(text(series.name), line).setData(cx, cy);
        } else {
            chart->addLine(text(series.name), line).setData(xs, ys);
        }
        // Added with an empty name, so that the line alone carries the series name.
        chart->addPoints({}, {.color = color, .shape = shapes[i % std::size(shapes)], .size = markerSize})
            .setData(xs, ys);
    }
    if (data.highlightPoint) {
        const std::vector<double> hx{data.highlightPoint->x}, hy{data.highlightPoint->y};
        // Half as much area again as an ordinary marker: a symbol size of 36 gives a side of about
        // 7.35 instead of 6.
        chart->addPoints({}, {.color = style.primaryColor, .size = std::sqrt(std::max(0.0, data.symbolSize * 1.5))})
            .setData(hx, hy);
    }
    chart->paintTo(painter, plotRect);

    if (data.showSummary) {
        const auto palette = seriesPalette(theme, style);
        double x = content.left();
        const double y = plotRect.bottom() + 12;
        for (std::size_t i = 0; i < data.series.size(); ++i) {
            const auto& series = data.series[i];
            const double opacity = emphasis.opacity(series.name);
            const QString name = text(series.name);
            const auto value = data.lastValueText(i);
            // The wider of the two texts plus 12 points. A name 50 wide with a shorter value gives
            // 62, a clickable rectangle 74 wide and a next entry 90 further on, which leaves 16
            // between the rectangles.
            const double width = std::max(QFontMetricsF(caption, painter.device()).horizontalAdvance(name),
                                          value ? QFontMetricsF(caption2, painter.device()).horizontalAdvance(text(*value)) : 0) +
                                 12;
            paintDot(painter, QPointF(x + 4, y + lineHeight(caption, painter) / 2), 8,
                     withOpacity(palette[static_cast<qsizetype>(i % static_cast<std::size_t>(palette.size()))], opacity));
            const double nameHeight = paintTextLine(painter, name, caption,
                                                    withOpacity(theme.color(ColorRole::primaryText), opacity), x + 12, y, width);
            if (value)
                paintTextLine(painter, text(*value), caption2, withOpacity(theme.color(ColorRole::secondaryText), opacity),
                              x + 12, y + nameHeight + 2, width);
            // One rectangle is added per series, in series order, because the view finds the
            // series by the entry's index. They are appended, so the caller must pass in an empty
            // list.
            if (hitAreas)
                hitAreas->summaryEntries.push_back(
                    QRectF(x, y, width + 12, nameHeight + 2 + lineHeight(caption2, painter)));
            x += width + 12 + 16;
        }
    }
}

// Draws each period's range as a pale bar with a thin mark at its average, then the optional rule
// for the overall average, the switch and the summary. The switch shows the state passed in;
// changing it is up to the caller.
void paintRangeBarChart(QPainter& painter, const QRectF& rect, const RangeBarChartData& data, const ChartStyle& style,
                        QWidget& scope, bool userHidAverageLine, ChartHitAreas* hitAreas) {
    const ResolvedTheme& theme = PeloxComponents::resolvedTheme(&scope);
    const QRectF content = paintChartPanel(painter, rect, theme, text(data.title), text(data.subtitle));
    const QFont caption = theme.font(FontRole::caption);
    const QFont headline = theme.font(FontRole::headline);
    const bool showsLine = data.showsAverageLine(userHidAverageLine);
    const double switchHeight = data.offersAverageSwitch() ? 12 + lineHeight(caption, painter) : 0;
    const double summaryHeight = data.showSummary ? 12 + lineHeight(caption, painter) + lineHeight(headline, painter) : 0;
    // The plot is at most 240 high, and the parts below follow its bottom edge, so in a tall
    // rectangle the spare room stays at the foot of the panel.
    const QRectF plotRect(content.left(), content.top(), content.width(),
                          std::max(0.0, std::min(240.0, content.height() - switchHeight - summaryHeight)));

    auto chart = plotIn(scope);
    QStringList labels;
    std::vector<double> keys, mins, maxs, markLow, markHigh;
    // Periods of the same label share one category.
    for (const auto& item : data.items) {
        // Labels Jan, Feb, Jan give the keys 0, 1, 0, so the first and third ranges are drawn in
        // one category.
        const QString label = text(item.label);
        qsizetype index = labels.indexOf(label);
        if (index < 0) {
            index = labels.size();
            labels << label;
        }
        keys.push_back(static_cast<double>(index));
        mins.push_back(item.min);
        maxs.push_back(item.max);
    }
    // The average mark is 3 points tall: its half height in values follows the plot's span.
    const double low = std::min(data.overallMinimum(), data.globalAverage());
    const double high = std::max(data.overallMaximum(), data.globalAverage());
    // The tiny lower bound keeps the mark from vanishing when all values are equal.
    const double span = std::max(high - low, 1e-9) * 1.1;
    // For values from 20 to 120 the span is 110. In a plot 240 high the half mark is 1.5 * 110 /
    // 210, about 0.79, so the mark covers the average plus and minus 0.79. The divisor is at least
    // 1, as a low plot would otherwise make it zero or negative.
    const double halfMark = 1.5 * span / std::max(plotRect.height() - 30, 1.0);
    for (const auto& item : data.items) {
        markLow.push_back(item.average - halfMark);
        markHigh.push_back(item.average + halfMark);
    }
    chart->setCategoryKeys({.labels = labels, .gridLines = false, .visible = data.showXAxis});
    chart->setValueAxis({.visible = data.showYAxis, .format = [format = data.valueFormat](double value) {
                             return QString::fromStdString(ValueFormat::format(format, value));
                         }});
    // Ranges and marks are two sets of bars on the same keys, and a mark has to lie on its range,
    // not beside it.
    chart->setBarMode(ChartKit::BarMode::overlaid);
    chart->setBarFill(0.6);
    chart->addBars({}, {.colors = {style.primaryColor.withOpacity(0.3)}, .cornerRadius = style.cornerRadius})
        .setRanges(keys, mins, maxs);
    // The rule is based on the primary colour, so while it is shown the marks change to the
    // secondary colour to stay distinct from it.
    chart->addBars({}, {.colors = {showsLine ? style.secondaryColor : style.primaryColor}})
        .setRanges(keys, markLow, markHigh);
    if (showsLine) {
        const std::vector<double> level{data.globalAverage()};
        // The rule carries its label, which lies over the card and the ranges alike: its colour is moved as
        // far as it must be for the label to read on both.
        const QColor card = PeloxComponents::opaqueOver(style.backgroundColor.resolve(theme),
                                                        theme.color(ColorRole::primaryBackground));
        // The range is translucent, so it is laid over the card, already made opaque, to get the
        // colour that is really behind the label.
        const QColor range = PeloxComponents::opaqueOver(style.primaryColor.withOpacity(0.3).resolve(theme), card);
        const QColor rule = PeloxComponents::readableOnGrounds(
            style.primaryColor.resolve(theme), theme.color(ColorRole::primaryText), card, {card, range}, 4.6);
        chart->addRules({}, {.color = ChartKit::ChartColor::exact(rule), .width = 2, .dashPattern = {5, 3}})
            .setData(level, {QString::fromStdString(data.averageAnnotation())});
    }
    chart->paintTo(painter, plotRect);

    double y = plotRect.bottom();
    if (data.offersAverageSwitch()) {
        y += 12;
        const double height = lineHeight(caption, painter);
        // The switch, drawn as a small track with its knob at the state's side.
        const QRectF track(content.left(), y + 1, 2 * height - 2, height - 2);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(userHidAverageLine ? theme.color(ColorRole::tertiaryBackground) : style.primaryColor.resolve(theme));
        painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
        painter.setBrush(theme.color(ColorRole::primaryBackground));
        const double knob = track.height() - 4;
        painter.drawEllipse(QRectF(userHidAverageLine ? track.left() + 2 : track.right() - 2 - knob, track.top() + 2, knob, knob));
        painter.restore();
        const QString label = QStringLiteral("Show Average Line");
        paintTextLine(painter, label, caption, theme.color(ColorRole::primaryText), track.right() + 8, y,
                      content.width() - track.width() - 8);
        // The clickable rectangle spans the track and the label's text, so a click on the words
        // works the switch too.
        const double labelRight = track.right() + 8 + QFontMetricsF(caption, painter.device()).horizontalAdvance(label);
        if (hitAreas) hitAreas->averageSwitch = QRectF(track.left(), y, labelRight - track.left(), height);
        y += height;
    }
    if (data.showSummary) {
        y += 12;
        // Two columns of fixed width: with the gap of 20 the second starts 160 from the left edge.
        const double column = 140;
        const double labelHeight = paintTextLine(painter, QStringLiteral("Range"), caption,
                                                 theme.color(ColorRole::secondaryText), content.left(), y, column);
        paintTextLine(painter, text(data.rangeText()), headline, theme.color(ColorRole::primaryText), content.left(),
                      y + labelHeight, column);
        paintTextLine(painter, QStringLiteral("Average"), caption, theme.color(ColorRole::secondaryText),
                      content.left() + column + 20, y, column);
        paintTextLine(painter, text(data.averageText()), headline, theme.color(ColorRole::primaryText),
                      content.left() + column + 20, y + labelHeight, column);
    }
}

// Draws its own card without the shared chart panel, then the badge and scores, the strip of
// levels with its marker, the ends of the scale and the legend, from top to bottom.
void paintPerformanceLevelBar(QPainter& painter, const QRectF& rect, const PerformanceLevelBarData& data,
                              const ChartStyle& style, QWidget& scope) {
    const ResolvedTheme& theme = PeloxComponents::resolvedTheme(&scope);
    // A colour that cannot be read gives no value, and the caller picks the substitute: the badge
    // falls back to the primary colour, the strip and the legend to gray.
    const auto levelColor = [](const LevelSegment& level) -> std::optional<QColor> {
        const auto rgba = colorFromHex(level.colorHex);
        if (!rgba) return std::nullopt;
        return QColor::fromRgbF(rgba->red, rgba->green, rgba->blue, rgba->alpha);
    };
    const QColor gray = theme.resolve(PeloxComponents::SystemColors::gray());
    const QColor textColor = style.textColor.resolve(theme);
    const QColor primary = style.primaryColor.resolve(theme);
    const QFont caption = theme.font(FontRole::caption);
    QFont captionMedium = caption;
    captionMedium.setWeight(QFont::Medium);
    QFont captionSemibold = caption;
    captionSemibold.setWeight(QFont::DemiBold);
    const QFont caption2 = theme.font(FontRole::caption2);
    const QFont headline = theme.font(FontRole::headline);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(rect, style.cornerRadius, style.cornerRadius);
    painter.fillPath(card, style.backgroundColor.resolve(theme));
    // This clip stays until the last restore, so everything that follows is cut at the card's
    // rounded edge, including legend lines that run past its bottom.
    painter.setClipPath(card);
    const double padding = 16;
    const QRectF inner = rect.adjusted(padding, padding, -padding, -padding);
    double y = inner.top();

    // Without a current level the whole header row is left out and the strip moves up to its
    // place.
    if (const auto current = data.currentLevel()) {
        const auto& level = data.levels[*current];
        const QString badge = QString::fromStdString(level.name).toUpper();
        const QFontMetricsF badgeMetrics(captionMedium, painter.device());
        // The padding is 8 points at each side and 4 above and below the text.
        const QRectF badgeRect(inner.left(), y, badgeMetrics.horizontalAdvance(badge) + 16, badgeMetrics.height() + 8);
        QPainterPath badgePath;
        badgePath.addRoundedRect(badgeRect, 4, 4);
        painter.fillPath(badgePath, levelColor(level).value_or(primary));
        painter.setPen(theme.resolve(PeloxComponents::ThemeColor::white()));
        painter.setFont(captionMedium);
        painter.drawText(badgeRect, Qt::AlignCenter, badge);

        QString right = QStringLiteral("Scale Score: %1").arg(QString::asprintf("%lld", static_cast<long long>(data.currentScore)));
        // The right side is laid out from right to left, and x is the right edge of the next
        // piece. With x at 400 a goal 20 wide starts at 380 and x moves to 376. Without a goal the
        // score takes the corner itself.
        double x = inner.right();
        if (data.showGoal && data.goalLevel) {
            const QString goal = QString::asprintf("%lld", static_cast<long long>(*data.goalLevel));
            const double goalWidth = QFontMetricsF(caption, painter.device()).horizontalAdvance(goal);
            paintTextLine(painter, goal, caption, withOpacity(textColor, 0.7), x - goalWidth, y + 4, goalWidth + 1);
            x -= goalWidth + 4;
            const double labelWidth = QFontMetricsF(captionSemibold, painter.device()).horizontalAdvance(QStringLiteral("Goal:"));
            paintTextLine(painter, QStringLiteral("Goal:"), captionSemibold, withOpacity(textColor, 0.7), x - labelWidth, y + 4,
                          labelWidth + 1);
            x -= labelWidth + 12;
        }
        const QString score = QString::asprintf("%lld", static_cast<long long>(data.currentScore));
        const double scoreWidth = QFontMetricsF(headline, painter.device()).horizontalAdvance(score);
        paintTextLine(painter, score, headline, primary, x - scoreWidth, y + 2, scoreWidth + 1);
        x -= scoreWidth + 4;
        const double labelWidth = QFontMetricsF(caption, painter.device()).horizontalAdvance(QStringLiteral("Scale Score:"));
        paintTextLine(painter, QStringLiteral("Scale Score:"), caption, withOpacity(textColor, 0.7), x - labelWidth, y + 4,
                      labelWidth + 1);
        // The badge and the headline figure may differ in height, so the taller one decides where
        // the strip begins.
        y += std::max(badgeRect.height(), lineHeight(headline, painter)) + 8;
    }

    // The bar area: the strip, the marker and the score bubble.
    const double width = inner.width();
    const QRectF strip(inner.left(), y, width, 20);
    QPainterPath stripPath;
    stripPath.addRoundedRect(strip, 4, 4);
    painter.save();
    // Intersected, since replacing the clip would let the strip paint outside the card. The clip
    // rounds the outer corners of the first and last segments.
    painter.setClipPath(stripPath, Qt::IntersectClip);
    double x = strip.left();
    for (std::size_t i = 0; i < data.levels.size(); ++i) {
        const double segmentWidth = width * data.widthFraction(i);
        painter.fillRect(QRectF(x, strip.top(), segmentWidth, strip.height()), levelColor(data.levels[i]).value_or(gray));
        x += segmentWidth;
    }
    painter.restore();
    if (data.showIndicator) {
        // The arrow is 10 wide, with its tip at the score's place on the strip. It starts 2 points
        // above the strip, and the stem below it ends at the strip's bottom edge.
        const double position = inner.left() + data.scoreFraction() * width;
        QPainterPath arrow;
        arrow.moveTo(position - 5, y - 2);
        arrow.lineTo(position + 5, y - 2);
        arrow.lineTo(position, y + 5);
        arrow.closeSubpath();
        painter.fillPath(arrow, theme.resolve(PeloxComponents::ThemeColor::black()));
        painter.fillRect(QRectF(position - 1, y + 2, 2, 18), theme.resolve(PeloxComponents::ThemeColor::black()));
        // The bubble starts 3 points below the strip, at y + 23, and ends at y + 47. Its
        // horizontal place is worked out apart from the marker's, so the two need not be centred
        // on each other.
        const QRectF bubble(inner.left() + data.bubbleOffset(width), y + 15 + 8, 60, 24);
        QPainterPath bubblePath;
        // A faint shadow, one point lower than the bubble and painted first so that the face
        // covers all but its edge.
        bubblePath.addRoundedRect(bubble.translated(0, 1), 4, 4);
        painter.fillPath(bubblePath, QColor(0, 0, 0, 26));
        QPainterPath face;
        face.addRoundedRect(bubble, 4, 4);
        painter.fillPath(face, theme.resolve(PeloxComponents::ThemeColor::white()));
        painter.setFont(captionMedium);
        // The score in the chart's colour, deepened as far as it must be to read on the white bubble.
        const QColor bubbleFace = theme.resolve(PeloxComponents::ThemeColor::white());
        painter.setPen(PeloxComponents::readableOnGrounds(primary, theme.resolve(PeloxComponents::ThemeColor::black()),
                                                          bubbleFace, {bubbleFace}, 4.6));
        painter.drawText(bubble, Qt::AlignCenter, QString::asprintf("%lld", static_cast<long long>(data.currentScore)));
    }
    // Room for the strip, bubble and shadow is kept even when the indicator is off, so the scale's
    // ends do not move with that setting.
    y += 50 + 8;

    // The scale's ends, faint, though no fainter than reads on the card.
    const QColor cardFace = PeloxComponents::opaqueOver(style.backgroundColor.resolve(theme),
                                                        theme.color(ColorRole::primaryBackground));
    const QColor scaleEnds =
        PeloxComponents::readableOnGrounds(withOpacity(textColor, 0.5), textColor, cardFace, {cardFace}, 4.6);
    // The height of this text is not added to y, because the maximum goes on the same line. Only
    // the next call moves down.
    paintTextLine(painter, QString::asprintf("%lld", static_cast<long long>(data.minScore)), caption2, scaleEnds,
                  inner.left(), y, width / 2);
    y += paintTextLine(painter, QString::asprintf("%lld", static_cast<long long>(data.maxScore)), caption2, scaleEnds,
                       inner.left() + width / 2, y, width / 2, Qt::AlignRight) + 8;

    // The legend: its label, then one chip per level, wrapping onto further lines.
    QFont legendFont = caption;
    legendFont.setWeight(QFont::Medium);
    const QString legendLabel = QStringLiteral("Performance Levels:");
    double lx = inner.left();
    const double rowHeight = lineHeight(caption2, painter) + 4;
    const double labelWidth = QFontMetricsF(legendFont, painter.device()).horizontalAdvance(legendLabel);
    paintTextLine(painter, legendLabel, legendFont, textColor, lx, y, labelWidth + 1);
    lx += labelWidth + 8;
    for (const auto& level : data.levels) {
        const QString name = QString::fromStdString(level.name);
        // Padding of 6, the dot of 8, a gap of 4, the name and 6 more: a name 40 wide gives a chip
        // of 64. The dot's centre at 10 and the text at 18 follow from these numbers.
        const double chipWidth = 6 + 8 + 4 + QFontMetricsF(caption2, painter.device()).horizontalAdvance(name) + 6;
        // A PDF cannot scroll, so chips that do not fit continue on the next line.
        if (lx + chipWidth > inner.right() && lx > inner.left()) {
            // The wrap is taken only when something already stands on the line, so a chip wider
            // than the whole card does not leave an empty line before it.
            lx = inner.left();
            y += rowHeight + 4;
        }
        QPainterPath chip;
        chip.addRoundedRect(QRectF(lx, y, chipWidth, rowHeight), 4, 4);
        painter.fillPath(chip, withOpacity(style.backgroundColor.resolve(theme), 0.5));
        paintDot(painter, QPointF(lx + 10, y + rowHeight / 2), 8, levelColor(level).value_or(gray));
        paintTextLine(painter, name, caption2, withOpacity(textColor, 0.8), lx + 18, y + 2, chipWidth - 18);
        lx += chipWidth + 8;
    }
    // Matches the save at the top and drops the card's clip, so the caller gets its painter state
    // back.
    painter.restore();
}

} // namespace ChartComponents
