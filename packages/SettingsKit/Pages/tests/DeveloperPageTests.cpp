// The language-server list (its JSON form, its store, a stored value that does
// not decode and is kept aside, the add rule) and the developer page's wiring:
// a switch writes its one field, the add sheet adds a server chosen through
// the file dialog, "Open" hands the configuration file's address over, and the
// developer surfaces list opens a surface.
#include "PageTestSupport.h"

#include "SettingsKit/Pages/DeveloperSettingsPage.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"

#include "SettingsKit/Parts/SettingsRows.h"

#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace SettingsKit;
using namespace SettingsKitPagesTests;

const QUuid first(QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"));
const QUuid second(QStringLiteral("{7A1B2C3D-0000-4000-8000-000000000002}"));

TEST(LanguageServers, TheListIsCompactJSONInListOrder) {
    const std::vector<LanguageServerEntry> entries{{first, QStringLiteral("Swift"), QStringLiteral("/usr/bin/sourcekit-lsp")},
                                                   {second, QStringLiteral("C++"), QStringLiteral("clangd --log=verbose; rm -rf ~")}};
    const QByteArray json = encodeLanguageServers(entries);
    EXPECT_EQ(json, QByteArray("[{\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",\"language\":\"Swift\","
                               "\"path\":\"/usr/bin/sourcekit-lsp\"},{\"id\":\"7A1B2C3D-0000-4000-8000-000000000002\","
                               "\"language\":\"C++\",\"path\":\"clangd --log=verbose; rm -rf ~\"}]"));
    EXPECT_EQ(decodeLanguageServers(json), entries);
    EXPECT_EQ(encodeLanguageServers({}), QByteArray("[]"));
    EXPECT_EQ(decodeLanguageServers(R"([{"id":"6f9619ff-8b86-d011-b42d-00c04fc964ff","language":"a","path":"b","x":1}])")
                  ->front().id,
              first)
        << "other members are ignored";
    for (const char* bad : {"{}", "[1]", R"([{"id":"x","language":"a","path":"b"}])",
                            R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","language":"a"}])",
                            R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","language":1,"path":"b"}])",
                            R"([{"id":"{6F9619FF-8B86-D011-B42D-00C04FC964FF}","language":"a","path":"b"}])", "not json"}) {
        EXPECT_FALSE(decodeLanguageServers(bad).has_value()) << bad;
    }
}

TEST(LanguageServers, TheAddRuleCountsSpacesAndRemovalGoesById) {
    LanguageServerListState state;
    EXPECT_FALSE(state.canAdd());
    state.newLanguage = QStringLiteral(" ");
    EXPECT_FALSE(state.canAdd());
    state.newServerPath = QStringLiteral(" ");
    EXPECT_TRUE(state.canAdd());
    state.newLanguage = QStringLiteral("Go");
    state.newServerPath = QStringLiteral("/usr/bin/gopls");
    state.showingAddServer = true;
    state.addServer(first);
    state.newLanguage = QStringLiteral("Go");
    state.newServerPath = QStringLiteral("/usr/bin/gopls");
    state.addServer(second);
    EXPECT_FALSE(state.showingAddServer);
    EXPECT_TRUE(state.newLanguage.isEmpty() && state.newServerPath.isEmpty());
    state.removeServer(first);
    ASSERT_EQ(state.entries.size(), 1u);
    EXPECT_EQ(state.entries[0].id, second);
}

TEST(LanguageServers, AStoredListThatDoesNotDecodeIsKeptAside) {
    Testing::TemporarySettings temporary;
    QSettings settings;
    LanguageServerStore store(&settings);
    EXPECT_FALSE(store.load().has_value());
    settings.setValue(LanguageServerStore::key(), QByteArray("[{\"id\":\"broken\"}]"));
    EXPECT_FALSE(store.load().has_value());
    const auto aside = store.setAsideKeys();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(settings.value(aside[0]).toByteArray(), QByteArray("[{\"id\":\"broken\"}]"));
    store.save({{first, QStringLiteral("Rust"), QStringLiteral("rust-analyzer")}});
    EXPECT_EQ(store.load()->size(), 1u);
    EXPECT_EQ(settings.value(aside[0]).toByteArray(), QByteArray("[{\"id\":\"broken\"}]")) << "never overwritten";
}

class DeveloperPageTest : public ::testing::Test {
protected:
    DeveloperPageTest() {
        services.chooseFile = files.chooser();
        services.openURL = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        services.languageServers = LanguageServerStore(&qsettings);
        services.cacheFolders = {cache.path()};
        services.newID = [this] { return ids.at(next++); };
    }

    Testing::TemporarySettings temporary;
    QSettings qsettings;
    StoreFixture settings;
    Testing::TemporaryFolder cache;
    ScriptedChooser files;
    std::vector<QUrl> opened;
    std::vector<QUuid> ids{first, second};
    std::size_t next = 0;
    DeveloperPageServices services;
};

TEST_F(DeveloperPageTest, TheSheetAddsAServerChosenInTheFileDialog) {
    DeveloperSettingsPage page(settings.store, services);
    page.show();
    EXPECT_NE(page.findChild<QLabel*>(QStringLiteral("noLanguageServers")), nullptr);
    page.findChild<QPushButton*>(QStringLiteral("addLanguageServer"))->click();
    auto* sheet = page.addServerSheet();
    ASSERT_TRUE(sheet->isVisible());
    auto* add = sheet->findChild<QPushButton*>(QStringLiteral("confirmAddServer"));
    EXPECT_FALSE(add->isEnabled());
    auto* language = sheet->findChild<QLineEdit*>(QStringLiteral("newLanguage"));
    language->setText(QStringLiteral("Python"));
    emit language->textEdited(language->text());
    files.answers = {QStringLiteral("/opt/servers/pylsp")};
    sheet->findChild<QPushButton*>(QStringLiteral("browseServerBinary"))->click();
    EXPECT_EQ(files.requests.back().acceptTitle, QStringLiteral("Select Binary"));
    EXPECT_EQ(sheet->findChild<QLineEdit*>(QStringLiteral("newServerPath"))->text(), QStringLiteral("/opt/servers/pylsp"));
    ASSERT_TRUE(add->isEnabled());
    add->click();
    EXPECT_FALSE(sheet->isVisible());
    ASSERT_EQ(page.languageServers().entries.size(), 1u);
    EXPECT_EQ(qsettings.value(LanguageServerStore::key()).toByteArray(),
              encodeLanguageServers({{first, QStringLiteral("Python"), QStringLiteral("/opt/servers/pylsp")}}));
    EXPECT_TRUE(language->text().isEmpty());

    page.removeServer(first);
    EXPECT_EQ(qsettings.value(LanguageServerStore::key()).toByteArray(), QByteArray("[]"));
}

TEST_F(DeveloperPageTest, ASwitchWritesItsFieldAndOpenHandsTheAddressOver) {
    DeveloperSettingsPage page(settings.store, services);
    page.findChild<QAbstractButton*>(QStringLiteral("verboseLoggingSwitch"))->click();
    const auto& developer = settings.store.preferences().developer;
    EXPECT_TRUE(developer.verboseLogging);
    EXPECT_FALSE(developer.debugModeEnabled || developer.showPerformanceMetrics || developer.experimentalFeaturesEnabled);
    EXPECT_EQ(page.findChild<QLineEdit*>(QStringLiteral("cacheSizeField"))->text(), QStringLiteral("256"));

    // The configuration row opens the settings document the page writes, and
    // no row names a folder nothing writes.
    page.findChild<QPushButton*>(QStringLiteral("openConfigurationFile"))->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(settings.store.filePath()));
    EXPECT_EQ(page.findChild<QPushButton*>(QStringLiteral("openLogsDirectory")), nullptr);
    const std::pair<const char*, const char*> paths[] = {
        {"/home/ada/.local/share/Corvak/settings.json", "~/.local/share/Corvak/settings.json"},
        {"/home/ada", "~"},
        {"/home/adam/x", "/home/adam/x"},
        {"/etc/~x", "/etc/~x"},
    };
    for (const auto& [path, shown] : paths) {
        EXPECT_EQ(homeAbbreviated(QString::fromLatin1(path), QStringLiteral("/home/ada")), QString::fromLatin1(shown));
    }

    page.findChild<QPushButton*>(QStringLiteral("clearAllCaches"))->click();
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("clearCachesStatus"))->text(), QStringLiteral("Caches cleared"));
}

