// A coordinator over an in-memory main store, pointed at the fixture research
// checkout under testing/ with the system's python3, its artifact root and
// environment file in a temporary folder. Behaviour switches of the fixture
// scripts go into the environment file.
#pragma once

#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"
#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"

#include "platform/ObjectStore/Container.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace AlgorithmStudioTest {

QString checkoutPath();

class StudioFixture {
public:
    StudioFixture();

    Corvak::AlgorithmRunCoordinator& coordinator() { return *m_coordinator; }
    ObjectStore::Context& context() { return *m_context; }
    const Testing::TemporaryFolder& folder() const { return m_folder; }
    QString artifactRoot() const { return m_folder.filePath(QStringLiteral("artifacts")); }

    // Replaces the environment file with these switches.
    void setSwitches(const std::map<QString, QString>& switches);

    std::vector<Corvak::RunRef> runs();
    Corvak::RunRef onlyRun();
    // A fresh context on the same store: what is saved, and only that.
    std::unique_ptr<ObjectStore::Context> savedView() const;

private:
    Testing::TemporarySettings m_settings;
    Testing::TemporaryFolder m_folder;
    std::unique_ptr<ObjectStore::Container> m_container;
    std::shared_ptr<ObjectStore::Context> m_context;
    std::unique_ptr<Corvak::AlgorithmRunCoordinator> m_coordinator;
};

} // namespace AlgorithmStudioTest
