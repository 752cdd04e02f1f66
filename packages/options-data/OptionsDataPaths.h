// Where the capture database lives: "Corvak/Data/marketdata.sqlite" inside the
// user's application-support folder, which on this platform is the XDG data
// folder ($XDG_DATA_HOME, or ~/.local/share). The capture manager, its export
// and the studio all open the database there.
#pragma once

#include "options-data/SQLiteDatabaseError.h"

#include <tl/expected.hpp>

#include <filesystem>

namespace OptionsDataKit::OptionsDataPaths {

// The user's application-support folder; fails when neither XDG_DATA_HOME nor
// HOME names an absolute folder.
tl::expected<std::filesystem::path, SQLiteDatabaseError> applicationSupportDirectory();

// The database file under `applicationSupport`; creates its "Corvak/Data"
// folder (an existing one is fine) but not the file. Both "Corvak" and "Data"
// are made owner-only (rwx------).
tl::expected<std::filesystem::path, SQLiteDatabaseError> databaseURL(const std::filesystem::path& applicationSupport);

// The same under the user's application-support folder.
tl::expected<std::filesystem::path, SQLiteDatabaseError> databaseURL();

} // namespace OptionsDataKit::OptionsDataPaths
