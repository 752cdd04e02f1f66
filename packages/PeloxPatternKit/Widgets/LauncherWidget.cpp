/*
 * Lays launch items out as a grid of buttons that paint themselves. The layout rules turn the item
 * count and the card size into rows of optional indexes; an index becomes a tile and a gap becomes
 * a plain widget. Each tile copies what it needs from its item, so the items may go away once the
 * grid is built. A click runs the copied action, and painting starts from the button's current
 * look.
 */
#include "PeloxPatternKit/Widgets/LauncherWidget.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxPatternKit/Data/WidgetContentRules.h"
#include "PeloxPatternKit/Widgets/WidgetTextBridge.h"

#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTypographyRole;

WidgetLaunchTile::WidgetLaunchTile(const WidgetLaunchItem& item, bool showsTitle, QWidget* parent)
    : BrandButton(item.title, PeloxDesignSystem::WidgetButtonStyle::tile().treatment(), parent), m_title(item.title),
      m_symbol(item.symbol), m_showsTitle(showsTitle) {
    setControlSize(PeloxDesignSystem::WidgetButtonStyle::controlSize);
    setObjectName(QStringLiteral("launchTile-") + item.id);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setToolTip(fromUtf8(LauncherRules::tooltip(item.title.toStdString(), toUtf8(item.detail))));
    setAccessibleName(item.title);
    setAccessibleDescription(item.detail.value_or(QString()));
    // An item without an action gets no connection, since calling an empty std::function would
    // throw. The tile still shows and can be pressed.
    if (item.action) {
        connect(this, &QAbstractButton::clicked, this, [action = item.action] { action(); });
    }
}

QSize WidgetLaunchTile::sizeHint() const {
    return {60, 44};
}

QSize WidgetLaunchTile::minimumSizeHint() const {
    return {24, 24};
}

void WidgetLaunchTile::paintEvent(QPaintEvent*) {
    PeloxDesignSystem::BrandButtonLook look = currentLook();
    const PeloxDesignSystem::DesignTheme theme = PeloxDesignSystem::designTheme(this);
    // The tinted title moves as far as it needs to read on the tile's fill.
    const QColor ground = PeloxComponents::opaqueOver(look.fill, theme.widgetBackground);
    look.text = PeloxComponents::readableOnGrounds(look.text, look.text, ground, {ground}, 4.6);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before anything is drawn, so fill, border, symbol and title all fade together.
    painter.setOpacity(isEnabled() ? drawnOpacity() : look.opacity);
    const QRectF frame(rect());
    // Capped at half the shorter side: a tile 24 points high gets a radius of at most 12, however
    // large the look's radius is.
    const double radius = std::min(look.cornerRadius, std::min(frame.width(), frame.height()) / 2);
    QPainterPath shape;
    shape.addRoundedRect(frame, radius, radius);
    painter.fillPath(shape, look.fill);
    if (look.border && look.borderWidth > 0) {
        painter.setPen(QPen(*look.border, look.borderWidth));
        painter.drawPath(shape);
    }
    // The symbol over the title, centred, 4 points apart.
    const QFontMetricsF glyph(theme.font(DesignTypographyRole::headline));
    const QFontMetricsF title(look.font);
    const double side = glyph.height();
    // With a symbol of 20 and a title line of 16 the block is 20 + 4 + 16 = 40 high and starts 20
    // above the centre. Without the title the symbol alone is centred.
    const double total = side + (m_showsTitle ? 4 + title.height() : 0);
    const double top = frame.center().y() - total / 2;
    painter.drawPixmap(QPointF(frame.center().x() - side / 2, top),
                       Symbols::pixmap(m_symbol, static_cast<int>(std::lround(side)), look.text, devicePixelRatioF()));
    if (m_showsTitle) {
        painter.setFont(look.font);
        painter.setPen(look.text);
        // 4 points stay free on either side, so a tile 100 wide leaves 92 for the title; a longer
        // one ends in an ellipsis.
        const QRectF line(frame.left() + 4, top + side + 4, frame.width() - 8, title.height());
        painter.drawText(line, Qt::AlignCenter, title.elidedText(m_title, Qt::ElideRight, line.width()));
    }
}

LauncherWidget::LauncherWidget(std::vector<WidgetLaunchItem> items, WidgetBrick brick, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, nullptr, parent) {
    setObjectName(QStringLiteral("launcherWidget"));
    auto* grid = new QGridLayout(body());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    const int columns = LauncherRules::columns(brick);
    // An entry without an index pads the row.
    const auto rows = LauncherRules::rows(items.size(), columns);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::optional<std::size_t> index = rows[r][c];
            QWidget* cell = index ? static_cast<QWidget*>(new WidgetLaunchTile(items[*index], brick != WidgetBrick::sixth))
                                  : new QWidget;
            // The padding widget needs this as much as the tile does: a plain QWidget does not
            // expand by default.
            cell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            grid->addWidget(cell, static_cast<int>(r), static_cast<int>(c));
        }
    }
    // Equal stretches share the width evenly among the columns, whatever the tiles hold.
    for (int c = 0; c < columns; ++c) {
        grid->setColumnStretch(c, 1);
    }
}

} // namespace PeloxPatternKit

#include "moc_LauncherWidget.cpp"
