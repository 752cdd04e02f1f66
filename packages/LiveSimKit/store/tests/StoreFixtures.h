// Builders for the store tests: identifiers, bars of a fixed day, events of
// every kind, sessions with every field set, a store file in a temporary
// folder, and plain SQL on that file (to damage rows the way an older or
// broken writer would, and to make saves fail with a trigger).
#pragma once

#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimKit/engine/SimEvent.h"
#include "LiveSimKit/store/LiveSimRecordStore.h"
#include "testing/TemporaryFolder.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace LiveSimStoreFixtures {

using LiveSimKit::Uuid;

Uuid uuid(std::uint64_t n);
// 2024-06-12 13:30 UTC (09:30 in New York) plus `minutes`.
Clock::Instant minute(std::int64_t minutes);
// `count` one-minute bars from `first`, with prices that differ bar to bar.
std::vector<SignalKit::Candle> bars(std::int64_t count, std::int64_t first = 0, double base = 100);

LiveSimKit::SimEvent annotation(const Uuid& session, std::int64_t seq);
LiveSimKit::SimEvent snapshotEvent(const Uuid& session, std::int64_t seq, SignalKit::CandleSeries series,
                                   const std::string& symbol = "SPY");
// A fill event carrying a signal, an order, a fill, a position, metrics and a message.
LiveSimKit::SimEvent fullEvent(const Uuid& session, std::int64_t seq);
// Every field set, optional ones included.
LiveSimKit::LiveSimSession fullSession(const Uuid& id);

// The event as JSON text, for comparing events field by field.
std::string text(const LiveSimKit::SimEvent& event);
std::string text(const LiveSimKit::LiveSimSession& session);
std::vector<std::int64_t> seqs(const std::vector<LiveSimKit::SimEvent>& events);

// A store file in a temporary folder of its own.
class StoreFile {
public:
    explicit StoreFile(std::string name = "livesim.store");
    std::filesystem::path path() const;
    LiveSimKit::LiveSimStoreOptions options() const;
    std::shared_ptr<LiveSimKit::LiveSimRecordStore> open() const;

    // Runs SQL on the store file through a connection of its own.
    void execute(const std::string& sql) const;
    std::int64_t count(const std::string& table) const;
    // The first column of the first row as text (blobs as their bytes).
    std::optional<std::string> scalar(const std::string& sql) const;

private:
    Testing::TemporaryFolder folder_;
    std::string name_;
};

} // namespace LiveSimStoreFixtures
