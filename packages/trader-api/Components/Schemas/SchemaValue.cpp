/*
 * Supplies the date rules for both directions: one strategy reads ISO 8601 text into an instant,
 * the other writes an instant back as UTC text. The two form a pair, so any change to the written
 * form has to stay readable by the decoder.
 */
#include "trader-api/Components/Schemas/SchemaValue.h"

namespace SchwabTraderAPI {

Coding::DecoderOptions decoderOptions() {
    Coding::DecoderOptions options;
    options.dateStrategy =
        Coding::DateDecodingStrategy::custom([](const Coding::Decoder& decoder, Clock::Instant& out) {
            const Coding::Json& json = decoder.json();
            if (!json.is_string()) {
                return decoder.failTypeMismatch("String");
            }
            const auto instant =
                Coding::parseIso8601(json.get_ref<const std::string&>(), Coding::FractionalSeconds::allowed);
            if (!instant) {
                return decoder.failDataCorrupted("Expected date string to be ISO8601-formatted.");
            }
            out = *instant;
            return true;
        });
    return options;
}

Coding::EncoderOptions encoderOptions() {
    Coding::EncoderOptions options;
    options.dateStrategy = Coding::DateEncodingStrategy::custom([](Coding::Encoder& encoder, Clock::Instant value) {
        auto text = Coding::formatIso8601(value, false);
        if (!text) {
            return encoder.fail("The date has no ISO 8601 form.");
        }
        // A fraction the broker sent survives a round trip: written with as
        // many digits as it needs (at most six), before the "Z".
        auto micros = Clock::toEpochMicroseconds(value) % 1'000'000;
        // The remainder takes the sign of the dividend, so an instant before 1970 can give a
        // negative one: -250'000 becomes 750'000.
        if (micros < 0) {
            micros += 1'000'000;
        }
        if (micros != 0) {
            // The added million keeps leading zeros: 45'000 gives "1045000", then "045000", then
            // "045" once trimmed.
            std::string fraction = std::to_string(1'000'000 + micros).substr(1);
            // Stops before the text runs empty, since micros is not zero here.
            while (fraction.back() == '0') {
                fraction.pop_back();
            }
            text->insert(text->size() - 1, "." + fraction);
        }
        return encoder.encode(*text);
    });
    return options;
}

} // namespace SchwabTraderAPI
