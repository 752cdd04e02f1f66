// The chat, chat appearance, embedding model and local profile sections of
// the settings document, with their enumerations. Same rules as every section:
// a missing key or a null takes the member's default, a present value must
// have the key's type.
#pragma once

#include "SettingsKit/Document/Base64Data.h"

#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Coding {
class Decoder;
class Encoder;
class Hasher;
enum class TextComparison;
} // namespace Coding

namespace SettingsKit {

enum class TonePreset { short_, medium, precise, extended, custom };
constexpr auto codingEnumeration(TonePreset) {
    return Coding::stringEnumeration<TonePreset>("TonePreset", {{TonePreset::short_, "short"},
                                                                {TonePreset::medium, "medium"},
                                                                {TonePreset::precise, "precise"},
                                                                {TonePreset::extended, "extended"},
                                                                {TonePreset::custom, "custom"}});
}
std::string_view displayName(TonePreset tone);

// One model's generation parameters; each is absent while not set.
struct InferenceOverride {
    std::optional<double> temperature;
    std::optional<double> topP;
    std::optional<std::int64_t> topK;
    std::optional<std::int64_t> maxOutputTokens;
    std::optional<double> repetitionPenalty;
    std::optional<std::int64_t> repetitionContextSize;
    std::vector<std::string> extraEOSTokens;

    bool isEmpty() const {
        return !temperature && !topP && !topK && !maxOutputTokens && !repetitionPenalty && !repetitionContextSize &&
               extraEOSTokens.empty();
    }

    using S = InferenceOverride;
    static constexpr std::string_view codingTypeName = "InferenceOverride";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("temperature", &S::temperature), Coding::field("topP", &S::topP),
        Coding::field("topK", &S::topK), Coding::field("maxOutputTokens", &S::maxOutputTokens),
        Coding::field("repetitionPenalty", &S::repetitionPenalty),
        Coding::field("repetitionContextSize", &S::repetitionContextSize),
        Coding::defaulted("extraEOSTokens", &S::extraEOSTokens));
    bool operator==(const InferenceOverride&) const = default;
};

struct ChatSettings {
    std::string selectedProviderID;
    std::string selectedModelID;
    TonePreset tonePreset = TonePreset::medium;
    std::string customPrompt;
    std::map<std::string, InferenceOverride> perModelOverrides;

    using S = ChatSettings;
    static constexpr std::string_view codingTypeName = "ChatSettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("selectedProviderID", &S::selectedProviderID),
        Coding::defaulted("selectedModelID", &S::selectedModelID), Coding::defaulted("tonePreset", &S::tonePreset),
        Coding::defaulted("customPrompt", &S::customPrompt),
        Coding::defaulted("perModelOverrides", &S::perModelOverrides));
    bool operator==(const ChatSettings&) const = default;
};

enum class BackgroundStyle { blank, lines, grid, dots };
constexpr auto codingEnumeration(BackgroundStyle) {
    return Coding::stringEnumeration<BackgroundStyle>("BackgroundStyle", {{BackgroundStyle::blank, "Blank"},
                                                                          {BackgroundStyle::lines, "Lines"},
                                                                          {BackgroundStyle::grid, "Grid"},
                                                                          {BackgroundStyle::dots, "Dots"}});
}
std::string_view displayName(BackgroundStyle style);
std::string_view iconName(BackgroundStyle style);

// Distance between pattern elements; stored as the number 20, 30 or 40.
enum class BackgroundSpacing { small, medium, large };
double rawValue(BackgroundSpacing spacing);
std::optional<BackgroundSpacing> backgroundSpacing(double raw);
std::string_view displayName(BackgroundSpacing spacing);
bool codingDecode(const Coding::Decoder& decoder, BackgroundSpacing& out);
bool codingEncode(Coding::Encoder& encoder, const BackgroundSpacing& value);
void codingHashAppend(Coding::Hasher& hasher, const BackgroundSpacing& value, Coding::TextComparison texts);

enum class HeaderSource { appWallpaper, galleryWallpaper, customPhoto };
constexpr auto codingEnumeration(HeaderSource) {
    return Coding::stringEnumeration<HeaderSource>("HeaderSource", {{HeaderSource::appWallpaper, "App Wallpaper"},
                                                                    {HeaderSource::galleryWallpaper, "Gallery"},
                                                                    {HeaderSource::customPhoto, "Custom Photo"}});
}
std::string_view displayName(HeaderSource source);
std::string_view iconName(HeaderSource source);

