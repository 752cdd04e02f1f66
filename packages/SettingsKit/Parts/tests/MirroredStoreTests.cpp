// The mirrored store over two settings files per installation and a manual
// clock: the merge rule as a table, creation (which copy wins, nothing
// written), writes to both stores, external changes (taken only when newer,
// never written back), undecodable and unencodable values, and two
// installations sharing one mirror file that a watcher follows.
#include "SettingsKit/Parts/MirroredStore.h"

#include "platform/Clock/ManualClock.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using SettingsKit::MirrorCopy;
using SettingsKit::MirroredStore;
using SettingsKit::SettingsKeyValueStore;
using namespace std::chrono_literals;

// The value kept in the stores under test. The fields are encoded in the order of codingFields,
// name and then width, and the byte comparisons below depend on that order. Width is a double so
// that a test can give it NaN, which does not encode.
struct Layout {
    std::string name;
    double width = 0;
    bool operator==(const Layout&) const = default;
    static constexpr auto codingFields =
        Coding::fields(Coding::field("name", &Layout::name), Coding::field("width", &Layout::width));
};

// 2025-06-13 16:00 UTC.
const Clock::Instant start = Clock::fromEpochMilliseconds(1'749'830'400'000);
// The same moment as start, in seconds: the stores keep their times as seconds in a double, while
// the clock is set in milliseconds.
constexpr double startSeconds = 1'749'830'400.0;

QByteArray json(const char* text) {
    return QByteArray(text);
}

TEST(MirrorMergeRuleTest, TheMirrorWinsOnlyWhenBothDecodeAndItIsStrictlyNewerOrTheOnlyReadableCopy) {
    struct Case {
        bool localDecodes;
        double localTime;
        bool mirrorDecodes;
        double mirrorTime;
        MirrorCopy expected;
    };
    // A copy that does not decode loses whatever its time: the mirror at 1 beats an unreadable
    // local copy at 5, and the local one at 1 beats an unreadable mirror at 9. When both decode,
    // the mirror needs a strictly later time, so 5 against 5 stays local while 0.001 against 0 is
    // enough for the mirror.
    const std::vector<Case> cases{
        {false, 0, false, 0, MirrorCopy::none},      {false, 5, true, 1, MirrorCopy::mirror},
        {true, 1, false, 9, MirrorCopy::local},      {true, 5, true, 5, MirrorCopy::local},
        {true, 4, true, 5, MirrorCopy::mirror},      {true, 6, true, 5, MirrorCopy::local},
        {true, 0, true, 0.001, MirrorCopy::mirror},  {true, 0, true, 0, MirrorCopy::local},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingsKit::chooseNewestCopy(c.localDecodes, c.localTime, c.mirrorDecodes, c.mirrorTime), c.expected)
            << c.localDecodes << ' ' << c.localTime << ' ' << c.mirrorDecodes << ' ' << c.mirrorTime;
    }
    EXPECT_TRUE(SettingsKit::mirrorIsNewer(1, 2));
    EXPECT_FALSE(SettingsKit::mirrorIsNewer(2, 2));
}

class MirroredStoreTest : public ::testing::Test {
protected:
    // Builds a store over the fixture's two files and clock. Tests hold the result in a local
    // variable, so it is gone before the fixture's members are.
    std::unique_ptr<MirroredStore<Layout>> makeStore() {
        return std::make_unique<MirroredStore<Layout>>(QStringLiteral("layout"), Layout{"default", 1}, local, mirror,
                                                       clock);
    }

    // The folder has to be declared before the two stores, whose initialisers ask it for their
    // paths. Members are destroyed in reverse, so the stores also go before the folder.
    Testing::TemporaryFolder folder;
    SettingsKeyValueStore local{folder.filePath(QStringLiteral("local.ini"))};
    SettingsKeyValueStore mirror{folder.filePath(QStringLiteral("mirror.ini"))};
    Clock::ManualClock clock{start};
};

TEST_F(MirroredStoreTest, ANewKeyGivesTheDefaultAndCreatingWritesNothing) {
    const auto store = makeStore();
    EXPECT_EQ(store->value(), (Layout{"default", 1}));
    EXPECT_EQ(store->lastUpdatedKey(), QStringLiteral("layout.lastUpdated"));
    // Neither the value nor its time may appear in either file. A default written with the current
    // time could otherwise look newer than a real copy saved earlier by another installation.
    for (SettingsKeyValueStore* kv : {&local, &mirror}) {
        EXPECT_FALSE(kv->data(QStringLiteral("layout")).has_value());
        EXPECT_FALSE(kv->number(QStringLiteral("layout.lastUpdated")).has_value());
    }
}

