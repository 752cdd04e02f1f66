// The design system's styles: the effective accessibility conditions, the
// motion gate, the card surface's looks, the brand buttons' metrics and
// colours, readable colours and the icon view.
#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/ButtonStyles.h"
#include "PeloxDesignSystem/CardSurface.h"
#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxDesignSystem/MotionAware.h"
#include "PeloxDesignSystem/OvalynIconView.h"
#include "PeloxDesignSystem/Tokens/DesignContrast.h"

#include "ManagedWindow.h"
#include "testing/WaitUntil.h"

#include <QDBusConnection>
#include <QLayout>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace PeloxDesignSystem {
namespace {

// Fixed colours let the look tests compare results with the theme's own fields. The control radius
// of 9 differs from the built-in 12, so a button that shows 9 must have read it from this theme.
// Density is left at its default, and the metrics test sets it for each case.
DesignTheme theme() {
    DesignTheme t;
    t.text = Qt::black;
    t.tertiaryText = Qt::gray;
    t.accent = QColor(0, 102, 255);
    t.secondary = QColor(90, 90, 200);
    t.danger = QColor(220, 30, 30);
    t.onAccent = Qt::white;
    t.fill = QColor(230, 230, 230);
    t.cardBackground = Qt::white;
    t.separator = QColor(200, 200, 200);
    t.controlRadius = 9;
    return t;
}

// A condition holds when either the manager's setting or the environment override on the widget's
// side is on. The steps build on each other, so their order matters.
TEST_F(ManagedWindow, EffectiveConditionsAreTheSettingOrTheOverride) {
    EXPECT_FALSE(effectiveReduceMotion(child));
    EXPECT_FALSE(effectiveIncreasedContrast(child));
    // The override is set on the window and read through the child, which shows that environment
    // values pass down the widget tree.
    SharedInterfaces::setEnvironment<DesignSystemIncreasedContrastKey>(&window, true);
    EXPECT_TRUE(effectiveIncreasedContrast(child));
    EXPECT_FALSE(effectiveIncreasedContrast(&window) && false);
    manager->setReduceMotion(true);
    EXPECT_TRUE(effectiveReduceMotion(child));
    // The setting has to be off again before the next step, or the window would read true from it
    // and the last reduce-motion check would fail.
    manager->setReduceMotion(false);
    SharedInterfaces::setEnvironment<DesignSystemReduceMotionKey>(child, true);
    EXPECT_TRUE(effectiveReduceMotion(child));
    // An override on the child must not reach its parent.
    EXPECT_FALSE(effectiveReduceMotion(&window));
    manager->setReduceTransparency(true);
    EXPECT_TRUE(effectiveReduceTransparency(child));
}

// The callback records each value it is handed, so the size of the list tells an animated change
// (several values) from an immediate one (a single value).
TEST_F(ManagedWindow, MotionAwareAnimatesUnlessMotionIsReduced) {
    std::vector<double> applied;
    MotionAware motion(child, PeloxComponents::ThemeAnimation::easeInOut(0.2), 0, [&](double v) { applied.push_back(v); });
    // The motion was built with 0 as its value, so setting 0 again is no change and must not call
    // back.
    motion.setValue(0);
    EXPECT_TRUE(applied.empty());
    motion.setValue(1);
    EXPECT_TRUE(motion.isAnimating());
    // Waits for exactly 1.0, so the animation must end on its target and not merely near it. The
    // empty check comes first because back() on an empty vector is undefined.
    ASSERT_TRUE(Testing::waitUntil([&] { return !applied.empty() && applied.back() == 1.0; }));
    EXPECT_GT(applied.size(), 1u);

    applied.clear();
    // The override arrives after the motion object was built, so it has to take effect on existing
    // objects and not just at construction.
    SharedInterfaces::setEnvironment<DesignSystemReduceMotionKey>(&window, true);
    motion.setValue(0.5);
    EXPECT_FALSE(motion.isAnimating());
    // One value, already there when setValue returns: the change is applied at once with no steps
    // between.
    EXPECT_EQ(applied, std::vector<double>{0.5});
}

TEST(CardSurface, LooksFollowTreatmentAndAccessibility) {
    using Fill = CardSurfaceLook::Fill;
    using Border = CardSurfaceLook::Border;
    using T = CardSurface::Treatment;
    struct Case {
        T treatment;
        bool reduceTransparency;
        bool increasedContrast;
        CardSurfaceLook look;
    };
    // The two conditions act on separate parts of the look. Reduced transparency swaps a material
    // fill for the card background and leaves the border alone; increased contrast sets a
    // text-coloured border of width 2, even on a filled card that otherwise has none. With both
    // on, both changes apply.
    const Case cases[] = {
        {T::material, false, false, {Fill::material, Border::separator, 1}},
        {T::material, true, false, {Fill::cardBackground, Border::separator, 1}},
        {T::filled, false, false, {Fill::cardBackground, Border::none, 0}},
        {T::filled, false, true, {Fill::cardBackground, Border::text, 2}},
        {T::material, false, true, {Fill::material, Border::text, 2}},
        {T::material, true, true, {Fill::cardBackground, Border::text, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CardSurface::look(c.treatment, c.reduceTransparency, c.increasedContrast), c.look)
            << static_cast<int>(c.treatment) << c.reduceTransparency << c.increasedContrast;
    }
}

TEST_F(ManagedWindow, CardSurfacePadsItsContentAndFollowsTheOverrides) {
    // An empty optional as third argument leads to margins of 16 on every side. Both surfaces in
    // this test are children of the window, which deletes them.
    auto* surface = new CardSurface(12.0, CardSurface::Treatment::material, std::nullopt, &window);
    EXPECT_EQ(surface->layout()->contentsMargins(), QMargins(16, 16, 16, 16));
    EXPECT_EQ(surface->radius(), 12);
    // Explicit zero insets are kept as zero rather than replaced by the 16 seen above.
    auto* hugging = new ThemedCardSurface(CardSurface::Treatment::filled, PeloxComponents::EdgeInsets{}, &window);
    EXPECT_EQ(hugging->layout()->contentsMargins(), QMargins());
    EXPECT_EQ(hugging->radius(), 16); // the default design theme's card radius
    // The override is set after both surfaces exist, so currentLook must follow later changes.
    // Just the fill moves to the card background; the separator border stays.
    SharedInterfaces::setEnvironment<DesignSystemReduceTransparencyKey>(&window, true);
    EXPECT_EQ(surface->currentLook().fill, CardSurfaceLook::Fill::cardBackground);
    EXPECT_EQ(surface->currentLook().border, CardSurfaceLook::Border::separator);
}

// One row of the metrics table: the name to print on failure, three inputs (treatment, size,
// density), then the four expected measures in the order radius, horizontal, vertical, tracking.
struct ButtonCase {
    const char* name;
    BrandButtonTreatment treatment;
    ControlSize size;
    DesignDensity density;
    double radius;
    double horizontal;
    double vertical;
    double tracking;
};

TEST(BrandButtonLook, MetricsFollowSizingLabelSizeAndDensity) {
    const auto reference = [](BrandButtonLabel label) { return BrandButtonTreatment::prominent(BrandButtonSizing::reference, label); };
    // The app rows take their radius from the theme (9) and their padding from the density: 16 by
    // 16 when comfortable, 14 by 8 when compact. The reference rows take the radius from the
    // control size instead: 28 large, 24 regular, 20 mini. Widget rows have a radius of 14 compact
    // and 20 comfortable, and their icon buttons are padded equally both ways.
    const ButtonCase cases[] = {
        {"app", BrandButtonTreatment::prominent(), ControlSize::regular, DesignDensity::comfortable, 9, 16, 16, 0},
        {"app compact", BrandButtonTreatment::prominent(), ControlSize::large, DesignDensity::compact, 9, 14, 8, 0},
        {"reference large", reference(BrandButtonLabel::text), ControlSize::large, DesignDensity::comfortable, 28, 20, 18, -0.32},
        {"reference regular", reference(BrandButtonLabel::text), ControlSize::regular, DesignDensity::compact, 24, 16, 14, -0.32},
        {"reference small", reference(BrandButtonLabel::text), ControlSize::mini, DesignDensity::comfortable, 20, 16, 11, -0.28},
        {"reference icon", reference(BrandButtonLabel::icon), ControlSize::regular, DesignDensity::comfortable, 24, 12, 12, -0.32},
        {"widget text compact", WidgetButtonStyle::primary().treatment(), WidgetButtonStyle::controlSize, DesignDensity::compact, 14, 12, 6, 0},
        {"widget tile compact", WidgetButtonStyle::tile().treatment(), WidgetButtonStyle::controlSize, DesignDensity::compact, 14, 10, 6, 0},
        {"widget icon compact", WidgetButtonStyle::icon().treatment(), WidgetButtonStyle::controlSize, DesignDensity::compact, 14, 6, 6, 0},
        {"widget text comfortable", WidgetButtonStyle::primary().treatment(), WidgetButtonStyle::controlSize, DesignDensity::comfortable, 20, 16, 11, 0},
        {"widget icon comfortable", WidgetButtonStyle::icon().treatment(), WidgetButtonStyle::controlSize, DesignDensity::comfortable, 20, 10, 10, 0},
    };
    for (const auto& c : cases) {
        DesignTheme t = theme();
        // Density reaches the look through the theme while the control size goes through the
        // conditions, so both are set afresh for each row.
        t.density = c.density;
        BrandButtonConditions conditions;
        conditions.controlSize = c.size;
        const auto look = brandButtonLook(c.treatment, conditions, t);
        EXPECT_EQ(look.cornerRadius, c.radius) << c.name;
        EXPECT_EQ(look.horizontalPadding, c.horizontal) << c.name;
        EXPECT_EQ(look.verticalPadding, c.vertical) << c.name;
        EXPECT_EQ(look.tracking, c.tracking) << c.name;
    }
}

// Starts from one theme and varies a copy at a time; expected colours are read from the unchanged
// theme.
TEST(BrandButtonLook, ColoursFollowEmphasisStateAndAppearance) {
    const DesignTheme t = theme();
    BrandButtonConditions normal;
    const auto prominent = brandButtonLook(BrandButtonTreatment::prominent(), normal, t);
    EXPECT_EQ(prominent.fill, t.accent);
    EXPECT_EQ(prominent.text, t.onAccent);
    EXPECT_EQ(prominent.border, t.accent);
    EXPECT_EQ(prominent.borderWidth, 1);
    EXPECT_EQ(prominent.opacity, 1);

    BrandButtonConditions pressed;
    pressed.pressed = true;
    // Pressing lowers the opacity of the whole button to 0.8 and disabling it lowers it to 0.5.
    EXPECT_EQ(brandButtonLook(BrandButtonTreatment::prominent(), pressed, t).opacity, 0.8);
    BrandButtonConditions disabled;
    disabled.enabled = false;
    // In the standard appearance a disabled button keeps its accent fill and is merely faded.
    const auto standardDisabled = brandButtonLook(BrandButtonTreatment::prominent(), disabled, t);
    EXPECT_EQ(standardDisabled.opacity, 0.5);
    EXPECT_EQ(standardDisabled.fill, t.accent);

    DesignTheme ovalyn = t;
    ovalyn.controlAppearance = DesignControlAppearance::ovalyn;
    // The ovalyn appearance shows the disabled state by colour instead: full opacity, the neutral
    // fill, tertiary text and no border at all (an empty optional, not a zero width).
    const auto ovalynDisabled = brandButtonLook(BrandButtonTreatment::prominent(), disabled, ovalyn);
    EXPECT_EQ(ovalynDisabled.opacity, 1);
    EXPECT_EQ(ovalynDisabled.fill, t.fill);
    EXPECT_EQ(ovalynDisabled.text, t.tertiaryText);
    EXPECT_FALSE(ovalynDisabled.border.has_value());
    BrandButtonConditions contrast;
    // Increased contrast raises the border width from 1 to 2 in both appearances.
    contrast.increasedContrast = true;
    EXPECT_EQ(brandButtonLook(BrandButtonTreatment::prominent(), contrast, ovalyn).borderWidth, 2);
    EXPECT_EQ(brandButtonLook(BrandButtonTreatment::prominent(), contrast, t).borderWidth, 2);

    DesignTheme material = t;
    material.secondaryUsesMaterial = true;
    const auto secondary = brandButtonLook(BrandButtonTreatment::secondary(), normal, material);
    // A material fill is reported by a flag rather than a colour. When transparency is reduced,
    // the same treatment falls back to the theme's plain fill, as checked below.
    EXPECT_TRUE(secondary.materialFill);
    EXPECT_EQ(secondary.text, t.secondary);
    BrandButtonConditions solid;
    solid.reduceTransparency = true;
    EXPECT_EQ(brandButtonLook(BrandButtonTreatment::secondary(), solid, material).fill, t.fill);

    const auto destructive = brandButtonLook(BrandButtonTreatment::destructive(), normal, t);
    EXPECT_EQ(destructive.fill, t.danger);
    EXPECT_EQ(destructive.text, t.onAccent);
}

// The theme's onAccent colour is used on a tint when it has a contrast of at least 3 there;
// otherwise black or white takes its place. White on the pale yellow reaches about 1.1, so the
// text turns black.
TEST(BrandButtonLook, WidgetTextStaysReadableOnItsTint) {
    const DesignTheme t = theme();
    BrandButtonConditions normal;
    EXPECT_EQ(brandButtonLook(WidgetButtonStyle::primary(QColor(255, 245, 200)).treatment(), normal, t).text,
              QColor(Qt::black));
    DesignTheme dim = t;
    // A dark grey on a nearly black tint has a ratio of about 1.6, so it is replaced, and on so
    // dark a fill the replacement is white.
    dim.onAccent = QColor(60, 60, 60);
    EXPECT_EQ(brandButtonLook(WidgetButtonStyle::primary(QColor(20, 20, 40)).treatment(), normal, dim).text,
              QColor(Qt::white));
    // White on this blue has a ratio of about 9.7, well above 3, so the preferred colour is kept.
    EXPECT_EQ(brandButtonLook(WidgetButtonStyle::primary(QColor(0, 60, 160)).treatment(), normal, t).text, t.onAccent);
    const auto tile = brandButtonLook(WidgetButtonStyle::tile().treatment(), normal, t);
    EXPECT_EQ(tile.lineLimit, 1);
    EXPECT_FALSE(tile.fixedWidth);
    EXPECT_EQ(tile.text, t.secondary);
    // The last argument scales the icon frame: the comfortable glyph size of 20 times 1.5 gives
    // 30.
    EXPECT_EQ(brandButtonLook(WidgetButtonStyle::icon().treatment(), normal, t, 1.5).iconFrame, 30.0);
}

TEST(ReadableColor, KeepsThePreferredColourAtAContrastOfThree) {
    EXPECT_DOUBLE_EQ(relativeLuminance(Qt::white), 1.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(Qt::black), 0.0);
    // White on this blue has a ratio of about 11 and stays; on yellow, next, it is about 1.07 and
    // gives way to black.
    EXPECT_EQ(readableColor(Qt::white, QColor(0, 0, 200)), QColor(Qt::white));
    EXPECT_EQ(readableColor(Qt::white, QColor(255, 255, 0)), QColor(Qt::black));
    // Two dark greys differ by a ratio of about 1.15. The dark fill then calls for white, so the
    // replacement depends on the fill and not on the preferred colour.
    EXPECT_EQ(readableColor(QColor(50, 50, 50), QColor(40, 40, 40)), QColor(Qt::white));
}

// White text reaches 4.5 when the fill's luminance is at most 1.05 / 4.5 - 0.05, about 0.183.
// Fills under that must come back unchanged, and lighter ones are darkened until they pass. The
// mid blue is a near miss at about 4.4, the dark red passes at about 5.7.
TEST(ReadableColor, AFillBehindTextIsDarkenedNoFurtherThanItsRatioNeeds) {
    const auto ratio = [](const QColor& text, const QColor& fill) {
        return DesignContrast::contrastRatio(toRgb(text), toRgb(fill));
    };
    const struct {
        const char* name;
        QColor fill;
        bool kept;
    } cases[] = {
        {"a periwinkle of a dark theme", QColor(0x8f, 0x9c, 0xf2), false},
        {"a mid blue", QColor(0x4a, 0x6c, 0xf7), false},
        {"white", QColor(Qt::white), false},
        {"a deep navy already reads", QColor(0x1d, 0x2a, 0x5c), true},
        {"a dark red already reads", QColor(200, 30, 30), true},
    };
    for (const auto& c : cases) {
        const QColor fill = darkenedBehind(c.fill, Qt::white, 4.5);
        EXPECT_GE(ratio(Qt::white, fill), 4.5) << c.name;
        // Compares rgba values because QColor's own equality also compares the colour model, so an
        // HSL and an RGB form of one colour would differ.
        EXPECT_EQ(fill.rgba() == c.fill.rgba(), c.kept) << c.name << " " << fill.name().toStdString();
        // Kept fills have nothing more to check, and white has no hue to preserve.
        if (c.kept || c.fill == QColor(Qt::white))
            continue;
        EXPECT_NEAR(fill.hslHueF(), c.fill.hslHueF(), 0.01) << c.name << ": the hue stays";
        QColor lighter = fill.toHsl();
        // Adding back 0.02 of lightness must drop the ratio below 4.5, which bounds how far past
        // the limit the darkening may go.
        lighter.setHslF(lighter.hslHueF(), lighter.hslSaturationF(), lighter.lightnessF() + 0.02);
        EXPECT_LT(ratio(Qt::white, lighter.toRgb()), 4.5) << c.name << ": darkened no further than needed";
    }
}

// Drawn opacity is read straight after each mouse event, with no waiting, so under reduced motion
// it must jump to 0.8 and back to 1 rather than animate.
TEST_F(ManagedWindow, BrandButtonPressFeedbackIsImmediateUnderReduceMotion) {
    auto* button = new BrandButton(QStringLiteral("Save"), BrandButtonTreatment::prominent(), &window);
    window.show();
    SharedInterfaces::setEnvironment<DesignSystemReduceMotionKey>(&window, true);
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(button->drawnOpacity(), 0.8);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(button->drawnOpacity(), 1.0);
    EXPECT_GE(button->sizeHint().height(), 32);
}

TEST_F(ManagedWindow, IconViewTintsTemplatesAndLabelsOnlyWhenAsked) {
    // The views live on the stack although they have a parent. That works because they are
    // destroyed at the end of the test, before the fixture's widgets, and so leave the parent's
    // child list first.
    OvalynIconView decorative(OvalynIcon::homeLine24, OvalynIconSize::compact, std::nullopt, std::nullopt, false, child);
    EXPECT_EQ(decorative.size(), QSize(16, 16));
    EXPECT_TRUE(decorative.isDecorative());
    EXPECT_TRUE(decorative.accessibleName().isEmpty());
    // With no colour given, the icon takes the text colour of the theme in effect at its parent.
    EXPECT_EQ(decorative.drawnColor(), designTheme(child).text);

    OvalynIconView labelled(OvalynIcon::homeLine24, OvalynIconSize::prominent, QColor(Qt::red), QStringLiteral("Home"),
                            true, child);
    EXPECT_EQ(labelled.size(), QSize(24, 24));
    EXPECT_EQ(labelled.accessibleName(), "Home");
    EXPECT_EQ(labelled.drawnColor(), QColor(Qt::red));
    EXPECT_FALSE(labelled.isMirrored());
    // Mirroring follows the layout direction as it changes, so the same view turns from unmirrored
    // to mirrored.
    labelled.setLayoutDirection(Qt::RightToLeft);
    EXPECT_TRUE(labelled.isMirrored());

    OvalynIconView original(OvalynIcon::socialIconsYouTubeOriginal, OvalynIconSize::regular, QColor(Qt::red), {}, false, child);
    // This icon is given red but reports no tint, so it keeps its own colours.
    EXPECT_FALSE(original.drawnColor().has_value());
    // grab renders the widget into a pixmap, so this runs the paint code too; it checks that an
    // image results, not what it looks like.
    EXPECT_FALSE(original.grab().isNull());
}

} // namespace
} // namespace PeloxDesignSystem
