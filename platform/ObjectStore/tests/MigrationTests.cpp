// Schema versions and migration stages: which stages run, in which order,
// what they keep and add, and that a failing migration leaves the store as it
// was.
#include "TestRecords.h"

#include "testing/CommaDecimalLocale.h"

#include <gtest/gtest.h>

namespace {

using namespace ObjectStoreTest;
using ObjectStore::Container;
using ObjectStore::Context;
using ObjectStore::MigrationPlan;
using ObjectStore::MigrationStage;
using ObjectStore::Schema;
using ObjectStore::StoreError;

// Writes a store at one schema version, opens it again with a newer schema and checks which
// migration stages ran and what became of the records. writePeople makes the old store and plan()
// builds the stages, which append to a log the test passes in, so that their order can be compared
// as a list of strings. The tests of failing and refused plans end by opening the store at its old
// version, which works only while the file has not been moved forward. The last tests open without
// a plan and rely on the store adding what is new.
const Schema v1({1, 0, 0}, ObjectStore::entities<Person>());
// PersonWithAge declares the same entity name as Person, so this version widens the existing table
// and does not start a second one. The next version leaves the people as they are and adds the
// settings.
const Schema v2({2, 0, 0}, ObjectStore::entities<PersonWithAge>());
const Schema v3({3, 0, 0}, ObjectStore::entities<PersonWithAge, Setting>());

// Picks the record type by the schema's major version: Person for 1, PersonWithAge for others. The
// container and context are local, so both are gone on return and the caller can open the path
// anew. A failed assertion only returns from this function, not from the calling test.
void writePeople(const std::filesystem::path& path, const Schema& schema, const std::vector<std::string>& names) {
    auto container = Container::open(schema, fileConfiguration(path));
    ASSERT_TRUE(container.has_value()) << container.error().description;
    Context context(*container);
    for (const std::string& name : names) {
        if (schema.version().major == 1) {
            context.insert(Person{name});
        } else {
            context.insert(PersonWithAge{.name = name, .age = 30});
        }
    }
    ASSERT_TRUE(context.save().has_value());
}

class MigrationTests : public ::testing::Test {
protected:
    // Builds a plan over all three versions with one custom stage for each step. The log may be
    // null; otherwise the stages keep the pointer, so it must outlive the opening of the
    // container. With failSecond the first stage still succeeds and the second one reports an
    // error, which puts the failure in the middle of the migration.
    MigrationPlan plan(std::vector<std::string>* log = nullptr, bool failSecond = false) {
        auto stage2 = MigrationStage::custom(
            v1, v2,
            [log](ObjectStore::MigrationDatabase& database) -> tl::expected<void, StoreError> {
                if (log) {
                    // Runs before the tables change. The answer goes through to_string, so an
                    // existing table shows up as "1" in the expected log.
                    log->push_back("will 1->2, Person table: " + std::to_string(database.hasTable("Person")));
                }
                return {};
            },
            [log](Context& context) -> tl::expected<void, StoreError> {
                if (log) {
                    log->push_back("did 1->2");
                }
                // By now the table has its new columns, so the people can be fetched as the newer
                // type.
                auto people = context.fetch<PersonWithAge>();
                if (!people) {
                    return tl::unexpected(people.error());
                }
                for (const auto& person : *people) {
                    // Takes the first two characters: "Ada" gives "Ad", "Grace" gives "Gr". The
                    // stage makes no save of its own and leaves that to the migration.
                    person.edit().nickname = person->name.substr(0, 2);
                }
                return {};
            });
        // The empty first handler means that nothing runs before this change, so the log never
        // gets a "will 2->3" line.
        auto stage3 = MigrationStage::custom(
            v2, v3, {}, [log, failSecond](Context& context) -> tl::expected<void, StoreError> {
                if (log) {
                    log->push_back("did 2->3");
                }
                // Inserted before the failure is reported, so a failing run has a change of its
                // own to throw away.
                context.insert(Setting{.key = "migrated"});
                if (failSecond) {
                    return tl::unexpected(StoreError{StoreError::Kind::invalidRequest, "The stage gave up.", 0});
                }
                return {};
            });
        return MigrationPlan{{v1, v2, v3}, {stage2, stage3}};
    }

