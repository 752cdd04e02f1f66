/*
 * Checks how a ticker symbol becomes a logo: cleaning and validating the text, choosing a pixel
 * size, building the image address, and serving the picture from a resource folder, a server or a
 * drawn placeholder. The provider tests share one asynchronous pattern: a first request starts the
 * work, a signal or a polling loop shows that it has finished, and a later request for the same
 * symbol and size returns the kept image. Remote cases run against a loopback server, and the
 * others pass a null network manager, so no real back end is needed.
 */
#include "Corvak/TickerLogos/TickerLogoIcon.h"
#include "Corvak/TickerLogos/TickerLogoProvider.h"
#include "Corvak/TickerLogos/TickerSymbolLabel.h"
#include "Corvak/TickerLogos/TickerSymbols.h"

#include "PeloxComponents/Theme/ThemeManager.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Corvak;

namespace {

// Goes through the property list instead of setting fields, so the address tests also exercise the
// parsing of the base address and prefix.
TickerLogoConfiguration configured(const char* base, const char* prefix = "") {
    return TickerLogoConfiguration::from(AppInfo::PropertyList(
        QJsonObject{{"SUPABASE_URL", base}, {"TICKER_LOGO_SUPABASE_PREFIX", prefix}}, {}));
}

TEST(TickerSymbols, NormalizesAndAcceptsOnlyPlainTickers) {
    EXPECT_EQ(TickerSymbols::normalize(QStringLiteral(" aapl\n")), QStringLiteral("AAPL"));
    for (const auto* plain : {"AAPL", "BRK.B", "BF-B", "BRK/B", "SPY", "X"}) {
        EXPECT_TRUE(TickerSymbols::isPlainTicker(QString::fromLatin1(plain))) << plain;
    }
    // The symbol ends up in a file name and a URL path, so anything that could change either is
    // refused. A single dot, dash or slash between characters passes, but not one at the start or
    // end, a doubled one, or two slashes as in A/B/C.
    for (const auto* odd : {"", "^SPX", "../ETC", "A..B", "A/B/C", "/AAPL", "AAPL.", ".A", "A B", "A?X=1", "A%2F"}) {
        EXPECT_FALSE(TickerSymbols::isPlainTicker(QString::fromLatin1(odd))) << odd;
    }
}

TEST(TickerSymbols, SizesFollowTheDisplayAndNeverDropBelowThirtyTwoPixels) {
    EXPECT_EQ(TickerSymbols::pixelSize(20, 2), 40);
    EXPECT_EQ(TickerSymbols::pixelSize(16, 3), 48);
    // 10 at scale 2 gives 20, which is raised to the floor of 32.
    EXPECT_EQ(TickerSymbols::pixelSize(10, 2), 32);
    EXPECT_EQ(TickerSymbols::pixelSize(12, 1), 32);
    // A scale below 1 counts as 1: 40 at 0.5 stays 40, where plain multiplication would give 20
    // and then the floor of 32.
    EXPECT_EQ(TickerSymbols::pixelSize(40, 0.5), 40);
    EXPECT_DOUBLE_EQ(TickerSymbols::defaultCornerRadius(10), 4);
    // The radius does not grow in proportion: a side five times as long gets only three times the
    // radius.
    EXPECT_DOUBLE_EQ(TickerSymbols::defaultCornerRadius(50), 12);
}

TEST(TickerSymbols, LogoAddressOfTheImageEndpoint) {
    // The trailing slash of the base must not produce a double slash in the path, and 20 at scale
    // 2 asks for 40 pixels.
    const auto url = TickerSymbols::logoURL(configured("https://db.example.com/"), QStringLiteral("AAPL"), 20, 2);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->toString(), QStringLiteral("https://db.example.com/storage/v1/render/image/public/ticker-logos/"
                                              "AAPL.png?width=40&height=40&quality=85&resize=cover"));
    // Slashes around the prefix are trimmed, so each spelling yields the same single path segment.
    for (const auto* prefix : {"logos/", "/logos", "//logos//"}) {
        const auto prefixed = TickerSymbols::logoURL(configured("https://db.example.com", prefix), QStringLiteral("AAPL"), 12, 1);
        ASSERT_TRUE(prefixed);
        EXPECT_EQ(prefixed->path(), QStringLiteral("/storage/v1/render/image/public/ticker-logos/logos/AAPL.png")) << prefix;
    }
    EXPECT_FALSE(TickerSymbols::logoURL(configured(""), QStringLiteral("AAPL"), 20, 1));
    // The address builder validates the symbol itself, so a caller that skips isPlainTicker still
    // gets no address.
    EXPECT_FALSE(TickerSymbols::logoURL(configured("https://db.example.com"), QStringLiteral("../SECRET"), 20, 1));
}

