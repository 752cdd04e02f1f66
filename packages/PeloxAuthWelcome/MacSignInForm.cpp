/*
 * Signs a user in with an address and a password typed into a card that moves into place. The
 * fields write through to the shared credentials, and both the button's state and the request read
 * from there, so a handler stores the text before it calls refresh(). performSignIn() is reached
 * from the button and from Return; the answer to its request means success, a handover to the
 * verification step or a message in the banner. refresh() turns the loading flag and the error
 * text into widget state.
 */
#include "PeloxAuthWelcome/MacSignInForm.h"

#include "PeloxAuth/AuthError.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthWelcome/AuthCredentials.h"
#include "PeloxAuthWelcome/DesktopFormParts.h"
#include "PeloxAuthWelcome/EntranceMotion.h"
#include "PeloxAuthWelcome/WelcomeFlowRules.h"
#include "platform/Symbols/SymbolLiteral.h"

#include "PeloxAuthDesktop/ThemedAuthComponents.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace PeloxAuth {

using namespace Symbols::Literals;
using namespace PeloxAuthDesktop;
using DesktopFormParts::points;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::FontWeight;

MacSignInForm::MacSignInForm(SupabaseAuthManager& authManager, AuthCredentials& credentials,
                             SignInFormActions actions, QWidget* parent)
    : Themed<QWidget>(parent), m_auth(authManager), m_credentials(credentials), m_actions(std::move(actions)) {
    setObjectName(QStringLiteral("signInForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(DesktopFormParts::header(DesktopFormParts::symbolBadge("person.circle.fill"_symbol, 52, 0, this),
                                               tr("Welcome Back"), tr("Sign in to continue"), this));

    // The wrapper's layout gives the motion created below something to animate: its top margin
    // pushes the card down.
    auto* wrapper = new QWidget(this);
    m_cardWrapper = new QVBoxLayout(wrapper);
    m_cardWrapper->setContentsMargins(0, 0, 0, 0);
    auto* card = new DesktopFormCard(wrapper);
    m_cardWrapper->addWidget(card);
    auto* rows = card->rows();

    m_email = new MacTextField("envelope.fill"_symbol, tr("Email"), card);
    m_email->setObjectName(QStringLiteral("signIn.email"));
    // Both fields are filled before their textChanged handlers are connected, because those call
    // refresh(), which needs the banner and button made further down.
    m_email->setText(m_credentials.email());
    rows->addWidget(m_email);
    m_password = new MacSecureField("lock.fill"_symbol, tr("Password"), card);
    m_password->setObjectName(QStringLiteral("signIn.password"));
    m_password->setText(m_credentials.password());
    rows->addWidget(m_password);

    auto* forgot = new ThemedLinkButton(tr("Forgot password?"), FontRole::caption, FontWeight::medium,
                                        ColorRole::brandPrimary, card);
    forgot->setObjectName(QStringLiteral("signIn.forgotPassword"));
    connect(forgot, &QAbstractButton::clicked, this, [this] {
        if (!m_isLoading && m_actions.onForgotPassword) {
            m_actions.onForgotPassword();
        }
    });
    rows->addWidget(forgot, 0, Qt::AlignRight);

    m_error = new MacErrorBanner({}, [this] { dismissError(); }, card);
    m_error->setObjectName(QStringLiteral("signIn.error"));
    rows->addWidget(m_error);
    m_submit = new MacPrimaryButton(tr("Sign In"), [this] { performSignIn(); }, card);
    m_submit->setObjectName(QStringLiteral("signIn.submit"));
    rows->addWidget(m_submit);

    // The foot gets the loading state as a function, so it sees the value at the time of the call
    // and not the one at construction.
    const auto foot = DesktopFormParts::addFormFoot(
        layout, wrapper, rows, card, tr("Don't have an account?"), tr("Sign up"), theme(), this,
        [this] { return m_isLoading; },
        [this] {
            if (m_actions.onSwitchToSignUp) {
                m_actions.onSwitchToSignUp();
            }
        },
        [this] {
            if (m_actions.onBack) {
                m_actions.onBack();
            }
        });
    foot.switchLink->setObjectName(QStringLiteral("signIn.switchToSignUp"));
    // refresh() disables these together while a request runs; a further link that must wait
    // belongs in this list.
    m_links = {forgot, foot.switchLink, foot.back};

    connect(m_email, &MacEntryField::textChanged, this, [this](const QString& text) {
        m_credentials.setEmail(text);
        refresh();
    });
    connect(m_password, &MacEntryField::textChanged, this, [this](const QString& text) {
        m_credentials.setPassword(text);
        refresh();
    });
    // Return calls performSignIn() directly, past the button's enabled state, so the validity
    // check there cannot be left to the button.
    connect(m_password, &MacEntryField::returnPressed, this, &MacSignInForm::performSignIn);
    m_entrance = new EntranceMotion(wrapper, 0.1, 20, [this](double offset) {
        m_cardWrapper->setContentsMargins(0, points(offset), 0, 0);
    });
    refresh();
}

MacSignInForm::~MacSignInForm() = default;

void MacSignInForm::performSignIn() {
    if (m_isLoading || !isSignInFormValid(m_credentials.email(), m_credentials.password())) {
        return;
    }
    // Set before the task starts, so a second press or Return during the wait ends at the check
    // above.
    m_isLoading = true;
    m_errorMessage.clear();
    refresh();
    m_request.start([self = QPointer(this), email = m_credentials.email(),
                     password = m_credentials.password()](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto signIn = self->m_auth.client().auth().signInWithPassword(email, password);
        auto result = co_await std::move(signIn);
        // The wait may outlast the form, in which case self is null and nothing of it may be read.
        if (token.isCancelled() || !self) {
            co_return;
        }
        // A success keeps the spinner until the flow is replaced.
        if (result) {
            // Returns without clearing m_isLoading, so the fields stay read-only and the links
            // disabled.
            co_return;
        }
        self->m_isLoading = false;
        const Error error(result.error());
        // Without a verification callback an unconfirmed address falls through to the banner like
        // any other failure.
        if (isUnconfirmedAddress(error) && self->m_actions.onEmailVerificationNeeded) {
            self->refresh();
            // Called after refresh() and as the last step, because the callback may replace this
            // form and self must not be used after that.
            self->m_actions.onEmailVerificationNeeded();
            co_return;
        }
        self->m_errorMessage = error.description();
        self->refresh();
    });
}

void MacSignInForm::dismissError() {
    m_errorMessage.clear();
    refresh();
}

void MacSignInForm::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    m_entrance->start();
}

void MacSignInForm::refresh() {
    m_error->setMessage(m_errorMessage);
    m_error->setVisible(!m_errorMessage.isEmpty());
    m_submit->setLoading(m_isLoading);
    // The same rule as in performSignIn(), so the button and Return accept the same input.
    m_submit->setEnabled(isSignInFormValid(m_credentials.email(), m_credentials.password()));
    // Read-only and not disabled, so the typed text can still be selected during the request.
    m_email->lineEdit()->setReadOnly(m_isLoading);
    m_password->lineEdit()->setReadOnly(m_isLoading);
    for (auto* link : m_links) {
        link->setEnabled(!m_isLoading);
    }
    emit stateChanged();
}

} // namespace PeloxAuth

#include "moc_MacSignInForm.cpp"
