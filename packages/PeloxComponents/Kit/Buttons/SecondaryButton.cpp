/*
 * Turns a theme and a view model's state into the look of the outlined button. On each look() the
 * widget settles its theme through effectiveTheme, from the one given at construction and the
 * current app theme, and passes it with the view model to secondaryButtonLook. The view model
 * holds the caller's model and a busy flag; performAction has that flag switched around the
 * action, and the look reads it back for the spinner and the colours.
 */
#include "PeloxComponents/Kit/Buttons/SecondaryButton.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitPress.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

namespace PeloxComponents::Kit {

// Hashes the same four fields that operator== compares, so equal models hash equally. has_value()
// goes in separately because value_or gives a missing icon and an empty one the same string,
// although the two models compare unequal.
size_t qHash(const SecondaryButtonModel& model, size_t seed) {
    return qHashMulti(seed, model.title, model.icon.has_value(), model.icon.value_or(QString()), model.isDisabled,
                      model.isLoading);
}

namespace {

// Fixes what the presets share: blue text, no shadow, no glass, and gray text and border when
// disabled. The disabled border does not depend on the border argument, so a preset with a clear
// border still gets a gray one at 0.3 while it cannot act.
SecondaryButtonTheme secondaryPreset(double radius, double horizontal, double vertical, double height, ThemeColor fill,
                                     ThemeColor border, double borderWidth, TextStyle style) {
    return {radius, horizontal, vertical, height, std::move(fill), SystemColors::blue(), std::move(border), borderWidth,
            ThemeColor::clear(), SystemColors::gray(), SystemColors::gray().opacity(0.3), ThemeFont::preferred(style),
            FontWeight::medium, ThemeColor::clear(), 0, QSizeF(), ThemeAnimation::easeInOut(0.15), 0.98, false};
}

} // namespace

SecondaryButtonTheme SecondaryButtonTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const EdgeInsets padding = theme.layout()->buttonPadding();
    return {theme.corners()->medium(),
            padding.leading,
            padding.top,
            theme.buttonSizes()->primaryButtonSize().height(),
            colors->brandPrimary().opacity(0.05),
            colors->brandPrimary(),
            colors->brandPrimary().opacity(0.3),
            1.5,
            ThemeColor::clear(),
            colors->tertiaryText(),
            colors->tertiaryText().opacity(0.3),
            theme.typography()->callout(),
            FontWeight::medium,
            ThemeColor::clear(),
            0,
            QSizeF(),
            theme.animations()->fast(),
            0.98,
            theme.usesGlassEffect()};
}

SecondaryButtonTheme SecondaryButtonTheme::standard() {
    return preset<SecondaryButtonTheme>([] {
        return secondaryPreset(14, 16, 12, 48, ThemeColor::clear(), SystemColors::blue().opacity(0.3), 1.5,
                               TextStyle::callout);
    });
}

// Fill and border are both clear, which leaves just the blue symbol and title while enabled.
SecondaryButtonTheme SecondaryButtonTheme::plain() {
    return preset<SecondaryButtonTheme>([] {
        return secondaryPreset(14, 16, 12, 48, ThemeColor::clear(), ThemeColor::clear(), 0, TextStyle::callout);
    });
}

// Differs from standard() in its border, which is blue at full strength instead of 0.3.
SecondaryButtonTheme SecondaryButtonTheme::prominent() {
    return preset<SecondaryButtonTheme>([] {
        return secondaryPreset(14, 16, 12, 48, ThemeColor::clear(), SystemColors::blue(), 2, TextStyle::callout);
    });
}

// The reverse of standard(): a blue fill at 0.1 and a clear border.
SecondaryButtonTheme SecondaryButtonTheme::tinted() {
    return preset<SecondaryButtonTheme>([] {
        return secondaryPreset(14, 16, 12, 48, SystemColors::blue().opacity(0.1), ThemeColor::clear(), 0,
                               TextStyle::callout);
    });
}

SecondaryButtonTheme SecondaryButtonTheme::large() {
    return preset<SecondaryButtonTheme>([] {
        return secondaryPreset(18, 24, 16, 56, ThemeColor::clear(), SystemColors::blue().opacity(0.3), 1.5,
                               TextStyle::headline);
    });
}

SecondaryButtonViewModel::SecondaryButtonViewModel(SecondaryButtonModel model, KitAction action, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_action(std::move(action)) {}

QCoro::Task<> SecondaryButtonViewModel::performAction() {
    if (m_model.isDisabled || m_isPerformingAction || !m_action) {
        co_return;
    }
    // The setter is passed along so that the busy flag can be switched around the action. While it
    // is true, canPerformAction() is false and the look changes to the spinner and the disabled
    // colours.
    co_await runWhileBusy(this, &SecondaryButtonViewModel::setPerformingAction, m_action);
}

KitLabelLook secondaryButtonLook(const SecondaryButtonTheme& theme, const SecondaryButtonViewModel& viewModel) {
    // Read once, so that text, fill, border and opacity all follow the same answer.
    const bool canAct = viewModel.canPerformAction();
    KitLabelLook look;
    look.showsSpinner = viewModel.showsProgress();
    look.symbol = viewModel.model().icon;
    look.symbolFont = theme.font;
    look.title = viewModel.model().title;
    look.titleFont = theme.font;
    // Must follow the font copy above, which would otherwise overwrite the weight. The symbol
    // keeps the weight that came with the theme's font.
    look.titleFont.weight = theme.fontWeight;
    look.foreground = canAct ? theme.foregroundColor : theme.disabledForegroundColor;
    look.padding = {theme.verticalPadding, theme.horizontalPadding, theme.verticalPadding, theme.horizontalPadding};
    look.minHeight = theme.minHeight;
    look.fillsWidth = true;
    look.background = {theme.usesGlassEffect,
                       true,
                       GlassShape::rect(theme.cornerRadius),
                       canAct ? theme.backgroundColor : theme.disabledBackgroundColor,
                       canAct ? theme.borderColor : theme.disabledBorderColor,
                       theme.shadowColor,
                       theme.shadowRadius,
                       theme.shadowOffset};
    // Comes on top of the disabled colours, so a button that cannot act is both recoloured and
    // dimmed.
    look.opacity = canAct ? 1.0 : 0.6;
    look.pressScale = theme.pressScale;
    return look;
}

// look() goes through pressTracker(), so trackPresses() comes before the first refresh(). Both
// members are already set by then, which look() also needs.
SecondaryButton::SecondaryButton(SecondaryButtonViewModel* viewModel, std::optional<SecondaryButtonTheme> theme,
                                 QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    trackPresses();
    wire(viewModel);
    refresh();
}

// Also hands the current press animation to the tracker, so a theme change reaches presses the
// next time the look is asked for. If the view model has been destroyed, the result is a default
// look.
KitLabelLook SecondaryButton::look() const {
    const SecondaryButtonTheme current = effectiveTheme(m_explicitTheme, theme().theme());
    pressTracker()->setAnimation(current.pressAnimation);
    return m_viewModel ? secondaryButtonLook(current, *m_viewModel) : KitLabelLook{};
}

std::optional<ThemeAnimation> SecondaryButton::changeAnimation() const { return effectiveTheme(m_explicitTheme, theme().theme()).pressAnimation; }

} // namespace PeloxComponents::Kit

#include "moc_SecondaryButton.cpp"
