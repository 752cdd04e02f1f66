/*
 * Derives what is shown or requested for a profile: a display name, its initials, the column list
 * of a query and the storage paths of avatar files. The results are computed from fields and
 * arguments without changing them. initials() builds on resolvedDisplayName() and objectPath() on
 * folderPath(), so a change to either base carries over.
 */
#include "PeloxAuth/ProfileContract.h"

#include <QStringList>

#include <chrono>

namespace PeloxAuth {

namespace {

// Nothing is trimmed here, so a text of spaces counts as filled.
bool isFilled(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

} // namespace

// "jane doe smith" gives "JD" and "jane" gives "JA". Skipping empty parts keeps repeated spaces
// from producing empty pieces.
QString initialsOf(const QString& name) {
    const auto pieces = name.split(u' ', Qt::SkipEmptyParts);
    if (pieces.isEmpty()) {
        return QStringLiteral("?");
    }
    if (pieces.size() == 1) {
        return pieces.first().left(2).toUpper();
    }
    return (pieces[0].left(1) + pieces[1].left(1)).toUpper();
}

// The first usable source wins: display name, first and last name, username, email, then a fixed
// word. With only a last name present, the join adds no stray space.
QString PeloxProfileSnapshot::resolvedDisplayName() const {
    if (isFilled(displayName)) {
        return *displayName;
    }
    QStringList names;
    for (const auto* part : {&firstName, &lastName}) {
        if (*part) {
            const auto trimmed = (*part)->trimmed();
            if (!trimmed.isEmpty()) {
                names << trimmed;
            }
        }
    }
    if (!names.isEmpty()) {
        return names.join(u' ');
    }
    if (isFilled(username)) {
        return QStringLiteral("@") + *username;
    }
    if (isFilled(email)) {
        return *email;
    }
    return QStringLiteral("Profile");
}

QString PeloxProfileSnapshot::initials() const {
    auto name = resolvedDisplayName();
    // Without this, "@sam" would give "@S" and not "SA".
    name.remove(u'@');
    return initialsOf(name);
}

bool PeloxProfileSnapshot::hasAnyName() const {
    return isFilled(firstName) || isFilled(lastName) || isFilled(displayName) || isFilled(username);
}

QString PeloxProfileColumnMapping::selectClause() const {
    QStringList columns{id};
    for (const auto* column : {&email, &username, &firstName, &lastName, &displayName, &avatarURL, &isVerified,
                               &onboardingCompleted, &metadata, &updatedAt}) {
        // Two fields mapped to the same column list it once; unmapped fields are skipped.
        if (*column && !columns.contains(**column)) {
            columns << **column;
        }
    }
    return columns.join(u',');
}

QString PeloxAvatarStorageConfiguration::folderPath(const QUuid& userId) const {
    const auto id = userId.toString(QUuid::WithoutBraces).toLower();
    if (folderPrefix.isEmpty()) {
        return id;
    }
    auto prefix = folderPrefix;
    // Outer slashes are stripped so that "/avatars/" joins as "avatars/" plus the id, without
    // doubled separators.
    while (prefix.startsWith(u'/')) {
        prefix.remove(0, 1);
    }
    while (prefix.endsWith(u'/')) {
        prefix.chop(1);
    }
    return prefix + u'/' + id;
}

QString PeloxAvatarStorageConfiguration::objectPath(const QUuid& userId, const QString& fileExtension,
                                                    Clock::Instant date) const {
    // Whole seconds only, so two calls within one second with the same user and extension give the
    // same path.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(date.time_since_epoch()).count();
    return folderPath(userId) + u'/' + filePrefix + u'_' + QString::number(seconds) + u'.' + fileExtension;
}

} // namespace PeloxAuth
