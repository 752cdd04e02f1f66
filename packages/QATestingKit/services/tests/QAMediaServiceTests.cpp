// The media service on the fake bucket: the size limit, fresh object names,
// named objects found again, voice-memo files, item ids as one path
// component, folder listings and deletions, signing.
#include "ServicesFixture.h"

namespace {

using namespace QAServicesTest;

// Runs the media service against the fake bucket and compares what each call returns with what the
// bucket then holds. A test waits for the service's answer through finish, and calls goOnline
// first unless it wants the error of a service without a client. An upload returns the path of its
// object in the bucket, and that path is what the lookups, signing and download calls take. Paths
// are built from tester, run, item and file name, so the listing and deletion of an item work on
// everything below the first three.
class QAMediaServiceTest : public QAServicesTestBase {
protected:
    QAMediaService& media() { return services->media; }
    // The test framework builds a new fixture object for each test, so every test gets a run id of
    // its own.
    Uuid run = Uuid::random();
};

TEST_F(QAMediaServiceTest, TheLimitIsTenMillionBytesCheckedAfterTheClient) {
    // One byte over the limit. The unconfigured service gets these bytes first and must answer
    // with the configuration error, which shows that the client is checked before the size.
    const QByteArray tooLarge(10'000'001, 'x');
    auto unconfigured = finish(media().uploadScreenshot(tooLarge, run, QStringLiteral("x"), tester));
    ASSERT_FALSE(unconfigured);
    EXPECT_EQ(unconfigured.error().errorDescription(), QStringLiteral("Media service not configured with Supabase client"));

    goOnline();
    auto refused = finish(media().uploadScreenshot(tooLarge, run, QStringLiteral("x"), tester));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, QAMediaError::Kind::fileTooLarge);
    EXPECT_EQ(refused.error().errorDescription(), QStringLiteral("File exceeds maximum size of 10MB"));
    // The refusal comes before anything is sent: not one request reached the bucket.
    EXPECT_EQ(requestsTo(QStringLiteral("qa-testing")), 0);

    // The limit itself is allowed: 10,000,000 bytes pass where 10,000,001 were refused. A memo
    // goes through here, so the limit is seen on both kinds of upload.
    auto exact = finish(media().uploadVoiceMemo(QByteArray(10'000'000, 'x'), run, QStringLiteral("x"), tester));
    ASSERT_TRUE(exact) << exact.error().errorDescription().toStdString();
    const auto stored = fake.object(QStringLiteral("qa-testing"), *exact);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->contentType, "audio/mp4");
    EXPECT_EQ(stored->cacheControl, "3600");
    EXPECT_TRUE(exact->endsWith(QStringLiteral(".m4a")));
}

TEST_F(QAMediaServiceTest, EachUploadIsANewObjectUnderTheTestersRunAndItem) {
    goOnline();
    const QByteArray png("\x89PNG not a jpeg");
    auto first = finish(media().uploadScreenshot(png, run, QStringLiteral("home-loads"), tester));
    auto second = finish(media().uploadScreenshot(png, run, QStringLiteral("home-loads"), tester));
    ASSERT_TRUE(first && second);
    // Without a name from the caller, equal bytes for the same item still give two objects, so a
    // second screenshot cannot replace the first.
    EXPECT_NE(*first, *second);
    const auto prefix = text(tester) + u'/' + text(run) + QStringLiteral("/home-loads/");
    EXPECT_TRUE(first->startsWith(prefix)) << first->toStdString();
    const auto stored = fake.object(QStringLiteral("qa-testing"), *first);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->data, png);
    // The stored type does not follow the content: the bytes above start like a PNG and are still
    // stored as a JPEG.
    EXPECT_EQ(stored->contentType, "image/jpeg");

    auto slashed = finish(media().uploadScreenshot(png, run, QStringLiteral("forms/email"), tester));
    ASSERT_TRUE(slashed);
    // The four parts are tester, run, item and file name. A raw slash in forms/email would make
    // five and put the object below an item called forms, so it is escaped as %2F.
    EXPECT_EQ(slashed->split(u'/').size(), 4);
    EXPECT_TRUE(slashed->contains(QStringLiteral("/forms%2Femail/")));
    // Percent-encoding leaves dots as they are and has nothing to encode in an empty id, so none
    // of these can become a path component of its own. They are refused as a failed upload
    // instead.
    for (const auto& bad : {QStringLiteral(".."), QStringLiteral("."), QString()}) {
        auto refused = finish(media().uploadScreenshot(png, run, bad, tester));
        ASSERT_FALSE(refused) << bad.toStdString();
        EXPECT_EQ(refused.error().kind, QAMediaError::Kind::uploadFailed);
    }
}

