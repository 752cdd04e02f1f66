#include "SettingsKit/Document/SearchKeywords.h"
#include "SettingsKit/Document/SettingsData.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Hasher.h"
#include "platform/Coding/NumberText.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <system_error>

namespace SettingsKit {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The user's application-data folder: $XDG_DATA_HOME, else ~/.local/share.
std::string applicationDataFolder() {
    if (auto data = environment("XDG_DATA_HOME"); !data.empty()) {
        return data;
    }
    if (auto home = environment("HOME"); !home.empty()) {
        return home + "/.local/share";
    }
    return {};
}

} // namespace

std::string_view iconName(AppearanceMode mode) {
    switch (mode) {
    case AppearanceMode::system:
        return "circle.lefthalf.filled";
    case AppearanceMode::light:
        return "sun.max.fill";
    case AppearanceMode::dark:
        return "moon.fill";
    }
    return {};
}

std::string_view displayName(BackgroundMode mode) {
    switch (mode) {
    case BackgroundMode::solid:
        return "Solid Color";
    case BackgroundMode::gradient:
        return "Gradient";
    case BackgroundMode::image:
        return "Custom Image";
    case BackgroundMode::wallpaper:
        return "System Wallpaper";
    case BackgroundMode::customGradient:
        return "Custom Gradient";
    }
    return {};
}

double scaleFactor(InterfaceScale scale) {
    switch (scale) {
    case InterfaceScale::small:
        return 0.9;
    case InterfaceScale::medium:
        return 1.0;
    case InterfaceScale::large:
        return 1.1;
    }
    return 1.0;
}

Clock::Instant quietHoursDefault(int hour, int minute) {
    std::tm local{};
    local.tm_year = 2001 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 1;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) {
        return std::chrono::time_point_cast<Clock::Duration>(std::chrono::system_clock::now());
    }
    return Clock::Instant{std::chrono::seconds{seconds}};
}

namespace {

std::tm localTime(Clock::Instant instant) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::floor<std::chrono::seconds>(instant)));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

int minuteOfDay(Clock::Instant instant) {
    const std::tm local = localTime(instant);
    return local.tm_hour * 60 + local.tm_min;
}

} // namespace

NotificationDecision notificationDecision(const NotificationSettings& settings, Clock::Instant now) {
    NotificationDecision decision;
    decision.sound = settings.soundEnabled;
    if (!settings.pushEnabled) {
        decision.action = NotificationDecision::Action::drop;
        return decision;
    }
    if (!settings.quietHoursEnabled) {
        return decision;
    }
    const int start = minuteOfDay(settings.quietHoursStart);
    const int end = minuteOfDay(settings.quietHoursEnd);
    const int current = minuteOfDay(now);
    const bool quiet = start < end ? (current >= start && current < end) : (start > end && (current >= start || current < end));
    if (!quiet) {
        return decision;
    }
    // The end's hour and minute on today's local date, or tomorrow's once past.
    std::tm local = localTime(now);
    local.tm_hour = end / 60;
    local.tm_min = end % 60;
    local.tm_sec = 0;
    if (current >= end) {
        local.tm_mday += 1;
    }
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    decision.action = NotificationDecision::Action::holdUntil;
    decision.until = seconds == static_cast<std::time_t>(-1)
                         ? now + std::chrono::hours(1)
                         : Clock::Instant{std::chrono::seconds{seconds}};
    return decision;
}

std::string_view displayName(TonePreset tone) {
    switch (tone) {
    case TonePreset::short_:
        return "Short";
    case TonePreset::medium:
        return "Medium";
    case TonePreset::precise:
        return "Precise";
    case TonePreset::extended:
        return "Extended";
    case TonePreset::custom:
        return "Custom";
    }
    return {};
}

std::string_view displayName(BackgroundStyle style) { return Coding::toString(style); }

std::string_view iconName(BackgroundStyle style) {
    switch (style) {
    case BackgroundStyle::blank:
        return "rectangle";
    case BackgroundStyle::lines:
        return "line.horizontal.3";
    case BackgroundStyle::grid:
        return "square.grid.2x2";
    case BackgroundStyle::dots:
        return "circle.grid.3x3";
    }
    return {};
}

double rawValue(BackgroundSpacing spacing) {
    switch (spacing) {
    case BackgroundSpacing::small:
        return 20;
    case BackgroundSpacing::medium:
        return 30;
    case BackgroundSpacing::large:
        return 40;
    }
    return 30;
}

std::optional<BackgroundSpacing> backgroundSpacing(double raw) {
    for (const auto spacing : {BackgroundSpacing::small, BackgroundSpacing::medium, BackgroundSpacing::large}) {
        if (rawValue(spacing) == raw) {
            return spacing;
        }
    }
    return std::nullopt;
}

std::string_view displayName(BackgroundSpacing spacing) {
    switch (spacing) {
    case BackgroundSpacing::small:
        return "Small";
    case BackgroundSpacing::medium:
        return "Medium";
    case BackgroundSpacing::large:
        return "Large";
    }
    return {};
}

