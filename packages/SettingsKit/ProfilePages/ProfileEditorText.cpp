/*
 * Turns raw profile input into what the page shows and stores: names split and joined, header
 * fallbacks, sheet error texts and the scaled photo bytes. The functions keep no state between
 * calls and get everything as arguments, so call order is free. Each sheet has two separate
 * checks: one gives error texts and stays quiet about fields still empty, the other decides
 * whether the input may be submitted and refuses empty fields. A missing error text therefore
 * doesn't mean the input can be submitted.
 */
#include "SettingsKit/ProfilePages/ProfileEditorText.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace SettingsKit {

namespace {

QStringList spaceSeparated(const QString& text) {
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Empty text has no next boundary, so the finder returns -1 and the text comes back as it is.
QString firstGrapheme(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const auto end = finder.toNextBoundary();
    return end <= 0 ? text : text.left(end);
}

QString joinedNonEmpty(const QString& first, const QString& last) {
    QStringList parts;
    for (const auto& part : {first, last}) {
        if (!part.isEmpty()) {
            parts << part;
        }
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

// The first word becomes the first name and the rest the last name: "Mary Ann Smith" gives "Mary"
// and "Ann Smith". Runs of spaces collapse in the split, but a text with fewer than two words is
// returned untouched, spaces included.
EditedNames splitLocalDisplayName(const QString& displayName) {
    const auto pieces = spaceSeparated(displayName);
    if (pieces.size() >= 2) {
        return {pieces.first(), pieces.mid(1).join(QLatin1Char(' '))};
    }
    return {displayName, QString()};
}

// First and last name win over the display name. With all three empty the stored name stays, so a
// save can't blank it.
QString localDisplayNameAfterSave(const QString& stored, const QString& firstName, const QString& lastName,
                                  const QString& displayName) {
    if (firstName.isEmpty() && lastName.isEmpty()) {
        return displayName.isEmpty() ? stored : displayName;
    }
    return joinedNonEmpty(firstName, lastName);
}

QString profileHeaderName(const QString& displayName, const QString& firstName, const QString& lastName,
                          const std::optional<QString>& configurationName) {
    const auto display = displayName.trimmed();
    // "Guest" counts as no name, in exactly this spelling, so the first and last name get their
    // turn before the configuration's.
    if (!display.isEmpty() && display != QStringLiteral("Guest")) {
        return display;
    }
    const auto names = joinedNonEmpty(firstName.trimmed(), lastName.trimmed());
    if (!names.isEmpty()) {
        return names;
    }
    return configurationName ? *configurationName : QStringLiteral("Your Name");
}

QString profileHeaderEmail(const QString& email, const std::optional<QString>& configurationEmail) {
    if (!email.isEmpty()) {
        return email;
    }
    return configurationEmail ? *configurationEmail : QStringLiteral("No email");
}

QString profileHeaderInitials(const QString& headerName) {
    QString initials;
    // At most two words count: "mary ann smith" gives "MA".
    for (const auto& piece : spaceSeparated(headerName).mid(0, 2)) {
        initials += firstGrapheme(piece);
    }
    // Upper case without the user's language (no Turkish dotted capital I).
    initials = QLocale::c().toUpper(initials);
    return initials.isEmpty() ? QStringLiteral("?") : initials;
}

QString shortUserId(const QString& userId) {
    return userId.left(8) + QStringLiteral("...");
}

// Counts characters as the user sees them, not UTF-16 units, so an emoji made of a surrogate pair
// counts once.
int graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0) {
        ++count;
    }
    return count;
}

bool isValidEmailAddress(const QString& address) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$"));
    // "$" would also accept a final newline; the whole text has to fit.
    const auto match = pattern.match(address);
    return match.hasMatch() && match.capturedLength() == address.size();
}

std::optional<QString> changeEmailError(const QString& newEmail, const QString& confirmation) {
    if (!newEmail.isEmpty() && !isValidEmailAddress(newEmail)) {
        return QStringLiteral("Please enter a valid email address");
    }
    if (!newEmail.isEmpty() && !confirmation.isEmpty() && newEmail != confirmation) {
        return QStringLiteral("Emails do not match");
    }
    return std::nullopt;
}

bool canSaveEmail(const QString& newEmail, const QString& confirmation) {
    return !newEmail.isEmpty() && isValidEmailAddress(newEmail) && newEmail == confirmation;
}

// The checks are independent and their texts add up: current "abc", new "abc" and confirmation "x"
// give all three.
QStringList changePasswordErrors(const QString& current, const QString& next, const QString& confirmation) {
    QStringList errors;
    if (!next.isEmpty() && graphemeCount(next) < 8) {
        errors << QStringLiteral("Password must be at least 8 characters");
    }
    if (!next.isEmpty() && !confirmation.isEmpty() && next != confirmation) {
        errors << QStringLiteral("Passwords do not match");
    }
    if (!current.isEmpty() && !next.isEmpty() && current == next) {
        errors << QStringLiteral("New password must be different from current password");
    }
    return errors;
}

bool canSavePassword(const QString& current, const QString& next, const QString& confirmation) {
    return !current.isEmpty() && graphemeCount(next) >= 8 && next == confirmation && next != current;
}

std::optional<QString> resetPasswordError(const QString& address) {
    if (!address.isEmpty() && !isValidEmailAddress(address)) {
        return QStringLiteral("Please enter a valid email address");
    }
    return std::nullopt;
}

bool canSendReset(const QString& address) {
    // The pattern sees the untrimmed address, so one with a leading space is refused.
    return !address.trimmed().isEmpty() && isValidEmailAddress(address);
}

std::optional<QByteArray> storedProfilePhoto(const QByteArray& picked) {
    QImage image;
    if (!image.loadFromData(picked) || image.isNull()) {
        return std::nullopt;
    }
    // Only larger pictures are scaled: with a limit of 512, 2048x1024 becomes 512x256, while
    // 300x200 keeps its size.
    if (std::max(image.width(), image.height()) > profilePhotoMaxSide) {
        image = image.scaled(profilePhotoMaxSide, profilePhotoMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // JPEG keeps no transparency: draw the picture on white first.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        // The inner scope ends the painter before the image it draws on is saved.
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!flat.save(&buffer, "JPEG", 85)) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace SettingsKit
