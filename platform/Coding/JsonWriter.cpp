/*
 * Turns a Json tree into text by walking it depth-first and appending to one string. A dispatch on
 * the value's type sends scalars straight to the output and containers to methods that call back
 * into the dispatch for each child, one level deeper. Each child gets a path node on the call
 * stack that links to its parent's, so a failure can name its place. The first failure stores an
 * error and returns false through every caller; the entry function then drops the partial text and
 * returns the error.
 */
#include "platform/Coding/JsonWriter.h"

#include "platform/Coding/CodingPathNode.h"
#include "platform/Coding/DecimalJson.h"
#include "platform/Coding/NumberText.h"
#include "platform/Coding/UnicodeText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace Coding {

namespace {

class Writer {
public:
    Writer(const WriteOptions& options, std::string& out) : options_(options), out_(out) {}

    // Here depth is the number of containers around the value, starting at 0. Only arrays and
    // objects add one, so a top-level array is written at depth 1 and a number inside it gets
    // depth 1 unchanged. False means an error is stored and the output ends partway.
    bool write(const Json& value, const CodingPathNode* path, std::size_t depth) {
        switch (value.type()) {
        case Json::value_t::null:
            out_ += "null";
            return true;
        case Json::value_t::boolean:
            out_ += value.get<bool>() ? "true" : "false";
            return true;
        case Json::value_t::number_integer:
            appendInteger(value.get<std::int64_t>());
            return true;
        case Json::value_t::number_unsigned:
            appendInteger(value.get<std::uint64_t>());
            return true;
        case Json::value_t::number_float:
            return writeDouble(value.get<double>(), path);
        case Json::value_t::string:
            return writeString(value.get_ref<const std::string&>(), path);
        case Json::value_t::array:
            return writeArray(value, path, depth + 1);
        case Json::value_t::object:
            return writeObject(value, path, depth + 1);
        case Json::value_t::binary:
            if (detail::isDecimalText(value)) {
                // Written in the decimal's normal form, so equal values give
                // equal text whichever way their digits arrived.
                if (const auto decimal = decimalFromJson(value)) {
                    out_ += decimal->toString();
                } else {
                    // Reached when the stored text does not convert to a decimal; its digits then
                    // go out as they stand.
                    out_ += detail::decimalText(value);
                }
                return true;
            }
            return fail(path, "Binary data has no JSON text.");
        case Json::value_t::discarded:
            break;
        }
        return fail(path, "A discarded value has no JSON text.");
    }

    // Moves the error out, so call it once, after write has returned false. Every false return
    // starts in fail, which sets the error first.
    std::optional<EncodingError> takeError() { return std::move(error_); }

private:
    template <typename Integer>
    void appendInteger(Integer integer) {
        // The longest 64-bit values take 20 characters ("-9223372036854775808",
        // "18446744073709551615"), so the conversion always fits and its error code needs no
        // check. to_chars adds no terminator; the end comes from result.ptr.
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, integer);
        out_.append(buffer, result.ptr);
    }

    bool writeDouble(double value, const CodingPathNode* path) {
        // appendDouble refuses only not-a-number and infinities and appends nothing then, so what
        // follows just has to pick the name for the message.
        if (detail::appendDouble(out_, value, options_.wholeNumberSuffix)) {
            return true;
        }
        const char* name = std::isnan(value) ? "Double.nan" : (value > 0 ? "Double.infinity" : "-Double.infinity");
        return fail(path, std::string("Unable to encode ") + name + " directly in JSON.");
    }

