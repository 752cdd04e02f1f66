// The background view: custom gradient documents, hex colours, the layer a
// model draws, the dimming overlay and change-only updates.
#include "KitTestSupport.h"

#include "PeloxComponents/Kit/Backdrop/BackgroundView.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;
using Kind = BackgroundLayer::Kind;
using Mode = BackgroundModel::BackgroundMode;

// Encodes a real 4 by 4 picture in memory, so the image cases have bytes that decode and need no
// file on disk.
QByteArray pngBytes() {
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Puts raw bytes straight into the model, going round BackgroundModel::customGradient(), so that
// malformed documents reach the decoder.
BackgroundModel customData(const QByteArray& data) {
    BackgroundModel model;
    model.mode = Mode::customGradient;
    model.customGradientData = data;
    return model;
}

TEST(CustomGradientDocument, DecodesOnlyObjectsWithBothKeysOfTheirTypes) {
    struct Case {
        const char* json;
        bool decodes;
    };
    // Decoding checks the shape alone: an object with an array of strings and a string under the
    // two keys. An empty colour array and an extra key pass. Whether a colour can be read is
    // settled later, by gradientColors().
    const Case cases[] = {
        {R"({"colors":["#FF0000"],"type":"Linear"})", true},
        {R"({"colors":[],"type":"Radial","extra":1})", true},
        {R"({"colors":["#FF0000"]})", false},
        {R"({"type":"Linear"})", false},
        {R"({"colors":"#FF0000","type":"Linear"})", false},
        {R"({"colors":[1,2],"type":"Linear"})", false},
        {R"({"colors":["#FF0000"],"type":3})", false},
        {R"(["#FF0000"])", false},
        {"not json", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CustomGradientConfig::decoded(QByteArray(c.json)).has_value(), c.decodes) << c.json;
    }
    // The strings must come back as written. Turning "#123" into a longer form, or adding a # to
    // the second colour, would break the comparison.
    const CustomGradientConfig config{{QStringLiteral("#123"), QStringLiteral("00FF00")}, QStringLiteral("Angular")};
    EXPECT_EQ(CustomGradientConfig::decoded(config.encoded()), config);
}

TEST(CustomGradientColors, ReadTheHexFormsAndSkipTheRest) {
    // Rejected strings leave no gap, so the six inputs give three colours in their original order
    // and index 1 is the third string. Eight digits are read as red, green, blue, alpha: 0000FF80
    // is blue with alpha 0x80, which is 128. QColor's own eight-digit form puts alpha first. Outer
    // spaces are trimmed.
    const QList<QColor> colors = gradientColors({QStringLiteral("#F00"), QStringLiteral("zzz"), QStringLiteral("0000FF80"),
                                                 QStringLiteral("  #00FF00 "), QStringLiteral("12345"), QString()});
    ASSERT_EQ(colors.size(), 3);
    EXPECT_EQ(colors[0], QColor(255, 0, 0));
    EXPECT_EQ(colors[1], QColor(0, 0, 255, 128));
    EXPECT_EQ(colors[2], QColor(0, 255, 0));
    struct Case {
        QString type;
        GradientKind kind;
    };
    // Type names are matched with their case, so "radial" is unknown and becomes linear, as an
    // empty type does.
    const Case cases[] = {{QStringLiteral("Linear"), GradientKind::linear}, {QStringLiteral("Radial"), GradientKind::radial},
                          {QStringLiteral("Angular"), GradientKind::angular}, {QStringLiteral("radial"), GradientKind::linear},
                          {QString(), GradientKind::linear}};
    for (const Case& c : cases) {
        EXPECT_EQ(gradientKind(c.type), c.kind) << c.type.toStdString();
    }
}

TEST(BackgroundLayerChoice, BadInputFallsBackToADrawableLayer) {
    // This model carries a wallpaper name and picture bytes while its mode says gradient. The mode
    // picks the layer, and the leftover data must not show through.
    BackgroundModel both = BackgroundModel::wallpaper(QStringLiteral("Dunes"));
    both.backgroundImageData = pngBytes();
    both.mode = Mode::gradient;
    BackgroundModel noWallpaper;
    noWallpaper.mode = Mode::wallpaper;
    BackgroundModel noImage;
    noImage.mode = Mode::image;
    struct Case {
        const char* name;
        BackgroundModel model;
        Kind kind;
    };
    // There are two ways to fall back. A custom gradient that cannot be decoded, or has no
    // readable colour, becomes the default gradient, while a wallpaper or image without usable
    // data becomes the fallback layer. An unknown wallpaper name still gives the wallpaper kind,
    // so the choice of layer does not depend on the picture being found.
    const Case cases[] = {
        {"default", BackgroundModel(), Kind::defaultGradient},
        {"gradient with other data", both, Kind::defaultGradient},
        {"custom", BackgroundModel::customGradient({QStringLiteral("#FF0000"), QStringLiteral("00FF00")}, QStringLiteral("Radial")),
         Kind::customGradient},
        {"custom without data", customData({}), Kind::defaultGradient},
        {"custom not json", customData("nope"), Kind::defaultGradient},
        {"custom without type", customData(R"({"colors":["#FF0000"]})"), Kind::defaultGradient},
        {"custom all invalid", BackgroundModel::customGradient({QStringLiteral("xyz")}, QStringLiteral("Linear")),
         Kind::defaultGradient},
        {"wallpaper", BackgroundModel::wallpaper(QStringLiteral("No Such Picture")), Kind::wallpaper},
        {"wallpaper missing", noWallpaper, Kind::fallback},
        {"image", BackgroundModel::image(pngBytes()), Kind::image},
        {"image missing", noImage, Kind::fallback},
        {"image undecodable", BackgroundModel::image("not a picture"), Kind::fallback},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backgroundLayer(c.model).kind, c.kind) << c.name;
    }
    const BackgroundLayer radial = backgroundLayer(
        BackgroundModel::customGradient({QStringLiteral("#FF0000"), QStringLiteral("00FF00")}, QStringLiteral("Radial")));
    EXPECT_EQ(radial.gradient, GradientKind::radial);
    EXPECT_EQ(radial.colors, (QList<QColor>{QColor(255, 0, 0), QColor(0, 255, 0)}));
}

TEST(BackgroundViewModel, FlagsLookAtTheDataNotTheMode) {
    struct Case {
        const char* name;
        BackgroundModel model;
        bool validCustom;
    };
    // Valid here means that the document decodes and lists at least one string. "xyz" therefore
    // counts as valid, although backgroundLayer() falls back to the default gradient for the same
    // model.
    const Case cases[] = {
        {"all invalid colours", BackgroundModel::customGradient({QStringLiteral("xyz")}, QStringLiteral("Linear")), true},
        {"no colours", BackgroundModel::customGradient({}, QStringLiteral("Linear")), false},
        {"no type", customData(R"({"colors":["#FF0000"]})"), false},
        {"none", BackgroundModel(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BackgroundViewModel(c.model).hasValidCustomGradient(), c.validCustom) << c.name;
    }
    BackgroundModel model = BackgroundModel::wallpaper(QStringLiteral("Dunes"));
    // The mode now says image while the data holds just a wallpaper name, so flags that read the
    // mode would give the opposite answers.
    model.mode = Mode::image;
    BackgroundViewModel viewModel(model);
    EXPECT_TRUE(viewModel.hasWallpaper());
    EXPECT_FALSE(viewModel.hasBackgroundImage());
    // The spy's count adds up over both calls. Setting an equal model must emit nothing, and the
    // different one brings the total to 1.
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    viewModel.setModel(model);
    EXPECT_EQ(changes.count(), 0);
    viewModel.setModel(BackgroundModel());
    EXPECT_EQ(changes.count(), 1);
}

TEST(BackgroundTheme, TheDimmingOverlayIsInvisibleUnlessAThemeSetsIt) {
    // The derived theme's second stop is compared with exactly 0, while the dimmed theme rises
    // from 0.03 to 0.09 and is compared with a tolerance for rounding.
    const auto derived = dimmingStops(BackgroundTheme::fromTheme(*kitTheme()));
    EXPECT_EQ(derived[1], 0);
    const auto dimmed = dimmingStops(BackgroundTheme::dimmed());
    EXPECT_NEAR(dimmed[0], 0.03, 1e-12);
    EXPECT_NEAR(dimmed[1], 0.09, 1e-12);
    const auto glass = dimmingStops(BackgroundTheme::glass());
    EXPECT_NEAR(glass[1], 0.03, 1e-12);
    EXPECT_EQ(BackgroundTheme::glass().overlayBlurRadius, 4);
    // Raw values are matched with their case. An unknown one gives nullopt instead of a default
    // mode, which leaves the choice to the caller.
    EXPECT_EQ(backgroundModeFromRawValue(QStringLiteral("customGradient")), Mode::customGradient);
    EXPECT_EQ(backgroundModeFromRawValue(QStringLiteral("Gradient")), std::nullopt);
}

TEST(BackgroundView, PaintsEveryLayerAndTakesNoPointerEvents) {
    // The view is built on a pointer to the view model, so the model is declared first and
    // destroyed last.
    BackgroundViewModel viewModel;
    BackgroundView view(&viewModel);
    view.resize(300, 200);
    EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
    for (const BackgroundModel& model :
         {BackgroundModel(), BackgroundModel::customGradient({QStringLiteral("#0000FF")}, QStringLiteral("Angular")),
          BackgroundModel::image(pngBytes()), BackgroundModel::image("bad")}) {
        // One view serves all four models, so this also checks that a change reaches a view that
        // already exists.
        viewModel.setModel(model);
        const QImage shot = view.grab().toImage();
        // The point is the centre of the 300 by 200 view. Non-zero alpha shows that something was
        // painted there, even for the undecodable picture, but not that it was the right layer.
        EXPECT_NE(shot.pixelColor(150, 100).alpha(), 0);
    }
    // A single colour fills the area uniformly.
    viewModel.setModel(BackgroundModel::customGradient({QStringLiteral("#0000FF")}, QStringLiteral("Radial")));
    const QImage shot = view.grab().toImage();
    // The two points lie near opposite corners, far from the centre of a radial gradient, where an
    // unfilled area would show first.
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(297, 197), QColor(0, 0, 255));
}

} // namespace
