// Contexts: what a save keeps, what a rollback drops, what fetches see, how
// records are identified, and what observers hear.
#include "TestRecords.h"

#include "platform/Clock/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace ObjectStoreTest;
using ObjectStore::Container;
using ObjectStore::Context;
using ObjectStore::FetchDescriptor;
using ObjectStore::key;

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder.
// Opening twice within one test reaches the same file, which is how a reopen is tested.
class ContextTests : public ::testing::Test {
protected:
    // A function that returns a value cannot use ASSERT, so a failed open is only recorded here.
    // The container is moved out to the caller, who then decides how long the store stays open.
    Container open() {
        auto container = Container::open(itemSchema(), fileConfiguration(folder.file("Test.store")));
        EXPECT_TRUE(container.has_value()) << (container ? "" : container.error().description);
        return std::move(*container);
    }

    // Keeps the order of the fetch, so comparing the result with a list checks the sorting as well
    // as the content.
    static std::vector<std::string> names(const std::vector<ObjectStore::Ref<Item>>& items) {
        std::vector<std::string> result;
        for (const auto& item : items) {
            result.push_back(item->name);
        }
        return result;
    }

    // The fixture outlives the locals of the test body, so containers and contexts are closed
    // before the folder goes.
    ScratchFolder folder;
};

TEST_F(ContextTests, EveryKindOfFieldSurvivesASaveAndAReopen) {
    Item original;
    original.name = "Ünïcode \"quoted\" 'name'";
    // The smallest 64-bit value checks the full range and also sorts this record first, so front()
    // below is the original and back() the one with defaults.
    original.rank = std::numeric_limits<std::int64_t>::min();
    original.small = -42;
    original.score = std::numeric_limits<double>::infinity();
    original.flagged = true;
    // The last digits are whole microseconds; a store that kept milliseconds would lose the 456.
    // The next line takes a moment before the epoch, which needs a negative number.
    original.createdAt = Clock::fromEpochMicroseconds(1'700'000'000'123'456);
    original.dueAt = Clock::fromEpochMicroseconds(-5);
    original.comment = "";
    original.weight = -0.25;
    // The explicit length is needed because the text begins with a zero byte; without it the
    // string would be empty. The bytes also include 0xFF, which is not valid UTF-8, so they must
    // not pass through text.
    original.payload = ObjectStore::Bytes(std::string("\0\x01\xFFz", 4));
    original.attachment = ObjectStore::Bytes(std::string());
    original.mood = Mood::busy;
    // The slash and the empty last element would show a list that was joined and split on a
    // separator, or that dropped empty entries.
    original.tags = {"a", "b/c", ""};
    original.note = Note{"nested", 1.5, {Clock::fromEpochMicroseconds(978'307'200'000'000)}};
    {
        Container container = open();
        Context context(container);
        context.insert(original);
        context.insert(Item{.name = "defaults"});
        ASSERT_TRUE(context.save().has_value());
    }

    // A new container and context hold no objects yet, so the values compared below come from the
    // file and not from the records inserted above.
    Container reopened = open();
    Context context(reopened);
    auto items = context.fetch(FetchDescriptor<Item>().sortedBy(&Item::rank));
    ASSERT_TRUE(items.has_value()) << items.error().description;
    ASSERT_EQ(items->size(), 2u);
    const Item& stored = *items->front();
    EXPECT_EQ(stored.id, original.id);
    EXPECT_EQ(stored.name, original.name);
    EXPECT_EQ(stored.rank, original.rank);
    EXPECT_EQ(stored.small, original.small);
    EXPECT_EQ(stored.score, original.score);
    EXPECT_TRUE(stored.flagged);
    EXPECT_EQ(stored.createdAt, original.createdAt);
    EXPECT_EQ(stored.dueAt, original.dueAt);
    EXPECT_EQ(stored.comment, std::optional<std::string>("")) << "an empty text is not an absent one";
    EXPECT_EQ(stored.weight, original.weight);
    EXPECT_EQ(stored.payload, original.payload);
    EXPECT_EQ(stored.attachment, std::optional<ObjectStore::Bytes>(ObjectStore::Bytes())) << "empty data stays data";
    EXPECT_EQ(stored.mood, Mood::busy);
    EXPECT_EQ(stored.tags, original.tags);
    EXPECT_EQ(stored.note, original.note);

    // Fields never set must come back absent, the counterpart to the empty text and empty data
    // above.
    const Item& defaults = *items->back();
    EXPECT_EQ(defaults.dueAt, std::nullopt);
    EXPECT_EQ(defaults.comment, std::nullopt);
    EXPECT_EQ(defaults.weight, std::nullopt);
    EXPECT_EQ(defaults.attachment, std::nullopt);
    EXPECT_EQ(defaults.note, std::nullopt);
    EXPECT_TRUE(defaults.tags.empty());
}

TEST_F(ContextTests, ANotANumberDoubleReadsBackAsNotANumber) {
    Container container = open();
    Context context(container);
    // SQLite stores a bound NaN as NULL, and this field is not optional, so the value needs care
    // in both directions. It has a test of its own because NaN is unequal to itself and the
    // EXPECT_EQ checks of the round trip could not take it.
    context.insert(Item{.name = "nan", .score = std::numeric_limits<double>::quiet_NaN()});
    ASSERT_TRUE(context.save().has_value());
    Context reader(container);
    auto items = reader.fetch<Item>();
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 1u);
    EXPECT_TRUE(std::isnan((*items)[0]->score));
}

