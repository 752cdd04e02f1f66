/*
 * Builds the four screens as stacked widget columns and connects them to handlers supplied by the
 * caller. In the three form templates an edit writes the typed text into the form value and calls
 * refresh(), which pushes banners, loading state and button state back to the widgets and then
 * emits stateChanged. A submit starts a coroutine that sets m_isWorking, awaits the handler and
 * stores either a success or an error for the next refresh(). Widgets hold no authoritative state,
 * so a change to a member shows only after refresh() runs. The permission screen has no such
 * cycle: its buttons call their handlers directly.
 */
#include "PeloxAuthScreens/PeloxAuthTemplates.h"

#include "PeloxComponents/Theme/ThemeGroups.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace PeloxAuth {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

namespace {

// Reads one byte as one character, which suits plain ASCII symbol names; UTF-8 text outside ASCII
// would come out garbled.
QString symbol(const char* name) {
    return QString::fromLatin1(name);
}

// The themed spacing of a template's stacks, applied once the widgets sit in
// their screen (the theme comes from there).
class TemplateColumn : public PeloxComponents::Themed<QWidget> {
public:
    // Names a theme spacing instead of a pixel value, so the column can look the number up again
    // when the theme changes.
    enum class Gap { small, medium, large };

    // The layout is installed before themeDidChange() runs, because that method reaches it through
    // column(). The virtual call made here resolves to this class's own version, as the object is
    // still under construction.
    TemplateColumn(Gap gap, QWidget* parent = nullptr) : Themed<QWidget>(parent), m_gap(gap) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        themeDidChange();
    }

    // The cast holds as long as the layout set in the constructor, a QVBoxLayout, is never
    // replaced.
    QVBoxLayout* column() const { return static_cast<QVBoxLayout*>(layout()); }

    void themeDidChange() override {
        const auto& values = theme().layout();
        const double gap = m_gap == Gap::small    ? values.spacingSmall()
                           : m_gap == Gap::medium ? values.spacingMedium()
                                                  : values.spacingLarge();
        // Layout spacing takes whole pixels, so the theme's value is rounded to the nearest one:
        // 11.5 becomes 12, 11.4 becomes 11.
        column()->setSpacing(static_cast<int>(std::lround(gap)));
        Themed<QWidget>::themeDidChange();
    }

private:
    // Set once at construction; only the pixel value behind it follows the theme.
    Gap m_gap;
};

// Starts the button with a default QFont and then gives it a font role, so callers name a role and
// not a concrete font. The name becomes the object name by which the button can be looked up.
AuthTextButton* linkButton(const QString& text, FontRole font, const QString& name, QWidget* parent) {
    auto* button = new AuthTextButton(text, QFont(), ColorRole::link, parent);
    button->setFontRole(font);
    button->setFillsWidth(true);
    button->setObjectName(name);
    return button;
}