TEST(TickerLogoConfiguration, UnexpandedOrEmptyValuesCountAsMissing) {
    // A value still in the form $(NAME) was never substituted, and one of spaces alone is as good
    // as empty. Bucket and extension then fall back to defaults, while the base address has none
    // and stays unset.
    const auto configuration = TickerLogoConfiguration::from(AppInfo::PropertyList(
        QJsonObject{{"TICKER_LOGO_SUPABASE_BUCKET", "$(BUCKET)"}, {"TICKER_LOGO_SUPABASE_EXTENSION", "  "},
                    {"SUPABASE_URL", "$(SUPABASE_URL)"}},
        {}));
    EXPECT_EQ(configuration.bucket, QStringLiteral("ticker-logos"));
    EXPECT_EQ(configuration.extension, QStringLiteral("png"));
    EXPECT_FALSE(configuration.baseURL);
}

// PNG is lossless, so the tests can compare exact pixel colours after decoding.
QByteArray pngOf(const QColor& colour, int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(TickerLogoProvider, ResourceLogoThenPlaceholderWithoutABackEnd) {
    Testing::TemporaryFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("TICKER_LOGOS")));
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder.filePath(QStringLiteral("TICKER_LOGOS/MSFT.png"))));
    TickerLogoProvider provider({}, {folder.filePath(QStringLiteral("TICKER_LOGOS")), folder.path()}, nullptr);
    QSignalSpy ready(&provider, &TickerLogoProvider::logoReady);

    EXPECT_FALSE(provider.request(QStringLiteral("msft"), 32)); // never answered on the caller's thread
    EXPECT_FALSE(provider.request(QStringLiteral("ZZZZ"), 32));
    // The signal also fires for ZZZZ, which has no file: a finished placeholder is announced just
    // like a found logo.
    ASSERT_TRUE(Testing::waitUntil([&] { return ready.count() == 2; }));
    // Asked for in lower case before and in upper case now, the symbol reaches the same kept
    // image, here enlarged from 8 to 32 pixels.
    const auto msft = provider.request(QStringLiteral("MSFT"), 32);
    ASSERT_TRUE(msft);
    EXPECT_EQ(msft->size(), QSize(32, 32));
    EXPECT_EQ(msft->pixelColor(16, 16), QColor(Qt::red));
    const auto placeholder = provider.request(QStringLiteral("ZZZZ"), 32);
    ASSERT_TRUE(placeholder);
    EXPECT_NE(placeholder->pixelColor(16, 16), QColor(Qt::red));
    // An odd symbol is never looked up as a file.
    EXPECT_FALSE(TickerLogoProvider::resourceLogo(QStringLiteral("../TICKER_LOGOS/MSFT"), {folder.path()}));
}

