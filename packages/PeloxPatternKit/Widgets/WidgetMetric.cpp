/*
 * Measures and paints a large value text with an optional unit and caption. layoutFor turns a
 * width into fonts and rectangles, and both heightForWidth and paintEvent work from its result, so
 * the height asked for and the drawing follow the same arithmetic. sizeHint calls heightForWidth
 * in turn, and minimumSizeHint takes its height from sizeHint. Nothing is cached: each of these
 * calls reads the theme again, and the texts are set only in the constructor.
 */
#include "PeloxPatternKit/Widgets/WidgetMetric.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"

#include "PeloxDesignSystem/DesignTheme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include <cmath>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTypographyRole;

namespace {

// The value must be measured and painted with this same font: the −1 spacing shortens each
// advance, so the plain theme font would report a regular value as wider than it is drawn.
QFont valueFontFor(const PeloxDesignSystem::DesignTheme& theme, WidgetMetric::Size size) {
    QFont font = theme.font(size == WidgetMetric::Size::regular ? DesignTypographyRole::display : DesignTypographyRole::title);
    if (size == WidgetMetric::Size::regular) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    }
    return font;
}

QFont unitFontFor(const PeloxDesignSystem::DesignTheme& theme, WidgetMetric::Size size) {
    return theme.font(size == WidgetMetric::Size::regular ? DesignTypographyRole::body : DesignTypographyRole::caption);
}

} // namespace

WidgetMetric::WidgetMetric(QString value, std::optional<QString> unit, std::optional<QString> caption,
                           bool isPlaceholder, Size size, QWidget* parent)
    : Themed<QWidget>(parent), m_value(std::move(value)), m_unit(std::move(unit)), m_caption(std::move(caption)),
      m_isPlaceholder(isPlaceholder), m_size(size) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setObjectName(QStringLiteral("widgetMetric"));
    // An absent unit or caption is left out of the list, so the accessible name holds just the
    // texts that are painted, in reading order.
    std::vector<std::optional<std::string>> parts{m_value.toStdString()};
    if (m_unit) {
        parts.push_back(m_unit->toStdString());
    }
    if (m_caption) {
        parts.push_back(m_caption->toStdString());
    }
    setAccessibleName(QString::fromStdString(joinPresent(parts, " ")));
}

// Chooses the arrangement from the value at its full size, then places the caption under whatever
// height that gave. A rectangle whose text is absent stays null.
WidgetMetric::Layout WidgetMetric::layoutFor(double width) const {
    const PeloxDesignSystem::DesignTheme theme = PeloxDesignSystem::designTheme(this);
    Layout layout;
    layout.valueFont = valueFontFor(theme, m_size);
    const QFontMetricsF valueMetrics(layout.valueFont);
    const QFontMetricsF unitMetrics(unitFontFor(theme, m_size));
    const double valueWidth = valueMetrics.horizontalAdvance(m_value);
    const double unitWidth = m_unit ? unitMetrics.horizontalAdvance(*m_unit) : 0;

    // With a value 80 wide and a unit 20 wide the pair needs 104: at width 104 they share a line,
    // at 103 the unit moves down. Without a unit no gap is counted, so the other branch is then
    // reached only by a value that is too wide itself.
    layout.unitBeside = valueWidth + (m_unit ? 4 + unitWidth : 0) <= width;
    if (layout.unitBeside) {
        // The larger ascent is the shared baseline, and each rectangle starts lower by the ascent
        // it lacks. With ascents of 30 and 12 the value starts at 0 and the unit at 18, and both
        // baselines fall at 30.
        const double ascent = std::max(valueMetrics.ascent(), m_unit ? unitMetrics.ascent() : 0.0);
        const double descent = std::max(valueMetrics.descent(), m_unit ? unitMetrics.descent() : 0.0);
        layout.value = QRectF(0, ascent - valueMetrics.ascent(), valueWidth, valueMetrics.height());
        if (m_unit) {
            layout.unit = QRectF(layout.value.right() + 4, ascent - unitMetrics.ascent(), unitWidth, unitMetrics.height());
        }
        layout.height = ascent + descent;
    } else {
        // The value may shrink to 60 % to fit the width; the unit goes under it.
        const double scale = valueWidth > width && valueWidth > 0 ? std::max(0.6, width / valueWidth) : 1.0;
        // A value 200 wide in 150 scales by 0.75; in 100 it would need 0.5, is held at 0.6 and
        // gets cut when painted. A value that fits without its unit keeps scale 1. This relies on
        // a font sized in points, as pointSizeF is −1 for one sized in pixels.
        layout.valueFont.setPointSizeF(layout.valueFont.pointSizeF() * scale);
        const QFontMetricsF shrunk(layout.valueFont);
        // Measured afresh instead of multiplying the old width, because the absolute letter
        // spacing does not shrink with the point size.
        layout.value = QRectF(0, 0, std::min(shrunk.horizontalAdvance(m_value), width), shrunk.height());
        layout.height = layout.value.bottom();
        if (m_unit) {
            layout.unit = QRectF(0, layout.value.bottom(), std::min(unitWidth, width), unitMetrics.height());
            layout.height = layout.unit.bottom();
        }
    }
    if (m_caption) {
        const QFontMetricsF captionMetrics(theme.font(DesignTypographyRole::caption));
        layout.caption = QRectF(0, layout.height + 2, width, captionMetrics.height());
        layout.height = layout.caption.bottom();
    }
    return layout;
}

