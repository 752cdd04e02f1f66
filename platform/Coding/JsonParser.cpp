/*
 * Parses JSON text into a Json value, or into an error that names the line and column. parseJson
 * runs a Parser over the bytes; its single cursor p_ moves forward through the text while slot
 * points at the place the next value goes. Array elements are built in place, object members in a
 * scratch list per depth that moves into the object when it closes. Numbers get a second look:
 * where a double would lose digits that a Decimal can hold, the number's text itself is stored.
 * The first failure records a message, and false travels up to run.
 */
#include "platform/Coding/JsonParser.h"

#include "platform/Coding/Decimal.h"
#include "platform/Coding/DecimalJson.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Coding {

namespace {

constexpr std::string_view notValidJson = "The given data was not valid JSON.";

DecodingError corrupted(std::string_view detail) {
    DecodingError error;
    error.kind = DecodingError::Kind::dataCorrupted;
    error.debugDescription = std::string(notValidJson);
    if (!detail.empty()) {
        error.debugDescription += ' ';
        error.debugDescription += detail;
    }
    return error;
}

// Bytes a string scan must stop at: the closing quote, an escape, a control
// character (not allowed raw) and the lead of a multi-byte sequence (to be
// validated).
constexpr std::array<bool, 256> stringStops = [] {
    std::array<bool, 256> stops{};
    for (std::size_t c = 0; c < 256; ++c) {
        // Bytes from 0x80 up are included because they need checking, not because they end the
        // string.
        stops[c] = c == '"' || c == '\\' || c < 0x20 || c >= 0x80;
    }
    return stops;
}();

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The significant digits of a number text without leading or trailing zeros,
// and the decimal exponent of its first digit (1.5 -> "15", 0; 0.01 -> "1", -2).
struct Significand {
    static constexpr std::size_t capacity = 40;
    char digits[capacity];
    std::size_t count = 0;
    bool overflow = false; // more significant digits than the capacity
    long exponent = 0;
};

// Reads the digits of a number text that is already known to be well formed.
Significand significandOf(std::string_view text) {
    // For "-0.0120" the first zero counts for nothing, the second is a leading fraction zero, "12"
    // is stored and the last zero stays pending. The exponent is then -1 - 1 = -2, as in 1.2e-2.
    Significand result;
    std::size_t at = text.front() == '-' ? 1 : 0;
    long integerDigits = 0;
    long leadingFractionZeros = 0;
    std::size_t pendingZeros = 0;
    bool started = false;
    bool inFraction = false;
    for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
        const char c = text[at];
        if (c == '.') {
            inFraction = true;
            continue;
        }
        if (!started && c == '0') {
            leadingFractionZeros += inFraction ? 1 : 0;
            continue;
        }
        started = true;
        // Zeros after the first significant digit count here even if they are never stored: "1200"
        // stores "12" but has four integer digits, so its exponent is 3.
        integerDigits += inFraction ? 0 : 1;
        // Zeros wait until a non-zero digit follows, so trailing ones are
        // never stored.
        if (c == '0') {
            ++pendingZeros;
            continue;
        }
        // After an overflow the stored digits no longer stand for the number, and callers must
        // look at the flag before comparing them. The exponent stays right, since it comes from
        // the digit counts and not from the stored digits.
        if (result.count + pendingZeros + 1 > Significand::capacity) {
            result.overflow = true;
            pendingZeros = 0;
            continue;
        }
        for (; pendingZeros > 0; --pendingZeros) {
            result.digits[result.count++] = '0';
        }
        result.digits[result.count++] = c;
    }
    long exponent = 0;
    if (at < text.size()) {
        ++at;
        bool negative = false;
        if (text[at] == '-' || text[at] == '+') {
            negative = text[at] == '-';
            ++at;
        }
        for (; at < text.size(); ++at) {
            // Stops accumulating once the value has six digits, so an exponent of any length stays
            // below 1,000,000 and cannot overflow a long.
            if (exponent < 100'000) {
                exponent = exponent * 10 + (text[at] - '0');
            }
        }
        exponent = negative ? -exponent : exponent;
    }
    // The first significant digit sits integerDigits - 1 places above the units, or just past the
    // leading zeros of the fraction. For a number that is zero there is no such digit, so the
    // exponent means nothing when count is 0.
    result.exponent = (integerDigits > 0 ? integerDigits - 1 : -leadingFractionZeros - 1) + exponent;
    return result;
}

