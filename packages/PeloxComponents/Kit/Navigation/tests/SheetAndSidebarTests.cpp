// The sheet and the sidebar: presets, derived themes, looks, the view
// models' change signalling and the widgets' layout, dimming and themes.
#include "NavigationTestSupport.h"

#include "PeloxComponents/Kit/Navigation/Sheet.h"
#include "PeloxComponents/Kit/Navigation/Sidebar.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace NavigationTests;
using namespace PeloxComponents::Kit;

// Covers the sheet and the sidebar in the same layers: preset models and themes, themes derived
// from the fixture, the look functions, the view models and the widgets. sheetLook and sidebarLook
// turn a theme, a model and the disabled flag into drawing values, and the widgets apply the same
// results as geometry and an opacity effect. View models emit changed() when a value really
// changes, and the widgets react to it directly, so these tests read geometry and effects without
// running the event loop. The shared preset view models are single objects for the whole process,
// so a test that alters one has to put it back.
TEST(SheetPresets, ModelsAndThemesHoldTheirValues) {
    using Detents = std::set<PresentationDetent>;
    const Detents both{PresentationDetent::medium, PresentationDetent::large};
    EXPECT_EQ(SheetModel::default_(), (SheetModel{true, both, std::nullopt}));
    EXPECT_EQ(SheetModel::fullHeight(), (SheetModel{false, Detents{PresentationDetent::large}, std::nullopt}));
    EXPECT_EQ(SheetModel::compact(), (SheetModel{true, Detents{PresentationDetent::medium}, std::nullopt}));
    // An empty detent set is kept as it is and not replaced by a default. What it means is settled
    // later, when the height is worked out.
    EXPECT_EQ(SheetModel::withoutHandle({}), (SheetModel{false, Detents{}, std::nullopt}));
    // The two models differ in the identifier alone, so this shows that the identifier takes part
    // in the comparison.
    EXPECT_NE(SheetModel::default_(), (SheetModel{true, both, QStringLiteral("sheet.trade")}));

    const SheetTheme standard = SheetTheme::default_();
    EXPECT_EQ(standard.cornerRadius, 12);
    EXPECT_EQ(standard.padding, EdgeInsets::all(0));
    EXPECT_EQ(standard.spacing, 0);
    EXPECT_EQ(QSizeF(standard.handleWidth, standard.handleHeight), QSizeF(40, 5));
    EXPECT_EQ(standard.handlePaddingTop, 8);
    EXPECT_EQ(standard.handlePaddingBottom, 16);
    EXPECT_EQ(standard.backgroundColor, ThemeColor::white());
    EXPECT_EQ(standard.foregroundColor, SystemColors::label());
    EXPECT_EQ(standard.handleColor, SystemColors::gray().opacity(0.5));
    EXPECT_EQ(standard.shadowColor, ThemeColor::black().opacity(0.1));
    EXPECT_EQ(standard.shadowRadius, 0);
    EXPECT_EQ(standard.shadowOffset, QSizeF(0, 0));
    EXPECT_EQ(standard.animation, ThemeAnimation::easeInOut(0.2));
    EXPECT_FALSE(standard.usesGlassEffect);

    const SheetTheme glass = SheetTheme::glass();
    EXPECT_TRUE(glass.usesGlassEffect);
    EXPECT_EQ(glass.backgroundColor, ThemeColor::clear());
    EXPECT_EQ(glass.handleColor, ThemeColor::white().opacity(0.6));
    const SheetTheme dark = SheetTheme::dark();
    EXPECT_EQ(dark.foregroundColor, ThemeColor::white());
    EXPECT_EQ(dark.handleColor, ThemeColor::white().opacity(0.3));
    EXPECT_FALSE(dark.usesGlassEffect);
}

