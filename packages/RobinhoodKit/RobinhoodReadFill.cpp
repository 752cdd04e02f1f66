/*
 * Turns finished reads into lists of known values, and those lists into the argument sets a tool
 * can be run with. collectFacts passes over the reads once, picks values by tool name and returns
 * lists whose order carries meaning, since defaultSymbol takes the front of the first one that is
 * not empty. fillArguments sorts a schema's required fields by name and kind, asks symbolsForRead
 * for symbols and multiplies out the combinations. An empty result there means the tool cannot be
 * filled, while a tool that requires nothing gets one empty set.
 */
#include "RobinhoodKit/RobinhoodReadFill.h"

#include "RobinhoodKit/RobinhoodArgumentField.h"
#include "RobinhoodKit/RobinhoodRecords.h"

#include <date/date.h>
#include <date/tz.h>

#include <algorithm>

namespace RobinhoodKit::RobinhoodReadFill {

namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The size test must come first: without it the unsigned subtraction would wrap for a text shorter
// than the suffix, and substr would throw.
bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::optional<std::string> usableText(const RobinhoodValue::Object& record, std::initializer_list<std::string_view> keys) {
    return firstScalarText(std::vector<std::string_view>(keys), record);
}


} // namespace

// The year is taken off on the calendar rather than as 365 days, so month and day hold across a
// leap day. 2024-02-29 10:15 first becomes 2023-02-29, which ok() rejects, and ends as 2023-02-28
// 10:15, all in UTC.
Clock::Instant oneYearBefore(Clock::Instant now) {
    const auto day = date::floor<date::days>(now);
    const auto timeOfDay = now - day;
    date::year_month_day ymd{day};
    auto earlier = ymd - date::years{1};
    if (!earlier.ok()) {
        earlier = earlier.year() / earlier.month() / date::last; // 29 February a year back
    }
    return date::sys_days{earlier} + timeOfDay;
}

// Serves both directions: collectAccountNumbers finds result members by these names, and
// fillArguments finds the fields to fill. Entries must be lower case, because the former
// lowercases a name before the lookup; the latter compares names as they stand.
const std::set<std::string>& accountArgumentNames() {
    static const std::set<std::string> names{"account_number", "rhs_account_number", "account", "account_id"};
    return names;
}
const std::set<std::string>& listArgumentNames() {
    static const std::set<std::string> names{"list_id", "watchlist_id"};
    return names;
}
const std::set<std::string>& symbolArgumentNames() {
    static const std::set<std::string> names{"symbol", "ticker", "chain_symbol", "underlying_symbol", "currency_pair"};
    return names;
}
// Kept apart from the single names because these fields take all symbols in one array, while a
// single symbol field leads to one argument set per symbol.
const std::set<std::string>& symbolListArgumentNames() {
    static const std::set<std::string> names{"symbols", "tickers", "chain_symbols", "currency_pairs"};
    return names;
}
const std::set<std::string>& startArgumentNames() {
    static const std::set<std::string> names{"start_time", "start_date", "start", "since"};
    return names;
}
const std::set<std::string>& endArgumentNames() {
    static const std::set<std::string> names{"end_time", "end_date", "end", "until"};
    return names;
}

// Gate for collectFacts. A tool given a branch there must also pass here, or its reads are skipped
// before the branch is reached.
bool isFactSource(std::string_view tool) {
    return tool == "get_accounts" || tool == "get_watchlists" || tool == "get_watchlist_items" ||
           endsWith(tool, "_positions") || endsWith(tool, "_orders");
}

// Keeps the first occurrence and the order of the rest: AAPL, MSFT, AAPL gives AAPL, MSFT. The
// order matters because defaultSymbol relies on the front element.
std::vector<std::string> uniquedStrings(const std::vector<std::string>& list) {
    std::vector<std::string> result;
    std::set<std::string> seen;
    for (const auto& text : list) {
        if (seen.insert(text).second) {
            result.push_back(text);
        }
    }
    return result;
}

