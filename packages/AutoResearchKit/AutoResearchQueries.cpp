/*
 * Builds descriptions of table reads and flattens them into query parameters; nothing here
 * performs a request. Each read function fills a TableRead by position (table, filters, or-filter,
 * order, offset, limit), so reordering that struct's members would change what these initializers
 * mean. keepsOrFilter prepares the optional argument of keepsRead, and queryParameters takes the
 * finished description of any read.
 */
#include "AutoResearchKit/AutoResearchQueries.h"

#include <algorithm>

namespace AutoResearchKit {

namespace {

TableFilter equals(std::string column, std::string value) {
    return {std::move(column), "eq", std::move(value)};
}

} // namespace

TableRead programRead() {
    return {programTable, {}, std::nullopt, {}, std::nullopt, 1};
}

TableRead nightsRead() {
    // The tag settles the order of nights with the same start; nights without a start come last,
    // as queryParameters adds nullslast.
    return {nightsTable, {}, std::nullopt, {{"started_at", false}, {"tag", false}}, std::nullopt, std::nullopt};
}

TableRead nightRead(const std::string& tag) {
    return {nightsTable, {equals("tag", tag)}, std::nullopt, {}, std::nullopt, 1};
}

TableRead candidatesRead(const std::optional<std::string>& tag) {
    TableRead read{candidatesTable, {}, std::nullopt, {{"tag", true}, {"attempt", true}}, std::nullopt, std::nullopt};
    if (tag) {
        read.filters.push_back(equals("tag", *tag));
    }
    return read;
}

TableRead attemptRead(const std::string& tag, std::int64_t number) {
    return {attemptsTable, {equals("tag", tag), equals("attempt", std::to_string(number))}, std::nullopt, {},
            std::nullopt, 1};
}

TableRead attemptsPageRead(const AttemptsQuery& query) {
    // Newest first holds with after as well: for after 10, limit 200 and attempts 11 to 300, the
    // page is 300 down to 101, not 11 to 210.
    TableRead read{attemptsTable, {equals("tag", query.tag)}, std::nullopt, {{"attempt", false}}, std::nullopt,
                   query.limit};
    if (query.before) {
        read.filters.push_back({"attempt", "lt", std::to_string(*query.before)});
    }
    if (query.after) {
        read.filters.push_back({"attempt", "gt", std::to_string(*query.after)});
    }
    if (query.decision) {
        read.filters.push_back(equals("decision", *query.decision));
    }
    return read;
}

TableRead keepsRead(const std::string& tag, const std::optional<std::string>& orFilter) {
    TableRead read{attemptsTable, {equals("tag", tag)}, orFilter, {{"attempt", true}}, std::nullopt, std::nullopt};
    // The or-filter built by keepsOrFilter already admits keeps. Adding the decision filter beside
    // it would combine the two with AND and drop a best or extra attempt that is not a keep.
    if (!orFilter) {
        read.filters.push_back(equals("decision", "KEEP"));
    }
    return read;
}

TableRead tradesPageRead(const std::string& tag, std::int64_t attempt, int offset) {
    // Offset paging relies on a fixed order, which seq gives within one attempt; the next page
    // starts tradesPageSize rows further on.
    return {tradesTable, {equals("tag", tag), equals("attempt", std::to_string(attempt))}, std::nullopt,
            {{"seq", true}}, offset, tradesPageSize};
}

std::optional<std::string> keepsOrFilter(std::optional<std::int64_t> best, const std::vector<std::int64_t>& extra) {
    std::vector<std::int64_t> numbers;
    if (best) {
        numbers.push_back(*best);
    }
    numbers.insert(numbers.end(), extra.begin(), extra.end());
    // std::unique removes only adjacent duplicates, so the sort comes first: best 7 with extra 12,
    // 3, 7 becomes 3, 7, 7, 12 and then 3, 7, 12.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    if (numbers.empty()) {
        return std::nullopt;
    }
    std::string filter = "decision.eq.KEEP,attempt.in.(";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        filter += (i == 0 ? "" : ",") + std::to_string(numbers[i]);
    }
    return filter + ")";
}

std::vector<std::pair<std::string, std::string>> queryParameters(const TableRead& read) {
    // A list of pairs, not a map, because a column may occur twice: an attempts page with both
    // bounds sends attempt=lt.50 and attempt=gt.10.
    std::vector<std::pair<std::string, std::string>> parameters{{"select", "*"}};
    for (const auto& filter : read.filters) {
        parameters.emplace_back(filter.column, filter.op + "." + filter.value);
    }
    if (read.orFilter) {
        parameters.emplace_back("or", "(" + *read.orFilter + ")");
    }
    if (!read.order.empty()) {
        std::string order;
        for (const auto& term : read.order) {
            order += (order.empty() ? "" : ",") + term.column + (term.ascending ? ".asc" : ".desc") + ".nullslast";
        }
        parameters.emplace_back("order", order);
    }
    if (read.offset) {
        parameters.emplace_back("offset", std::to_string(*read.offset));
    }
    if (read.limit) {
        parameters.emplace_back("limit", std::to_string(*read.limit));
    }
    return parameters;
}

} // namespace AutoResearchKit
