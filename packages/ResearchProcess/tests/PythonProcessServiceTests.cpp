// Runs small /bin/sh scripts through the service: the child's argument
// vector, the three environment layers, both log files, failures before the
// start and termination.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include "ResearchProcess/PythonProcessService.h"

namespace ResearchProcess {
namespace {

class PythonProcessServiceTests : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& contents, bool executable = false) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        if (executable) file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    PythonProcessLaunchRequest request(const QString& program, const QStringList& arguments) {
        return {program, arguments, dir.path(), dir.filePath(QStringLiteral("out/run")), std::nullopt, {}, std::nullopt};
    }

    QTemporaryDir dir;
    PythonProcessService service;
};

TEST_F(PythonProcessServiceTests, ChildGetsItsArgumentsAndLayeredEnvironmentAndWritesBothLogs) {
    const QString script = write(QStringLiteral("show.sh"),
                                 "#!/bin/sh\n"
                                 "for a in \"$@\"; do echo \"arg[$a]\"; done\n"
                                 "echo \"A=$LAYER_A B=$LAYER_B C=$LAYER_C\"\n"
                                 "pwd\n"
                                 "echo problem >&2\n"
                                 "exit 3\n",
                                 true);
    qputenv("LAYER_A", "inherited");
    qputenv("LAYER_B", "inherited");
    qputenv("LAYER_C", "inherited");
    auto launch = request(script, {QStringLiteral("two words"), QString(), QStringLiteral("$HOME;id")});
    launch.environmentFile = write(QStringLiteral("run.env"), "LAYER_B=file\nLAYER_C=file\n");
    launch.secretEnvironment = {{QStringLiteral("LAYER_C"), QStringLiteral("secret-token")}};
    launch.logFileStem = QStringLiteral("run7");

    const auto execution = service.launch(launch);
    ASSERT_TRUE(execution.has_value()) << execution.error().toStdString();
    EXPECT_EQ(QCoro::waitFor((*execution)->waitForExit()), 3);

    EXPECT_EQ((*execution)->stdoutPath(), dir.filePath(QStringLiteral("out/run/run7-stdout.log")));
    EXPECT_EQ(read((*execution)->stdoutPath()),
              "arg[two words]\narg[]\narg[$HOME;id]\nA=inherited B=file C=secret-token\n"
                  + QDir(dir.path()).canonicalPath().toUtf8() + "\n");
    EXPECT_EQ(read((*execution)->stderrPath()), "problem\n");
    const QString shown = (*execution)->commandLine();
    EXPECT_EQ(shown, script + QStringLiteral(" 'two words' '' '$HOME;id'"));
    EXPECT_FALSE(shown.contains(QStringLiteral("secret")));
}

TEST_F(PythonProcessServiceTests, BareNameIsFoundOnTheSearchPath) {
    const auto execution = service.launch(request(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo via env")}));
    ASSERT_TRUE(execution.has_value());
    EXPECT_EQ(QCoro::waitFor((*execution)->waitForExit()), 0);
    EXPECT_EQ(read((*execution)->stdoutPath()), "via env\n");
    EXPECT_EQ((*execution)->commandLine(), QStringLiteral("sh -c 'echo via env'"));
}

TEST_F(PythonProcessServiceTests, OptionLikeProgramNameIsRefusedBeforeAnythingStarts) {
    const auto execution = service.launch(request(QStringLiteral("-S"), {QStringLiteral("touch pwned")}));
    ASSERT_FALSE(execution.has_value());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}

TEST_F(PythonProcessServiceTests, MissingEnvironmentFileFailsAfterEmptyingTheLogs) {
    const auto first = service.launch(request(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo old; echo old >&2")}));
    ASSERT_TRUE(first.has_value());
    ASSERT_EQ(QCoro::waitFor((*first)->waitForExit()), 0);
    ASSERT_EQ(read((*first)->stdoutPath()), "old\n");

    auto second = request(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo new")});
    second.environmentFile = dir.filePath(QStringLiteral("missing.env"));
    const auto failed = service.launch(second);
    ASSERT_FALSE(failed.has_value());
    EXPECT_TRUE(failed.error().contains(QStringLiteral("missing.env")));
    EXPECT_EQ(read((*first)->stdoutPath()), "");
    EXPECT_EQ(read((*first)->stderrPath()), "");
}

TEST_F(PythonProcessServiceTests, MissingProgramFailsTheLaunch) {
    const auto execution = service.launch(request(dir.filePath(QStringLiteral("absent.sh")), {}));
    EXPECT_FALSE(execution.has_value());
}

TEST_F(PythonProcessServiceTests, TerminatedChildReportsItsEndAsFailure) {
    const auto execution = service.launch(request(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec sleep 30")}));
    ASSERT_TRUE(execution.has_value());
    EXPECT_TRUE((*execution)->isRunning());
    (*execution)->terminate();
    EXPECT_EQ(QCoro::waitFor((*execution)->waitForExit()), 128 + 15);
    EXPECT_FALSE((*execution)->isRunning());
}

} // namespace
} // namespace ResearchProcess
