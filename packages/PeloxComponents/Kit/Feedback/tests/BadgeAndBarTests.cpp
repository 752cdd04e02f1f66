// The status badge's colour rules and the rating bar's fill.
#include "FeedbackTestSupport.h"

#include "PeloxComponents/Kit/Feedback/RatingBar.h"
#include "PeloxComponents/Kit/Feedback/StatusBadge.h"
#include "PeloxComponents/Theme/CurrentTheme.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace FeedbackTests;
using namespace PeloxComponents::Kit;
using Style = StatusBadgeModel::Style;
using Fill = StatusBadgeModel::Fill;

// Solid status fills pair the full colour with the on-brand text and a clear ring. Soft ones use
// the colour at 0.2 for background and ring, and at full strength for the text. The table lists
// five styles in both fills.
TEST(StatusBadge, ColourFunctionsFollowStyleAndFill) {
    const StatusBadgeTheme theme = StatusBadgeTheme::fromTheme(*feedbackTheme());
    const ThemeColor neutral(KitTests::kitSecondaryBackground);
    struct Case {
        Style style;
        Fill fill;
        ThemeColor background;
        ThemeColor foreground;
        ThemeColor ring;
    };
    const Case cases[] = {
        {Style::success, Fill::solid, feedbackSuccess, feedbackOnBrand, ThemeColor::clear()},
        {Style::success, Fill::soft, ThemeColor(feedbackSuccess).opacity(0.2), feedbackSuccess,
         ThemeColor(feedbackSuccess).opacity(0.2)},
        {Style::warning, Fill::solid, feedbackWarning, feedbackOnBrand, ThemeColor::clear()},
        {Style::warning, Fill::soft, ThemeColor(feedbackWarning).opacity(0.2), feedbackWarning,
         ThemeColor(feedbackWarning).opacity(0.2)},
        {Style::error, Fill::solid, feedbackError, feedbackOnBrand, ThemeColor::clear()},
        {Style::error, Fill::soft, ThemeColor(feedbackError).opacity(0.2), feedbackError,
         ThemeColor(feedbackError).opacity(0.2)},
        {Style::info, Fill::solid, feedbackInfo, feedbackOnBrand, ThemeColor::clear()},
        {Style::info, Fill::soft, ThemeColor(feedbackInfo).opacity(0.2), feedbackInfo,
         ThemeColor(feedbackInfo).opacity(0.2)},
        // Neutral text keeps its own colour in both fills.
        {Style::neutral, Fill::solid, neutral, feedbackSecondaryText, ThemeColor::clear()},
        {Style::neutral, Fill::soft, neutral.opacity(0.2), feedbackSecondaryText, neutral.opacity(0.2)},
    };
    for (const Case& sample : cases) {
        // Packs both enums into one number for the failure message: a style of value 2 with a fill
        // of value 1 reads 21.
        SCOPED_TRACE(static_cast<int>(sample.style) * 10 + static_cast<int>(sample.fill));
        EXPECT_EQ(theme.backgroundColor(sample.style, sample.fill), sample.background);
        EXPECT_EQ(theme.foregroundColor(sample.style, sample.fill), sample.foreground);
        EXPECT_EQ(theme.ringColor(sample.style, sample.fill), sample.ring);
    }
}

// Two badges share a window and a model and differ only in whether they were given a theme.
// Changing the window's theme must therefore reach the first and leave the second alone.
TEST(StatusBadge, DerivesFromTheThemeAndTheExplicitThemeWins) {
    const StatusBadgeTheme derived = StatusBadgeTheme::fromTheme(*feedbackTheme());
    EXPECT_EQ(derived.cornerRadius, 4);
    EXPECT_EQ(derived.horizontalPadding, 8);
    EXPECT_EQ(derived.verticalPadding, 4);
    EXPECT_EQ(derived.softFillOpacity, 0.2);
    EXPECT_EQ(derived.ringWidth, 1);
    QWidget window;
    // The theme is set on the window alone, so the badges have to find it through their parent.
    setTheme(&window, feedbackTheme());
    auto* plain = StatusBadge::create(StatusBadgeModel::success(QStringLiteral("VERIFIED"), Fill::soft), std::nullopt,
                                      &window);
    auto* fixed = StatusBadge::create(StatusBadgeModel::success(QStringLiteral("VERIFIED"), Fill::soft),
                                      StatusBadgeTheme::default_(), &window);
    EXPECT_EQ(plain->effective().successColor, ThemeColor(feedbackSuccess));
    EXPECT_EQ(plain->effective().textColor, ThemeColor(feedbackOnBrand));
    EXPECT_EQ(fixed->effective(), StatusBadgeTheme::default_());
    // The colours stay the same and only the id and the glass flag change, so the flag shows which
    // badge followed.
    setTheme(&window, feedbackTheme(QStringLiteral("glass"), true));
    EXPECT_TRUE(plain->effective().usesGlassEffect) << "follows a theme change";
    EXPECT_FALSE(fixed->effective().usesGlassEffect);
}

