// The data, language model, AI models, task matching, vector index and speech
// sections of the settings document, with their enumerations. Integer keys
// need whole JSON numbers (7.5 fails the document); double keys take any
// number; enumerations take exactly their raw values.
#pragma once

#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace SettingsKit {

// Describes sections of the settings document as plain structs that carry their own JSON mapping.
// Each struct pairs its members with key names in codingFields, and each enumeration pairs its
// values with raw strings in a codingEnumeration overload, so the Coding templates can work from
// the type alone. Optional members are listed with Coding::field and the others with
// Coding::defaulted, next to initializers that make a default-constructed section complete. The
// texts and icons for the enumerations are only declared here and are separate from the stored
// strings.
enum class ExportFormat { json, csv };
// The unnamed parameter carries no value; its type alone selects the right overload. The strings
// are what documents contain, so an enumerator can be renamed freely, but a changed string no
// longer matches documents already written.
constexpr auto codingEnumeration(ExportFormat) {
    return Coding::stringEnumeration<ExportFormat>("ExportFormat",
                                                   {{ExportFormat::json, "json"}, {ExportFormat::csv, "csv"}});
}
// Overloaded on the enumeration, like the other text functions below. The returned text is
// independent of the raw value, so it can change without touching stored documents.
std::string_view displayName(ExportFormat format);

struct DataSettings {
    // Seconds since 1970-01-01 00:00:00 UTC.
    std::optional<double> lastBackupTimestamp;
    bool autoBackupEnabled = false;
    // A whole number of days, so a document cannot express half a day here.
    std::int64_t autoBackupIntervalDays = 7;
    std::int64_t lastTasksImportCount = 0;
    std::int64_t lastProjectsImportCount = 0;
    std::int64_t lastNotesImportCount = 0;
    ExportFormat preferredExportFormat = ExportFormat::json;
    bool includeSettingsInBackup = true;
    bool backgroundSyncEnabled = true;
    bool dataCompressionEnabled = true;
    bool offlineModeEnabled = false;
    // A double, unlike the counts above, so a document may give a fraction such as 62.5.
    double cacheSizeMB = 100.0;

    using S = DataSettings;
    static constexpr std::string_view codingTypeName = "DataSettings";
    // Ties each JSON key to a member pointer. The list has to come after the members, because the
    // initializer of a static member only sees names declared before it. A new member needs an
    // entry here as well; without one it would still take part in the comparison below but have no
    // key in the document.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("lastBackupTimestamp", &S::lastBackupTimestamp),
        Coding::defaulted("autoBackupEnabled", &S::autoBackupEnabled),
        Coding::defaulted("autoBackupIntervalDays", &S::autoBackupIntervalDays),
        Coding::defaulted("lastTasksImportCount", &S::lastTasksImportCount),
        Coding::defaulted("lastProjectsImportCount", &S::lastProjectsImportCount),
        Coding::defaulted("lastNotesImportCount", &S::lastNotesImportCount),
        Coding::defaulted("preferredExportFormat", &S::preferredExportFormat),
        Coding::defaulted("includeSettingsInBackup", &S::includeSettingsInBackup),
        Coding::defaulted("backgroundSyncEnabled", &S::backgroundSyncEnabled),
        Coding::defaulted("dataCompressionEnabled", &S::dataCompressionEnabled),
        Coding::defaulted("offlineModeEnabled", &S::offlineModeEnabled),
        Coding::defaulted("cacheSizeMB", &S::cacheSizeMB));
    // Compares member by member, with doubles compared exactly, so 100.0 and a value that differs
    // only by rounding count as different settings.
    bool operator==(const DataSettings&) const = default;
};

enum class LanguageModelProvider { appleIntelligence, mlxLocal };
// The name given here is "Provider" and not the C++ type name, unlike the other enumerations in
// this header.
constexpr auto codingEnumeration(LanguageModelProvider) {
    return Coding::stringEnumeration<LanguageModelProvider>(
        "Provider", {{LanguageModelProvider::appleIntelligence, "apple_intelligence"},
                     {LanguageModelProvider::mlxLocal, "mlx_local"}});
}
std::string_view displayName(LanguageModelProvider provider);
std::string_view iconName(LanguageModelProvider provider);

// The provider and the model id are independent members: switching the provider leaves mlxModelId
// as it was, so the choice is still there after switching back.
struct LanguageModelSettings {
    LanguageModelProvider provider = LanguageModelProvider::mlxLocal;
    // Starts with the same id as chatModelId in AIModelsSettings, but the two are stored
    // separately and changing one does not change the other.
    std::string mlxModelId = "qwen3-4b-4bit";
    double temperature = 0.7;
    std::int64_t maxTokens = 2048;
    bool agentModeEnabled = false;

    using S = LanguageModelSettings;
    static constexpr std::string_view codingTypeName = "LanguageModelSettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("provider", &S::provider), Coding::defaulted("mlxModelId", &S::mlxModelId),
        Coding::defaulted("temperature", &S::temperature), Coding::defaulted("maxTokens", &S::maxTokens),
        Coding::defaulted("agentModeEnabled", &S::agentModeEnabled));
    // Lets a caller detect whether a section differs from another, for example from a
    // default-constructed one, without listing its members.
    bool operator==(const LanguageModelSettings&) const = default;
};

