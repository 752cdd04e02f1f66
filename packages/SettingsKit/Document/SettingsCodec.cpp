/*
 * Passes reading, writing, checking and hashing of the settings document on to the Coding library,
 * so the form of the file follows from the options set here and the field lists the types declare.
 */
#include "SettingsKit/Document/SettingsCodec.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/EncodableCheck.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Hashing.h"

namespace SettingsKit {

tl::expected<SettingsData, Coding::DecodingError> decodeSettings(std::string_view bytes) {
    return Coding::decode<SettingsData>(bytes);
}

tl::expected<std::string, Coding::EncodingError> encodeSettings(const SettingsData& document) {
    Coding::WriteOptions options;
    // Sorted keys and the pretty form are part of the file's contract: the golden file tests
    // compare the text byte for byte.
    options.keyOrder = Coding::WriteOptions::KeyOrder::sorted;
    options.pretty = true;
    return Coding::encode(document, Coding::EncoderOptions{}, options);
}

tl::expected<void, Coding::EncodingError> checkSettingsEncodable(const SettingsData& document) {
    return Coding::checkEncodable<Base64Data>(document);
}

std::uint64_t hashValue(const SettingsData& document) { return Coding::hashValue(document); }
std::uint64_t hashValue(const ChatSettings& section) { return Coding::hashValue(section); }

} // namespace SettingsKit