    bool writeString(std::string_view text, const CodingPathNode* path) {
        static constexpr char hex[] = "0123456789abcdef";
        bool ascii = true;
        for (const char c : text) {
            ascii &= static_cast<unsigned char>(c) < 0x80;
        }
        // Pure ASCII is valid UTF-8 by definition, so the full check runs only when some byte is
        // 0x80 or above. It comes before the opening quote, so a refused string adds nothing to
        // the output.
        if (!ascii && !isValidUtf8(text)) {
            return fail(path, "The string is not valid UTF-8.");
        }
        out_ += '"';
        // Start of the bytes not yet copied. Plain bytes are appended in runs, not singly: for a"b
        // the quote at index 1 flushes "a", writes its escape and moves the start to 2, and the
        // append after the loop copies "b".
        std::size_t runStart = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const auto c = static_cast<unsigned char>(text[at]);
            const char* escape = nullptr;
            char unicodeEscape[7];
            if (c == '"') {
                escape = "\\\"";
            } else if (c == '\\') {
                escape = "\\\\";
            } else if (c == '/' && options_.escapeSlashes) {
                escape = "\\/";
            } else if (c < 0x20) {
                switch (c) {
                case '\b':
                    escape = "\\b";
                    break;
                case '\f':
                    escape = "\\f";
                    break;
                case '\n':
                    escape = "\\n";
                    break;
                case '\r':
                    escape = "\\r";
                    break;
                case '\t':
                    escape = "\\t";
                    break;
                default:
                    unicodeEscape[0] = '\\';
                    unicodeEscape[1] = 'u';
                    unicodeEscape[2] = '0';
                    unicodeEscape[3] = '0';
                    unicodeEscape[4] = hex[c >> 4];
                    unicodeEscape[5] = hex[c & 0xF];
                    unicodeEscape[6] = '\0';
                    escape = unicodeEscape;
                    break;
                }
            }
            if (escape != nullptr) {
                out_.append(text.data() + runStart, at - runStart);
                out_ += escape;
                runStart = at + 1;
            }
        }
        // Copies what follows the last escape, which is the whole text when nothing needed
        // escaping.
        out_.append(text.data() + runStart, text.size() - runStart);
        out_ += '"';
        return true;
    }

    void newline(std::size_t depth) {
        out_ += '\n';
        out_.append(depth * 2, ' ');
    }

    bool checkDepth(std::size_t depth, const CodingPathNode* path) {
        // Tested before the container writes anything, and empty containers count too: with
        // maxDepth 0 even "[]" is refused. The limit also bounds the recursion between write,
        // writeArray and writeObject.
        if (depth > options_.maxDepth) {
            return fail(path, "The value nests deeper than " + std::to_string(options_.maxDepth) + " levels.");
        }
        return true;
    }

    bool writeArray(const Json& value, const CodingPathNode* path, std::size_t depth) {
        if (!checkDepth(depth, path)) {
            return false;
        }
        const auto& elements = value.get_ref<const Json::array_t&>();
        if (elements.empty()) {
            out_ += "[]";
            return true;
        }
        out_ += '[';
        for (std::size_t index = 0; index < elements.size(); ++index) {
            if (index > 0) {
                out_ += ',';
            }
            if (options_.pretty) {
                newline(depth);
            }
            const CodingPathNode node(path, index);
            if (!write(elements[index], &node, depth)) {
                return false;
            }
        }
        if (options_.pretty) {
            // One level less than the elements, so the bracket lines up with the line that opened
            // it: at depth 1 elements are indented by two spaces and the closing bracket by none.
            newline(depth - 1);
        }
        out_ += ']';
        return true;
    }

    bool writeObject(const Json& value, const CodingPathNode* path, std::size_t depth) {
        if (!checkDepth(depth, path)) {
            return false;
        }
        const auto& members = value.get_ref<const Json::object_t&>();
        if (members.empty()) {
            out_ += "{}";
            return true;
        }
        using Member = Json::object_t::value_type;
        // Sorting pointers leaves the const value untouched and copies no keys or members. They
        // stay valid because nothing changes the object while it is written.
        std::vector<const Member*> order;
        order.reserve(members.size());
        for (const auto& member : members) {
            order.push_back(&member);
        }
        if (options_.keyOrder == WriteOptions::KeyOrder::sorted) {
            // std::string compares its chars as unsigned bytes, which is the
            // byte-wise order of the UTF-8 text.
            std::sort(order.begin(), order.end(), [](const Member* a, const Member* b) { return a->first < b->first; });
        }
        // prettySeparator counts only in pretty mode; compact text always uses a bare colon.
        const std::string_view separator = !options_.pretty ? ":"
            : options_.prettySeparator == WriteOptions::PrettySeparator::spacedColon ? " : "
                                                                                     : ": ";
        out_ += '{';
        bool first = true;
        for (const Member* member : order) {
            if (!first) {
                out_ += ',';
            }
            first = false;
            if (options_.pretty) {
                newline(depth);
            }
            const CodingPathNode node(path, std::string_view(member->first));
            // The node is made before the key is written, so a key with invalid UTF-8 is reported
            // under its own path.
            if (!writeString(member->first, &node)) {
                return false;
            }
            out_ += separator;
            if (!write(member->second, &node, depth)) {
                return false;
            }
        }
        if (options_.pretty) {
            newline(depth - 1);
        }
        out_ += '}';
        return true;
    }

    bool fail(const CodingPathNode* path, std::string description) {
        EncodingError error;
        // The nodes are locals of the calls still running, so the path has to be turned into a
        // lasting one here, before those calls return.
        error.codingPath = materializeCodingPath(path);
        error.debugDescription = std::move(description);
        error_ = std::move(error);
        return false;
    }

    // Both references belong to the caller and must outlive the writer.
    const WriteOptions& options_;
    std::string& out_;
    std::optional<EncodingError> error_;
};

} // namespace

tl::expected<std::string, EncodingError> writeJson(const Json& value, const WriteOptions& options) {
    std::string text;
    Writer writer(options, text);
    if (!writer.write(value, nullptr, 0)) {
        return tl::unexpected(*writer.takeError());
    }
    return text;
}

tl::expected<std::string, EncodingError> canonicalText(const Json& value) {
    WriteOptions options;
    // Any change to these settings changes the text, and with it every hash made from it. Without
    // the suffix a double 450.0 gives "450", the same as the integer 450. Compact layout and the
    // depth limit come from the defaults.
    options.keyOrder = WriteOptions::KeyOrder::sorted;
    options.escapeSlashes = false;
    options.wholeNumberSuffix = false;
    return writeJson(value, options);
}

} // namespace Coding
