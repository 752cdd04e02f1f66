// The rules the beta-test screens show: the progress colour at its
// boundaries, percentages cut toward zero, the section marks, the card's
// next status, the attachment line, message ownership and the quick test's
// states, each as a table.
#include "QATestingKit/Views/QAFeedbackDraft.h"
#include "QATestingKit/Views/QAQuickTestRun.h"
#include "QATestingKit/Views/QAViewRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace QATestingKit;

TEST(QAViewRules, ProgressColourFollowsItsFourBands) {
    const struct {
        double fraction;
        ColorRole role;
    } rows[] = {{0.0, ColorRole::error},    {0.29, ColorRole::error},          {0.2999, ColorRole::error},
                {0.3, ColorRole::warning},  {0.69, ColorRole::warning},        {0.6999, ColorRole::warning},
                {0.7, ColorRole::brandPrimary}, {0.99, ColorRole::brandPrimary}, {1.0, ColorRole::success},
                {1.5, ColorRole::success},  {-0.5, ColorRole::error},          {std::nan(""), ColorRole::error}};
    for (const auto& row : rows) {
        EXPECT_EQ(progressColorRole(row.fraction), row.role) << row.fraction;
    }
}

// The cut goes toward zero, so 2/3 gives 66 and -0.005 gives 0. Infinity and NaN read 0. 1e12
// would be 1e14 percent, more than an int holds, so it stops at the largest int; converting such a
// double directly is undefined in C++.
TEST(QAViewRules, PercentagesAreCutNotRoundedAndFractionsComeFromCounts) {
    const struct {
        double fraction;
        int percent;
    } rows[] = {{0.999, 99}, {0.29, 29}, {0.3, 30}, {0.69, 69}, {0.7, 70}, {1.0, 100}, {1.5, 150},
                {2.0 / 3.0, 66}, {1.0 / 3.0, 33}, {0.0, 0}, {-0.005, 0},
                {std::numeric_limits<double>::infinity(), 0}, {std::nan(""), 0}, {1e12, std::numeric_limits<int>::max()}};
    // 0.29 and 0.999 pull in opposite directions. A bare cast of 0.29 × 100 would give 28, so a
    // small allowance for binary error is needed, but it must stay too small to lift 99.9 to 100.
    for (const auto& row : rows) {
        EXPECT_EQ(truncatedPercent(row.fraction), row.percent) << row.fraction;
    }
    // 29 of 100 reads 29 %, though 0.29 × 100 is a hair under 29 in binary.
    EXPECT_EQ(truncatedPercent(countFraction(29, 100)), 29);
    // The fraction is not clamped: 3 of 2 stays 1.5, which truncatedPercent would show as 150.
    EXPECT_EQ(countFraction(3, 2), 1.5);
    // A total of zero or less answers 0.0, so no division by zero reaches the colour or percentage
    // rules.
    EXPECT_EQ(countFraction(5, 0), 0.0);
    EXPECT_EQ(countFraction(5, -3), 0.0);
}

// NaN is stored as 1.0 here, a full bar, while progressColorRole gives error for the same input.
// The two rules are separate, so a shared check for NaN would break one of the tables.
TEST(QAViewRules, ThePlainBarClampsItsFraction) {
    const struct {
        double in;
        double stored;
    } rows[] = {{1.2, 1.0}, {-0.5, 0.0}, {std::nan(""), 1.0}, {0.42, 0.42}, {1.0, 1.0}, {0.0, 0.0}};
    for (const auto& row : rows) {
        EXPECT_EQ(clampedProgress(row.in), row.stored) << row.in;
    }
}

