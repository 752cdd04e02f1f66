/*
 * Maps each sign-in provider to its raw name, display name, symbol and colours, and builds a
 * button from them. socialSignInButtonLook joins these fixed values with a theme, which supplies
 * sizes, font and the glass flag, and with the view model's loading and disabled flags.
 * performAction has the loading flag switched around the action, and the look follows it. The view
 * model comes from the caller, or create() makes one that belongs to the button.
 */
#include "PeloxComponents/Kit/Buttons/SocialSignInButton.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QCoreApplication>

namespace PeloxComponents::Kit {

// The parser below walks this list, so a platform left out here could not be read back from its
// raw name.
QList<SocialSignInPlatform> allSocialSignInPlatforms() {
    return {SocialSignInPlatform::apple, SocialSignInPlatform::google, SocialSignInPlatform::github};
}

// These strings are also what the parser compares against, so changing one changes the text it
// accepts.
QString rawValue(SocialSignInPlatform platform) {
    switch (platform) {
    case SocialSignInPlatform::apple:
        return QStringLiteral("apple");
    case SocialSignInPlatform::google:
        return QStringLiteral("google");
    case SocialSignInPlatform::github:
        return QStringLiteral("github");
    }
    // Reached only by a value outside the enumerators, such as one from a bad cast. With no
    // default case, the compiler can warn when a new enumerator lacks a case.
    return {};
}

// The match is exact and case-sensitive: "github" gives the platform, while the display form
// "GitHub" gives nullopt, as does any other unknown text.
std::optional<SocialSignInPlatform> socialSignInPlatformFromRawValue(const QString& text) {
    for (const SocialSignInPlatform platform : allSocialSignInPlatforms()) {
        if (rawValue(platform) == text) {
            return platform;
        }
    }
    return std::nullopt;
}

QString displayName(SocialSignInPlatform platform) {
    switch (platform) {
    case SocialSignInPlatform::apple:
        return QStringLiteral("Apple");
    case SocialSignInPlatform::google:
        return QStringLiteral("Google");
    case SocialSignInPlatform::github:
        return QStringLiteral("GitHub");
    }
    return {};
}

QString iconName(SocialSignInPlatform platform) {
    switch (platform) {
    case SocialSignInPlatform::apple:
        return QStringLiteral("apple.logo");
    case SocialSignInPlatform::google:
        return QStringLiteral("g.circle.fill");
    case SocialSignInPlatform::github:
        return QStringLiteral("chevron.left.forwardslash.chevron.right");
    }
    return {};
}

// Pairs with backgroundColor(): black on white for google, white on the two dark fills. A new
// platform gets white here unless it is added to the test, so its fill must suit that.
ThemeColor foregroundColor(SocialSignInPlatform platform) {
    return platform == SocialSignInPlatform::google ? ThemeColor::black() : ThemeColor::white();
}

ThemeColor backgroundColor(SocialSignInPlatform platform) {
    switch (platform) {
    case SocialSignInPlatform::apple:
        return ThemeColor::black();
    case SocialSignInPlatform::google:
        return ThemeColor::white();
    case SocialSignInPlatform::github:
        // 0.2 in each channel is 51 of 255, a dark gray slightly lighter than apple's black.
        return ThemeColor(QColor::fromRgbF(0.2f, 0.2f, 0.2f));
    }
    return {};
}

// The name is put in after translation, so a translator can place %1 anywhere in the sentence. The
// provider's name itself is not translated.
QString socialSignInTitle(SocialSignInPlatform platform) {
    return QCoreApplication::translate("SocialSignInButton", "Sign in with %1").arg(displayName(platform));
}

namespace {

// The presets share a gap of 8 between symbol and title, a semibold title and no glass; just the
// sizes and the text style vary.
SocialSignInButtonTheme socialPreset(double radius, double height, double padding, TextStyle style) {
    return {radius, height, padding, 8, ThemeFont::preferred(style), FontWeight::semibold, false};
}

} // namespace

// Glass follows the app theme here. The provider colours are no part of this struct, so an app
// theme cannot change them.
SocialSignInButtonTheme SocialSignInButtonTheme::fromTheme(const Theme& theme) {
    return {theme.corners()->medium(),
            theme.buttonSizes()->primaryButtonSize().height(),
            theme.layout()->buttonPadding().leading,
            theme.layout()->spacingSmall(),
            theme.typography()->headline(),
            FontWeight::semibold,
            theme.usesGlassEffect()};
}

SocialSignInButtonTheme SocialSignInButtonTheme::standard() {
    return preset<SocialSignInButtonTheme>([] { return socialPreset(12, 48, 16, TextStyle::callout); });
}

SocialSignInButtonTheme SocialSignInButtonTheme::large() {
    return preset<SocialSignInButtonTheme>([] { return socialPreset(16, 56, 20, TextStyle::headline); });
}

SocialSignInButtonTheme SocialSignInButtonTheme::compact() {
    return preset<SocialSignInButtonTheme>([] { return socialPreset(10, 44, 12, TextStyle::subheadline); });
}

SocialSignInButtonViewModel::SocialSignInButtonViewModel(SocialSignInButtonModel model, bool isDisabled,
                                                         KitAction action, QObject* parent)
    : KitViewModel(parent), m_model(model), m_isDisabled(isDisabled), m_action(std::move(action)) {}

SocialSignInButtonViewModel::SocialSignInButtonViewModel(SocialSignInPlatform platform, KitAction action,
                                                         QObject* parent)
    : SocialSignInButtonViewModel(SocialSignInButtonModel{platform}, false, std::move(action), parent) {}

// Repeats the canPerformAction() test, so a direct call is refused just as a tap would be. An
// empty action returns before the loading flag is touched, so no spinner appears.
QCoro::Task<> SocialSignInButtonViewModel::performAction() {
    if (m_isDisabled || m_isLoading || !m_action) {
        co_return;
    }
    co_await runWhileBusy(this, &SocialSignInButtonViewModel::setLoading, m_action);
}

KitLabelLook socialSignInButtonLook(const SocialSignInButtonTheme& theme, const SocialSignInButtonViewModel& viewModel) {
    const SocialSignInPlatform platform = viewModel.model().platform;
    KitLabelLook look;
    look.showsSpinner = viewModel.isLoading();
    look.spinnerScale = 0.7;
    look.symbol = iconName(platform);
    // A fixed size, not the theme's font, so the symbol is equally large in compact() and large().
    look.symbolFont = ThemeFont::system(18, FontWeight::medium);
    look.title = socialSignInTitle(platform);
    look.titleFont = theme.font;
    look.titleFont.weight = theme.fontWeight;
    look.foreground = foregroundColor(platform);
    look.spacing = theme.iconTextSpacing;
    look.height = theme.height;
    look.fillsWidth = true;
    std::optional<ThemeColor> border;
    // Google's fill is white and would have no visible edge on a white page. For the other
    // platforms the border stays unset.
    if (platform == SocialSignInPlatform::google) {
        border = SystemColors::gray().opacity(0.3);
    }
    look.background = {theme.usesGlassEffect, true, GlassShape::rect(theme.cornerRadius), backgroundColor(platform),
                       border, ThemeColor::clear(), 0, QSizeF()};
    // Dimming is the one sign of a disabled button, since the provider's colours stay as they are;
    // a loading one also has its spinner.
    look.opacity = viewModel.canPerformAction() ? 1.0 : 0.5;
    return look;
}

// The view model must not be null, because its platform is read here. Setting the accessible name
// once is enough, as the view model offers no way to change its model afterwards.
SocialSignInButton::SocialSignInButton(SocialSignInButtonViewModel* viewModel,
                                       std::optional<SocialSignInButtonTheme> theme, QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    wire(viewModel);
    setAccessibleName(socialSignInTitle(viewModel->model().platform));
    refresh();
}

SocialSignInButton* SocialSignInButton::create(SocialSignInPlatform platform, KitAction action, QWidget* parent) {
    // The button needs a view model to be constructed, so this one starts without a parent and is
    // adopted below. From then on it is deleted together with the button.
    auto* viewModel = new SocialSignInButtonViewModel(platform, std::move(action));
    auto* button = new SocialSignInButton(viewModel, std::nullopt, parent);
    viewModel->setParent(button);
    return button;
}

// A view model owned elsewhere may be destroyed first; the button then falls back to a default
// look.
KitLabelLook SocialSignInButton::look() const {
    return m_viewModel ? socialSignInButtonLook(effectiveTheme(m_explicitTheme, theme().theme()), *m_viewModel)
                       : KitLabelLook{};
}

} // namespace PeloxComponents::Kit

#include "moc_SocialSignInButton.cpp"
