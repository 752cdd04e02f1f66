// The async image: frames and presets, and its loading state against a
// loopback server (an image, a failing status, an address the loader
// refuses, a new address replacing the old one); the local image's tints.
#include "PeloxComponents/Kit/Images/RemoteImage.h"
#include "PeloxComponents/Kit/Themed/Layout/tests/ThemedAreaTestSupport.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedAsyncImage.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedImage.h"

#include "testing/LoopbackHttpServer.h"
#include "testing/WaitUntil.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using namespace ThemedAreaTests;
using Testing::HttpResponse;
using State = ThemedAsyncImageViewModel::LoadingState;

// Draws a solid 12 by 8 image and encodes it in memory. PNG is lossless, so a test can compare a
// pixel of the loaded image with `colour` exactly.
QByteArray asyncImagePng(const QColor& colour) {
    QImage image(QSize(12, 8), QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(ThemedAsyncImage, SizesAndPresetsGiveTheirFrames) {
    using Kind = ThemedAsyncImageTheme::ImageSize::Kind;
    struct Case {
        Kind kind;
        double width;
        double height;
        double icon;
    };
    // Card and hero are the rows whose sides differ, 200 by 150 and 400 by 250, so they are the
    // ones that would show width and height being swapped.
    const Case cases[] = {{Kind::thumbnail, 60, 60, 16}, {Kind::small, 80, 80, 20}, {Kind::medium, 120, 120, 24},
                          {Kind::card, 200, 150, 24},    {Kind::large, 300, 300, 32}, {Kind::hero, 400, 250, 48}};
    for (const Case& sample : cases) {
        const auto size = ThemedAsyncImageTheme::ImageSize::of(sample.kind);
        EXPECT_EQ(size.frameWidth(), sample.width);
        EXPECT_EQ(size.frameHeight(), sample.height);
        EXPECT_EQ(size.iconSize(), sample.icon);
    }
    // An absent side stays absent instead of falling back to a number, while the given height of
    // 100 is kept.
    const auto free = ThemedAsyncImageTheme::ImageSize::custom(std::nullopt, 100);
    EXPECT_FALSE(free.frameWidth());
    EXPECT_EQ(free.frameHeight(), 100);
    // Absent and 0 are different sizes: the first fixes no width, the second fixes a width of
    // zero. Equality has to tell them apart.
    EXPECT_NE(free, ThemedAsyncImageTheme::ImageSize::custom(0, 100));
    // A corner radius of half the width turns a square frame into a circle, so radius and size of
    // this preset have to change together.
    EXPECT_EQ(ThemedAsyncImageTheme::avatarSmall().cornerRadius * 2, *ThemedAsyncImageTheme::avatarSmall().size.frameWidth());
    EXPECT_FALSE(ThemedAsyncImageTheme::listThumbnail().showLoadingIndicator);
    EXPECT_EQ(ThemedAsyncImageTheme::avatarLarge().placeholderIcon, QStringLiteral("person.circle.fill"));
    EXPECT_EQ(ThemedAsyncImageTheme::hero().failureIcon, QStringLiteral("exclamationmark.triangle"));
    EXPECT_FALSE(ThemedAsyncImageModel::fromUrlString(std::nullopt).url);
    // A host name cannot contain a space, so the text gives no URL at all rather than an unusable
    // one.
    EXPECT_FALSE(ThemedAsyncImageModel::fromUrlString(QStringLiteral("http://exa mple.com/%zz")).url);
    EXPECT_TRUE(ThemedAsyncImageModel::fromUrlString(QStringLiteral("https://example.com/a.png")).url);
}

// Gives each test its own server, network manager and themed root widget. Members are destroyed in
// reverse order, so `root` goes first and takes its child widgets and view models with it while
// `network` and `server` still exist. Keep `root` declared last.
class ThemedAsyncImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test runs against a server that has
        // no address to give.
        ASSERT_TRUE(server.isListening());
        setTheme(&root, areaTheme());
        root.resize(400, 300);
    }

    Testing::LoopbackHttpServer server;
    QNetworkAccessManager network;
    QWidget root;
};

