/*
 * Turns an error into readable text: description() looks up the fixed prefix for its kind and
 * appends the message.
 */
#include "options-data/SQLiteDatabaseError.h"

namespace OptionsDataKit {

std::string_view SQLiteDatabaseError::prefix(Kind kind) {
    // There is no default case, so compilers can warn when a new Kind lacks its prefix. The views
    // point at string literals and never dangle.
    switch (kind) {
    case Kind::openFailed: return "SQLite open failed: ";
    case Kind::executeFailed: return "SQLite execute failed: ";
    case Kind::prepareFailed: return "SQLite prepare failed: ";
    case Kind::stepFailed: return "SQLite step failed: ";
    case Kind::bindFailed: return "SQLite bind failed: ";
    case Kind::queryFailed: return "SQLite query failed: ";
    case Kind::unsupportedSchemaVersion: return "Capture database too new: ";
    case Kind::fileSystemFailed: return "File system error: ";
    case Kind::encodingFailed: return "JSON encoding failed: ";
    case Kind::invalidArgument: return "Invalid argument: ";
    }
    return "SQLite error: ";
}

std::string SQLiteDatabaseError::description() const {
    std::string text(prefix(kind));
    text += message;
    return text;
}

} // namespace OptionsDataKit
