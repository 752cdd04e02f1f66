/*
 * Collects names, address, password and an optional picture, and creates an account from them. Two
 * hand-painted widgets serve the form, one for the password rules and one for the picture; both
 * show what refresh() last handed them. createAccount() checks the fields, locks the form through
 * the loading flag and starts the request, whose answer either shows an error or decides, by
 * whether a session came back, what happens next. A picked picture waits in memory until then and
 * is uploaded by a second task.
 */
#include "PeloxAuthWelcome/MacSignUpForm.h"

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/AuthError.h"
#include "PeloxAuth/ProfileService.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthScreens/AuthScreenParts.h"
#include "PeloxAuthWelcome/AuthCredentials.h"
#include "PeloxAuthWelcome/DesktopFormParts.h"
#include "PeloxAuthWelcome/EntranceMotion.h"
#include "PeloxAuthWelcome/WelcomeControls.h"
#include "PeloxAuthWelcome/WelcomeFlowRules.h"
#include "platform/Coding/Json.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include "PeloxAuthDesktop/SplitAuthState.h"
#include "PeloxAuthDesktop/ThemedAuthComponents.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace PeloxAuth {

using namespace Symbols::Literals;
using namespace PeloxAuthDesktop;
using DesktopFormParts::points;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::FontWeight;

