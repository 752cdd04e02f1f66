/*
 * Reads option contracts out of broker symbols and descriptions. parseContractText tries the
 * strict OCC form, then the underscore form, and only then guesses each field from loose text.
 * resolve chooses which texts to parse and lets the instrument's own fields override what was
 * parsed, while parseOptionContract admits just instruments of the option type. The parsers signal
 * a mismatch with an empty optional, which is what moves the search on to the next form.
 */
#include "TradeForensicsKit/OptionContract.h"

#include "TradeForensicsKit/ForensicsText.h"

#include "platform/Coding/DatePattern.h"

#include <charconv>
#include <cstdlib>

namespace TradeForensicsKit::OptionContracts {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

// The two expiry patterns, made once; "yy" reads as 20yy.
const Coding::DatePattern& occExpiration() {
    static const Coding::DatePattern pattern = *Coding::DatePattern::make("yyMMdd");
    return pattern;
}

const Coding::DatePattern& underscoreExpiration() {
    static const Coding::DatePattern pattern = *Coding::DatePattern::make("MMddyy");
    return pattern;
}

// Succeeds only when the number uses up the whole text, so "12x" gives nothing. from_chars ignores
// the locale, so the decimal sign is always a point.
std::optional<double> readDecimal(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::size_t countDigits(std::string_view text, std::size_t from) {
    std::size_t n = 0;
    while (from + n < text.size() && isDigit(text[from + n])) {
        ++n;
    }
    return n;
}

// The length of "\d+(\.\d+)?" at `from` (greedy), 0 when no digit starts there.
std::size_t decimalLength(std::string_view text, std::size_t from) {
    const auto whole = countDigits(text, from);
    if (whole == 0) {
        return 0;
    }
    std::size_t length = whole;
    if (from + length < text.size() && text[from + length] == '.') {
        const auto fraction = countDigits(text, from + length + 1);
        if (fraction > 0) {
            length += 1 + fraction;
        }
    }
    return length;
}

// Characters a regular expression's "." does not match.
bool hasLineTerminator(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x0A && c <= 0x0D) {
            return true;
        }
        // U+0085 (C2 85), U+2028 and U+2029 (E2 80 A8/A9).
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x85) {
            return true;
        }
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            return true;
        }
    }
    return false;
}

// Empty pieces are dropped, so "_A__B" gives "A" and "B". The pieces are views into text, which
// must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find(separator, start);
        const auto piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return pieces;
}

} // namespace

// "XYZ   240119C00150000" loses its spaces and splits into root XYZ, expiry 2024-01-19, C for a
// call, and strike 00150000 / 1000 = 150.
std::optional<OptionContract> parseOCCSymbol(std::string_view symbol) {
    std::string text;
    text.reserve(symbol.size());
    for (const char c : symbol) {
        if (c != ' ') {
            text.push_back(c);
        }
    }
    text = Text::uppercased(text);
    // Root of 1-6 letters, then exactly 6 + 1 + 8 characters.
    std::size_t root = 0;
    while (root < text.size() && isUpper(text[root])) {
        ++root;
    }
    // The exact length also guarantees that rest holds 15 characters, which makes the fixed
    // positions below valid to index.
    if (root < 1 || root > 6 || text.size() != root + 15) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(text).substr(root);
    if (countDigits(rest, 0) != 6 || (rest[6] != 'C' && rest[6] != 'P') || countDigits(rest, 7) != 8) {
        return std::nullopt;
    }
    OptionContract contract;
    contract.underlying = text.substr(0, root);
    contract.expiration = occExpiration().parse(rest.substr(0, 6));
    contract.putCall = rest[6] == 'C' ? "CALL" : "PUT";
    // The eight digits count thousandths, so 00152500 is 152.5; dividing by 1000 as a double keeps
    // the fraction.
    contract.strike = static_cast<double>(std::strtoll(std::string(rest.substr(7)).c_str(), nullptr, 10)) / 1000.0;
    return contract;
}