enum class VostrelCoreKitTier { appleFoundation, localOnDevice, remote };
// These raw strings have their own spelling: "apple_foundation" here is not interchangeable with
// the "apple_intelligence" of the provider enumerations.
constexpr auto codingEnumeration(VostrelCoreKitTier) {
    return Coding::stringEnumeration<VostrelCoreKitTier>("VostrelCoreKitTier",
                                                         {{VostrelCoreKitTier::appleFoundation, "apple_foundation"},
                                                          {VostrelCoreKitTier::localOnDevice, "local_on_device"},
                                                          {VostrelCoreKitTier::remote, "remote"}});
}
std::string_view displayName(VostrelCoreKitTier tier);
std::string_view iconName(VostrelCoreKitTier tier);
// A third text beside the name and the icon. LanguageModelProvider has no such overload, so
// calling detail with it does not compile.
std::string_view detail(VostrelCoreKitTier tier);

enum class ExtractionProvider { appleIntelligence, mlxLocal, patternOnly };
// Shares two raw strings with LanguageModelProvider but is a type of its own. "pattern_only" is
// accepted here and is no valid value for the provider in LanguageModelSettings.
constexpr auto codingEnumeration(ExtractionProvider) {
    return Coding::stringEnumeration<ExtractionProvider>("ExtractionProvider",
                                                         {{ExtractionProvider::appleIntelligence, "apple_intelligence"},
                                                          {ExtractionProvider::mlxLocal, "mlx_local"},
                                                          {ExtractionProvider::patternOnly, "pattern_only"}});
}
std::string_view displayName(ExtractionProvider provider);
std::string_view iconName(ExtractionProvider provider);
std::string_view detail(ExtractionProvider provider);

// Holds one model id for each kind of use, as free strings, beside two enumerated choices. The
// tier and the extraction provider are separate, so one can be changed without the other.
struct AIModelsSettings {
    VostrelCoreKitTier selectedTier = VostrelCoreKitTier::appleFoundation;
    std::string chatModelId = "qwen3-4b-4bit";
    std::string visionModelId = "qwen3-vl-4b-4bit";
    std::string embeddingModelId = "qwen3-embedding-0.6b";
    ExtractionProvider extractionProvider = ExtractionProvider::appleIntelligence;
    bool enableSmartExtraction = true;
    // Written as a fraction, while autoAssignThreshold in TaskMatchingSettings is a whole number
    // with a default of 70. The two scales must not be mixed: 0.7 is not a valid value for that
    // integer key.
    double extractionConfidenceThreshold = 0.7;

    using S = AIModelsSettings;
    static constexpr std::string_view codingTypeName = "AIModelsSettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("selectedTier", &S::selectedTier), Coding::defaulted("chatModelId", &S::chatModelId),
        Coding::defaulted("visionModelId", &S::visionModelId),
        Coding::defaulted("embeddingModelId", &S::embeddingModelId),
        Coding::defaulted("extractionProvider", &S::extractionProvider),
        Coding::defaulted("enableSmartExtraction", &S::enableSmartExtraction),
        Coding::defaulted("extractionConfidenceThreshold", &S::extractionConfidenceThreshold));
    bool operator==(const AIModelsSettings&) const = default;
};

// The default classification prompts (the user prompt's placeholders are
// {task}, {description}, {projects}, {context}, {currentMatch}, {confidence}).
std::string defaultClassificationSystemPrompt();
// Both prompts come from functions and not from literals here, so their text can change without
// editing this header. The placeholders must keep their exact spelling for whatever fills them in.
std::string defaultClassificationUserPrompt();

struct TaskMatchingSettings {
    bool isEnabled = true;
    bool autoAssignOnCreate = false;
    std::int64_t autoAssignThreshold = 70;
    bool showSuggestionOnCreate = true;
    // A plain string and not an enumeration, so an unknown strategy does not fail when the
    // document is read; code that uses it has to deal with other values.
    std::string preferredStrategy = "auto";
    bool includeCompletedProjects = false;
    std::int64_t maxRetrievalCandidates = 10;
    // The initializer calls the function when a section is built without a prompt of its own. A
    // document that contains a prompt keeps that text even if the built-in default changes later.
    std::string classificationSystemPrompt = defaultClassificationSystemPrompt();
    std::string classificationUserPrompt = defaultClassificationUserPrompt();

