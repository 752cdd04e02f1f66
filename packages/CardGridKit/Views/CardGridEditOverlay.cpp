/*
 * Draws and wires the controls laid over a card in edit mode, and the highlight around it. The
 * overlay builds a row of round glyph buttons once, while everything that depends on the theme
 * (padding, spacing, menu icons) is set again by themeDidChange(), which the constructor also
 * calls. Clicks and menu choices go straight to the callbacks given at construction. The placement
 * is not updated afterwards, so showing another current size takes a new overlay.
 */
#include "CardGridKit/Views/CardGridEditOverlay.h"

#include "CardGridKit/Views/CardFonts.h"

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace CardGridViews {

using PeloxComponents::ColorRole;
using namespace Symbols::Literals;

namespace {

constexpr double glyphSide = 24;

// Rounds to the nearest whole number, with halves going away from zero: 7.5 becomes 8.
int points(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

CardCircleGlyphButton::CardCircleGlyphButton(QString symbol, ColorRole fill, QWidget* parent)
    : Themed<QToolButton>(parent), m_symbol(std::move(symbol)), m_fill(fill) {
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

QSize CardCircleGlyphButton::sizeHint() const {
    // Room for the shadow around the circle.
    const auto& shadow = theme().shadows().small();
    // The blur reaches out by its radius and the offset shifts it further. The larger offset is
    // used on all sides, so the circle stays centred. A radius of 4 with an offset of (0, 2) gives
    // a margin of 6 and a 36-point button.
    const int margin = points(std::ceil(shadow.radius + std::max(std::abs(shadow.offset.x()), std::abs(shadow.offset.y()))));
    return {points(glyphSide) + 2 * margin, points(glyphSide) + 2 * margin};
}

void CardCircleGlyphButton::paintEvent(QPaintEvent*) {
    const auto& palette = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centred in the actual size, so a layout that makes the button larger than its hint doesn't
    // stretch the circle.
    const QRectF circle(width() / 2.0 - glyphSide / 2, height() / 2.0 - glyphSide / 2, glyphSide, glyphSide);
    QPainterPath path;
    path.addEllipse(circle);
    // The shadow goes first so that the fill covers the part of it under the circle.
    PeloxComponents::paintShadow(painter, path, palette.shadows().small(), palette.colorScheme());
    painter.fillPath(path, palette.color(m_fill));
    QPen ring(palette.color(ColorRole::primaryBackground), 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    ring.setMiterLimit(10);
    painter.setPen(ring);
    // No brush is set, so this strokes the ring alone. Half of the 1.5 line lies outside the
    // circle.
    painter.drawEllipse(circle);
    // The symbol at the 9-point semibold size of the theme's body family.
    const int side = points(std::max(6.0, QFontMetricsF(microSemibold(this)).height() * 0.9));
    const QPixmap symbol =
        Symbols::pixmap(m_symbol, side, palette.color(ColorRole::onButtonPrimary), devicePixelRatioF());
    painter.drawPixmap(QPointF(circle.center().x() - side / 2.0, circle.center().y() - side / 2.0), symbol);
    // Drawn last so that the press darkens the symbol together with the circle; 40 of 255 is about
    // 16 % black.
    if (isDown()) {
        painter.fillPath(path, QColor(0, 0, 0, 40));
    }
}

CardGridEditHighlight::CardGridEditHighlight(QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("cardEditHighlight"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void CardGridEditHighlight::paintEvent(QPaintEvent*) {
    const auto& palette = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = palette.corners().large();
    QPainterPath shape;
    // The inset of 1 is half the 2-wide pen, which keeps the whole stroke inside the widget
    // instead of cutting off its outer half.
    shape.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
    QColor tint = palette.color(ColorRole::brandPrimary);
    // Multiplying keeps the transparency a theme may already give the colour: an alpha of 0.8
    // becomes 0.04.
    tint.setAlphaF(tint.alphaF() * 0.05);
    painter.fillPath(shape, tint);
    QPen pen(palette.color(ColorRole::brandPrimary), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.drawPath(shape);
}

CardGridEditOverlay::CardGridEditOverlay(CardGridKit::CardPlacement placement,
                                         std::vector<CardGridKit::CardSize> allowedSizes,
                                         std::function<void(CardGridKit::CardSize)> onResize,
                                         std::function<void()> onRemove, QWidget* parent)
    : Themed<QWidget>(parent),
      m_placement(std::move(placement)),
      m_allowedSizes(std::move(allowedSizes)),
      m_onResize(std::move(onResize)),
      m_onRemove(std::move(onRemove)) {
    setObjectName(QStringLiteral("cardEditOverlay"));
    setAttribute(Qt::WA_NoSystemBackground);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // With fewer than two sizes there is nothing to choose, and m_sizeButton and m_menu stay null.
    // Callers of their accessors have to expect that.
    if (m_allowedSizes.size() >= 2) {
        m_sizeButton = new CardCircleGlyphButton("arrow.up.left.and.arrow.down.right"_symbol,
                                                 ColorRole::brandPrimary, this);
        m_sizeButton->setObjectName(QStringLiteral("sizeMenu"));
        m_sizeButton->setPopupMode(QToolButton::InstantPopup);
        m_sizeButton->setToolTip(QCoreApplication::translate("CardGridKit", "Size"));
        // setMenu() does not take ownership, so the button is made the menu's parent and the two
        // are deleted together.
        m_menu = new QMenu(m_sizeButton);
        m_menu->setObjectName(QStringLiteral("sizeMenuEntries"));
        m_sizeButton->setMenu(m_menu);
        row->addWidget(m_sizeButton);
        rebuildMenu();
    }
    m_removeButton = new CardCircleGlyphButton("xmark"_symbol, ColorRole::error, this);
    m_removeButton->setObjectName(QStringLiteral("removeButton"));
    m_removeButton->setToolTip(QCoreApplication::translate("CardGridKit", "Remove from dashboard"));
    m_removeButton->setAccessibleName(m_removeButton->toolTip());
    connect(m_removeButton, &QToolButton::clicked, this, [this] {
        // An empty callback is allowed; the press then does nothing.
        if (m_onRemove) {
            m_onRemove();
        }
    });
    row->addWidget(m_removeButton);
    // Has to come after the row and the buttons exist, since it casts the layout and measures the
    // contents.
    themeDidChange();
}

void CardGridEditOverlay::rebuildMenu() {
    if (m_menu == nullptr) {
        return;
    }
    // Clearing deletes the old actions, which belong to the menu, and their connections with them.
    // The icons are coloured when they are made, so a theme change needs new ones.
    m_menu->clear();
    const auto& palette = theme();
    for (const CardGridKit::CardSize size : m_allowedSizes) {
        const bool current = size == m_placement.size;
        QAction* action = m_menu->addAction(
            Symbols::icon(current ? "checkmark.circle.fill"_symbol : "circle"_symbol,
                          palette.color(ColorRole::primaryText)),
            QCoreApplication::translate("CardGridKit", std::string(CardGridKit::displayName(size)).c_str()));
        // The icon carries the check mark; a checkable action would add a second mark and toggle
        // by itself when chosen.
        action->setCheckable(false);
        // The entry's text is translated, so the size is also kept here in a form that doesn't
        // depend on the language.
        action->setProperty("cardSize", QString::fromUtf8(Coding::toString(size).data()));
        action->setProperty("isCurrent", current);
        // The size is captured by value because the loop variable is gone by the time an entry is
        // chosen.
        connect(action, &QAction::triggered, this, [this, size] {
            if (m_onResize) {
                m_onResize(size);
            }
        });
    }
}

void CardGridEditOverlay::themeDidChange() {
    Themed<QWidget>::themeDidChange();
    const auto& palette = theme();
    // The cast relies on the constructor having installed a QHBoxLayout; another kind of layout
    // there would break it.
    auto* row = static_cast<QHBoxLayout*>(layout());
    const int padding = points(palette.layout().spacingSmall());
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(points(palette.layout().spacingXS()));
    rebuildMenu();
    // The new padding and spacing change the size needed, and this resizes the overlay to match.
    // Its position is left to whoever placed it.
    adjustSize();
}

} // namespace CardGridViews

#include "moc_CardGridEditOverlay.cpp"
