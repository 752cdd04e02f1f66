// Predicates, sorting, limits and offsets, and the use of indexes.
#include "TestRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace ObjectStoreTest;
using ObjectStore::Container;
using ObjectStore::Context;
using ObjectStore::FetchDescriptor;
using ObjectStore::key;
using ObjectStore::Predicate;
using ObjectStore::SortComparison;
using ObjectStore::SortOrder;

// Fills a store with four items whose fields sort and match differently, then checks which of them
// fetches return and in what order. SetUp saves through a context of its own and the tests query
// through others, so the results come from the store. Predicates go through namesWhere, which
// sorts by rank, the order of insertion, so an expected list reads like the list in SetUp. The
// index test looks at SQLite's query plan instead of at records, and the last test checks that a
// member the store does not know is refused.
class PredicateTests : public ::testing::Test {
protected:
    void SetUp() override {
        auto opened = Container::open(itemSchema(), fileConfiguration(folder.file("Test.store")));
        ASSERT_TRUE(opened.has_value()) << opened.error().description;
        container = std::make_unique<Container>(std::move(*opened));
        Context context(*container);
        // Widened before the multiplication: as a 32-bit int the product would overflow from 2148
        // seconds on.
        const auto at = [](int seconds) { return Clock::fromEpochMicroseconds(std::int64_t{seconds} * 1'000'000); };
        // By rank the order is alpha, beta, Gamma, delta; by creation it is alpha, Gamma, beta,
        // delta; by score it is Gamma, delta, alpha, beta. A sort on the wrong field therefore
        // shows up as a wrong list.
        context.insert(Item{.name = "alpha", .rank = 1, .score = 0.5, .flagged = true, .createdAt = at(10),
                            .comment = "first one", .mood = Mood::calm});
        context.insert(Item{.name = "beta", .rank = 2, .score = 1.5, .createdAt = at(30), .dueAt = at(100),
                            .mood = Mood::busy});
        // The capital G tells exact text comparison from one that ignores case, both in the
        // predicates and in the sort orders.
        context.insert(Item{.name = "Gamma", .rank = 3, .score = -2, .flagged = true, .createdAt = at(20),
                            .comment = "third", .weight = 3.0, .mood = Mood::busy});
        // Leaves flagged, comment and dueAt at their defaults, which the cases for absent values
        // and for "not" count on.
        context.insert(Item{.name = "delta", .rank = 4, .score = 0, .createdAt = at(40), .weight = 1.0});
        ASSERT_TRUE(context.save().has_value());
    }

    // Returns the names of the matching items in rank order, using a new context for each call. A
    // failed fetch is recorded as a test failure and then treated as an empty list, so the
    // remaining cases still run.
    std::vector<std::string> namesWhere(const Predicate<Item>& predicate) {
        Context context(*container);
        auto items = context.fetch(FetchDescriptor<Item>().where(predicate).sortedBy(&Item::rank));
        EXPECT_TRUE(items.has_value()) << (items ? "" : items.error().description);
        std::vector<std::string> names;
        for (const auto& item : items.value_or(std::vector<ObjectStore::Ref<Item>>{})) {
            names.push_back(item->name);
        }
        return names;
    }

    ScratchFolder folder;
    std::unique_ptr<Container> container;
};