TEST(StatusBadge, AnEqualModelDoesNotSignal) {
    // Created without a parent, so the test deletes it itself at the end. The checks between are
    // EXPECTs, which carry on after a failure and still reach that delete.
    StatusBadgeViewModel* viewModel = StatusBadgeViewModel::warning(QStringLiteral("+2.4% MoM"));
    QSignalSpy changes(viewModel, &KitViewModel::changed);
    // Equals what the warning factory built, solid fill included, so no signal may come. The next
    // model differs in its fill alone and must give exactly one.
    viewModel->setModel({QStringLiteral("+2.4% MoM"), Style::warning, Fill::solid});
    EXPECT_EQ(changes.count(), 0);
    viewModel->setModel({QStringLiteral("+2.4% MoM"), Style::warning, Fill::soft});
    EXPECT_EQ(changes.count(), 1);
    delete viewModel;
}

// The fraction is value over maximum, held within 0 and 1: 3/5 gives 0.6, 7/5 would be 1.4 and
// becomes 1, and -2/5 becomes 0. A maximum of zero or less gives 0 instead of a division. The
// score text is not clamped and shows the numbers as given.
TEST(RatingBar, FillFractionIsClampedAndNeverNegative) {
    struct Case {
        int value;
        int maxValue;
        double fraction;
        const char* text;
    };
    const Case cases[] = {{3, 5, 0.6, "3/5"}, {5, 5, 1.0, "5/5"},  {7, 5, 1.0, "7/5"}, {0, 5, 0.0, "0/5"},
                          {3, 0, 0.0, "3/0"}, {3, -2, 0.0, "3/-2"}, {-2, 5, 0.0, "-2/5"}};
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.text);
        EXPECT_DOUBLE_EQ(RatingBarModel({QString(), sample.value, sample.maxValue}).fraction(), sample.fraction);
        EXPECT_EQ(ratingBarScoreText(sample.value, sample.maxValue), QString::fromLatin1(sample.text));
    }
}

// One bar has an ordinary score and one a score below zero, both laid out at the same size.
TEST(RatingBar, TheFillCoversItsShareOfTheTrackFromTheLeadingEdge) {
    QWidget window;
    setTheme(&window, feedbackTheme());
    auto* bar = RatingBar::create(QStringLiteral("Spread"), 3, 5, std::nullopt, &window);
    auto* negative = RatingBar::create(QStringLiteral("Skew"), -4, 5, std::nullopt, &window);
    // The window is never shown and has no layout, so the bars need an explicit size before their
    // track has a width to measure.
    bar->resize(300, 24);
    negative->resize(300, 24);
    const QRectF track = bar->trackRect();
    // The label's minimum of 60 plus a gap of 8 puts the start of the track at 68 or beyond.
    EXPECT_GE(track.left(), 60 + 8) << "a short label still takes 60 points";
    EXPECT_EQ(track.height(), 8);
    EXPECT_DOUBLE_EQ(bar->fillRect().left(), track.left());
    // A score of 3 out of 5 fills 0.6 of the track. The tolerance absorbs floating-point rounding.
    EXPECT_NEAR(bar->fillRect().width(), track.width() * 0.6, 1e-9);
    EXPECT_EQ(negative->fillRect().width(), 0) << "a negative score fills nothing";
    // With no explicit theme the fill takes the brand colour that feedbackTheme sets.
    EXPECT_EQ(bar->effective().fillColor, ThemeColor(KitTests::kitBrand));
}

} // namespace
