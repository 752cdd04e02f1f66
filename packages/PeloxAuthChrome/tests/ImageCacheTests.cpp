// The avatar image cache against a loopback server and a temporary folder:
// what is fetched and kept (PNG, JPEG) and what is refused (junk, error
// answers, oversized pictures, addresses that are not http or https), the
// names of the cache files and their owner-only modes, reading back from
// disk, the expiry sweep with set file times, the string-keyed facade and the
// picture widget's wiring.
#include "PeloxAuthChrome/AvatarImageCache.h"
#include "PeloxAuthChrome/CachedAsyncImage.h"
#include "PeloxAuthChrome/ImageCacheService.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/WaitFor.h"
#include "testing/FileModes.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using PeloxAuthChrome::ImageCacheService;
using PeloxAuthChrome::ImageLoadError;
using Testing::HttpResponse;

// The ARGB32 format keeps an alpha channel, so a picture filled with Qt::transparent really stays
// transparent. The half transparent picture of the disk test relies on that.
QImage picture(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Encodes in memory: the writer sends the picture through the buffer into the byte array, which is
// possible only once the buffer is open for writing. A failed write is reported by the EXPECT but
// does not stop the caller, which then goes on with whatever bytes there are.
QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// Friday 13 June 2025, 16:00 UTC.
const Clock::Instant now = Clock::fromEpochMilliseconds(1'749'830'400'000);

// GoogleTest builds a new fixture object for each test, so the folder, server, network manager,
// clock and cache start afresh and no test sees another's files or request counts.
class ImageCacheTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp skips the test body, so no test waits on a server that is not
    // listening.
    void SetUp() override { ASSERT_TRUE(server.isListening()); }

    // The path is the same on each call, so a second cache made here finds the files of the first
    // but has none of its memory. Tests use that to imitate a restart, or assign the result to the
    // cache member to run with other limits.
    std::unique_ptr<ImageCacheService> makeCache(PeloxAuthChrome::ImageCacheOptions options = {}) {
        return std::make_unique<ImageCacheService>(folder.filePath(QStringLiteral("PeloxImageCache")), network, clock,
                                                   options);
    }

    // Two things can go wrong here and they are kept apart: a wait that ends without a result
    // fails the test and is turned into the cancelled error, while a load that finishes passes its
    // own picture or error on. Callers can therefore look at the result without checking the wait
    // first.
    ImageCacheService::LoadResult load(ImageCacheService& service, const QUrl& url) {
        auto result = Concurrency::waitFor(service.load(url));
        EXPECT_TRUE(result.has_value()) << "the load never finished";
        return result ? *result : tl::unexpected(ImageLoadError::cancelled);
    }

    // Counts plain files directly in the folder of the current cache member. Files in subfolders
    // are not counted.
    int cacheFileCount() const {
        return static_cast<int>(QDir(cache->directory()).entryList(QDir::Files).size());
    }

    // Qt can set a file's time only while the file is open, hence the open before the call. The
    // instant goes through epoch milliseconds in UTC, so the test machine's time zone has no part
    // in it.
    void setModified(const QString& path, Clock::Instant instant) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant), Qt::UTC),
                                     QFileDevice::FileModificationTime));
    }

    Testing::TemporaryFolder folder;
    Testing::LoopbackHttpServer server;
    QNetworkAccessManager network;
    // The clock starts at a fixed instant, so the ages in the sweep test do not depend on the day
    // the tests run.
    Clock::ManualClock clock{now};
    // Declared last because makeCache reads the folder, network and clock, and members are built
    // in the order they are declared. Destruction runs the other way, so the cache goes before the
    // things it was given.
    std::unique_ptr<ImageCacheService> cache = makeCache();
};

