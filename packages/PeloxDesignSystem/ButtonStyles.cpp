/*
 * Turns a button treatment, the current conditions and the design theme into a finished set of
 * metrics and colours, and draws a push button from it. The button stores no look: sizing,
 * painting and press handling each call currentLook(), which gathers the conditions and hands them
 * to brandButtonLook(). The animated opacity is the one visual value kept between paints, written
 * by the press spring and by enabled changes. Size calculation and painting repeat the same font,
 * padding and icon rules, so a change to one needs the matching change in the other.
 */
#include "PeloxDesignSystem/ButtonStyles.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/DesignGlyph.h"
#include "PeloxDesignSystem/MotionAware.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxDesignSystem {

namespace {

// The metric tables have three columns, so the five control sizes share them.
enum class Column { large, regular, small };

// Extra large reads the large column and mini the small one. The return after the switch covers a
// value outside the enumerators.
Column column(ControlSize size) {
    switch (size) {
    case ControlSize::large:
    case ControlSize::extraLarge: return Column::large;
    case ControlSize::small:
    case ControlSize::mini: return Column::small;
    case ControlSize::regular: return Column::regular;
    }
    return Column::regular;
}

double pick(Column c, double large, double regular, double small) {
    return c == Column::large ? large : c == Column::regular ? regular : small;
}

} // namespace

// The braces fill the struct by position: emphasis, sizing, label, tint override, widget, fills.
// Reordering the fields of BrandButtonTreatment would silently swap the last two flags here and in
// the two functions below.
BrandButtonTreatment BrandButtonTreatment::prominent(BrandButtonSizing sizing, BrandButtonLabel label) {
    return {BrandButtonEmphasis::prominent, sizing, label, std::nullopt, false, false};
}

BrandButtonTreatment BrandButtonTreatment::secondary(BrandButtonSizing sizing, BrandButtonLabel label) {
    return {BrandButtonEmphasis::secondary, sizing, label, std::nullopt, false, false};
}

BrandButtonTreatment BrandButtonTreatment::destructive() {
    return {BrandButtonEmphasis::destructive, BrandButtonSizing::app, BrandButtonLabel::text, std::nullopt, false, false};
}

// Only the primary kind becomes prominent; secondary, icon and tile all take the secondary
// emphasis and differ by label and fill. Sizing is reference for each kind, which
// brandButtonLook() uses whenever the density is not compact.
BrandButtonTreatment WidgetButtonStyle::treatment() const {
    BrandButtonTreatment t;
    t.emphasis = kind == Kind::primary ? BrandButtonEmphasis::prominent : BrandButtonEmphasis::secondary;
    t.sizing = BrandButtonSizing::reference;
    t.label = kind == Kind::icon ? BrandButtonLabel::icon
              : kind == Kind::tile ? BrandButtonLabel::iconAndText
                                   : BrandButtonLabel::text;
    t.tintOverride = tint;
    t.widget = true;
    t.fills = kind == Kind::tile;
    return t;
}

