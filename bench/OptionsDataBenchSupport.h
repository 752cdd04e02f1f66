// What the capture-store benchmarks share: a scratch folder removed at exit,
// a realistic stream of option quotes (one symbol, daily expiries, 25 strikes
// a side, a sample every 30 seconds of the trading day), and a reporter that
// prints each figure beside its comparison once every benchmark has run.
#pragma once

#include "options-data/OptionQuote.h"
#include "options-data/OptionsDataSchema.h"
#include "options-data/SQLiteDatabase.h"
#include "options-data/SQLiteStatement.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace OptionsDataBench {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "options-data-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            m_path = pattern;
        }
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The capture of one trading session after another: 800 samples 30 seconds
// apart from 14:20 UTC, of the five nearest daily expiries, calls and puts of
// 25 strikes around 580 (250 contracts). Quote `index` of the stream is a pure
// function of its index, so every run writes the same rows; 25 days make
// 5,000,000 quotes.
struct QuoteStream {
    static constexpr std::int64_t samplesPerDay = 800;
    static constexpr std::int64_t expiriesPerSample = 5;
    static constexpr std::int64_t strikesPerSide = 25;
    static constexpr std::int64_t contractsPerSample = expiriesPerSample * strikesPerSide * 2;
    static constexpr std::int64_t firstDayMs = 1'735'741'200'000; // 2025-01-01 14:20 UTC

    static std::int64_t sampleTime(std::int64_t sample) {
        const std::int64_t day = sample / samplesPerDay;
        return firstDayMs + day * 86'400'000 + (sample % samplesPerDay) * 30'000;
    }

    static std::int64_t expiryOf(std::int64_t day, std::int64_t offset) {
        // 2025-01-01 plus day + offset days, as YYYYMMDD.
        const auto date = std::chrono::year_month_day{std::chrono::sys_days{std::chrono::year(2025) / 1 / 1} +
                                                      std::chrono::days(day + offset)};
        return static_cast<int>(date.year()) * 10000 + static_cast<unsigned>(date.month()) * 100 +
               static_cast<unsigned>(date.day());
    }

    static OptionsDataKit::OptionQuote quote(std::int64_t index) {
        const std::int64_t sample = index / contractsPerSample;
        const std::int64_t within = index % contractsPerSample;
        const std::int64_t expiryOffset = within / (strikesPerSide * 2);
        const std::int64_t strike = (within / 2) % strikesPerSide;
        const bool put = within % 2 == 1;
        return make(index, sample, expiryOffset, strike, put);
    }

    // The quote of one contract at one sample; `seed` varies the prices.
    static OptionsDataKit::OptionQuote make(std::int64_t seed, std::int64_t sample, std::int64_t expiryOffset,
                                            std::int64_t strike, bool put) {
        const std::int64_t index = seed;
        OptionsDataKit::OptionQuote quote;
        quote.key = OptionsDataKit::OptionContractKey{
            "SPY", expiryOf(sample / samplesPerDay, expiryOffset),
            put ? OptionsDataKit::OptionRight::put : OptionsDataKit::OptionRight::call, 568'000 + strike * 1'000};
        quote.ts = sampleTime(sample);
        const double mid = 1.0 + static_cast<double>((index * 7919) % 1000) / 100.0;
        quote.bid = mid - 0.02;
        quote.ask = mid + 0.02;
        quote.last = mid;
        quote.volume = (index * 31) % 5000;
        quote.openInterest = (index * 17) % 20000;
        quote.iv = 0.12 + static_cast<double>(index % 50) / 1000.0;
        quote.delta = put ? -0.5 + static_cast<double>(strike) / 50.0 : 0.5 - static_cast<double>(strike) / 50.0;
        quote.gamma = 0.01;
        quote.theta = -0.3;
        quote.vega = 0.1;
        return quote;
    }

    static std::vector<OptionsDataKit::OptionQuote> quotes(std::int64_t first, std::int64_t count) {
        std::vector<OptionsDataKit::OptionQuote> out;
        out.reserve(static_cast<std::size_t>(count));
        for (std::int64_t i = first; i < first + count; ++i) {
            out.push_back(quote(i));
        }
        return out;
    }
};

// The sixteen values of an option quote, in the column order of
// optionQuoteInsertSQL.
inline constexpr const char* optionQuoteInsertSQL =
    "INSERT INTO option_quotes (symbol, expiry, right, strike, ts, bid, ask, mark, last, volume, "
    "open_interest, iv, delta, gamma, theta, vega) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);";

