// What the sign-in flows developer page computes for its tabs: the compact
// flow's steps and when they may be submitted, the answer of the post-sign-in
// check for the preview user, the Google account summary, the profile
// header's texts and the launch line.
#include "Corvak/Shell/SignInFlowSurfaceModel.h"

#include "PeloxAuthScreens/ProfileHeaderBridge.h"

#include <gtest/gtest.h>

namespace {

using namespace Corvak::SignInPreview;

TEST(SignInFlowSurfaceModel, CompactStepsLeadWhereTheirButtonsSay) {
    struct Case {
        CompactMode mode;
        bool password;
        bool social;
        bool verification;
        CompactMode switchTo;
        bool hasPrimary;
    };
    const Case cases[] = {
        {CompactMode::signIn, true, true, true, CompactMode::signUp, true},
        {CompactMode::signUp, true, true, true, CompactMode::signIn, true},
        {CompactMode::forgotPassword, false, false, false, CompactMode::signIn, true},
        {CompactMode::emailVerification, false, false, false, CompactMode::signIn, false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(int(item.mode));
        const CompactStep step = compactStep(item.mode);
        EXPECT_EQ(step.showsPassword, item.password);
        EXPECT_EQ(step.showsSocialRow, item.social);
        EXPECT_EQ(step.offersVerification, item.verification);
        EXPECT_EQ(step.switchTo, item.switchTo);
        EXPECT_EQ(!step.primaryTitle.isEmpty(), item.hasPrimary);
        EXPECT_FALSE(step.title.isEmpty());
    }
}

TEST(SignInFlowSurfaceModel, CompactSubmitNeedsWhatTheStepAsksFor) {
    struct Case {
        CompactMode mode;
        const char* email;
        const char* password;
        bool can;
    };
    const Case cases[] = {
        {CompactMode::signIn, "ada@example.com", "secret", true},
        {CompactMode::signIn, "ada@example.com", "", false},
        {CompactMode::signIn, "   ", "secret", false},
        {CompactMode::signUp, "ada@example.com", "secret", true},
        {CompactMode::signUp, "", "secret", false},
        {CompactMode::forgotPassword, "ada@example.com", "", true},
        {CompactMode::forgotPassword, " ", "", false},
        {CompactMode::emailVerification, "ada@example.com", "secret", false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(std::string(item.email) + "/" + item.password);
        EXPECT_EQ(compactCanSubmit(item.mode, QString::fromLatin1(item.email), QString::fromLatin1(item.password)),
                  item.can);
    }
    EXPECT_TRUE(compactCanVerify(QStringLiteral("ada@example.com")));
    EXPECT_FALSE(compactCanVerify(QStringLiteral("  ")));
    EXPECT_TRUE(compactSocialNotice(QStringLiteral("Google")).contains(QStringLiteral("Google")));
}

TEST(SignInFlowSurfaceModel, TheOnboardingAnswerListsWhatWouldStillBeAsked) {
    const PeloxAuth::DefaultPeloxOnboardingEvaluator evaluator(previewRequirements());
    const Clock::Instant now = Clock::Instant(std::chrono::seconds(1798761600)); // 2027-01-01
    const auto context = [&](std::optional<QUrl> avatar, std::optional<QString> terms, QSet<QString> steps) {
        PeloxAuth::PeloxOnboardingEvaluationContext context;
        context.user = previewUser();
        context.profile = previewProfile(std::move(avatar));
        context.acceptedTermsVersion = std::move(terms);
        context.dateOfBirth = Clock::Instant(std::chrono::seconds(660830400)); // 1990-12-10
        context.completedCustomRequirements = std::move(steps);
        context.currentDate = now;
        return context;
    };
    struct Case {
        const char* name;
        PeloxAuth::PeloxOnboardingEvaluationContext context;
        QList<bool> met;
        const char* headlinePart;
    };
    const QUrl picture(QStringLiteral("http://127.0.0.1:9/avatar/192"));
    const Case cases[] = {
        {"the preview user", context(picture, std::nullopt, {}), {true, true, true, true, false, false}, "one more step"},
        {"without a picture", context(std::nullopt, std::nullopt, {}), {true, true, false, true, false, false},
         "one more step"},
        {"everything done", context(picture, QStringLiteral("options-risk-2026"), {QStringLiteral("broker")}),
         {true, true, true, true, true, true}, "has everything"},
        {"optional steps left", context(std::nullopt, QStringLiteral("options-risk-2026"), {}),
         {true, true, false, true, true, false}, "has everything"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        const OnboardingAnswer answer = onboardingAnswer(evaluator.evaluate(item.context), QStringLiteral("Ada"));
        QList<bool> met;
        for (const auto& line : answer.lines) {
            met << line.met;
        }
        EXPECT_EQ(met, item.met);
        EXPECT_TRUE(answer.headline.contains(QString::fromLatin1(item.headlinePart))) << answer.headline.toStdString();
        EXPECT_TRUE(answer.headline.contains(QStringLiteral("Ada")));
    }
    const OnboardingAnswer nothing =
        onboardingAnswer(PeloxAuth::DefaultPeloxOnboardingEvaluator({}).evaluate(context(picture, {}, {})),
                         QStringLiteral("Ada"));
    EXPECT_TRUE(nothing.lines.isEmpty());
    EXPECT_TRUE(nothing.headline.contains(QStringLiteral("requires nothing")));
    const OnboardingAnswer two = onboardingAnswer(
        evaluator.evaluate([&] {
            auto young = context(picture, std::nullopt, {});
            young.dateOfBirth = now - std::chrono::hours(24 * 365 * 10);
            return young;
        }()),
        QStringLiteral("Ada"));
    EXPECT_TRUE(two.headline.contains(QStringLiteral("2 more steps"))) << two.headline.toStdString();
    EXPECT_EQ(two.lines[3].status, QStringLiteral("Would be asked for"));
    EXPECT_EQ(two.lines[5].status, QStringLiteral("Would be offered (optional)"));
}

TEST(SignInFlowSurfaceModel, TheGoogleSummarySaysWhatTheLinkModelHolds) {
    struct Case {
        const char* name;
        GoogleFacts facts;
        GoogleSummary summary;
    };
    const QStringList two{QStringLiteral("https://www.googleapis.com/auth/gmail.readonly"),
                          QStringLiteral("https://www.googleapis.com/auth/calendar.events")};
    const Case cases[] = {
        {"signed out", {}, {"Not connected", "No Gmail, Calendar or Contacts access", "", false}},
        {"connected",
         {true, QStringLiteral("ada@gmail.example"), two, true, true, false, {}, QStringLiteral("valid until 3 PM")},
         {"Connected as ada@gmail.example", "Access to Gmail, Calendar", "valid until 3 PM", false}},
        {"connected without scopes",
         {true, std::nullopt, {}, false, false, false, {}, {}},
         {"Connected as an account without e-mail", "No Gmail, Calendar or Contacts access", "", false}},
        {"refresh refused",
         {true, QStringLiteral("ada@gmail.example"), two, true, true, false, QStringLiteral("Connection refused"),
          QStringLiteral("ignored")},
         {"Connected as ada@gmail.example", "Access to Gmail, Calendar", "Connection refused", true}},
        {"error after signing out",
         {false, std::nullopt, {}, false, false, false, QStringLiteral("Not signed in to Google."), {}},
         {"Not connected", "No Gmail, Calendar or Contacts access", "Not signed in to Google.", true}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(googleSummary(item.facts), item.summary);
    }
}

TEST(SignInFlowSurfaceModel, TheProfileHeaderShowsThePreviewUserThroughTheBridge) {
    struct Case {
        const char* name;
        PeloxAuth::PeloxProfileSnapshot profile;
        HeaderLines lines;
    };
    auto bare = previewProfile(std::nullopt);
    bare.username.reset();
    bare.displayName.reset();
    bare.isVerified = false;
    const Case cases[] = {
        {"the preview user", previewProfile(std::nullopt),
         {"Ada Lovelace", "@ada", "ada@example.com", "Verified"}},
        {"no user name or display name", bare, {"Ada Lovelace", "", "ada@example.com", "Not verified"}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        const auto header = PeloxAuth::ProfileHeaderBridge::header(item.profile, {}, {}, {}, false, false);
        EXPECT_EQ(headerLines(header), item.lines);
    }
    const QUrl picture(QStringLiteral("http://127.0.0.1:9/avatar/192"));
    EXPECT_EQ(PeloxAuth::ProfileHeaderBridge::header(previewProfile(picture), {}, {}, {}, false, false).profileImageURL,
              picture);
    EXPECT_NE(avatarNote(AvatarPhase::shown, true), avatarNote(AvatarPhase::shown, false));
    EXPECT_NE(avatarNote(AvatarPhase::failed, false), avatarNote(AvatarPhase::loading, false));
}

TEST(SignInFlowSurfaceModel, TheLaunchLineCountsFinishedLaunches) {
    struct Case {
        bool running;
        int completions;
        const char* text;
    };
    const Case cases[] = {
        {true, 0, "Launching…"},
        {true, 3, "Launching…"},
        {false, 0, "The launch has not finished yet."},
        {false, 1, "The launch finished and handed over to the app."},
        {false, 2, "The launch finished and handed over 2 times."},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(launchStatus(item.running, item.completions), QString::fromUtf8(item.text));
    }
}

} // namespace
