#include "options-data/OptionsDataPaths.h"

#include "platform/PrivateFiles/OwnerOnly.h"

#include <cstdlib>
#include <system_error>

namespace OptionsDataKit::OptionsDataPaths {

tl::expected<std::filesystem::path, SQLiteDatabaseError> applicationSupportDirectory() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        std::filesystem::path folder(dataHome);
        if (folder.is_absolute()) {
            return folder;
        }
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        std::filesystem::path folder(home);
        if (folder.is_absolute()) {
            return folder / ".local" / "share";
        }
    }
    return tl::unexpected(SQLiteDatabaseError{SQLiteDatabaseError::Kind::fileSystemFailed,
                                              "no application-support folder: neither XDG_DATA_HOME nor HOME is set"});
}

tl::expected<std::filesystem::path, SQLiteDatabaseError> databaseURL(const std::filesystem::path& applicationSupport) {
    // The application's folder and the database's are owner-only.
    const auto application = applicationSupport / "Corvak";
    const auto folder = application / "Data";
    std::error_code error = PrivateFiles::OwnerOnly::folder(application);
    if (!error) {
        error = PrivateFiles::OwnerOnly::folder(folder);
    }
    if (error) {
        return tl::unexpected(SQLiteDatabaseError{SQLiteDatabaseError::Kind::fileSystemFailed,
                                                  joinText({"could not create the folder \"", folder.string(), "\": ", error.message()})});
    }
    return folder / "marketdata.sqlite";
}

tl::expected<std::filesystem::path, SQLiteDatabaseError> databaseURL() {
    return applicationSupportDirectory().and_then(
        [](const std::filesystem::path& folder) { return databaseURL(folder); });
}

} // namespace OptionsDataKit::OptionsDataPaths
