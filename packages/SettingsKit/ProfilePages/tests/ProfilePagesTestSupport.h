// What the profile page tests share: a settings store in a temporary folder,
// and a profile provider whose values a test sets and whose operations record
// their arguments and answer with a scripted failure.
#pragma once

#include "SettingsKit/Document/Settings.h"

#include "SharedInterfaces/ProfileDataProvider.h"
#include "platform/Clock/ManualClock.h"

#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace ProfilePagesTests {

// Supplies a settings store that is ready once constructed and a provider driven through its
// public fields. Each provider operation records its arguments before it looks at the scripted
// failure, so a refused call is still counted. The getters backed by fields read them on every
// call, so a test can change an answer midway. A successful name update or sign-out writes back to
// those fields; the other operations leave them alone.
struct TestStore {
    QTemporaryDir folder;
    Clock::ManualClock clock;
    // Must stay the last member: it is built from the folder's path and the clock, and being
    // destroyed first it never outlives them.
    SettingsKit::Settings store{folder.path(), clock};
};

// Holds one recorded call. An empty optional means the argument was not given, which differs from
// an empty string, and the defaulted comparison checks all four fields at once.
struct ProfileUpdate {
    std::optional<QString> username;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> avatarURL;
    bool operator==(const ProfileUpdate&) const = default;
};

class RecordingProvider final : public SharedInterfaces::ProfileDataProvider {
public:
    using Error = SharedInterfaces::ProfileProviderError;

    std::optional<QString> userId() const override { return userIdValue; }
    std::optional<QString> username() const override { return std::nullopt; }
    QString displayName() const override { return displayNameValue; }
    std::optional<QString> firstName() const override { return firstNameValue; }
    std::optional<QString> lastName() const override { return lastNameValue; }
    std::optional<QString> email() const override { return emailValue; }
    std::optional<QUrl> avatarURL() const override { return avatarValue; }
    bool onboardingCompleted() const override { return true; }
    bool isAdmin() const override { return false; }
    bool isSuperAdmin() const override { return false; }
    bool isAuthenticated() const override { return signedIn; }
    bool emailVerified() const override { return true; }
    std::optional<Clock::Instant> createdAt() const override { return std::nullopt; }
    std::optional<Clock::Instant> updatedAt() const override { return std::nullopt; }
    std::optional<Clock::Instant> lastSignInAt() const override { return std::nullopt; }

    Result<void> updateProfile(std::optional<QString> username, std::optional<QString> first,
                               std::optional<QString> last, std::optional<QString> avatar) override {
        updates.push_back({username, first, last, avatar});
        if (failure) {
            co_return tl::unexpected(*failure);
        }
        // Only a name that was given replaces the old one. Username and picture address are
        // recorded but never reach the getters, and displayNameValue stays as it was, so a test
        // that needs them changed sets them itself.
        if (first) {
            firstNameValue = first;
        }
        if (last) {
            lastNameValue = last;
        }
        co_return {};
    }
    Result<QUrl> uploadAvatar(QByteArray bytes) override {
        uploads.push_back(bytes);
        if (failure) {
            co_return tl::unexpected(*failure);
        }
        // The address is fixed and avatarValue is not touched, so avatarURL() does not change
        // after an upload.
        co_return QUrl(QStringLiteral("https://example.com/avatar.jpg"));
    }
    Result<void> updateEmail(QString email) override {
        emails.push_back(email);
        if (failure) {
            co_return tl::unexpected(*failure);
        }
        co_return {};
    }
    Result<void> changePassword(QString current, QString next) override {
        passwordChanges.push_back({current, next});
        if (failure) {
            co_return tl::unexpected(*failure);
        }
        co_return {};
    }
    Result<void> sendPasswordReset(std::optional<QString> email) override {
        resets.push_back(email);
        if (failure) {
            co_return tl::unexpected(*failure);
        }
        co_return {};
    }
    Result<void> signOut() override {
        ++signOuts;
        // Sign-out has its own failure, so it can be refused while the other operations succeed,
        // or the reverse. A refused sign-out leaves signedIn true.
        if (signOutFailure) {
            co_return tl::unexpected(*signOutFailure);
        }
        signedIn = false;
        co_return {};
    }

    bool signedIn = true;
    std::optional<QString> userIdValue = QStringLiteral("0123456789abcdef");
    QString displayNameValue = QStringLiteral("Ada Lovelace");
    std::optional<QString> firstNameValue = QStringLiteral("Ada");
    std::optional<QString> lastNameValue = QStringLiteral("Lovelace");
    std::optional<QString> emailValue = QStringLiteral("ada@example.com");
    std::optional<QUrl> avatarValue;
    // Applies to every operation except signOut and stays in force until the test resets it.
    std::optional<Error> failure;
    std::optional<Error> signOutFailure;
    int signOuts = 0;
    std::vector<ProfileUpdate> updates;
    std::vector<QByteArray> uploads;
    std::vector<QString> emails;
    std::vector<std::pair<QString, QString>> passwordChanges;
    // An entry without a value is a reset requested with no address, while an empty vector means
    // no request was made.
    std::vector<std::optional<QString>> resets;
};

} // namespace ProfilePagesTests
