/*
 * Answers questions about the current user by reading the loaded profile row and the session's
 * user, and carries out account changes as coroutines. Identity values such as the id, name and
 * email prefer the row and fall back to the session, while other values have just one of the two
 * as their source. The changes share one pattern: copy the guarded pointers and the user, check
 * them, await the profile service or the session owner, then translate a failure with
 * toProviderError. Signals from the session owner and the notification centre raise the version
 * counter, which tells views to read again.
 */
#include "PeloxAuth/SupabaseProfileProvider.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include "PeloxAuth/NotificationCenter.h"

#include <QDateTime>
#include <QLocale>

namespace PeloxAuth {

namespace {

using ProviderError = SharedInterfaces::ProfileProviderError;
template<typename T>
using ProviderOutcome = tl::expected<T, ProviderError>;

// Lives as long as the program, so profile() can return a reference to it when the profile service
// is gone.
const std::optional<SupabaseUserProfile> noProfile;

// Absent and empty text both count as missing; text made of blanks counts as filled.
bool filled(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// The local zone decides the calendar day: 23:30 UTC on the 3rd is already the 4th at UTC+2.
QDateTime localTime(Clock::Instant instant) {
    return QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant)).toLocalTime();
}

} // namespace

// The session owner and the service are held through QPointer and may be destroyed first; the
// settings object is a plain pointer that is not owned and must outlive its use here. Passing this
// as the context of each connection ends it with the provider, so the lambdas never run on a
// destroyed object.
SupabaseProfileProvider::SupabaseProfileProvider(SupabaseAuthManager& auth, ProfileService& profileService,
                                                 QSettings* settings, QObject* parent)
    : QObject(parent), m_auth(&auth), m_profileService(&profileService), m_settings(settings) {
    connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted, this, [this](const QString& name) {
        if (name == Notifications::userProfileDidChange) {
            ++m_version;
            emit versionChanged();
        }
    });
    // The values follow the session's user as well: a sign-in or a sign-out,
    // wherever it was made, is a change of them.
    const auto sessionChanged = [this] {
        // Both session signals lead here, so a sign-in that emits the two raises the version
        // twice, say from 4 to 6. Readers may rely on the number changing, not on the size of the
        // step.
        ++m_version;
        emit versionChanged();
    };
    connect(&auth, &SupabaseAuthManager::isAuthenticatedChanged, this, sessionChanged);
    connect(&auth, &SupabaseAuthManager::currentUserChanged, this, sessionChanged);
}

const std::optional<SupabaseUserProfile>& SupabaseProfileProvider::profile() const {
    return m_profileService ? m_profileService->profile() : noProfile;
}

// Returns a copy, so a coroutine keeps the user it started with even if the session changes while
// it waits.
std::optional<Backend::User> SupabaseProfileProvider::sessionUser() const {
    return m_auth ? m_auth->currentUser() : std::nullopt;
}

std::optional<QString> SupabaseProfileProvider::userId() const {
    if (const auto& row = profile()) {
        // QUuid writes lower-case digits; both branches raise them to upper case so that the id
        // reads the same whether it comes from the row or the session.
        return row->id.toString(QUuid::WithoutBraces).toUpper();
    }
    if (const auto user = sessionUser()) {
        return user->id.toString(QUuid::WithoutBraces).toUpper();
    }
    return std::nullopt;
}

std::optional<QString> SupabaseProfileProvider::username() const {
    const auto& row = profile();
    return row ? row->username : std::nullopt;
}

// Takes the first usable name in a fixed order: full name, first name, last name, user name,
// email. With first name "Ada", no last name and user name "ada1" the result is "Ada". Once a row
// is loaded the session is not consulted, so a row without any of these gives "User".
QString SupabaseProfileProvider::displayName() const {
    if (const auto& row = profile()) {
        if (filled(row->firstName) && filled(row->lastName)) {
            return *row->firstName + u' ' + *row->lastName;
        }
        if (filled(row->firstName)) {
            return *row->firstName;
        }
        if (filled(row->lastName)) {
            return *row->lastName;
        }
        if (filled(row->username)) {
            return *row->username;
        }
        if (row->email) {
            return *row->email;
        }
        return QStringLiteral("User");
    }
    const auto user = sessionUser();
    if (!user) {
        // "Guest" means that there is neither a row nor a session user; a signed-in user without
        // an email is "User".
        return QStringLiteral("Guest");
    }
    if (!user->email) {
        return QStringLiteral("User");
    }
    const auto at = user->email->indexOf(u'@');
    return at < 0 ? *user->email : user->email->left(at);
}

std::optional<QString> SupabaseProfileProvider::firstName() const {
    const auto& row = profile();
    return row ? row->firstName : std::nullopt;
}