    ScratchFolder folder;
};

TEST_F(MigrationTests, AnOldStoreRunsItsStagesInOrderAndKeepsEveryRecord) {
    const auto path = folder.file("People.store");
    writePeople(path, v1, {"Ada", "Grace"});

    std::vector<std::string> log;
    auto container = Container::open(v3, fileConfiguration(path), plan(&log));
    ASSERT_TRUE(container.has_value()) << container.error().description;
    // A store at 1.0.0 needs both steps. The first logs twice, before and after its change, and
    // the second only after.
    EXPECT_EQ(log, (std::vector<std::string>{"will 1->2, Person table: 1", "did 1->2", "did 2->3"}));

    Context context(*container);
    auto people = context.fetch(ObjectStore::FetchDescriptor<PersonWithAge>().sortedBy(&PersonWithAge::name));
    ASSERT_TRUE(people.has_value()) << people.error().description;
    ASSERT_EQ(people->size(), 2u);
    EXPECT_EQ((*people)[0]->name, "Ada");
    EXPECT_EQ((*people)[0]->age, 7) << "an added column takes the default record's value";
    EXPECT_EQ((*people)[0]->nickname, std::optional<std::string>("Ad"));
    EXPECT_EQ(*context.count<Setting>(), 1);
}

TEST_F(MigrationTests, OnlyTheStagesFromTheStoredVersionRunAndNoneForACurrentStore) {
    const auto path = folder.file("People.store");
    writePeople(path, v2, {"Ada"});
    std::vector<std::string> log;
    // The stored version is 2.0.0, so the migration enters the plan at its second stage. The
    // container is a temporary that ends with this statement, so the store is closed again before
    // the next open.
    ASSERT_TRUE(Container::open(v3, fileConfiguration(path), plan(&log)).has_value());
    EXPECT_EQ(log, std::vector<std::string>{"did 2->3"});

    log.clear();
    // The first open brought the store to 3.0.0, so the same plan now has nothing to do.
    ASSERT_TRUE(Container::open(v3, fileConfiguration(path), plan(&log)).has_value());
    EXPECT_TRUE(log.empty());
}

TEST_F(MigrationTests, AFailingStageLeavesTheStoreAtItsOldVersionWithItsRecords) {
    const auto path = folder.file("People.store");
    writePeople(path, v1, {"Ada", "Grace"});

    // The step to 2.0.0 succeeds before the step to 3.0.0 fails. The store must still end up at
    // 1.0.0 and not halfway, so the steps are undone together.
    auto failed = Container::open(v3, fileConfiguration(path), plan(nullptr, true));
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().kind, StoreError::Kind::migrationFailed);
    // The description has to name the step that failed and also carry the stage's own message.
    EXPECT_NE(failed.error().description.find("from schema version 2.0.0 to 3.0.0"), std::string::npos)
        << failed.error().description;
    EXPECT_NE(failed.error().description.find("The stage gave up."), std::string::npos);

    auto old = Container::open(v1, fileConfiguration(path));
    ASSERT_TRUE(old.has_value()) << "the store is still at 1.0.0: " << old.error().description;
    EXPECT_EQ(*old->mainContext().count<Person>(), 2);
}

TEST_F(MigrationTests, VersionsThePlanCannotReachAreRefused) {
    const auto path = folder.file("People.store");
    writePeople(path, v1, {"Ada"});
    // Does not list 1.0.0 at all, so the version found in the file is unknown to it.
    const MigrationPlan withoutFirstSchema{{v2, v3}, {MigrationStage::lightweight(v2, v3)}};
    auto unknown = Container::open(v3, fileConfiguration(path), withoutFirstSchema);
    ASSERT_FALSE(unknown.has_value());
    EXPECT_EQ(unknown.error().kind, StoreError::Kind::unknownVersion);

    // Lists 1.0.0, but no stage leads away from it: the only one starts at 2.0.0.
    const MigrationPlan withAGap{{v1, v2, v3}, {MigrationStage::lightweight(v2, v3)}};
    auto gap = Container::open(v3, fileConfiguration(path), withAGap);
    ASSERT_FALSE(gap.has_value());
    EXPECT_EQ(gap.error().kind, StoreError::Kind::unknownVersion);

    // A stage that goes from 3.0.0 down to 1.0.0 is a mistake in the plan itself, hence a
    // different kind of error from the two above.
    const MigrationPlan backwards{{v1, v3}, {MigrationStage::lightweight(v3, v1)}};
    auto broken = Container::open(v3, fileConfiguration(path), backwards);
    ASSERT_FALSE(broken.has_value());
    EXPECT_EQ(broken.error().kind, StoreError::Kind::invalidRequest);

    EXPECT_TRUE(Container::open(v1, fileConfiguration(path)).has_value()) << "all refused untouched";
}

TEST_F(MigrationTests, WithoutAPlanAnOlderStoreGainsWhatTheSchemaAdds) {
    const auto path = folder.file("People.store");
    writePeople(path, v1, {"Ada"});
    auto container = Container::open(v3, fileConfiguration(path));
    ASSERT_TRUE(container.has_value()) << container.error().description;
    auto people = container->mainContext().fetch<PersonWithAge>();
    ASSERT_EQ(people->size(), 1u);
    EXPECT_EQ((*people)[0]->age, 7);
    // No stage ran, so nobody filled in the nickname, unlike in the migration with a plan.
    EXPECT_EQ((*people)[0]->nickname, std::nullopt);
    EXPECT_FALSE(Container::open(v1, fileConfiguration(path)).has_value()) << "now newer than 1.0.0";
}

// The default of an added column is written into SQL, which reads a point:
// under a comma-decimal C library locale (a Qt program started under one)
// "DEFAULT 1,75" would not parse and the store would not open.
TEST_F(MigrationTests, AnAddedRealColumnGivesItsFractionalDefaultUnderACommaDecimalLocale) {
    const Testing::CommaDecimalLocale german;
    // If the locale were missing, numbers would be written with a point anyway and the test would
    // pass without showing anything, so it fails here instead.
    ASSERT_TRUE(german.isActive()) << Testing::CommaDecimalLocale::name << " is not installed (scripts/install-deps)";
    const auto path = folder.file("People.store");
    writePeople(path, v1, {"Ada"});
    // This version declares only a name and a height, and no plan is given, so the column is added
    // from the default record.
    const Schema withHeight({4, 0, 0}, ObjectStore::entities<PersonWithHeight>());
    auto container = Container::open(withHeight, fileConfiguration(path));
    ASSERT_TRUE(container.has_value()) << container.error().description;
    auto people = container->mainContext().fetch<PersonWithHeight>();
    ASSERT_TRUE(people.has_value());
    ASSERT_EQ(people->size(), 1u);
    // 1.75 has an exact binary form, so comparing for equality is sound; a value cut off at the
    // separator would read as 1.
    EXPECT_EQ((*people)[0]->height, 1.75);
}

} // namespace
