// Selectable chips and their group, tag chips and the rating control.
#include "KitTestSupport.h"

#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Kit/Chips/RatingControl.h"
#include "PeloxComponents/Kit/Chips/SelectableChip.h"
#include "PeloxComponents/Kit/Chips/TagChip.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include "testing/WaitUntil.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;
using Rating = RatingControlModel::Rating;

// The selection flips in both directions, and the action runs once for one toggle. The second chip
// has no action and starts selected: toggling must work without one.
TEST(SelectableChip, ATogglesFlipsTheSelectionThenRunsTheAction) {
    auto runs = std::make_shared<int>(0);
    auto gate = std::make_shared<Gate>();
    // Opened first, so the action does not stay running after the toggle.
    gate->open();
    SelectableChipViewModel viewModel({QStringLiteral("Calls")}, false, gatedAction(gate, runs));
    viewModel.toggle();
    EXPECT_TRUE(viewModel.isSelected());
    EXPECT_EQ(*runs, 1);
    SelectableChipViewModel bare({QStringLiteral("Puts")}, true);
    bare.toggle();
    EXPECT_FALSE(bare.isSelected());
}

// The selection changes at once with the click, and only the drawing lags behind: isSelected is
// already true while the fade still runs. Code that reads the selection need not wait for the
// animation.
TEST(SelectableChip, AClickFadesToTheNewLookWithTheThemesAnimation) {
    QWidget window;
    SelectableChipTheme quick = SelectableChipTheme::standard();
    // Long enough to be seen running just after the click, short enough for the wait below to end
    // soon.
    quick.animation = ThemeAnimation::easeInOut(0.05);
    auto* chip = new SelectableChip(new SelectableChipViewModel({QStringLiteral("Calls")}, false, {}, &window), quick,
                                    &window);
    window.show();
    EXPECT_FALSE(chip->isFadingLooks());
    QTest::mouseClick(chip, Qt::LeftButton);
    EXPECT_TRUE(chip->viewModel()->isSelected());
    EXPECT_TRUE(chip->isFadingLooks());
    EXPECT_TRUE(Testing::waitUntil([&] { return !chip->isFadingLooks(); }));
}

// The two looks exclude each other: selected has a fill and no border colour at all, unselected
// has a clear fill and the input border. The same view model is switched between them, so nothing
// of the filled look may remain.
TEST(SelectableChip, IsFilledWhileSelectedAndOutlinedWhileNot) {
    const SelectableChipTheme theme = SelectableChipTheme::fromTheme(*kitTheme());
    SelectableChipViewModel viewModel({QStringLiteral("Calls"), QStringLiteral("star.fill")}, true);
    KitLabelLook look = selectableChipLook(theme, viewModel);
    EXPECT_EQ(look.background.backgroundColor, ThemeColor(kitButtonFill));
    EXPECT_FALSE(look.background.borderColor.has_value());
    EXPECT_EQ(look.foreground, ThemeColor(kitOnButton));
    viewModel.setSelected(false);
    look = selectableChipLook(theme, viewModel);
    EXPECT_TRUE(look.background.backgroundColor.isClear());
    EXPECT_EQ(look.background.borderColor, ThemeColor(kitInputBorder));
    EXPECT_FALSE(look.background.usesGlassEffect);
    EXPECT_EQ(look.height, 36);
}

