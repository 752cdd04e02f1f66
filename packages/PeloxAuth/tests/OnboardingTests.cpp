/*
 * Checks which onboarding requirements count as met, how the unmet ones are reported, and the
 * fixed parts of the three-page introduction. A table first puts single requirements through the
 * static isMet(), each against its own context. Whole lists then go through evaluate(), which
 * sorts what is missing into required and optional and decides completeness. All of it works on
 * plain values: dates are passed in through the context, so no result depends on the day the tests
 * run.
 */
#include "PeloxAuth/OnboardingConfiguration.h"
#include "PeloxAuth/OnboardingEvaluation.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using namespace PeloxAuth;
using Case = PeloxOnboardingRequirement::Kind::Case;

// Noon in the local zone keeps the calendar day unchanged when the instant is read back locally,
// even if a daylight-saving shift moves it by an hour. The age cases depend on the exact day.
Clock::Instant localNoon(int year, int month, int day) {
    return Clock::fromEpochMilliseconds(QDateTime(QDate(year, month, day), QTime(12, 0)).toMSecsSinceEpoch());
}

// The table varies only the kind, so id and title are fixed and the requirement is a required one
// unless told otherwise.
PeloxOnboardingRequirement need(PeloxOnboardingRequirement::Kind kind, bool required = true) {
    return {QStringLiteral("r"), std::move(kind), QStringLiteral("R"), required};
}

TEST(OnboardingEvaluation, EachKindIsDecidedByItsOwnField) {
    PeloxProfileSnapshot profile;
    profile.email = QStringLiteral("p@example.com");
    // Serves two cases: a username of blanks still counts as a username, and it is also enough to
    // satisfy the display name.
    profile.username = QStringLiteral("  ");
    PeloxAuthenticatedUser user;
    // Present but empty, so the e-mail case passes only if the evaluator goes on to the profile's
    // address.
    user.email = QString();

    struct Item {
        const char* name;
        PeloxOnboardingRequirement::Kind kind;
        std::function<void(PeloxOnboardingEvaluationContext&)> arrange;
        bool met;
    };
    const auto none = [](PeloxOnboardingEvaluationContext&) {};
    // Terms are compared for equality, so accepting "3" does not cover "2". Ages count full years
    // to the day: born 15 March 2008, a person is 18 on 15 March 2026, while one born on the 16th
    // is still 17. With no birth date even a minimum age of 0 is unmet, because there is nothing
    // to measure.
    const Item items[] = {
        {"no user or profile: e-mail", PeloxOnboardingRequirement::Kind::of(Case::email), none, false},
        {"no user or profile: display name", PeloxOnboardingRequirement::Kind::of(Case::displayName), none, false},
        {"profile e-mail when the user's is empty", PeloxOnboardingRequirement::Kind::of(Case::email),
         [&](auto& c) { c.user = user; c.profile = profile; }, true},
        {"username of spaces counts", PeloxOnboardingRequirement::Kind::of(Case::username), [&](auto& c) { c.profile = profile; }, true},
        {"display name from the username", PeloxOnboardingRequirement::Kind::of(Case::displayName),
         [&](auto& c) { c.profile = profile; }, true},
        {"no avatar", PeloxOnboardingRequirement::Kind::of(Case::avatar), [&](auto& c) { c.profile = profile; }, false},
        {"same terms", PeloxOnboardingRequirement::Kind::terms(QStringLiteral("2")),
         [](auto& c) { c.acceptedTermsVersion = QStringLiteral("2"); }, true},
        {"later terms are other terms", PeloxOnboardingRequirement::Kind::terms(QStringLiteral("2")),
         [](auto& c) { c.acceptedTermsVersion = QStringLiteral("3"); }, false},
        {"exactly eighteen", PeloxOnboardingRequirement::Kind::minimumAge(18),
         [](auto& c) { c.dateOfBirth = localNoon(2008, 3, 15); c.currentDate = localNoon(2026, 3, 15); }, true},
        {"a day short of eighteen", PeloxOnboardingRequirement::Kind::minimumAge(18),
         [](auto& c) { c.dateOfBirth = localNoon(2008, 3, 16); c.currentDate = localNoon(2026, 3, 15); }, false},
        {"no birth date", PeloxOnboardingRequirement::Kind::minimumAge(0), none, false},
        {"granted permission", PeloxOnboardingRequirement::Kind::permission(QStringLiteral("location")),
         [](auto& c) { c.grantedPermissions.insert(QStringLiteral("location")); }, true},
        {"custom step not done", PeloxOnboardingRequirement::Kind::custom(QStringLiteral("tour")), none, false},
    };
    for (const auto& item : items) {
        // A fresh context for each row, so nothing one row arranges leaks into the next.
        PeloxOnboardingEvaluationContext context;
        item.arrange(context);
        EXPECT_EQ(DefaultPeloxOnboardingEvaluator::isMet(need(item.kind), context), item.met) << item.name;
    }
}