std::optional<QString> SupabaseProfileProvider::lastName() const {
    const auto& row = profile();
    return row ? row->lastName : std::nullopt;
}

std::optional<QString> SupabaseProfileProvider::email() const {
    // A row without an email does not end the search; the session's address is used instead.
    if (const auto& row = profile(); row && row->email) {
        return row->email;
    }
    const auto user = sessionUser();
    return user ? user->email : std::nullopt;
}

std::optional<QUrl> SupabaseProfileProvider::avatarURL() const {
    const auto& row = profile();
    if (!row || !filled(row->avatarURL)) {
        return std::nullopt;
    }
    // Text that does not parse strictly is treated like a missing picture, so callers get either a
    // valid address or none.
    const QUrl url(*row->avatarURL, QUrl::StrictMode);
    return url.isValid() ? std::optional<QUrl>(url) : std::nullopt;
}

bool SupabaseProfileProvider::onboardingCompleted() const {
    const auto& row = profile();
    // A flag the row leaves unset counts as not completed, as does a missing row.
    return row && row->onboardingCompleted.value_or(false);
}

bool SupabaseProfileProvider::isAdmin() const {
    const auto& row = profile();
    return row && row->isAdmin;
}

bool SupabaseProfileProvider::isSuperAdmin() const {
    const auto& row = profile();
    return row && row->isSuperAdmin;
}

bool SupabaseProfileProvider::isAuthenticated() const {
    return m_auth && m_auth->isAuthenticated();
}

bool SupabaseProfileProvider::emailVerified() const {
    const auto user = sessionUser();
    // Confirmation is known from the session's user alone; a loaded row has no say in it.
    return user && user->emailConfirmedAt.has_value();
}

std::optional<Clock::Instant> SupabaseProfileProvider::createdAt() const {
    const auto& row = profile();
    return row ? std::optional<Clock::Instant>(row->createdAt) : std::nullopt;
}

std::optional<Clock::Instant> SupabaseProfileProvider::updatedAt() const {
    const auto& row = profile();
    return row ? std::optional<Clock::Instant>(row->updatedAt) : std::nullopt;
}

std::optional<Clock::Instant> SupabaseProfileProvider::lastSignInAt() const {
    const auto user = sessionUser();
    return user ? user->lastSignInAt : std::nullopt;
}

QString SupabaseProfileProvider::initials() const {
    // Built from the display name with its fallbacks, so without a row or a session the letters
    // are those of "Guest".
    return initialsOf(displayName());
}

std::optional<QString> SupabaseProfileProvider::memberSinceText() const {
    const auto& row = profile();
    if (!row) {
        return std::nullopt;
    }
    return PeloxDesignSystem::DisplayFormat::date(localTime(row->createdAt).date());
}

std::optional<QString> SupabaseProfileProvider::lastSignInText() const {
    const auto signedIn = lastSignInAt();
    if (!signedIn) {
        return std::nullopt;
    }
    return PeloxDesignSystem::DisplayFormat::dateTime(*signedIn, PeloxDesignSystem::DisplayFormat::localZone());
}

// The order of the tests decides the result. A transient back-end failure is recognised first and
// becomes networkError even for an upload. The upload flag matters only in the last line: a
// lasting back-end refusal becomes uploadFailed with it and updateFailed without it.
SharedInterfaces::ProfileProviderError SupabaseProfileProvider::toProviderError(const Error& error, bool upload) {
    if (const auto* backend = error.backend(); backend && backend->isTransient()) {
        return ProviderError::networkError(backend->description());
    }
    if (error.is(AuthError::notAuthenticated)) {
        return ProviderError::notAuthenticated();
    }
    if (const auto* own = error.profileProvider()) {
        // An error that already has a contract kind keeps it, so updateFailed stays updateFailed
        // even when the upload flag is set. A new kind needs its own case here, or it falls
        // through to the general result below.
        switch (own->kind) {
        case ProfileProviderError::Kind::networkError: return ProviderError::networkError(own->detail);
        case ProfileProviderError::Kind::updateFailed: return ProviderError::updateFailed(own->detail);
        case ProfileProviderError::Kind::uploadFailed: return ProviderError::uploadFailed(own->detail);
        case ProfileProviderError::Kind::notAuthenticated: return ProviderError::notAuthenticated();
        case ProfileProviderError::Kind::notSupported: return ProviderError::notSupported();
        }
    }
    return upload ? ProviderError::uploadFailed(error.description()) : ProviderError::updateFailed(error.description());
}

