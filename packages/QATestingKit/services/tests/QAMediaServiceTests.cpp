// The media service on the fake bucket: the size limit, fresh object names,
// item ids as one path component, folder listings and deletions, signing.
#include "ServicesFixture.h"

namespace {

using namespace QAServicesTest;

class QAMediaServiceTest : public QAServicesTestBase {
protected:
    QAMediaService& media() { return services->media; }
    Uuid run = Uuid::random();
};

TEST_F(QAMediaServiceTest, TheLimitIsTenMillionBytesCheckedAfterTheClient) {
    const QByteArray tooLarge(10'000'001, 'x');
    auto unconfigured = finish(media().uploadScreenshot(tooLarge, run, QStringLiteral("x"), tester));
    ASSERT_FALSE(unconfigured);
    EXPECT_EQ(unconfigured.error().errorDescription(), QStringLiteral("Media service not configured with Supabase client"));

    goOnline();
    auto refused = finish(media().uploadScreenshot(tooLarge, run, QStringLiteral("x"), tester));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, QAMediaError::Kind::fileTooLarge);
    EXPECT_EQ(refused.error().errorDescription(), QStringLiteral("File exceeds maximum size of 10MB"));
    EXPECT_EQ(requestsTo(QStringLiteral("qa-testing")), 0);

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
    EXPECT_NE(*first, *second);
    const auto prefix = text(tester) + u'/' + text(run) + QStringLiteral("/home-loads/");
    EXPECT_TRUE(first->startsWith(prefix)) << first->toStdString();
    const auto stored = fake.object(QStringLiteral("qa-testing"), *first);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->data, png);
    EXPECT_EQ(stored->contentType, "image/jpeg");

    auto slashed = finish(media().uploadScreenshot(png, run, QStringLiteral("forms/email"), tester));
    ASSERT_TRUE(slashed);
    EXPECT_EQ(slashed->split(u'/').size(), 4);
    EXPECT_TRUE(slashed->contains(QStringLiteral("/forms%2Femail/")));
    for (const auto& bad : {QStringLiteral(".."), QStringLiteral("."), QString()}) {
        auto refused = finish(media().uploadScreenshot(png, run, bad, tester));
        ASSERT_FALSE(refused) << bad.toStdString();
        EXPECT_EQ(refused.error().kind, QAMediaError::Kind::uploadFailed);
    }
}

TEST_F(QAMediaServiceTest, FoldersListAndDeleteTheirOwnObjectsOnly) {
    goOnline();
    const auto a = *finish(media().uploadScreenshot("a", run, QStringLiteral("x"), tester));
    const auto b = *finish(media().uploadScreenshot("b", run, QStringLiteral("x"), tester));
    const auto other = *finish(media().uploadScreenshot("c", run, QStringLiteral("y"), tester));
    auto listed = finish(media().listItemMedia(run, QStringLiteral("x"), tester));
    ASSERT_TRUE(listed);
    QStringList sorted = *listed;
    sorted.sort();
    QStringList expected{a, b};
    expected.sort();
    EXPECT_EQ(sorted, expected);

    auto signedUrls = finish(media().signedURLs({a, QStringLiteral("missing/file.jpg"), other}, 60));
    EXPECT_EQ(signedUrls.size(), 2);
    EXPECT_TRUE(signedUrls.contains(a) && signedUrls.contains(other));
    auto downloaded = finish(media().download(a));
    ASSERT_TRUE(downloaded);
    EXPECT_EQ(*downloaded, QByteArray("a"));

    const int removesBefore = requestsTo(QStringLiteral("qa-testing"), "DELETE");
    ASSERT_TRUE(finish(media().deleteFiles({})));
    EXPECT_EQ(requestsTo(QStringLiteral("qa-testing"), "DELETE"), removesBefore);
    ASSERT_TRUE(finish(media().deleteItemMedia(run, QStringLiteral("x"), tester)));
    EXPECT_EQ(fake.objectPaths(QStringLiteral("qa-testing")), QStringList{other});
    ASSERT_TRUE(finish(media().deleteItemMedia(run, QStringLiteral("empty"), tester)));
    EXPECT_EQ(requestsTo(QStringLiteral("qa-testing"), "DELETE"), removesBefore + 1);

    QAMediaService unconfigured;
    EXPECT_FALSE(finish(unconfigured.deleteFiles({})));
    EXPECT_TRUE(finish(unconfigured.signedURLs({a}, 60)).isEmpty());
}

} // namespace
