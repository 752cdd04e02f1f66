#include "testing/NodeScript.h"

#include "platform/Coding/JsonParser.h"
#include "platform/Coding/JsonWriter.h"
#include "testing/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace ConformanceTesting {

namespace {

struct NodeVersion {
    int major = 0;
    int minor = 0;
    QString text;
};

std::optional<NodeVersion> nodeVersion(const QString& node) {
    QProcess process;
    process.start(node, {QStringLiteral("-p"), QStringLiteral("process.versions.node")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return std::nullopt;
    }
    NodeVersion version;
    version.text = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    const auto parts = version.text.split(u'.');
    bool ok = false;
    version.major = parts.value(0).toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    version.minor = parts.value(1).toInt();
    return version;
}

std::optional<Coding::Json> parseLine(const QByteArray& line) {
    auto parsed = Coding::parseJson(line.toStdString());
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    return std::move(*parsed);
}

} // namespace

std::optional<QString> nodeProblem(const QString& folder) {
    const auto node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) {
        return QStringLiteral("Node.js was not found on PATH; the conformance tests run the peers' reference clients "
                              "with Node.js 20.10 or later (scripts/install-deps checks for it).");
    }
    const auto version = nodeVersion(node);
    if (!version) {
        return QStringLiteral("%1 did not tell its version; the conformance tests need Node.js 20.10 or later.").arg(node);
    }
    if (version->major < 20 || (version->major == 20 && version->minor < 10)) {
        return QStringLiteral("Node.js %1 is on PATH, but the conformance tests need Node.js 20.10 or later.").arg(version->text);
    }
    QFile manifest(QDir(folder).filePath(QStringLiteral("package.json")));
    if (!manifest.open(QIODevice::ReadOnly)) {
        return QStringLiteral("%1 has no package.json.").arg(folder);
    }
    const auto packages = Coding::parseJson(manifest.readAll().toStdString());
    QStringList missing;
    if (packages && packages->contains("dependencies")) {
        for (const auto& [name, pinned] : (*packages)["dependencies"].items()) {
            const auto installed = QDir(folder).filePath(QStringLiteral("node_modules/%1/package.json").arg(QString::fromStdString(name)));
            if (!QFileInfo::exists(installed)) {
                missing << QString::fromStdString(name);
            }
        }
    }
    if (!missing.isEmpty()) {
        return QStringLiteral("The npm packages of %1 are not installed (missing: %2); run scripts/install-deps, "
                              "which runs npm ci there.")
            .arg(folder, missing.join(QStringLiteral(", ")));
    }
    return std::nullopt;
}

Coding::Json NodeRun::step(const QString& name) const {
    for (const auto& line : lines) {
        if (line.contains("step") && line["step"] == name.toStdString()) {
            return line;
        }
    }
    return Coding::Json();
}

std::string NodeRun::transcript() const {
    std::string text = "exit code " + std::to_string(exitCode) + (finished ? "" : " (did not finish)") + "\n";
    for (const auto& line : lines) {
        text += Coding::writeJson(line).value_or("?") + "\n";
    }
    return text + otherOutput.toStdString();
}

NodeRun runNodeScript(const QString& folder, const QString& script, const QStringList& arguments,
                      const Answerer& answer, std::chrono::milliseconds timeout) {
    NodeRun run;
    const auto node = QStandardPaths::findExecutable(QStringLiteral("node"));
    QStringList nodeArguments;
    // Node.js 22 has a WebSocket of its own; 20 and 21 have it behind a flag.
    if (const auto version = nodeVersion(node); version && version->major < 22) {
        nodeArguments << QStringLiteral("--experimental-websocket") << QStringLiteral("--no-warnings");
    }
    nodeArguments << script << arguments;

    QProcess process;
    process.setWorkingDirectory(folder);
    QByteArray pending;
    const auto drain = [&] {
        pending += process.readAllStandardOutput();
        qsizetype end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line.isEmpty()) {
                continue;
            }
            auto json = parseLine(line);
            if (!json) {
                run.otherOutput += QString::fromUtf8(line) + u'\n';
                continue;
            }
            run.lines.append(*json);
            if (json->contains("ask")) {
                process.write(answer(*json).toUtf8() + '\n');
            }
        }
    };
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, drain);
    QObject::connect(&process, &QProcess::readyReadStandardError, &process,
                     [&] { run.otherOutput += QString::fromUtf8(process.readAllStandardError()); });
    process.start(node, nodeArguments);
    run.finished = Testing::waitUntil([&] { return process.state() == QProcess::NotRunning; }, timeout);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    drain();
    run.otherOutput += QString::fromUtf8(process.readAllStandardError());
    if (process.error() == QProcess::FailedToStart) {
        run.otherOutput += QStringLiteral("%1 could not be started.\n").arg(node);
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

} // namespace ConformanceTesting
