#pragma once

// Starts one child process of the research checkout with its two log files
// and a layered environment (this process's environment, then the optional
// environment file, then the secret variables), and hands back the record of
// the running child. The child is started from an argument vector, never
// through a shell. Its standard output and error come back through pipes and
// this process writes them into the log files as they come, so callers
// follow the logs by path while it runs.
//
// Secrets reach the child only through its environment: the displayed
// command line holds the program and its arguments alone, neither the
// environment file nor any variable is ever logged, and every secret value
// (each secret variable, and the environment file's values that
// environmentFileSecrets picks) is replaced by "[redacted]" before the
// child's output reaches a log, so no secret is ever on disk in a log.
//
// The output folder, and each folder above it that the launch makes, is
// owner-only (rwx------) and so are the logs (rw-------): a run's output is
// the user's alone, whatever the umask. When the application quits, every
// child still running is stopped (SIGTERM, then SIGKILL after 5 s) and its
// logs are finished, since nothing would write them after this process. When
// this process ends without quitting (a kill -9, a crash), the kernel sends
// each child SIGTERM.
//
// Launches and the records live on the main thread; waiting for the exit
// suspends the caller's coroutine and never blocks the thread.

#include <map>
#include <memory>
#include <optional>

#include <QProcess>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>
#include <tl/expected.hpp>

namespace ResearchProcess {

struct PythonProcessLaunchRequest {
    QString executablePath;
    QStringList arguments;
    QString workingDirectory;
    QString outputDirectory;
    std::optional<QString> environmentFile;
    std::map<QString, QString> secretEnvironment;
    std::optional<QString> logFileStem;
};

class Execution {
public:
    Execution(std::unique_ptr<QProcess> process, QString outputDirectory, QString stdoutPath, QString stderrPath,
              QString commandLine);
    ~Execution();

    QProcess& process() { return *process_; }
    bool isRunning() const { return process_->state() != QProcess::NotRunning; }
    // Asks the child alone to end (SIGTERM); its pending waitForExit() then finishes.
    void terminate() { process_->terminate(); }

    const QString& outputDirectory() const { return outputDirectory_; }
    const QString& stdoutPath() const { return stdoutPath_; }
    const QString& stderrPath() const { return stderrPath_; }
    const QString& commandLine() const { return commandLine_; }

    // The exit code of a normal exit; for a child ended by a signal, 128 plus
    // the signal number, as a shell reports it, so 0 still means success.
    QCoro::Task<int> waitForExit();

private:
    std::unique_ptr<QProcess> process_;
    QString outputDirectory_;
    QString stdoutPath_;
    QString stderrPath_;
    QString commandLine_;
};

class PythonProcessService {
public:
    // The error is the platform's sentence for the step that failed.
    tl::expected<std::shared_ptr<Execution>, QString> launch(const PythonProcessLaunchRequest& request);
};

} // namespace ResearchProcess