// True when the number's text says more than the shortest text of the double
// nearest to it, and a Decimal can hold what it says. Up to 15 significant
// digits in the normal range a double always gives the same decimal back, so
// only longer texts are compared, digit for digit, with the double's shortest
// scientific form.
bool carriesMoreThanDouble(std::string_view text, double value) {
    // Sixteen characters hold at most fifteen digits of a fraction or an
    // exponent form (pure digit strings this short are integers).
    if (text.size() <= 16 && std::fabs(value) >= DBL_MIN) {
        return false;
    }
    const Significand written = significandOf(text);
    // No significant digits means the number is zero, and a double loses nothing of it. Below
    // DBL_MIN doubles are subnormal and hold fewer digits, so even a short text has to be compared
    // there.
    if (written.count == 0 || (written.count <= 15 && std::fabs(value) >= DBL_MIN)) {
        return false;
    }
    // The power of ten of the last stored digit: 1.25 has exponent 0 and three digits, which gives
    // 0 - 3 + 1 = -2.
    const long lastDigitExponent = written.exponent - static_cast<long>(written.count) + 1;
    // What a Decimal cannot hold either is left as a double.
    if (written.overflow || written.count > static_cast<std::size_t>(Decimal::maxDigits) ||
        lastDigitExponent < -Decimal::maxExponent || lastDigitExponent > Decimal::maxExponent) {
        return false;
    }
    char buffer[40];
    // Without a precision, to_chars writes the shortest digits that read back as the same double.
    // 0.30000000000000004 comes back with the same 17 digits, so the double is enough;
    // 0.1234567890123456789 comes back shorter, so its text says more. The counts are compared
    // before memcmp, which keeps it within the digits both sides have.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const Significand nearest = significandOf(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
    return written.exponent != nearest.exponent || written.count != nearest.count ||
           std::memcmp(written.digits, nearest.digits, written.count) != 0;
}

// An iterative recursive-descent parser: containers are kept on an explicit
// stack, so hostile nesting costs heap, never call stack, and stops at the
// configured depth.
class Parser {
public:
    // Keeps pointers into the text and a reference to the options, so both must outlive the
    // parser.
    Parser(std::string_view text, const ParseOptions& options)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), options_(options) {}

    tl::expected<Json, DecodingError> run() {
        // A leading byte order mark is tolerated, as some editors write one.
        if (end_ - p_ >= 3 && std::memcmp(p_, "\xef\xbb\xbf", 3) == 0) {
            p_ += 3;
        }
        Json root;
        if (!parse(root)) {
            return tl::unexpected(corrupted(message_));
        }
        skipWhiteSpace();
        // One value is the whole document: parse stops right after it, and only white space may
        // follow.
        if (p_ != end_) {
            fail("Unexpected text after the value");
            return tl::unexpected(corrupted(message_));
        }
        return root;
    }

