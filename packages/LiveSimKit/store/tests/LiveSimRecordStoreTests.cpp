// The "livesim" store on real files: opening with the sync fallback and its
// line, sessions and their fallbacks, events in seq order with every payload,
// the (session, seq) key, batches that fail (encoding, a refusing disk) and
// are retried without duplicates, and the recorder writing through it.
#include "StoreFixtures.h"

#include "LiveSimKit/engine/LiveSimRecorder.h"
#include "LiveSimKit/store/LiveSimRecordStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace LiveSimKit;
using namespace LiveSimStoreFixtures;

// Shared by the tests below, which each open a file of their own. Where events of two sessions
// must be kept apart, uuid(501) is the other one.
const Uuid session = uuid(500);

// Opening

TEST(LiveSimRecordStoreOpening, SyncRequestFallsBackToTheLocalFileAndSaysSoOnce) {
    StoreFile file;
    std::vector<std::string> lines;
    auto options = file.options();
    options.cloudSyncEnabled = true;
    // The sink keeps a reference to lines, so that vector has to outlive any use of the options.
    options.diagnostics = [&](const std::string& line) { lines.push_back(line); };

    auto store = LiveSimRecordStore::open(options);
    ASSERT_TRUE(store) << store.error().description;
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 matches only at the start of the line, so this checks the prefix
    // without searching the rest.
    EXPECT_EQ(lines[0].rfind(std::string(LiveSimRecordStore::syncFallbackPrefix), 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("iCloud.com.peloxapps.corvak.livesim"), std::string::npos) << lines[0];
    // The store that was opened really is a local one; it does not just claim so in the message.
    EXPECT_EQ((*store)->container().configuration().cloudDatabase.kind, ObjectStore::CloudDatabase::Kind::none);

    ASSERT_TRUE((*store)->saveSession(fullSession(session)));
    // Lets go of the first store before the file is opened again, so the session below is read
    // from disk.
    store->reset();
    EXPECT_TRUE(std::filesystem::exists(file.path())) << "the fallback opens the same file";
    const auto sessions = file.open()->fetchSessions();
    ASSERT_TRUE(sessions);
    EXPECT_EQ(sessions->size(), 1u);
}

TEST(LiveSimRecordStoreOpening, FallbackLineGoesToStandardOutputWithoutASink) {
    StoreFile file;
    auto options = file.options();
    options.cloudSyncEnabled = true;
    // Capturing has to begin before open, which prints the line. It ends before the first
    // assertion, so an early return cannot leave standard output captured.
    testing::internal::CaptureStdout();
    const auto store = LiveSimRecordStore::open(options);
    const std::string output = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(store);
    EXPECT_EQ(output.rfind(std::string(LiveSimRecordStore::syncFallbackPrefix), 0), 0u) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1);
}

TEST(LiveSimRecordStoreOpening, FailuresAreReturnedWithTheErrorOfTheLastAttempt) {
    StoreFile file;
    std::vector<std::string> lines;
    auto options = file.options();
    // The parent folder does not exist, so the attempt with sync and the local retry both fail.
    // The caller gets the retry's error, and the fallback line is still written once.
    options.storeURL = file.path().parent_path() / "missing-folder" / "livesim.store";
    options.cloudSyncEnabled = true;
    options.diagnostics = [&](const std::string& line) { lines.push_back(line); };
    const auto retried = LiveSimRecordStore::open(options);
    ASSERT_FALSE(retried);
    EXPECT_EQ(retried.error().kind, ObjectStore::StoreError::Kind::cannotOpen) << retried.error().description;
    EXPECT_EQ(lines.size(), 1u);

    // Without a sync request there is one attempt and no line, but the same kind of error.
    options.cloudSyncEnabled = false;
    lines.clear();
    const auto plain = LiveSimRecordStore::open(options);
    ASSERT_FALSE(plain);
    EXPECT_EQ(plain.error().kind, ObjectStore::StoreError::Kind::cannotOpen);
    EXPECT_TRUE(lines.empty()) << "only a sync request retries";

    // No location and no request for memory is a mistake in the options, reported as
    // invalidRequest instead of cannotOpen.
    options.storeURL.reset();
    const auto nowhere = LiveSimRecordStore::open(options);
    ASSERT_FALSE(nowhere);
    EXPECT_EQ(nowhere.error().kind, ObjectStore::StoreError::Kind::invalidRequest);

    // A store in memory needs no location. Since the sync switch has no effect on it, there is
    // nothing to fall back from and no line to write.
    LiveSimStoreOptions memory;
    memory.inMemory = true;
    memory.cloudSyncEnabled = true;
    memory.diagnostics = [&](const std::string& line) { lines.push_back(line); };
    EXPECT_TRUE(LiveSimRecordStore::open(memory)) << "a store in memory ignores the sync switch";
    EXPECT_TRUE(lines.empty());
}