// The card of one point of the permission explanation.
class PermissionCard : public PeloxComponents::Themed<QWidget> {
public:
    // The order of insertion matters: the icon becomes item 0 of the row and the text column item
    // 1, and themeDidChange() finds the text column by that index. That is also why
    // themeDidChange() is called last; earlier, itemAt(1) would return null and be dereferenced.
    PermissionCard(const PeloxPermissionEducationItem& item, QWidget* parent) : Themed<QWidget>(parent) {
        setObjectName(QStringLiteral("template.permission.") + item.id);
        auto* row = new QHBoxLayout(this);
        row->addWidget(new PeloxTemplateIcon(item.systemImage, this), 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        auto* title = new PeloxTemplateText(item.title, FontRole::headline, ColorRole::primaryText, this);
        title->setObjectName(QStringLiteral("template.permissionTitle"));
        auto* detail = new PeloxTemplateText(item.detail, FontRole::body, ColorRole::secondaryText, this);
        detail->setObjectName(QStringLiteral("template.permissionDetail"));
        texts->addWidget(title);
        texts->addWidget(detail);
        // Stretch 1 against the icon's 0 gives the texts the remaining width of the card.
        row->addLayout(texts, 1);
        themeDidChange();
    }

    void themeDidChange() override {
        const auto& values = theme().layout();
        const auto padding = values.cardPadding();
        // The casts drop the fraction, so a padding of 12.5 becomes 12, unlike TemplateColumn,
        // which rounds.
        layout()->setContentsMargins(static_cast<int>(padding.leading), static_cast<int>(padding.top),
                                     static_cast<int>(padding.trailing), static_cast<int>(padding.bottom));
        layout()->setSpacing(static_cast<int>(values.spacingMedium()));
        // A layout item holding a widget returns null from layout(), so the spacing is applied
        // only if item 1 is still the nested text column.
        if (auto* texts = layout()->itemAt(1)->layout()) {
            texts->setSpacing(static_cast<int>(values.spacingXS()));
        }
        Themed<QWidget>::themeDidChange();
    }

protected:
    // Fills the card first and strokes the outline over it, so the border stays visible on top of
    // the surface colour. Both colours and the measures are read from the theme at each paint, so
    // nothing is cached here.
    void paintEvent(QPaintEvent*) override {
        const auto& resolved = theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The outline is a quarter of the focus ring's width: a ring of 4 gives a line of 1.
        const double line = resolved.states().focusRingWidth() / 4;
        const double radius = resolved.corners().medium();
        QPainterPath shape;
        // A stroke is centred on its path, so the rectangle is pulled in by half a line on each
        // side. With a line of 1 the inset is 0.5, and the outer edge of the stroke falls on the
        // widget's edge instead of being clipped.
        shape.addRoundedRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2), radius, radius);
        painter.fillPath(shape, resolved.color(ColorRole::surfaceCard));
        QPen pen(resolved.color(ColorRole::divider));
        pen.setWidthF(line);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.strokePath(shape, pen);
    }
};

} // namespace

// Starts hidden, since there is no banner yet. A hidden widget is skipped by the surrounding
// column, so an empty slot takes neither height nor spacing.
PeloxTemplateBannerSlot::PeloxTemplateBannerSlot(PeloxTemplateBannerTone tone, QWidget* parent)
    : QWidget(parent), m_tone(tone) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    hide();
}

// Brings the slot in line with the message and may be called repeatedly. The same text keeps the
// existing banner, which matters because refresh() calls this on each edit; a different text
// deletes the banner and builds a new one; no message deletes it and hides the slot.
void PeloxTemplateBannerSlot::setMessage(const std::optional<QString>& message) {
    if (m_banner && (!message || m_banner->message() != *message)) {
        // Deleting the widget also takes it out of the layout. The pointer must be cleared at
        // once, as the next two steps decide by it whether to build a banner and whether to show
        // the slot.
        delete m_banner;
        m_banner = nullptr;
    }
    if (message && !m_banner) {
        m_banner = new PeloxTemplateBanner(*message, m_tone, this);
        layout()->addWidget(m_banner);
    }
    setVisible(m_banner != nullptr);
}

// E-mail sign-in and sign-up.

