/*
 * Mirrors a weakly held provider into m_values and tells listeners through changed(). The refresh
 * timer, the provider's own signal and successful profile edits all lead to syncFromProvider(),
 * which copies the values and calls loadAvatar() when the address differs from m_lastAvatarURL.
 * Each action locks the provider, raises a busy flag, awaits the call, and afterwards touches
 * members only if this object still exists. Signing out or losing the provider ends in
 * resetToGuest(), which clears values, flags, error and picture together.
 */
#include "SettingsKit/Parts/ProfileState.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include "SettingsKit/Parts/AvatarImageCache.h"
#include "SettingsKit/Parts/ImageFetch.h"
#include "SettingsKit/Parts/ProfileInitials.h"

#include <QDateTime>
#include <QPointer>

namespace SettingsKit {

namespace {

// Chosen over the template below for pictures. It compares QImage cache keys instead of pixels,
// which is cheap: copies sharing the same data count as equal, while two separate decodes of one
// file count as different and cause a changed().
bool sameValue(const std::optional<QImage>& a, const std::optional<QImage>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || a->cacheKey() == b->cacheKey();
}

template <typename T>
bool sameValue(const T& a, const T& b) {
    return a == b;
}

// The conversion to the computer's zone has to come before the day is taken: 23:30 UTC on June 13
// is already June 14 at UTC+2.
QDateTime localTime(Clock::Instant instant) {
    return QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant)).toLocalTime();
}

// T occurs only in the return type, so callers must name it, as in notSignedIn<QUrl>().
template <typename T>
tl::expected<T, SharedInterfaces::ProfileProviderError> notSignedIn() {
    return tl::unexpected(SharedInterfaces::ProfileProviderError::notAuthenticated());
}

} // namespace

// The braces fill ProfileValues by position, so these calls must keep the order in which its
// fields are declared. Swapping two neighbours of one type, such as isAdmin() and isSuperAdmin(),
// would still compile and mix up the values.
ProfileValues ProfileValues::of(const SharedInterfaces::ProfileDataProvider& provider) {
    return {provider.userId(),       provider.username(),           provider.displayName(), provider.firstName(),
            provider.lastName(),     provider.email(),              provider.avatarURL(),   provider.onboardingCompleted(),
            provider.isAdmin(),      provider.isSuperAdmin(),       provider.isAuthenticated(),
            provider.emailVerified(), provider.createdAt(),         provider.updatedAt(),   provider.lastSignInAt()};
}

ProfileState::ProfileState(QObject* parent)
    : ProfileState(AvatarImageCache::shared(), sharedImageNetwork(), defaultRefreshInterval, parent) {}

// Only sets up the timer; nothing is re-read until startRefreshTimer() runs, which setProvider()
// does. The cache and the network are kept as references and must outlive this object.
ProfileState::ProfileState(AvatarImageCache& cache, QNetworkAccessManager& network,
                           std::chrono::milliseconds refreshInterval, QObject* parent)
    : QObject(parent), m_cache(cache), m_network(network) {
    m_refreshTimer.setInterval(refreshInterval);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ProfileState::syncFromProvider);
}

ProfileState::~ProfileState() = default;

// Stores before it emits, so a slot on changed() reads the new value. T is deduced from both
// arguments, which is why callers spell out std::optional<QImage>() instead of passing
// std::nullopt.
template <typename T>
void ProfileState::assign(T& field, T value) {
    if (sameValue(field, value)) {
        return;
    }
    field = std::move(value);
    Q_EMIT changed();
}

void ProfileState::setValues(ProfileValues values) {
    if (values == m_values) {
        return;
    }
    m_values = std::move(values);
    Q_EMIT changed();
}

// The old provider's signal is cut first, so it can no longer trigger a re-read. Only this method
// clears m_signedOut. A null provider is accepted: the sync then finds nothing to lock and returns
// to the guest values. The caller must keep the provider alive, since only a weak pointer stays
// here.
void ProfileState::setProvider(const std::shared_ptr<SharedInterfaces::ProfileDataProvider>& provider) {
    disconnect(m_providerChanges);
    m_provider = provider;
    m_signedOut = false;
    if (auto* object = dynamic_cast<QObject*>(provider.get());
        object && object->metaObject()->indexOfSignal("versionChanged()") >= 0) {
        // The signal is looked up by name because the provider's static type does not declare it;
        // the check above avoids a failed connection for providers without one.
        m_providerChanges = connect(object, SIGNAL(versionChanged()), this, SLOT(syncFromProvider()));
    }
    syncFromProvider();
    startRefreshTimer();
}