// An empty section, 0 of 0, keeps the plain circle although its counts are equal, so the total has
// to be looked at before completed is compared with it. Row and card differ in the last case
// alone, where completed exceeds the total: the row asks for equality, the card for at least the
// total.
TEST(QAViewRules, SectionRowsAndCardsMarkTheirProgress) {
    const struct {
        int completed;
        int total;
        QAMark row;
        QAMark card;
    } rows[] = {
        {0, 0, {"circle", ColorRole::tertiaryText}, {"circle", ColorRole::tertiaryText}},
        {3, 7, {"circle.lefthalf.filled", ColorRole::warning}, {"circle.lefthalf.filled", ColorRole::warning}},
        {7, 7, {"checkmark.circle.fill", ColorRole::success}, {"checkmark.circle.fill", ColorRole::success}},
        {0, 7, {"circle", ColorRole::tertiaryText}, {"circle", ColorRole::tertiaryText}},
        // More done than counted (a group's own id): the row is not "all done", the card is.
        {8, 7, {"circle.lefthalf.filled", ColorRole::warning}, {"checkmark.circle.fill", ColorRole::success}},
    };
    for (const auto& row : rows) {
        const auto mark = sectionRowMark(row.completed, row.total);
        // The symbols are C strings, so their text is compared; EXPECT_EQ would compare the
        // addresses of two literals.
        EXPECT_STREQ(mark.symbol, row.row.symbol) << row.completed << "/" << row.total;
        EXPECT_EQ(mark.color, row.row.color) << row.completed << "/" << row.total;
        const auto card = sectionCardMark(row.completed, row.total);
        EXPECT_STREQ(card.symbol, row.card.symbol) << row.completed << "/" << row.total;
        EXPECT_EQ(card.color, row.card.color) << row.completed << "/" << row.total;
    }
}

// The row cycles pending, passed, failed, skipped and back to pending. The card goes from failed
// straight to pending, so tapping through it does not reach skipped. Neither cycle leads to
// blocked, but both leave it for pending.
TEST(QAViewRules, NextStatusOfTheRowAndOfTheCard) {
    const struct {
        QATestStatus status;
        QATestStatus row;
        QATestStatus card;
    } rows[] = {
        {QATestStatus::pending, QATestStatus::passed, QATestStatus::passed},
        {QATestStatus::passed, QATestStatus::failed, QATestStatus::failed},
        {QATestStatus::failed, QATestStatus::skipped, QATestStatus::pending},
        {QATestStatus::skipped, QATestStatus::pending, QATestStatus::pending},
        {QATestStatus::blocked, QATestStatus::pending, QATestStatus::pending},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(nextStatus(row.status), row.row) << int(row.status);
        EXPECT_EQ(cardNextStatus(row.status), row.card) << int(row.status);
    }
}

// A missing result and a result with nothing attached must both equal the default indicators; a
// status alone puts nothing on the line.
TEST(QAViewRules, TheAttachmentLineShowsWhatIsPresentEvenWhenEmpty) {
    QATestItemResult bare;
    bare.status = QATestStatus::passed;
    EXPECT_EQ(itemIndicators(std::nullopt), QAItemIndicators{});
    EXPECT_EQ(itemIndicators(bare), QAItemIndicators{});
    // The empty notes string is set, not absent, and that is enough for the notes to count as
    // present. The two screenshots are reported as a number, while the voice memo is a yes or no.
    auto failed = bare;
    failed.status = QATestStatus::failed;
    failed.notes = std::string();
    failed.screenshotUrls = {"a", "b"};
    EXPECT_EQ(itemIndicators(failed), (QAItemIndicators{true, 2, false, true}));
    auto voice = bare;
    voice.voiceMemoUrl = "memo.m4a";
    EXPECT_EQ(itemIndicators(voice), (QAItemIndicators{true, 0, true, false}));
}

