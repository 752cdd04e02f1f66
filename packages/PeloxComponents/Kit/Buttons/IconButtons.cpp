/*
 * Turns the state of two kinds of icon button into a KitLabelLook and runs their actions. Each
 * view model holds the model, the disabled and loading flags and the action. A button's look()
 * resolves its theme and hands it, with the view model, to a free function that picks colours,
 * shape and content. performAction() refuses while disabled, loading or without an action, and
 * otherwise leaves the loading flag to runWhileBusy. That flag then feeds back into the look and
 * into canAct(). A view model must exist before its button, whose constructor reads from it.
 */
#include "PeloxComponents/Kit/Buttons/IconButtons.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitPress.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

namespace PeloxComponents::Kit {

// Parsing walks this list, so a style left out here would still have a raw value but could not be
// read back from it.
QList<IconActionButtonStyle> allIconActionButtonStyles() {
    return {IconActionButtonStyle::filled, IconActionButtonStyle::outlined, IconActionButtonStyle::plain};
}

QString rawValue(IconActionButtonStyle style) {
    switch (style) {
    case IconActionButtonStyle::filled:
        return QStringLiteral("filled");
    case IconActionButtonStyle::outlined:
        return QStringLiteral("outlined");
    case IconActionButtonStyle::plain:
        return QStringLiteral("plain");
    }
    // Reached only by a value outside the enumerators, for example one cast from an integer.
    return {};
}

// Reverses rawValue() by trying each listed style, so the names are written down once. The match
// is exact: "plain" gives a style, while "Plain" and an empty text give nullopt.
std::optional<IconActionButtonStyle> iconActionButtonStyleFromRawValue(const QString& text) {
    for (const IconActionButtonStyle style : allIconActionButtonStyles()) {
        if (rawValue(style) == text) {
            return style;
        }
    }
    return std::nullopt;
}

namespace {

// The values are positional and must follow the field order of IconActionButtonTheme: 12 is the
// corner radius and 0.95 the press scale. Only the fill differs between the presets.
IconActionButtonTheme iconActionPreset(ThemeColor filled) {
    return {12,
            std::move(filled),
            ThemeColor::white(),
            SystemColors::gray().opacity(0.12),
            SystemColors::gray().opacity(0.3),
            SystemColors::label(),
            ThemeAnimation::easeInOut(0.15),
            0.95,
            false};
}

// Starts from the struct's defaults and assigns by name, so the fields not set here, such as
// `font`, `shadowRadius` and `pressAnimation`, are the same in every preset.
IconButtonTheme iconButtonPreset(double size, double radius, double iconSize, ThemeColor fill) {
    IconButtonTheme theme;
    theme.size = size;
    theme.cornerRadius = radius;
    theme.iconSize = iconSize;
    theme.backgroundColor = std::move(fill);
    theme.foregroundColor = ThemeColor::white();
    theme.disabledBackgroundColor = SystemColors::gray().opacity(0.3);
    theme.disabledForegroundColor = SystemColors::gray();
    theme.labelFont = ThemeFont::preferred(TextStyle::caption1);
    theme.shadowColor = ThemeColor::black().opacity(0.1);
    return theme;
}

} // namespace

IconActionButtonTheme IconActionButtonTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    // Positional as well, so a field inserted in the middle of the struct has to be inserted here
    // too. The press scale is fixed, as the theme isn't asked for one.
    return {theme.corners()->medium(),
            colors->buttonPrimary(),
            colors->onButtonPrimary(),
            colors->secondaryBackground(),
            colors->inputBorder(),
            colors->primaryText(),
            theme.animations()->fast(),
            0.95,
            theme.usesGlassEffect()};
}

IconActionButtonTheme IconActionButtonTheme::standard() {
    return preset<IconActionButtonTheme>([] { return iconActionPreset(SystemColors::blue()); });
}

IconActionButtonTheme IconActionButtonTheme::destructive() {
    return preset<IconActionButtonTheme>([] { return iconActionPreset(SystemColors::red()); });
}

IconActionButtonTheme IconActionButtonTheme::success() {
    return preset<IconActionButtonTheme>([] { return iconActionPreset(SystemColors::green()); });
}

