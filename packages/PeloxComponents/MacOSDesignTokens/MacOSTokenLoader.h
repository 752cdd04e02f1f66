// Reading stand-alone desktop token files (MacOSDesignTokenFile.h): from
// bytes, from a file, or every resource of a bundle whose lower-cased name
// contains "macos" and ends with "-tokens.json". A file that decodes is
// checked by the validator's desktop checks; any error refuses it, with the
// error messages joined by "; ", while warnings never do. A bundle scan never
// fails: each file that does costs one "⚠️ Failed to load macOS token file
// <name>: <error>" line and the scan goes on.
//
// systemDefaultTokenFile() is the built-in "macOS System Default" file: the
// desktop's own colours throughout, the standard text styles and metrics; it
// passes the checks without a single issue. Stateless; any thread.
#pragma once

#include "PeloxComponents/DesignTokens/ResourceBundle.h"
#include "PeloxComponents/MacOSDesignTokens/MacOSDesignTokenFile.h"

#include "SharedInterfaces/ConsoleLines.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <tl/expected.hpp>

namespace PeloxComponents {

struct MacOSTokenLoadError {
    // fileNotFound is raised by no operation here; it is there for callers.
    // readFailed carries the platform's own read error unchanged.
    enum class Kind { decodingFailed, fileNotFound, invalidFormat, readFailed };

    Kind kind = Kind::decodingFailed;
    std::optional<Coding::DecodingError> decodingError;
    // The path (fileNotFound), the joined error messages (invalidFormat), or
    // the path and the platform's reason (readFailed).
    QString detail;

    // "Failed to decode macOS token file: …", "macOS token file not found: …",
    // "Invalid macOS token format: …"; a read failure reads as the platform's
    // error for the file.
    QString errorDescription() const;
    // The case and what it carries, for log lines.
    QString plainText() const;

    // "Type mismatch for <type> at <path>", "Missing value of type <type> at
    // <path>", "Missing key '<key>' at <path>", "Corrupted at <path>: <why>".
    static QString describeDecodingError(const Coding::DecodingError& error);
};

namespace MacOSTokenLoader {

template <typename T>
using Result = tl::expected<T, MacOSTokenLoadError>;

Result<MacOSDesignTokenFile> loadTokenFile(const QByteArray& bytes);
// A file that cannot be read (missing, not a file, no permission) fails with
// readFailed and the platform's reason, never with fileNotFound.
Result<MacOSDesignTokenFile> loadTokenFile(const QString& path);
QList<MacOSDesignTokenFile> loadBundledTokenFiles(
    const ResourceBundle& bundle, const QString& subdirectory = {},
    const SharedInterfaces::ConsoleLines& console = SharedInterfaces::standardOutputLines());

MacOSDesignTokenFile systemDefaultTokenFile();

} // namespace MacOSTokenLoader

} // namespace PeloxComponents
