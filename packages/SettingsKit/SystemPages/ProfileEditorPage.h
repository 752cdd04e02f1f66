// The profile editor page as it is built: the profile source and header
// configuration of its window's environment (absent when none is set), its
// own profile state (no user loaded), the local profile fields of the
// settings document (read and written in place, never copied), the edit
// fields and sheet flags (empty and closed) and the avatar size. Building it
// loads nothing. Main thread.
#pragma once

#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/ProfileHeaderConfiguration.h"

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace SharedInterfaces {
class ProfileDataProvider;
}

namespace SettingsKit {

class ProfileState;

class ProfileEditorPage : public QWidget {
    Q_OBJECT

public:
    static constexpr double avatarSize = 72;

    explicit ProfileEditorPage(QWidget* parent = nullptr);
    ProfileEditorPage(Settings& store, QWidget* parent = nullptr);
    ~ProfileEditorPage() override;

    // The environment's values; absent until the page is in a window that sets them.
    std::shared_ptr<SharedInterfaces::ProfileDataProvider> profileDataProvider() const;
    std::optional<ProfileHeaderConfiguration> profileConfiguration() const;
    ProfileState& profileState() const { return *m_profileState; }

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
    std::optional<QFuture<void>> saveTask;
    bool isChoosingPhoto = false;

private:
    std::unique_ptr<ProfileState> m_profileState;
};

} // namespace SettingsKit
