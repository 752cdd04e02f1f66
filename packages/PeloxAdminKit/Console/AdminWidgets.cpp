/*
 * Builds the console's cards and rows from a few shared helpers and paints the rounded tile most
 * of them sit on. Each card reads its figure once, in the constructor, and has no setter to change
 * it, so new data means a new card; clearAdminLayout() empties a layout for that purpose. Colours
 * pass from a named AdminColor through adminColor() into symbols, label palettes and tile
 * outlines. AdminTile::paintEvent() draws fill and outline from the tile's fields, and
 * AdminSectionCard steers it by swapping the stroke as focus comes and goes.
 */
#include "PeloxAdminKit/Console/AdminWidgets.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScrollArea>

namespace PeloxAdminKit {

using namespace Symbols::Literals;

namespace {

// Takes the colour by value, so the caller's colour keeps its own alpha. The opacity runs from 0
// (invisible) to 1 (opaque).
QColor withAlpha(QColor color, qreal opacity) {
    color.setAlphaF(float(opacity));
    return color;
}

// The row is created without a parent widget because the cards already carry a column layout, and
// a widget can hold just one top-level layout. It gets its owner when the card calls
// column->addLayout(), so a caller must add it somewhere.
QHBoxLayout* tileRow(QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    static_cast<void>(parent);
    return row;
}

} // namespace

QColor adminColor(AdminColor color) {
    switch (color) {
    case AdminColor::blue: return QColor(0x0a, 0x84, 0xff);
    case AdminColor::green: return QColor(0x34, 0xa8, 0x53);
    case AdminColor::purple: return QColor(0xaf, 0x52, 0xde);
    case AdminColor::cyan: return QColor(0x32, 0xad, 0xe6);
    case AdminColor::orange: return QColor(0xff, 0x95, 0x00);
    case AdminColor::gray: return QColor(0x8e, 0x8e, 0x93);
    case AdminColor::yellow: return QColor(0xe6, 0xb8, 0x00);
    case AdminColor::pink: return QColor(0xff, 0x2d, 0x55);
    case AdminColor::red: return QColor(0xff, 0x3b, 0x30);
    case AdminColor::teal: return QColor(0x30, 0xb0, 0xc7);
    }
    // Reached only for a value outside the enumerators, for example one cast from an integer; it
    // falls back to the same gray as AdminColor::gray.
    return QColor(0x8e, 0x8e, 0x93);
}

AdminTile::AdminTile(QWidget* parent, Fill fill, AdminColor tint, qreal tintOpacity, int radius)
    : QFrame(parent), m_fill(fill), m_tint(tint), m_tintOpacity(tintOpacity), m_radius(radius) {
    // The tile draws its own background in paintEvent(), so a style sheet background is not
    // requested for it.
    setAttribute(Qt::WA_StyledBackground, false);
}

// Paints in layers: the fill first, then one outline, then whatever frame QFrame itself draws. An
// explicit stroke takes precedence over the focus ring, so a tile that should show the ring must
// have its stroke cleared while it has focus.
void AdminTile::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the half-pixel inset keeps a 1-point outline inside the
    // widget. For a tile 100 wide the path runs from 0.5 to 99.5 and the line covers 0 to 1 and 99
    // to 100; without the inset its outer half would be clipped.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, m_radius, m_radius);
    switch (m_fill) {
    case Fill::control: painter.fillPath(path, palette().color(QPalette::AlternateBase)); break;
    case Fill::window: painter.fillPath(path, palette().color(QPalette::Window)); break;
    case Fill::tint:
        // The palette's base colour goes down first because the tint is translucent. Without it
        // the tint would blend with whatever the parent painted behind the tile.
        painter.fillPath(path, palette().color(QPalette::Base));
        painter.fillPath(path, withAlpha(adminColor(m_tint), m_tintOpacity));
        break;
    }
    if (m_stroke) {
        painter.setPen(QPen(*m_stroke, 1));
        painter.drawPath(path);
    } else if (hasFocus()) {
        // The focus ring is for tiles without a stroke that hold keyboard focus; its colour is the
        // palette's highlight, so it follows the theme.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawPath(path);
    }
    QFrame::paintEvent(event);
}