// Walks objects and arrays depth first and appends to the list without removing duplicates, which
// collectFacts does at the end. Callers start at depth 0, so values down to depth 5 are opened and
// deeper ones ignored, which bounds the recursion.
void collectAccountNumbers(const RobinhoodValue& value, std::vector<std::string>& into, int depth) {
    if (depth > 5) {
        return;
    }
    if (const auto* object = value.asObject()) {
        for (const auto& [name, member] : *object) { // ascending name order
            if (accountArgumentNames().count(lowercased(name)) > 0) {
                if (auto text = member.displayText()) {
                    into.push_back(std::move(*text));
                }
            }
            // A member with a matching name is still descended into, so an "account" member that
            // is itself an object can yield the number inside it.
            collectAccountNumbers(member, into, depth + 1);
        }
    } else if (const auto* array = value.asArray()) {
        for (const auto& element : *array) {
            collectAccountNumbers(element, into, depth + 1);
        }
    }
}

// The tool name decides which keys are tried, so an option record yields its underlying symbol
// before its own "symbol". The result is upper case, which lets the same symbol from different
// reads count as one duplicate.
std::optional<std::string> recordSymbol(const RobinhoodValue::Object& record, std::string_view tool) {
    std::optional<std::string> text;
    if (contains(tool, "option")) {
        text = usableText(record, {"chain_symbol", "underlying_symbol", "symbol"});
    } else if (contains(tool, "crypto")) {
        text = usableText(record, {"currency_pair", "symbol", "asset_code"});
    } else {
        text = usableText(record, {"symbol", "ticker"});
    }
    if (!text) {
        return std::nullopt;
    }
    return uppercased(*text);
}

Facts collectFacts(const std::vector<RobinhoodReadRecord>& reads) {
    Facts facts;
    struct OrderEntry {
        std::string symbol;
        std::string time;
    };
    std::vector<OrderEntry> orders;
    for (const auto& read : reads) {
        if (!isFactSource(read.name) || !read.value) {
            continue;
        }
        const auto unwrapped = read.value->unwrapEnvelope();
        // Account numbers are gathered from each fact source, including orders and positions, not
        // just from get_accounts, which has no branch of its own below.
        collectAccountNumbers(unwrapped, facts.accountNumbers, 0);
        const auto found = records(unwrapped).value_or(std::vector<RobinhoodRecord>{});
        const std::string_view tool = read.name;
        if (tool == "get_watchlists") {
            for (const auto& record : found) {
                if (auto id = usableText(record, {"id", "list_id", "watchlist_id"})) {
                    facts.watchlistIDs.push_back(std::move(*id));
                }
            }
        } else if (tool == "get_watchlist_items") {
            for (const auto& record : found) {
                if (auto symbol = recordSymbol(record, tool)) {
                    facts.watchlistSymbols.push_back(std::move(*symbol));
                }
            }
        } else if (endsWith(tool, "_positions")) {
            // The option and crypto tests match those in symbolsForRead, so what a positions tool
            // stores here is what a tool of the same class gets back. Change both together.
            auto& target = contains(tool, "option")   ? facts.optionHoldings
                           : contains(tool, "crypto") ? facts.cryptoHoldings
                                                      : facts.equityHoldings;
            for (const auto& record : found) {
                if (isClosedPosition(record)) {
                    continue;
                }
                if (auto symbol = recordSymbol(record, tool)) {
                    target.push_back(std::move(*symbol));
                }
            }
        } else if (endsWith(tool, "_orders")) {
            for (const auto& record : found) {
                if (auto symbol = recordSymbol(record, tool)) {
                    // An order without a usable time gets an empty text, which sorts behind every
                    // dated one.
                    orders.push_back({std::move(*symbol),
                                      usableText(record, {"created_at", "updated_at", "last_transaction_at"}).value_or("")});
                }
            }
        }
    }
    // Newest first, by comparing the texts, which follows time when the timestamps share one
    // year-first format. The stable sort keeps orders with equal times in the order they were
    // read.
    std::stable_sort(orders.begin(), orders.end(), [](const auto& a, const auto& b) { return a.time > b.time; });
    for (const auto& order : orders) {
        facts.tradedSymbols.push_back(order.symbol);
    }
    // Must follow the sort: keeping first occurrences then leaves each traded symbol at its most
    // recent place. Orders of MSFT on 3 May, AAPL on 2 May and MSFT on 1 May give MSFT, AAPL.
    for (auto* list : {&facts.accountNumbers, &facts.watchlistIDs, &facts.equityHoldings, &facts.optionHoldings,
                       &facts.cryptoHoldings, &facts.watchlistSymbols, &facts.tradedSymbols}) {
        *list = uniquedStrings(*list);
    }
    return facts;
}

