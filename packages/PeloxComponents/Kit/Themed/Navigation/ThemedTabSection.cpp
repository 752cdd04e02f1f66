/*
 * Draws a tab item by hand and reports clicks on it. themedTabSectionLook turns the theme, the
 * section theme, the model and the selection into one set of fonts, colours and measures; sizeHint
 * and paintEvent both start from it, so the measured size and the drawing agree. The view model's
 * signal leads to refresh, which updates the widget's state and asks for a new layout and repaint.
 * Clicks go the other way, through tap to the caller's action, and leave the selection as it is.
 */
#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabSection.h"

#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

// The random id takes part in the model's equality, so two models made from the same title and
// icon still compare unequal.
ThemedTabSectionModel ThemedTabSectionModel::make(QString title, QString icon, std::optional<QString> badge) {
    return {QUuid::createUuid().toString(QUuid::WithoutBraces), std::move(title), std::move(icon), std::move(badge), true};
}

ThemedTabSectionModel ThemedTabSectionModel::disabled(QString title, QString icon) {
    ThemedTabSectionModel model = make(std::move(title), std::move(icon));
    model.isEnabled = false;
    return model;
}

// Each preset is built on its first call and then shared. The compact and spacious presets keep
// the standard style and vary only the layout.
#define PELOX_TAB_SECTION_PRESET(name, style, layout)                                                                   \
    const ThemedTabSectionTheme& ThemedTabSectionTheme::name() {                                                       \
        static const ThemedTabSectionTheme value{Style::style, Layout::layout};                                         \
        return value;                                                                                                   \
    }
PELOX_TAB_SECTION_PRESET(standard, standard, comfortable)
PELOX_TAB_SECTION_PRESET(prominent, prominent, comfortable)
PELOX_TAB_SECTION_PRESET(minimal, minimal, comfortable)
PELOX_TAB_SECTION_PRESET(pill, pill, comfortable)
PELOX_TAB_SECTION_PRESET(compact, standard, compact)
PELOX_TAB_SECTION_PRESET(spacious, standard, spacious)
#undef PELOX_TAB_SECTION_PRESET

void ThemedTabSectionViewModel::tap() const {
    // The enabled check also covers direct calls to tap that do not pass through the button, and
    // calling an empty std::function would throw.
    if (m_model.isEnabled && m_onTap) {
        m_onTap();
    }
}

ThemedTabSectionLook themedTabSectionLook(const ResolvedTheme& theme, const ThemedTabSectionTheme& sectionTheme,
                                          const ThemedTabSectionModel& model, bool isSelected) {
    using Style = ThemedTabSectionTheme::Style;
    using Layout = ThemedTabSectionTheme::Layout;
    ThemedTabSectionLook look;
    // The layout sets measures and title font only; colours, corner radius and border come from
    // the style below.
    switch (sectionTheme.layout) {
    case Layout::compact:
        look.spacing = 4;
        look.iconSize = 20;
        look.titleFont = theme.font(FontRole::caption);
        look.padding = 8;
        break;
    case Layout::comfortable:
        look.spacing = 6;
        look.iconSize = 24;
        look.titleFont = theme.font(FontRole::footnote);
        look.padding = 12;
        break;
    case Layout::spacious:
        look.spacing = 8;
        look.iconSize = 28;
        look.titleFont = theme.font(FontRole::body);
        look.padding = 16;
        break;
    }
    const QColor brand = theme.color(ColorRole::brandPrimary);
    look.foreground = theme.color(ColorRole::secondaryText);
    // Cases that assign no fill keep this transparent one: the minimal style throughout, and an
    // unselected prominent item.
    QColor fill = Qt::transparent;
    double radius = theme.corners().medium();
    std::optional<QColor> border;
    switch (sectionTheme.style) {
    case Style::standard:
        if (isSelected) {
            look.foreground = brand;
        }
        fill = theme.color(isSelected ? ColorRole::secondaryBackground : ColorRole::tertiaryBackground);
        break;
    case Style::prominent:
        if (isSelected) {
            // White where it reads on the brand; a pale brand (a dark scheme's)
            // takes a dark title instead.
            look.foreground = readableInk(QColor(Qt::white), brand);
            fill = brand;
        }
        break;
    case Style::minimal:
        radius = theme.corners().small();
        if (isSelected) {
            look.foreground = brand;
            // The border is set only here, so a selected minimal item is marked by its outline and
            // brand-coloured contents instead of a fill.
            border = brand;
        }
        break;
    case Style::pill:
        radius = 20;
        if (isSelected) {
            look.foreground = brand;
            fill = brand;
            // Scales the brand's own alpha rather than replacing it: an opaque brand ends at 0.1,
            // one at 0.5 ends at 0.05.
            fill.setAlphaF(fill.alphaF() * 0.1f);
        } else {
            fill = theme.color(ColorRole::tertiaryBackground);
        }
        break;
    }
    look.icon = model.icon;
    look.title = model.title;
    look.badge = model.badge;
    look.badgeFont = theme.font(FontRole::caption2);
    look.badgeFill = theme.color(ColorRole::error);
    look.badgeInk = readableInk(QColor(Qt::white), look.badgeFill);
    look.opacity = model.isEnabled ? 1.0 : 0.5;
    look.background.usesGlassEffect = theme.theme().usesGlassEffect();
    look.background.isInteractive = true;
    // Built after the style switch, since minimal and pill replace the theme's medium radius.
    look.background.shape = GlassShape::rect(radius);
    look.background.backgroundColor = fill;
    look.background.borderColor = border;
    return look;
}

