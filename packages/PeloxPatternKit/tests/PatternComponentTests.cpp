// Wiring of the pattern kit's display components: rows found by their
// identifiers, a rating set, a card's action firing, arrangements switched by
// the text size, and the accessibility texts they publish.
#include "PeloxPatternKit/ContentCard.h"
#include "PeloxPatternKit/ContentListRow.h"
#include "PeloxPatternKit/ContentThumbnail.h"
#include "PeloxPatternKit/OvalynCollection.h"
#include "PeloxPatternKit/OvalynRatingIndicator.h"
#include "PeloxPatternKit/OvalynThumbnail.h"
#include "PeloxPatternKit/OvalynToastMessage.h"
#include "PeloxPatternKit/ProgressTracker.h"
#include "PeloxPatternKit/TimelineStepper.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/DesignLabel.h"
#include "PeloxDesignSystem/DesignTheme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace PeloxPatternKit {
namespace {

using PeloxDesignSystem::DesignDensity;
using PeloxDesignSystem::DesignTheme;

// Builds the light theme with its body size multiplied. The tests use this to stand for a user's
// larger text, since the components judge the text size from the theme installed on an ancestor.
DesignTheme themeWith(double textScale, DesignDensity density = DesignDensity::comfortable) {
    DesignTheme theme = DesignTheme::ovalyn(PeloxComponents::ColorScheme::light);
    theme.typography.bodySize *= textScale;
    theme.density = density;
    return theme;
}

// The title is derived from the id, so the id is copied here and not moved. The step has no
// detail, and its status is empty unless given.
TimelineStep step(std::string id, TimelineStepState state, std::string status = "") {
    return {id, "Step " + id, state, std::move(status), std::nullopt};
}

TEST(TimelineStepperTest, RowsAreFoundByIdAndReadAsOneSentence) {
    // The steppers in these row tests are never shown: rows, names and the last flag have to be
    // ready straight after construction.
    TimelineStepper stepper({step("build", TimelineStepState::active, "Compiling"), step("test", TimelineStepState::pending)});
    auto* build = stepper.findChild<TimelineStepRow*>(QStringLiteral("timeline-step-build"));
    ASSERT_NE(build, nullptr);
    // The sentence is the title, the words for the state and the status, joined by commas.
    EXPECT_EQ(build->accessibleName(), QStringLiteral("Step build, In progress, Compiling"));
    EXPECT_FALSE(build->isLast());
    auto* test = stepper.findChild<TimelineStepRow*>(QStringLiteral("timeline-step-test"));
    ASSERT_NE(test, nullptr);
    EXPECT_TRUE(test->isLast());
}

TEST(TimelineStepperTest, RowsKeepTheirIdentityAcrossUpdates) {
    TimelineStepper stepper({step("a", TimelineStepState::active), step("b", TimelineStepState::pending)});
    TimelineStepRow* a = stepper.row(QStringLiteral("a"));
    TimelineStepRow* b = stepper.row(QStringLiteral("b"));
    // "b" leaves, "c" joins, "a" completes: "a" is the same row, updated in place.
    stepper.setSteps({step("c", TimelineStepState::pending), step("a", TimelineStepState::completed, "Done")});
    EXPECT_EQ(stepper.row(QStringLiteral("a")), a);
    EXPECT_EQ(stepper.row(QStringLiteral("b")), nullptr);
    EXPECT_NE(stepper.row(QStringLiteral("c")), nullptr);
    EXPECT_NE(stepper.row(QStringLiteral("c")), b);
    // Reads through the pointer taken before the update, which works because the row for a
    // surviving id is updated and not rebuilt.
    EXPECT_EQ(a->step().state, TimelineStepState::completed);
    EXPECT_EQ(a->accessibleName(), QStringLiteral("Step a, Completed, Done"));
    EXPECT_TRUE(a->isLast());
    EXPECT_FALSE(stepper.row(QStringLiteral("c"))->isLast());
}

TEST(TimelineStepperTest, ActiveMarkerPulsesUnlessMotionIsReduced) {
    QWidget host;
    // The stepper needs the host as its parent, because the reduced-motion setting below is made
    // on the host and reaches the row from there.
    auto* stepper = new TimelineStepper({step("run", TimelineStepState::active)}, &host);
    host.show();
    TimelineStepRow* run = stepper->row(QStringLiteral("run"));
    EXPECT_TRUE(run->isPulsing());
    // The setting acts on a row that is already pulsing, and clearing it starts the pulse again
    // without a new setSteps() call.
    SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemReduceMotionKey>(&host, true);
    EXPECT_FALSE(run->isPulsing());
    SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemReduceMotionKey>(&host, false);
    EXPECT_TRUE(run->isPulsing());
    // Motion is allowed at this point, so the pulse stops because of the state alone.
    stepper->setSteps({step("run", TimelineStepState::completed)});
    EXPECT_FALSE(run->isPulsing());
}

TEST(TimelineStepperTest, DetailBlockShowsOnlyForNonEmptyDetail) {
    // Both steps have a detail that is present, but the first is an empty string, which must count
    // as nothing to show.
    TimelineStepper stepper({{"a", "A", TimelineStepState::failed, "", ""}, {"b", "B", TimelineStepState::failed, "", "exit 2"}});
    auto* emptyDetail = stepper.row(QStringLiteral("a"))->findChild<QLabel*>(QStringLiteral("timelineStepDetail"));
    auto* detail = stepper.row(QStringLiteral("b"))->findChild<QLabel*>(QStringLiteral("timelineStepDetail"));
    ASSERT_NE(emptyDetail, nullptr);
    ASSERT_NE(detail, nullptr);
    // isHidden() tells whether the label itself was hidden. isVisible() would be false for both
    // labels, because the stepper is never shown.
    EXPECT_TRUE(emptyDetail->isHidden());
    EXPECT_FALSE(detail->isHidden());
    EXPECT_EQ(detail->text(), QStringLiteral("exit 2"));
    EXPECT_TRUE(detail->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Plain text keeps a detail that contains markup characters from being rendered as rich text.
    EXPECT_EQ(detail->textFormat(), Qt::PlainText);
}

TEST(RatingIndicatorTest, SettingARatingClampsItAndUpdatesTheSpokenValue) {
    // The constructor clamps as well: -2 becomes 0, and the spoken value starts from the clamped
    // number.
    OvalynRatingIndicator rating(-2, QImage(), QImage());
    EXPECT_EQ(rating.value(), 0);
    EXPECT_EQ(rating.accessibleName(), QStringLiteral("Rating"));
    EXPECT_EQ(rating.accessibleDescription(), QStringLiteral("0 of 5 stars"));
    // Attached after construction, so just the later calls are counted: 9 becomes 5 and signals
    // once with 5, while 7 also becomes 5 and matches the current value. The clamping must
    // therefore come before the comparison.
    QSignalSpy changes(&rating, &OvalynRatingIndicator::valueChanged);
    rating.setValue(9);
    EXPECT_EQ(rating.value(), 5);
    EXPECT_EQ(rating.accessibleDescription(), QStringLiteral("5 of 5 stars"));
    rating.setValue(7);  // still 5: no change
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 5);
}

TEST(ContentCardTest, ActionsFireAndContentTakesTheBodyLook) {
    QWidget host;
    DesignTheme theme = themeWith(1.0);
    // A card radius far from the expected media radius of 8, so the check below would notice the
    // media simply taking over the card's own radius.
    theme.cardRadius = 24;
    PeloxDesignSystem::installDesignTheme(&host, theme);
    auto* open = new QPushButton(QStringLiteral("Open"));
    open->setObjectName(QStringLiteral("openAction"));
    auto* body = new QLabel(QStringLiteral("Body"));
    // The media, body and action widgets are created without a parent. The card takes them in,
    // which is why the button can be found below it by name.
    auto* card = new ContentCard(QStringLiteral("Title"), std::nullopt, new QWidget, body, open, &host);
    host.show();
    QSignalSpy clicked(open, &QPushButton::clicked);
    QTest::mouseClick(card->findChild<QPushButton*>(QStringLiteral("openAction")), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(card->subtitleLabel(), nullptr);
    EXPECT_EQ(card->mediaRadius(), 8);
    // The body is a plain QLabel with no styling of its own, so its text colour and font must have
    // come from the card applying the theme.
    EXPECT_EQ(body->palette().color(QPalette::WindowText), theme.text);
    EXPECT_EQ(body->font().pointSizeF(), theme.font(PeloxDesignSystem::DesignTypographyRole::body).pointSizeF());
}

TEST(ContentListRowTest, StacksAtAccessibilityTextSizesAndBackWhenTheThemeChanges) {
    QWidget host;
    PeloxDesignSystem::installDesignTheme(&host, themeWith(1.0));
    auto* row = new ContentListRow(QStringLiteral("Title"), QStringLiteral("Subtitle"), new QWidget,
                                   new ListNavigationAccessory(QStringLiteral("Detail")), &host);
    // The three installs bracket the switch: the row lies flat at 1.0 and 1.2 and stacks at 2.0,
    // so somewhat larger text alone doesn't stack it. The same row object rearranges each time, in
    // both directions.
    EXPECT_FALSE(row->isStacked());
    PeloxDesignSystem::installDesignTheme(&host, themeWith(2.0));
    EXPECT_TRUE(row->isStacked());
    PeloxDesignSystem::installDesignTheme(&host, themeWith(1.2));
    EXPECT_FALSE(row->isStacked());
    EXPECT_EQ(row->titleLabel()->textFormat(), Qt::PlainText);
}

// The chevron is 16 on a side when compact and 24 when comfortable, and an existing accessory
// follows a newly installed theme. Without a detail text no label is created, so callers of
// detailLabel() must expect null.
TEST(ContentListRowTest, ChevronFollowsTheDensity) {
    QWidget host;
    PeloxDesignSystem::installDesignTheme(&host, themeWith(1.0, DesignDensity::compact));
    auto* accessory = new ListNavigationAccessory(std::nullopt, &host);
    EXPECT_EQ(accessory->detailLabel(), nullptr);
    EXPECT_EQ(accessory->chevronSide(), 16);
    PeloxDesignSystem::installDesignTheme(&host, themeWith(1.0, DesignDensity::comfortable));
    EXPECT_EQ(accessory->chevronSide(), 24);
}

TEST(ThumbnailTest, SizesFollowDensityOnlyForTheContentThumbnail) {
    QWidget host;
    PeloxDesignSystem::installDesignTheme(&host, themeWith(1.0, DesignDensity::compact));
    // No label is given here, so this thumbnail stays out of the accessibility tree, while the
    // other publishes the label it was given.
    auto* content = new ContentThumbnail(ContentThumbnail::Content::avatar("Ada Lovelace"), std::nullopt, &host);
    auto* ovalyn = new OvalynThumbnail(OvalynThumbnail::Content::initials("Ada"), QStringLiteral("Ada"), &host);
    EXPECT_EQ(content->sizeHint(), QSize(32, 32));
    EXPECT_EQ(ovalyn->sizeHint(), QSize(48, 48));
    // The expected text is the first two letters of the first word, not one letter from each word.
    EXPECT_EQ(content->initials(), QStringLiteral("Ad"));
    EXPECT_TRUE(content->accessibleName().isEmpty());
    EXPECT_FALSE(content->isAccessible());
    EXPECT_EQ(ovalyn->accessibleName(), QStringLiteral("Ada"));
    // The content thumbnail grows from 32 to 48 with the density. The other is already 48 under
    // the compact theme.
    PeloxDesignSystem::installDesignTheme(&host, themeWith(1.0, DesignDensity::comfortable));
    EXPECT_EQ(content->sizeHint(), QSize(48, 48));
}

TEST(ToastMessageTest, BorderShowsWithTheContrastOverride) {
    QWidget host;
    auto* toast = new OvalynToastMessage(QStringLiteral("Saved"), QStringLiteral("Two files"), PatternGlyph(), &host);
    EXPECT_EQ(toast->borderWidth(), 0);
    // The border goes from 0 to 1.5 on a toast that already exists, so the width has to be worked
    // out from the current setting and not stored at construction.
    SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemIncreasedContrastKey>(&host, true);
    EXPECT_EQ(toast->borderWidth(), 1.5);
    EXPECT_EQ(toast->accessibleName(), QStringLiteral("Saved"));
    EXPECT_EQ(toast->accessibleDescription(), QStringLiteral("Two files"));
}

TEST(CollectionTest, GridPlacesCellsInColumnsAndRowKeepsTheItemWidth) {
    QWidget host;
    PeloxDesignSystem::installDesignTheme(&host, themeWith(1.0, DesignDensity::compact));
    auto* grid = new OvalynCollection(OvalynCollectionLayout::grid, &host);
    // The collection asks the function for one widget per item and places the results in item
    // order, as the cell indexes below rely on.
    grid->setItems(std::vector<int>{1, 2, 3}, [](int n) {
        auto* cell = new QLabel(QString::number(n));
        // A fixed height makes the vertical positions predictable, whatever font the machine has.
        cell->setFixedHeight(40);
        return cell;
    });
    // The height is derived from the width: at 300 wide the three cells need two lines, which take
    // 40 + 12 + 40 = 92.
    grid->resize(300, grid->heightForWidth(300));
    host.show();
    QApplication::processEvents();
    ASSERT_EQ(grid->cells().size(), 3);
    // Two columns share 300 with a gap of 12, so each is (300 - 12) / 2 = 144 wide. The second
    // starts at 144 + 12 = 156, and the third cell wraps to y = 40 + 12 = 52.
    EXPECT_EQ(grid->cells()[0]->geometry(), QRect(0, 0, 144, 40));
    EXPECT_EQ(grid->cells()[1]->geometry(), QRect(156, 0, 144, 40));
    EXPECT_EQ(grid->cells()[2]->geometry(), QRect(0, 52, 144, 40));

    auto* row = new OvalynCollection(OvalynCollectionLayout::row, &host);
    row->setItems(std::vector<int>{1, 2}, [](int n) { return new QLabel(QString::number(n)); });
    // Narrower than a single item on purpose: the cells keep their width of 128 and run past the
    // edge, with the second at 128 + 12 = 140.
    row->resize(100, 80);
    QApplication::processEvents();
    EXPECT_EQ(row->cells()[0]->width(), 128);
    EXPECT_EQ(row->cells()[1]->x(), 140);
}

TEST(ProgressTrackerTest, ChoosingAnEnabledStepHandsItsIdToTheHandler) {
    using PeloxDesignSystem::ProgressTrackState;
    QWidget host;
    QStringList chosen;
    // The last value of each step says whether it can be chosen: "confirm" can't, the other two
    // can. The handler is what turns the steps into buttons.
    auto* tracker = new ProgressTracker({{"account", "Account", ProgressTrackState::completed, true},
                                         {"review", "Review", ProgressTrackState::active, true},
                                         {"confirm", "Confirm", ProgressTrackState::inactive, false}},
                                        [&](const QString& id) { chosen << id; }, &host);
    host.resize(600, 200);
    host.show();
    // stepView() returns a general widget, so the cast is also a check: it gives null if the step
    // isn't a button.
    auto* review = qobject_cast<QAbstractButton*>(tracker->stepView(QStringLiteral("review")));
    auto* confirm = qobject_cast<QAbstractButton*>(tracker->stepView(QStringLiteral("confirm")));
    ASSERT_NE(review, nullptr);
    ASSERT_NE(confirm, nullptr);
    // A click anywhere in the step, on the track and title or between them, chooses it.
    QTest::mouseClick(review, Qt::LeftButton, {}, QPoint(review->width() / 2, 2));
    // Close to the bottom edge, as the click before was close to the top: both must land in the
    // same button, so "review" is reported twice.
    QTest::mouseClick(review, Qt::LeftButton, {}, QPoint(review->width() / 2, review->height() - 2));
    // This step is disabled, so the click must add nothing to the list, and it offers no tooltip
    // either.
    QTest::mouseClick(confirm, Qt::LeftButton);
    EXPECT_EQ(chosen, (QStringList{"review", "review"}));
    EXPECT_EQ(review->toolTip(), QStringLiteral("Go to Review"));
    EXPECT_TRUE(confirm->toolTip().isEmpty());
    // The checked look marks the active step. A completed one is not checked, though it can still
    // be chosen.
    EXPECT_TRUE(review->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(tracker->stepView(QStringLiteral("account")))->isChecked());
}

TEST(ProgressTrackerTest, WithoutAHandlerStepsOnlyDisplay) {
    ProgressTracker tracker({{"a", "A", PeloxDesignSystem::ProgressTrackState::active, true}});
    QWidget* step = tracker.stepView(QStringLiteral("a"));
    ASSERT_NE(step, nullptr);
    // Without a handler the step is a plain widget and not a disabled button, so there is nothing
    // to click and no tooltip to promise it, even though the step is marked as enabled.
    EXPECT_EQ(qobject_cast<QAbstractButton*>(step), nullptr);
    EXPECT_TRUE(step->toolTip().isEmpty());
}

TEST(ProgressTrackerTest, StepsStackAtAccessibilityTextSizes) {
    QWidget host;
    PeloxDesignSystem::installDesignTheme(&host, themeWith(1.0));
    auto* tracker = new ProgressTracker({{"a", "A", PeloxDesignSystem::ProgressTrackState::active, true},
                                         {"b", "B", PeloxDesignSystem::ProgressTrackState::inactive, true}},
                                        {}, &host);
    EXPECT_FALSE(tracker->isStacked());
    // The tracker reads the text size from the theme installed on the host, as the list row does,
    // and must rearrange in place when that theme is replaced.
    PeloxDesignSystem::installDesignTheme(&host, themeWith(2.0));
    EXPECT_TRUE(tracker->isStacked());
}

} // namespace
} // namespace PeloxPatternKit
