// The beta-test screens on the demonstration's plans: the plan list (one
// plan under way, one completed), the research plan, its Live Simulation
// section, the feedback sheet of the failed item with the administrator's
// answer and the thread, the screenshot's item picker over the research plan,
// and the quick test runner part-way through. They
// run over Corvak's own QA services, signed in as the demo user, against the
// demo back end's beta-test tables.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/QATesting/CorvakQAServices.h"
#include "Corvak/QATesting/CorvakQATestingPage.h"
#include "Corvak/QATesting/CorvakTestableApp.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Shell/SettingsWindow.h"

#include "QATestingKit/Views/QAFeedbackSheet.h"
#include "QATestingKit/Views/QAQuickTestView.h"
#include "QATestingKit/Views/QAScreenshotItemPicker.h"
#include "QATestingKit/Views/QATestPlanDetailView.h"
#include "QATestingKit/Views/QATestSectionView.h"
#include "QATestingKit/Views/QATestingCardGallery.h"
#include "QATestingKit/Views/QATestingPage.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"

#include "platform/Concurrency/WaitFor.h"

#include <QBoxLayout>
#include <QTemporaryDir>
#include <QUuid>

namespace Screens {

namespace {

using namespace std::chrono_literals;

// Corvak's QA services in a folder of their own, configured for the demo user
// with both of its runs started; it belongs to the screen's window.
class QAScreenPeer : public QObject {
public:
    QAScreenPeer(ScreenFixture& fixture, QObject* owner)
        : QObject(owner), services(fixture.clock(), folder.path().toStdString()),
          app(fixture.app().backend() && fixture.app().backend()->client ? fixture.app().backend()->client() : nullptr) {
        environment.app = &app;
        environment.viewModel = &services.viewModel;
        environment.testing = &services.testing;
        environment.clock = &fixture.clock();
        const auto tester = QATestingKit::Uuid::fromString(
            fixture.peers().userId().toString(QUuid::WithoutBraces).toStdString());
        testerId = tester.value_or(QATestingKit::Uuid::random());
        if (auto* client = app.supabaseClient()) {
            Concurrency::waitFor(services.viewModel.configure(client, testerId), 5000ms);
        }
        services.viewModel.loadTestPlans(app);
        // The settings run first, so the research plan ends up selected.
        for (const char* id : {"corvak-0.1.0-settings", "corvak-0.1.0-research"}) {
            if (const auto* plan = find(id)) {
                Concurrency::waitFor(services.viewModel.startTest(*plan, testerId), 5000ms);
            }
        }
    }

    const QATestingKit::QATestPlan* find(const std::string& id) const {
        for (const auto& plan : services.viewModel.testPlans()) {
            if (plan.id == id) {
                return &plan;
            }
        }
        return nullptr;
    }
    const QATestingKit::QATestPlan& research() const {
        const auto* plan = find("corvak-0.1.0-research");
        return plan ? *plan : services.viewModel.testPlans().front();
    }