// "XYZ_011924C150.5" gives root XYZ, expiry 2024-01-19, a call and strike 150.5. The date runs
// month, day, year here, and the strike is a plain decimal, not thousandths. Spaces are not
// removed, so one anywhere prevents a match.
std::optional<OptionContract> parseUnderscoreSymbol(std::string_view symbol) {
    const std::string text = Text::uppercased(symbol);
    std::size_t root = 0;
    while (root < text.size() && (isUpper(text[root]) || text[root] == '.')) {
        ++root;
    }
    if (root == 0 || root >= text.size() || text[root] != '_') {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(text).substr(root + 1);
    // Eight is six date digits, the letter and at least one strike digit. At least six digits plus
    // a letter at index 6 means exactly six.
    if (rest.size() < 8 || countDigits(rest, 0) < 6 || (rest[6] != 'C' && rest[6] != 'P')) {
        return std::nullopt;
    }
    const auto strikeText = rest.substr(7);
    // The decimal must reach the end of the symbol: for "150." the length is 3 out of 4, so it is
    // refused.
    if (decimalLength(strikeText, 0) != strikeText.size() || strikeText.empty()) {
        return std::nullopt;
    }
    OptionContract contract;
    contract.underlying = text.substr(0, root);
    contract.expiration = underscoreExpiration().parse(rest.substr(0, 6));
    contract.putCall = rest[6] == 'C' ? "CALL" : "PUT";
    contract.strike = readDecimal(strikeText);
    return contract;
}

std::optional<std::string> guessUnderlying(std::string_view symbol, std::string_view description) {
    const auto trimmedSymbol = Text::trimmed(symbol);
    const auto pieces = split(trimmedSymbol, '_');
    // "XYZ_ABC" gives "XYZ", and a symbol without an underscore comes back whole as the single
    // piece.
    if (!pieces.empty()) {
        return std::string(pieces.front());
    }
    // Reached with content only when the symbol consists of nothing but underscores, which leave
    // no pieces; it is then returned as it stands.
    if (!trimmedSymbol.empty()) {
        return trimmedSymbol;
    }
    const auto words = split(description, ' ');
    if (!words.empty()) {
        return std::string(words.front());
    }
    return std::nullopt;
}

std::optional<std::string> putCallFromDescription(std::string_view description) {
    // The leading space keeps words such as "RECALL" from matching, and also means a description
    // that begins with the word does not count. CALL wins when both words appear.
    const auto text = Text::uppercased(description);
    if (text.find(" CALL") != std::string::npos) {
        return "CALL";
    }
    if (text.find(" PUT") != std::string::npos) {
        return "PUT";
    }
    return std::nullopt;
}

std::optional<double> strikeFromDescription(std::string_view description) {
    if (hasLineTerminator(description)) {
        return std::nullopt;
    }
    // The greedy lead makes the match start at the last "$" followed by a digit.
    for (std::size_t i = description.size(); i-- > 0;) {
        if (description[i] == '$' && i + 1 < description.size() && isDigit(description[i + 1])) {
            return readDecimal(description.substr(i + 1, decimalLength(description, i + 1)));
        }
    }
    return std::nullopt;
}

// Goes from strict to loose, since the guesses would also accept a well-formed symbol and return
// it whole as the underlying. The symbol and description fields are left for resolve to fill.
OptionContract parseContractText(std::string_view symbol, std::string_view description) {
    if (auto occ = parseOCCSymbol(symbol)) {
        return *occ;
    }
    if (auto underscore = parseUnderscoreSymbol(symbol)) {
        return *underscore;
    }
    OptionContract contract;
    contract.underlying = guessUnderlying(symbol, description);
    contract.putCall = putCallFromDescription(description);
    contract.strike = strikeFromDescription(description);
    return contract;
}

OptionContract resolve(const SchwabCachedInstrument& instrument) {
    // An absent or blank symbol is replaced by the description, so a contract text stored there
    // still gets parsed as a symbol. The other way round, the symbol stands in only for an absent
    // description; a blank one stays empty.
    const auto symbol = Text::firstNonEmptyTrimmed(instrument.symbol, instrument.description);
    const auto description = instrument.description ? Text::trimmed(*instrument.description) : symbol;
    auto parsed = parseContractText(symbol, description);
    OptionContract contract;
    contract.symbol = symbol;
    contract.description = description;
    const auto ownUnderlying = instrument.underlyingSymbol ? Text::trimmed(*instrument.underlyingSymbol) : std::string();
    // Each field is chosen on its own, so one contract can mix the instrument's values with parsed
    // ones. A blank underlying counts as missing.
    contract.underlying = !ownUnderlying.empty() ? std::optional<std::string>(ownUnderlying) : parsed.underlying;
    // A value other than PUT or CALL, such as "P", is ignored in favour of the parsed one.
    const auto ownPutCall = Text::normalizedPutCall(instrument.putCall);
    contract.putCall = ownPutCall ? ownPutCall : parsed.putCall;
    contract.strike = instrument.strikePrice ? instrument.strikePrice : parsed.strike;
    contract.expiration = instrument.expirationDate ? instrument.expirationDate : parsed.expiration;
    return contract;
}

std::optional<OptionContract> parseOptionContract(const SchwabCachedInstrument& instrument) {
    // " option " passes because code trims and upper-cases; an absent type becomes empty text and
    // is refused.
    if (Text::code(instrument.assetType) != "OPTION") {
        return std::nullopt;
    }
    return resolve(instrument);
}

} // namespace TradeForensicsKit::OptionContracts
