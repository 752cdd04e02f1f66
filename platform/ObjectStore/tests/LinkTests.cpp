// Links between records: written in the right order, followed both ways, and
// what deleting a target does to the records that link to it.
#include "TestRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace ObjectStoreTest;
using ObjectStore::Context;
using ObjectStore::FetchDescriptor;
using ObjectStore::key;
using ObjectStore::Link;

// Opens a fresh store file for each test and checks links by writing records through one context
// and, after the save, reading them through another, so that the results come from the store and
// not from pending records. The rules for what a deletion does to linked records are declared with
// the record types; the tests here only remove a target and look at what is left. stepLabels turns
// the steps of one run into a sorted list that can be compared directly.
class LinkTests : public ::testing::Test {
protected:
    void SetUp() override {
        auto opened = ObjectStore::Container::open(linkSchema(), fileConfiguration(folder.file("Links.store")));
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // the container without a check.
        ASSERT_TRUE(opened.has_value()) << opened.error().description;
        container = std::make_unique<ObjectStore::Container>(std::move(*opened));
    }

    // Compares the stored link with a link made from the given run, and sorts by label so that the
    // order of insertion does not matter to the expected lists. It takes the caller's context, so
    // it sees that context's unsaved records as well.
    std::vector<std::string> stepLabels(Context& context, const ObjectStore::Ref<Journey>& run) {
        std::vector<std::string> labels;
        auto steps = context.fetch(
            FetchDescriptor<Step>().where(key(&Step::run) == Link<Journey>(run)).sortedBy(&Step::label));
        EXPECT_TRUE(steps.has_value()) << (steps ? "" : steps.error().description);
        for (const auto& step : *steps) {
            labels.push_back(step->label);
        }
        return labels;
    }

    // Declared before the container, so it is destroyed after it: the store is closed before its
    // folder goes.
    ScratchFolder folder;
    std::unique_ptr<ObjectStore::Container> container;
};

TEST_F(LinkTests, ALinkToARecordInsertedLaterInTheSameSaveIsWritten) {
    Context context(*container);
    auto pendingRun = context.insert(Journey{"first"});
    auto step = context.insert(Step{"a", {}});
    auto other = context.insert(Journey{"second"});
    // The step was inserted before this journey, so saving in plain insertion order would reach
    // the link before its target.
    step.edit().run = Link<Journey>(other);
    context.insert(Step{"b", Link<Journey>(other)});
    context.insert(Step{"c", Link<Journey>(pendingRun)});

    EXPECT_EQ(stepLabels(context, other), (std::vector<std::string>{"a", "b"})) << "before the save too";
    ASSERT_TRUE(context.save().has_value());

    Context reader(*container);
    auto runs = reader.fetch(FetchDescriptor<Journey>().where(key(&Journey::name) == std::string("second")));
    ASSERT_EQ(runs->size(), 1u);
    EXPECT_EQ(stepLabels(reader, (*runs)[0]), (std::vector<std::string>{"a", "b"}));
    auto steps = reader.fetch(FetchDescriptor<Step>().sortedBy(&Step::label));
    // Sorted by label the steps are a, b, c, so index 2 is "c", which links to the first journey.
    // The outer value tells whether the lookup worked, the inner one whether there is a target.
    auto target = reader.linked((*steps)[2]->run);
    ASSERT_TRUE(target.has_value() && target->has_value());
    EXPECT_EQ((**target)->name, "first");
    EXPECT_EQ(*reader.count(key(&Step::run) == std::nullopt), 0);
}

// Journey declares a cascade for its steps and gives no rule for its markers. Removing "doomed"
// therefore takes steps a and b with it, leaves c, which links to "kept", and leaves marker m with
// an empty link.
TEST_F(LinkTests, DeletingATargetCascadesOrClearsLinksAsItsTypeDeclares) {
    Context context(*container);
    auto run = context.insert(Journey{"doomed"});
    auto kept = context.insert(Journey{"kept"});
    context.insert(Step{"a", Link<Journey>(run)});
    context.insert(Step{"b", Link<Journey>(run)});
    context.insert(Step{"c", Link<Journey>(kept)});
    context.insert(Marker{"m", Link<Journey>(run)});
    ASSERT_TRUE(context.save().has_value());

    // Observed only from here on, after the first save, so the single change set expected below is
    // that of the deletion.
    std::vector<ObjectStore::ChangeSet> heard;
    auto observation = container->observe([&](const ObjectStore::ChangeSet& changes) { heard.push_back(changes); });
    Context deleter(*container);
    // Fetched before the removal, so the context already holds these steps when the cascade
    // reaches them and has to mark them as deleted.
    auto steps = deleter.fetch(FetchDescriptor<Step>().sortedBy(&Step::label));
    auto doomed = deleter.fetch(FetchDescriptor<Journey>().where(key(&Journey::name) == std::string("doomed")));
    deleter.remove((*doomed)[0]);
    EXPECT_EQ(*deleter.count<Step>(), 1) << "the cascade shows before the save";
    ASSERT_TRUE(deleter.save().has_value());

    EXPECT_TRUE((*steps)[0].isDeleted()) << "a fetched step deleted by the cascade knows it";
    EXPECT_FALSE((*steps)[2].isDeleted());
    Context reader(*container);
    EXPECT_EQ(*reader.count<Step>(), 1);
    auto markers = reader.fetch<Marker>();
    ASSERT_EQ(markers->size(), 1u) << "nullify keeps the linking record";
    EXPECT_FALSE((*markers)[0]->run.isSet());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].touches("Step"));
    EXPECT_TRUE(heard[0].touches("Journey"));
}

TEST_F(LinkTests, ALinkToARecordOfNoContextCannotBeSaved) {
    Context first(*container);
    auto run = first.insert(Journey{"never saved"});
    // The rollback drops the journey before it was ever saved, while run still refers to it. A
    // link made from it has no record to point at, and the save must report that instead of
    // writing the step.
    first.rollback();
    Context second(*container);
    second.insert(Step{"orphan", Link<Journey>(run)});
    auto saved = second.save();
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().kind, ObjectStore::StoreError::Kind::encoding);
}

} // namespace
