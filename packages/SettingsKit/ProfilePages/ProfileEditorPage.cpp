#include "SettingsKit/ProfilePages/ProfileEditorPage.h"

#include "SettingsKit/Parts/ProfileHeaderEnvironment.h"
#include "SettingsKit/Parts/ProfileState.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/Parts/SidebarProfileHeader.h"
#include "SettingsKit/ProfilePages/ProfileEditorText.h"
#include "SettingsKit/SystemPages/PageParts.h"

#include "SharedInterfaces/Environment.h"
#include "SharedInterfaces/ProfileDataProvider.h"

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

template <typename T, typename Member>
SettingsField<T> profileField(Settings& store, Member member) {
    return SettingsField<T>(store, [member](SettingsData& d) -> T& { return d.profile.*member; });
}

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

std::optional<QString> nonEmpty(const QString& value) {
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

std::optional<QString> choosePictureFile(QWidget* parent) {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    }
    const QString path = QFileDialog::getOpenFileName(parent, QObject::tr("Choose Profile Photo"), QString(),
                                                      QObject::tr("Images (%1)").arg(patterns.join(QLatin1Char(' '))));
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

QLineEdit* trailingField(const QString& name, const QString& placeholder, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setPlaceholderText(placeholder);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setMinimumWidth(260);
    return field;
}

QLabel* valueLabel(const QString& name, QWidget* parent) {
    auto* label = new SettingsText(QString(), FontRole::body, ColorRole::secondaryText, parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A row button: the title, a flexible space, a value or a chevron.
QPushButton* rowButton(const QString& title, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(title, parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 0;"));
    return button;
}

// A row that presses `button` (laid out flat across the row): the button's
// title, a flexible space, the optional trailing widget and the chevron.
QWidget* chevronRow(QPushButton* button, QWidget* trailing, QWidget* parent, QWidget* chevron = nullptr) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 4, 16, 4);
    button->setParent(row);
    layout->addWidget(button, 1);
    if (trailing) {
        trailing->setParent(row);
        layout->addWidget(trailing);
    }
    if (!chevron) {
        chevron = new SettingsSymbol(QStringLiteral("chevron.right"), 12, ColorRole::tertiaryText, row);
    }
    chevron->setParent(row);
    layout->addWidget(chevron);
    return row;
}

} // namespace

ProfileEditorPage::ProfileEditorPage(QWidget* parent) : ProfileEditorPage(Settings::shared(), parent) {}

ProfileEditorPage::ProfileEditorPage(Settings& store, QWidget* parent)
    : ProfileEditorPage(store, std::make_unique<ProfileState>(), parent) {}

ProfileEditorPage::ProfileEditorPage(Settings& store, std::unique_ptr<ProfileState> state, QWidget* parent)
    : QWidget(parent), bio(profileField<std::string>(store, &ProfileSettings::bio)),
      phone(profileField<std::string>(store, &ProfileSettings::phone)),
      location(profileField<std::string>(store, &ProfileSettings::location)),
      websiteURL(profileField<std::optional<std::string>>(store, &ProfileSettings::websiteURL)),
      localDisplayName(profileField<std::string>(store, &ProfileSettings::localDisplayName)),
      localEmail(profileField<std::string>(store, &ProfileSettings::localEmail)),
      localAvatarURL(profileField<std::optional<std::string>>(store, &ProfileSettings::localAvatarURL)),
      localAvatarImageData(profileField<std::optional<Base64Data>>(store, &ProfileSettings::localAvatarImageData)),
      m_store(&store), m_profileState(std::move(state)), m_chooseFile(choosePictureFile) {
    setObjectName(QStringLiteral("profileEditorPage"));
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(saveDelay);
    connect(&m_saveTimer, &QTimer::timeout, this, &ProfileEditorPage::saveProfile);
    connect(m_profileState.get(), &ProfileState::changed, this, &ProfileEditorPage::refreshView);
    buildView();
    refreshView();
}

ProfileEditorPage::~ProfileEditorPage() {
    // The passwords are not left in memory the page no longer owns.
    currentPassword.fill(QLatin1Char(' '));
    newPassword.fill(QLatin1Char(' '));
    confirmNewPassword.fill(QLatin1Char(' '));
}

std::shared_ptr<SharedInterfaces::ProfileDataProvider> ProfileEditorPage::profileDataProvider() const {
    return SharedInterfaces::profileDataProvider(this);
}

std::optional<ProfileHeaderConfiguration> ProfileEditorPage::profileConfiguration() const {
    return SharedInterfaces::environment<ProfileHeaderConfigurationKey>(this);
}

bool ProfileEditorPage::isSignedIn() const {
    return m_profileState->values().isAuthenticated;
}

void ProfileEditorPage::buildView() {
    auto* form = makeLaidOutPageForm(this);

    // Photo header.
    auto* header = new QWidget(form);
    header->setObjectName(QStringLiteral("profilePhotoHeader"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(16, 8, 16, 8);
    headerLayout->setSpacing(16);
    m_picture = new ProfilePicture(QStringLiteral("?"), static_cast<int>(avatarSize), header);
    m_picture->setToolTip(tr("Change Photo"));
    connect(m_picture, &ProfilePicture::clicked, this, &ProfileEditorPage::choosePhoto);
    headerLayout->addWidget(m_picture);
    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    m_headerName = new SettingsText(QString(), FontRole::title3, ColorRole::primaryText, header);
    m_headerName->setObjectName(QStringLiteral("headerDisplayName"));
    m_headerName->setWeight(QFont::DemiBold);
    m_headerEmail = new SettingsText(QString(), FontRole::subheadline, ColorRole::secondaryText, header);
    m_headerEmail->setObjectName(QStringLiteral("headerEmail"));
    m_uploading = new QWidget(header);
    m_uploading->setObjectName(QStringLiteral("uploadingPhoto"));
    auto* uploadingLayout = new QHBoxLayout(m_uploading);
    uploadingLayout->setContentsMargins(0, 0, 0, 0);
    auto* spinner = new QProgressBar(m_uploading);
    spinner->setRange(0, 0);
    spinner->setMaximumWidth(60);
    spinner->setTextVisible(false);
    uploadingLayout->addWidget(spinner);
    uploadingLayout->addWidget(
        new SettingsText(tr("Uploading photo…"), FontRole::caption, ColorRole::secondaryText, m_uploading));
    uploadingLayout->addStretch();
    names->addStretch();
    names->addWidget(m_headerName);
    names->addWidget(m_headerEmail);
    names->addWidget(m_uploading);
    names->addStretch();
    headerLayout->addLayout(names, 1);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    m_changePhoto = new QPushButton(tr("Change Photo"), header);
    m_changePhoto->setObjectName(QStringLiteral("changePhoto"));
    m_changePhoto->setDefault(true);
    connect(m_changePhoto, &QPushButton::clicked, this, &ProfileEditorPage::choosePhoto);
    m_removePhoto = new QPushButton(tr("Remove Photo"), header);
    m_removePhoto->setObjectName(QStringLiteral("removePhoto"));
    m_removePhoto->setFlat(true);
    connect(m_removePhoto, &QPushButton::clicked, this, &ProfileEditorPage::removePhoto);
    buttons->addStretch();
    buttons->addWidget(m_changePhoto, 0, Qt::AlignRight);
    buttons->addWidget(m_removePhoto, 0, Qt::AlignRight);
    buttons->addStretch();
    headerLayout->addLayout(buttons);
    auto* headerSection = new SettingsSection(std::nullopt, form);
    headerSection->addRow(header);
    form->addRow(headerSection);

    // Names.
    auto* nameSection = new SettingsSection(tr("Name"), form);
    const auto nameRow = [&](const QString& label, const QString& name, const QString& placeholder,
                             QString ProfileEditorPage::*member) {
        auto* field = trailingField(name, placeholder, nameSection);
        connect(field, &QLineEdit::textEdited, this, [this, member](const QString& typed) { editName(member, typed); });
        nameSection->addRow(labelledRow(label, field, nameSection));
        return field;
    };
    m_firstName = nameRow(tr("First Name"), QStringLiteral("editFirstName"), tr("First name"),
                          &ProfileEditorPage::editFirstName);
    m_lastName = nameRow(tr("Last Name"), QStringLiteral("editLastName"), tr("Last name"),
                         &ProfileEditorPage::editLastName);
    m_displayName = nameRow(tr("Display Name"), QStringLiteral("editDisplayName"), tr("Shown to others"),
                            &ProfileEditorPage::editDisplayName);
    form->addRow(nameSection);

    // E-mail row.
    auto* emailSection = new SettingsSection(std::nullopt, form);
    auto* emailButton = rowButton(tr("Email"), QStringLiteral("emailRow"), emailSection);
    connect(emailButton, &QPushButton::clicked, this, &ProfileEditorPage::openChangeEmail);
    m_emailValue = valueLabel(QStringLiteral("emailValue"), emailSection);
    auto* emailRow = chevronRow(emailButton, m_emailValue, emailSection);
    emailSection->addRow(emailRow);
    form->addRow(emailSection);

    // Security.
    m_security = new SettingsSection(tr("Security"), form);
    m_changePassword = rowButton(tr("Change Password"), QStringLiteral("changePasswordRow"), m_security);
    connect(m_changePassword, &QPushButton::clicked, this, &ProfileEditorPage::openChangePassword);
    m_security->addRow(chevronRow(m_changePassword, nullptr, m_security));
    m_sendReset = rowButton(tr("Send Reset Link"), QStringLiteral("sendResetLinkRow"), m_security);
    connect(m_sendReset, &QPushButton::clicked, this, &ProfileEditorPage::openResetPassword);
    auto* busy = new QProgressBar(m_security);
    busy->setObjectName(QStringLiteral("sendResetBusy"));
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setMaximumWidth(40);
    m_sendResetBusy = busy;
    m_sendResetChevron = new SettingsSymbol(QStringLiteral("chevron.right"), 12, ColorRole::tertiaryText, m_security);
    m_security->addRow(chevronRow(m_sendReset, m_sendResetBusy, m_security, m_sendResetChevron));
    form->addRow(m_security);

    // Contact.
    auto* contact = new SettingsSection(tr("Contact"), form);
    m_phone = trailingField(QStringLiteral("phone"), tr("Phone number"), contact);
    connect(m_phone, &QLineEdit::textEdited, this, [this](const QString& typed) { phone.set(typed.toStdString()); });
    contact->addRow(labelledRow(tr("Phone"), m_phone, contact));
    m_location = trailingField(QStringLiteral("location"), tr("City, State"), contact);
    connect(m_location, &QLineEdit::textEdited, this,
            [this](const QString& typed) { location.set(typed.toStdString()); });
    contact->addRow(labelledRow(tr("Location"), m_location, contact));
    m_website = trailingField(QStringLiteral("websiteURL"), QStringLiteral("https://"), contact);
    connect(m_website, &QLineEdit::textEdited, this, [this](const QString& typed) {
        websiteURL.set(typed.isEmpty() ? std::nullopt : std::optional<std::string>(typed.toStdString()));
    });
    contact->addRow(labelledRow(tr("Website"), m_website, contact));
    form->addRow(contact);

    // Bio.
    auto* bioSection = new SettingsSection(std::nullopt, form);
    m_bio = new QPlainTextEdit(bioSection);
    m_bio->setObjectName(QStringLiteral("bio"));
    m_bio->setPlaceholderText(tr("A few words about you"));
    const int line = m_bio->fontMetrics().lineSpacing();
    m_bio->setMinimumHeight(line * 3 + 12);
    m_bio->setMaximumHeight(line * 6 + 12);
    connect(m_bio, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading) {
            bio.set(m_bio->toPlainText().toStdString());
        }
    });
    bioSection->addRow(labelledRow(tr("Bio"), m_bio, bioSection));
    form->addRow(bioSection);

    m_success = noteText(QString(), ColorRole::success, form);
    m_success->setObjectName(QStringLiteral("successMessage"));
    form->addRow(m_success);
    m_error = noteText(QString(), ColorRole::error, form);
    m_error->setObjectName(QStringLiteral("errorMessage"));
    form->addRow(m_error);

    // Account facts.
    m_account = new SettingsSection(tr("Account"), form);
    m_userId = valueLabel(QStringLiteral("accountUserId"), m_account);
    m_memberSince = valueLabel(QStringLiteral("accountMemberSince"), m_account);
    m_lastSignIn = valueLabel(QStringLiteral("accountLastSignIn"), m_account);
    m_account->addRow(labelledRow(tr("User ID"), m_userId, m_account));
    m_account->addRow(labelledRow(tr("Member Since"), m_memberSince, m_account));
    m_account->addRow(labelledRow(tr("Last Sign In"), m_lastSignIn, m_account));
    form->addRow(m_account);

    auto* signOutSection = new SettingsSection(std::nullopt, form);
    m_signOut = new QPushButton(tr("Sign Out"), signOutSection);
    m_signOut->setObjectName(QStringLiteral("signOut"));
    m_signOut->setProperty("destructive", true);
    connect(m_signOut, &QPushButton::clicked, this, &ProfileEditorPage::signOut);
    signOutSection->addRow(paddedRow(m_signOut, signOutSection));
    m_signOutRow = signOutSection;
    form->addRow(signOutSection);
}

void ProfileEditorPage::refreshView() {
    const auto& state = *m_profileState;
    const auto& values = state.values();
    const bool signedIn = values.isAuthenticated;
    m_loading = true;
    const auto show = [](QLineEdit* field, const QString& value) {
        if (field->text() != value) {
            field->setText(value);
        }
    };
    show(m_firstName, editFirstName);
    show(m_lastName, editLastName);
    show(m_displayName, editDisplayName);
    show(m_phone, text(phone.value()));
    show(m_location, text(location.value()));
    show(m_website, websiteURL.value() ? text(*websiteURL.value()) : QString());
    if (m_bio->toPlainText() != text(bio.value())) {
        m_bio->setPlainText(text(bio.value()));
    }
    m_loading = false;

    const auto name = headerDisplayName();
    m_headerName->setText(name);
    m_headerEmail->setText(headerEmail());
    m_picture->setInitials(profileHeaderInitials(name));
    m_picture->setImage(resolvedAvatarImage());
    m_uploading->setVisible(state.isUploadingImage());
    const bool photoBusy = state.isUploadingImage() || state.isUpdatingProfile();
    m_changePhoto->setEnabled(!photoBusy);
    m_removePhoto->setEnabled(!photoBusy);
    m_removePhoto->setVisible(hasProfilePhoto());

    m_emailValue->setText(editEmail.isEmpty() ? tr("Not Set") : editEmail);
    m_security->setVisible(signedIn);
    m_changePassword->setEnabled(!state.isChangingPassword());
    m_sendReset->setEnabled(!state.isSendingPasswordReset());
    // A progress indicator stands in for the chevron while the link is sent.
    m_sendResetBusy->setVisible(state.isSendingPasswordReset());
    m_sendResetChevron->setVisible(!state.isSendingPasswordReset());

    m_success->setText(successMessage.value_or(QString()));
    m_success->setVisible(successMessage.has_value());
    m_error->setText(photoError ? *photoError : state.errorMessage().value_or(QString()));
    m_error->setVisible(photoError || state.errorMessage());

    m_account->setVisible(signedIn);
    const auto setFact = [](QLabel* label, const std::optional<QString>& value) {
        label->setText(value.value_or(QString()));
        label->parentWidget()->setVisible(value.has_value());
    };
    setFact(m_userId, values.userId ? std::optional<QString>(shortUserId(*values.userId)) : std::nullopt);
    setFact(m_memberSince, state.memberSinceText());
    setFact(m_lastSignIn, state.lastSignInText());
    m_signOutRow->setVisible(signedIn);
    m_signOut->setEnabled(!state.isLoading());
    if (m_refreshSheet) {
        m_refreshSheet();
    }
}

void ProfileEditorPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        appear();
    }
}

