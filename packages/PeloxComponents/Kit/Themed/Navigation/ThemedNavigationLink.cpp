/*
 * Turns a link model and a component theme into a flat set of fonts, colours and distances, then
 * measures and paints a clickable row from it. The size hint and the paint code both start from
 * themedNavigationLinkLook, so their arithmetic has to stay in step: a gap changed in only one of
 * them misplaces or shortens the text. The resolved look is not cached, so a repaint picks up the
 * current theme and model. The destination page is made with the link and stays its hidden child
 * until a click hands it to the enclosing stack.
 */
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationLink.h"

#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationStack.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

// The factories fill the struct by position: title, subtitle, icon, chevron flag, badge. Subtitle
// and icon have the same type, so swapping those two fields in the struct would still compile and
// show one in place of the other. Empty braces leave an optional part absent.
ThemedNavigationLinkModel ThemedNavigationLinkModel::titled(QString title) { return {std::move(title), {}, {}, true, {}}; }
ThemedNavigationLinkModel ThemedNavigationLinkModel::withIcon(QString icon, QString title) {
    return {std::move(title), {}, std::move(icon), true, {}};
}
ThemedNavigationLinkModel ThemedNavigationLinkModel::withSubtitle(QString title, QString subtitle) {
    return {std::move(title), std::move(subtitle), {}, true, {}};
}
ThemedNavigationLinkModel ThemedNavigationLinkModel::withBadge(QString title, QString badge) {
    return {std::move(title), {}, {}, true, std::move(badge)};
}
ThemedNavigationLinkModel ThemedNavigationLinkModel::withIconAndSubtitle(QString icon, QString title, QString subtitle) {
    return {std::move(title), std::move(subtitle), std::move(icon), true, {}};
}

// Each preset is a function-local static, built on first use. Callers get a reference to the same
// constant every time, and other static objects may use a preset without depending on
// initialisation order.
#define PELOX_LINK_THEME_PRESET(name, variant, style)                                                                   \
    const ThemedNavigationLinkTheme& ThemedNavigationLinkTheme::name() {                                               \
        static const ThemedNavigationLinkTheme value{Variant::variant, Style::style};                                   \
        return value;                                                                                                   \
    }
PELOX_LINK_THEME_PRESET(standard, standard, comfortable)
PELOX_LINK_THEME_PRESET(prominent, prominent, comfortable)
PELOX_LINK_THEME_PRESET(subtle, subtle, comfortable)
PELOX_LINK_THEME_PRESET(card, card, comfortable)
PELOX_LINK_THEME_PRESET(compact, standard, compact)
PELOX_LINK_THEME_PRESET(spacious, standard, spacious)
#undef PELOX_LINK_THEME_PRESET

