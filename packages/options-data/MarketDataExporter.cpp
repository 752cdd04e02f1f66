/*
 * Exports the underlying and option quote tables to CSV or JSON Lines files, one page of rows at a
 * time. The public methods lead through exportTable, which takes the lock and picks a table
 * description, to exportPaged, which runs the queries, formats the rows and writes them. Each page
 * is a separate query that starts after the last key of the page before, so the connection is held
 * only while a page is read, not while it is formatted or written. OutputFile owns the file on
 * disk and removes it unless the export reaches commit.
 */
#include "options-data/MarketDataExporter.h"

#include "options-data/SQLiteStatement.h"

#include "platform/Coding/CsvCell.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/JsonWriter.h"
#include "platform/Coding/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace OptionsDataKit {

namespace {

using Error = SQLiteDatabaseError;

// Joins the parts into one message, for example: could not create "out/a.csv": followed by the
// reason.
Error fileError(std::string what, const std::filesystem::path& path, const std::string& reason) {
    return Error{Error::Kind::fileSystemFailed, joinText({what, " \"", path.string(), "\": ", reason})};
}

// A non-finite value is no price: it is written as unknown.
std::optional<double> finiteReal(const SQLiteStatement& row, int column) {
    auto value = row.optionalReal(column);
    if (value && !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

// A missing value, or one that formatDouble cannot turn into text, adds nothing. The caller writes
// the commas, so the cell stays empty and the later columns keep their places.
void appendReal(std::string& line, const std::optional<double>& value) {
    if (value) {
        if (const auto text = Coding::formatDouble(*value)) {
            line += *text;
        }
    }
}

// Follows the same rule as appendReal: a missing count leaves an empty cell, not a zero.
void appendInteger(std::string& line, const std::optional<std::int64_t>& value) {
    if (value) {
        line += std::to_string(*value);
    }
}

// The output file, written under its own name only. An existing file is
// replaced, never appended to. The new one is created exclusively, which also
// refuses a link planted at the name between the removal and the creation; a
// file whose export fails is removed rather than left half written.
class OutputFile {
public:
    // Clears the way, then opens the file. The path is stored in the object only once the open has
    // succeeded, so a failure before that makes the destructor remove nothing, including a file
    // this export did not create.
    static tl::expected<OutputFile, Error> create(const std::filesystem::path& path) {
        OutputFile file;
        std::error_code error;
        // A bare file name has an empty parent path, and there is no folder to create for it.
        if (!path.parent_path().empty()) {
            std::filesystem::create_directories(path.parent_path(), error);
            if (error) {
                return tl::unexpected(fileError("could not create the folder of", path, error.message()));
            }
        }
        // std::filesystem::remove also deletes an empty folder, so folders are turned away first.
        // symlink_status looks at the link itself: a link that points to a folder passes this
        // test, and the removal below takes away the link, not its target.
        if (std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) {
            return tl::unexpected(fileError("could not replace", path, "a folder of that name is in the way"));
        }
        // A path that does not exist is not an error here; remove just reports that it removed
        // nothing.
        std::filesystem::remove(path, error);
        if (error) {
            return tl::unexpected(fileError("could not replace", path, error.message()));
        }
        file.m_file = std::fopen(path.c_str(), "wbx");
        if (!file.m_file) {
            return tl::unexpected(fileError("could not create", path, std::strerror(errno)));
        }
        file.m_path = path;
        // Gives the stream a 64 KiB buffer (1 << 16 is 65536 bytes). setvbuf has to come before
        // any other operation on the stream.
        std::setvbuf(file.m_file, nullptr, _IOFBF, 1 << 16);
        return file;
    }

    OutputFile() = default;
    // Starts from an empty object and swaps, so the source is left with no stream and no path.
    // This matters because create returns its local file by move: if the source kept its path, its
    // destructor would delete the file just opened.
    OutputFile(OutputFile&& other) noexcept { *this = std::move(other); }
    OutputFile& operator=(OutputFile&& other) noexcept {
        std::swap(m_path, other.m_path);
        std::swap(m_file, other.m_file);
        return *this;
    }
    // Covers each early return of an export; after a commit there is nothing left to discard.
    ~OutputFile() { discard(); }

    // Success means only that the stream accepted the bytes. Some may still sit in the buffer, so
    // a full disk can show up as late as commit.
    tl::expected<void, Error> write(std::string_view bytes) {
        if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) {
            return tl::unexpected(fileError("could not write", m_path, std::strerror(errno)));
        }
        return {};
    }

    // Finishes the file; on failure it is removed.
    tl::expected<void, Error> commit() {
        // The flush error is saved at once because fclose may overwrite errno. The stream is
        // closed even when the flush failed, and the pointer is dropped in either case, since a
        // stream must not be used again after fclose.
        const bool flushed = std::fflush(m_file) == 0;
        const int flushError = errno;
        const bool closed = std::fclose(m_file) == 0;
        m_file = nullptr;
        if (!flushed || !closed) {
            // Takes the reason from the step that failed first: the saved value if the flush
            // failed, otherwise the errno left by fclose.
            const std::string reason = std::strerror(flushed ? errno : flushError);
            discard();
            return tl::unexpected(fileError("could not write", m_path, reason));
        }
        // An empty path is what marks the file as finished; the destructor then leaves it on disk.
        m_path.clear();
        return {};
    }

private:
    // Closes before removing, as some platforms refuse to delete an open file. Both members are
    // cleared, so a second call does nothing. A failed removal is ignored because the callers are
    // already on an error path or in the destructor.
    void discard() {
        if (m_file) {
            std::fclose(m_file);
            m_file = nullptr;
        }
        if (!m_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove(m_path, ignored);
            m_path.clear();
        }
    }

    std::filesystem::path m_path;
    std::FILE* m_file = nullptr;
};

// What one table contributes to a paged export: its statement text, how a row
// is read, how the page after a row is asked for, and its two line forms.
struct UnderlyingTable {
    using Row = UnderlyingExportRow;
    static constexpr const char* select = "SELECT symbol, ts, last, bid, ask, volume\nFROM underlying_quotes";
    // SQLite compares row values from left to right: after ("SPY", 1000) come ("SPY", 1001) and
    // ("TLT", 5), but not ("SPY", 1000) itself. The columns must match the ORDER BY list in number
    // and order, or pages would skip or repeat rows. Paging also relies on no two rows sharing the
    // same key.
    static constexpr const char* after = "(symbol, ts) > (?, ?)";
    static constexpr const char* afterWithinSymbol = "ts > ?";
    static constexpr const char* order = "\nORDER BY symbol ASC, ts ASC";
    static constexpr const char* header = "symbol,ts,last,bid,ask,volume\n";
    static constexpr const char* csvNil = "Underlying CSV export statement is nil";
    static constexpr const char* jsonlNil = "Underlying JSONL export statement is nil";

    // The column numbers follow the select text above, so the two must be changed together.
    static Row read(const SQLiteStatement& row) {
        return Row{row.text(0),          row.int64(1),        finiteReal(row, 2),
                   finiteReal(row, 3),   finiteReal(row, 4),  finiteReal(row, 5)};
    }

    // Binds the last key in the order of the placeholders in `after` or `afterWithinSymbol` and
    // returns the next free index, which exportPaged uses for the limit.
    static int bindAfter(SQLiteStatement& statement, int index, const Row& last, bool withinSymbol) {
        if (!withinSymbol) {
            statement.bindText(index++, last.symbol);
        }
        statement.bindInt64(index++, last.ts);
        return index;
    }

    // The cells follow the order of the header line. Each value writes its own comma first, so a
    // missing one still takes up its column.
    static void appendCSV(std::string& line, const Row& row) {
        line += Coding::csvTextCell(row.symbol);
        line += ',';
        line += std::to_string(row.ts);
        for (const auto* value : {&row.last, &row.bid, &row.ask, &row.volume}) {
            line += ',';
            appendReal(line, *value);
        }
        line += '\n';
    }
};

// Has the same members as UnderlyingTable, which exportPaged relies on as a template. The key has
// five columns here, and volume and open interest are read as integers, while the underlying
// volume is read as a real number.
struct OptionsTable {
    using Row = OptionExportRow;
    static constexpr const char* select =
        "SELECT symbol, expiry, right, strike, ts, bid, ask, mark, last, volume, open_interest, iv, delta, gamma, "
        "theta, vega\nFROM option_quotes";
    static constexpr const char* after = "(symbol, expiry, right, strike, ts) > (?, ?, ?, ?, ?)";
    static constexpr const char* afterWithinSymbol = "(expiry, right, strike, ts) > (?, ?, ?, ?)";
    static constexpr const char* order = "\nORDER BY symbol ASC, expiry ASC, right ASC, strike ASC, ts ASC";
    static constexpr const char* header =
        "symbol,expiry_yyyymmdd,right,strike_x1000,ts,bid,ask,mark,last,volume,open_interest,iv,delta,gamma,theta,"
        "vega\n";
    static constexpr const char* csvNil = "Options CSV export statement is nil";
    static constexpr const char* jsonlNil = "Options JSONL export statement is nil";

    static Row read(const SQLiteStatement& row) {
        Row out;
        out.symbol = row.text(0);
        out.expiryYYYYMMDD = row.int64(1);
        // Kept as the stored text rather than turned into an enum, because it is bound again as
        // part of the key for the next page and must compare exactly as the column does.
        out.right = row.text(2);
        out.strikeX1000 = row.int64(3);
        out.ts = row.int64(4);
        out.bid = finiteReal(row, 5);
        out.ask = finiteReal(row, 6);
        out.mark = finiteReal(row, 7);
        out.last = finiteReal(row, 8);
        out.volume = row.optionalInt64(9);
        out.openInterest = row.optionalInt64(10);
        out.iv = finiteReal(row, 11);
        out.delta = finiteReal(row, 12);
        out.gamma = finiteReal(row, 13);
        out.theta = finiteReal(row, 14);
        out.vega = finiteReal(row, 15);
        return out;
    }

    static int bindAfter(SQLiteStatement& statement, int index, const Row& last, bool withinSymbol) {
        if (!withinSymbol) {
            statement.bindText(index++, last.symbol);
        }
        statement.bindInt64(index++, last.expiryYYYYMMDD);
        statement.bindText(index++, last.right);
        statement.bindInt64(index++, last.strikeX1000);
        statement.bindInt64(index++, last.ts);
        return index;
    }

    // Writes 16 cells in header order: five key cells, four prices, two counts and five model
    // values. A row with nothing but its key still gets 11 commas after the time, so it lines up
    // with the header.
    static void appendCSV(std::string& line, const Row& row) {
        line += Coding::csvTextCell(row.symbol);
        line += ',';
        line += std::to_string(row.expiryYYYYMMDD);
        line += ',';
        line += Coding::csvTextCell(row.right);
        line += ',';
        line += std::to_string(row.strikeX1000);
        line += ',';
        line += std::to_string(row.ts);
        for (const auto* value : {&row.bid, &row.ask, &row.mark, &row.last}) {
            line += ',';
            appendReal(line, *value);
        }
        line += ',';
        appendInteger(line, row.volume);
        line += ',';
        appendInteger(line, row.openInterest);
        for (const auto* value : {&row.iv, &row.delta, &row.gamma, &row.theta, &row.vega}) {
            line += ',';
            appendReal(line, *value);
        }
        line += '\n';
    }
};

// Pretty printing is off because each record must stay on a line of its own. Keys are sorted, so
// their order in a JSON line differs from the column order of the CSV file.
const Coding::WriteOptions jsonLineOptions = [] {
    Coding::WriteOptions options;
    options.keyOrder = Coding::WriteOptions::KeyOrder::sorted;
    options.pretty = false;
    options.escapeSlashes = true;
    options.wholeNumberSuffix = false;
    return options;
}();

// Returns the number of rows written, not counting the CSV header. Placeholders are bound in the
// order in which they stand in the SQL: the filter's values, then the last key from the second
// page on, then the page size.
template <typename TableKind>
tl::expected<std::int64_t, Error> exportPaged(SQLiteDatabase& database, const std::filesystem::path& path,
                                              const MarketDataExportFilter& filter, bool csv,
                                              const MarketDataExporter::Options& options) {
    using Row = typename TableKind::Row;
    // The object lives until the function ends, so any return before commit destroys it and
    // removes the partial file.
    auto file = OutputFile::create(path);
    if (!file) {
        return tl::unexpected(file.error());
    }
    if (csv) {
        if (auto written = file->write(TableKind::header); !written) {
            return tl::unexpected(written.error());
        }
    }

    const auto clause = MarketDataExporter::filterClause(filter);
    // A size of 0 is raised to 1. With 0, an empty page would not count as short in the test at
    // the end of the loop, and page.back() would then be called on an empty vector.
    const std::size_t pageSize = std::max<std::size_t>(options.rowsPerTurn, 1);
    const std::string firstPageSql = joinText({TableKind::select, clause.sql, TableKind::order, "\nLIMIT ?;"});
    // The next page starts after the last row read, in key order. With a
    // symbol filter the symbol is fixed, and leaving it out of the comparison
    // lets the index seek straight to the page instead of scanning up to it.
    const bool withinSymbol = filter.symbol.has_value();
    // The key condition joins the filter with AND, or opens the WHERE when there is no filter.
    // With a symbol and an end time the text reads: WHERE symbol = ? AND ts <= ?, then AND with
    // the key condition, the order and the limit.
    const std::string nextPageSql =
        joinText({TableKind::select, clause.sql, clause.sql.empty() ? " WHERE " : " AND ",
                  withinSymbol ? TableKind::afterWithinSymbol : TableKind::after, TableKind::order, "\nLIMIT ?;"});
    const char* nilMessage = csv ? TableKind::csvNil : TableKind::jsonlNil;

    std::vector<Row> page;
    page.reserve(pageSize);
    std::optional<Row> lastRow;
    std::int64_t count = 0;
    std::string lines;
    // With a page size of 2, five rows are read as pages of 2, 2 and 1, and the short page ends
    // the loop. Four rows are read as 2, 2 and 0: the last page was full, so one more query is
    // needed to learn that nothing follows.
    for (;;) {
        page.clear();
        // The statement lives only inside this callback, so no open cursor remains between pages.
        // As each page is a fresh query, rows added during the export can still appear if their
        // key lies after the last one read.
        auto read = database.withConnection([&](sqlite3* db) {
            SQLiteStatement statement(db, lastRow ? nextPageSql : firstPageSql, nilMessage);
            int index = 1;
            for (const auto& parameter : clause.parameters) {
                if (const auto* text = std::get_if<std::string>(&parameter)) {
                    statement.bindText(index++, *text);
                } else {
                    statement.bindInt64(index++, std::get<std::int64_t>(parameter));
                }
            }
            if (lastRow) {
                index = TableKind::bindAfter(statement, index, *lastRow, withinSymbol);
            }
            statement.bindInt64(index, static_cast<std::int64_t>(pageSize));
            while (statement.nextRow()) {
                page.push_back(TableKind::read(statement));
            }
        });
        if (!read) {
            return tl::unexpected(read.error());
        }

        lines.clear();
        for (const auto& row : page) {
            if (csv) {
                TableKind::appendCSV(lines, row);
            } else {
                // One row that cannot be encoded ends the whole export, and the file is removed
                // with the lines already written.
                auto json = Coding::encode(row, {}, jsonLineOptions);
                if (!json) {
                    return tl::unexpected(Error{Error::Kind::encodingFailed,
                                                joinText({"a row of \"", path.string(), "\": ", json.error().debugDescription})});
                }
                lines += *json;
                lines += '\n';
            }
        }
        if (auto written = file->write(lines); !written) {
            return tl::unexpected(written.error());
        }
        count += static_cast<std::int64_t>(page.size());
        if (page.size() < pageSize) {
            break;
        }
        // The row can be moved out because its line is already written and the page is cleared
        // before it is used again. The short-page test above has made sure that the page is not
        // empty.
        lastRow = std::move(page.back());
        // Called only after a full page, with the total so far: for five rows and a page size of 2
        // it gets 2 and then 4. It runs outside the database callback but while exportTable still
        // holds its lock.
        if (options.afterEachTurn) {
            options.afterEachTurn(count);
        }
    }
    // Buffered data may fail to reach the disk only here, so the count is returned only after the
    // commit has succeeded.
    if (auto committed = file->commit(); !committed) {
        return tl::unexpected(committed.error());
    }
    return count;
}

} // namespace

MarketDataExporter::MarketDataExporter(std::shared_ptr<SQLiteDatabase> database)
    : MarketDataExporter(std::move(database), Options{}) {}

MarketDataExporter::MarketDataExporter(std::shared_ptr<SQLiteDatabase> database, Options options)
    : m_database(std::move(database)), m_options(std::move(options)) {}

// Adds each condition and its value in the same step, so the placeholders and parameters stay in
// the same order. A symbol SPY with an end of 2000 gives " WHERE symbol = ? AND ts <= ?" with the
// values SPY and 2000; a filter with nothing set gives empty text, which exportPaged tests for.
// The symbol is compared as it stands, since MarketDataExportFilter::make does the upper-casing.
MarketDataExporter::FilterClause MarketDataExporter::filterClause(const MarketDataExportFilter& filter) {
    FilterClause clause;
    std::vector<std::string_view> conditions;
    if (filter.symbol) {
        conditions.push_back("symbol = ?");
        clause.parameters.emplace_back(*filter.symbol);
    }
    if (filter.startTs) {
        conditions.push_back("ts >= ?");
        clause.parameters.emplace_back(*filter.startTs);
    }
    if (filter.endTs) {
        conditions.push_back("ts <= ?");
        clause.parameters.emplace_back(*filter.endTs);
    }
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        clause.sql += i == 0 ? " WHERE " : " AND ";
        clause.sql += conditions[i];
    }
    return clause;
}

