// The settings file when processes end and when two processes keep the same
// folder, with a program of its own (SettingsStoreChild) that holds a store:
// a change still waiting for its interval reaches the file when the process is
// asked to end; a kill loses nothing older than the interval and leaves no
// lock behind; a second store never undoes the first one's changes; and a bad
// file that cannot be moved aside is never written over.
#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Document/SettingsCodec.h"

#include "platform/Clock/ManualClock.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;
using SettingsKit::Settings;
using SettingsKit::SettingsData;

// The program with a store on `folder`, and the test's hands on it.
class StoreProcess {
public:
    explicit StoreProcess(const QString& folder) {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(SETTINGS_STORE_CHILD), {folder});
    }
    ~StoreProcess() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Waits until the program has said `line` (a whole line).
    bool said(const QString& line) {
        return Testing::waitUntil([&] {
            m_output += QString::fromUtf8(m_process.readAllStandardOutput());
            return m_output.split(QLatin1Char('\n')).contains(line);
        }, 20s);
    }
    bool saidSomethingWith(const QString& text) {
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_output.contains(text);
    }
    // Sends a command and waits for its answer.
    bool command(const QString& line, const QString& answer) {
        m_process.write((line + QLatin1Char('\n')).toUtf8());
        return said(answer);
    }
    bool set(const QString& value) {
        return command(QStringLiteral("set ") + value, QStringLiteral("set ") + value);
    }
    void signal(int number) { ::kill(static_cast<pid_t>(m_process.processId()), number); }
    // Already ended (the event loop of a wait above may have seen it end), or
    // ends within the time.
    bool finished() { return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(20000); }
    QProcess& process() { return m_process; }
    const QString& output() const { return m_output; }

private:
    QProcess m_process;
    QString m_output;
};

class SettingsStoreProcesses : public ::testing::Test {
protected:
    QString folder() const { return temporary.filePath(QStringLiteral("Corvak")); }
    std::optional<std::string> repositoryOnDisk() const {
        QFile file(folder() + QStringLiteral("/settings.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        const QByteArray bytes = file.readAll();
        auto decoded = SettingsKit::decodeSettings(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        return decoded ? std::optional(decoded->github.defaultRepository) : std::nullopt;
    }
    std::unique_ptr<Settings> makeStore() {
        return std::make_unique<Settings>(folder(), clock, [this](const QString& line) { lines << line; });
    }
    static bool waitForWrites(const Settings& store, std::uint64_t count) {
        return Testing::waitUntil([&] { return store.completedWrites() >= count; });
    }

    Testing::TemporaryFolder temporary;
    Clock::ManualClock clock{*Clock::fromReferenceDateSeconds(750000000)};
    QStringList lines;
};

// A logout, a `kill` or Ctrl+C: the change still waiting for its window (the
// program's clock never lets the window end) reaches the file on the way out.
TEST_F(SettingsStoreProcesses, AChangeWaitingForItsWindowIsWrittenWhenTheProcessIsAskedToEnd) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(::strsignal(signal));
        const QString value = QStringLiteral("pending-%1").arg(signal);
        StoreProcess program(folder());
        ASSERT_TRUE(program.said(QStringLiteral("written 1"))) << program.output().toStdString();
        ASSERT_TRUE(program.set(value));
        EXPECT_NE(repositoryOnDisk(), value.toStdString());
        program.signal(signal);
        ASSERT_TRUE(program.finished());
        EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.process().exitCode(), 0);
        EXPECT_EQ(repositoryOnDisk(), value.toStdString());
    }
}

// A kill -9 runs no way out: a change older than the window is in the file,
// whole; one inside the window may be lost. No lock is left behind.
TEST_F(SettingsStoreProcesses, AKillLosesNothingOlderThanTheWindowAndLeavesNoLock) {
    {
        StoreProcess program(folder());
        ASSERT_TRUE(program.said(QStringLiteral("written 1"))) << program.output().toStdString();
        ASSERT_TRUE(program.set(QStringLiteral("older")));
        ASSERT_TRUE(program.command(QStringLiteral("advance %1").arg(std::chrono::duration_cast<std::chrono::milliseconds>(Settings::throttleInterval).count()),
                                    QStringLiteral("advanced")));
        ASSERT_TRUE(program.said(QStringLiteral("written 2"))) << program.output().toStdString();
        ASSERT_TRUE(program.set(QStringLiteral("newer")));
        program.process().kill();
        ASSERT_TRUE(program.finished());
        EXPECT_EQ(program.process().exitStatus(), QProcess::CrashExit);
    }
    EXPECT_EQ(repositoryOnDisk(), "older");

    auto store = makeStore();
    EXPECT_TRUE(store->savesChanges()) << lines.join(u'\n').toStdString();
    EXPECT_EQ(store->preferences().github.defaultRepository, "older");
    store->update([](SettingsData& d) { d.github.defaultRepository = "after the kill"; });
    store.reset();
    EXPECT_EQ(repositoryOnDisk(), "after the kill");
    EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
}

