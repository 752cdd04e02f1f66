/*
 * Flattens cached brokerage history into one row per option leg and writes the rows out as a new
 * folder of CSV and JSON files. Records are decoded and grouped by account hash, each account's
 * rows are sorted, and the combined list then points at those same rows instead of copying them.
 * The folder is made after the rows are ready; the combined CSV, the account CSVs, the manifest
 * and the summary follow in that order. A failure to make the folder or write a file ends the
 * export with that error, while a record that cannot be decoded is only noted in the result.
 */
#include "TradeForensicsKit/TradeForensicsExportBundleWriter.h"

#include "TradeForensicsKit/AtomicTextFile.h"
#include "TradeForensicsKit/ForensicsText.h"
#include "TradeForensicsKit/OptionContract.h"
#include "TradeForensicsKit/TradeForensicsFinancials.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Coding/CsvCell.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/Json.h"
#include "platform/Coding/JsonWriter.h"
#include "platform/Coding/NumberText.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace TradeForensicsKit {

// Matched to the cells in csvLine by position alone, so a column added, removed or moved here
// needs the same change there. The list also serves as the CSV header line and as the manifest's
// "columns" value.
const std::array<const char*, 25> TradeForensicsExportBundleWriter::columns = {
    "activity_id", "time",       "trade_date",  "settlement_date", "type",          "status",
    "sub_account", "net_amount", "order_id",    "position_id",     "description",   "asset_type",
    "symbol",      "underlying", "put_call",    "strike",          "expiration",    "contracts",
    "price",       "cost",       "position_effect", "fee_type",    "instrument_description",
    "account_hash", "account_number_masked"};

namespace {

// Rows between two progress reports: 2500 rows are reported at 1000, 2000 and 2500.
constexpr std::size_t progressStep = 1000;

// Absent and blank text both end up empty, which is the form RowFacts counts as missing.
std::string trimmedOrEmpty(const std::optional<std::string>& text) {
    return text ? Text::trimmed(*text) : std::string();
}

// An absent id becomes empty text but an id of 0 becomes "0", so RowFacts counts only absent ids
// as missing.
std::string decimalText(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string();
}

std::string dateCell(const std::optional<Clock::Instant>& date) {
    return date ? TradeForensicsExportBundleWriter::timestamp(*date) : std::string();
}

// Counts, sets and extremes over a list of rows, for the summary and each account.
struct RowFacts {
    int rowCount = 0;
    // An ordered set, so the symbols reach the JSON without duplicates and in the same order
    // whatever order the rows came in.
    std::set<std::string> symbols;
    // Both ends stay empty until a row with an event date arrives.
    std::optional<Clock::Instant> first;
    std::optional<Clock::Instant> last;
    int missingPositionID = 0;
    int missingPositionEffect = 0;
    int missingOrderID = 0;

    void add(const ExportRow& row) {
        rowCount += 1;
        symbols.insert(row.symbol);
        // A row with no date at all still counts in rowCount and the missing totals; it just
        // leaves the range alone.
        if (const auto date = row.eventDate()) {
            if (!first || *date < *first) first = date;
            if (!last || *date > *last) last = date;
        }
        missingPositionID += row.positionID.empty() ? 1 : 0;
        missingPositionEffect += row.positionEffect.empty() ? 1 : 0;
        missingOrderID += row.orderID.empty() ? 1 : 0;
    }

    // Takes an object and hands it back extended, so the same code can fill a fresh nested object
    // for the whole bundle or add the keys beside an account's other facts. With no dated row,
    // neither key is written.
    Coding::Json dateRange(const char* firstKey, const char* lastKey, Coding::Json into) const {
        if (first) into[firstKey] = TradeForensicsExportBundleWriter::timestamp(*first);
        if (last) into[lastKey] = TradeForensicsExportBundleWriter::timestamp(*last);
        return into;
    }

