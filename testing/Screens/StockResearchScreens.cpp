// Screens of the stock-research study document: the studio window showing a
// study the fixture research checkout really ran, the document alone opened
// on its signal evidence (table disclosed, a decision row selected), and a
// study whose display file the reader refused. Every study is a real run of
// the fixture's stock auto-research script through the run coordinator, over
// an in-memory main store and a temporary artifact root.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunDocumentView.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioView.h"
#include "Corvak/AlgorithmStudio/StockResearchDocumentView.h"
#include "Corvak/Persistence/CorvakSchema.h"
#include "PeloxDesignSystem/DisclosureStyles.h"
#include "platform/Clock/SystemClock.h"
#include "platform/ObjectStore/Container.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <qcoro/qcorotask.h>

namespace Screens {

namespace {

using namespace AlgorithmStudioKit;

const QSize studioSize{1240, 780};

// A coordinator over an in-memory store that has run one stage of the
// fixture's stock study; it belongs to `owner`.
class StudyHolder : public QObject {
public:
    StudyHolder(QObject* owner, const QString& configuration) : QObject(owner) {
        auto opened = ObjectStore::Container::open(Corvak::SchemaV6::schema(),
                                                   {.name = "CorvakData", .isStoredInMemoryOnly = true},
                                                   Corvak::CorvakMigrationPlan::plan());
        container = std::make_unique<ObjectStore::Container>(std::move(*opened));
        AlgorithmWorkspaceSettings settings;
        settings.algorithmsRepositoryPath = CORVAK_ALGORITHM_CHECKOUT;
        settings.defaultWorkingDirectoryPath = settings.algorithmsRepositoryPath;
        settings.pythonExecutablePath = "python3";
        settings.artifactRootPath = folder.path().toStdString();
        // The fixture's scripts are real processes, followed on the system clock.
        coordinator = std::make_unique<Corvak::AlgorithmRunCoordinator>(
            std::make_shared<ObjectStore::Context>(*container), settings, Clock::SystemClock::shared());
        QCoro::waitFor(coordinator->refreshConfigPaths());
        const auto config = folder.filePath(QStringLiteral("study.json"));
        folder.writeFile(QStringLiteral("study.json"), configuration.toUtf8());
        QCoro::waitFor(coordinator->startStockResearchOperation({StockResearchStage::run, config.toStdString(), ""},
                                                                folder.filePath(QStringLiteral("study")).toStdString()));
    }

    std::shared_ptr<Corvak::AlgorithmRunCoordinator> shared() {
        return {coordinator.get(), [](Corvak::AlgorithmRunCoordinator*) {}};
    }

    Testing::TemporaryFolder folder;
    std::unique_ptr<ObjectStore::Container> container;
    std::unique_ptr<Corvak::AlgorithmRunCoordinator> coordinator;
};

const QString pilotStudy = QStringLiteral(
    R"({"schema_version":1,"symbols":["AAPL","MSFT"],"study":{"start":"2023-01-03","end":"2024-12-31"},)"
    R"("run":{"max_attempts":90}})");
const QString refusedStudy = QStringLiteral(
    R"({"schema_version":1,"symbols":["AAPL","MSFT"],"run":{"max_attempts":90},"fixture":{"projection":"invalid"}})");

// The studio window over the study, its document in place.
std::unique_ptr<QWidget> studioStudy(ScreenFixture& fixture, const QString& configuration) {
    Corvak::AlgorithmStudioView* studio = nullptr;
    auto panel = fixture.panel([&](QWidget* parent) {
        auto* holder = new StudyHolder(parent, configuration);
        studio = new Corvak::AlgorithmStudioView(holder->shared(), {}, parent);
        studio->setMinimumSize(studioSize - QSize(40, 40));
        return studio;
    });
    Testing::waitUntil([&] { return studio->runSnapshot().has_value(); });
    Testing::waitUntil([] { return false; }, std::chrono::milliseconds(300));
    return panel;
}

std::unique_ptr<QWidget> studyDocument(ScreenFixture& fixture) { return studioStudy(fixture, pilotStudy); }

std::unique_ptr<QWidget> refusedDocument(ScreenFixture& fixture) { return studioStudy(fixture, refusedStudy); }

// The document alone at window width, scrolled to the signal evidence with
// the table open and an entry decision selected.
std::unique_ptr<QWidget> studyEvidence(ScreenFixture& fixture) {
    Corvak::StockResearchDocumentView* document = nullptr;
    auto panel = fixture.panel([&](QWidget* parent) {
        auto* holder = new StudyHolder(parent, pilotStudy);
        const auto run = holder->coordinator->latestRun(AlgorithmRunKind::stockResearch);
        RunArtifactsKey key;
        key.artifactDirectoryPath = (*run)->artifactDirectoryPath;
        document = new Corvak::StockResearchDocumentView(parent, [](const std::string&) {});
        document->setMinimumSize(ScreenRegistry::mainWindowSize - QSize(40, 40));
        document->show(**run, RunArtifactsSnapshot::load(key), {}, false);
        return document;
    });
    document->findChild<PeloxDesignSystem::BrandDisclosureGroup*>(QStringLiteral("stockSignalDisclosure"))
        ->setExpanded(true);
    document->findChild<QTableView*>(QStringLiteral("stockSignalTable"))->selectRow(3);
    Testing::waitUntil([] { return false; }, std::chrono::milliseconds(400));
    // Scrolled once the page is laid out in the shown window.
    QTimer::singleShot(100, document, [document] {
        auto* scroll = document->findChild<QScrollArea*>(QStringLiteral("stockResearchScroll"));
        const auto* section = document->findChild<QWidget*>(QStringLiteral("stockSignalSection"));
        scroll->verticalScrollBar()->setValue(section->mapTo(scroll->widget(), QPoint(0, 0)).y() - 12);
    });
    return panel;
}

} // namespace

void registerStockResearchScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("stockresearch-document"), studioSize, studyDocument);
    screens.add(QStringLiteral("stockresearch-evidence"), ScreenRegistry::mainWindowSize, studyEvidence);
    screens.add(QStringLiteral("stockresearch-unavailable"), studioSize, refusedDocument);
}

} // namespace Screens
