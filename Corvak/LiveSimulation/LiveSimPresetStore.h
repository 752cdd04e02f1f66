// The studio's catalogue of strategy presets, as the simulation service reads
// it: the presets in the order given (their display order) and a lookup by
// id. It never changes after it is made; any task may read it.
//
// builtInPresets() makes the list the studio offers: the three presets of a
// tier-B bundle, if one can be read, then the seven built-in presets
// (PresetCatalog.h), every one with a new id. The bundle is the user's file
// "Corvak/Presets/price_action_optimal.json" in the application-support
// folder (resolving it makes the "Presets" folder), else the application's
// default resource; one that is missing or does not decode is skipped
// silently.
#pragma once

#include "LiveSimKit/engine/runtime/StrategyPresetStore.h"
#include "signals/signal/Uuid.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace Corvak {

class LiveSimPresetStore final : public LiveSimKit::StrategyPresetStore {
public:
    // Where bundles are looked for, first to last.
    struct BundleLocations {
        std::optional<QString> userBundle;
        std::optional<QString> defaultBundle;

        // The user's file (its folder made when missing) and the resource
        // ":/Presets/price_action_default.json".
        static BundleLocations standard();
    };

    // The ids must be unique.
    explicit LiveSimPresetStore(std::vector<LiveSimKit::StrategyPreset> presets);

    const std::vector<LiveSimKit::StrategyPreset>& items() const { return presets_; }
    // The preset with an id; null when the store has none.
    const LiveSimKit::StrategyPreset* preset(const SignalKit::Uuid& id) const;

    // The stored presets whose id is among `ids`, in the store's order.
    QCoro::Task<tl::expected<std::vector<LiveSimKit::StrategyPreset>, std::string>> presets(
        std::vector<SignalKit::Uuid> ids) override;
    QCoro::Task<tl::expected<std::vector<LiveSimKit::StrategyPreset>, std::string>> allPresets() override;

    static std::vector<LiveSimKit::StrategyPreset> builtInPresets(const BundleLocations& locations,
                                                                  SignalKit::UuidSource& ids);

private:
    std::vector<LiveSimKit::StrategyPreset> presets_;
    std::map<SignalKit::Uuid, std::size_t> lookup_;
};

} // namespace Corvak