bool codingDecode(const Coding::Decoder& decoder, BackgroundSpacing& out) {
    double raw = 0;
    if (!decoder.decode(raw)) {
        return false;
    }
    const auto spacing = backgroundSpacing(raw);
    if (!spacing) {
        return decoder.failDataCorrupted("Cannot initialize BackgroundSpacing from invalid Double value " +
                                         Coding::fixedText(raw, 1));
    }
    out = *spacing;
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const BackgroundSpacing& value) { return encoder.encode(rawValue(value)); }

void codingHashAppend(Coding::Hasher& hasher, const BackgroundSpacing& value, Coding::TextComparison) {
    hasher.combineDouble(rawValue(value));
}

std::string_view displayName(HeaderSource source) { return Coding::toString(source); }

std::string_view iconName(HeaderSource source) {
    switch (source) {
    case HeaderSource::appWallpaper:
        return "photo.artframe";
    case HeaderSource::galleryWallpaper:
        return "photo.on.rectangle";
    case HeaderSource::customPhoto:
        return "camera";
    }
    return {};
}

std::string_view displayName(FullBackgroundType type) {
    switch (type) {
    case FullBackgroundType::none:
        return "Pattern";
    case FullBackgroundType::solidColor:
        return "Solid Color";
    case FullBackgroundType::gradient:
        return "Gradient";
    case FullBackgroundType::image:
        return "Image";
    }
    return {};
}

std::string_view iconName(FullBackgroundType type) {
    switch (type) {
    case FullBackgroundType::none:
        return "square.grid.2x2";
    case FullBackgroundType::solidColor:
        return "paintpalette";
    case FullBackgroundType::gradient:
        return "paintbrush";
    case FullBackgroundType::image:
        return "photo";
    }
    return {};
}

std::string EmbeddingModelSettings::defaultLocalModelsPath() {
    // This desktop has no shared application-group containers, so the models
    // live under the user's own application-data folder.
    return applicationDataFolder() + "/TavrimoKit/ExtractedModels";
}

std::optional<std::filesystem::path> EmbeddingModelSettings::resolvedLocalModelsURL() const {
    if (!useLocalModels || localModelsPath.empty()) {
        return std::nullopt;
    }
    std::string expanded = localModelsPath;
    if (expanded.front() == '~' && (expanded.size() == 1 || expanded[1] == '/')) {
        expanded = environment("HOME") + expanded.substr(1);
    }
    const std::filesystem::path folder(expanded);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return std::nullopt;
    }
    return folder;
}

bool EmbeddingModelSettings::hasDownloadedModels() const {
    const auto folder = resolvedLocalModelsURL();
    if (!folder) {
        return false;
    }
    std::error_code error;
    std::filesystem::directory_iterator entries(*folder, error);
    if (error) {
        return false;
    }
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("models--mlx-community--") || name.starts_with("models--Qwen--")) {
            return true;
        }
    }
    return false;
}

std::string_view displayName(ExportFormat format) { return format == ExportFormat::json ? "JSON" : "CSV"; }

std::string_view displayName(LanguageModelProvider provider) {
    return provider == LanguageModelProvider::appleIntelligence ? "Apple Intelligence" : "MLX Local";
}

std::string_view iconName(LanguageModelProvider provider) {
    return provider == LanguageModelProvider::appleIntelligence ? "apple.logo" : "cpu";
}

std::string_view displayName(VostrelCoreKitTier tier) {
    switch (tier) {
    case VostrelCoreKitTier::appleFoundation:
        return "Apple Intelligence";
    case VostrelCoreKitTier::localOnDevice:
        return "Local On-Device (MLX)";
    case VostrelCoreKitTier::remote:
        return "Cloud (Supabase + OpenAI)";
    }
    return {};
}

std::string_view iconName(VostrelCoreKitTier tier) {
    switch (tier) {
    case VostrelCoreKitTier::appleFoundation:
        return "apple.logo";
    case VostrelCoreKitTier::localOnDevice:
        return "cpu";
    case VostrelCoreKitTier::remote:
        return "cloud";
    }
    return {};
}

std::string_view detail(VostrelCoreKitTier tier) {
    switch (tier) {
    case VostrelCoreKitTier::appleFoundation:
        return "Uses Apple's on-device Foundation Models with native tool calling. No RAG needed.";
    case VostrelCoreKitTier::localOnDevice:
        return "Uses MLX Swift for local inference with VecturaKit vector storage and Qwen3 embeddings.";
    case VostrelCoreKitTier::remote:
        return "Uses Supabase + OpenAI for cloud-based inference and pgvector embeddings.";
    }
    return {};
}

std::string_view displayName(ExtractionProvider provider) {
    switch (provider) {
    case ExtractionProvider::appleIntelligence:
        return "Apple Intelligence";
    case ExtractionProvider::mlxLocal:
        return "MLX Local";
    case ExtractionProvider::patternOnly:
        return "Pattern Only (No AI)";
    }
    return {};
}