ThemedNavigationLinkLook themedNavigationLinkLook(const ResolvedTheme& theme, const ThemedNavigationLinkTheme& linkTheme,
                                                  const ThemedNavigationLinkModel& model) {
    using Variant = ThemedNavigationLinkTheme::Variant;
    using Style = ThemedNavigationLinkTheme::Style;
    ThemedNavigationLinkLook look;
    // Density decides distances and symbol sizes only; the title font comes later, from the
    // variant. A style without a case here would keep the default sizes declared in the look
    // struct.
    switch (linkTheme.style) {
    case Style::compact:
        look.gap = spacingStepValue(SpacingStep::small, theme);
        look.iconFont = theme.font(FontRole::footnote);
        look.iconSide = 20;
        look.chevronSize = 12;
        look.verticalPadding = 8;
        look.horizontalPadding = 12;
        break;
    case Style::comfortable:
        look.gap = spacingStepValue(SpacingStep::medium, theme);
        look.iconFont = theme.font(FontRole::body);
        look.iconSide = 24;
        look.chevronSize = 14;
        look.verticalPadding = 12;
        look.horizontalPadding = 16;
        break;
    case Style::spacious:
        look.gap = spacingStepValue(SpacingStep::large, theme);
        look.iconFont = theme.font(FontRole::headline);
        look.iconSide = 28;
        look.chevronSize = 16;
        look.verticalPadding = 16;
        look.horizontalPadding = 20;
        break;
    }
    // These are the values of the standard variant. They must be set before the variant switch,
    // which overrides just what differs; moved below it, they would undo prominent and subtle.
    look.iconColor = theme.color(ColorRole::secondaryText);
    look.titleFont = theme.font(FontRole::body);
    look.titleColor = theme.color(ColorRole::primaryText);
    QColor rowFill = Qt::transparent;
    double radius = 0;
    switch (linkTheme.variant) {
    case Variant::standard:
        break;
    case Variant::prominent:
        look.iconColor = theme.color(ColorRole::brandPrimary);
        look.titleFont = theme.font(FontRole::headline);
        break;
    case Variant::subtle:
        look.iconColor = theme.color(ColorRole::tertiaryText);
        look.titleColor = theme.color(ColorRole::secondaryText);
        break;
    case Variant::card:
        rowFill = theme.color(ColorRole::secondaryBackground);
        radius = theme.corners().medium();
        break;
    }
    look.icon = model.icon;
    look.title = model.title;
    look.badge = model.badge;
    look.badgeFont = theme.font(FontRole::caption);
    look.badgeInk = theme.color(ColorRole::brandPrimary);
    look.badgeFill = theme.color(ColorRole::brandPrimary);
    // Scales the alpha instead of replacing it, so a brand colour that is already translucent
    // stays proportionally lighter: 1.0 becomes 0.1 and 0.5 becomes 0.05.
    look.badgeFill.setAlphaF(look.badgeFill.alphaF() * 0.1f);
    look.badgeRadius = theme.corners().small();
    look.subtitle = model.subtitle;
    look.subtitleFont = theme.font(FontRole::footnote);
    look.subtitleColor = theme.color(ColorRole::secondaryText);
    look.showsChevron = model.showsChevron;
    look.chevronColor = theme.color(ColorRole::tertiaryText);
    look.background.usesGlassEffect = theme.theme().usesGlassEffect();
    look.background.isInteractive = true;
    // The radius is 0 except for the card variant. The hover tint and the focus ring take their
    // shape from here too, so they follow the card's corners.
    look.background.shape = GlassShape::rect(radius);
    look.background.backgroundColor = rowFill;
    return look;
}

namespace {

// Requires a badge to be present, since the optional is dereferenced unchecked. The text is
// centred in this box, so the extra 16 and 4 give 8 on each side and 2 above and below.
QSizeF linkBadgeSize(const ThemedNavigationLinkLook& look) {
    const QFontMetricsF metrics(look.badgeFont);
    return {metrics.horizontalAdvance(*look.badge) + 16, metrics.height() + 4};
}

QSizeF linkRowSize(const ThemedNavigationLinkLook& look) {
    const QFontMetricsF title(look.titleFont);
    double textWidth = title.horizontalAdvance(look.title);
    double textHeight = title.height();
    // The badge shares the title's line, so it adds width but only raises the height if it is
    // taller. This has to come before the subtitle is added: title 20, badge 18 and subtitle 14
    // give 20 + 4 + 14 = 38.
    if (look.badge) {
        const QSizeF badge = linkBadgeSize(look);
        textWidth += 6 + badge.width();
        textHeight = std::max(textHeight, badge.height());
    }
    if (look.subtitle) {
        const QFontMetricsF subtitle(look.subtitleFont);
        textWidth = std::max(textWidth, subtitle.horizontalAdvance(*look.subtitle));
        textHeight += 4 + subtitle.height();
    }
    double width = look.horizontalPadding * 2 + textWidth;
    double height = textHeight;
    // Symbol and chevron stand beside the text, so they widen the row and set only a lower bound
    // on its height. With comfortable sizes, a gap of 12 and 100 of text, the width is 32 + 100 +
    // 36 + 26 = 194.
    if (look.icon) {
        width += look.iconSide + look.gap;
        height = std::max(height, look.iconSide);
    }
    if (look.showsChevron) {
        width += look.gap + look.chevronSize;
        height = std::max(height, look.chevronSize);
    }
    return {width, height + look.verticalPadding * 2};
}

} // namespace

