#include "Corvak/LiveSimulation/MarketToneLabel.h"

#include "PeloxComponents/Theme/SystemColors.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetrics>
#include <QPainter>

namespace Corvak {

namespace {

// Room between the tone's icon and the text.
constexpr int iconSpacing = 4;

QString toneSymbol(LiveSimStudioKit::MarketTone tone) {
    return QString::fromUtf8(LiveSimStudioKit::symbolName(tone));
}

} // namespace

MarketToneLabel::MarketToneLabel(QString text, LiveSimStudioKit::MarketTone tone, QWidget* parent)
    : Themed<QWidget>(parent), m_text(std::move(text)), m_tone(tone) {
    updateAccessibleName();
}

void MarketToneLabel::setText(QString text) {
    m_text = std::move(text);
    updateAccessibleName();
    updateGeometry();
    update();
}

void MarketToneLabel::setTone(LiveSimStudioKit::MarketTone tone) {
    m_tone = tone;
    updateAccessibleName();
    update();
}

QColor MarketToneLabel::color(LiveSimStudioKit::MarketTone tone, const PeloxComponents::ResolvedTheme& theme) {
    using PeloxComponents::ColorRole;
    switch (LiveSimStudioKit::colorRole(tone)) {
    case LiveSimStudioKit::MarketToneColorRole::success:
        return theme.color(ColorRole::success);
    case LiveSimStudioKit::MarketToneColorRole::error:
        return theme.color(ColorRole::error);
    case LiveSimStudioKit::MarketToneColorRole::warning:
        return theme.color(ColorRole::warning);
    case LiveSimStudioKit::MarketToneColorRole::secondaryText:
        return PeloxComponents::SystemColors::secondaryLabel().resolved(theme.colorScheme());
    }
    return theme.color(ColorRole::success);
}

QSize MarketToneLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    return QSize(metrics.ascent() + iconSpacing + metrics.horizontalAdvance(m_text) + 4, metrics.height() + 2);
}

void MarketToneLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colour = toneColor();
    const QFontMetrics metrics(font());
    // The icon is as tall as the text's capitals and ascenders, centred on the line.
    const int side = metrics.ascent();
    const QRect icon(0, (height() - side) / 2, side, side);
    painter.drawPixmap(icon, Symbols::pixmap(toneSymbol(m_tone), side, colour, devicePixelRatioF()));
    painter.setPen(colour);
    painter.drawText(rect().adjusted(side + iconSpacing, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, m_text);
}

void MarketToneLabel::updateAccessibleName() {
    setAccessibleName(QString::fromStdString(LiveSimStudioKit::accessibilityText(m_text.toStdString(), m_tone)));
}

} // namespace Corvak

#include "moc_MarketToneLabel.cpp"
