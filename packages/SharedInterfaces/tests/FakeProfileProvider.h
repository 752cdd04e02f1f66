// A profile provider with settable fields that implements only what the
// contract requires, so the contract's defaults stay in force. It counts reads
// of the two role flags.
#pragma once

#include "SharedInterfaces/ProfileDataProvider.h"

namespace SharedInterfacesTests {

class FakeProfileProvider final : public SharedInterfaces::ProfileDataProvider {
public:
    std::optional<QString> userId() const override { return userIdValue; }
    std::optional<QString> username() const override { return usernameValue; }
    std::optional<QString> firstName() const override { return firstNameValue; }
    std::optional<QString> lastName() const override { return lastNameValue; }
    std::optional<QString> email() const override { return emailValue; }
    std::optional<QUrl> avatarURL() const override { return std::nullopt; }
    bool onboardingCompleted() const override { return false; }
    bool isAdmin() const override {
        ++adminReads;
        return admin;
    }
    bool isSuperAdmin() const override {
        ++superAdminReads;
        return superAdmin;
    }
    bool isAuthenticated() const override { return authenticated; }
    bool emailVerified() const override { return false; }
    std::optional<Clock::Instant> createdAt() const override { return std::nullopt; }
    std::optional<Clock::Instant> updatedAt() const override { return std::nullopt; }
    std::optional<Clock::Instant> lastSignInAt() const override { return std::nullopt; }
    Result<void> updateProfile(std::optional<QString> username, std::optional<QString> firstName,
                               std::optional<QString> lastName, std::optional<QString>) override {
        usernameValue = username;
        firstNameValue = firstName;
        lastNameValue = lastName;
        co_return tl::expected<void, SharedInterfaces::ProfileProviderError>();
    }
    Result<void> signOut() override {
        authenticated = false;
        co_return tl::expected<void, SharedInterfaces::ProfileProviderError>();
    }

    std::optional<QString> userIdValue = QStringLiteral("user-1");
    std::optional<QString> usernameValue;
    std::optional<QString> firstNameValue;
    std::optional<QString> lastNameValue;
    std::optional<QString> emailValue;
    bool admin = false;
    bool superAdmin = false;
    bool authenticated = true;
    mutable int adminReads = 0;
    mutable int superAdminReads = 0;
};

} // namespace SharedInterfacesTests
