/*
 * Pins the rules that hold for the document as a whole, using the interface sections as examples:
 * which input takes defaults, which input fails, what is written, and how equality and hashing
 * agree. Each test builds its own document or text, so the order of the tests does not matter.
 */
#include "DocumentTestSupport.h"

#include <limits>

namespace {

using SettingsKit::SettingsData;
using SettingsKitTests::decodeOk;
using SettingsKitTests::fails;

TEST(SettingsDocument, MissingKeysNullsAndEmptyObjectsTakeTheDefaults) {
    const SettingsData defaults;
    // The last text shows that unknown keys are ignored at the root and inside a section, so they
    // do not fail the document.
    for (const char* json : {"{}", R"({"general":{}})", R"({"general":null,"appearance":{"gradientAngle":null}})",
                             R"({"unknown":1,"general":{"alsoUnknown":"x"}})"}) {
        EXPECT_EQ(decodeOk(json), defaults) << json;
    }
    const auto angled = decodeOk(R"({"appearance":{"gradientAngle":90}})");
    EXPECT_EQ(angled.appearance.gradientAngle, 90.0);
    // Comparing with the defaults plus this one change proves that no other field moved.
    auto expected = defaults;
    expected.appearance.gradientAngle = 90;
    EXPECT_EQ(angled, expected);
}

TEST(SettingsDocument, PresentValuesOfTheWrongKindFailTheWholeDocument) {
    // One bad value anywhere is enough, even a single number in a list of texts. Nothing is
    // converted: 1 is no boolean and "yes" is not either. The last two texts are a root of the
    // wrong kind and JSON that breaks off.
    const char* cases[] = {
        R"({"github":{"autoFetchEnabled":"yes"}})",
        R"({"general":{"appearanceMode":"Dark"}})",
        R"({"general":{"appearanceMode":"sepia"}})",
        R"({"appearance":{"backgroundMode":"Solid Color"}})",
        R"({"appearance":{"interfaceScale":1.0}})",
        R"({"appearance":{"gradientColors":"#007AFF"}})",
        R"({"appearance":{"gradientColors":["#007AFF", 3]}})",
        R"({"appearance":{"backgroundImageData":"not base64!"}})",
        R"({"privacy":{"enableAnalytics":1}})",
        R"({"developer":[]})",
        R"({"mlxEnvironmentVariables":{"A":1}})",
        R"([])",
        R"({"general":)",
    };
    for (const char* json : cases) {
        EXPECT_TRUE(fails(json)) << json;
    }
}

TEST(SettingsDocument, EnvironmentVariablesAreReplacedWholeNotMerged) {
    EXPECT_EQ(SettingsData().mlxEnvironmentVariables.size(), 4u);
    EXPECT_EQ(SettingsData().mlxEnvironmentVariables.at("MODELS_BASE_PATH"), "~/Models");
    // An empty table is a present value, so it clears all four default variables instead of
    // bringing them back.
    EXPECT_TRUE(decodeOk(R"({"mlxEnvironmentVariables":{}})").mlxEnvironmentVariables.empty());
    const auto one = decodeOk(R"({"mlxEnvironmentVariables":{"HF_HOME":"~/hf"}})");
    EXPECT_EQ(one.mlxEnvironmentVariables, (SettingsData::EnvironmentVariables{{"HF_HOME", "~/hf"}}));
}

TEST(SettingsDocument, EncodingWritesEveryRootKeyAndLeavesOutAbsentOptionals) {
    SettingsData document;
    const auto json = nlohmann::json::parse(*SettingsKit::encodeSettings(document));
    EXPECT_EQ(json.size(), 17u);
    const auto& appearance = json.at("appearance");
    // Ten keys remain because the three optionals checked below are absent and are not written as
    // null.
    EXPECT_EQ(appearance.size(), 10u);
    for (const char* key : {"backgroundImagePath", "backgroundImageData", "selectedWallpaperId"}) {
        EXPECT_FALSE(appearance.contains(key)) << key;
    }
    document.appearance.selectedWallpaperId = "aurora";
    // Six bytes fill two groups of three, so the Base64 text has eight characters and no padding.
    document.appearance.backgroundImageData = SettingsKit::Base64Data(std::string("\x89PNG\r\n", 6));
    const auto text = SettingsKit::encodeSettings(document);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find(R"("backgroundImageData" : "iVBORw0K")"), std::string::npos);
    EXPECT_EQ(decodeOk(*text), document);
}

TEST(SettingsDocument, EnumerationsAndTheirTexts) {
    EXPECT_EQ(SettingsKit::scaleFactor(SettingsKit::InterfaceScale::large), 1.1);
    EXPECT_EQ(SettingsKit::scaleFactor(SettingsKit::InterfaceScale::small), 0.9);
    EXPECT_EQ(SettingsKit::iconName(SettingsKit::AppearanceMode::dark), "moon.fill");
    EXPECT_EQ(SettingsKit::displayName(SettingsKit::BackgroundMode::wallpaper), "System Wallpaper");
    EXPECT_EQ(decodeOk(R"({"general":{"appearanceMode":"light"}})").general.appearanceMode,
              SettingsKit::AppearanceMode::light);
}

TEST(SettingsDocument, EqualityAndHashCoverEverySection) {
    SettingsData a;
    SettingsData b;
    EXPECT_EQ(SettingsKit::hashValue(a), SettingsKit::hashValue(b));
    // A single flag in one section must be enough to change both the comparison and the hash.
    b.developer.verboseLogging = true;
    EXPECT_NE(a, b);
    EXPECT_NE(SettingsKit::hashValue(a), SettingsKit::hashValue(b));
    b = a;
    // 0.0 and -0.0 compare equal but differ in their bits, so a hash over the raw bits would break
    // the rule that equal documents hash alike.
    b.appearance.fontScale = -0.0;
    a.appearance.fontScale = 0.0;
    EXPECT_EQ(a, b);
    EXPECT_EQ(SettingsKit::hashValue(a), SettingsKit::hashValue(b));
}

TEST(SettingsDocument, RefusesToWriteNumbersThatAreNotFinite) {
    SettingsData document;
    // JSON has no form for NaN. The check and the encoder must both refuse it, since the store
    // relies on the check to turn down a change before it is saved.
    document.languageModel.temperature = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(SettingsKit::checkSettingsEncodable(document).has_value());
    const auto encoded = SettingsKit::encodeSettings(document);
    ASSERT_FALSE(encoded.has_value());
    // The error names the path from the root to the field.
    EXPECT_EQ(encoded.error().pathText(), "languageModel.temperature");
    // With a finite number the same document passes, so the temperature was the only obstacle.
    document.languageModel.temperature = 0.2;
    EXPECT_TRUE(SettingsKit::checkSettingsEncodable(document).has_value());
}

} // namespace
