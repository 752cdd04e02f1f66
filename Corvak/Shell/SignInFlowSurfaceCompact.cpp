// The compact flow tab of the "Sign-in Flows" page: the package's compact
// sign-in look (mesh backdrop, card, header, fields, social row) at a phone's
// size, moving between sign-in, sign-up, password reset and the e-mail
// verification step. Every action goes to the page's preview session.
#include "Corvak/Shell/SignInFlowSurfaceModel.h"
#include "Corvak/Shell/SignInFlowSurfacePages.h"
#include "Corvak/Shell/SignInFlowSurfaceSession.h"

#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthScreens/AuthAlertRow.h"
#include "PeloxAuthScreens/AuthBackdrop.h"
#include "PeloxAuthScreens/AuthComponents.h"
#include "PeloxAuthScreens/EmailVerificationView.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QCoroTask>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace Corvak::SignInPreview {

namespace {

// The size of the phone the flow is shown at.
constexpr QSize phoneSize{430, 680};

QFont compactFont(int size, QFont::Weight weight = QFont::Normal) {
    QFont font;
    font.setPointSize(size);
    font.setWeight(weight);
    return font;
}

// The phone frame lasts as long as the widget, while the content inside it is thrown away and
// built again on each change of step. What must outlast a step (the mode and the typed e-mail and
// password) is kept in members, and new fields are filled from them. setMode leads into a step;
// the submit button starts one request at a time, whose result comes back to the card or opens the
// verification step.
class CompactFlow final : public QWidget {
public:
    CompactFlow(PeloxAuth::SupabaseAuthManager& auth, const PeloxAuth::AppConfig& config, QWidget* parent)
        : QWidget(parent), m_auth(auth), m_config(config) {
        setObjectName(QStringLiteral("signInFlows.compactFlow"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 4, 0, 4);
        m_phone = new PeloxAuth::ModernAuthBackground(this);
        m_phone->setObjectName(QStringLiteral("compact.phone"));
        m_phone->setFixedSize(phoneSize);
        m_column = new QVBoxLayout(m_phone);
        m_column->setContentsMargins(8, 8, 8, 16);
        row->addStretch();
        row->addWidget(m_phone, 0, Qt::AlignVCenter);
        row->addStretch();
        // Comes last because rebuild parents the new content to m_phone and adds it to m_column,
        // so both must exist.
        setMode(CompactMode::signIn);
    }

    CompactMode mode() const { return m_mode; }

private:
    void setMode(CompactMode mode) {
        // Cancelling first makes a request in flight drop its result, which would otherwise land
        // in a replaced card. The message and the working flag are reset before rebuild because
        // buildCard reads them; the e-mail and password are left alone so that they carry over.
        m_task.cancel();
        m_mode = mode;
        m_message.clear();
        m_working = false;
        rebuild();
    }

    void rebuild() {
        // The step change may come from a button inside the old content whose click handler is
        // still running, so deletion waits for the event loop. Hiding it at once keeps the old
        // step from showing beside the new one until then.
        if (m_content) {
            m_content->hide();
            m_content->deleteLater();
        }
        m_content = new QWidget(m_phone);
        auto* layout = new QVBoxLayout(m_content);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        if (m_mode == CompactMode::emailVerification) {
            buildVerification(layout);
        } else {
            buildCard(layout);
        }
        m_column->addWidget(m_content);
        // A child created under a parent that is already visible stays hidden until it is shown.
        m_content->show();
    }

    void buildVerification(QVBoxLayout* layout) {
        const CompactStep step = compactStep(m_mode);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new PeloxAuth::AuthHeader(step.title, step.subtitle, m_config.logoImageName, body));
        // The callback ends in setMode, which schedules this very view for deletion; the sign-in
        // card then shows the stored e-mail and password again.
        auto* verification =
            new PeloxAuth::EmailVerificationView(m_auth, m_email, [this] { setMode(CompactMode::signIn); }, body);
        verification->setObjectName(QStringLiteral("compact.verification"));
        column->addWidget(verification);
        layout->addStretch();
        layout->addWidget(new PeloxAuth::ModernAuthContainer(body, m_content));
        layout->addStretch();
    }

