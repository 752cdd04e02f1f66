/*
 * Checks what AsyncChannel promises to producers and consumers: order, closing, cancelling,
 * bounded buffering and waiting for the buffer to drain. Helper coroutines read or write a channel
 * and append to a log, so the order of the log lines shows which side ran first. They are called
 * without co_await: each runs to its first real suspension, and a later push, take, finish or
 * cancel resumes it inside that same call, so the log can be checked on the next line. The helpers
 * hold references to the channel and the log, so they must end before the log is destroyed.
 */
#include "platform/Concurrency/AsyncChannel.h"

#include "TaskTestSupport.h"
#include "platform/Concurrency/CancellationSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Concurrency::AsyncChannel;
using Concurrency::CancellationSource;
using Concurrency::CancellationToken;
using Concurrency::ChannelBuffering;
using Concurrency::PushResult;
using ConcurrencyTesting::resultOf;
using Log = std::vector<std::string>;

// Consumes until the channel yields nothing, recording every value and the end.
QCoro::Task<> consumeAll(AsyncChannel<int>& channel, Log& log, std::string name, CancellationToken token = {}) {
    // An empty result ends the loop, whether the channel closed or the token was cancelled, so the
    // log shows "ended" for both. The channel is not touched again after that, which is what lets
    // a reader be woken while the channel is being destroyed.
    while (const auto value = co_await channel.next(token)) {
        log.push_back(name + " got " + std::to_string(*value));
    }
    log.push_back(name + " ended");
}

// Takes exactly one value (or the end) and records it.
QCoro::Task<> consumeOne(AsyncChannel<int>& channel, Log& log, std::string name, CancellationToken token = {}) {
    // One read per call: unlike consumeAll, this never goes back into the queue of waiting
    // consumers, so a later push passes on to the next one.
    const auto value = co_await channel.next(token);
    log.push_back(name + (value ? " got " + std::to_string(*value) : std::string(" ended")));
}

TEST(AsyncChannel, DeliversBufferedValuesInPushOrder) {
    AsyncChannel<int> channel;
    for (int value : {1, 2, 3}) {
        EXPECT_EQ(channel.push(value), PushResult::Buffered);
    }
    EXPECT_EQ(channel.bufferedCount(), 3u);

    for (int expected : {1, 2, 3}) {
        auto next = channel.next();
        EXPECT_EQ(resultOf(next), std::optional<int>(expected));
    }
    EXPECT_EQ(channel.bufferedCount(), 0u);
}

TEST(AsyncChannel, TakesBufferedValuesAtOnceInPushOrderAndNothingOtherwise) {
    AsyncChannel<int> channel;
    EXPECT_EQ(channel.takeBuffered(), std::nullopt);
    for (int value : {1, 2, 3}) {
        channel.push(value);
    }
    EXPECT_EQ(channel.takeBuffered(), std::optional<int>(1));
    // next() and takeBuffered() draw from the same queue: 1 is already gone, so this yields 2 and
    // leaves 3 for the checks below.
    auto next = channel.next();
    EXPECT_EQ(resultOf(next), std::optional<int>(2));

    // A cancelled token takes nothing and leaves the value for the others.
    CancellationSource cancelled;
    cancelled.cancel();
    EXPECT_EQ(channel.takeBuffered(cancelled.token()), std::nullopt);
    EXPECT_EQ(channel.bufferedCount(), 1u);

    // Finishing keeps what is buffered; once it is taken, nothing is left.
    channel.finish();
    EXPECT_EQ(channel.takeBuffered(), std::optional<int>(3));
    EXPECT_EQ(channel.takeBuffered(), std::nullopt);
    auto end = channel.next();
    EXPECT_EQ(resultOf(end), std::nullopt);

    // A cancelled channel has dropped its buffer.
    AsyncChannel<int> dropped;
    dropped.push(4);
    dropped.cancel();
    EXPECT_EQ(dropped.takeBuffered(), std::nullopt);
}

