#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Document/SettingsCodec.h"

#include "platform/Clock/ManualClock.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace {

using SettingsKit::Settings;
using SettingsKit::SettingsData;

class SettingsStore : public ::testing::Test {
protected:
    std::unique_ptr<Settings> makeStore() {
        auto store = std::make_unique<Settings>(folder(), clock, [this](const QString& line) { lines << line; });
        return store;
    }
    QString folder() const { return temporary.filePath(QStringLiteral("Corvak")); }
    QString file() const { return folder() + QStringLiteral("/settings.json"); }
    std::optional<SettingsData> onDisk() const {
        QFile f(file());
        if (!f.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        const QByteArray bytes = f.readAll();
        auto decoded = SettingsKit::decodeSettings(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        return decoded ? std::optional(*decoded) : std::nullopt;
    }
    static bool waitForWrites(const Settings& store, std::uint64_t count) {
        return Testing::waitUntil([&] { return store.completedWrites() >= count; });
    }

    Testing::TemporaryFolder temporary;
    Clock::ManualClock clock{*Clock::fromReferenceDateSeconds(750000000)};
    QStringList lines;
};

TEST_F(SettingsStore, NoFileMakesThePrivateFolderAndWritesTheDefaults) {
    auto store = makeStore();
    EXPECT_TRUE(QDir(folder()).exists());
    EXPECT_EQ(store->preferences(), SettingsData());
    ASSERT_TRUE(waitForWrites(*store, 1));
    EXPECT_EQ(onDisk(), SettingsData());
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(file().toStdString()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder().toStdString()).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(SettingsStore, ABurstIsOneWriteCarryingTheLastValue) {
    auto store = makeStore();
    ASSERT_TRUE(waitForWrites(*store, 1));
    for (int i = 1; i <= 10; ++i) {
        store->update([i](SettingsData& d) { d.github.defaultRepository = "repo-" + std::to_string(i); });
        clock.advance(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(store->completedWrites(), 1u);
    clock.advance(std::chrono::milliseconds(1000));
    ASSERT_TRUE(waitForWrites(*store, 2));
    ASSERT_TRUE(onDisk().has_value());
    EXPECT_EQ(onDisk()->github.defaultRepository, "repo-10");
    clock.advance(std::chrono::seconds(5));
    QCoreApplication::processEvents();
    EXPECT_EQ(store->completedWrites(), 2u);

    // After a quiet spell the next change is written at once.
    store->update([](SettingsData& d) { d.github.defaultRepository = "later"; });
    ASSERT_TRUE(waitForWrites(*store, 3));
    EXPECT_EQ(onDisk()->github.defaultRepository, "later");
}

TEST_F(SettingsStore, AChangeStillWaitingIsWrittenWhenTheStoreGoesOrTheApplicationQuits) {
    auto store = makeStore();
    ASSERT_TRUE(waitForWrites(*store, 1));
    store->update([](SettingsData& d) { d.privacy.enableAnalytics = true; });
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    ASSERT_TRUE(onDisk().has_value());
    EXPECT_TRUE(onDisk()->privacy.enableAnalytics);

    store->update([](SettingsData& d) { d.developer.verboseLogging = true; });
    store.reset();
    ASSERT_TRUE(onDisk().has_value());
    EXPECT_TRUE(onDisk()->developer.verboseLogging);
}

TEST_F(SettingsStore, AFileThatDoesNotDecodeIsKeptAsideAndTheDefaultsAreUsed) {
    const QByteArray bad = R"({"general":{"appearanceMode":"sepia"},"github":{"defaultRepository":"mine"}})";
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(temporary.writeFile(QStringLiteral("Corvak/settings.json"), bad));

    auto store = makeStore();
    EXPECT_EQ(store->preferences(), SettingsData());
    const QStringList aside = QDir(folder()).entryList({QStringLiteral("settings.json.bad-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(aside.front(), QStringLiteral("settings.json.bad-20241007T132000Z"));
    EXPECT_EQ(temporary.readFile(QStringLiteral("Corvak/") + aside.front()), bad);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.front().contains(aside.front()));
    ASSERT_TRUE(waitForWrites(*store, 1));
    EXPECT_EQ(onDisk(), SettingsData());
}

TEST_F(SettingsStore, AValueThatCannotBeWrittenIsRefusedAndLaterChangesStillSave) {
    auto store = makeStore();
    ASSERT_TRUE(waitForWrites(*store, 1));
    const bool accepted =
        store->update([](SettingsData& d) { d.aiModels.extractionConfidenceThreshold = std::numeric_limits<double>::infinity(); });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(store->preferences().aiModels.extractionConfidenceThreshold, 0.7);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.front().contains(QStringLiteral("aiModels.extractionConfidenceThreshold")));

    store->update([](SettingsData& d) { d.tts.speechRate = 0.8; });
    clock.advance(Settings::throttleInterval);
    ASSERT_TRUE(waitForWrites(*store, 2));
    EXPECT_EQ(onDisk()->tts.speechRate, 0.8);
}

TEST_F(SettingsStore, ResetWritesTheDefaultsAtOnce) {
    auto store = makeStore();
    ASSERT_TRUE(waitForWrites(*store, 1));
    store->update([](SettingsData& d) { d.general.launchAtLogin = true; });
    store->resetToDefaults();
    EXPECT_EQ(store->preferences(), SettingsData());
    EXPECT_EQ(onDisk(), SettingsData());
}

TEST_F(SettingsStore, AFieldReadsWritesAndHearsOnlyItsOwnChanges) {
    auto store = makeStore();
    auto theme = SettingsKit::settingsField(*store, [](SettingsData& d) -> auto& { return d.appearance.selectedThemeId; });
    EXPECT_EQ(theme.value(), "universal-default");
    QObject context;
    QStringList heard;
    theme.onChanged(&context, [&](const std::string& value) { heard << QString::fromStdString(value); });
    store->update([](SettingsData& d) { d.general.showInMenuBar = true; });
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(theme.set("midnight"));
    EXPECT_EQ(heard, QStringList{QStringLiteral("midnight")});
    EXPECT_EQ(store->preferences().appearance.selectedThemeId, "midnight");

    auto rate = SettingsKit::settingsField(*store, [](SettingsData& d) -> auto& { return d.tts.speechRate; });
    EXPECT_FALSE(rate.set(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(rate.value(), 0.5);
}

} // namespace
