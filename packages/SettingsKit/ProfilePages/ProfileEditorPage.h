// The "Profile" settings page: the photo header, the names, the e-mail row,
// security (signed in), contact, bio, the success and error texts, the
// account facts (signed in) and Sign Out (signed in).
//
// Rules it keeps:
// - Signed in (its own profile state's provider reports a signed-in user) the
//   names come from the profile state and a save sends the first and last
//   name through it to the provider, which writes the profile row; a refused
//   write shows the profile state's error text. Otherwise (no provider, or a
//   guest) names and e-mail live in the settings document's profile section.
// - Phone, location, website and bio are document fields in both modes; the
//   page keeps no copy of them. An empty website is stored as absent.
// - The edit fields are filled only when the page is shown, and again when a
//   provider has appeared since. Name edits save 0.5 s after the last one:
//   each edit replaces the pending save.
// - A picked photo is scaled to at most 512 px on its long side and stored as
//   JPEG in the document (and uploaded when signed in); a file that is no
//   picture changes nothing and says so.
// - Passwords live only in the change-password fields: they are cleared when
//   the sheet is opened, closed or succeeds, and never logged.
//
// Main thread.
#pragma once

#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/ProfileHeaderConfiguration.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace SharedInterfaces {
class ProfileDataProvider;
}

namespace SettingsKit {

class ProfilePicture;
class ProfileState;
class SettingsSection;
class SettingsText;

class ProfileEditorPage : public QWidget {
    Q_OBJECT

public:
    static constexpr double avatarSize = 72;
    static constexpr std::chrono::milliseconds saveDelay{500};
    // Asks the user for a picture file; nothing when the user cancels.
    using FileChooser = std::function<std::optional<QString>(QWidget* parent)>;

    explicit ProfileEditorPage(QWidget* parent = nullptr);
    ProfileEditorPage(Settings& store, QWidget* parent = nullptr);
    // Over a given profile state (tests: one with a short re-read interval).
    ProfileEditorPage(Settings& store, std::unique_ptr<ProfileState> state, QWidget* parent = nullptr);
    ~ProfileEditorPage() override;

    // The environment's values; absent until the page is in a window that sets them.
    std::shared_ptr<SharedInterfaces::ProfileDataProvider> profileDataProvider() const;
    std::optional<ProfileHeaderConfiguration> profileConfiguration() const;
    ProfileState& profileState() const { return *m_profileState; }
    bool isSignedIn() const;

    // The document's local profile fields.
    SettingsField<std::string> bio;
    SettingsField<std::string> phone;
    SettingsField<std::string> location;
    SettingsField<std::optional<std::string>> websiteURL;
    SettingsField<std::string> localDisplayName;
    SettingsField<std::string> localEmail;
    SettingsField<std::optional<std::string>> localAvatarURL;
    SettingsField<std::optional<Base64Data>> localAvatarImageData;

    // Edit fields and sheet flags.
    QString editFirstName;
    QString editLastName;
    QString editDisplayName;
    QString editEmail;
    bool showChangeEmailSheet = false;
    bool showChangePasswordSheet = false;
    bool showResetPasswordSheet = false;
    QString newEmail;
    QString confirmNewEmail;
    QString currentPassword;
    QString newPassword;
    QString confirmNewPassword;
    QString resetPasswordEmail;
    std::optional<QString> successMessage;
    bool isChoosingPhoto = false;
    // A text of the page itself (a picked file that is no picture).
    std::optional<QString> photoError;

    // Attaches the environment's provider (when there is one and it is new)
    // and fills the edit fields.
    void appear();
    void loadEditFields();
    // Sets a name field as typing does, and restarts the pending save.
    void editName(QString ProfileEditorPage::*field, const QString& text);
    void scheduleSave();
    bool hasPendingSave() const { return m_saveTimer.isActive(); }
    void saveProfile();
    void signOut();

    // The account sheets (opened over the page; the fields are the page's).
    void openChangeEmail();
    void openChangePassword();
    void openResetPassword();
    void cancelSheets();
    void submitEmailChange();
    void submitPasswordChange();
    void sendPasswordResetLink();
    QDialog* openSheet() const { return m_sheet; }

    // The photo header.
    QString headerDisplayName() const;
    QString headerEmail() const;
    std::optional<QImage> resolvedAvatarImage() const;
    std::optional<QUrl> resolvedAvatarURL() const;
    bool hasProfilePhoto() const;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    void choosePhoto();
    void handlePhotoImport(const QString& path);
    void applyPickedPhoto(const QByteArray& bytes);
    void removePhoto();

    // Redraws everything that follows the state.
    void refreshView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildView();
    QDialog* makeSheet(const QString& title, const QString& confirm);
    void closeSheet();
    void showPasswordSheet();

    Settings* m_store;
    std::unique_ptr<ProfileState> m_profileState;
    std::weak_ptr<SharedInterfaces::ProfileDataProvider> m_attached;
    FileChooser m_chooseFile;
    QTimer m_saveTimer;
    bool m_loading = false;

    ProfilePicture* m_picture = nullptr;
    SettingsText* m_headerName = nullptr;
    SettingsText* m_headerEmail = nullptr;
    QWidget* m_uploading = nullptr;
    QPushButton* m_changePhoto = nullptr;
    QPushButton* m_removePhoto = nullptr;
    QLineEdit* m_firstName = nullptr;
    QLineEdit* m_lastName = nullptr;
    QLineEdit* m_displayName = nullptr;
    QLabel* m_emailValue = nullptr;
    SettingsSection* m_security = nullptr;
    QPushButton* m_changePassword = nullptr;
    QPushButton* m_sendReset = nullptr;
    QWidget* m_sendResetBusy = nullptr;
    QWidget* m_sendResetChevron = nullptr;
    QLineEdit* m_phone = nullptr;
    QLineEdit* m_location = nullptr;
    QLineEdit* m_website = nullptr;
    QPlainTextEdit* m_bio = nullptr;
    SettingsText* m_success = nullptr;
    SettingsText* m_error = nullptr;
    SettingsSection* m_account = nullptr;
    QLabel* m_userId = nullptr;
    QLabel* m_memberSince = nullptr;
    QLabel* m_lastSignIn = nullptr;
    QWidget* m_signOutRow = nullptr;
    QPushButton* m_signOut = nullptr;
    QDialog* m_sheet = nullptr;
    std::function<void()> m_refreshSheet;
};

} // namespace SettingsKit
