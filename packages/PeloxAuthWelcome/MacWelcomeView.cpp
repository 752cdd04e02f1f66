#include "PeloxAuthWelcome/MacWelcomeView.h"

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/AuthError.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthWelcome/EntranceMotion.h"
#include "PeloxAuthWelcome/WelcomeControls.h"
#include "platform/Coding/Json.h"
#include "platform/Symbols/SymbolLiteral.h"

#include "PeloxComponents/Theme/ThemeGroups.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace PeloxAuth {

using namespace Symbols::Literals;
using PeloxComponents::FontRole;
using PeloxComponents::FontWeight;

namespace {

constexpr int choiceWidth = 320;

// The platform's standard red, readable on the dark backdrop.
QColor errorRed() {
    return QColor(255, 69, 58);
}

class Rule : public QWidget {
public:
    explicit Rule(QWidget* parent) : QWidget(parent) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), whiteAt(0.3));
    }
};

int points(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

MacWelcomeView::MacWelcomeView(SupabaseAuthManager& authManager, const AppConfig& config, bool offersSocialSignIn,
                               WelcomeActions actions, QWidget* parent)
    : Themed<QWidget>(parent), m_auth(authManager), m_config(config), m_actions(std::move(actions)),
      m_showsProviderChoice(PeloxAuth::showsProviderChoice(config, offersSocialSignIn)) {
    setObjectName(QStringLiteral("welcomeView"));
    if (!m_actions.openUrl) {
        m_actions.openUrl = [this](const QUrl& url) { Desktop::openOrOffer(url, this); };
    }
    const auto& layoutValues = theme().layout();
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addStretch(1);

    auto* title = new WelcomeText(m_config.appName, FontRole::largeTitle, FontWeight::bold, Qt::white, this);
    title->setObjectName(QStringLiteral("welcome.title"));
    m_layout->addWidget(title);
    m_layout->addSpacing(points(layoutValues.spacingLarge()));

    auto* choiceRow = new QHBoxLayout;
    choiceRow->addStretch(1);
    auto* choice = new QWidget(this);
    choice->setMaximumWidth(choiceWidth);
    choice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* choiceLayout = new QVBoxLayout(choice);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    m_providerPanel = buildProviderPanel();
    m_providerPanel->setParent(choice);
    choiceLayout->addWidget(m_providerPanel);
    m_compactForm = buildCompactForm();
    m_compactForm->setParent(choice);
    choiceLayout->addWidget(m_compactForm);
    choiceRow->addWidget(choice, 100);
    choiceRow->addStretch(1);
    m_layout->addLayout(choiceRow);

    m_layout->addStretch(1);
    m_layout->addWidget(buildLegalFooter(), 0, Qt::AlignHCenter);
    m_layout->addSpacing(points(layoutValues.spacingLarge()));

    m_entrance = new EntranceMotion(this, 1.8, 30, [this](double offset) {
        m_layout->setContentsMargins(0, points(2 * offset), 0, 0);
    });
    refresh();
}

MacWelcomeView::~MacWelcomeView() = default;

QWidget* MacWelcomeView::buildProviderPanel() {
    const auto& values = theme().layout();
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("welcome.providerPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(points(values.spacingSmall()));
    if (m_config.appleAuthEnabled) {
        m_apple = new AppleLoginButton(panel);
        connect(m_apple, &QAbstractButton::clicked, this, [this] {
            if (m_actions.onSignInWithApple) {
                m_actions.onSignInWithApple();
            }
        });
        layout->addWidget(m_apple);
    }
    if (m_config.googleAuthEnabled) {
        m_google = new GoogleLoginButton(panel);
        connect(m_google, &QAbstractButton::clicked, this, [this] {
            if (m_actions.onSignInWithGoogle) {
                m_actions.onSignInWithGoogle();
            }
        });
        layout->addWidget(m_google);
    }
    auto* divider = new QWidget(panel);
    divider->setObjectName(QStringLiteral("welcome.divider"));
    auto* dividerRow = new QHBoxLayout(divider);
    dividerRow->setContentsMargins(0, points(values.spacingXS()), 0, points(values.spacingXS()));
    dividerRow->setSpacing(points(values.spacingMedium()));
    dividerRow->addWidget(new Rule(divider), 1, Qt::AlignVCenter);
    dividerRow->addWidget(new WelcomeText(tr("or"), FontRole::caption, FontWeight::medium, whiteAt(0.7), divider));
    dividerRow->addWidget(new Rule(divider), 1, Qt::AlignVCenter);
    layout->addWidget(divider);
    auto* email = new EmailLoginButton(panel);
    connect(email, &QAbstractButton::clicked, this, [this] { switchForm(WelcomeSwitch::continueWithEmail); });
    layout->addWidget(email);
    layout->addSpacing(points(values.spacingXS()));
    auto* create = new WelcomeLinkButton(tr("Create a new account"), panel);
    create->setObjectName(QStringLiteral("welcome.createAccount"));
    connect(create, &QAbstractButton::clicked, this, [this] { switchForm(WelcomeSwitch::createNewAccount); });
    layout->addWidget(create, 0, Qt::AlignHCenter);
    m_providerError = new WelcomeText({}, FontRole::caption2, FontWeight::regular, errorRed(), panel);
    m_providerError->setObjectName(QStringLiteral("welcome.providerError"));
    layout->addWidget(m_providerError);
    return panel;
}

QWidget* MacWelcomeView::buildCompactForm() {
    const auto& values = theme().layout();
    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("welcome.compactForm"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(points(values.spacingMedium()));
    const auto field = [&](WelcomeCapsuleField* made, const char* name) {
        made->setObjectName(QString::fromLatin1(name));
        connect(made, &WelcomeCapsuleField::textChanged, this, &MacWelcomeView::refresh);
        connect(made->lineEdit(), &QLineEdit::returnPressed, this, [this] {
            panel() == WelcomePanel::compactSignIn ? performInlineSignIn() : performInlineSignUp();
        });
        layout->addWidget(made);
        return made;
    };
    m_firstName = field(new WelcomeTextField(tr("First Name"), "person.fill"_symbol, form), "welcome.firstName");
    m_lastName = field(new WelcomeTextField(tr("Last Name"), "person.fill"_symbol, form), "welcome.lastName");
    m_email = field(new WelcomeTextField(tr("Email"), "envelope.fill"_symbol, form), "welcome.emailField");
    m_password = static_cast<WelcomeSecureField*>(
        field(new WelcomeSecureField(tr("Password"), "lock.fill"_symbol, form), "welcome.password"));

    m_error = new WelcomeText({}, FontRole::caption2, FontWeight::regular, errorRed(), form);
    m_error->setObjectName(QStringLiteral("welcome.error"));
    layout->addWidget(m_error);
    m_notice = new WelcomeText({}, FontRole::caption, FontWeight::medium, whiteAt(0.9), form);
    m_notice->setObjectName(QStringLiteral("welcome.notice"));
    layout->addWidget(m_notice);

    m_submit = new WelcomeCapsuleButton({}, WelcomeButtonStyle::submit(), form);
    m_submit->setObjectName(QStringLiteral("welcome.submit"));
    connect(m_submit, &QAbstractButton::clicked, this, [this] {
        panel() == WelcomePanel::compactSignIn ? performInlineSignIn() : performInlineSignUp();
    });
    layout->addWidget(m_submit);

    const auto link = [&](const char* name) {
        auto* made = new WelcomeLinkButton({}, form);
        made->setObjectName(QString::fromLatin1(name));
        layout->addWidget(made, 0, Qt::AlignHCenter);
        return made;
    };
    m_forgot = link("welcome.forgotPassword");
    m_forgot->setText(tr("Forgot password?"));
    connect(m_forgot, &QAbstractButton::clicked, this, [this] {
        if (!m_isLoading && m_actions.onForgotPassword) {
            m_actions.onForgotPassword(email());
        }
    });
    m_switch = link("welcome.switch");
    connect(m_switch, &QAbstractButton::clicked, this, [this] {
        switchForm(panel() == WelcomePanel::compactSignIn ? WelcomeSwitch::switchToSignUp
                                                          : WelcomeSwitch::switchToSignIn);
    });
    m_back = link("welcome.back");
    m_back->setText(tr("Back"));
    connect(m_back, &QAbstractButton::clicked, this, [this] { switchForm(WelcomeSwitch::back); });
    return form;
}

QWidget* MacWelcomeView::buildLegalFooter() {
    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("welcome.legal"));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(points(theme().layout().spacingXS()) + 2);
    // White at 0.6 (and the dot at 0.5) reads at under 3:1 on the lighter
    // parts of the backdrop in caption size; 0.85 and 0.7 keep the footer
    // quieter than the form and readable.
    constexpr double legalLinkOpacity = 0.85;
    constexpr double legalDotOpacity = 0.7;
    auto* privacy = new WelcomeLinkButton(tr("Privacy Policy"), footer, FontRole::caption, legalLinkOpacity, false);
    privacy->setObjectName(QStringLiteral("welcome.privacy"));
    connect(privacy, &QAbstractButton::clicked, this, [this] { openLegalPage(m_config.privacyPolicyURL); });
    auto* terms = new WelcomeLinkButton(tr("Terms of Service"), footer, FontRole::caption, legalLinkOpacity, false);
    terms->setObjectName(QStringLiteral("welcome.terms"));
    connect(terms, &QAbstractButton::clicked, this, [this] { openLegalPage(m_config.termsOfServiceURL); });
    row->addWidget(privacy);
    row->addWidget(
        new WelcomeText(QStringLiteral("·"), FontRole::caption, FontWeight::medium, whiteAt(legalDotOpacity), footer));
    row->addWidget(terms);
    return footer;
}

QString MacWelcomeView::firstName() const {
    return m_firstName->text();
}

QString MacWelcomeView::lastName() const {
    return m_lastName->text();
}

QString MacWelcomeView::email() const {
    return m_email->text();
}

QString MacWelcomeView::password() const {
    return m_password->text();
}

void MacWelcomeView::resetInlineFields() {
    for (auto* field : {m_firstName, m_lastName, m_email, static_cast<WelcomeCapsuleField*>(m_password)}) {
        field->setText({});
    }
    m_errorMessage.clear();
    m_noticeMessage.clear();
    refresh();
}

void MacWelcomeView::switchForm(WelcomeSwitch control) {
    // A request keeps its form, and what was typed in it, until it is answered.
    if (m_isLoading) {
        return;
    }
    const auto result = welcomeSwitch(panel(), m_showsProviderChoice, control);
    if (!result) {
        return;
    }
    m_inlineForm = result->inlineForm;
    if (result->clearsFields) {
        resetInlineFields();
    }
    refresh();
}

void MacWelcomeView::performInlineSignIn() {
    if (!isSignInFormValid(email(), password()) || m_isLoading) {
        return;
    }
    m_isLoading = true;
    m_errorMessage.clear();
    m_noticeMessage.clear();
    refresh();
    m_request.start([self = QPointer(this), email = email(),
                     password = password()](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto signIn = self->m_auth.client().auth().signInWithPassword(email, password);
        auto result = co_await std::move(signIn);
        if (token.isCancelled() || !self) {
            co_return;
        }
        // A success keeps the spinner: the session owner takes the session
        // over and the flow is replaced.
        if (result) {
            co_return;
        }
        self->m_isLoading = false;
        const Error error(result.error());
        if (isUnconfirmedAddress(error) && self->m_actions.onEmailVerificationNeeded) {
            self->refresh();
            self->m_actions.onEmailVerificationNeeded(email);
            co_return;
        }
        self->setError(error.description());
    });
}

void MacWelcomeView::performInlineSignUp() {
    if (!isCompactSignUpFormValid(firstName(), lastName(), email(), password()) || m_isLoading) {
        return;
    }
    m_isLoading = true;
    m_errorMessage.clear();
    m_noticeMessage.clear();
    refresh();
    Coding::Json metadata = {{"first_name", firstName().toStdString()}, {"last_name", lastName().toStdString()}};
    m_request.start([self = QPointer(this), email = email(), password = password(),
                     metadata = std::move(metadata)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto signUp = self->m_auth.client().auth().signUp(email, password, metadata);
        auto result = co_await std::move(signUp);
        if (token.isCancelled() || !self) {
            co_return;
        }
        self->m_isLoading = false;
        if (!result) {
            self->setError(Error(result.error()).description());
            co_return;
        }
        switch (signUpOutcome(result->session.has_value(), self->m_config.emailVerificationEnabled)) {
        case SignUpOutcome::signedIn:
            self->refresh();
            break;
        case SignUpOutcome::verifyEmail:
            self->refresh();
            if (self->m_actions.onEmailVerificationNeeded) {
                self->m_actions.onEmailVerificationNeeded(email);
            }
            break;
        case SignUpOutcome::signInNext:
            // The sign-in form opens with the address and password just chosen.
            self->m_inlineForm = InlineForm::signIn;
            self->m_noticeMessage = signInNextMessage();
            self->refresh();
            break;
        }
    });
}

void MacWelcomeView::openLegalPage(const QString& setting) {
    if (const auto url = legalPageAddress(setting)) {
        m_actions.openUrl(*url);
    }
}

void MacWelcomeView::setSocialBusy(bool busy) {
    m_socialBusy = busy;
    refresh();
}

void MacWelcomeView::showError(const QString& message) {
    setError(message);
}

void MacWelcomeView::setError(const QString& message) {
    m_errorMessage = message;
    refresh();
}

void MacWelcomeView::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    m_entrance->start();
}

void MacWelcomeView::refresh() {
    const auto current = panel();
    const bool signIn = current == WelcomePanel::compactSignIn;
    m_providerPanel->setVisible(current == WelcomePanel::providerChoice);
    m_compactForm->setVisible(current != WelcomePanel::providerChoice);
    m_firstName->setVisible(!signIn);
    m_lastName->setVisible(!signIn);
    for (auto* field : {m_firstName, m_lastName, m_email, static_cast<WelcomeCapsuleField*>(m_password)}) {
        field->lineEdit()->setReadOnly(m_isLoading);
    }
    m_error->setText(m_errorMessage);
    m_error->setVisible(!m_errorMessage.isEmpty());
    m_providerError->setText(m_errorMessage);
    m_providerError->setVisible(!m_errorMessage.isEmpty());
    m_notice->setText(m_noticeMessage);
    m_notice->setVisible(!m_noticeMessage.isEmpty());
    m_submit->setText(signIn ? tr("Sign In") : tr("Create Account"));
    m_submit->setFormValid(signIn ? isSignInFormValid(email(), password())
                                  : isCompactSignUpFormValid(firstName(), lastName(), email(), password()));
    m_submit->setLoading(m_isLoading);
    m_forgot->setVisible(signIn && m_actions.onForgotPassword != nullptr);
    m_switch->setText(signIn ? tr("Don't have an account? Sign up") : tr("Already have an account? Sign in"));
    m_back->setVisible(m_showsProviderChoice);
    for (auto* link : {m_forgot, m_switch, m_back}) {
        link->setEnabled(!m_isLoading);
    }
    for (auto* social : {m_apple, m_google}) {
        if (social != nullptr) {
            social->setLoading(m_socialBusy && social == m_google);
            social->setEnabled(!m_socialBusy);
        }
    }
    emit stateChanged();
}

} // namespace PeloxAuth

#include "moc_MacWelcomeView.cpp"