// Pushes `from`, `from + 1`, ... two at a time, waiting for the buffer to
// drain after each pair, until `to`; then finishes and says so.
QCoro::Task<> produceInPairs(AsyncChannel<int>& channel, Log& log, int from, int to, CancellationToken token = {}) {
    for (int value = from; value <= to; ++value) {
        channel.push(value);
        // Only stored values count here; one handed straight to a waiting reader would not. From 1
        // to 5 the producer waits after 2 and after 4, then pushes 5, finds a count of 1 and falls
        // out of the loop to finish.
        if (channel.bufferedCount() >= 2) {
            log.push_back("producer waits after " + std::to_string(value));
            // How the wait ended is ignored. After a close or a cancelled token the loop still
            // runs to `to`, which is why it cannot hang once nobody reads.
            auto drained = channel.drained(token);
            co_await drained;
        }
    }
    channel.finish();
    log.push_back("producer done");
}

TEST(AsyncChannel, AProducerWaitingForTheBufferToDrainIsResumedByTheTakeThatEmptiesIt) {
    AsyncChannel<int> channel;
    Log log;
    produceInPairs(channel, log, 1, 5);
    EXPECT_EQ(log, Log{"producer waits after 2"});
    // Taking 1 leaves 2 in the buffer. Drained means empty, not merely below the producer's
    // threshold, so the producer stays suspended and the log does not grow.
    EXPECT_EQ(channel.takeBuffered(), std::optional<int>(1));
    EXPECT_EQ(log.size(), 1u);
    // The take that empties the buffer lets the producer push the next pair
    // before it returns, and the values still come out in order.
    EXPECT_EQ(channel.takeBuffered(), std::optional<int>(2));
    EXPECT_EQ(log, (Log{"producer waits after 2", "producer waits after 4"}));
    EXPECT_EQ(channel.bufferedCount(), 2u);
    // The reader starts with 3 and 4 buffered and runs straight through to the end: the producer
    // it wakes by taking 4 has pushed 5 and finished before the reader asks again, so it never has
    // to suspend.
    consumeAll(channel, log, "reader");
    // Taking 4 empties the buffer again: the producer pushes its last value
    // and ends before the reader has logged 4.
    EXPECT_EQ(log, (Log{"producer waits after 2", "producer waits after 4", "reader got 3", "producer done",
                        "reader got 4", "reader got 5", "reader ended"}));
}

TEST(AsyncChannel, DrainedReturnsAtOnceWhenNothingIsBufferedAndEndsWhenTheChannelCloses) {
    AsyncChannel<int> empty;
    auto atOnce = empty.drained();
    EXPECT_TRUE(atOnce.isReady());

    // Each row is one way to release a producer that waits for a drain nobody will cause; the name
    // labels a failing row.
    struct Case {
        const char* name;
        std::function<void(AsyncChannel<int>&, CancellationSource&)> end;
    };
    const std::vector<Case> cases = {
        {"finish", [](AsyncChannel<int>& channel, CancellationSource&) { channel.finish(); }},
        {"cancel", [](AsyncChannel<int>& channel, CancellationSource&) { channel.cancel(); }},
        {"token", [](AsyncChannel<int>&, CancellationSource& source) { source.cancel(); }},
    };
    for (const auto& c : cases) {
        AsyncChannel<int> channel;
        CancellationSource source;
        Log log;
        produceInPairs(channel, log, 1, 4, source.token());
        EXPECT_EQ(log, Log{"producer waits after 2"}) << c.name;
        // The producer no longer waits for a reader: it runs to its end.
        c.end(channel, source);
        // Only the last line is compared because the rows differ in between. After finish(), 1 and
        // 2 stay buffered and further pushes are refused, so the count stays at 2 and the producer
        // logs a wait after 3 and after 4 that returns at once. After cancel() the buffer is empty
        // and no further wait is logged.
        EXPECT_EQ(log.back(), "producer done") << c.name;
    }
}

