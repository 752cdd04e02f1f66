// A profile provider whose values a test sets and whose operations record
// their arguments, answer with a scripted failure, and may wait for the test
// to release them (so a busy flag can be seen while an operation runs).
#pragma once

#include "SharedInterfaces/ProfileDataProvider.h"

#include <QCoro/QCoroSignal>
#include <QObject>

#include <optional>

namespace SettingsKitPartsTests {

// Holds coroutines back on demand. It starts open, so operations run straight through unless a
// test sets `closed` before calling them.
class Gate : public QObject {
    Q_OBJECT
public:
    bool closed = false;
    // The flag is cleared before the signal goes out, so a resumed coroutine that calls pass()
    // again finds the gate open and does not wait for a signal that has already been sent.
    void open() {
        closed = false;
        Q_EMIT opened();
    }
    // The flag is checked once, on entry. An open() that came earlier is therefore not missed, and
    // closing the gate again does not hold a coroutine that was already released.
    QCoro::Task<> pass() {
        if (closed) {
            co_await qCoro(this, &Gate::opened);
        }
    }
Q_SIGNALS:
    void opened();
};

// The getters read the public fields below or give fixed answers. Each operation passes the gate,
// then checks `failure`, and changes profile values only after both, so a failed call leaves the
// profile as it was.
class TestProfileProvider final : public SharedInterfaces::ProfileDataProvider {
public:
    using Error = SharedInterfaces::ProfileProviderError;
    template <typename T>
    using Outcome = tl::expected<T, Error>;

    std::optional<QString> userId() const override { return userIdValue; }
    std::optional<QString> username() const override { return usernameValue; }
    QString displayName() const override { return displayNameValue; }
    std::optional<QString> firstName() const override { return firstNameValue; }
    std::optional<QString> lastName() const override { return lastNameValue; }
    std::optional<QString> email() const override { return emailValue; }
    std::optional<QUrl> avatarURL() const override { return avatarValue; }
    bool onboardingCompleted() const override { return false; }
    bool isAdmin() const override { return admin; }
    bool isSuperAdmin() const override { return false; }
    bool isAuthenticated() const override { return true; }
    bool emailVerified() const override { return true; }
    std::optional<Clock::Instant> createdAt() const override { return createdValue; }
    std::optional<Clock::Instant> updatedAt() const override { return std::nullopt; }
    std::optional<Clock::Instant> lastSignInAt() const override { return std::nullopt; }

    // The three names are overwritten even with nullopt, which clears them. The avatar has three
    // cases: nullopt keeps it, an empty string removes it, and other text becomes the new address.
    // The display name is not derived again, so it stays "Ada Lovelace" after a new first name.
    Result<void> updateProfile(std::optional<QString> username, std::optional<QString> firstName,
                               std::optional<QString> lastName, std::optional<QString> avatarURL) override {
        co_await gate.pass();
        // Read after the gate, so a test can still choose the outcome while the operation waits.
        if (failure) {
            co_return tl::unexpected(*failure);
        }
        usernameValue = username;
        firstNameValue = firstName;
        lastNameValue = lastName;
        if (avatarURL) {
            avatarValue = avatarURL->isEmpty() ? std::nullopt : std::optional<QUrl>(QUrl(*avatarURL));
        }
        co_return Outcome<void>();
    }
    // The bytes are ignored; the answer is whatever address the test put in `uploadedAddress`.
    // Left unset, that is an empty QUrl, and the avatar then holds an empty address, which differs
    // from nullopt.
    Result<QUrl> uploadAvatar(QByteArray) override {
        co_await gate.pass();
        if (failure) {
            co_return tl::unexpected(*failure);
        }
        avatarValue = uploadedAddress;
        co_return uploadedAddress;
    }
    Result<void> changePassword(QString current, QString next) override {
        // Recorded before the gate and the failure check, so the arguments can be read while the
        // call waits and also after it fails.
        passwords = {current, next};
        co_await gate.pass();
        if (failure) {
            co_return tl::unexpected(*failure);
        }
        co_return Outcome<void>();
    }
    Result<void> signOut() override {
        co_await gate.pass();
        if (failure) {
            co_return tl::unexpected(*failure);
        }
        // Success changes no field, and isAuthenticated() goes on answering true.
        co_return Outcome<void>();
    }

    std::optional<QString> userIdValue = QStringLiteral("user-1");
    std::optional<QString> usernameValue = QStringLiteral("ada");
    QString displayNameValue = QStringLiteral("Ada Lovelace");
    std::optional<QString> firstNameValue = QStringLiteral("Ada");
    std::optional<QString> lastNameValue = QStringLiteral("Lovelace");
    std::optional<QString> emailValue = QStringLiteral("ada@example.com");
    std::optional<QUrl> avatarValue;
    std::optional<Clock::Instant> createdValue;
    bool admin = false;
    QUrl uploadedAddress;
    // Stays set until the test resets it, so it fails each operation that reaches its check, not
    // just the next one.
    std::optional<Error> failure;
    std::pair<QString, QString> passwords;
    Gate gate;
};

} // namespace SettingsKitPartsTests
