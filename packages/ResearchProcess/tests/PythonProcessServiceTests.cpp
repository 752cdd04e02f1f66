// Runs small /bin/sh scripts through the service: the child's argument
// vector, the three environment layers, both log files (owner-only, with
// secrets redacted as they are written), failures before the start,
// termination, and the stop of running children when the application quits
// or is killed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <signal.h>
#include <sys/stat.h>

#include <qcoro/qcorotask.h>

#include "ResearchProcess/PythonProcessService.h"
#include "testing/WaitUntil.h"

// Readable log contents in test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}
QT_END_NAMESPACE

namespace ResearchProcess {
namespace {

// Gives each test a fresh temporary folder and its own service. The folder is declared first, so
// it is destroyed last and still exists while the service is torn down.
class PythonProcessServiceTests : public testing::Test {
protected:
    // Overwrites a file of the same name. A script launched by its path needs the executable flag,
    // because the system starts it directly through its "#!" line.
    QString write(const QString& name, const QByteArray& contents, bool executable = false) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        if (executable) file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // The marker for a file that cannot be opened keeps an absent log apart from an empty one, a
    // difference the emptied-logs test relies on.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The child works in the temporary folder, so relative names in scripts land there. The output
    // folder out/run does not exist before the first launch, and tests add secrets, an environment
    // file or a log stem to the returned request.
    PythonProcessLaunchRequest request(const QString& program, const QStringList& arguments) {
        return {program, arguments, dir.path(), dir.filePath(QStringLiteral("out/run")), std::nullopt, {}, std::nullopt};
    }