// The fixture's small shadow has a radius above zero, and that is checked first: with a flat
// fixture shadow, the zero radius and offset in the derived theme would prove nothing. Only the
// colour is taken over.
TEST(SheetTheme, DerivesFromTheThemeAndNeverSpreadsTheShadow) {
    const ThemePointer theme = navigationTheme();
    const SheetTheme derived = SheetTheme::fromTheme(*theme);
    EXPECT_EQ(derived.cornerRadius, theme->corners()->large());
    EXPECT_EQ(derived.backgroundColor, ThemeColor(KitTests::kitSecondaryBackground));
    EXPECT_EQ(derived.foregroundColor, ThemeColor(KitTests::kitPrimaryText));
    EXPECT_EQ(derived.handleColor, ThemeColor(KitTests::kitTertiaryText));
    EXPECT_EQ(derived.shadowColor, theme->shadows()->small().color);
    EXPECT_GT(theme->shadows()->small().radius, 0) << "the fixture's small shadow spreads";
    EXPECT_EQ(derived.shadowRadius, 0);
    EXPECT_EQ(derived.shadowOffset, QSizeF(0, 0));
    EXPECT_EQ(derived.animation, theme->animations()->fast());
    // The glass flag comes from the theme's own setting, here a second fixture theme built with
    // glass switched on.
    EXPECT_TRUE(SheetTheme::fromTheme(*navigationTheme(QStringLiteral("glass"), true)).usesGlassEffect);
}

// The handle band is the sum of its top padding, height and bottom padding: 8 + 5 + 16 = 29.
// Without a handle the band vanishes altogether, paddings included, so the content starts at 0. A
// disabled sheet is drawn at 0.6.
TEST(SheetLook, HandleBandBackgroundAndDimming) {
    struct Case {
        SheetModel model;
        SheetTheme theme;
        bool disabled;
        double contentTop;
        bool glass;
        double opacity;
    };
    // Each case changes more than one input, yet the expected values stay separable: contentTop
    // follows the model, glass follows the theme and opacity follows the disabled flag.
    const Case cases[] = {{SheetModel::default_(), SheetTheme::default_(), false, 8 + 5 + 16, false, 1.0},
                          {SheetModel::fullHeight(), SheetTheme::default_(), false, 0, false, 1.0},
                          {SheetModel::compact(), SheetTheme::glass(), true, 29, true, 0.6}};
    for (const Case& sample : cases) {
        const SheetLook look = sheetLook(sample.theme, sample.model, sample.disabled);
        EXPECT_EQ(look.showsHandle, sample.model.showHandle);
        EXPECT_EQ(look.contentTop(), sample.contentTop);
        EXPECT_EQ(look.background.usesGlassEffect, sample.glass);
        EXPECT_EQ(look.opacity, sample.opacity);
        if (sample.glass) {
            EXPECT_EQ(look.background.backgroundColor, ThemeColor::clear());
            EXPECT_EQ(look.background.shadowRadius, 0) << "glass draws no shadow";
        }
    }
    // Medium is half of the available height, so 600 gives 300. With several detents the tallest
    // one wins, and an empty set counts as the full height, so a model without detents still
    // yields a usable sheet.
    EXPECT_EQ(sheetPresentedHeight({PresentationDetent::medium}, 600), 300);
    EXPECT_EQ(sheetPresentedHeight({PresentationDetent::medium, PresentationDetent::large}, 600), 600);
    EXPECT_EQ(sheetPresentedHeight({}, 600), 600);
}

// Counts changed() across repeated calls, starting from a view model that is not presented. The
// running totals are 1 after presenting twice, 2 after dismissing twice, 4 after two toggles and 5
// after disabling twice.
TEST(SheetViewModel, PresentDismissAndToggleSignalOnlyRealChanges) {
    SheetViewModel viewModel(SheetModel::compact());
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    viewModel.present();
    viewModel.present();
    EXPECT_EQ(changes.count(), 1) << "a second present() is silent";
    EXPECT_TRUE(viewModel.isPresented());
    viewModel.dismiss();
    viewModel.dismiss();
    EXPECT_EQ(changes.count(), 2);
    viewModel.toggle();
    viewModel.toggle();
    EXPECT_EQ(changes.count(), 4) << "every toggle changes the value";
    EXPECT_FALSE(viewModel.isPresented());
    viewModel.setDisabled(true);
    EXPECT_FALSE(viewModel.isEnabled());
    viewModel.setDisabled(true);
    EXPECT_EQ(changes.count(), 5);
}

