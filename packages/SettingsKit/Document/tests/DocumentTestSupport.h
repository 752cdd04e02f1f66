// Helpers of the document tests: decoding a JSON text, and a table row of
// "this text fails / decodes to this".
#pragma once

#include "SettingsKit/Document/SettingsCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace SettingsKitTests {

inline SettingsKit::SettingsData decodeOk(const std::string& json) {
    auto decoded = SettingsKit::decodeSettings(json);
    EXPECT_TRUE(decoded.has_value()) << json << ": " << (decoded ? std::string() : decoded.error().message());
    return decoded ? *decoded : SettingsKit::SettingsData();
}

inline bool fails(const std::string& json) { return !SettingsKit::decodeSettings(json).has_value(); }

// The encoded section object of a document, as parsed JSON.
inline nlohmann::json encodedSection(const SettingsKit::SettingsData& document, const std::string& key) {
    auto text = SettingsKit::encodeSettings(document);
    EXPECT_TRUE(text.has_value());
    return nlohmann::json::parse(*text).at(key);
}

} // namespace SettingsKitTests
