/*
 * Checks the sentence that explains why a run with signals placed no order. Event lists are put
 * together by hand, tallied, and turned into text; a second test sends the same kinds of events
 * one by one through the studio's event state and reads its status line. The order of events
 * matters: a gate's note comes after the confirmed signal it blocked, and signals come after their
 * bar.
 */
#include "LiveSimStudioKit/NoOrderReason.h"
#include "LiveSimStudioKit/StudioEventState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LiveSimStudioKit;
using LiveSimKit::SimEvent;
using LiveSimKit::SimEventKind;
using SignalKit::SignalState;

namespace {

SimEvent signalEvent(SignalState state) {
    SimEvent event;
    event.kind = SimEventKind::signal;
    // The signal is optional and has to exist before its state can be set.
    event.signal = SignalKit::TradeSignal{};
    event.signal->state = state;
    return event;
}

// Gates report only through the text of an annotation, so the wording of the note is what the
// tally has to go by.
SimEvent noteEvent(std::string text) {
    SimEvent event;
    event.kind = SimEventKind::annotation;
    event.message = std::move(text);
    return event;
}

SimEvent orderEvent() {
    SimEvent event;
    event.kind = SimEventKind::orderPlaced;
    event.order = LiveSimKit::VirtualOrder{};
    return event;
}

// `count` confirmed signals, each followed by its gate's note when given.
void confirmed(std::vector<SimEvent>& events, int count, const char* note = nullptr) {
    // Signal first, then its note. Without a note the signal stays confirmed but unexplained,
    // which one case below needs.
    for (int i = 0; i < count; ++i) {
        events.push_back(signalEvent(SignalState::confirmed));
        if (note) {
            events.push_back(noteEvent(note));
        }
    }
}

// The kind, side and trend in these notes turn up again in the expected sentences, so a change of
// wording here must be made there too.
const char* const meanReversionShortUp = "Regime gate blocked Mean Reversion SHORT in trend-up.";
const char* const breakoutLongDown = "Regime gate blocked Breakout Acceptance LONG in trend-down.";

} // namespace

TEST(NoOrderReasonTest, SaysWhyTheSignalsPlacedNoOrder) {
    struct Case {
        const char* name;
        std::vector<SimEvent> events;
        // Empty means that there is nothing to explain and no sentence is shown.
        std::optional<std::string> expected;
    };
    std::vector<Case> cases;
    {
        // With a single kind the sentence says "all 11 signals" and puts no count in front of the
        // kind.
        Case c{"one gate, one kind", {}, "No order: the regime gate blocked all 11 signals (Mean Reversion SHORT in trend-up)"};
        confirmed(c.events, 11, meanReversionShortUp);
        cases.push_back(std::move(c));
    }
    {
        // 2 + 3 blocked and 2 unconfirmed make 7 signals. The kinds are listed by count, so the
        // breakout with 3 comes first although its notes came later. Candidate and invalidated
        // signals both count as not confirmed.
        Case c{"two kinds and unconfirmed signals", {}, "No order: the regime gate blocked 5 of 7 signals (3 Breakout "
                                                        "Acceptance LONG in trend-down, 2 Mean Reversion SHORT in "
                                                        "trend-up); 2 of 7 signals were not confirmed"};
        confirmed(c.events, 2, meanReversionShortUp);
        confirmed(c.events, 3, breakoutLongDown);
        c.events.push_back(signalEvent(SignalState::candidate));
        c.events.push_back(signalEvent(SignalState::invalidated));
        cases.push_back(std::move(c));
    }
    {
        // A total of one is worded as "the only signal" instead of "all 1 signals".
        Case c{"the only signal, never confirmed", {}, "No order: the only signal was not confirmed"};
        c.events.push_back(signalEvent(SignalState::candidate));
        cases.push_back(std::move(c));
    }
    {
        // The counts 1, 2 and 1 share the total of 4. The limit of 0 trades in the sentence
        // matches the one in the note.
        Case c{"the other gates and the last bar", {},
               "No order: the open-position gate blocked 1 of 4 signals (a position on the symbol was open); the trade "
               "limit (0 trades) blocked 2 of 4 signals; 1 of 4 signals came on the session's last bar"};
        confirmed(c.events, 1, "Open-position gate blocked meanReversion short on SPY.");
        confirmed(c.events, 2, "Trade limit reached (0 trades)");
        confirmed(c.events, 1, "Entry skipped: the session's last bar; the position would be held overnight");
        cases.push_back(std::move(c));
    }
    {
        // Two confirmed signals but one note: the remaining 2 - 1 = 1 is reported as blocked by an
        // entry gate that is not named.
        Case c{"a confirmed signal no note explains", {},
               "No order: the regime gate blocked 1 of 2 signals (Mean Reversion SHORT in trend-up); 1 of 2 signals was "
               "confirmed and blocked by an entry gate"};
        confirmed(c.events, 1, meanReversionShortUp);
        confirmed(c.events, 1);
        cases.push_back(std::move(c));
    }
    {
        // One order is enough to drop the sentence, even with three blocked signals before it.
        Case c{"an order was placed", {}, std::nullopt};
        confirmed(c.events, 3, meanReversionShortUp);
        confirmed(c.events, 1);
        c.events.push_back(orderEvent());
        cases.push_back(std::move(c));
    }
    // A note on its own is not a signal, so it explains nothing.
    cases.push_back(Case{"no signal at all", {noteEvent("Some other note")}, std::nullopt});

    for (const auto& c : cases) {
        EXPECT_EQ(noOrderReasonText(tallyNoOrderReasons(c.events)), c.expected) << c.name;
    }
}