// Pure calculation: the result depends on the arguments alone. The order matters in one place,
// since the text colour must be settled before the fill that is adjusted to it.
BrandButtonLook brandButtonLook(const BrandButtonTreatment& t, const BrandButtonConditions& c, const DesignTheme& theme,
                                double glyphScale) {
    BrandButtonLook look;
    const Column size = column(c.controlSize);
    const bool compact = theme.density == DesignDensity::compact;
    const bool ovalyn = theme.controlAppearance == DesignControlAppearance::ovalyn;
    const bool widgetCompact = t.widget && compact;
    // An override replaces the emphasis colour wherever tint is used below: secondary text, solid
    // fills and borders.
    const QColor tint = t.tintOverride.value_or(t.emphasis == BrandButtonEmphasis::prominent   ? theme.accent
                                                : t.emphasis == BrandButtonEmphasis::secondary ? theme.secondary
                                                                                               : theme.danger);

    // The compact widget test comes first because widget treatments also carry reference sizing.
    // At the small size a widget gets radius 14 in compact density and 20 otherwise.
    if (widgetCompact) {
        look.cornerRadius = pick(size, 18, 16, 14);
    } else if (t.sizing == BrandButtonSizing::reference) {
        look.cornerRadius = pick(size, 28, 24, 20);
    } else {
        look.cornerRadius = theme.controlRadius;
    }

    // Same precedence as the radius. A small text widget gets 12 by 6 padding in compact density,
    // and 16 by 11 from the reference table otherwise.
    if (widgetCompact) {
        switch (t.label) {
        case BrandButtonLabel::text: look.horizontalPadding = pick(size, 16, 14, 12); break;
        case BrandButtonLabel::iconAndText: look.horizontalPadding = pick(size, 14, 12, 10); break;
        case BrandButtonLabel::icon: look.horizontalPadding = pick(size, 10, 8, 6); break;
        }
        look.verticalPadding = pick(size, 10, 8, 6);
    } else if (t.sizing == BrandButtonSizing::reference) {
        switch (t.label) {
        case BrandButtonLabel::text: look.horizontalPadding = pick(size, 20, 16, 16); break;
        case BrandButtonLabel::iconAndText: look.horizontalPadding = pick(size, 16, 12, 12); break;
        case BrandButtonLabel::icon: look.horizontalPadding = pick(size, 16, 12, 10); break;
        }
        look.verticalPadding = t.label == BrandButtonLabel::text ? pick(size, 18, 14, 11) : pick(size, 16, 12, 10);
    } else {
        // App sizing looks at density only; control size and label kind do not change these
        // paddings.
        look.horizontalPadding = compact ? 14 : 16;
        look.verticalPadding = compact ? 8 : 16;
    }

    // Widgets share the reference paddings but not the reference font, so they are excluded here.
    // The reference font is requested at comfortable density whatever the theme's density is, and
    // does not consult the theme's font provider.
    const bool referenceLook = !t.widget && t.sizing == BrandButtonSizing::reference;
    if (referenceLook) {
        look.font = theme.typography.font(size == Column::small ? DesignTypography::Role::body
                                                                : DesignTypography::Role::action,
                                          DesignDensity::comfortable);
        look.tracking = size == Column::small ? -0.28 : -0.32;
    } else {
        look.font = theme.fontProvider ? theme.fontProvider(DesignTypography::Role::action)
                                       : theme.typography.font(DesignTypography::Role::action, theme.density);
        look.tracking = 0;
    }

    // With the ovalyn appearance, the disabled state is shown by these colours and the fill below,
    // so the opacity further down stays at 1 instead of fading the button as well.
    if (ovalyn && !c.enabled) {
        look.text = theme.tertiaryText;
    } else if (t.emphasis == BrandButtonEmphasis::secondary) {
        look.text = tint;
    } else if (t.widget) {
        look.text = readableColor(theme.onAccent, tint);
    } else {
        look.text = theme.onAccent;
    }

    if (ovalyn && !c.enabled) {
        look.fill = theme.fill;
    } else if (t.emphasis != BrandButtonEmphasis::secondary) {
        // A filled button's title reads at 4.5 to 1 (WCAG AA for text): a
        // light accent (the system blue, a dark theme's brand) darkens as
        // little as it takes under a white title.
        look.fill = tint.alpha() == 255 ? PeloxComponents::readableFillUnder(tint, look.text) : tint;
    } else if (theme.secondaryUsesMaterial && !c.reduceTransparency) {
        look.fill = theme.cardBackground;
        // Scales the alpha instead of setting it, so a card colour that is already translucent
        // stays proportionally so: 1.0 becomes 0.72 and 0.5 becomes 0.36.
        look.fill.setAlphaF(look.fill.alphaF() * 0.72);
        look.materialFill = true;
    } else {
        look.fill = theme.fill;
    }

    // With ovalyn the border stays unset unless contrast is increased, and paintEvent() then skips
    // the stroke. Otherwise there is a tint border, 1 wide or 2 under increased contrast.
    if (ovalyn) {
        if (c.increasedContrast) {
            look.border = tint;
            look.borderWidth = 2;
        }
    } else {
        look.border = tint;
        look.borderWidth = c.increasedContrast ? 2 : 1;
    }

    // Disabled takes precedence over pressed, so the pressed value of 0.8 applies only to an
    // enabled button.
    look.opacity = c.enabled ? (c.pressed ? 0.8 : 1.0) : (ovalyn ? 1.0 : 0.5);
    look.lineLimit = t.widget ? 1 : 0;
    // A fixed width makes minimumSizeHint() refuse to shrink the button. Tiles are exempt because
    // they stretch with their layout.
    look.fixedWidth = t.widget && !t.fills;
    if (t.widget && t.label == BrandButtonLabel::icon) {
        // The frame follows the font scale: 16 in compact density at a scale of 1.5 gives 24.
        look.iconFrame = (compact ? 16 : 20) * glyphScale;
    }
    return look;
}