TEST_F(PredicateTests, PredicatesTakeTheRecordsTheyDescribe) {
    const auto at = [](int seconds) { return Clock::fromEpochMicroseconds(std::int64_t{seconds} * 1'000'000); };
    struct Case {
        const char* description;
        Predicate<Item> predicate;
        std::vector<std::string> expected;
    };
    // Some cases sit on a boundary. A score below 0.5 leaves out alpha, which has exactly 0.5. The
    // date range takes 20 and 30 seconds but not 40. In the list 4, 1, 9 the 9 matches nothing,
    // and the order of the list has no effect on the result. A plain SQL inequality gives null for
    // an absent value and would drop alpha and beta from "not equal", so the predicate has to let
    // them in itself. "ir" occurs in both "first one" and "third".
    const std::vector<Case> cases = {
        {"everything", Predicate<Item>(), {"alpha", "beta", "Gamma", "delta"}},
        {"text equality is exact", key(&Item::name) == std::string("gamma"), {}},
        {"text equality", key(&Item::name) == std::string("Gamma"), {"Gamma"}},
        {"integer range", key(&Item::rank) > 1 && key(&Item::rank) <= 3, {"beta", "Gamma"}},
        {"double comparison", key(&Item::score) < 0.5, {"Gamma", "delta"}},
        {"Boolean", key(&Item::flagged) == true, {"alpha", "Gamma"}},
        {"dates compare as instants", key(&Item::createdAt) >= at(20) && key(&Item::createdAt) < at(40),
         {"beta", "Gamma"}},
        {"an absent optional", key(&Item::comment) == std::nullopt, {"beta", "delta"}},
        {"a present optional", key(&Item::dueAt) != std::nullopt, {"beta"}},
        {"an optional by value", key(&Item::weight) == 1.0, {"delta"}},
        {"not equal also takes absent values", key(&Item::weight) != 3.0, {"alpha", "beta", "delta"}},
        {"enumerations by raw value", key(&Item::mood) == Mood::busy, {"beta", "Gamma"}},
        {"in", key(&Item::rank).in({4, 1, 9}), {"alpha", "delta"}},
        {"in nothing", key(&Item::rank).in({}), {}},
        {"contains", key(&Item::comment).contains("ir"), {"alpha", "Gamma"}},
        {"or", key(&Item::rank) == 1 || key(&Item::name) == std::string("delta"), {"alpha", "delta"}},
        {"not", !(key(&Item::flagged) == true), {"beta", "delta"}},
    };
    for (const Case& testCase : cases) {
        // Adds the case's description to a failure, since all cases share one assertion line.
        SCOPED_TRACE(testCase.description);
        EXPECT_EQ(namesWhere(testCase.predicate), testCase.expected);
    }
}

TEST_F(PredicateTests, SortsLimitsAndOffsetsOrderTheResult) {
    Context context(*container);
    const auto fetchNames = [&](const FetchDescriptor<Item>& descriptor) {
        std::vector<std::string> names;
        auto items = context.fetch(descriptor);
        EXPECT_TRUE(items.has_value()) << (items ? "" : items.error().description);
        for (const auto& item : *items) {
            names.push_back(item->name);
        }
        return names;
    };
    EXPECT_EQ(fetchNames(FetchDescriptor<Item>().sortedBy(&Item::createdAt, SortOrder::reverse)),
              (std::vector<std::string>{"delta", "beta", "Gamma", "alpha"}));
    EXPECT_EQ(fetchNames(FetchDescriptor<Item>().sortedBy(&Item::name)),
              (std::vector<std::string>{"Gamma", "alpha", "beta", "delta"}))
        << "binary order puts capitals first";
    // This comparison ignores case, so Gamma moves from the front to its place after delta.
    EXPECT_EQ(fetchNames(FetchDescriptor<Item>().sortedBy(&Item::name, SortOrder::forward,
                                                          SortComparison::localizedStandard)),
              (std::vector<std::string>{"alpha", "beta", "delta", "Gamma"}));
    // A second sortedBy adds a key for ties and does not replace the first: the flagged items 1
    // and 3 come first by rank, then the others, 2 and 4.
    EXPECT_EQ(fetchNames(FetchDescriptor<Item>().sortedBy(&Item::flagged, SortOrder::reverse).sortedBy(&Item::rank)),
              (std::vector<std::string>{"alpha", "Gamma", "beta", "delta"}));
    // The offset counts before the limit: alpha is skipped, then two items are taken.
    EXPECT_EQ(fetchNames(FetchDescriptor<Item>().sortedBy(&Item::rank).limit(2).offset(1)),
              (std::vector<std::string>{"beta", "Gamma"}));
    // SQLite accepts an offset only together with a limit, so an offset alone is a case of its
    // own.
    EXPECT_EQ(fetchNames(FetchDescriptor<Item>().sortedBy(&Item::rank).offset(3)), (std::vector<std::string>{"delta"}));
    // Zero means no records, not "no limit".
    EXPECT_EQ(fetchNames(FetchDescriptor<Item>().limit(0)), (std::vector<std::string>{}));
    // The lowest score is Gamma's -2. The outer value tells whether the fetch worked, the inner
    // one whether there was a record.
    auto first = context.fetchFirst(FetchDescriptor<Item>().sortedBy(&Item::score));
    ASSERT_TRUE(first.has_value() && first->has_value());
    EXPECT_EQ((**first)->name, "Gamma");
}

