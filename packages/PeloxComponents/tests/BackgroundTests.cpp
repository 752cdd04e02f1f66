// Brand colours from the property list, the brand gradients, the mesh image,
// and what the background views draw for each configuration.
#include "TestThemes.h"

#include "PeloxComponents/Background/ApplicationImages.h"
#include "PeloxComponents/Background/BrandGradients.h"
#include "PeloxComponents/Background/UnifiedBackground.h"
#include "PeloxComponents/Background/UnifiedBackgroundView.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"

#include "platform/AppInfo/PropertyList.h"
#include "testing/TemporarySettings.h"

#include <QBuffer>
#include <QJsonObject>
#include <QPainter>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponentsTests;
using SharedInterfaces::BackgroundConfiguration;
using SharedInterfaces::BackgroundMode;

TEST(ColorFromHex, ReadsThreeSixAndEightDigitsAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<QColor> expected;
    };
    // Short form doubles each digit: "f80" becomes ff, 88, 00, that is 255, 136, 0. Blanks around
    // the text and a trailing ";" are ignored, and "#" is optional. With eight digits the alpha
    // comes last, so "#11223380" has alpha 0x80; Qt's own "#AARRGGBB" reading would give another
    // colour. Four digits are refused, not read as a short form with alpha.
    const Case cases[] = {
        {"#FF8000", QColor(255, 128, 0)},
        {"ff8000", QColor(255, 128, 0)},
        {"  #f80;", QColor(255, 136, 0)},
        {"#11223380", QColor(0x11, 0x22, 0x33, 0x80)},
        {"#1234", std::nullopt},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(colorFromHex(testCase.text), testCase.expected) << testCase.text;
    }
}

TEST(BrandConfiguration, ReadsTextValuesAndReportsUnusableOnes) {
    // One entry for each outcome: a usable colour, a build placeholder left in place, a value that
    // is no text, a text that is no colour, and a dark variant. The other keys are absent.
    const AppInfo::PropertyList list(QJsonObject{{"BRAND_PRIMARY_COLOR_HEX", "#102030"},
                                                 {"BRAND_SECONDARY_COLOR_HEX", "$(BRAND_SECONDARY)"},
                                                 {"BRAND_ACCENT_COLOR_HEX", 12},
                                                 {"LEGACY_ERROR_COLOR_HEX", "not a colour"},
                                                 {"BRAND_PRIMARY_COLOR_HEX_DARK", "#FFFFFF"}},
                                     {});
    QStringList lines;
    const auto brand = BrandConfiguration::fromInfoPlist(list, [&](const QString& line) { lines.append(line); });
    EXPECT_EQ(brand.primary, ThemeColor(QColor(0x10, 0x20, 0x30)));
    // An unusable value does not fail the whole configuration: each colour falls back on its own,
    // the secondary to this fixed blue, accent and error to system colours.
    EXPECT_EQ(brand.secondary, ThemeColor(QColor::fromRgbF(0.32f, 0.60f, 0.80f)));
    EXPECT_EQ(brand.accent, SystemColors::accent());
    EXPECT_EQ(brand.error, SystemColors::red());
    EXPECT_EQ(brand.primaryDark, ThemeColor(QColor(255, 255, 255)));
    // A dark variant has no built-in replacement; a missing key leaves it unset.
    EXPECT_EQ(brand.accentDark, std::nullopt);
    // The comparison is exact, so it also proves what is not reported: usable values and absent
    // keys, such as the accent's dark variant, add no line. The three kinds of problem have
    // different wording, and the number is reported without its value.
    EXPECT_EQ(lines, QStringList({"⚠️ BrandConfiguration: BRAND_SECONDARY_COLOR_HEX not substituted by xcconfig. "
                                  "Value: $(BRAND_SECONDARY)",
                                  "⚠️ BrandConfiguration: BRAND_ACCENT_COLOR_HEX is not a text value; the built-in "
                                  "colour is used.",
                                  "⚠️ BrandConfiguration: LEGACY_ERROR_COLOR_HEX is not a hex colour; the built-in "
                                  "colour is used. Value: not a colour"}));
}