// The strength bar over its track and the four requirement chips.
class StrengthMeter : public PeloxComponents::Themed<QWidget> {
public:
    explicit StrengthMeter(QWidget* parent) : Themed<QWidget>(parent) {
        setObjectName(QStringLiteral("signUp.strength"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // Stores the result and asks for a repaint; the check itself is made in the form's
    // passwordCheck().
    void setCheck(PasswordRules::SignUpPasswordCheck check) {
        m_check = check;
        update();
    }
    const PasswordRules::SignUpPasswordCheck& check() const { return m_check; }

    // The height repeats the arithmetic of paintEvent(): a bar of 4, the gap and one line of text.
    // With a gap of 10 and a font 14 high that is 28. Change both together, or the chips no longer
    // fit.
    QSize sizeHint() const override {
        return {280, 4 + chipGap() + QFontMetrics(chipFont()).height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const auto& current = theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const double radius = current.corners().small() / 2;
        painter.setBrush(current.color(ColorRole::separator));
        painter.drawRoundedRect(QRectF(0, 0, width(), 4), radius, radius);
        const auto colour = strengthColor(m_check.band());
        QColor fill = current.color(colour.role);
        // The band's opacity is multiplied with the alpha the theme colour already has: 0.8 and
        // 0.5 give 0.4.
        fill.setAlphaF(fill.alphaF() * static_cast<float>(colour.opacity));
        painter.setBrush(fill);
        // strength() is used as a fraction of the width: at 0.5 and a width of 280 the bar is 140
        // long, and at 0 the track stays bare.
        painter.drawRoundedRect(QRectF(0, 0, width() * m_check.strength(), 4), radius, radius);

        const QFont font = chipFont();
        const QFontMetrics metrics(font);
        const struct {
            QString label;
            bool met;
        } chips[] = {{tr("8+ chars"), m_check.length},
                     {tr("Uppercase"), m_check.uppercase},
                     {tr("Number"), m_check.digit},
                     {tr("Match"), m_check.match}};
        const int top = 4 + chipGap();
        // Two less than the text height, and drawn one lower than the text: a font 14 high gives a
        // symbol of 12 with 1 free above and below.
        const int symbol = metrics.height() - 2;
        const int spacing = points(current.layout().spacingSmall() + current.layout().spacingXS()) + 2;
        double x = 0;
        painter.setFont(font);
        for (const auto& chip : chips) {
            const QColor colourOf = current.color(chip.met ? ColorRole::success : ColorRole::tertiaryText);
            painter.drawPixmap(QPointF(x, top + 1),
                               Symbols::pixmap(chip.met ? "checkmark.circle.fill"_symbol : "circle"_symbol, symbol,
                                               colourOf, devicePixelRatioF()));
            // After both additions x is the start of the next chip. With a symbol of 12, a gap of
            // 4, text 50 wide and a spacing of 14, the second chip starts at 80.
            x += symbol + points(current.layout().spacingXS());
            painter.setPen(colourOf);
            const int textWidth = metrics.horizontalAdvance(chip.label);
            painter.drawText(QRectF(x, top, textWidth + 2, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                             chip.label);
            x += textWidth + spacing;
        }
    }

private:
    QFont chipFont() const { return roleFont(theme(), FontRole::caption2, FontWeight::medium); }
    int chipGap() const { return points(theme().layout().spacingSmall()) + 2; }

    PasswordRules::SignUpPasswordCheck m_check;
};

namespace {

// The round picture (or its placeholder) with the plus or pencil badge.
class AvatarPicker : public PeloxComponents::Themed<QAbstractButton> {
public:
    explicit AvatarPicker(QWidget* parent) : Themed<QAbstractButton>(parent) {
        setObjectName(QStringLiteral("signUp.avatar"));
        // The circle of 64 leaves 12 free on each side, room for the focus ring that is drawn 3
        // outside it.
        setFixedSize(88, 88);
        setCursor(Qt::PointingHandCursor);
        setToolTip(tr("Add a profile photo"));
    }
    // An empty optional brings the placeholder back. The badge goes by the presence of data, the
    // picture by whether it could be decoded: bytes that are no image show the placeholder with
    // the pencil.
    void setData(const std::optional<QByteArray>& data) {
        m_hasData = data.has_value();
        m_image = data ? QImage::fromData(*data) : QImage();
        update();
    }
    QString badgeSymbol() const { return m_hasData ? "pencil"_symbol : "plus"_symbol; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF circle((width() - 64) / 2.0, (height() - 64) / 2.0, 64, 64);
        if (!m_image.isNull()) {
            QPainterPath clip;
            clip.addEllipse(circle);
            painter.setClipPath(clip);
            // Scaled to cover the circle, not to fit inside it: a picture of 200 by 100 becomes
            // 128 by 64, and as it is centred the clip cuts 32 from the left and the right.
            const QSizeF scaled = QSizeF(m_image.size()).scaled(circle.size(), Qt::KeepAspectRatioByExpanding);
            painter.drawImage(QRectF(circle.center().x() - scaled.width() / 2, circle.center().y() - scaled.height() / 2,
                                     scaled.width(), scaled.height()),
                              m_image);
            // The badge and the focus ring drawn next reach beyond the circle and would be cut if
            // the clip stayed.
            painter.setClipping(false);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(whiteAt(0.2));
            painter.drawEllipse(circle);
            const int size = QFontMetrics(theme().font(FontRole::title1)).height();
            painter.drawPixmap(QPointF(circle.center().x() - size / 2.0, circle.center().y() - size / 2.0),
                               Symbols::pixmap("person.crop.circle.badge.plus"_symbol, size, Qt::white,
                                               devicePixelRatioF()));
        }
        // The badge's centre lies 22 to the right of and 22 below the circle's centre, a distance
        // of about 31, which puts it almost on the rim at radius 32.
        const QRectF badge(circle.center().x() + 22 - 10, circle.center().y() + 22 - 10, 20, 20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme().color(ColorRole::brandPrimary));
        painter.drawEllipse(badge);
        // Insetting the square of 20 by 5 on each side leaves the 10 that the symbol takes, which
        // centres it.
        painter.drawPixmap(badge.adjusted(5, 5, -5, -5).topLeft(),
                           Symbols::pixmap(badgeSymbol(), 10, Qt::white, devicePixelRatioF()));
        // This paintEvent() replaces the button's whole drawing, so keyboard focus shows only if
        // it is painted here.
        if (hasFocus()) {
            painter.setPen(QPen(whiteAt(0.8), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(circle.adjusted(-3, -3, 3, 3));
        }
    }

private:
    bool m_hasData = false;
    QImage m_image;
};

} // namespace

// The manager, configuration and credentials are kept as references and must outlive the form. The
// profile service may be null; a picked picture is then not uploaded.
MacSignUpForm::MacSignUpForm(SupabaseAuthManager& authManager, ProfileService* profile, const AppConfig& config,
                             AuthCredentials& credentials, SignUpFormActions actions, QWidget* parent)
    : Themed<QWidget>(parent), m_auth(authManager), m_profile(profile), m_config(config), m_credentials(credentials),
      m_actions(std::move(actions)) {
    setObjectName(QStringLiteral("signUpForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    auto* avatar = new AvatarPicker(this);
    // Kept under its base class because AvatarPicker is known in this file alone. refresh() casts
    // it back unchecked, so no other kind of button may be stored here.
    m_avatar = avatar;
    connect(m_avatar, &QAbstractButton::clicked, this, &MacSignUpForm::pickPhoto);
    layout->addWidget(DesktopFormParts::header(avatar, tr("Create Account"), tr("Start your journey"), this));

    auto* wrapper = new QWidget(this);
    m_cardWrapper = new QVBoxLayout(wrapper);
    m_cardWrapper->setContentsMargins(0, 0, 0, 0);
    auto* card = new DesktopFormCard(wrapper);
    card->setCompact(true);
    m_cardWrapper->addWidget(card);
    auto* rows = card->rows();
    // Rows appear in the order of these calls. The text is set while no handler is connected, so
    // no refresh() runs on a half-built form. The helper returns the pointer it was given, which
    // is why the casts back to the concrete types below hold.
    const auto field = [&](MacEntryField* made, const char* name, const QString& initial) {
        made->setObjectName(QString::fromLatin1(name));
        made->setText(initial);
        rows->addWidget(made);
        return made;
    };
    m_firstName = static_cast<MacTextField*>(
        field(new MacTextField("person.fill"_symbol, tr("First Name"), card), "signUp.firstName", {}));
    m_lastName = static_cast<MacTextField*>(
        field(new MacTextField("person.fill"_symbol, tr("Last Name"), card), "signUp.lastName", {}));
    m_email = static_cast<MacTextField*>(
        field(new MacTextField("envelope.fill"_symbol, tr("Email"), card), "signUp.email", m_credentials.email()));
    m_password = static_cast<MacSecureField*>(field(new MacSecureField("lock.fill"_symbol, tr("Password"), card),
                                                    "signUp.password", m_credentials.password()));
    m_confirm = static_cast<MacSecureField*>(
        field(new MacSecureField("lock.shield.fill"_symbol, tr("Confirm Password"), card), "signUp.confirm", {}));
    m_strength = new StrengthMeter(card);
    m_meter = m_strength;
    rows->addWidget(m_meter);
    m_error = new MacErrorBanner({}, [this] { dismissError(); }, card);
    m_error->setObjectName(QStringLiteral("signUp.error"));
    rows->addWidget(m_error);
    m_notice = DesktopFormParts::confirmationLine(QStringLiteral("signUp.notice"), card);
    rows->addWidget(m_notice);
    m_submit = new MacPrimaryButton(tr("Create Account"), [this] { createAccount(); }, card);
    m_submit->setObjectName(QStringLiteral("signUp.submit"));
    rows->addWidget(m_submit);

    const auto foot = DesktopFormParts::addFormFoot(
        layout, wrapper, rows, card, tr("Already have an account?"), tr("Sign in"), theme(), this,
        [this] { return m_isLoading; },
        [this] {
            if (m_actions.onSwitchToSignIn) {
                m_actions.onSwitchToSignIn();
            }
        },
        [this] {
            if (m_actions.onBack) {
                m_actions.onBack();
            }
        });
    foot.switchLink->setObjectName(QStringLiteral("signUp.switchToSignIn"));
    // The picture button is in this list too, so a click cannot change the picture while the
    // account is being created.
    m_links = {foot.switchLink, foot.back, m_avatar};

    // These three values live in their fields alone and need no handler beyond refresh(). The
    // casts give the list a single element type.
    for (auto* entry : {static_cast<MacEntryField*>(m_firstName), static_cast<MacEntryField*>(m_lastName),
                        static_cast<MacEntryField*>(m_confirm)}) {
        connect(entry, &MacEntryField::textChanged, this, &MacSignUpForm::refresh);
    }
    // Stored for the flow's other screens; this form itself reads the address and password from
    // its fields.
    connect(m_email, &MacEntryField::textChanged, this, [this](const QString& text) {
        m_credentials.setEmail(text);
        refresh();
    });
    connect(m_password, &MacEntryField::textChanged, this, [this](const QString& text) {
        m_credentials.setPassword(text);
        refresh();
    });
    m_entrance = new EntranceMotion(wrapper, 0.1, 20, [this](double offset) {
        m_cardWrapper->setContentsMargins(0, points(offset), 0, 0);
    });
    refresh();
}

MacSignUpForm::~MacSignUpForm() = default;

PasswordRules::SignUpPasswordCheck MacSignUpForm::passwordCheck() const {
    return PasswordRules::checkSignUpPassword(m_password->text(), m_confirm->text());
}

bool MacSignUpForm::isSignUpFormValid() const {
    return PasswordRules::signUpFormComplete(m_firstName->text(), m_lastName->text(), m_email->text(),
                                             m_password->text(), m_confirm->text());
}

void MacSignUpForm::pickPhoto() {
    // A file that cannot be read keeps the picture there was.
    auto data = AuthScreenParts::pickProfilePhoto(m_actions.pickPhotoFile, this);
    if (!data) {
        return;
    }
    // Kept as undecoded bytes: setData() decodes them for display, and createAccount() copies them
    // into the upload.
    m_avatarData = std::move(*data);
    refresh();
}

void MacSignUpForm::createAccount() {
    if (!isSignUpFormValid() || m_isLoading) {
        return;
    }
    m_isLoading = true;
    m_errorMessage.clear();
    m_noticeMessage.clear();
    refresh();
    // toStdString() yields UTF-8, so names with accents or in other scripts survive the
    // conversion.
    Coding::Json metadata = {{"first_name", m_firstName->text().toStdString()},
                             {"last_name", m_lastName->text().toStdString()}};
    m_request.start([self = QPointer(this), email = m_email->text(), password = m_password->text(),
                     metadata = std::move(metadata)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto signUp = self->m_auth.client().auth().signUp(email, password, metadata);
        auto result = co_await std::move(signUp);
        // The form may be gone or the task cancelled after the wait; either way nothing is read
        // from self.
        if (token.isCancelled() || !self) {
            co_return;
        }
        // Cleared on success as well, unlike in the sign-in form, so each path below has to call
        // refresh() to unlock the fields.
        self->m_isLoading = false;
        if (!result) {
            self->m_errorMessage = Error(result.error()).description();
            self->refresh();
            co_return;
        }
        // Needs a service, a picked picture and a session; without a session the picture is not
        // uploaded. m_upload is a task owner of its own, because this code is still running inside
        // the task of m_request.
        if (self->m_profile && self->m_avatarData && result->session) {
            // The account exists either way; the picture can be set later.
            self->m_upload.start([profile = QPointer(self->m_profile), data = *self->m_avatarData,
                                  userId = result->user.id](Concurrency::CancellationToken) -> QCoro::Task<> {
                // The service can be destroyed before the task gets here, hence the QPointer. The
                // upload works on its own copies of the bytes and the user id, and its result is
                // dropped.
                if (profile) {
                    auto upload = profile->uploadAvatar(data, userId);
                    co_await std::move(upload);
                }
            });
        }
        switch (signUpOutcome(result->session.has_value(), self->m_config.emailVerificationEnabled)) {
        case SignUpOutcome::signedIn:
            self->refresh();
            break;
        case SignUpOutcome::verifyEmail:
            self->refresh();
            // refresh() has already run, because the callback may replace the form and nothing of
            // it may be used afterwards.
            if (self->m_actions.onEmailVerificationNeeded) {
                self->m_actions.onEmailVerificationNeeded();
            }
            break;
        case SignUpOutcome::signInNext:
            self->m_noticeMessage = signInNextMessage();
            self->refresh();
            break;
        }
    });
}

// There is no notice to clear alongside an error: createAccount() empties both texts and then sets
// at most one.
void MacSignUpForm::dismissError() {
    m_errorMessage.clear();
    refresh();
}

void MacSignUpForm::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    m_entrance->start();
}

void MacSignUpForm::refresh() {
    static_cast<AvatarPicker*>(m_avatar)->setData(m_avatarData);
    m_strength->setCheck(passwordCheck());
    // Depends on the password field alone, so text in the confirmation field does not bring the
    // meter up by itself.
    m_meter->setVisible(!m_password->text().isEmpty());
    m_error->setMessage(m_errorMessage);
    m_error->setVisible(!m_errorMessage.isEmpty());
    DesktopFormParts::setConfirmationText(m_notice, m_noticeMessage);
    m_submit->setLoading(m_isLoading);
    // Leaves out the loading flag; a press during the request is turned away in createAccount().
    m_submit->setButtonEnabled(isSignUpFormValid());
    for (auto* entry : {static_cast<MacEntryField*>(m_firstName), static_cast<MacEntryField*>(m_lastName),
                        static_cast<MacEntryField*>(m_email), static_cast<MacEntryField*>(m_password),
                        static_cast<MacEntryField*>(m_confirm)}) {
        entry->lineEdit()->setReadOnly(m_isLoading);
    }
    for (auto* link : m_links) {
        link->setEnabled(!m_isLoading);
    }
    emit stateChanged();
}

} // namespace PeloxAuth

#include "moc_MacSignUpForm.cpp"
