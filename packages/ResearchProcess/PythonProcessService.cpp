#include "ResearchProcess/PythonProcessService.h"

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringDecoder>

#include <qcoro/qcoroprocess.h>

#include "ResearchProcess/LogRedactor.h"
#include "ResearchProcess/ProcessLaunchRules.h"
#include "platform/PrivateFiles/OwnerOnly.h"

namespace ResearchProcess {

namespace detail {

// How long a child may take to end after SIGTERM when the application quits,
// before it is killed.
constexpr int quitGraceMs = 5000;

std::filesystem::path fileSystemPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Reads the environment file whole as UTF-8; its contents never leave this
// function except as the child's variables.
tl::expected<QString, QString> readEnvironmentFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tl::unexpected(QStringLiteral("The environment file %1 could not be read: %2")
                                  .arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return tl::unexpected(QStringLiteral("The environment file %1 is not valid UTF-8.").arg(path));
    return text;
}

// The output folder and each missing folder above it, made owner-only: a run's
// logs and artifacts are the user's alone. Folders that already exist above it
// are left as they are; the output folder itself is tightened.
tl::expected<void, QString> makeOutputFolder(const QString& path) {
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    for (QString at = folder; !QFileInfo::exists(at); at = QFileInfo(at).path()) {
        missing.prepend(at);
        if (QFileInfo(at).path() == at) break;
    }
    if (missing.isEmpty()) missing << folder;
    for (const auto& each : missing) {
        if (const auto error = PrivateFiles::OwnerOnly::folder(fileSystemPath(each)))
            return tl::unexpected(QStringLiteral("The output folder %1 could not be created: %2.")
                                      .arg(path, QString::fromStdString(error.message())));
    }
    return {};
}

// A log file made owner-only, emptied and open for writing.
tl::expected<std::unique_ptr<QFile>, QString> openLog(const QString& path) {
    auto file = std::make_unique<QFile>(path);
    if (const auto error = PrivateFiles::OwnerOnly::file(fileSystemPath(path)))
        return tl::unexpected(QStringLiteral("The log file %1 could not be opened: %2")
                                  .arg(path, QString::fromStdString(error.message())));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return tl::unexpected(QStringLiteral("The log file %1 could not be opened: %2").arg(path, file->errorString()));
    return file;
}

// The child's two output channels, written into their log files by this
// process as the output comes, each through its own redactor, and flushed at
// once so followers of the files see every line. Lives as long as the child's
// QProcess, whose child object it is; the files close after the exit.
class ChildLogs final : public QObject {
public:
    ChildLogs(QProcess& process, std::unique_ptr<QFile> out, std::unique_ptr<QFile> err,
              const std::vector<QByteArray>& secrets)
        : QObject(&process), m_process(process), m_out{std::move(out), LogRedactor(secrets)},
          m_err{std::move(err), LogRedactor(secrets)} {
        connect(&process, &QProcess::readyReadStandardOutput, this,
                [this] { write(m_out, m_process.readAllStandardOutput()); });
        connect(&process, &QProcess::readyReadStandardError, this,
                [this] { write(m_err, m_process.readAllStandardError()); });
        connect(&process, &QProcess::finished, this, &ChildLogs::close);
    }

    // Writes what is left and closes both files.
    void close() {
        for (Log* log : {&m_out, &m_err}) {
            write(*log, log == &m_out ? m_process.readAllStandardOutput() : m_process.readAllStandardError());
            if (!log->file->isOpen()) continue;
            log->file->write(log->redactor.finish());
            log->file->close();
        }
    }

private:
    struct Log {
        std::unique_ptr<QFile> file;
        LogRedactor redactor;
    };

    static void write(Log& log, const QByteArray& bytes) {
        if (bytes.isEmpty() || !log.file->isOpen()) return;
        log.file->write(log.redactor.take(bytes));
        log.file->flush();
    }