TEST_F(PredicateTests, LocalizedStandardOrderComparesDigitRunsByValue) {
    Context context(*container);
    // Takes away the four items from SetUp, so that the list below holds only the new names.
    ASSERT_TRUE(context.removeAll<Item>().has_value());
    // With case ignored the names share the start "key|", and what follows decides. Nothing at all
    // comes first, then 9, 10 and 100 by value. "9" and "09x" have the same number, so the x that
    // follows puts the second one later. Compared character by character, "key|10" and "key|100"
    // would come before "key|9".
    for (const char* name : {"key|10", "Key|9", "key|100", "key|09x", "key|"}) {
        context.insert(Item{.name = name});
    }
    ASSERT_TRUE(context.save().has_value());
    auto items = context.fetch(
        FetchDescriptor<Item>().sortedBy(&Item::name, SortOrder::forward, SortComparison::localizedStandard));
    std::vector<std::string> names;
    for (const auto& item : *items) {
        names.push_back(item->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"key|", "Key|9", "key|09x", "key|10", "key|100"}));
}

TEST_F(PredicateTests, FilteringAndSortingOnIndexedFieldsUseTheirIndexes) {
    Context context(*container);
    auto sorted = context.queryPlan(FetchDescriptor<Item>().sortedBy(&Item::createdAt, SortOrder::reverse).limit(10));
    ASSERT_TRUE(sorted.has_value()) << sorted.error().description;
    // An index is named after its entity and field, and a compound one after all its fields in
    // order, as in the Event check below.
    EXPECT_NE(sorted->find("Item_createdAt"), std::string::npos) << *sorted;
    // "TEMP B-TREE" is how SQLite's plan reports a sort done outside an index. The index can be
    // read backwards, so the reverse order needs none.
    EXPECT_EQ(sorted->find("TEMP B-TREE"), std::string::npos) << "no separate sort step: " << *sorted;

    // With the session fixed by equality, the index on both fields already yields its rows in the
    // order of seq, so one index serves filter and sort. No event is stored; the plan does not
    // depend on a match.
    auto compound = context.queryPlan(FetchDescriptor<Event>()
                                          .where(key(&Event::sessionID) == ObjectStore::Uuid::random())
                                          .sortedBy(&Event::seq));
    ASSERT_TRUE(compound.has_value());
    EXPECT_NE(compound->find("Event_sessionID_seq"), std::string::npos) << *compound;

    // The counterpart of the first check: score has no index, so the sort step must appear, which
    // shows that the text searched for above is the right one.
    auto unindexed = context.queryPlan(FetchDescriptor<Item>().sortedBy(&Item::score));
    ASSERT_TRUE(unindexed.has_value());
    EXPECT_NE(unindexed->find("TEMP B-TREE"), std::string::npos) << *unindexed;
}

TEST_F(PredicateTests, MembersNotDeclaredToTheStoreAreRefused) {
    // Returns Item's entity as its own, so a key path to its member can be built although Item's
    // entity has no such field.
    struct Undeclared {
        int notStored = 0;
        std::string name;
        static const ObjectStore::EntityDescription& storeEntity() { return Item::storeEntity(); }
    };
    Context context(*container);
    auto fetched = context.fetch(FetchDescriptor<Item>().where(key(&Item::rank) == 1).sortedBy(&Item::rank));
    ASSERT_TRUE(fetched.has_value());
    // Taking the bare node out and wrapping it again drops the type Undeclared, so the mismatch
    // passes the compiler and is left for the fetch to find.
    Predicate<Item> bad(ObjectStore::KeyPath<Undeclared, int>(&Undeclared::notStored).compare(
                            ObjectStore::detail::PredicateNode::Operator::equal, 1)
                            .node());
    auto refused = context.fetch(FetchDescriptor<Item>().where(bad));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().kind, ObjectStore::StoreError::Kind::invalidRequest);
}

} // namespace
