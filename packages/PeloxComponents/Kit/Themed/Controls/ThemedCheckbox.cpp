/*
 * Draws a three-state box with a text block beside it and crossfades the box when its state
 * changes. A click goes to the view model's toggle(), which stores the new state and then reports
 * it; the change signal leads to refresh(), which starts the fade, and paintEvent() draws the old
 * and new looks according to its progress. Colours come from an explicit component theme if there
 * is one, otherwise from the current theme at each use. Box, glyph and size hint are all computed
 * from the same size step, so they stay in proportion.
 */
#include "PeloxComponents/Kit/Themed/Controls/ThemedCheckbox.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

CheckboxState toggled(CheckboxState state) {
    return state == CheckboxState::checked ? CheckboxState::unchecked : CheckboxState::checked;
}

QString checkboxStateText(CheckboxState state) {
    // Free functions have no tr(), so the context is passed by hand; the texts stay literals so
    // that Qt's translation tools can extract them.
    switch (state) {
    case CheckboxState::unchecked:
        return QCoreApplication::translate("ThemedCheckbox", "Unchecked");
    case CheckboxState::checked:
        return QCoreApplication::translate("ThemedCheckbox", "Checked");
    case CheckboxState::indeterminate:
        return QCoreApplication::translate("ThemedCheckbox", "Mixed");
    }
    // Reached only by a value outside the enumerators. Without a default case a compiler can warn
    // when a state is added and not handled.
    return {};
}

ThemedCheckboxTheme ThemedCheckboxTheme::fromTheme(const Theme& theme, Size size) {
    const auto colors = theme.colors();
    // The values are positional and must follow the field order of the struct. Several neighbours
    // are all ThemeColor, so two swapped entries would still compile.
    return {size,
            colors->brandPrimary(),
            ThemeColor::white(),
            colors->inputBorder(),
            colors->inputBackground(),
            theme.states()->disabledOpacity(),
            theme.corners()->small(),
            colors->primaryText(),
            colors->secondaryText(),
            colors->brandPrimary()};
}

ThemedCheckboxTheme ThemedCheckboxTheme::standard() {
    return preset<ThemedCheckboxTheme>([] {
        // Same positional order as in fromTheme(); the opacity of 0.5 and the radius of 4 equal
        // the field defaults.
        return ThemedCheckboxTheme{Size::regular,        SystemColors::accent(), ThemeColor::white(),
                                   SystemColors::secondaryLabel(), ThemeColor::clear(), 0.5,
                                   4,                    SystemColors::label(),  SystemColors::secondaryLabel(),
                                   SystemColors::accent()};
    });
}

namespace {

// Uses the order of the enumerators: compact is 0, regular 1, large 2. Reordering them or
// inserting one would change box and glyph sizes.
int checkboxSizeStep(ThemedCheckboxTheme::Size size) { return static_cast<int>(size); }

} // namespace

double checkboxBoxSide(ThemedCheckboxTheme::Size size) { return 18 + 4 * checkboxSizeStep(size); }

ThemeFont checkboxGlyphFont(ThemedCheckboxTheme::Size size) {
    return ThemeFont::system(11 + 2 * checkboxSizeStep(size), FontWeight::bold);
}

// Being disabled changes only the opacity; fill, border and glyph depend on the state alone. An
// unchecked box leaves the glyph unset, which makes paintBox() skip it.
CheckboxBoxLook checkboxBoxLook(const ThemedCheckboxTheme& theme, CheckboxState state, bool isDisabled) {
    CheckboxBoxLook look;
    switch (state) {
    case CheckboxState::unchecked:
        look.fill = theme.uncheckedBackground;
        look.border = theme.uncheckedBorderColor;
        break;
    case CheckboxState::checked:
        look.fill = theme.checkmarkFillColor;
        look.border = theme.checkmarkFillColor;
        look.glyph = QString::fromLatin1("checkmark"_symbol);
        break;
    case CheckboxState::indeterminate:
        look.fill = theme.checkmarkFillColor;
        look.border = theme.checkmarkFillColor;
        look.glyph = QString::fromLatin1("minus"_symbol);
        break;
    }
    look.opacity = isDisabled ? theme.disabledOpacity : 1.0;
    return look;
}

ThemedCheckboxViewModel::ThemedCheckboxViewModel(ThemedCheckboxModel model, CheckboxState state, OnChange onChange,
                                                 QObject* parent)
    : ThemedViewModel(parent), m_model(std::move(model)), m_state(state), m_onChange(std::move(onChange)) {}