PeloxEmailAuthTemplate::PeloxEmailAuthTemplate(PeloxEmailAuthConfiguration configuration, SignIn onSignIn,
                                               SignUp onSignUp, ForgotPassword onForgotPassword,
                                               SocialProvider onSocialProviderSelected, QWidget* parent)
    : QWidget(parent), m_configuration(std::move(configuration)), m_onSignIn(std::move(onSignIn)),
      m_onSignUp(std::move(onSignUp)), m_onForgotPassword(std::move(onForgotPassword)),
      m_onSocialProviderSelected(std::move(onSocialProviderSelected)), m_mode(m_configuration.initialMode) {
    // The constructor parameters have been moved from by now, so everything below reads the
    // members. The content column is created without a parent and handed to the screen at the end,
    // once it is filled.
    setObjectName(QStringLiteral("emailAuthTemplate"));
    auto* content = new TemplateColumn(TemplateColumn::Gap::large);
    auto* column = content->column();

    const auto header = EmailAuthRules::header(m_configuration, m_mode);
    m_header = new PeloxTemplateHeader(header.eyebrow, header.title, header.subtitle, header.systemImage, content);
    column->addWidget(m_header);
    m_error = new PeloxTemplateBannerSlot(PeloxTemplateBannerTone::error, content);
    column->addWidget(m_error);
    m_info = new PeloxTemplateBannerSlot(PeloxTemplateBannerTone::success, content);
    column->addWidget(m_info);

    auto* fields = new TemplateColumn(TemplateColumn::Gap::medium, content);
    // The extra fields are always built, whatever the initial mode, and refresh() shows or hides
    // them. Switching modes therefore creates no widgets and loses no typed text.
    for (const auto& field : m_configuration.signUpFields) {
        auto* input = new PeloxTemplateTextField(
            {field.title, field.placeholder, field.systemImage, false, TextContentTypeBridge::name,
             KeyboardBridge::defaultKeyboard},
            fields);
        input->setObjectName(QStringLiteral("template.field.") + field.id);
        // The kind is copied into the lambda, so the connection does not depend on the loop's
        // reference. Fields report their kind and not their id, because the form has one slot per
        // kind.
        connect(input, &PeloxTemplateTextField::textEdited, this,
                [this, kind = field.kind](const QString& text) { setSlot(kind, text); });
        fields->column()->addWidget(input);
        // Keeps the field description beside its input, so setSlot() can pick inputs by kind and
        // refresh() can reach them all.
        m_extraFields.append({field, input});
    }
    m_email = new PeloxTemplateTextField({tr("Email"), QStringLiteral("you@example.com"), symbol("envelope.fill"_symbol),
                                          false, TextContentTypeBridge::emailAddress, KeyboardBridge::emailAddress},
                                         fields);
    m_email->setObjectName(QStringLiteral("template.email"));
    connect(m_email, &PeloxTemplateTextField::textEdited, this, [this](const QString& text) {
        m_form.email = text;
        refresh();
    });
    fields->column()->addWidget(m_email);
    m_password = new PeloxTemplateTextField({tr("Password"), tr("Enter password"), symbol("lock.fill"_symbol), true,
                                             TextContentTypeBridge::password, KeyboardBridge::defaultKeyboard},
                                            fields);
    m_password->setObjectName(QStringLiteral("template.password"));
    connect(m_password, &PeloxTemplateTextField::textEdited, this, [this](const QString& text) {
        m_form.password = text;
        refresh();
    });
    fields->column()->addWidget(m_password);
    m_confirm = new PeloxTemplateTextField({tr("Confirm password"), tr("Re-enter password"),
                                            symbol("lock.rotation"_symbol), true, TextContentTypeBridge::newPassword,
                                            KeyboardBridge::defaultKeyboard},
                                           fields);
    m_confirm->setObjectName(QStringLiteral("template.confirmPassword"));
    connect(m_confirm, &PeloxTemplateTextField::textEdited, this, [this](const QString& text) {
        m_form.confirmPassword = text;
        refresh();
    });
    fields->column()->addWidget(m_confirm);
    column->addWidget(fields);

    auto* actions = new TemplateColumn(TemplateColumn::Gap::small, content);
    m_primary = new PeloxTemplatePrimaryButton(EmailAuthRules::primaryTitle(m_mode),
                                               EmailAuthRules::primarySymbol(m_mode), actions);
    // submit() does not check the form itself; the gate is the button state that refresh() sets
    // from canSubmit().
    connect(m_primary, &QPushButton::clicked, this, &PeloxEmailAuthTemplate::submit);
    actions->column()->addWidget(m_primary);
    m_forgot = linkButton(tr("Forgot password?"), FontRole::footnote, QStringLiteral("template.forgotPassword"), actions);
    connect(m_forgot, &QPushButton::clicked, this, &PeloxEmailAuthTemplate::requestPasswordReset);
    actions->column()->addWidget(m_forgot);
    column->addWidget(actions);

    const auto providers = EmailAuthRules::socialProviders(m_configuration.enabledProviders);
    // Both a provider with a button and a handler are required; otherwise the whole group is left
    // out, and with it the gap it would add to the column.
    if (!providers.isEmpty() && m_onSocialProviderSelected) {
        auto* social = new TemplateColumn(TemplateColumn::Gap::small, content);
        social->setObjectName(QStringLiteral("template.social"));
        for (const auto provider : providers) {
            auto* button = new PeloxTemplateSecondaryButton(EmailAuthRules::socialButtonTitle(provider),
                                                            EmailAuthRules::socialButtonSymbol(provider), social);
            button->setObjectName(QStringLiteral("template.social.") + ProviderKind::rawValue(provider));
            // The provider is captured by value, so each button keeps its own one after the loop
            // has moved on.
            connect(button, &QPushButton::clicked, this, [this, provider] { selectProvider(provider); });
            social->column()->addWidget(button);
        }
        m_social = social;
        column->addWidget(social);
    }

    m_modeSwitch = linkButton(EmailAuthRules::modeSwitchTitle(m_mode), FontRole::body,
                              QStringLiteral("template.modeSwitch"), content);
    connect(m_modeSwitch, &QPushButton::clicked, this, &PeloxEmailAuthTemplate::toggleMode);
    column->addWidget(m_modeSwitch);

    if (m_configuration.footerNote) {
        auto* note = new PeloxTemplateText(*m_configuration.footerNote, FontRole::caption, ColorRole::tertiaryText,
                                           content);
        note->setObjectName(QStringLiteral("template.footerNote"));
        note->setAlignment(Qt::AlignHCenter);
        column->addWidget(note);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PeloxTemplateScreen(content, this));
    // Must come last, since refresh() dereferences the header, both banner slots, the password
    // fields and the buttons. It also sets the first visibility for the initial mode, which the
    // code above leaves open.
    refresh();
}

