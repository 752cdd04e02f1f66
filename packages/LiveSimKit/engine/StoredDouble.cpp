/*
 * Stores a double under one key as a number or, where JSON has no number for it, as text. The two
 * functions must agree on the three spellings, which are compared exactly, case included.
 */
#include "LiveSimKit/engine/StoredDouble.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <cmath>
#include <limits>
#include <string>

namespace LiveSimKit::StoredDouble {

bool encode(Coding::Encoder& encoder, std::string_view key, double value) {
    if (std::isfinite(value)) {
        return encoder.encode(key, value);
    }
    // NaN has to be caught before the sign test: NaN > 0 is false, so it would be stored as
    // "-Infinity".
    if (std::isnan(value)) {
        return encoder.encode(key, std::string("NaN"));
    }
    return encoder.encode(key, std::string(value > 0 ? "Infinity" : "-Infinity"));
}

bool decode(const Coding::Decoder& decoder, std::string_view key, double& out) {
    const Coding::Json* value = decoder.find(key);
    // Anything but a string, a missing member included, is left to the decoder's ordinary handling
    // of a double.
    if (value == nullptr || !value->is_string()) {
        return decoder.decode(key, out);
    }
    const auto& text = value->get_ref<const std::string&>();
    if (text == "Infinity") {
        out = std::numeric_limits<double>::infinity();
    } else if (text == "-Infinity") {
        out = -std::numeric_limits<double>::infinity();
    } else if (text == "NaN") {
        out = std::numeric_limits<double>::quiet_NaN();
    } else {
        return decoder.failDataCorrupted("The member \"" + std::string(key) + "\" holds the text \"" + text +
                                         "\", which is not a number.");
    }
    return true;
}

} // namespace LiveSimKit::StoredDouble
