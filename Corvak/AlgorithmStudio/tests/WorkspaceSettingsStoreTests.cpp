// The workspace settings in the user's settings: defaults, the round trip,
// and the research checkout given by the environment when nothing is stored.
#include "AlgorithmStudioFixture.h"

#include "Corvak/AlgorithmStudio/WorkspaceSettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(WorkspaceSettingsStoreTests, StoredSettingsComeBackAndTheEnvironmentOnlyFillsAnEmptyStore) {
    Testing::TemporarySettings scope;
    qputenv(Corvak::researchCheckoutVariable, AlgorithmStudioTest::checkoutPath().toUtf8());
    const auto fromEnvironment = Corvak::loadWorkspaceSettings();
    EXPECT_EQ(fromEnvironment.algorithmsRepositoryPath, AlgorithmStudioTest::checkoutPath().toStdString());
    EXPECT_EQ(fromEnvironment.defaultWorkingDirectoryPath, fromEnvironment.algorithmsRepositoryPath);
    EXPECT_EQ(fromEnvironment.claudeExecutablePath, "claude");

    auto edited = fromEnvironment;
    edited.algorithmsRepositoryPath = "/elsewhere";
    edited.environmentFilePath = "/e/.env";
    Corvak::storeWorkspaceSettings(edited);
    EXPECT_TRUE(QSettings().value(Corvak::workspaceSettingsKey).toByteArray().startsWith("{\"algorithmsRepositoryPath\""));
    EXPECT_EQ(Corvak::loadWorkspaceSettings(), edited);
    qunsetenv(Corvak::researchCheckoutVariable);
}

TEST(WorkspaceSettingsStoreTests, RunArtifactsGoToTheUsersDataFolderByDefault) {
    Testing::TemporarySettings scope;
    const QByteArray saved = qgetenv(Corvak::researchCheckoutVariable);
    qunsetenv(Corvak::researchCheckoutVariable);
    const auto defaults = Corvak::loadWorkspaceSettings();
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    EXPECT_EQ(defaults.artifactRootPath, QDir(dataFolder).filePath(QStringLiteral("Corvak/AlgorithmStudio")).toStdString());
    EXPECT_EQ(defaults.algorithmsRepositoryPath, QDir::home().filePath(QStringLiteral("Corvak-Research")).toStdString());

    // The demonstration's checkout changes the checkout, not where artifacts go.
    qputenv(Corvak::researchCheckoutVariable, AlgorithmStudioTest::checkoutPath().toUtf8());
    EXPECT_EQ(Corvak::loadWorkspaceSettings().artifactRootPath, defaults.artifactRootPath);
    if (saved.isNull()) {
        qunsetenv(Corvak::researchCheckoutVariable);
    } else {
        qputenv(Corvak::researchCheckoutVariable, saved);
    }
}

} // namespace