PeloxEmailAuthTemplate::~PeloxEmailAuthTemplate() = default;

bool PeloxEmailAuthTemplate::canSubmit() const {
    return EmailAuthRules::canSubmit(m_configuration, m_mode, m_form);
}

// Stores the text in the slot and copies it to the inputs sharing it: with two fields of kind
// username, typing "ana" in one makes both show "ana". The edited input is written too, with the
// text it already has. This relies on setText() not emitting textEdited each time, as that signal
// leads back here.
void PeloxEmailAuthTemplate::setSlot(PeloxAuthField::Kind kind, const QString& text) {
    m_form.names[kind] = text;
    // Every field of the kind shows the slot's text.
    for (const auto& [field, input] : m_extraFields) {
        if (field.kind == kind) {
            input->setText(text);
        }
    }
    refresh();
}

// Picks the handler by the current mode. Both handlers are called without a null check, so the
// caller must supply them, unlike the ones for password reset and providers, which may be left
// empty.
void PeloxEmailAuthTemplate::submit() {
    if (m_mode == PeloxAuthTemplateMode::signIn) {
        run([this] { return m_onSignIn(m_form.email, m_form.password); }, std::nullopt);
    } else {
        run([this] { return m_onSignUp(EmailAuthRules::signUpRequest(m_form)); }, std::nullopt);
    }
}

// The handler is optional. refresh() passes its presence to the rule that shows the link, and this
// check covers a call made without it. This is the one operation that gives run() a success
// message, because nothing else on the screen would tell the user that the request went through.
void PeloxEmailAuthTemplate::requestPasswordReset() {
    if (!m_onForgotPassword) {
        return;
    }
    run([this] { return m_onForgotPassword(m_form.email); }, EmailAuthRules::resetRequestedMessage());
}

void PeloxEmailAuthTemplate::selectProvider(PeloxAuthProviderKind provider) {
    if (!m_onSocialProviderSelected) {
        return;
    }
    run([this, provider] { return m_onSocialProviderSelected(provider); }, std::nullopt);
}

// Clears both messages, since they belong to an attempt made in the other mode. The form is left
// alone, so the address and password carry over, and a typed confirmation is still there after
// switching away and back.
void PeloxEmailAuthTemplate::toggleMode() {
    m_errorMessage.reset();
    m_infoMessage.reset();
    m_mode = m_mode == PeloxAuthTemplateMode::signIn ? PeloxAuthTemplateMode::signUp : PeloxAuthTemplateMode::signIn;
    refresh();
}

// The common path of sign-in, sign-up, password reset and provider selection. While one operation
// is pending, a further call is dropped and not queued, so a second click cannot start a second
// request. Old messages are cleared up front, and the outcome later sets at most one of them: the
// error's description on failure, or successMessage, if given, on success.
void PeloxEmailAuthTemplate::run(std::function<PeloxTemplateResult()> operation, std::optional<QString> successMessage) {
    if (m_isWorking) {
        return;
    }
    m_errorMessage.reset();
    m_infoMessage.reset();
    // The coroutine holds the template through a QPointer, which turns null when the widget is
    // destroyed, because the await may outlast the screen.
    m_task.start([self = QPointer(this), operation = std::move(operation),
                  successMessage = std::move(successMessage)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        self->m_isWorking = true;
        // The refresh comes before the operation is called, so the button already shows its
        // loading state while the handler runs.
        self->refresh();
        auto pending = operation();
        auto outcome = co_await std::move(pending);
        // This check must stay directly after the await and before the next use of self: the
        // template may have been destroyed meanwhile, or the task cancelled, and then the outcome
        // is discarded.
        if (token.isCancelled() || !self) {
            co_return;
        }
        if (outcome) {
            if (successMessage) {
                self->m_infoMessage = successMessage;
            }
        } else {
            self->m_errorMessage = outcome.error().description();
        }
        // The flag is cleared before refresh(), which reads it to end the loading state; in the
        // opposite order the button would go on loading until the next edit.
        self->m_isWorking = false;
        self->refresh();
    });
}

