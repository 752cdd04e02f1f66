#include "Corvak/LiveSimulation/MarketToneLabel.h"

#include "PeloxComponents/Theme/SystemColors.h"

#include <QFontMetrics>
#include <QPainter>

namespace Corvak {

namespace {

// Drawn glyphs for the tone symbols until the icon catalogue serves them.
QString glyph(LiveSimStudioKit::MarketTone tone) {
    switch (tone) {
    case LiveSimStudioKit::MarketTone::bullish:
        return QStringLiteral("↗");
    case LiveSimStudioKit::MarketTone::bearish:
        return QStringLiteral("↘");
    case LiveSimStudioKit::MarketTone::caution:
        return QStringLiteral("⚠");
    case LiveSimStudioKit::MarketTone::neutral:
        return QStringLiteral("–");
    }
    return {};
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

QString MarketToneLabel::displayText() const {
    return glyph(m_tone) + QLatin1Char(' ') + m_text;
}

QSize MarketToneLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(displayText()) + 4, metrics.height() + 2);
}

void MarketToneLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(toneColor());
    painter.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft, displayText());
}

void MarketToneLabel::updateAccessibleName() {
    setAccessibleName(QString::fromStdString(LiveSimStudioKit::accessibilityText(m_text.toStdString(), m_tone)));
}

} // namespace Corvak
