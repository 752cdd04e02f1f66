// Decoding speed of the coding layer against plain nlohmann parsing of the
// same bytes. The document is an array of 20,000 quote records (about 5 MB)
// with numbers, texts, enumerations, ISO 8601 dates and nested objects, as a
// broker's quote response carries them. Each run reports MB/s for:
//   - nlohmann::json::parse (the untyped baseline),
//   - Coding::parseJson (our Json value, with the depth limit and exact numbers),
//   - Coding::decode<std::vector<Quote>> (parsing plus typed decoding).
// The typed run checks the number of records and a checksum over decoded
// members, so a fast but wrong decoder fails instead of reporting a figure.
#include "platform/Coding/Coding.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

// The values must stay contiguous from 0 to 3: document() casts a random integer in that range to
// this type, and checksum() adds the numeric value.
enum class AssetType { equity, option, etf, index };
// The unnamed parameter only selects the overload by its type; its value is not used.
constexpr auto codingEnumeration(AssetType) {
    return Coding::stringEnumeration<AssetType>(
        "AssetType", {{AssetType::equity, "EQUITY"}, {AssetType::option, "OPTION"}, {AssetType::etf, "ETF"},
                      {AssetType::index, "INDEX"}});
}

struct Fundamental {
    std::optional<double> peRatio;
    std::optional<double> divYield;
    std::optional<double> eps;
    std::optional<std::int64_t> sharesOutstanding;
    std::optional<Clock::Instant> nextDivPayDate;

    static constexpr std::string_view codingTypeName = "Fundamental";
    // Each entry ties a JSON key to a member pointer, so the keys are independent of the member
    // names and of the declaration order.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("peRatio", &Fundamental::peRatio), Coding::field("divYield", &Fundamental::divYield),
        Coding::field("eps", &Fundamental::eps), Coding::field("sharesOutstanding", &Fundamental::sharesOutstanding),
        Coding::field("nextDivPayDate", &Fundamental::nextDivPayDate));
};

// Plain members sit beside optional ones, a nested object and a list, so typed decoding is
// measured over several kinds of member and not just numbers.
struct Quote {
    std::string symbol;
    std::optional<std::string> description;
    AssetType assetMainType = AssetType::equity;
    std::optional<std::string> exchange;
    double bidPrice = 0;
    double askPrice = 0;
    double lastPrice = 0;
    std::optional<double> openPrice;
    std::optional<double> highPrice;
    std::optional<double> lowPrice;
    std::optional<double> closePrice;
    std::optional<double> netChange;
    std::optional<double> netPercentChange;
    std::int32_t bidSize = 0;
    std::int32_t askSize = 0;
    std::optional<std::int32_t> lastSize;
    std::int64_t totalVolume = 0;
    Clock::Instant quoteTime;
    std::optional<Clock::Instant> tradeTime;
    std::optional<bool> shortable;
    std::optional<Fundamental> fundamental;
    std::vector<std::string> tags;

    static constexpr std::string_view codingTypeName = "Quote";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("symbol", &Quote::symbol), Coding::field("description", &Quote::description),
        Coding::field("assetMainType", &Quote::assetMainType), Coding::field("exchange", &Quote::exchange),
        Coding::field("bidPrice", &Quote::bidPrice), Coding::field("askPrice", &Quote::askPrice),
        Coding::field("lastPrice", &Quote::lastPrice), Coding::field("openPrice", &Quote::openPrice),
        Coding::field("highPrice", &Quote::highPrice), Coding::field("lowPrice", &Quote::lowPrice),
        Coding::field("closePrice", &Quote::closePrice), Coding::field("netChange", &Quote::netChange),
        Coding::field("netPercentChange", &Quote::netPercentChange), Coding::field("bidSize", &Quote::bidSize),
        Coding::field("askSize", &Quote::askSize), Coding::field("lastSize", &Quote::lastSize),
        Coding::field("totalVolume", &Quote::totalVolume), Coding::field("quoteTime", &Quote::quoteTime),
        Coding::field("tradeTime", &Quote::tradeTime), Coding::field("shortable", &Quote::shortable),
        Coding::field("fundamental", &Quote::fundamental), Coding::field("tags", &Quote::tags));
};