TEST_F(ContextTests, FetchesSeeTheirOwnContextsUnsavedChangesAndNoOtherContexts) {
    Container container = open();
    Context setup(container);
    auto kept = setup.insert(Item{.name = "kept", .rank = 1});
    auto doomed = setup.insert(Item{.name = "doomed", .rank = 2});
    ASSERT_TRUE(setup.save().has_value());

    Context writer(container);
    // The fetch is unsorted and the lines below go by insertion order: index 0 is "kept" and index
    // 1 is "doomed".
    auto fetched = writer.fetch<Item>();
    ASSERT_TRUE(fetched.has_value());
    writer.insert(Item{.name = "fresh", .rank = 3});
    writer.remove((*fetched)[1]);
    (*fetched)[0].edit().rank = 10;

    const auto ranked = FetchDescriptor<Item>().sortedBy(&Item::rank);
    auto ownView = writer.fetch(ranked);
    ASSERT_TRUE(ownView.has_value()) << ownView.error().description;
    // The unsaved ranks decide the order: "fresh" has 3 and "kept" now has 10, while the store
    // still says 1. "doomed" is left out although its row still exists.
    EXPECT_EQ(names(*ownView), (std::vector<std::string>{"fresh", "kept"}));
    // Counting follows pending edits too. No stored row has a rank of 10 or more; only the edited
    // "kept" matches.
    EXPECT_EQ(*writer.count(key(&Item::rank) >= 10), 1);

    // This context reads the stored rows alone: ranks 1 and 2, with the deletion, the insert and
    // the edit all unseen.
    Context other(container);
    auto otherView = other.fetch(ranked);
    ASSERT_TRUE(otherView.has_value());
    EXPECT_EQ(names(*otherView), (std::vector<std::string>{"kept", "doomed"}));
    EXPECT_EQ((*otherView)[0]->rank, 1);

    ASSERT_TRUE(writer.save().has_value());
    // This context already holds "kept" with rank 1 from its earlier fetch. Since it has no edits
    // of its own there, the fetch replaces the held values with the stored ones.
    auto afterSave = other.fetch(ranked);
    ASSERT_TRUE(afterSave.has_value());
    EXPECT_EQ(names(*afterSave), (std::vector<std::string>{"fresh", "kept"}));
    EXPECT_EQ((*afterSave)[1]->rank, 10) << "a clean record is refreshed by a later fetch";
}

