#include "ResearchProcess/PythonProcessService.h"

#include <csignal>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringDecoder>

#include <qcoro/qcoroprocess.h>

#include "ResearchProcess/ProcessLaunchRules.h"

namespace ResearchProcess {

namespace detail {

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

tl::expected<void, QString> createEmptyLog(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return tl::unexpected(QStringLiteral("The log file %1 could not be opened: %2").arg(path, file.errorString()));
    return {};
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
    if (!QDir().mkpath(request.outputDirectory))
        return tl::unexpected(QStringLiteral("The output folder %1 could not be created.").arg(request.outputDirectory));

    const auto [stdoutName, stderrName] = logFileNames(request.logFileStem);
    const QDir outputDirectory(request.outputDirectory);
    const QString stdoutPath = outputDirectory.filePath(stdoutName);
    const QString stderrPath = outputDirectory.filePath(stderrName);
    for (const auto& path : {stdoutPath, stderrPath})
        if (auto created = detail::createEmptyLog(path); !created) return tl::unexpected(created.error());

    const auto program = childProgram(request.executablePath, request.arguments);
    if (!program)
        return tl::unexpected(QStringLiteral("The program name \"%1\" is not valid: a name may not be empty or start with \"-\".")
                                  .arg(request.executablePath));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (request.environmentFile) {
        const auto text = detail::readEnvironmentFile(*request.environmentFile);
        if (!text) return tl::unexpected(text.error());
        for (const auto& [name, value] : parseEnvironmentFile(*text)) environment.insert(name, value);
    }
    for (const auto& [name, value] : request.secretEnvironment) environment.insert(name, value);

    auto process = std::make_unique<QProcess>();
    process->setProgram(program->program);
    process->setArguments(program->arguments);
    process->setWorkingDirectory(request.workingDirectory);
    process->setProcessEnvironment(environment);
    process->setStandardOutputFile(stdoutPath, QIODevice::Truncate);
    process->setStandardErrorFile(stderrPath, QIODevice::Truncate);
    if (!QFileInfo(request.workingDirectory).isDir())
        return tl::unexpected(QStringLiteral("The working folder %1 does not exist.").arg(request.workingDirectory));
    process->start();
    if (!process->waitForStarted(-1)) return tl::unexpected(process->errorString());

    return std::make_shared<Execution>(std::move(process), request.outputDirectory, stdoutPath, stderrPath,
                                       displayCommandLine(request.executablePath, request.arguments));
}

} // namespace ResearchProcess