TEST(TickerLogoProvider, APlaceholderIsDrawnAgainInANewTheme) {
    // The placeholder's letter is the theme's secondary text: drawn once in
    // the light scheme and kept, it would vanish on a dark background.
    auto& themes = PeloxComponents::ThemeManager::shared();
    // The theme manager is shared by the whole process, so the mode is remembered and put back for
    // the tests that follow.
    const auto mode = themes.selectedThemeMode();
    themes.setThemeMode(PeloxComponents::ThemeMode::light);
    TickerLogoProvider provider({}, {}, nullptr);
    QSignalSpy ready(&provider, &TickerLogoProvider::logoReady);
    EXPECT_FALSE(provider.request(QStringLiteral("ZZZZ"), 32));
    ASSERT_TRUE(Testing::waitUntil([&] { return ready.count() == 1; }));
    const auto light = provider.request(QStringLiteral("ZZZZ"), 32);
    ASSERT_TRUE(light);

    themes.setThemeMode(PeloxComponents::ThemeMode::dark);
    // The result is ignored because this call only sets off the redraw; the second signal tells
    // when the new image can be fetched.
    provider.request(QStringLiteral("ZZZZ"), 32);
    ASSERT_TRUE(Testing::waitUntil([&] { return ready.count() == 2; }));
    const auto dark = provider.request(QStringLiteral("ZZZZ"), 32);
    themes.setThemeMode(mode);
    ASSERT_TRUE(dark);
    EXPECT_NE(*dark, *light);
}

TEST(TickerLogoProvider, RemoteLogoReplacesTheFallbackAndFailuresKeepIt) {
    Testing::LoopbackHttpServer server;
    const auto green = pngOf(Qt::green, 40);
    server.routePrefix("GET", QStringLiteral("/storage/v1/render/image/public/ticker-logos/AAPL.png"))
        .respond(Testing::HttpResponse::withStatus(200).withBody(green, "image/png"));
    server.routePrefix("GET", QStringLiteral("/storage/v1/render/image/public/ticker-logos/NOPE.png"))
        .respond(Testing::HttpResponse::withStatus(404));
    // Locals are destroyed in reverse order, so the network manager and the server outlive the
    // provider that uses them.
    QNetworkAccessManager network;
    TickerLogoConfiguration configuration;
    configuration.baseURL = server.baseUrl();
    TickerLogoProvider provider(configuration, {}, &network);
    QSignalSpy ready(&provider, &TickerLogoProvider::logoReady);

    provider.request(QStringLiteral("AAPL"), 32);
    provider.request(QStringLiteral("NOPE"), 32);
    // Polls for the colour instead of counting signals, since a placeholder can be ready before
    // the download is.
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto logo = provider.request(QStringLiteral("AAPL"), 32);
        return logo && logo->pixelColor(16, 16) == QColor(Qt::green);
    }));
    // Waiting for the request to arrive first ensures that the count below concerns a download
    // that was really tried.
    ASSERT_TRUE(Testing::waitUntil([&] { return server.requestsTo(QStringLiteral("/storage/v1/render/image/public/ticker-logos/NOPE.png")).size() == 1; }));
    const auto request = server.requestsTo(QStringLiteral("/storage/v1/render/image/public/ticker-logos/AAPL.png")).first();
    EXPECT_EQ(request.query.toString(), QStringLiteral("width=32&height=32&quality=85&resize=cover"));
    ASSERT_TRUE(Testing::waitUntil([&] { return provider.request(QStringLiteral("NOPE"), 32).has_value(); }));
    provider.request(QStringLiteral("NOPE"), 32);
    // Asking again after the 404 must leave the count at 1, with the fallback still served.
    EXPECT_EQ(server.requestsTo(QStringLiteral("/storage/v1/render/image/public/ticker-logos/NOPE.png")).size(), 1);
}

TEST(TickerSymbolLabel, ShowsTheNormalizedSymbolAndItsLogo) {
    TickerLogoProvider provider({}, {}, nullptr);
    TickerSymbolLabel label(QStringLiteral(" aapl\n"), {}, nullptr, &provider);
    label.show();
    EXPECT_EQ(label.text(), QStringLiteral("AAPL"));
    // With no folders and no network the image can only be the placeholder, and it arrives later,
    // hence the wait.
    ASSERT_TRUE(Testing::waitUntil([&] { return label.icon()->hasImage(); }));
}

} // namespace
