/*
 * Lays out and paints a card with an icon beside a title and a detail text. One function works out
 * the fonts, text rectangles and total height for a given width; the size hints take only the
 * height from it and painting uses the rest, so measuring and drawing agree. It assumes a card of
 * exactly that height, and painting shifts the result when the widget is taller. Nothing is
 * cached: each call reads the current theme and wraps both texts again.
 */
#include "PeloxPatternKit/OvalynToastMessage.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/DesignTheme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignDensity;
using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

namespace {

constexpr double iconBase = 24;
constexpr double sideInset = 16;
constexpr double verticalInset = 24;
constexpr double textInset = 16;

// Negative tracking pulls the letters together, by an absolute amount that does not grow with the
// font.
QFont fixedFont(const DesignTheme& theme, DesignTypographyRole role, double tracking) {
    QFont font = theme.typography.font(role, DesignDensity::comfortable);
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

// Returns the height of the text wrapped at the width. The 1e6 tall box only leaves room for the
// lines, and the floor of 1 keeps the box valid in a very narrow card.
double wrapped(const QFont& font, const QString& text, double width) {
    const QFontMetricsF metrics(font);
    if (text.isEmpty()) {
        return metrics.height();  // an empty line keeps its place
    }
    return metrics.boundingRect(QRectF(0, 0, std::max(width, 1.0), 1e6), Qt::TextWordWrap, text).height();
}

} // namespace

// The rectangles count from the top of a card exactly as tall as the height held here.
struct OvalynToastMessage::Geometry {
    double iconSize = 0;
    QFont titleFont;
    QFont detailFont;
    QRectF title;
    QRectF detail;
    double height = 0;
};

OvalynToastMessage::OvalynToastMessage(QString title, QString detail, PatternGlyph icon, QWidget* parent)
    : DesignThemed<QWidget>(parent), m_title(std::move(title)), m_detail(std::move(detail)), m_icon(std::move(icon)) {
    setObjectName(QStringLiteral("ovalynToastMessage"));
    // One element: the icon is decoration, so the title and then the detail are read.
    setAccessibleName(m_title);
    // Read from the member, because the parameter has been moved from.
    setAccessibleDescription(m_detail);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

double OvalynToastMessage::borderWidth() const {
    return PeloxDesignSystem::effectiveIncreasedContrast(this) ? 1.5 : 0;
}

OvalynToastMessage::Geometry OvalynToastMessage::geometryFor(double width) const {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    Geometry g;
    g.iconSize = iconBase * theme.typography.textScale();
    g.titleFont = fixedFont(theme, DesignTypographyRole::action, -0.32);
    g.detailFont = fixedFont(theme, DesignTypographyRole::body, -0.28);
    // The icon's column is twice the icon's width. At text scale 1 and width 360 the texts start
    // at 16 + 48 + 16 = 80 and are 360 - 80 - 16 - 16 = 248 wide.
    const double textX = sideInset + 2 * g.iconSize + textInset;
    const double textWidth = std::max(1.0, width - textX - textInset - sideInset);
    const double titleHeight = wrapped(g.titleFont, m_title, textWidth);
    const double detailHeight = wrapped(g.detailFont, m_detail, textWidth);
    const double texts = titleHeight + detailHeight;
    // The taller of texts and icon sets the height. Texts of 40 beside an icon of 24 give 48 + 40
    // = 88; texts of 20 give 48 + 24 = 72 and start at 24 + 2 = 26.
    const double content = std::max(texts, g.iconSize);
    // Rounded up so that the cast to int in heightForWidth() loses nothing.
    g.height = std::ceil(verticalInset * 2 + content);
    const double top = verticalInset + (content - texts) / 2;
    g.title = QRectF(textX, top, textWidth, titleHeight);
    g.detail = QRectF(textX, top + titleHeight, textWidth, detailHeight);
    return g;
}

int OvalynToastMessage::heightForWidth(int width) const {
    return static_cast<int>(geometryFor(width).height);
}

QSize OvalynToastMessage::sizeHint() const {
    return {360, heightForWidth(360)};
}

QSize OvalynToastMessage::minimumSizeHint() const {
    // At text scale 1 this width leaves the texts 200 - 80 - 32 = 88 to wrap in.
    return {200, heightForWidth(200)};
}

void OvalynToastMessage::paintEvent(QPaintEvent*) {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    const Geometry g = geometryFor(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), theme.cardRadius, theme.cardRadius);
    painter.fillPath(card, theme.surface);
    if (const double border = borderWidth(); border > 0) {
        // Stroked along the inside edge, so it never spills outside the card.
        const double half = border / 2;
        painter.setPen(QPen(theme.text, border));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), theme.cardRadius - half,
                                theme.cardRadius - half);
    }
    // Comes to half of height(), the middle of the real card. For a layout of 88 in a widget 100
    // high the centre is 50, and the texts below move down by 6 to match.
    const double centreY = g.height / 2 + (height() - g.height) / 2;
    const QRectF column(sideInset, centreY - g.iconSize / 2, 2 * g.iconSize, g.iconSize);
    // At text scale 1 the column runs from 16 to 64 and the icon from 28 to 52.
    const QRectF icon(column.center().x() - g.iconSize / 2, column.top(), g.iconSize, g.iconSize);
    m_icon.paint(painter, icon, theme.text, PatternGlyph::Rendering::original, devicePixelRatioF());
    const double shift = (height() - g.height) / 2;
    painter.setFont(g.titleFont);
    painter.setPen(theme.text);
    // Word wrap must be set here as in wrapped(), or the lines would break differently from the
    // measured ones.
    painter.drawText(g.title.translated(0, shift), Qt::TextWordWrap | Qt::AlignLeft, m_title);
    painter.setFont(g.detailFont);
    painter.setPen(theme.secondaryText);
    painter.drawText(g.detail.translated(0, shift), Qt::TextWordWrap | Qt::AlignLeft, m_detail);
}

} // namespace PeloxPatternKit

#include "moc_OvalynToastMessage.cpp"