// Sessions

TEST(LiveSimRecordStoreSessions, EveryFieldSurvivesAReopenIncludingWhatAReplayNeeds) {
    StoreFile file;
    const LiveSimSession original = fullSession(session);
    ASSERT_TRUE(file.open()->saveSession(original));

    const auto store = file.open();
    const auto sessions = store->fetchSessions();
    ASSERT_TRUE(sessions);
    ASSERT_EQ(sessions->size(), 1u);
    // Comparing the two sessions as text covers many fields in one check and shows both versions
    // when they differ.
    EXPECT_EQ(text(sessions->front()), text(original));
    EXPECT_EQ(sessions->front().maxTrades, 5);
    EXPECT_EQ(sessions->front().replayRequest, original.replayRequest);
    // These spellings are what the file holds. Renaming one in code would make existing rows
    // unreadable in that column, and they would then take the fallbacks tested further down.
    EXPECT_EQ(file.scalar("SELECT mode || ',' || status || ',' || timeframe FROM SimSessionRecord"),
              "historical,finished,m15");

    // The answer has two levels: the outer one tells whether the fetch worked, the inner one
    // whether the session exists. An unknown id is a success without a session.
    const auto one = store->fetchSession(session);
    ASSERT_TRUE(one && *one);
    EXPECT_EQ(text(**one), text(original));
    EXPECT_FALSE(*store->fetchSession(uuid(1)));
}

TEST(LiveSimRecordStoreSessions, SavingAgainKeepsOneRecordWithTheNewerValues) {
    StoreFile file;
    const auto store = file.open();
    LiveSimSession first = fullSession(session);
    ASSERT_TRUE(store->saveSession(first));

    // Only the id, createdAt and status are set here. Everything else keeps its default, so the
    // save must also clear what the first session had filled.
    LiveSimSession second;
    second.id = session;
    second.createdAt = minute(5);
    second.status = LiveSimStatus::running;
    ASSERT_TRUE(store->saveSession(second));

    EXPECT_EQ(file.count("SimSessionRecord"), 1);
    const auto sessions = file.open()->fetchSessions();
    ASSERT_TRUE(sessions);
    ASSERT_EQ(sessions->size(), 1u);
    EXPECT_EQ(text(sessions->front()), text(second)) << "every field follows the newer save, createdAt included";
    EXPECT_FALSE(sessions->front().maxTrades);
    EXPECT_FALSE(sessions->front().presetConfigOverrides);
    // An empty list is written as the JSON text "[]", not as a missing value or as empty bytes.
    EXPECT_EQ(file.scalar("SELECT symbolsData FROM SimSessionRecord"), "[]");
}

