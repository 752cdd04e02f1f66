/*
 * Paints selected widget parts by hand in theme colours and leaves the rest to the Fusion base
 * style. Each of the three overrides tests the element, looks up the theme through the widget
 * being drawn, paints and returns early. A null widget, or an element, option type or state that
 * no branch matches, ends in the QProxyStyle call at the bottom. The painter belongs to the
 * caller, so a branch that changes it does so between save and restore. No theme data is kept
 * between calls, so a repaint uses whatever theme the lookup returns at that moment.
 */
#include "PeloxComponents/Theme/ThemeStyle.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace PeloxComponents {

namespace {

QPainterPath roundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A default button's face, opaque over the window: the primary fill, and
// while the button is disabled that fill faded towards the window as far as
// the theme's disabled opacity fades it. Its title then reads on it at 4.5
// to 1 either way, as the screen check asks of every primary button.
ButtonFace defaultButton(const ResolvedTheme& theme, bool enabled) {
    return readableButtonFace(theme.color(ColorRole::buttonPrimary), theme.color(ColorRole::onButtonPrimary),
                              theme.color(ColorRole::primaryBackground),
                              enabled ? 1.0 : theme.states().disabledOpacity());
}

// The fill and the title come from the same ButtonFace calculation but are fetched separately, for
// the bevel and for the label. Both must be asked with the same enabled state to match each other.
QColor defaultButtonFace(const ResolvedTheme& theme, bool enabled) {
    return defaultButton(theme, enabled).fill;
}

QColor defaultButtonTitle(const ResolvedTheme& theme, bool enabled) {
    return defaultButton(theme, enabled).title;
}

} // namespace

