/*
 * Turns a list of actions into a card of clickable tiles in equal columns. The factory makes the
 * grid, the grid makes one tile per action as its child, and each resize places the tiles again.
 * The grid takes row heights from the tiles' size hints, so what a tile measures and what it
 * paints have to agree. A click runs the action's callback straight from the tile.
 */
#include "CardGridKit/Overview/Views/QuickLaunchCard.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "CardGridKit/Views/CardChrome.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "platform/Symbols/Symbols.h"

namespace CardGridOverview {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

QFont quickTitleFont(const PeloxComponents::ResolvedTheme& theme) {
    QFont font = theme.font(FontRole::subheadline);
    font.setBold(true);
    return font;
}

} // namespace

QuickLaunchTile::QuickLaunchTile(const QuickLaunchAction& action, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_title(QString::fromStdString(action.title)),
      m_subtitle(QString::fromStdString(action.subtitle)), m_icon(QString::fromStdString(action.icon)) {
    setObjectName(QStringLiteral("quickLaunch-%1").arg(QString::fromStdString(action.id)));
    // The title is painted by hand and not set as the button's text, so the accessible name has to
    // be given here.
    setAccessibleName(m_title);
    setCursor(Qt::PointingHandCursor);
    // The callback is copied into the connection, so a click does not need the caller's action
    // object to live on. An action without a callback leaves the tile unconnected.
    if (action.action) connect(this, &QAbstractButton::clicked, this, [run = action.action] { run(); });
}

// Uses the same 28 point badge, 2 point gap and two subtitle lines as paintEvent; change them
// together. With a title height of 16, a subtitle line of 13 and a spacing of 8, the text needs 16
// + 2 + 26 = 44 and the tile 60. Two lines are reserved however short the subtitle is.
QSize QuickLaunchTile::sizeHint() const {
    const auto& current = theme();
    const double small = current.layout().spacingSmall();
    double text = QFontMetricsF(quickTitleFont(current)).height();
    if (!m_subtitle.isEmpty()) text += 2 + 2 * QFontMetricsF(current.font(FontRole::caption2)).height();
    return {150, static_cast<int>(std::ceil(std::max(28.0, text) + 2 * small))};
}

void QuickLaunchTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& current = theme();
    const double small = current.layout().spacingSmall();
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()), current.corners().medium(), current.corners().medium());
    // A shade of the card's surface: the text colour at a low opacity.
    QColor shade = current.color(ColorRole::primaryText);
    shade.setAlphaF(underMouse() ? 0.09f : 0.05f);
    painter.fillPath(background, shade);
    const QRectF badge(small, small, 28, 28);
    QColor wash = current.color(ColorRole::brandPrimary);
    wash.setAlphaF(0.14f);
    QPainterPath badgeShape;
    badgeShape.addRoundedRect(badge, current.corners().small(), current.corners().small());
    painter.fillPath(badgeShape, wash);
    painter.drawPixmap(QPointF(badge.left() + 6, badge.top() + 6),
                       Symbols::pixmap(m_icon, 16, current.color(ColorRole::brandPrimary), devicePixelRatioF()));
    const double left = badge.right() + small;
    // Held at zero so that a very narrow tile does not pass a negative width to the text calls.
    const double textWidth = std::max(0.0, width() - left - small);
    const QFont titleFont = quickTitleFont(current);
    const QFontMetricsF titleMetrics(titleFont);
    painter.setFont(titleFont);
    painter.setPen(current.color(ColorRole::primaryText));
    painter.drawText(QRectF(left, small, textWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(m_title, Qt::ElideRight, textWidth));
    if (!m_subtitle.isEmpty()) {
        const QFont micro = current.font(FontRole::caption2);
        painter.setFont(micro);
        painter.setPen(current.color(ColorRole::tertiaryText));
        const double lineHeight = QFontMetricsF(micro).height();
        // The text wraps inside a box exactly two lines high; a longer subtitle is cut there, not
        // elided.
        painter.drawText(QRectF(left, small + titleMetrics.height() + 2, textWidth, 2 * lineHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_subtitle);
    }
}

QuickLaunchGrid::QuickLaunchGrid(std::vector<QuickLaunchAction> actions, QWidget* parent)
    : Themed<QWidget>(parent), m_actions(std::move(actions)) {
    setObjectName(QStringLiteral("quickLaunchGrid"));
    for (const QuickLaunchAction& action : m_actions) m_tiles.push_back(new QuickLaunchTile(action, this));
    placeTiles();
}

int QuickLaunchGrid::columnCount() const { return quickLaunchColumns(width(), theme().layout().spacingSmall()); }

void QuickLaunchGrid::resizeEvent(QResizeEvent*) { placeTiles(); }

// Needs a column count of at least 1, since it both divides by it and steps through the tiles by
// it.
void QuickLaunchGrid::placeTiles() {
    const double spacing = theme().layout().spacingSmall();
    const int columns = columnCount();
    // At a width of 500 with 3 columns and a spacing of 8 a cell is 161.33 wide: the tiles start
    // at 0, 169 and 339, each 161 wide, and the last ends at 500.
    const double cellWidth = (width() - spacing * (columns - 1)) / columns;
    double y = 0;
    for (std::size_t i = 0; i < m_tiles.size(); i += static_cast<std::size_t>(columns)) {
        int rowHeight = 0;
        // A first pass finds the tallest tile of the row, so that the second can give the whole
        // row one height. The bound also covers a last row that is not full.
        for (std::size_t j = i; j < std::min(m_tiles.size(), i + static_cast<std::size_t>(columns)); ++j) {
            rowHeight = std::max(rowHeight, m_tiles[j]->sizeHint().height());
        }
        for (std::size_t j = i; j < std::min(m_tiles.size(), i + static_cast<std::size_t>(columns)); ++j) {
            const auto column = static_cast<double>(j - i);
            m_tiles[j]->setGeometry(QRect(static_cast<int>(std::lround(column * (cellWidth + spacing))),
                                          static_cast<int>(std::lround(y)), static_cast<int>(std::floor(cellWidth)),
                                          rowHeight));
        }
        y += rowHeight + spacing;
    }
}

QWidget* makeQuickLaunchCard(CardGridKit::CardSize, const QString& title, const QString& icon,
                             std::optional<QColor> tint, std::vector<QuickLaunchAction> actions) {
    auto* grid = new QuickLaunchGrid(std::move(actions));
    // The fallback colour is looked up even when a tint is given, and it needs the grid to resolve
    // the theme, so the grid is made first.
    const QColor heading = tint.value_or(PeloxComponents::resolvedTheme(grid).color(ColorRole::brandPrimary));
    return new CardGridViews::CardChrome(title, icon, heading, false, false, grid);
}

} // namespace CardGridOverview

#include "moc_QuickLaunchCard.cpp"