TEST_F(ContextTests, RollbackDropsInsertsRestoresEditsAndBringsBackDeletions) {
    Container container = open();
    Context context(container);
    auto first = context.insert(Item{.name = "first", .rank = 1});
    auto second = context.insert(Item{.name = "second", .rank = 2});
    ASSERT_TRUE(context.save().has_value());

    // One change of each kind is pending at once: an edit, a deletion and an insert. Rollback has
    // to undo each in its own way.
    first.edit().name = "renamed";
    context.remove(second);
    auto added = context.insert(Item{.name = "added", .rank = 3});
    EXPECT_TRUE(context.hasChanges());

    context.rollback();
    EXPECT_FALSE(context.hasChanges());
    // The handle taken before the rollback shows the old value again, so the object is restored in
    // place and callers need not fetch it anew.
    EXPECT_EQ(first->name, "first");
    auto items = context.fetch(FetchDescriptor<Item>().sortedBy(&Item::rank));
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ(names(*items), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE((*items)[1] == second) << "the deleted record returns as the same object";
    ASSERT_TRUE(context.save().has_value());
    EXPECT_EQ(*context.count<Item>(), 2) << "nothing of the rolled-back changes is saved later";
}

// A save writes the fields that differ from what the record held when it
// was first edited after its last save: a field edited back to an older value
// is written, an unchanged field is left to whoever changed it since.
TEST_F(ContextTests, ASaveWritesEachEditedFieldAgainstTheRecordsLastSavedValue) {
    Container container = open();
    Context context(container);
    auto item = context.insert(Item{.name = "first", .rank = 1, .comment = "kept"});
    ASSERT_TRUE(context.save().has_value());
    item.edit().rank = 2;
    ASSERT_TRUE(context.save().has_value());
    // The record was inserted with rank 1 and saved with 2. Measured against the insert, this edit
    // would look like no change and the store would keep 2; measured against the last save it is a
    // change from 2 to 1.
    item.edit().rank = 1;
    item.edit().name = "first";
    ASSERT_TRUE(context.save().has_value());

    Context other(container);
    auto seen = other.fetch<Item>();
    ASSERT_TRUE(seen.has_value());
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_EQ((*seen)[0]->rank, 1) << "the rank edited back to its first value is saved";
    EXPECT_EQ((*seen)[0]->name, "first");

    // Each context writes only the field it edited.
    (*seen)[0].edit().comment = "from the other context";
    // This context still holds "kept" as the comment and has not seen the other edit. It saves
    // last, so writing whole records would put "kept" back over the new comment.
    item.edit().score = 4.5;
    ASSERT_TRUE(other.save().has_value());
    ASSERT_TRUE(context.save().has_value());
    Context reader(container);
    auto stored = reader.fetch<Item>();
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->size(), 1u);
    EXPECT_EQ((*stored)[0]->comment, std::optional<std::string>("from the other context"));
    EXPECT_EQ((*stored)[0]->score, 4.5);
    EXPECT_EQ((*stored)[0]->rank, 1);
}

TEST_F(ContextTests, AFailedSaveStoresNothingAndKeepsTheChangesForAnotherTry) {
    Container container = open();
    Context context(container);
    context.insert(Item{.name = "one"});
    // The record that cannot be encoded stands between two sound ones, so the failure must also
    // undo or hold back what comes before it. A NaN inside the nested note is refused, unlike one
    // in a plain double field.
    auto broken = context.insert(Item{.name = "two", .note = Note{"bad", std::nan(""), {}}});
    context.insert(Item{.name = "three"});

    auto saved = context.save();
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().kind, ObjectStore::StoreError::Kind::encoding);
    EXPECT_NE(saved.error().description.find("note"), std::string::npos) << saved.error().description;
    Context other(container);
    EXPECT_EQ(*other.count<Item>(), 0) << "a save is one transaction";

    // Only the broken record is mended. The other two are not inserted again, so a count of three
    // shows that the failed save kept them pending.
    broken.edit().note->weight = 2;
    ASSERT_TRUE(context.save().has_value());
    EXPECT_EQ(*other.count<Item>(), 3);
}

TEST_F(ContextTests, AUniqueValueMakesAnInsertTakeTheStoredRecordsPlace) {
    Container container = open();
    Context context(container);
    auto first = context.insert(Setting{.key = "lastSyncDate", .stringValue = "old", .revision = 1});
    ASSERT_TRUE(context.save().has_value());
    const auto identity = first.persistentIdentifier();

    Context later(container);
    // This context never fetched the stored setting, so the clash on the key is found only by the
    // save. The insert then takes over the existing row instead of failing or adding a second one.
    auto replacement = later.insert(Setting{.key = "lastSyncDate", .stringValue = std::nullopt, .revision = 2});
    ASSERT_TRUE(later.save().has_value());
    EXPECT_EQ(replacement.persistentIdentifier(), identity) << "the stored record keeps its identity";

    Context reader(container);
    auto settings = reader.fetch<Setting>();
    ASSERT_TRUE(settings.has_value());
    ASSERT_EQ(settings->size(), 1u);
    EXPECT_EQ((*settings)[0]->revision, 2);
    // The absent value replaces "old": the new record overwrites the stored one as a whole, and
    // its empty fields do not fall back to earlier values.
    EXPECT_EQ((*settings)[0]->stringValue, std::nullopt);
}

TEST_F(ContextTests, DeletingAndReinsertingAUniqueValueInOneSaveKeepsTheNewRecord) {
    Container container = open();
    Context context(container);
    auto stored = context.insert(Setting{.key = "k", .revision = 1});
    ASSERT_TRUE(context.save().has_value());
    // The deletion and the insert share one key within one save. If the insert took over the old
    // row and the deletion of that row ran afterwards, the new record would be lost with it.
    context.remove(stored);
    context.insert(Setting{.key = "k", .revision = 2});
    ASSERT_TRUE(context.save().has_value());
    Context reader(container);
    auto settings = reader.fetch<Setting>();
    ASSERT_EQ(settings->size(), 1u);
    EXPECT_EQ((*settings)[0]->revision, 2);
}

