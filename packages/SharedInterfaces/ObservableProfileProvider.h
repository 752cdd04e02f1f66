// A holder for the profile provider that views can watch: it forwards the
// fifteen profile properties to the provider it holds and emits
// providerChanged() when the provider is replaced, so a view that showed any
// of them refreshes. Without a provider it answers "Guest" for the display
// name, false for the flags and nothing for the rest. UI thread only.
#pragma once

#include "SharedInterfaces/ProfileDataProvider.h"

#include <QObject>

namespace SharedInterfaces {

class ObservableProfileProvider : public QObject {
    Q_OBJECT

public:
    explicit ObservableProfileProvider(std::shared_ptr<ProfileDataProvider> provider, QObject* parent = nullptr);

    const std::shared_ptr<ProfileDataProvider>& provider() const { return m_provider; }
    // Replaces the held provider (never with none) and tells observers.
    void setProvider(std::shared_ptr<ProfileDataProvider> provider);

    std::optional<QString> userId() const;
    std::optional<QString> username() const;
    QString displayName() const;
    std::optional<QString> firstName() const;
    std::optional<QString> lastName() const;
    std::optional<QString> email() const;
    std::optional<QUrl> avatarURL() const;
    bool onboardingCompleted() const;
    bool isAdmin() const;
    bool isSuperAdmin() const;
    bool isAuthenticated() const;
    bool emailVerified() const;
    std::optional<Clock::Instant> createdAt() const;
    std::optional<Clock::Instant> updatedAt() const;
    std::optional<Clock::Instant> lastSignInAt() const;

signals:
    void providerChanged();

private:
    std::shared_ptr<ProfileDataProvider> m_provider;
};

} // namespace SharedInterfaces
