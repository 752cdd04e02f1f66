// A full-width button that starts sign-in with one outside identity
// provider. Its colours are fixed per provider (no theme, no appearance);
// from the moment its action starts until it returns it shows a spinner in
// place of the provider's symbol, is dimmed to 0.5 and takes no taps. The
// screen owns the view model, so rebuilding the screen's layout never makes a
// fresh idle button while a sign-in still runs.
#pragma once

#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QList>

#include <optional>

namespace PeloxComponents::Kit {

enum class SocialSignInPlatform { apple, google, github };

QList<SocialSignInPlatform> allSocialSignInPlatforms();
QString rawValue(SocialSignInPlatform platform);
std::optional<SocialSignInPlatform> socialSignInPlatformFromRawValue(const QString& text);
QString displayName(SocialSignInPlatform platform);
QString iconName(SocialSignInPlatform platform);
ThemeColor foregroundColor(SocialSignInPlatform platform);
ThemeColor backgroundColor(SocialSignInPlatform platform);
// "Sign in with <display name>", translated; also the accessible name.
QString socialSignInTitle(SocialSignInPlatform platform);

struct SocialSignInButtonModel {
    SocialSignInPlatform platform = SocialSignInPlatform::apple;
    bool operator==(const SocialSignInButtonModel&) const = default;
};

struct SocialSignInButtonTheme {
    double cornerRadius = 12;
    double height = 48;
    // Carried with the theme; the content is centred in the full width.
    double horizontalPadding = 16;
    double iconTextSpacing = 8;
    ThemeFont font;
    FontWeight fontWeight = FontWeight::semibold;
    bool usesGlassEffect = false;

    static SocialSignInButtonTheme fromTheme(const Theme& theme);
    static SocialSignInButtonTheme standard();
    static SocialSignInButtonTheme large();
    static SocialSignInButtonTheme compact();
};

class SocialSignInButtonViewModel final : public KitViewModel {
public:
    SocialSignInButtonViewModel(SocialSignInButtonModel model, bool isDisabled, KitAction action,
                                QObject* parent = nullptr);
    SocialSignInButtonViewModel(SocialSignInPlatform platform, KitAction action, QObject* parent = nullptr);

    const SocialSignInButtonModel& model() const { return m_model; }
    bool isLoading() const { return m_isLoading; }
    void setLoading(bool value) { assign(m_isLoading, value); }
    bool isDisabled() const { return m_isDisabled; }
    void setDisabled(bool value) { assign(m_isDisabled, value); }
    bool canPerformAction() const { return !m_isDisabled && !m_isLoading; }

    QCoro::Task<> performAction();

private:
    SocialSignInButtonModel m_model;
    bool m_isLoading = false;
    bool m_isDisabled = false;
    KitAction m_action;
};

KitLabelLook socialSignInButtonLook(const SocialSignInButtonTheme& theme, const SocialSignInButtonViewModel& viewModel);

class SocialSignInButton final : public KitButton {
    Q_OBJECT

public:
    explicit SocialSignInButton(SocialSignInButtonViewModel* viewModel,
                                std::optional<SocialSignInButtonTheme> theme = std::nullopt, QWidget* parent = nullptr);

    // A button with a view model of its own (idle, enabled), owned by the button.
    static SocialSignInButton* create(SocialSignInPlatform platform, KitAction action, QWidget* parent = nullptr);

    SocialSignInButtonViewModel* viewModel() const { return m_viewModel; }
    KitLabelLook look() const override;
    bool canAct() const override { return m_viewModel && m_viewModel->canPerformAction(); }

private:
    QPointer<SocialSignInButtonViewModel> m_viewModel;
    std::optional<SocialSignInButtonTheme> m_explicitTheme;
};

} // namespace PeloxComponents::Kit