// The preset accessors return the same object on each call, unlike the model and theme presets,
// which are values. State set through one pointer is therefore seen through the other.
TEST(SheetViewModel, EachSharedPresetIsOneObjectForEveryOwner) {
    SheetViewModel* first = SheetViewModel::default_();
    SheetViewModel* second = SheetViewModel::default_();
    ASSERT_EQ(first, second);
    EXPECT_EQ(first->model(), SheetModel::default_());
    EXPECT_FALSE(first->isPresented());
    EXPECT_FALSE(first->isDisabled());
    first->present();
    EXPECT_TRUE(second->isPresented());
    // Puts the shared object back to not presented. It outlives this test, and the check above
    // that it starts out dismissed would fail on a second run in the same process.
    first->dismiss();
    EXPECT_NE(SheetViewModel::fullHeight(), SheetViewModel::compact());
    EXPECT_EQ(SheetViewModel::fullHeight()->model(), SheetModel::fullHeight());
}

// Places two sheets over the same area, one with a handle and one without, so that the top of the
// content can be compared with the 29 and 0 worked out by the look.
TEST(SheetWidget, ContentStartsBelowTheHandleAndTheWholeSheetDims) {
    QWidget window;
    setTheme(&window, navigationTheme());
    window.resize(300, 400);
    auto* withHandle = new SheetViewModel(SheetModel::default_(), true, false, &window);
    auto* handleContent = new QLabel(QStringLiteral("content"));
    auto* sheet = new Sheet(withHandle, handleContent, std::nullopt, &window);
    sheet->setGeometry(0, 0, 300, 400);
    // The identifier of the model becomes the widget's object name. The other sheet has none and
    // falls back to "sheet".
    SheetModel identified = SheetModel::fullHeight();
    identified.accessibilityIdentifier = QStringLiteral("sheet.close");
    auto* bare = new Sheet(new SheetViewModel(identified, true, false, &window), new QLabel(QStringLiteral("x")),
                           SheetTheme::dark(), &window);
    bare->setGeometry(0, 0, 300, 400);
    window.show();
    EXPECT_EQ(handleContent->geometry().top(), 29);
    EXPECT_EQ(bare->content()->geometry().top(), 0) << "without a handle the content starts at the top";
    EXPECT_EQ(bare->objectName(), QStringLiteral("sheet.close"));
    EXPECT_EQ(sheet->objectName(), QStringLiteral("sheet"));

    withHandle->setDisabled(true);
    // Dimming is an opacity effect on the sheet itself, so the handle, background and content fade
    // together. It exists just while the sheet is disabled.
    auto* dimming = qobject_cast<QGraphicsOpacityEffect*>(sheet->graphicsEffect());
    ASSERT_NE(dimming, nullptr);
    EXPECT_DOUBLE_EQ(dimming->opacity(), 0.6);
    // The view model's disabled flag is not passed on as QWidget::setEnabled(false), so the
    // children keep working. Whoever needs the input blocked has to do that separately.
    EXPECT_TRUE(handleContent->isEnabled()) << "a dimmed sheet still takes input";
    // Taking the effect off a widget makes Qt delete it, so the dimming pointer must not be used
    // after this call.
    withHandle->setDisabled(false);
    EXPECT_EQ(sheet->graphicsEffect(), nullptr);
}