IconActionButtonViewModel::IconActionButtonViewModel(IconActionButtonModel model, bool isDisabled, KitAction action,
                                                     QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_isDisabled(isDisabled), m_action(std::move(action)) {}

// Delegates with the disabled flag off. The braces stop after the size, which leaves the
// accessibility label empty, so a button built on this uses the symbol name as its accessible
// name.
IconActionButtonViewModel::IconActionButtonViewModel(QString icon, IconActionButtonStyle style, KitAction action,
                                                     QObject* parent)
    : IconActionButtonViewModel(IconActionButtonModel{std::move(icon), style, 44}, false, std::move(action), parent) {}

QCoro::Task<> IconActionButtonViewModel::performAction() {
    // canPerformAction() covers the two flags but not the action. With an empty action the button
    // looks active, and a tap ends here without showing the spinner.
    if (m_isDisabled || m_isLoading || !m_action) {
        co_return;
    }
    // The setter is passed along so that the flag changes through assign(). While it is set, the
    // guard above turns further calls away.
    co_await runWhileBusy(this, &IconActionButtonViewModel::setLoading, m_action);
}

KitLabelLook iconActionButtonLook(const IconActionButtonTheme& theme, const IconActionButtonViewModel& viewModel) {
    const IconActionButtonModel& model = viewModel.model();
    KitLabelLook look;
    // The default ink serves outlined and plain; filled replaces it with the colour meant to sit
    // on its fill.
    ThemeColor ink = theme.primaryForegroundColor;
    switch (model.style) {
    case IconActionButtonStyle::filled:
        ink = theme.filledForegroundColor;
        // Always a circle, so the theme's corner radius has no effect on this style.
        look.background = {theme.usesGlassEffect, true, GlassShape::circle(), theme.filledBackgroundColor, std::nullopt,
                           ThemeColor::clear(), 0, QSizeF()};
        break;
    case IconActionButtonStyle::outlined:
        look.background = {theme.usesGlassEffect, true, GlassShape::rect(theme.cornerRadius),
                           theme.secondaryBackgroundColor, theme.borderColor, ThemeColor::clear(), 0, QSizeF()};
        break;
    case IconActionButtonStyle::plain:
        // Glass is off here even when the theme asks for it, which keeps a plain button free of
        // any backdrop.
        look.background = {false, true, GlassShape::rect(theme.cornerRadius), ThemeColor::clear(), std::nullopt,
                           ThemeColor::clear(), 0, QSizeF()};
        break;
    }
    look.showsSpinner = viewModel.isLoading();
    look.spinnerScale = 0.7;
    look.symbol = model.icon;
    // The symbol scales with the button: 0.4 of 44 gives 17.6 points.
    look.symbolFont = ThemeFont::system(0.4 * model.size, FontWeight::semibold);
    look.foreground = ink;
    look.width = model.size;
    look.height = model.size;
    // The minimum holds even for smaller models. A size of 32 sets width and height to 32 but
    // keeps the minimum at 44, while the symbol follows the 32 and becomes 12.8 points.
    look.minWidth = 44;
    look.minHeight = 44;
    // Loading dims the button just as disabling does, because canPerformAction() is false in both
    // cases.
    look.opacity = viewModel.canPerformAction() ? 1.0 : 0.5;
    return look;
}

IconActionButton::IconActionButton(IconActionButtonViewModel* viewModel, std::optional<IconActionButtonTheme> theme,
                                   QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    wire(viewModel);
    // Reading the name once is enough, because this view model has no way to replace its model.
    // The pointer is used unchecked, so it must not be null.
    setAccessibleName(viewModel->model().accessibilityLabel.value_or(viewModel->model().icon));
    refresh();
}

IconActionButton* IconActionButton::create(QString icon, IconActionButtonStyle style, double size, KitAction action,
                                           QWidget* parent) {
    // Created without a parent because the button that will own it doesn't exist yet.
    auto* viewModel = new IconActionButtonViewModel({std::move(icon), style, size}, false, std::move(action));
    auto* button = new IconActionButton(viewModel, std::nullopt, parent);
    // Ties the view model's life to the button, which deletes it as a child. Without this nothing
    // would own it.
    viewModel->setParent(button);
    return button;
}

KitLabelLook IconActionButton::look() const {
    // The theme is resolved on every call, not cached. Once the view model is gone an empty look
    // is returned.
    return m_viewModel ? iconActionButtonLook(effectiveTheme(m_explicitTheme, theme().theme()), *m_viewModel)
                       : KitLabelLook{};
}

// Hashes the same fields that operator== compares, so equal models hash alike. The has_value()
// flags keep a missing label apart from an empty one, as both turn into an empty string in
// value_or().
size_t qHash(const IconButtonModel& model, size_t seed) {
    return qHashMulti(seed, model.icon, model.label.has_value(), model.label.value_or(QString()),
                      model.accessibilityIdentifier.has_value(), model.accessibilityIdentifier.value_or(QString()));
}

// Size, corner radius, icon size, font and press scale aren't taken from the theme and keep the
// struct's defaults, so a themed button is 44 wide with a radius of 22.
IconButtonTheme IconButtonTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const ThemeShadow shadow = theme.shadows()->small();
    IconButtonTheme derived;
    derived.backgroundColor = colors->buttonPrimary();
    derived.foregroundColor = colors->onButtonPrimary();
    derived.disabledBackgroundColor = colors->tertiaryBackground();
    derived.disabledForegroundColor = colors->tertiaryText();
    derived.labelFont = theme.typography()->caption();
    derived.shadowColor = shadow.color;
    derived.shadowRadius = shadow.radius;
    // The theme gives the offset as a point; x becomes the width and y the height.
    derived.shadowOffset = QSizeF(shadow.offset.x(), shadow.offset.y());
    derived.pressAnimation = theme.animations()->fast();
    derived.usesGlassEffect = theme.usesGlassEffect();
    return derived;
}

