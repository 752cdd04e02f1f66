// Upserts by a unique key: what a stored row takes and keeps, what observers
// hear, how upserts join a context's save and rollback, and which keys are
// refused.
#include "TestRecords.h"

#include "platform/ObjectStore/Context.h"
#include "platform/ObjectStore/Upsert.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace ObjectStoreTest;
using ObjectStore::Container;
using ObjectStore::Context;
using ObjectStore::FetchDescriptor;
using ObjectStore::key;
using ObjectStore::UpsertDescriptor;

// Both fields together pick the stored row. When one matches, its id and createdAt stay and the
// other fields come from the new record; when none matches, the record goes in with its own id and
// createdAt.
UpsertDescriptor<Tally> byOwnerAndKey() {
    return UpsertDescriptor<Tally>().on(&Tally::owner, &Tally::key).keeping(&Tally::id, &Tally::createdAt);
}

class UpsertTests : public ::testing::Test {
protected:
    Container open() {
        // The file lies in the fixture's own folder, and googletest builds a new fixture for each
        // test, so every test starts with an empty store.
        auto container = Container::open(tallySchema(), fileConfiguration(folder.file("Tally.store")));
        EXPECT_TRUE(container.has_value()) << (container ? "" : container.error().description);
        return std::move(*container);
    }

    // The stored tallies by "owner/key", read by a context of their own.
    static std::map<std::string, Tally> stored(const Container& container) {
        // A fresh context sees what was saved, not what the test's own context still has pending.
        Context reader(container);
        std::map<std::string, Tally> byKey;
        const auto rows = reader.fetch<Tally>();
        EXPECT_TRUE(rows.has_value());
        for (const auto& row : rows.value_or(std::vector<ObjectStore::Ref<Tally>>())) {
            // emplace reports false when the key is already in the map, so a second row with the
            // same owner and key fails the test instead of being dropped silently.
            EXPECT_TRUE(byKey.emplace(row->owner + "/" + row->key, *row).second) << "one row per key";
        }
        return byKey;
    }

    // Containers are locals of the test bodies and go before the fixture does, so the folder is
    // removed only after they are destroyed.
    ScratchFolder folder;
};

// Stores a/x, a/y and b/x, then upserts a/x, c/z and a/x again in one call. The neighbours a/y and
// b/x each share one field with the upserted key, so a match on half the key would show up as a
// changed count.
TEST_F(UpsertTests, AStoredKeyTakesTheRecordsFieldsAndKeepsItsIdentityAndKeptFields) {
    Container container = open();
    const auto created = Clock::fromEpochMicroseconds(1'700'000'000'000'000);
    std::int64_t storedRow = 0;
    {
        Context context(container);
        auto first = context.insert(Tally{.owner = "a", .key = "x", .count = 1, .label = "one", .createdAt = created});
        context.insert(Tally{.owner = "a", .key = "y", .count = 1, .createdAt = created});
        context.insert(Tally{.owner = "b", .key = "x", .count = 1, .createdAt = created});
        ASSERT_TRUE(context.save().has_value());
        // Read after the save and carried out of the block, so that the change set heard later can
        // be checked against this very row.
        storedRow = first.persistentIdentifier().row;
    }
    const auto before = stored(container);
    std::vector<ObjectStore::ChangeSet> heard;
    // Registered after the first save, so the three insertions above are not among the changes
    // heard.
    auto observation = container.observe([&](const ObjectStore::ChangeSet& changes) { heard.push_back(changes); });

    Context context(container);
    const auto later = created + std::chrono::hours(1);
    // The records apply in order. For a/x the count goes from 1 to 5 to 6, and the label from
    // "one" to "five" to absent, because the last record has none; createdAt stays at the first
    // value although both records bring a later one.
    ObjectStore::upsert(context,
                        std::vector<Tally>{{.owner = "a", .key = "x", .count = 5, .label = "five", .createdAt = later},
                                           {.owner = "c", .key = "z", .count = 7, .createdAt = later},
                                           {.owner = "a", .key = "x", .count = 6, .createdAt = later}},
                        byOwnerAndKey());
    ASSERT_TRUE(context.save().has_value());

    const auto after = stored(container);
    // Three stored rows plus c/z; the two records for a/x add no row.
    ASSERT_EQ(after.size(), 4u);
    const Tally& updated = after.at("a/x");
    EXPECT_EQ(updated.count, 6) << "the later record of a key given twice wins";
    EXPECT_EQ(updated.label, std::nullopt) << "every field that is not kept is written, absent ones too";
    EXPECT_EQ(updated.id, before.at("a/x").id);
    EXPECT_EQ(updated.createdAt, created);
    EXPECT_EQ(after.at("a/y").count, 1);
    EXPECT_EQ(after.at("b/x").count, 1) << "the whole key decides, not one of its fields";
    EXPECT_EQ(after.at("c/z").count, 7);
    EXPECT_EQ(after.at("c/z").createdAt, later) << "a new record is inserted whole";

    // One save gives one change set, and the row written twice is listed once as updated, under
    // the row number it had before. Only c/z counts as inserted.
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(heard[0].entities.size(), 1u);
    const auto& changes = heard[0].entities[0];
    EXPECT_EQ(changes.entityName, "Tally");
    EXPECT_EQ(changes.updated, std::vector<std::int64_t>{storedRow});
    ASSERT_EQ(changes.inserted.size(), 1u);
    EXPECT_GT(changes.inserted[0], storedRow);

    // A unique field is a key too.
    context.insert(Setting{.key = "theme", .stringValue = "dark", .revision = 1});
    ASSERT_TRUE(context.save().has_value());
    // The stored revision is 1 and the record brings 2; since revision is kept, the row must end
    // with the new text and still revision 1.
    ObjectStore::upsert(context, std::vector<Setting>{{.key = "theme", .stringValue = "light", .revision = 2}},
                        UpsertDescriptor<Setting>().on(&Setting::key).keeping(&Setting::revision));
    ASSERT_TRUE(context.save().has_value());
    Context reader(container);
    const auto settings = *reader.fetch<Setting>();
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0]->stringValue, "light");
    EXPECT_EQ(settings[0]->revision, 1);
}

