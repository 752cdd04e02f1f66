/*
 * Paints a mosaic of gradient tiles, or a placeholder when there are no photos. The constructor
 * picks the tiles that suit the card size once, and both the accessible name and paintEvent work
 * from that selection. The only child widget is an add button, which exists just when the host
 * passes a callback. Enter and leave events go through setHovered, which styles and shows or hides
 * it, and resizeEvent keeps it in the top right corner.
 */
#include "CardGridKit/Overview/Views/PhotoGalleryCard.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "CardGridKit/Views/CardChromeMetrics.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

namespace CardGridOverview {

using namespace Symbols::Literals;

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

// The accessible name counts the tiles chosen for this size, not all those passed in. The button
// starts hidden and waits for the first hover.
PhotoGalleryCard::PhotoGalleryCard(CardGridKit::CardSize size, std::vector<PhotoTile> tiles,
                                   std::function<void()> onAdd, QWidget* parent)
    : CardGridSurface(parent, Kind::artwork), m_size(size), m_visible(visiblePhotoTiles(tiles, size)),
      m_onAdd(std::move(onAdd)) {
    setObjectName(QStringLiteral("photoGalleryCard"));
    setAccessibleName(QString::fromStdString(photoAccessibilityLabel(m_visible.size())));
    if (m_onAdd) {
        m_add = new QPushButton(this);
        m_add->setObjectName(QStringLiteral("photoAdd"));
        m_add->setToolTip(tr("Add photos"));
        m_add->setAccessibleName(tr("Add photos"));
        m_add->setFixedSize(22, 22);
        m_add->setFlat(true);
        connect(m_add, &QPushButton::clicked, this, [this] { m_onAdd(); });
        m_add->hide();
    }
}

// Restyles the button on each call, so its icon and fill follow the theme and pixel ratio in force
// at that moment.
void PhotoGalleryCard::setHovered(bool hovered) {
    m_hovered = hovered;
    if (m_add) {
        // An empty card and the tile size keep the button hidden even under the pointer.
        const bool shown = m_hovered && !m_visible.empty() && m_size != CardGridKit::CardSize::tile;
        QColor fill = theme().color(ColorRole::brandPrimary);
        fill.setAlphaF(0.85f);
        m_add->setIcon(QIcon(Symbols::pixmap(QString::fromLatin1("plus"_symbol), 12, theme().color(ColorRole::onBrandPrimary),
                                             devicePixelRatioF())));
        // The colour name includes alpha, because the plain form would lose the 0.85 set above. A
        // radius of 11 is half the button's side of 22 and makes it a circle.
        m_add->setStyleSheet(QStringLiteral("QPushButton#photoAdd { background: %1; border-radius: 11px; border: none; }")
                                 .arg(fill.name(QColor::HexArgb)));
        m_add->setVisible(shown);
    }
}

// Tests the button's own hidden flag rather than its visibility on screen, so the answer also
// holds while the card's window is not shown.
bool PhotoGalleryCard::addButtonShown() const { return m_add != nullptr && !m_add->isHidden(); }

void PhotoGalleryCard::enterEvent(QEnterEvent* event) {
    CardGridSurface::enterEvent(event);
    setHovered(true);
}

void PhotoGalleryCard::leaveEvent(QEvent* event) {
    CardGridSurface::leaveEvent(event);
    setHovered(false);
}

void PhotoGalleryCard::resizeEvent(QResizeEvent* event) {
    CardGridSurface::resizeEvent(event);
    if (m_add) {
        const int inset = static_cast<int>(theme().layout().spacingSmall());
        // With an inset of 8, a card 240 wide puts the button at x = 240 - 8 - 22 = 210.
        m_add->move(width() - inset - m_add->width(), inset);
    }
}

void PhotoGalleryCard::paintEvent(QPaintEvent* event) {
    CardGridSurface::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& current = theme();
    // Clips all later drawing to the rounded corners. Without a surface the tiles fill the plain
    // rectangle.
    if (drawsSurface()) {
        const double radius = CardGridViews::CardChromeMetrics::cornerRadius();
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), radius, radius);
        painter.setClipPath(shape);
    }
    if (m_visible.empty()) {
        if (drawsSurface()) painter.fillRect(rect(), current.color(ColorRole::secondaryBackground));
        const double side = 32;
        const bool texts = m_size != CardGridKit::CardSize::tile;
        const QFont headline = current.font(FontRole::headline);
        const QFont caption = current.font(FontRole::caption);
        // Height of the centred block. With a headline 20 high and a caption 14 high it is 32 + 8
        // + 20 + 8 + 14 = 82, so in a card 180 high it starts at 49. The tile size counts the icon
        // alone.
        const double total = side + (texts ? 8 + QFontMetricsF(headline).height() + 8 + QFontMetricsF(caption).height() : 0);
        double y = height() / 2.0 - total / 2;
        painter.drawPixmap(QPointF(width() / 2.0 - side / 2, y), Symbols::pixmap(QString::fromLatin1("photo.stack"_symbol), 32,
                                                                                  current.color(ColorRole::tertiaryText),
                                                                                  devicePixelRatioF()));
        if (texts) {
            y += side + 8;
            painter.setFont(headline);
            painter.setPen(current.color(ColorRole::primaryText));
            painter.drawText(QRectF(0, y, width(), QFontMetricsF(headline).height()), Qt::AlignCenter, tr("No Photos"));
            y += QFontMetricsF(headline).height() + 8;
            painter.setFont(caption);
            painter.setPen(current.color(ColorRole::secondaryText));
            painter.drawText(QRectF(8, y, width() - 16, QFontMetricsF(caption).height() * 2),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, tr("Add photos to build your mosaic."));
        }
        return;
    }
    const PhotoMosaic mosaic = photoMosaic(m_size);
    constexpr double gap = 4;
    // Gaps lie only between cells, so three columns have two: a width of 308 gives (308 - 8) / 3 =
    // 100 per cell.
    const double cellWidth = (width() - gap * (mosaic.columns - 1)) / mosaic.columns;
    const double cellHeight = (height() - gap * (mosaic.rows - 1)) / mosaic.rows;
    for (int slot = 0; slot < mosaic.rows * mosaic.columns; ++slot) {
        // Slots run row by row. With three columns of 100, slot 4 is column 1 of row 1 and starts
        // at x = 104.
        const QRectF cell((slot % mosaic.columns) * (cellWidth + gap), (slot / mosaic.columns) * (cellHeight + gap),
                          cellWidth, cellHeight);
        // Slots beyond the last photo get a faded placeholder, so the grid keeps its shape with
        // few photos.
        if (static_cast<std::size_t>(slot) < m_visible.size()) {
            const double hue = m_visible[static_cast<std::size_t>(slot)].hue;
            QLinearGradient fill(cell.topLeft(), cell.bottomRight());
            // QColor accepts hues from 0 to 1 only, so a value such as 1.2 is held at 1 instead of
            // giving an invalid colour.
            fill.setColorAt(0, QColor::fromHsvF(static_cast<float>(std::clamp(hue, 0.0, 1.0)), 0.52f, 0.72f));
            fill.setColorAt(1, QColor::fromHsvF(static_cast<float>(std::clamp(photoSecondHue(hue), 0.0, 1.0)), 0.6f, 0.5f));
            painter.fillRect(cell, fill);
        } else {
            QColor shade = current.color(ColorRole::tertiaryBackground);
            shade.setAlphaF(0.5f);
            painter.fillRect(cell, shade);
            // Half of the icon's side of 20 is taken off the centre in both directions to place
            // its top left corner.
            painter.drawPixmap(QPointF(cell.center().x() - 10, cell.center().y() - 10),
                               Symbols::pixmap(QString::fromLatin1("photo"_symbol), 20, current.color(ColorRole::quaternaryText),
                                               devicePixelRatioF()));
        }
    }
}

} // namespace CardGridOverview

#include "moc_PhotoGalleryCard.cpp"
