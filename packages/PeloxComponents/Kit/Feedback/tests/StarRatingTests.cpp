// The star rating: clamping, the change rule, and clicks on its stars.
#include "FeedbackTestSupport.h"

#include "PeloxComponents/Kit/Feedback/StarRating.h"
#include "PeloxComponents/Theme/CurrentTheme.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace FeedbackTests;
using namespace PeloxComponents::Kit;

// Each requested rating goes both through clampStarRating and through the view model's
// constructor, which must agree. With five stars the range is 0 to 5, so 7 becomes 5 and -2
// becomes 0, while both ends stay as they are.
TEST(StarRating, RatingsAreClampedOnCreationAndOnChange) {
    struct Case {
        int requested;
        int stored;
    };
    for (const Case sample : {Case{7, 5}, Case{-2, 0}, Case{3, 3}, Case{5, 5}, Case{0, 0}}) {
        SCOPED_TRACE(sample.requested);
        EXPECT_EQ(clampStarRating(sample.requested, 5), sample.stored);
        StarRatingViewModel created(StarRatingModel::interactive(5, 16), sample.requested);
        EXPECT_EQ(created.rating(), sample.stored);
    }
    // Stars count from 1 and the comparison is inclusive: a rating of 3 fills star 3 and leaves
    // star 4 empty.
    EXPECT_TRUE(starIsFilled(3, 3));
    EXPECT_FALSE(starIsFilled(4, 3));
    EXPECT_EQ(starRatingAccessibleValue(3, 5), QStringLiteral("3 out of 5 stars"));
}

TEST(StarRating, ClicksOnAnInteractiveRowSetAndReportTheRating) {
    QWidget window;
    setTheme(&window, feedbackTheme());
    std::vector<int> reported;
    auto* viewModel = StarRatingViewModel::interactive(2, 5, 16, [&](int rating) { reported.push_back(rating); }, &window);
    auto* row = new StarRating(viewModel, std::nullopt, &window);
    window.show();
    // The spy starts only after the row is built and shown, so it counts nothing but the two
    // clicks below.
    QSignalSpy changes(viewModel, &KitViewModel::changed);
    auto* fourth = window.findChild<QAbstractButton*>(QStringLiteral("starRating.star.4"));
    ASSERT_NE(fourth, nullptr);
    QTest::mouseClick(fourth, Qt::LeftButton);
    EXPECT_EQ(viewModel->rating(), 4);
    // The second click on star 4 separates the two ways of telling: the callback hears every
    // click, the changed signal only a new rating.
    QTest::mouseClick(fourth, Qt::LeftButton);
    EXPECT_EQ(viewModel->rating(), 4);
    EXPECT_EQ(reported, (std::vector<int>{4, 4})) << "the same star reports again";
    EXPECT_EQ(changes.count(), 1) << "an unchanged rating notifies nothing";
    EXPECT_EQ(row->accessibleName(), QStringLiteral("Rating"));
    EXPECT_EQ(row->accessibleDescription(), QStringLiteral("4 out of 5 stars"));
    EXPECT_EQ(window.findChild<QAbstractButton*>(QStringLiteral("starRating.star.6")), nullptr);
}

TEST(StarRating, ADisplayRowIgnoresClicks) {
    QWidget window;
    int calls = 0;
    // The callback is handed over although the row is for display, so a click that got through
    // would raise calls.
    auto* viewModel = new StarRatingViewModel(StarRatingModel::display(5, 16), 3, [&](int) { ++calls; }, &window);
    auto* row = new StarRating(viewModel, std::nullopt, &window);
    window.show();
    QTest::mouseClick(row->star(1), Qt::LeftButton);
    EXPECT_EQ(viewModel->rating(), 3);
    EXPECT_EQ(calls, 0);
}

TEST(StarRating, DerivesColoursAndSpacingFromTheTheme) {
    const StarRatingTheme derived = StarRatingTheme::fromTheme(*feedbackTheme());
    EXPECT_EQ(derived.filledColor, ThemeColor(feedbackWarning));
    EXPECT_EQ(derived.emptyColor, ThemeColor(KitTests::kitTertiaryText));
    EXPECT_EQ(derived.spacing, 4);
    EXPECT_TRUE(StarRatingTheme::fromTheme(*feedbackTheme(QStringLiteral("glass"), true)).usesGlassEffect);
    // A row without stars still works.
    StarRatingViewModel empty(StarRatingModel::display(0, 16), 3);
    // With no stars the range shrinks to 0 to 0, so the requested 3 is stored as 0.
    EXPECT_EQ(empty.rating(), 0);
    StarRating row(&empty);
    // Asking for a star the row does not have gives null, so callers have to check the pointer.
    EXPECT_EQ(row.star(1), nullptr);
}

} // namespace
