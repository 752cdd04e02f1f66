// Which contracts the automatic quote capture records: from a near-the-money
// chain and a capture policy, the contracts inside the policy's day window,
// strike distance and delta bounds, at most maxStrikesPerExpiryPerRight of
// them per expiration and side, nearest the underlying price first.
//
// The selection is deterministic: groups come in expiry order, calls before
// puts, and contracts at equal distance from the price in strike order, so
// the same chain always fills the streamer's 200-symbol cap the same way.
#pragma once

#include "SchwabKit/SchwabOptionChain.h"
#include "options-data/CapturePolicy.h"
#include "options-data/OptionContractKey.h"
#include "signals/config/StrategyConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvak {

struct CaptureCandidate {
    OptionsDataKit::OptionContractKey key;
    // The contract symbol as the chain gives it, which is also the streamer key.
    std::string symbol;
    double strike = 0;

    bool operator==(const CaptureCandidate&) const = default;
};

// 5000 ms sampling, the day window and delta bounds spanning the breakout and
// mean-reversion presets, the configuration's strike distance, 12 strikes per
// expiration and side, traded contracts always captured.
OptionsDataKit::CapturePolicy defaultCapturePolicy(const SignalKit::StrategyConfig& config);

// The strike count asked of the chain: twice the per-group limit, at least 20.
std::int64_t captureStrikeCount(const OptionsDataKit::CapturePolicy& policy);

// The chain's underlying price, else its quote's last, else its mark, else 0.
double captureUnderlyingPrice(const SchwabKit::SchwabOptionChainResponse& chain);

std::vector<CaptureCandidate> selectCaptureContracts(const SchwabKit::SchwabOptionChainResponse& chain,
                                                     const OptionsDataKit::CapturePolicy& policy);

} // namespace Corvak