    void fill(Coding::Json& object, const char* symbolsKey) const {
        object["rowCount"] = rowCount;
        object[symbolsKey] = Coding::Json(std::vector<std::string>(symbols.begin(), symbols.end()));
        object["rowsMissingPositionID"] = missingPositionID;
        object["rowsMissingPositionEffect"] = missingPositionEffect;
        object["rowsMissingOrderID"] = missingOrderID;
    }
};

// The text is encoded before the file is created, so a value that cannot be encoded never starts a
// file.
tl::expected<void, ExportError> writeJsonFile(const FolderHandle& folder, const std::filesystem::path& folderPath,
                                              const std::string& name, const Coding::Json& value) {
    Coding::WriteOptions options;
    // Sorted keys make the layout independent of the order in which writeBundle assigns them.
    options.keyOrder = Coding::WriteOptions::KeyOrder::sorted;
    options.pretty = true;
    options.escapeSlashes = true;
    auto text = Coding::writeJson(value, options);
    if (!text) {
        return tl::unexpected(ExportError{"The file " + (folderPath / name).string() + " could not be encoded."});
    }
    auto file = AtomicTextFile::create(folder, folderPath, name);
    if (!file) {
        return tl::unexpected(file.error());
    }
    file->write(*text);
    return file->commit();
}

using RowRefs = std::vector<const ExportRow*>;

// Streams the header and then the rows through one reused string. The pointers in rows must stay
// valid until this returns. An empty list still yields a file holding just the header line.
tl::expected<void, ExportError> writeCSV(const FolderHandle& folder, const std::filesystem::path& folderPath,
                                         const std::string& name, const RowRefs& rows,
                                         const std::function<void(std::size_t)>& written = {}) {
    auto file = AtomicTextFile::create(folder, folderPath, name);
    if (!file) {
        return tl::unexpected(file.error());
    }
    std::string line;
    for (std::size_t i = 0; i < TradeForensicsExportBundleWriter::columns.size(); ++i) {
        if (i > 0) line += ',';
        line += TradeForensicsExportBundleWriter::columns[i];
    }
    line += '\n';
    file->write(line);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        line = TradeForensicsExportBundleWriter::csvLine(*rows[i]);
        line += '\n';
        file->write(line);
        // The second test reports the final row even when the total is no multiple of the step,
        // and the single condition keeps a total of 2000 from being reported twice at its end. An
        // empty list never gets here, so it makes no call. The last report precedes the commit, so
        // it does not mean the file is in place.
        if (written && ((i + 1) % progressStep == 0 || i + 1 == rows.size())) {
            written(i + 1);
        }
    }
    return file->commit();
}

// The limit applies to characters kept, not characters read: "ab/cd.ef" with a limit of 4 gives
// "abcd". The ranges are spelled out so that the result does not depend on the locale.
std::string safeTagCharacters(std::string_view text, std::size_t limit) {
    std::string tag;
    for (const char c : text) {
        if (tag.size() == limit) break;
        const bool safe = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_';
        if (safe) tag.push_back(c);
    }
    return tag;
}

} // namespace

std::optional<Clock::Instant> ExportRow::eventDate() const {
    if (time) return time;
    if (tradeDate) return tradeDate;
    return settlementDate;
}

std::vector<ExportRow> TradeForensicsExportBundleWriter::rowsOfTransaction(const SchwabCachedTransaction& transaction,
                                                                           const CachedHistoryRecord& record) {
    std::vector<ExportRow> rows;
    for (const auto& leg : TradeForensicsDataService::validTradeLegs(transaction)) {
        // The item, its instrument and its amount are dereferenced unchecked here and below, which
        // relies on validTradeLegs returning only legs that have them.
        const auto& item = *leg.item;
        const auto& instrument = *item.instrument;
        const auto contract = OptionContracts::resolve(instrument);
        ExportRow row;
        row.activityID = decimalText(transaction.activityId);
        row.time = transaction.time;
        row.tradeDate = transaction.tradeDate;
        row.settlementDate = transaction.settlementDate;
        row.type = trimmedOrEmpty(transaction.type);
        row.status = trimmedOrEmpty(transaction.status);
        row.subAccount = trimmedOrEmpty(transaction.subAccount);
        // The leg's share, not the transaction's net amount. Two legs with shares of -210 and 80
        // add up to the real -130, whereas repeating the transaction's figure on both rows would
        // total -260.
        row.netAmount = leg.netCashFlow;
        row.orderID = decimalText(transaction.orderId);
        row.positionID = decimalText(transaction.positionId);
        row.description = trimmedOrEmpty(transaction.description);
        row.assetType = instrument.assetType ? Text::trimmed(*instrument.assetType) : std::string("OPTION");
        row.symbol = contract.symbol;
        row.underlying = contract.underlying.value_or(std::string());
        row.putCall = contract.putCall.value_or(std::string());
        row.strike = contract.strike;
        row.expiration = contract.expiration;
        // The sign is kept: above 0 is a purchase, the same reading that the cash flow allocation
        // uses.
        row.contracts = *item.amount;
        row.price = item.price;
        row.cost = item.cost;
        row.positionEffect = trimmedOrEmpty(item.positionEffect);
        row.feeType = trimmedOrEmpty(item.feeType);
        row.instrumentDescription = contract.description;
        // Repeated on every row so that the combined file can be split by account again and
        // rowPrecedes can order by masked number.
        row.accountHash = record.accountHash;
        row.accountNumberMasked = record.accountNumberMasked;
        rows.push_back(std::move(row));
    }
    return rows;
}