// The caller owns the set and the group reaches it only through the getter and setter. A click
// adds or removes one identifier and passes on the whole new set, including identifiers that have
// no chip.
TEST(SelectableChipGroup, AClickTogglesExactlyItsIdentifierInTheBoundSet) {
    EXPECT_EQ(toggledSelection({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("a")), QSet<QString>{QStringLiteral("b")});
    EXPECT_EQ(toggledSelection({}, QStringLiteral("a")), QSet<QString>{QStringLiteral("a")});

    // "gone" matches no chip. It must survive both clicks: the set goes from puts, gone to calls,
    // puts, gone and then to calls, gone.
    QSet<QString> selection{QStringLiteral("puts"), QStringLiteral("gone")};
    SelectableChipGroup group({{QStringLiteral("calls"), QStringLiteral("Calls"), std::nullopt},
                               {QStringLiteral("puts"), QStringLiteral("Puts"), QStringLiteral("star.fill")}},
                              {[&] { return selection; }, [&](QSet<QString> next) { selection = std::move(next); }});
    group.resize(400, 60);
    group.show();
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(group.chips().size(), 2);
    EXPECT_FALSE(group.chips()[0]->viewModel()->isSelected());
    EXPECT_TRUE(group.chips()[1]->viewModel()->isSelected());
    QTest::mouseClick(group.chips()[0], Qt::LeftButton);
    EXPECT_EQ(selection, (QSet<QString>{QStringLiteral("calls"), QStringLiteral("puts"), QStringLiteral("gone")}));
    // The group rebuilds its chips from the set once the click has returned.
    ASSERT_TRUE(Testing::waitUntil([&] {
        // The list is fetched anew on each try, because the rebuild replaces the chips and
        // pointers kept from before the click may no longer be valid.
        const auto chips = group.chips();
        return chips.size() == 2 && chips[0]->viewModel()->isSelected();
    }));
    QTest::mouseClick(group.chips()[1], Qt::LeftButton);
    EXPECT_EQ(selection, (QSet<QString>{QStringLiteral("calls"), QStringLiteral("gone")}));
}

// The tint plays a different part in each style: text over its own 0.15 wash when tinted, border
// with a clear fill when outlined, and solid fill when filled. Only the filled style puts text on
// the full tint, so it is the one that needs the contrast check.
TEST(TagChipLook, ColoursFollowTheStyleAndAFilledChipsTextReadsOnItsFill) {
    const TagChipTheme derived = TagChipTheme::fromTheme(*kitTheme());
    using Style = TagChipModel::Style;
    const KitLabelLook tinted = tagChipLook(derived, {QStringLiteral("SPY"), std::nullopt, Style::tinted});
    EXPECT_EQ(tinted.foreground, ThemeColor(kitBrand));
    EXPECT_EQ(tinted.background.backgroundColor, ThemeColor(kitBrand).opacity(0.15));
    const KitLabelLook outlined = tagChipLook(derived, {QStringLiteral("SPY"), std::nullopt, Style::outlined});
    EXPECT_TRUE(outlined.background.backgroundColor.isClear());
    EXPECT_EQ(outlined.background.borderColor, ThemeColor(kitBrand));

    struct Case {
        const char* name;
        QColor tint;
        QColor background;
    };
    // The standard preset's faint gray on blue, a theme's light surface on a
    // dark brand, and a light surface on a light tint.
    const Case cases[] = {
        {"preset", SystemColors::blue().light(), SystemColors::gray().opacity(0.12).light()},
        {"dark brand", QColor(20, 40, 120), QColor(245, 245, 250)},
        {"light tint", QColor(250, 220, 90), QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        // Only the two colours under test are replaced. For a filled chip the tint is the fill and
        // backgroundColor is the wished-for text colour, which may have to give way: in the "light
        // tint" row, white on pale yellow would be too faint.
        TagChipTheme theme = derived;
        theme.tintColor = c.tint;
        theme.backgroundColor = c.background;
        const KitLabelLook filled = tagChipLook(theme, {QStringLiteral("SPY"), std::nullopt, Style::filled});
        EXPECT_GE(contrastBetween(filled.foreground.light(), c.tint), textContrastRatio) << c.name;
    }
    // A colour that already reads is kept.
    EXPECT_EQ(readableInk(QColor(245, 245, 250), QColor(20, 40, 120)), QColor(245, 245, 250));
}

// Without a tap action the chip lets mouse events through to whatever lies beneath it, so a plain
// label does not swallow clicks. Setting an action later must clear that attribute on the existing
// widget, after which both clicks count.
TEST(TagChip, ReactsToClicksOnlyWithATapAction) {
    auto runs = std::make_shared<int>(0);
    auto gate = std::make_shared<Gate>();
    gate->open();
    QWidget window;
    auto* viewModel = new TagChipViewModel({QStringLiteral("SPY")}, {}, &window);
    auto* chip = new TagChip(viewModel, std::nullopt, &window);
    window.show();
    EXPECT_TRUE(chip->testAttribute(Qt::WA_TransparentForMouseEvents));
    viewModel->setOnTap(gatedAction(gate, runs));
    EXPECT_FALSE(chip->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseClick(chip, Qt::LeftButton);
    QTest::mouseClick(chip, Qt::LeftButton);
    EXPECT_EQ(*runs, 2);
}

// Clicking the current rating clears it, and clicking the other thumb switches straight over
// without passing through none. The table covers all six pairs of current and clicked rating.
TEST(RatingControl, ClicksMoveThroughTheThreeRatingsAndReportEachChange) {
    struct Case {
        Rating current;
        Rating clicked;
        Rating expected;
    };
    const Case cases[] = {
        {Rating::none, Rating::thumbsUp, Rating::thumbsUp},       {Rating::none, Rating::thumbsDown, Rating::thumbsDown},
        {Rating::thumbsUp, Rating::thumbsUp, Rating::none},       {Rating::thumbsUp, Rating::thumbsDown, Rating::thumbsDown},
        {Rating::thumbsDown, Rating::thumbsUp, Rating::thumbsUp}, {Rating::thumbsDown, Rating::thumbsDown, Rating::none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ratingAfterClick(c.current, c.clicked), c.expected);
    }

    // Up, up again and down must be reported as thumbsUp, none, thumbsDown: one report for each
    // click, carrying the new rating and not the thumb that was clicked.
    QList<Rating> reported;
    QWidget window;
    auto* viewModel = new RatingControlViewModel({}, [&](Rating rating) { reported.append(rating); }, &window);
    auto* control = new RatingControl(viewModel, std::nullopt, &window);
    window.show();
    QTest::mouseClick(control->thumbsUp(), Qt::LeftButton);
    QTest::mouseClick(control->thumbsUp(), Qt::LeftButton);
    QTest::mouseClick(control->thumbsDown(), Qt::LeftButton);
    EXPECT_EQ(reported, (QList<Rating>{Rating::thumbsUp, Rating::none, Rating::thumbsDown}));
    viewModel->setModel({Rating::thumbsUp});
    // Setting the model from code reports nothing, so the count stays at 3. A caller can therefore
    // write a stored rating back without setting off its own handler.
    EXPECT_EQ(reported.size(), 3);
}

// The second argument is the current rating and the third is the thumb being drawn, so the same
// rating gives one filled and one plain look. The filled thumb takes the primary background colour
// as its ink, to stand out on the brand fill.
TEST(RatingThumbLook, FillsOnlyTheCurrentThumb) {
    const RatingControlTheme theme = RatingControlTheme::fromTheme(*kitTheme());
    const KitLabelLook up = ratingThumbLook(theme, Rating::thumbsUp, Rating::thumbsUp);
    const KitLabelLook down = ratingThumbLook(theme, Rating::thumbsUp, Rating::thumbsDown);
    EXPECT_EQ(up.background.backgroundColor, ThemeColor(kitBrand));
    EXPECT_EQ(up.foreground, ThemeColor(kitPrimaryBackground));
    EXPECT_EQ(down.background.backgroundColor, ThemeColor(kitSecondaryBackground));
    EXPECT_EQ(down.foreground, ThemeColor(kitPrimaryText));
    EXPECT_EQ(up.padding.leading, 20);
    EXPECT_EQ(*up.height, 40);
}

} // namespace
