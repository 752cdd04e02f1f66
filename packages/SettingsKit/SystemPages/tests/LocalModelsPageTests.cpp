// The local models page: status looks and count line, and the wiring: a role
// picker stores its choice, a chosen folder is listed and scanned, "Remove"
// drops a folder, variables are added and removed.
#include "SettingsKit/SystemPages/LocalModelsSettingsPage.h"

#include "SettingsKit/Parts/SettingsText.h"

#include "SystemPagesTestSupport.h"

#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QComboBox>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;
using namespace SystemPagesTests;
using PeloxComponents::ColorRole;

TEST(LocalModelsPageModelTest, StatusLooksAndTheCountLine) {
    LocalModel model;
    model.isDownloaded = false;
    EXPECT_EQ(modelStatusLook(model), (ModelStatusLook{"Not Downloaded", ColorRole::error}));
    model.isDownloaded = true;
    struct Case {
        ModelStatus status;
        ModelStatusLook look;
    };
    for (const auto& c : std::vector<Case>{{ModelStatus::production, {"Production", ColorRole::success}},
                                           {ModelStatus::experimental, {"Available", ColorRole::info}},
                                           {ModelStatus::deprecated, {"Deprecated", ColorRole::warning}}}) {
        model.status = c.status;
        EXPECT_EQ(modelStatusLook(model), c.look);
    }
    EXPECT_EQ(modelCountLine(1, 9), QStringLiteral("Showing 1 of 9 models"));
    EXPECT_FALSE(modelCountLine(0, 9));
}

TEST(LocalModelsPageWidgetTest, PickersFoldersAndVariablesAreWiredToTheirOperations) {
    Testing::TemporarySettings preferences;
    FakeDesktop desktop;
    TestStore test;
    const QString chosen = desktop.root.filePath(QStringLiteral("models"));
    SystemServices services = SystemServices::shared();
    services.chooseFolder = [&](QWidget*, const QString&) -> std::optional<QString> { return chosen; };
    SystemServicesOverride chooser(services);

    LocalModelsSettingsPage page(test.store);
    page.resize(900, 1400);
    page.show();
    EXPECT_EQ(page.findChild<SettingsText*>(QStringLiteral("availableModels"))->text(), QStringLiteral("9 models"));
    EXPECT_EQ(page.findChildren<QWidget*>(QStringLiteral("modelPathRow")).size(), 2);

    auto* chat = page.findChild<QComboBox*>(QStringLiteral("rolePicker.chat"));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->currentText(), QStringLiteral("None"));
    const int mistral = chat->findData(QStringLiteral("mistral-7b-instruct"));
    ASSERT_GE(mistral, 0);
    EXPECT_TRUE(chat->itemText(mistral).endsWith(QStringLiteral("(Not Downloaded)")));
    chat->setCurrentIndex(mistral);
    Q_EMIT chat->activated(mistral);
    EXPECT_EQ(QSettings().value(QStringLiteral("selectedChatModel")).toString(), QStringLiteral("mistral-7b-instruct"));
    EXPECT_EQ(page.findChild<SettingsText*>(QStringLiteral("modelStatus.chat"))->text(), QStringLiteral("\u25CF Not Downloaded"));

    page.findChild<QPushButton*>(QStringLiteral("addModelPath"))->click();
    EXPECT_TRUE(page.state().isScanning());
    ASSERT_TRUE(Testing::waitUntil([&] { return !page.state().isScanning(); }));
    ASSERT_TRUE(Testing::waitUntil([&] { return page.findChildren<QWidget*>(QStringLiteral("modelPathRow")).size() == 3; }));

    auto rows = page.findChildren<QWidget*>(QStringLiteral("modelPathRow"));
    rows.front()->findChild<QPushButton*>(QStringLiteral("removePath"))->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return page.findChildren<QWidget*>(QStringLiteral("modelPathRow")).size() == 2; }));
    EXPECT_FALSE(page.state().customPaths(false).contains(QStringLiteral("~/Models")));

    page.findChild<QPushButton*>(QStringLiteral("addVariable"))->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return page.findChild<QWidget*>(QStringLiteral("variable.NEW_VARIABLE_1")) != nullptr; }));
    page.findChild<QWidget*>(QStringLiteral("variable.NEW_VARIABLE_1"))->findChild<QPushButton*>(QStringLiteral("removeVariable"))->click();
    EXPECT_FALSE(test.store.preferences().mlxEnvironmentVariables.contains("NEW_VARIABLE_1"));
}

} // namespace