TEST(ImageCacheKey, IsTheHexDigestOfTheFullAddressWithItsSuffix) {
    // The digest was computed independently of this code.
    EXPECT_EQ(ImageCacheService::cacheKey(QUrl(QStringLiteral("https://example.com/avatar.png"))),
              QStringLiteral("5d5ec8cbfb1c49207b981d905efa37fa86fe5e5181301aca6fafe5b037e2e7df.cache"));

    // 64 hex digits stand for 32 bytes. The anchors make the pattern cover the whole name, so no
    // part of an address, such as a slash, can end up in a file name.
    const QRegularExpression shape(QStringLiteral("^[0-9a-f]{64}\\.cache$"));
    // The addresses are near twins: they differ from the first in a trailing slash, the scheme, a
    // query or an escaped path. A key that ignored one of these parts would give two of them the
    // same file.
    const QStringList addresses{QStringLiteral("https://example.com/a"), QStringLiteral("https://example.com/a/"),
                                QStringLiteral("http://example.com/a"), QStringLiteral("https://example.com/a?size=64"),
                                QStringLiteral("https://example.com/%C3%A9")};
    QStringList keys;
    for (const auto& address : addresses) {
        const QString key = ImageCacheService::cacheKey(QUrl(address));
        EXPECT_TRUE(shape.match(key).hasMatch()) << key.toStdString();
        keys << key;
    }
    // Removing duplicates shrinks the list as soon as two keys agree, so five addresses must still
    // leave five keys.
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), addresses.size()) << "a trailing slash, scheme or query makes another entry";
}

TEST(ImageCacheFetchable, TakesOnlyHttpAndHttpsWithAHost) {
    const struct {
        const char* address;
        bool fetchable;
    } cases[] = {
        {"https://cdn.example.com/a.png", true},  {"http://127.0.0.1:8080/a.png", true},
        {"HTTPS://cdn.example.com/a.png", true},  {"file:///etc/passwd", false},
        {"data:image/png;base64,iVBORw0K", false}, {"ftp://example.com/a.png", false},
        {"corvak://open/account", false},          {"javascript:alert(1)", false},
        {"https:///a.png", false},                 {"/relative/a.png", false},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(ImageCacheService::isFetchable(QUrl(QString::fromLatin1(item.address))), item.fetchable)
            << item.address;
    }
}

TEST_F(ImageCacheTest, FetchesAndKeepsPicturesAndRefusesEverythingElse) {
    const QImage red = picture({12, 8}, Qt::red);
    // An empty error means the load must succeed. The content decides, not the label: a JPEG
    // without an image header is taken, a valid bitmap is not. The first 40 bytes of a PNG hold
    // its 8 byte signature and 25 byte header chunk, 33 in all, so the cut falls in the data after
    // them. The 5000 by 2 picture has just 10,000 pixels but one very long side, and is refused as
    // notAnImage, not as tooLarge.
    const struct {
        const char* name;
        HttpResponse response;
        std::optional<ImageLoadError> error;
    } cases[] = {
        {"png", HttpResponse::text(encoded(red, "png")).withHeader("Content-Type", "image/png"), std::nullopt},
        {"jpeg", HttpResponse::text(encoded(red, "jpeg")).withHeader("Content-Type", "image/jpeg"), std::nullopt},
        {"jpeg labelled as text", HttpResponse::text(encoded(red, "jpeg")), std::nullopt},
        {"junk", HttpResponse::text("<html>not a picture</html>"), ImageLoadError::notAnImage},
        {"truncated png", HttpResponse::text(encoded(red, "png").left(40)), ImageLoadError::notAnImage},
        {"bitmap", HttpResponse::text(encoded(red, "bmp")), ImageLoadError::notAnImage},
        {"png with 404", HttpResponse::text(encoded(red, "png"), 404), ImageLoadError::httpStatus},
        {"png with 500", HttpResponse::text(encoded(red, "png"), 500), ImageLoadError::httpStatus},
        {"too many pixels", HttpResponse::text(encoded(picture({5000, 2}, Qt::red), "png")),
         ImageLoadError::notAnImage},
        {"dropped", HttpResponse::droppedConnection(), ImageLoadError::network},
    };
    // Numbers the paths, /avatars/0.img, /avatars/1.img and so on, so that each case has its own
    // cache entry and its own request count. The ending gives no hint of the picture format.
    int index = 0;
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        const QString path = QStringLiteral("/avatars/%1.img").arg(index++);
        server.route("GET", path).respond(item.response);
        const QUrl url = server.url(path);

        const auto result = load(*cache, url);
        // Qt may send a request again once over a connection the server dropped.
        EXPECT_GE(server.requestsTo(path).size(), 1);
        // A refusal must leave no trace in memory or on disk. A valid PNG sent with a 404 or 500
        // is the telling case: it would decode, yet it must not be kept.
        if (item.error) {
            ASSERT_FALSE(result.has_value());
            EXPECT_EQ(result.error(), *item.error);
            EXPECT_FALSE(PeloxAuthChrome::description(result.error()).isEmpty());
            EXPECT_FALSE(cache->hasImage(url)) << "nothing refused is kept";
            EXPECT_FALSE(QFile::exists(cache->filePath(url)));
            continue;
        }
        // The message after the arrows is evaluated only when the assertion fails, which is the
        // one case in which result.error() may be read.
        ASSERT_TRUE(result.has_value()) << PeloxAuthChrome::description(result.error()).toStdString();
        EXPECT_EQ(result->size(), red.size());
        EXPECT_TRUE(cache->memoryImage(url).has_value());
        ASSERT_TRUE(QFile::exists(cache->filePath(url)));

        // The second load is served from memory: no request.
        const auto requests = server.requestsTo(path).size();
        ASSERT_TRUE(load(*cache, url).has_value());
        // Compared with the count taken just before the second load and not with 1, since the
        // first load may have needed more than one request.
        EXPECT_EQ(server.requestsTo(path).size(), requests);
    }
}