void ProfileState::syncFromProvider() {
    const auto current = provider();
    if (!current) {
        resetToGuest();
        return;
    }
    setValues(ProfileValues::of(*current));
    // Both sides may be empty: after a reset, a user without a picture address compares equal here
    // and no load starts. A user whose address was removed compares different, and loadAvatar()
    // then clears the picture.
    if (m_values.avatarURL == m_lastAvatarURL) {
        return;
    }
    // Noted before the load ends, so a failed download is not tried again at each re-read while
    // the address stays the same.
    m_lastAvatarURL = m_values.avatarURL;
    loadAvatar();
}

void ProfileState::startRefreshTimer() {
    m_refreshTimer.start();
}

// The provider is dropped before the reset, so listeners told by resetToGuest() already see
// hasProvider() as false.
void ProfileState::disconnectProvider() {
    disconnect(m_providerChanges);
    m_refreshTimer.stop();
    m_provider.reset();
    resetToGuest();
}

void ProfileState::resetToGuest() {
    m_imageLoad.cancel();
    m_lastAvatarURL.reset();
    // After a provider goes away the timer keeps calling in here. Without this test every tick
    // would emit changed(), though nothing differs from the guest any more.
    const bool wasGuest = m_values == ProfileValues{} && !m_profileImage && !m_isLoading && !m_isUploadingImage &&
                          !m_isUpdatingProfile && !m_isUpdatingEmail && !m_isChangingPassword &&
                          !m_isSendingPasswordReset && !m_errorMessage;
    if (wasGuest) {
        return;
    }
    m_values = ProfileValues{};
    m_profileImage.reset();
    m_isLoading = m_isUploadingImage = m_isUpdatingProfile = m_isUpdatingEmail = m_isChangingPassword =
        m_isSendingPasswordReset = false;
    m_errorMessage.reset();
    Q_EMIT changed();
}

void ProfileState::loadAvatar() {
    m_imageLoad.cancel();
    if (!m_values.avatarURL) {
        assign(m_profileImage, std::optional<QImage>());
        return;
    }
    const QUrl url = *m_values.avatarURL;
    // A cache hit is shown straight away and starts no task.
    if (auto cached = m_cache.image(url)) {
        assign(m_profileImage, std::optional<QImage>(std::move(*cached)));
        assign(m_isLoading, false);
        return;
    }
    assign(m_isLoading, true);
    m_imageLoad.start([self = QPointer(this), url](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto fetched = co_await fetchImage(self->m_network, url, {}, token);
        // A cancelled load must touch neither picture nor flag: a newer loadAvatar() may already
        // have set both for another address.
        if (token.isCancelled() || !self) {
            co_return;
        }
        if (fetched) {
            self->m_cache.store(*fetched, url);
            self->assign(self->m_profileImage, std::optional<QImage>(*fetched));
        }
        self->assign(self->m_isLoading, false);
    });
}

QString ProfileState::initials() const {
    return profileInitials(m_values.displayName);
}

std::optional<QString> ProfileState::memberSinceText(const QLocale& locale) const {
    if (!m_values.createdAt) {
        return std::nullopt;
    }
    // The abbreviated date every screen shows ("Jun 13, 2025"), in the
    // computer's zone.
    return PeloxDesignSystem::DisplayFormat::date(localTime(*m_values.createdAt).date(), locale);
}

std::optional<QString> ProfileState::lastSignInText(const QLocale& locale) const {
    if (!m_values.lastSignInAt) {
        return std::nullopt;
    }
    return PeloxDesignSystem::DisplayFormat::dateTime(*m_values.lastSignInAt, PeloxDesignSystem::DisplayFormat::localZone(),
                                                      locale);
}

QCoro::Task<> ProfileState::refreshProfile() {
    // This local shared pointer keeps the provider alive across the await, which the weak member
    // alone would not. The other actions rely on the same.
    const auto current = provider();
    if (!current) {
        co_return;
    }
    // The state may be destroyed while the call is awaited. The QPointer turns null then, and no
    // member may be used.
    QPointer self(this);
    assign(m_isLoading, true);
    assign(m_errorMessage, std::optional<QString>());
    const auto result = co_await current->refreshProfile();
    if (!self) {
        co_return;
    }
    if (result) {
        // Re-read now, before the flag falls, so that listeners who see loading end already find
        // the new values.
        syncFromProvider();
    } else {
        assign(m_errorMessage, std::optional<QString>(result.error().errorDescription()));
    }
    assign(m_isLoading, false);
}