TEST_F(QAMediaServiceTest, ANamedUploadFindsItsEarlierObjectInsteadOfFailing) {
    goOnline();
    const auto name = QString::fromStdString(Uuid::random().toString());
    // The path of a named upload can be worked out before anything is sent. A caller that repeats
    // an upload can therefore tell which object the earlier attempt made.
    const auto expected = QAMediaService::objectPath(tester, run, QStringLiteral("a"), name, true);
    ASSERT_TRUE(expected);
    auto first = finish(media().uploadScreenshot("first", run, QStringLiteral("a"), tester, name));
    ASSERT_TRUE(first) << first.error().errorDescription().toStdString();
    EXPECT_EQ(*first, *expected);
    auto again = finish(media().uploadScreenshot("again", run, QStringLiteral("a"), tester, name));
    ASSERT_TRUE(again) << again.error().errorDescription().toStdString();
    EXPECT_EQ(*again, *first);
    EXPECT_EQ(fake.objectPaths(QStringLiteral("qa-testing")), QStringList{*first});
    // The earlier bytes stay: the second call succeeds with the same path but does not store
    // "again". A name must therefore stand for one content only.
    EXPECT_EQ(fake.object(QStringLiteral("qa-testing"), *first)->data, "first");
    // Any other refusal still fails the upload.
    fake.interceptor = [](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        // Only object requests for this bucket are refused. Returning nullopt hands any other
        // request on to the fake back end.
        if (request.path.contains(QStringLiteral("/object/qa-testing/"))) {
            return Testing::HttpResponse::json(R"({"statusCode":"403","error":"Unauthorized","message":"denied"})", 400);
        }
        return std::nullopt;
    };
    auto refused = finish(media().uploadVoiceMemo("memo", run, QStringLiteral("a"), tester, name));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, QAMediaError::Kind::uploadFailed);
}

TEST_F(QAMediaServiceTest, AVoiceMemoFileThatCannotBeReadFailsWithTheReadFailureAsItIs) {
    goOnline();
    const auto memo = folder.filePath(QStringLiteral("memo.m4a"));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("memo.m4a"), "AUDIO"));
    auto sent = finish(media().uploadVoiceMemoFile(memo, run, QStringLiteral("a"), tester));
    ASSERT_TRUE(sent);
    EXPECT_EQ(fake.object(QStringLiteral("qa-testing"), *sent)->data, "AUDIO");

    struct Case {
        const char* name;
        QString path;
        QFileDevice::FileError error;
    };
    const Case cases[] = {
        {"a missing file", folder.filePath(QStringLiteral("missing.m4a")), QFileDevice::OpenError},
        {"a folder", folder.path(), QFileDevice::OpenError},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        QFile probe(each.path);
        QByteArray ignored;
        // A plain QFile on the same path supplies the error and message that this platform gives,
        // so the expected text need not be written out. The read is there for a system that opens
        // the path and fails only on reading.
        if (probe.open(QIODevice::ReadOnly)) {
            ignored = probe.readAll();
        }
        auto failed = finish(media().uploadVoiceMemoFile(each.path, run, QStringLiteral("a"), tester));
        ASSERT_FALSE(failed);
        // The error is a variant of a read failure and a media error. get_if gives null when it
        // holds the other one, so the check below must come before read is used.
        const auto* read = std::get_if<QAFileReadError>(&failed.error());
        ASSERT_NE(read, nullptr) << "the failure became a media error";
        EXPECT_EQ(read->error, probe.error());
        EXPECT_EQ(read->message, probe.errorString());
        EXPECT_EQ(read->path, each.path);
    }
    // A media failure stays one.
    auto tooLarge = folder.writeFile(QStringLiteral("long.m4a"), QByteArray(10'000'001, 'x'));
    ASSERT_TRUE(tooLarge);
    // This file can be read, so the failure comes from the size limit that also holds for bytes
    // passed directly, and it arrives as the media alternative of the variant.
    auto refused = finish(media().uploadVoiceMemoFile(folder.filePath(QStringLiteral("long.m4a")), run, QStringLiteral("a"), tester));
    ASSERT_FALSE(refused);
    ASSERT_TRUE(std::holds_alternative<QAMediaError>(refused.error()));
    EXPECT_EQ(std::get<QAMediaError>(refused.error()).kind, QAMediaError::Kind::fileTooLarge);
}

