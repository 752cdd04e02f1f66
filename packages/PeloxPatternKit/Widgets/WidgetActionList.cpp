/*
 * Builds one child button per shown row and paints the dividers in the gaps between them. The
 * constructor copies each row into its button's paint callback, so the list keeps only the buttons
 * and the detail flag. Each callback hands its copy to a shared painting function, which fills the
 * row from both ends inwards. The row height is measured from the current theme on each call, and
 * the size hint, the placing of the buttons and the divider painting all rest on it, so a change
 * to the row pitch must be made in all three.
 */
#include "PeloxPatternKit/Widgets/WidgetActionList.h"

#include "PeloxPatternKit/Data/WidgetBlockGeometry.h"
#include "PeloxPatternKit/Data/WidgetStrings.h"
#include "PeloxPatternKit/Widgets/WidgetAvatar.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxPatternKit {

using namespace Symbols::Literals;
using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

// With title "Rent", no detail and trailing "3", the result is "Rent, 3".
QString WidgetActionRow::spokenLabel() const {
    // A label that is set but empty still counts as given and is returned as it is.
    if (accessibilityLabel) {
        return *accessibilityLabel;
    }
    // Keeps an absent part absent through the string conversion, rather than turning it into an
    // empty text.
    const auto text = [](const std::optional<QString>& part) {
        return part ? std::optional(part->toStdString()) : std::nullopt;
    };
    return QString::fromStdString(joinPresent({title.toStdString(), text(detail), text(trailing)}, ", "));
}

namespace {

constexpr double verticalPadding = 5;
constexpr double horizontalPadding = 6;
constexpr double markSpacing = 10;

double avatarSide(const DesignTheme& theme) {
    return theme.widgetMetrics().inlineAvatar * theme.typography.textScale();
}

// Only the width and the top-left corner of the square are used. The side is rounded to whole
// points, and the painter's device ratio is passed along so the pixmap can suit the screen's
// resolution.
void paintSymbol(QPainter& painter, const QString& name, const QColor& color, const QRectF& square) {
    const int side = static_cast<int>(std::lround(square.width()));
    painter.drawPixmap(square.topLeft(), Symbols::pixmap(name, side, color, painter.device()->devicePixelRatioF()));
}

// Works by shrinking `inner`: the leading mark moves its left edge, the chevron and figure move
// its right edge, and the text takes what remains. The text must therefore come last.
void paintActionRow(QPainter& painter, const QRectF& rect, const WidgetActionRow& row, bool showsDetail, bool selected,
                    const DesignTheme& theme) {
    if (selected) {
        const double radius = innerCornerRadius(theme.widgetRadius, theme.widgetInset);
        QPainterPath background;
        background.addRoundedRect(rect, radius, radius);
        painter.fillPath(background, theme.fill);
    }
    QRectF inner = rect.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    // Later steps move only the left and right edges, so this one centre line serves the mark, the
    // figure, the chevron and the text.
    const double middle = inner.center().y();
    const QFont body = theme.font(DesignTypographyRole::body);
    const QFont caption = theme.font(DesignTypographyRole::caption);
    const QFontMetricsF bodyMetrics(body);
    const QFontMetricsF captionMetrics(caption);

    // The leading mark: the first of avatar, symbol and dot that the row has.
    if (row.person) {
        const double side = avatarSide(theme);
        WidgetAvatar::paintAvatar(painter, QRectF(inner.left(), middle - side / 2, side, side), row.person->image,
                                  row.person->initials, theme);
        inner.setLeft(inner.left() + side + markSpacing);
    } else if (row.symbol) {
        const double side = bodyMetrics.height();
        paintSymbol(painter, *row.symbol, row.marker.value_or(theme.secondaryText),
                    QRectF(inner.left(), middle - side / 2, side, side));
        inner.setLeft(inner.left() + side + markSpacing);
    } else if (row.marker) {
        QPainterPath dot;
        // The dot is 8 points wide and high, so 4 above the middle centres it.
        dot.addEllipse(QRectF(inner.left(), middle - 4, 8, 8));
        painter.fillPath(dot, *row.marker);
        inner.setLeft(inner.left() + 8 + markSpacing);
    }

    // Trailing: the chevron, and before it the figure.
    const double chevron = captionMetrics.height();
    paintSymbol(painter, QString::fromLatin1("chevron.forward"_symbol), theme.tertiaryText,
                QRectF(inner.right() - chevron, middle - chevron / 2, chevron, chevron));
    // The chevron is drawn on every row, so its room is taken off whether or not there is a
    // figure.
    inner.setRight(inner.right() - chevron - markSpacing);
    if (row.trailing) {
        // The figure takes at most half of what is left, so a long one cannot push out the title.
        // With 200 points left, a figure 130 wide is cut to 100, while one 40 wide keeps its 40.
        const double width = std::min(captionMetrics.horizontalAdvance(*row.trailing), inner.width() / 2);
        painter.setFont(caption);
        painter.setPen(theme.secondaryText);
        painter.drawText(QRectF(inner.right() - width, inner.top(), width, inner.height()),
                         Qt::AlignTrailing | Qt::AlignVCenter, captionMetrics.elidedText(*row.trailing, Qt::ElideRight, width));
        inner.setRight(inner.right() - width - markSpacing);
    }
    // The step before left a gap of 10 points; giving 2 back makes it 8.
    inner.setRight(inner.right() + markSpacing - 8);  // at least 8 points before the trailing parts

    // Both the list's flag and the row's own text are needed. A row without a detail centres its
    // title alone, in the same height as its neighbours.
    const bool detail = showsDetail && row.detail;
    const double textHeight = bodyMetrics.height() + (detail ? captionMetrics.height() : 0);
    const double top = middle - textHeight / 2;
    painter.setFont(body);
    painter.setPen(theme.text);
    painter.drawText(QRectF(inner.left(), top, inner.width(), bodyMetrics.height()), Qt::AlignLeading | Qt::AlignVCenter,
                     bodyMetrics.elidedText(row.title, Qt::ElideRight, inner.width()));
    if (detail) {
        painter.setFont(caption);
        painter.setPen(theme.secondaryText);
        painter.drawText(QRectF(inner.left(), top + bodyMetrics.height(), inner.width(), captionMetrics.height()),
                         Qt::AlignLeading | Qt::AlignVCenter, captionMetrics.elidedText(*row.detail, Qt::ElideRight, inner.width()));
    }
}

} // namespace