// Sizes are factors of the label's own default font, so they follow the application font: from 10
// points, title becomes 16, value 13, headline 11 and caption 8.8, while body stays at 10. This
// relies on a font sized in points, since pointSizeF() returns -1 for one sized in pixels.
QLabel* adminLabel(const QString& text, AdminText style, QWidget* parent, bool secondary) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    switch (style) {
    case AdminText::title:
        font.setPointSizeF(font.pointSizeF() * 1.6);
        font.setWeight(QFont::Bold);
        break;
    case AdminText::headline: font.setWeight(QFont::DemiBold); font.setPointSizeF(font.pointSizeF() * 1.1); break;
    case AdminText::body: break;
    case AdminText::caption: font.setPointSizeF(font.pointSizeF() * 0.88); break;
    case AdminText::value:
        font.setPointSizeF(font.pointSizeF() * 1.3);
        font.setWeight(QFont::DemiBold);
        break;
    }
    label->setFont(font);
    if (secondary) {
        // Choosing a palette role rather than a fixed colour lets secondary text follow a later
        // theme change.
        label->setForegroundRole(QPalette::PlaceholderText);
    }
    return label;
}

// Renders the symbol once, as a pixmap in the given colour, so neither a later palette change nor
// a move to a screen with another pixel ratio redraws it. Pass a parent where there is one: its
// device pixel ratio sets the sharpness, and without it the ratio is taken as 1.0. The name is
// read as Latin-1.
QLabel* adminSymbol(const char* name, int size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(Symbols::pixmap(QString::fromLatin1(name), size, color, parent ? parent->devicePixelRatioF() : 1.0));
    // The label is pinned to the symbol's logical size, so a layout can't stretch it and rows with
    // different symbols keep the same metrics.
    label->setFixedSize(size, size);
    return label;
}

// Installs a layout on the owner, which must not have one yet. The returned column belongs to the
// inner page, not to the owner, so widgets added to it are reparented to that page whatever parent
// they were built with.
QVBoxLayout* adminScrollPage(QWidget* owner, int spacing) {
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(owner);
    // Makes the page follow the width of the viewport, so that word-wrapped labels and stretches
    // inside it have a width to work with.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(spacing);
    scroll->setWidget(page);
    outer->addWidget(scroll);
    return column;
}

// Takes items from the front until the layout is empty, going down into nested box layouts.
// Spacers are deleted too, so a caller that wants a trailing stretch must add it again. Only box
// layouts are descended into: widgets held by a nested layout of another kind, such as a form,
// would stay behind.
void clearAdminLayout(QBoxLayout* layout) {
    while (auto* item = layout->takeAt(0)) {
        if (auto* widget = item->widget()) {
            // Deletion waits for the event loop, so the widget is hidden at once; otherwise the
            // old row would show beside its replacement until then. The delay also lets a widget's
            // own click handler trigger the clearing, as the sender must outlive its signal.
            widget->hide();
            widget->deleteLater();
        } else if (auto* child = qobject_cast<QBoxLayout*>(item->layout())) {
            clearAdminLayout(child);
        }
        // takeAt() hands ownership of the item to the caller. Deleting it frees the spacer, the
        // widget's wrapper or the nested layout, but not the widget itself.
        delete item;
    }
}

// With the control fill the tint is not painted, hence the opacity of 0.0; the figure's colour
// appears in the outline and the symbol instead.
AdminStatCard::AdminStatCard(const StatFigure& figure, QWidget* parent) : AdminTile(parent, Fill::control, figure.color, 0.0, 8) {
    setObjectName(QStringLiteral("statCard"));
    setStroke(withAlpha(adminColor(figure.color), 0.3));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    auto* top = tileRow(this);
    top->addWidget(adminSymbol(figure.icon, 14, adminColor(figure.color), this));
    top->addStretch();
    // An empty badge text means there is no trend to show, and then both arrow and text are left
    // out. Otherwise an upward trend is green and every other direction is red.
    if (const auto badge = trendBadgeText(figure.trend); !badge.isEmpty()) {
        const bool up = figure.trend.direction == Trend::Direction::up;
        auto* trend = adminLabel(badge, AdminText::caption, this);
        trend->setObjectName(QStringLiteral("trendBadge"));
        QPalette palette = trend->palette();
        // Non-secondary labels draw with the WindowText role, so changing that one entry recolours
        // the text and leaves the rest of the palette alone.
        palette.setColor(QPalette::WindowText, adminColor(up ? AdminColor::green : AdminColor::red));
        trend->setPalette(palette);
        top->addWidget(adminSymbol(up ? "arrow.up.right"_symbol : "arrow.down.right"_symbol, 10,
                                   adminColor(up ? AdminColor::green : AdminColor::red), this));
        top->addWidget(trend);
    }
    column->addLayout(top);
    auto* value = adminLabel(figure.value, AdminText::value, this);
    value->setObjectName(QStringLiteral("statValue"));
    column->addWidget(value);
    auto* title = adminLabel(figure.title, AdminText::caption, this, true);
    title->setObjectName(QStringLiteral("statTitle"));
    column->addWidget(title);
}

