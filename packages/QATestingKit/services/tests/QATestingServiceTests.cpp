// The testing service on the fake back end: runs, item results (with the
// reviewer's fields kept), a refused row inside a batch, the offline queue,
// messages, chunked "in" lists and the per-run channel.
#include "ServicesFixture.h"

namespace {

using namespace QAServicesTest;

// Each test drives the service against the fake back end, then checks both what the call returned
// and what the fake stored or recorded as requests. The service starts without a client, so every
// test but the first calls goOnline() before anything else. A run has to be created before its
// items are saved, and an item before messages are sent about it. Failures are brought in through
// failTable() or an interceptor, and time moves only when a test advances the clock.
class QATestingServiceTest : public QAServicesTestBase {
protected:
    // Looks the service up on each call, because restart() replaces the object and a kept
    // reference would then dangle.
    QATestingService& service() { return services->testing; }
};

// goOnline() is left out on purpose. A save without a client fails and is dropped, while a save
// that fails with a client configured goes into the offline queue.
TEST_F(QATestingServiceTest, WithoutAClientNothingIsSentOrQueued) {
    auto created = finish(service().createTestResult(newRun()));
    ASSERT_FALSE(created);
    EXPECT_EQ(created.error().message(), QStringLiteral("QA Testing service not configured with Supabase client"));
    EXPECT_FALSE(finish(service().saveItemResult(newItem(Uuid::random(), "x"))));
    EXPECT_FALSE(service().hasPendingOfflineResults());
    // Signing in during SetUp() already made requests, so the total is compared with the token
    // requests instead of with zero.
    EXPECT_EQ(fake.http().requestCount(), requestsTo(QStringLiteral("token"))); // only the sign-in
}

TEST_F(QATestingServiceTest, RunsAreCreatedFoundCompletedAndAbandoned) {
    goOnline();
    const auto older = newRun();
    // Both runs take their start time from the clock, so without this step they would carry the
    // same time and "latest" would have no clear answer.
    clock.advance(10s);
    const auto newer = newRun();
    ASSERT_TRUE(finish(service().createTestResult(older)));
    auto created = finish(service().createTestResult(newer));
    ASSERT_TRUE(created) << created.error().message().toStdString();
    EXPECT_EQ(created->id, newer.id);
    auto latest = finish(service().fetchLatestTestResult(QStringLiteral("plan"), tester));
    ASSERT_TRUE(latest && *latest);
    EXPECT_EQ((*latest)->id, newer.id);
    // Finding nothing is a success that holds an empty optional. The star unwraps the outer
    // result, and the check is on the optional inside it.
    EXPECT_FALSE(*finish(service().fetchLatestTestResult(QStringLiteral("other"), tester)));
    EXPECT_FALSE(*finish(service().fetchTestResult(Uuid::random())));

    clock.advance(60s);
    ASSERT_TRUE(finish(service().completeTestResult(newer.id)));
    ASSERT_TRUE(finish(service().abandonTestResult(older.id)));
    const auto completed = *finish(service().fetchTestResult(newer.id));
    const auto abandoned = *finish(service().fetchTestResult(older.id));
    ASSERT_TRUE(completed && abandoned);
    EXPECT_EQ(completed->status, QATestResultStatus::completed);
    // The clock has not moved since the run was completed, so the times must match exactly.
    // Completing a run stamps it; abandoning one leaves completedAt empty.
    EXPECT_EQ(completed->completedAt, clock.now());
    EXPECT_EQ(abandoned->status, QATestResultStatus::abandoned);
    EXPECT_FALSE(abandoned->completedAt);
}

TEST_F(QATestingServiceTest, ATesterSaveKeepsTheReviewersAnswerFlagAndCreationTime) {
    goOnline();
    const auto run = newRun();
    ASSERT_TRUE(finish(service().createTestResult(run)));
    auto item = newItem(run.id, "home-loads");
    item.status = QATestStatus::failed;
    ASSERT_TRUE(finish(service().saveItemResult(item)));
    // The reviewer's answer has to come after the first save, since it needs a stored row, and
    // before the two saves that must not disturb it.
    Testing::answerQAItemResult(fake, text(item.id), QStringLiteral("Fixed in the next build"), true, true);

    item.notes = "Still broken on the second screen";
    clock.advance(5s);
    // Makes this copy 5 seconds newer than the stored one, so an old timestamp can't be the reason
    // why its notes are not taken.
    item.updatedAt = clock.now();
    ASSERT_TRUE(finish(service().saveItemResult(item)));
    // A second copy of the same run and item with another id meets the unique key.
    auto other = newItem(run.id, "home-loads");
    other.status = QATestStatus::passed;
    // This save also reports success although the row is left as it was: an item the reviewer has
    // handled counts as delivered, not as an error.
    ASSERT_TRUE(finish(service().saveItemResult(other)));

    const auto stored = rows(QATestingService::itemResultsTable);
    ASSERT_EQ(stored.size(), 1);
    auto read = finish(service().fetchItemResult(run.id, QStringLiteral("home-loads")));
    ASSERT_TRUE(read && *read);
    EXPECT_EQ((*read)->adminResponse, "Fixed in the next build");
    EXPECT_TRUE((*read)->isFlagged);
    EXPECT_TRUE((*read)->isResolved);
    // The reviewed item stays as the reviewer saw it: neither save took hold.
    EXPECT_EQ((*read)->status, QATestStatus::failed);
    EXPECT_NE((*read)->notes, item.notes);
    // The first copy was made at 00:00:00 and the second, with the other id, at 00:00:05. The
    // earlier time shows that the original row survived.
    EXPECT_EQ(stored.front()["created_at"], "2026-01-01T00:00:00.000Z");
    EXPECT_FALSE(*finish(service().fetchItemResult(run.id, QStringLiteral("missing"))));
}

// One bad row must cost only itself: its neighbours reach the table, and it alone waits in the
// queue.
TEST_F(QATestingServiceTest, ARefusedRowDoesNotHoldBackTheRestOfABatch) {
    goOnline();
    const auto run = newRun();
    ASSERT_TRUE(finish(service().createTestResult(run)));
    // A returned response takes the place of the fake's own answer, and nullopt lets the request
    // through. Any request that carries the refused row fails, so "a" and "b" can arrive only in
    // requests without it.
    fake.interceptor = [](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        if (request.path.endsWith(QStringLiteral("qa_test_item_results")) && request.body.contains("refused-item")) {
            return Testing::HttpResponse::json(R"({"code":"23514","message":"new row violates check constraint"})", 400);
        }
        return std::nullopt;
    };
    std::vector<QATestItemResult> delivered;
    auto saved = finish(service().saveItemResults({newItem(run.id, "a"), newItem(run.id, "refused-item"), newItem(run.id, "b")},
                                                  &delivered));
    // The call as a whole fails as soon as one row does. The caller learns from the second
    // argument which rows did arrive, here two of three.
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().message().startsWith(QStringLiteral("Network error: ")));
    EXPECT_EQ(delivered.size(), 2u);
    EXPECT_EQ(rows(QATestingService::itemResultsTable).size(), 2);
    ASSERT_EQ(service().pendingOfflineCount(), 1);
    EXPECT_EQ(service().offlineQueue().front().itemId, "refused-item");
}

