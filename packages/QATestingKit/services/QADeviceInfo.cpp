/*
 * Reads the machine's model and the system's name from small text files, and falls back to what
 * the kernel reports through uname. The two current functions pass the real paths to deviceModel
 * and osVersion, which take paths as arguments and so also work on other files. Each goes from
 * file to cleaned text to fallback, and an unreadable file is treated as a missing answer, not an
 * error. No state is shared between calls.
 */
#include "QATestingKit/services/QADeviceInfo.h"

#include <QFile>

#include <sys/utsname.h>

namespace QATestingKit {

namespace {

// A product name is a few dozen bytes and an os-release file a few hundred;
// what lies beyond these limits is not read.
constexpr qint64 maxNameBytes = 4096;
constexpr qint64 maxOSReleaseBytes = 64 * 1024;

// A file longer than the limit is cut without an error, and an empty file answers empty bytes, not
// nullopt.
std::optional<QByteArray> readSmallFile(const QString& path, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.read(limit);
    // A failed read can also return an empty array, so the error state is what tells it from an
    // empty file.
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

// A value as the shell reads it: double quotes with their backslash escapes,
// single quotes taken literally, a backslash outside quotes escaping the next
// character, and an unquoted blank ending the value.
QString shellValue(const QString& text) {
    QString value;
    // The quote state changes in mid-value, so neighbouring parts join: a"b c"d gives ab cd.
    enum class Quote { none, single, doubled } quote = Quote::none;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text.at(index);
        switch (quote) {
        case Quote::single:
            if (character == u'\'') {
                quote = Quote::none;
            } else {
                value += character;
            }
            break;
        // Inside double quotes a backslash is dropped only before a double quote, backslash,
        // dollar sign or backtick; in "a\nb" both the backslash and the n stay.
        case Quote::doubled:
            if (character == u'"') {
                quote = Quote::none;
            } else if (character == u'\\' && index + 1 < text.size() &&
                       QStringView(u"\"\\$`").contains(text.at(index + 1))) {
                // Stepping past the escaped character here keeps an escaped quote from closing the
                // string.
                value += text.at(++index);
            } else {
                value += character;
            }
            break;
        case Quote::none:
            if (character == u'"') {
                quote = Quote::doubled;
            } else if (character == u'\'') {
                quote = Quote::single;
            } else if (character == u'\\' && index + 1 < text.size()) {
                value += text.at(++index);
            } else if (character.isSpace()) {
                return value;
            } else {
                value += character;
            }
            break;
        }
    }
    // Also reached when a quote is left open; the text gathered so far is the value.
    return value;
}

} // namespace

namespace DeviceInfo {

QStringList osReleaseFiles() { return {QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")}; }

std::string deviceModel(const QString& path) {
    if (const auto bytes = readSmallFile(path, maxNameBytes)) {
        const qsizetype end = bytes->indexOf('\0');
        const QString name = QString::fromUtf8(end < 0 ? *bytes : bytes->left(end)).trimmed();
        if (!name.isEmpty()) {
            return name.toStdString();
        }
    }
    const QString machine = kernelMachine();
    return machine.isEmpty() ? std::string("Unknown") : machine.toStdString();
}

std::optional<QString> prettyName(const QByteArray& osRelease) {
    std::optional<QString> found;
    // A later assignment replaces an earlier one even when it is empty, so a name followed by a
    // bare PRETTY_NAME= gives none.
    for (const QByteArray& raw : osRelease.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.startsWith(QStringLiteral("PRETTY_NAME="))) {
            continue;
        }
        // sizeof counts the literal's closing NUL, hence the minus one: 13 - 1 = 12 characters are
        // skipped.
        found = shellValue(line.mid(qsizetype(sizeof("PRETTY_NAME=") - 1))).trimmed();
    }
    if (found && found->isEmpty()) {
        return std::nullopt;
    }
    return found;
}

std::string osVersion(const QStringList& files) {
    for (const QString& path : files) {
        const auto bytes = readSmallFile(path, maxOSReleaseBytes);
        if (!bytes) {
            continue;
        }
        // A readable file without a usable name does not end the search; the next file is tried.
        if (const auto name = prettyName(*bytes)) {
            return name->toStdString();
        }
    }
    const QString release = kernelRelease();
    return release.isEmpty() ? std::string("Linux") : "Linux " + release.toStdString();
}

QString kernelMachine() {
    utsname names{};
    // A failing uname gives an empty string, which deviceModel turns into "Unknown"; kernelRelease
    // does the same and leaves osVersion with plain "Linux".
    return ::uname(&names) == 0 ? QString::fromUtf8(names.machine).trimmed() : QString();
}

QString kernelRelease() {
    utsname names{};
    return ::uname(&names) == 0 ? QString::fromUtf8(names.release).trimmed() : QString();
}

} // namespace DeviceInfo

std::string currentDeviceModel() { return DeviceInfo::deviceModel(QString::fromLatin1(DeviceInfo::productNameFile)); }

std::string currentOSVersion() { return DeviceInfo::osVersion(DeviceInfo::osReleaseFiles()); }

} // namespace QATestingKit
