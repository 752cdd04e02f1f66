// The beta-test screens' two speed goals, each beside its comparison from the
// same run:
//
// - One repaint (a render of the whole widget) of the plan list holding 50 plans of 500 items (goal: under
//   4 ms), whose progress is computed once per change of the results, beside
//   rebuilding the list after a change.
// - Opening a thread of 1,000 messages (goal: under 100 ms), its bubbles
//   painted by a delegate as they come into view, beside building a label
//   per message.
//
// Every run checks what it produced, so a fast but wrong run fails.
#include "support/ComparisonReporter.h"

#include "QATestingKit/QALocalCache.h"
#include "QATestingKit/services/QAMediaService.h"
#include "QATestingKit/services/QASyncManager.h"
#include "QATestingKit/services/QATestableApp.h"
#include "QATestingKit/services/QATestingService.h"
#include "QATestingKit/services/QATestingViewModel.h"
#include "QATestingKit/Views/QAMessageThread.h"
#include "QATestingKit/Views/QATestPlanListView.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/WaitFor.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

using namespace QATestingKit;

// Fixed base for the manual clock and for the message times, so that neither depends on when the
// benchmark runs.
const Clock::Instant benchStart = Clock::fromEpochMilliseconds(1'767'225'600'000);

// Same shape as a run of 50-item sections: 500 items give 10 sections, and a remainder below 50 is
// dropped. Item numbers run through the whole plan, 0 to 499, which PlanListRebuildAfterAChange
// relies on when it builds ids by hand.
QATestPlan viewsBenchPlan(const std::string& id, int items) {
    QATestPlan plan;
    plan.id = id;
    plan.title = "Plan " + id;
    plan.version = "1.0";
    plan.appIdentifier = "com.corvak.desktop";
    for (int s = 0; s < items / 50; ++s) {
        QATestSection section{id + "-section-" + std::to_string(s), "Section", std::nullopt, std::nullopt, {}};
        for (int i = 0; i < 50; ++i) {
            section.items.push_back(QATestItem{id + "-item-" + std::to_string(s * 50 + i), "Check", QATestItemType::checkbox, std::nullopt});
        }
        plan.sections.push_back(std::move(section));
    }
    return plan;
}

// Serves a fixed plan list without a backend client. FiftyPlanList keeps it alive because the list
// view's environment holds a plain pointer to it.
class ViewsBenchHost : public QATestableApp {
public:
    explicit ViewsBenchHost(std::vector<QATestPlan> plans) : m_plans(std::move(plans)) {}
    QString appIdentifier() const override { return QStringLiteral("com.corvak.desktop"); }
    QString appName() const override { return QStringLiteral("Corvak"); }
    QString appVersion() const override { return QStringLiteral("0.1.0"); }
    QString buildNumber() const override { return QStringLiteral("1"); }
    void openDeepLink(const QString&) const override {}
    std::vector<QATestPlan> testPlans() const override { return m_plans; }
    Backend::BackendClient* supabaseClient() const override { return nullptr; }

private:
    std::vector<QATestPlan> m_plans;
};