ThemedTabSection::ThemedTabSection(ThemedTabSectionViewModel* viewModel, ThemedTabSectionTheme sectionTheme,
                                   QWidget* parent)
    : Themed<QAbstractButton>(parent), m_viewModel(viewModel), m_sectionTheme(sectionTheme) {
    setObjectName(QStringLiteral("themed.tabSection"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Items in a row share the spare width, while the height stays at the size hint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_viewModel) {
            m_viewModel->tap();
        }
    });
    connect(viewModel, &ThemedViewModel::changed, this, &ThemedTabSection::refresh);
    refresh();
}

ThemedTabSection::ThemedTabSection(QString title, QString icon, std::optional<QString> badge, bool isSelected,
                                   ThemedTabSectionTheme sectionTheme, ThemedTabSectionViewModel::Action onTap,
                                   QWidget* parent)
    : ThemedTabSection(new ThemedTabSectionViewModel(std::move(title), std::move(icon), std::move(badge), std::move(onTap)),
                       sectionTheme, parent) {
    // Ownership passes to the widget here, since the view model had to exist before it. The
    // selection is set after the connection is made, so a true value reaches refresh through the
    // signal.
    m_viewModel->setParent(this);
    m_viewModel->setSelected(isSelected);
}

// Disabling the button stops its clicks before they reach tap. The title is painted by hand and
// never set as the button's text, so assistive tools need it as the accessible name.
void ThemedTabSection::refresh() {
    if (!m_viewModel) {
        return;
    }
    setEnabled(m_viewModel->model().isEnabled);
    setAccessibleName(m_viewModel->model().title);
    // A new title can change the size hint, so the layout must ask again; update alone would only
    // repaint at the old size.
    updateGeometry();
    update();
}

QSize ThemedTabSection::sizeHint() const {
    if (!m_viewModel) {
        return {};
    }
    const ThemedTabSectionLook look =
        themedTabSectionLook(theme(), m_sectionTheme, m_viewModel->model(), m_viewModel->isSelected());
    const QFontMetricsF metrics(look.titleFont);
    // In the comfortable layout, a title 60 wide and 16 high gives a width of 60 + 24 = 84 and a
    // height of 24 + 6 + 16 + 24 = 70, returned as 85 by 71. The badge is not counted.
    const double width = std::max(look.iconSize, metrics.horizontalAdvance(look.title)) + look.padding * 2;
    const double height = look.iconSize + look.spacing + metrics.height() + look.padding * 2;
    // toSize rounds to the nearest whole number, so the extra pixel keeps a fraction rounded down
    // from cutting the title short.
    return QSizeF(width, height).toSize() + QSize(1, 1);
}

