/*
 * Copies the log's files from the Qt resources built into the program to the same relative folder
 * below a given root, stopping at the first failure.
 */
#include "testing/ExperimentLogCheckout/ExperimentLogCheckout.h"

#include <QDir>
#include <QFile>

namespace Testing::ExperimentLogCheckout {

namespace {

constexpr const char* logFolder = "Documentation/experiments/experiment-log";

// Truncate empties an older target, so writing again discards edits made there. The flush brings
// buffered write errors into the result.
bool copy(const QString& name, const QDir& folder) {
    QFile source(QStringLiteral(":/ExperimentLogCheckout/") + QLatin1String(logFolder) + QLatin1Char('/') + name);
    QFile target(folder.filePath(name));
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return target.write(source.readAll()) >= 0 && target.flush();
}

} // namespace

bool write(const QString& root, Contents contents) {
    const QDir folder(QDir(root).filePath(QLatin1String(logFolder)));
    if (!QDir().mkpath(folder.path())) {
        return false;
    }
    if (!copy(QStringLiteral("experiment-log.template.html"), folder)) {
        return false;
    }
    // For templateOnly the left side is already true, so the log itself is not copied.
    return contents == Contents::templateOnly || copy(QStringLiteral("experiment-log.html"), folder);
}

} // namespace Testing::ExperimentLogCheckout
