#include "Corvak/LiveSimulation/LiveSimPresetStore.h"

#include "LiveSimStudioKit/PresetCatalog.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

namespace Corvak {

namespace {

std::optional<std::string> readFile(const std::optional<QString>& path) {
    if (!path) {
        return std::nullopt;
    }
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll().toStdString();
}

} // namespace

LiveSimPresetStore::BundleLocations LiveSimPresetStore::BundleLocations::standard() {
    BundleLocations locations;
    const QString support = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!support.isEmpty()) {
        const QString folder = support + QStringLiteral("/Corvak/Presets");
        if (QDir().mkpath(folder)) {
            locations.userBundle = folder + QStringLiteral("/price_action_optimal.json");
        }
    }
    locations.defaultBundle = QStringLiteral(":/Presets/price_action_default.json");
    return locations;
}

LiveSimPresetStore::LiveSimPresetStore(std::vector<LiveSimKit::StrategyPreset> presets) : presets_(std::move(presets)) {
    for (std::size_t i = 0; i < presets_.size(); ++i) {
        lookup_.emplace(presets_[i].id, i);
    }
}

const LiveSimKit::StrategyPreset* LiveSimPresetStore::preset(const SignalKit::Uuid& id) const {
    const auto found = lookup_.find(id);
    return found == lookup_.end() ? nullptr : &presets_[found->second];
}

QCoro::Task<tl::expected<std::vector<LiveSimKit::StrategyPreset>, std::string>> LiveSimPresetStore::presets(
    std::vector<SignalKit::Uuid> ids) {
    std::vector<LiveSimKit::StrategyPreset> selected;
    for (const auto& preset : presets_) {
        if (std::find(ids.begin(), ids.end(), preset.id) != ids.end()) {
            selected.push_back(preset);
        }
    }
    co_return selected;
}

QCoro::Task<tl::expected<std::vector<LiveSimKit::StrategyPreset>, std::string>> LiveSimPresetStore::allPresets() {
    auto all = presets_;
    co_return all;
}

std::vector<LiveSimKit::StrategyPreset> LiveSimPresetStore::builtInPresets(const BundleLocations& locations,
                                                                           SignalKit::UuidSource& ids) {
    std::vector<std::optional<std::string>> candidates;
    candidates.push_back(readFile(locations.userBundle));
    candidates.push_back(readFile(locations.defaultBundle));
    return LiveSimStudioKit::builtInPresets(LiveSimStudioKit::firstReadableBundle(candidates), ids);
}

} // namespace Corvak
