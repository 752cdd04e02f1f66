// The strategy presets a simulation can run, by id or all of them. An id
// without a preset is skipped; the order is the store's own.
#pragma once

#include "LiveSimKit/engine/StrategyPreset.h"

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <string>
#include <vector>

namespace LiveSimKit {

class StrategyPresetStore {
public:
    virtual ~StrategyPresetStore() = default;
    virtual QCoro::Task<tl::expected<std::vector<StrategyPreset>, std::string>> presets(
        std::vector<SignalKit::Uuid> ids) = 0;
    virtual QCoro::Task<tl::expected<std::vector<StrategyPreset>, std::string>> allPresets() = 0;
};

// Presets held in memory in the order given, for tools and tests.
class InMemoryPresetStore final : public StrategyPresetStore {
public:
    explicit InMemoryPresetStore(std::vector<StrategyPreset> presets) : presets_(std::move(presets)) {}

    QCoro::Task<tl::expected<std::vector<StrategyPreset>, std::string>> presets(
        std::vector<SignalKit::Uuid> ids) override;
    QCoro::Task<tl::expected<std::vector<StrategyPreset>, std::string>> allPresets() override;

private:
    std::vector<StrategyPreset> presets_;
};

} // namespace LiveSimKit
