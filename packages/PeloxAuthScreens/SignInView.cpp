/*
 * Builds the sign-in form, runs password and social sign-ins, and shows their outcome. Loading,
 * success and error are kept in members, and refresh turns them into what the widgets show;
 * setError stores a message and refreshes. Password sign-in runs in m_task and social sign-in in
 * m_socialTask, each guarding the view with a QPointer across its waits. A success only swaps the
 * form for a banner here; leaving the screen is up to the owner.
 */
#include "PeloxAuthScreens/SignInView.h"

#include "PeloxComponents/Kit/Base/KitAction.h"
#include "PeloxComponents/Kit/Buttons/SocialSignInButton.h"
#include "PeloxComponents/Kit/Feedback/MessageView.h"

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthScreens/AuthComponents.h"
#include "platform/Desktop/DesktopOpener.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxAuth {

using PeloxComponents::ColorRole;
using PeloxComponents::FontWeight;
using namespace Symbols::Literals;

namespace {

// Shared by the form and the success banner, so the column keeps its width when one replaces the
// other.
constexpr int formWidth = 340;

// "Don't have an account?" followed by "Sign up", as one link.
class SwitchToSignUpButton : public PeloxComponents::Themed<QPushButton> {
public:
    // The two texts are painted by hand and never set as button text, so the accessible name has
    // to be given explicitly.
    explicit SwitchToSignUpButton(QWidget* parent) : Themed<QPushButton>(parent) {
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(question() + QLatin1Char(' ') + action());
    }

    // Adds both text widths, the gap of 4 and 8 spare: texts of 160 and 60 give 160 + 4 + 60 + 8 =
    // 232. The height adds 16 to the font height, 8 of which paintEvent leaves free above the
    // text. The fonts and the gap must match those in paintEvent.
    QSize sizeHint() const override {
        const QFontMetrics regular(authFont(17));
        const QFontMetrics bold(authFont(17, FontWeight::semibold));
        return {regular.horizontalAdvance(question()) + 4 + bold.horizontalAdvance(action()) + 8,
                regular.height() + 8 + 8};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFont regular = authFont(17);
        const QFont bold = authFont(17, FontWeight::semibold);
        const int first = QFontMetrics(regular).horizontalAdvance(question());
        const int total = first + 4 + QFontMetrics(bold).horizontalAdvance(action());
        const QRect text = rect().adjusted(0, 8, 0, 0);
        // Centres both parts as one line. With a width of 232 and texts of 160 and 60, total is
        // 224, so the question starts at 4 and the action at 4 + 160 + 4 = 168.
        int x = (width() - total) / 2;
        painter.setOpacity(isDown() ? 0.7 : 1.0);
        painter.setFont(regular);
        painter.setPen(theme().color(ColorRole::secondaryText));
        // The extra pixel of width keeps the question's last glyph from being clipped, since
        // drawText clips to its rectangle.
        painter.drawText(QRect(x, text.top(), first + 1, text.height()), Qt::AlignVCenter | Qt::AlignLeft, question());
        x += first + 4;
        painter.setFont(bold);
        painter.setPen(theme().color(ColorRole::brandPrimary));
        painter.drawText(QRect(x, text.top(), width() - x, text.height()), Qt::AlignVCenter | Qt::AlignLeft, action());
    }

private:
    // This class has no Q_OBJECT and thus no translation context of its own, so both strings are
    // looked up under SignInView.
    static QString question() { return SignInView::tr("Don't have an account?"); }
    static QString action() { return SignInView::tr("Sign up"); }
};

QWidget* signInHeader(QWidget* parent) {
    auto* header = new QWidget(parent);
    header->setObjectName(QStringLiteral("auth.header"));
    auto* column = new QVBoxLayout(header);
    // The body layout has no spacing, so this bottom margin makes the gap to the form, and it
    // disappears along with the header on success.
    column->setContentsMargins(0, 0, 0, 32);
    column->setSpacing(8);
    column->addWidget(new AuthSymbol(QString::fromLatin1("person.circle.fill"_symbol), 48, ColorRole::brandPrimary, header),
                      0, Qt::AlignHCenter);
    QFont title = authFont(30, FontWeight::bold);
    column->addWidget(new AuthLabel(SignInView::tr("Welcome back"), title, ColorRole::primaryText, header), 0,
                      Qt::AlignHCenter);
    column->addWidget(
        new AuthLabel(SignInView::tr("Sign in to your account"), authFont(16), ColorRole::secondaryText, header), 0,
        Qt::AlignHCenter);
    return header;
}

} // namespace

