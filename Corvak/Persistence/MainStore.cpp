#include "Corvak/Persistence/MainStore.h"

#include "Corvak/Persistence/CorvakSchema.h"
#include "Corvak/Persistence/CorvakStorage.h"

namespace Corvak {

StoreLoadResult openStore(const CorvakStorage& storage) {
    const QString location = storage.storeLocation(mainStoreName);
    ObjectStore::Configuration configuration;
    configuration.name = mainStoreName.toStdString();
    configuration.url = std::filesystem::path(location.toStdString());
    configuration.allowsSave = true;
    configuration.cloudDatabase = ObjectStore::CloudDatabase::none();
    auto container = ObjectStore::Container::open(SchemaV6::schema(), configuration, CorvakMigrationPlan::plan());
    if (container) {
        return std::move(*container);
    }
    const QString description = QString::fromStdString(container.error().description);
    storage.print(QStringLiteral("[ModelContainer] Opening %1 failed: %2").arg(location, description));
    return StoreLoadFailure{QUrl::fromLocalFile(location), description};
}

} // namespace Corvak