void ProfileEditorPage::appear() {
    if (auto provider = profileDataProvider(); provider && provider != m_attached.lock()) {
        m_attached = provider;
        m_profileState->setProvider(provider);
    }
    loadEditFields();
}

void ProfileEditorPage::loadEditFields() {
    if (isSignedIn()) {
        const auto& values = m_profileState->values();
        editFirstName = values.firstName.value_or(QString());
        editLastName = values.lastName.value_or(QString());
        editDisplayName = values.displayName;
        editEmail = values.email.value_or(QString());
    } else {
        const auto stored = text(localDisplayName.value());
        const auto names = splitLocalDisplayName(stored);
        editFirstName = names.firstName;
        editLastName = names.lastName;
        editDisplayName = stored;
        editEmail = text(localEmail.value());
    }
    refreshView();
}

void ProfileEditorPage::editName(QString ProfileEditorPage::*field, const QString& typed) {
    this->*field = typed;
    refreshView();
    scheduleSave();
}

void ProfileEditorPage::scheduleSave() {
    m_saveTimer.start();
}

void ProfileEditorPage::saveProfile() {
    m_saveTimer.stop();
    if (isSignedIn()) {
        // The provider writes the first and last name into the profile row; a
        // refusal lands in the profile state's error text, shown below.
        QCoro::connect(m_profileState->updateProfile(std::nullopt, nonEmpty(editFirstName), nonEmpty(editLastName),
                                                     std::nullopt),
                       this, [](const auto&) {});
        return;
    }
    const auto stored = text(localDisplayName.value());
    const auto next = localDisplayNameAfterSave(stored, editFirstName, editLastName, editDisplayName);
    if (next != stored) {
        localDisplayName.set(next.toStdString());
    }
    localEmail.set(editEmail.toStdString());
    refreshView();
}