// A sheet without a theme argument works its theme out from the window and again whenever the
// window's theme changes. One that was given a theme keeps it. The window is never shown, so the
// update does not depend on painting or visibility.
TEST(SheetWidget, FollowsTheThemeUnlessGivenOne) {
    QWidget window;
    setTheme(&window, navigationTheme());
    // The content may be null: both sheets here are built without one.
    auto* followed = new Sheet(new SheetViewModel(SheetModel::default_(), false, false, &window), nullptr, std::nullopt,
                               &window);
    auto* fixed = new Sheet(new SheetViewModel(SheetModel::default_(), false, false, &window), nullptr,
                            SheetTheme::dark(), &window);
    EXPECT_EQ(followed->effective().backgroundColor, ThemeColor(KitTests::kitSecondaryBackground));
    setTheme(&window, navigationTheme(QStringLiteral("glass"), true));
    EXPECT_TRUE(followed->effective().usesGlassEffect);
    EXPECT_EQ(fixed->effective(), SheetTheme::dark());
}

// Compares the sidebar presets with literal values and the derived theme with the fixture's own
// layout and typography, so a change to the fixture's spacing does not break the test.
TEST(SidebarPresets, StandardGlassAndCompact) {
    const SidebarTheme standard = SidebarTheme::default_();
    EXPECT_EQ(standard.width, 280);
    EXPECT_EQ(standard.padding, EdgeInsets::all(16));
    EXPECT_EQ(standard.spacing, 12);
    EXPECT_EQ(standard.backgroundColor, ThemeColor::clear());
    EXPECT_EQ(standard.foregroundColor, SystemColors::label());
    EXPECT_EQ(standard.borderColor, ThemeColor::clear());
    // Just the point size is compared, which leaves the other attributes of the title font, such
    // as its weight, open.
    EXPECT_EQ(standard.titleFont.pointSize, ThemeFont::preferred(TextStyle::headline).pointSize);
    EXPECT_EQ(standard.shadowColor, ThemeColor::black().opacity(0.1));
    EXPECT_EQ(standard.shadowRadius, 0);
    EXPECT_EQ(standard.animation, ThemeAnimation::easeInOut(0.2));
    EXPECT_EQ(standard.pressScale, 1.0);
    EXPECT_FALSE(standard.usesGlassEffect);
    EXPECT_TRUE(SidebarTheme::glass().usesGlassEffect);
    EXPECT_EQ(SidebarTheme::compact().width, 220);

    const ThemePointer theme = navigationTheme();
    const SidebarTheme derived = SidebarTheme::fromTheme(*theme);
    EXPECT_EQ(derived.padding, EdgeInsets::all(theme->layout()->spacingMedium()));
    EXPECT_EQ(derived.spacing, theme->layout()->spacingMedium());
    EXPECT_EQ(derived.titleFont, theme->typography()->headline());
    EXPECT_EQ(derived.shadowRadius, 0);
    EXPECT_EQ(SidebarModel::default_(), (SidebarModel{}));
    // The title is an optional string, and an empty QString is a value where nullopt is none. Code
    // that asks whether there is a title must test the optional and not the string's length.
    EXPECT_NE((SidebarModel{QString(), std::nullopt}), (SidebarModel{})) << "an empty title is still a title";
}

// The border is left out by comparing the colour with ThemeColor::clear(), not by looking at its
// alpha. White at opacity 0 is just as invisible but is a different colour value, so it still
// yields a border.
TEST(SidebarLook, OnlyTheClearColourDrawsNoBorder) {
    struct Case {
        ThemeColor border;
        bool drawn;
    };
    const Case cases[] = {{ThemeColor::clear(), false},
                          {ThemeColor(QColor(150, 150, 160)), true},
                          // Transparent, but not the clear colour: still one point.
                          {ThemeColor::white().opacity(0), true}};
    for (const Case& sample : cases) {
        SidebarTheme theme = SidebarTheme::default_();
        theme.borderColor = sample.border;
        EXPECT_EQ(sidebarLook(theme, {}, false).background.borderColor.has_value(), sample.drawn);
    }
    // Black would be drawn on a plain sidebar, so its absence here is down to the glass flag.
    SidebarTheme glass = SidebarTheme::glass();
    glass.borderColor = ThemeColor::black();
    EXPECT_FALSE(sidebarLook(glass, {}, false).background.borderColor) << "glass draws no border";
    EXPECT_EQ(sidebarLook(SidebarTheme::default_(), {}, true).opacity, 0.6);
}

