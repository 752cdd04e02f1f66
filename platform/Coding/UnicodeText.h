// Text comparison the way people read text: "é" typed as one precomposed
// character and "é" typed as "e" plus a combining accent are the same word.
// Unicode calls this canonical equivalence; both forms have the same NFC
// (canonical composition) form, computed here with utf8proc.
//
// Invalid UTF-8 has no normal form. normalizeNFC reports it as an error; the
// comparison and hashing helpers fall back to the raw bytes for such text, so
// they never fail and never crash on bad input.
#pragma once

#include <tl/expected.hpp>

#include <string>
#include <string_view>

namespace Coding {

// How the generic equality and hashing compare texts.
enum class TextComparison {
    characters, // byte for byte
    canonical,  // by Unicode canonical equivalence (NFC on both sides)
};

enum class TextError { invalidUtf8 };

bool isValidUtf8(std::string_view text);

tl::expected<std::string, TextError> normalizeNFC(std::string_view text);

// True when both have the same NFC form; texts that are not valid UTF-8
// compare byte for byte.
bool canonicallyEqual(std::string_view a, std::string_view b);

namespace detail {

// The NFC form of the text, or the text itself when it is ASCII (already NFC)
// or not valid UTF-8. The result views either the input or the storage.
std::string_view nfcOrSelf(std::string_view text, std::string& storage);

} // namespace detail

} // namespace Coding
