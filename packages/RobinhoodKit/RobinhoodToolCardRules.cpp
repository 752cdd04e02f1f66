/*
 * Holds the rules of a form for calling a tool: what to suggest for each argument, how suggestions
 * and a focused symbol get into the entered texts, and how those texts become typed arguments.
 * suggestedArgumentTexts() produces the texts that prefill() merges in, applyFocusSymbol()
 * overwrites the symbol fields, and buildArguments() reads the outcome. Texts and flags belong to
 * the caller and are changed in place, keyed by field name. The remaining functions filter past
 * reads by symbol and make short texts for display or comparison.
 */
#include "RobinhoodKit/RobinhoodToolCardRules.h"

#include <algorithm>
#include <cctype>

namespace RobinhoodKit::RobinhoodToolCardRules {

namespace {

using Kind = RobinhoodArgumentField::Kind;
using RobinhoodReadFill::Facts;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string joined(const std::vector<std::string>& texts, std::string_view separator) {
    std::string result;
    for (const auto& text : texts) {
        // The separator depends on the result so far, not on the position, so empty texts at the
        // front leave no trace: "", "a" gives "a", while "a", "", "b" keeps both separators.
        if (!result.empty()) {
            result += separator;
        }
        result += text;
    }
    return result;
}

// The texts a symbol argument names: one for a scalar, the scalars of an
// array (possibly none); nothing at all for an object, null or a blank text.
std::optional<std::vector<std::string>> symbolGroup(const RobinhoodValue& value) {
    if (value.isArray()) {
        return value.scalarTexts();
    }
    if (value.isObject() || value.isNull()) {
        return std::nullopt;
    }
    if (auto text = value.displayText()) {
        return std::vector<std::string>{*text};
    }
    return std::nullopt;
}

std::optional<std::string> chosenSymbol(std::string_view toolName, const Facts& facts, const std::optional<std::string>& focusSymbol) {
    if (focusSymbol) {
        // A focus that does not fit the tool gives no symbol at all; falling back to a holding
        // would suggest something other than what is in focus.
        return symbolFitsTool(toolName, *focusSymbol) ? focusSymbol : std::nullopt;
    }
    // The tool's name picks the list, and "option" is tested before "crypto", so a name holding
    // both uses the option holdings.
    const auto& holdings = contains(toolName, "option")   ? facts.optionHoldings
                           : contains(toolName, "crypto") ? facts.cryptoHoldings
                                                          : facts.equityHoldings;
    if (!holdings.empty()) {
        return holdings.front();
    }
    auto fallback = facts.defaultSymbol();
    if (fallback && symbolFitsTool(toolName, *fallback)) {
        return fallback;
    }
    return std::nullopt;
}

std::optional<std::string> defaultText(const RobinhoodValue& value) {
    if (value.isArray()) {
        return joined(value.scalarTexts(), ", ");
    }
    return value.displayText();
}

} // namespace

bool isSymbolArgument(std::string_view name) {
    const std::string key(name);
    return RobinhoodReadFill::symbolArgumentNames().count(key) || RobinhoodReadFill::symbolListArgumentNames().count(key);
}

bool recordMatchesFocus(const RobinhoodReadRecord& record, const std::optional<std::string>& focusSymbol) {
    if (!focusSymbol) {
        return true;
    }
    bool hasGroup = false;
    for (const auto& [name, value] : record.arguments) {
        if (!isSymbolArgument(name)) {
            continue;
        }
        const auto group = symbolGroup(value);
        if (!group) {
            continue;
        }
        // An empty array counts as a group too: such a record names symbols but matches none, so
        // any focus hides it.
        hasGroup = true;
        for (const auto& text : *group) {
            // Only the record's text is upper-cased, so the focus symbol must come in upper case:
            // "abc" matches a focus of "ABC", but nothing matches "abc".
            if (uppercased(text) == *focusSymbol) {
                return true;
            }
        }
    }
    // A record that names no symbol is not tied to one and is shown under every focus.
    return !hasGroup;
}

std::vector<RobinhoodReadRecord> focusedRecords(const std::vector<RobinhoodReadRecord>& records,
                                                const std::optional<std::string>& focusSymbol) {
    std::vector<RobinhoodReadRecord> shown;
    std::copy_if(records.begin(), records.end(), std::back_inserter(shown),
                 [&](const auto& record) { return recordMatchesFocus(record, focusSymbol); });
    return shown;
}

bool symbolFitsTool(std::string_view toolName, std::string_view symbol) {
    // Tools for indexes accept no symbol from here, whatever its form.
    if (contains(toolName, "index")) {
        return false;
    }
    // A dash marks a crypto pair, and both sides must agree: "BTC-USD" fits only a tool with
    // "crypto" in its name, and a symbol without a dash only one without it.
    return contains(symbol, "-") == contains(toolName, "crypto");
}

Texts suggestedArgumentTexts(std::string_view toolName, const RobinhoodValue& inputSchema, const Facts& facts,
                             const std::optional<std::string>& focusSymbol, Clock::Instant now) {
    const auto symbol = chosenSymbol(toolName, facts, focusSymbol);
    Texts suggestions;
    for (const auto& field : RobinhoodArgumentField::fields(inputSchema)) {
        const auto& name = field.name;
        // The order of the branches is the order of preference. A start date is invented only
        // where the call could not be made without one: the field is required and the schema has
        // no default. For accounts, lists and symbols a known fact beats the default, and when
        // that fact is missing the chain runs on to the default in the last branch.
        if (field.isRequired && field.kind == Kind::string && !field.defaultValue && RobinhoodReadFill::startArgumentNames().count(name)) {
            suggestions[name] = RobinhoodReadFill::startDateText(name, RobinhoodReadFill::oneYearBefore(now));
        } else if (RobinhoodReadFill::accountArgumentNames().count(name) && !facts.accountNumbers.empty()) {
            suggestions[name] = facts.accountNumbers.front();
        } else if (RobinhoodReadFill::listArgumentNames().count(name) && !facts.watchlistIDs.empty()) {
            suggestions[name] = facts.watchlistIDs.front();
        } else if (isSymbolArgument(name) && symbol) {
            suggestions[name] = *symbol;
        } else if (field.defaultValue) {
            // An empty default, such as an array without scalars, is not suggested, so the name
            // stays out of the map.
            if (auto text = defaultText(*field.defaultValue); text && !text->empty()) {
                suggestions[name] = *text;
            }
        }
    }
    return suggestions;
}

void prefill(Texts& texts, Flags& flags, const Texts& suggestions, const std::vector<RobinhoodArgumentField>& fields) {
    for (const auto& [name, suggestion] : suggestions) {
        auto found = texts.find(name);
        // Only missing or empty texts are filled, so what has been typed survives a repeated call
        // with newer suggestions.
        if (found == texts.end() || found->second.empty()) {
            texts[name] = suggestion;
        }
    }
    for (const auto& field : fields) {
        // A flag already in the map is kept even when it is false, so a switch turned off is not
        // turned on again by its default. Only boolean defaults count.
        if (field.kind == Kind::boolean && field.defaultValue && field.defaultValue->asBool() && !flags.count(field.name)) {
            flags[field.name] = *field.defaultValue->asBool();
        }
    }
}

bool applyFocusSymbol(Texts& texts, std::string_view toolName, const std::vector<RobinhoodArgumentField>& fields,
                      const std::optional<std::string>& focusSymbol) {
    if (!focusSymbol || !symbolFitsTool(toolName, *focusSymbol)) {
        return false;
    }
    bool wrote = false;
    for (const auto& field : fields) {
        if (isSymbolArgument(field.name)) {
            // Replaces whatever the field holds, in contrast to prefill(), and does so in every
            // symbol field. The result tells whether there was such a field.
            texts[field.name] = *focusSymbol;
            wrote = true;
        }
    }
    return wrote;
}

std::optional<RobinhoodArguments> buildArguments(const std::vector<RobinhoodArgumentField>& fields, const Texts& texts,
                                                 const Flags& flags) {
    RobinhoodArguments arguments;
    for (const auto& field : fields) {
        // A field without an entry reads as empty text, so the cases below need not tell missing
        // from blank.
        const auto entry = texts.count(field.name) ? texts.at(field.name) : std::string();
        switch (field.kind) {
        case Kind::boolean:
            // A boolean is sent in every case, as false when no flag was set, so a required one
            // never blocks the call.
            arguments[field.name] = flags.count(field.name) ? flags.at(field.name) : false;
            break;
        case Kind::string: {
            auto text = trimmedText(entry);
            if (!text.empty()) {
                arguments[field.name] = std::move(text);
            } else if (field.isRequired) {
                return std::nullopt;
            }
            break;
        }
        case Kind::number: {
            const auto text = trimmedText(entry);
            if (text.empty()) {
                if (field.isRequired) {
                    return std::nullopt;
                }
                break;
            }
            const auto number = parseDecimalWithoutCommas(text);
            // An unreadable number stops the call even in an optional field; leaving it out
            // silently would send something other than what was typed.
            if (!number) {
                return std::nullopt;
            }
            arguments[field.name] = *number;
            break;
        }
        case Kind::stringList: {
            RobinhoodValue::Array pieces;
            std::string_view rest = entry;
            while (true) {
                const auto comma = rest.find(',');
                // Without a comma the count is npos, so the rest of the text is the last piece.
                // Blank pieces are dropped: "a, ,b" gives "a" and "b", and a text of commas alone
                // counts as empty.
                auto piece = trimmedText(rest.substr(0, comma));
                if (!piece.empty()) {
                    pieces.emplace_back(std::move(piece));
                }
                if (comma == std::string_view::npos) {
                    break;
                }
                rest.remove_prefix(comma + 1);
            }
            if (!pieces.empty()) {
                arguments[field.name] = std::move(pieces);
            } else if (field.isRequired) {
                return std::nullopt;
            }
            break;
        }
        // Left out of the arguments without a complaint, even when the field is required.
        case Kind::unsupported:
            break;
        }
    }
    return arguments;
}

std::optional<std::string> argumentSummary(const RobinhoodArguments& arguments) {
    std::vector<std::string> texts;
    for (const auto& [name, value] : arguments) {
        // Paging cursors say nothing to a reader, so any argument with "cursor" in its name, in
        // any case, is left out.
        if (contains(lowercased(name), "cursor")) {
            continue;
        }
        if (value.isArray()) {
            texts.push_back(joined(value.scalarTexts(), ", "));
        } else if (auto text = value.displayText()) {
            texts.push_back(*text);
        }
    }
    if (texts.empty()) {
        return std::nullopt;
    }
    return joined(texts, " · ");
}

std::string factsSignature(const Facts& facts) {
    // Holdings of the three kinds are merged and repeats removed, so a symbol held both as equity
    // and as option stands in the signature once. The bars keep the four parts apart when some are
    // empty: with no facts at all the text is "|||".
    std::vector<std::string> held = facts.equityHoldings;
    held.insert(held.end(), facts.optionHoldings.begin(), facts.optionHoldings.end());
    held.insert(held.end(), facts.cryptoHoldings.begin(), facts.cryptoHoldings.end());
    return joined(facts.accountNumbers, ",") + "|" + joined(facts.watchlistIDs, ",") + "|" +
           joined(RobinhoodReadFill::uniquedStrings(held), ",") + "|" + facts.defaultSymbol().value_or(std::string());
}

std::string titleCased(std::string_view key) {
    std::string result(key);
    bool wordStart = true;
    for (auto& c : result) {
        if (c == '_') {
            c = ' ';
        }
        // Read after the underscore has become a space, so that an underscore starts a new word:
        // "buying_power" gives "Buying Power". The cast is required because the cctype functions
        // are undefined for negative values. Letters inside a word are lowered, which turns
        // "accountID" into "Accountid".
        const auto u = static_cast<unsigned char>(c);
        if (std::isspace(u)) {
            wordStart = true;
            continue;
        }
        c = static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
        wordStart = false;
    }
    return result;
}

} // namespace RobinhoodKit::RobinhoodToolCardRules
