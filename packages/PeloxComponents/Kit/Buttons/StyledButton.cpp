/*
 * Draws one button in four styles, where being disabled is itself a style and not a separate flag.
 * styledButtonLook picks a fill and ink pair from the theme by style, adjusts the fill of the
 * strongly coloured styles for legibility, and adds the spinner and dimming from the view model.
 * The widget settles its theme anew on each look(), from the one given at construction and the app
 * theme. performAction has the busy flag switched around the action, which the look then reads.
 */
#include "PeloxComponents/Kit/Buttons/StyledButton.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitPress.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

namespace PeloxComponents::Kit {

// The names double as the parser's table: styledButtonStyleFromRawValue() compares its text with
// these results.
QString rawValue(StyledButtonModel::Style style) {
    switch (style) {
    case StyledButtonModel::Style::primary:
        return QStringLiteral("primary");
    case StyledButtonModel::Style::secondary:
        return QStringLiteral("secondary");
    case StyledButtonModel::Style::disabled:
        return QStringLiteral("disabled");
    case StyledButtonModel::Style::destructive:
        return QStringLiteral("destructive");
    }
    // Only a value outside the four enumerators gets here, and it yields a null string.
    return {};
}

// Case-sensitive, with nullopt for unknown text. The styles are listed by hand, so a new one must
// be added to this loop as well as to rawValue() before it can be read back.
std::optional<StyledButtonModel::Style> styledButtonStyleFromRawValue(const QString& text) {
    using Style = StyledButtonModel::Style;
    for (const Style style : {Style::primary, Style::secondary, Style::disabled, Style::destructive}) {
        if (rawValue(style) == text) {
            return style;
        }
    }
    return std::nullopt;
}

namespace {

// Filled by position: after radius, height and padding come fill and ink pairs for primary,
// secondary, destructive and disabled. That is not the order of the cases in styledButtonLook, so
// take care when adding a colour.
StyledButtonTheme styledPreset(double radius, double pressScale) {
    return {radius,
            48,
            16,
            SystemColors::blue(),
            ThemeColor::white(),
            SystemColors::gray().opacity(0.15),
            SystemColors::label(),
            SystemColors::red(),
            ThemeColor::white(),
            SystemColors::gray().opacity(0.3),
            SystemColors::gray(),
            ThemeFont::preferred(TextStyle::headline),
            FontWeight::semibold,
            ThemeAnimation::easeInOut(0.15),
            pressScale,
            false};
}

} // namespace

// The destructive pair is the error colour with the page's primary background as its ink. Like the
// primary pair, it is only a starting point, since styledButtonLook may still shift the fill.
StyledButtonTheme StyledButtonTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    return {theme.buttonSizes()->buttonCornerRadius(),
            theme.buttonSizes()->primaryButtonSize().height(),
            theme.layout()->buttonPadding().leading,
            colors->buttonPrimary(),
            colors->onButtonPrimary(),
            colors->secondaryBackground(),
            colors->primaryText(),
            colors->error(),
            colors->primaryBackground(),
            colors->tertiaryBackground(),
            colors->tertiaryText(),
            theme.typography()->headline(),
            FontWeight::semibold,
            theme.animations()->fast(),
            0.97,
            theme.usesGlassEffect()};
}

StyledButtonTheme StyledButtonTheme::standard() {
    return preset<StyledButtonTheme>([] { return styledPreset(12, 0.97); });
}

StyledButtonTheme StyledButtonTheme::rounded() {
    return preset<StyledButtonTheme>([] { return styledPreset(24, 0.95); });
}

// A scale of 1.0 keeps the label at full size while pressed; standard() shrinks it to 0.97.
StyledButtonTheme StyledButtonTheme::noPressScale() {
    return preset<StyledButtonTheme>([] { return styledPreset(12, 1.0); });
}