// The item may shrink to 48 wide because paintEvent elides the title; the height has no such
// fallback and stays at the hint.
QSize ThemedTabSection::minimumSizeHint() const { return {48, sizeHint().height()}; }

// Paints from back to front: background, icon, title, badge, the background's upper part, then the
// focus ring. Changing the order changes what covers what.
void ThemedTabSection::paintEvent(QPaintEvent*) {
    if (!m_viewModel) {
        return;
    }
    const ThemedTabSectionLook look =
        themedTabSectionLook(theme(), m_sectionTheme, m_viewModel->model(), m_viewModel->isSelected());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(look.opacity);
    // The half-pixel inset puts a one-pixel outline on pixel centres, so it stays sharp and inside
    // the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    look.background.paintBehind(painter, frame, theme().colorScheme());
    const QFontMetricsF metrics(look.titleFont);
    const double block = look.iconSize + look.spacing + metrics.height();
    // Icon, gap and title are centred as one block: at a height of 71 and a block of 46, the icon
    // starts at 12.5.
    const double top = (height() - block) / 2.0;
    const int side = std::max(1, static_cast<int>(std::lround(look.iconSize)));
    const QRectF iconRect((width() - side) / 2.0, top, side, side);
    painter.drawPixmap(iconRect.topLeft(), Symbols::pixmap(look.icon, side, look.foreground, devicePixelRatioF()));
    painter.setFont(look.titleFont);
    painter.setPen(look.foreground);
    // An item narrower than its padding gets a text width of zero rather than a negative one.
    const double textWidth = std::max(0.0, width() - look.padding * 2);
    painter.drawText(QRectF(look.padding, top + side + look.spacing, textWidth, metrics.height()), Qt::AlignCenter,
                     metrics.elidedText(look.title, Qt::ElideRight, textWidth));
    if (look.badge) {
        // An empty badge still draws its capsule (padding only).
        const QFontMetricsF badgeMetrics(look.badgeFont);
        // The width is at least the height, so a short text gets a round badge. At a line height
        // of 12 the badge is 16 high; text 2 wide would need 14 and is widened to 16.
        const QSizeF size(std::max(badgeMetrics.horizontalAdvance(*look.badge) + 12, badgeMetrics.height() + 4),
                          badgeMetrics.height() + 4);
        const QPointF corner = iconRect.topRight() + QPointF(8, -8);
        // The badge is centred 8 to the right of the icon's right edge, and its top lies 10 above
        // the icon's top whatever its height.
        QRectF badge(corner.x() - size.width() / 2.0, corner.y() - size.height() / 2.0 + size.height() / 2.0 - 2,
                     size.width(), size.height());
        // In a low item the badge would begin above the widget and be clipped, so it is moved down
        // to the edge at its full size. An icon at 8 would put it at -2, which becomes 0.
        badge.moveTop(std::max(0.0, badge.top()));
        QPainterPath capsule;
        capsule.addRoundedRect(badge, badge.height() / 2.0, badge.height() / 2.0);
        painter.fillPath(capsule, look.badgeFill);
        painter.setFont(look.badgeFont);
        painter.setPen(look.badgeInk);
        painter.drawText(badge, Qt::AlignCenter, *look.badge);
    }
    look.background.paintOver(painter, frame);
    if (hasFocus()) {
        painter.setPen(QPen(theme().color(ColorRole::brandPrimary), 1.5));
        painter.setBrush(Qt::NoBrush);
        // The ring follows the background's own shape, one pixel further in, and the empty brush
        // keeps it from filling over the contents.
        painter.drawPath(look.background.shape.path(frame.adjusted(1, 1, -1, -1)));
    }
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedTabSection.cpp"
