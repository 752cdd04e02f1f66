/*
 * Converts between raw bytes and their percent-encoded text, one byte at a time and without
 * failing on any input. Encoding can append to an existing string or return a new one; decoding
 * leaves what it can't read as it stands.
 */
#include "platform/OpenAPIRuntime/UriCoding.h"

namespace OpenAPIRuntime {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

} // namespace

void appendPercentEncoded(std::string& out, std::string_view text) {
    constexpr char digits[] = "0123456789ABCDEF";
    for (const char character : text) {
        // Made unsigned so that bytes from 0x80 up shift to a digit index of 8 to 15, not a
        // negative one: 0xC3 gives "%C3".
        const auto byte = static_cast<unsigned char>(character);
        if (isUnreserved(byte)) {
            out += character;
        } else {
            out += '%';
            out += digits[byte >> 4];
            out += digits[byte & 0x0F];
        }
    }
}

std::string percentEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendPercentEncoded(out, text);
    return out;
}

std::string percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Two more characters must follow the "%"; otherwise it is copied like any other
        // character, as in "100%".
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                // Skips the two digits, and the loop's own step passes the "%".
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace OpenAPIRuntime
