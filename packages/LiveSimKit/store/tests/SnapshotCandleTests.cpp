// Snapshot series kept once per session: the pool's mapping of series onto
// stored bars (shared storage by offset, other series candle by candle,
// revised bars, rollback), and the store giving every snapshot back exactly
// while each bar of a run is stored once.
#include "StoreFixtures.h"

#include "LiveSimKit/store/LiveSimRecordStore.h"
#include "LiveSimKit/store/SessionCandlePool.h"
#include "platform/Coding/Encoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace LiveSimKit;
using namespace LiveSimStoreFixtures;
using SignalKit::Candle;
using SignalKit::CandleSeries;

const Uuid session = uuid(600);

bool sameCandles(const CandleSeries& a, const CandleSeries& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!SessionCandlePool::sameCandle(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

// The series the ranges give back from the pool's own candles.
CandleSeries readBack(const SessionCandlePool& pool, const std::vector<CandleRange>& ranges) {
    // Ranges are positions in the pool, so they can only be resolved against all of its candles in
    // pool order.
    const CandleSeries all(std::vector<Candle>(pool.candles().begin(), pool.candles().end()));
    return *SnapshotCandles{"SPY", ranges}.resolve(all);
}

TEST(SessionCandlePool, ReplayedPrefixesAndWindowsStoreEachBarOnce) {
    const CandleSeries day(bars(500));
    SessionCandlePool prefixes;
    for (std::size_t end = 1; end <= 500; ++end) {
        // A prefix shares the storage of `day`, and one new bar arrives per step, so pool
        // positions equal the indexes in `day` and one range is enough.
        const auto ranges = prefixes.place(day.prefix(end));
        ASSERT_EQ(ranges, (std::vector<CandleRange>{{0, static_cast<std::int64_t>(end)}}));
    }
    EXPECT_EQ(prefixes.size(), 500u);

    SessionCandlePool windows;
    for (std::size_t end = 1; end <= 500; ++end) {
        // A sliding window of at most 100 bars: at end 250 it starts at 150 and must come back as
        // the single range {150, 100}.
        const std::size_t begin = end > 100 ? end - 100 : 0;
        const auto ranges = windows.place(day.slice(begin, end));
        ASSERT_EQ(ranges, (std::vector<CandleRange>{{static_cast<std::int64_t>(begin), static_cast<std::int64_t>(end - begin)}}));
    }
    EXPECT_EQ(windows.size(), 500u);
    // A window of the same bars in storage of its own maps onto the same places.
    EXPECT_EQ(windows.place(CandleSeries(bars(50, 200))), (std::vector<CandleRange>{{200, 50}}));
    EXPECT_EQ(windows.size(), 500u);
}

TEST(SessionCandlePool, SeriesFromFreshStorageReadBackBitForBit) {
    struct Case {
        const char* name;
        std::vector<std::vector<Candle>> series;
        // How many candles the pool holds once all the series of the case are placed.
        std::size_t pooled;
    };
    auto revised = bars(4);
    // Same timestamp as the bar it replaces but another close, so time alone does not identify a
    // candle.
    revised.back().close += 0.5;
    auto notANumber = bars(3, 10);
    notANumber[1].volume = std::numeric_limits<double>::quiet_NaN();
    auto negativeZero = bars(2, 20);
    negativeZero[0].open = -0.0;
    auto positiveZero = negativeZero;
    positiveZero[0].open = 0.0;
    // In the revised case four bars, one revision and one new bar make 6, because the third series
    // finds the original of the revised bar again. In the last case bars 0-2 and 10-12 are pooled
    // first and bars 3-5 come after them: 9 candles, with the third series split over two
    // stretches of the pool. The two zero series share their second bar, hence 3.
    const std::vector<Case> cases = {
        {"growing, each in its own storage", {bars(3), bars(4), bars(5)}, 5},
        {"a forming bar revised", {bars(4), revised, bars(5)}, 6},
        {"out of time order", {{bars(1, 5)[0], bars(1, 2)[0], bars(1, 9)[0]}}, 3},
        {"a bar that is not a number in one field", {notANumber, notANumber}, 3},
        {"zero and negative zero differ", {negativeZero, positiveZero}, 3},
        {"gap, then overlap", {bars(3, 0), bars(3, 10), bars(6, 0)}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionCandlePool pool;
        std::vector<std::vector<CandleRange>> placed;
        for (const auto& candles : c.series) {
            placed.push_back(pool.place(CandleSeries(candles)));
        }
        // Reading back starts only after the last series is placed, so a later placement that
        // moved or replaced earlier candles would show.
        for (std::size_t i = 0; i < c.series.size(); ++i) {
            EXPECT_TRUE(sameCandles(readBack(pool, placed[i]), CandleSeries(c.series[i]))) << "series " << i;
        }
        EXPECT_EQ(pool.size(), c.pooled);
    }
}

TEST(SessionCandlePool, RollbackForgetsWhatWasNotStoredAndPlacesItAgain) {
    const CandleSeries day(bars(20));
    SessionCandlePool pool;
    pool.place(day.prefix(10));
    // Marks the ten bars as stored; a later rollback goes back to this point.
    pool.commit();
    const auto first = pool.place(day.prefix(15));
    EXPECT_EQ(pool.uncommitted().size(), 5u);
    // Drops the five bars placed since the commit and keeps the ten before it.
    pool.rollback();
    EXPECT_EQ(pool.size(), 10u);
    EXPECT_TRUE(pool.uncommitted().empty());
    EXPECT_EQ(pool.place(CandleSeries(bars(15))), first) << "fresh storage finds the committed bars by time";
    EXPECT_EQ(pool.size(), 15u);
    // Back to the storage that was placed before the rollback: what the pool remembers about it
    // must not point at the dropped bars. Only bar 15 is new here.
    EXPECT_EQ(pool.place(day.prefix(16)), (std::vector<CandleRange>{{0, 16}}));
}

TEST(SnapshotCandleStorage, ReplayStoresEachBarOnceAndReadsEverySnapshotBack) {
    StoreFile file;
    const CandleSeries spy(bars(240));
    // Same minutes as SPY at another price level, so the two series have no candle in common and
    // must not be merged by time.
    const CandleSeries qqq(bars(240, 0, 400));
    std::vector<SimEvent> events;
    std::int64_t seq = 0;
    for (std::size_t end = 1; end <= 240; ++end) {
        // SPY replays as a window of at most 60 bars and QQQ as a growing prefix, with an
        // annotation in between, so both shapes and an event without candles share one session.
        const std::size_t begin = end > 60 ? end - 60 : 0;
        events.push_back(snapshotEvent(session, ++seq, spy.slice(begin, end), "SPY"));
        events.push_back(snapshotEvent(session, ++seq, qqq.prefix(end), "QQQ"));
        events.push_back(annotation(session, ++seq));
    }
    {
        const auto store = file.open();
        // The 720 events go out in fourteen batches of 50 and a last one of 20. As 50 is not a
        // multiple of 3, some batches end in the middle of a step, and the candles must carry over
        // from one save to the next.
        for (std::size_t i = 0; i < events.size(); i += 50) {
            ASSERT_TRUE(store->saveEvents(std::span(events).subspan(i, std::min<std::size_t>(50, events.size() - i))));
        }
    }
    // 240 bars for each symbol. Written out in full, the snapshots would hold 12'630 SPY and
    // 28'920 QQQ candles.
    EXPECT_EQ(file.count("SimCandleRecord"), 480);

    const auto read = file.open()->fetchEvents(session);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        ASSERT_EQ(text((*read)[i]), text(events[i])) << "event " << i + 1;
    }
    // Three events are made per step, so indexes 0 and 3 are the SPY snapshots of the first two
    // steps.
    EXPECT_TRUE((*read)[0].snapshot->candleSeries.sharesStorageWith((*read)[3].snapshot->candleSeries))
        << "read snapshots share their candles as the replay's did";
}

TEST(SnapshotCandleStorage, SessionsKeepTheirOwnCandlesAndAStoreReopenedMidRunContinues) {
    StoreFile file;
    const CandleSeries day(bars(30));
    const Uuid other = uuid(601);
    ASSERT_TRUE(file.open()->saveEvents(std::vector<SimEvent>{snapshotEvent(session, 1, day.prefix(10)),
                                                              snapshotEvent(other, 1, day.prefix(10))}));
    // A second store continues the run after the bars already stored.
    ASSERT_TRUE(file.open()->saveEvents(std::vector<SimEvent>{snapshotEvent(session, 2, day.prefix(30))}));
    // Ten bars for each session plus the twenty new ones. Equal bars are not shared between
    // sessions, and a store that ignored the ten already on file would end at 50.
    EXPECT_EQ(file.count("SimCandleRecord"), 40);

    const auto read = file.open()->fetchEvents(session);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[1].snapshot->candleSeries, day.prefix(30));
    EXPECT_EQ((*file.open()->fetchEvents(other))[0].snapshot->candleSeries, day.prefix(10));
}

TEST(SnapshotCandleStorage, StoreThatWroteASessionReadsItBackWithCandlesAddedElsewhere) {
    // The writing store reads from the candles it keeps for the session; a
    // second store adding bars to the same session on the same file must not
    // leave the first one reading a shorter pool.
    StoreFile file;
    const CandleSeries day(bars(30));
    const auto writer = file.open();
    ASSERT_TRUE(writer->saveEvents(std::vector<SimEvent>{snapshotEvent(session, 1, day.prefix(10))}));
    auto read = writer->fetchEvents(session);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ((*read)[0].snapshot->candleSeries, day.prefix(10));

    // This snapshot covers bars 0 to 29, of which `writer` has placed only the first ten, so its
    // reference reaches past what that store kept from its own save.
    ASSERT_TRUE(file.open()->saveEvents(std::vector<SimEvent>{snapshotEvent(session, 2, day.prefix(30))}));
    read = writer->fetchEvents(session);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    // A reference that cannot be resolved gives an event without a snapshot, not a failed fetch,
    // so this has to be checked before the series is read.
    ASSERT_TRUE((*read)[1].snapshot);
    EXPECT_EQ((*read)[1].snapshot->candleSeries, day.prefix(30));
    EXPECT_EQ((*read)[0].snapshot->candleSeries, day.prefix(10));
}

TEST(SnapshotCandleStorage, DamagedCandleReferenceLosesOnlyThatSnapshot) {
    StoreFile file;
    const CandleSeries day(bars(10));
    ASSERT_TRUE(file.open()->saveEvents(std::vector<SimEvent>{snapshotEvent(session, 1, day.prefix(5)),
                                                              snapshotEvent(session, 2, day.prefix(10))}));
    // Well-formed, but the range ends at 8 + 5 = 13 while the session has 10 stored bars.
    file.execute("UPDATE SimEventRecord SET snapshotCandlesData = "
                 "CAST('{\"symbol\":\"SPY\",\"ranges\":[{\"start\":8,\"count\":5}]}' AS BLOB) WHERE seq = 1");
    file.execute("UPDATE SimEventRecord SET snapshotCandlesData = CAST('nonsense' AS BLOB) WHERE seq = 2");
    // Saving must go on after the damage: the bars are still on file, and a new snapshot of them
    // has to be stored and read back although the earlier references are unusable.
    ASSERT_TRUE(file.open()->saveEvents(std::vector<SimEvent>{snapshotEvent(session, 3, day.prefix(10))}));

    const auto read = file.open()->fetchEvents(session);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 3u);
    EXPECT_FALSE((*read)[0].snapshot) << "a reference past the stored bars";
    EXPECT_FALSE((*read)[1].snapshot) << "a reference that is not JSON";
    EXPECT_EQ((*read)[0].kind, SimEventKind::snapshot);
    ASSERT_TRUE((*read)[2].snapshot);
    EXPECT_EQ((*read)[2].snapshot->candleSeries, day.prefix(10));
}

TEST(SnapshotCandleStorage, EventWrittenWithItsSeriesInsideReadsAsWritten) {
    StoreFile file;
    const auto store = file.open();
    const SimEvent event = snapshotEvent(session, 1, CandleSeries(bars(3)));
    ASSERT_TRUE(store->saveEvents(std::vector<SimEvent>{event}));
    // As a writer that keeps the series inside the snapshot blob leaves it.
    const auto inline_ = Coding::encode(*event.snapshot);
    ASSERT_TRUE(inline_);
    // The JSON is pasted into a quoted SQL literal, which works as long as it contains no
    // apostrophe. No WHERE is needed, since the table holds a single event. With the reference
    // NULL, the series has to come from the snapshot itself.
    file.execute("UPDATE SimEventRecord SET snapshotCandlesData = NULL, snapshotData = CAST('" + *inline_ +
                 "' AS BLOB)");
    const auto read = file.open()->fetchEvents(session);
    ASSERT_TRUE(read);
    EXPECT_EQ(text(read->front()), text(event));
}

} // namespace