TEST(AsyncChannel, WaitingConsumersAreServedOneValueEachInTheOrderTheyAsked) {
    AsyncChannel<int> channel;
    Log log;
    consumeOne(channel, log, "a");
    consumeOne(channel, log, "b");
    consumeOne(channel, log, "c");
    EXPECT_TRUE(log.empty());

    EXPECT_EQ(channel.push(10), PushResult::Delivered);
    EXPECT_EQ(log, Log{"a got 10"});
    channel.push(20);
    channel.push(30);
    // Three consumers took one value each, so this fourth push finds nobody waiting and 40 stays
    // in the buffer.
    channel.push(40);

    EXPECT_EQ(log, (Log{"a got 10", "b got 20", "c got 30"}));
    EXPECT_EQ(channel.bufferedCount(), 1u);
}

TEST(AsyncChannel, FinishDeliversWhatIsBufferedThenEnds) {
    AsyncChannel<int> channel;
    Log log;
    channel.push(1);
    channel.push(2);
    channel.finish();
    EXPECT_TRUE(channel.isClosed());
    // The refused 3 must not show up in the reader's log below, although 1 and 2 were still
    // buffered when it was pushed.
    EXPECT_EQ(channel.push(3), PushResult::Closed);

    consumeAll(channel, log, "reader");
    EXPECT_EQ(log, (Log{"reader got 1", "reader got 2", "reader ended"}));

    auto afterEnd = channel.next();
    EXPECT_EQ(resultOf(afterEnd), std::nullopt);
}

TEST(AsyncChannel, FinishWakesWaitingConsumersWithTheEnd) {
    AsyncChannel<int> channel;
    Log log;
    consumeAll(channel, log, "a");
    consumeAll(channel, log, "b");
    // Reader "a" is resumed inside this push, logs 1 and asks again, which puts it behind "b" in
    // the queue. finish() then wakes them in queue order, so "b" ends before "a".
    channel.push(1);
    channel.finish();
    EXPECT_EQ(log, (Log{"a got 1", "b ended", "a ended"}));
}

TEST(AsyncChannel, CancelDropsBufferedValuesAndWakesWaitingConsumers) {
    AsyncChannel<int> buffered;
    buffered.push(1);
    buffered.push(2);
    // Unlike finish(), cancel() throws away 1 and 2, so the next read gets the end instead of 1.
    buffered.cancel();
    EXPECT_EQ(buffered.bufferedCount(), 0u);
    EXPECT_EQ(buffered.push(3), PushResult::Closed);
    auto next = buffered.next();
    EXPECT_EQ(resultOf(next), std::nullopt);

    AsyncChannel<int> waited;
    Log log;
    consumeAll(waited, log, "a");
    consumeAll(waited, log, "b");
    waited.cancel();
    EXPECT_EQ(log, (Log{"a ended", "b ended"}));
}

TEST(AsyncChannel, DestroyingItWakesWaitingConsumersWithTheEnd) {
    auto channel = std::make_unique<AsyncChannel<int>>();
    Log log;
    consumeAll(*channel, log, "reader");
    channel->push(1);
    // The reader has consumed 1 and is suspended again, so destruction has to resume it with the
    // end; otherwise its coroutine would wait forever.
    channel.reset();
    EXPECT_EQ(log, (Log{"reader got 1", "reader ended"}));
}

TEST(AsyncChannel, AConsumerWhoseTokenIsCancelledStopsAndTheOthersGoOn) {
    AsyncChannel<int> channel;
    Log log;
    CancellationSource leaving;
    consumeAll(channel, log, "leaving", leaving.token());
    consumeOne(channel, log, "staying");

    // "leaving" is first in the queue. Cancelling its token must take it out, or the next push
    // would offer 5 to a reader that has gone instead of to "staying".
    leaving.cancel();
    EXPECT_EQ(log, Log{"leaving ended"});
    channel.push(5);
    EXPECT_EQ(log, (Log{"leaving ended", "staying got 5"}));

    channel.push(6);
    // A cancelled token wins over a value that is ready: the read yields nothing and 6 stays in
    // the buffer for another consumer.
    auto cancelledRead = channel.next(leaving.token());
    EXPECT_EQ(resultOf(cancelledRead), std::nullopt);
    EXPECT_EQ(channel.bufferedCount(), 1u);
}