inline void bindOptionQuote(OptionsDataKit::SQLiteStatement& insert, const OptionsDataKit::OptionQuote& quote) {
    insert.bindText(1, quote.key.symbol);
    insert.bindInt64(2, quote.key.expiryYYYYMMDD);
    insert.bindText(3, quote.key.right == OptionsDataKit::OptionRight::put ? "P" : "C");
    insert.bindInt64(4, quote.key.strikeX1000);
    insert.bindInt64(5, quote.ts);
    insert.bindDouble(6, quote.bid);
    insert.bindDouble(7, quote.ask);
    insert.bindDouble(8, quote.mark);
    insert.bindDouble(9, quote.last);
    insert.bindOptionalInt64(10, quote.volume);
    insert.bindOptionalInt64(11, quote.openInterest);
    insert.bindDouble(12, quote.iv);
    insert.bindDouble(13, quote.delta);
    insert.bindDouble(14, quote.gamma);
    insert.bindDouble(15, quote.theta);
    insert.bindDouble(16, quote.vega);
}

// Writes `days` days of the stream into a new capture database at `path`,
// in primary-key order and with the schema's indexes built after the rows, so
// millions of rows take seconds. The lookup indexes are left out: the caller
// adds them (OptionsDataMigrations::migrate) when it wants them. Returns the
// number of rows written, or -1.
inline std::int64_t generateCaptureDatabase(const std::filesystem::path& path, std::int64_t days) {
    auto opened = OptionsDataKit::SQLiteDatabase::open(path);
    if (!opened) {
        return -1;
    }
    auto& database = **opened;
    const auto written = database.withConnection([&](sqlite3* db) {
        using OptionsDataKit::SQLiteDatabase;
        SQLiteDatabase::exec(db, "PRAGMA synchronous=OFF; PRAGMA cache_size=-262144;");
        for (const std::size_t table : {0u, 2u, 5u, 6u}) {
            SQLiteDatabase::exec(db, std::string(OptionsDataKit::OptionsDataSchema::statements[table]));
        }
        OptionsDataKit::SQLiteStatement insert(db, optionQuoteInsertSQL, "generator statement is nil");
        std::int64_t count = 0;
        SQLiteDatabase::exec(db, "BEGIN;");
        for (std::int64_t expiryDay = 0; expiryDay < days + QuoteStream::expiriesPerSample - 1; ++expiryDay) {
            for (const bool put : {false, true}) {
                for (std::int64_t strike = 0; strike < QuoteStream::strikesPerSide; ++strike) {
                    const std::int64_t firstDay = std::max<std::int64_t>(0, expiryDay - QuoteStream::expiriesPerSample + 1);
                    const std::int64_t lastDay = std::min(days - 1, expiryDay);
                    for (std::int64_t day = firstDay; day <= lastDay; ++day) {
                        for (std::int64_t within = 0; within < QuoteStream::samplesPerDay; ++within) {
                            const std::int64_t sample = day * QuoteStream::samplesPerDay + within;
                            const auto quote = QuoteStream::make(count, sample, expiryDay - day, strike, put)
                                                   .withDerivedMark();
                            bindOptionQuote(insert, quote);
                            insert.run();
                            insert.reset();
                            if (++count % 200'000 == 0) {
                                SQLiteDatabase::exec(db, "COMMIT; BEGIN;");
                            }
                        }
                    }
                }
            }
        }
        SQLiteDatabase::exec(db, "COMMIT;");
        for (const auto statement : OptionsDataKit::OptionsDataSchema::statements) {
            SQLiteDatabase::exec(db, std::string(statement));
        }
        SQLiteDatabase::exec(db, "PRAGMA user_version = 1; PRAGMA synchronous=NORMAL;");
        return count;
    });
    return written.value_or(-1);
}

// Prints the usual table, keeps each run's time per iteration and counters,
// and afterwards the comparisons a benchmark program asks for.
class ComparisonReporter : public benchmark::ConsoleReporter {
public:
    struct Figure {
        double secondsPerIteration = 0;
        std::map<std::string, double> counters;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) {
                continue;
            }
            Figure figure;
            figure.secondsPerIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
            for (const auto& [name, counter] : run.counters) {
                figure.counters[name] = counter.value;
            }
            m_figures[run.benchmark_name()] = figure;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const Figure* find(const std::string& prefix) const {
        for (const auto& [name, figure] : m_figures) {
            if (name.rfind(prefix, 0) == 0) {
                return &figure;
            }
        }
        return nullptr;
    }

private:
    std::map<std::string, Figure> m_figures;
};

} // namespace OptionsDataBench
