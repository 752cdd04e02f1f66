// The object-store configuration the simulation's stores open with: saving
// allowed; in memory with the automatic cloud database, or at the given file
// (an empty path when none is given) syncing to the private cloud database
// of the container identifier when sync is on and to none otherwise.
#pragma once

#include "platform/ObjectStore/Configuration.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace LiveSimKit::detail {

ObjectStore::Configuration storeConfiguration(std::string_view storeName, bool inMemory, bool cloudSyncEnabled,
                                              const std::optional<std::filesystem::path>& storeURL,
                                              const std::string& cloudKitContainerIdentifier);

} // namespace LiveSimKit::detail
