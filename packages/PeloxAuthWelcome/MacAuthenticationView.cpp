/*
 * Swaps the sign-in screens inside one lasting frame: a backdrop, a scroll area over it and a
 * centred column. Every change of screen goes through present(), which the constructor and
 * showMode() call without a fade and handle() calls with the animation authFlowStep() chose.
 * buildScreen() gives each screen callbacks that mostly return to handle() as events, while the
 * shared credentials carry the address from one screen to the next. Provider sign-ins run as tasks
 * beside the screens, so each checks on its return whether the view and the welcome screen still
 * exist.
 */
#include "PeloxAuthWelcome/MacAuthenticationView.h"

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/AuthError.h"
#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthWelcome/AuthBackdrop.h"
#include "PeloxAuthWelcome/AuthCredentials.h"
#include "PeloxAuthWelcome/MacEmailVerificationView.h"
#include "PeloxAuthWelcome/MacForgotPasswordForm.h"
#include "PeloxAuthWelcome/MacSignInForm.h"
#include "PeloxAuthWelcome/MacSignUpForm.h"
#include "PeloxAuthWelcome/MacWelcomeView.h"

#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxDesignSystem/MotionAware.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace PeloxAuth {

// m_config is read from m_services, not from the moved-from parameter, and relies on m_services
// being declared before it. It is a reference, so a configuration passed in must outlive this
// view.
MacAuthenticationView::MacAuthenticationView(SupabaseAuthManager& auth, ProfileService* profile,
                                             AuthenticationServices services, QWidget* parent)
    : Themed<QWidget>(parent), m_auth(auth), m_profile(profile), m_services(std::move(services)),
      m_config(m_services.config != nullptr ? *m_services.config : AppConfig::shared()),
      m_credentials(new AuthCredentials(this)) {
    setObjectName(QStringLiteral("authenticationView"));
    setMinimumSize(minimumContentSize);
    m_backdrop = new AuthBackdrop(this);
    m_backdrop->lower();
    // A window shorter than a screen scrolls the screen instead of cutting it off.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("auth.scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAttribute(Qt::WA_TranslucentBackground);
    scroll->viewport()->setAutoFillBackground(false);
    auto* page = new QWidget(scroll);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(24, 24, 24, 24);
    row->addStretch(1);
    auto* column = new QWidget(page);
    column->setObjectName(QStringLiteral("auth.screenColumn"));
    // The cap works with the stretch factors below. In a 960-point window without a vertical
    // scroll bar, the margins leave 912, the column stops at 420, and the two side stretches share
    // the other 492. In a narrow window the factor of 100 against 1 gives the column nearly all
    // the width.
    column->setMaximumWidth(screenMaxWidth);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_column = new QVBoxLayout(column);
    m_column->setContentsMargins(0, 0, 0, 0);
    row->addWidget(column, 100);
    row->addStretch(1);
    scroll->setWidget(page);
    // setWidget() fills the page; the backdrop must show through.
    page->setAutoFillBackground(false);
    outer->addWidget(scroll);
    // Comes last because present() needs m_column and the credentials.
    present(AuthMode::welcome, std::nullopt);
}

MacAuthenticationView::~MacAuthenticationView() = default;

void MacAuthenticationView::resizeEvent(QResizeEvent* event) {
    Themed<QWidget>::resizeEvent(event);
    // The backdrop is in no layout, so it has to be resized by hand to keep covering the whole
    // view.
    m_backdrop->setGeometry(rect());
}

void MacAuthenticationView::handle(AuthFlowEvent event) {
    const auto step = authFlowStep(m_mode, event);
    if (!step) {
        return;
    }
    // Clearing comes before present(), because the next screen is built from these credentials.
    if (step->clearsCredentials) {
        m_credentials->clear();
    }
    present(step->next, step->animation);
}

void MacAuthenticationView::showMode(AuthMode mode) {
    present(mode, std::nullopt);
}

// Replaces the current screen with a newly built one, fading it in only when an animation is given
// and motion is not reduced. Without a fade the new screen has no graphics effect and is opaque
// from the start.
void MacAuthenticationView::present(AuthMode mode, std::optional<AuthFlowAnimation> animation) {
    if (m_screen) {
        // The request often comes from a button inside the old screen, whose click handler is
        // still running, so the screen can't be deleted here. Hiding it takes it out of the layout
        // at once, and deleteLater() frees it when control is back in the event loop.
        m_screen->hide();
        m_screen->deleteLater();
    }
    // Ends a fade that is still running when screens change quickly. The pointer is null if there
    // was none or if it has already gone, and deleting null does nothing.
    delete m_transition.data();
    m_mode = mode;
    auto* holder = new QWidget(m_column->parentWidget());
    holder->setObjectName(QStringLiteral("auth.screen"));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildScreen(mode, holder));
    m_column->addWidget(holder);
    m_screen = holder;
    if (animation && !PeloxDesignSystem::MotionPolicy::isMotionReduced(this)) {
        const auto& animations = theme().animations();
        const auto curve =
            *animation == AuthFlowAnimation::standardSpring ? animations.spring() : animations.medium();
        auto* effect = new QGraphicsOpacityEffect(holder);
        // Starts transparent before the holder is shown, so the screen doesn't flash at full
        // opacity before the first animated value.
        effect->setOpacity(0);
        holder->setGraphicsEffect(effect);
        m_transition = new PeloxDesignSystem::MotionAware(holder, curve, 0, [holder = QPointer(holder)](double value) {
            if (!holder) {
                return;
            }
            // Removing the effect deletes it, so the settled screen is painted directly. If a
            // spring later swings back below 1, the cast below finds no effect and the value is
            // ignored.
            if (value >= 1.0) {
                holder->setGraphicsEffect(nullptr);
            } else if (auto* fade = qobject_cast<QGraphicsOpacityEffect*>(holder->graphicsEffect())) {
                fade->setOpacity(std::clamp(value, 0.0, 1.0));
            }
        });
        m_transition->setValue(1);
    }
    holder->show();
    // Emitted last, so a listener already finds the new mode in authMode() and the new screen in
    // currentScreen().
    emit modeChanged(mode);
}