std::string_view iconName(ExtractionProvider provider) {
    switch (provider) {
    case ExtractionProvider::appleIntelligence:
        return "apple.logo";
    case ExtractionProvider::mlxLocal:
        return "cpu";
    case ExtractionProvider::patternOnly:
        return "text.magnifyingglass";
    }
    return {};
}

std::string_view detail(ExtractionProvider provider) {
    switch (provider) {
    case ExtractionProvider::appleIntelligence:
        return "Uses Apple Intelligence for note extraction when the device supports Foundation Models.";
    case ExtractionProvider::mlxLocal:
        return "Uses the on-device MLX runtime and the configured local chat model for extraction.";
    case ExtractionProvider::patternOnly:
        return "Disables AI refinement and falls back to deterministic pattern-based extraction only.";
    }
    return {};
}

std::string defaultClassificationSystemPrompt() {
    return "You are a task-to-project classifier. Given a task and a list of projects, determine which project best "
           "matches the task. Respond with ONLY a JSON object.";
}

std::string defaultClassificationUserPrompt() {
    return "Task: {task}\n"
           "{description}\n"
           "\n"
           "Projects:\n"
           "{projects}\n"
           "\n"
           "Semantic search context:\n"
           "{context}\n"
           "\n"
           "Current best match: {currentMatch} ({confidence}% confidence)\n"
           "\n"
           "Respond with JSON: {\"projectName\": \"...\", \"confidence\": 0-100, \"reasoning\": \"...\"}";
}

std::string_view displayName(EmbeddingTier tier) {
    switch (tier) {
    case EmbeddingTier::supabasePgvector:
        return "Supabase pgvector (Cloud)";
    case EmbeddingTier::onDeviceNL:
        return "On-Device (Apple NL)";
    case EmbeddingTier::onDeviceMLX:
        return "On-Device MLX (Qwen3)";
    }
    return {};
}

std::string_view detail(EmbeddingTier tier) {
    switch (tier) {
    case EmbeddingTier::supabasePgvector:
        return "Server-side embeddings via Supabase pgvector. Requires network.";
    case EmbeddingTier::onDeviceNL:
        return "Apple NLContextualEmbedder (768-dim). No MLX dependency.";
    case EmbeddingTier::onDeviceMLX:
        return "Qwen3-Embedding-0.6B (1024-dim) + Qwen3-Reranker for the highest on-device quality.";
    }
    return {};
}

std::int64_t dimensions(EmbeddingTier tier) {
    switch (tier) {
    case EmbeddingTier::supabasePgvector:
        return 1536;
    case EmbeddingTier::onDeviceNL:
        return 768;
    case EmbeddingTier::onDeviceMLX:
        return 1024;
    }
    return 0;
}

const SettingsData::EnvironmentVariables& SettingsData::defaultEnvironmentVariables() {
    static const EnvironmentVariables variables{
        {"MODELS_BASE_PATH", "~/Models"},
        {"QWEN_CODER_MODEL_PATH", "~/Models/Qwen3-Coder-MLX"},
        {"QWEN_EMBEDDING_PATH", "~/Models/models--Qwen3-Embedding-8B"},
        {"ADAPTER_BASE_PATH", "~/Models/adapters"},
    };
    return variables;
}

std::span<const std::string_view> searchKeywords(const GeneralSettings&) { return Keywords::general(); }
std::span<const std::string_view> searchKeywords(const AppearanceSettings&) { return Keywords::appearance(); }
std::span<const std::string_view> searchKeywords(const GitHubSettings&) { return Keywords::github(); }
std::span<const std::string_view> searchKeywords(const PrivacySettings&) { return Keywords::privacy(); }
std::span<const std::string_view> searchKeywords(const DeveloperSettings&) { return Keywords::developer(); }
std::span<const std::string_view> searchKeywords(const NotificationSettings&) { return Keywords::notifications(); }
std::span<const std::string_view> searchKeywords(const DataSettings&) { return Keywords::data(); }
std::span<const std::string_view> searchKeywords(const LanguageModelSettings&) { return Keywords::languageModel(); }
std::span<const std::string_view> searchKeywords(const AIModelsSettings&) { return Keywords::aiModels(); }
std::span<const std::string_view> searchKeywords(const TaskMatchingSettings&) { return Keywords::taskMatching(); }
std::span<const std::string_view> searchKeywords(const VectorIndexSettings&) { return Keywords::vectorIndex(); }
std::span<const std::string_view> searchKeywords(const ChatSettings&) { return Keywords::chat(); }
std::span<const std::string_view> searchKeywords(const ChatAppearanceSettings&) { return Keywords::chatAppearance(); }
std::span<const std::string_view> searchKeywords(const EmbeddingModelSettings&) { return Keywords::embeddingModel(); }
std::span<const std::string_view> searchKeywords(const ProfileSettings&) { return Keywords::profile(); }

} // namespace SettingsKit