// Within the held symbols, equities come before options and options before crypto.
std::optional<std::string> Facts::defaultSymbol() const {
    std::vector<std::string> held = equityHoldings;
    held.insert(held.end(), optionHoldings.begin(), optionHoldings.end());
    held.insert(held.end(), cryptoHoldings.begin(), cryptoHoldings.end());
    if (!held.empty()) {
        return held.front();
    }
    if (!watchlistSymbols.empty()) {
        return watchlistSymbols.front();
    }
    if (!tradedSymbols.empty()) {
        return tradedSymbols.front();
    }
    return std::nullopt;
}

std::vector<std::string> symbolsForRead(std::string_view tool, const Facts& facts, const SymbolSource& symbols) {
    if (std::holds_alternative<Holdings>(symbols)) {
        if (contains(tool, "option")) {
            return facts.optionHoldings;
        }
        if (contains(tool, "crypto")) {
            return facts.cryptoHoldings;
        }
        return facts.equityHoldings;
    }
    if (const auto* given = std::get_if<GivenSymbol>(&symbols)) {
        // Index tools never get the given symbol, whatever its form; this has to precede the
        // hyphen test, which would let a plain ticker through.
        if (contains(tool, "index")) {
            return {};
        }
        // A pair written with a hyphen goes only to crypto tools, a plain ticker only to the others.
        if (contains(given->symbol, "-") == contains(tool, "crypto")) {
            // BTC-USD goes to a tool with "crypto" in its name (true == true) and AAPL to one
            // without (false == false); a mismatch falls through to the empty list.
            return {given->symbol};
        }
    }
    return {};
}

bool needsSymbol(const RobinhoodValue& schema) {
    for (const auto& name : RobinhoodArgumentField::requiredFields(schema)) {
        if (symbolArgumentNames().count(name) > 0 || symbolListArgumentNames().count(name) > 0) {
            return true;
        }
    }
    return false;
}

std::string startDateText(std::string_view argument, Clock::Instant date) {
    // Cutting to whole seconds matters for %T, which would otherwise print the fraction of a finer
    // time point.
    const auto seconds = date::floor<std::chrono::seconds>(date);
    if (endsWith(argument, "_date")) {
        return date::format("%F", date::floor<date::days>(seconds));
    }
    return date::format("%FT%TZ", seconds);
}

std::string endDateText(std::string_view argument, Clock::Instant date, const date::time_zone* zone) {
    const auto seconds = date::floor<std::chrono::seconds>(date);
    if (endsWith(argument, "_date")) {
        const auto* effective = zone ? zone : date::current_zone();
        // The local day can differ from the UTC day: 2024-03-01 02:30 UTC is still 2024-02-29 in
        // New York.
        const auto local = date::make_zoned(effective, seconds).get_local_time();
        return date::format("%F", date::floor<date::days>(local));
    }
    return date::format("%FT%TZ", seconds);
}