TEST_F(ContextTests, HandlesAreEqualWhenTheyAreTheSameRecordNotWhenTheirValuesMatch) {
    Container container = open();
    Context context(container);
    context.insert(Item{.name = "twin"});
    context.insert(Item{.name = "twin"});
    ASSERT_TRUE(context.save().has_value());

    // Both twins have the default rank, so the sort leaves them tied. The comparisons by index
    // need tied records to come back in the same order from each fetch.
    auto once = context.fetch(FetchDescriptor<Item>().sortedBy(&Item::rank));
    auto twice = context.fetch(FetchDescriptor<Item>().sortedBy(&Item::rank));
    ASSERT_EQ(once->size(), 2u);
    EXPECT_EQ((*once)[0].object(), (*twice)[0].object()) << "one object per row within a context";
    EXPECT_FALSE((*once)[0] == (*once)[1]);

    Context other(container);
    auto elsewhere = other.fetch(FetchDescriptor<Item>().sortedBy(&Item::rank));
    // Each context has objects of its own, so this equality cannot come from comparing pointers;
    // it rests on the identity of the stored row.
    EXPECT_TRUE((*elsewhere)[0] == (*once)[0]) << "the same stored row in another context";
    // Handles that compare equal must also hash alike, or an unordered set would keep the same
    // record twice when it came from two contexts.
    EXPECT_EQ(std::hash<ObjectStore::Ref<Item>>{}((*elsewhere)[0]), std::hash<ObjectStore::Ref<Item>>{}((*once)[0]));

    // The lookup has two layers: an error when the store fails, and an empty optional when no such
    // row exists. Both are checked before the double dereference reaches the handle.
    auto found = other.record<Item>((*once)[1].persistentIdentifier());
    ASSERT_TRUE(found.has_value() && found->has_value());
    EXPECT_TRUE(**found == (*elsewhere)[1]);
}

TEST_F(ContextTests, RemoveAllDeletesWhatThePredicateTakesBySave) {
    Container container = open();
    Context context(container);
    for (int i = 0; i < 10; ++i) {
        context.insert(Item{.name = std::to_string(i), .rank = i});
    }
    ASSERT_TRUE(context.save().has_value());
    // The ranks run from 0 to 9, so the predicate takes 0, 1, 2 and 3. The count is returned at
    // once, while the rows stay in the store until the save.
    auto removed = context.removeAll(key(&Item::rank) < 4);
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(*removed, 4);
    EXPECT_EQ(*context.count<Item>(), 6);
    Context other(container);
    EXPECT_EQ(*other.count<Item>(), 10) << "not before the save";
    ASSERT_TRUE(context.save().has_value());
    EXPECT_EQ(*other.count<Item>(), 6);
    // Without a predicate this takes every record of the type, here the six still left and not the
    // four already deleted.
    EXPECT_EQ(*context.removeAll<Item>(), 6);
    ASSERT_TRUE(context.save().has_value());
    EXPECT_EQ(*other.count<Item>(), 0);
}