TEST_F(QATestingServiceTest, TheQueueKeepsTheNewerCopyAndRefillsWithFailuresInOrder) {
    goOnline();
    const auto run = newRun();
    ASSERT_TRUE(finish(service().createTestResult(run)));
    // Every request for the item table now fails, so each save below ends up in the queue.
    fake.failTable(QStringLiteral("qa_test_item_results"), 503, QStringLiteral("503"), QStringLiteral("Service unavailable"));
    auto a = newItem(run.id, "a");
    ASSERT_FALSE(finish(service().saveItemResult(a)));
    clock.advance(1s);
    // The copy keeps the id of the first one and gets a later update time, which is what lets it
    // take that entry's place.
    auto newerA = a;
    newerA.status = QATestStatus::passed;
    newerA.updatedAt = clock.now();
    ASSERT_FALSE(finish(service().saveItemResult(newerA)));
    ASSERT_FALSE(finish(service().saveItemResult(newItem(run.id, "b"))));
    ASSERT_FALSE(finish(service().saveItemResult(newItem(run.id, "c"))));
    // Four failed saves leave three entries, since the second save of "a" replaced the first and
    // kept its place at the front.
    ASSERT_EQ(service().pendingOfflineCount(), 3);
    EXPECT_EQ(service().offlineQueue().front().status, QATestStatus::passed);

    fake.clearFailure(QStringLiteral("qa_test_item_results"));
    // Requests holding "a" or "c" lose their connection, so "b" has to be sent without them to get
    // through. The patterns match the JSON text exactly, with no space after the colon.
    fake.interceptor = [](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        if (request.body.contains("\"item_id\":\"a\"") || request.body.contains("\"item_id\":\"c\"")) {
            return Testing::HttpResponse::droppedConnection();
        }
        return std::nullopt;
    };
    finish(service().syncOfflineQueue());
    // The pass takes out "b" and puts the two failures back in their old order, "a" before "c".
    ASSERT_EQ(service().pendingOfflineCount(), 2);
    EXPECT_EQ(service().offlineQueue()[0].itemId, "a");
    EXPECT_EQ(service().offlineQueue()[1].itemId, "c");
    EXPECT_EQ(rows(QATestingService::itemResultsTable).size(), 1);
}

