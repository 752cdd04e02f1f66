// Model folders: a model is there when its folder holds its configuration and
// weights; display names; the embedding page's status from a real folder, its
// footers, and the folder choice stored as chosen.
#include "SettingsKit/SystemPages/EmbeddingModelSettingsPage.h"
#include "SettingsKit/SystemPages/LocalModelFiles.h"

#include "SettingsKit/Parts/SettingsText.h"

#include "SystemPagesTestSupport.h"

#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;
using namespace SystemPagesTests;
using PeloxComponents::ColorRole;

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(LocalModelFilesTest, AModelIsThereWhenItsFolderHoldsItsConfigurationAndWeights) {
    QTemporaryDir root;
    const auto at = [&](const char* name) { return root.filePath(QString::fromLatin1(name)); };
    touch(at("full/config.json"));
    touch(at("full/model.safetensors"));
    touch(at("gguf/config.json"));
    touch(at("gguf/q4.gguf"));
    touch(at("noweights/config.json"));
    touch(at("noconfig/model.safetensors"));
    QDir().mkpath(at("folderconfig/config.json"));
    touch(at("folderconfig/model.safetensors"));
    struct Case {
        const char* folder;
        bool holds;
    };
    for (const auto& c : std::vector<Case>{{"full", true}, {"gguf", true}, {"noweights", false}, {"noconfig", false},
                                           {"folderconfig", false}, {"missing", false}}) {
        EXPECT_EQ(folderHoldsModel(at(c.folder)), c.holds) << c.folder;
    }
    EXPECT_EQ(modelFolderState(root.path(), QStringLiteral("full")), ModelFolderState::ready);
    EXPECT_EQ(modelFolderState(root.path(), QStringLiteral("noweights")), ModelFolderState::empty);
    EXPECT_EQ(modelFolderState(at("nowhere"), QStringLiteral("full")), ModelFolderState::missing);
    EXPECT_EQ(modelFolderState(QString(), QStringLiteral("full")), ModelFolderState::missing);

    for (const auto& [identifier, name] : std::vector<std::pair<QString, QString>>{
             {"org/model", "model"}, {"a/b/c", "c"}, {"plain", "plain"}, {"ends/", ""}, {"", ""}}) {
        EXPECT_EQ(modelDisplayName(identifier), name) << identifier.toStdString();
    }
}

TEST(EmbeddingPageModelTest, TheStatusSaysWhetherTheFolderIsThereAndHoldsTheModel) {
    QTemporaryDir root;
    EmbeddingModelSettings settings;
    settings.localModelsPath = root.filePath(QStringLiteral("models")).toStdString();
    settings.embeddingModelId = "Qwen/qwen3-embedding-0.6b";
    EXPECT_EQ(embeddingModelStatus(settings).color, ColorRole::error);
    EXPECT_EQ(embeddingModelStatus(settings).text, QStringLiteral("Models folder not found"));
    QDir().mkpath(root.filePath(QStringLiteral("models")));
    EXPECT_EQ(embeddingModelStatus(settings).text, QStringLiteral("Embedding model not in the models folder"));
    touch(root.filePath(QStringLiteral("models/qwen3-embedding-0.6b/config.json")));
    touch(root.filePath(QStringLiteral("models/qwen3-embedding-0.6b/model.safetensors")));
    EXPECT_EQ(embeddingModelStatus(settings),
              (ModelStatusLine{"checkmark.circle.fill", ColorRole::success, "Embedding model ready"}));
    settings.useLocalModels = false;
    EXPECT_EQ(embeddingModelStatus(settings).text, QStringLiteral("Models are downloaded on first use"));
    EXPECT_EQ(modelStorageFooter(true),
              QStringLiteral("Models are loaded from your local directory. Faster startup, no downloads needed."));
    EXPECT_EQ(modelStorageFooter(false),
              QStringLiteral("Models are downloaded from HuggingFace on first use and cached locally."));
}

TEST(EmbeddingPageWidgetTest, ChoosingAFolderStoresItAsChosenAndTheSwitchHidesThePath) {
    FakeDesktop desktop;
    TestStore test;
    const QString chosen = desktop.root.filePath(QStringLiteral("my models"));
    int asked = 0;
    SystemServices services = SystemServices::shared();
    services.chooseFolder = [&](QWidget*, const QString& message) -> std::optional<QString> {
        ++asked;
        EXPECT_EQ(message, QStringLiteral("Select the folder containing your language models"));
        return chosen;
    };
    SystemServicesOverride chooser(services);
    EmbeddingModelSettingsPage page(test.store);
    page.resize(700, 900);
    page.show();
    auto* choose = page.findChild<QPushButton*>(QStringLiteral("chooseModelsFolder"));
    ASSERT_NE(choose, nullptr);
    choose->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(test.store.preferences().embeddingModel.localModelsPath, chosen.toStdString());
    ASSERT_TRUE(Testing::waitUntil([&] {
        auto* path = page.findChild<SettingsText*>(QStringLiteral("modelsPath"));
        return path && path->toolTip() == chosen;
    }));
    auto* toggle = page.findChild<QAbstractButton*>(QStringLiteral("switch.useLocalModels"));
    ASSERT_NE(toggle, nullptr);
    toggle->click();
    EXPECT_FALSE(test.store.preferences().embeddingModel.useLocalModels);
    ASSERT_TRUE(Testing::waitUntil([&] { return page.findChild<QPushButton*>(QStringLiteral("chooseModelsFolder")) == nullptr; }));
    EXPECT_EQ(test.store.preferences().embeddingModel.localModelsPath, chosen.toStdString());
}

} // namespace