    // The order matters: fields are filled before their signals are connected, m_alert and
    // m_submit exist before a callback can use them, and m_verify is settled before the closing
    // refresh() reads it.
    void buildCard(QVBoxLayout* layout) {
        const CompactStep step = compactStep(m_mode);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        column->addWidget(new PeloxAuth::AuthHeader(step.title, step.subtitle, m_config.logoImageName, body));

        PeloxAuth::ModernAuthTextField::Options emailOptions;
        emailOptions.placeholder = tr("E-mail address");
        emailOptions.icon = QStringLiteral("envelope");
        emailOptions.isEmail = true;
        emailOptions.contentType = PeloxAuth::AuthTextContentType::emailAddress;
        emailOptions.accessibilityIdentifier = QStringLiteral("compact.email");
        auto* email = new PeloxAuth::ModernAuthTextField(emailOptions, body);
        email->setText(m_email);
        column->addWidget(email);
        // Stays null in the reset step. refresh then keeps the stored m_password, so returning to
        // sign-in fills it in again.
        PeloxAuth::ModernAuthTextField* password = nullptr;
        if (step.showsPassword) {
            PeloxAuth::ModernAuthTextField::Options passwordOptions;
            passwordOptions.placeholder = tr("Password");
            passwordOptions.icon = QStringLiteral("lock");
            passwordOptions.isSecure = true;
            passwordOptions.contentType = m_mode == CompactMode::signUp ? PeloxAuth::AuthTextContentType::newPassword
                                                                        : PeloxAuth::AuthTextContentType::password;
            passwordOptions.accessibilityIdentifier = QStringLiteral("compact.password");
            password = new PeloxAuth::ModernAuthTextField(passwordOptions, body);
            password->setText(m_password);
            column->addWidget(password);
        }

        m_alert = new PeloxAuth::AuthAlertRow(tr("Could not continue"), body);
        m_alert->setObjectName(QStringLiteral("compact.alert"));
        m_alert->setMessage(m_message);
        connect(m_alert, &PeloxAuth::AuthAlertRow::dismissed, this, [this] { m_message.clear(); });
        column->addWidget(m_alert);

        m_submit = new PeloxAuth::ModernPrimaryButton(step.primaryTitle, body);
        m_submit->setObjectName(QStringLiteral("compact.submit"));
        column->addWidget(m_submit);

        // Below the card, as on a phone: the social row, then the links.
        QWidget* socialRow = nullptr;
        if (step.showsSocialRow) {
            // Makes one callback per provider, each with its own copy of the name because the
            // callback outlives this parameter. It starts no sign-in and only puts the notice in
            // the card's alert.
            const auto notice = [this](const QString& provider) {
                return [this, provider] {
                    m_message = compactSocialNotice(provider);
                    m_alert->setMessage(m_message);
                };
            };
            auto* social = new PeloxAuth::ModernSocialAuthRow(notice(QStringLiteral("Apple")),
                                                              notice(QStringLiteral("Google")),
                                                              notice(QStringLiteral("GitHub")), m_content);
            social->setObjectName(QStringLiteral("compact.social"));
            socialRow = social;
        }

        // Copies the field texts to the members, then derives the state of the buttons from them,
        // so it must run after a change to a text or to m_working. It holds plain pointers to this
        // card's fields and may only be called while this card is the current one.
        const auto refresh = [this, email, password] {
            m_email = email->text();
            m_password = password ? password->text() : m_password;
            m_submit->setActionEnabled(compactCanSubmit(m_mode, m_email, m_password));
            m_submit->setLoading(m_working);
            if (m_verify) {
                m_verify->setEnabled(!m_working && compactCanVerify(m_email));
            }
        };
        connect(email, &PeloxAuth::ModernAuthTextField::textChanged, this, refresh);
        if (password) {
            connect(password, &PeloxAuth::ModernAuthTextField::textChanged, this, refresh);
        }
        // refresh enables the button by the texts alone, so the m_working test here is what turns
        // away a second click during a request. The flag is set before refresh() so that the
        // button shows its loading state; submit takes a copy of refresh to update the card at the
        // end.
        connect(m_submit, &QPushButton::clicked, this, [this, refresh] {
            if (!compactCanSubmit(m_mode, m_email, m_password) || m_working) {
                return;
            }
            m_working = true;
            refresh();
            submit(refresh);
        });

        layout->addStretch();
        layout->addWidget(new PeloxAuth::ModernAuthContainer(body, m_content));
        if (socialRow) {
            layout->addWidget(socialRow, 0, Qt::AlignHCenter);
            layout->addSpacing(8);
        }
        auto* switchMode = new PeloxAuth::AuthTextButton(step.switchTitle, compactFont(12, QFont::Medium),
                                                         PeloxComponents::ColorRole::brandPrimary, m_content);
        switchMode->setObjectName(QStringLiteral("compact.switch"));
        connect(switchMode, &QPushButton::clicked, this, [this, to = step.switchTo] { setMode(to); });
        layout->addWidget(switchMode, 0, Qt::AlignHCenter);
        auto* links = new QHBoxLayout;
        links->setSpacing(16);
        links->addStretch();
        if (m_mode == CompactMode::signIn) {
            auto* forgot = new PeloxAuth::AuthTextButton(tr("Forgot password?"), compactFont(11),
                                                         PeloxComponents::ColorRole::secondaryText, m_content);
            forgot->setObjectName(QStringLiteral("compact.forgot"));
            connect(forgot, &QPushButton::clicked, this, [this] { setMode(CompactMode::forgotPassword); });
            links->addWidget(forgot);
        }
        // The old value points to the previous card's button, which is due for deletion. Null
        // tells refresh that this step has no such link.
        m_verify = nullptr;
        if (step.offersVerification) {
            m_verify = new PeloxAuth::AuthTextButton(tr("Resend the confirmation e-mail"), compactFont(11),
                                                     PeloxComponents::ColorRole::secondaryText, m_content);
            m_verify->setObjectName(QStringLiteral("compact.verify"));
            connect(m_verify, &QPushButton::clicked, this, [this] {
                if (compactCanVerify(m_email)) {
                    setMode(CompactMode::emailVerification);
                }
            });
            links->addWidget(m_verify);
        }
        links->addStretch();
        layout->addLayout(links);
        layout->addStretch();
        refresh();
    }