TEST_F(QATestingServiceTest, UnreadAdminMessagesAreCountedInChunksOfAHundredIds) {
    goOnline();
    const auto run = newRun();
    ASSERT_TRUE(finish(service().createTestResult(run)));
    // A run without items has no ids to ask about, so the answer is 0 without a request. The
    // fallback of -1 keeps a failed call from looking like a count of zero.
    EXPECT_EQ(finish(service().countUnreadAdminMessages(run.id)).value_or(-1), 0);
    EXPECT_EQ(requestsTo(QStringLiteral("qa_messages")), 0);

    std::vector<QATestItemResult> items;
    // 150 items need two lists, one of 100 ids and one of 50.
    for (int i = 0; i < 150; ++i) {
        items.push_back(newItem(run.id, "item-" + std::to_string(i)));
    }
    ASSERT_TRUE(finish(service().saveItemResults(items)));
    auto sent = finish(service().sendMessage(items[3].id, QStringLiteral("Which build?"), tester, std::nullopt));
    ASSERT_TRUE(sent) << sent.error().message().toStdString();
    EXPECT_EQ(sent->senderRole, "tester");
    EXPECT_FALSE(sent->senderName);
    // Takes the latest request to the messages table, so it has to run before the count below adds
    // its own requests there.
    EXPECT_FALSE(Coding::Json::parse(fake.http().requestsTo(QStringLiteral("/rest/v1/qa_messages")).last().body.toStdString())
                     .contains("sender_name"))
        << "no name is sent when there is none; the back end writes the sender's own";
    // Three admin messages are stored straight in the fake. The one for item 149 has a read time,
    // which leaves two unread, and the tester's own message above is not counted.
    for (const int index : {5, 120, 149}) {
        fake.upsertRow(QStringLiteral("qa_messages"),
                       Coding::Json{{"id", Uuid::random().toString()}, {"item_result_id", items[index].id.toString()},
                                    {"sender_id", Uuid::random().toString()}, {"sender_role", "admin"},
                                    {"message", "See the log"}, {"attachments", Coding::Json::array()},
                                    {"read_at", index == 149 ? Coding::Json("2026-01-02T00:00:00Z") : Coding::Json()},
                                    {"created_at", "2026-01-01T12:00:00Z"}},
                       {QStringLiteral("id")});
    }
    EXPECT_EQ(finish(service().countUnreadAdminMessages(run.id)).value_or(-1), 2);
    QList<Testing::RecordedRequest> reads;
    for (const auto& request : fake.http().requests()) {
        // Sending the message used the same path, so only GET requests are gathered as reads.
        if (request.path.endsWith(QStringLiteral("qa_messages")) && request.method == "GET") {
            reads << request;
        }
    }
    ASSERT_EQ(reads.size(), 2);
    const auto list = reads[0].queryValue(QStringLiteral("item_result_id"));
    EXPECT_TRUE(list.startsWith(QStringLiteral("in.(\"")));
    // A list of n ids has n - 1 commas: 99 for the first 100 ids and 49 for the other 50.
    EXPECT_EQ(list.count(u','), 99);
    EXPECT_EQ(reads[1].queryValue(QStringLiteral("item_result_id")).count(u','), 49);
}

