#include "SettingsKit/Document/SearchKeywords.h"

#include <array>

namespace SettingsKit::Keywords {

namespace {

using namespace std::string_view_literals;

constexpr std::array generalList{"Appearance Mode"sv, "Auto Save"sv, "Menu Bar"sv, "Launch at Login"sv};
constexpr std::array appearanceList{"Appearance"sv, "Dark Mode"sv, "Light Mode"sv};
constexpr std::array githubList{"GitHub"sv, "Repository"sv, "Auto Fetch"sv, "SSH"sv, "Private Repos"sv};
constexpr std::array privacyList{"Analytics"sv, "Crash Reporting"sv, "Clear Data"sv, "Privacy"sv};
constexpr std::array developerList{"Debug Mode"sv, "Verbose Logging"sv, "Performance Metrics"sv,
                                   "Experimental Features"sv};
constexpr std::array notificationList{"Push Notifications"sv, "Email Notifications"sv, "Sound"sv,
                                      "Quiet Hours"sv,        "Task Reminders"sv,      "App Store Connect"sv,
                                      "Subscription"sv,       "QA Feedback"sv,         "Badge"sv,
                                      "Alerts"sv};
constexpr std::array dataList{"Backup"sv, "Import"sv, "Export"sv, "Data"sv,
                              "Sync"sv,   "Compression"sv, "Offline"sv, "Cache"sv};
constexpr std::array languageModelList{"Language Model"sv, "LLM"sv,         "Provider"sv,  "Apple Intelligence"sv,
                                       "MLX"sv,            "Temperature"sv, "Max Tokens"sv};
constexpr std::array aiModelsList{"AI Models"sv,  "Chat Model"sv, "Vision Model"sv, "Embedding"sv,
                                  "Extraction"sv, "RAG"sv,        "Tier"sv,         "VostrelCoreKit"sv};
constexpr std::array taskMatchingList{"Task Matching"sv, "Project Suggestion"sv, "Auto Assign"sv,
                                      "Confidence Threshold"sv, "Classification Prompt"sv};
constexpr std::array vectorIndexList{"Vector Index"sv, "Embedding Tier"sv, "Auto Index"sv,
                                     "Reconciliation"sv, "Chunking"sv, "On-Device"sv};
constexpr std::array chatList{"Chat Provider"sv,        "Chat Model"sv,  "Chat Tone"sv,   "System Prompt"sv,
                              "Custom Prompt"sv,        "Inference Parameters"sv, "Temperature"sv, "Top P"sv,
                              "Top K"sv,                "Max Output Tokens"sv,    "Repetition Penalty"sv,
                              "Stop Tokens"sv};
constexpr std::array chatAppearanceList{"Chat Background"sv,        "Chat Header"sv,  "Chat Avatar"sv,
                                        "Chat Input Placeholder"sv, "Chat Pattern"sv, "Chat Wallpaper"sv};
constexpr std::array embeddingModelList{"Embedding"sv, "Semantic Search"sv, "Local Models"sv, "Model Path"sv,
                                        "Reranker"sv,  "Qwen"sv,            "Vector"sv};
constexpr std::array profileList{"Name"sv,    "Email"sv,    "Bio"sv,          "Phone"sv,
                                 "Website"sv, "Location"sv, "Profile Image"sv};

} // namespace

std::span<const std::string_view> general() { return generalList; }
std::span<const std::string_view> appearance() { return appearanceList; }
std::span<const std::string_view> github() { return githubList; }
std::span<const std::string_view> privacy() { return privacyList; }
std::span<const std::string_view> developer() { return developerList; }
std::span<const std::string_view> notifications() { return notificationList; }
std::span<const std::string_view> data() { return dataList; }
std::span<const std::string_view> languageModel() { return languageModelList; }
std::span<const std::string_view> aiModels() { return aiModelsList; }
std::span<const std::string_view> taskMatching() { return taskMatchingList; }
std::span<const std::string_view> vectorIndex() { return vectorIndexList; }
std::span<const std::string_view> chat() { return chatList; }
std::span<const std::string_view> chatAppearance() { return chatAppearanceList; }
std::span<const std::string_view> embeddingModel() { return embeddingModelList; }
std::span<const std::string_view> profile() { return profileList; }

} // namespace SettingsKit::Keywords
