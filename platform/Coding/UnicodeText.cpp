/*
 * Checks UTF-8 and compares texts by their NFC form. canonicallyEqual sends both sides through
 * nfcOrSelf, which calls normalizeNFC, which validates the bytes before utf8proc sees them. ASCII
 * text skips all of that work, since it is its own NFC form. Only normalizeNFC reports invalid
 * text as an error; nfcOrSelf turns that error back into the raw bytes.
 */
#include "platform/Coding/UnicodeText.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace Coding {

namespace {

// The cast matters where char is signed: there a byte such as 0xC3 is negative and would pass as
// less than 0x80.
bool isAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

// utf8proc_map allocates its result with malloc, so it must go back through free, not delete.
struct FreeDeleter {
    void operator()(utf8proc_uint8_t* pointer) const { std::free(pointer); }
};

} // namespace

bool isValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        // The smallest code point that needs this length. It catches overlong forms: the bytes C0
        // AF give 0x2F, below the two-byte minimum 0x80.
        std::uint32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
            minimum = 0x10000;
        } else {
            return false;
        }
        // Must come before the loop below, which reads length bytes without looking at the end.
        if (static_cast<std::size_t>(end - p) < length) {
            return false;
        }
        for (std::size_t i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                return false;
            }
            // Each continuation byte adds six bits: for C3 A9, 0x03 shifted by six plus 0x29 gives
            // 0xE9.
            codePoint = (codePoint << 6) | (p[i] & 0x3F);
        }
        // Also refuses the surrogate range, which UTF-8 may not encode, and values past the last
        // Unicode code point.
        if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        p += length;
    }
    return true;
}

tl::expected<std::string, TextError> normalizeNFC(std::string_view text) {
    if (isAscii(text)) {
        return std::string(text);
    }
    if (!isValidUtf8(text)) {
        return tl::unexpected(TextError::invalidUtf8);
    }
    utf8proc_uint8_t* output = nullptr;
    const auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                     static_cast<utf8proc_ssize_t>(text.size()), &output,
                                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // Takes ownership before the length is checked, so both ways out release the buffer. A null
    // pointer is fine: unique_ptr then skips the deleter.
    const std::unique_ptr<utf8proc_uint8_t, FreeDeleter> owned(output);
    if (length < 0) {
        return tl::unexpected(TextError::invalidUtf8);
    }
    return std::string(reinterpret_cast<const char*>(output), static_cast<std::size_t>(length));
}

bool canonicallyEqual(std::string_view a, std::string_view b) {
    if (a == b) {
        return true;
    }
    // One buffer per side, because both returned views may point into them until the comparison is
    // done.
    std::string aStorage;
    std::string bStorage;
    return detail::nfcOrSelf(a, aStorage) == detail::nfcOrSelf(b, bStorage);
}

namespace detail {

// The storage is written only when normalization succeeds. The caller must keep both the text's
// bytes and the storage alive, and the storage unchanged, while it uses the view.
std::string_view nfcOrSelf(std::string_view text, std::string& storage) {
    if (isAscii(text)) {
        return text;
    }
    auto normalized = normalizeNFC(text);
    if (!normalized) {
        return text;
    }
    storage = std::move(*normalized);
    return storage;
}

} // namespace detail

} // namespace Coding