TEST_F(QATestingServiceTest, MarkingMessagesReadGoesOnPastAFailure) {
    goOnline();
    // Messages belong to an item of the tester's own run.
    const auto run = newRun();
    ASSERT_TRUE(finish(service().createTestResult(run)));
    const auto saved = newItem(run.id, "item");
    ASSERT_TRUE(finish(service().saveItemResult(saved)));
    const auto item = saved.id;
    std::vector<Uuid> ids;
    for (int i = 0; i < 3; ++i) {
        auto sent = finish(service().sendMessage(item, QStringLiteral("m%1").arg(i), tester, QStringLiteral("Tester")));
        ASSERT_TRUE(sent);
        ids.push_back(sent->id);
    }
    const auto failing = text(ids[1]);
    // Refuses only the update of the middle message, so the test can see that the one after it is
    // still marked.
    fake.interceptor = [failing](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        if (request.method == "PATCH" && request.queryValue(QStringLiteral("id")) == QStringLiteral("eq.") + failing) {
            return Testing::HttpResponse::json(R"({"code":"42501","message":"permission denied"})", 403);
        }
        return std::nullopt;
    };
    QStringList lines;
    // Connected after the setup calls, so the list holds only lines written while the messages are
    // being marked.
    QObject::connect(&service(), &QATestingService::consoleLine, [&](const QString& line) { lines << line; });
    // Marking succeeds even though one id was refused. The console line is the only sign of that
    // failure, and the message stays unread.
    ASSERT_TRUE(finish(service().markMessageRead(ids)));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Failed to mark message ") + failing + QStringLiteral(" as read: ")));
    auto messages = finish(service().fetchMessages(item));
    ASSERT_TRUE(messages);
    ASSERT_EQ(messages->size(), 3u);
    // The checks go by position and rely on the messages coming back in the order they were sent.
    EXPECT_TRUE((*messages)[0].isRead());
    EXPECT_FALSE((*messages)[1].isRead());
    EXPECT_TRUE((*messages)[2].isRead());
}

TEST_F(QATestingServiceTest, ARunsChannelHandsOverTheRunsItemResultsAfterEachChange) {
    goOnline();
    const auto run = newRun();
    ASSERT_TRUE(finish(service().createTestResult(run)));
    std::vector<std::vector<QATestItemResult>> deliveries;
    // The result wraps a channel that can itself be missing, so both levels are checked before
    // use. Subscribing alone delivers nothing.
    auto channel = finish(service().subscribeToItemResults(
        run.id, [&](const std::vector<QATestItemResult>& rows) { deliveries.push_back(rows); }));
    ASSERT_TRUE(channel && *channel);
    EXPECT_EQ((*channel)->topic(), QStringLiteral("realtime:qa-item-results-") + text(run.id));
    EXPECT_TRUE(deliveries.empty());
    // A change of another run's item does not reach this channel.
    const auto otherRun = newRun();
    ASSERT_TRUE(finish(service().createTestResult(otherRun)));
    // The foreign change goes first, while this run has no items. A delivery caused by it could be
    // empty, and the check for one row in the first delivery would fail.
    ASSERT_TRUE(finish(service().saveItemResult(newItem(otherRun.id, "x"))));
    auto item = newItem(run.id, "x");
    ASSERT_TRUE(finish(service().saveItemResult(item)));
    // The change comes back over the channel some time after the save has finished, so the test
    // has to wait for it.
    ASSERT_TRUE(Testing::waitUntil([&] { return !deliveries.empty(); }));
    ASSERT_EQ(deliveries.front().size(), 1u);
    EXPECT_EQ(deliveries.front().front().id, item.id);
    finish(service().unsubscribe(*channel));
    EXPECT_EQ(deliveries.size(), 1u);
}

} // namespace
