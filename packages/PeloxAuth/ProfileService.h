// Keeps the signed-in user's profile row: loads it from the profile table,
// publishes it for views, keeps a copy per user in the settings (without the
// Google tokens and without the role flags) so a known profile shows at once
// while a fresh load runs, and
// announces every publication with "userProfileDidChange". It also stores
// avatar images (scaled to fit the configured box, JPEG) and writes their
// public address into the row.
//
// The settings file that holds the cache is owner-only (rw-------) before a
// profile is written to it. The user can still edit it, so a cached copy is
// never an administrator: "is_admin" and "is_super_admin" are neither written
// nor read there, and a profile published from the cache (before the fetch
// answers, or after it failed) has both flags off until the back end's row
// arrives.
//
// A separate read asks whether the back end has deactivated the account: an
// entry of the user's own in "deactivated_accounts" (which stays when an
// administrator deletes the profile row) or the row's "is_active" false says
// so; a row without the flag, or no row at all (a user who has just signed
// up) with no such entry, does not.
//
// Loads: a second load for the user already being loaded returns at once; a
// load for another user starts at once (showing that user's cached copy, or
// no profile, never the previous user's), and whatever arrives for a user who
// is no longer the one asked for last is discarded. A missing row (or table) makes
// the profile absent without an error; any other failure is kept in error()
// and leaves the published profile as it was.
//
// Main thread only.
#pragma once

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/AuthError.h"
#include "PeloxAuth/ProfileContract.h"
#include "PeloxAuth/SupabaseUserProfile.h"
#include "platform/Backend/BackendClient.h"

#include <QObject>
#include <QPointer>
#include <QSettings>

#include <memory>

namespace PeloxAuth {

class ProfileService : public QObject, public PeloxProfileServicing {
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY profileChanged)
public:
    // `settings` holds the profile cache; the application's default settings when none.
    ProfileService(Backend::BackendClient& client, const AppConfig& config, QString tableName, QString selectFields,
                   const Clock::TimeSource& clock, QSettings* settings = nullptr, QObject* parent = nullptr);

    const std::optional<SupabaseUserProfile>& profile() const { return m_profile; }
    bool hasProfile() const { return m_profile.has_value(); }
    bool isLoading() const { return m_isLoading; }
    const std::optional<Error>& error() const { return m_error; }

    QCoro::Task<> loadProfile(QUuid userId);
    // Whether the user's row has "is_active" false; the back end's failure
    // otherwise. A table without the column, or without the row, answers false.
    QCoro::Task<Outcome<bool>> fetchIsDeactivated(QUuid userId);
    void clearProfile();
    // Publishes with the cache and notification effects.
    void setProfile(std::optional<SupabaseUserProfile> profile);
    void setError(std::optional<Error> error);

    // Stores encoded image bytes as the user's avatar; answers its public address.
    QCoro::Task<Outcome<QString>> uploadAvatar(QByteArray imageData, QUuid userId);
    // Stores bytes as they are at `path` in `bucket`; answers the public address.
    QCoro::Task<Outcome<QString>> uploadImage(QByteArray data, QString bucket, QString path);

    std::optional<SupabaseUserProfile> cachedProfile(const QUuid& userId) const;
    static QString cacheKey(const QUuid& userId);
    static QString imageContentType(const QByteArray& bytes);
    // JPEG bytes of the image scaled to fit maxSize × maxSize, never enlarged.
    static std::optional<QByteArray> prepareAvatar(const QByteArray& imageData, int maxSize, int quality);
    static bool isMissingProfileError(const Error& error);

    // The headless profile contract (ProfileServiceAdapter.cpp). Every load or
    // write republishes the row through setProfile, keeping the row's roles and
    // creation time and the published profile's Google link.
    std::optional<PeloxProfileSnapshot> currentProfile() const override;
    PeloxProfileColumnMapping columnMapping() const override;
    PeloxAvatarStorageConfiguration avatarStorage() const override;
    QCoro::Task<Outcome<std::optional<PeloxProfileSnapshot>>> fetchProfile(QUuid userId) override;
    QCoro::Task<Outcome<PeloxProfileSnapshot>> updateProfile(PeloxProfilePatch patch) override;
    QCoro::Task<Outcome<QUrl>> uploadAvatar(QByteArray imageData, QUuid userId,
                                            std::optional<QString> contentType) override;
    QCoro::Task<Outcome<void>> removeAvatar(QUuid userId) override;

    Backend::BackendClient& client() const { return *m_client; }
    const AppConfig& config() const { return m_config; }
    const Clock::TimeSource& clock() const { return m_clock; }

signals:
    void profileChanged();
    void isLoadingChanged();
    void errorChanged();

private:
    void setLoading(bool value);
    QSettings& settings() const;
    void keepSettingsPrivate() const;
    QString contractSelectClause(const PeloxProfileColumnMapping& mapping) const;
    void republish(const PeloxProfileSnapshot& snapshot, const PeloxJSONObject& row);

    QPointer<Backend::BackendClient> m_client;
    const AppConfig& m_config;
    QString m_tableName;
    QString m_selectFields;
    const Clock::TimeSource& m_clock;
    QSettings* m_settings;
    std::unique_ptr<QSettings> m_ownSettings;
    std::optional<SupabaseUserProfile> m_profile;
    bool m_isLoading = false;
    std::optional<Error> m_error;
    std::optional<QUuid> m_loadingUser;
    quint64 m_loadGeneration = 0;
};

} // namespace PeloxAuth