// Each row pushes 1, 2, 3, 4 into an empty channel nobody reads.
struct BufferingCase {
    const char* name;
    ChannelBuffering buffering;
    // What push() returns for 1, 2, 3 and 4, in that order.
    std::vector<PushResult> results;
    // The values a reader still gets after the pushes, in the order it gets them.
    std::vector<int> kept;
};

TEST(AsyncChannel, ABoundedBufferKeepsTheNewestOrTheOldestValues) {
    // With "keep newest 2", pushing 3 evicts 1 and pushing 4 evicts 2, which leaves 3 and 4. "Keep
    // oldest 2" turns the newcomers away instead, so 3 and 4 are dropped. With a capacity of 0
    // there is no older value to evict, so even "keep newest" reports Dropped.
    const BufferingCase cases[] = {
        {"unbounded", ChannelBuffering::unbounded(),
         {PushResult::Buffered, PushResult::Buffered, PushResult::Buffered, PushResult::Buffered},
         {1, 2, 3, 4}},
        {"keep newest 2", ChannelBuffering::keepNewest(2),
         {PushResult::Buffered, PushResult::Buffered, PushResult::BufferedDroppingOldest,
          PushResult::BufferedDroppingOldest},
         {3, 4}},
        {"keep oldest 2", ChannelBuffering::keepOldest(2),
         {PushResult::Buffered, PushResult::Buffered, PushResult::Dropped, PushResult::Dropped},
         {1, 2}},
        {"keep newest 1", ChannelBuffering::keepNewest(1),
         {PushResult::Buffered, PushResult::BufferedDroppingOldest, PushResult::BufferedDroppingOldest,
          PushResult::BufferedDroppingOldest},
         {4}},
        {"keep newest 0", ChannelBuffering::keepNewest(0),
         {PushResult::Dropped, PushResult::Dropped, PushResult::Dropped, PushResult::Dropped},
         {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        AsyncChannel<int> channel(row.buffering);
        std::vector<PushResult> results;
        for (int value : {1, 2, 3, 4}) {
            results.push_back(channel.push(value));
        }
        // Finishing first lets the reader run to its end within the call below. Left suspended, it
        // would be woken by the channel's destructor, after `log`, declared later, is already
        // gone.
        channel.finish();
        Log log;
        consumeAll(channel, log, "r");

        Log expected;
        for (int value : row.kept) {
            expected.push_back("r got " + std::to_string(value));
        }
        expected.push_back("r ended");
        EXPECT_EQ(results, row.results);
        EXPECT_EQ(log, expected);
    }
}

TEST(AsyncChannel, AFullBufferStillHandsValuesToAWaitingConsumer) {
    AsyncChannel<int> channel(ChannelBuffering::keepNewest(0));
    Log log;
    // The capacity is 0, so the value can only arrive because this consumer is already waiting:
    // the hand-over bypasses the buffer and its limit.
    consumeOne(channel, log, "waiting");
    EXPECT_EQ(channel.push(7), PushResult::Delivered);
    EXPECT_EQ(log, Log{"waiting got 7"});
}

TEST(AsyncChannel, CarriesMoveOnlyValues) {
    AsyncChannel<std::unique_ptr<std::string>> channel;
    // Started before any push, so the first value takes the direct path to a waiting reader and
    // the second goes through the buffer. Both paths have to move the pointer, since a copy would
    // not compile.
    auto waiting = channel.next();
    channel.push(std::make_unique<std::string>("handed over"));
    channel.push(std::make_unique<std::string>("buffered"));

    auto first = resultOf(waiting);
    // Two layers are checked before the double dereference below: that a value arrived, and that
    // its pointer was not left null by a move on the way.
    ASSERT_TRUE(first && *first);
    EXPECT_EQ(**first, "handed over");
    auto buffered = channel.next();
    auto second = resultOf(buffered);
    ASSERT_TRUE(second && *second);
    EXPECT_EQ(**second, "buffered");
}

} // namespace
