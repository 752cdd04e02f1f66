// The headless profile contract of the package: what a profile back end serves
// to profile screens without the screens knowing the back end. The profile
// value (PeloxProfileSnapshot), a change request (PeloxProfilePatch), where the
// profile lives in a table (PeloxProfileColumnMapping), where avatar images go
// (PeloxAvatarStorageConfiguration), and the interface PeloxProfileServicing.
//
// The value types are plain values; the derived texts (display name, initials,
// select clause, storage paths) are pure functions of them.
#pragma once

#include "PeloxAuth/AuthError.h"
#include "PeloxAuth/PeloxJSONValue.h"
#include "platform/Clock/Instant.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <optional>

namespace PeloxAuth {

struct PeloxProfileSnapshot {
    QUuid id;
    std::optional<QString> email;
    std::optional<QString> username;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> displayName;
    std::optional<QUrl> avatarURL;
    bool isVerified = false;
    bool onboardingCompleted = false;
    PeloxJSONObject metadata;
    std::optional<Clock::Instant> updatedAt;

    bool operator==(const PeloxProfileSnapshot&) const = default;

    // The display name when not empty (untrimmed); else the trimmed first and
    // last names joined by a space; else "@" and the username; else the
    // e-mail; else "Profile".
    QString resolvedDisplayName() const;
    // One or two upper-cased characters of the resolved name without "@", or "?".
    QString initials() const;
    // Whether any of first name, last name, display name or username is non-empty.
    bool hasAnyName() const;
};

// Absent fields keep the stored value. clearsAvatar removes the avatar
// address; a present avatarURL wins over it.
struct PeloxProfilePatch {
    QUuid id;
    std::optional<QString> email;
    std::optional<QString> username;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> displayName;
    std::optional<QUrl> avatarURL;
    bool clearsAvatar = false;
    std::optional<bool> isVerified;
    std::optional<bool> onboardingCompleted;
    // Replaces the stored metadata as a whole.
    std::optional<PeloxJSONObject> metadata;

    bool operator==(const PeloxProfilePatch&) const = default;
};

// The profile table and the column of each snapshot field; an absent column
// means the table has none.
struct PeloxProfileColumnMapping {
    QString tableName;
    QString id;
    std::optional<QString> email;
    std::optional<QString> username;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> displayName;
    std::optional<QString> avatarURL;
    std::optional<QString> isVerified;
    std::optional<QString> onboardingCompleted;
    std::optional<QString> metadata;
    std::optional<QString> updatedAt;

    bool operator==(const PeloxProfileColumnMapping&) const = default;

    // The mapped columns in field order, each name once, joined with ",".
    QString selectClause() const;
};

struct PeloxAvatarStorageConfiguration {
    QString bucketName;
    QString folderPrefix;
    QString filePrefix;
    QString cacheControl;
    bool allowsUpsert = false;

    bool operator==(const PeloxAvatarStorageConfiguration&) const = default;

    // The user's folder: the lower-case id, under the prefix stripped of "/".
    QString folderPath(const QUuid& userId) const;
    // folder + "/" + filePrefix + "_" + whole epoch seconds + "." + extension.
    QString objectPath(const QUuid& userId, const QString& fileExtension, Clock::Instant date) const;
};

// Avatar-placeholder letters of a name: the first characters of its first two
// words, or the first two characters of its only word, upper-cased; "?"
// without a word.
QString initialsOf(const QString& name);

// Served by a main-thread profile back end (ProfileService).
class PeloxProfileServicing {
public:
    virtual ~PeloxProfileServicing() = default;

    virtual std::optional<PeloxProfileSnapshot> currentProfile() const = 0;
    virtual PeloxProfileColumnMapping columnMapping() const = 0;
    virtual PeloxAvatarStorageConfiguration avatarStorage() const = 0;

    // Loads the user's profile and keeps it as the current one.
    virtual QCoro::Task<Outcome<std::optional<PeloxProfileSnapshot>>> fetchProfile(QUuid userId) = 0;
    // Writes the patch; answers the stored profile, kept as the current one.
    virtual QCoro::Task<Outcome<PeloxProfileSnapshot>> updateProfile(PeloxProfilePatch patch) = 0;
    // Stores the image under the user's avatar folder; answers its public address.
    virtual QCoro::Task<Outcome<QUrl>> uploadAvatar(QByteArray imageData, QUuid userId,
                                                    std::optional<QString> contentType) = 0;
    // Deletes the user's avatar objects, then clears the profile's avatar address.
    virtual QCoro::Task<Outcome<void>> removeAvatar(QUuid userId) = 0;
};

} // namespace PeloxAuth
