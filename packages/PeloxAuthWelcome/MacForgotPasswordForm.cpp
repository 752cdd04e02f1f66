/*
 * Builds the reset screen in the constructor and then keeps it in step with three pieces of state:
 * the loading flag, the success text and the error text. Typing writes the address into the shared
 * credentials, and pressing the button reads it back from there for a request that runs as a
 * coroutine owned by m_request. Code that changes the state calls refresh() afterwards, which
 * copies it into the widgets and emits stateChanged().
 */
#include "PeloxAuthWelcome/MacForgotPasswordForm.h"

#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthWelcome/AuthCredentials.h"
#include "PeloxAuthWelcome/DesktopFormParts.h"
#include "platform/Symbols/SymbolLiteral.h"

#include "PeloxAuthDesktop/ThemedAuthComponents.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QPointer>
#include <QVBoxLayout>

namespace PeloxAuth {

using namespace Symbols::Literals;
using namespace PeloxAuthDesktop;
using DesktopFormParts::points;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::FontWeight;

QString MacForgotPasswordForm::sentMessage() {
    return QStringLiteral("Check your email for the reset link!");
}

MacForgotPasswordForm::MacForgotPasswordForm(SupabaseAuthManager& authManager, AuthCredentials& credentials,
                                             std::function<void()> onBack, QWidget* parent)
    : Themed<QWidget>(parent), m_auth(authManager), m_credentials(credentials), m_onBack(std::move(onBack)) {
    setObjectName(QStringLiteral("forgotPasswordForm"));
    const auto& values = theme().layout();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    const int iconSize = QFontMetrics(theme().font(FontRole::title1)).height();
    layout->addWidget(DesktopFormParts::header(DesktopFormParts::symbolBadge("envelope.badge"_symbol, iconSize, 64, this),
                                               tr("Reset Password"), tr("We'll send you a reset link"), this));
    auto* card = new DesktopFormCard(this);
    auto* rows = card->rows();
    rows->setSpacing(points(values.spacingMedium()) + 2);
    m_email = new MacTextField("envelope.fill"_symbol, tr("Email"), card);
    m_email->setObjectName(QStringLiteral("reset.email"));
    // Filled in before textChanged is connected below: that handler calls refresh(), which uses
    // widgets that do not exist yet at this point.
    m_email->setText(m_credentials.email());
    rows->addWidget(m_email);
    m_confirmation = DesktopFormParts::confirmationLine(QStringLiteral("reset.confirmation"), card);
    rows->addWidget(m_confirmation);
    m_error = new MacErrorBanner({}, [this] { dismissError(); }, card);
    m_error->setObjectName(QStringLiteral("reset.error"));
    rows->addWidget(m_error);
    m_submit = new MacPrimaryButton(tr("Send Reset Link"), [this] { sendResetLink(); }, card);
    m_submit->setObjectName(QStringLiteral("reset.submit"));
    rows->addWidget(m_submit);
    auto* back = new ThemedLinkButton(tr("Back to Sign In"), FontRole::caption, FontWeight::medium,
                                      ColorRole::brandPrimary, card, "chevron.left"_symbol);
    back->setObjectName(QStringLiteral("reset.back"));
    connect(back, &QAbstractButton::clicked, this, [this] {
        // Calling an empty std::function throws, so a form made without a callback ignores the
        // click.
        if (m_onBack) {
            m_onBack();
        }
    });
    rows->addSpacing(points(values.spacingSmall()));
    rows->addWidget(back, 0, Qt::AlignHCenter);
    layout->addWidget(card);
    layout->addStretch(1);

    connect(m_email, &MacEntryField::textChanged, this, [this](const QString& text) {
        m_credentials.setEmail(text);
        refresh();
    });
    // Has to come last, since refresh() dereferences the confirmation line, banner and button
    // created above.
    refresh();
}

MacForgotPasswordForm::~MacForgotPasswordForm() = default;

void MacForgotPasswordForm::sendResetLink() {
    // refresh() enables the button by the address alone, so this check is what turns away a second
    // call during a request.
    if (m_isLoading || m_credentials.email().isEmpty()) {
        return;
    }
    m_isLoading = true;
    m_errorMessage.clear();
    m_successMessage.clear();
    refresh();
    // The address is copied into the task, so editing the field during the request does not change
    // what is sent.
    m_request.start([self = QPointer(this), email = m_credentials.email()](Concurrency::CancellationToken token)
                        -> QCoro::Task<> {
        auto request = self->m_auth.sendPasswordReset(email);
        auto outcome = co_await std::move(request);
        // The form may have been destroyed during the wait, so no member is touched until both
        // checks have passed.
        if (token.isCancelled() || !self) {
            co_return;
        }
        self->m_isLoading = false;
        if (outcome) {
            self->m_successMessage = sentMessage();
        } else {
            self->m_errorMessage = outcome.error().description();
        }
        self->refresh();
    });
}

// sendResetLink() clears both texts and its answer sets just one, so there is no success text to
// clear while an error shows.
void MacForgotPasswordForm::dismissError() {
    m_errorMessage.clear();
    refresh();
}

void MacForgotPasswordForm::refresh() {
    DesktopFormParts::setConfirmationText(m_confirmation, m_successMessage);
    m_error->setMessage(m_errorMessage);
    m_error->setVisible(!m_errorMessage.isEmpty());
    m_submit->setLoading(m_isLoading);
    // Only emptiness counts: typing "a" already enables the button, as the form checks no address
    // format.
    m_submit->setEnabled(!m_credentials.email().isEmpty());
    emit stateChanged();
}

} // namespace PeloxAuth

#include "moc_MacForgotPasswordForm.cpp"
