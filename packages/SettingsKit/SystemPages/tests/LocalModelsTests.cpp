// The local model data: the catalogue, the filters and role lists, presence
// read from real folders, the stored selections, folder lists and scan time,
// and the environment variables with the first unused new name.
#include "SettingsKit/SystemPages/LocalModels.h"

#include "SystemPagesTestSupport.h"

#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;
using namespace SystemPagesTests;

QStringList namesOf(const std::vector<LocalModel>& models) {
    QStringList names;
    for (const auto& model : models) {
        names << model.displayName;
    }
    return names;
}

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(LocalModelCatalogueTest, FiltersApplyInTurnAndRolesListTheirTypeWhateverTheFilters) {
    const auto& catalogue = builtInModelCatalogue();
    ASSERT_EQ(catalogue.size(), 9u);
    struct Case {
        ModelFilter filter;
        QStringList names;
    };
    const std::vector<Case> cases{
        {{QStringLiteral("qwen"), std::nullopt, false}, {"Qwen2.5 Coder 1.5B", "Qwen 2.5 Math 7B"}},
        {{QStringLiteral("EMBED"), std::nullopt, false}, {"Nomic Embed Text v1.5", "BGE Large EN v1.5"}},
        {{QString(), ModelType::reasoning, true}, {"Qwen 2.5 Math 7B"}},
        {{QString(), ModelType::embedding, true}, {"Nomic Embed Text v1.5"}},
        {{QStringLiteral("zzz"), std::nullopt, false}, {}},
        {{QStringLiteral("-7b"), std::nullopt, false},
         {"Mistral 7B Instruct", "CodeLlama 7B", "Qwen 2.5 Math 7B", "DeepSeek Math 7B"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(namesOf(filteredModels(catalogue, c.filter)), c.names) << c.filter.searchText.toStdString();
    }
    EXPECT_EQ(namesOf(modelsForRole(catalogue, ModelRole::chat)),
              (QStringList{"Llama 3.2 1B Instruct", "Llama 3.2 3B Instruct", "Mistral 7B Instruct"}));
    QStringList keys;
    for (const auto role : allModelRoles()) {
        keys << roleSelectionKey(role) + QLatin1Char('=') + roleLabel(role);
    }
    EXPECT_EQ(keys, (QStringList{"selectedChatModel=Chat", "selectedCodeModel=Code", "selectedEmbeddingModel=Embedding",
                                 "selectedReasoningModel=Reasoning"}));
    EXPECT_EQ(modelTypeFromRawValue(QStringLiteral("codeGeneration")), ModelType::codeGeneration);
    EXPECT_FALSE(modelTypeFromRawValue(QStringLiteral("Embedding")));
}

TEST(LocalModelCatalogueTest, AModelIsPresentWhenAModelFolderHoldsItsFiles) {
    QTemporaryDir root;
    touch(root.filePath(QStringLiteral("b/codellama-7b/config.json")));
    touch(root.filePath(QStringLiteral("b/codellama-7b/weights.safetensors")));
    touch(root.filePath(QStringLiteral("a/mistral-7b-instruct/config.json")));
    const auto models = withPresence(builtInModelCatalogue(), {root.filePath(QStringLiteral("a")), root.filePath(QStringLiteral("b"))});
    QStringList present;
    for (const auto& model : models) {
        if (model.isDownloaded) {
            present << model.id;
        }
    }
    EXPECT_EQ(present, QStringList{QStringLiteral("codellama-7b")});
}

TEST(EnvironmentVariableTest, ANewVariableTakesTheFirstUnusedNameAndNamesSortCaseSensitively) {
    SettingsData::EnvironmentVariables variables{{"b", "1"}, {"A", "2"}, {"NEW_VARIABLE_2", "x"}};
    EXPECT_EQ(nextVariableName(variables), "NEW_VARIABLE_1");
    variables["NEW_VARIABLE_1"] = "y";
    EXPECT_EQ(nextVariableName(variables), "NEW_VARIABLE_3");
    EXPECT_EQ(nextVariableName({}), "NEW_VARIABLE_1");
    EXPECT_EQ(sortedEnvironmentKeys(variables), (std::vector<std::string>{"A", "NEW_VARIABLE_1", "NEW_VARIABLE_2", "b"}));
}

TEST(LocalModelsStateTest, StoresSelectionsFolderListsAndTheScanTimeUnderTheirKeys) {
    Testing::TemporarySettings preferences;
    FakeDesktop desktop;
    TestStore test;
    LocalModelsState state(test.store);
    state.load();
    EXPECT_EQ(state.customPaths(false), LocalModelsState::defaultModelPaths);
    EXPECT_EQ(state.customPaths(true), LocalModelsState::defaultAdapterPaths);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("MLXCustomModelPaths")));
    EXPECT_FALSE(state.lastScanDate());

    state.setSelectedModelID(ModelRole::reasoning, QStringLiteral("deepseek-math-7b"));
    EXPECT_EQ(QSettings().value(QStringLiteral("selectedReasoningModel")).toString(), QStringLiteral("deepseek-math-7b"));
    ASSERT_TRUE(state.selectedModel(ModelRole::reasoning));
    EXPECT_EQ(state.selectedModel(ModelRole::reasoning)->status, ModelStatus::experimental);
    state.setSelectedModelID(ModelRole::reasoning, std::nullopt);
    EXPECT_EQ(QSettings().value(QStringLiteral("selectedReasoningModel")).toString(), QString());
    EXPECT_FALSE(state.selectedModelID(ModelRole::reasoning));

    // A model folder that holds a model makes it present after the scan the add starts.
    const QString folder = desktop.root.filePath(QStringLiteral("models"));
    touch(folder + QStringLiteral("/bge-large-en-v1.5/config.json"));
    touch(folder + QStringLiteral("/bge-large-en-v1.5/model.safetensors"));
    state.addCustomPath(folder, false);
    EXPECT_TRUE(state.isScanning());
    ASSERT_TRUE(Testing::waitUntil([&] { return !state.isScanning(); }));
    ASSERT_TRUE(state.lastScanDate());
    EXPECT_TRUE(filteredModels(state.availableModels(), {QStringLiteral("bge"), std::nullopt, true}).size() == 1);
    state.addCustomPath(folder, false);
    EXPECT_EQ(state.customPaths(false).count(folder), 1);
    ASSERT_TRUE(Testing::waitUntil([&] { return !state.isScanning(); }));

    for (const auto& path : LocalModelsState::defaultModelPaths) {
        state.removeCustomPath(path, false);
    }
    state.removeCustomPath(folder, false);
    LocalModelsState reopened(test.store);
    reopened.load();
    EXPECT_TRUE(reopened.customPaths(false).isEmpty());
    EXPECT_EQ(reopened.lastScanDate(), state.lastScanDate());

    state.openPath(QStringLiteral("~/Models"));
    ASSERT_EQ(desktop.opened->size(), 1u);
    EXPECT_EQ(desktop.opened->front(), QUrl::fromLocalFile(QDir::homePath() + QStringLiteral("/Models")));

    const auto before = state.environmentVariables().size();
    state.addEnvironmentVariable();
    EXPECT_EQ(state.environmentVariables().size(), before + 1);
    EXPECT_EQ(state.environmentVariables().at("NEW_VARIABLE_1"), "~/path/to/value");
    state.removeEnvironmentVariable("NEW_VARIABLE_1");
    EXPECT_EQ(state.environmentVariables().size(), before);

    testing::internal::CaptureStdout();
    state.clearModelCache();
    state.scanForAdapters();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Clearing model cache...\nScanning for adapters...\n");
}

} // namespace