StyledButtonViewModel::StyledButtonViewModel(StyledButtonModel model, KitAction action, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_action(std::move(action)) {}

// Refuses the disabled style, a model marked as loading, a run still in progress and an empty
// action. The busy check keeps a second call from starting the action again while the first is
// awaited.
QCoro::Task<> StyledButtonViewModel::performAction() {
    if (m_model.style == StyledButtonModel::Style::disabled || m_model.isLoading || m_isPerformingAction || !m_action) {
        co_return;
    }
    co_await runWhileBusy(this, &StyledButtonViewModel::setPerformingAction, m_action);
}

KitLabelLook styledButtonLook(const StyledButtonTheme& theme, const StyledButtonViewModel& viewModel) {
    using Style = StyledButtonModel::Style;
    const StyledButtonModel& model = viewModel.model();
    // Both are set by the switch below, which covers the four styles; a value outside them would
    // leave the defaults.
    ThemeColor fill;
    ThemeColor ink;
    switch (model.style) {
    case Style::primary:
        fill = theme.primaryBackground;
        ink = theme.primaryForeground;
        break;
    case Style::secondary:
        fill = theme.secondaryBackground;
        ink = theme.secondaryForeground;
        break;
    case Style::disabled:
        fill = theme.disabledBackground;
        ink = theme.disabledForeground;
        break;
    case Style::destructive:
        fill = theme.destructiveBackground;
        ink = theme.destructiveForeground;
        break;
    }
    // Runs after the switch and before the fill goes into the background. Light and dark are
    // worked out separately because fill and ink can each differ between schemes. The secondary
    // and disabled styles keep the theme's fill unchanged.
    if (model.style == Style::primary || model.style == Style::destructive) {
        // A filled button's title reads on its fill: the fill deepens (or
        // lightens) in each scheme as far as that takes.
        fill = ThemeColor::adaptive(
            readableFillUnder(fill.resolved(ColorScheme::light), ink.resolved(ColorScheme::light)),
            readableFillUnder(fill.resolved(ColorScheme::dark), ink.resolved(ColorScheme::dark)));
    }
    KitLabelLook look;
    look.showsSpinner = viewModel.showsProgress();
    look.symbol = model.icon;
    look.symbolFont = theme.font;
    look.title = model.title;
    look.titleFont = theme.font;
    look.titleFont.weight = theme.fontWeight;
    look.foreground = ink;
    // No vertical padding is needed, since the height is fixed below and does not grow from the
    // content.
    look.padding = {0, theme.horizontalPadding, 0, theme.horizontalPadding};
    look.height = theme.height;
    look.fillsWidth = true;
    look.background = {theme.usesGlassEffect, true, GlassShape::capsule(), fill, std::nullopt, ThemeColor::clear(), 0,
                       QSizeF()};
    // The || binds tighter than the ?:, so either condition alone gives 0.6. A running primary
    // button is dimmed but keeps its own colours, whereas the disabled style also has its own
    // pair.
    look.opacity = model.style == Style::disabled || viewModel.showsProgress() ? 0.6 : 1.0;
    look.pressScale = theme.pressScale;
    return look;
}

// Presses are tracked before the first refresh() because look() goes through pressTracker().
StyledButton::StyledButton(StyledButtonViewModel* viewModel, std::optional<StyledButtonTheme> theme, QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    trackPresses();
    wire(viewModel);
    refresh();
}

StyledButton* StyledButton::create(QString title, StyledButtonModel::Style style, std::optional<QString> icon,
                                   KitAction action, QWidget* parent) {
    // The model gets title, style and icon by position. The view model has no parent yet, as the
    // button that will own it is made on the next line.
    auto* viewModel = new StyledButtonViewModel({std::move(title), style, std::move(icon)}, std::move(action));
    auto* button = new StyledButton(viewModel, std::nullopt, parent);
    // Ties the view model's life to the button, so the caller has just the button to manage.
    viewModel->setParent(button);
    return button;
}

// Asking for the look also updates the tracker's animation, so this const method has a side
// effect. A destroyed view model gives a default look.
KitLabelLook StyledButton::look() const {
    const StyledButtonTheme current = effectiveTheme(m_explicitTheme, theme().theme());
    pressTracker()->setAnimation(current.animation);
    return m_viewModel ? styledButtonLook(current, *m_viewModel) : KitLabelLook{};
}

// Settles the theme again instead of keeping a copy, so it agrees with the animation look() hands
// to the tracker.
std::optional<ThemeAnimation> StyledButton::changeAnimation() const { return effectiveTheme(m_explicitTheme, theme().theme()).animation; }

} // namespace PeloxComponents::Kit

#include "moc_StyledButton.cpp"