    QProcess& m_process;
    Log m_out;
    Log m_err;
};

// Ends a child that still runs when the application quits: its logs are this
// process's to write, so it may not outlive it. SIGTERM first, SIGKILL after
// the grace time; the wait writes the rest of its output.
void stopAtQuit(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (process.waitForFinished(quitGraceMs)) return;
    process.kill();
    process.waitForFinished(quitGraceMs);
}

} // namespace detail

Execution::Execution(std::unique_ptr<QProcess> process, QString outputDirectory, QString stdoutPath,
                     QString stderrPath, QString commandLine)
    : process_(std::move(process)), outputDirectory_(std::move(outputDirectory)),
      stdoutPath_(std::move(stdoutPath)), stderrPath_(std::move(stderrPath)), commandLine_(std::move(commandLine)) {}

Execution::~Execution() {
    // The child runs on its own: destroying a running QProcess would kill it,
    // so a running child's handle goes away only once the child has ended.
    if (process_->state() != QProcess::NotRunning) {
        QProcess* running = process_.release();
        QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    }
}

QCoro::Task<int> Execution::waitForExit() {
    if (process_->state() != QProcess::NotRunning) co_await qCoro(*process_).waitForFinished(-1);
    if (process_->exitStatus() == QProcess::CrashExit) {
        // QProcess does not report the signal; terminate() sends SIGTERM, and
        // any crash is reported the same way, never as success.
        co_return 128 + SIGTERM;
    }
    co_return process_->exitCode();
}

tl::expected<std::shared_ptr<Execution>, QString> PythonProcessService::launch(
    const PythonProcessLaunchRequest& request) {
    if (auto made = detail::makeOutputFolder(request.outputDirectory); !made) return tl::unexpected(made.error());

    const auto [stdoutName, stderrName] = logFileNames(request.logFileStem);
    const QDir outputDirectory(request.outputDirectory);
    const QString stdoutPath = outputDirectory.filePath(stdoutName);
    const QString stderrPath = outputDirectory.filePath(stderrName);
    auto stdoutLog = detail::openLog(stdoutPath);
    if (!stdoutLog) return tl::unexpected(stdoutLog.error());
    auto stderrLog = detail::openLog(stderrPath);
    if (!stderrLog) return tl::unexpected(stderrLog.error());

    const auto program = childProgram(request.executablePath, request.arguments);
    if (!program)
        return tl::unexpected(QStringLiteral("The program name \"%1\" is not valid: a name may not be empty or start with \"-\".")
                                  .arg(request.executablePath));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::vector<QByteArray> secrets;
    if (request.environmentFile) {
        const auto text = detail::readEnvironmentFile(*request.environmentFile);
        if (!text) return tl::unexpected(text.error());
        const auto variables = parseEnvironmentFile(*text);
        for (const auto& [name, value] : variables) environment.insert(name, value);
        for (const auto& value : environmentFileSecrets(variables)) secrets.push_back(value.toUtf8());
    }
    for (const auto& [name, value] : request.secretEnvironment) {
        environment.insert(name, value);
        secrets.push_back(value.trimmed().toUtf8());
    }

    auto process = std::make_unique<QProcess>();
    process->setProgram(program->program);
    process->setArguments(program->arguments);
    process->setWorkingDirectory(request.workingDirectory);
    process->setProcessEnvironment(environment);
    // The child ends with this process however it ends, a kill -9 or a crash
    // included, instead of running on under init with nobody writing its
    // logs. The kernel sends the signal when the thread that started the
    // child ends, and launches happen on the main thread, which lasts as long
    // as the process. A parent already gone before the request took hold is
    // seen through the parent's process id. (Runs in the child after the
    // fork: only async-signal-safe calls.)
    process->setChildProcessModifier([parent = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(128 + SIGTERM);
    });
    new detail::ChildLogs(*process, std::move(*stdoutLog), std::move(*stderrLog), secrets);
    if (!QFileInfo(request.workingDirectory).isDir())
        return tl::unexpected(QStringLiteral("The working folder %1 does not exist.").arg(request.workingDirectory));
    process->start();
    if (!process->waitForStarted(-1)) return tl::unexpected(process->errorString());
    if (auto* application = QCoreApplication::instance()) {
        QProcess* child = process.get();
        QObject::connect(application, &QCoreApplication::aboutToQuit, child, [child] { detail::stopAtQuit(*child); });
    }

    return std::make_shared<Execution>(std::move(process), request.outputDirectory, stdoutPath, stderrPath,
                                       displayCommandLine(request.executablePath, request.arguments));
}

} // namespace ResearchProcess
