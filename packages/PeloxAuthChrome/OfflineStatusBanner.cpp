/*
 * Shows a short message with an icon in a shadowed capsule of at most two text lines. sizeHint()
 * and paintEvent() both break the message through visibleLines(), the first at the preferred width
 * and the second at the width the widget really has. Both take their measures from the theme's
 * callout font and the same padding constants, so a change to one calculation has to be made in
 * the other.
 */
#include "PeloxAuthChrome/OfflineStatusBanner.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace PeloxAuthChrome {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

namespace {

constexpr int horizontalPadding = 14;
constexpr int verticalPadding = 8;
constexpr int spacing = 8;
constexpr int maximumLines = 2;
// The widest text column the banner asks for; a longer message wraps.
constexpr int preferredTextWidth = 460;
// Room around the capsule for its shadow (radius 6, 2 points down).
constexpr int shadowMargin = 8;

int iconSize(const QFont& font) {
    // Tied to the font height, so the icon grows with the text.
    return QFontMetrics(font).height();
}

} // namespace

OfflineStatusBanner::OfflineStatusBanner(QString message, QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("offlineStatusBanner"));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Lets what lies behind the widget show through around the capsule, where the shadow fades
    // out.
    setAttribute(Qt::WA_TranslucentBackground);
    setMessage(message);
}

void OfflineStatusBanner::setMessage(const QString& message) {
    m_message = message;
    setAccessibleName(message);
    // The size hint depends on the message, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QStringList OfflineStatusBanner::visibleLines(const QString& message, const QFont& font, int width) {
    QStringList lines;
    QTextLayout layout(message, font);
    QTextOption option;
    // Prefers word boundaries but splits a word that is wider than the line by itself.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's text length is read, as it decides where the
        // line ends.
        line.setLineWidth(width);
        // With maximumLines at 2 this is true on the second line. A message that would need three
        // lines gives its first line as wrapped, then everything left joined into one string and
        // shortened with an ellipsis if it does not fit.
        if (lines.size() == maximumLines - 1) {
            // The last line shown takes the rest of the message, elided.
            const QString rest = message.mid(line.textStart()).simplified();
            lines << QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        lines << message.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

int OfflineStatusBanner::textWidth(int bannerWidth) const {
    const QFont font = theme().font(FontRole::callout);
    // The inverse of the width in sizeHint(). With a font height of 16 the fixed parts are 16 + 28
    // + 16 + 8 = 68, so a banner 268 wide leaves 200 for text. Never below 1, even for a very
    // narrow widget.
    return std::max(1, bannerWidth - 2 * shadowMargin - 2 * horizontalPadding - iconSize(font) - spacing);
}

QSize OfflineStatusBanner::sizeHint() const {
    const QFont font = theme().font(FontRole::callout);
    const QFontMetrics metrics(font);
    // The extra point keeps a message that just fits from wrapping.
    const int text = std::min(preferredTextWidth, metrics.horizontalAdvance(m_message) + 1);
    const int lines = static_cast<int>(visibleLines(m_message, font, text).size());
    return {text + iconSize(font) + spacing + 2 * horizontalPadding + 2 * shadowMargin,
            std::max(1, lines) * metrics.lineSpacing() + 2 * verticalPadding + 2 * shadowMargin};
}

QSize OfflineStatusBanner::minimumSizeHint() const {
    const QFont font = theme().font(FontRole::callout);
    return {iconSize(font) * 4 + 2 * horizontalPadding + 2 * shadowMargin, sizeHint().height()};
}

void OfflineStatusBanner::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    const QFont font = resolved.font(FontRole::callout);
    const QFontMetrics metrics(font);
    const QStringList lines = visibleLines(m_message, font, textWidth(width()));
    const int textHeight = std::max<int>(1, static_cast<int>(lines.size())) * metrics.lineSpacing();
    const QRectF capsule(shadowMargin, shadowMargin, width() - 2 * shadowMargin,
                         textHeight + 2 * verticalPadding);
    const qreal radius = capsule.height() / 2;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft shadow: widening, fading rings under the capsule, 2 points down.
    for (int ring = 6; ring >= 1; --ring) {
        QPainterPath shadow;
        // The widest ring reaches 6 + 2 = 8 below the capsule, exactly shadowMargin; a larger
        // radius or offset would be cut off.
        const QRectF area = capsule.translated(0, 2).adjusted(-ring, -ring, ring, ring);
        shadow.addRoundedRect(area, radius + ring, radius + ring);
        // The alpha truncates to 6 of 255. The rings overlap, so the shadow builds up to about 13
        // percent next to the capsule and thins outwards.
        painter.fillPath(shadow, QColor(0, 0, 0, static_cast<int>(255 * 0.15 / 6)));
    }
    QPainterPath path;
    path.addRoundedRect(capsule, radius, radius);
    QColor fill = resolved.color(ColorRole::warning);
    fill.setAlphaF(0.95F);
    painter.fillPath(path, fill);
    // White on the warning colour where it reads, a dark ink on a pale one.
    const QColor ink = PeloxComponents::readableText(
        Qt::white, PeloxComponents::opaqueOver(fill, resolved.color(ColorRole::primaryBackground)));

    const int icon = iconSize(font);
    const qreal left = capsule.left() + horizontalPadding;
    const qreal top = capsule.top() + verticalPadding;
    // Centred on the first text line, also when there are two.
    painter.drawPixmap(QPointF(left, top + (metrics.lineSpacing() - icon) / 2.0),
                       Symbols::pixmap("wifi.slash"_symbol, icon, ink, devicePixelRatioF()));
    painter.setPen(ink);
    painter.setFont(font);
    for (int i = 0; i < lines.size(); ++i) {
        // drawText() takes the baseline here, hence the ascent. With top at 16, line spacing 20
        // and ascent 15, the baselines are at 31 and 51.
        painter.drawText(QPointF(left + icon + spacing, top + i * metrics.lineSpacing() + metrics.ascent()), lines[i]);
    }
}

} // namespace PeloxAuthChrome

#include "moc_OfflineStatusBanner.cpp"
