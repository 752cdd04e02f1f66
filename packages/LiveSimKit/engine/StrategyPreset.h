// A named strategy configuration: the unit a simulation runs, experiments
// compare and the optimizer varies. Equal when id, name and configuration are
// all equal. JSON: {"id", "name", "config"}, all required.
#pragma once

#include "platform/Coding/Field.h"
#include "signals/config/StrategyConfig.h"
#include "signals/signal/Uuid.h"

#include <string>
#include <string_view>
#include <tuple>

namespace LiveSimKit {

struct StrategyPreset {
    SignalKit::Uuid id;
    std::string name;
    SignalKit::StrategyConfig config;

    bool operator==(const StrategyPreset&) const = default;

    static constexpr std::string_view codingTypeName = "StrategyPreset";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("id", &StrategyPreset::id), Coding::field("name", &StrategyPreset::name),
                       Coding::field("config", &StrategyPreset::config));
};

} // namespace LiveSimKit