private:
    // An open container. Object members collect in a scratch list of their
    // depth (keys movable there, unlike in the object itself) and move into
    // the object once it closes, with its storage reserved to the exact size.
    struct Open {
        // Where the container lives: the root, an element of the parent array or a member in the
        // parent's scratch list. The pointer holds because a parent gains no new element or member
        // while one of its children is open.
        Json* target;
        bool isObject;
        // Set once a member arrives after the list has reached smallObject entries, as such
        // members are added without a search for an equal key.
        bool mayHaveDuplicates;
        // One bit per key seen in a small object, chosen by the key's length
        // and end characters: a key whose bit is clear cannot be a duplicate,
        // which spares the search for nearly every key.
        std::uint64_t keyBits;
    };
    using Member = std::pair<std::string, Json>;

    static constexpr std::size_t smallObject = 32;

    // The outer loop reads one value into slot; the inner loop then handles what follows it. In
    // the switch, continue means a container was opened and slot now points at its first child,
    // while break means a value is complete. For {"a":[1]} the outer loop runs three times, for
    // the object, the array and the number, and the inner loop then closes both containers in one
    // go.
    bool parse(Json& root) {
        Json* slot = &root;
        while (true) {
            // A value goes into slot.
            skipWhiteSpace();
            if (p_ == end_) {
                return fail("Unexpected end of input; expected a value");
            }
            switch (*p_) {
            case '{':
                ++p_;
                if (!open(slot, true)) {
                    return false;
                }
                skipWhiteSpace();
                // An empty object is accepted only directly after its opening brace. After a comma
                // beginMember insists on a key, so {"a":1,} fails. Arrays work the same way: after
                // a comma the outer loop expects a value, and ']' is not one.
                if (p_ != end_ && *p_ == '}') {
                    ++p_;
                    closeObject();
                    break;
                }
                if (!beginMember(slot)) {
                    return false;
                }
                continue;
            case '[':
                ++p_;
                if (!open(slot, false)) {
                    return false;
                }
                skipWhiteSpace();
                if (p_ != end_ && *p_ == ']') {
                    ++p_;
                    // Array elements are already in place, so closing an array only takes it off
                    // the stack; an object needs closeObject to move its members in.
                    open_.pop_back();
                    break;
                }
                slot = &slot->get_ref<Json::array_t&>().emplace_back();
                continue;
            case '"': {
                std::string text;
                if (!parseString(text)) {
                    return false;
                }
                *slot = std::move(text);
                break;
            }
            case 't':
                if (!literal("true")) {
                    return false;
                }
                *slot = true;
                break;
            case 'f':
                if (!literal("false")) {
                    return false;
                }
                *slot = false;
                break;
            case 'n':
                if (!literal("null")) {
                    return false;
                }
                *slot = nullptr;
                break;
            default:
                if (*p_ == '-' || isDigit(*p_)) {
                    if (!parseNumber(*slot)) {
                        return false;
                    }
                    break;
                }
                return fail("Unexpected character; expected a value");
            }

            // After a value: the next element or member, or the end of the
            // containers that are complete.
            while (true) {
                // With no container open, the value just read was the root.
                if (open_.empty()) {
                    return true;
                }
                skipWhiteSpace();
                if (p_ == end_) {
                    return fail(open_.back().isObject ? "Unexpected end of input; expected ',' or '}'"
                                                      : "Unexpected end of input; expected ',' or ']'");
                }
                // Fetched anew on each round, because closing a container pops the entry this
                // refers to.
                const Open& current = open_.back();
                if (*p_ == ',') {
                    ++p_;
                    if (current.isObject) {
                        if (!beginMember(slot)) {
                            return false;
                        }
                    } else {
                        slot = &current.target->get_ref<Json::array_t&>().emplace_back();
                    }
                    break;
                }
                if (current.isObject && *p_ == '}') {
                    ++p_;
                    closeObject();
                    continue;
                }
                if (!current.isObject && *p_ == ']') {
                    ++p_;
                    open_.pop_back();
                    continue;
                }
                return fail(current.isObject ? "Unexpected character; expected ',' or '}'"
                                             : "Unexpected character; expected ',' or ']'");
            }
        }
    }

    bool open(Json* slot, bool isObject) {
        // Checked before the container is added, so exactly maxDepth levels may be open: with a
        // limit of 2, [[1]] parses and a third '[' fails. Plain values do not count as a level.
        if (open_.size() >= options_.maxDepth) {
            return fail("Arrays and objects nest deeper than " + std::to_string(options_.maxDepth) + " levels");
        }
        *slot = isObject ? Json::value_t::object : Json::value_t::array;
        open_.push_back(Open{slot, isObject, false, 0});
        if (isObject && scratch_.size() < open_.size()) {
            // Growing the outer vector moves the inner ones, and a moved vector keeps its elements
            // at the same address. Slots and targets that point at members of outer objects
            // therefore stay valid.
            scratch_.resize(open_.size());
        }
        return true;
    }

    // Reads `"key" :` and points slot at the new member's value.
    bool beginMember(Json*& slot) {
        // Expects the innermost open container to be an object, whose scratch list is found by its
        // depth. A key is required here, also after a comma.
        skipWhiteSpace();
        if (p_ == end_ || *p_ != '"') {
            return fail(p_ == end_ ? "Unexpected end of input; expected a key" : "Unexpected character; expected a key");
        }
        std::string key;
        if (!parseString(key)) {
            return false;
        }
        skipWhiteSpace();
        if (p_ == end_ || *p_ != ':') {
            return fail(p_ == end_ ? "Unexpected end of input; expected ':'" : "Unexpected character; expected ':'");
        }
        ++p_;
        auto& members = scratch_[open_.size() - 1];
        // Small objects look for an earlier equal key at once (the later value
        // replaces the earlier one in its place); large ones resolve that when
        // they close.
        if (members.size() < smallObject) {
            // For "id" the position is 2 * 7 + 105 + 3 * 100 = 419, and its low six bits give 35.
            // An empty key takes bit 0.
            const std::uint64_t bit = std::uint64_t{1}
                                      << ((key.size() * 7 + (key.empty() ? 0 : static_cast<unsigned char>(key.front()) +
                                                                                   static_cast<unsigned char>(key.back()) * 3)) &
                                          63);
            // A set bit is only a hint, as different keys can share one; the comparison with each
            // key decides.
            if ((open_.back().keyBits & bit) != 0) {
                for (auto& member : members) {
                    if (member.first == key) {
                        // The new value overwrites the old one where it stands:
                        // {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}.
                        slot = &member.second;
                        return true;
                    }
                }
            }
            open_.back().keyBits |= bit;
        } else {
            open_.back().mayHaveDuplicates = true;
        }
        // Adding a member may move the earlier ones to new storage, which is harmless because
        // their values are complete and nothing points at them any more.
        slot = &members.emplace_back(std::move(key), Json()).second;
        return true;
    }

    // Runs when the closing brace has been read and the object is still on top of the stack.
    // Duplicates must be gone before the move: emplace_back appends without looking for an equal
    // key, so the object would end up holding the key twice.
    void closeObject() {
        auto& members = scratch_[open_.size() - 1];
        if (open_.back().mayHaveDuplicates) {
            resolveDuplicates(members);
        }
        auto& object = open_.back().target->get_ref<Json::object_t&>();
        object.reserve(members.size());
        for (auto& [key, value] : members) {
            object.emplace_back(std::move(key), std::move(value));
        }
        // Clearing keeps the list's storage for the next object at this depth, and the list must
        // be empty before that object starts.
        members.clear();
        open_.pop_back();
    }

    // Keeps each key once, at its first position, with its last value.
    static void resolveDuplicates(std::vector<Member>& members) {
        // Sorts positions rather than members, so the members keep their order. With keys a, b, a
        // and values 1, 2, 3 the order becomes 0, 2, 1; the run for a covers positions 0 and 2, so
        // member 0 takes the value 3 and member 2 is dropped.
        std::vector<std::size_t> order(members.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        // The sort has to be stable: within a run of equal keys the positions then stay ascending,
        // so the run's first entry is the key's first place and its last entry the latest value.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return members[a].first < members[b].first; });
        std::vector<bool> keep(members.size(), true);
        bool anyDuplicate = false;
        for (std::size_t run = 0; run < order.size();) {
            std::size_t end = run + 1;
            while (end < order.size() && members[order[end]].first == members[order[run]].first) {
                keep[order[end]] = false;
                ++end;
            }
            if (end - run > 1) {
                anyDuplicate = true;
                members[order[run]].second = std::move(members[order[end - 1]].second);
            }
            run = end;
        }
        if (anyDuplicate) {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (keep[i]) {
                    // Members before the first gap are already where they belong, and skipping
                    // them avoids moving a member onto itself.
                    if (kept != i) {
                        members[kept] = std::move(members[i]);
                    }
                    ++kept;
                }
            }
            members.resize(kept);
        }
    }

    void skipWhiteSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) {
            ++p_;
        }
    }

    // Compares only the word itself. Text that runs on, as in "nullx", is rejected by whoever
    // looks for a comma, a closing bracket or the end next.
    bool literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) {
            return fail("Invalid literal");
        }
        p_ += word.size();
        return true;
    }

    // Expects p_ on the opening quote and appends to out. Plain bytes are copied in runs: runStart
    // marks the first byte not yet copied, and a run ends only at an escape or at the closing
    // quote.
    bool parseString(std::string& out) {
        ++p_; // the opening quote
        const char* runStart = p_;
        while (true) {
            // The cast matters: where char is signed, a byte from 0x80 up would otherwise become a
            // negative index.
            while (p_ != end_ && !stringStops[static_cast<unsigned char>(*p_)]) {
                ++p_;
            }
            if (p_ == end_) {
                return fail("Unexpected end of input inside a string");
            }
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out.append(runStart, p_);
                ++p_;
                return true;
            }
            if (c >= 0x80) {
                if (!skipUtf8Sequence()) {
                    return fail("Invalid UTF-8 in a string");
                }
                // The checked sequence stays part of the current run and is copied with it later.
                continue;
            }
            if (c < 0x20) {
                return fail("Control character inside a string; it must be escaped");
            }
            // The run goes out before the escape is decoded, because parseEscape appends its
            // character straight to out.
            out.append(runStart, p_);
            if (!parseEscape(out)) {
                return false;
            }
            runStart = p_;
        }
    }

    // Steps over one well-formed UTF-8 sequence (no overlong forms, no
    // surrogates, nothing above U+10FFFF).
    bool skipUtf8Sequence() {
        const auto* bytes = reinterpret_cast<const unsigned char*>(p_);
        const auto available = static_cast<std::size_t>(end_ - p_);
        const unsigned char lead = bytes[0];
        std::size_t length = 0;
        // The bounds for the second byte, which some lead bytes narrow: 0xE0 and 0xF0 raise the
        // lower one to shut out overlong forms, 0xED lowers the upper one to shut out surrogates,
        // and 0xF4 lowers it to stay within U+10FFFF. The leads 0xC0 and 0xC1 could only begin
        // overlong forms and match no branch.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The length is tested first, so that no byte beyond the end of the text is read.
        if (available < length || bytes[1] < low || bytes[1] > high) {
            return false;
        }
        for (std::size_t i = 2; i < length; ++i) {
            if ((bytes[i] & 0xC0) != 0x80) {
                return false;
            }
        }
        p_ += length;
        return true;
    }

    // Reads exactly four hex digits of either case, the highest first: "00e9" gives 0xE9.
    bool readHex4(std::uint32_t& value) {
        if (end_ - p_ < 4) {
            return fail("Unexpected end of input inside a \\u escape");
        }
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                return fail("Invalid \\u escape");
            }
        }
        return true;
    }

    bool parseEscape(std::string& out) {
        ++p_; // the backslash
        if (p_ == end_) {
            return fail("Unexpected end of input inside an escape");
        }
        const char c = *p_++;
        switch (c) {
        case '"':
            out += '"';
            return true;
        case '\\':
            out += '\\';
            return true;
        case '/':
            out += '/';
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            return fail("Invalid escape");
        }
        std::uint32_t codePoint = 0;
        if (!readHex4(codePoint)) {
            return false;
        }
        // A low surrogate counts only as the second half of a pair, which is read below, so one
        // met here has no partner.
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
            return fail("A \\u escape is a lone low surrogate");
        }
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') {
                return fail("A \\u escape is a high surrogate without its low surrogate");
            }
            p_ += 2;
            if (!readHex4(low)) {
                return false;
            }
            if (low < 0xDC00 || low > 0xDFFF) {
                return fail("A \\u escape is a high surrogate without its low surrogate");
            }
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, codePoint);
        return true;
    }

    // Writes one to four bytes depending on the size of the code point: 0xE9 becomes 0xC3 0xA9. It
    // does not check for surrogates; parseEscape has rejected or combined them before.
    static void appendUtf8(std::string& out, std::uint32_t codePoint) {
        if (codePoint < 0x80) {
            out += static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            out += static_cast<char>(0xC0 | (codePoint >> 6));
            out += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            out += static_cast<char>(0xE0 | (codePoint >> 12));
            out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (codePoint >> 18));
            out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }

    // A number by the JSON grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    // Integers become int64 (negative) or uint64; integers beyond 64 bits and
    // everything with a fraction or exponent a double.
    bool parseNumber(Json& slot) {
        // Walks the grammar by hand while summing up the integer digits, then picks the type. The
        // start is kept because the double conversion and the precision check both need the whole
        // text, sign included.
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) {
            ++p_;
        }
        if (p_ == end_ || !isDigit(*p_)) {
            return fail("Invalid number; expected a digit");
        }
        std::uint64_t magnitude = 0;
        bool fitsInteger = true;
        if (*p_ == '0') {
            ++p_;
            if (p_ != end_ && isDigit(*p_)) {
                return fail("Invalid number; a leading zero is not allowed");
            }
        } else {
            while (p_ != end_ && isDigit(*p_)) {
                const auto digit = static_cast<std::uint64_t>(*p_ - '0');
                // Tests for overflow before multiplying. At 1844674407370955161 a further 5 just
                // fits and gives UINT64_MAX, while a 6 does not. Once a digit has failed, the sum
                // stays frozen and the loop only steps over the remaining digits.
                if (magnitude > (UINT64_MAX - digit) / 10) {
                    fitsInteger = false;
                } else if (fitsInteger) {
                    magnitude = magnitude * 10 + digit;
                }
                ++p_;
            }
        }
        bool isInteger = true;
        if (p_ != end_ && *p_ == '.') {
            isInteger = false;
            ++p_;
            if (p_ == end_ || !isDigit(*p_)) {
                return fail("Invalid number; expected a digit after the decimal point");
            }
            while (p_ != end_ && isDigit(*p_)) {
                ++p_;
            }
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            isInteger = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) {
                ++p_;
            }
            if (p_ == end_ || !isDigit(*p_)) {
                return fail("Invalid number; expected a digit in the exponent");
            }
            while (p_ != end_ && isDigit(*p_)) {
                ++p_;
            }
        }
        const std::string_view text(start, static_cast<std::size_t>(p_ - start));
        if (isInteger && fitsInteger) {
            if (!negative) {
                slot = magnitude;
                return true;
            }
            // The negative range reaches one further than the positive one: -9223372036854775808
            // has the magnitude INT64_MAX + 1. Subtracting from zero in unsigned arithmetic wraps
            // to the right bit pattern without overflowing a signed type. Anything lower goes on
            // as a double.
            if (magnitude <= static_cast<std::uint64_t>(INT64_MAX) + 1) {
                slot = static_cast<std::int64_t>(0 - magnitude);
                return true;
            }
        }
        double value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc::result_out_of_range) {
            // Too small becomes zero, as a double reads it; too large has no
            // double at all.
            if (significandOf(text).exponent >= 0) {
                return fail("Number out of the range of a double");
            }
            value = negative ? -0.0 : 0.0;
        } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
            return fail("Invalid number");
        }
        if (options_.preserveNumberPrecision && carriesMoreThanDouble(text, value)) {
            // The number's own characters are stored as a binary value under a subtype that marks
            // them as decimal text. The parser creates binary values nowhere else, so code that
            // reads numbers from the result must expect this form when the option is on.
            slot = Json::binary(Json::binary_t::container_type(text.begin(), text.end()), detail::decimalTextSubtype);
        } else {
            slot = value;
        }
        return true;
    }

    // Works out the position by scanning from the start again, so that successful parsing pays
    // nothing for line counting. Both numbers start at 1 and the column counts bytes. It returns
    // false so that callers can report and leave in one statement.
    bool fail(std::string_view what) {
        std::size_t line = 1;
        const char* lineStart = begin_;
        for (const char* c = begin_; c < p_ && c < end_; ++c) {
            if (*c == '\n') {
                ++line;
                lineStart = c + 1;
            }
        }
        message_ = std::string(what) + " at line " + std::to_string(line) + ", column " +
                   std::to_string(p_ - lineStart + 1) + ".";
        return false;
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    const ParseOptions& options_;
    // The open containers from the outermost to the innermost; its size is the current depth.
    std::vector<Open> open_;
    // The list at index n belongs to the container at depth n + 1. Arrays take up an index too but
    // leave its list unused.
    std::vector<std::vector<Member>> scratch_;
    std::string message_;
};

} // namespace

namespace detail {

// Empties an array or object from the inside out and leaves it as an empty container of the same
// kind. Other values are left untouched.
void releaseJson(Json& value) {
    // Children first, so that every container is empty by the time nlohmann
    // destroys it; its own teardown would copy each container's children onto
    // a heap stack. The depth is bounded by the parser's limit.
    if (value.is_array()) {
        auto& elements = value.get_ref<Json::array_t&>();
        for (auto& element : elements) {
            if (element.is_structured()) {
                releaseJson(element);
            }
        }
        elements.clear();
    } else if (value.is_object()) {
        auto& members = value.get_ref<Json::object_t&>();
        for (auto& member : members) {
            if (member.second.is_structured()) {
                releaseJson(member.second);
            }
        }
        members.clear();
    }
}

} // namespace detail

tl::expected<Json, DecodingError> parseJson(std::string_view bytes, const ParseOptions& options) {
    try {
        return Parser(bytes, options).run();
    } catch (const std::exception& exception) {
        // Exceptions thrown while parsing, such as a failed allocation, come back as the same kind
        // of error as bad input, with the exception's text as the detail and no line or column.
        return tl::unexpected(corrupted(exception.what()));
    }
}

} // namespace Coding
