#include "options-data/OptionsDataMigrations.h"

#include "options-data/OptionsDataSchema.h"

#include <string>

namespace OptionsDataKit::OptionsDataMigrations {

tl::expected<void, SQLiteDatabaseError> migrate(SQLiteDatabase& database) {
    const auto version = database.userVersion();
    if (!version) {
        return tl::unexpected(version.error());
    }
    if (*version > currentVersion) {
        return tl::unexpected(SQLiteDatabaseError{
            SQLiteDatabaseError::Kind::unsupportedSchemaVersion,
            joinText({"\"", database.path().string(), "\" has schema version ", std::to_string(*version),
                      ", and this version of Corvak reads versions up to ", std::to_string(currentVersion),
                      "; the file was left unchanged"})});
    }
    if (*version < 1) {
        for (const auto statement : OptionsDataSchema::statements) {
            if (auto ran = database.execute(std::string(statement)); !ran) {
                return ran;
            }
        }
        if (auto set = database.setUserVersion(1); !set) {
            return set;
        }
    }
    if (*version < 2) {
        auto added = database.transaction([](sqlite3* db) {
            for (const auto statement : OptionsDataSchema::versionTwoStatements) {
                SQLiteDatabase::exec(db, std::string(statement));
            }
            SQLiteDatabase::exec(db, "PRAGMA user_version = 2;");
        });
        if (!added) {
            return tl::unexpected(added.error());
        }
    }
    for (const auto statement : OptionsDataSchema::lookupIndexStatements) {
        if (auto ran = database.execute(std::string(statement)); !ran) {
            return ran;
        }
    }
    return {};
}

tl::expected<std::shared_ptr<SQLiteDatabase>, SQLiteDatabaseError> openCaptureDatabase(
    const std::filesystem::path& path) {
    SQLiteDatabase::OpenOptions options;
    options.newestKnownUserVersion = currentVersion;
    auto database = SQLiteDatabase::open(path, options);
    if (!database) {
        return database;
    }
    if (auto migrated = migrate(**database); !migrated) {
        return tl::unexpected(migrated.error());
    }
    return database;
}

} // namespace OptionsDataKit::OptionsDataMigrations