ThemedCheckboxViewModel::ThemedCheckboxViewModel(QString label, CheckboxState state, OnChange onChange, QObject* parent)
    : ThemedCheckboxViewModel(ThemedCheckboxModel{std::move(label)}, state, std::move(onChange), parent) {}

void ThemedCheckboxViewModel::setOnChange(OnChange onChange) {
    // A std::function cannot be compared with another, so this does not go through assign(), which
    // the other setters use.
    changeInPlace([&] { m_onChange = std::move(onChange); });
}

void ThemedCheckboxViewModel::toggle() {
    if (m_model.isDisabled) {
        return;
    }
    // The state is stored before the callback runs, so a callback that reads state() sees the new
    // value. It may also call setState() to reject the change, as nothing here writes the state
    // afterwards.
    assign(m_state, Kit::toggled(m_state));
    if (m_onChange) {
        m_onChange(m_state);
    }
}

ThemedCheckbox::ThemedCheckbox(ThemedCheckboxViewModel* viewModel, ThemedCheckboxTheme::Size size, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_viewModel(viewModel), m_size(size),
      m_shownState(viewModel ? viewModel->state() : CheckboxState::unchecked), m_previousState(m_shownState),
      m_fade(std::make_unique<ControlLookFade>(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    // The base class's own checked flag is not used; the view model holds the state, which has
    // three values. The signal covers keyboard activation as well as the mouse.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_viewModel) {
            m_viewModel->toggle();
        }
    });
    refresh();
}

ThemedCheckbox::ThemedCheckbox(ThemedCheckboxViewModel* viewModel, ThemedCheckboxTheme explicitTheme, QWidget* parent)
    : ThemedCheckbox(viewModel, explicitTheme.size, parent) {
    // The delegated constructor has already refreshed once with derived colours, hence the second
    // refresh. It was given explicitTheme.size because box geometry is computed from m_size, not
    // from the explicit theme.
    m_explicitTheme = std::move(explicitTheme);
    refresh();
}

ThemedCheckbox::ThemedCheckbox(QString label, ThemedBinding<bool> isOn, ThemedCheckboxTheme::Size size, QWidget* parent)
    : ThemedCheckbox(new ThemedCheckboxViewModel(std::move(label),
                                                 isOn.value ? CheckboxState::checked : CheckboxState::unchecked,
                                                 [write = isOn.write](CheckboxState state) {
                                                     if (write) {
                                                         write(state == CheckboxState::checked);
                                                     }
                                                 }),
                     size, parent) {
    // Parented only now, because the widget did not exist while the view model was being created;
    // this hands ownership to the checkbox.
    m_viewModel->setParent(this);
}

// Built anew on every call. An explicit theme wins outright and so does not follow a change of the
// current theme.
ThemedCheckboxTheme ThemedCheckbox::effective() const {
    return m_explicitTheme ? *m_explicitTheme : ThemedCheckboxTheme::fromTheme(theme().theme(), m_size);
}

bool ThemedCheckbox::isFading() const { return m_fade->isRunning(); }

void ThemedCheckbox::refresh() {
    if (!m_viewModel) {
        return;
    }
    setEnabled(!m_viewModel->model().isDisabled);
    setAccessibleName(m_viewModel->model().label);
    setAccessibleDescription(checkboxStateText(m_viewModel->state()));
    // Every change of the state fades the box with the theme's fast animation.
    if (m_viewModel->state() != m_shownState) {
        m_previousState = m_shownState;
        m_shownState = m_viewModel->state();
        m_fade->start(theme().animations().fast());
    }
    // The label, subtitle or icon may have changed, and with them the size hint.
    updateGeometry();
    update();
}

// Used for both measuring and painting, so the space reserved matches what is drawn. Without a
// view model it still carries fonts and colours, but no text.
ControlTextBlock ThemedCheckbox::textBlock() const {
    const ThemedCheckboxTheme current = effective();
    const ColorScheme scheme = theme().colorScheme();
    ControlTextBlock block;
    if (m_viewModel) {
        block.icon = m_viewModel->model().icon;
        block.label = m_viewModel->model().label;
        block.subtitle = m_viewModel->model().subtitle;
    }
    block.labelFont = theme().font(FontRole::body);
    block.subtitleFont = theme().font(FontRole::caption);
    block.iconColor = current.iconColor.resolved(scheme);
    block.labelColor = current.labelColor.resolved(scheme);
    block.subtitleColor = current.subtitleColor.resolved(scheme);
    block.iconGap = theme().layout().spacingSmall();
    return block;
}