TEST_F(ImageCacheTest, RefusesAddressesThatAreNotHttpWithoutReadingThem) {
    // A real picture that would decode, so the refusal below can come only from the scheme and not
    // from the content.
    folder.writeFile(QStringLiteral("secret.png"), encoded(picture({4, 4}, Qt::blue), "png"));
    const QUrl addresses[] = {QUrl::fromLocalFile(folder.filePath(QStringLiteral("secret.png"))),
                              QUrl(QStringLiteral("data:image/png;base64,iVBORw0KGgo=")),
                              QUrl(QStringLiteral("ftp://127.0.0.1/a.png")),
                              QUrl(QStringLiteral("corvak://open/account"))};
    for (const auto& url : addresses) {
        const auto result = load(*cache, url);
        ASSERT_FALSE(result.has_value()) << url.toString().toStdString();
        EXPECT_EQ(result.error(), ImageLoadError::unsupportedScheme);
    }
    // Counts the requests on all paths. Together with the empty folder it shows that the refusals
    // came before any download or write.
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(cacheFileCount(), 0);
}

TEST_F(ImageCacheTest, AnOversizedDownloadIsDroppedWhileItArrives) {
    // The body of 64 KiB is 64 times this limit. It is not a picture either, so the expected
    // tooLarge also shows that the size is judged before the content is decoded.
    cache = makeCache({.maxDownloadBytes = 1024});
    server.route("GET", QStringLiteral("/big.png")).respond(HttpResponse::text(QByteArray(64 * 1024, 'x')));
    const auto result = load(*cache, server.url(QStringLiteral("/big.png")));
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), ImageLoadError::tooLarge);
}

