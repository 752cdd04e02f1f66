/*
 * Describes and runs a text-only link button. look() resolves the theme and passes it, with the
 * view model and the pressed state, to linkButtonLook(), which returns the complete KitLabelLook.
 * Pressing matters to the drawing itself, as it switches the underline, so the button repaints
 * whenever the tracker reports a change. performAction() guards against disabled, busy and empty
 * actions before handing over to runWhileBusy.
 */
#include "PeloxComponents/Kit/Buttons/LinkButton.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitPress.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

namespace PeloxComponents::Kit {

// Covers every field operator== compares; has_value() separates no icon from an empty icon name.
size_t qHash(const LinkButtonModel& model, size_t seed) {
    return qHashMulti(seed, model.title, model.icon.has_value(), model.icon.value_or(QString()), model.isDisabled);
}

namespace {

// Positional, in the field order of LinkButtonTheme. All presets underline on press and keep a
// press scale of 1.0, so they don't shrink.
LinkButtonTheme linkPreset(ThemeColor text, ThemeColor disabled, TextStyle style, FontWeight weight) {
    return {std::move(text), std::move(disabled), ThemeFont::preferred(style), weight, true,
            ThemeAnimation::easeInOut(0.15), 1.0, false};
}

} // namespace

LinkButtonTheme LinkButtonTheme::fromTheme(const Theme& theme) {
    return {theme.colors()->brandPrimary(), theme.colors()->tertiaryText(), theme.typography()->footnote(),
            FontWeight::medium, true, theme.animations()->fast(), 1.0, theme.usesGlassEffect()};
}

LinkButtonTheme LinkButtonTheme::standard() {
    return preset<LinkButtonTheme>(
        [] { return linkPreset(SystemColors::blue(), SystemColors::gray(), TextStyle::footnote, FontWeight::medium); });
}

LinkButtonTheme LinkButtonTheme::prominent() {
    return preset<LinkButtonTheme>(
        [] { return linkPreset(SystemColors::blue(), SystemColors::gray(), TextStyle::callout, FontWeight::semibold); });
}

LinkButtonTheme LinkButtonTheme::destructive() {
    return preset<LinkButtonTheme>([] {
        // The disabled colour is a half-transparent red, not the grey of the other presets, so the
        // button still reads as destructive.
        return linkPreset(SystemColors::red(), SystemColors::red().opacity(0.5), TextStyle::footnote,
                          FontWeight::semibold);
    });
}

LinkButtonTheme LinkButtonTheme::large() {
    return preset<LinkButtonTheme>(
        [] { return linkPreset(SystemColors::blue(), SystemColors::gray(), TextStyle::callout, FontWeight::semibold); });
}

LinkButtonViewModel::LinkButtonViewModel(LinkButtonModel model, KitAction action, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_action(std::move(action)) {}

QCoro::Task<> LinkButtonViewModel::performAction() {
    // An empty action stops here, before the busy flag could dim the button.
    if (m_model.isDisabled || m_isPerformingAction || !m_action) {
        co_return;
    }
    co_await runWhileBusy(this, &LinkButtonViewModel::setPerformingAction, m_action);
}

// The pressed state is a parameter because it lives in the button's tracker, not in the view
// model.
KitLabelLook linkButtonLook(const LinkButtonTheme& theme, const LinkButtonViewModel& viewModel, bool isPressed) {
    const bool canAct = viewModel.canPerformAction();
    KitLabelLook look;
    look.symbol = viewModel.model().icon;
    look.symbolFont = theme.font;
    look.title = viewModel.model().title;
    look.titleFont = theme.font;
    // Only the title takes the theme's weight; the symbol keeps the weight of the font itself.
    look.titleFont.weight = theme.fontWeight;
    look.underlined = isPressed && theme.showsUnderline;
    look.foreground = canAct ? theme.textColor : theme.disabledTextColor;
    look.spacing = 4;
    // Room above and below only, so the text lines up with its surroundings at the sides.
    look.padding = {8, 0, 8, 0};
    look.background = {theme.usesGlassEffect, true, GlassShape::rect(8), ThemeColor::clear(), std::nullopt,
                       ThemeColor::clear(), 0, QSizeF()};
    look.opacity = canAct ? 1.0 : 0.6;
    look.pressScale = theme.pressScale;
    return look;
}

LinkButton::LinkButton(LinkButtonViewModel* viewModel, std::optional<LinkButtonTheme> theme, QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    trackPresses();
    wire(viewModel);
    // A press changes nothing in the view model, so without this connection the underline would
    // have no repaint of its own.
    connect(pressTracker(), &KitPressTracker::pressedChanged, this, [this] { update(); });
    refresh();
}

KitLabelLook LinkButton::look() const {
    const LinkButtonTheme current = effectiveTheme(m_explicitTheme, theme().theme());
    pressTracker()->setAnimation(current.animation);
    return m_viewModel ? linkButtonLook(current, *m_viewModel, pressTracker()->isPressed()) : KitLabelLook{};
}

} // namespace PeloxComponents::Kit

#include "moc_LinkButton.cpp"
