// The layout wrappers' projections: lazy-stack gaps and pinned sections, lazy
// grid items and tracks, the grid's per-axis gaps and alignment, the scroll
// view's look and the view that fits' choice, priority and readout.
#include "PeloxComponents/Kit/Themed/Containers/ThemedGrid.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedLazyGrids.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedLazyStacks.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedScrollView.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedViewThatFits.h"
#include "PeloxComponents/Kit/Themed/Containers/tests/ThemedTestThemes.h"
#include "PeloxComponents/Theme/CurrentTheme.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using ThemedWrapperTests::firstTheme;
using ThemedWrapperTests::secondTheme;

// Each spacing is resolved against two themes with different steps, so a gap that ignored the
// theme would fail in one column.
TEST(ThemedLazyStack, GapsFollowTheStepsOfEachThemeAndCustomStaysAsGiven) {
    const ResolvedTheme first = firstTheme();
    const ResolvedTheme second = secondTheme();
    struct Case {
        ThemedLazySpacing spacing;
        double first;
        double second;
    };
    // Custom values are expected back unchanged, with no lower limit for -7 and no upper limit for
    // 1e6.
    const Case cases[] = {
        {ThemedLazySpacing::none(), 0, 0},
        {ThemedLazySpacing::compact(), 8, 3},
        {ThemedLazySpacing::comfortable(), 12, 6},
        {ThemedLazySpacing::spacious(), 16, 30},
        {ThemedLazySpacing::custom(-7), -7, -7},
        {ThemedLazySpacing::custom(1e6), 1e6, 1e6},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.spacing.kind));
        EXPECT_EQ(themedLazySpacingValue(sample.spacing, first), sample.first);
        EXPECT_EQ(themedLazySpacingValue(sample.spacing, second), sample.second);
    }
    // Pinning headers must not pin footers as well; the two flags are separate.
    EXPECT_TRUE(ThemedLazyVStackTheme::pinnedHeaders().pinHeaders);
    EXPECT_FALSE(ThemedLazyVStackTheme::pinnedHeaders().pinFooters);
    EXPECT_EQ(ThemedLazyHStackTheme::topAligned().alignment, Qt::AlignTop);
    EXPECT_EQ(ThemedLazyVStackTheme::trailingAligned().alignment, Qt::AlignRight);
}

// Tests the offsets as plain arithmetic, in the same coordinates for section and visible range.
TEST(ThemedLazyStack, PinnedHeadersAndFootersStayWithinTheirSection) {
    // A section from 100 to 400 with a 30-long header and a 20-long footer.
    struct Case {
        double visibleStart;
        double header;
        double visibleEnd;
        double footer;
    };
    // The header results equal the visible start held between 100 and 370, where 370 is 400 less
    // the header's 30. The footer results equal the visible end less 20, held between 100 and 380:
    // an end of 350 gives 330, and an end of 50 gives 30, which is raised to 100.
    const Case cases[] = {
        {0, 100, 600, 380},     // the whole section in sight: both in place
        {150, 150, 350, 330},   // scrolled into the section: both pinned
        {390, 370, 300, 280},   // near the end: the header is pushed out with it
        {500, 370, 50, 100},    // past the section either way: clamped to it
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.visibleStart);
        EXPECT_EQ(pinnedHeaderOffset(100, 400, 30, sample.visibleStart), sample.header);
        EXPECT_EQ(pinnedFooterOffset(100, 400, 20, sample.visibleEnd), sample.footer);
    }
    // A header longer than its section stays at the section's start.
    EXPECT_EQ(pinnedHeaderOffset(100, 120, 30, 110), 100);
}