class BrandGradientsTest : public ::testing::Test {
protected:
    // Each colour uses a single channel, so a mixed-up colour shows at once. The member's
    // initialiser runs before this body, which then replaces three of the built-in colours.
    BrandGradientsTest() {
        brand.primary = QColor(200, 0, 0);
        brand.secondary = QColor(0, 200, 0);
        brand.accent = QColor(0, 0, 200);
    }
    // An empty property list gives the built-in colours with no dark variants set; the callback
    // discards anything reported.
    BrandConfiguration brand = BrandConfiguration::fromInfoPlist(AppInfo::PropertyList(), [](const QString&) {});
};

TEST_F(BrandGradientsTest, UseTheBrandColoursAtTheirOpacitiesAndTheThemesBackgrounds) {
    const BrandGradients gradients(brand, oneColorTheme("t", Qt::white));
    const auto authentication = gradients.authenticationGradient();
    ASSERT_EQ(authentication.colors.size(), 3);
    // The tolerance is needed because QColor stores alpha as a 16-bit integer, so 0.9 does not
    // come back exactly.
    EXPECT_NEAR(authentication.colors[0].light().alphaF(), 0.9, 1e-3);
    EXPECT_NEAR(authentication.colors[2].light().alphaF(), 0.5, 1e-3);
    EXPECT_EQ(authentication.startPoint, UnitPoint::topLeading);
    EXPECT_EQ(gradients.heroGradient().colors[0], brand.primary) << "the hero starts with the primary unchanged";
    EXPECT_EQ(gradients.topFadeGradient().colors, (QList<ThemeColor>{brand.primary.opacity(0.8), ThemeColor::clear()}));
    EXPECT_EQ(gradients.bottomFadeGradient().colors,
              (QList<ThemeColor>{ThemeColor::clear(), brand.primary.opacity(0.8)}));
    // The argument scales the glow: at 0 the first colour is fully transparent, at 1 the second
    // reaches 0.7.
    EXPECT_EQ(gradients.radialGlow(0).colors[0].light().alpha(), 0);
    EXPECT_NEAR(gradients.radialGlow(1).colors[1].light().alphaF(), 0.7, 1e-3);

    // Opacities multiply instead of replacing each other: a primary that is already at 0.5 gives
    // 0.5 × 0.9 = 0.45 in the first colour.
    BrandConfiguration halfPrimary = brand;
    halfPrimary.primary = brand.primary.opacity(0.5);
    EXPECT_NEAR(BrandGradients(halfPrimary, oneColorTheme("t", Qt::white)).authenticationGradient().colors[0].light().alphaF(),
                0.45, 1e-3);

    // Only the theme changes here. The subtle background must follow it, while the gradients made
    // from brand colours must stay equal.
    const BrandGradients other(brand, oneColorTheme("u", Qt::black));
    EXPECT_NE(other.subtleBackground(), gradients.subtleBackground());
    EXPECT_EQ(other.authenticationGradient(), gradients.authenticationGradient());
    EXPECT_EQ(other.brandMeshGradient(), gradients.brandMeshGradient());

    // Setting a dark primary leaves the hero gradient as it was; the gradient is built from the
    // plain primary.
    BrandConfiguration darkVariants = brand;
    darkVariants.primaryDark = ThemeColor(Qt::yellow);
    EXPECT_EQ(BrandGradients(darkVariants, oneColorTheme("t", Qt::white)).heroGradient(), gradients.heroGradient());
}