// Derives everything that varies from the mode, the form, the messages and m_isWorking, so it can
// be called after any change and in any number. It only writes to widgets and never alters the
// form.
void PeloxEmailAuthTemplate::refresh() {
    const bool signUp = m_mode == PeloxAuthTemplateMode::signUp;
    const auto header = EmailAuthRules::header(m_configuration, m_mode);
    m_header->setTexts(header.eyebrow, header.title, header.subtitle, header.systemImage);
    m_error->setMessage(m_errorMessage);
    m_info->setMessage(m_infoMessage);
    for (const auto& [field, input] : m_extraFields) {
        // Hiding does not clear: texts typed for sign-up stay in m_form while sign-in is shown.
        input->setVisible(signUp);
    }
    m_confirm->setVisible(signUp);
    // Tells a new password from an existing one, as the same input serves both modes.
    m_password->setTextContentType(signUp ? TextContentTypeBridge::newPassword : TextContentTypeBridge::password);
    m_primary->setTitle(EmailAuthRules::primaryTitle(m_mode), EmailAuthRules::primarySymbol(m_mode));
    m_primary->setLoading(m_isWorking);
    m_primary->setTemplateEnabled(canSubmit());
    m_forgot->setVisible(EmailAuthRules::offersForgotPassword(m_configuration, m_mode, bool(m_onForgotPassword)));
    m_modeSwitch->setText(EmailAuthRules::modeSwitchTitle(m_mode));
    // The title differs between the modes, so the layout is asked to take the button's size hint
    // again.
    m_modeSwitch->updateGeometry();
    // Emitted last, so a listener sees widgets that already match the state.
    emit stateChanged();
}

// Password reset.

PeloxPasswordResetTemplate::PeloxPasswordResetTemplate(PeloxPasswordResetConfiguration configuration, Submit onSubmit,
                                                       std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent), m_configuration(std::move(configuration)), m_onSubmit(std::move(onSubmit)),
      m_onCancel(std::move(onCancel)) {
    // The e-mail input is a local variable because it is only read through its signal; m_email
    // holds the typed text, not the widget.
    setObjectName(QStringLiteral("passwordResetTemplate"));
    auto* content = new TemplateColumn(TemplateColumn::Gap::large);
    auto* column = content->column();
    column->addWidget(new PeloxTemplateHeader(m_configuration.appName, m_configuration.title, m_configuration.subtitle,
                                              symbol("key.fill"_symbol), content));
    m_error = new PeloxTemplateBannerSlot(PeloxTemplateBannerTone::error, content);
    column->addWidget(m_error);
    m_success = new PeloxTemplateBannerSlot(PeloxTemplateBannerTone::success, content);
    column->addWidget(m_success);
    auto* email = new PeloxTemplateTextField({tr("Email"), QStringLiteral("you@example.com"),
                                              symbol("envelope.fill"_symbol), false, TextContentTypeBridge::emailAddress,
                                              KeyboardBridge::emailAddress},
                                             content);
    email->setObjectName(QStringLiteral("template.email"));
    connect(email, &PeloxTemplateTextField::textEdited, this, [this](const QString& text) {
        m_email = text;
        refresh();
    });
    column->addWidget(email);
    m_send = new PeloxTemplatePrimaryButton(m_configuration.buttonTitle, symbol("paperplane.fill"_symbol), content);
    connect(m_send, &QPushButton::clicked, this, &PeloxPasswordResetTemplate::send);
    column->addWidget(m_send);
    // The link exists only when there is a cancel handler, which is why its lambda can call
    // m_onCancel without checking it.
    if (m_onCancel) {
        auto* back = linkButton(tr("Back to sign in"), FontRole::body, QStringLiteral("template.backToSignIn"), content);
        connect(back, &QPushButton::clicked, this, [this] { m_onCancel(); });
        column->addWidget(back);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PeloxTemplateScreen(content, this));
    refresh();
}