// Repeats the pinning with real widgets and a real scroll bar, where layout and scroll range come
// into play.
TEST(ThemedLazyStack, APinnedHeaderFollowsTheScrollWithinItsSection) {
    ThemedLazyVStack stack(ThemedLazyVStackTheme::pinnedHeaders());
    QList<QLabel*> headers;
    for (int section = 0; section < 2; ++section) {
        auto* header = new QLabel(QStringLiteral("Header"));
        // Fixed heights make the geometry independent of fonts: a header of 30 and ten rows of 40
        // make a section at least 430 long, well over the 200 of the view.
        header->setFixedHeight(30);
        headers.append(header);
        QList<QWidget*> rows;
        for (int row = 0; row < 10; ++row) {
            auto* label = new QLabel(QStringLiteral("Row"));
            label->setFixedHeight(40);
            rows.append(label);
        }
        stack.addSection(header, rows, nullptr);
    }
    stack.resize(240, 200);
    stack.show();
    // Lets the pending layout work run before scrolling. QScrollBar limits setValue() to its
    // range, so a range not yet updated would cut the values used below.
    QCoreApplication::processEvents();
    // Measures in the coordinates of the scrolled content and not of the viewport. A header pinned
    // to the top therefore reads as the scroll value, 150 for a scroll of 150, and not as 0.
    const auto top = [&stack](QWidget* header) { return header->mapTo(stack.widget(), QPoint()).y(); };
    EXPECT_EQ(top(headers[0]), 0);
    stack.verticalScrollBar()->setValue(150);
    EXPECT_EQ(top(headers[0]), 150);
    // Past the first section its header stays at the section's end; the
    // second header pins once its own section reaches the top.
    const QWidget* second = headers[1]->parentWidget();
    // Taken relative to the section's actual position, so the test does not depend on the gap. A
    // scroll of 80 into a section of at least 430 stays within the range of a view 200 high.
    stack.verticalScrollBar()->setValue(second->y() + 80);
    // The first section ends one gap above the second, and its header is 30 high, so the last
    // position inside it is the second section's start less the gap less 30.
    EXPECT_EQ(top(headers[0]), second->y() - stack.resolvedSpacing() - 30);
    EXPECT_EQ(top(headers[1]), second->y() + 80);
}

// Applies two themes in turn to one stack and reads the gap from the layout itself.
TEST(ThemedLazyStack, TheWidgetRespacesWhenTheThemeChanges) {
    ThemedLazyVStack stack(ThemedLazyVStackTheme::default_());
    stack.addView(new QLabel(QStringLiteral("one")));
    setTheme(&stack, ThemedWrapperTests::distinctTheme(QStringLiteral("s1"), 8, 12, 16, {4, 8, 12, 20}));
    EXPECT_EQ(stack.resolvedSpacing(), 12);
    // Fetched once and read again after the second theme, so the existing layout has to be
    // respaced in place.
    auto* run = stack.widget()->layout();
    EXPECT_EQ(run->spacing(), 12);
    setTheme(&stack, ThemedWrapperTests::distinctTheme(QStringLiteral("s2"), 3, 6, 30, {2, 5, 9, 20}));
    // The default stack follows the middle one of the three gap numbers: 12 out of 8, 12, 16
    // before, and now 6 out of 3, 6, 30.
    EXPECT_EQ(run->spacing(), 6);
}

// Covers the step from a layout description to grid items; how wide they become is left to the
// track test.
TEST(ThemedLazyGrid, LayoutsBecomeGridItems) {
    const auto fixedThree = themedLazyGridItems(ThemedLazyGridLayout::fixed(3), 16);
    // Asserted, not just expected, since the loop after it would pass without checking anything on
    // an empty list.
    ASSERT_EQ(fixedThree.size(), 3u);
    for (const ThemedGridItem& item : fixedThree) {
        EXPECT_EQ(item.size, ThemedGridItem::Size::flexible);
        EXPECT_EQ(item.minimum, 10);
        EXPECT_EQ(item.maximum, std::numeric_limits<double>::infinity());
        // The gap passed in is stored on each item; the alignment is left unset.
        EXPECT_EQ(item.spacing, 16.0);
        EXPECT_FALSE(item.alignment);
    }
    // A count of zero or below gives no items at all and is not raised to one.
    EXPECT_TRUE(themedLazyGridItems(ThemedLazyGridLayout::fixed(0), 16).empty());
    EXPECT_TRUE(themedLazyGridItems(ThemedLazyGridLayout::fixed(-2), 16).empty());
    const auto adaptive = themedLazyGridItems(ThemedLazyGridLayout::adaptive(100), 12);
    // An adaptive layout is a single item carrying its minimum. How many tracks it turns into
    // depends on the width and is settled later.
    ASSERT_EQ(adaptive.size(), 1u);
    EXPECT_EQ(adaptive[0].size, ThemedGridItem::Size::adaptive);
    EXPECT_EQ(adaptive[0].minimum, 100);
    ThemedGridItem own = ThemedGridItem::fixed(80);
    own.spacing = 3;
    // The item's own gap of 3 has to survive although 30 is passed in, so custom items come back
    // exactly as given.
    EXPECT_EQ(themedLazyGridItems(ThemedLazyGridLayout::custom({own}), 30), std::vector<ThemedGridItem>{own});
    EXPECT_EQ(ThemedLazyVGridTheme::default_().layout, ThemedLazyVGridTheme::twoColumns().layout);
}

