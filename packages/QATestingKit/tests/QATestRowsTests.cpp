// The back-end rows' coding: absent optionals left out, required keys and
// statuses strict, dates in both forms, the tester's write body, derived values.
#include "QATestingKit/QATestRows.h"
#include "KitFixtures.h"

#include "platform/Coding/JsonParser.h"

#include <gtest/gtest.h>

namespace {

using namespace QATestingKit;
using namespace QATestingKitTest;

// Feeds hand-written JSON through the row decoders and compares the decoded rows, and the JSON
// written back from them, with what the back end expects. Text goes through this helper to
// decodeRow or decodeRows, which return either a value or an error; rowJson writes a complete row,
// while testerItemResultBody writes the narrower body a tester sends. The helper dereferences the
// parse result unchecked, so its text must be valid JSON even in cases meant to be rejected: those
// have to fail in the row decoder. The shared row texts are left without their closing brace so
// that each case can append its own keys.
Coding::Json json(const std::string& text) { return *Coding::parseJson(text); }

const std::string runText =
    R"({"id":"6F1C2A52-5A4B-4E6A-9F3B-1C2D3E4F5A6B","app_identifier":"a","test_plan_id":"p","tester_id":"0B8E5C1D-2F3A-4B5C-8D7E-9F0A1B2C3D4E",)"
    R"("started_at":"2026-01-01T10:00:00.123456+00:00","status":"in_progress","created_at":"2026-01-01T10:00:00Z")";

TEST(QATestRows, ARunLeavesAbsentOptionalsOutAndReadsNullAsAbsent) {
    // The first pass leaves the optional keys out and the second sends them as null; both must
    // decode to the same absent values.
    for (const std::string& extra : {std::string(), std::string(R"(,"device_model":null,"os_version":null,"app_version":null,"completed_at":null)")}) {
        auto run = decodeRow<QATestResult>(json(runText + extra + "}"));
        ASSERT_TRUE(run) << run.error();
        EXPECT_FALSE(run->deviceModel || run->osVersion || run->appVersion || run->completedAt);
        EXPECT_EQ(run->status, QATestResultStatus::inProgress);
        const auto written = rowJson(*run);
        // Seven keys are the ones in runText: id, app_identifier, test_plan_id, tester_id,
        // started_at, status and created_at. An absent optional must not be written as null, which
        // would raise this number.
        EXPECT_EQ(written.size(), 7u);
        EXPECT_FALSE(written.contains("completed_at"));
        // Writing keeps milliseconds and uses Z for UTC, so the .123456+00:00 that was read comes
        // back as .123Z and the finer digits are lost.
        EXPECT_EQ(written["started_at"], "2026-01-01T10:00:00.123Z");
        EXPECT_EQ(written["id"], "6F1C2A52-5A4B-4E6A-9F3B-1C2D3E4F5A6B");
    }
}

TEST(QATestRows, StatusesAndRequiredKeysAreStrict) {
    struct Case {
        const char* name;
        std::string text;
        bool reads;
    };
    const std::string item =
        R"({"id":"6F1C2A52-5A4B-4E6A-9F3B-1C2D3E4F5A6B","test_result_id":"0B8E5C1D-2F3A-4B5C-8D7E-9F0A1B2C3D4E","item_id":"x",)"
        R"("updated_at":"2026-01-01T10:00:00Z","created_at":"2026-01-01T10:00:00Z")";
    // The run cases cut runText just after the quote that opens the status value, then supply
    // another status and repeat created_at, which the cut removed. Only the stored spelling
    // in_progress is accepted. The complete item also carries an unknown key, which must be
    // ignored.
    const Case cases[] = {
        {"run with a display label", runText.substr(0, runText.find("in_progress")) + "In Progress\",\"created_at\":\"2026-01-01T10:00:00Z\"}", false},
        {"run with the case name", runText.substr(0, runText.find("in_progress")) + "inProgress\",\"created_at\":\"2026-01-01T10:00:00Z\"}", false},
        {"item complete", item + R"(,"status":"failed","screenshot_urls":[],"is_flagged":false,"is_resolved":false,"extra":1})", true},
        {"item without screenshot_urls", item + R"(,"status":"failed","is_flagged":false,"is_resolved":false})", false},
        {"item without is_flagged", item + R"(,"status":"failed","screenshot_urls":[],"is_resolved":false})", false},
        {"item with null is_resolved", item + R"(,"status":"failed","screenshot_urls":[],"is_flagged":false,"is_resolved":null})", false},
        {"item with an unknown status", item + R"(,"status":"Passed","screenshot_urls":[],"is_flagged":false,"is_resolved":false})", false},
    };
    for (const auto& c : cases) {
        // The name's prefix selects the row type to decode, so a new run case must have a name
        // starting with "run"; any other name is decoded as an item.
        if (std::string(c.name).rfind("run", 0) == 0) {
            EXPECT_EQ(decodeRow<QATestResult>(json(c.text)).has_value(), c.reads) << c.name;
        } else {
            EXPECT_EQ(decodeRow<QATestItemResult>(json(c.text)).has_value(), c.reads) << c.name;
        }
    }
    // One bad row fails the whole array.
    const auto good = item + R"(,"status":"failed","screenshot_urls":[],"is_flagged":false,"is_resolved":false})";
    const auto bad = item + R"(,"status":"failed","is_flagged":false,"is_resolved":false})";
    EXPECT_TRUE(decodeRows<QATestItemResult>(json("[" + good + "," + good + "]")));
    EXPECT_FALSE(decodeRows<QATestItemResult>(json("[" + good + "," + bad + "]")));
}

TEST(QATestRows, TheTesterWritesOnlyTheFieldsTheTesterOwns) {
    auto row = itemRow(Uuid::random(), "x");
    row.status = QATestStatus::failed;
    row.screenshotUrls = {"u/r/x/1.jpg"};
    // The admin's fields are filled in first, so their absence from the body shows that they are
    // left out on purpose and not merely because they were unset.
    row.adminResponse = "Fixed in 1.2";
    row.isFlagged = true;
    row.isResolved = true;
    const auto body = testerItemResultBody(row);
    EXPECT_EQ(body.size(), 8u);
    for (const char* key : {"admin_response", "is_flagged", "is_resolved", "created_at", "flagged_at", "resolved_by"}) {
        EXPECT_FALSE(body.contains(key)) << key;
    }
    // Unset notes are written as an explicit null, unlike the absent optionals of a run, which
    // keeps the key set at eight with or without notes.
    EXPECT_TRUE(body["notes"].is_null());
    EXPECT_EQ(body["status"], "failed");
    EXPECT_EQ(body["screenshot_urls"], Coding::Json::array({"u/r/x/1.jpg"}));
    // Every body has the same keys, so a batch never writes null into a column another row leaves out.
    row.notes = "seen twice";
    EXPECT_EQ(testerItemResultBody(row).size(), body.size());
}

TEST(QATestRows, DerivedValuesFollowPresenceNotEmptiness) {
    auto row = itemRow(Uuid::random(), "x");
    EXPECT_FALSE(row.hasFeedback());
    // An empty note is still a present one, so it counts as feedback; only an unset optional means
    // there is none.
    row.notes = "";
    EXPECT_TRUE(row.hasFeedback());
    EXPECT_FALSE(row.hasAttachments());
    for (const auto status : allTestStatuses) {
        row.status = status;
        const bool attention = status == QATestStatus::failed || status == QATestStatus::blocked;
        EXPECT_EQ(row.needsAttention(), attention) << displayName(status);
    }
    // Resolving an item clears the need for attention even though its status is still failed.
    row.status = QATestStatus::failed;
    row.isResolved = true;
    EXPECT_FALSE(row.needsAttention());

    // Starting from pending, repeated steps go passed, failed, skipped, pending and then passed
    // again. Blocked is never reached by stepping, but stepping from it leads back to pending.
    const auto cycle = std::vector<QATestStatus>{QATestStatus::passed, QATestStatus::failed, QATestStatus::skipped,
                                                 QATestStatus::pending, QATestStatus::passed};
    auto status = QATestStatus::pending;
    for (const auto expected : cycle) {
        status = nextStatus(status);
        EXPECT_EQ(status, expected);
    }
    EXPECT_EQ(nextStatus(QATestStatus::blocked), QATestStatus::pending);
}

TEST(QATestRows, MessagesNameTheirSender) {
    const std::string base =
        R"({"id":"6F1C2A52-5A4B-4E6A-9F3B-1C2D3E4F5A6B","item_result_id":"6f1c2a52-5a4b-4e6a-9f3b-1c2d3e4f5a6b","sender_id":"0B8E5C1D-2F3A-4B5C-8D7E-9F0A1B2C3D4E","message":"m","created_at":"2026-01-01T10:00:00Z")";
    struct Case {
        std::string extra;
        bool reads;
        std::string displayName;
    };
    // A null name falls back to a label taken from the role, while an empty name is present and
    // shown as it is. The role is compared exactly and not validated: "Admin" still decodes but
    // gets the label "You". Attachments must be an array, so null and a missing key both fail.
    const Case cases[] = {
        {R"(,"sender_role":"admin","sender_name":null,"attachments":[]})", true, "Admin"},
        {R"(,"sender_role":"admin","sender_name":"","attachments":[]})", true, ""},
        {R"(,"sender_role":"Admin","attachments":[]})", true, "You"},
        {R"(,"sender_role":"admin","attachments":null})", false, ""},
        {R"(,"sender_role":"admin"})", false, ""},
    };
    for (const auto& c : cases) {
        auto message = decodeRow<QAMessage>(json(base + c.extra));
        ASSERT_EQ(message.has_value(), c.reads) << c.extra;
        if (message) {
            EXPECT_EQ(message->senderDisplayName(), c.displayName) << c.extra;
            // None of these texts has a read_at, and its absence is what makes a message unread.
            EXPECT_TRUE(message->isUnread());
        }
    }
    auto message = decodeRow<QAMessage>(json(base + R"(,"sender_role":"tester","attachments":[]})"));
    ASSERT_TRUE(message);
    const auto written = rowJson(*message);
    EXPECT_FALSE(written.contains("sender_name") || written.contains("read_at"));
    EXPECT_EQ(written.size(), 7u);
}

} // namespace