MarketDataExporter::Result<std::int64_t> MarketDataExporter::exportTable(const std::filesystem::path& file,
                                                                         const MarketDataExportFilter& filter,
                                                                         Table table, Format format) {
    // Held for the whole file, so one exporter writes one file at a time. exportAll takes it anew
    // for each of its files, and an export from another thread may run in between.
    std::lock_guard lock(m_mutex);
    const bool csv = format == Format::csv;
    if (table == Table::underlying) {
        return exportPaged<UnderlyingTable>(*m_database, file, filter, csv, m_options);
    }
    return exportPaged<OptionsTable>(*m_database, file, filter, csv, m_options);
}

MarketDataExporter::Result<std::int64_t> MarketDataExporter::exportUnderlyingCSV(const std::filesystem::path& file,
                                                                                 const MarketDataExportFilter& filter) {
    return exportTable(file, filter, Table::underlying, Format::csv);
}

MarketDataExporter::Result<std::int64_t> MarketDataExporter::exportUnderlyingJSONL(
    const std::filesystem::path& file, const MarketDataExportFilter& filter) {
    return exportTable(file, filter, Table::underlying, Format::jsonl);
}

MarketDataExporter::Result<std::int64_t> MarketDataExporter::exportOptionsCSV(const std::filesystem::path& file,
                                                                              const MarketDataExportFilter& filter) {
    return exportTable(file, filter, Table::options, Format::csv);
}