// Declaration order matters at both ends. The services are built from the members above them, and
// the list, which was given plain pointers to the host, view model and clock, is declared last so
// that it is destroyed first.
struct FiftyPlanList {
    FiftyPlanList()
        : cache(std::filesystem::path(folder.path().toStdString()), clock), testing(clock), sync(cache, testing, media),
          viewModel(cache, testing, media, sync, clock) {
        std::vector<QATestPlan> plans;
        for (int p = 0; p < 50; ++p) {
            plans.push_back(viewsBenchPlan("plan-" + std::to_string(p), 500));
        }
        host = std::make_unique<ViewsBenchHost>(plans);
        viewModel.loadTestPlans(*host);
        const auto tester = Uuid::random();
        for (const auto& plan : plans) {
            Concurrency::waitFor(viewModel.startTest(plan, tester));
            // One passed item per plan gives each row some progress to show. It is item 0, so
            // later changes to plan-49 start at item 1.
            viewModel.updateItemStatus(plan.sections[0].items[0].id, QATestStatus::passed);
        }
        QATestingEnvironment environment;
        environment.app = host.get();
        environment.viewModel = &viewModel;
        environment.clock = &clock;
        list = std::make_unique<QATestPlanListView>(environment);
        list->resize(1240, 780);
        list->show();
        // Handling the first batch of events can post more, such as layout requests, so a second
        // pass follows. Without this, leftover set-up work could fall into the first timed render.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QTemporaryDir folder;
    Clock::ManualClock clock{benchStart};
    QALocalCache cache;
    QATestingService testing;
    QAMediaService media;
    QASyncManager sync;
    QATestingViewModel viewModel;
    std::unique_ptr<ViewsBenchHost> host;
    std::unique_ptr<QATestPlanListView> list;
};

void PlanListRepaint(benchmark::State& state) {
    FiftyPlanList fixture;
    // The counter is read after set-up and compared again after the loop. An equal value shows
    // that the repaints used stored progress; a single recomputation fails the run.
    const int before = fixture.viewModel.progressComputations();
    QImage canvas(fixture.list->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        fixture.list->render(&canvas);
    }
    // Plan ids start at 0, so plan-49 is the 50th. Both checks stand after the loop and add
    // nothing to the measured time.
    if (fixture.list->findChildren<QWidget*>(QStringLiteral("qaPlanRow:plan-49")).size() != 1) {
        state.SkipWithError("the list does not show the 50th plan");
    } else if (fixture.viewModel.progressComputations() != before) {
        state.SkipWithError("a repaint computed progress again");
    }
}
BENCHMARK(PlanListRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlanListRebuildAfterAChange(benchmark::State& state) {
    FiftyPlanList fixture;
    int round = 0;
    QImage canvas(fixture.list->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The item number runs from 1 to 400: round 0 passes item 1, round 399 item 400, and round
        // 400 comes back to item 1. Item 0 is left out because the fixture has already passed it.
        fixture.viewModel.updateItemStatus("plan-49-item-" + std::to_string(1 + round++ % 400), QATestStatus::passed);
        // Lets the list react to the change before it is drawn, so that the iteration covers the
        // update, the event handling and the render.
        QApplication::processEvents();
        fixture.list->render(&canvas);
    }
    // The fixture's own item 0 accounts for one, so at least 2 proves that a change made in the
    // loop was counted.
    if (fixture.viewModel.planProgress("plan-49").completed < 2) {
        state.SkipWithError("the changes did not count");
    }
}
BENCHMARK(PlanListRebuildAfterAChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every third message, starting with index 0, comes from the tester: 334 of the 1,000. The other
// 666 are from admins, each with a new random sender id. Times rise by one minute per message, so
// the last is 999 minutes after the first.
std::vector<QAMessage> thousandMessages(const Uuid& tester) {
    std::vector<QAMessage> messages(1000);
    for (int i = 0; i < 1000; ++i) {
        auto& message = messages[std::size_t(i)];
        message.id = Uuid::random();
        message.senderId = i % 3 == 0 ? tester : Uuid::random();
        message.senderRole = i % 3 == 0 ? "tester" : "admin";
        message.message = "Message " + std::to_string(i) + ": the fills appear one bar late after a fast move.";
        message.createdAt = benchStart + std::chrono::minutes(i);
    }
    return messages;
}

void ThreadOpen1000Messages(benchmark::State& state) {
    const auto tester = Uuid::random();
    const auto messages = thousandMessages(tester);
    for (auto _ : state) {
        // The widget is local to the iteration, so the time covers building, filling, showing,
        // painting and also destroying it. The messages are made once, before the loop.
        QAMessageThread thread;
        thread.resize(560, 420);
        thread.setMessages(messages, QString::fromStdString(tester.toString()));
        thread.show();
        QImage canvas(thread.size(), QImage::Format_ARGB32_Premultiplied);
        thread.render(&canvas);
        // The model must hold the full thread even though a 420-pixel-high view paints just part
        // of it.
        if (thread.model()->rowCount() != 1000) {
            state.SkipWithError("the thread does not hold 1,000 messages");
            return;
        }
    }
}
BENCHMARK(ThreadOpen1000Messages)->Unit(benchmark::kMillisecond)->UseRealTime();

void ThreadOf1000Labels(benchmark::State& state) {
    const auto messages = thousandMessages(Uuid::random());
    for (auto _ : state) {
        QScrollArea area;
        // No delete is needed: setWidget() below hands the content to the scroll area, and the
        // labels are children of the content. They go with the area at the end of the iteration,
        // so deleting 1,000 labels is part of the time.
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        for (const auto& message : messages) {
            auto* bubble = new QLabel(QString::fromStdString(message.message), content);
            bubble->setWordWrap(true);
            column->addWidget(bubble);
        }
        // The layout has to be on the content before this call, or the scroll area would not show
        // it.
        area.setWidget(content);
        area.setWidgetResizable(true);
        // Same size and image format as in ThreadOpen1000Messages, so that the two times compare
        // like with like.
        area.resize(560, 420);
        area.show();
        QImage canvas(area.size(), QImage::Format_ARGB32_Premultiplied);
        area.render(&canvas);
        if (column->count() != 1000) {
            state.SkipWithError("not 1,000 labels");
            return;
        }
    }
}
BENCHMARK(ThreadOf1000Labels)->Unit(benchmark::kMillisecond)->UseRealTime();

// The target is in seconds: a measured 0.003 against 0.004 prints "met", and an equal value also
// counts as met. If the named benchmark did not run, nothing is printed.
void printTarget(const BenchSupport::ComparisonReporter& reporter, const char* what, const char* name, double target) {
    if (const auto seconds = reporter.seconds(name)) {
        std::printf("%-48s %12s   target %s: %s\n", what, BenchSupport::ComparisonReporter::durationText(*seconds).c_str(),
                    BenchSupport::ComparisonReporter::durationText(target).c_str(), *seconds <= target ? "met" : "NOT MET");
    }
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform plugin when constructed. A
    // platform already set by the caller is kept, so the benchmark can also be run on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    // The names need the /real_time suffix that UseRealTime() adds at registration. No iteration
    // count appears in them because none is fixed there.
    printTarget(reporter, "repaint of 50 plans of 500 items", "PlanListRepaint/real_time", 0.004);
    printTarget(reporter, "open a thread of 1,000 messages", "ThreadOpen1000Messages/real_time", 0.1);
    BenchSupport::ComparisonReporter::printSpeedupHeader("fast", "reference");
    // The reference side is a whole cycle of status change, events and render, so the ratio shows
    // what a paint would cost if it had to rebuild the list first.
    reporter.printSpeedup("plan list: repaint vs rebuild after a change", "PlanListRepaint/real_time",
                          "PlanListRebuildAfterAChange/real_time");
    reporter.printSpeedup("1,000 messages: delegate vs a label each", "ThreadOpen1000Messages/real_time",
                          "ThreadOf1000Labels/real_time");
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
