/*
 * Computes a group box's whole appearance as one look value, then uses it twice: apply copies
 * paddings, texts and visibility onto the child widgets, and paintEvent draws the surface behind
 * them. The look is derived afresh from the view model, box theme and current theme each time, so
 * no cached copy can go stale. Changes to the view model or theme run apply, which also schedules
 * the repaint. The child widgets must exist before apply first runs, at the end of the main
 * constructor.
 */
#include "PeloxComponents/Kit/Themed/Containers/ThemedGroupBox.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Themed/Containers/ContainerSupport.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

using BoxStyle = ThemedGroupBoxTheme::BoxStyle;
using BoxCorner = ThemedGroupBoxTheme::CornerRadius;

ThemedGroupBoxTheme boxPreset(BoxStyle style, BoxCorner corner) { return {style, corner}; }

// Fixed side for the header symbol; it does not follow the theme's font or spacing.
constexpr int groupBoxIconSide = 14;

} // namespace

// Each use defines one static preset function. The style and corner arguments are bare enumerator
// names, which the macro qualifies with BoxStyle and BoxCorner.
#define PELOX_GROUP_BOX_PRESET(name, style, corner)                                                                  \
    ThemedGroupBoxTheme ThemedGroupBoxTheme::name() {                                                               \
        return preset<ThemedGroupBoxTheme>([] { return boxPreset(BoxStyle::style, BoxCorner::corner); });          \
    }
PELOX_GROUP_BOX_PRESET(default_, standard, medium)
PELOX_GROUP_BOX_PRESET(standard, standard, medium)
PELOX_GROUP_BOX_PRESET(emphasized, emphasized, medium)
PELOX_GROUP_BOX_PRESET(subtle, subtle, medium)
PELOX_GROUP_BOX_PRESET(card, card, medium)
PELOX_GROUP_BOX_PRESET(standardLarge, standard, large)
PELOX_GROUP_BOX_PRESET(standardSmall, standard, small)
PELOX_GROUP_BOX_PRESET(cardLarge, card, large)
PELOX_GROUP_BOX_PRESET(emphasizedSmall, emphasized, small)
#undef PELOX_GROUP_BOX_PRESET

ThemedGroupBoxLook themedGroupBoxLook(const ThemedGroupBoxModel& model, bool isHighlighted,
                                      const ThemedGroupBoxTheme& boxTheme, const ResolvedTheme& theme) {
    ThemedGroupBoxLook look;
    look.showsHeader = model.label.has_value();
    // A symbol without a label is dropped, because the header row is shown only for a label. A
    // label that is present but empty still shows the header.
    look.icon = look.showsHeader ? model.icon : std::nullopt;
    look.label = model.label.value_or(QString());
    look.labelFont = wrapperWeighted(theme.font(FontRole::subheadline), QFont::DemiBold);
    QColor fill;
    QColor border;
    // The style picks accent, fill and outline together; the accent later colours both the symbol
    // and the label.
    switch (boxTheme.style) {
    case BoxStyle::standard:
        look.accent = theme.color(ColorRole::primaryText);
        fill = theme.color(ColorRole::secondaryBackground);
        border = theme.color(ColorRole::separator);
        break;
    case BoxStyle::emphasized:
        look.accent = theme.color(ColorRole::brandPrimary);
        fill = wrapperOpacity(theme.color(ColorRole::brandPrimary), 0.1);
        border = wrapperOpacity(theme.color(ColorRole::brandPrimary), 0.3);
        break;
    case BoxStyle::subtle:
        look.accent = theme.color(ColorRole::secondaryText);
        fill = theme.color(ColorRole::tertiaryBackground);
        border = theme.color(ColorRole::separator);
        break;
    case BoxStyle::card:
        look.accent = theme.color(ColorRole::primaryText);
        fill = theme.color(ColorRole::primaryBackground);
        border = wrapperOpacity(theme.color(ColorRole::separator), 0.5);
        break;
    }
    // Must follow the switch, since it replaces the outline the style chose. A highlighted subtle
    // box keeps its tertiary fill and secondary text accent, and only its outline turns to the
    // full brand colour.
    if (isHighlighted) {
        border = theme.color(ColorRole::brandPrimary);
    }
    look.spacing = theme.layout().spacingSmall();
    look.contentPadding = theme.layout().spacingSmall();
    look.boxPadding = theme.layout().spacingMedium();
    // The medium start value keeps the radius defined even for a corner value outside the
    // enumerators.
    double radius = theme.corners().medium();
    switch (boxTheme.cornerRadius) {
    case BoxCorner::small:
        radius = theme.corners().small();
        break;
    case BoxCorner::medium:
        radius = theme.corners().medium();
        break;
    case BoxCorner::large:
        radius = theme.corners().large();
        break;
    }
    look.background.usesGlassEffect = theme.theme().usesGlassEffect();
    look.background.isInteractive = false;
    look.background.shape = GlassShape::rect(radius);
    look.background.backgroundColor = fill;
    // With showBorder off, the computed outline is discarded, the highlighted one included, and
    // borderColor keeps GlassBackground's own default.
    if (model.showBorder) {
        look.background.borderColor = border;
    }
    if (boxTheme.style == BoxStyle::card) {
        const ThemeShadow shadow = theme.shadows().small();
        look.background.shadowColor = theme.resolve(shadow.color);
        look.background.shadowRadius = shadow.radius;
        // Straight down: the token's horizontal offset is not used.
        look.background.shadowOffset = QSizeF(0, shadow.offset.y());
    } else {
        look.background.shadowColor = Qt::transparent;
        look.background.shadowRadius = 0;
        look.background.shadowOffset = QSizeF();
    }
    return look;
}