    // Runs the step's action on the preview session; a failure shows the back
    // end's sentence in the card, a sign-up that went through moves on to the
    // verification step.
    void submit(std::function<void()> refresh) {
        // The step and the texts are copied because the user can go on typing while the request
        // runs, and the outcome must be judged by the step it was started from.
        const CompactMode mode = m_mode;
        m_task.start([self = QPointer(this), mode, email = m_email, password = m_password,
                      refresh](Concurrency::CancellationToken token) -> QCoro::Task<> {
            PeloxAuth::SupabaseAuthManager& auth = self->m_auth;
            std::optional<QString> failure;
            bool signedUp = false;
            if (mode == CompactMode::signIn) {
                auto outcome = co_await auth.signIn(email, password);
                if (!outcome) {
                    failure = outcome.error().description();
                }
            } else if (mode == CompactMode::signUp) {
                PeloxAuth::PeloxSignUpRequest request;
                request.email = email;
                request.password = password;
                auto outcome = co_await auth.signUp(std::move(request));
                if (!outcome) {
                    failure = outcome.error().description();
                } else {
                    signedUp = true;
                }
            } else {
                auto outcome = co_await auth.sendPasswordReset(email);
                if (!outcome) {
                    failure = outcome.error().description();
                }
            }
            // After the await the widget may be gone or on another step, so both tests come before
            // self is used again. A cancelled request drops its result, whether success or
            // failure.
            if (token.isCancelled() || !self) {
                co_return;
            }
            self->m_working = false;
            // The task ends here because setMode has just replaced the card that refresh and the
            // alert update below are meant for.
            if (signedUp) {
                self->setMode(CompactMode::emailVerification);
                co_return;
            }
            // A failure's text wins. Without one, the reset step shows its note, worded the same
            // whether or not the address has an account, and a successful sign-in sets an empty
            // string that clears an older message.
            self->m_message = failure.value_or(mode == CompactMode::forgotPassword
                                                   ? tr("If an account uses this address, a reset link is on its way.")
                                                   : QString());
            self->m_alert->setMessage(self->m_message);
            refresh();
        });
    }

    // Both are held by reference and not owned, so they must outlive this widget.
    PeloxAuth::SupabaseAuthManager& m_auth;
    const PeloxAuth::AppConfig& m_config;
    CompactMode m_mode = CompactMode::signIn;
    QString m_email;
    QString m_password;
    QString m_message;
    // True from an accepted click until its result arrives or setMode resets it.
    bool m_working = false;
    PeloxAuth::ModernAuthBackground* m_phone = nullptr;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_content = nullptr;
    // This pointer and the next two belong to widgets of the card and are set anew by each
    // buildCard; use them only while a card is showing.
    PeloxAuth::AuthAlertRow* m_alert = nullptr;
    PeloxAuth::ModernPrimaryButton* m_submit = nullptr;
    PeloxAuth::AuthTextButton* m_verify = nullptr;
    Concurrency::TaskOwner m_task; // last member: destroyed (and cancelled) first
};

} // namespace

QWidget* compactFlowPage(QWidget* parent) {
    return previewPage(QStringLiteral("gradient"), QStringLiteral("signInFlows.compact"), parent,
                       [](PreviewSession& session, QWidget* page) -> QWidget* {
                           // session.auth() is dereferenced here and must not be null; the flow
                           // keeps references to the manager and the configuration instead of
                           // copies.
                           return new CompactFlow(*session.auth(), session.config(), page);
                       });
}

} // namespace Corvak::SignInPreview