TEST_F(ImageCacheTest, APictureOnDiskIsReadBackOpaqueAndKeptInMemory) {
    // Half transparent, half green: the file is a JPEG, laid on white.
    QImage halves = picture({16, 16}, Qt::transparent);
    // Columns 0 to 7 stay transparent and columns 8 to 15 become green.
    for (int y = 0; y < 16; ++y) {
        for (int x = 8; x < 16; ++x) {
            halves.setPixelColor(x, y, Qt::green);
        }
    }
    server.route("GET", QStringLiteral("/halves.png")).respond(HttpResponse::text(encoded(halves, "png")));
    const QUrl url = server.url(QStringLiteral("/halves.png"));
    ASSERT_TRUE(load(*cache, url).has_value());

    // A new cache over the same folder, as at the next start.
    auto restarted = makeCache();
    // The new cache shares nothing but the folder with the first one, so its memory must be empty
    // while hasImage already answers from the file.
    EXPECT_FALSE(restarted->memoryImage(url).has_value());
    EXPECT_TRUE(restarted->hasImage(url)) << "the file counts before it is read";
    const auto fromDisk = Concurrency::waitFor(restarted->image(url));
    // Two layers are checked: the outer one says that the wait ended, the inner one that a picture
    // was found. The two stars on the next line unwrap them in the same order.
    ASSERT_TRUE(fromDisk && *fromDisk);
    const QImage& image = **fromDisk;
    EXPECT_FALSE(image.hasAlphaChannel());
    // Both sample points lie well away from the edge at column 8, and the limits below are loose,
    // because JPEG is lossy and smears colour near an edge. Pure white has a lightness of 255, so
    // 240 leaves some room.
    const QColor left = image.pixelColor(2, 8);
    const QColor right = image.pixelColor(13, 8);
    EXPECT_GT(left.lightness(), 240) << "transparent parts become white";
    EXPECT_GT(right.green(), 200);
    EXPECT_LT(right.red(), 60);
    EXPECT_TRUE(restarted->memoryImage(url).has_value()) << "the disk read fills the memory cache";

    const auto again = load(*restarted, url);
    ASSERT_TRUE(again.has_value());
    // The single request is the one the first cache made. The restarted cache must not add a
    // second.
    EXPECT_EQ(server.requestsTo(QStringLiteral("/halves.png")).size(), 1) << "served from disk, not fetched";
}

TEST_F(ImageCacheTest, AFileThatNoLongerDecodesIsAMissAndStays) {
    const QUrl url(QStringLiteral("https://cdn.example.com/broken.png"));
    // The file is written straight into the folder under the name the cache would use, so the
    // lookup finds it without any download.
    ASSERT_TRUE(folder.writeFile(QStringLiteral("PeloxImageCache/") + ImageCacheService::cacheKey(url), "garbage"));
    const auto found = Concurrency::waitFor(cache->image(url));
    // The lookup itself must finish. An unreadable file gives an empty inner value, the same
    // answer as for a picture that was never stored.
    ASSERT_TRUE(found.has_value());
    EXPECT_FALSE(found->has_value());
    EXPECT_TRUE(QFile::exists(cache->filePath(url)));
}

TEST_F(ImageCacheTest, TheSweepRemovesOnlyFilesOlderThanSevenDays) {
    const auto week = std::chrono::hours(24 * 7);
    // Seven days before the fixed clock is 6 June 2025, 16:00 UTC. The cases sit one millisecond
    // to either side of it: a file exactly at the cutoff stays, and one a millisecond older goes.
    // The nested names show that the sweep enters subfolders.
    const auto cutoff = now - week;
    const struct {
        const char* name;
        Clock::Instant modified;
        bool kept;
    } cases[] = {
        {"a.cache", now, true},
        {"b.cache", now - std::chrono::hours(24), true},
        {"c.cache", cutoff, true},
        {"d.cache", cutoff + std::chrono::milliseconds(1), true},
        {"e.cache", cutoff - std::chrono::milliseconds(1), false},
        {"f.cache", now - std::chrono::hours(24 * 30), false},
        {"nested/g.cache", cutoff - std::chrono::hours(1), false},
        {"nested/h.cache", now, true},
    };
    for (const auto& item : cases) {
        const QString name = QStringLiteral("PeloxImageCache/") + QLatin1String(item.name);
        // The content is no picture, so the age alone decides. The time must be set after the
        // write, which would otherwise stamp the file with the present.
        ASSERT_TRUE(folder.writeFile(name, "x"));
        setModified(folder.filePath(name), item.modified);
    }
    const auto removed = Concurrency::waitFor(cache->cleanExpiredCache());
    ASSERT_TRUE(removed.has_value());
    int expectedRemoved = 0;
    for (const auto& item : cases) {
        EXPECT_EQ(folder.exists(QStringLiteral("PeloxImageCache/") + QLatin1String(item.name)), item.kept)
            << item.name;
        expectedRemoved += item.kept ? 0 : 1;
    }
    // The sweep reports how many files it removed. Here that is three: e, f and the nested g.
    EXPECT_EQ(*removed, expectedRemoved);
}