// Builds the whole patch and checks it before the single write, so a rejected value means that
// none of the others is stored either. The parameters are taken by value because the coroutine may
// outlive the caller's arguments.
SupabaseProfileProvider::Result<void> SupabaseProfileProvider::updateProfile(std::optional<QString> username,
                                                                             std::optional<QString> firstName,
                                                                             std::optional<QString> lastName,
                                                                             std::optional<QString> avatarURL) {
    QPointer<ProfileService> profileService = m_profileService;
    const auto user = sessionUser();
    if (!user || !profileService) {
        co_return tl::unexpected(ProviderError::notAuthenticated());
    }
    const auto mapping = profileService->columnMapping();
    PeloxProfilePatch patch;
    patch.id = user->id;
    // Gathers each value that has no column, so one message can name them together: a user name
    // and an avatar without columns end in "user name, avatar".
    QStringList unmapped;
    const auto take = [&unmapped](const std::optional<QString>& value, const std::optional<QString>& column,
                                  const QString& label, std::optional<QString>& field) {
        // An absent value is skipped before its column is looked at, so a table lacking a column
        // is no obstacle until someone sets that value. Empty text is a value and goes into the
        // patch.
        if (!value) {
            return;
        }
        if (!column) {
            unmapped << label;
            return;
        }
        field = value;
    };
    take(username, mapping.username, QStringLiteral("user name"), patch.username);
    take(firstName, mapping.firstName, QStringLiteral("first name"), patch.firstName);
    take(lastName, mapping.lastName, QStringLiteral("last name"), patch.lastName);
    if (avatarURL) {
        // The column is checked before the value, so a request to clear the avatar also fails when
        // there is nowhere to clear it.
        if (!mapping.avatarURL) {
            unmapped << QStringLiteral("avatar");
        } else if (avatarURL->isEmpty()) {
            patch.clearsAvatar = true;
        } else {
            const QUrl url(*avatarURL, QUrl::StrictMode);
            if (!url.isValid()) {
                // A malformed address ends the call at once, ahead of the report on missing
                // columns.
                co_return tl::unexpected(ProviderError::updateFailed(QStringLiteral("The avatar address is not valid")));
            }
            patch.avatarURL = url;
        }
    }
    if (!unmapped.isEmpty()) {
        co_return tl::unexpected(
            ProviderError::updateFailed(QStringLiteral("The profile table has no column for the ") + unmapped.join(QStringLiteral(", "))));
    }
    auto updated = co_await profileService->updateProfile(patch);
    if (!updated) {
        co_return tl::unexpected(toProviderError(updated.error()));
    }
    co_return ProviderOutcome<void>();
}

SupabaseProfileProvider::Result<QUrl> SupabaseProfileProvider::uploadAvatar(QByteArray imageData) {
    QPointer<ProfileService> profileService = m_profileService;
    const auto user = sessionUser();
    if (!user || !profileService) {
        co_return tl::unexpected(ProviderError::notAuthenticated());
    }
    // The id comes from the session user copied above, so the picture is filed under the user who
    // was signed in when the call began.
    auto uploaded = co_await profileService->uploadAvatar(imageData, user->id);
    if (!uploaded) {
        co_return tl::unexpected(toProviderError(uploaded.error(), true));
    }
    const QUrl url(*uploaded, QUrl::StrictMode);
    // The service answers with text; an empty or malformed answer is turned into a failure, so a
    // successful result always holds a valid address.
    if (uploaded->isEmpty() || !url.isValid()) {
        co_return tl::unexpected(ProviderError::uploadFailed(QStringLiteral("Invalid URL returned")));
    }
    co_return url;
}

SupabaseProfileProvider::Result<void> SupabaseProfileProvider::completeOnboarding() {
    // The row is what onboardingCompleted() reads, so the flag is written
    // there first; success is reported only once the back end has stored it.
    QPointer<SupabaseProfileProvider> self(this);
    QPointer<ProfileService> profileService = m_profileService;
    const auto user = sessionUser();
    if (!user || !profileService) {
        co_return tl::unexpected(ProviderError::notAuthenticated());
    }
    // Checked ahead of the write, so a table without the column is reported without calling the
    // back end.
    if (!profileService->columnMapping().onboardingCompleted) {
        co_return tl::unexpected(
            ProviderError::updateFailed(QStringLiteral("The profile table has no column for the onboarding flag")));
    }
    PeloxProfilePatch patch;
    patch.id = user->id;
    patch.onboardingCompleted = true;
    auto updated = co_await profileService->updateProfile(patch);
    if (!updated) {
        co_return tl::unexpected(toProviderError(updated.error()));
    }
    // The device's own note of it, as the settings framework keeps it.
    if (!self) {
        // The provider was destroyed during the wait, so its settings pointer can no longer be
        // read. The row is already stored, which is what success stands for, so the result stays a
        // success without the local note.
        co_return ProviderOutcome<void>();
    }
    if (m_settings) {
        m_settings->setValue(QString::fromLatin1(onboardingKey), true);
    } else {
        QSettings().setValue(QString::fromLatin1(onboardingKey), true);
    }
    co_return ProviderOutcome<void>();
}

