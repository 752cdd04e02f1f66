/*
 * Paints a group heading by hand and reports a size built from the same parts: artwork, title and
 * badge. The badge's side feeds both, so the two stay in step when its padding changes. The
 * expanded flag picks the chevron and the spoken state; a click does not flip it here, so the
 * owner has to react and call setExpanded.
 */
#include "PeloxPatternKit/SidebarDisclosureButton.h"

#include "PeloxDesignSystem/DesignTheme.h"
#include "platform/Symbols/Symbols.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QPainter>

namespace PeloxPatternKit {

using namespace Symbols::Literals;

using PeloxDesignSystem::DesignDensity;

namespace {
// The chevron at the platform's body text size.
constexpr int chevronGlyph = 13;
} // namespace

SidebarDisclosureButton::SidebarDisclosureButton(const QString& title, Artwork artwork, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_artwork(std::move(artwork)) {
    setText(title);
    setAccessibleName(title);
    setFocusPolicy(Qt::StrongFocus);
    // The flag is already false; the call gives a new row its spoken state.
    setExpanded(false);
}

void SidebarDisclosureButton::setExpanded(bool expanded) {
    m_expanded = expanded;
    setAccessibleDescription(expanded ? tr("Expanded") : tr("Collapsed"));
    update();
}

QString SidebarDisclosureButton::chevronSymbol() const {
    return m_expanded ? QString::fromLatin1("chevron.up"_symbol) : QString::fromLatin1("chevron.down"_symbol);
}

// Follows the current density: 13 + 2 * 12 = 37, or 13 + 2 * 8 = 29 when compact.
double SidebarDisclosureButton::badgeSide() const {
    const double padding = PeloxDesignSystem::designTheme(this).density == DesignDensity::compact ? 8 : 12;
    return chevronGlyph + 2 * padding;
}

// Unless the font is taller, the artwork sets the regular height (48 over 37) and the badge the
// compact one (29 over 28). The width counts the artwork square even for a row that has none.
QSize SidebarDisclosureButton::sizeHint() const {
    const auto theme = PeloxDesignSystem::designTheme(this);
    const double artwork = theme.density == DesignDensity::compact ? 28 : 48;
    const QFontMetrics metrics(theme.font(PeloxDesignSystem::DesignTypographyRole::body));
    const double height = std::max({artwork, badgeSide(), static_cast<double>(metrics.height())});
    return {static_cast<int>(artwork + 8 + metrics.horizontalAdvance(text()) + 4 + badgeSide()), static_cast<int>(height)};
}

void SidebarDisclosureButton::paintEvent(QPaintEvent*) {
    const auto theme = PeloxDesignSystem::designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isDown() ? 0.7 : 1.0);
    const double artworkSide = theme.density == DesignDensity::compact ? 28 : 48;
    double x = 0;
    if (m_artwork) {
        const QRectF square(0, (height() - artworkSide) / 2, artworkSide, artworkSide);
        // The function draws with this same painter, so it must put back any opacity, clip or
        // transform it changes.
        m_artwork(painter, square);
        x = artworkSide + 8;
    }
    const double badge = badgeSide();
    painter.setFont(theme.font(PeloxDesignSystem::DesignTypographyRole::body));
    painter.setPen(theme.secondaryText);
    // At width 200 with regular artwork the title gets 200 - 56 - 37 - 4 = 103; a row that is too
    // narrow gives 0, not a negative width.
    const QRectF titleArea(x, 0, std::max(0.0, width() - x - badge - 4), height());
    painter.drawText(titleArea, Qt::AlignLeading | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, static_cast<int>(titleArea.width())));
    const QRectF badgeRect(width() - badge, (height() - badge) / 2, badge, badge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.fill);
    painter.drawEllipse(badgeRect);
    const QRectF glyph(badgeRect.center().x() - chevronGlyph / 2.0, badgeRect.center().y() - chevronGlyph / 2.0,
                       chevronGlyph, chevronGlyph);
    painter.drawPixmap(glyph.toRect(), Symbols::pixmap(chevronSymbol(), chevronGlyph, theme.secondaryText, devicePixelRatioF()));
    if (hasFocus()) {
        painter.setPen(QPen(theme.accent, 1.5));
        painter.setBrush(Qt::NoBrush);
        // Inset by 1 so that the outer half of the 1.5 wide stroke stays within the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
}

} // namespace PeloxPatternKit

#include "moc_SidebarDisclosureButton.cpp"