// Takes one widget through success, a 404 and a refused address by replacing the model, so each
// step also shows that a new address restarts the load in the same loader.
TEST_F(ThemedAsyncImageTest, TheLoadingStateFollowsThePhaseShown) {
    server.route("GET", "/red.png").respond(HttpResponse{}.withBody(asyncImagePng(Qt::red), "image/png"));
    server.route("GET", "/gone.png").respond(HttpResponse::withStatus(404));
    auto* viewModel = new ThemedAsyncImageViewModel(ThemedAsyncImageModel::fill(server.url("/red.png")), &root);
    auto* image = new ThemedAsyncImage(viewModel, ThemedAsyncImageTheme::card(), &network, &root);
    // Building the widget does not start a load; showing it does.
    EXPECT_EQ(viewModel->loadingState(), State::idle) << "nothing has shown yet";
    EXPECT_EQ(image->accessibleName(), QStringLiteral("Image"));
    root.show();
    // Read straight after show(), with no wait between, so the state has to become loading within
    // that call.
    EXPECT_EQ(viewModel->loadingState(), State::loading);
    ASSERT_TRUE(Testing::waitUntil([&] { return viewModel->loadingState() == State::success; }));
    EXPECT_EQ(image->loader()->image()->pixelColor(1, 1), QColor(Qt::red));

    viewModel->setModel(ThemedAsyncImageModel::fill(server.url("/gone.png"), QStringLiteral("Gone")));
    ASSERT_TRUE(Testing::waitUntil([&] { return viewModel->loadingState() == State::failure; }));
    // The accessible name comes from the model's label and follows a model change: it was "Image"
    // while no label was given.
    EXPECT_EQ(image->accessibleName(), QStringLiteral("Gone"));
    // A plain-http address off this computer is refused: the failure shows.
    viewModel->setModel(ThemedAsyncImageModel::fit(QUrl(QStringLiteral("http://images.example.com/a.png"))));
    ASSERT_TRUE(Testing::waitUntil([&] { return image->loader()->phase() == RemoteImageLoader::Phase::failed; }));
    // The 404 had already left the state at failure, so the state alone could not show that this
    // address was handled. The error is what tells the refusal apart.
    EXPECT_EQ(image->loader()->error(), RemoteImageError::refusedAddress);
    EXPECT_EQ(viewModel->loadingState(), State::failure);
    // Grabbing renders the widget, which runs its painting code while the failure is showing.
    EXPECT_FALSE(image->grab().isNull());
}

// Uses the constructor that takes an address instead of a view model; the widget then supplies the
// view model itself.
TEST_F(ThemedAsyncImageTest, AnAbsentAddressShowsTheFailureSurface) {
    auto* image = new ThemedAsyncImage(std::optional<QUrl>(), ThemedAsyncImageTheme::default_(), &network, &root);
    root.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return image->viewModel()->loadingState() == State::failure; }));
    // The spy starts after the failure has been reached, so it counts only what the next call
    // emits. Setting a model equal to the current one must not announce a change.
    QSignalSpy changes(image->viewModel(), &ThemedViewModel::changed);
    image->viewModel()->setModel(image->viewModel()->model());
    EXPECT_EQ(changes.count(), 0);
}

TEST(ThemedImage, TintsOnlyWhenAskedAndThePlaceholderIsATemplate) {
    const ResolvedTheme theme = resolvedAreaTheme();
    using Kind = ThemedImageTheme::TintStyle::Kind;
    struct Case {
        ThemedImageTheme::TintStyle tint;
        bool use;
        std::optional<QColor> colour;
    };
    // A tint needs both the flag and a style that has a colour. The first row has a colour but the
    // flag off, the second has the flag on but no colour, and both give no tint.
    const Case cases[] = {
        {ThemedImageTheme::TintStyle::custom(Qt::green), false, std::nullopt},
        {ThemedImageTheme::TintStyle::of(Kind::none), true, std::nullopt},
        {ThemedImageTheme::TintStyle::of(Kind::primary), true, areaColor(ColorRole::brandPrimary)},
        {ThemedImageTheme::TintStyle::of(Kind::secondary), true, areaColor(ColorRole::secondaryText)},
        {ThemedImageTheme::TintStyle::of(Kind::tertiary), true, areaColor(ColorRole::tertiaryText)},
        {ThemedImageTheme::TintStyle::custom(Qt::green), true, QColor(Qt::green)},
    };
    for (const Case& sample : cases) {
        EXPECT_EQ(themedImageTint(theme, {ThemedImageTheme::ImageSize::medium(), sample.tint, sample.use}), sample.colour)
            << static_cast<int>(sample.tint.kind) << sample.use;
    }
    ThemedImageModel original = ThemedImageModel::placeholder();
    // Asks for original rendering on purpose: the placeholder has to come out as a template even
    // so.
    original.renderingMode = ThemedImageModel::RenderingMode::original;
    const auto placeholder = themedImageLook(theme, ThemedImageTheme::default_(), original);
    EXPECT_EQ(placeholder.symbol, QStringLiteral("photo"));
    EXPECT_TRUE(placeholder.templateRendering);
    EXPECT_EQ(placeholder.accessibilityLabel, QStringLiteral("Placeholder"));
    EXPECT_EQ(themedImageLook(theme, {}, ThemedImageModel::systemImage(QStringLiteral("star"))).accessibilityLabel, QString());
    ThemedImageModel templated = ThemedImageModel::assetImage(QStringLiteral(":/sample.png"));
    templated.renderingMode = ThemedImageModel::RenderingMode::template_;
    // The rendering mode takes part in equality, so two models of the same asset that differ in
    // nothing else count as different.
    EXPECT_NE(templated, ThemedImageModel::assetImage(QStringLiteral(":/sample.png")));
    EXPECT_FALSE(ThemedImageTheme::flexible().size.width);
    EXPECT_FALSE(ThemedImageTheme::flexible().size.height);
    EXPECT_EQ(ThemedImageTheme::primaryLarge().size.width, 64);
}

} // namespace