TEST_F(QAMediaServiceTest, FoldersListAndDeleteTheirOwnObjectsOnly) {
    goOnline();
    const auto a = *finish(media().uploadScreenshot("a", run, QStringLiteral("x"), tester));
    const auto b = *finish(media().uploadScreenshot("b", run, QStringLiteral("x"), tester));
    // The third object belongs to item y of the same run, so a listing that looked only at tester
    // and run would wrongly include it.
    const auto other = *finish(media().uploadScreenshot("c", run, QStringLiteral("y"), tester));
    auto listed = finish(media().listItemMedia(run, QStringLiteral("x"), tester));
    ASSERT_TRUE(listed);
    // Object names are fresh for each upload and say nothing about age, so both lists are sorted
    // before they are compared.
    QStringList sorted = *listed;
    sorted.sort();
    QStringList expected{a, b};
    expected.sort();
    EXPECT_EQ(sorted, expected);

    auto signedUrls = finish(media().signedURLs({a, QStringLiteral("missing/file.jpg"), other}, 60));
    // A path without an object is left out and does not fail the call: three paths go in and two
    // signed URLs come back.
    EXPECT_EQ(signedUrls.size(), 2);
    EXPECT_TRUE(signedUrls.contains(a) && signedUrls.contains(other));
    auto downloaded = finish(media().download(a));
    ASSERT_TRUE(downloaded);
    EXPECT_EQ(*downloaded, QByteArray("a"));

    // The later checks count from here: the empty list adds no DELETE request, the deletion of
    // item x adds one, and the item without objects adds none.
    const int removesBefore = requestsTo(QStringLiteral("qa-testing"), "DELETE");
    ASSERT_TRUE(finish(media().deleteFiles({})));
    EXPECT_EQ(requestsTo(QStringLiteral("qa-testing"), "DELETE"), removesBefore);
    // The bucket's policies let the uploader add and read, not remove: the
    // back end removes nothing, and the folder's deletion says so.
    const auto kept = finish(media().deleteItemMedia(run, QStringLiteral("x"), tester));
    ASSERT_FALSE(kept);
    EXPECT_EQ(kept.error().kind, QAMediaError::Kind::deleteFailed);
    // Both objects of item x and the one of item y are still there, 2 + 1 = 3.
    EXPECT_EQ(fake.objectPaths(QStringLiteral("qa-testing")).size(), 3);
    EXPECT_EQ(requestsTo(QStringLiteral("qa-testing"), "DELETE"), removesBefore + 1);
    ASSERT_TRUE(finish(media().deleteItemMedia(run, QStringLiteral("empty"), tester)));
    EXPECT_EQ(requestsTo(QStringLiteral("qa-testing"), "DELETE"), removesBefore + 1) << "an empty folder sends no removal";

    // Without a client even an empty deletion fails, so the client is checked before the shortcut
    // for an empty list. Signing has no error to return and gives an empty result.
    QAMediaService unconfigured;
    EXPECT_FALSE(finish(unconfigured.deleteFiles({})));
    EXPECT_TRUE(finish(unconfigured.signedURLs({a}, 60)).isEmpty());
}

} // namespace
