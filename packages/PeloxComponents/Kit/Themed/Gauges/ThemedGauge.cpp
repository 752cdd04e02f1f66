/*
 * Turns a value, its range and a theme into the colours, fonts, texts and fill of a gauge, then
 * measures and paints them. The widget listens to a view model, whose change signal asks for a new
 * layout and a repaint; sizing and painting both start from a freshly built look, so no derived
 * state is kept in the widget. Text and colour band use the raw value, while the drawn fill uses
 * the limited share. Sizing and painting walk the same rows in the same order and must be changed
 * together.
 */
#include "PeloxComponents/Kit/Themed/Gauges/ThemedGauge.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "platform/Coding/NumberText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

// Bad input ends as 0 here instead of spreading into the drawing. For 15 in a range of -20 to 50
// the share is 35 / 70 = 0.5.
double ThemedGaugeModel::normalizedValue() const {
    // The negated comparison also catches a NaN end, which a plain minValue >= maxValue test would
    // let through, and it keeps the divisor below from being zero.
    if (!(minValue < maxValue)) {
        return 0;
    }
    // The argument order matters: std::min and std::max return their first argument when a
    // comparison with NaN fails, so a NaN value stays NaN and is caught below. Swapped, it would
    // turn into an end of the range.
    const double limited = std::max(std::min(currentValue, maxValue), minValue);
    const double share = (limited - minValue) / (maxValue - minValue);
    // An infinite end or a NaN value leaves no position on the gauge.
    if (!std::isfinite(share)) {
        return 0;
    }
    return std::clamp(share, 0.0, 1.0);
}

int ThemedGaugeModel::percentage() const { return static_cast<int>(std::trunc(normalizedValue() * 100)); }

// Bands hold both of their ends, so on a shared border the earlier entry wins and the order of the
// list matters. The test uses the unclamped value: 120 with bands up to 100 finds none.
std::optional<ThemedGaugeModel::GaugeRange> ThemedGaugeModel::currentRange() const {
    for (const GaugeRange& band : ranges) {
        if (band.holds(currentValue)) {
            return band;
        }
    }
    return std::nullopt;
}

ThemedGaugeModel ThemedGaugeModel::percent(double value) { return {value, 0, 100, std::nullopt, true, {}}; }

ThemedGaugeModel ThemedGaugeModel::withColorRanges(double value) {
    return {value,
            0,
            100,
            std::nullopt,
            true,
            {{0, 33, ColorVariant::error}, {33, 66, ColorVariant::warning}, {66, 100, ColorVariant::success}}};
}

// The bands cover the whole range, so the theme variant's colour shows only for a value outside
// -20 to 50 or for NaN. On the borders 0 counts as primary and 25 as success.
ThemedGaugeModel ThemedGaugeModel::temperature(double value) {
    return {value,
            -20,
            50,
            QStringLiteral("Temperature"),
            true,
            {{-20, 0, ColorVariant::primary},
             {0, 25, ColorVariant::success},
             {25, 35, ColorVariant::warning},
             {35, 50, ColorVariant::error}}};
}

namespace {

using GaugeVariant = ThemedGaugeTheme::Variant;
using GaugeSize = ThemedGaugeTheme::Size;
using GaugeStyle = ThemedGaugeTheme::Style;

ThemedGaugeTheme gaugePreset(GaugeVariant variant, GaugeSize size, GaugeStyle style, bool showMinMax) {
    return {variant, size, style, showMinMax};
}

} // namespace

// Each use defines one static factory. The arguments are bare enumerator names, placed after the
// scope of their enum, so one word can serve as both function name and enumerator, as with small
// or linearVertical.
#define PELOX_GAUGE_PRESET(name, variant, size, style, minMax)                                                       \
    ThemedGaugeTheme ThemedGaugeTheme::name() {                                                                      \
        return preset<ThemedGaugeTheme>(                                                                            \
            [] { return gaugePreset(GaugeVariant::variant, GaugeSize::size, GaugeStyle::style, minMax); });         \
    }