// The extra 1 keeps rounding from pushing the unit down at the preferred width: 80.2 + 4 + 20 is
// 104.2, which becomes 106. The second height is taken at 81, where the value fits at full size
// but the unit does not fit beside it.
QSize WidgetMetric::sizeHint() const {
    const PeloxDesignSystem::DesignTheme theme = PeloxDesignSystem::designTheme(this);
    const double valueWidth = QFontMetricsF(valueFontFor(theme, m_size)).horizontalAdvance(m_value);
    double width = valueWidth;
    if (m_unit) {
        width += 4 + QFontMetricsF(unitFontFor(theme, m_size)).horizontalAdvance(*m_unit);
    }
    // Layouts that place the metric by its height alone (a card's column)
    // may give it less width than this: room for the unit under the value
    // then, so a narrow card never cuts the unit off.
    const int height = std::max(heightForWidth(static_cast<int>(std::ceil(width)) + 1),
                                m_unit ? heightForWidth(static_cast<int>(std::ceil(valueWidth))) : 0);
    return {static_cast<int>(std::ceil(width)) + 1, height};
}

// A width of 0 lets a layout squeeze the metric, which then shrinks and cuts its texts; the height
// is not given up.
QSize WidgetMetric::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

int WidgetMetric::heightForWidth(int width) const {
    return static_cast<int>(std::ceil(layoutFor(width).height));
}

void WidgetMetric::paintEvent(QPaintEvent*) {
    const PeloxDesignSystem::DesignTheme theme = PeloxDesignSystem::designTheme(this);
    const Layout layout = layoutFor(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(layout.valueFont);
    painter.setPen(m_isPlaceholder ? theme.tertiaryText : theme.text);
    // The 0.5 of slack stops rounding from cutting a text whose rectangle is exactly its own
    // measured width. The caption needs none, since its rectangle spans the full width.
    painter.drawText(layout.value, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(layout.valueFont).elidedText(m_value, Qt::ElideRight, layout.value.width() + 0.5));
    if (m_unit) {
        const QFont unitFont = unitFontFor(theme, m_size);
        painter.setFont(unitFont);
        painter.setPen(theme.secondaryText);
        painter.drawText(layout.unit, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(unitFont).elidedText(*m_unit, Qt::ElideRight, layout.unit.width() + 0.5));
    }
    if (m_caption) {
        const QFont captionFont = theme.font(DesignTypographyRole::caption);
        painter.setFont(captionFont);
        painter.setPen(theme.secondaryText);
        painter.drawText(layout.caption, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(captionFont).elidedText(*m_caption, Qt::ElideRight, layout.caption.width()));
    }
}

} // namespace PeloxPatternKit

#include "moc_WidgetMetric.cpp"