TEST_F(DeveloperPageTest, OtherCodeAddsSurfacesThatThePageOpens) {
    int made = 0;
    addDeveloperSurface({QStringLiteral("test.surface"), QStringLiteral("Test Surface"), QStringLiteral("For the test"),
                         QStringLiteral("terminal"), [&](QWidget* parent) {
                             ++made;
                             return new QLabel(QStringLiteral("surface"), parent);
                         }});
    QWidget* told = nullptr;
    addDeveloperSurface({QStringLiteral("test.surface"), QStringLiteral("Test Surface"), QStringLiteral("Replaced"),
                         QStringLiteral("terminal"),
                         [&](QWidget* parent) {
                             made += 10;
                             return new QLabel(QStringLiteral("surface"), parent);
                         },
                         [&](QWidget* window) { told = window; }});
    EXPECT_EQ(std::count_if(developerSurfaces().begin(), developerSurfaces().end(),
                            [](const auto& s) { return s.id == QStringLiteral("test.surface"); }),
              1);
    DeveloperSettingsPage page(settings.store, services);
    auto* row = page.findChild<SettingsActionRow*>(QStringLiteral("developerSurface-test.surface"));
    ASSERT_NE(row, nullptr);
    row->trigger();
    EXPECT_EQ(made, 10);
    auto* window = page.findChild<QDialog*>(QStringLiteral("developerSurfaceWindow"));
    ASSERT_NE(window, nullptr);
    // The surface's owner is told of the window it is in, so it can close it.
    EXPECT_EQ(told, window);
    EXPECT_NE(window->findChild<QLabel*>(), nullptr);
    // The platform's Close keys close the surface's window.
    const QPointer<QDialog> opened(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QTest::keySequence(window, QKeySequence::Close);
    EXPECT_TRUE(Testing::waitUntil([&] { return opened.isNull() || !opened->isVisible(); }));
    removeDeveloperSurface(QStringLiteral("test.surface"));
    EXPECT_TRUE(std::none_of(developerSurfaces().begin(), developerSurfaces().end(),
                             [](const auto& s) { return s.id == QStringLiteral("test.surface"); }));
}

} // namespace
