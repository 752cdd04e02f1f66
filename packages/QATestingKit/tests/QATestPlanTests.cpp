// The plan model's counts and id lists, and the sample plan's shape.
#include "QATestingKit/QATestPlanParser.h"
#include "QATestingKit/QAProgress.h"
#include "KitFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace QATestingKit;
using namespace QATestingKitTest;

// Checks how a plan's item count differs from its id list, and how that difference shows in the
// progress figures. The count leaves out groups themselves and whatever is nested under a
// non-group, while the id list names them as well. This helper wraps a JSON array of sections with
// planJson and parses it for the table of small hand-written plans; the other tests start from the
// sample plan built at t0. A failed parse is recorded as a test failure and yields an empty plan,
// so a caller must check the section count before relying on the result.
QATestPlan parsed(const std::string& sections) {
    auto plan = QATestPlanParser::parse(planJson(sections));
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and cannot be
    // used in a function that returns one.
    EXPECT_TRUE(plan.has_value()) << (plan ? "" : plan.error().errorDescription());
    return plan ? *plan : QATestPlan{};
}

TEST(QATestPlanModel, TheSamplePlanCountsEightItemsAndListsNineIds) {
    const auto plan = QATestPlanParser::sampleTestPlan(t0);
    EXPECT_EQ(plan.totalItemCount(), 8);
    EXPECT_EQ(plan.allItemIds(), (std::vector<std::string>{"welcome-screen", "signup-button", "signup-form", "email-field",
                                                           "password-field", "confirm-password", "home-loads",
                                                           "navigation-works", "data-displays"}));
    // The first section lists six ids, but the group signup-form adds nothing itself, so it counts
    // 5; with the second section's 3 that gives the 8 above.
    EXPECT_EQ(plan.sections[0].itemCount(), 5);
    EXPECT_EQ(plan.sections[1].itemCount(), 3);
    EXPECT_TRUE(QATestPlanParser::validate(plan));
    ASSERT_TRUE(plan.quickTest);
    EXPECT_EQ(plan.quickTest->steps[0].description, "Open app \u2192 Welcome screen appears");
    // Two samples differ only in their creation time.
    auto later = QATestPlanParser::sampleTestPlan(t0 + std::chrono::seconds(1));
    EXPECT_NE(later, plan);
    later.createdAt = plan.createdAt;
    EXPECT_EQ(later, plan);
}

TEST(QATestPlanModel, GroupsCountTheirChildrenAndOtherItemsCountOne) {
    struct Case {
        const char* name;
        const char* items;
        int count;
        std::vector<std::string> ids;
    };
    // Ids come out depth first with the parent ahead of its children. The nested groups list o, i,
    // a, b but count 2, and a checkbox counts 1 whatever it contains.
    const Case cases[] = {
        {"group without items key", R"([{"id":"g","description":"G","type":"group"}])", 0, {"g"}},
        {"group with null items", R"([{"id":"g","description":"G","type":"group","items":null}])", 0, {"g"}},
        {"group with empty items", R"([{"id":"g","description":"G","type":"group","items":[]}])", 0, {"g"}},
        {"checkbox with nested items",
         R"([{"id":"c","description":"C","type":"checkbox","items":[{"id":"n","description":"N","type":"rating"}]}])", 1,
         {"c", "n"}},
        {"group in a group",
         R"([{"id":"o","description":"O","type":"group","items":[{"id":"i","description":"I","type":"group","items":[
             {"id":"a","description":"A","type":"text_input"},{"id":"b","description":"B","type":"screenshot_required"}]}]}])",
         2, {"o", "i", "a", "b"}},
    };
    for (const auto& c : cases) {
        const auto plan = parsed(std::string(R"([{"id":"s","title":"S","items":)") + c.items + "}]");
        ASSERT_EQ(plan.sections.size(), 1u) << c.name;
        EXPECT_EQ(plan.totalItemCount(), c.count) << c.name;
        EXPECT_EQ(plan.allItemIds(), c.ids) << c.name;
    }
}

TEST(QATestPlanModel, ProgressCountsEveryIdButTotalsOnlyCountableItems) {
    const auto plan = QATestPlanParser::sampleTestPlan(t0);
    const auto run = Uuid::random();
    ItemResults results;
    EXPECT_EQ(planProgress(plan, results), (QAPlanProgress{0, 8, 0.0}));
    for (const auto& id : plan.allItemIds()) {
        auto row = itemRow(run, id);
        row.status = QATestStatus::passed;
        results[id] = row;
    }
    // The group's own id is done too, so the figure passes 1.
    const auto all = planProgress(plan, results);
    EXPECT_EQ(all.completed, 9);
    EXPECT_DOUBLE_EQ(all.fraction, 9.0 / 8.0);
    // All six ids of the first section had passed; resetting the group and one field leaves 4 done
    // out of 5 countable items.
    results["signup-form"].status = QATestStatus::pending;
    results["email-field"].status = QATestStatus::pending;
    EXPECT_EQ(sectionProgress(plan.sections[0], results), (QASectionProgress{4, 5}));
    QATestPlan empty = plan;
    empty.sections.clear();
    // Results for ids outside the plan are ignored, and a total of 0 gives a fraction of 0.0
    // instead of a division by zero.
    EXPECT_EQ(planProgress(empty, results), (QAPlanProgress{0, 0, 0.0}));
}

} // namespace
