/*
 * Builds the look of the full-width main button and runs its action. The theme comes either from a
 * preset, from the shared theme or from the caller, and effective() resolves it for both look()
 * and changeAnimation(). primaryButtonLook() then combines it with the view model, where one
 * question, whether the button can act, decides ink, fill, shadow and opacity together.
 * performAction() lets one run through at a time by way of the performing flag.
 */
#include "PeloxComponents/Kit/Buttons/PrimaryButton.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitPress.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

namespace PeloxComponents::Kit {

// An icon that is absent and one that is an empty string hash differently thanks to has_value().
size_t qHash(const PrimaryButtonModel& model, size_t seed) {
    return qHashMulti(seed, model.title, model.icon.has_value(), model.icon.value_or(QString()), model.isDisabled,
                      model.isLoading);
}

namespace {

// Takes what varies between the presets; disabled colours, weight, shadow colour and offset,
// animation and press scale are common to all. The list is positional, and with several doubles in
// a row a swapped pair would still compile.
PrimaryButtonTheme primaryPreset(double radius, double horizontal, double vertical, double height, ThemeColor fill,
                                 ThemeColor ink, TextStyle style, double shadowRadius) {
    return {radius,
            horizontal,
            vertical,
            height,
            std::move(fill),
            std::move(ink),
            SystemColors::gray().opacity(0.3),
            SystemColors::gray(),
            ThemeFont::preferred(style),
            FontWeight::semibold,
            ThemeColor::black().opacity(0.1),
            shadowRadius,
            QSizeF(0, 2),
            ThemeAnimation::easeInOut(0.15),
            1.0,
            false};
}

} // namespace

PrimaryButtonTheme PrimaryButtonTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const ThemeShadow shadow = theme.shadows()->small();
    // Only the leading and top insets are used, each for both of its sides. Trailing and bottom
    // values in the theme's padding have no effect.
    const EdgeInsets padding = theme.layout()->buttonPadding();
    return {theme.corners()->medium(),
            padding.leading,
            padding.top,
            theme.buttonSizes()->primaryButtonSize().height(),
            colors->buttonPrimary(),
            colors->onButtonPrimary(),
            colors->tertiaryBackground(),
            colors->tertiaryText(),
            theme.typography()->callout(),
            FontWeight::semibold,
            shadow.color,
            shadow.radius,
            QSizeF(shadow.offset.x(), shadow.offset.y()),
            theme.animations()->fast(),
            1.0,
            theme.usesGlassEffect()};
}

PrimaryButtonTheme PrimaryButtonTheme::standard() {
    return preset<PrimaryButtonTheme>([] {
        return primaryPreset(14, 16, 12, 48, SystemColors::blue(), ThemeColor::white(), TextStyle::callout, 4);
    });
}

PrimaryButtonTheme PrimaryButtonTheme::destructive() {
    return preset<PrimaryButtonTheme>([] {
        return primaryPreset(14, 16, 12, 48, SystemColors::red(), ThemeColor::white(), TextStyle::callout, 4);
    });
}

PrimaryButtonTheme PrimaryButtonTheme::transparent() {
    return preset<PrimaryButtonTheme>([] {
        // With no fill the ink has to carry the colour, so it is blue instead of white, and the
        // shadow radius is 0.
        return primaryPreset(14, 16, 12, 48, ThemeColor::clear(), SystemColors::blue(), TextStyle::callout, 0);
    });
}

PrimaryButtonTheme PrimaryButtonTheme::large() {
    return preset<PrimaryButtonTheme>([] {
        return primaryPreset(18, 24, 16, 56, SystemColors::blue(), ThemeColor::white(), TextStyle::headline, 4);
    });
}

PrimaryButtonViewModel::PrimaryButtonViewModel(PrimaryButtonModel model, KitAction action, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_action(std::move(action)) {}

// Only the title is given; the model's other fields keep their defaults.
PrimaryButtonViewModel::PrimaryButtonViewModel(QString title, KitAction action, QObject* parent)
    : PrimaryButtonViewModel(PrimaryButtonModel{std::move(title)}, std::move(action), parent) {}

QCoro::Task<> PrimaryButtonViewModel::performAction() {
    // Returning before runWhileBusy means that a refused call never touches the performing flag.
    if (m_model.isDisabled || m_isPerformingAction || !m_action) {
        co_return;
    }
    // Sets the view model's own performing flag, not a field of the model, so the caller's model
    // stays as it was given.
    co_await runWhileBusy(this, &PrimaryButtonViewModel::setPerformingAction, m_action);
}

KitLabelLook primaryButtonLook(const PrimaryButtonTheme& theme, const PrimaryButtonViewModel& viewModel) {
    const bool canAct = viewModel.canPerformAction();
    KitLabelLook look;
    // Asked separately from canAct, since a disabled button is dimmed without having progress to
    // show.
    look.showsSpinner = viewModel.showsProgress();
    look.spinnerScale = 0.8;
    look.symbol = viewModel.model().icon;
    look.symbolFont = theme.font;
    look.title = viewModel.model().title;
    look.titleFont = theme.font;
    // Changes the copy in the look, so the symbol font set above keeps its own weight.
    look.titleFont.weight = theme.fontWeight;
    look.foreground = canAct ? theme.foregroundColor : theme.disabledForegroundColor;
    look.spacing = 8;
    // Top, leading, bottom, trailing: the standard preset gives 12, 16, 12, 16.
    look.padding = {theme.verticalPadding, theme.horizontalPadding, theme.verticalPadding, theme.horizontalPadding};
    look.minHeight = theme.minHeight;
    look.fillsWidth = true;
    // When the button can't act, the shadow is hidden by a clear colour; its radius and offset
    // stay the same in both states.
    look.background = {theme.usesGlassEffect,
                       true,
                       GlassShape::rect(theme.cornerRadius),
                       canAct ? theme.backgroundColor : theme.disabledBackgroundColor,
                       std::nullopt,
                       canAct ? theme.shadowColor : ThemeColor::clear(),
                       theme.shadowRadius,
                       theme.shadowOffset};
    look.opacity = canAct ? 1.0 : 0.6;
    look.pressScale = theme.pressScale;
    return look;
}

PrimaryButton::PrimaryButton(PrimaryButtonViewModel* viewModel, QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel) {
    // Has to come before refresh(), because look() reaches for the press tracker unchecked.
    trackPresses();
    wire(viewModel);
    refresh();
}

PrimaryButton::PrimaryButton(PrimaryButtonViewModel* viewModel, PrimaryButtonTheme theme, QWidget* parent)
    : PrimaryButton(viewModel, parent) {
    m_explicitTheme = std::move(theme);
    // The delegated constructor has already refreshed, but before the explicit theme was stored,
    // so a second refresh is needed to show it.
    refresh();
}

PrimaryButtonTheme PrimaryButton::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

KitLabelLook PrimaryButton::look() const {
    const PrimaryButtonTheme current = effective();
    // Keeps the press animation in step with the theme in force, which may have changed since the
    // last look.
    pressTracker()->setAnimation(current.pressAnimation);
    return m_viewModel ? primaryButtonLook(current, *m_viewModel) : KitLabelLook{};
}

// False once the view model has been destroyed, matching the empty look returned above.
bool PrimaryButton::canAct() const { return m_viewModel && m_viewModel->canPerformAction(); }

// Changes of state use the same timing as presses, read afresh from the resolved theme.
std::optional<ThemeAnimation> PrimaryButton::changeAnimation() const { return effective().pressAnimation; }

} // namespace PeloxComponents::Kit

#include "moc_PrimaryButton.cpp"