BrandButton::BrandButton(const QString& text, BrandButtonTreatment treatment, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_treatment(std::move(treatment)) {
    setText(text);
    setObjectName(QStringLiteral("brandButton"));
    setCursor(Qt::PointingHandCursor);
    // Each animated value lands in m_opacity and schedules a repaint; paintEvent() reads it while
    // the button is enabled.
    m_press = new MotionAware(this, PeloxComponents::ThemeAnimation::spring(0.5, 0.85, 0), 1.0, [this](double value) {
        m_opacity = value;
        update();
    });
    // Qt updates the down state before it emits either signal, so one slot can serve both and read
    // isDown() for the direction.
    connect(this, &QAbstractButton::pressed, this, &BrandButton::pressChanged);
    connect(this, &QAbstractButton::released, this, &BrandButton::pressChanged);
    if (m_treatment.fills) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
}

void BrandButton::setTreatment(BrandButtonTreatment treatment) {
    m_treatment = std::move(treatment);
    // Both cases are set explicitly, because the previous treatment may have left the policy at
    // Expanding.
    setSizePolicy(m_treatment.fills ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                  m_treatment.fills ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    updateGeometry();
    update();
}

void BrandButton::setControlSize(ControlSize size) {
    m_controlSize = size;
    updateGeometry();
    update();
}

// Computed afresh on each call, so theme, accessibility and enabled changes need no cache to be
// invalidated.
BrandButtonLook BrandButton::currentLook() const {
    BrandButtonConditions conditions;
    // A widget treatment ignores the size given to setControlSize(); that size is kept and counts
    // again once a non-widget treatment is set.
    conditions.controlSize = m_treatment.widget ? WidgetButtonStyle::controlSize : m_controlSize;
    conditions.enabled = isEnabled();
    conditions.pressed = isDown();
    conditions.increasedContrast = effectiveIncreasedContrast(this);
    conditions.reduceTransparency = effectiveReduceTransparency(this);
    const double glyphScale = PeloxComponents::themeManager(this).fontScale();
    // A zero or negative font scale falls back to 1, which keeps the icon frame from collapsing.
    return brandButtonLook(m_treatment, conditions, designTheme(this), glyphScale > 0 ? glyphScale : 1.0);
}

// The side feeds sizeHint() as well as painting, hence the geometry update. paintEvent() draws the
// glyph only when the label kind is icon.
void BrandButton::setGlyph(const QString& name, double side) {
    m_glyph = name;
    m_glyphSide = side;
    updateGeometry();
    update();
}

// Hands the spring its new target, 0.8 when down and 1.0 when up, instead of writing m_opacity
// directly.
void BrandButton::pressChanged() {
    const BrandButtonLook look = currentLook();
    m_press->setValue(look.opacity);
}

void BrandButton::changeEvent(QEvent* event) {
    Themed<QAbstractButton>::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // The disabled look applies at once.
        m_opacity = currentLook().opacity;
        update();
    }
}

// Content plus padding on both sides. Text 60 wide and 17 high with app sizing at 16 by 16 gives
// 92 by 49.
QSize BrandButton::sizeHint() const {
    const BrandButtonLook look = currentLook();
    QFont font = look.font;
    font.setLetterSpacing(QFont::AbsoluteSpacing, look.tracking);
    const QFontMetricsF metrics(font);
    // The glyph's side wins, then the widget icon frame, then the font height if an icon is set,
    // and 0 when there is nothing to show.
    const double iconSide = !m_glyph.isEmpty() ? m_glyphSide : look.iconFrame.value_or(icon().isNull() ? 0 : metrics.height());
    double content = m_treatment.label == BrandButtonLabel::icon ? iconSide : metrics.horizontalAdvance(text());
    if (m_treatment.label == BrandButtonLabel::iconAndText && !icon().isNull()) {
        // The gap of 6 must match the text offset in paintEvent(), or the title is elided at its
        // own preferred size.
        content += iconSide + 6;
    }
    const double height = std::max(metrics.height(), iconSide);
    // Rounds up, since a fraction lost here could cut off the end of the text.
    return {static_cast<int>(std::ceil(content + 2 * look.horizontalPadding)),
            static_cast<int>(std::ceil(height + 2 * look.verticalPadding))};
}

QSize BrandButton::minimumSizeHint() const {
    const QSize hint = sizeHint();
    // Without a fixed width the button may shrink to a square of its height: a hint of 92 by 49
    // allows 49 by 49. The min keeps a button narrower than it is tall from demanding more than
    // its hint.
    return currentLook().fixedWidth ? hint : QSize(std::min(hint.width(), hint.height()), hint.height());
}

void BrandButton::paintEvent(QPaintEvent*) {
    const BrandButtonLook look = currentLook();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? m_opacity : look.opacity);
    const QRectF frame(rect());
    QPainterPath shape;
    // Limits the radius to half the shorter side, so a radius of 24 on a button 40 high becomes 20
    // and the ends turn into half circles.
    const double radius = std::min(look.cornerRadius, std::min(frame.width(), frame.height()) / 2);
    shape.addRoundedRect(frame, radius, radius);
    painter.fillPath(shape, look.fill);
    if (look.border && look.borderWidth > 0) {
        const double w = look.borderWidth;
        QPen pen(*look.border, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        // A pen is centred on its path, so the path moves in by half the width: a border of 2 is
        // inset by 1 and stays inside the widget.
        painter.drawRoundedRect(frame.adjusted(w / 2, w / 2, -w / 2, -w / 2), radius, radius);
    }
    QFont font = look.font;
    // The same tracking as in sizeHint(), so the text drawn has the width that was measured.
    font.setLetterSpacing(QFont::AbsoluteSpacing, look.tracking);
    painter.setFont(font);
    painter.setPen(look.text);
    const QRectF inner = frame.adjusted(look.horizontalPadding, look.verticalPadding, -look.horizontalPadding,
                                        -look.verticalPadding);
    // The glyph is checked before the icon and ends painting, so it replaces an icon that is also
    // set.
    if (m_treatment.label == BrandButtonLabel::icon && !m_glyph.isEmpty()) {
        DesignGlyph::paint(painter, QRectF(inner.center().x() - m_glyphSide / 2, inner.center().y() - m_glyphSide / 2,
                                           m_glyphSide, m_glyphSide),
                           m_glyph, look.text);
        return;
    }
    // An icon-and-text button without an icon skips this branch and is drawn as centred text
    // below.
    if (m_treatment.label == BrandButtonLabel::icon || (m_treatment.label == BrandButtonLabel::iconAndText && !icon().isNull())) {
        const double side = look.iconFrame.value_or(QFontMetricsF(font).height());
        const QPixmap pixmap = icon().pixmap(QSize(static_cast<int>(side), static_cast<int>(side)), devicePixelRatioF());
        if (m_treatment.label == BrandButtonLabel::icon) {
            painter.drawPixmap(QPointF(inner.center().x() - side / 2, inner.center().y() - side / 2), pixmap);
            return;
        }
        painter.drawPixmap(QPointF(inner.left(), inner.center().y() - side / 2), pixmap);
        const QRectF textArea = inner.adjusted(side + 6, 0, 0, 0);
        painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft,
                         QFontMetricsF(font).elidedText(text(), Qt::ElideRight, textArea.width()));
        return;
    }
    // A line limit of 1 elides the title to the inner width; a limit of 0 lets it wrap at word
    // boundaries.
    const QString shown = look.lineLimit == 1 ? QFontMetricsF(font).elidedText(text(), Qt::ElideRight, inner.width()) : text();
    painter.drawText(inner, Qt::AlignCenter | (look.lineLimit == 1 ? 0 : Qt::TextWordWrap), shown);
}

} // namespace PeloxDesignSystem

#include "moc_ButtonStyles.cpp"
