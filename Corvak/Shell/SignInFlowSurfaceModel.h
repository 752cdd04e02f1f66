// What the "Sign-in Flows" developer page shows beside its live flows, as
// plain values: the preview user every tab shows, the texts of each step of
// the compact flow, what a host's post-sign-in check would still ask of that
// user, the Google account summary and the launch view's status line. The
// page's widgets only draw these and call the package's views.
#pragma once

#include "PeloxAuth/AuthContract.h"
#include "PeloxAuth/OnboardingEvaluation.h"
#include "PeloxAuth/ProfileContract.h"
#include "PeloxAuthScreens/iOSAuthenticationView.h"
#include "SettingsKit/ProfileHeaderConfiguration.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace Corvak::SignInPreview {

using CompactMode = PeloxAuth::iOSAuthenticationView::AuthMode;

// The one user of the preview session: a made-up account that exists only on
// this page. Its picture address is given by the caller (the loopback picture
// service), absent when that service could not listen.
PeloxAuth::PeloxAuthenticatedUser previewUser();
PeloxAuth::PeloxProfileSnapshot previewProfile(std::optional<QUrl> avatar);

// One step of the compact flow.
struct CompactStep {
    QString title;
    QString subtitle;
    // The primary button; empty for the verification step, which has its own.
    QString primaryTitle;
    bool showsPassword = false;
    bool showsSocialRow = false;
    // The text button under the card and the step it leads to.
    QString switchTitle;
    CompactMode switchTo = CompactMode::signIn;
    // Whether the "confirmation mail" link shows.
    bool offersVerification = false;
    bool operator==(const CompactStep&) const = default;
};

CompactStep compactStep(CompactMode mode);
// Whether the primary button may be pressed with these field texts.
bool compactCanSubmit(CompactMode mode, const QString& email, const QString& password);
// Whether the verification step can be opened for this address.
bool compactCanVerify(const QString& email);
// The notice a social button gives: providers are off in this product.
QString compactSocialNotice(const QString& provider);

// One requirement of the post-sign-in check and what the user has of it.
struct RequirementLine {
    QString title;
    QString status;
    bool met = false;
    bool operator==(const RequirementLine&) const = default;
};

struct OnboardingAnswer {
    QString headline;
    QList<RequirementLine> lines;
    bool operator==(const OnboardingAnswer&) const = default;
};

// The requirements a host asking for a complete profile would set.
QList<PeloxAuth::PeloxOnboardingRequirement> previewRequirements();
OnboardingAnswer onboardingAnswer(const PeloxAuth::PeloxOnboardingEvaluation& evaluation, const QString& userName);

// What the Google account tab shows of the view model.
struct GoogleFacts {
    bool signedIn = false;
    std::optional<QString> email;
    QStringList grantedScopes;
    bool gmail = false;
    bool calendar = false;
    bool contacts = false;
    // The last error of a token check or refresh; empty when it went well.
    QString error;
    // The last fresh access token's expiry, as shown text; empty without one.
    QString tokenNote;
};

struct GoogleSummary {
    QString status;
    QString access;
    QString detail;
    bool isError = false;
    bool operator==(const GoogleSummary&) const = default;
};

GoogleSummary googleSummary(const GoogleFacts& facts);

// The profile header's texts, as the header configuration gives them.
struct HeaderLines {
    QString name;
    QString handle;
    QString email;
    QString verified;
    bool operator==(const HeaderLines&) const = default;
};

HeaderLines headerLines(const SettingsKit::ProfileHeaderConfiguration& header);
// Where the header's picture is: loading, shown (from the avatar cache or
// just fetched) or unavailable.
enum class AvatarPhase { loading, shown, failed, none };
QString avatarNote(AvatarPhase phase, bool cached);

// The launch tab's line: running, or how often the sequence has finished.
QString launchStatus(bool running, int completions);

} // namespace Corvak::SignInPreview
