/*
 * Tests the chat, chat appearance, embedding model and profile sections through the codec. Most
 * tests need only a JSON text; the embedding test also needs real folders, so its fixture points
 * HOME at a scratch folder for the length of the test.
 */
#include "DocumentTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using SettingsKit::SettingsData;
using SettingsKitTests::decodeOk;
using SettingsKitTests::fails;

TEST(ChatSection, EmptyObjectAndOverrides) {
    const auto chat = decodeOk(R"({"chat":{}})").chat;
    EXPECT_EQ(chat.tonePreset, SettingsKit::TonePreset::medium);
    EXPECT_TRUE(chat.perModelOverrides.empty() && chat.customPrompt.empty());
    const auto json = SettingsKitTests::encodedSection(SettingsData(), "chat");
    // The empty override table is one of the five keys: tables are written even when they hold
    // nothing.
    EXPECT_EQ(json.size(), 5u);
    EXPECT_TRUE(json.at("perModelOverrides").is_object() && json.at("perModelOverrides").empty());

    // Three overrides cover the cases of isEmpty: "m" sets one number, "e" sets nothing and "s"
    // sets only the token list. Either kind of value alone is enough to make an override count as
    // not empty.
    const auto decoded = decodeOk(R"({"chat":{"perModelOverrides":{"m":{"temperature":0.2},"e":{},"s":{"extraEOSTokens":["</s>"]}}}})");
    const auto& overrides = decoded.chat.perModelOverrides;
    EXPECT_EQ(overrides.at("m").temperature, 0.2);
    EXPECT_FALSE(overrides.at("m").topK.has_value());
    EXPECT_FALSE(overrides.at("m").isEmpty());
    EXPECT_TRUE(overrides.at("e").isEmpty());
    EXPECT_FALSE(overrides.at("s").isEmpty());
    const auto written = SettingsKitTests::encodedSection(decoded, "chat").at("perModelOverrides").at("m");
    // The unset topK is left out, but the token list is no optional and is written as [] although
    // the input never named it.
    EXPECT_EQ(written, nlohmann::json::parse(R"({"temperature":0.2,"extraEOSTokens":[]})"));
}

TEST(ChatSection, TablesInAnotherOrderAreEqualAndHashAlike) {
    // The same two entries are given in opposite order; neither equality nor the hash may depend
    // on the order in the file.
    const auto a = decodeOk(R"({"chat":{"perModelOverrides":{"x":{"topK":4},"y":{"topP":0.5}}}})").chat;
    const auto b = decodeOk(R"({"chat":{"perModelOverrides":{"y":{"topP":0.5},"x":{"topK":4}}}})").chat;
    EXPECT_EQ(a, b);
    EXPECT_EQ(SettingsKit::hashValue(a), SettingsKit::hashValue(b));
}

TEST(ChatAppearanceSection, RawValuesAreExact) {
    struct Case {
        const char* json;
        bool ok;
    };
    // The spacing is stored as a number from a fixed set: 30 and 40.0 match a member, 25 is a
    // number but no member, and "30" is text. The other enumerations take their stored text, not
    // the name used in the code, so "Gallery" passes and "galleryWallpaper" fails.
    const Case cases[] = {
        {R"({"chatAppearance":{"backgroundSpacing":30}})", true},
        {R"({"chatAppearance":{"backgroundSpacing":40.0}})", true},
        {R"({"chatAppearance":{"backgroundSpacing":25}})", false},
        {R"({"chatAppearance":{"backgroundSpacing":"30"}})", false},
        {R"({"chatAppearance":{"headerSource":"Gallery"}})", true},
        {R"({"chatAppearance":{"headerSource":"galleryWallpaper"}})", false},
        {R"({"chatAppearance":{"fullBackgroundType":"color"}})", true},
        {R"({"chatAppearance":{"fullBackgroundType":"solidColor"}})", false},
        {R"({"chatAppearance":{"backgroundStyle":"grid"}})", false},
        {R"({"chat":{"tonePreset":"Medium"}})", false},
        {R"({"chat":{"tonePreset":"short"}})", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!fails(c.json), c.ok) << c.json;
    }
    const auto section = decodeOk(R"({"chatAppearance":{"backgroundSpacing":30,"headerSource":"Gallery"}})").chatAppearance;
    EXPECT_EQ(section.backgroundSpacing, SettingsKit::BackgroundSpacing::medium);
    EXPECT_EQ(section.headerSource, SettingsKit::HeaderSource::galleryWallpaper);
    const auto json = SettingsKitTests::encodedSection(SettingsData(), "chatAppearance");
    EXPECT_EQ(json.size(), 7u);
    EXPECT_EQ(json.at("inputPlaceholder"), "Let it Flow");
    EXPECT_EQ(json.at("headerSource"), "Custom Photo");
    EXPECT_EQ(json.at("backgroundSpacing"), 30);
    EXPECT_EQ(SettingsKit::displayName(SettingsKit::FullBackgroundType::none), "Pattern");
}