TEST_F(MirroredStoreTest, AtCreationTheNewerReadableCopyWins) {
    struct Case {
        std::optional<QByteArray> localData;
        std::optional<double> localTime;
        std::optional<QByteArray> mirrorData;
        std::optional<double> mirrorTime;
        std::string expected;
    };
    // A missing time counts as 0: a mirror at 0.5 beats a local copy without a time, and two
    // copies without times are a tie that stays local. In the fourth row the mirror is valid JSON
    // but lacks the fields of Layout, so its time of 99 does not help it. In the last row the
    // unreadable local copy loses in spite of its 99.
    const std::vector<Case> cases{
        {json(R"({"name":"local","width":2})"), 10, json(R"({"name":"mirror","width":3})"), 10, "local"},
        {json(R"({"name":"local","width":2})"), std::nullopt, json(R"({"name":"mirror","width":3})"), 0.5, "mirror"},
        {json(R"({"name":"local","width":2})"), std::nullopt, json(R"({"name":"mirror","width":3})"), std::nullopt,
         "local"},
        {json(R"({"name":"local","width":2})"), 1, json(R"({"label":"changed type"})"), 99, "local"},
        {json("not json"), 99, json(R"({"name":"mirror","width":3})"), std::nullopt, "mirror"},
    };
    for (const Case& c : cases) {
        // A new folder for each row keeps copies and times of the previous row from being found
        // when a field is left empty.
        Testing::TemporaryFolder caseFolder;
        SettingsKeyValueStore caseLocal(caseFolder.filePath(QStringLiteral("local.ini")));
        SettingsKeyValueStore caseMirror(caseFolder.filePath(QStringLiteral("mirror.ini")));
        if (c.localData) caseLocal.setData(QStringLiteral("layout"), *c.localData);
        if (c.localTime) caseLocal.setNumber(QStringLiteral("layout.lastUpdated"), *c.localTime);
        if (c.mirrorData) caseMirror.setData(QStringLiteral("layout"), *c.mirrorData);
        if (c.mirrorTime) caseMirror.setNumber(QStringLiteral("layout.lastUpdated"), *c.mirrorTime);
        // The copies must be in the files before this line, because the choice between them is
        // made during construction.
        const MirroredStore<Layout> store(QStringLiteral("layout"), Layout{"default", 1}, caseLocal, caseMirror, clock);
        EXPECT_EQ(store.value().name, c.expected);
    }
}

TEST_F(MirroredStoreTest, ASetValueGoesToBothStoresWithOneTimeAndTheSameBytes) {
    const auto store = makeStore();
    QSignalSpy changes(store.get(), &SettingsKit::MirroredStoreCore::valueChanged);
    // Moving the clock by a fraction of a second shows that the stored time keeps it: 1500 ms
    // becomes startSeconds + 1.5 in both stores.
    clock.advance(1500ms);
    store->setValue(Layout{"wide", 2.5});
    EXPECT_EQ(changes.count(), 1);
    // The comparison is byte for byte: compact JSON without spaces, and a whole number such as 4
    // is written without a decimal point.
    EXPECT_EQ(local.data(QStringLiteral("layout")), json(R"({"name":"wide","width":2.5})"));
    EXPECT_EQ(mirror.data(QStringLiteral("layout")), local.data(QStringLiteral("layout")));
    EXPECT_EQ(local.number(QStringLiteral("layout.lastUpdated")), startSeconds + 1.5);
    EXPECT_EQ(mirror.number(QStringLiteral("layout.lastUpdated")), startSeconds + 1.5);

    // An edit in place takes the same path as setValue(): one more signal, and the new bytes in
    // the mirror.
    store->modify([](Layout& layout) { layout.width = 4; });
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(mirror.data(QStringLiteral("layout")), json(R"({"name":"wide","width":4})"));
}

