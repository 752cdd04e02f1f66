// Appending one idea to the experiment log on logs of 10,000 and 50,000
// entries, through the store's whole path (lock, the page's ids, the merged
// line, the page replaced atomically and flushed to the disk):
//
// - to the page as the store's last append left it, the usual case: the
//   store knows the page's ids and closing line and copies the rest;
// - to a page someone else has just rewritten (the page is put back before
//   every append), which the store must read and decode whole: what every
//   append cost before the store kept what it learnt;
// - beside a plain append of the same line to the same file, without lock,
//   ids or atomic replace.
//
// Every run checks that the page grew by the new line, so a fast but wrong run fails.
#include "support/ComparisonReporter.h"

#include "ExperimentLogKit/ExperimentLogDocument.h"
#include "ExperimentLogKit/ExperimentLogStore.h"

#include "platform/Coding/Iso8601.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include <fcntl.h>
#include <linux/fs.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using ExperimentLogKit::ExperimentLogDocument::encodeEntryLine;
using ExperimentLogKit::ExperimentLogEntry;
using ExperimentLogKit::ExperimentLogStore;
using ExperimentLogKit::IdeaDraft;

Clock::Instant now() {
    return *Coding::parseIso8601("2025-03-14T18:05:09Z", Coding::FractionalSeconds::forbidden);
}

IdeaDraft draft(int number = 0) {
    IdeaDraft value;
    value.title = "Fade the 0DTE open " + std::to_string(number);
    value.hypothesis = "Call premium overshoots in the first 15 minutes after a gap up.";
    value.symbols = "SPY";
    value.tradingRules = "Enter at 9:45, exit at 10:30.";
    value.tags = "0dte, gaps";
    return value;
}

// A checkout whose log holds `count` entries like the ones scripts write.
struct Checkout {
    fs::path root;
    std::string page;

