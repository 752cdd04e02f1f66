// The themed wrappers' shared scale and look-ups, and the view-model
// signalling rule.
#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"

#include "PeloxComponents/tests/TestThemes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;

// Starts from a one-colour definition and replaces the three spacings, the corners and four text
// styles, so a test can state expected values as plain numbers. The font sizes 10, 11, 14 and 17
// all differ, which lets a font comparison tell the styles apart.
ThemePointer wrapperThemeWithSpacing(double small, double medium, double large, ThemeCornersValues corners) {
    ThemeDefinition definition = PeloxComponentsTests::oneColorDefinition(QStringLiteral("wrapper-test"), Qt::white);
    ThemeLayoutValues layout;
    layout.spacingSmall = small;
    layout.spacingMedium = medium;
    layout.spacingLarge = large;
    definition.layout = std::make_shared<const ValueThemeLayout>(layout);
    definition.corners = std::make_shared<const ValueThemeCorners>(corners);
    definition.typography.caption = ThemeFont::system(10);
    definition.typography.footnote = ThemeFont::system(11);
    definition.typography.body = ThemeFont::system(14);
    definition.typography.headline = ThemeFont::system(17);
    return BasicTheme::make(definition);
}

TEST(ThemedWrapper, SpacingStepsFollowTheThemeTheyAreResolvedAgainst) {
    const ResolvedTheme first(wrapperThemeWithSpacing(8, 12, 16, {4, 8, 12, 20}), ColorScheme::light);
    // No spacing value is shared with the first theme, so a step that returned a constant or read
    // the wrong theme would fail in one of the two columns.
    const ResolvedTheme second(wrapperThemeWithSpacing(3, 6, 30, {2, 5, 9, 20}), ColorScheme::dark);
    struct Case {
        SpacingStep step;
        double first;
        double second;
    };
    const Case cases[] = {
        {SpacingStep::none, 0, 0},
        {SpacingStep::small, 8, 3},
        {SpacingStep::medium, 12, 6},
        {SpacingStep::large, 16, 30},
    };
    // Both themes stay alive and are asked in turn for each step, so a result remembered from the
    // first theme would show up in the second check.
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.step));
        EXPECT_EQ(spacingStepValue(sample.step, first), sample.first);
        EXPECT_EQ(spacingStepValue(sample.step, second), sample.second);
    }
}

TEST(ThemedWrapper, ControlSizesPickCornersFontsAndPaddings) {
    const ResolvedTheme theme(wrapperThemeWithSpacing(8, 12, 16, {4, 8, 12, 20}), ColorScheme::light);
    struct Case {
        ControlSize size;
        double radius;
        FontRole title;
        FontRole sizeFont;
        FontRole icon;
        QMarginsF padding;
    };
    // The radii are the first three corner values of the theme above, so large takes 12 and not
    // 20. Paddings are fixed numbers because controlPadding() is given no theme. At the small size
    // the title font and the size font differ, footnote against caption; at medium and large they
    // agree.
    const Case cases[] = {
        {ControlSize::small, 4, FontRole::footnote, FontRole::caption, FontRole::caption, {12, 6, 12, 6}},
        {ControlSize::medium, 8, FontRole::body, FontRole::body, FontRole::footnote, {16, 10, 16, 10}},
        {ControlSize::large, 12, FontRole::headline, FontRole::headline, FontRole::body, {24, 14, 24, 14}},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.size));
        EXPECT_EQ(controlCornerRadius(sample.size, theme), sample.radius);
        // The four text styles have distinct sizes in this theme, so a swapped
        // mapping shows.
        EXPECT_EQ(controlTitleFont(sample.size, theme), theme.font(sample.title));
        EXPECT_EQ(sizeFont(sample.size, theme), theme.font(sample.sizeFont));
        EXPECT_EQ(controlIconFont(sample.size, theme), theme.font(sample.icon));
        EXPECT_EQ(controlPadding(sample.size), sample.padding);
    }
}

// Exposes the two ways a view model writes its state: assign() compares and signals only on a
// difference, while changeInPlace() runs a function on the state and signals without comparing.
class CountingViewModel : public ThemedViewModel {
public:
    int count = 0;
    void setCount(int value) { assign(count, value); }
    void increment() {
        changeInPlace([this] { ++count; });
    }
    void touch() {
        changeInPlace([] {});
    }
};

TEST(ThemedWrapper, EqualWritesAreSilentAndInPlaceChangesSignalOnce) {
    CountingViewModel model;
    QSignalSpy changes(&model, &KitViewModel::changed);
    // The count starts at 0, so this writes the value already there and must stay silent.
    model.setCount(0);
    EXPECT_EQ(changes.count(), 0);
    model.setCount(2);
    EXPECT_EQ(changes.count(), 1);
    // Goes from 2 to 3 through a function that edits the field directly, giving one signal for the
    // whole operation.
    model.increment();
    EXPECT_EQ(model.count, 3);
    EXPECT_EQ(changes.count(), 2);
    // An in-place operation signals every time, even when nothing moved.
    model.touch();
    EXPECT_EQ(changes.count(), 3);
}

} // namespace