TradeForensicsExportBundleWriter::RowsByAccount
TradeForensicsExportBundleWriter::buildRowsByAccount(std::span<const CachedHistoryRecord> records) {
    RowsByAccount result;
    // Maps an account hash to its index in result.accounts. Indexes are used because they survive
    // the vector growing, which pointers to its entries would not.
    std::unordered_map<std::string, std::size_t> slotOfHash;
    // Which record each slot's rows came from, for the record order below.
    std::vector<std::size_t> recordOfSlot;
    for (std::size_t r = 0; r < records.size(); ++r) {
        const auto& record = records[r];
        // A record with no transaction data is passed over without being listed as skipped; that
        // list is for data that is present but fails to decode.
        if (!record.transactionsData) {
            continue;
        }
        auto transactions = TradeForensicsDataService::decodeTransactions(*record.transactionsData);
        if (!transactions) {
            result.skippedRecords.push_back({record.accountHash, record.accountNumberMasked});
            continue;
        }
        std::vector<ExportRow> rows;
        for (const auto& transaction : *transactions) {
            auto more = rowsOfTransaction(transaction, record);
            std::move(more.begin(), more.end(), std::back_inserter(rows));
        }
        // This test has to come before the lookup below. Otherwise a later record without option
        // rows would replace, and so wipe out, the rows an earlier record gave for the same hash.
        if (rows.empty()) {
            continue;
        }
        AccountRows entry{record.accountHash, record.accountNumberMasked, std::move(rows)};
        if (const auto found = slotOfHash.find(record.accountHash); found != slotOfHash.end()) {
            // The replacement keeps the old slot but takes the later record's position for the
            // ordering. With records A, B, A and equal masked numbers, A holds slot 0 with
            // position 2 and B has position 1, so B ends up first.
            result.accounts[found->second] = std::move(entry);
            recordOfSlot[found->second] = r;
        } else {
            slotOfHash.emplace(record.accountHash, result.accounts.size());
            result.accounts.push_back(std::move(entry));
            recordOfSlot.push_back(r);
        }
    }
    // Masked number ascending, stable in the order of the records.
    std::vector<std::size_t> order(result.accounts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Indexes are sorted rather than the entries because recordOfSlot is parallel to the unsorted
    // accounts and would no longer match once entries moved. Masked numbers compare as text, so
    // "*10" comes before "*9".
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (result.accounts[a].accountNumberMasked != result.accounts[b].accountNumberMasked) {
            return result.accounts[a].accountNumberMasked < result.accounts[b].accountNumberMasked;
        }
        return recordOfSlot[a] < recordOfSlot[b];
    });
    std::vector<AccountRows> sorted;
    sorted.reserve(order.size());
    // Each index occurs once in order, so no entry is moved from twice.
    for (const auto i : order) sorted.push_back(std::move(result.accounts[i]));
    result.accounts = std::move(sorted);
    return result;
}

// Rows that tie on every key, such as two legs of one transaction in the same symbol, count as
// equal; callers use a stable sort so that these keep the order in which they were built.
bool TradeForensicsExportBundleWriter::rowPrecedes(const ExportRow& a, const ExportRow& b) {
    const auto da = a.eventDate();
    const auto db = b.eventDate();
    // Two rows that both lack a date compare equal here and go on to the next keys, which keeps
    // the ordering consistent for the sort.
    if (da != db) {
        // A row without a date counts as the earliest possible date.
        if (!da) return true;
        if (!db) return false;
        return *da < *db;
    }
    if (a.accountNumberMasked != b.accountNumberMasked) return a.accountNumberMasked < b.accountNumberMasked;
    if (a.symbol != b.symbol) return a.symbol < b.symbol;
    // Ids are compared as text, so "1000" comes before "999".
    return a.activityID < b.activityID;
}

// An instant the formatter cannot express becomes empty text rather than an error, so it shows as
// a blank CSV cell.
std::string TradeForensicsExportBundleWriter::timestamp(Clock::Instant instant) {
    return Coding::formatIso8601(instant, true).value_or(std::string());
}

// An absent value and one the formatter rejects both give an empty cell, which keeps them distinct
// from a real zero, written "0.0".
std::string TradeForensicsExportBundleWriter::numberCell(const std::optional<double>& value) {
    if (!value) return {};
    return Coding::formatDouble(*value, {.wholeNumberSuffix = true}).value_or(std::string());
}