SupabaseProfileProvider::Result<void> SupabaseProfileProvider::updateEmail(QString email) {
    QPointer<SupabaseAuthManager> auth = m_auth;
    if (!auth) {
        co_return tl::unexpected(ProviderError::notAuthenticated());
    }
    // Whether the change is accepted is left to the session owner; here its failure is only
    // translated for the contract.
    auto updated = co_await auth->updateEmail(email);
    if (!updated) {
        co_return tl::unexpected(toProviderError(updated.error()));
    }
    co_return ProviderOutcome<void>();
}

SupabaseProfileProvider::Result<void> SupabaseProfileProvider::changePassword(QString currentPassword,
                                                                              QString newPassword) {
    QPointer<SupabaseAuthManager> auth = m_auth;
    const auto user = sessionUser();
    if (!auth || !user || !filled(user->email)) {
        co_return tl::unexpected(toProviderError(Error(AuthError::missingEmail)));
    }
    // The address is the session's and not the row's, because the sign-in must match the account
    // whose password is about to change. A successful answer is the proof that the caller knows
    // the current password.
    auto confirmed = co_await auth->client().auth().signInWithPassword(*user->email, currentPassword);
    if (!confirmed) {
        const auto& failure = confirmed.error();
        // A lost connection or a cancelled request says nothing about the password, so these keep
        // their own error; the remaining failures are reported as wrong credentials.
        if (failure.isTransient() || failure.kind == Backend::BackendError::Kind::cancelled) {
            co_return tl::unexpected(toProviderError(Error(failure)));
        }
        co_return tl::unexpected(toProviderError(Error(AuthError::invalidCredentials)));
    }
    // The session owner may have been destroyed while the sign-in was awaited; the guarded pointer
    // is then null and must be tested again before use.
    if (!auth) {
        co_return tl::unexpected(ProviderError::notAuthenticated());
    }
    auto changed = co_await auth->updatePassword(newPassword);
    if (!changed) {
        co_return tl::unexpected(toProviderError(changed.error()));
    }
    co_return ProviderOutcome<void>();
}

SupabaseProfileProvider::Result<void> SupabaseProfileProvider::sendPasswordReset(std::optional<QString> email) {
    QPointer<SupabaseAuthManager> auth = m_auth;
    const auto user = sessionUser();
    QString address;
    // A given address wins and an empty one counts as not given. With an address the call needs no
    // signed-in user, which is the usual case for a forgotten password.
    if (filled(email)) {
        address = *email;
    } else if (user && filled(user->email)) {
        address = *user->email;
    }
    if (address.isEmpty() || !auth) {
        co_return tl::unexpected(toProviderError(Error(AuthError::missingEmail)));
    }
    auto sent = co_await auth->sendPasswordReset(address);
    if (!sent) {
        co_return tl::unexpected(toProviderError(sent.error()));
    }
    co_return ProviderOutcome<void>();
}

SupabaseProfileProvider::Result<void> SupabaseProfileProvider::signOut() {
    QPointer<SupabaseAuthManager> auth = m_auth;
    QPointer<ProfileService> profileService = m_profileService;
    if (!auth) {
        co_return tl::unexpected(ProviderError::notAuthenticated());
    }
    // The global scope ends the user's sessions on other devices too, not just this one. On
    // failure the code returns before the cleanup, so the loaded row stays in place.
    auto signedOut = co_await auth->client().auth().signOut(Backend::SignOutScope::global);
    if (!signedOut) {
        co_return tl::unexpected(toProviderError(Error(signedOut.error())));
    }
    if (profileService) {
        // The getters prefer the row to the session, so a row left behind would go on showing the
        // previous user's name and roles after the sign-out. A stored error is cleared with it.
        profileService->setProfile(std::nullopt);
        profileService->setError(std::nullopt);
    }
    co_return ProviderOutcome<void>();
}

SupabaseProfileProvider::Result<void> SupabaseProfileProvider::refreshProfile() {
    QPointer<ProfileService> profileService = m_profileService;
    const auto user = sessionUser();
    // Without a user or a service there is nothing to load, and the call still succeeds. Success
    // means that the refresh has ended, not that a row is present; read the values to find out.
    if (user && profileService) {
        co_await profileService->loadProfile(user->id);
    }
    co_return ProviderOutcome<void>();
}

} // namespace PeloxAuth

#include "moc_SupabaseProfileProvider.cpp"