// A shadow counts as drawn if it has a radius or an offset. With both at zero the look swaps the
// theme's colour, black at 0.1, for the clear colour.
TEST(NavigationShadows, AShadowThatDoesNotSpreadDrawsNothing) {
    // Under a clear fill a zero shadow would paint the whole shape grey.
    EXPECT_EQ(sidebarLook(SidebarTheme::default_(), {}, false).background.shadowColor, ThemeColor::clear());
    EXPECT_EQ(sheetLook(SheetTheme::default_(), SheetModel::default_(), false).background.shadowColor,
              ThemeColor::clear());
    // Radius 4 with no offset is enough to bring the theme's shadow colour back.
    SidebarTheme spread = SidebarTheme::default_();
    spread.shadowRadius = 4;
    EXPECT_EQ(sidebarLook(spread, {}, false).background.shadowColor, ThemeColor::black().opacity(0.1));
    // The other half of the condition: the radius stays 0 and an offset of 2 downwards alone keeps
    // the shadow.
    SheetTheme offset = SheetTheme::default_();
    offset.shadowOffset = {0, 2};
    EXPECT_EQ(sheetLook(offset, SheetModel::default_(), false).background.shadowColor,
              ThemeColor::black().opacity(0.1));
}

// Puts a titled sidebar that follows the window's theme next to an untitled one with the compact
// theme, then checks width, the place of the content and dimming on the live widgets.
TEST(SidebarWidget, FixedWidthTitleAndDimming) {
    QWidget window;
    setTheme(&window, navigationTheme());
    window.resize(600, 400);
    auto* titled = SidebarViewModel::withTitle(QStringLiteral("Watchlists"), &window);
    auto* content = new QLabel(QStringLiteral("rows"));
    auto* sidebar = new Sidebar(titled, content, std::nullopt, &window);
    auto* untitledContent = new QLabel(QStringLiteral("rows"));
    auto* untitled = new Sidebar(new SidebarViewModel({}, false, &window), untitledContent, SidebarTheme::compact(),
                                 &window);
    // The width is read back from the widget, so it has to be settled by the constructor already.
    // The caller supplies only position and height; 280 and 220 come from the themes.
    sidebar->setGeometry(0, 0, sidebar->width(), 400);
    untitled->setGeometry(300, 0, untitled->width(), 400);
    window.show();
    EXPECT_EQ(sidebar->width(), 280);
    EXPECT_EQ(untitled->width(), 220);
    auto* title = sidebar->findChild<QLabel*>(QStringLiteral("sidebar.title"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->text(), QStringLiteral("Watchlists"));
    EXPECT_GT(content->geometry().top(), title->geometry().bottom());
    // The title label is also there in a sidebar without a title, but hidden. It is found by name
    // and dereferenced directly, so it must go on existing in that case.
    EXPECT_FALSE(untitled->findChild<QLabel*>(QStringLiteral("sidebar.title"))->isVisible());
    // The hidden title takes up neither its height nor the spacing of 12 that would follow it.
    // Otherwise the content would start lower than the padding of 16.
    EXPECT_EQ(untitledContent->geometry().top(), 16) << "without a title the content starts at the top padding";
    QSignalSpy changes(titled, &KitViewModel::changed);
    // The sidebar is enabled already, so writing the same value again must stay silent.
    titled->setDisabled(false);
    EXPECT_EQ(changes.count(), 0);
    titled->setDisabled(true);
    ASSERT_NE(qobject_cast<QGraphicsOpacityEffect*>(sidebar->graphicsEffect()), nullptr);
    EXPECT_DOUBLE_EQ(qobject_cast<QGraphicsOpacityEffect*>(sidebar->graphicsEffect())->opacity(), 0.6);
    // Two calls yield the same pointer, so this preset is a shared object like those of the sheet,
    // and it carries no title.
    EXPECT_EQ(SidebarViewModel::default_(), SidebarViewModel::default_());
    EXPECT_FALSE(SidebarViewModel::default_()->model().title);
}

} // namespace