PeloxPasswordResetTemplate::~PeloxPasswordResetTemplate() = default;

// Ignores clicks while a request is pending. Both messages are cleared before the handler is
// called, so a retry never shows the previous result beside the new one. On success the form stays
// filled and the button usable, so the user can send again.
void PeloxPasswordResetTemplate::send() {
    if (m_isWorking) {
        return;
    }
    m_task.start([self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        self->m_isWorking = true;
        self->m_errorMessage.reset();
        self->m_message.reset();
        self->refresh();
        auto pending = self->m_onSubmit(self->m_email);
        auto outcome = co_await std::move(pending);
        // After the await the widget may be gone or the task cancelled, so self is tested before
        // any member is touched.
        if (token.isCancelled() || !self) {
            co_return;
        }
        if (outcome) {
            self->m_message = PasswordResetRules::sentMessage();
        } else {
            self->m_errorMessage = outcome.error().description();
        }
        self->m_isWorking = false;
        self->refresh();
    });
}

void PeloxPasswordResetTemplate::refresh() {
    m_error->setMessage(m_errorMessage);
    m_success->setMessage(m_message);
    m_send->setLoading(m_isWorking);
    // With nothing typed the address has no "@", so the button starts out disabled.
    m_send->setTemplateEnabled(PasswordResetRules::canSend(m_email));
    emit stateChanged();
}

// Profile set-up.

PeloxProfileSetupTemplate::PeloxProfileSetupTemplate(PeloxProfileSetupConfiguration configuration, QUuid userId,
                                                     std::optional<PeloxProfileSnapshot> profile, Submit onSubmit,
                                                     QWidget* parent)
    : QWidget(parent), m_configuration(std::move(configuration)), m_userId(userId), m_onSubmit(std::move(onSubmit)),
      m_form(PeloxProfileSetupForm::seeded(profile)) {
    // m_form has already been seeded from the profile, so the inputs below are filled from it as
    // they are created.
    setObjectName(QStringLiteral("profileSetupTemplate"));
    auto* content = new TemplateColumn(TemplateColumn::Gap::large);
    auto* column = content->column();
    column->addWidget(new PeloxTemplateHeader(m_configuration.appName, m_configuration.title, m_configuration.subtitle,
                                              symbol("person.text.rectangle.fill"_symbol), content));
    m_error = new PeloxTemplateBannerSlot(PeloxTemplateBannerTone::error, content);
    column->addWidget(m_error);
    auto* fields = new TemplateColumn(TemplateColumn::Gap::medium, content);
    for (const auto& field : m_configuration.fields) {
        auto* input = new PeloxTemplateTextField({field.title, field.placeholder, field.systemImage, false,
                                                  TextContentTypeBridge::name, KeyboardBridge::defaultKeyboard},
                                                 fields);
        input->setObjectName(QStringLiteral("template.field.") + field.id);
        // Shows the seeded name. Two fields of one kind start with the same text, as they read the
        // same slot.
        input->setText(m_form.names[field.kind]);
        connect(input, &PeloxTemplateTextField::textEdited, this,
                [this, kind = field.kind](const QString& text) { setSlot(kind, text); });
        fields->column()->addWidget(input);
        m_fields.append({field, input});
    }
    // Without this input the seeded address remains in m_form and still goes through
    // ProfileSetupRules::patch() on submit, so leaving the field out does not blank the avatar
    // text.
    if (m_configuration.includesAvatarURL) {
        auto* avatar = new PeloxTemplateTextField({tr("Avatar URL"), QStringLiteral("https://..."),
                                                   symbol("photo"_symbol), false, TextContentTypeBridge::URL,
                                                   KeyboardBridge::URL},
                                                  fields);
        avatar->setObjectName(QStringLiteral("template.avatarURL"));
        avatar->setText(m_form.avatarURL);
        connect(avatar, &PeloxTemplateTextField::textEdited, this, [this](const QString& text) {
            m_form.avatarURL = text;
            refresh();
        });
        fields->column()->addWidget(avatar);
    }
    column->addWidget(fields);
    m_continue = new PeloxTemplatePrimaryButton(tr("Continue"), symbol("checkmark"_symbol), content);
    connect(m_continue, &QPushButton::clicked, this, &PeloxProfileSetupTemplate::submit);
    column->addWidget(m_continue);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PeloxTemplateScreen(content, this));
    refresh();
}

