// The parser's date forms, its three validation rules in order, missing
// against null, and folder loads.
#include "QATestingKit/QATestPlanParser.h"
#include "KitFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace QATestingKit;
using namespace QATestingKitTest;

// Feeds plan text to the parser and checks which documents read, which are refused and with what
// message. planJson supplies the outer document, so a case varies just the sections, the date or a
// key put in front; this constant serves where the sections are not the point. Refusals come in
// two kinds: invalidJSON for text that does not decode, and validationFailed for a plan that
// decodes but breaks a rule. A folder load drops files that fail, while parseFile returns the
// error.
const std::string oneSection = R"([{"id":"s","title":"S","items":[{"id":"a","description":"A","type":"checkbox"}]}])";

TEST(QATestPlanParser, ReadsDatesWithAndWithoutAFractionAndNothingElse) {
    struct Case {
        const char* text;
        bool reads;
    };
    // A zone is required as well as the T: 2025-12-01T09:30:00 is refused, while the same text
    // with Z or +01:00 reads.
    const Case cases[] = {{"2025-12-01T09:30:00.250Z", true},  {"2025-12-01T09:30:00Z", true},
                          {"2025-12-01T09:30:00+01:00", true}, {"2025-12-01", false},
                          {"2025-12-01 09:30:00Z", false},     {"2025-12-01T09:30:00", false}};
    for (const auto& c : cases) {
        auto plan = QATestPlanParser::parse(planJson(oneSection, c.text));
        EXPECT_EQ(plan.has_value(), c.reads) << c.text;
        // An error exists only when parsing failed. A date that reads against expectation is
        // caught by the check above and must not reach plan.error().
        if (!c.reads && !plan) {
            EXPECT_EQ(plan.error().kind, QATestPlanParserError::Kind::invalidJSON) << c.text;
            EXPECT_NE(plan.error().errorDescription().find(std::string("Cannot decode date string ") + c.text),
                      std::string::npos)
                << plan.error().errorDescription();
            // rfind with position 0 can match at the start alone, so this tests for a prefix.
            EXPECT_EQ(plan.error().errorDescription().rfind("Invalid JSON format: ", 0), 0u);
        }
    }
    const auto fraction = QATestPlanParser::parse(planJson(oneSection, "2025-12-01T09:30:00.250Z"));
    const auto whole = QATestPlanParser::parse(planJson(oneSection, "2025-12-01T09:30:00Z"));
    ASSERT_TRUE(fraction && whole);
    // Shows that the fraction is kept and not just tolerated: the two texts differ by .250 and the
    // parsed times by 250 milliseconds.
    EXPECT_EQ(fraction->createdAt - whole->createdAt, std::chrono::milliseconds(250));
}

TEST(QATestPlanParser, ValidationStopsAtTheFirstFailingRule) {
    struct Case {
        const char* name;
        std::string sections;
        std::string message;
    };
    // In the first case the id home appears twice and one of the two sections is empty, yet the
    // duplicate is what gets reported. Item ids are compared across the whole plan, groups and
    // nested items included, so x in section a clashes with x inside group g of section b.
    const Case cases[] = {
        {"duplicate sections win over an empty one",
         R"([{"id":"home","title":"A","items":[]},{"id":"home","title":"B","items":[{"id":"x","description":"X","type":"checkbox"}]}])",
         "Duplicate section IDs found"},
        {"a nested id equal to one in another section",
         R"([{"id":"a","title":"A","items":[{"id":"x","description":"X","type":"checkbox"}]},
             {"id":"b","title":"B","items":[{"id":"g","description":"G","type":"group","items":[{"id":"x","description":"X","type":"checkbox"}]}]}])",
         "Duplicate item IDs found"},
        {"a group id counts as an item id",
         R"([{"id":"a","title":"A","items":[{"id":"g","description":"G","type":"group","items":[{"id":"g","description":"X","type":"checkbox"}]}]}])",
         "Duplicate item IDs found"},
        {"the first empty section names its title",
         R"([{"id":"a","title":"A","items":[{"id":"x","description":"X","type":"checkbox"}]},{"id":"b","title":"Settings","items":[]}])",
         "Section 'Settings' has no items"},
    };
    for (const auto& c : cases) {
        auto plan = QATestPlanParser::parse(planJson(c.sections));
        ASSERT_FALSE(plan) << c.name;
        EXPECT_EQ(plan.error(), QATestPlanParserError::validationFailed(c.message)) << c.name;
        EXPECT_EQ(plan.error().errorDescription(), "Validation failed: " + c.message) << c.name;
    }
    // No sections at all, and an item id equal to a section id, pass.
    EXPECT_TRUE(QATestPlanParser::parse(planJson("[]")));
    // Section ids and item ids are checked separately, so s may name one of both.
    EXPECT_TRUE(QATestPlanParser::parse(planJson(R"([{"id":"s","title":"S","items":[{"id":"s","description":"A","type":"checkbox"}]}])")));
}

