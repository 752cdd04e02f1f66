#include "Corvak/ExperimentLog/WorkspaceRepository.h"

#include "testing/TemporarySettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <gtest/gtest.h>

namespace Corvak {
namespace {

void store(const QByteArray& document) {
    QSettings().setValue(QString::fromLatin1(WorkspaceRepository::settingsKey), document);
}

TEST(WorkspaceRepository, UsesAWholeStoredDocumentOrTheDefault) {
    const Testing::TemporarySettings settings;
    EXPECT_EQ(WorkspaceRepository::algorithmsRepositoryPath(), WorkspaceRepository::defaultPath());
    EXPECT_TRUE(WorkspaceRepository::defaultPath().endsWith(QStringLiteral("/Corvak_Algorithms")));

    store(R"({"algorithmsRepositoryPath":"/research/checkout"})");
    EXPECT_EQ(WorkspaceRepository::algorithmsRepositoryPath(), WorkspaceRepository::defaultPath())
        << "a document without every path is not used";
    store("not json");
    EXPECT_EQ(WorkspaceRepository::algorithmsRepositoryPath(), WorkspaceRepository::defaultPath());

    WorkspaceRepository::useCheckout(QStringLiteral("/research/checkout"));
    EXPECT_EQ(WorkspaceRepository::algorithmsRepositoryPath(), QStringLiteral("/research/checkout"));

    // Pointing at another checkout keeps the other stored paths.
    auto document = QJsonDocument::fromJson(
                        QSettings().value(QString::fromLatin1(WorkspaceRepository::settingsKey)).toByteArray())
                        .object();
    document.insert(QStringLiteral("pythonExecutablePath"), QStringLiteral("/opt/python/bin/python3"));
    store(QJsonDocument(document).toJson(QJsonDocument::Compact));
    WorkspaceRepository::useCheckout(QStringLiteral("/elsewhere"));
    const auto updated = QJsonDocument::fromJson(
                             QSettings().value(QString::fromLatin1(WorkspaceRepository::settingsKey)).toByteArray())
                             .object();
    EXPECT_EQ(updated.value(QStringLiteral("pythonExecutablePath")).toString(), QStringLiteral("/opt/python/bin/python3"));
    EXPECT_EQ(updated.value(QStringLiteral("defaultWorkingDirectoryPath")).toString(), QStringLiteral("/elsewhere"));
    EXPECT_EQ(WorkspaceRepository::algorithmsRepositoryPath(), QStringLiteral("/elsewhere"));
}

} // namespace
} // namespace Corvak