TEST(NoOrderReasonTest, TheBarsStatusLineSaysItWholeAfterItsFigures) {
    StudioEventState state{SignalKit::MarketTimeZone::newYork(), std::make_shared<SignalKit::SequentialUuidSource>()};
    // The price is never set and shows as 0.00, which is why the line reads below both the VWAP of
    // 100 and the opening range of 99 to 101.
    SimEvent bar;
    bar.kind = SimEventKind::snapshot;
    bar.snapshot = SignalKit::MarketStateSnapshot{};
    bar.snapshot->vwap = 100;
    bar.snapshot->orh = 101;
    bar.snapshot->orl = 99;
    state.apply(bar, {});
    // The bar's signals and notes come after the bar: its line follows them.
    std::vector<SimEvent> events;
    // Two signals with a note each make four events, but only the signals are counted in the line.
    confirmed(events, 2, meanReversionShortUp);
    for (const auto& event : events) {
        state.apply(event, {});
    }
    ASSERT_TRUE(state.status());
    EXPECT_EQ(state.status()->text, "Bar 1 · 0.00, below VWAP 100.00, below the opening range · 2 signals, 0 orders, "
                                    "0 fills · No order: the regime gate blocked all 2 signals (Mean Reversion SHORT in "
                                    "trend-up)");
    // The order raises its own figure and takes the reason off the line, so the text is built anew
    // after each event and not just extended.
    state.apply(orderEvent(), {});
    EXPECT_EQ(state.status()->text, "Bar 1 · 0.00, below VWAP 100.00, below the opening range · 2 signals, 1 order, 0 fills");

    // Another status ends the bar's line: later signals leave it alone.
    state.setStatus(SimulationStatusMessage::failure("Failed to fetch data"));
    state.apply(signalEvent(SignalState::confirmed), {});
    EXPECT_EQ(state.status()->text, "Failed to fetch data");
    // A new run starts counting again.
    state.resetRun(false);
    // Three signals and an order came before, so an empty tally shows that the reset cleared the
    // counts.
    EXPECT_EQ(state.noOrderTally(), NoOrderTally{});
}