// Compares complete track lists, so the number of tracks, their starts and their widths are all
// checked together.
TEST(ThemedLazyGrid, TracksShareTheWidthAfterFixedItemsAndGaps) {
    struct Case {
        const char* name;
        std::vector<ThemedGridItem> items;
        double available;
        double spacing;
        // Each expected track is written as its start and its width, with the last field left
        // empty.
        std::vector<ThemedGridTrack> tracks;
    };
    ThemedGridItem tightFixed = ThemedGridItem::fixed(50);
    // This gap belongs to the item and takes the place of the grid's 30: the next track starts at
    // 50 + 2 = 52 and gets the remaining 148 of 200.
    tightFixed.spacing = 2;
    // Three flexible items share 332 less two gaps of 16, so each gets 100 and the starts are 116
    // apart. For the adaptive item, four tracks of 100 with three gaps of 10 need 430 and a fifth
    // would need 540, so 450 holds four; the 420 left without the gaps gives each 105.
    const Case cases[] = {
        {"three flexible, spacious gaps", themedLazyGridItems(ThemedLazyGridLayout::fixed(3), 16), 332, 16,
         {{0, 100, {}}, {116, 100, {}}, {232, 100, {}}}},
        {"no gaps", themedLazyGridItems(ThemedLazyGridLayout::fixed(2), 0), 200, 0, {{0, 100, {}}, {100, 100, {}}}},
        {"adaptive fits as many as the width holds", themedLazyGridItems(ThemedLazyGridLayout::adaptive(100), 10), 450,
         10, {{0, 105, {}}, {115, 105, {}}, {230, 105, {}}, {345, 105, {}}}},
        {"adaptive keeps one track when narrow", themedLazyGridItems(ThemedLazyGridLayout::adaptive(100), 10), 60, 10,
         {{0, 100, {}}}},
        {"a custom item keeps its own gap", {tightFixed, ThemedGridItem::flexible()}, 200, 30,
         {{0, 50, {}}, {52, 148, {}}}},
        {"flexible items keep their minimum", themedLazyGridItems(ThemedLazyGridLayout::fixed(2), 0), 10, 0,
         {{0, 10, {}}, {10, 10, {}}}},
        {"no items", {}, 300, 8, {}},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        // Minimums win over the available width, so tracks may run past it: two items with a
        // minimum of 10 in a width of 10 give 20 in total, and the adaptive track stays 100 wide
        // in 60. The inputs divide evenly, which makes exact comparison of doubles workable.
        EXPECT_EQ(themedGridTracks(sample.items, sample.available, sample.spacing), sample.tracks);
    }
}