// The card behaves like a button built from a tile: it takes focus by click and Tab, shows a hand
// cursor and reports its section through activated(). The accessible name is set on the card
// itself because the visible title belongs to a child label.
AdminSectionCard::AdminSectionCard(AdminSection section, QWidget* parent)
    : AdminTile(parent, Fill::control), m_section(section) {
    setObjectName(QStringLiteral("sectionCard"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title(section));
    setStroke(withAlpha(adminColor(AdminColor::gray), 0.2));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 14, 12, 14);
    column->setSpacing(10);
    auto* symbol = adminSymbol(icon(section), 28, adminColor(color(section)), this);
    column->addWidget(symbol, 0, Qt::AlignHCenter);
    auto* name = adminLabel(title(section), AdminText::body, this);
    name->setAlignment(Qt::AlignCenter);
    name->setWordWrap(true);
    column->addWidget(name);
}

void AdminSectionCard::mouseReleaseEvent(QMouseEvent* event) {
    AdminTile::mouseReleaseEvent(event);
    // The widget under a press keeps receiving the mouse until release, so a release can arrive
    // from outside it. Testing the position lets a user cancel by dragging off the card before
    // letting go.
    if (rect().contains(event->position().toPoint())) {
        emit activated(m_section);
    }
}

void AdminSectionCard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit activated(m_section);
        // Handled keys stop here; every other key goes to the base class, so that Tab and
        // shortcuts of the surrounding widgets keep working.
        return;
    }
    AdminTile::keyPressEvent(event);
}

// Clearing the stroke is what lets AdminTile::paintEvent() reach its focus ring branch;
// setStroke() also schedules the repaint.
void AdminSectionCard::focusInEvent(QFocusEvent* event) {
    setStroke(std::nullopt);
    AdminTile::focusInEvent(event);
}

void AdminSectionCard::focusOutEvent(QFocusEvent* event) {
    // Must match the stroke set in the constructor, or a card would look different after it has
    // once had focus.
    setStroke(withAlpha(adminColor(AdminColor::gray), 0.2));
    AdminTile::focusOutEvent(event);
}

