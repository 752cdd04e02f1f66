/*
 * Reads and writes the system font block, with both directions expanding the same key list so that
 * the keys read and the keys written cannot drift apart.
 */
#include "PeloxComponents/MacOSDesignTokens/MacOSTokenExtensions.h"

namespace PeloxComponents {

bool codingDecode(const Coding::Decoder& decoder, MacOSTokenDynamicFontVariants& out) {
#define PELOX_DECODE_DYNAMIC_FONT(name)                                                                \
    if (!decoder.decode(#name, out.name)) {                                                            \
        return false;                                                                                  \
    }
    // For label this expands to decoder.decode("label", out.label). The first failure returns at
    // once, leaving the earlier fields already set in out.
    PELOX_MACOS_DYNAMIC_FONT_KEYS(PELOX_DECODE_DYNAMIC_FONT)
#undef PELOX_DECODE_DYNAMIC_FONT
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const MacOSTokenDynamicFontVariants& value) {
    // Made an object before the first field, so a block with no fields present still has one.
    encoder.json() = Coding::Json::object();
#define PELOX_ENCODE_DYNAMIC_FONT(name)                                                                \
    if (!encoder.encode(#name, value.name)) {                                                          \
        return false;                                                                                  \
    }
    PELOX_MACOS_DYNAMIC_FONT_KEYS(PELOX_ENCODE_DYNAMIC_FONT)
#undef PELOX_ENCODE_DYNAMIC_FONT
    return true;
}

} // namespace PeloxComponents