// Checks one axis at a time: a gap in the model beats the preset, and the preset applies when the
// model has none.
TEST(ThemedGrid, ModelGapsWinPerAxisAndTheThemePresetFillsTheRest) {
    const ResolvedTheme theme = firstTheme();
    using Size = ThemedGridModel::SpacingSize;
    using Preset = ThemedGridTheme::SpacingPreset;
    struct Case {
        std::optional<Size> model;
        Preset preset;
        std::optional<double> gap;
    };
    // The custom preset has no gap of its own, so without a model gap the result is nullopt. A
    // model gap of 0 is still a set value: it must give 0 and not fall back to the preset's 12.
    const Case cases[] = {
        {std::nullopt, Preset::comfortable, 12},
        {std::nullopt, Preset::tight, 8},
        {std::nullopt, Preset::regular, 8},
        {std::nullopt, Preset::custom, std::nullopt},
        {Size::large(), Preset::comfortable, 16},
        {Size::extraSmall(), Preset::comfortable, 8},
        {Size::small(), Preset::custom, 8},
        {Size::medium(), Preset::tight, 12},
        {Size::custom(0), Preset::comfortable, 0},
        {Size::custom(-4), Preset::comfortable, -4},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.preset));
        // Both sides are optionals, so an unset gap and a gap of 0 count as different results.
        EXPECT_EQ(themedGridAxisSpacing(sample.model, sample.preset, theme), sample.gap);
    }
}

// Two grids with different presets hang on one view model, which shows what the model decides and
// what stays with each grid.
TEST(ThemedGrid, ASharedViewModelRealignsAndRespacesEveryGridAndEqualModelsAreSilent) {
    // Declared before both grids, so it is destroyed after them.
    ThemedGridViewModel shared(ThemedGridModel::default_());
    ThemedGrid first(&shared, ThemedGridTheme::comfortable());
    ThemedGrid second(&shared, {ThemedGridTheme::GridStyle::standard, ThemedGridTheme::SpacingPreset::custom});
    auto* cellOne = new QLabel(QStringLiteral("a"));
    auto* cellTwo = new QLabel(QStringLiteral("b"));
    first.addRow({cellOne, new QLabel(QStringLiteral("c"))});
    second.addRow({cellTwo});
    // Both themes carry the same numbers, so any difference between the two grids comes from their
    // presets.
    setTheme(&first, ThemedWrapperTests::distinctTheme(QStringLiteral("g1"), 8, 12, 16, {4, 8, 12, 20}));
    setTheme(&second, ThemedWrapperTests::distinctTheme(QStringLiteral("g2"), 8, 12, 16, {4, 8, 12, 20}));
    EXPECT_EQ(first.gridLayout()->horizontalSpacing(), 12);
    EXPECT_EQ(first.gridLayout()->verticalSpacing(), 12);
    // The custom preset hands both axes to the layout's own default.
    QWidget styled;
    // A throwaway layout on a bare widget reports the gap the style gives when none is set.
    // Reading it at run time keeps the test independent of the platform's style.
    const int defaultGap = QGridLayout(&styled).horizontalSpacing();
    EXPECT_EQ(second.gridLayout()->horizontalSpacing(), defaultGap);

    QSignalSpy changes(&shared, &KitViewModel::changed);
    // Equal to the model already held, so no signal may follow.
    shared.setModel(ThemedGridModel::default_());
    EXPECT_EQ(changes.count(), 0);
    // Sets the alignment and the horizontal gap and leaves the vertical gap unset, all in one
    // write that must signal once.
    shared.setModel({Qt::AlignTop | Qt::AlignLeft, ThemedGridModel::SpacingSize::large(), std::nullopt});
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(first.gridLayout()->horizontalSpacing(), 16);
    // The vertical gap is unset in the new model, so the comfortable preset still supplies 12 on
    // this axis while the other axis moves to 16.
    EXPECT_EQ(first.gridLayout()->verticalSpacing(), 12);
    // Even the grid with the custom preset now takes 16, because the model's gap comes before the
    // preset.
    EXPECT_EQ(second.gridLayout()->horizontalSpacing(), 16);
    // The cells were added before the model changed, so alignment has to be applied again to items
    // already in the layout.
    EXPECT_EQ(first.gridLayout()->itemAtPosition(0, 0)->alignment(), Qt::AlignTop | Qt::AlignLeft);
    EXPECT_EQ(second.gridLayout()->itemAtPosition(0, 0)->alignment(), Qt::AlignTop | Qt::AlignLeft);
    // The custom value takes part in the comparison. If the kind alone counted, a change from 1 to
    // 2 would be mistaken for an equal write.
    EXPECT_NE(ThemedGridModel::SpacingSize::custom(1), ThemedGridModel::SpacingSize::custom(2));
    EXPECT_EQ(ThemedGridModel::SpacingSize::custom(2), ThemedGridModel::SpacingSize::custom(2));
}