TEST_F(ImageCacheTest, ClearingEmptiesMemoryAndFolder) {
    const QUrl url(QStringLiteral("https://cdn.example.com/a.png"));
    const auto written = Concurrency::waitFor(cache->store(picture({4, 4}, Qt::red), url));
    // The first half says that the wait ended, the second that the store reported success.
    ASSERT_TRUE(written && *written);
    EXPECT_TRUE(cache->memoryImage(url).has_value());
    ASSERT_TRUE(Concurrency::waitFor(cache->clearCache()));
    EXPECT_FALSE(cache->hasImage(url));
    EXPECT_TRUE(QDir(cache->directory()).exists()) << "the folder is made again";
    EXPECT_EQ(cacheFileCount(), 0);
}

TEST_F(ImageCacheTest, TheFolderAndItsPicturesAreTheUsersAloneWhateverTheUmask) {
    // The widest umask, for the test's length: privacy does not rest on it.
    const Testing::WideUmask wide;
    const auto modeOf = [](const QString& path) { return Testing::fileMode(path); };
    // The fixture's own cache made its folder before the umask was widened. This one gets a path
    // that does not exist yet, so its folder is made while the wide umask holds.
    ImageCacheService images(folder.filePath(QStringLiteral("Later/PeloxImageCache")), network, clock);
    EXPECT_EQ(modeOf(images.directory()), 0700);
    const QUrl stored(QStringLiteral("https://cdn.example.com/stored.png"));
    ASSERT_TRUE(Concurrency::waitFor(images.store(picture({2, 2}, Qt::red), stored)).value_or(false));
    PeloxAuthChrome::AvatarImageCache avatars(images);
    const QString avatar = QStringLiteral("https://cdn.example.com/me.png");
    ASSERT_TRUE(Concurrency::waitFor(avatars.store(picture({2, 2}, Qt::blue), avatar)).value_or(false));
    // One file was stored directly and the other through the facade, so both ways of writing are
    // covered. 0600 lets the owner read and write and gives group and others nothing.
    for (const auto& path : {images.filePath(stored), images.filePath(QUrl(avatar))}) {
        EXPECT_EQ(modeOf(path), 0600) << path.toStdString();
    }
    ASSERT_TRUE(Concurrency::waitFor(images.clearCache()));
    EXPECT_EQ(modeOf(images.directory()), 0700) << "the folder made again is private too";
}

TEST_F(ImageCacheTest, TheMemoryCacheHoldsAtMostItsCount) {
    // Five pictures go in with room for three. The test counts how many remain in memory and
    // leaves open which ones, so it does not fix an order of eviction.
    cache = makeCache({.maxMemoryCacheCount = 3});
    QList<QUrl> urls;
    for (int i = 0; i < 5; ++i) {
        urls << QUrl(QStringLiteral("https://cdn.example.com/%1.png").arg(i));
        ASSERT_TRUE(Concurrency::waitFor(cache->store(picture({2, 2}, Qt::red), urls.last())));
    }
    int inMemory = 0;
    for (const auto& url : urls) {
        inMemory += cache->memoryImage(url) ? 1 : 0;
        EXPECT_TRUE(cache->hasImage(url)) << "every picture still has its file";
    }
    EXPECT_EQ(inMemory, 3);
}

