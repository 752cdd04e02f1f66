// The account page a host can place in its settings: the avatar (click it to
// pick a new photo from disk), the name and e-mail address of the host's
// profile header configuration, four rows that open their account areas, and
// Sign Out through the profile state of the widget environment. An area's page
// shows what the app knows of it (profileAreaDetail) and says plainly what it
// cannot show here.
//
// Rules it keeps:
// - The avatar is resolved each time the page comes on screen: the ready
//   picture, else the picture data when it decodes, else the address (fetched
//   as ImageFetch allows: https, or http on this computer). Failures show
//   nothing; the initials, or the picture shown before, stay.
// - A picked photo shows at once and is handed to the configuration's
//   onImageSelected without waiting for it; a file that is no picture changes
//   nothing. The page removes no photo and writes nothing to the profile state.
// - Sign Out is disabled while it is busy, and without a profile state or one
//   without a provider (no back end: the local user has nothing to sign out
//   of), with the reason under the button. A failed sign-out shows the
//   error's sentence under the button until the next attempt clears it.
//
// Main thread.
#pragma once

#include "SettingsKit/ProfileHeaderConfiguration.h"
#include "SettingsKit/Parts/ProfileState.h"

#include "PeloxComponents/Theme/Themed.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QPushButton;
class QStackedWidget;

namespace SettingsKit {

class ProfilePicture;
class SettingsText;

// The four account areas, their row labels, symbols and what their pages show.
struct ProfileSettingsArea {
    QString label;
    QString symbol;
    QString destination;
    bool operator==(const ProfileSettingsArea&) const = default;
};
// "Personal Information" and "Sign-In & Security" (the first section), then
// "Subscription" and "Devices".
QList<ProfileSettingsArea> profileSettingsAreas();

// The header's name: the configuration's name, or "User" without one.
QString profileSettingsName(const std::optional<ProfileHeaderConfiguration>& configuration);
// The avatar's initials: the configuration's (the initials rule), or "?".
QString profileSettingsInitials(const std::optional<ProfileHeaderConfiguration>& configuration);
// The text a sign-out without a profile state shows.
QString signOutUnavailableMessage();
// Why Sign Out is off without a back end (a profile state without a provider).
QString signOutLocalReason();
// Why Sign Out is off after the user signed out here.
QString signedOutReason();

// What the app knows for the account areas' pages.
struct ProfileAreaFacts {
    // A profile provider is attached and its user is signed in to the back end.
    bool hasBackEnd = false;
    // The user signed out of the back end here: there is one, but no one is
    // signed in to it.
    bool signedOut = false;
    ProfileValues values;
    // The profile's dates as the user's language writes them.
    std::optional<QString> memberSince;
    std::optional<QString> lastSignIn;
    // This computer's account, its name and its system.
    QString localUserName;
    QString computerName;
    QString system;

    // The state's values (the guest's without one) and this computer.
    static ProfileAreaFacts of(const ProfileState* state);
};

// Why Sign Out is off: none while signed in, else the signed-out or the
// local-user reason.
std::optional<QString> signOutReason(const ProfileAreaFacts& facts);

// One line of an area's page: a label and its value.
struct ProfileAreaLine {
    QString label;
    QString value;
    bool operator==(const ProfileAreaLine&) const = default;
};

// An area's page: its title, what the app knows, and a sentence on what is
// not shown here or where to change it.
struct ProfileAreaDetail {
    QString title;
    QList<ProfileAreaLine> lines;
    QString note;
    bool operator==(const ProfileAreaDetail&) const = default;
};
// The page of area `index` (profileSettingsAreas()); empty for another index.
ProfileAreaDetail profileAreaDetail(int index, const ProfileAreaFacts& facts);

class ProfileSettingsPage : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    static constexpr int imageSize = 100;
    // Asks the user for a picture file; nothing when the user cancels.
    using FileChooser = std::function<std::optional<QString>(QWidget* parent)>;

    explicit ProfileSettingsPage(QWidget* parent = nullptr);
    ProfileSettingsPage(QNetworkAccessManager& network, QWidget* parent = nullptr);
    ~ProfileSettingsPage() override;

    // The environment's values; absent until the page is in a window that sets them.
    std::optional<ProfileHeaderConfiguration> profileConfiguration() const;
    ProfileState* profileState() const;

    const std::optional<QImage>& profileImage() const { return m_profileImage; }
    const std::optional<QString>& signOutErrorMessage() const { return m_signOutErrorMessage; }
    ProfilePicture* picture() const { return m_picture; }

    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    // Resolves the avatar from the configuration (done each time the page is shown).
    void loadProfileImage();
    void choosePhoto();
    // Takes the picture in the file, if it is one.
    void handlePhotoImport(const QString& path);
    void signOut();
    // Shows an area's page over the form, and the form again.
    void openArea(int index);
    void closeArea();
    // The area page shown, if any.
    std::optional<int> openedArea() const { return m_openedArea; }

    void refreshView();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void setProfileImage(std::optional<QImage> image);
    void watchProfileState();
    void showAreaDetail();

    QNetworkAccessManager& m_network;
    FileChooser m_chooseFile;
    std::optional<QImage> m_profileImage;
    std::optional<QString> m_signOutErrorMessage;
    std::optional<int> m_openedArea;
    QPointer<ProfileState> m_watchedState;

    QStackedWidget* m_stack = nullptr;
    ProfilePicture* m_picture = nullptr;
    SettingsText* m_name = nullptr;
    SettingsText* m_email = nullptr;
    QPushButton* m_signOut = nullptr;
    SettingsText* m_signOutError = nullptr;
    SettingsText* m_signOutReason = nullptr;
    SettingsText* m_areaText = nullptr;
    QWidget* m_areaLines = nullptr;
    SettingsText* m_areaNote = nullptr;
    Concurrency::TaskOwner m_selection;
    Concurrency::TaskOwner m_download; // last member: destroyed (and cancelled) first
};

} // namespace SettingsKit