// Maps each scroll theme to bar policies, inset and overshoot without creating a scroll view.
TEST(ThemedScrollView, AxesIndicatorsInsetAndBounceMapToTheView) {
    const ResolvedTheme theme = firstTheme();
    struct Case {
        ThemedScrollViewTheme scrollTheme;
        Qt::ScrollBarPolicy horizontal;
        Qt::ScrollBarPolicy vertical;
        double inset;
    };
    // A bar appears as needed on an axis that scrolls and is off on the other. Hidden indicators
    // turn both bars off, even in the last row, which scrolls along both axes. The inset is 12 by
    // default, 0 without padding and 16 for large.
    const Case cases[] = {
        {ThemedScrollViewTheme::default_(), Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded, 12},
        {ThemedScrollViewTheme::horizontal(), Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff, 12},
        {ThemedScrollViewTheme::bothAxes(), Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded, 12},
        {ThemedScrollViewTheme::noPadding(), Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded, 0},
        {ThemedScrollViewTheme::hiddenIndicators(), Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff, 12},
        {{ThemedScrollViewTheme::Axis::both, false, ThemedScrollViewTheme::ContentPadding::large, false},
         Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff, 16},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.scrollTheme.axis));
        const ThemedScrollViewLook look = themedScrollViewLook(sample.scrollTheme, theme);
        EXPECT_EQ(look.horizontalBar, sample.horizontal);
        EXPECT_EQ(look.verticalBar, sample.vertical);
        EXPECT_EQ(look.inset, sample.inset);
        EXPECT_EQ(look.background, theme.color(ColorRole::primaryBackground));
        // The expected overshoot is derived from the theme's own flag: with bounce the view
        // overshoots even when its content fits, without it only when there is something to
        // scroll.
        EXPECT_EQ(look.verticalOvershoot, sample.scrollTheme.bounceEnabled ? QScrollerProperties::OvershootAlwaysOn
                                                                            : QScrollerProperties::OvershootWhenScrollable);
    }
}

// Tests the choice on plain sizes, with no widgets involved.
TEST(ThemedViewThatFits, TheFirstCandidateThatFitsAlongTheAxesIsShown) {
    // Widths fall while heights rise, so the two axes favour opposite ends of the list and a
    // mix-up of the axes would show.
    const std::vector<QSize> candidates = {{400, 40}, {200, 80}, {100, 160}};
    struct Case {
        QSize available;
        Qt::Orientations axes;
        int chosen;
    };
    // At 300x60 on both axes the first is too wide, the second too tall at 80 and the third too
    // tall at 160, so the fallback answers. Along the horizontal axis alone the second fits at
    // once. At 50x60 along the vertical axis the first is taken although it is 400 wide.
    const Case cases[] = {
        {{500, 500}, Qt::Horizontal | Qt::Vertical, 0},
        {{300, 500}, Qt::Horizontal | Qt::Vertical, 1},
        {{300, 60}, Qt::Horizontal | Qt::Vertical, 2},  // none fits: the last
        {{300, 60}, Qt::Horizontal, 1},
        {{50, 60}, Qt::Vertical, 0},
        {{10, 10}, Qt::Orientations(), 0},  // no axes: the first always fits
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.available.width());
        EXPECT_EQ(themedViewThatFitsChoice(candidates, sample.available, sample.axes), sample.chosen);
    }
    // Without candidates there is no last one to fall back to, so the result is -1 and not 0.
    EXPECT_EQ(themedViewThatFitsChoice({}, {100, 100}, Qt::Horizontal), -1);
}