// The arguments are taken by value because a coroutine keeps its own copies of them; references
// could dangle during the await. The result reaches the caller even when the state was destroyed
// meanwhile.
QCoro::Task<ProfileState::Outcome<void>> ProfileState::updateProfile(std::optional<QString> username,
                                                                     std::optional<QString> firstName,
                                                                     std::optional<QString> lastName,
                                                                     std::optional<QString> avatarURL) {
    const auto current = provider();
    if (!current) {
        co_return notSignedIn<void>();
    }
    QPointer self(this);
    assign(m_isUpdatingProfile, true);
    assign(m_errorMessage, std::optional<QString>());
    auto result = co_await current->updateProfile(std::move(username), std::move(firstName), std::move(lastName),
                                                  std::move(avatarURL));
    if (self) {
        if (result) {
            syncFromProvider();
        } else {
            assign(m_errorMessage, std::optional<QString>(result.error().errorDescription()));
        }
        assign(m_isUpdatingProfile, false);
    }
    co_return result;
}

QCoro::Task<ProfileState::Outcome<QUrl>> ProfileState::uploadProfileImage(QByteArray imageData) {
    const auto current = provider();
    if (!current) {
        co_return notSignedIn<QUrl>();
    }
    QPointer self(this);
    assign(m_isUploadingImage, true);
    assign(m_errorMessage, std::optional<QString>());
    // The chosen picture shows at once, before the upload ends.
    if (QImage chosen = QImage::fromData(imageData); !chosen.isNull()) {
        assign(m_profileImage, std::optional<QImage>(std::move(chosen)));
    }
    // Runs even if the bytes could not be decoded above; the shown picture has then stayed as it
    // was. The data is moved only now because the preview had to read it first.
    auto result = co_await current->uploadAvatar(std::move(imageData));
    if (self) {
        if (result) {
            // Writing the new address to both fields makes the sync below find no change when the
            // provider reports the same one, so the chosen picture stays and is not downloaded
            // again. These writes bypass assign(), hence the explicit changed().
            m_values.avatarURL = *result;
            m_lastAvatarURL = *result;
            Q_EMIT changed();
            syncFromProvider();
        } else {
            assign(m_errorMessage, std::optional<QString>(result.error().errorDescription()));
            // The picture of the address on record comes back.
            loadAvatar();
        }
        assign(m_isUploadingImage, false);
    }
    co_return result;
}

QCoro::Task<ProfileState::Outcome<void>> ProfileState::updateEmail(QString email) {
    const auto current = provider();
    if (!current) {
        co_return notSignedIn<void>();
    }
    QPointer self(this);
    assign(m_isUpdatingEmail, true);
    assign(m_errorMessage, std::optional<QString>());
    auto result = co_await current->updateEmail(std::move(email));
    if (self) {
        if (result) {
            syncFromProvider();
        } else {
            assign(m_errorMessage, std::optional<QString>(result.error().errorDescription()));
        }
        assign(m_isUpdatingEmail, false);
    }
    co_return result;
}

// Success calls for no re-read, as no password is among the mirrored values.
QCoro::Task<ProfileState::Outcome<void>> ProfileState::changePassword(QString currentPassword, QString newPassword) {
    const auto current = provider();
    if (!current) {
        co_return notSignedIn<void>();
    }
    QPointer self(this);
    assign(m_isChangingPassword, true);
    assign(m_errorMessage, std::optional<QString>());
    auto result = co_await current->changePassword(std::move(currentPassword), std::move(newPassword));
    if (self) {
        if (!result) {
            assign(m_errorMessage, std::optional<QString>(result.error().errorDescription()));
        }
        assign(m_isChangingPassword, false);
    }
    co_return result;
}

QCoro::Task<ProfileState::Outcome<void>> ProfileState::sendPasswordReset(QString email) {
    const auto current = provider();
    if (!current) {
        co_return notSignedIn<void>();
    }
    QPointer self(this);
    assign(m_isSendingPasswordReset, true);
    assign(m_errorMessage, std::optional<QString>());
    auto result = co_await current->sendPasswordReset(std::optional<QString>(std::move(email)));
    if (self) {
        if (!result) {
            assign(m_errorMessage, std::optional<QString>(result.error().errorDescription()));
        }
        assign(m_isSendingPasswordReset, false);
    }
    co_return result;
}

// Without a provider this counts as success, unlike the other actions that return an outcome.
QCoro::Task<ProfileState::Outcome<void>> ProfileState::signOut() {
    const auto current = provider();
    if (!current) {
        co_return Outcome<void>();
    }
    QPointer self(this);
    assign(m_isLoading, true);
    auto result = co_await current->signOut();
    if (self) {
        if (result) {
            // Set before the disconnect, so that listeners notified during the reset already see
            // hasSignedOut() as true. The loading flag is not lowered here because resetToGuest()
            // clears it with the others.
            m_signedOut = true;
            disconnectProvider();
            // resetToGuest() says nothing when the values were the guest's already.
            Q_EMIT changed();
        } else {
            assign(m_errorMessage, std::optional<QString>(result.error().errorDescription()));
            assign(m_isLoading, false);
        }
    }
    co_return result;
}

} // namespace SettingsKit

#include "moc_ProfileState.cpp"
