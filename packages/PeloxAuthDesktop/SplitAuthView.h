// The split-panel desktop sign-in screen: a decorative side panel beside a
// form column that shows one of four panels (sign-in, sign-up, password
// reset, e-mail verification), with the legal links at the foot of the
// column. The columns share the window's width equally; the screen asks for
// at least 960 by 640 points and draws edge to edge (flushAuthWindow).
//
// All values and actions live in SplitAuthState; this view binds the themed
// controls to them and plays each switch of panel as a transition under the
// theme's animation named by the state: sign-in and sign-up slide in from the
// trailing edge, the reset panel rises from the bottom, the verification
// panel grows in, each with a fade (no motion under reduce motion).
//
// The view never leaves the sign-in screen itself: a sign-in gate that holds
// it replaces it once the session owner reports a session. Return in a field
// submits nothing. Main thread.
#pragma once

#include "PeloxAuthDesktop/SplitAuthState.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace PeloxAuthDesktop {

class MacErrorBanner;
class MacPrimaryButton;
class MacSecondaryButton;
class MacSecureField;
class MacTextField;

enum class PanelOrder {
    formRight, // side panel on the left, form on the right
    formLeft,  // form on the left, side panel on the right
};

struct SplitAuthOptions {
    // The application's configuration by default.
    const PeloxAuth::AppConfig* config = nullptr;
    SplitAuthServices services;
    // Asks for an image file for the profile photo; nothing when cancelled.
    // The default opens a file dialog.
    std::function<std::optional<QString>(QWidget* parent)> pickPhotoFile;
};

class SplitAuthView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    using LeftPanelBuilder = std::function<QWidget*(QWidget* parent)>;

    // The side panel comes from `leftPanel`, called once, now.
    SplitAuthView(PeloxAuth::SupabaseAuthManager& auth, PeloxAuth::ProfileService* profile, PanelOrder panelOrder,
                  const LeftPanelBuilder& leftPanel, SplitAuthOptions options = {}, QWidget* parent = nullptr);
    // With the default side panel showing the picture `backgroundImageName`.
    SplitAuthView(PeloxAuth::SupabaseAuthManager& auth, PeloxAuth::ProfileService* profile, PanelOrder panelOrder,
                  const QString& backgroundImageName, SplitAuthOptions options = {}, QWidget* parent = nullptr);
    ~SplitAuthView() override;

    SplitAuthState& state() { return *m_state; }
    PeloxAuth::ProfileService* profile() const { return m_state->profile(); }
    PanelOrder panelOrder() const { return m_panelOrder; }
    QWidget* leftPanel() const { return m_leftPanel; }
    QWidget* formColumn() const { return m_formColumn; }
    // The panel of the mode shown now.
    QWidget* currentPanel() const;
    // Whether a switch of panel is still playing.
    bool isTransitioning() const;

    // The sign-up avatar's action: asks for a picture file and keeps its bytes.
    void pickPhoto();

    QSize sizeHint() const override { return {1240, 780}; }

private:
    void build(QWidget* leftPanel);
    QWidget* buildSignInPanel();
    QWidget* buildSignUpPanel();
    QWidget* buildResetPanel();
    QWidget* buildVerificationPanel();
    QWidget* buildLegalFooter();
    void showMode(AuthMode mode, std::optional<ModeAnimation> animation);
    void refresh();

    SplitAuthOptions m_options;
    SplitAuthState* m_state;
    PanelOrder m_panelOrder;
    QWidget* m_leftPanel = nullptr;
    QWidget* m_formColumn = nullptr;
    QWidget* m_modeContent = nullptr;
    QWidget* m_panels[4] = {};
    QPointer<QVariantAnimation> m_transition;

    // Sign-in.
    MacTextField* m_signInEmail = nullptr;
    MacSecureField* m_signInPassword = nullptr;
    MacErrorBanner* m_signInError = nullptr;
    MacPrimaryButton* m_signInSubmit = nullptr;
    // Sign-up.
    QWidget* m_avatar = nullptr;
    MacTextField* m_firstName = nullptr;
    MacTextField* m_lastName = nullptr;
    MacTextField* m_signUpEmail = nullptr;
    MacSecureField* m_signUpPassword = nullptr;
    MacSecureField* m_confirmPassword = nullptr;
    QWidget* m_passwordRules = nullptr;
    QWidget* m_strengthBar = nullptr;
    QList<QWidget*> m_ruleChips;
    MacErrorBanner* m_signUpError = nullptr;
    QWidget* m_signUpNotice = nullptr;
    MacPrimaryButton* m_signUpSubmit = nullptr;
    // Reset.
    MacTextField* m_resetEmail = nullptr;
    QWidget* m_resetSuccess = nullptr;
    MacErrorBanner* m_resetError = nullptr;
    MacPrimaryButton* m_resetSubmit = nullptr;
    // Verification.
    QWidget* m_verifyAddress = nullptr;
    QWidget* m_resendSuccess = nullptr;
    MacErrorBanner* m_resendError = nullptr;
    MacSecondaryButton* m_resend = nullptr;
};

} // namespace PeloxAuthDesktop