// Covers the small helper functions whose results feed the size policy and the debug label.
TEST(ThemedViewThatFits, PriorityAxesNamesAndReadout) {
    using Priority = ThemedViewThatFitsModel::LayoutPriority;
    EXPECT_EQ(themedLayoutPriorityValue(Priority::default_()), 0);
    EXPECT_EQ(themedLayoutPriorityValue(Priority::low()), -1);
    EXPECT_EQ(themedLayoutPriorityValue(Priority::high()), 1);
    // A custom priority is returned unrounded and without being held to the range of the named
    // ones.
    EXPECT_EQ(themedLayoutPriorityValue(Priority::custom(-250.5)), -250.5);
    EXPECT_EQ(themedAxesName(Qt::Horizontal | Qt::Vertical), QStringLiteral("Both"));
    EXPECT_EQ(themedAxesName(Qt::Vertical), QStringLiteral("Vertical"));
    EXPECT_EQ(themedAxesName(Qt::Orientations()), QStringLiteral("None"));
    // Lengths are cut and not rounded; rounding would read 321 and 100.
    EXPECT_EQ(themedFitReadout({320.9, 99.99}, Qt::Horizontal),
              QStringList({QStringLiteral("Size: 320 × 99"), QStringLiteral("Axes: Horizontal")}));
    // NaN is refused as not finite, while 1e300 is finite but too large for a whole number; both
    // must read 0.
    EXPECT_EQ(themedFitReadout({std::numeric_limits<double>::quiet_NaN(), 1e300}, Qt::Orientations()).first(),
              QStringLiteral("Size: 0 × 0"));
    // The axes are equal on both sides, so the difference has to come from the priority.
    EXPECT_NE(ThemedViewThatFitsModel::both(), ThemedViewThatFitsModel::highPriority(Qt::Horizontal | Qt::Vertical));
}

// Runs a plain and a debug view side by side through the same sizes and expects the same choices
// from both.
TEST(ThemedViewThatFits, TheDebugReadoutLiesOverTheSameChoice) {
    // Makes new labels on each call, because a view becomes the parent of its candidates and two
    // views cannot share them.
    const auto candidates = [] {
        auto* wide = new QLabel(QStringLiteral("A long candidate that needs room"));
        // A fixed size sets minimum and maximum alike, so the measured size is 400x30 whatever
        // font the label uses.
        wide->setFixedSize(400, 30);
        auto* narrow = new QLabel(QStringLiteral("Short"));
        narrow->setFixedSize(120, 30);
        return QList<QWidget*>{wide, narrow};
    };
    ThemedViewThatFits plain(ThemedViewThatFitsModel::horizontal(), ThemedViewThatFitsTheme::default_(), candidates());
    ThemedViewThatFits debug(ThemedViewThatFitsModel::horizontal(), ThemedViewThatFitsTheme::debug(), candidates());
    for (ThemedViewThatFits* view : {&plain, &debug}) {
        // Shown before resizing, because Qt holds back the resize event of a hidden widget and the
        // choice is made in that event.
        view->show();
        view->resize(200, 40);
        // At a width of 200 the label of 400 does not fit and the one of 120 does; at 500 the
        // first fits again, so the choice also goes back when space returns.
        EXPECT_EQ(view->chosen(), 1);
        view->resize(500, 40);
        EXPECT_EQ(view->chosen(), 0);
    }
    auto* readout = debug.findChild<QLabel*>(QStringLiteral("themedViewThatFits.readout"));
    ASSERT_NE(readout, nullptr);
    EXPECT_FALSE(readout->isHidden());
    EXPECT_TRUE(readout->text().startsWith(QStringLiteral("Size: 500 × 40")));
    // The readout keeps to the top right corner, clear of where the chosen
    // candidate's text starts, and follows the width.
    EXPECT_EQ(readout->geometry().right(), debug.width() - 1);
    // Shows that the label is narrower than the view, so its place comes from the right edge and
    // not from the lower limit of 0.
    EXPECT_GT(readout->x(), 0);
    debug.resize(520, 40);
    // In a view 520 wide the last column is 519, so the label was moved again by the resize alone.
    EXPECT_EQ(readout->geometry().right(), 519);
    // The label exists in the plain view too and is merely hidden, so looking it up by name
    // succeeds in both.
    EXPECT_TRUE(plain.findChild<QLabel*>(QStringLiteral("themedViewThatFits.readout"))->isHidden());
}

} // namespace
