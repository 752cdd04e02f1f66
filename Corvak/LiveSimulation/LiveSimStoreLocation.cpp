#include "Corvak/LiveSimulation/LiveSimStoreLocation.h"

#include "Corvak/Persistence/CorvakStorage.h"

namespace Corvak {

const tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string>& liveSimStoreLocation() {
    static const tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string> outcome = [] {
        LiveSimKit::LiveSimStoreOptions options;
        options.cloudSyncEnabled = true;
        options.storeURL = CorvakStorage::standard()
                               .storeLocation(QString::fromUtf8(LiveSimKit::LiveSimRecordStore::storeName.data(),
                                                                static_cast<qsizetype>(
                                                                    LiveSimKit::LiveSimRecordStore::storeName.size())))
                               .toStdString();
        auto opened = LiveSimKit::LiveSimRecordStore::open(options);
        if (!opened) {
            return tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string>(
                tl::unexpected(opened.error().description));
        }
        return tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string>(*opened);
    }();
    return outcome;
}

} // namespace Corvak
