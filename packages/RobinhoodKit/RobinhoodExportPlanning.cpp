/*
 * Plans the reads of an order export as plain functions over tool names, JSON schemas and pages
 * already fetched. Symbols come from positions pages (heldSymbols) and order pages
 * (tradedSymbols), and symbolsToRead joins them. argumentSets turns them into sets holding the
 * required arguments, and attempts widens each set through widenArguments into a short list of
 * reads to try in turn. Tools are sorted by words in their names, while arguments are recognised
 * by name, string kind and the choices their schema lists. Nothing is kept between calls, so the
 * current time, zone and account come in through Context.
 */
#include "RobinhoodKit/RobinhoodExportPlanning.h"

#include "RobinhoodKit/RobinhoodArgumentField.h"
#include "RobinhoodKit/RobinhoodReadFill.h"
#include "RobinhoodKit/RobinhoodRecords.h"

#include <date/date.h>

#include <algorithm>
#include <array>
#include <set>

namespace RobinhoodKit::RobinhoodExportPlanning {

namespace {

// Case matters here: tool names are matched as given, while isSpanArgumentName lower-cases its
// input first.
bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Accepts null and non-array values as empty, so callers can pass the result of memberPointer
// straight in. Elements without a display text are skipped.
void addDisplayTexts(const RobinhoodValue* list, std::vector<std::string>& into) {
    if (!list || !list->asArray()) return;
    for (const auto& element : *list->asArray()) {
        if (auto text = element.displayText()) into.push_back(std::move(*text));
    }
}

} // namespace

Clock::Instant earliestExportStart() {
    return date::sys_days(date::year(2013) / 1 / 1);
}

ToolKind toolKind(std::string_view tool) {
    if (contains(tool, "option")) return ToolKind::option;
    if (contains(tool, "crypto")) return ToolKind::crypto;
    return ToolKind::equity;
}

// The order of the tests decides names that hold two of the words: "option" and "crypto" win over
// "index", and "index" wins over "equity". An index tool gets no positions read here although
// toolKind calls it equity. The two profit-and-loss tools hold none of these words, so they are
// matched by their full names.
std::optional<std::string> positionsTool(std::string_view tool) {
    if (contains(tool, "option")) return "get_option_positions";
    if (contains(tool, "crypto")) return "get_crypto_positions";
    if (contains(tool, "index")) return std::nullopt;
    if (contains(tool, "equity") || tool == "get_realized_pnl" || tool == "get_pnl_trade_history") return "get_equity_positions";
    return std::nullopt;
}

// Merges the pages into one value and wraps it as a read record without arguments, because
// collectFacts works on records. The positions tool names that record, but the kind of `tool`
// picks which holdings are returned.
std::vector<std::string> heldSymbols(const std::vector<RobinhoodValue>& pages, std::string_view positionsTool, std::string_view tool) {
    if (pages.empty()) return {};
    RobinhoodValue merged = pages.front();
    for (auto page = std::next(pages.begin()); page != pages.end(); ++page) merged = merged.merging(*page);
    RobinhoodReadRecord record;
    record.name = std::string(positionsTool);
    record.key = RobinhoodReadRecord::keyFor(positionsTool, {});
    record.value = std::move(merged);
    const auto facts = RobinhoodReadFill::collectFacts({record});
    switch (toolKind(tool)) {
    case ToolKind::option: return facts.optionHoldings;
    case ToolKind::crypto: return facts.cryptoHoldings;
    case ToolKind::equity: break;
    }
    return facts.equityHoldings;
}

// A page in which no records are found is skipped, as is a record without a symbol, so one odd
// page does not lose the symbols of the others.
std::vector<std::string> tradedSymbols(const std::vector<RobinhoodValue>& pages, std::string_view tool) {
    std::vector<std::string> symbols;
    for (const auto& page : pages) {
        const auto found = records(page.unwrapEnvelope());
        if (!found) continue;
        for (const auto& record : *found) {
            if (auto symbol = RobinhoodReadFill::recordSymbol(record, tool)) symbols.push_back(std::move(*symbol));
        }
    }
    return RobinhoodReadFill::uniquedStrings(symbols);
}

// The held symbols must be inserted first, since the order of the list is the order the reads are
// planned in. With held A, B and traded B, C the result is A, B, C.
std::vector<std::string> symbolsToRead(const std::vector<std::string>& held, const std::vector<std::string>& traded) {
    auto symbols = held;
    symbols.insert(symbols.end(), traded.begin(), traded.end());
    return RobinhoodReadFill::uniquedStrings(symbols);
}

std::vector<std::string> schemaEnumValues(const RobinhoodValue* property) {
    if (!property) return {};
    std::vector<std::string> values;
    addDisplayTexts(property->memberPointer("enum"), values);
    // A property that may also be null often keeps its choices one level down, in a branch of
    // "anyOf" or "oneOf". Only that one level is searched.
    for (const char* keyword : {"anyOf", "oneOf"}) {
        const auto* choices = property->memberPointer(keyword);
        if (!choices || !choices->asArray()) continue;
        for (const auto& choice : *choices->asArray()) {
            if (choice.isObject()) addDisplayTexts(choice.memberPointer("enum"), values);
        }
    }
    return RobinhoodReadFill::uniquedStrings(values);
}

// A substring test, so "time_range" and "price_range" both match. A match alone sets nothing:
// widenArguments also needs widestSpanValue to find a known choice.
bool isSpanArgumentName(std::string_view name) {
    static const std::array<std::string_view, 7> words{"span", "window", "period", "range", "timeframe", "time_frame", "lookback"};
    const auto lower = lowercased(name);
    return std::any_of(words.begin(), words.end(), [&](auto word) { return contains(lower, word); });
}

// Walks the preferences from widest to narrowest, comparing whole values without regard to case,
// and returns the schema's own spelling. For the choices "day", "Year", "week" the first four
// preferences miss, "year" matches, and "Year" is returned. Choices outside the list give nothing.
std::optional<std::string> widestSpanValue(const RobinhoodValue* property) {
    static const std::array<std::string_view, 10> widestFirst{"all", "max", "5year", "5y", "year", "1y", "3month", "month", "week", "day"};
    const auto values = schemaEnumValues(property);
    for (const auto preference : widestFirst) {
        const auto found = std::find_if(values.begin(), values.end(), [&](const auto& value) { return lowercased(value) == preference; });
        if (found != values.end()) return *found;
    }
    return std::nullopt;
}

std::optional<std::string> accountParameter(const RobinhoodValue& schema) {
    for (const auto& field : RobinhoodArgumentField::fields(schema)) {
        if (field.kind == RobinhoodArgumentField::Kind::string && RobinhoodReadFill::accountArgumentNames().count(field.name)) {
            return field.name;
        }
    }
    return std::nullopt;
}

std::optional<std::string> symbolArgumentValue(const RobinhoodArguments& arguments) {
    for (const auto& [name, value] : arguments) {
        if (!RobinhoodReadFill::symbolArgumentNames().count(name)) continue;
        // A symbol-named member without a display text does not end the search; a later one may
        // still answer.
        if (const auto text = value.displayText()) return uppercased(*text);
    }
    return std::nullopt;
}

// No account and an empty account share a key, such as "equity|". The same function must build the
// key for storing and for looking up, or the traded symbols are not found.
std::string tradedSymbolKey(std::string_view tool, const std::optional<std::string>& account) {
    const char* kind = "equity";
    if (toolKind(tool) == ToolKind::option) kind = "option";
    if (toolKind(tool) == ToolKind::crypto) kind = "crypto";
    return std::string(kind) + "|" + account.value_or("");
}

std::vector<RobinhoodArguments> argumentSets(std::string_view tool, const RobinhoodValue& schema,
                                             const std::vector<std::string>& symbols, const Context& context) {
    // The facts hold just this account and the symbols of the tool's own kind, so the filling
    // cannot draw on other accounts or kinds.
    RobinhoodReadFill::Facts facts;
    if (context.account) facts.accountNumbers = {*context.account};
    switch (toolKind(tool)) {
    case ToolKind::option: facts.optionHoldings = symbols; break;
    case ToolKind::crypto: facts.cryptoHoldings = symbols; break;
    case ToolKind::equity: facts.equityHoldings = symbols; break;
    }
    const RobinhoodReadFill::DateContext dates{context.now, earliestExportStart(), context.now, context.zone};
    return RobinhoodReadFill::fillArguments(tool, schema, facts, RobinhoodReadFill::Holdings{}, dates);
}

std::string unfillableReason(std::string_view tool, const RobinhoodValue& schema) {
    std::string names;
    // Lists all required fields, not only those that could not be filled: "a" and "b" give "a, b".
    for (const auto& name : RobinhoodArgumentField::requiredFields(schema)) names += (names.empty() ? "" : ", ") + name;
    return "Robinhood requires " + names + " for " + std::string(tool) + ", and Corvak can't fill all of them for an export.";
}

RobinhoodArguments widenArguments(RobinhoodArguments set, const RobinhoodValue& schema, bool preferSpan, const Context& context) {
    using RobinhoodReadFill::accountArgumentNames;
    using RobinhoodReadFill::endArgumentNames;
    using RobinhoodReadFill::startArgumentNames;
    const auto* properties = schema.memberPointer("properties");
    if (properties && !properties->isObject()) properties = nullptr;
    const auto property = [&](const std::string& name) -> const RobinhoodValue* {
        return properties ? properties->memberPointer(name) : nullptr;
    };
    // Required fields stay in this list although the loop below skips them, because they still
    // count when looking for a date range or a span.
    std::vector<RobinhoodArgumentField> strings;
    for (auto& field : RobinhoodArgumentField::fields(schema)) {
        if (field.kind == RobinhoodArgumentField::Kind::string) strings.push_back(std::move(field));
    }
    const auto anyNamed = [&](const std::set<std::string>& names) {
        return std::any_of(strings.begin(), strings.end(), [&](const auto& field) { return names.count(field.name) > 0; });
    };
    const bool dateRange = anyNamed(startArgumentNames()) && anyNamed(endArgumentNames());
    // Dates are given up only when some span field has a known widest choice. Otherwise preferSpan
    // changes nothing, and attempts drops the second read as a repeat.
    const bool spanMode = preferSpan && std::any_of(strings.begin(), strings.end(), [&](const auto& field) {
        return isSpanArgumentName(field.name) && widestSpanValue(property(field.name));
    });
    // One account argument is enough: if the set already names an account, or once one is added,
    // further account fields stay unset.
    bool accountTaken = std::any_of(set.begin(), set.end(), [](const auto& member) { return accountArgumentNames().count(member.first) > 0; });
    const auto pagination = RobinhoodArgumentField::paginationArgument(schema);
    for (const auto& field : strings) {
        const auto& name = field.name;
        // Values already in the set win, and the pagination argument is left out so that widening
        // does not choose a page.
        if (field.isRequired || set.count(name) || name == pagination) continue;
        if (accountArgumentNames().count(name)) {
            if (context.account && !accountTaken) {
                set[name] = RobinhoodValue(*context.account);
                accountTaken = true;
            }
        } else if (startArgumentNames().count(name)) {
            if (!spanMode) set[name] = RobinhoodValue(RobinhoodReadFill::startDateText(name, earliestExportStart()));
        } else if (endArgumentNames().count(name)) {
            // An end date is added only when the schema also has a start field; a start date needs
            // no end.
            if (!spanMode && dateRange) set[name] = RobinhoodValue(RobinhoodReadFill::endDateText(name, context.now, context.zone));
        } else if (isSpanArgumentName(name)) {
            // Span and dates are not combined when both ends of a range exist. With start, end and
            // a span offering "all", the first attempt sends the two dates and the second sends
            // "all" alone. With a start but no end, the first attempt sends the start and the
            // span.
            if (!dateRange || spanMode) {
                if (auto widest = widestSpanValue(property(name))) set[name] = RobinhoodValue(std::move(*widest));
            }
        } else {
            const auto choices = schemaEnumValues(property(name));
            const auto all = std::find_if(choices.begin(), choices.end(), [](const auto& choice) { return lowercased(choice) == "all"; });
            if (all != choices.end()) set[name] = RobinhoodValue(*all);
        }
    }
    return set;
}

// Candidates run from widest to narrowest, and the order matters because the first of two equal
// ones is kept. A schema with nothing optional to add yields one attempt, the set itself, without
// a purpose.
std::vector<Attempt> attempts(const RobinhoodArguments& set, const RobinhoodValue& schema, const Context& context) {
    const std::array<Attempt, 3> candidates{
        Attempt{widenArguments(set, schema, false, context), std::nullopt},
        Attempt{widenArguments(set, schema, true, context),
                "Retry with the widest span and no dates, after Robinhood refused the wider arguments"},
        Attempt{set, "Retry with only the required arguments, after Robinhood refused the wider ones"},
    };
    std::vector<Attempt> kept;
    for (const auto& candidate : candidates) {
        const bool repeat = std::any_of(kept.begin(), kept.end(), [&](const auto& k) { return k.arguments == candidate.arguments; });
        if (!repeat) kept.push_back(candidate);
    }
    return kept;
}

} // namespace RobinhoodKit::RobinhoodExportPlanning
