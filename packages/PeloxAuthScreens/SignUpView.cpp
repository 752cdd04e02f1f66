#include "PeloxAuthScreens/SignUpView.h"

#include "PeloxAuth/ProfileService.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthScreens/AuthScreenParts.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxAuth {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PasswordRules::StrengthBand;

// The bar under the password: its filled share is the strength, its colour
// the strength band.
class StrengthBar : public PeloxComponents::Themed<QWidget> {
public:
    explicit StrengthBar(QWidget* parent) : Themed<QWidget>(parent) {
        setObjectName(QStringLiteral("auth.strength"));
        setFixedHeight(4);
    }
    void setCheck(PasswordRules::SignUpPasswordCheck check) {
        m_check = check;
        update();
    }

protected:
    void themeDidChange() override { update(); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        auto track = theme().color(ColorRole::separator);
        painter.setBrush(track);
        painter.drawRoundedRect(rect(), 2, 2);
        painter.setBrush(theme().color(bandRole(m_check.band())));
        painter.drawRoundedRect(QRectF(0, 0, width() * m_check.strength(), height()), 2, 2);
    }

private:
    static ColorRole bandRole(StrengthBand band) {
        switch (band) {
        case StrengthBand::weak: return ColorRole::error;
        case StrengthBand::fair: return ColorRole::warning;
        case StrengthBand::good: return ColorRole::accentAmber;
        case StrengthBand::strong: return ColorRole::success;
        }
        return ColorRole::error;
    }
    PasswordRules::SignUpPasswordCheck m_check;
};

// One password check: a mark and its text, green when met.
class RuleChip : public PeloxComponents::ThemedText {
public:
    RuleChip(QString text, QWidget* parent)
        : ThemedText({}, FontRole::caption, ColorRole::tertiaryText, parent), m_text(std::move(text)) {
        setMet(false);
    }
    void setMet(bool met) {
        m_met = met;
        setText((met ? QStringLiteral("✓ ") : QStringLiteral("○ ")) + m_text);
        setColorRole(met ? ColorRole::success : ColorRole::tertiaryText);
    }
    bool isMet() const { return m_met; }

private:
    QString m_text;
    bool m_met = false;
};

namespace {

QLineEdit* addField(QVBoxLayout* layout, QWidget* parent, const QString& placeholder, const QString& name,
                    bool secret = false) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setPlaceholderText(placeholder);
    if (secret) {
        field->setEchoMode(QLineEdit::Password);
        // The eye button shows or hides this field's text.
        auto* toggle = field->addAction(QIcon::fromTheme(QStringLiteral("view-visible")), QLineEdit::TrailingPosition);
        toggle->setCheckable(true);
        toggle->setToolTip(QObject::tr("Show password"));
        toggle->setObjectName(name + QStringLiteral(".toggle"));
        QObject::connect(toggle, &QAction::toggled, field, [field](bool shown) {
            field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        });
    }
    layout->addWidget(field);
    return field;
}

} // namespace

SignUpView::SignUpView(SupabaseAuthManager& auth, ProfileService* profile, SignUpActions actions, QWidget* parent)
    : QWidget(parent), m_auth(auth), m_profile(profile), m_actions(std::move(actions)) {
    setObjectName(QStringLiteral("signUpView"));
    auto* outer = new QVBoxLayout(this);
    outer->addStretch();
    auto* column = AuthScreenParts::centredColumn(this, 360);
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(12);

    m_avatar = new QPushButton(column);
    m_avatar->setObjectName(QStringLiteral("auth.avatar"));
    m_avatar->setFixedSize(64, 64);
    m_avatar->setIconSize(QSize(56, 56));
    m_avatar->setToolTip(tr("Add a profile photo"));
    connect(m_avatar, &QPushButton::clicked, this, &SignUpView::pickPhoto);
    layout->addWidget(m_avatar, 0, Qt::AlignHCenter);
    m_header = AuthScreenParts::header(tr("Create Account"), tr("Start your journey with us"), column);
    layout->addWidget(m_header);

    m_success = new QWidget(column);
    m_success->setObjectName(QStringLiteral("auth.success"));
    auto* successLayout = new QVBoxLayout(m_success);
    successLayout->addWidget(new PeloxComponents::ThemedText(tr("Account Created!"), FontRole::title1,
                                                             ColorRole::success, m_success),
                             0, Qt::AlignHCenter);
    successLayout->addWidget(new PeloxComponents::ThemedText(tr("Check your email to verify your account"),
                                                             FontRole::body, ColorRole::secondaryText, m_success),
                             0, Qt::AlignHCenter);
    m_success->hide();
    layout->addWidget(m_success);

    m_form = new QWidget(column);
    auto* form = new QVBoxLayout(m_form);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(12);
    m_firstName = addField(form, m_form, tr("First name"), QStringLiteral("auth.firstName"));
    m_lastName = addField(form, m_form, tr("Last name"), QStringLiteral("auth.lastName"));
    m_email = addField(form, m_form, tr("Email address"), QStringLiteral("auth.email"));
    m_password = addField(form, m_form, tr("Create password"), QStringLiteral("auth.password"), true);
    m_confirm = addField(form, m_form, tr("Confirm password"), QStringLiteral("auth.confirmPassword"), true);

    m_rules = new QWidget(m_form);
    m_rules->setObjectName(QStringLiteral("auth.passwordRules"));
    auto* rules = new QVBoxLayout(m_rules);
    rules->setContentsMargins(0, 0, 0, 0);
    m_strength = new StrengthBar(m_rules);
    rules->addWidget(m_strength);
    auto* chips = new QHBoxLayout;
    for (const auto& text : {tr("8+ chars"), tr("Uppercase"), tr("Number"), tr("Match")}) {
        m_chips.append(new RuleChip(text, m_rules));
        chips->addWidget(m_chips.back());
    }
    chips->addStretch();
    rules->addLayout(chips);
    form->addWidget(m_rules);

    m_errorBanner = new QWidget(m_form);
    auto* banner = new QHBoxLayout(m_errorBanner);
    banner->setContentsMargins(0, 0, 0, 0);
    m_error = AuthScreenParts::messageLine(QStringLiteral("auth.error"), m_errorBanner);
    m_error->show();
    banner->addWidget(m_error, 1);
    auto* close = AuthScreenParts::linkButton(QStringLiteral("✕"), QStringLiteral("auth.errorClose"), m_errorBanner);
    close->setToolTip(tr("Dismiss"));
    connect(close, &QPushButton::clicked, this, &SignUpView::clearError);
    banner->addWidget(close);
    form->addWidget(m_errorBanner);

    m_create = new QPushButton(tr("Create Account"), m_form);
    m_create->setObjectName(QStringLiteral("auth.createAccount"));
    m_create->setDefault(true);
    connect(m_create, &QPushButton::clicked, this, &SignUpView::create);
    form->addWidget(m_create);
    if (m_actions.onSwitchToSignIn) {
        auto* signIn = AuthScreenParts::linkButton(tr("Already have an account? Sign in"),
                                                   QStringLiteral("auth.switchToSignIn"), m_form);
        connect(signIn, &QPushButton::clicked, this, [this] { m_actions.onSwitchToSignIn(); });
        form->addWidget(signIn, 0, Qt::AlignHCenter);
    }
    layout->addWidget(m_form);
    outer->addStretch();
    auto* terms = new PeloxComponents::ThemedText(tr("By creating an account, you agree to our Terms of Service and "
                                                     "Privacy Policy"),
                                                  FontRole::caption, ColorRole::tertiaryText, this);
    outer->addWidget(terms, 0, Qt::AlignHCenter);

    for (auto* field : {m_firstName, m_lastName, m_email, m_password, m_confirm}) {
        connect(field, &QLineEdit::textChanged, this, &SignUpView::refresh);
    }
    refresh();
}

