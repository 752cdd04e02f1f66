#include "TestSupport.h"

#include "options-data/OptionsDataMigrations.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace OptionsDataTesting {

using namespace OptionsDataKit;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "options-data-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("could not create a temporary folder");
    }
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::shared_ptr<SQLiteDatabase> openMigrated(const std::filesystem::path& path) {
    auto database = OptionsDataMigrations::openCaptureDatabase(path);
    EXPECT_TRUE(database.has_value()) << (database ? "" : database.error().description());
    return database ? *database : nullptr;
}

std::int64_t queryCount(SQLiteDatabase& database, const std::string& sql) {
    auto count = database.withConnection([&](sqlite3* db) { return SQLiteDatabase::queryInt(db, sql); });
    EXPECT_TRUE(count.has_value()) << (count ? "" : count.error().description());
    return count ? *count : -1;
}

Clock::Instant utc(int year, unsigned month, unsigned day, int hour, int minute, int second, int millisecond) {
    const auto date = std::chrono::sys_days{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
    return Clock::Instant{date} + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second) + std::chrono::milliseconds(millisecond);
}

std::int64_t utcMs(int year, unsigned month, unsigned day, int hour, int minute, int second, int millisecond) {
    return Clock::toEpochMilliseconds(utc(year, month, day, hour, minute, second, millisecond));
}

OptionQuote optionQuote(std::string symbol, std::int64_t expiry, OptionRight right, std::int64_t strikeX1000,
                        std::int64_t ts, std::optional<double> bid, std::optional<double> ask) {
    OptionQuote quote;
    quote.key = OptionContractKey{std::move(symbol), expiry, right, strikeX1000};
    quote.ts = ts;
    quote.bid = bid;
    quote.ask = ask;
    return quote;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

void writeFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}

} // namespace OptionsDataTesting