// Gives each test its own home folder, so that "~" resolves inside the scratch folder and never
// touches the user's real models.
class EmbeddingFolders : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test programs running at the same time out of each
        // other's folders.
        root = std::filesystem::temp_directory_path() /
               ("settings-embedding-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "home");
        // The value is copied before setenv, because the pointer from getenv may not survive the
        // change.
        if (const char* home = std::getenv("HOME")) {
            savedHome = home;
        }
        ::setenv("HOME", (root / "home").c_str(), 1);
    }
    void TearDown() override {
        ::setenv("HOME", savedHome.c_str(), 1);
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
    std::string savedHome;
};

TEST_F(EmbeddingFolders, PathsResolveOnlyToExistingFoldersAndModelsByPrefix) {
    auto section = decodeOk(R"({"embeddingModel":{"localModelsPath":""}})").embeddingModel;
    EXPECT_EQ(section.localModelsPath, "");
    // An empty path stays as given and resolves to no folder, rather than falling back to the
    // default path.
    EXPECT_FALSE(section.resolvedLocalModelsURL().has_value());
    EXPECT_TRUE(decodeOk("{}").embeddingModel.localModelsPath.ends_with("/TavrimoKit/ExtractedModels"));

    // The same path is tried in three states: nothing there, a plain file, and a folder. Only the
    // folder resolves, with "~" replaced by the scratch home.
    section.localModelsPath = "~/Models";
    EXPECT_FALSE(section.resolvedLocalModelsURL().has_value());
    std::ofstream(root / "home" / "Models") << "a file";
    EXPECT_FALSE(section.resolvedLocalModelsURL().has_value());
    std::filesystem::remove(root / "home" / "Models");
    std::filesystem::create_directories(root / "home" / "Models" / "Qwen3-Reranker-0.6B");
    // Neither of these two folders counts as a downloaded model: one lacks the "models--" form,
    // the other has it but with "qwen" in lower case. The folder added below is the first that
    // counts.
    std::filesystem::create_directories(root / "home" / "Models" / "models--qwen--lower");
    EXPECT_EQ(section.resolvedLocalModelsURL(), root / "home" / "Models");
    EXPECT_FALSE(section.hasDownloadedModels());
    std::filesystem::create_directories(root / "home" / "Models" / "models--Qwen--Qwen3-Embedding-0.6B");
    EXPECT_TRUE(section.hasDownloadedModels());
    // The model is still on disk here; the switch alone turns the answer to false.
    section.useLocalModels = false;
    EXPECT_FALSE(section.hasDownloadedModels());
}

TEST(ProfileSection, OnlyBioGivenAndWrittenBack) {
    const auto document = decodeOk(R"({"profile":{"bio":"Trades SPY"}})");
    EXPECT_EQ(document.profile.bio, "Trades SPY");
    EXPECT_FALSE(document.profile.websiteURL || document.profile.localAvatarURL || document.profile.localAvatarImageData);
    const auto json = SettingsKitTests::encodedSection(document, "profile");
    // The text fields are written even when empty, and the three absent optionals are left out.
    EXPECT_EQ(json, nlohmann::json::parse(
                        R"({"bio":"Trades SPY","phone":"","location":"","localDisplayName":"","localEmail":""})"));
}

} // namespace
