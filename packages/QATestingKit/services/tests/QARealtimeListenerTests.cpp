// The realtime listener on the fake back end's socket: answers and admin
// messages arrive, others do not, and connected follows the join.
#include "ServicesFixture.h"

#include "QATestingKit/services/QARealtimeListener.h"

namespace {

using namespace QAServicesTest;

// Listens on the fake back end's socket while rows change, and checks which changes reach the
// listener's two lists. Each test goes online and waits for startListening before it causes an
// event, so that the join is in place when the event happens. Events arrive asynchronously, so the
// tests wait for a condition on the listener before they look at its lists.
class QARealtimeListenerTest : public QAServicesTestBase {
protected:
    QARealtimeListener listener{clock};
};

TEST_F(QARealtimeListenerTest, AnswersAndAdminMessagesArriveInOrderAndAreAnnounced) {
    goOnline();
    finish(listener.startListening(client.get(), tester));
    EXPECT_TRUE(listener.isConnected());
    std::vector<std::size_t> seenAtAnnouncement;
    // Notes the length of the list at the moment of each signal. The values 1 and 2 show that a
    // response is already in the list when its signal goes out, so a handler may read it there.
    QObject::connect(&listener, &QARealtimeListener::adminResponseReceived,
                     [&](const QAAdminResponseNotification&) { seenAtAnnouncement.push_back(listener.newAdminResponses().size()); });

    const auto run = newRun();
    ASSERT_TRUE(finish(services->testing.createTestResult(run)));
    const auto item = newItem(run.id, "x");
    ASSERT_TRUE(finish(services->testing.saveItemResult(item)));
    Testing::answerQAItemResult(fake, text(item.id), QStringLiteral("Fixed"), true);
    Testing::answerQAItemResult(fake, text(item.id), QStringLiteral("Fixed"), true, true);
    ASSERT_TRUE(Testing::waitUntil([&] { return listener.newAdminResponses().size() == 2; }));
    EXPECT_EQ(seenAtAnnouncement, (std::vector<std::size_t>{1, 2}));
    const auto& first = listener.newAdminResponses()[0];
    EXPECT_EQ(first.itemResultId, item.id);
    EXPECT_EQ(first.adminResponse, "Fixed");
    EXPECT_TRUE(first.isFlagged);
    // Two answers with the same text to the same item stay separate entries with their own ids, so
    // one can be removed without the other.
    EXPECT_NE(first.id, listener.newAdminResponses()[1].id);

    // The tester's own message is sent before the admin's. If it were let through it would come
    // first, and the text check below would fail.
    ASSERT_TRUE(finish(services->testing.sendMessage(item.id, QStringLiteral("from the tester"), tester, std::nullopt)));
    fake.upsertRow(QStringLiteral("qa_messages"),
                   Coding::Json{{"id", Uuid::random().toString()}, {"item_result_id", item.id.toString()},
                                {"sender_id", Uuid::random().toString()}, {"sender_role", "admin"},
                                {"message", "Which build?"}, {"attachments", Coding::Json::array()},
                                {"created_at", "2026-01-01T12:00:00Z"}},
                   {QStringLiteral("id")});
    ASSERT_TRUE(Testing::waitUntil([&] { return listener.newMessages().size() == 1; }));
    EXPECT_EQ(listener.newMessages()[0].message, "Which build?");

    listener.removeAdminResponse(first.id);
    EXPECT_EQ(listener.newAdminResponses().size(), 1u);
    // Removing an id that is not in the list changes nothing.
    listener.removeAdminResponse(Uuid::random());
    EXPECT_EQ(listener.newAdminResponses().size(), 1u);
    finish(listener.stopListening());
    EXPECT_FALSE(listener.isConnected());
    // Stopping ends the connection but keeps what has already arrived; clearAll is what empties
    // both lists.
    EXPECT_EQ(listener.newMessages().size(), 1u);
    listener.clearAll();
    EXPECT_TRUE(listener.newMessages().empty() && listener.newAdminResponses().empty());
}

TEST_F(QARealtimeListenerTest, ConnectedOnlyWhileTheJoinHolds) {
    goOnline();
    finish(listener.startListening(client.get(), tester));
    ASSERT_TRUE(listener.isConnected());
    const auto connection = fake.socket().connections().last().index;
    fake.socket().abort(connection);
    // The loss has to be seen first. Waiting only for a connected listener could succeed at once
    // on the state from before the abort.
    ASSERT_TRUE(Testing::waitUntil([&] { return !listener.isConnected(); }));
    // Nothing here calls startListening again, so the join has to come back without the caller's
    // help.
    ASSERT_TRUE(Testing::waitUntil([&] { return listener.isConnected(); }));
    finish(listener.stopListening());
    EXPECT_FALSE(listener.isConnected());
}

} // namespace