    QTemporaryDir dir;
    PythonProcessService service;
};

TEST_F(PythonProcessServiceTests, ChildGetsItsArgumentsAndLayeredEnvironmentAndWritesBothLogs) {
    // Brackets around each argument make an empty one visible, and the exit code 3 cannot be
    // mistaken for success or for a signal.
    const QString script = write(QStringLiteral("show.sh"),
                                 "#!/bin/sh\n"
                                 "for a in \"$@\"; do echo \"arg[$a]\"; done\n"
                                 "echo \"A=$LAYER_A B=$LAYER_B C=$LAYER_C K=$LAYER_KEY\"\n"
                                 "pwd\n"
                                 "echo problem >&2\n"
                                 "exit 3\n",
                                 true);
    // Each name is set in one layer more than the last: LAYER_A only here, LAYER_B also in the
    // file, LAYER_C in the file and the secrets as well. The printed line therefore shows which
    // layer wins.
    qputenv("LAYER_A", "inherited");
    qputenv("LAYER_B", "inherited");
    qputenv("LAYER_C", "inherited");
    // A space, an empty word and shell characters must arrive unchanged, which fails if the words
    // are joined into a line for a shell to parse.
    auto launch = request(script, {QStringLiteral("two words"), QString(), QStringLiteral("$HOME;id")});
    launch.environmentFile =
        write(QStringLiteral("run.env"), "LAYER_B=from-the-file\nLAYER_C=from-the-file\nLAYER_KEY=key-in-the-file\n");
    launch.secretEnvironment = {{QStringLiteral("LAYER_C"), QStringLiteral("secret-token")}};
    launch.logFileStem = QStringLiteral("run7");

    const auto execution = service.launch(launch);
    ASSERT_TRUE(execution.has_value()) << execution.error().toStdString();
    // waitFor runs an event loop until the task is done, so the service's signals are still
    // handled while the test waits.
    EXPECT_EQ(QCoro::waitFor((*execution)->waitForExit()), 3);

    EXPECT_EQ((*execution)->stdoutPath(), dir.filePath(QStringLiteral("out/run/run7-stdout.log")));
    // The secret and the environment file's secret-named value are redacted
    // from the log; the file's other values stay readable.
    EXPECT_EQ(read((*execution)->stdoutPath()),
              "arg[two words]\narg[]\narg[$HOME;id]\nA=inherited B=from-the-file C=[redacted] K=[redacted]\n"
                  + QDir(dir.path()).canonicalPath().toUtf8() + "\n");
    EXPECT_EQ(read((*execution)->stderrPath()), "problem\n");
    // The shown command is built from the program and its arguments, so a secret passed through
    // the environment does not appear in it.
    const QString shown = (*execution)->commandLine();
    EXPECT_EQ(shown, script + QStringLiteral(" 'two words' '' '$HOME;id'"));
    EXPECT_FALSE(shown.contains(QStringLiteral("secret")));
}

TEST_F(PythonProcessServiceTests, BareNameIsFoundOnTheSearchPath) {
    const auto execution = service.launch(request(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo via env")}));
    ASSERT_TRUE(execution.has_value());
    EXPECT_EQ(QCoro::waitFor((*execution)->waitForExit()), 0);
    EXPECT_EQ(read((*execution)->stdoutPath()), "via env\n");
    // The command is shown as it was asked for, without the /usr/bin/env that finds the bare name.
    EXPECT_EQ((*execution)->commandLine(), QStringLiteral("sh -c 'echo via env'"));
}

TEST_F(PythonProcessServiceTests, OptionLikeProgramNameIsRefusedBeforeAnythingStarts) {
    // If this reached env, -S would split the next argument into a command and run it. The file
    // pwned would then appear in the child's working folder.
    const auto execution = service.launch(request(QStringLiteral("-S"), {QStringLiteral("touch pwned")}));
    ASSERT_FALSE(execution.has_value());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}

TEST_F(PythonProcessServiceTests, MissingEnvironmentFileFailsAfterEmptyingTheLogs) {
    // Writes to both streams, so that the later check can see each log being emptied.
    const auto first = service.launch(request(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo old; echo old >&2")}));
    ASSERT_TRUE(first.has_value());
    ASSERT_EQ(QCoro::waitFor((*first)->waitForExit()), 0);
    ASSERT_EQ(read((*first)->stdoutPath()), "old\n");

    // The second request has the same output folder and no stem, so it uses the same two log files
    // as the first.
    auto second = request(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo new")});
    second.environmentFile = dir.filePath(QStringLiteral("missing.env"));
    const auto failed = service.launch(second);
    ASSERT_FALSE(failed.has_value());
    EXPECT_TRUE(failed.error().contains(QStringLiteral("missing.env")));
    // An empty text, not "<missing>", shows that the old logs were cut to nothing and not removed.
    // A failed launch thus leaves no output of an earlier run to be taken for its own.
    EXPECT_EQ(read((*first)->stdoutPath()), "");
    EXPECT_EQ(read((*first)->stderrPath()), "");
}

TEST_F(PythonProcessServiceTests, MissingProgramFailsTheLaunch) {
    // The path contains a slash, so the program is started directly and its absence is a failed
    // start. Through env, the start itself would succeed.
    const auto execution = service.launch(request(dir.filePath(QStringLiteral("absent.sh")), {}));
    EXPECT_FALSE(execution.has_value());
}

TEST_F(PythonProcessServiceTests, TerminatedChildReportsItsEndAsFailure) {
    // exec replaces the shell with sleep, so the signal reaches the one process there is and
    // leaves no sleep behind.
    const auto execution = service.launch(request(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec sleep 30")}));
    ASSERT_TRUE(execution.has_value());
    EXPECT_TRUE((*execution)->isRunning());
    (*execution)->terminate();
    // A child ended by a signal reports 128 plus the signal's number, as shells do: SIGTERM is 15,
    // which gives 143.
    EXPECT_EQ(QCoro::waitFor((*execution)->waitForExit()), 128 + 15);
    EXPECT_FALSE((*execution)->isRunning());
}

// Keeps the permission bits and drops the file type. A path that cannot be examined gives 0, which
// matches neither expected mode and so fails the check.
mode_t modeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

TEST_F(PythonProcessServiceTests, RunFoldersAndLogsAreTheOwnersAlone) {
    // The usual umask would leave them readable by every user of the computer.
    const mode_t previous = ::umask(022);
    auto launch = request(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo done")});
    // None of the three levels exists yet, so the launch has to create them all, and each is
    // checked, not only the last.
    launch.outputDirectory = dir.filePath(QStringLiteral("artifacts/AlgorithmStudio/run-1"));
    // The folders and logs are created while the umask is 022. The umask belongs to the whole
    // process, so it is put back before the first ASSERT, which would leave the test on failure.
    const auto execution = service.launch(launch);
    ::umask(previous);
    ASSERT_TRUE(execution.has_value()) << execution.error().toStdString();
    ASSERT_EQ(QCoro::waitFor((*execution)->waitForExit()), 0);
    EXPECT_EQ(read((*execution)->stdoutPath()), "done\n");
    for (const char* folder : {"artifacts", "artifacts/AlgorithmStudio", "artifacts/AlgorithmStudio/run-1"})
        EXPECT_EQ(modeOf(dir.filePath(QString::fromLatin1(folder))), 0700u) << folder;
    for (const auto& log : {(*execution)->stdoutPath(), (*execution)->stderrPath()})
        EXPECT_EQ(modeOf(log), 0600u) << log.toStdString();
}

TEST_F(PythonProcessServiceTests, SecretsAreRedactedBeforeTheyReachTheLogs) {
    // The token comes out in two pieces, and the child waits before it ends,
    // so the log is read while the child still runs.
    const QString script = write(QStringLiteral("leak.sh"),
                                 "#!/bin/sh\n"
                                 "echo \"token=$SCHWAB_REFRESH_TOKEN\"\n"
                                 "printf 'again rt-4'; sleep 0.2; printf '2-secret-value!\\n'\n"
                                 "echo \"key=$API_KEY short=$SHORT_FLAG pin=$BROKER_PASSCODE\"\n"
                                 "echo \"$SCHWAB_REFRESH_TOKEN\" >&2\n"
                                 "echo written\n"
                                 "while [ ! -e release ]; do sleep 0.05; done\n",
                                 true);
    auto launch = request(script, {});
    // Three cases for the log: a secret-named value, a short value under an ordinary name, which
    // stays readable, and a short passcode, which is hidden because it stands as a whole word.
    launch.environmentFile = write(QStringLiteral("run.env"), "API_KEY=key-from-the-file\nSHORT_FLAG=1\nBROKER_PASSCODE=4821\n");
    launch.secretEnvironment = {{QStringLiteral("SCHWAB_REFRESH_TOKEN"), QStringLiteral("rt-42-secret-value")}};
    const auto execution = service.launch(launch);
    ASSERT_TRUE(execution.has_value()) << execution.error().toStdString();
    const QString out = (*execution)->stdoutPath();
    const QString err = (*execution)->stderrPath();
    // "written" is the script's last output before it waits for the release file, so once it
    // shows, all of stdout has been through the redaction.
    ASSERT_TRUE(Testing::waitUntil([&] { return read(out).contains("written"); }, std::chrono::seconds(20)));
    // The pieces "again rt-4" and "2-secret-value!" join to the token and a "!", so only the "!"
    // is left after the mark.
    const QByteArray expected = "token=[redacted]\nagain [redacted]!\nkey=[redacted] short=1 pin=[redacted]\nwritten\n";
    EXPECT_EQ(read(out), expected) << "while the child runs";
    // The two streams reach their logs independently, so stdout being complete says nothing about
    // stderr.
    ASSERT_TRUE(Testing::waitUntil([&] { return !read(err).isEmpty(); }, std::chrono::seconds(20)));
    EXPECT_EQ(read(err), "[redacted]\n");

    // The script looks for this name in its working folder, and finding it ends its loop.
    write(QStringLiteral("release"), "");
    EXPECT_EQ(QCoro::waitFor((*execution)->waitForExit()), 0);
    // The end of the child must neither add held-back bytes nor write any twice.
    EXPECT_EQ(read(out), expected);
}

TEST_F(PythonProcessServiceTests, QuittingTheApplicationStopsRunningChildrenWithTheirLogsRedacted) {
    const QString script = write(QStringLiteral("long.sh"),
                                 "#!/bin/sh\n"
                                 "echo \"started $SCHWAB_REFRESH_TOKEN\"\n"
                                 "exec sleep 60\n",
                                 true);
    auto kept = request(script, {});
    kept.secretEnvironment = {{QStringLiteral("SCHWAB_REFRESH_TOKEN"), QStringLiteral("rt-kept-secret")}};
    kept.logFileStem = QStringLiteral("kept");
    // The copy gets its own token and stem, so the two children write to separate logs in one
    // folder.
    auto dropped = kept;
    dropped.secretEnvironment = {{QStringLiteral("SCHWAB_REFRESH_TOKEN"), QStringLiteral("rt-dropped-secret")}};
    dropped.logFileStem = QStringLiteral("dropped");
    auto execution = service.launch(kept);
    ASSERT_TRUE(execution.has_value()) << execution.error().toStdString();
    // The process id and log path are copied out, because the handle they come from is gone when
    // they are checked.
    qint64 droppedChild = 0;
    QString droppedLog;
    {
        // Its handle goes away while the child runs; the child is still the app's to stop.
        const auto gone = service.launch(dropped);
        ASSERT_TRUE(gone.has_value()) << gone.error().toStdString();
        droppedChild = (*gone)->process().processId();
        droppedLog = (*gone)->stdoutPath();
    }
    // Both scripts must have printed before the quit, or the log checks below would find nothing
    // to compare.
    ASSERT_TRUE(Testing::waitUntil([&] {
        return read((*execution)->stdoutPath()).startsWith("started") && read(droppedLog).startsWith("started");
    }, std::chrono::seconds(20)));

    // A quit before exec() has no effect, so it is queued to run as the loop's first work.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();

    // There is no waiting here: both children must already have ended when exec() returns.
    EXPECT_FALSE((*execution)->isRunning());
    // A zombie still has its /proc entry, so a missing entry shows that the child was also reaped.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(droppedChild))) << "the dropped child still runs";
    EXPECT_EQ(read((*execution)->stdoutPath()), "started [redacted]\n");
    EXPECT_EQ(read(droppedLog), "started [redacted]\n");
}

// A child ends or is gone once it is no process or a zombie nobody has reaped yet.
bool hasEnded(qint64 pid) {
    // No stat file means no such process.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray text = stat.readAll();
    // The state letter follows the name in parentheses: in "812 (sleep) Z" the ") " is at 10, so
    // the letter is at 12.
    const auto state = text.indexOf(") ");
    return state < 0 || text.mid(state + 2, 1) == "Z";
}

TEST_F(PythonProcessServiceTests, AKillOfTheApplicationEndsItsChildrenToo) {
    QProcess application;
    // The helper takes the folder as its one argument and exits with 2 without it. The macro must
    // be a string literal for QStringLiteral to accept it.
    application.start(QStringLiteral(RESEARCH_LAUNCH_CHILD), {dir.path()});
    QByteArray output;
    ASSERT_TRUE(Testing::waitUntil([&] {
        // Output can arrive in pieces, so it is gathered until the line break shows that the
        // process id is complete.
        output += application.readAllStandardOutput();
        return output.contains('\n');
    }, std::chrono::seconds(20))) << application.readAllStandardError().toStdString();
    ASSERT_TRUE(output.startsWith("child "));
    // Skips the six characters of "child ", so "child 4711" gives 4711. Text that is no number
    // gives 0.
    const qint64 child = output.mid(6).trimmed().toLongLong();
    ASSERT_GT(child, 0);
    // Without a child that runs at this point, the check after the kill would pass and prove
    // nothing.
    ASSERT_FALSE(hasEnded(child));

    application.kill(); // SIGKILL: no quit path runs
    ASSERT_TRUE(application.waitForFinished(10000));
    // The child's end follows the application's with some delay, hence the polling. It may remain
    // a zombie until its new parent reaps it, and hasEnded counts that as ended.
    EXPECT_TRUE(Testing::waitUntil([&] { return hasEnded(child); }, std::chrono::seconds(10)))
        << "the child runs on without the application";
    // Keeps a failed test from leaving a sleep of 300 seconds behind. The check above is an EXPECT
    // so that this line is reached.
    if (!hasEnded(child)) ::kill(static_cast<pid_t>(child), SIGKILL);
}

} // namespace
} // namespace ResearchProcess
