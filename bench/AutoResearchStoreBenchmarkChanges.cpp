// The auto-research store benchmark's live changes: 200 realtime changes
// applied one by one to a night whose first page has landed, beside a full
// resync that re-reads and merges a first page of 200 rows. Both build their
// landed night and take it down outside the timing, and check what they did.
#include "AutoResearchStoreBenchmarkSupport.h"

#include "AutoResearchKit/AutoResearchDecoder.h"
#include "Corvak/AutoResearch/AutoResearchStore.h"
#include "Corvak/AutoResearch/tests/ScriptedAutoResearchSource.h"

#include "platform/Concurrency/WaitFor.h"
#include "testing/FakeBackend/AutoResearchFixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Json = Coding::Json;
using namespace AutoResearchStoreBench;
using Corvak::AutoResearchStore;

// A night whose first page (attempts 1,000 down to 801) has landed.
struct LandedNight {
    std::shared_ptr<Corvak::AutoResearchTesting::ScriptedAutoResearchSource> source =
        std::make_shared<Corvak::AutoResearchTesting::ScriptedAutoResearchSource>();
    AutoResearchStore store{source};
    std::vector<Json> changes;

    LandedNight() {
        Json firstPage = Json::array();
        for (int number = 1000; number > 800; --number) {
            firstPage.push_back(Testing::autoResearchAttemptRow(tag(), number));
        }
        Json newer = Json::array();
        for (int number = 1200; number > 1000; --number) {
            newer.push_back(Testing::autoResearchAttemptRow(tag(), number));
            changes.push_back(newer.back());
        }
        std::reverse(changes.begin(), changes.end());
        const auto firstBody = Corvak::AutoResearchTesting::body(firstPage);
        const auto newerBody = Corvak::AutoResearchTesting::body(newer);
        source->answerer = [firstBody, newerBody, this](const AutoResearchKit::TableRead&) -> tl::expected<QByteArray, QString> {
            return store.firstPageLanded() ? newerBody : firstBody;
        };
        Concurrency::waitFor(store.loadPage(store.firstPageRequest(tag())));
    }
};

// Both comparisons build their landed night and take it down outside the timing.
void CatchUp200Changes(benchmark::State& state) {
    std::optional<LandedNight> landed;
    for (auto _ : state) {
        state.PauseTiming();
        landed.reset();
        landed.emplace();
        state.ResumeTiming();
        for (const auto& change : landed->changes) {
            auto row = AutoResearchKit::decodeRow<AutoResearchKit::AutoResearchAttempt>(change);
            landed->store.applyChange({std::move(*row)});
        }
        if (landed->store.attempts().size() != 400u || landed->store.attempts().front().attempt != 1200 ||
            landed->store.attempts().back().attempt != 801) {
            state.SkipWithError("the changes were not applied");
            return;
        }
    }
}
BENCHMARK(CatchUp200Changes)->Unit(benchmark::kMicrosecond);

void FullResync200(benchmark::State& state) {
    std::optional<LandedNight> landed;
    for (auto _ : state) {
        state.PauseTiming();
        landed.reset();
        landed.emplace();
        state.ResumeTiming();
        Concurrency::waitFor(landed->store.loadPage(landed->store.firstPageRequest(tag())));
        if (landed->store.attempts().size() != 200u || landed->store.attempts().front().attempt != 1200 ||
            landed->store.attempts().back().attempt != 1001) {
            state.SkipWithError("the resync did not replace the first page");
            return;
        }
    }
}
BENCHMARK(FullResync200)->Unit(benchmark::kMicrosecond);

} // namespace