SignUpView::~SignUpView() = default;

PasswordRules::SignUpPasswordCheck SignUpView::passwordCheck() const {
    return PasswordRules::checkSignUpPassword(m_password->text(), m_confirm->text());
}

bool SignUpView::isFormValid() const {
    return PasswordRules::signUpFormComplete(m_firstName->text(), m_lastName->text(), m_email->text(),
                                             m_password->text(), m_confirm->text());
}

void SignUpView::pickPhoto() {
    // A file that cannot be read leaves the current photo, silently.
    auto data = AuthScreenParts::pickProfilePhoto(m_actions.pickPhotoFile, this);
    if (!data) {
        return;
    }
    m_avatarData = std::move(*data);
    refresh();
}

void SignUpView::create() {
    if (!isFormValid() || m_isLoading) {
        return;
    }
    m_isLoading = true;
    setError({});
    Coding::Json metadata = {{"first_name", m_firstName->text().toStdString()},
                             {"last_name", m_lastName->text().toStdString()}};
    m_task.start([self = QPointer(this), email = m_email->text(), password = m_password->text(),
                  metadata = std::move(metadata)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto result = co_await self->m_auth.client().auth().signUp(email, password, metadata);
        if (token.isCancelled() || !self) {
            co_return;
        }
        self->m_isLoading = false;
        if (!result) {
            self->setError(result.error().description());
            co_return;
        }
        if (self->m_profile && self->m_avatarData && result->session) {
            // The upload is not awaited and its outcome is not shown: the
            // account exists either way, and the photo can be set later.
            self->m_upload.start([profile = QPointer(self->m_profile), data = *self->m_avatarData,
                                  userId = result->user.id](Concurrency::CancellationToken) -> QCoro::Task<> {
                if (profile) {
                    co_await profile->uploadAvatar(data, userId);
                }
            });
        }
        self->m_showSuccess = true;
        self->refresh();
        if (!result->session && self->m_actions.onEmailVerificationNeeded) {
            self->m_actions.onEmailVerificationNeeded();
        }
    });
    refresh();
}

void SignUpView::clearError() {
    setError({});
}

void SignUpView::setError(const QString& message) {
    m_errorMessage = message;
    refresh();
}

void SignUpView::refresh() {
    m_header->setVisible(!m_showSuccess);
    m_form->setVisible(!m_showSuccess);
    m_avatar->setVisible(!m_showSuccess);
    m_success->setVisible(m_showSuccess);
    const QImage image = m_avatarData ? QImage::fromData(*m_avatarData) : QImage();
    if (!image.isNull()) {
        m_avatar->setIcon(QIcon(QPixmap::fromImage(image)));
        m_avatar->setText({});
    } else {
        m_avatar->setIcon(QIcon::fromTheme(QStringLiteral("avatar-default")));
        // The badge: "+" until a photo is picked, a pencil mark afterwards.
        m_avatar->setText(m_avatarData ? QStringLiteral("✎") : QStringLiteral("+"));
    }
    const auto check = passwordCheck();
    m_rules->setVisible(!m_password->text().isEmpty());
    m_strength->setCheck(check);
    const bool met[] = {check.length, check.uppercase, check.digit, check.match};
    for (int i = 0; i < m_chips.size(); ++i) {
        m_chips[i]->setMet(met[i]);
    }
    m_error->setText(m_errorMessage);
    m_errorBanner->setVisible(!m_errorMessage.isEmpty());
    m_create->setText(m_isLoading ? tr("Creating account…") : tr("Create Account"));
    m_create->setEnabled(!m_isLoading && isFormValid());
    emit stateChanged();
}

} // namespace PeloxAuth

#include "moc_SignUpView.cpp"