TEST_F(BrandGradientsTest, TheMeshImageShowsEachVertexColourAtItsVertex) {
    const auto mesh = BrandGradients(brand, oneColorTheme("t", Qt::white)).brandMeshGradient();
    // 65 pixels make 64 steps, so with three vertices to a side they fall exactly on pixels 0, 32
    // and 64. With an even size the middle vertex would lie between pixels.
    const QImage image = mesh.render(QSize(65, 65), ColorScheme::light);
    struct Case {
        QPoint pixel;
        std::size_t vertex;
    };
    // Vertices are numbered row by row, three to a row: the centre is 1 × 3 + 1 = 4 and the bottom
    // right corner 2 × 3 + 2 = 8.
    const Case cases[] = {{{0, 0}, 0}, {{32, 0}, 1}, {{64, 0}, 2}, {{32, 32}, 4}, {{64, 64}, 8}};
    for (const auto& testCase : cases) {
        const QColor expected = mesh.colors[testCase.vertex].light();
        const QColor actual = image.pixelColor(testCase.pixel);
        // Two steps of slack per channel allow for rounding in the blend and in the image's
        // storage.
        EXPECT_NEAR(actual.red(), expected.red(), 2);
        EXPECT_NEAR(actual.green(), expected.green(), 2);
        EXPECT_NEAR(actual.blue(), expected.blue(), 2);
        EXPECT_NEAR(actual.alpha(), expected.alpha(), 2);
    }
    // Pixel 16 is halfway between vertices 0 and 1.
    const QColor between = image.pixelColor(16, 0);
    EXPECT_GT(between.blue(), 0) << "colours blend between vertices";
    EXPECT_GT(between.red(), 0);
}

class BackgroundViewTest : public ::testing::Test {
protected:
    // The order counts: the entry has to be registered before its id can be selected, and the
    // manager is attached to the window before the view is created as its child. The window owns
    // the view, so the raw pointer is never deleted here.
    BackgroundViewTest() {
        library.registerEntry(oneColorEntry("bg", QColor(10, 120, 200)));
        manager = std::make_unique<ThemeManager>(library, std::make_unique<QSettings>(), system,
                                                 ThemeManager::Registrars{});
        manager->setThemeById("bg");
        withThemeManager(&window, *manager);
        view = new UnifiedBackgroundView(&window);
        view->resize(200, 120);
        window.resize(200, 120);
    }

    // The view's own configuration, nearer than the one the manager publishes on the window.
    void configure(BackgroundConfiguration configuration) {
        SharedInterfaces::setBackgroundConfiguration(view, std::move(configuration));
    }