enum class FullBackgroundType { none, solidColor, gradient, image };
constexpr auto codingEnumeration(FullBackgroundType) {
    return Coding::stringEnumeration<FullBackgroundType>("FullBackgroundType",
                                                         {{FullBackgroundType::none, "none"},
                                                          {FullBackgroundType::solidColor, "color"},
                                                          {FullBackgroundType::gradient, "gradient"},
                                                          {FullBackgroundType::image, "image"}});
}
std::string_view displayName(FullBackgroundType type);
std::string_view iconName(FullBackgroundType type);

struct ChatAppearanceSettings {
    BackgroundStyle backgroundStyle = BackgroundStyle::blank;
    BackgroundSpacing backgroundSpacing = BackgroundSpacing::medium;
    HeaderSource headerSource = HeaderSource::customPhoto;
    std::optional<Base64Data> headerImageData;
    std::optional<std::string> headerWallpaperName;
    std::optional<Base64Data> avatarImageData;
    bool showAvatarInSidebar = true;
    bool showAvatarsInChat = true;
    std::string inputPlaceholder = "Let it Flow";
    FullBackgroundType fullBackgroundType = FullBackgroundType::none;
    std::optional<std::string> fullBackgroundColor;
    std::optional<Base64Data> fullBackgroundGradientData;
    std::optional<Base64Data> fullBackgroundImageData;

    using S = ChatAppearanceSettings;
    static constexpr std::string_view codingTypeName = "ChatAppearanceSettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("backgroundStyle", &S::backgroundStyle),
        Coding::defaulted("backgroundSpacing", &S::backgroundSpacing),
        Coding::defaulted("headerSource", &S::headerSource), Coding::field("headerImageData", &S::headerImageData),
        Coding::field("headerWallpaperName", &S::headerWallpaperName),
        Coding::field("avatarImageData", &S::avatarImageData),
        Coding::defaulted("showAvatarInSidebar", &S::showAvatarInSidebar),
        Coding::defaulted("showAvatarsInChat", &S::showAvatarsInChat),
        Coding::defaulted("inputPlaceholder", &S::inputPlaceholder),
        Coding::defaulted("fullBackgroundType", &S::fullBackgroundType),
        Coding::field("fullBackgroundColor", &S::fullBackgroundColor),
        Coding::field("fullBackgroundGradientData", &S::fullBackgroundGradientData),
        Coding::field("fullBackgroundImageData", &S::fullBackgroundImageData));
    bool operator==(const ChatAppearanceSettings&) const = default;
};

struct EmbeddingModelSettings {
    bool useLocalModels = true;
    std::string localModelsPath = defaultLocalModelsPath();
    std::string embeddingModelId = "qwen3-embedding-0.6b";
    std::string rerankerModelId = "Qwen3-Reranker-0.6B";

    static constexpr std::int64_t embeddingDimensions = 1024;

    // The application-data folder followed by "/TavrimoKit/ExtractedModels"
    // ("" as the folder when there is none); a shared group container's
    // folder of that name when one exists.
    static std::string defaultLocalModelsPath();
    // The models folder when local models are on and the path names an
    // existing folder (a leading "~" is the home folder).
    std::optional<std::filesystem::path> resolvedLocalModelsURL() const;
    // Whether that folder holds a model folder of the two recognised families.
    bool hasDownloadedModels() const;

    using S = EmbeddingModelSettings;
    static constexpr std::string_view codingTypeName = "EmbeddingModelSettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("useLocalModels", &S::useLocalModels),
        Coding::defaulted("localModelsPath", &S::localModelsPath),
        Coding::defaulted("embeddingModelId", &S::embeddingModelId),
        Coding::defaulted("rerankerModelId", &S::rerankerModelId));
    bool operator==(const EmbeddingModelSettings&) const = default;
};

struct ProfileSettings {
    std::string bio;
    std::string phone;
    std::optional<std::string> websiteURL;
    std::string location;
    std::string localDisplayName;
    std::string localEmail;
    std::optional<std::string> localAvatarURL;
    std::optional<Base64Data> localAvatarImageData;

    using S = ProfileSettings;
    static constexpr std::string_view codingTypeName = "ProfileSettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("bio", &S::bio), Coding::defaulted("phone", &S::phone),
        Coding::field("websiteURL", &S::websiteURL), Coding::defaulted("location", &S::location),
        Coding::defaulted("localDisplayName", &S::localDisplayName),
        Coding::defaulted("localEmail", &S::localEmail), Coding::field("localAvatarURL", &S::localAvatarURL),
        Coding::field("localAvatarImageData", &S::localAvatarImageData));
    bool operator==(const ProfileSettings&) const = default;
};

} // namespace SettingsKit
