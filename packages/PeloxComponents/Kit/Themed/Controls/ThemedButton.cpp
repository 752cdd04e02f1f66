/*
 * Turns a button's model, component theme and busy state into a label look, and runs its action as
 * a coroutine. The presets choose a variant and a size; themedButtonLook() resolves them against
 * the current theme, so no colour is stored in the button. State lives in the view model, which
 * performAction() guards against disabled, busy and empty-action cases, while canAct() gives the
 * widget its own answer about clicks. The convenience constructors wrap a plain function as a
 * coroutine action and make the button own the view model they create.
 */
#include "PeloxComponents/Kit/Themed/Controls/ThemedButton.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitPress.h"
#include "PeloxComponents/Kit/Themed/Controls/ControlSupport.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

namespace PeloxComponents::Kit {

namespace {

ThemedButtonTheme buttonPreset(ThemedButtonTheme::Variant variant, ThemedButtonTheme::Size size) {
    return {variant, size};
}

using ButtonVariant = ThemedButtonTheme::Variant;

} // namespace

// Gives the same primary, medium pair as primary(), which also matches the field defaults of the
// struct.
ThemedButtonTheme ThemedButtonTheme::defaultTheme() {
    return preset<ThemedButtonTheme>([] { return buttonPreset(ButtonVariant::primary, Size::medium); });
}
ThemedButtonTheme ThemedButtonTheme::primary() {
    return preset<ThemedButtonTheme>([] { return buttonPreset(ButtonVariant::primary, Size::medium); });
}
ThemedButtonTheme ThemedButtonTheme::secondary() {
    return preset<ThemedButtonTheme>([] { return buttonPreset(ButtonVariant::secondary, Size::medium); });
}
ThemedButtonTheme ThemedButtonTheme::tertiary() {
    return preset<ThemedButtonTheme>([] { return buttonPreset(ButtonVariant::tertiary, Size::medium); });
}
ThemedButtonTheme ThemedButtonTheme::destructive() {
    return preset<ThemedButtonTheme>([] { return buttonPreset(ButtonVariant::destructive, Size::medium); });
}
ThemedButtonTheme ThemedButtonTheme::ghost() {
    return preset<ThemedButtonTheme>([] { return buttonPreset(ButtonVariant::ghost, Size::medium); });
}
// The size presets stay on the primary variant; only the size differs from the default.
ThemedButtonTheme ThemedButtonTheme::small() {
    return preset<ThemedButtonTheme>([] { return buttonPreset(ButtonVariant::primary, Size::small); });
}
ThemedButtonTheme ThemedButtonTheme::large() {
    return preset<ThemedButtonTheme>([] { return buttonPreset(ButtonVariant::primary, Size::large); });
}
ThemedButtonTheme ThemedButtonTheme::prominent() {
    return preset<ThemedButtonTheme>([] { return buttonPreset(ButtonVariant::primary, Size::large); });
}
// The only preset here that departs from the default in both variant and size.
ThemedButtonTheme ThemedButtonTheme::subtle() {
    return preset<ThemedButtonTheme>([] { return buttonPreset(ButtonVariant::secondary, Size::small); });
}

ThemedButtonViewModel::ThemedButtonViewModel(ThemedButtonModel model, KitAction action, QObject* parent)
    : ThemedViewModel(parent), m_model(std::move(model)), m_action(std::move(action)) {}

ThemedButtonViewModel::ThemedButtonViewModel(QString title, KitAction action, QObject* parent)
    : ThemedButtonViewModel(ThemedButtonModel{std::move(title)}, std::move(action), parent) {}

// withIcon() takes the icon first, while ThemedButtonModel holds the title first. Both arguments
// are strings, so a swapped pair would compile and show the symbol's name as the title.
ThemedButtonViewModel::ThemedButtonViewModel(QString icon, QString title, KitAction action, QObject* parent)
    : ThemedButtonViewModel(ThemedButtonModel::withIcon(std::move(icon), std::move(title)), std::move(action), parent) {}

// The caller owns the returned object when parent is null.
ThemedButtonViewModel* ThemedButtonViewModel::destructive(QString title, KitAction action, QObject* parent) {
    return new ThemedButtonViewModel(ThemedButtonModel::destructive(std::move(title)), std::move(action), parent);
}

void ThemedButtonViewModel::setAction(KitAction action) {
    // Callbacks have no equality: every assignment tells the views.
    changeInPlace([&] { m_action = std::move(action); });
}

// QCoro tasks start at the call, not at the first await, so the guard is evaluated immediately. An
// empty action ends here without ever showing the spinner.
QCoro::Task<> ThemedButtonViewModel::performAction() {
    if (m_isPerformingAction || m_model.isDisabled || !m_action) {
        co_return;
    }
    // The setter is handed over rather than the field, so changes of the busy flag go through
    // assign() like other changes to the view model.
    co_await runWhileBusy(this, &ThemedButtonViewModel::setPerformingAction, m_action);
}

KitAction themedSynchronousAction(std::function<void()> action) {
    // The co_return makes this lambda a coroutine. The captured function belongs to the closure,
    // not to the coroutine frame, so it is read before any suspension; a co_await placed above the
    // call would need the closure kept alive until it resumed.
    return [action = std::move(action)]() -> QCoro::Task<> {
        if (action) {
            action();
        }
        co_return;
    };
}

KitLabelLook themedButtonLook(const ResolvedTheme& theme, const ThemedButtonTheme& buttonTheme,
                              const ThemedButtonViewModel& viewModel, bool pressed) {
    const ThemedButtonModel& model = viewModel.model();
    ThemeColor background = ThemeColor::clear();
    ThemeColor foreground;
    std::optional<ThemeColor> border;
    // Tertiary and ghost leave the background clear, and only secondary and ghost set a border. A
    // new variant needs its own case, or it would keep a default-constructed foreground.
    switch (buttonTheme.variant) {
    case ButtonVariant::primary:
        background = roleColor(theme, ColorRole::buttonPrimary);
        foreground = roleColor(theme, ColorRole::onButtonPrimary);
        break;
    case ButtonVariant::secondary:
        background = roleColor(theme, ColorRole::buttonSecondary);
        foreground = roleColor(theme, ColorRole::primaryText);
        border = roleColor(theme, ColorRole::separator);
        break;
    case ButtonVariant::tertiary:
        foreground = roleColor(theme, ColorRole::brandPrimary);
        break;
    case ButtonVariant::destructive:
        background = roleColor(theme, ColorRole::error);
        foreground = roleColor(theme, ColorRole::primaryBackground);
        break;
    case ButtonVariant::ghost:
        foreground = roleColor(theme, ColorRole::brandPrimary);
        border = roleColor(theme, ColorRole::brandPrimary).opacity(0.3);
        break;
    }
    // Only the background reacts to a press here: with a pressedOpacity of 0.2 the factor passed
    // is 0.8. Text, border and measurements stay the same.
    if (pressed) {
        background = background.opacity(1.0 - theme.states().pressedOpacity());
    }

    // The starting values are those of the medium size, which is why its case below is empty.
    FontWeight weight = FontWeight::semibold;
    double minHeight = 44;
    switch (buttonTheme.size) {
    case ControlSize::small:
        weight = FontWeight::medium;
        minHeight = 32;
        break;
    case ControlSize::medium:
        break;
    case ControlSize::large:
        weight = FontWeight::bold;
        minHeight = 52;
        break;
    }
    const QMarginsF padding = controlPadding(buttonTheme.size);

    KitLabelLook look;
    look.showsSpinner = viewModel.isPerformingAction();
    look.spinnerScale = 0.8;
    look.symbol = model.icon;
    look.title = model.title;
    look.titleFont = roleFont(theme, controlTitleRole(buttonTheme.size), weight);
    // The symbol shares the title's font, so it follows the same size and weight.
    look.symbolFont = look.titleFont;
    look.foreground = foreground;
    look.spacing = theme.layout().spacingSmall();
    // The order here is top, left, bottom, right, while QMarginsF itself is built left first;
    // naming the sides keeps them from being mixed up.
    look.padding = {padding.top(), padding.left(), padding.bottom(), padding.right()};
    look.minHeight = minHeight;
    // Only the large size stretches across the available width.
    look.fillsWidth = buttonTheme.size == ControlSize::large;
    look.background = {theme.theme().usesGlassEffect(),
                       true,
                       GlassShape::rect(controlCornerRadius(buttonTheme.size, theme)),
                       background,
                       border,
                       ThemeColor::clear(),
                       0,
                       QSizeF(0, 0)};
    look.pressScale = theme.states().tapScale();
    // A disabled button is dimmed, as the platform dims its disabled buttons;
    // a busy one shows its spinner instead.
    if (model.isDisabled) {
        look.opacity = theme.states().disabledOpacity();
    }
    return look;
}

ThemedButton::ThemedButton(ThemedButtonViewModel* viewModel, ThemedButtonTheme buttonTheme, QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel), m_buttonTheme(buttonTheme) {
    // look() uses pressTracker() without a null check, so tracking is set up before anything can
    // ask for a look.
    trackPresses();
    wire(viewModel);
    // A repaint is enough, since a press changes no measurement.
    connect(pressTracker(), &KitPressTracker::pressedChanged, this, [this] { update(); });
    refresh();
}

ThemedButton::ThemedButton(QString title, ThemedButtonTheme buttonTheme, std::function<void()> action, QWidget* parent)
    : ThemedButton(new ThemedButtonViewModel(std::move(title), themedSynchronousAction(std::move(action))), buttonTheme,
                   parent) {
    // The view model is created without a parent because the button's base is not yet constructed
    // at that point. From here on the button owns it and deletes it with its other children.
    m_viewModel->setParent(this);
}

ThemedButton::ThemedButton(QString icon, QString title, ThemedButtonTheme buttonTheme, std::function<void()> action,
                           QWidget* parent)
    : ThemedButton(new ThemedButtonViewModel(std::move(icon), std::move(title), themedSynchronousAction(std::move(action))),
                   buttonTheme, parent) {
    m_viewModel->setParent(this);
}

KitLabelLook ThemedButton::look() const {
    // The view model is held by a QPointer, so a host may destroy it before the button; an empty
    // look is then returned.
    if (!m_viewModel) {
        return {};
    }
    // Set on every call, so a switch of theme also changes the speed of the press animation.
    pressTracker()->setAnimation(theme().animations().fast());
    return themedButtonLook(theme(), m_buttonTheme, *m_viewModel, pressTracker()->isPressed());
}

// Does not test for an empty action: such a button still counts as able to act, and
// performAction() returns at once.
bool ThemedButton::canAct() const {
    return m_viewModel && !m_viewModel->model().isDisabled && !m_viewModel->isPerformingAction();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedButton.cpp"