TEST_F(MirroredStoreTest, AValueThatDoesNotEncodeStaysInMemoryAndBothStoresKeepTheirCopies) {
    const auto store = makeStore();
    store->setValue(Layout{"kept", 2});
    // JSON has no form for NaN, so encoding fails. The new value is still held in memory, while
    // both files go on holding the last value that did encode.
    store->setValue(Layout{"broken", std::nan("")});
    EXPECT_EQ(store->value().name, "broken");
    EXPECT_EQ(local.data(QStringLiteral("layout")), json(R"({"name":"kept","width":2})"));
    EXPECT_EQ(mirror.data(QStringLiteral("layout")), json(R"({"name":"kept","width":2})"));
}

TEST_F(MirroredStoreTest, AnExternalChangeIsTakenOnlyWhenNewerAndIsNeverWrittenBack) {
    const auto store = makeStore();
    store->setValue(Layout{"mine", 2});
    // The spy is created after the first setValue(), so it counts only what external changes
    // cause.
    QSignalSpy changes(store.get(), &SettingsKit::MirroredStoreCore::valueChanged);

    // Another installation writes an older copy: nothing happens.
    mirror.setData(QStringLiteral("layout"), json(R"({"name":"older","width":9})"));
    mirror.setNumber(QStringLiteral("layout.lastUpdated"), startSeconds - 60);
    mirror.announceExternalChange();
    // Runs the pending events first, so that the checks for no change do not pass merely because a
    // queued reaction has not run yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(store->value().name, "mine");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(local.number(QStringLiteral("layout.lastUpdated")), startSeconds);

    // A newer one that no longer decodes: nothing happens either.
    mirror.setData(QStringLiteral("layout"), json(R"({"label":1})"));
    // This time is now newer than the local one, so only the failed decoding keeps the value out.
    // It stays in the mirror and also serves the readable copy written next.
    mirror.setNumber(QStringLiteral("layout.lastUpdated"), startSeconds + 60);
    mirror.announceExternalChange();
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 0);

    // A newer readable one is taken, with the mirror's time, and not written back.
    mirror.setData(QStringLiteral("layout"), json(R"({"name":"theirs","width":3})"));
    mirror.announceExternalChange();
    ASSERT_TRUE(Testing::waitUntil([&] { return changes.count() == 1; }));
    EXPECT_EQ(store->value(), (Layout{"theirs", 3}));
    // Taking the mirror's value also brings the local file up to date, with the mirror's bytes and
    // the mirror's time.
    EXPECT_EQ(local.data(QStringLiteral("layout")), json(R"({"name":"theirs","width":3})"));
    EXPECT_EQ(local.number(QStringLiteral("layout.lastUpdated")), startSeconds + 60);
    // The clock still stands at start, so writing back with the current time would have replaced
    // the + 60 by startSeconds. In a shared mirror, such an echo could set installations answering
    // each other.
    EXPECT_EQ(mirror.number(QStringLiteral("layout.lastUpdated")), startSeconds + 60);
}

TEST(MirroredStoreSharingTest, TwoInstallationsSharingOneMirrorFileFollowEachOther) {
    Testing::TemporaryFolder folder;
    Clock::ManualClock clock{start};
    const QString shared = folder.filePath(QStringLiteral("shared/mirror.ini"));
    SettingsKeyValueStore firstLocal(folder.filePath(QStringLiteral("first.ini")));
    // Each installation has its own store object on the shared path, so a change can reach the
    // other one only through the file.
    SettingsKeyValueStore firstMirror(shared, true);
    SettingsKeyValueStore secondLocal(folder.filePath(QStringLiteral("second.ini")));
    SettingsKeyValueStore secondMirror(shared, true);
    MirroredStore<Layout> first(QStringLiteral("layout"), Layout{"default", 1}, firstLocal, firstMirror, clock);
    MirroredStore<Layout> second(QStringLiteral("layout"), Layout{"default", 1}, secondLocal, secondMirror, clock);

    clock.advance(1s);
    first.setValue(Layout{"from first", 2});
    ASSERT_TRUE(Testing::waitUntil([&] { return second.value().name == "from first"; }));
    // The second installation records the time of the write it took over, which lets a later write
    // be compared correctly.
    EXPECT_EQ(secondLocal.number(QStringLiteral("layout.lastUpdated")), startSeconds + 1);

    // Without this step the second write would carry the same time as the first, and a tie keeps
    // the local copy, so the first installation would never take it.
    clock.advance(1s);
    second.setValue(Layout{"from second", 3});
    ASSERT_TRUE(Testing::waitUntil([&] { return first.value().name == "from second"; }));
    EXPECT_EQ(first.value().width, 3);
}

} // namespace