constexpr std::size_t recordCount = 20'000;

// Has to use the same date format as the encoder options in document(), since the quote times in
// the bytes are written that way.
Coding::DecoderOptions decoderOptions() {
    Coding::DecoderOptions options;
    options.dateStrategy = Coding::DateDecodingStrategy::iso8601WithFractionalSeconds();
    return options;
}

// A checksum over decoded members that a decoder skipping or mixing up
// members would not reproduce.
std::int64_t checksum(const std::vector<Quote>& quotes) {
    std::int64_t sum = 0;
    for (const auto& quote : quotes) {
        // A record with bid size 100, volume 12345, symbol SYM7, type option, a quote time ending
        // in 250 ms, last price 12.34, a fundamental and two tags adds 100 + 345 + 4 + 1 + 250 +
        // 1234 + 1 + 2 = 1937. The time's remainder makes lost fractional seconds show up, and
        // rounding the price to whole cents absorbs binary fractions such as 1233.9999.
        sum += quote.bidSize + quote.totalVolume % 1000 + static_cast<std::int64_t>(quote.symbol.size()) +
               static_cast<std::int64_t>(quote.assetMainType) + Clock::toEpochMilliseconds(quote.quoteTime) % 1000 +
               std::llround(quote.lastPrice * 100) + (quote.fundamental ? 1 : 0) +
               static_cast<std::int64_t>(quote.tags.size());
    }
    return sum;
}

// The encoded text together with the checksum of the records it was made from, which the typed run
// compares its own result with.
struct Document {
    std::string bytes;
    std::int64_t checksum = 0;
};

