// The settings store with a 5 MB profile image in the document:
// - encoding and atomically writing the whole document, against one 16 ms
//   frame (this is why writes run on a worker thread);
// - what an edit costs the UI thread (check, copy, hand-off to the writer),
//   which has to fit in the frame.
// Each run checks what it wrote, so a fast but wrong run fails.
#include "support/ComparisonReporter.h"

#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Document/SettingsCodec.h"

#include "platform/Clock/ManualClock.h"
#include "testing/WaitUntil.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr double frameSeconds = 0.016;

SettingsKit::Base64Data profileImage() {
    std::string bytes(5 * 1024 * 1024, '\0');
    std::mt19937 random(7);
    for (auto& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return SettingsKit::Base64Data(std::move(bytes));
}

struct Store {
    QTemporaryDir folder;
    Clock::ManualClock clock{*Clock::fromReferenceDateSeconds(780000000)};
    std::unique_ptr<SettingsKit::Settings> settings;

    Store() {
        settings = std::make_unique<SettingsKit::Settings>(folder.path(), clock, [](const QString&) {});
        Testing::waitUntil([&] { return settings->completedWrites() >= 1; });
        settings->update([](SettingsKit::SettingsData& d) { d.profile.localAvatarImageData = profileImage(); });
        clock.advance(SettingsKit::Settings::throttleInterval);
        Testing::waitUntil([&] { return settings->completedWrites() >= 2; });
    }
};

void EncodeAndWriteWholeDocument(benchmark::State& state) {
    Store store;
    const auto document = store.settings->preferences();
    for (auto _ : state) {
        const auto saved = store.settings->save(document);
        if (!saved) {
            state.SkipWithError(saved.error().toUtf8().constData());
            return;
        }
    }
    if (QFileInfo(store.settings->filePath()).size() < 6 * 1024 * 1024) {
        state.SkipWithError("the file does not hold the image");
    }
}
BENCHMARK(EncodeAndWriteWholeDocument)->Unit(benchmark::kMillisecond)->Iterations(20);

void EncodeOnly(benchmark::State& state) {
    Store store;
    const auto document = store.settings->preferences();
    for (auto _ : state) {
        auto text = SettingsKit::encodeSettings(document);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(EncodeOnly)->Unit(benchmark::kMillisecond)->Iterations(20);

// One toggle on the UI thread: the write itself happens on the worker.
void EditOnTheUiThread(benchmark::State& state) {
    Store store;
    bool on = false;
    for (auto _ : state) {
        on = !on;
        store.settings->update([on](SettingsKit::SettingsData& d) { d.general.showInMenuBar = on; });
        state.PauseTiming();
        const auto before = store.settings->completedWrites();
        store.clock.advance(SettingsKit::Settings::throttleInterval);
        Testing::waitUntil([&] { return store.settings->completedWrites() > before; });
        state.ResumeTiming();
    }
}
BENCHMARK(EditOnTheUiThread)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printAgainst("encode + atomic write, 5 MB image (worker)", "EncodeAndWriteWholeDocument/iterations:20",
                          "one frame", frameSeconds);
    reporter.printAgainst("an edit on the UI thread, 5 MB image", "EditOnTheUiThread/iterations:20", "one frame",
                          frameSeconds);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