PELOX_GAUGE_PRESET(default_, primary, medium, circular, false)
PELOX_GAUGE_PRESET(primary, primary, medium, circular, false)
PELOX_GAUGE_PRESET(secondary, secondary, medium, circular, false)
PELOX_GAUGE_PRESET(accent, accent, medium, circular, false)
PELOX_GAUGE_PRESET(success, success, medium, circular, false)
PELOX_GAUGE_PRESET(warning, warning, medium, circular, false)
PELOX_GAUGE_PRESET(error, error, medium, circular, false)
PELOX_GAUGE_PRESET(small, primary, small, circular, false)
PELOX_GAUGE_PRESET(large, primary, large, circular, false)
PELOX_GAUGE_PRESET(circular, primary, medium, circular, false)
PELOX_GAUGE_PRESET(linearHorizontal, primary, medium, linearHorizontal, false)
PELOX_GAUGE_PRESET(linearVertical, primary, medium, linearVertical, false)
PELOX_GAUGE_PRESET(withMinMax, primary, medium, circular, true)
PELOX_GAUGE_PRESET(largeCircular, primary, large, circular, false)
PELOX_GAUGE_PRESET(successWithMinMax, success, medium, circular, true)
#undef PELOX_GAUGE_PRESET

ThemedGaugeViewModel* ThemedGaugeViewModel::percent(double value, QObject* parent) {
    return new ThemedGaugeViewModel(ThemedGaugeModel::percent(value), parent);
}
ThemedGaugeViewModel* ThemedGaugeViewModel::withColorRanges(double value, QObject* parent) {
    return new ThemedGaugeViewModel(ThemedGaugeModel::withColorRanges(value), parent);
}
ThemedGaugeViewModel* ThemedGaugeViewModel::temperature(double value, QObject* parent) {
    return new ThemedGaugeViewModel(ThemedGaugeModel::temperature(value), parent);
}

void ThemedGaugeViewModel::updateValue(double value) {
    changeInPlace([&] { m_model.currentValue = value; });
}

void ThemedGaugeViewModel::updateRange(double minValue, double maxValue) {
    // Two signals go out, and a listener to the first one sees the new minimum with the old
    // maximum. Going from 0..100 to 200..300 passes through 200..100, for which normalizedValue
    // gives 0.
    changeInPlace([&] { m_model.minValue = minValue; });
    changeInPlace([&] { m_model.maxValue = maxValue; });
}

void ThemedGaugeViewModel::increment(double amount) {
    changeInPlace([&] { m_model.currentValue = std::min(m_model.currentValue + amount, m_model.maxValue); });
}

void ThemedGaugeViewModel::decrement(double amount) {
    changeInPlace([&] {
        const double lowered = m_model.currentValue - amount;
        // With a minimum of 0, taking 10 from 5 gives -5 and stores 0. Only the lower end is
        // checked, so a negative amount can raise the value past the maximum.
        m_model.currentValue = lowered <= m_model.minValue ? m_model.minValue : lowered;
    });
}

void ThemedGaugeViewModel::reset() {
    changeInPlace([&] { m_model.currentValue = m_model.minValue; });
}

void ThemedGaugeViewModel::setToMaximum() {
    changeInPlace([&] { m_model.currentValue = m_model.maxValue; });
}

QColor themedGaugeVariantColor(ThemedGaugeTheme::Variant variant, const ResolvedTheme& theme) {
    switch (variant) {
    case GaugeVariant::primary:
        return theme.color(ColorRole::brandPrimary);
    case GaugeVariant::secondary:
        return theme.color(ColorRole::brandSecondary);
    case GaugeVariant::accent: {
        QColor color = theme.color(ColorRole::brandPrimary);
        // Scales the theme colour's own opacity, so a brand colour already at 0.5 ends at 0.4 and
        // not at 0.8.
        color.setAlphaF(color.alphaF() * 0.8f);
        return color;
    }
    case GaugeVariant::success:
        return theme.color(ColorRole::success);
    case GaugeVariant::warning:
        return theme.color(ColorRole::warning);
    case GaugeVariant::error:
        return theme.color(ColorRole::error);
    }
    return theme.color(ColorRole::brandPrimary);
}

QColor themedGaugeBandColor(ThemedGaugeModel::ColorVariant color, const ResolvedTheme& theme) {
    using Band = ThemedGaugeModel::ColorVariant;
    switch (color) {
    case Band::success:
        return theme.color(ColorRole::success);
    case Band::warning:
        return theme.color(ColorRole::warning);
    case Band::error:
        return theme.color(ColorRole::error);
    case Band::primary:
        return theme.color(ColorRole::brandPrimary);
    case Band::secondary:
        return theme.color(ColorRole::brandSecondary);
    }
    return theme.color(ColorRole::brandPrimary);
}