// Rounded up so that fractional text sizes are not cut off. With a box of 22, a spacing of 8 and
// text measuring 60.4 by 17, the hint is 91 by 22.
QSize ThemedCheckbox::sizeHint() const {
    const QSizeF texts = textBlock().size();
    const double side = checkboxBoxSide(m_size);
    return {static_cast<int>(std::ceil(side + theme().layout().spacingSmall() + texts.width())),
            static_cast<int>(std::ceil(std::max(side, texts.height())))};
}

// Equal to the size hint, so a layout does not squeeze the label below its measured width.
QSize ThemedCheckbox::minimumSizeHint() const { return sizeHint(); }

void ThemedCheckbox::paintBox(QPainter& painter, const ThemedCheckboxTheme& current, const CheckboxBoxLook& look,
                              double opacity, double glyphScale) const {
    const ColorScheme scheme = theme().colorScheme();
    const double side = checkboxBoxSide(m_size);
    const QRectF box(0, 0, side, side);
    painter.save();
    painter.setOpacity(opacity);
    QPainterPath path;
    path.addRoundedRect(box, current.cornerRadius, current.cornerRadius);
    painter.fillPath(path, look.fill.resolved(scheme));
    // The border is drawn inside the shape.
    const double borderWidth = 1.5;
    QPainterPath inner;
    // A stroke is centred on its path, so the path is inset by half the pen width. For a box of 22
    // the inset is 0.75 and the path 20.5 wide, putting the outer edge of the border exactly on
    // the box. The radius shrinks equally, from 4 to 3.25, and is kept from going negative for
    // nearly square corners.
    const QRectF innerBox = box.adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
    const double innerRadius = std::max(0.0, current.cornerRadius - borderWidth / 2);
    inner.addRoundedRect(innerBox, innerRadius, innerRadius);
    painter.strokePath(inner, QPen(look.border.resolved(scheme), borderWidth));
    if (look.glyph && glyphScale > 0) {
        // The glyph grows from (practically) nothing about the box's centre.
        const int glyphSide = static_cast<int>(std::lround(checkboxGlyphFont(m_size).pointSize));
        painter.translate(box.center());
        painter.scale(std::max(glyphScale, 0.00001), std::max(glyphScale, 0.00001));
        // The origin is now the centre of the box, so the pixmap starts half its side up and to
        // the left: a 13 point glyph spans -6.5 to 6.5.
        painter.drawPixmap(QPointF(-glyphSide / 2.0, -glyphSide / 2.0),
                           Symbols::pixmap(*look.glyph, glyphSide, current.checkmarkGlyphColor.resolved(scheme),
                                           devicePixelRatioF()));
    }
    painter.restore();
}

// The whole widget takes clicks, including the label and any empty space, not just the box.
bool ThemedCheckbox::hitButton(const QPoint& position) const { return rect().contains(position); }

void ThemedCheckbox::paintEvent(QPaintEvent*) {
    if (!m_viewModel) {
        return;
    }
    const ThemedCheckboxTheme current = effective();
    const ColorScheme scheme = theme().colorScheme();
    const CheckboxBoxLook look = checkboxBoxLook(current, m_viewModel->state(), m_viewModel->model().isDisabled);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = checkboxBoxSide(m_size);
    const QRectF box(0, 0, side, side);
    QPainterPath path;
    path.addRoundedRect(box, current.cornerRadius, current.cornerRadius);
    // While fading, the previous look shrinks and fades out under the new one.
    const double progress = m_fade->progress();
    // The old look goes first so that the new one covers it. At progress 0.25 with a disabled
    // opacity of 0.5, the old box is drawn at 0.375 and the new one at 0.125, with glyphs at 0.75
    // and 0.25 of their size.
    if (progress < 1) {
        const CheckboxBoxLook previous = checkboxBoxLook(current, m_previousState, m_viewModel->model().isDisabled);
        paintBox(painter, current, previous, look.opacity * (1 - progress), 1 - progress);
    }
    paintBox(painter, current, look, look.opacity * progress, progress);
    if (hasFocus()) {
        // The focus ring keeps full strength even when the box is dimmed.
        painter.setOpacity(1);
        const QColor ring = theme().states().focusRingColor().resolved(scheme);
        painter.strokePath(path, QPen(ring, theme().states().focusRingWidth()));
    }
    // Replaces the ring's opacity. The texts use the look's opacity directly, so they do not take
    // part in the fade.
    painter.setOpacity(look.opacity);
    textBlock().paint(painter, QPointF(side + theme().layout().spacingSmall(), 0), devicePixelRatioF());
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedCheckbox.cpp"
