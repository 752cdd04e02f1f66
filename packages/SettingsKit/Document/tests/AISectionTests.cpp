/*
 * Runs small JSON texts through the real codec to pin how the data, model, vector index, tts and
 * task matching sections are read and written. Tables of texts settle what is accepted, then one
 * mixed document shows the resulting values.
 */
#include "DocumentTestSupport.h"

#include <algorithm>

namespace {

using SettingsKit::SettingsData;
using SettingsKitTests::decodeOk;
using SettingsKitTests::fails;

TEST(AISections, WholeNumbersForIntegersAnyNumberForDoublesExactRawValues) {
    struct Case {
        const char* json;
        bool ok;
    };
    // 14.0 is whole and passes for an integer field; 7.5 is not whole, and 1e30 is whole but
    // beyond the range of an integer. Enumeration texts must match letter for letter, so "csv"
    // passes and "CSV" fails.
    const Case cases[] = {
        {R"({"data":{"autoBackupIntervalDays":7.5}})", false},
        {R"({"data":{"autoBackupIntervalDays":14.0}})", true},
        {R"({"data":{"autoBackupIntervalDays":null}})", true},
        {R"({"data":{"autoBackupIntervalDays":1e30}})", false},
        {R"({"data":{"cacheSizeMB":250}})", true},
        {R"({"data":{"preferredExportFormat":"csv"}})", true},
        {R"({"data":{"preferredExportFormat":"CSV"}})", false},
        {R"({"aiModels":{"selectedTier":"local_on_device"}})", true},
        {R"({"aiModels":{"selectedTier":"localOnDevice"}})", false},
        {R"({"languageModel":{"provider":"mlxLocal"}})", false},
        {R"({"vectorIndex":{"embeddingTier":"onDeviceMLX"}})", false},
        {R"({"vectorIndex":{"chunkTargetLength":"1400"}})", false},
        {R"({"tts":{"voiceAssignments":[]}})", false},
        {R"({"taskMatching":{"classificationSystemPrompt":""}})", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!fails(c.json), c.ok) << c.json;
    }
    const auto document = decodeOk(R"({"data":{"cacheSizeMB":250,"autoBackupIntervalDays":null},
        "languageModel":{"provider":"apple_intelligence"},"vectorIndex":{"embeddingTier":"on_device_nl"},
        "taskMatching":{"classificationSystemPrompt":""}})");
    // The text holds the integer 250, which a double field takes as 250.0; the null beside it
    // yields the default of 7.
    EXPECT_EQ(document.data.cacheSizeMB, 250.0);
    EXPECT_EQ(document.data.autoBackupIntervalDays, 7);
    EXPECT_EQ(document.languageModel.provider, SettingsKit::LanguageModelProvider::appleIntelligence);
    EXPECT_EQ(document.languageModel.maxTokens, 2048);
    EXPECT_EQ(SettingsKit::dimensions(document.vectorIndex.embeddingTier), 768);
    EXPECT_EQ(document.vectorIndex.debounceIntervalMs, 200);
    // An empty text is a present value and stays empty; only the prompt left out of the JSON gets
    // its default.
    EXPECT_EQ(document.taskMatching.classificationSystemPrompt, "");
    EXPECT_EQ(document.taskMatching.classificationUserPrompt, SettingsKit::defaultClassificationUserPrompt());
}

TEST(AISections, DefaultPromptsAndWrittenKeys) {
    const auto user = SettingsKit::defaultClassificationUserPrompt();
    // The sizes and the count of line breaks pin the prompt texts, so any rewording has to change
    // these numbers too.
    EXPECT_EQ(user.size(), 231u);
    EXPECT_EQ(std::count(user.begin(), user.end(), '\n'), 11);
    EXPECT_EQ(SettingsKit::defaultClassificationSystemPrompt().size(), 154u);
    for (const char* placeholder : {"{task}", "{description}", "{projects}", "{context}", "{currentMatch}",
                                    "{confidence}"}) {
        EXPECT_NE(user.find(placeholder), std::string::npos) << placeholder;
    }
    const auto data = SettingsKitTests::encodedSection(SettingsData(), "data");
    // Eleven counts only the keys written by default; the absent timestamp is not among them.
    EXPECT_EQ(data.size(), 11u);
    EXPECT_FALSE(data.contains("lastBackupTimestamp"));

    const auto tts = decodeOk(R"({"tts":{"selectedCustomVoiceName":null,"voiceAssignments":{}}})");
    const auto json = SettingsKitTests::encodedSection(tts, "tts");
    // A null optional reads as absent and vanishes on writing, while an empty table is still
    // written as {}.
    EXPECT_FALSE(json.contains("selectedCustomVoiceName"));
    EXPECT_TRUE(json.at("voiceAssignments").is_object() && json.at("voiceAssignments").empty());
}

} // namespace
