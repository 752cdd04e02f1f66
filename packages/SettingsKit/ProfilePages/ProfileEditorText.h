// What the profile editor shows and stores, as plain functions: the names
// seeded from a locally stored display name and the display name a local save
// writes back, the header's name, e-mail line and initials, the shortened user
// ID, the e-mail and password rules of the account sheets with their messages,
// and the picked photo made small enough to keep in the settings document.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace SettingsKit {

struct EditedNames {
    QString firstName;
    QString lastName;
    bool operator==(const EditedNames&) const = default;
};

// Splits at single spaces, empty pieces dropped: two or more pieces give the
// first as first name and the rest, joined by one space, as last name; fewer
// give the whole text, untrimmed, as first name.
EditedNames splitLocalDisplayName(const QString& displayName);
// The display name a local save stores: the non-empty names joined by one
// space; with both empty the display name field when it is not empty; else
// the stored one unchanged. Nothing is trimmed.
QString localDisplayNameAfterSave(const QString& stored, const QString& firstName, const QString& lastName,
                                  const QString& displayName);

// The header's name: the display name (trimmed) unless empty or "Guest"; the
// trimmed names joined; the host's name when a host configuration is present
// (even empty); else "Your Name".
QString profileHeaderName(const QString& displayName, const QString& firstName, const QString& lastName,
                          const std::optional<QString>& configurationName);
// The e-mail field when set; the host's e-mail when set; else "No email".
QString profileHeaderEmail(const QString& email, const std::optional<QString>& configurationEmail);
// The first user-perceived character of the first two space-separated words,
// upper-cased; "?" when there is none.
QString profileHeaderInitials(const QString& headerName);
// The first 8 characters followed by "...", whatever the length.
QString shortUserId(const QString& userId);

// The number of user-perceived characters (an emoji or an accented letter is one).
int graphemeCount(const QString& text);
// The whole text fits the address pattern (ASCII letters, digits and ._%+- before
// the at sign; a dot and at least two letters at the end). Case-sensitive, untrimmed.
bool isValidEmailAddress(const QString& address);

// The change-e-mail sheet's error ("Please enter a valid email address" or
// "Emails do not match") and whether Save may be pressed (busy aside).
std::optional<QString> changeEmailError(const QString& newEmail, const QString& confirmation);
bool canSaveEmail(const QString& newEmail, const QString& confirmation);
// The change-password sheet's errors in their order, any combination.
QStringList changePasswordErrors(const QString& current, const QString& next, const QString& confirmation);
bool canSavePassword(const QString& current, const QString& next, const QString& confirmation);
// The reset sheet's error and whether Send may be pressed: the untrimmed
// text must fit the pattern and not be blank.
std::optional<QString> resetPasswordError(const QString& address);
bool canSendReset(const QString& address);

// The longest side a stored profile photo keeps.
inline constexpr int profilePhotoMaxSide = 512;
// The picked image decoded, scaled down to at most 512 pixels on its long
// side (never up), flattened on white and encoded as JPEG; absent when the
// bytes are not an image.
std::optional<QByteArray> storedProfilePhoto(const QByteArray& picked);

} // namespace SettingsKit
