#include "LiveSimKit/engine/runtime/StrategyPresetStore.h"

#include <algorithm>

namespace LiveSimKit {

QCoro::Task<tl::expected<std::vector<StrategyPreset>, std::string>> InMemoryPresetStore::presets(
    std::vector<SignalKit::Uuid> ids) {
    std::vector<StrategyPreset> found;
    for (const auto& preset : presets_) {
        if (std::find(ids.begin(), ids.end(), preset.id) != ids.end()) {
            found.push_back(preset);
        }
    }
    co_return found;
}

QCoro::Task<tl::expected<std::vector<StrategyPreset>, std::string>> InMemoryPresetStore::allPresets() {
    auto all = presets_;
    co_return all;
}

} // namespace LiveSimKit
