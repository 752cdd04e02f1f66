// The file form of the settings document: UTF-8 JSON, keys sorted at every
// level, pretty-printed with two-space indents and " : " between key and
// value, "/" escaped, dates as seconds since 2001-01-01 00:00:00 UTC, bytes as
// Base64, absent optionals left out, all seventeen root keys always written.
#pragma once

#include "SettingsKit/Document/SettingsData.h"

#include "platform/Coding/DecodingError.h"
#include "platform/Coding/EncodingError.h"

#include <tl/expected.hpp>

#include <string>
#include <string_view>

namespace SettingsKit {

tl::expected<SettingsData, Coding::DecodingError> decodeSettings(std::string_view bytes);
tl::expected<std::string, Coding::EncodingError> encodeSettings(const SettingsData& document);
// Whether the document can be written (every double finite), without writing it.
tl::expected<void, Coding::EncodingError> checkSettingsEncodable(const SettingsData& document);

} // namespace SettingsKit