ThemedGaugeLook themedGaugeLook(const ThemedGaugeModel& model, const ThemedGaugeTheme& gaugeTheme,
                                const ResolvedTheme& theme) {
    ThemedGaugeLook look;
    look.showsTitleRow = model.label.has_value();
    look.title = model.label.value_or(QString());
    // The value is written inside the title row, so without a label it stays hidden even when
    // showValue is set. The text takes the raw value: 120 on a 0 to 100 gauge reads 120.0 beside a
    // full gauge.
    if (look.showsTitleRow && model.showValue) {
        look.valueText = QString::fromStdString(Coding::printfText("%.1f", model.currentValue));
    }
    look.showsEndRow = gaugeTheme.showMinMax;
    look.minText = QString::fromStdString(Coding::printfText("%.0f", model.minValue));
    look.maxText = QString::fromStdString(Coding::printfText("%.0f", model.maxValue));
    const std::optional<ThemedGaugeModel::GaugeRange> band = model.currentRange();
    // A matching band overrides the variant, so the variant is seen only when there are no bands
    // or the raw value lies in none.
    look.gaugeColor = band ? themedGaugeBandColor(band->color, theme) : themedGaugeVariantColor(gaugeTheme.variant, theme);
    look.titleColor = theme.color(ColorRole::primaryText);
    look.secondaryColor = theme.color(ColorRole::secondaryText);
    switch (gaugeTheme.size) {
    case GaugeSize::small:
        look.titleFont = theme.font(FontRole::caption);
        look.valueFont = theme.font(FontRole::caption2);
        look.endFont = theme.font(FontRole::caption2);
        look.ringScale = 0.75;
        look.barLength = 100;
        break;
    case GaugeSize::medium:
        look.titleFont = theme.font(FontRole::body);
        look.valueFont = theme.font(FontRole::caption);
        look.endFont = theme.font(FontRole::caption);
        look.ringScale = 1.0;
        look.barLength = 150;
        break;
    case GaugeSize::large:
        look.titleFont = theme.font(FontRole::headline);
        look.valueFont = theme.font(FontRole::body);
        look.endFont = theme.font(FontRole::caption);
        look.ringScale = 1.5;
        look.barLength = 200;
        break;
    }
    look.style = gaugeTheme.style;
    look.fill = model.normalizedValue();
    look.spacing = theme.layout().spacingSmall();
    return look;
}

namespace {

// The ring's diameter and line at scale 1, and the flat bar's thickness.
constexpr double gaugeRingDiameter = 56;
constexpr double gaugeRingLine = 6;
constexpr double gaugeBarThickness = 8;
constexpr int gaugeLinearMinimumWidth = 160;

// The ring's box is 42, 56 or 84 across for the scales 0.75, 1 and 1.5. The flat bar's width is
// only a hint, since painting stretches it over the whole widget.
QSizeF gaugeFigureSize(const ThemedGaugeLook& look) {
    switch (look.style) {
    case GaugeStyle::circular:
        return {gaugeRingDiameter * look.ringScale, gaugeRingDiameter * look.ringScale};
    case GaugeStyle::linearHorizontal:
        return {gaugeLinearMinimumWidth, gaugeBarThickness};
    case GaugeStyle::linearVertical:
        return {gaugeBarThickness, look.barLength};
    }
    return {};
}

} // namespace