TEST(LiveSimRecordStoreSessions, UnreadableStoredValuesTakeTheirFallbacks) {
    struct Case {
        // Becomes the SET part of an UPDATE, so it must be valid SQL that damages a single column.
        const char* assignment;
        std::function<void(const LiveSimSession&)> check;
    };
    // A session is never refused for one bad column, unlike an experiment's plan. Required fields
    // take a default, such as forward, idle, m5 or one basis point of slippage; lists become
    // empty, and optional fields become absent. Enum text is matched with its letter case, so
    // 'Finished' is not "finished".
    const Case cases[] = {
        {"mode = 'Historical'", [](const auto& s) { EXPECT_EQ(s.mode, LiveSimMode::forward); }},
        {"status = 'Finished'", [](const auto& s) { EXPECT_EQ(s.status, LiveSimStatus::idle); }},
        {"timeframe = 'm30'", [](const auto& s) { EXPECT_EQ(s.timeframe, SignalKit::Timeframe::m5); }},
        {"symbolsData = X''", [](const auto& s) { EXPECT_TRUE(s.symbols.empty()); }},
        {"presetIDsData = CAST('[\"not-a-uuid\"]' AS BLOB)", [](const auto& s) { EXPECT_TRUE(s.presetIDs.empty()); }},
        {"executionData = CAST('{' AS BLOB)",
         [](const auto& s) { EXPECT_EQ(s.execution.slippage, SlippageModel::bps(1)); EXPECT_EQ(s.execution.commissionPerContract, 0.65); }},
        {"riskData = X''", [](const auto& s) { EXPECT_EQ(s.risk, SignalKit::RiskConfig::defaultMVP()); }},
        {"replayRequestData = CAST('{}' AS BLOB)", [](const auto& s) { EXPECT_FALSE(s.replayRequest); }},
        {"presetConfigOverridesData = CAST('[1]' AS BLOB)", [](const auto& s) { EXPECT_FALSE(s.presetConfigOverrides); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        StoreFile file;
        ASSERT_TRUE(file.open()->saveSession(fullSession(session)));
        // No WHERE is needed, because each case has a new file with a single session in it.
        file.execute(std::string("UPDATE SimSessionRecord SET ") + c.assignment);
        const auto sessions = file.open()->fetchSessions();
        ASSERT_TRUE(sessions);
        ASSERT_EQ(sessions->size(), 1u);
        c.check(sessions->front());
        // A case damages at most one of the two lists, so the other must still have entries. A sum
        // of 0 would mean that one bad column had cost more than itself.
        EXPECT_EQ(sessions->front().symbols.size() + sessions->front().presetIDs.size() > 0, true)
            << "the other fields still read";
    }
}

// Events

TEST(LiveSimRecordStoreEvents, EventsReadBackInSeqOrderWithEveryPayload) {
    StoreFile file;
    // The batch is offered in the order 3, 1, 2. Sorted by seq it reads back as batch[1],
    // batch[2], batch[0], which is how the comparisons below are paired.
    std::vector<SimEvent> batch = {fullEvent(session, 3), annotation(session, 1), snapshotEvent(session, 2, SignalKit::CandleSeries(bars(5)))};
    batch[1].message = "";
    ASSERT_TRUE(file.open()->saveEvents(batch));
    // The same seq in another session must neither collide with this one nor appear among its
    // events.
    ASSERT_TRUE(file.open()->saveEvent(annotation(uuid(501), 1)));

    const auto store = file.open();
    const auto events = store->fetchEvents(session);
    ASSERT_TRUE(events);
    ASSERT_EQ(seqs(*events), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(text((*events)[0]), text(batch[1]));
    EXPECT_EQ((*events)[0].message, std::optional<std::string>("")) << "an empty message is not an absent one";
    EXPECT_EQ(text((*events)[1]), text(batch[2]));
    EXPECT_EQ(text((*events)[2]), text(batch[0]));
    EXPECT_EQ(file.scalar("SELECT kind FROM SimEventRecord WHERE seq = 3"), "fill");

    // Asking for a session without events succeeds with an empty list, so callers can tell it from
    // a failed read.
    const auto none = store->fetchEvents(uuid(999));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST(LiveSimRecordStoreEvents, UnreadableKindOrPayloadReadsAsItsFallbackAndKeepsTheRest) {
    StoreFile file;
    ASSERT_TRUE(file.open()->saveEvents(std::vector<SimEvent>{fullEvent(session, 1), fullEvent(session, 2)}));
    // Two columns of one row are damaged at once. The kind falls back to annotation and the fill
    // becomes absent, each independently of the other.
    file.execute("UPDATE SimEventRecord SET kind = 'Fill', fillData = CAST('not json' AS BLOB) WHERE seq = 1");
    // This is valid JSON, but its content does not make a signal. It must be treated like text
    // that cannot be parsed: the payload is absent and the event remains.
    file.execute("UPDATE SimEventRecord SET signalData = CAST('{\"id\":1}' AS BLOB) WHERE seq = 2");

    const auto events = file.open()->fetchEvents(session);
    ASSERT_TRUE(events);
    ASSERT_EQ(events->size(), 2u);
    EXPECT_EQ((*events)[0].kind, SimEventKind::annotation);
    EXPECT_FALSE((*events)[0].fill);
    // The four payloads that were not touched are still there, so an unreadable one does not take
    // its neighbours along.
    EXPECT_TRUE((*events)[0].order && (*events)[0].position && (*events)[0].metrics && (*events)[0].signal);
    EXPECT_EQ((*events)[1].kind, SimEventKind::fill);
    EXPECT_FALSE((*events)[1].signal);
    EXPECT_TRUE((*events)[1].fill && (*events)[1].order);
}

TEST(LiveSimRecordStoreEvents, EachSessionAndSeqIsStoredOnceHoweverOftenItIsOffered) {
    StoreFile file;
    const auto store = file.open();
    std::vector<SimEvent> first;
    for (std::int64_t seq = 1; seq <= 5; ++seq) {
        first.push_back(annotation(session, seq));
    }
    ASSERT_TRUE(store->saveEvents(first));
    ASSERT_TRUE(store->saveEvents(first)) << "a batch saved twice";

    // Seven events are offered: 4 and 5 are already stored, 6 to 8 are new, a second 8 repeats a
    // key within the batch, and the last has seq 4 in another session. Four rows are added to the
    // five, which makes 9.
    std::vector<SimEvent> overlapping;
    for (std::int64_t seq = 4; seq <= 8; ++seq) {
        overlapping.push_back(annotation(session, seq));
    }
    overlapping.push_back(annotation(session, 8));
    overlapping.back().message = "a second event 8 in the same batch";
    overlapping.push_back(annotation(uuid(501), 4));
    ASSERT_TRUE(store->saveEvents(overlapping));

    const auto events = file.open()->fetchEvents(session);
    ASSERT_TRUE(events);
    EXPECT_EQ(seqs(*events), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The first event wins, the reverse of the candle cache, where a later bar replaces the
    // earlier one. Offering an event again therefore cannot change what was recorded.
    EXPECT_EQ(events->back().message, "note 8") << "the first of two equal keys is kept";
    EXPECT_EQ(file.count("SimEventRecord"), 9);
}

TEST(LiveSimRecordStoreEvents, BatchWithANumberThatIsNotFiniteFailsWholeAndLeavesNothingBehind) {
    StoreFile file;
    const auto store = file.open();
    std::vector<SimEvent> batch = {annotation(session, 1), snapshotEvent(session, 2, SignalKit::CandleSeries(bars(4))),
                                   fullEvent(session, 3), annotation(session, 4)};
    // JSON cannot express NaN, so this payload fails to encode. It sits in the third of four
    // events, with a snapshot ahead of it that has already brought bars along.
    batch[2].metrics->equity = std::numeric_limits<double>::quiet_NaN();

    const auto failed = store->saveEvents(batch);
    ASSERT_FALSE(failed);
    // The message must name both the event and the payload, since a batch can hold many of each.
    EXPECT_NE(failed.error().message.find("event 3"), std::string::npos) << failed.error().message;
    EXPECT_NE(failed.error().message.find("metrics"), std::string::npos) << failed.error().message;
    // Events 1 and 2 were fine but are not stored either: a batch is saved whole or not at all.
    EXPECT_EQ(file.count("SimEventRecord"), 0);

    // The next good batch carries nothing of the failed one along.
    ASSERT_TRUE(store->saveEvents(std::vector<SimEvent>{annotation(session, 10)}));
    EXPECT_EQ(seqs(*store->fetchEvents(session)), (std::vector<std::int64_t>{10}));
    EXPECT_EQ(file.count("SimCandleRecord"), 0);

    // Once the number is finite the very same batch can be saved. Its seqs come before the stored
    // 10, so the read must sort by seq and not by time of saving.
    batch[2].metrics->equity = 1;
    ASSERT_TRUE(store->saveEvents(batch));
    const auto events = file.open()->fetchEvents(session);
    EXPECT_EQ(seqs(*events), (std::vector<std::int64_t>{1, 2, 3, 4, 10}));
    // The bars of a snapshot live in a table of their own, one row for each of the four. The next
    // check shows that they are put back together when the event is read.
    EXPECT_EQ(file.count("SimCandleRecord"), 4);
    EXPECT_EQ(text((*events)[1]), text(batch[1]));
}

TEST(LiveSimRecordStoreEvents, SaveRefusedByTheDiskIsRetriedWithoutDuplicates) {
    StoreFile file;
    const auto store = file.open();
    const SignalKit::CandleSeries day(bars(40));
    std::vector<SimEvent> batch;
    for (std::int64_t seq = 1; seq <= 6; ++seq) {
        // Odd events are snapshots of a growing prefix of the same day, with 31, 33 and 35 bars;
        // even ones are annotations. Successive snapshots share most of their bars, as in a live
        // session.
        batch.push_back(seq % 2 ? snapshotEvent(session, seq, day.prefix(static_cast<std::size_t>(30 + seq)))
                                : annotation(session, seq));
    }
    // Events 1 and 2 are saved up front, leaving 2 event rows and 31 bars as the state that a
    // refused save must return to.
    ASSERT_TRUE(store->saveEvents(std::span(batch).first(2)));

    // Only the row with seq 5 is refused, and only after it was inserted. Rows of the batch that
    // had already been accepted must be rolled back together with it.
    file.execute("CREATE TRIGGER refuse AFTER INSERT ON SimEventRecord WHEN NEW.seq = 5 "
                 "BEGIN SELECT RAISE(ABORT, 'disk refused the row'); END");
    const auto refused = store->saveEvents(batch);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("disk refused the row"), std::string::npos) << refused.error().message;
    EXPECT_EQ(file.count("SimEventRecord"), 2);
    EXPECT_EQ(file.count("SimCandleRecord"), 31);

    file.execute("DROP TRIGGER refuse");
    // The retry offers everything again, including the two events stored before. The second call
    // then finds nothing new to add.
    ASSERT_TRUE(store->saveEvents(batch));
    ASSERT_TRUE(store->saveEvents(batch));
    EXPECT_EQ(file.count("SimEventRecord"), 6);
    // The three snapshots offer 31 + 33 + 35 = 99 bars, but only 35 differ.
    EXPECT_EQ(file.count("SimCandleRecord"), 35) << "each bar once, however often its batch was offered";

    const auto events = file.open()->fetchEvents(session);
    ASSERT_TRUE(events);
    ASSERT_EQ(seqs(*events), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6}));
    // Although the bars are shared, each snapshot must read back with its own length, so an early
    // one may not pick up bars added by a later one.
    for (std::size_t i = 0; i < batch.size(); ++i) {
        EXPECT_EQ(text((*events)[i]), text(batch[i])) << "event " << i + 1;
    }
}

TEST(LiveSimRecordStoreEvents, EmptyBatchCommitsSoItFailsWhenTheStoreCannotWrite) {
    StoreFile file;
    const auto store = file.open();
    // The trigger below refuses updates only, so the check row has to exist before it can take
    // effect. These saves come first for that reason.
    ASSERT_TRUE(store->saveEvents({}));
    ASSERT_TRUE(store->saveEvents({}));
    file.execute("CREATE TRIGGER refuseCheck BEFORE UPDATE ON SimStoreCheck BEGIN SELECT RAISE(ABORT, 'read-only disk'); END");
    // There is no event to insert, yet the save fails, because an empty batch still writes to
    // SimStoreCheck. A caller can therefore use one to find out whether the store accepts writes.
    const auto refused = store->saveEvents({});
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("read-only disk"), std::string::npos);
    file.execute("DROP TRIGGER refuseCheck");
    // The same store recovers once the cause is gone; the refused save leaves nothing that blocks
    // later ones.
    EXPECT_TRUE(store->saveEvents({}));
}

TEST(LiveSimRecordStoreEvents, RecorderRidesOutARefusingDiskAndStoresEveryEventOnce) {
    StoreFile file;
    auto store = file.open();
    LiveSimRecorder recorder(store, 4);
    std::vector<RecorderIssue> issues;
    recorder.setIssueHandler([&](const RecorderIssue& issue) { issues.push_back(issue); });
    const SignalKit::CandleSeries day(bars(30));

    recorder.recordSession(fullSession(session));
    // These four events are stored while writing still works. The count of pending events below
    // depends on it.
    for (std::int64_t seq = 1; seq <= 4; ++seq) {
        recorder.append(snapshotEvent(session, seq, day.prefix(static_cast<std::size_t>(20 + seq))));
    }
    file.execute("CREATE TRIGGER refuseEvents BEFORE INSERT ON SimEventRecord BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // Refusing the check row too means that an empty batch fails as well, so the recorder has no
    // sign that the disk accepts writes. The trigger is on INSERT because no check row has been
    // written to this file at this point.
    file.execute("CREATE TRIGGER refuseCheck BEFORE INSERT ON SimStoreCheck BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    for (std::int64_t seq = 5; seq <= 10; ++seq) {
        recorder.append(snapshotEvent(session, seq, day.prefix(static_cast<std::size_t>(20 + seq))));
    }
    EXPECT_FALSE(issues.empty());
    // Events 5 to 10 are still held in memory, 6 in all, while 1 to 4 are in the file. The
    // failures were reported, but they cost no event.
    EXPECT_EQ(recorder.pendingEventCount(), 6u);
    EXPECT_EQ(recorder.droppedEventCount(), 0);

    file.execute("DROP TRIGGER refuseEvents; DROP TRIGGER refuseCheck");
    // With both triggers gone, one flush has to store everything that was waiting.
    recorder.flush();
    EXPECT_EQ(recorder.pendingEventCount(), 0u);

    const auto events = file.open()->fetchEvents(session);
    ASSERT_TRUE(events);
    EXPECT_EQ(seqs(*events), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The snapshots grow from 21 to 30 bars of the same day, so the longest one determines the
    // number of rows, whatever was attempted while the disk refused.
    EXPECT_EQ(file.count("SimCandleRecord"), 30);
    EXPECT_EQ(events->back().snapshot->candleSeries, day.prefix(30));
}

} // namespace