    QTemporaryDir folder;
    Corvak::CorvakQAServices services;
    Corvak::CorvakTestableApp app;
    QATestingKit::QATestingEnvironment environment;
    QATestingKit::Uuid testerId;
};

// The panel gives its view all the height, as the Settings window does, and
// shows progress at its end values (no animation is caught half-way).
void fillPanel(QWidget& window) {
    if (auto* column = qobject_cast<QBoxLayout*>(window.layout())) {
        column->setStretch(0, 1);
    }
}

void reduceMotion(QWidget& window) {
    SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemReduceMotionKey>(&window, true);
}

// A page of the beta-test stack, as the Settings window shows it, pushed to
// the screen `open` leads to.
std::unique_ptr<QWidget> qaPage(ScreenFixture& fixture,
                                const std::function<void(QATestingKit::QATestingPage&, QAScreenPeer&)>& open) {
    QAScreenPeer* peer = nullptr;
    QATestingKit::QATestingPage* page = nullptr;
    auto window = fixture.panel([&](QWidget* parent) {
        reduceMotion(*parent);
        peer = new QAScreenPeer(fixture, parent);
        page = new QATestingKit::QATestingPage(peer->environment, parent);
        return page;
    });
    fillPanel(*window);
    if (page && peer) {
        open(*page, *peer);
    }
    fixture.settle(400ms);
    return window;
}

} // namespace

void registerQATestingScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("qa-plan-list"), size, [](ScreenFixture& fixture) {
        return qaPage(fixture, [](QATestingKit::QATestingPage&, QAScreenPeer&) {});
    });
    screens.add(QStringLiteral("qa-plan-detail"), size, [](ScreenFixture& fixture) {
        return qaPage(fixture, [](QATestingKit::QATestingPage& page, QAScreenPeer& peer) { page.openPlan(peer.research()); });
    });
    screens.add(QStringLiteral("qa-section"), size, [](ScreenFixture& fixture) {
        return qaPage(fixture, [](QATestingKit::QATestingPage& page, QAScreenPeer& peer) {
            page.openPlan(peer.research());
            page.openSection(peer.research().sections[1]);
        });
    });
    screens.add(QStringLiteral("qa-feedback-sheet"), QSize(620, 780), [](ScreenFixture& fixture) {
        QAScreenPeer* peer = nullptr;
        auto window = fixture.panel([&](QWidget* parent) {
            peer = new QAScreenPeer(fixture, parent);
            const auto& section = peer->research().sections[1];
            const auto& item = section.items[1];
            auto* sheet = new QATestingKit::QAFeedbackSheet(peer->environment, item,
                                                             peer->services.viewModel.itemResult(item.id), {}, parent);
            // Drawn in place inside the panel rather than as a window of its own.
            sheet->setWindowFlags(Qt::Widget);
            return sheet;
        });
        fillPanel(*window);
        fixture.settle(600ms);
        return window;
    });
    screens.add(QStringLiteral("qa-screenshot-item-picker"), QSize(560, 620), [](ScreenFixture& fixture) {
        auto window = fixture.panel([&](QWidget* parent) {
            auto* peer = new QAScreenPeer(fixture, parent);
            const auto& plan = peer->research();
            auto* picker = new QATestingKit::QAScreenshotItemPicker(
                plan.sections, peer->services.viewModel.itemResults(), plan.sections[1].items[1].id, parent);
            // Drawn in place inside the panel rather than as a window of its own.
            picker->setWindowFlags(Qt::Widget);
            return picker;
        });
        fillPanel(*window);
        fixture.settle(400ms);
        return window;
    });
    // The entry as the Settings window shows it, at the end of the Support group.
    screens.add(QStringLiteral("settings-beta-testing"), QSize(800, 940), [](ScreenFixture& fixture) {
        static QTemporaryDir cache;
        Corvak::setQATestingHost({[&fixture]() -> Backend::BackendClient* {
                                      auto* backend = fixture.app().backend();
                                      return backend && backend->client ? backend->client() : nullptr;
                                  },
                                  {}, cache.path()});
        auto window = std::make_unique<Corvak::SettingsWindow>(&fixture.hostWindow());
        reduceMotion(*window);
        window->show();
        fixture.settle(300ms);
        window->showPage({QStringLiteral("Beta Testing"), QUuid::createUuid()});
        fixture.settle(800ms);
        return std::unique_ptr<QWidget>(std::move(window));
    });
    screens.add(QStringLiteral("qa-cards"), size, [](ScreenFixture& fixture) {
        auto window = fixture.panel([](QWidget* parent) {
            reduceMotion(*parent);
            return new QATestingKit::QATestingCardGallery(parent);
        });
        fillPanel(*window);
        fixture.settle(1500ms);
        return window;
    });
    screens.add(QStringLiteral("qa-quick-test"), size, [](ScreenFixture& fixture) {
        return qaPage(fixture, [](QATestingKit::QATestingPage& page, QAScreenPeer& peer) {
            page.openPlan(peer.research());
            page.openQuickTest(*peer.research().quickTest);
            if (auto* runner = qobject_cast<QATestingKit::QAQuickTestView*>(page.currentScreen())) {
                runner->markStep(true);
            }
        });
    });
}

} // namespace Screens