QWidget* MacAuthenticationView::buildScreen(AuthMode mode, QWidget* parent) {
    // Makes a callback that sends one fixed event to handle(), for the screens' plain ways out.
    const auto go = [this](AuthFlowEvent event) { return [this, event] { handle(event); }; };
    switch (mode) {
    case AuthMode::welcome: {
        WelcomeActions actions;
        actions.onSignInWithApple = [this] { signInWithApple(); };
        actions.onSignInWithGoogle = [this] { signInWithGoogle(); };
        actions.onEmailVerificationNeeded = [this](const QString& email) {
            // The address must be stored before handle(), which builds the verification screen at
            // once and passes it the stored address. The forgot-password action below keeps the
            // same order.
            m_credentials->setEmail(email);
            handle(AuthFlowEvent::emailVerificationNeeded);
        };
        actions.onForgotPassword = [this](const QString& email) {
            m_credentials->setEmail(email);
            handle(AuthFlowEvent::forgotPassword);
        };
        actions.openUrl = m_services.openUrl;
        auto* welcome = new MacWelcomeView(m_auth, m_config, m_services.makeSocialAuth != nullptr, actions, parent);
        // Kept so that sign-ins ending later can reach this screen. The QPointer turns null when
        // the screen is deleted.
        m_welcome = welcome;
        return welcome;
    }
    case AuthMode::signIn:
        return new MacSignInForm(m_auth, *m_credentials,
                                 {go(AuthFlowEvent::switchToSignUp), go(AuthFlowEvent::forgotPassword),
                                  go(AuthFlowEvent::emailVerificationNeeded), go(AuthFlowEvent::back)},
                                 parent);
    case AuthMode::signUp:
        return new MacSignUpForm(m_auth, m_profile, m_config, *m_credentials,
                                 {go(AuthFlowEvent::switchToSignIn), go(AuthFlowEvent::emailVerificationNeeded),
                                  go(AuthFlowEvent::back), m_services.pickPhotoFile},
                                 parent);
    case AuthMode::forgotPassword:
        return new MacForgotPasswordForm(m_auth, *m_credentials, go(AuthFlowEvent::back), parent);
    case AuthMode::emailVerification:
        // The address as it is now: the screen keeps its own copy.
        return new MacEmailVerificationView(m_auth, m_credentials->email(), go(AuthFlowEvent::back), parent);
    }
    // Reached only for a value outside the listed modes. An empty widget still gives present()
    // something to add to its layout.
    return new QWidget(parent);
}

// Reads the failure from the service after the Apple sign-in has ended. The user's own cancel
// shows nothing, and neither does a failure that arrives once the welcome screen has been deleted.
void MacAuthenticationView::reportSocialFailure(SocialAuthService& service) {
    const auto& error = service.error();
    if (error && !error->is(AuthError::cancelled) && m_welcome) {
        m_welcome->showError(error->description());
    }
}

void MacAuthenticationView::signInWithApple() {
    if (!m_services.makeSocialAuth) {
        return;
    }
    // Each press runs its own sign-in with its own service.
    std::shared_ptr<SocialAuthService> service = m_services.makeSocialAuth();
    if (!service) {
        return;
    }
    ++m_socialRunning;
    // Each sign-in gets its own task owner, so a second press doesn't reuse the first one's. A
    // std::list keeps earlier owners at their addresses as it grows.
    m_appleSignIns.emplace_back();
    m_appleSignIns.back().start(
        [self = QPointer(this), service](Concurrency::CancellationToken token) -> QCoro::Task<> {
            auto signIn = service->signInWithApple();
            co_await std::move(signIn);
            if (token.isCancelled() || !self) {
                co_return;
            }
            --self->m_socialRunning;
            self->reportSocialFailure(*service);
        });
}

void MacAuthenticationView::signInWithGoogle() {
    // Unlike Apple, only one Google sign-in runs at a time; further presses are ignored until the
    // flag is cleared.
    if (!m_services.makeSocialAuth || m_googleRunning) {
        return;
    }
    std::shared_ptr<SocialAuthService> service = m_services.makeSocialAuth();
    if (!service) {
        return;
    }
    ++m_socialRunning;
    // Set only once a service exists. If it were set earlier, a factory returning null would leave
    // the flag on and block every later press.
    m_googleRunning = true;
    if (m_welcome) {
        m_welcome->setSocialBusy(true);
    }
    m_googleSignIn.start([self = QPointer(this), service](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto signIn = service->signInWithGoogle();
        auto outcome = co_await std::move(signIn);
        // Checked before any member is used, because the view may have gone while the browser
        // sign-in was open.
        if (token.isCancelled() || !self) {
            co_return;
        }
        --self->m_socialRunning;
        self->m_googleRunning = false;
        if (self->m_welcome) {
            self->m_welcome->setSocialBusy(false);
            // A closed browser sign-in is the user's choice, not a failure.
            if (!outcome && !outcome.error().is(AuthError::cancelled)) {
                self->m_welcome->showError(outcome.error().description());
            }
        }
    });
}

} // namespace PeloxAuth

#include "moc_MacAuthenticationView.cpp"