    using S = TaskMatchingSettings;
    static constexpr std::string_view codingTypeName = "TaskMatchingSettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("isEnabled", &S::isEnabled), Coding::defaulted("autoAssignOnCreate", &S::autoAssignOnCreate),
        Coding::defaulted("autoAssignThreshold", &S::autoAssignThreshold),
        Coding::defaulted("showSuggestionOnCreate", &S::showSuggestionOnCreate),
        Coding::defaulted("preferredStrategy", &S::preferredStrategy),
        Coding::defaulted("includeCompletedProjects", &S::includeCompletedProjects),
        Coding::defaulted("maxRetrievalCandidates", &S::maxRetrievalCandidates),
        Coding::defaulted("classificationSystemPrompt", &S::classificationSystemPrompt),
        Coding::defaulted("classificationUserPrompt", &S::classificationUserPrompt));
    // Includes the full text of both prompts, so a single changed character makes two sections
    // differ.
    bool operator==(const TaskMatchingSettings&) const = default;
};

enum class EmbeddingTier { supabasePgvector, onDeviceNL, onDeviceMLX };
// Each raw string names a place and a method of embedding, and a document stores the string, never
// the enumerator's position, so the order of the enumerators is free to change.
constexpr auto codingEnumeration(EmbeddingTier) {
    return Coding::stringEnumeration<EmbeddingTier>("EmbeddingTier",
                                                    {{EmbeddingTier::supabasePgvector, "supabase_pgvector"},
                                                     {EmbeddingTier::onDeviceNL, "on_device_nl"},
                                                     {EmbeddingTier::onDeviceMLX, "on_device_mlx"}});
}
std::string_view displayName(EmbeddingTier tier);
std::string_view detail(EmbeddingTier tier);
// Derived from the tier and not stored in VectorIndexSettings, so a document cannot hold a
// dimension that contradicts its tier.
std::int64_t dimensions(EmbeddingTier tier);

// The units are part of the member names and differ between members: hours for reconciling and the
// backlog warning, milliseconds for the debounce. The names are also the JSON keys, so a change of
// unit calls for a new key.
struct VectorIndexSettings {
    EmbeddingTier embeddingTier = EmbeddingTier::onDeviceMLX;
    bool autoIndexOnSave = true;
    bool backgroundReconcileEnabled = true;
    std::int64_t reconcileIntervalHours = 6;
    std::int64_t backlogWarningThresholdHours = 4;
    // The limits for both platforms are kept side by side, so one document can serve either
    // platform without losing the other's value.
    std::int64_t maxChunksPerEntityiOS = 6;
    std::int64_t maxChunksPerEntityMacOS = 10;
    std::int64_t chunkTargetLength = 1400;
    // With the defaults, neighbouring chunks share 210 of 1400, which is 15 percent, and each
    // further chunk adds 1400 - 210 = 1190 of new text. The two lengths are separate keys, so
    // whoever changes one should look at the other and keep the overlap the smaller.
    std::int64_t chunkOverlapLength = 210;
    std::int64_t debounceIntervalMs = 200;

    using S = VectorIndexSettings;
    static constexpr std::string_view codingTypeName = "VectorIndexSettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("embeddingTier", &S::embeddingTier), Coding::defaulted("autoIndexOnSave", &S::autoIndexOnSave),
        Coding::defaulted("backgroundReconcileEnabled", &S::backgroundReconcileEnabled),
        Coding::defaulted("reconcileIntervalHours", &S::reconcileIntervalHours),
        Coding::defaulted("backlogWarningThresholdHours", &S::backlogWarningThresholdHours),
        Coding::defaulted("maxChunksPerEntityiOS", &S::maxChunksPerEntityiOS),
        Coding::defaulted("maxChunksPerEntityMacOS", &S::maxChunksPerEntityMacOS),
        Coding::defaulted("chunkTargetLength", &S::chunkTargetLength),
        Coding::defaulted("chunkOverlapLength", &S::chunkOverlapLength),
        Coding::defaulted("debounceIntervalMs", &S::debounceIntervalMs));
    bool operator==(const VectorIndexSettings&) const = default;
};

// The model, the voice and the language are free strings, so the struct itself does not tie a
// voice to the model it belongs to; changing selectedModelId leaves selectedVoice as it was.
struct TTSSettings {
    std::string selectedModelId = "mlx-community/Soprano-80M-bf16";
    std::string selectedVoice = "casual_male";
    // Empty means that no custom voice is chosen, which an empty string could not state as
    // clearly.
    std::optional<std::string> selectedCustomVoiceName;
    // Starts empty. A std::map keeps its keys sorted and unique, so iterating over it gives the
    // same order whatever the order of insertion.
    std::map<std::string, std::string> voiceAssignments;
    double speechRate = 0.5;
    std::string speechLanguage = "en-US";

    using S = TTSSettings;
    static constexpr std::string_view codingTypeName = "TTSSettings";
    // Only the custom voice name is listed with Coding::field, as it is the one optional member;
    // the map counts as an ordinary member with an empty default.
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("selectedModelId", &S::selectedModelId),
        Coding::defaulted("selectedVoice", &S::selectedVoice),
        Coding::field("selectedCustomVoiceName", &S::selectedCustomVoiceName),
        Coding::defaulted("voiceAssignments", &S::voiceAssignments), Coding::defaulted("speechRate", &S::speechRate),
        Coding::defaulted("speechLanguage", &S::speechLanguage));
    bool operator==(const TTSSettings&) const = default;
};

} // namespace SettingsKit
