#include "Corvak/ExperimentLog/WorkspaceRepository.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <array>
#include <optional>

namespace Corvak::WorkspaceRepository {

QString defaultPath() {
    return QDir::homePath() + QStringLiteral("/Developer/Corvak_Algorithms");
}

namespace {

constexpr std::array<const char*, 6> documentKeys{"algorithmsRepositoryPath", "pythonExecutablePath",
                                                  "claudeExecutablePath",     "artifactRootPath",
                                                  "environmentFilePath",      "defaultWorkingDirectoryPath"};

// The stored document, when it is whole: every path it names must be text.
std::optional<QJsonObject> storedDocument() {
    const QSettings settings;
    const auto stored = settings.value(QString::fromLatin1(settingsKey));
    if (!stored.isValid()) {
        return std::nullopt;
    }
    const auto document = QJsonDocument::fromJson(stored.toByteArray());
    if (!document.isObject()) {
        return std::nullopt;
    }
    const auto object = document.object();
    for (const auto* key : documentKeys) {
        if (!object.value(QLatin1String(key)).isString()) {
            return std::nullopt;
        }
    }
    return object;
}

} // namespace

QString algorithmsRepositoryPath() {
    const auto document = storedDocument();
    return document ? document->value(QLatin1String("algorithmsRepositoryPath")).toString() : defaultPath();
}

void useCheckout(const QString& path) {
    auto document = storedDocument().value_or(QJsonObject{
        {QStringLiteral("pythonExecutablePath"), QStringLiteral("python3")},
        {QStringLiteral("claudeExecutablePath"), QStringLiteral("claude")},
        {QStringLiteral("artifactRootPath"),
         QDir::homePath() + QStringLiteral("/.local/share/Corvak/AlgorithmStudio")},
        {QStringLiteral("environmentFilePath"), QString()},
    });
    document.insert(QStringLiteral("algorithmsRepositoryPath"), path);
    document.insert(QStringLiteral("defaultWorkingDirectoryPath"), path);
    QSettings().setValue(QString::fromLatin1(settingsKey), QJsonDocument(document).toJson(QJsonDocument::Compact));
}

} // namespace Corvak::WorkspaceRepository
