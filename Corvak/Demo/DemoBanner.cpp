/*
 * Draws one fixed sentence on a themed fill. Its height comes from the theme's font and its width
 * may shrink below the sentence, in which case painting shortens the text and the tooltip still
 * gives it whole. Measuring and painting must use the same font role and horizontal padding, or
 * the text would be cut at its own preferred size.
 */
#include "Corvak/Demo/DemoBanner.h"

#include "Corvak/Demo/DemoMode.h"
#include "PeloxDesignSystem/DesignTheme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace Corvak {

namespace {
constexpr int horizontalPadding = 12;
constexpr int verticalPadding = 6;
} // namespace

DemoBanner::DemoBanner(QWidget* parent)
    : ThemedSurface(PeloxComponents::ColorRole::warning, parent), m_text(DemoMode::bannerText()) {
    setObjectName(QStringLiteral("demoBanner"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setToolTip(m_text);
}

QSize DemoBanner::sizeHint() const {
    const QFontMetricsF metrics(theme().font(PeloxComponents::FontRole::bodyEmphasized));
    // Rounds up so a fractional width loses no pixel: 300.4 becomes 301, plus 24 of padding gives
    // 325.
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(m_text))) + 2 * horizontalPadding,
            static_cast<int>(std::ceil(metrics.height())) + 2 * verticalPadding};
}

QSize DemoBanner::minimumSizeHint() const {
    // A minimum width of 0 keeps the long sentence from forcing a minimum width on the window.
    return {0, sizeHint().height()};
}

QString DemoBanner::text() const {
    return m_text;
}

QColor DemoBanner::textColor(const QColor& fill) {
    return PeloxDesignSystem::readableForeground(fill);
}

void DemoBanner::paintEvent(QPaintEvent* event) {
    // The base class paints first; called later, its fill could cover the text.
    ThemedSurface::paintEvent(event);
    const auto& current = theme();
    QPainter painter(this);
    painter.setFont(current.font(PeloxComponents::FontRole::bodyEmphasized));
    painter.setPen(textColor(current.color(fillRole())));
    const QRect area = rect().adjusted(horizontalPadding, 0, -horizontalPadding, 0);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(m_text, Qt::ElideRight, area.width()));
}

} // namespace Corvak

#include "moc_DemoBanner.cpp"