MarketDataExporter::Result<std::int64_t> MarketDataExporter::exportOptionsJSONL(const std::filesystem::path& file,
                                                                                const MarketDataExportFilter& filter) {
    return exportTable(file, filter, Table::options, Format::jsonl);
}

// Writes the four files one after another and stops at the first failure. The file that failed is
// removed, while those finished before it stay in the folder.
MarketDataExporter::Result<MarketDataExportResult> MarketDataExporter::exportAll(
    const std::filesystem::path& folder, const MarketDataExportFilter& filter) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists is no error for create_directories. The second test catches a
    // path that is not a folder although no error was reported, which is why the message needs a
    // reason of its own.
    if (error || !std::filesystem::is_directory(folder)) {
        return tl::unexpected(fileError("could not create the export folder", folder,
                                        error ? error.message() : std::string("a file of that name is in the way")));
    }
    MarketDataExportResult result;
    result.underlyingCSVURL = folder / underlyingCSVName;
    result.underlyingJSONLURL = folder / underlyingJSONLName;
    result.optionsCSVURL = folder / optionsCSVName;
    result.optionsJSONLURL = folder / optionsJSONLName;

    auto underlyingRows = exportUnderlyingCSV(result.underlyingCSVURL, filter);
    if (!underlyingRows) {
        return tl::unexpected(underlyingRows.error());
    }
    if (auto lines = exportUnderlyingJSONL(result.underlyingJSONLURL, filter); !lines) {
        return tl::unexpected(lines.error());
    }
    auto optionRows = exportOptionsCSV(result.optionsCSVURL, filter);
    if (!optionRows) {
        return tl::unexpected(optionRows.error());
    }
    if (auto lines = exportOptionsJSONL(result.optionsJSONLURL, filter); !lines) {
        return tl::unexpected(lines.error());
    }
    // The counts come from the two CSV exports; those of the JSON Lines exports are used only to
    // detect failure. Each file is read by its own queries, so if rows are added meanwhile, a JSON
    // Lines file may hold a different number than the count given here.
    result.underlyingRowCount = *underlyingRows;
    result.optionsRowCount = *optionRows;
    return result;
}

} // namespace OptionsDataKit
