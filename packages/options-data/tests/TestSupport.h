// Fixtures shared by the capture-store tests: a temporary folder removed with
// everything in it, a migrated database in it, quote builders, UTC instants and
// file helpers.
#pragma once

#include "options-data/OptionQuote.h"
#include "options-data/SQLiteDatabase.h"
#include "options-data/UnderlyingQuote.h"

#include "platform/Clock/Instant.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace OptionsDataTesting {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Opens and migrates; fails the test when either fails.
std::shared_ptr<OptionsDataKit::SQLiteDatabase> openMigrated(const std::filesystem::path& path);

std::int64_t queryCount(OptionsDataKit::SQLiteDatabase& database, const std::string& sql);

Clock::Instant utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0,
                   int millisecond = 0);
std::int64_t utcMs(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0,
                   int millisecond = 0);

OptionsDataKit::OptionQuote optionQuote(std::string symbol, std::int64_t expiry, OptionsDataKit::OptionRight right,
                                        std::int64_t strikeX1000, std::int64_t ts,
                                        std::optional<double> bid = std::nullopt,
                                        std::optional<double> ask = std::nullopt);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& contents);

} // namespace OptionsDataTesting
