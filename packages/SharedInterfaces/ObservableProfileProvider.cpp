/*
 * Each getter reads through to the provider held at that moment and keeps no copy, so results
 * follow changes inside the provider. Such changes raise no signal here: only setProvider() emits
 * providerChanged(). The constructor may leave the holder without a provider, which is why every
 * getter tests for one, but once one is set it can be replaced and not removed.
 */
#include "SharedInterfaces/ObservableProfileProvider.h"

namespace SharedInterfaces {

ObservableProfileProvider::ObservableProfileProvider(std::shared_ptr<ProfileDataProvider> provider, QObject* parent)
    : QObject(parent), m_provider(std::move(provider)) {}

void ObservableProfileProvider::setProvider(std::shared_ptr<ProfileDataProvider> provider) {
    // A null argument leaves the current provider in place and emits nothing.
    if (!provider) {
        return;
    }
    // The new provider is stored before the signal, so a directly connected slot that reads the
    // properties already gets the new values. There is no comparison with the old one: setting the
    // same provider again also emits.
    m_provider = std::move(provider);
    emit providerChanged();
}

std::optional<QString> ObservableProfileProvider::userId() const {
    return m_provider ? m_provider->userId() : std::nullopt;
}

std::optional<QString> ObservableProfileProvider::username() const {
    return m_provider ? m_provider->username() : std::nullopt;
}

QString ObservableProfileProvider::displayName() const {
    // "Guest" stands for a missing provider only; a held provider without names gives its own
    // fallback.
    return m_provider ? m_provider->displayName() : QStringLiteral("Guest");
}

std::optional<QString> ObservableProfileProvider::firstName() const {
    return m_provider ? m_provider->firstName() : std::nullopt;
}

std::optional<QString> ObservableProfileProvider::lastName() const {
    return m_provider ? m_provider->lastName() : std::nullopt;
}

std::optional<QString> ObservableProfileProvider::email() const {
    return m_provider ? m_provider->email() : std::nullopt;
}

std::optional<QUrl> ObservableProfileProvider::avatarURL() const {
    return m_provider ? m_provider->avatarURL() : std::nullopt;
}

bool ObservableProfileProvider::onboardingCompleted() const {
    return m_provider && m_provider->onboardingCompleted();
}

bool ObservableProfileProvider::isAdmin() const {
    return m_provider && m_provider->isAdmin();
}

bool ObservableProfileProvider::isSuperAdmin() const {
    return m_provider && m_provider->isSuperAdmin();
}

bool ObservableProfileProvider::isAuthenticated() const {
    return m_provider && m_provider->isAuthenticated();
}

bool ObservableProfileProvider::emailVerified() const {
    return m_provider && m_provider->emailVerified();
}

std::optional<Clock::Instant> ObservableProfileProvider::createdAt() const {
    return m_provider ? m_provider->createdAt() : std::nullopt;
}

std::optional<Clock::Instant> ObservableProfileProvider::updatedAt() const {
    return m_provider ? m_provider->updatedAt() : std::nullopt;
}

std::optional<Clock::Instant> ObservableProfileProvider::lastSignInAt() const {
    return m_provider ? m_provider->lastSignInAt() : std::nullopt;
}

} // namespace SharedInterfaces

#include "moc_ObservableProfileProvider.cpp"
