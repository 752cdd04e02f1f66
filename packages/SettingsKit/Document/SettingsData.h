// The settings document: sixteen sections and the table of environment
// variables of the local model runtime, one plain value with value equality.
// The store (SettingsStore.h) keeps it in "settings.json"; SettingsCodec.h
// reads and writes it. Every key is optional in the file: a missing key or a
// null takes its default; a present value of the wrong kind, an unknown
// enumeration text or a fractional number for an integer fails the document.
// Secrets (API keys) never live here; they stay in the keyring.
#pragma once

#include "SettingsKit/Document/AISections.h"
#include "SettingsKit/Document/ChatSections.h"
#include "SettingsKit/Document/InterfaceSections.h"
#include "SettingsKit/Document/NotificationSettings.h"

#include "platform/Coding/Field.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace SettingsKit {

struct SettingsData {
    using EnvironmentVariables = std::map<std::string, std::string>;

    // "MODELS_BASE_PATH" and the three model paths, with "~" as written.
    static const EnvironmentVariables& defaultEnvironmentVariables();

    GeneralSettings general;
    AppearanceSettings appearance;
    GitHubSettings github;
    PrivacySettings privacy;
    DeveloperSettings developer;
    NotificationSettings notifications;
    DataSettings data;
    LanguageModelSettings languageModel;
    AIModelsSettings aiModels;
    TaskMatchingSettings taskMatching;
    VectorIndexSettings vectorIndex;
    TTSSettings tts;
    ChatAppearanceSettings chatAppearance;
    EmbeddingModelSettings embeddingModel;
    ProfileSettings profile;
    ChatSettings chat;
    EnvironmentVariables mlxEnvironmentVariables = defaultEnvironmentVariables();

    using S = SettingsData;
    static constexpr std::string_view codingTypeName = "SettingsData";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("general", &S::general), Coding::defaulted("appearance", &S::appearance),
        Coding::defaulted("github", &S::github), Coding::defaulted("privacy", &S::privacy),
        Coding::defaulted("developer", &S::developer), Coding::defaulted("notifications", &S::notifications),
        Coding::defaulted("data", &S::data), Coding::defaulted("languageModel", &S::languageModel),
        Coding::defaulted("aiModels", &S::aiModels), Coding::defaulted("taskMatching", &S::taskMatching),
        Coding::defaulted("vectorIndex", &S::vectorIndex), Coding::defaulted("tts", &S::tts),
        Coding::defaulted("chatAppearance", &S::chatAppearance),
        Coding::defaulted("embeddingModel", &S::embeddingModel), Coding::defaulted("profile", &S::profile),
        Coding::defaulted("chat", &S::chat), Coding::defaulted("mlxEnvironmentVariables", &S::mlxEnvironmentVariables));
    bool operator==(const SettingsData&) const = default;
};

// Hash over every field in key order (tables regardless of entry order,
// 0.0 and -0.0 alike), consistent with ==.
std::uint64_t hashValue(const SettingsData& document);
std::uint64_t hashValue(const ChatSettings& section);

// Search keywords of a section (English; the window translates them).
std::span<const std::string_view> searchKeywords(const GeneralSettings&);
std::span<const std::string_view> searchKeywords(const AppearanceSettings&);
std::span<const std::string_view> searchKeywords(const GitHubSettings&);
std::span<const std::string_view> searchKeywords(const PrivacySettings&);
std::span<const std::string_view> searchKeywords(const DeveloperSettings&);
std::span<const std::string_view> searchKeywords(const NotificationSettings&);
std::span<const std::string_view> searchKeywords(const DataSettings&);
std::span<const std::string_view> searchKeywords(const LanguageModelSettings&);
std::span<const std::string_view> searchKeywords(const AIModelsSettings&);
std::span<const std::string_view> searchKeywords(const TaskMatchingSettings&);
std::span<const std::string_view> searchKeywords(const VectorIndexSettings&);
std::span<const std::string_view> searchKeywords(const ChatSettings&);
std::span<const std::string_view> searchKeywords(const ChatAppearanceSettings&);
std::span<const std::string_view> searchKeywords(const EmbeddingModelSettings&);
std::span<const std::string_view> searchKeywords(const ProfileSettings&);

} // namespace SettingsKit
