// The looks of the icon and image views: presets, the builders, the
// disabled dim, fallbacks and the aspect-ratio fit.
#include "KitTestSupport.h"

#include "PeloxComponents/Kit/Images/ImageViews.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include <gtest/gtest.h>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;

// Covers where each part of an icon look comes from. The kit theme gives its roles distinct
// colours, so one leaking into the derived look would show; instead the fill is the orange of the
// view model, and only the glass switch follows the theme.
TEST(IconContainerLook, BuilderTakesOnlyTheGlassSwitchAndAnExplicitThemeWins) {
    IconContainerViewModel viewModel({QStringLiteral("star.fill"), SystemColors::orange(), std::nullopt});
    const KitIconLook derived = iconContainerLook(IconContainerTheme::fromTheme(*kitTheme(QStringLiteral("g"), true)),
                                                  viewModel);
    EXPECT_EQ(derived.side, 48);
    EXPECT_EQ(derived.symbolSize, 24);
    EXPECT_TRUE(derived.background.usesGlassEffect);
    EXPECT_EQ(derived.background.backgroundColor, SystemColors::orange());
    EXPECT_EQ(derived.background.borderColor, ThemeColor::white().opacity(0.3));
    EXPECT_EQ(derived.accessibilityIdentifier, QStringLiteral("icon_container"));
    const KitIconLook small = iconContainerLook(IconContainerTheme::small(), viewModel);
    EXPECT_EQ(small.side, 32);
    EXPECT_FALSE(small.background.usesGlassEffect);
    // Borderless still sets a border colour, a fully clear one, so the optional holds a value and
    // may be dereferenced here.
    EXPECT_TRUE(iconContainerLook(IconContainerTheme::borderless(), viewModel).background.borderColor->isClear());
    // A look is computed from the state at the time of the call, so the dim appears only in looks
    // made after this line.
    viewModel.setDisabled(true);
    EXPECT_EQ(iconContainerLook(IconContainerTheme::standard(), viewModel).opacity, 0.6);
    // An identifier that is present but empty is kept as given; only a missing one, as in the
    // first view model, becomes "icon_container".
    IconContainerViewModel named({QStringLiteral("x"), SystemColors::red(), QString()});
    EXPECT_EQ(iconContainerLook(IconContainerTheme::standard(), named).accessibilityIdentifier, QString());
}

TEST(LayeredIconTheme, PresetsAndTheBuilder) {
    const struct {
        LayeredIconTheme theme;
        double size, icon, glow;
    } cases[] = {
        {LayeredIconTheme::fromTheme(*kitTheme()), 44, 18, 4}, {LayeredIconTheme::hero(), 104, 48, 10},
        {LayeredIconTheme::compact(), 32, 12, 2},             {LayeredIconTheme::prominent(), 52, 22, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.theme.containerSize, c.size);
        EXPECT_EQ(c.theme.iconSize, c.icon);
        EXPECT_EQ(c.theme.glowRadius, c.glow);
        EXPECT_EQ(c.theme.borderWidth, 1.5);
    }
    // The view model starts out visible: setting it visible again signals nothing, and the toggle
    // then hides it, which is the single change counted.
    LayeredIconViewModel viewModel({QStringLiteral("bolt"), SystemColors::blue(), std::nullopt});
    int changes = 0;
    QObject::connect(&viewModel, &KitViewModel::changed, [&changes] { ++changes; });
    viewModel.setVisible(true);
    viewModel.toggleVisibility();
    EXPECT_FALSE(viewModel.isVisible());
    EXPECT_EQ(changes, 1);
}

