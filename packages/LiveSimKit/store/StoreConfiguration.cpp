/*
 * Turns the opening choices of a store into one configuration value, opening nothing itself, so
 * that the same choices lead to the same settings wherever it is used.
 */
#include "LiveSimKit/store/StoreConfiguration.h"

namespace LiveSimKit::detail {

ObjectStore::Configuration storeConfiguration(std::string_view storeName, bool inMemory, bool cloudSyncEnabled,
                                              const std::optional<std::filesystem::path>& storeURL,
                                              const std::string& cloudKitContainerIdentifier) {
    ObjectStore::Configuration configuration;
    configuration.name = std::string(storeName);
    configuration.allowsSave = true;
    // Memory takes precedence: in this branch the sync flag, the file location and the container
    // identifier are all ignored, and url keeps its default.
    if (inMemory) {
        configuration.isStoredInMemoryOnly = true;
        configuration.cloudDatabase = ObjectStore::CloudDatabase::automatic();
    } else {
        configuration.cloudDatabase = cloudSyncEnabled
                                          ? ObjectStore::CloudDatabase::privateDatabase(cloudKitContainerIdentifier)
                                          : ObjectStore::CloudDatabase::none();
        configuration.url = storeURL.value_or(std::filesystem::path());
    }
    return configuration;
}

} // namespace LiveSimKit::detail