// The view model must not be null, as it is connected and read here. This constructor does not
// take ownership of it; the guarded pointer turns null if it is destroyed first, which the other
// methods check. The destination function may be empty or return null, leaving a row that opens
// nothing.
ThemedNavigationLink::ThemedNavigationLink(ThemedNavigationLinkViewModel* viewModel, ThemedNavigationLinkTheme linkTheme,
                                           const ThemedLinkDestination& destination, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_viewModel(viewModel), m_linkTheme(linkTheme),
      m_destination(destination ? destination() : nullptr) {
    setObjectName(QStringLiteral("themed.navigationLink"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Parenting the page to the link lets Qt delete it along with the link. The explicit hide
    // after setParent keeps it hidden when the link itself is shown; a child that is not hidden
    // would appear on top of the row.
    if (m_destination) {
        m_destination->hide();
        m_destination->setParent(this);
        m_destination->hide();
    }
    // The size hint depends on the model's texts, so the layout must be told as well as the
    // painter. Passing this as context ends the connection when the link is destroyed.
    connect(viewModel, &ThemedViewModel::changed, this, [this] {
        setAccessibleName(m_viewModel->model().title);
        updateGeometry();
        update();
    });
    setAccessibleName(viewModel->model().title);
    connect(this, &QAbstractButton::clicked, this, &ThemedNavigationLink::open);
}

ThemedNavigationLink::ThemedNavigationLink(QString title, ThemedNavigationLinkTheme linkTheme,
                                           const ThemedLinkDestination& destination, QWidget* parent)
    : ThemedNavigationLink(new ThemedNavigationLinkViewModel(ThemedNavigationLinkModel::titled(std::move(title))),
                           linkTheme, destination, parent) {
    // The view model was created without a parent, so the link adopts it here and it is deleted
    // with the link. The icon constructor does the same.
    m_viewModel->setParent(this);
}

ThemedNavigationLink::ThemedNavigationLink(QString icon, QString title, ThemedNavigationLinkTheme linkTheme,
                                           const ThemedLinkDestination& destination, QWidget* parent)
    : ThemedNavigationLink(
          new ThemedNavigationLinkViewModel(ThemedNavigationLinkModel::withIcon(std::move(icon), std::move(title))),
          linkTheme, destination, parent) {
    m_viewModel->setParent(this);
}

ThemedNavigationLink::~ThemedNavigationLink() {
    // A destination shown in a stack belongs to the stack's page list while
    // it is there; the link deletes it only while it holds it itself.
    if (m_destination && m_destination->parent() != this) {
        // A page that is still a child is left to Qt's own child deletion. For any other page,
        // deleteLater waits for the event loop instead of destroying it in the middle of this
        // destructor.
        m_destination->deleteLater();
    }
}

// Outside a navigation stack a click has no effect. The title is read at the time of the click, so
// a model changed since construction passes on its new title.
void ThemedNavigationLink::open() {
    if (!m_destination || !m_viewModel) {
        return;
    }
    if (ThemedNavigationStack* stack = enclosingNavigationStack(this)) {
        stack->pushPage(m_destination, m_viewModel->model().title);
    }
}

// toSize rounds to the nearest integer and may round down, so one pixel is added to keep the text
// from being elided at the preferred size: 100.4 becomes 100, then 101.
QSize ThemedNavigationLink::sizeHint() const {
    if (!m_viewModel) {
        return {};
    }
    return linkRowSize(themedNavigationLinkLook(theme(), m_linkTheme, m_viewModel->model())).toSize() + QSize(1, 1);
}

// The texts can be elided, so the width may shrink to 80, but the height cannot give way without
// cutting lines.
QSize ThemedNavigationLink::minimumSizeHint() const { return {80, sizeHint().height()}; }

void ThemedNavigationLink::paintEvent(QPaintEvent*) {
    if (!m_viewModel) {
        return;
    }
    const ThemedNavigationLinkLook look = themedNavigationLinkLook(theme(), m_linkTheme, m_viewModel->model());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts a one-pixel outline on pixel centres and keeps it inside the
    // widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    look.background.paintBehind(painter, frame, theme().colorScheme());
    // A pressed row is usually under the mouse as well, so isDown is what selects the stronger
    // tint. It is filled before the content to leave symbols and text untinted.
    if (isDown() || underMouse()) {
        QColor hover = theme().color(ColorRole::primaryText);
        hover.setAlphaF(isDown() ? 0.10f : 0.05f);
        painter.fillPath(look.background.shape.path(frame), hover);
    }
    const qreal ratio = devicePixelRatioF();
    double x = look.horizontalPadding;
    const double centerY = height() / 2.0;
    if (look.icon) {
        // The symbol follows its font size but never exceeds its slot: at 13 points, 16.9 rounds
        // to 17, centred in a slot of 24 with 3.5 on each side. A font sized in pixels reports -1
        // points, so the pixmap request is held to at least 1. The cursor still advances by the
        // whole slot, which keeps titles aligned between rows.
        const int side = static_cast<int>(std::lround(std::min(look.iconSide, look.iconFont.pointSizeF() * 1.3)));
        const QPixmap icon = Symbols::pixmap(*look.icon, std::max(side, 1), look.iconColor, ratio);
        painter.drawPixmap(QPointF(x + (look.iconSide - side) / 2.0, centerY - side / 2.0), icon);
        x += look.iconSide + look.gap;
    }
    double right = width() - look.horizontalPadding;
    if (look.showsChevron) {
        const int side = static_cast<int>(std::lround(look.chevronSize));
        painter.drawPixmap(QPointF(right - side, centerY - side / 2.0),
                           Symbols::pixmap(QString::fromLatin1("chevron.right"_symbol), side, look.chevronColor, ratio));
        right -= side + look.gap;
    }
    const QFontMetricsF titleMetrics(look.titleFont);
    double blockHeight = titleMetrics.height();
    if (look.subtitle) {
        blockHeight += 4 + QFontMetricsF(look.subtitleFont).height();
    }
    double y = centerY - blockHeight / 2.0;
    // A narrow row can leave less than nothing: at width 80 with symbol, chevron and a gap of 12,
    // right is 38 and x is 52, so the result is held at 0.
    const double available = std::max(0.0, right - x);
    painter.setFont(look.titleFont);
    painter.setPen(look.titleColor);
    double titleWidth = titleMetrics.horizontalAdvance(look.title);
    // The badge keeps its full width and the title gives way. With 150 available and a badge of
    // 40, the title gets 104, the badge starts 6 later and ends exactly at 150. A shorter title
    // keeps its own width, so the badge follows it directly.
    double badgeWidth = look.badge ? linkBadgeSize(look).width() + 6 : 0;
    const QString title =
        titleMetrics.elidedText(look.title, Qt::ElideRight, std::max(0.0, available - badgeWidth));
    titleWidth = std::min(titleWidth, std::max(0.0, available - badgeWidth));
    painter.drawText(QRectF(x, y, titleWidth + 1, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
    if (look.badge) {
        const QSizeF size = linkBadgeSize(look);
        const QRectF badge(x + titleWidth + 6, y + (titleMetrics.height() - size.height()) / 2.0, size.width(),
                           size.height());
        QPainterPath shape;
        shape.addRoundedRect(badge, look.badgeRadius, look.badgeRadius);
        painter.fillPath(shape, look.badgeFill);
        painter.setFont(look.badgeFont);
        painter.setPen(look.badgeInk);
        painter.drawText(badge, Qt::AlignCenter, *look.badge);
    }
    if (look.subtitle) {
        const QFontMetricsF subtitleMetrics(look.subtitleFont);
        // The 4 between the lines matches blockHeight above and linkRowSize. The subtitle may use
        // the full available width because the badge sits on the title's line.
        y += titleMetrics.height() + 4;
        painter.setFont(look.subtitleFont);
        painter.setPen(look.subtitleColor);
        painter.drawText(QRectF(x, y, available, subtitleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         subtitleMetrics.elidedText(*look.subtitle, Qt::ElideRight, available));
    }
    look.background.paintOver(painter, frame);
    // The ring is drawn last so nothing covers it. Its path lies 1.5 inside the widget and half
    // the pen is 0.75, so it is not cut off at the edge. The minimum radius of 4 rounds it even on
    // rows with square corners.
    if (hasFocus()) {
        QPen focus(theme().color(ColorRole::brandPrimary), 1.5);
        painter.setPen(focus);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(GlassShape::rect(std::max(look.background.shape.cornerRadius, 4.0)).path(frame.adjusted(1, 1, -1, -1)));
    }
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedNavigationLink.cpp"