// QProxyStyle takes ownership of the Fusion style created here, so it needs no delete.
ThemeStyle::ThemeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (widget != nullptr && element == PE_PanelLineEdit) {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        // A line edit without a frame reports a line width of 0 and falls through to the base
        // drawing, so it gets no rounded edge.
        if (frame != nullptr && frame->lineWidth > 0) {
            const ResolvedTheme& theme = resolvedTheme(widget);
            const bool focused = option->state & State_HasFocus;
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            // A pen of width 1 is centred on its path, so the half-unit inset keeps the whole
            // stroke inside the rectangle. For a rectangle from 0 to 100 the path runs from 0.5 to
            // 99.5 and the ink covers 0 to 100. The other outlined shapes below use the same
            // inset.
            const QRectF rect = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
            const QPainterPath path = roundedRect(rect, theme.corners().small());
            painter->fillPath(path, theme.color(ColorRole::inputBackground));
            painter->setPen(QPen(theme.color(focused ? ColorRole::inputBorderFocus : ColorRole::inputBorder), 1));
            painter->drawPath(path);
            painter->restore();
            return;
        }
    }
    // Nothing is drawn for the separate frame element, because the panel branch above already
    // strokes the edge and the base style would put a second border over it.
    if (widget != nullptr && element == PE_FrameLineEdit) {
        return;
    }
    if (widget != nullptr && element == PE_PanelButtonTool && (option->state & (State_Raised | State_Sunken | State_On))) {
        // A tool button with a face (not one that only shows on hover) wears
        // the plain button's fill, not Fusion's lightened button colour.
        const ResolvedTheme& theme = resolvedTheme(widget);
        QColor fill = buttonFill(theme);
        // A checked tool button looks the same as a pressed one. The factor 115 divides the
        // colour's HSV value by 1.15, so a value of 230 drops to about 200.
        if (option->state & (State_Sunken | State_On)) {
            fill = fill.darker(115);
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF rect = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        const QPainterPath path = roundedRect(rect, theme.corners().small());
        painter->fillPath(path, fill);
        painter->setPen(QPen(theme.color(ColorRole::separator), 1));
        painter->drawPath(path);
        painter->restore();
        return;
    }
    if (widget != nullptr && element == PE_FrameTabWidget) {
        // The page of a tab widget: the window's own surface inside a hairline
        // edge, never a grey slab of its own.
        const ResolvedTheme& theme = resolvedTheme(widget);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF rect = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        painter->setPen(QPen(theme.color(ColorRole::separator), 1));
        // drawPath also fills with the current brush, so a brush left on the painter by the caller
        // would cover the page if it were not cleared here.
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(roundedRect(rect, theme.corners().small()));
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ThemeStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    if (widget != nullptr && element == CE_HeaderSection) {
        // A table's header: the theme's secondary surface with separator
        // hairlines, where Fusion lightens the button colour into a grey slab.
        const ResolvedTheme& theme = resolvedTheme(widget);
        QColor window = theme.color(ColorRole::primaryBackground);
        window.setAlpha(255);
        painter->save();
        painter->fillRect(option->rect, readableFill(theme.color(ColorRole::secondaryBackground),
                                                     theme.color(ColorRole::primaryText), window));
        painter->setPen(QPen(theme.color(ColorRole::separator), 1));
        const QRect rect = option->rect;
        // Only the bottom and right edges are drawn, so neighbouring sections share one line
        // instead of doubling it. QRect's bottom and right lie inside the rectangle: a section at
        // y 0 with height 24 gets its line at y 23.
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->restore();
        return;
    }
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // Flat buttons keep the base drawing. A whole push button (CE_PushButton) also goes to the
    // base style, which draws it through the bevel and label elements and so comes back to the two
    // branches below.
    if (widget != nullptr && button != nullptr && !(button->features & QStyleOptionButton::Flat)) {
        const ResolvedTheme& theme = resolvedTheme(widget);
        const bool isDefault = button->features & QStyleOptionButton::DefaultButton;
        if (element == CE_PushButtonBevel) {
            const bool enabled = option->state & State_Enabled;
            QColor fill = isDefault ? defaultButtonFace(theme, enabled) : buttonFill(theme);
            if (option->state & State_Sunken) {
                fill = fill.darker(115);
            }
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            // A default button's face is faded already, and stays opaque.
            if (!enabled && !isDefault) {
                // The opacity is set before both the fill and the stroke, so face and edge fade
                // together. The label is a separate element and is not affected.
                painter->setOpacity(theme.states().disabledOpacity());
            }
            const QRectF rect = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
            const QPainterPath path = roundedRect(rect, theme.corners().small());
            painter->fillPath(path, fill);
            if (!isDefault) {
                painter->setPen(QPen(theme.color(ColorRole::separator), 1));
                painter->drawPath(path);
            }
            painter->restore();
            return;
        }
        if (element == CE_PushButtonLabel) {
            // The option is const, so the text colour is changed in a copy. The base style still
            // lays out the text and icon from it.
            QStyleOptionButton label = *button;
            if (isDefault) {
                // Setting a colour without a group writes it to the active, inactive and disabled
                // groups alike. The disabled title must therefore be set after this line, or it
                // would be overwritten.
                label.palette.setColor(QPalette::ButtonText, defaultButtonTitle(theme, true));
                label.palette.setColor(QPalette::Disabled, QPalette::ButtonText, defaultButtonTitle(theme, false));
            } else {
                label.palette.setColor(QPalette::ButtonText, theme.color(ColorRole::primaryText));
            }
            QProxyStyle::drawControl(element, &label, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ThemeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (widget != nullptr && control == CC_ScrollBar && bar != nullptr) {
        const ResolvedTheme& theme = resolvedTheme(widget);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QColor window = theme.color(ColorRole::primaryBackground);
        // With full alpha the fill covers the whole bar, so nothing behind it shows through around
        // the thumb. The groove and the line buttons are not drawn in this branch.
        window.setAlpha(255);
        painter->fillRect(option->rect, window);
        // The thumb is placed by the style's own geometry for this option, so it follows the bar's
        // value and range.
        const QRect slider = subControlRect(control, option, SC_ScrollBarSlider, widget);
        // When maximum equals minimum there is nothing to scroll, and the bar stays an empty strip
        // in the window colour.
        if (slider.isValid() && bar->maximum > bar->minimum) {
            // The sunken state belongs to the bar as a whole, so the active sub-control is tested
            // too. Pressing beside the thumb does not recolour it.
            const bool pressed = (option->activeSubControls & SC_ScrollBarSlider) && (option->state & State_Sunken);
            const bool vertical = bar->orientation == Qt::Vertical;
            // A thumb narrower than the bar, centred across it.
            const QRectF thumb = QRectF(slider).adjusted(vertical ? 3 : 1, vertical ? 1 : 3, vertical ? -3 : -1,
                                                         vertical ? -1 : -3);
            // Half the shorter side gives fully round ends. A vertical slider of 14 by 60 leaves a
            // thumb of 8 by 58 and a radius of 4.
            const double radius = std::min(thumb.width(), thumb.height()) / 2;
            QColor fill = theme.color(pressed ? ColorRole::secondaryText : ColorRole::tertiaryText);
            if (!(option->state & State_Enabled)) {
                // The existing alpha is halved, not replaced, so a translucent colour stays in
                // proportion: 0.6 becomes 0.3.
                fill.setAlphaF(fill.alphaF() * 0.5f);
            }
            painter->fillPath(roundedRect(thumb, radius), fill);
        }
        painter->restore();
        return;
    }
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    // Editable combo boxes are left to the base style. For the others, the current text is not
    // painted here: QComboBox draws it afterwards as a separate label element.
    if (widget != nullptr && control == CC_ComboBox && combo != nullptr && !combo->editable) {
        // Fusion lightens the palette's button colour into a gradient, which
        // in a dark theme is a pale slab under white text: the face is the
        // theme's button fill, as a plain button's, with its arrow in the
        // text colour.
        const ResolvedTheme& theme = resolvedTheme(widget);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (!(option->state & State_Enabled)) {
            // This opacity holds until restore, so the face, the edge and the arrow fade together.
            painter->setOpacity(theme.states().disabledOpacity());
        }
        QColor fill = buttonFill(theme);
        if (option->state & State_Sunken) {
            fill = fill.darker(115);
        }
        const QRectF rect = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        const QPainterPath path = roundedRect(rect, theme.corners().small());
        painter->fillPath(path, fill);
        const bool focused = option->state & State_HasFocus;
        painter->setPen(QPen(theme.color(focused ? ColorRole::inputBorderFocus : ColorRole::separator), 1));
        painter->drawPath(path);
        // Copying into a plain QStyleOption keeps the state, rectangle and palette and drops the
        // combo box fields. The copy can then be narrowed to the arrow's area and recoloured
        // without touching the caller's option.
        QStyleOption arrow = *option;
        arrow.rect = subControlRect(control, option, SC_ComboBoxArrow, widget);
        arrow.palette.setColor(QPalette::ButtonText, theme.color(ColorRole::primaryText));
        arrow.palette.setColor(QPalette::WindowText, theme.color(ColorRole::primaryText));
        QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
        painter->restore();
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace PeloxComponents

#include "moc_ThemeStyle.cpp"