TEST_F(ContextTests, ObserversHearWhatEachSaveChangedByRecordType) {
    Container container = open();
    std::vector<ObjectStore::ChangeSet> heard;
    // The callback writes to the list by reference, so the list is declared first and outlives the
    // observation.
    auto observation = container.observe([&](const ObjectStore::ChangeSet& changes) { heard.push_back(changes); });

    Context context(container);
    auto item = context.insert(Item{.name = "a"});
    context.insert(Setting{.key = "k"});
    ASSERT_TRUE(context.save().has_value());
    ASSERT_TRUE(context.save().has_value()); // nothing to save: nothing heard
    item.edit().rank = 5;
    ASSERT_TRUE(context.save().has_value());
    context.remove(item);
    ASSERT_TRUE(context.save().has_value());

    // Four saves ran and the second had nothing to write. That leaves the insert, the edit and the
    // deletion, one change set each.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_TRUE(heard[0].touches("Item"));
    EXPECT_TRUE(heard[0].touches("Setting"));
    EXPECT_FALSE(heard[0].touches("Event"));
    // The later two saves touch items alone, so the first entry is theirs; at() throws on an empty
    // set instead of reading past its end.
    const auto only = [](const ObjectStore::ChangeSet& changes) { return changes.entities.at(0); };
    EXPECT_EQ(only(heard[1]).updated, std::vector<std::int64_t>{item.persistentIdentifier().row});
    // The handle still gives its identifier after the deletion was saved, so an observer's row
    // numbers can be matched with records held elsewhere.
    EXPECT_EQ(only(heard[2]).deleted, std::vector<std::int64_t>{item.persistentIdentifier().row});
    EXPECT_TRUE(item.isDeleted());

    observation.cancel();
    context.insert(Item{.name = "unheard"});
    ASSERT_TRUE(context.save().has_value());
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ContextTests, ContextsHoldingChangesAtTheSameTimeDoNotBlockEachOther) {
    Container container = open();
    Context first(container);
    Context second(container);
    first.insert(Item{.name = "first"});
    second.insert(Item{.name = "second"});
    ASSERT_TRUE(first.fetch<Item>().has_value());
    ASSERT_TRUE(second.fetch<Item>().has_value());
    // Both contexts have pending inserts and have fetched. If either kept a transaction open
    // between calls, this save could meet a locked database. Saving in the reverse order of
    // creation shows that neither has to wait for the other.
    ASSERT_TRUE(second.save().has_value());
    ASSERT_TRUE(first.save().has_value());
    EXPECT_EQ(*container.mainContext().count<Item>(), 2);
}

TEST_F(ContextTests, AStoreOpenedWithoutSavingAllowedRefusesToSave) {
    auto configuration = fileConfiguration(folder.file("Test.store"));
    // Opening still succeeds and inserts are still accepted; the refusal comes from save, with
    // readOnly as its kind.
    configuration.allowsSave = false;
    auto container = Container::open(itemSchema(), configuration);
    ASSERT_TRUE(container.has_value());
    Context context(*container);
    context.insert(Item{});
    auto saved = context.save();
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().kind, ObjectStore::StoreError::Kind::readOnly);
}

TEST_F(ContextTests, RecordTypesOutsideTheSchemaAreRefused) {
    // The schema lists only Setting, so Item is a valid record type that this store does not know.
    auto container = Container::open(ObjectStore::Schema({1, 0, 0}, ObjectStore::entities<Setting>()),
                                      fileConfiguration(folder.file("Test.store")));
    ASSERT_TRUE(container.has_value());
    Context context(*container);
    auto fetched = context.fetch<Item>();
    ASSERT_FALSE(fetched.has_value());
    EXPECT_EQ(fetched.error().kind, ObjectStore::StoreError::Kind::invalidRequest);
    // The insert itself reports nothing. The unknown type comes to light at the save, with the
    // same error kind as the fetch above.
    context.insert(Item{});
    EXPECT_EQ(context.save().error().kind, ObjectStore::StoreError::Kind::invalidRequest);
}

TEST_F(ContextTests, AnInMemoryStoreIsSharedByItsContextsAndEndsWithItsContainer) {
    {
        auto container = Container::open(itemSchema(), memoryConfiguration());
        ASSERT_TRUE(container.has_value()) << container.error().description;
        // Writer and reader are separate contexts on one container, so the record must pass
        // through a shared database and not through a context's own memory.
        Context writer(*container);
        writer.insert(Item{.name = "in memory"});
        ASSERT_TRUE(writer.save().has_value());
        Context reader(*container);
        EXPECT_EQ(*reader.count<Item>(), 1);
    }
    // The first container ended with the block above. Opening an equal configuration again must
    // give an empty store, not the earlier one under the same settings.
    auto fresh = Container::open(itemSchema(), memoryConfiguration());
    ASSERT_TRUE(fresh.has_value());
    EXPECT_EQ(*fresh->mainContext().count<Item>(), 0);
}

TEST_F(ContextTests, RecordsTakeTheirNowDefaultsFromTheInstalledRecordTimeSource) {
    Clock::ManualClock clock(Clock::fromEpochMilliseconds(1'767'225'600'000));
    // The time source refers to the clock, so it is declared after it and ends before it.
    ObjectStore::RecordTimeSource installed(clock);
    // A manual clock moves only when told to, so the default can be compared exactly. The check
    // after advancing by five seconds shows that each new record asks the clock again.
    EXPECT_EQ(Item{}.createdAt, clock.now());
    clock.advance(std::chrono::seconds(5));
    EXPECT_EQ(Item{}.createdAt, clock.now());
    // Both records are made at the same manual time, so their identifiers must differ by something
    // other than the clock.
    EXPECT_NE(Item{}.id, Item{}.id);
}

} // namespace
