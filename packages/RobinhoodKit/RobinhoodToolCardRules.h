// The rules of a tool card, the form in which one read tool runs: which of the
// service's reads it shows for its focus symbol, what its form suggests from
// the read facts and the focus symbol, how the typed texts become the argument
// object, and the one-line summary of a read's arguments. Pre-filling fills
// only empty entries (what the user typed stays); a new focus symbol
// overwrites the symbol fields. Every function is pure.
#pragma once

#include "RobinhoodKit/RobinhoodArgumentField.h"
#include "RobinhoodKit/RobinhoodReadFill.h"
#include "RobinhoodKit/RobinhoodReadRecord.h"

#include "platform/Clock/Instant.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RobinhoodKit::RobinhoodToolCardRules {

using Texts = std::map<std::string, std::string>;
using Flags = std::map<std::string, bool>;

// "symbol", "ticker", ... and "symbols", "tickers", ...
bool isSymbolArgument(std::string_view name);

// A read is shown when no symbol argument names any symbol group, or when one
// of its texts, upper-cased, equals the focus symbol.
bool recordMatchesFocus(const RobinhoodReadRecord& record, const std::optional<std::string>& focusSymbol);
std::vector<RobinhoodReadRecord> focusedRecords(const std::vector<RobinhoodReadRecord>& records,
                                                const std::optional<std::string>& focusSymbol);

// Whether a symbol may go into the symbol fields of a tool: never for index
// tools; crypto pairs ("BTC-USD") only to crypto tools and plain tickers only
// to the others.
bool symbolFitsTool(std::string_view toolName, std::string_view symbol);

// Argument name to suggested text, from the facts, the focus symbol and now.
Texts suggestedArgumentTexts(std::string_view toolName, const RobinhoodValue& inputSchema, const RobinhoodReadFill::Facts& facts,
                             const std::optional<std::string>& focusSymbol, Clock::Instant now);

// Fills the empty entries of `texts` from `suggestions` and the untouched
// switches from their schema defaults; typed entries are never overwritten.
void prefill(Texts& texts, Flags& flags, const Texts& suggestions, const std::vector<RobinhoodArgumentField>& fields);

// Writes a new focus symbol into every symbol field, overwriting what was
// there, when the symbol fits the tool. Returns whether anything was written.
bool applyFocusSymbol(Texts& texts, std::string_view toolName, const std::vector<RobinhoodArgumentField>& fields,
                      const std::optional<std::string>& focusSymbol);

// The argument object of the form, or nothing while a required entry is empty
// or a number entry does not read as a number.
std::optional<RobinhoodArguments> buildArguments(const std::vector<RobinhoodArgumentField>& fields, const Texts& texts,
                                                 const Flags& flags);

// The values of a read's arguments in name order, cursors left out, joined
// with " · "; nothing when no value gives a text.
std::optional<std::string> argumentSummary(const RobinhoodArguments& arguments);

// A text that changes whenever the facts that pre-filling uses change.
std::string factsSignature(const RobinhoodReadFill::Facts& facts);

// A key, argument name or kind for the user: "_" becomes a blank and each word
// starts upper case with the rest lower case ("account_number" -> "Account Number").
std::string titleCased(std::string_view key);

} // namespace RobinhoodKit::RobinhoodToolCardRules
