/*
 * Implements the text hooks and the parsing options of token documents; decoderOptions() takes its
 * parse part from parseOptions(), so both entry points treat numbers alike.
 */
#include "PeloxComponents/DesignTokens/TokenCoding.h"

bool codingDecode(const Coding::Decoder& decoder, QString& out) {
    const Coding::Json& json = decoder.json();
    // Numbers, booleans and null are refused rather than converted, and out keeps its previous
    // value.
    if (!json.is_string()) {
        return decoder.failTypeMismatch("String");
    }
    out = PeloxComponents::TokenCoding::toQString(json.get_ref<const std::string&>());
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const QString& value) {
    encoder.json() = value.toStdString();
    return true;
}

namespace PeloxComponents::TokenCoding {

Coding::ParseOptions parseOptions() {
    Coding::ParseOptions options;
    options.preserveNumberPrecision = false;
    return options;
}

Coding::DecoderOptions decoderOptions() {
    Coding::DecoderOptions options;
    options.parse = parseOptions();
    return options;
}

} // namespace PeloxComponents::TokenCoding
