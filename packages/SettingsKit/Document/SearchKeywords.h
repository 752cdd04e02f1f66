// The search keywords of the settings document's sections, in English: the
// texts the settings search and the older page search match against. They are
// also the localisation keys of the texts, so a window that has a translation
// shows it instead. The speech section has none.
#pragma once

#include <span>
#include <string_view>

namespace SettingsKit::Keywords {

std::span<const std::string_view> general();
std::span<const std::string_view> appearance();
std::span<const std::string_view> github();
std::span<const std::string_view> privacy();
std::span<const std::string_view> developer();
std::span<const std::string_view> notifications();
std::span<const std::string_view> data();
std::span<const std::string_view> languageModel();
std::span<const std::string_view> aiModels();
std::span<const std::string_view> taskMatching();
std::span<const std::string_view> vectorIndex();
std::span<const std::string_view> chat();
std::span<const std::string_view> chatAppearance();
std::span<const std::string_view> embeddingModel();
std::span<const std::string_view> profile();

} // namespace SettingsKit::Keywords
