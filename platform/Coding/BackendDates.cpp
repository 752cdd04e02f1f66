/*
 * Builds a strategy that decodes a string and parses it as ISO 8601 with an optional fraction;
 * `out` is written only after both steps succeed, so a failure leaves it as it was.
 */
#include "platform/Coding/BackendDates.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Iso8601.h"

#include <string>

namespace Coding {

DateDecodingStrategy iso8601WithOptionalFraction() {
    return DateDecodingStrategy::custom([](const Decoder& decoder, Clock::Instant& out) {
        std::string text;
        if (!decoder.decode(text)) {
            return false;
        }
        const auto instant = parseIso8601(text, FractionalSeconds::allowed);
        if (!instant) {
            return decoder.failDataCorrupted("Expected date string to be ISO8601-formatted.");
        }
        out = *instant;
        return true;
    });
}

} // namespace Coding