// `isSelected` is asked once for each shown row, here, and the answer is stored in the paint
// callback. A later change of selection does not alter the painted fill by itself.
WidgetActionList::WidgetActionList(std::vector<WidgetActionRow> rows, int limit, bool showsDetail,
                                   WidgetSelectedTest isSelected, WidgetSelectAction onSelect, QWidget* parent)
    : Themed<QWidget>(parent), m_showsDetail(showsDetail) {
    setObjectName(QStringLiteral("widgetActionList"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Every row is a button; a missing action still makes rows that do nothing when pressed.
    WidgetSelectAction action = onSelect ? std::move(onSelect) : WidgetSelectAction([](const QString&) {});
    // Rows past the limit get no button, so they are neither drawn nor counted in the height.
    const std::size_t shown = limitedCount(rows.size(), limit);
    for (std::size_t i = 0; i < shown; ++i) {
        const WidgetActionRow& row = rows[i];
        const bool selected = isSelected && isSelected(row.id);
        // The callback captures the row by value because `rows` is gone once the constructor
        // returns. The list is the parent and so owns the button; `m_items` only refers to it.
        auto* item = new WidgetItemView(
            row.id, row.spokenLabel(), selected, action,
            [row, showsDetail, selected](QPainter& painter, const QRectF& rect, const DesignTheme& theme) {
                paintActionRow(painter, rect, row, showsDetail, selected, theme);
            },
            this);
        item->setObjectName(QStringLiteral("widgetActionRow-") + row.id);
        m_items.push_back(item);
    }
}

// The taller of the text block and the avatar, plus the padding above and below. The avatar counts
// even when no row has a person, and the detail line even when a row lacks one, which keeps all
// rows equal. Text of 34 and an avatar of 28 give 34 + 10 = 44.
double WidgetActionList::rowHeight() const {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    const double text = QFontMetricsF(theme.font(DesignTypographyRole::body)).height() +
                        (m_showsDetail ? QFontMetricsF(theme.font(DesignTypographyRole::caption)).height() : 0);
    return std::ceil(std::max(text, avatarSide(theme)) + 2 * verticalPadding);
}

// Three rows of 44 need 3 * 44 + 2 = 134 points, the 2 being the dividers. The lower bound of 0
// keeps an empty list from counting minus one divider.
QSize WidgetActionList::sizeHint() const {
    const auto count = static_cast<double>(m_items.size());
    return {200, static_cast<int>(std::ceil(count * rowHeight() + std::max(count - 1, 0.0)))};
}

// Rows start every h + 1 points: at 0, 45 and 90 for a height of 44.
void WidgetActionList::resizeEvent(QResizeEvent*) {
    const double h = rowHeight();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // Each divider is one point high, between two rows.
        m_items[i]->setGeometry(QRectF(0, static_cast<double>(i) * (h + 1), width(), h).toAlignedRect());
    }
}

void WidgetActionList::paintEvent(QPaintEvent*) {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    QPainter painter(this);
    const double h = rowHeight();
    // Starts at 1 because the first row has no divider. With a height of 44 the lines lie at 44
    // and 89, in the gaps that resizeEvent leaves free, so no button covers them.
    for (std::size_t i = 1; i < m_items.size(); ++i) {
        painter.fillRect(QRectF(0, static_cast<double>(i) * (h + 1) - 1, width(), 1), theme.separator);
    }
}

} // namespace PeloxPatternKit

#include "moc_WidgetActionList.cpp"
