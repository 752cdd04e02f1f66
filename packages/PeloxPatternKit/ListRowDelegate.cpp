/*
 * Draws a list row by hand: a rounded background when selected or hovered, an optional symbol,
 * then title and subtitle as one vertically centred block. The content comes from the model's
 * roles, the fonts and colours from the theme of m_view. sizeHint() adds up the same fonts, gaps
 * and paddings that paint() uses, so a change to the spacing in one needs the matching change in
 * the other.
 */
#include "PeloxPatternKit/ListRowDelegate.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxDesignSystem/DesignTheme.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTypographyRole;

namespace {
constexpr int horizontalPadding = 10;
constexpr int verticalPadding = 6;
constexpr int symbolSide = 16;
} // namespace

ListRowDelegate::ListRowDelegate(QWidget* view, int titleRole)
    : QStyledItemDelegate(view), m_view(view), m_titleRole(titleRole) {}

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto theme = PeloxDesignSystem::designTheme(m_view);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // The view uses one painter for many rows, so the hint, font and pen set here must be undone
    // by the restore() at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Leaves 1 pixel above and below, so the backgrounds of neighbouring rows stay 2 pixels apart;
    // sizeHint() adds these 2 pixels.
    QRectF area = QRectF(option.rect).adjusted(4, 1, -4, -1);
    if (selected) {
        QPainterPath shape;
        shape.addRoundedRect(area, 6, 6);
        painter->fillPath(shape, theme.accent);
    } else if (option.state.testFlag(QStyle::State_MouseOver)) {
        QPainterPath shape;
        shape.addRoundedRect(area, 6, 6);
        painter->fillPath(shape, PeloxDesignSystem::withOpacity(theme.fill, 0.6));
    }
    const QColor primary = selected ? PeloxDesignSystem::readableForeground(theme.accent) : theme.text;
    // The subtitle of a selected row is its title's colour a little faded, as far as it still reads on the accent.
    const QColor secondary =
        selected ? PeloxComponents::readableOnGrounds(PeloxDesignSystem::withOpacity(primary, 0.8), primary,
                                                      theme.accent, {theme.accent}, 4.6)
                 : theme.secondaryText;
    QRectF content = area.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    const QString symbol = index.data(symbolRole).toString();
    if (!symbol.isEmpty()) {
        const QRectF glyph(content.left(), content.center().y() - symbolSide / 2.0, symbolSide, symbolSide);
        // The device pixel ratio lets the symbol be rendered for the screen's density while its
        // layout size stays 16.
        painter->drawPixmap(glyph.toRect(), Symbols::pixmap(symbol, symbolSide, selected ? primary : theme.accent,
                                                            painter->device()->devicePixelRatioF()));
        // The text moves right by 24: the symbol's 16 and a gap of 8. Rows without a symbol start
        // at the padding.
        content.setLeft(content.left() + symbolSide + 8);
    }
    const QFont titleFont = theme.font(DesignTypographyRole::body);
    const QFont subtitleFont = theme.font(DesignTypographyRole::caption);
    const QString title = index.data(m_titleRole).toString();
    const QString subtitle = index.data(subtitleRole).toString();
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics subtitleMetrics(subtitleFont);
    // With a title 17 high and a subtitle 14 high the block is 17 + 14 + 2 = 33, so it starts 16.5
    // above the centre. Without a subtitle the title alone is centred.
    const double block = titleMetrics.height() + (subtitle.isEmpty() ? 0 : subtitleMetrics.height() + 2);
    double y = content.center().y() - block / 2;
    painter->setFont(titleFont);
    painter->setPen(primary);
    painter->drawText(QRectF(content.left(), y, content.width(), titleMetrics.height()), Qt::AlignLeading | Qt::AlignVCenter,
                      titleMetrics.elidedText(title, Qt::ElideRight, static_cast<int>(content.width())));
    if (!subtitle.isEmpty()) {
        y += titleMetrics.height() + 2;
        painter->setFont(subtitleFont);
        painter->setPen(secondary);
        painter->drawText(QRectF(content.left(), y, content.width(), subtitleMetrics.height()),
                          Qt::AlignLeading | Qt::AlignVCenter,
                          subtitleMetrics.elidedText(subtitle, Qt::ElideRight, static_cast<int>(content.width())));
    }
    painter->restore();
}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto theme = PeloxDesignSystem::designTheme(m_view);
    const QFontMetrics titleMetrics(theme.font(DesignTypographyRole::body));
    int height = titleMetrics.height();
    if (!index.data(subtitleRole).toString().isEmpty()) {
        height += QFontMetrics(theme.font(DesignTypographyRole::caption)).height() + 2;
    }
    // A title of 17 and a subtitle of 14 give max(33, 16) + 12 + 2 = 47. The symbol's side is the
    // least content height even in rows without a symbol, and the last 2 are the margins around
    // the background.
    return {option.rect.width(), std::max(height, symbolSide) + 2 * verticalPadding + 2};
}

} // namespace PeloxPatternKit

#include "moc_ListRowDelegate.cpp"
