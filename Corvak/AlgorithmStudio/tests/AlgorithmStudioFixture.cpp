#include "AlgorithmStudioFixture.h"

#include "Corvak/Persistence/CorvakSchema.h"
#include "platform/Clock/SystemClock.h"

#include <gtest/gtest.h>

namespace AlgorithmStudioTest {

QString checkoutPath() { return QStringLiteral(CORVAK_ALGORITHM_CHECKOUT); }

StudioFixture::StudioFixture() {
    auto container = ObjectStore::Container::open(Corvak::SchemaV6::schema(),
                                                  {.name = "CorvakData", .isStoredInMemoryOnly = true},
                                                  Corvak::CorvakMigrationPlan::plan());
    EXPECT_TRUE(container) << "the in-memory store opens";
    m_container = std::make_unique<ObjectStore::Container>(std::move(*container));
    m_context = std::make_shared<ObjectStore::Context>(*m_container);

    AlgorithmStudioKit::AlgorithmWorkspaceSettings settings;
    settings.algorithmsRepositoryPath = checkoutPath().toStdString();
    settings.defaultWorkingDirectoryPath = settings.algorithmsRepositoryPath;
    settings.pythonExecutablePath = "python3";
    settings.artifactRootPath = artifactRoot().toStdString();
    settings.environmentFilePath = m_folder.filePath(QStringLiteral("fixture.env")).toStdString();
    setSwitches({});
    m_coordinator = std::make_unique<Corvak::AlgorithmRunCoordinator>(m_context, settings, Clock::SystemClock::shared());
}

void StudioFixture::setSwitches(const std::map<QString, QString>& switches) {
    QByteArray text = "# fixture switches\n";
    for (const auto& [name, value] : switches) text += (name + QLatin1Char('=') + value + QLatin1Char('\n')).toUtf8();
    m_folder.writeFile(QStringLiteral("fixture.env"), text);
}

std::vector<Corvak::RunRef> StudioFixture::runs() {
    auto records = m_context->fetch(ObjectStore::FetchDescriptor<Corvak::AlgorithmRunRecord>().sortedBy(
        &Corvak::AlgorithmRunRecord::createdAt));
    return records ? *records : std::vector<Corvak::RunRef>();
}

Corvak::RunRef StudioFixture::onlyRun() {
    const auto all = runs();
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? Corvak::RunRef() : all.front();
}

std::unique_ptr<ObjectStore::Context> StudioFixture::savedView() const {
    return std::make_unique<ObjectStore::Context>(*m_container);
}

} // namespace AlgorithmStudioTest