ThemedGauge::ThemedGauge(ThemedGaugeViewModel* viewModel, ThemedGaugeTheme gaugeTheme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_gaugeTheme(gaugeTheme) {
    setObjectName(QStringLiteral("themedGauge"));
    if (m_viewModel) {
        // A change may alter the texts or the title row, so the size hint has to be asked for
        // again, not just the picture. With this as the context, the connection ends when the
        // widget goes.
        connect(m_viewModel, &KitViewModel::changed, this, [this] {
            updateGeometry();
            update();
        });
    }
}

ThemedGauge::ThemedGauge(double value, double minimum, double maximum, std::optional<QString> label,
                         std::vector<ThemedGaugeModel::GaugeRange> ranges, ThemedGaugeTheme gaugeTheme, QWidget* parent)
    : ThemedGauge(new ThemedGaugeViewModel({value, minimum, maximum, std::move(label), true, std::move(ranges)}),
                  gaugeTheme, parent) {
    // The view model is made before the widget exists as a QObject, so it can only be adopted
    // here, after the delegated constructor has run; from then on it is deleted with the widget.
    m_viewModel->setParent(this);
}

ThemedGaugeLook ThemedGauge::look() const {
    // The pointer goes null when the view model is deleted elsewhere; the gauge then shows a
    // default model, empty and without a label.
    return themedGaugeLook(m_viewModel ? m_viewModel->model() : ThemedGaugeModel{}, m_gaugeTheme, theme());
}

QSize ThemedGauge::sizeHint() const {
    const ThemedGaugeLook shown = look();
    const QSizeF figure = gaugeFigureSize(shown);
    double width = figure.width();
    double height = figure.height();
    if (shown.showsTitleRow) {
        const QFontMetrics title(shown.titleFont);
        const QFontMetrics value(shown.valueFont);
        double row = title.horizontalAdvance(shown.title);
        if (shown.valueText) {
            row += 8 + value.horizontalAdvance(*shown.valueText);
        }
        width = std::max(width, row);
        height += std::max(title.height(), value.height()) + shown.spacing;
    }
    if (shown.showsEndRow) {
        const QFontMetrics ends(shown.endFont);
        width = std::max(width, ends.horizontalAdvance(shown.minText) + 8.0 + ends.horizontalAdvance(shown.maxText));
        height += ends.height() + shown.spacing;
    }
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

void ThemedGauge::paintEvent(QPaintEvent*) {
    const ThemedGaugeLook shown = look();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    double y = 0;
    const double width = this->width();
    if (shown.showsTitleRow) {
        const QFontMetrics title(shown.titleFont);
        const QFontMetrics value(shown.valueFont);
        const double rowHeight = std::max(title.height(), value.height());
        painter.setFont(shown.titleFont);
        painter.setPen(shown.titleColor);
        painter.drawText(QRectF(0, y, width, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, shown.title);
        if (shown.valueText) {
            painter.setFont(shown.valueFont);
            painter.setPen(shown.secondaryColor);
            painter.drawText(QRectF(0, y, width, rowHeight), Qt::AlignRight | Qt::AlignVCenter, *shown.valueText);
        }
        y += rowHeight + shown.spacing;
    }
    const QSizeF figure = gaugeFigureSize(shown);
    QColor track = shown.gaugeColor;
    track.setAlphaF(track.alphaF() * 0.25f);
    switch (shown.style) {
    case GaugeStyle::circular: {
        const double line = gaugeRingLine * shown.ringScale;
        // A pen is centred on its path, so the box shrinks by half a line on each side to keep the
        // stroke inside the figure: a 56 box with a line of 6 leaves an arc box of 50.
        const QRectF ring = QRectF((width - figure.width()) / 2, y, figure.width(), figure.height())
                                .adjusted(line / 2, line / 2, -line / 2, -line / 2);
        // An open ring from the lower left, clockwise round to the lower right.
        const double sweep = 270;
        QPen pen(track, line, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock; 225 is
        // the lower left, and the negative span runs clockwise to -45.
        painter.drawArc(ring, 225 * 16, static_cast<int>(-sweep * 16));
        // With round caps even a tiny arc leaves a dot, so an empty gauge draws the track alone. A
        // fill of 0.5 spans 135 degrees and ends at the top.
        if (shown.fill > 0) {
            pen.setColor(shown.gaugeColor);
            painter.setPen(pen);
            painter.drawArc(ring, 225 * 16, static_cast<int>(-sweep * shown.fill * 16));
        }
        break;
    }
    case GaugeStyle::linearHorizontal: {
        const QRectF bar(0, y, width, figure.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(track);
        painter.drawRoundedRect(bar, bar.height() / 2, bar.height() / 2);
        if (shown.fill > 0) {
            painter.setBrush(shown.gaugeColor);
            // At least as wide as it is high, so the rounded ends keep their shape: 1 percent of a
            // 160 bar is 1.6 and is drawn as 8.
            const QRectF filled(bar.left(), bar.top(), std::max(bar.height(), bar.width() * shown.fill), bar.height());
            painter.drawRoundedRect(filled, bar.height() / 2, bar.height() / 2);
        }
        break;
    }
    case GaugeStyle::linearVertical: {
        // The flat bar turned a quarter left: it fills from the bottom up.
        const QRectF bar((width - figure.width()) / 2, y, figure.width(), figure.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(track);
        painter.drawRoundedRect(bar, bar.width() / 2, bar.width() / 2);
        if (shown.fill > 0) {
            painter.setBrush(shown.gaugeColor);
            const double length = std::max(bar.width(), bar.height() * shown.fill);
            // Measured back from the bottom edge, because y grows downwards in a widget.
            painter.drawRoundedRect(QRectF(bar.left(), bar.bottom() - length, bar.width(), length), bar.width() / 2,
                                    bar.width() / 2);
        }
        break;
    }
    }
    // Figure, spacing, then the end row, just as sizeHint adds them up; a different order or gap
    // would push the row outside the hinted height.
    y += figure.height();
    if (shown.showsEndRow) {
        y += shown.spacing;
        const QFontMetrics ends(shown.endFont);
        painter.setFont(shown.endFont);
        painter.setPen(shown.secondaryColor);
        const QRectF row(0, y, width, ends.height());
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, shown.minText);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, shown.maxText);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedGauge.cpp"