TEST(OnboardingEvaluation, MissingRequirementsAreSplitInOrderAndDuplicatesCountTwice) {
    PeloxOnboardingEvaluationContext context;
    PeloxProfileSnapshot profile;
    profile.email = QStringLiteral("p@example.com");
    profile.displayName = QStringLiteral("Ada");
    context.profile = profile;

    const auto withAvatar = DefaultPeloxOnboardingEvaluator(PeloxOnboardingRequirement::profileWithAvatar()).evaluate(context);
    // The avatar is missing but optional, so it is listed and the evaluation is still complete.
    EXPECT_TRUE(withAvatar.isComplete());
    ASSERT_EQ(withAvatar.missingOptional.size(), 1);
    EXPECT_EQ(withAvatar.missingOptional.first().id, QStringLiteral("avatar"));
    EXPECT_EQ(withAvatar.requirements, PeloxOnboardingRequirement::profileWithAvatar());

    // The profile has a display name but no first or last name. Each copy of the list therefore
    // adds two missing entries, 2 + 2 = 4, and index 1 is the first copy's last name. The display
    // name "Ada" does not stand in for either.
    auto twice = PeloxOnboardingRequirement::fullName();
    twice += PeloxOnboardingRequirement::fullName();
    const auto names = DefaultPeloxOnboardingEvaluator(twice).evaluate(context);
    EXPECT_EQ(names.missingRequired.size(), 4);
    EXPECT_EQ(names.missingRequired[1].id, QStringLiteral("last_name"));
    EXPECT_FALSE(names.isComplete());

    // With nothing required, nothing can be missing, so an empty list is complete.
    const auto empty = DefaultPeloxOnboardingEvaluator({}).evaluate(context);
    EXPECT_TRUE(empty.isComplete() && empty.requirements.isEmpty() && empty.missingOptional.isEmpty());
}

TEST(OnboardingConfiguration, ThreePagesHaveFixedIdsAndFraming) {
    // The same text everywhere leaves the pages to differ only in what threePage() sets itself,
    // which is why pages 0 and 1 must still compare unequal.
    const QString t = QStringLiteral("same");
    const auto configuration = OnboardingConfiguration::threePage(t, t, t, t, t, t, t, t, t, t, t, t, t, t, t,
                                                                  QStringLiteral("Get Started"));
    ASSERT_EQ(configuration.pages.size(), 3);
    EXPECT_NE(configuration.pages[0], configuration.pages[1]);
    EXPECT_EQ(configuration.pages[1].id, 1);
    EXPECT_DOUBLE_EQ(configuration.pages[1].zoomScale, 1.8);
    // Anchors may lie below 0 or above 1; clamping them to that range would break these values.
    EXPECT_DOUBLE_EQ(configuration.pages[1].zoomAnchor.y(), -0.1);
    EXPECT_DOUBLE_EQ(configuration.pages[2].zoomAnchor.y(), 1.1);
    EXPECT_EQ(configuration.finalButtonText, QStringLiteral("Get Started"));
}

} // namespace