const Document& document() {
    // The lambda runs on the first call only. Each benchmark calls document() before its loop, so
    // generating and encoding the records is never timed.
    static const Document generated = [] {
        // One seeded generator feeds every draw below, so adding, removing or reordering a draw
        // changes all the values after it.
        std::mt19937_64 random(42);
        auto uniform = [&random](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(random);
        };
        // Both ends are included: integer(0, 3) reaches all four asset types and integer(0, 4) all
        // five exchanges.
        auto integer = [&random](std::int64_t low, std::int64_t high) {
            return std::uniform_int_distribution<std::int64_t>(low, high)(random);
        };
        // Rounds to whole cents: 12.3456 becomes 1234.56, then 1235, then 12.35.
        auto price = [&uniform](double low, double high) { return std::round(uniform(low, high) * 100) / 100; };
        const std::string exchanges[] = {"NYSE", "NASDAQ", "ARCA", "BATS", "CBOE"};
        std::vector<Quote> quotes(recordCount);
        for (std::size_t i = 0; i < recordCount; ++i) {
            Quote& quote = quotes[i];
            quote.symbol = "SYM" + std::to_string(i);
            quote.description = "Company number " + std::to_string(i) + " Common Stock";
            quote.assetMainType = static_cast<AssetType>(integer(0, 3));
            quote.exchange = exchanges[integer(0, 4)];
            quote.lastPrice = price(1, 900);
            quote.bidPrice = quote.lastPrice - 0.01;
            quote.askPrice = quote.lastPrice + 0.01;
            // These four are drawn independently, so a high may lie below its low; the benchmark
            // only needs them as numbers to parse.
            quote.openPrice = price(1, 900);
            quote.highPrice = price(1, 900);
            quote.lowPrice = price(1, 900);
            quote.closePrice = price(1, 900);
            quote.netChange = price(-20, 20);
            quote.netPercentChange = uniform(-5, 5);
            quote.bidSize = static_cast<std::int32_t>(integer(1, 5000));
            quote.askSize = static_cast<std::int32_t>(integer(1, 5000));
            // Records 0, 3, 6 and so on keep an empty lastSize, so the decoder also meets
            // optionals without a value.
            if (i % 3 != 0) {
                quote.lastSize = static_cast<std::int32_t>(integer(1, 1000));
            }
            quote.totalVolume = integer(0, 90'000'000);
            // The random offset spans 23,400,000 ms, or 6.5 hours, in single milliseconds, so most
            // times carry a fractional second.
            quote.quoteTime = Clock::fromEpochMilliseconds(1'709'649'000'000 + integer(0, 23'400'000));
            quote.tradeTime = Clock::fromEpochMilliseconds(1'709'649'000'000 + integer(0, 23'400'000));
            quote.shortable = i % 2 == 0;
            // Every fourth record goes without the nested object, leaving 15,000 of the 20,000
            // with one.
            if (i % 4 != 0) {
                Fundamental fundamental;
                fundamental.peRatio = uniform(5, 60);
                fundamental.divYield = uniform(0, 4);
                fundamental.eps = uniform(-3, 12);
                fundamental.sharesOutstanding = integer(1'000'000, 10'000'000'000);
                // Adds 0 to 9 whole days of 86,400,000 ms each.
                fundamental.nextDivPayDate = Clock::fromEpochMilliseconds(1'712'000'000'000 + integer(0, 9) * 86'400'000);
                quote.fundamental = fundamental;
            }
            // Counts down, so a draw of 3 gives tag3, tag2, tag1 and a draw of 0 leaves the list
            // empty.
            for (auto tag = integer(0, 3); tag > 0; --tag) {
                quote.tags.push_back("tag" + std::to_string(tag));
            }
        }
        Coding::EncoderOptions options;
        options.dateStrategy = Coding::DateEncodingStrategy::iso8601WithFractionalSeconds();
        Document result;
        result.bytes = Coding::encode(quotes, options).value();
        // Taken from the records in memory, not from decoded bytes, so it does not depend on the
        // decoder under test.
        result.checksum = checksum(quotes);
        return result;
    }();
    return generated;
}

void NlohmannParse(benchmark::State& state) {
    const auto& bytes = document().bytes;
    for (auto _ : state) {
        auto json = nlohmann::json::parse(bytes);
        // A cheap count check inside the loop. After SkipWithError the loop has to be left
        // explicitly, hence the break.
        if (json.size() != recordCount) {
            state.SkipWithError("nlohmann parsed the wrong number of records");
            break;
        }
        // Keeps the compiler from dropping a result that nothing else reads. The value is
        // destroyed at the end of each pass, so freeing it is part of the measured time.
        benchmark::DoNotOptimize(json);
    }
    // The total over all iterations; the library divides it by the elapsed time to report
    // throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void CodingParseJson(benchmark::State& state) {
    const auto& bytes = document().bytes;
    for (auto _ : state) {
        auto json = Coding::parseJson(bytes);
        // The result is tested before it is dereferenced, so a failed parse ends the run with the
        // same message as a wrong count.
        if (!json || json->size() != recordCount) {
            state.SkipWithError("parseJson parsed the wrong number of records");
            break;
        }
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void CodingDecodeTyped(benchmark::State& state) {
    // Binds by reference to the shared document, so the text is not copied.
    const auto& [bytes, expectedChecksum] = document();
    const auto options = decoderOptions();
    for (auto _ : state) {
        auto quotes = Coding::decode<std::vector<Quote>>(bytes, options);
        if (!quotes) {
            state.SkipWithError(quotes.error().message().c_str());
            break;
        }
        // The size is compared first, so the checksum runs only on a full set. That pass over all
        // 20,000 records happens in the timed loop and counts in this figure, unlike in the two
        // parsing runs.
        if (quotes->size() != recordCount || checksum(*quotes) != expectedChecksum) {
            state.SkipWithError("typed decoding produced the wrong records");
            break;
        }
        benchmark::DoNotOptimize(quotes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["records"] = static_cast<double>(recordCount);
}

BENCHMARK(NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(CodingParseJson)->Unit(benchmark::kMillisecond);
BENCHMARK(CodingDecodeTyped)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main, which runs the benchmarks registered above. Nothing here needs a QApplication, so
// the library's own main is enough.
BENCHMARK_MAIN();