// Uses the tinted fill at 0.1 opacity with no outline. Unlike the statistic card, its trend badge
// is plain caption text, with neither arrow nor red or green.
MetricCard::MetricCard(const StatFigure& figure, QWidget* parent) : AdminTile(parent, Fill::tint, figure.color, 0.1) {
    setObjectName(QStringLiteral("metricCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    auto* top = tileRow(this);
    top->addWidget(adminSymbol(figure.icon, 20, adminColor(figure.color), this));
    top->addStretch();
    if (const auto badge = trendBadgeText(figure.trend); !badge.isEmpty()) {
        top->addWidget(adminLabel(badge, AdminText::caption, this));
    }
    column->addLayout(top);
    auto* value = adminLabel(figure.value, AdminText::title, this);
    value->setObjectName(QStringLiteral("metricValue"));
    column->addWidget(value);
    column->addWidget(adminLabel(figure.title, AdminText::caption, this, true));
}

AnalyticsCard::AnalyticsCard(const AnalyticsFigure& figure, QWidget* parent) : AdminTile(parent, Fill::control) {
    setObjectName(QStringLiteral("analyticsCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    auto* top = tileRow(this);
    top->addWidget(adminSymbol(figure.icon, 16, adminColor(figure.color), this));
    top->addStretch();
    // The change arrives as ready text, so isRisingChange() decides the colour from that text:
    // green when rising, red otherwise. Empty text leaves the badge out.
    if (!figure.change.isEmpty()) {
        auto* change = adminLabel(figure.change, AdminText::caption, this);
        QPalette palette = change->palette();
        palette.setColor(QPalette::WindowText, adminColor(isRisingChange(figure.change) ? AdminColor::green : AdminColor::red));
        change->setPalette(palette);
        top->addWidget(change);
    }
    column->addLayout(top);
    auto* value = adminLabel(figure.value, AdminText::value, this);
    value->setObjectName(QStringLiteral("analyticsValue"));
    column->addWidget(value);
    column->addWidget(adminLabel(figure.title, AdminText::caption, this, true));
}

// The icon is coloured when the button is built, while its text keeps the button's palette colour.
ActionButton::ActionButton(const QString& title, const char* icon, AdminColor color, QWidget* parent)
    : QPushButton(Symbols::icon(QString::fromLatin1(icon), adminColor(color)), title, parent) {
    setIconSize(QSize(20, 20));
    setMinimumHeight(44);
}

ServiceStatusRow::ServiceStatusRow(const ServiceFigure& figure, QWidget* parent) : AdminTile(parent, Fill::control, AdminColor::gray, 0, 8) {
    setObjectName(QStringLiteral("serviceStatusRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    // The dot keeps the plain named colour; the status text further down gets an adjusted version
    // of the same colour.
    row->addWidget(adminSymbol("circle.fill"_symbol, 8, adminColor(color(figure.status)), this));
    row->addWidget(adminLabel(figure.service, AdminText::body, this));
    row->addStretch();
    row->addWidget(adminLabel(figure.latency, AdminText::caption, this, true));
    auto* status = adminLabel(title(figure.status), AdminText::caption, this);
    status->setObjectName(QStringLiteral("serviceStatus"));
    QPalette palette = status->palette();
    // The status colour, moved as far as it needs to read on the row.
    const QColor window = palette.color(QPalette::Window);
    palette.setColor(QPalette::WindowText,
                     PeloxComponents::readableOnGrounds(adminColor(color(figure.status)), palette.color(QPalette::Text),
                                                        window, {window}, 4.6));
    status->setPalette(palette);
    row->addWidget(status);
}

// One severity sets the whole look: its colour tints the tile at 0.1, outlines it at 0.3 and fills
// the symbol.
AlertRow::AlertRow(const AlertFigure& figure, QWidget* parent) : AdminTile(parent, Fill::tint, color(figure.severity), 0.1, 8) {
    setObjectName(QStringLiteral("alertRow"));
    setStroke(withAlpha(adminColor(color(figure.severity)), 0.3));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    // Top alignment keeps the symbol beside the title when the description wraps over several
    // lines.
    row->addWidget(adminSymbol(icon(figure.severity), 20, adminColor(color(figure.severity)), this), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(adminLabel(figure.title, AdminText::headline, this));
    auto* description = adminLabel(figure.description, AdminText::caption, this, true);
    description->setWordWrap(true);
    texts->addWidget(description);
    // The stretch factor gives the texts all the width the symbol leaves, which the wrapping
    // description needs.
    row->addLayout(texts, 1);
}

PerformanceMetric::PerformanceMetric(const PerformanceFigure& figure, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("performanceMetric"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(adminLabel(figure.metric, AdminText::body, this, true));
    auto* value = adminLabel(figure.value, AdminText::headline, this);
    value->setObjectName(QStringLiteral("performanceValue"));
    left->addWidget(value);
    row->addLayout(left);
    row->addStretch();
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(adminLabel(figure.threshold, AdminText::caption, this, true), 0, Qt::AlignRight);
    // Tests whether a verdict exists, not what it is. Unset shows no symbol at all, while a set
    // value of false shows the red cross.
    if (figure.isHealthy) {
        right->addWidget(adminSymbol(*figure.isHealthy ? "checkmark.circle.fill"_symbol : "xmark.circle.fill"_symbol, 16,
                                     adminColor(*figure.isHealthy ? AdminColor::green : AdminColor::red), this),
                         0, Qt::AlignRight);
    }
    row->addLayout(right);
}

ChartPlaceholder::ChartPlaceholder(const QString& title, QWidget* parent) : AdminTile(parent, Fill::control) {
    setObjectName(QStringLiteral("chartPlaceholder"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    column->addWidget(adminLabel(title, AdminText::headline, this));
    // A second tile nested in the card marks out the chart's area. The stretches above and below
    // its content keep symbol and text centred vertically at any height.
    auto* area = new AdminTile(this, Fill::tint, AdminColor::gray, 0.1, 8);
    area->setMinimumHeight(110);
    auto* inner = new QVBoxLayout(area);
    inner->addStretch();
    inner->addWidget(adminSymbol("chart.line.uptrend.xyaxis"_symbol, 32, palette().color(QPalette::PlaceholderText), area), 0,
                     Qt::AlignHCenter);
    auto* empty = adminLabel(noDataText(), AdminText::caption, area, true);
    empty->setAlignment(Qt::AlignCenter);
    inner->addWidget(empty);
    inner->addStretch();
    column->addWidget(area);
}

UserAnalyticsRow::UserAnalyticsRow(const UserAnalyticsFigure& figure, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("userAnalyticsRow"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->addWidget(adminLabel(figure.metric, AdminText::body, this, true));
    top->addStretch();
    top->addWidget(adminLabel(figure.value, AdminText::headline, this));
    column->addLayout(top);
    auto* bar = new QProgressBar(this);
    bar->setTextVisible(false);
    // A thousand steps give the bar a resolution of a tenth of a percent.
    bar->setRange(0, 1000);
    bar->setFixedHeight(8);
    // Clamps first, so values outside 0 to 100 can't leave the bar's range: 42.37 becomes 423, and
    // 130 becomes 1000.
    bar->setValue(figure.percentage ? int(std::clamp(*figure.percentage, 0.0, 100.0) * 10) : 0);
    // A missing percentage also gives an empty bar, so disabling it tells "unknown" apart from a
    // real 0.
    bar->setEnabled(figure.percentage.has_value());
    column->addWidget(bar);
}

} // namespace PeloxAdminKit

#include "moc_AdminWidgets.cpp"