std::vector<RobinhoodArguments> fillArguments(std::string_view tool, const RobinhoodValue& schema, const Facts& facts,
                                              const SymbolSource& symbols, const DateContext& dates) {
    using Kind = RobinhoodArgumentField::Kind;
    // A required name with no field description cannot be filled, so the tool is given up before
    // any work is done.
    if (!RobinhoodArgumentField::requiredNamesWithoutField(schema).empty()) {
        return {};
    }
    std::vector<RobinhoodArgumentField> required;
    for (auto& field : RobinhoodArgumentField::fields(schema)) {
        if (field.isRequired) {
            required.push_back(std::move(field));
        }
    }
    if (required.empty()) {
        return {RobinhoodArguments{}};
    }
    RobinhoodArguments base;
    std::optional<std::string> accountField;
    std::optional<std::string> listField;
    std::optional<std::string> symbolField;
    std::optional<std::string> symbolListField;
    for (const auto& field : required) {
        const auto& name = field.name;
        // Branch order sets precedence: account, list and symbol fields are filled from facts even
        // if they have a default, while date fields take their default first.
        if (accountArgumentNames().count(name) && field.kind == Kind::string) {
            // A second field of the same role gives up the tool. The single and list forms of a
            // symbol count as one role, so requiring both "symbol" and "symbols" also ends here.
            if (accountField) return {};
            accountField = name;
        } else if (listArgumentNames().count(name) && field.kind == Kind::string) {
            if (listField) return {};
            listField = name;
        } else if (symbolArgumentNames().count(name) && field.kind == Kind::string) {
            if (symbolField || symbolListField) return {};
            symbolField = name;
        } else if (symbolListArgumentNames().count(name) && field.kind == Kind::stringList) {
            if (symbolField || symbolListField) return {};
            symbolListField = name;
        } else if (field.defaultValue) {
            base[name] = *field.defaultValue;
        } else if (startArgumentNames().count(name) && field.kind == Kind::string) {
            base[name] = startDateText(name, dates.start.value_or(oneYearBefore(dates.now)));
        } else if (endArgumentNames().count(name) && field.kind == Kind::string && dates.end) {
            base[name] = endDateText(name, *dates.end, dates.zone);
        } else {
            // Reached by a required field of unknown name, of the wrong kind or for an end date
            // when none is given, in each case without a default.
            return {};
        }
    }
    if ((accountField && facts.accountNumbers.empty()) || (listField && facts.watchlistIDs.empty())) {
        return {};
    }
    std::vector<std::string> symbolList;
    if (symbolField || symbolListField) {
        symbolList = symbolsForRead(tool, facts, symbols);
        if (symbolList.empty()) {
            return {};
        }
        if (symbolListField) {
            // The whole list goes into the base set, so it does not multiply the number of sets.
            base[*symbolListField] = RobinhoodValue(RobinhoodValue::Array(symbolList.begin(), symbolList.end()));
        }
    }
    // An absent field yields one empty slot so that its loop still runs once; an empty list would
    // suppress all sets. Present fields have non-empty values here, thanks to the checks above.
    const auto slots = [](bool present, const std::vector<std::string>& values) {
        return present ? std::vector<std::optional<std::string>>(values.begin(), values.end())
                       : std::vector<std::optional<std::string>>{std::nullopt};
    };
    std::vector<RobinhoodArguments> sets;
    // Two accounts, no list field and three symbols make 2 x 1 x 3 = 6 sets, grouped by account.
    // With a symbol list field instead, the same facts make 2.
    for (const auto& account : slots(accountField.has_value(), facts.accountNumbers)) {
        for (const auto& list : slots(listField.has_value(), facts.watchlistIDs)) {
            for (const auto& symbol : slots(symbolField.has_value(), symbolList)) {
                RobinhoodArguments set = base;
                if (accountField && account) set[*accountField] = *account;
                if (listField && list) set[*listField] = *list;
                if (symbolField && symbol) set[*symbolField] = *symbol;
                sets.push_back(std::move(set));
            }
        }
    }
    return sets;
}

} // namespace RobinhoodKit::RobinhoodReadFill