PeloxProfileSetupTemplate::~PeloxProfileSetupTemplate() = default;

bool PeloxProfileSetupTemplate::canSubmit() const {
    return ProfileSetupRules::canSubmit(m_configuration, m_form);
}

// Works as in the e-mail template: one slot per kind, mirrored to the inputs of that kind, then a
// refresh so the continue button follows the required fields.
void PeloxProfileSetupTemplate::setSlot(PeloxAuthField::Kind kind, const QString& text) {
    m_form.names[kind] = text;
    for (const auto& [field, input] : m_fields) {
        if (field.kind == kind) {
            input->setText(text);
        }
    }
    refresh();
}

// There is no success message and no slot for one; after a successful outcome the template only
// leaves its loading state, and moving on is up to the caller.
void PeloxProfileSetupTemplate::submit() {
    if (m_isWorking) {
        return;
    }
    m_task.start([self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        self->m_isWorking = true;
        self->m_errorMessage.reset();
        self->refresh();
        // The patch is built from the form before the await, so edits made while the request is
        // pending do not enter it.
        auto pending = self->m_onSubmit(ProfileSetupRules::patch(self->m_userId, self->m_form));
        auto outcome = co_await std::move(pending);
        if (token.isCancelled() || !self) {
            co_return;
        }
        if (!outcome) {
            self->m_errorMessage = outcome.error().description();
        }
        self->m_isWorking = false;
        self->refresh();
    });
}

// The names are not written back here; setSlot() has already done that for the inputs it concerns.
void PeloxProfileSetupTemplate::refresh() {
    m_error->setMessage(m_errorMessage);
    m_continue->setLoading(m_isWorking);
    m_continue->setTemplateEnabled(canSubmit());
    emit stateChanged();
}

// Permission education.

PeloxPermissionEducationTemplate::PeloxPermissionEducationTemplate(PeloxPermissionEducationConfiguration configuration,
                                                                   std::function<void()> onContinue,
                                                                   std::function<void()> onSecondary, QWidget* parent)
    : QWidget(parent), m_configuration(std::move(configuration)) {
    // No member keeps the handlers: they are moved into the button connections and live as long as
    // those do.
    setObjectName(QStringLiteral("permissionEducationTemplate"));
    auto* content = new TemplateColumn(TemplateColumn::Gap::large);
    auto* column = content->column();
    column->addWidget(new PeloxTemplateHeader(m_configuration.appName, m_configuration.title, m_configuration.subtitle,
                                              symbol("lock.shield.fill"_symbol), content));
    auto* cards = new TemplateColumn(TemplateColumn::Gap::small, content);
    // The cards follow the order of the configured items; an empty list leaves an empty column.
    for (const auto& item : m_configuration.items) {
        cards->column()->addWidget(new PermissionCard(item, cards));
    }
    column->addWidget(cards);
    auto* primary = new PeloxTemplatePrimaryButton(m_configuration.primaryTitle, symbol("arrow.right"_symbol), content);
    connect(primary, &QPushButton::clicked, this, [onContinue = std::move(onContinue)] {
        // The primary button is shown even without a handler, and a click then does nothing.
        if (onContinue) {
            onContinue();
        }
    });
    column->addWidget(primary);
    // The rule requires both the title and the action, which is what allows the title to be
    // dereferenced and onSecondary to be called unchecked below. It has to be evaluated before
    // onSecondary is moved into the lambda.
    if (PermissionEducationRules::showsSecondary(m_configuration, bool(onSecondary))) {
        auto* secondary = new PeloxTemplateSecondaryButton(*m_configuration.secondaryTitle, symbol("gearshape"_symbol),
                                                           content);
        connect(secondary, &QPushButton::clicked, this, [onSecondary = std::move(onSecondary)] { onSecondary(); });
        column->addWidget(secondary);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PeloxTemplateScreen(content, this));
}

} // namespace PeloxAuth

#include "moc_PeloxAuthTemplates.cpp"
