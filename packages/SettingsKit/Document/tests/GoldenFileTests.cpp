/*
 * Holds the written file to stored fixtures, so that an unintended change of the format shows up.
 * Two documents with fixed values are encoded and compared byte for byte, then the fixtures are
 * decoded and compared with the same documents. A partial file checks the reading of a file that
 * lacks most keys.
 */
#include "DocumentTestSupport.h"

#include <fstream>
#include <sstream>

namespace {

using SettingsKit::SettingsData;

// Binary mode keeps the line ends as stored. A file that cannot be opened gives an empty text,
// which the golden test stops on before comparing.
std::string fixture(const char* name) {
    std::ifstream file(std::string(SETTINGS_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A document whose every value is fixed: no time zone, home folder or clock
// reaches the file.
SettingsData pinnedDocument() {
    SettingsData document;
    // Seconds count from 2001-01-01 00:00 UTC, so 79200.25 is a quarter second past 22:00 that
    // day, and -3600 is 23:00 the day before. Together they cover a fraction and a negative
    // number.
    document.notifications.quietHoursStart = *Clock::fromReferenceDateSeconds(79200.25);
    document.notifications.quietHoursEnd = *Clock::fromReferenceDateSeconds(-3600);
    document.embeddingModel.localModelsPath = "~/Models/Extracted";
    return document;
}

SettingsData editedDocument() {
    SettingsData document = pinnedDocument();
    document.appearance.backgroundMode = SettingsKit::BackgroundMode::image;
    document.appearance.backgroundImagePath = "/home/user/Pictures/desk.png";
    document.appearance.backgroundImageData = SettingsKit::Base64Data(std::string("\x89PNG\r\n\x1a\n", 8));
    document.appearance.gradientAngle = 12.5;
    document.general.appearanceMode = SettingsKit::AppearanceMode::dark;
    document.data.lastBackupTimestamp = 1718000000.5;
    // The first access creates the override, and the next line adds to that same entry.
    document.chat.perModelOverrides["qwen3-4b-4bit"].temperature = 0.2;
    document.chat.perModelOverrides["qwen3-4b-4bit"].extraEOSTokens = {"</s>"};
    document.tts.voiceAssignments["narrator"] = "casual_male";
    document.profile.websiteURL = "https://example.com/me";
    document.mlxEnvironmentVariables["HF_HOME"] = "~/hf";
    return document;
}

TEST(SettingsGoldenFiles, TheFileMatchesByteForByteAndReadsBack) {
    const std::pair<const char*, SettingsData> cases[] = {
        {"default-settings.json", pinnedDocument()},
        {"edited-settings.json", editedDocument()},
    };
    for (const auto& [name, document] : cases) {
        const auto expected = fixture(name);
        ASSERT_FALSE(expected.empty()) << name;
        const auto text = SettingsKit::encodeSettings(document);
        ASSERT_TRUE(text.has_value()) << name;
        // This check does not end the test, so the differing text can still be written out below.
        EXPECT_EQ(*text, expected) << name;
        if (*text != expected) {
            // Left next to the test program, to compare with the fixture.
            std::ofstream(std::string(name) + ".actual", std::ios::binary) << *text;
        }
        // Decodes the fixture and not the text just made, so reading is tested even when writing
        // differs.
        EXPECT_EQ(SettingsKitTests::decodeOk(expected), document) << name;
    }
}

TEST(SettingsGoldenFiles, SortedKeysAtEveryLevel) {
    const auto text = *SettingsKit::encodeSettings(pinnedDocument());
    // Position 0 means the file starts with exactly this text: "aiModels" sorts first among the
    // root keys and "chatModelId" first within it.
    EXPECT_EQ(text.find("{\n  \"aiModels\" : {\n    \"chatModelId\" : \"qwen3-4b-4bit\",\n"), 0u);
    EXPECT_LT(text.find("\"tts\""), text.find("\"vectorIndex\""));
    EXPECT_NE(text.find("\"selectedModelId\" : \"mlx-community\\/Soprano-80M-bf16\""), std::string::npos);
}

TEST(SettingsGoldenFiles, AnOlderPartialFileKeepsItsValuesAndFillsTheRest) {
    const auto document = SettingsKitTests::decodeOk(fixture("partial-settings.json"));
    SettingsData expected;
    expected.general.launchAtLogin = true;
    expected.appearance.selectedThemeId = "midnight";
    expected.notifications.quietHoursStart = *Clock::fromReferenceDateSeconds(0);
    // This field and the model path are copied from the decoded document because their defaults
    // depend on the machine; the test therefore says nothing about them.
    expected.notifications.quietHoursEnd = document.notifications.quietHoursEnd;
    expected.embeddingModel.localModelsPath = document.embeddingModel.localModelsPath;
    // The single entry replaces the whole default table.
    expected.mlxEnvironmentVariables = {{"MODELS_BASE_PATH", "/opt/models"}};
    EXPECT_EQ(document, expected);
}

} // namespace