SocialSwitches SocialSwitches::from(const AppConfig& config) {
    // Filled by position: Apple, Google, GitHub.
    return {config.appleAuthEnabled, config.googleAuthEnabled, config.githubAuthEnabled};
}

// Optional controls are decided once, here: a link whose action is empty is never created, and the
// social rows need both a switch and a factory. The signals that lead to refresh are connected at
// the end, when the widgets it touches exist.
SignInView::SignInView(SupabaseAuthManager& auth, SignInActions actions, SocialSwitches social,
                       SocialAuthFactory makeSocialAuth, QWidget* parent)
    : QWidget(parent), m_auth(auth), m_actions(std::move(actions)), m_makeSocialAuth(std::move(makeSocialAuth)) {
    setObjectName(QStringLiteral("signInView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 20);
    outer->setSpacing(0);
    // The fixed 40 and the stretch are mirrored below the body, which keeps it centred between the
    // top edge and the footer.
    outer->addSpacing(40);
    outer->addStretch(1);

    // Header, success message and form move and fade together.
    m_body = new QWidget(this);
    // Kept as a member because the entrance animation moves the body by changing this layout's top
    // margin.
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(0);
    m_header = signInHeader(m_body);
    m_bodyLayout->addWidget(m_header, 0, Qt::AlignHCenter);

    // The kit's banners: success in place of the form, the failure above
    // the button (a click on it dismisses it).
    using PeloxComponents::Kit::MessageType;
    using PeloxComponents::Kit::MessageView;
    m_success = new MessageView(tr("Welcome back!"), MessageType::success, false, m_body);
    m_success->setObjectName(QStringLiteral("auth.success"));
    m_success->setFixedWidth(formWidth);
    m_success->hide();
    m_bodyLayout->addWidget(m_success, 0, Qt::AlignHCenter);

    m_form = new QWidget(m_body);
    m_form->setFixedWidth(formWidth);
    auto* form = new QVBoxLayout(m_form);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(20);
    auto* emailField = new ModernAuthTextField({tr("Email"), std::nullopt, false, true, false,
                                                AuthTextContentType::username, QStringLiteral("auth.email")},
                                               m_form);
    // Only the inner line edit is kept, as signIn and refresh read its text; the form owns the
    // surrounding field.
    m_email = emailField->input();
    form->addWidget(emailField);
    auto* passwordField = new ModernAuthTextField({tr("Password"), std::nullopt, true, false, false,
                                                   AuthTextContentType::password, QStringLiteral("auth.password")},
                                                  m_form);
    m_password = passwordField->input();
    form->addWidget(passwordField);
    if (m_actions.onForgotPassword) {
        auto* forgot = new AuthTextButton(tr("Forgot password?"), authFont(14, FontWeight::medium),
                                          ColorRole::brandPrimary, m_form);
        forgot->setObjectName(QStringLiteral("auth.forgotPassword"));
        connect(forgot, &QPushButton::clicked, this, [this] { m_actions.onForgotPassword(); });
        form->addWidget(forgot, 0, Qt::AlignRight);
    }
    m_error = new MessageView({}, MessageType::error, false, m_form);
    m_error->setObjectName(QStringLiteral("auth.error"));
    m_error->setToolTip(tr("Click to dismiss"));
    m_error->setCursor(Qt::PointingHandCursor);
    m_error->hide();
    connect(m_error, &MessageView::tapped, this, &SignInView::clearError);
    form->addWidget(m_error);
    m_signIn = new ModernPrimaryButton(tr("Sign In"), m_form);
    m_signIn->setObjectName(QStringLiteral("auth.signIn"));
    m_signIn->setDefault(true);
    form->addWidget(m_signIn);
    connect(m_signIn, &QPushButton::clicked, this, &SignInView::signIn);
    // Return goes through the button's click rather than straight to signIn, so it takes the same
    // path as the mouse. QPushButton::click ignores a disabled button, and signIn checks its
    // conditions again.
    connect(emailField, &ModernAuthTextField::returnPressed, m_signIn, &QPushButton::click);
    connect(passwordField, &ModernAuthTextField::returnPressed, m_signIn, &QPushButton::click);

    // Social rows need the service that runs them.
    if (social.any() && m_makeSocialAuth) {
        auto* divider = new AuthDivider(m_form);
        divider->setContentsMargins(0, 4, 0, 4);
        form->addWidget(divider);
        auto* socialColumn = new QVBoxLayout;
        socialColumn->setSpacing(12);
        // One kit button per enabled provider, in the order Apple, Google,
        // GitHub. The screen owns their view models, so rebuilding the layout
        // never makes a fresh idle button while a sign-in runs.
        const auto addSocial = [&](PeloxComponents::Kit::SocialSignInPlatform platform, const QString& name) {
            using namespace PeloxComponents::Kit;
            // The button's action lasts until the sign-in has ended: startSocial receives the
            // completion, and the action waits for it to be opened. The completion is shared
            // because either side may finish with it first.
            auto action = [self = QPointer(this), platform]() -> QCoro::Task<> {
                if (!self) {
                    co_return;
                }
                auto ended = std::make_shared<KitCompletion>();
                self->startSocial(platform, ended);
                co_await *ended;
            };
            auto* viewModel = new SocialSignInButtonViewModel(platform, action, this);
            auto* button = new SocialSignInButton(viewModel, std::nullopt, m_form);
            button->setObjectName(name);
            socialColumn->addWidget(button);
        };
        if (social.apple) {
            addSocial(PeloxComponents::Kit::SocialSignInPlatform::apple, QStringLiteral("auth.social.apple"));
        }
        if (social.google) {
            addSocial(PeloxComponents::Kit::SocialSignInPlatform::google, QStringLiteral("auth.social.google"));
        }
        if (social.github) {
            addSocial(PeloxComponents::Kit::SocialSignInPlatform::github, QStringLiteral("auth.social.github"));
        }
        form->addLayout(socialColumn);
    }
    if (m_actions.onSwitchToSignUp) {
        auto* signUp = new SwitchToSignUpButton(m_form);
        signUp->setObjectName(QStringLiteral("auth.switchToSignUp"));
        connect(signUp, &QPushButton::clicked, this, [this] { m_actions.onSwitchToSignUp(); });
        form->addWidget(signUp, 0, Qt::AlignHCenter);
    }
    m_bodyLayout->addWidget(m_form, 0, Qt::AlignHCenter);
    outer->addWidget(m_body, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    outer->addSpacing(40);
    // The addresses are read from the configuration at the click, not copied when the screen is
    // built.
    m_footer = new AuthFooter([this] { openLegalPage(m_auth.config().privacyPolicyURL); },
                              [this] { openLegalPage(m_auth.config().termsOfServiceURL); }, this);
    outer->addWidget(m_footer);

    // Header and form rise 20 points while they fade in; the footer only fades.
    auto* bodyOpacity = new QGraphicsOpacityEffect(m_body);
    m_body->setGraphicsEffect(bodyOpacity);
    auto* footerOpacity = new QGraphicsOpacityEffect(m_footer);
    m_footer->setGraphicsEffect(footerOpacity);
    new Entrance(this, PeloxComponents::ThemeAnimation::spring(0.6, 0.8), 200,
                 [this, bodyOpacity = QPointer(bodyOpacity), footerOpacity = QPointer(footerOpacity)](double p) {
                     // The offset runs against the progress: 20 at p = 0, 10 at p = 0.5 and 0 at p
                     // = 1.
                     const int offset = static_cast<int>(std::lround(20 * (1 - p)));
                     m_bodyLayout->setContentsMargins(0, offset, 0, 0);
                     if (p >= 1.0) {
                         // In place: the widgets draw directly again.
                         m_body->setGraphicsEffect(nullptr);
                         m_footer->setGraphicsEffect(nullptr);
                         return;
                     }
                     if (bodyOpacity) {
                         bodyOpacity->setOpacity(p);
                     }
                     if (footerOpacity) {
                         footerOpacity->setOpacity(p);
                     }
                 });

    connect(m_email, &QLineEdit::textChanged, this, &SignInView::refresh);
    connect(m_password, &QLineEdit::textChanged, this, &SignInView::refresh);
    refresh();
}

SignInView::~SignInView() = default;

void SignInView::openLegalPage(const QString& setting) {
    // A setting that yields no page address makes the click do nothing.
    if (const auto url = AppConfig::legalPageURL(setting)) {
        Desktop::openOrOffer(*url, Desktop::pageNotOpened(url->toString()), this);
    }
}

// Creates the service on the first social click and keeps it for later ones. The result is null
// without a factory or when the factory returns nothing; in the latter case the next call tries
// again. Since the connection is made only at creation, an error is not delivered twice.
SocialAuthService* SignInView::socialAuth() {
    if (!m_socialAuth && m_makeSocialAuth) {
        m_socialAuth = m_makeSocialAuth();
        if (m_socialAuth) {
            // A browser sign-in that could not start says why here.
            connect(m_socialAuth.get(), &SocialAuthService::errorChanged, this, [this] {
                // An empty message is skipped, so a service that clears its own error does not
                // wipe one shown by the password sign-in.
                if (m_socialAuth && !m_socialAuth->errorMessage().isEmpty()) {
                    setError(m_socialAuth->errorMessage());
                }
            });
        }
    }
    return m_socialAuth.get();
}

// Whatever happens, ended has to be opened, because the button's action is waiting on it. Without
// a service that is done at once; otherwise the coroutine takes over the duty.
void SignInView::startSocial(PeloxComponents::Kit::SocialSignInPlatform platform,
                             std::shared_ptr<PeloxComponents::Kit::KitCompletion> ended) {
    using PeloxComponents::Kit::KitCompletion;
    using PeloxComponents::Kit::SocialSignInPlatform;
    auto* service = socialAuth();
    if (!service) {
        ended->open();
        return;
    }
    m_socialTask.start([self = QPointer(this), service = QPointer(service), platform,
                        ended](Concurrency::CancellationToken token) -> QCoro::Task<> {
        // Declared before the first return and held for the whole body, since none of the returns
        // below opens the completion itself.
        const KitCompletion::Opener opener(ended);
        if (!service) {
            co_return;
        }
        // Apple and GitHub give no outcome that is read here; their errors reach the screen
        // through the errorChanged connection made in socialAuth. Only the Google call's result is
        // examined directly.
        if (platform == SocialSignInPlatform::apple) {
            co_await service->signInWithApple();
            co_return;
        }
        if (platform == SocialSignInPlatform::github) {
            co_await service->signInWithGitHub();
            co_return;
        }
        auto pending = service->signInWithGoogle();
        auto outcome = co_await std::move(pending);
        if (token.isCancelled() || !self) {
            co_return;
        }
        // A closed browser sign-in is the user's choice, not a failure to show.
        if (!outcome && !outcome.error().is(AuthError::cancelled)) {
            self->setError(outcome.error().description());
        }
    });
}

void SignInView::signIn() {
    // Also covers calls that do not come from the button: a second call during a request, or one
    // with an empty field, changes nothing.
    if (m_isLoading || m_email->text().isEmpty() || m_password->text().isEmpty()) {
        return;
    }
    // Set before setError, whose refresh then shows the loading state and removes the previous
    // error in one step.
    m_isLoading = true;
    setError({});
    // Both texts are copied, so later edits to the fields do not affect the running request.
    m_task.start([self = QPointer(this), email = m_email->text(),
                  password = m_password->text()](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto pending = self->m_auth.client().auth().signInWithPassword(email, password);
        auto result = co_await std::move(pending);
        // Nothing of the view may be touched before this check, as it can be deleted during the
        // wait.
        if (token.isCancelled() || !self) {
            co_return;
        }
        // The screen leaves its loading state whether or not the gate has
        // switched yet, so a gate that is slow to follow never leaves a
        // spinning button behind.
        self->m_isLoading = false;
        if (result) {
            // From here refresh hides the header and the form and shows the success banner
            // instead.
            self->m_showSuccess = true;
            self->refresh();
            co_return;
        }
        const auto description = result.error().description();
        // The case is recognised by the wording of the error, lower-cased first so that "Email not
        // confirmed" matches too. Without a handler for it, the text is shown like any other
        // error.
        if (description.toLower().contains(QStringLiteral("email not confirmed")) &&
            self->m_actions.onEmailVerificationNeeded) {
            // The refresh comes before the handler because the handler may replace this screen;
            // nothing of the view is used after it.
            self->refresh();
            self->m_actions.onEmailVerificationNeeded();
            co_return;
        }
        self->setError(description);
    });
    refresh();
}

void SignInView::clearError() {
    setError({});
}

// Messages are stored here rather than set on the banner directly, because refresh rewrites the
// banner from m_errorMessage on each run. An empty message hides it.
void SignInView::setError(const QString& message) {
    m_errorMessage = message;
    refresh();
}

// Derives the widgets' state from the members and the two fields, so it can be called at any time
// and repeatedly. With an address typed but no password, filled is false and the button is
// inactive and dimmed; loading is passed separately and does not depend on it.
void SignInView::refresh() {
    m_header->setVisible(!m_showSuccess);
    m_form->setVisible(!m_showSuccess);
    m_success->setVisible(m_showSuccess);
    m_error->setMessage(m_errorMessage);
    m_error->setVisible(!m_errorMessage.isEmpty());
    // Emptiness is the plain character count: blanks alone count as filled.
    const bool filled = !m_email->text().isEmpty() && !m_password->text().isEmpty();
    m_signIn->setLoading(m_isLoading);
    m_signIn->setActionEnabled(filled);
    m_signIn->setDimmed(!filled);
    // Sent on each run, including those caused by a keystroke, so listeners should not take it as
    // proof that something changed.
    emit stateChanged();
}

} // namespace PeloxAuth

#include "moc_SignInView.cpp"
