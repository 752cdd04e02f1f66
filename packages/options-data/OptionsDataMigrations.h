// Brings a capture database to the current schema, version 2, kept in the
// file's user_version.
//
// - Version 0 (new, or never fully migrated): the schema statements run one by
//   one, then the version becomes 1. A failure stops there with the version
//   still 0, so the next run starts over; every statement says IF NOT EXISTS,
//   so rows and tables already there are kept.
// - Version 1: the quote tables gain the `delayed` column and the version
//   becomes 2, in one transaction: a failure leaves the file at version 1
//   with every row, and the next run tries again.
// - Version 2: the schema is not touched.
// - Any newer version: refused with unsupportedSchemaVersion, and nothing in
//   the file changes. A newer program may have changed what the tables mean.
// Versions 0 to 2 then get the lookup indexes (IF NOT EXISTS), which leave
// the version as it is.
//
// Owners open and migrate before they build any store; openCaptureDatabase
// does both, and refuses a newer file before the journal pragmas touch it.
#pragma once

#include "options-data/SQLiteDatabase.h"

#include <filesystem>
#include <memory>

namespace OptionsDataKit::OptionsDataMigrations {

inline constexpr int currentVersion = 2;

tl::expected<void, SQLiteDatabaseError> migrate(SQLiteDatabase& database);

// Opens the file with the capture store's settings and migrates it.
tl::expected<std::shared_ptr<SQLiteDatabase>, SQLiteDatabaseError> openCaptureDatabase(
    const std::filesystem::path& path);

} // namespace OptionsDataKit::OptionsDataMigrations