// Two stores of one folder: whichever came second reads the file but writes
// nothing, and says so; the first one's changes stay.
TEST_F(SettingsStoreProcesses, ASecondProcessNeverUndoesTheFirstsChanges) {
    {
        auto first = makeStore();
        ASSERT_TRUE(waitForWrites(*first, 1));
        first->update([](SettingsData& d) { d.github.defaultRepository = "mine"; });
        clock.advance(Settings::throttleInterval);
        ASSERT_TRUE(waitForWrites(*first, 2));
        ASSERT_EQ(repositoryOnDisk(), "mine");

        StoreProcess second(folder());
        ASSERT_TRUE(second.said(QStringLiteral("started")));
        ASSERT_TRUE(second.set(QStringLiteral("theirs")));
        ASSERT_TRUE(second.command(QStringLiteral("advance 5000"), QStringLiteral("advanced")));
        ASSERT_TRUE(second.command(QStringLiteral("quit"), QStringLiteral("ended")));
        ASSERT_TRUE(second.finished());
        EXPECT_TRUE(second.saidSomethingWith(QStringLiteral("is kept by another Corvak (process %1)")
                                                 .arg(QCoreApplication::applicationPid())))
            << second.output().toStdString();
        EXPECT_FALSE(second.saidSomethingWith(QStringLiteral("written"))) << second.output().toStdString();
        EXPECT_EQ(repositoryOnDisk(), "mine");

        first->update([](SettingsData& d) { d.github.defaultRepository = "mine again"; });
        clock.advance(Settings::throttleInterval);
        ASSERT_TRUE(waitForWrites(*first, 3));
        EXPECT_EQ(repositoryOnDisk(), "mine again");
        EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
    }

    // The other way round: the program keeps the folder, a store here comes second.
    StoreProcess first(folder());
    ASSERT_TRUE(first.said(QStringLiteral("started")));
    ASSERT_TRUE(first.set(QStringLiteral("theirs")));
    ASSERT_TRUE(first.command(QStringLiteral("advance 5000"), QStringLiteral("advanced")));
    ASSERT_TRUE(Testing::waitUntil([&] { return repositoryOnDisk() == "theirs"; }, 20s));
    auto second = makeStore();
    EXPECT_FALSE(second->savesChanges());
    EXPECT_EQ(second->preferences().github.defaultRepository, "theirs");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.front().contains(QStringLiteral("is kept by another Corvak (process %1)")
                                           .arg(first.process().processId())))
        << lines.front().toStdString();
    second->update([](SettingsData& d) { d.github.defaultRepository = "mine"; });
    clock.advance(std::chrono::seconds(5));
    second->saveNow();
    second->resetToDefaults();
    second.reset();
    EXPECT_EQ(repositoryOnDisk(), "theirs");
    EXPECT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
}

// A file that does not decode and cannot be moved aside: the name it would be
// kept under is too long for the file system, though the file itself and the
// writer's temporary file beside it are not. Nothing ever writes over it.
TEST_F(SettingsStoreProcesses, ABadFileThatCannotBeMovedAsideIsNeverOverwritten) {
    constexpr int pathLimit = 4095; // PATH_MAX less its terminating NUL
    const QString keptName = QStringLiteral("/settings.json.bad-20241007T132000Z");
    // The longest folder under which the kept name does not fit.
    QString deep = temporary.path();
    const int wanted = pathLimit - int(keptName.size()) + 1;
    while (deep.size() < wanted) {
        const int step = std::min<int>(200, wanted - int(deep.size()) - 1);
        ASSERT_GT(step, 0);
        deep += QLatin1Char('/') + QString(step, QLatin1Char('d'));
    }
    ASSERT_EQ(deep.size(), wanted);
    ASSERT_TRUE(QDir().mkpath(deep));
    const QByteArray bad = R"({"general":{"appearanceMode":"sepia"}})";
    {
        QFile file(deep + QStringLiteral("/settings.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bad), bad.size());
    }
    const auto contents = [&] {
        QFile file(deep + QStringLiteral("/settings.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };

    auto store = std::make_unique<Settings>(deep, clock, [this](const QString& line) { lines << line; });
    EXPECT_FALSE(store->savesChanges());
    EXPECT_EQ(store->preferences(), SettingsData());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.front().contains(QStringLiteral("nor moved aside"))) << lines.front().toStdString();
    store->update([](SettingsData& d) { d.github.defaultRepository = "changed"; });
    clock.advance(std::chrono::seconds(5));
    QCoreApplication::processEvents();
    store->saveNow();
    store->resetToDefaults();
    store->update([](SettingsData& d) { d.github.defaultRepository = "changed again"; });
    store.reset();
    EXPECT_EQ(contents(), bad);
    EXPECT_TRUE(QDir(deep).entryList({QStringLiteral("settings.json.bad-*")}, QDir::Files).isEmpty());

    // The same file in a folder where it can be moved aside is kept, and only then written.
    ASSERT_TRUE(temporary.writeFile(QStringLiteral("Corvak/settings.json"), bad));
    lines.clear();
    auto shallow = makeStore();
    EXPECT_TRUE(shallow->savesChanges());
    ASSERT_TRUE(waitForWrites(*shallow, 1));
    EXPECT_EQ(repositoryOnDisk(), "");
    EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("settings.json.bad-*")}, QDir::Files).size(), 1);
}

} // namespace