// A radius of half the size makes a circle: 22 for 44 here, 16 for 32 in small() and 28 for 56 in
// large().
IconButtonTheme IconButtonTheme::standard() {
    return preset<IconButtonTheme>([] { return iconButtonPreset(44, 22, 18, SystemColors::blue()); });
}

IconButtonTheme IconButtonTheme::small() {
    return preset<IconButtonTheme>([] { return iconButtonPreset(32, 16, 14, SystemColors::blue()); });
}

IconButtonTheme IconButtonTheme::large() {
    return preset<IconButtonTheme>([] { return iconButtonPreset(56, 28, 24, SystemColors::blue()); });
}

// Same size as standard(), but a radius of 12 is less than half of 44, which leaves a rounded
// square.
IconButtonTheme IconButtonTheme::rounded() {
    return preset<IconButtonTheme>([] { return iconButtonPreset(44, 12, 18, SystemColors::blue()); });
}

IconButtonTheme IconButtonTheme::destructive() {
    return preset<IconButtonTheme>([] { return iconButtonPreset(44, 22, 18, SystemColors::red()); });
}

IconButtonViewModel::IconButtonViewModel(IconButtonModel model, bool isDisabled, KitAction action, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_isDisabled(isDisabled), m_action(std::move(action)) {}

IconButtonViewModel::IconButtonViewModel(QString icon, std::optional<QString> label, KitAction action,
                                         QObject* parent)
    : IconButtonViewModel(IconButtonModel{std::move(icon), std::move(label), std::nullopt}, false, std::move(action),
                          parent) {}

QCoro::Task<> IconButtonViewModel::performAction() {
    // Checked again here, so a direct call is held to the same rules as a tap.
    if (m_isDisabled || m_isLoading || !m_action) {
        co_return;
    }
    co_await runWhileBusy(this, &IconButtonViewModel::setLoading, m_action);
}

KitLabelLook iconButtonLook(const IconButtonTheme& theme, const IconButtonViewModel& viewModel) {
    // True while disabled and while loading, so both share the disabled colours. No opacity is
    // set, unlike in iconActionButtonLook().
    const bool dimmed = !viewModel.canPerformAction();
    KitLabelLook look;
    look.showsSpinner = viewModel.isLoading();
    look.spinnerScale = 0.7;
    // Symbol and caption are left empty while loading, so the spinner stands alone.
    if (!look.showsSpinner) {
        look.symbol = viewModel.model().icon;
        look.title = viewModel.model().label.value_or(QString());
    }
    look.symbolFont = theme.font;
    look.titleFont = theme.labelFont;
    look.stacked = true;
    look.spacing = 4;
    look.foreground = dimmed ? theme.disabledForegroundColor : theme.foregroundColor;
    look.width = theme.size;
    look.height = theme.size;
    look.background = {theme.usesGlassEffect, true, GlassShape::rect(theme.cornerRadius),
                       dimmed ? theme.disabledBackgroundColor : theme.backgroundColor, std::nullopt,
                       ThemeColor::clear(), 0, QSizeF()};
    return look;
}

// Buttons without an identifier all share the fallback, so a search by object name can match
// several.
QString iconButtonIdentifier(const IconButtonModel& model) {
    return model.accessibilityIdentifier.value_or(QStringLiteral("icon_button"));
}

IconButton::IconButton(IconButtonViewModel* viewModel, std::optional<IconButtonTheme> theme, QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    // look() uses the press tracker without a null check, so tracking is set up before anything
    // can ask for a look.
    trackPresses();
    wire(viewModel);
    setObjectName(iconButtonIdentifier(viewModel->model()));
    refresh();
}

KitLabelLook IconButton::look() const {
    const IconButtonTheme current = effectiveTheme(m_explicitTheme, theme().theme());
    // Done on each look so that the tracker follows a theme change; it happens even when the view
    // model is gone.
    pressTracker()->setAnimation(current.pressAnimation);
    return m_viewModel ? iconButtonLook(current, *m_viewModel) : KitLabelLook{};
}

} // namespace PeloxComponents::Kit

#include "moc_IconButtons.cpp"