// Returns the line without its line feed; writeCSV adds that.
std::string TradeForensicsExportBundleWriter::csvLine(const ExportRow& row) {
    // The broker's descriptions, symbols and identifiers are text cells.
    const auto text = [](std::string_view cell) { return Coding::csvTextCell(cell); };
    // Must follow the order of columns exactly. The array takes its size from the list, so the
    // compiler does not notice a cell that is missing or extra. Dates and numbers bypass the text
    // helper, so a negative amount stays a plain number.
    const std::string cells[] = {
        text(row.activityID),          dateCell(row.time),          dateCell(row.tradeDate),
        dateCell(row.settlementDate),  text(row.type),              text(row.status),
        text(row.subAccount),          numberCell(row.netAmount),   text(row.orderID),
        text(row.positionID),          text(row.description),       text(row.assetType),
        text(row.symbol),              text(row.underlying),        text(row.putCall),
        numberCell(row.strike),        dateCell(row.expiration),    numberCell(row.contracts),
        numberCell(row.price),         numberCell(row.cost),        text(row.positionEffect),
        text(row.feeType),             text(row.instrumentDescription), text(row.accountHash),
        text(row.accountNumberMasked)};
    std::string line;
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        if (i > 0) line += ',';
        line += cells[i];
    }
    return line;
}