TEST(ImagePlaceholderLook, SizesCornerRadiusAndGlass) {
    const ImagePlaceholderTheme theme = ImagePlaceholderTheme::standard();
    // The symbol is 0.35 of the side: 40 gives 14, 80 gives 28 and 120 gives 42. The product may
    // be off by rounding, hence the tolerant comparison for the symbol alone.
    const struct {
        ImagePlaceholderModel::Size size;
        double side, symbol;
    } sizes[] = {{ImagePlaceholderModel::Size::small, 40, 14},
                 {ImagePlaceholderModel::Size::medium, 80, 28},
                 {ImagePlaceholderModel::Size::large, 120, 42}};
    for (const auto& c : sizes) {
        const KitIconLook look = imagePlaceholderLook(theme, {QStringLiteral("photo"), c.size, std::nullopt});
        EXPECT_EQ(look.side, c.side);
        EXPECT_DOUBLE_EQ(look.symbolSize, c.symbol);
        EXPECT_EQ(look.background.shape, GlassShape::rect(12));
    }
    // An explicit radius of zero counts as a value and gives square corners; only a missing one
    // falls back to 12.
    EXPECT_EQ(imagePlaceholderLook(theme, {QStringLiteral("photo"), ImagePlaceholderModel::Size::small, 0.0})
                  .background.shape,
              GlassShape::rect(0));
    ImagePlaceholderTheme glass = theme;
    glass.usesGlassEffect = true;
    // With glass on, the fill is cleared.
    const KitIconLook glassy = imagePlaceholderLook(glass, {QStringLiteral("photo")});
    EXPECT_TRUE(glassy.background.backgroundColor.isClear());
    EXPECT_TRUE(glassy.background.usesGlassEffect);
}

TEST(AvatarLook, FallbackIsASymbolOnlyWithAFullStop) {
    // Exactly one of symbol and text is set for each fallback. The test is for the full stop
    // alone, so initials written as "J. R." are taken for a symbol name too.
    const struct {
        const char* fallback;
        bool symbol;
    } cases[] = {{"person.fill", true}, {"AL", false}, {"J. R.", true}, {"", false}};
    for (const auto& c : cases) {
        const AvatarLook look = avatarLook(AvatarTheme::standard(), {std::nullopt, QString::fromUtf8(c.fallback), 80});
        EXPECT_EQ(look.symbol.has_value(), c.symbol) << c.fallback;
        EXPECT_EQ(look.text.has_value(), !c.symbol) << c.fallback;
        EXPECT_EQ(look.side, 80);
    }
    EXPECT_EQ(avatarLook(AvatarTheme::bordered(), {std::nullopt, QStringLiteral("AL"), 40}).background.borderColor,
              SystemColors::gray().opacity(0.3));
    EXPECT_EQ(AvatarTheme::fromTheme(*kitTheme()).foregroundColor, ThemeColor(kitTertiaryText));
}

TEST(AspectRatioImage, RatiosFitTheOfferedSpaceAndLabelTheirSource) {
    using Ratio = AspectRatioImageModel::AspectRatio;
    EXPECT_DOUBLE_EQ(Ratio{Ratio::Kind::landscape16x9}.value(), 16.0 / 9.0);
    // The ratio is width over height, here 0.8. The width is the tighter side: 200 / 0.8 = 250,
    // which fits in 1000.
    EXPECT_EQ(aspectFitSize(Ratio{Ratio::Kind::portrait4x5}.value(), {200, 1000}), QSizeF(200, 250));
    // Here the height is the tighter side: the full width of 320 would need a height of 180, so
    // the width becomes 100 * 16 / 9, about 177.78.
    const QSizeF wide = aspectFitSize(Ratio{Ratio::Kind::landscape16x9}.value(), {320, 100});
    EXPECT_NEAR(wide.width(), 177.78, 0.01);
    EXPECT_EQ(wide.height(), 100);
    EXPECT_EQ(aspectFitSize(Ratio::custom(0.5).value(), {100, 500}), QSizeF(100, 200));
    // A ratio of zero has no fitting size; it yields the default invalid QSizeF instead of a
    // division by zero.
    EXPECT_EQ(aspectFitSize(0, {100, 100}), QSizeF());
    AspectRatioImageModel model;
    EXPECT_EQ(aspectRatioImageAccessibleName(model), QStringLiteral("Image placeholder"));
    // The name depends on the model alone, so an image name is enough to change it, whether or not
    // such a picture can be loaded.
    model.bundleImageName = QStringLiteral(":/missing.png");
    EXPECT_EQ(aspectRatioImageAccessibleName(model), QStringLiteral("Image"));
}

} // namespace