void ProfileEditorPage::signOut() {
    QCoro::connect(m_profileState->signOut(), this, [](const auto&) {});
}

// Photo header.

QString ProfileEditorPage::headerDisplayName() const {
    const auto configuration = profileConfiguration();
    return profileHeaderName(editDisplayName, editFirstName, editLastName,
                             configuration ? std::optional<QString>(configuration->name) : std::nullopt);
}

QString ProfileEditorPage::headerEmail() const {
    const auto configuration = profileConfiguration();
    return profileHeaderEmail(editEmail, configuration ? configuration->email : std::nullopt);
}

std::optional<QImage> ProfileEditorPage::resolvedAvatarImage() const {
    if (const auto& image = m_profileState->profileImage()) {
        return image;
    }
    const auto decoded = [](const QByteArray& bytes) -> std::optional<QImage> {
        QImage image;
        if (image.loadFromData(bytes)) {
            return image;
        }
        return std::nullopt;
    };
    if (const auto stored = localAvatarImageData.value()) {
        if (auto image = decoded(QByteArray::fromStdString(stored->bytes()))) {
            return image;
        }
    }
    if (const auto configuration = profileConfiguration()) {
        if (configuration->profileImage) {
            return configuration->profileImage;
        }
        if (configuration->profileImageData) {
            return decoded(*configuration->profileImageData);
        }
    }
    return std::nullopt;
}