TEST_F(ImageCacheTest, TheFacadeIgnoresTextsThatAreNoAddress) {
    PeloxAuthChrome::AvatarImageCache avatars(*cache);
    // A null text, blanks, words without a scheme and a host with a space in it. For these the
    // facade must still finish its work, with false from the store and nothing from the lookup, so
    // that a caller who waits is not left hanging.
    for (const QString& text : {QString(), QStringLiteral("   "), QStringLiteral("not an address"),
                                QStringLiteral("http://exa mple.com/a.png")}) {
        SCOPED_TRACE(text.toStdString());
        const auto stored = Concurrency::waitFor(avatars.store(picture({2, 2}, Qt::red), text));
        ASSERT_TRUE(stored.has_value());
        EXPECT_FALSE(*stored);
        const auto found = Concurrency::waitFor(avatars.image(text));
        ASSERT_TRUE(found.has_value());
        EXPECT_FALSE(found->has_value());
    }
    EXPECT_EQ(cacheFileCount(), 0);

    const QString address = QStringLiteral("https://cdn.example.com/me.png");
    ASSERT_TRUE(Concurrency::waitFor(avatars.store(picture({2, 2}, Qt::red), address)).value_or(false));
    const auto found = Concurrency::waitFor(avatars.image(address));
    ASSERT_TRUE(found && found->has_value());
    ASSERT_TRUE(Concurrency::waitFor(avatars.clearAll()));
    // The facade was built on the fixture's cache, so clearing through it must show there as well.
    EXPECT_FALSE(cache->hasImage(QUrl(address)));
}

TEST_F(ImageCacheTest, ThePictureWidgetShowsOnlyTheLatestAddress) {
    using State = PeloxAuthChrome::CachedAsyncImage::State;
    // The pictures differ in size, 4 by 4 for the slow one and 6 by 6 for the fast one, so the
    // size tells which of them the widget shows.
    server.route("GET", QStringLiteral("/slow.png"))
        .respond(HttpResponse::text(encoded(picture({4, 4}, Qt::red), "png")).delayedBy(std::chrono::milliseconds(300)));
    server.route("GET", QStringLiteral("/fast.png"))
        .respond(HttpResponse::text(encoded(picture({6, 6}, Qt::blue), "png")));
    server.route("GET", QStringLiteral("/junk.png")).respond(HttpResponse::text("junk"));

    PeloxAuthChrome::CachedAsyncImage view(*cache);
    EXPECT_EQ(view.state(), State::empty);
    view.show();
    view.setUrl(server.url(QStringLiteral("/slow.png")));
    EXPECT_EQ(view.state(), State::loading);
    // Waits until the slow request has reached the server. Switching earlier could cancel it
    // before it was sent, and there would be no late answer to test.
    ASSERT_TRUE(server.waitForRequests(1));
    view.setUrl(server.url(QStringLiteral("/fast.png")));
    ASSERT_TRUE(Testing::waitUntil([&] { return view.state() == State::loaded; }));
    EXPECT_EQ(view.image().size(), QSize(6, 6));
    // Every download done and handled, the late answer for the old one too.
    ASSERT_TRUE(Testing::waitUntil([&] { return network.findChildren<QNetworkReply*>().isEmpty(); }));
    EXPECT_EQ(view.image().size(), QSize(6, 6)) << "the late answer for the old address never shows";

    view.setUrl(server.url(QStringLiteral("/junk.png")));
    ASSERT_TRUE(Testing::waitUntil([&] { return view.state() == State::failed; }));
    // The failure must also take away the blue picture shown before.
    EXPECT_TRUE(view.image().isNull());

    // Back to a cached address: shown at once, without a request.
    const int before = server.requestCount();
    view.setUrl(server.url(QStringLiteral("/fast.png")));
    // Checked without a wait: a picture held in memory must be shown within setUrl itself, with no
    // loading state in between.
    EXPECT_EQ(view.state(), State::loaded);
    EXPECT_EQ(server.requestCount(), before);

    view.setUrl(std::nullopt);
    EXPECT_EQ(view.state(), State::empty);
}

} // namespace