// Ownership compares text, not parsed ids. The same id in lower case or in braces does not match,
// so a caller has to pass the upper-case form without braces. An empty current user owns nothing.
TEST(QAViewRules, AMessageIsOwnOnlyForTheUpperCaseIdText) {
    QAMessage message;
    message.senderId = *Uuid::fromString("5b3f1c2e-8d4a-4e61-9a7b-0c2d3e4f5a6b");
    const struct {
        QString currentUser;
        bool own;
    } rows[] = {
        {QStringLiteral("5B3F1C2E-8D4A-4E61-9A7B-0C2D3E4F5A6B"), true},
        {QStringLiteral("5b3f1c2e-8d4a-4e61-9a7b-0c2d3e4f5a6b"), false},
        {QStringLiteral("{5B3F1C2E-8D4A-4E61-9A7B-0C2D3E4F5A6B}"), false},
        {QString(), false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(isOwnMessage(message, row.currentUser), row.own) << row.currentUser.toStdString();
    }
    // The message count keeps its plural at one, whereas the attachment count has a singular form.
    EXPECT_EQ(messageCountText(1), QStringLiteral("1 messages"));
    EXPECT_EQ(attachmentCountText(1), QStringLiteral("1 attachment"));
    EXPECT_EQ(attachmentCountText(2), QStringLiteral("2 attachments"));
}

// The sign of the offset gives the direction: minus three hours is "3 hours ago", plus two is "in
// 2 hours". Larger units take over as the distance grows, so 30 hours back is "yesterday", 26
// hours ahead is "tomorrow", and 14 days back is "2 weeks ago". Passing a fixed now keeps the
// table independent of the wall clock.
TEST(QAViewRules, ResponseTimesReadRelativeToNow) {
    const auto now = Clock::fromEpochMilliseconds(1'767'225'600'000);
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    const struct {
        Clock::Duration offset;
        const char* text;
    } rows[] = {{seconds(-20), "just now"},        {minutes(-1), "1 minute ago"}, {minutes(-5), "5 minutes ago"},
                {hours(-3), "3 hours ago"},   {hours(-30), "yesterday"},     {hours(-24 * 4), "4 days ago"},
                {hours(26), "tomorrow"},      {hours(2), "in 2 hours"},      {hours(-24 * 14), "2 weeks ago"}};
    for (const auto& row : rows) {
        EXPECT_EQ(relativeTimeText(now + row.offset, now), QString::fromLatin1(row.text)) << row.text;
    }
}

// The step ids differ on purpose of the count: passes are counted by id, as the shared-id test
// below shows. Three steps also give percentages that must be cut, 33 and 66.
QAQuickTest threeSteps() {
    return {"Smoke", "Quick", {{"a", "One"}, {"b", "Two"}, {"c", "Three"}}};
}

// The index advances on a pass, a failure and a skip alike, while the percentage counts passes.
// "pfp" therefore ends at index 3 with 2 of 3, or 66 percent, and lands in finished; complete
// needs a pass for every step.
TEST(QAQuickTestRun, WalksItsStepsToTheCompletionView) {
    // Marks: p = passed, f = failed, s = skipped.
    const struct {
        const char* marks;
        int index;
        int percent;
        QAQuickTestRun::Phase phase;
        const char* header;
    } rows[] = {
        {"", 0, 0, QAQuickTestRun::Phase::step, "Step 1 of 3"},
        {"p", 1, 33, QAQuickTestRun::Phase::step, "Step 2 of 3"},
        {"pp", 2, 66, QAQuickTestRun::Phase::step, "Step 3 of 3"},
        {"ppp", 3, 100, QAQuickTestRun::Phase::complete, "3 of 3 steps passed"},
        {"f", 1, 0, QAQuickTestRun::Phase::step, "Step 2 of 3"},
        {"pfp", 3, 66, QAQuickTestRun::Phase::finished, "2 of 3 steps passed"},
        {"pps", 3, 66, QAQuickTestRun::Phase::finished, "2 of 3 steps passed"},
        // Past the end nothing moves and nothing is recorded.
        {"fffpp", 3, 0, QAQuickTestRun::Phase::finished, "0 of 3 steps passed"},
        {"sssss", 3, 0, QAQuickTestRun::Phase::finished, "0 of 3 steps passed"},
    };
    for (const auto& row : rows) {
        QAQuickTestRun run(threeSteps());
        // A fresh run plays the marks one by one. In "fffpp" the three failures already bring the
        // index to 3, so the two passes after them change neither the index nor the 0 percent.
        for (const char* mark = row.marks; *mark; ++mark) {
            if (*mark == 's') {
                run.skip();
            } else {
                run.markStep(*mark == 'p');
            }
        }
        EXPECT_EQ(run.currentStepIndex(), row.index) << row.marks;
        EXPECT_EQ(run.percent(), row.percent) << row.marks;
        EXPECT_EQ(run.phase(), row.phase) << row.marks;
        EXPECT_EQ(run.headerText(), QString::fromLatin1(row.header)) << row.marks;
    }
}

// With no steps, nothing is left to pass, so the run is complete from the start, yet its fraction
// is 0.0 because the total is zero.
TEST(QAQuickTestRun, EdgeRunsWithoutStepsOrWithSharedIds) {
    QAQuickTestRun empty({"Empty", "", {}});
    EXPECT_EQ(empty.phase(), QAQuickTestRun::Phase::complete);
    EXPECT_EQ(empty.completionText(), QStringLiteral("All 0 steps have been verified."));
    EXPECT_EQ(empty.fraction(), 0.0);

    // Both steps carry the id "x", so passing the first already marks the second as complete. The
    // second pass adds no new id: 1 of 2 is counted and the run ends in finished, not complete.
    QAQuickTestRun shared({"Shared", "", {{"x", "One"}, {"x", "Two"}}});
    shared.markStep(true);
    EXPECT_TRUE(shared.isCurrentStepComplete());
    shared.markStep(true);
    EXPECT_EQ(shared.phase(), QAQuickTestRun::Phase::finished);
    EXPECT_EQ(shared.completionText(), QStringLiteral("1 of 2 steps passed."));
}

// The limit of five covers screenshots already stored with the result as well as newly picked
// ones: two stored leave three slots.
TEST(QAFeedbackDraft, OpensWithTheCurrentResultAndHoldsFiveScreenshotsInAll) {
    QATestItemResult result;
    result.status = QATestStatus::passed;
    result.notes = "Looks right";
    result.screenshotUrls = {"one.jpg", "two.jpg"};
    QAFeedbackDraft draft(result);
    EXPECT_EQ(draft.status(), QATestStatus::passed);
    EXPECT_EQ(draft.notes(), QStringLiteral("Looks right"));
    EXPECT_EQ(draft.remainingSlots(), 3);
    std::vector<QAAttachedImage> picked(4);
    // The images need distinct ids, since markFailed and remove find their image by id.
    for (auto& image : picked) {
        image.id = Uuid::random();
    }
    // attach answers how many pictures did not fit: of four picked, three are taken and one is
    // left out.
    EXPECT_EQ(draft.attach(picked), 1);
    EXPECT_EQ(draft.images().size(), 3u);
    EXPECT_EQ(draft.remainingSlots(), 0);
    draft.markFailed(picked[1].id, QStringLiteral("Upload failed: refused"));
    EXPECT_TRUE(draft.hasFailedUploads());
    // Removing the failed image clears the failure and frees its slot, which shows that a failed
    // upload still takes up one of the five.
    draft.remove(picked[1].id);
    EXPECT_FALSE(draft.hasFailedUploads());
    EXPECT_EQ(draft.remainingSlots(), 1);

    // Without a result the notes are absent, and saving keeps them absent. Once something is
    // entered it is saved as typed: two blanks stay two blanks instead of being trimmed to
    // nothing.
    QAFeedbackDraft fresh(std::nullopt);
    EXPECT_EQ(fresh.status(), QATestStatus::pending);
    EXPECT_FALSE(fresh.notesForSave().has_value());
    fresh.setNotes(QStringLiteral("  "));
    EXPECT_EQ(fresh.notesForSave(), std::optional<std::string>("  "));
}

} // namespace