// Different accounts can share a tag, since "***1234" and "#1234" both give "1234"; writeBundle is
// what makes the file names distinct. The hash is consulted only when the masked number holds no
// digit: "ab/12.cd" then gives "ab12cd".
std::string TradeForensicsExportBundleWriter::accountTag(std::string_view accountHash,
                                                         std::string_view accountNumberMasked) {
    std::string digits;
    for (const char c : accountNumberMasked) {
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    if (!digits.empty()) return digits;
    auto tag = safeTagCharacters(accountHash, 8);
    return tag.empty() ? std::string("account") : tag;
}

tl::expected<TradeForensicsExportBundleResult, ExportError>
TradeForensicsExportBundleWriter::writeBundle(std::span<const CachedHistoryRecord> records,
                                              const TradeForensicsExportSettings& settings, const Progress& progress) {
    const auto& clock = settings.clock ? *settings.clock : static_cast<const Clock::TimeSource&>(Clock::SystemClock::shared());
    auto built = buildRowsByAccount(records);

    // Holds pointers into built.accounts, as do the lists made for the account files. From here
    // until the last CSV is written, those row vectors must not be sorted, resized or moved.
    RowRefs combined;
    RowFacts all;
    for (auto& account : built.accounts) {
        // Sorting has to happen before the addresses are taken below; sorting afterwards would
        // leave the pointers aimed at different rows.
        std::stable_sort(account.rows.begin(), account.rows.end(), rowPrecedes);
        for (const auto& row : account.rows) {
            combined.push_back(&row);
            all.add(row);
        }
    }
    // So far the list is one sorted account after another, and this sort interleaves them by date.
    // Only pointers move, and full ties keep the account order.
    std::stable_sort(combined.begin(), combined.end(), [](const ExportRow* a, const ExportRow* b) { return rowPrecedes(*a, *b); });

    // No check for an empty export comes first: without any rows the bundle is still made, with a
    // combined file that has only its header.
    auto bundle = ExportFolders::makeBundleDirectory(settings.dataFolder, bundlePrefix, clock.now());
    if (!bundle) {
        return tl::unexpected(bundle.error());
    }
    // A second reading of the clock, so it may be slightly later than the folder's stamp. It is
    // taken once and shared so that the summary and the manifest agree.
    const auto generatedAt = timestamp(clock.now());

    // Summary.
    Coding::Json summary = Coding::Json::object();
    summary["bundleID"] = bundle->bundleID;
    summary["generatedAt"] = generatedAt;
    all.fill(summary, "distinctSymbols");
    summary["dateRange"] = all.dateRange("firstTradeTimestamp", "lastTradeTimestamp", Coding::Json::object());
    Coding::Json accounts = Coding::Json::array();
    for (const auto& account : built.accounts) {
        // Counted afresh for each account, so the accounts' row counts add up to the bundle's
        // rowCount.
        RowFacts facts;
        for (const auto& row : account.rows) facts.add(row);
        Coding::Json entry = Coding::Json::object();
        entry["accountHash"] = account.accountHash;
        entry["accountNumberMasked"] = account.accountNumberMasked;
        facts.fill(entry, "distinctSymbols");
        // Here the two timestamps sit directly in the account's entry, whereas the bundle's own
        // are nested under "dateRange".
        entry = facts.dateRange("firstTradeTimestamp", "lastTradeTimestamp", std::move(entry));
        accounts.push_back(std::move(entry));
    }
    summary["accounts"] = std::move(accounts);
    Coding::Json skipped = Coding::Json::array();
    for (const auto& record : built.skippedRecords) {
        // The label is the masked number that buildRowsByAccount stored, hence the key it is
        // written under.
        skipped.push_back(Coding::Json{{"accountHash", record.accountHash}, {"accountNumberMasked", record.accountLabel}});
    }
    summary["skippedRecordCount"] = built.skippedRecords.size();
    summary["skippedRecords"] = std::move(skipped);

    // Combined file.
    const auto total = combined.size();
    auto combinedWritten = writeCSV(bundle->folder, bundle->directory, combinedFilename, combined,
                                    [&](std::size_t written) {
                                        // Calling an empty std::function throws, so the caller's
                                        // callback is tested on each report. Only the combined
                                        // file reports progress; the account files below are
                                        // written without a callback.
                                        if (progress) progress(written, total);
                                    });
    if (!combinedWritten) {
        return tl::unexpected(combinedWritten.error());
    }
    // writeCSV reports nothing for an empty list, so this gives the caller the one call that marks
    // the end.
    if (progress && total == 0) {
        progress(0, 0);
    }

    // One file per account, in masked-number order; a tag already used gets a number.
    std::vector<std::string> accountFiles;
    std::unordered_set<std::string> usedTags;
    for (const auto& account : built.accounts) {
        const auto base = accountTag(account.accountHash, account.accountNumberMasked);
        auto tag = base;
        // Tests every candidate again, so a numbered tag cannot collide with one already taken.
        // Three accounts that all end in 1234 become "1234", "1234_2" and "1234_3".
        for (int n = 2; usedTags.contains(tag); ++n) {
            tag = base + "_" + std::to_string(n);
        }
        usedTags.insert(tag);
        const auto name = "account_" + tag + "_option_trades.csv";
        RowRefs rows;
        rows.reserve(account.rows.size());
        // Account rows were sorted above, so each account file follows the same order as the
        // combined one.
        for (const auto& row : account.rows) rows.push_back(&row);
        if (auto written = writeCSV(bundle->folder, bundle->directory, name, rows); !written) {
            return tl::unexpected(written.error());
        }
        accountFiles.push_back(name);
    }

    // Manifest.
    std::string checkout = settings.researchCheckoutPath;
    while (checkout.size() > 1 && checkout.back() == '/') checkout.pop_back();
    Coding::Json manifest = Coding::Json::object();
    manifest["datasetID"] = bundle->bundleID;
    manifest["sourceType"] = bundlePrefix;
    manifest["generatedAt"] = generatedAt;
    manifest["rowCount"] = all.rowCount;
    manifest["accountCount"] = built.accounts.size();
    // Copied from the summary so that the two files cannot disagree, which means the summary must
    // be filled in before this point.
    manifest["symbols"] = summary["distinctSymbols"];
    manifest["dateRange"] = summary["dateRange"];
    manifest["columns"] = Coding::Json(std::vector<std::string>(columns.begin(), columns.end()));
    // The input is a bare file name, so it resolves against whichever directory the command is run
    // in; that has to be the bundle folder.
    manifest["nextStepCommand"] =
        "python " + checkout + "/scripts/analyze_historical_trades.py --input " + std::string(combinedFilename);
    manifest["sourceStorePath"] = settings.sourceStorePath;
    manifest["accountFiles"] = Coding::Json(accountFiles);
    manifest["combinedFilename"] = combinedFilename;
    // Written after every CSV has been committed, so a manifest in the folder means that the files
    // it names were put in place.
    if (auto written = writeJsonFile(bundle->folder, bundle->directory, "manifest.json", manifest); !written) {
        return tl::unexpected(written.error());
    }
    if (auto written = writeJsonFile(bundle->folder, bundle->directory, "summary.json", summary); !written) {
        return tl::unexpected(written.error());
    }

    TradeForensicsExportBundleResult result;
    result.bundleID = bundle->bundleID;
    result.directory = bundle->directory;
    result.combinedCSV = bundle->directory / combinedFilename;
    result.manifest = bundle->directory / "manifest.json";
    result.summary = bundle->directory / "summary.json";
    // Rows in the combined file; the account files repeat the same rows and are not counted again.
    result.exportedRowCount = static_cast<int>(total);
    result.accountFileCount = static_cast<int>(accountFiles.size());
    // Can be moved from now, since the summary already holds its own copy of these entries.
    result.skippedRecords = std::move(built.skippedRecords);
    return result;
}

} // namespace TradeForensicsKit
