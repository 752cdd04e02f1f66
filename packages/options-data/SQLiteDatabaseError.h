// The one error of the capture store. Every fallible operation of the kit
// returns it inside a tl::expected; nothing throws across the kit's boundary.
//
// The six SQLite cases carry SQLite's own message (or a fixed text naming the
// statement); the other cases cover what the store meets around SQLite: a file
// written by a newer schema, the file system, JSON encoding and arguments the
// store cannot store. description() puts the case's fixed prefix before the
// message, so "SQLite step failed: disk I/O error" reads the same in a log, an
// alert or a test.
//
// Inside the kit the error is also thrown, by value, from the statement helpers
// that run inside SQLiteDatabase::withConnection and transaction; those two
// catch it and hand it back as a value.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace OptionsDataKit {

// Joins the parts of a message into one text.
inline std::string joinText(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const auto part : parts) {
        text += part;
    }
    return text;
}

struct SQLiteDatabaseError {
    enum class Kind {
        openFailed,
        executeFailed,
        prepareFailed,
        stepFailed,
        bindFailed,
        queryFailed,
        // The file's user_version is newer than any schema this program knows.
        unsupportedSchemaVersion,
        // A folder or file could not be created, replaced or written.
        fileSystemFailed,
        // A value could not be written as JSON.
        encodingFailed,
        // An argument outside what the store can keep (a non-positive interval, ...).
        invalidArgument,
    };

    Kind kind = Kind::executeFailed;
    std::string message;

    static SQLiteDatabaseError openFailed(std::string message) { return {Kind::openFailed, std::move(message)}; }
    static SQLiteDatabaseError executeFailed(std::string message) { return {Kind::executeFailed, std::move(message)}; }
    static SQLiteDatabaseError prepareFailed(std::string message) { return {Kind::prepareFailed, std::move(message)}; }
    static SQLiteDatabaseError stepFailed(std::string message) { return {Kind::stepFailed, std::move(message)}; }
    static SQLiteDatabaseError bindFailed(std::string message) { return {Kind::bindFailed, std::move(message)}; }
    static SQLiteDatabaseError queryFailed(std::string message) { return {Kind::queryFailed, std::move(message)}; }
    static SQLiteDatabaseError notOpen() { return executeFailed("Database not open"); }

    // The fixed text that opens description(), for example "SQLite step failed: ".
    static std::string_view prefix(Kind kind);

    // The prefix followed directly by the message.
    std::string description() const;

    bool operator==(const SQLiteDatabaseError&) const = default;
};

} // namespace OptionsDataKit