ThemedGroupBox::ThemedGroupBox(ThemedGroupBoxViewModel* viewModel, ThemedGroupBoxTheme boxTheme, QWidget* content,
                               QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_boxTheme(boxTheme) {
    setObjectName(QStringLiteral("themedGroupBox"));
    auto* column = new QVBoxLayout(this);
    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("themedGroupBox.header"));
    auto* row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 0, 0, 0);
    m_icon = makeWrapperLabel(QStringLiteral("themedGroupBox.icon"), m_header);
    m_label = makeWrapperLabel(QStringLiteral("themedGroupBox.label"), m_header);
    row->addWidget(m_icon);
    row->addWidget(m_label, 1);
    column->addWidget(m_header);
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("themedGroupBox.content"));
    auto* body = new QVBoxLayout(m_body);
    // Null content is allowed: the body stays as an empty widget that still takes up its padding.
    if (content) {
        body->addWidget(content);
    }
    column->addWidget(m_body);
    if (m_viewModel) {
        // The signal carries both model and highlight changes into one full apply, so neither
        // needs its own handler.
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedGroupBox::apply);
    }
    apply();
}

ThemedGroupBox::ThemedGroupBox(std::optional<QString> label, std::optional<QString> icon, ThemedGroupBoxTheme boxTheme,
                               QWidget* content, QWidget* parent)
    : ThemedGroupBox(new ThemedGroupBoxViewModel({std::move(label), std::move(icon), true}), boxTheme, content, parent) {
    // Ownership can pass to the box only now, because the view model was created before the box
    // was constructed.
    m_viewModel->setParent(this);
}

ThemedGroupBoxLook ThemedGroupBox::look() const {
    // Once the view model is gone the look is a default one: no header, no symbol and zero
    // paddings.
    return m_viewModel ? themedGroupBoxLook(m_viewModel->model(), m_viewModel->isHighlighted(), m_boxTheme, theme())
                       : ThemedGroupBoxLook{};
}

void ThemedGroupBox::themeDidChange() {
    apply();
    Themed<QWidget>::themeDidChange();
}

void ThemedGroupBox::apply() {
    const ThemedGroupBoxLook shown = look();
    const int spacing = static_cast<int>(std::lround(shown.spacing));
    const int boxPadding = static_cast<int>(std::lround(shown.boxPadding));
    const int contentPadding = static_cast<int>(std::lround(shown.contentPadding));
    // The header sits the stack's gap plus its own bottom padding above the
    // content; the content is padded inside the box and again round it.
    layout()->setContentsMargins(boxPadding, boxPadding, boxPadding, boxPadding);
    layout()->setSpacing(spacing);
    // The bottom margin adds to the column's spacing. With a small step of 8 and a medium one of
    // 16, the label row ends 8 + 8 + 8 = 24 above the caller's content, and that content starts 16
    // + 8 = 24 from the box's left edge.
    m_header->layout()->setContentsMargins(0, 0, 0, spacing);
    m_header->layout()->setSpacing(spacing);
    m_body->layout()->setContentsMargins(contentPadding, contentPadding, contentPadding, contentPadding);
    // A hidden header drops out of the column along with its spacing, so the content moves up to
    // the top padding.
    m_header->setVisible(shown.showsHeader);
    m_icon->setVisible(shown.icon.has_value());
    // The symbol is drawn again on every apply because its colour is the accent, which can change
    // with the style's theme colours.
    if (shown.icon) {
        setWrapperSymbol(m_icon, *shown.icon, groupBoxIconSide, shown.accent);
    }
    m_label->setText(shown.label);
    styleWrapperLabel(m_label, shown.labelFont, shown.accent);
    // The surface is painted from a fresh look, so a change of fill or outline alone still needs
    // this repaint request; updateGeometry tells the parent layout that the size hint may have
    // changed.
    update();
    updateGeometry();
}

void ThemedGroupBox::paintEvent(QPaintEvent*) {
    const ThemedGroupBoxLook shown = look();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Room for the card's shadow below the box.
    const double shadow = shown.background.shadowRadius + std::abs(shown.background.shadowOffset.height());
    // The half-pixel inset keeps an outline centred on the frame from being cut at the widget's
    // edge. The shadow takes at most 4 more from the bottom: radius 2 with offset 1 gives 3, so a
    // box 50 high has its frame end at 46.5. Styles without a shadow lose only the half pixel.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - std::min(shadow, 4.0));
    // Both passes run before Qt paints the child widgets, so the header and content appear on top
    // of the surface and its outline.
    shown.background.paintBehind(painter, frame, theme().colorScheme());
    shown.background.paintOver(painter, frame);
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedGroupBox.cpp"
