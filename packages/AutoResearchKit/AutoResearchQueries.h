// The reads of the auto-research tables, described as data: which table, the
// PostgREST filters in the order they are sent, an optional logical "or", the
// ordering and the window. A back-end client turns a TableRead into one HTTP
// request (it percent-encodes every value it sends); every read selects all
// columns and asks for no count.
//
// Filter values taken from rows (night tags) travel as the client sends any
// value: percent-encoded, so a tag cannot add a filter or change an operator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace AutoResearchKit {

inline constexpr int attemptsPageSize = 200;
inline constexpr int tradesPageSize = 1000;

inline constexpr const char* programTable = "autoresearch_program";
inline constexpr const char* nightsTable = "autoresearch_nights";
inline constexpr const char* attemptsTable = "autoresearch_attempts";
inline constexpr const char* candidatesTable = "autoresearch_candidates";
inline constexpr const char* tradesTable = "autoresearch_trades";

struct TableFilter {
    std::string column;
    // "eq", "lt" or "gt".
    std::string op;
    std::string value;
    bool operator==(const TableFilter&) const = default;
};

struct TableOrder {
    std::string column;
    bool ascending = true;
    bool operator==(const TableOrder&) const = default;
};

struct TableRead {
    std::string table;
    std::vector<TableFilter> filters;
    // The inside of an or=(...) filter, sent after the other filters.
    std::optional<std::string> orFilter;
    // Every ordering column is sent with nullslast.
    std::vector<TableOrder> order;
    std::optional<int> offset;
    std::optional<int> limit;
    bool operator==(const TableRead&) const = default;
};

// One page read of a night's attempts, newest first.
struct AttemptsQuery {
    std::string tag;
    // Only attempt numbers strictly below / above.
    std::optional<std::int64_t> before;
    std::optional<std::int64_t> after;
    // The wire text of a decision ("KEEP").
    std::optional<std::string> decision;
    int limit = attemptsPageSize;
    bool operator==(const AttemptsQuery&) const = default;
};

TableRead programRead();
TableRead nightsRead();
TableRead nightRead(const std::string& tag);
TableRead candidatesRead(const std::optional<std::string>& tag);
TableRead attemptRead(const std::string& tag, std::int64_t number);
TableRead attemptsPageRead(const AttemptsQuery& query);
TableRead keepsRead(const std::string& tag, const std::optional<std::string>& orFilter);
// One page of an attempt's trades, from the offset.
TableRead tradesPageRead(const std::string& tag, std::int64_t attempt, int offset);

// "decision.eq.KEEP,attempt.in.(3,7,12)": the night's keeps together with the
// best attempt and the extra attempts (duplicates dropped, ascending); none
// when there is no number at all.
std::optional<std::string> keepsOrFilter(std::optional<std::int64_t> best, const std::vector<std::int64_t>& extra);

// The query parameters of a read in the order they are sent, unencoded:
// select=*, the filters, or=(...), order=..., offset, limit.
std::vector<std::pair<std::string, std::string>> queryParameters(const TableRead& read);

} // namespace AutoResearchKit