    explicit Checkout(int count) {
        // In $TMPDIR when it is set, so a run can measure another file system.
        auto pattern = (fs::temp_directory_path() / "experiment-log-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        page = "<html><body>\n" + std::string(ExperimentLogKit::ExperimentLogDocument::markerText) + "\n" +
               std::string(ExperimentLogKit::ExperimentLogDocument::headerText) + "\n";
        for (int i = 0; i < count; ++i) {
            ExperimentLogEntry entry;
            entry.id = "bt-" + std::to_string(i) + "-gap-fade";
            entry.title = "Gap fade variant " + std::to_string(i);
            entry.attemptedAt = "2025-03-05";
            entry.recordedAt = "2025-03-05T21:40:02Z";
            entry.source = ExperimentLogEntry::Source::script;
            entry.hypothesis = "Opening gaps above 0.5% on SPY fill by 10:30 more often than not.";
            entry.method = "Walk-forward back-test on one-minute bars.";
            entry.formula = ExperimentLogEntry::Formula{.tradingRules = "Sell the gap at 9:35, cover by 10:30."};
            entry.data = ExperimentLogEntry::DataScope{.symbol = "SPY", .train = 250, .test = 60};
            entry.parameters = std::map<std::string, ExperimentLogKit::ParameterValue>{
                {"minGapPct", ExperimentLogKit::ParameterValue::number(0.5 + i % 10 * 0.1)}};
            entry.metrics = std::vector<ExperimentLogEntry::Metric>{
                {.key = "sharpe", .label = "Sharpe", .value = 0.91, .unit = ExperimentLogEntry::MetricUnit::ratio}};
            entry.gates = std::vector<ExperimentLogEntry::Gate>{{"Sharpe above 0.8", true, "0.91"}};
            entry.verdict = ExperimentLogEntry::Verdict::success;
            entry.verdictReason = "Both gates pass.";
            page += (i == 0 ? "" : ",") + *encodeEntryLine(entry) + "\n";
        }
        page += "]}\n</script>\n</body></html>\n";
        fs::create_directories(store().logFolder());
        restore();
    }
    ~Checkout() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    ExperimentLogStore store() const { return ExperimentLogStore(root); }
    void restore() const { std::ofstream(store().logPath(), std::ios::binary | std::ios::trunc) << page; }
    bool grew() const { return fs::file_size(store().logPath()) > page.size(); }
};

void AppendIdea(benchmark::State& state) {
    const Checkout checkout(static_cast<int>(state.range(0)));
    const auto store = checkout.store();
    const auto path = store.logPath();
    // The first append reads the page the checkout wrote; the measured ones follow it.
    int number = 0;
    if (!store.withLock([&] { return store.append(draft(number++), now()); })) {
        state.SkipWithError("the first append failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const auto before = fs::file_size(path);
        state.ResumeTiming();
        auto added = store.withLock([&] { return store.append(draft(number++), now()); });
        if (!added) {
            state.SkipWithError(added.error().description().c_str());
            return;
        }
        state.PauseTiming();
        if (fs::file_size(path) <= before) {
            state.SkipWithError("the page did not grow");
            return;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(AppendIdea)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void AppendAfterOutsideEdit(benchmark::State& state) {
    const Checkout checkout(static_cast<int>(state.range(0)));
    const auto store = checkout.store();
    for (auto _ : state) {
        state.PauseTiming();
        checkout.restore();
        state.ResumeTiming();
        auto added = store.withLock([&] { return store.append(draft(), now()); });
        if (!added) {
            state.SkipWithError(added.error().description().c_str());
            return;
        }
        state.PauseTiming();
        if (!checkout.grew()) {
            state.SkipWithError("the page did not grow");
            return;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(AppendAfterOutsideEdit)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlainAppend(benchmark::State& state) {
    const Checkout checkout(static_cast<int>(state.range(0)));
    const auto line = "," + *encodeEntryLine(draft().makeEntry(now(), {})) + "\n";
    const auto path = checkout.store().logPath();
    for (auto _ : state) {
        state.PauseTiming();
        checkout.restore();
        state.ResumeTiming();
        std::ofstream(path, std::ios::binary | std::ios::app) << line;
        state.PauseTiming();
        if (!checkout.grew()) {
            state.SkipWithError("the page did not grow");
            return;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(PlainAppend)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();

// Whether files in `folder` can share blocks (the kernel clones a range
// instead of copying it): there the atomic replace writes only what changed,
// elsewhere it writes and flushes the whole page, so the figure follows the
// page's size however little the store itself does.
bool sharesBlocks(const fs::path& folder) {
    auto pattern = (folder / "clone-probe-XXXXXX").string();
    const int from = ::mkstemp(pattern.data());
    if (from < 0) {
        return false;
    }
    const std::string fromPath = pattern;
    pattern = (folder / "clone-probe-XXXXXX").string();
    const int to = ::mkstemp(pattern.data());
    const std::string block(4096, 'x');
    const bool shared = to >= 0 && ::write(from, block.data(), block.size()) == static_cast<ssize_t>(block.size()) &&
                        ::ioctl(to, FICLONE, from) == 0;
    ::close(from);
    ::unlink(fromPath.c_str());
    if (to >= 0) {
        ::close(to);
        ::unlink(pattern.c_str());
    }
    return shared;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-32s %12s %14s %12s %21s\n", "append one entry", "idea", "after an edit", "plain", "goal 20 ms at 50,000");
    for (const char* entries : {"10000", "50000"}) {
        const auto idea = reporter.seconds(std::string("AppendIdea/") + entries + "/real_time");
        const auto edited = reporter.seconds(std::string("AppendAfterOutsideEdit/") + entries + "/real_time");
        const auto plain = reporter.seconds(std::string("PlainAppend/") + entries + "/iterations:50/real_time");
        if (idea && edited && plain) {
            std::printf("%-32s %12s %14s %12s %21s\n", (std::string("to a log of ") + entries + " entries").c_str(),
                        BenchSupport::ComparisonReporter::durationText(*idea).c_str(),
                        BenchSupport::ComparisonReporter::durationText(*edited).c_str(),
                        BenchSupport::ComparisonReporter::durationText(*plain).c_str(),
                        std::string(entries) != "50000" ? "" : (*idea <= 0.02 ? "met" : "NOT MET"));
        }
    }
    std::printf("(idea: the page as the last append left it; after an edit: the page rewritten by someone else just "
                "before, so it is read and decoded whole; plain: the line appended to the file, nothing else)\n");
    const auto folder = fs::temp_directory_path();
    std::printf("the logs stood in %s, on a file system that %s\n", folder.c_str(),
                sharesBlocks(folder) ? "shares blocks between files: the replace writes only the changed end"
                                     : "cannot share blocks between files: the replace writes and flushes the whole "
                                       "page (set TMPDIR to a folder on XFS or Btrfs to measure one that can)");
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