TEST_F(UpsertTests, UpsertsJoinTheContextsSaveAndRollback) {
    Container container = open();
    Context context(container);
    // A second context on the same container, used to show when the upserts become visible outside
    // the first.
    Context other(container);
    ObjectStore::upsert(context, std::vector<Tally>{{.owner = "a", .key = "x", .count = 1}}, byOwnerAndKey());
    EXPECT_TRUE(context.hasChanges());
    EXPECT_EQ(*context.count<Tally>(key(&Tally::owner) == std::string("a")), 1) << "the context sees its upserts";
    EXPECT_EQ(*other.count<Tally>(), 0) << "no other context sees them before the save";
    context.rollback();
    EXPECT_FALSE(context.hasChanges());
    // After the rollback nothing is pending, so this save succeeds without writing the upserted
    // tally.
    ASSERT_TRUE(context.save().has_value());
    EXPECT_EQ(*other.count<Tally>(), 0);

    // A conflict on another unique index fails the whole save, the insertion beside it too.
    auto kept = context.insert(Tally{.owner = "a", .key = "x", .count = 1});
    ASSERT_TRUE(context.save().has_value());
    context.insert(Tally{.owner = "a", .key = "w"});
    // No row has the key a/y, so this record would be inserted rather than update a row. It
    // carries the id of the stored a/x, however, and that collision makes the save fail.
    ObjectStore::upsert(context, std::vector<Tally>{{.id = kept->id, .owner = "a", .key = "y", .count = 2}},
                        byOwnerAndKey());
    const auto saved = context.save();
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().kind, ObjectStore::StoreError::Kind::constraint);
    EXPECT_TRUE(context.hasChanges()) << "a failed save keeps the changes";
    // Only a/x from the earlier save is stored; a/w, valid by itself, was not written either.
    EXPECT_EQ(stored(container).size(), 1u);
}

TEST_F(UpsertTests, KeysThatAreNoUniqueIndexAndTypesOutsideTheSchemaAreRefused) {
    Container container = open();
    // Queues one upsert in a new context and returns the kind of error its save gives. The refusal
    // is looked for at the save, not at the upsert call. An unexpected success returns io, which
    // differs from the invalidRequest each caller expects, so that comparison fails as well.
    const auto refused = [&](auto queue) {
        Context context(container);
        queue(context);
        const auto saved = context.save();
        EXPECT_FALSE(saved.has_value());
        return saved ? ObjectStore::StoreError::Kind::io : saved.error().kind;
    };
    using Kind = ObjectStore::StoreError::Kind;
    EXPECT_EQ(refused([](Context& context) {
                  ObjectStore::upsert(context, std::vector<Tally>{{.owner = "a", .key = "x"}},
                                      UpsertDescriptor<Tally>().on(&Tally::owner));
              }),
              Kind::invalidRequest)
        << "one field of a compound key";
    EXPECT_EQ(refused([](Context& context) {
                  ObjectStore::upsert(context, std::vector<Tally>{{.owner = "a", .key = "x"}},
                                      UpsertDescriptor<Tally>().on(&Tally::key, &Tally::count));
              }),
              Kind::invalidRequest)
        << "fields with no unique index";
    // The descriptor never gets a call to on(), so it names no field to match by.
    EXPECT_EQ(refused([](Context& context) {
                  ObjectStore::upsert(context, std::vector<Tally>{{.owner = "a", .key = "x"}}, UpsertDescriptor<Tally>());
              }),
              Kind::invalidRequest)
        << "no key";
    // The container was opened with the schema of tallies and settings, which has no Item, so even
    // a key on its id field is refused.
    EXPECT_EQ(refused([](Context& context) {
                  ObjectStore::upsert(context, std::vector<Item>{{.name = "a"}},
                                      UpsertDescriptor<Item>().on(&Item::id));
              }),
              Kind::invalidRequest)
        << "a record type outside the schema";
    // None of the refused upserts left a tally behind.
    EXPECT_TRUE(stored(container).empty());
}

} // namespace
