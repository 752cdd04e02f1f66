// Realtime rows read column by column: the gating columns, the fallbacks and
// the two date forms.
#include "QATestingKit/QARealtimeRows.h"
#include "KitFixtures.h"

#include "platform/Coding/JsonParser.h"

#include <gtest/gtest.h>

namespace {

using namespace QATestingKit;
using namespace QATestingKitTest;

// Turns JSON rows into admin notifications and messages, and checks which rows yield nothing and
// what fills a column that is missing or of the wrong type. The caller passes in the present time,
// which becomes the fallback for dates and so can be compared exactly. The json helper
// dereferences the parse result unchecked, so the literals given to it must be valid JSON.
Coding::Json json(const std::string& text) { return *Coding::parseJson(text); }

TEST(QARealtimeRows, OnlyANonEmptyTextAnswerMakesANotification) {
    const auto now = t0 + std::chrono::seconds(30);
    struct Case {
        const char* row;
        bool notifies;
    };
    const Case cases[] = {{R"({"admin_response":null})", false},
                          {R"({})", false},
                          {R"({"admin_response":42})", false},
                          {R"({"admin_response":""})", false},
                          {R"({"admin_response":"Fixed"})", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(adminResponseFromRow(json(c.row), now).has_value(), c.notifies) << c.row;
    }
    const auto full = adminResponseFromRow(
        json(R"({"id":"6F1C2A52-5A4B-4E6A-9F3B-1C2D3E4F5A6B","admin_response":"Fixed","admin_responded_at":"2026-01-02T09:00:00.250+01:00",)"
             R"("admin_responded_by":"0B8E5C1D-2F3A-4B5C-8D7E-9F0A1B2C3D4E","is_flagged":true,"flagged_reason":"Crash","is_resolved":"true"})"),
        now);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->itemResultId.toString(), "6F1C2A52-5A4B-4E6A-9F3B-1C2D3E4F5A6B");
    // 09:00:00.250 at +01:00 is 08:00:00.250 UTC, so the offset is applied and the milliseconds
    // are kept.
    EXPECT_EQ(full->adminRespondedAt, Clock::fromEpochMilliseconds(1'767'340'800'250));
    EXPECT_TRUE(full->isFlagged);
    // The column holds the text "true" and not a boolean, so it reads as false; the number 1 for
    // is_flagged below does the same.
    EXPECT_FALSE(full->isResolved);
    EXPECT_EQ(full->receivedAt, now);
    // Fallbacks: an id that is no UUID, a date without a time, a number for a boolean.
    const auto odd = adminResponseFromRow(json(R"({"id":"row-7","admin_response":"Ok","admin_responded_at":"2026-01-02","is_flagged":1})"), now);
    ASSERT_TRUE(odd);
    // An id that cannot be read does not block the notification: it gets a UUID that is not nil,
    // so the row's own "row-7" is lost.
    EXPECT_FALSE(odd->itemResultId.isNil());
    EXPECT_EQ(odd->adminRespondedAt, now);
    EXPECT_FALSE(odd->isFlagged);
    const auto whole = adminResponseFromRow(json(R"({"admin_response":"Ok","admin_responded_at":"2026-01-02T09:00:00Z"})"), now);
    EXPECT_EQ(whole->adminRespondedAt, Clock::fromEpochMilliseconds(1'767'344'400'000));
    EXPECT_NE(adminResponseFromRow(json(R"({"admin_response":"Ok"})"), now)->id, whole->id);
}

TEST(QARealtimeRows, OnlyAdminMessagesPassWithTheirFallbacks) {
    const auto now = t0;
    // The role is compared exactly, so "Admin" with a capital is refused like "tester" and like a
    // row without a role.
    for (const char* role : {R"({"sender_role":"Admin"})", R"({"sender_role":"tester"})", R"({})"}) {
        EXPECT_FALSE(adminMessageFromRow(json(role), now)) << role;
    }
    const auto message = adminMessageFromRow(json(R"({"sender_role":"admin","attachments":["a"],"read_at":"2026-01-02T09:00:00Z"})"), now);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->message, "");
    EXPECT_TRUE(message->attachments.empty());
    // The row does carry a read_at, but it is not taken over, so the message arrives as unread.
    // The list of plain text attachments likewise comes out empty.
    EXPECT_FALSE(message->readAt);
    EXPECT_EQ(message->createdAt, now);
    EXPECT_EQ(message->senderDisplayName(), "Admin");
}

} // namespace