TEST(QATestPlanParser, MissingAndNullAreToldApartByRequiredness) {
    struct Case {
        const char* name;
        std::string json;
        bool reads;
    };
    // insert(1, ...) puts the key right after the opening brace, and its trailing comma keeps the
    // JSON valid. quickTest may be absent or null, but once the object is there it needs its
    // steps, and without them the whole plan is refused.
    const Case cases[] = {
        {"quick test missing", planJson(oneSection), true},
        {"quick test null", planJson(oneSection).insert(1, R"("quickTest":null,)"), true},
        {"quick test without steps", planJson(oneSection).insert(1, R"("quickTest":{"title":"Q","description":"D"},)"), false},
        {"section items null", planJson(R"([{"id":"s","title":"S","items":null}])"), false},
        {"deep link null", planJson(R"([{"id":"s","title":"S","deepLink":null,"items":[{"id":"a","description":"A","type":"checkbox"}]}])"), true},
        {"title null", R"({"id":"p","appIdentifier":"a","version":"1","title":null,"description":"D","createdAt":"2025-12-01T09:30:00Z","sections":[]})", false},
        {"type in other letter case", planJson(R"([{"id":"s","title":"S","items":[{"id":"a","description":"A","type":"Checkbox"}]}])"), false},
        {"extra keys are ignored", planJson(R"([{"id":"s","title":"S","colour":"red","items":[{"id":"a","description":"A","type":"rating"}]}])"), true},
    };
    for (const auto& c : cases) {
        auto plan = QATestPlanParser::parse(c.json);
        EXPECT_EQ(plan.has_value(), c.reads) << c.name << ": " << (plan ? "" : plan.error().errorDescription());
        if (!plan) {
            EXPECT_EQ(plan.error().kind, QATestPlanParserError::Kind::invalidJSON) << c.name;
        }
    }
}

TEST(QATestPlanParser, AFolderLoadKeepsValidLowerCaseJsonFilesNewestFirst) {
    TempFolder folder;
    folder.write("old.json", planJson(oneSection, "2025-01-01T00:00:00Z"));
    auto newer = planJson(oneSection, "2025-06-01T00:00:00Z");
    // The pattern "id":"p" is 8 characters long and first occurs at the plan's own id, so the
    // section and item ids stay as they are.
    newer.replace(newer.find(R"("id":"p")"), 8, R"("id":"n")");
    folder.write("new.json", newer);
    folder.write("broken.json", planJson(R"([{"id":"s","title":"S","items":[]}])"));
    folder.write("notes.txt", "not a plan");
    folder.write("SHOUT.JSON", planJson(oneSection));
    const auto plans = QATestPlanParser::loadAllTestPlans(folder.path());
    // Two of the five files remain: broken.json has an empty section, notes.txt has another
    // suffix, and SHOUT.JSON has the suffix in capitals although its plan is valid.
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[0].id, "n");
    EXPECT_EQ(plans[1].id, "p");
    EXPECT_TRUE(QATestPlanParser::loadAllTestPlans(folder.path() / "missing").empty());

    auto missing = QATestPlanParser::parseFile(folder.path() / "missing.json");
    ASSERT_FALSE(missing);
    // A missing file is reported as invalidJSON and not as fileNotFound, so the kind alone does
    // not tell it from a file with bad text.
    EXPECT_EQ(missing.error().kind, QATestPlanParserError::Kind::invalidJSON);
    EXPECT_EQ(QATestPlanParserError::fileNotFound("release-plan").errorDescription(), "Test plan file not found: release-plan");
}

} // namespace
