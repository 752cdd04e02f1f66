// What the session store benchmark's files share: the one-month run and its
// events (built once, in LiveSimStoreBenchmarkRun.cpp), a scratch folder for
// a store file, and writing events as the recorder does. The write, the
// read and the payload sizes are measured in files of their own, so that
// none of them compiles the others' encoding and store code.
#pragma once

#include "LiveSimKit/engine/SimEvent.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace LiveSimKit {
class LiveSimRecordStore;
}

namespace LiveSimStoreBench {

inline constexpr int days = 21;
inline constexpr int barsPerDay = 390;
inline constexpr std::size_t window = 2'000;
inline constexpr int presets = 4;
inline constexpr std::size_t batchSize = 50;
inline constexpr std::size_t readCount = 10'000;

struct MonthRun {
    LiveSimKit::Uuid session;
    SignalKit::CandleSeries candles;
    std::vector<LiveSimKit::SimEvent> events;
    std::size_t snapshots = 0;
};

// 21 sessions of 390 one-minute bars, 4 presets: one snapshot event per bar
// (its series the last 2,000 bars) and per preset a metrics event per bar and
// a trade every hour. Built on the first call.
const MonthRun& monthRun();

// A folder of its own under the temporary folder, removed with its files.
struct Scratch {
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::filesystem::path store() const { return folder / "livesim.store"; }
    // The store's files: the database and, while SQLite keeps them, its log files.
    std::uintmax_t bytes() const;

    std::filesystem::path folder;
};

// The store at that path; ends the program when it does not open.
std::shared_ptr<LiveSimKit::LiveSimRecordStore> openAt(const std::filesystem::path& path);

// The events saved in batches of `batchSize`, as the recorder writes them.
bool writeAll(LiveSimKit::LiveSimRecordStore& store, std::span<const LiveSimKit::SimEvent> events);

// The size of the store file the last write left (set by the write benchmark).
std::uintmax_t& lastStoreBytes();

// The bytes of every payload blob of the run, with each snapshot's candles
// copied in (`copied`) and without (`shared`).
struct PayloadBytes {
    double copied = 0;
    double shared = 0;
};
PayloadBytes payloadBytes(const MonthRun& run);

// The run's first `readCount` events in a store of their own, and the JSON
// each of them is stored as (its snapshot's candles left out, as the store
// keeps them once per session). Made on the first call.
struct ReadFixture {
    Scratch scratch;
    std::shared_ptr<LiveSimKit::LiveSimRecordStore> store;
    std::vector<std::string> storedJson;
    SignalKit::CandleSeries lastSeries;
};
const ReadFixture& readFixture();

} // namespace LiveSimStoreBench