std::optional<QUrl> ProfileEditorPage::resolvedAvatarURL() const {
    if (const auto& url = m_profileState->values().avatarURL) {
        return url;
    }
    if (const auto configuration = profileConfiguration(); configuration && configuration->profileImageURL) {
        return configuration->profileImageURL;
    }
    if (!isSignedIn()) {
        if (const auto stored = localAvatarURL.value()) {
            const QUrl url(text(*stored), QUrl::StrictMode);
            if (url.isValid() && !url.isEmpty()) {
                return url;
            }
        }
    }
    return std::nullopt;
}

bool ProfileEditorPage::hasProfilePhoto() const {
    return m_profileState->profileImage() || m_profileState->values().avatarURL || localAvatarImageData.value() ||
           localAvatarURL.value();
}

void ProfileEditorPage::choosePhoto() {
    if (!m_chooseFile) {
        return;
    }
    isChoosingPhoto = true;
    const auto path = m_chooseFile(this);
    isChoosingPhoto = false;
    if (path) {
        handlePhotoImport(*path);
    }
}

void ProfileEditorPage::handlePhotoImport(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        photoError = tr("Couldn't read that file: %1").arg(file.errorString());
        refreshView();
        return;
    }
    applyPickedPhoto(file.readAll());
}

void ProfileEditorPage::applyPickedPhoto(const QByteArray& bytes) {
    // The document is rewritten whole on every change, so only a small JPEG
    // enters it; a file that is no picture changes nothing.
    const auto stored = storedProfilePhoto(bytes);
    if (!stored) {
        photoError = tr("That file is not a picture. Choose a PNG or JPEG image.");
        refreshView();
        return;
    }
    photoError.reset();
    localAvatarImageData.set(Base64Data(stored->toStdString()));
    localAvatarURL.set(std::nullopt);
    refreshView();
    QPointer<ProfileEditorPage> self(this);
    const auto notifyHost = [self, stored = *stored] {
        if (!self) {
            return;
        }
        const auto configuration = self->profileConfiguration();
        QImage image;
        if (configuration && configuration->onImageSelected && image.loadFromData(stored)) {
            QCoro::connect(configuration->onImageSelected(image), self.data(), [] {});
        }
    };
    if (isSignedIn()) {
        QCoro::connect(m_profileState->uploadProfileImage(*stored), this, [notifyHost](const auto&) { notifyHost(); });
    } else {
        notifyHost();
    }
}

void ProfileEditorPage::removePhoto() {
    localAvatarImageData.set(std::nullopt);
    localAvatarURL.set(std::nullopt);
    photoError.reset();
    if (isSignedIn()) {
        QCoro::connect(m_profileState->updateProfile(std::nullopt, std::nullopt, std::nullopt, QString()), this,
                       [](const auto&) {});
    }
    refreshView();
}

} // namespace SettingsKit

#include "moc_ProfileEditorPage.cpp"