    QImage render() {
        QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background, which render() would otherwise
        // paint first. Together with the transparent fill, this means that a pixel with alpha 0
        // proves the view drew nothing there.
        view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    // Members are destroyed in reverse order: the window and its view go first, then the manager,
    // then the library and colour scheme it was built with. The temporary settings come first so
    // that they are in place before the manager gets its QSettings.
    Testing::TemporarySettings temporary;
    ThemeLibrary library;
    // No connection was ever made under this name, so the object is a disconnected bus and the
    // desktop's session cannot influence the result.
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<ThemeManager> manager;
    QWidget window;
    UnifiedBackgroundView* view = nullptr;
};

TEST_F(BackgroundViewTest, DrawsThePictureTheFallbackOrNothingByMode) {
    // The picture is encoded as PNG in memory. PNG is lossless, so the pixel can later be compared
    // for equality, which JPEG would not allow.
    QImage photo(4, 4, QImage::Format_RGB32);
    photo.fill(QColor(0, 255, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    // The lookup is global and holds a reference to the local photo, so it has to be reset before
    // this test returns.
    ApplicationImages::setLookup([&](const QString& name) { return name == "dunes" ? photo : QImage(); });

    using Layer = UnifiedBackgroundView::Layer;
    struct Case {
        const char* name;
        BackgroundConfiguration configuration;
        Layer layer;
    };
    // The last three fields are the wallpaper name, the gradient data and the image bytes. A
    // custom gradient draws nothing in this view even when data is present. An image or wallpaper
    // that is missing or cannot be decoded, such as "abc", gets the fallback, so the area is not
    // left empty.
    const Case cases[] = {
        {"solid default", {}, Layer::nothing},
        {"gradient with data", {BackgroundMode::customGradient, std::nullopt, QByteArray("x"), std::nullopt},
         Layer::nothing},
        {"image without bytes", {BackgroundMode::image, std::nullopt, std::nullopt, std::nullopt}, Layer::fallback},
        {"image of letters", {BackgroundMode::image, std::nullopt, std::nullopt, QByteArray("abc")}, Layer::fallback},
        {"image", {BackgroundMode::image, std::nullopt, std::nullopt, png}, Layer::picture},
        {"wallpaper without name", {BackgroundMode::wallpaper, std::nullopt, std::nullopt, std::nullopt},
         Layer::fallback},
        {"wallpaper", {BackgroundMode::wallpaper, QString("dunes"), std::nullopt, std::nullopt}, Layer::picture},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        configure(testCase.configuration);
        EXPECT_EQ(view->layer(), testCase.layer);
        // The centre of the 200 × 120 view.
        const QColor middle = render().pixelColor(100, 60);
        switch (testCase.layer) {
        case Layer::nothing:
            EXPECT_EQ(middle.alpha(), 0);
            break;
        case Layer::picture:
            EXPECT_EQ(middle, QColor(0, 255, 0));
            break;
        case Layer::fallback:
            // The fallback's exact colour is not pinned. The theme's single colour is (10, 120,
            // 200), so blue above red is enough to show where it came from.
            EXPECT_GT(middle.alpha(), 0);
            EXPECT_GT(middle.blue(), middle.red()) << "drawn in the theme's brand colours";
            break;
        }
    }
    EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
    ApplicationImages::setLookup({});
}

TEST_F(BackgroundViewTest, TheFallbackFollowsTheThemeAndSurvivesAnEmptyArea) {
    // configure() is not called in this test: a configuration set on the view itself is nearer and
    // would hide the one the manager publishes on the window.
    manager->setBackgroundMode(BackgroundMode::image);
    EXPECT_EQ(view->layer(), UnifiedBackgroundView::Layer::fallback) << "the manager's choice reaches the view";
    const QColor before = render().pixelColor(10, 10);
    library.registerEntry(oneColorEntry("warm", QColor(220, 60, 20)));
    manager->setThemeById("warm");
    // The same view is rendered again without being told anything, so the redder pixel shows that
    // it takes up the new theme by itself.
    const QColor after = render().pixelColor(10, 10);
    EXPECT_GT(after.red(), before.red());

    QImage empty(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&empty);
    // The rectangle has no width. There is nothing to compare; the call only has to return,
    // without failing on a size of zero.
    UnifiedBackgroundView::paintFallback(painter, QRectF(0, 0, 0, 40), manager->resolvedTheme());
}

TEST_F(BackgroundViewTest, TheUnifiedBackgroundSitsBehindItsWidgetAndDrawsItsKind) {
    auto* content = new QWidget(&window);
    content->resize(80, 40);
    // Qt holds back resize events for hidden widgets. Showing the window, and with it the child
    // created before, lets the resize below reach whatever keeps the background in step.
    window.show();
    UnifiedBackground* background =
        setUnifiedBackground(content, UnifiedBackground::ThemeColorBackground{UnifiedBackground::ThemeColorStyle::tertiary});
    EXPECT_EQ(background->geometry(), content->rect());
    content->resize(120, 50);
    EXPECT_EQ(background->size(), QSize(120, 50)) << "the widget's own size is kept, the background follows it";
    QImage image(background->size(), QImage::Format_ARGB32_Premultiplied);
    background->render(&image);
    // The theme was made from one colour, so the tertiary style gives that colour too. The image
    // was not filled beforehand, so the background has to cover this pixel itself.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(10, 120, 200));

    const UnifiedBackground custom(UnifiedBackground::CustomGradientBackground{
        BrandGradients::verticalGradient({ThemeColor(Qt::red), ThemeColor(Qt::blue)})});
    QImage gradient(10, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&gradient);
    // The custom background has no parent and is never shown; the static paint function takes its
    // type and uses the window as the widget to draw for.
    UnifiedBackground::paint(painter, QRectF(0, 0, 10, 100), custom.backgroundType(), &window);
    // The painter has to finish before the image is read.
    painter.end();
    // The samples are taken close to the ends, not on them: at row 2 of 100 the red is still about
    // 249, well above 200.
    EXPECT_GT(gradient.pixelColor(5, 2).red(), 200);
    EXPECT_GT(gradient.pixelColor(5, 97).blue(), 200);
}

} // namespace
