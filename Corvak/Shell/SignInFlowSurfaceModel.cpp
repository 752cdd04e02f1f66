/*
 * Turns modes, typed texts and small fact structs into the wording and yes/no answers that the
 * page displays. The functions keep no state and touch no widget, so a result follows from the
 * arguments and the active translation. For the compact flow, compactStep describes a step when
 * its content is built, while compactCanSubmit and compactCanVerify are asked again as the user
 * types. The other functions supply the made-up account and its requirements, or condense an
 * evaluation, Google facts, a profile header or a progress state into display lines.
 */
#include "Corvak/Shell/SignInFlowSurfaceModel.h"

#include <QObject>
#include <QUuid>

namespace Corvak::SignInPreview {

namespace {

// Fixed, so the page, its screens and its tests all show the same account.
QUuid previewUserId() {
    return QUuid(QStringLiteral("{5b0c2a4e-7d31-4f0a-9a3e-2c6d1e8f4b17}"));
}

} // namespace

// The id and e-mail are the ones previewProfile uses, so user and profile describe one account;
// change them in both places.
PeloxAuth::PeloxAuthenticatedUser previewUser() {
    PeloxAuth::PeloxAuthenticatedUser user;
    user.id = previewUserId();
    user.email = QStringLiteral("ada@example.com");
    return user;
}

PeloxAuth::PeloxProfileSnapshot previewProfile(std::optional<QUrl> avatar) {
    PeloxAuth::PeloxProfileSnapshot profile;
    profile.id = previewUserId();
    profile.email = QStringLiteral("ada@example.com");
    profile.username = QStringLiteral("ada");
    profile.firstName = QStringLiteral("Ada");
    profile.lastName = QStringLiteral("Lovelace");
    profile.displayName = QStringLiteral("Ada Lovelace");
    profile.avatarURL = std::move(avatar);
    profile.isVerified = true;
    return profile;
}

// The braces fill CompactStep by position: the two adjacent flags are showsPassword and
// showsSocialRow, the last is offersVerification. Reordering the struct's flags would still
// compile but swap their meaning here.
CompactStep compactStep(CompactMode mode) {
    switch (mode) {
    case CompactMode::signIn:
        return {QObject::tr("Welcome back"), QObject::tr("Sign in to review today's research"), QObject::tr("Sign In"),
                true, true, QObject::tr("New to Corvak? Create an account"), CompactMode::signUp, true};
    case CompactMode::signUp:
        return {QObject::tr("Create your account"), QObject::tr("Research, rehearse and review your trades"),
                QObject::tr("Create Account"), true, true, QObject::tr("Already have an account? Sign in"),
                CompactMode::signIn, true};
    case CompactMode::forgotPassword:
        return {QObject::tr("Reset your password"), QObject::tr("We'll mail you a link to choose a new one"),
                QObject::tr("Send Reset Link"), false, false, QObject::tr("Back to Sign In"), CompactMode::signIn,
                false};
    // The button and switch texts stay empty because buildVerification reads only the title and
    // subtitle.
    case CompactMode::emailVerification:
        return {QStringLiteral("Corvak"), QObject::tr("One step before your first session"), QString(), false,
                false, QString(), CompactMode::signIn, false};
    }
    // Reached only by a value outside the listed modes. Leaving out a default case lets compilers
    // warn when a new mode is not handled.
    return {};
}

bool compactCanSubmit(CompactMode mode, const QString& email, const QString& password) {
    switch (mode) {
    case CompactMode::signIn:
    case CompactMode::signUp:
        // Spaces alone do not count as an e-mail address but do count as a password, where they
        // may be meant. The form of the address is not checked, so "abc" passes.
        return !email.trimmed().isEmpty() && !password.isEmpty();
    case CompactMode::forgotPassword:
        return !email.trimmed().isEmpty();
    case CompactMode::emailVerification:
        return false;
    }
    return false;
}

bool compactCanVerify(const QString& email) {
    return !email.trimmed().isEmpty();
}

QString compactSocialNotice(const QString& provider) {
    return QObject::tr("Sign in with %1 is switched off in Corvak. Use your e-mail address and password.").arg(provider);
}

QList<PeloxAuth::PeloxOnboardingRequirement> previewRequirements() {
    using Requirement = PeloxAuth::PeloxOnboardingRequirement;
    // The package's profile requirements come first and the host's own follow: an age, a terms and
    // a custom one.
    QList<Requirement> requirements = Requirement::profileWithAvatar();
    requirements << Requirement{QStringLiteral("minimum_age"), Requirement::Kind::minimumAge(18),
                                QObject::tr("At least 18 years old"), true}
                 << Requirement{QStringLiteral("options_risk_disclosure"),
                                Requirement::Kind::terms(QStringLiteral("options-risk-2026")),
                                QObject::tr("Options risk disclosure (2026)"), true}
                 << Requirement{QStringLiteral("broker"), Requirement::Kind::custom(QStringLiteral("broker")),
                                QObject::tr("Link a broker account"), false};
    return requirements;
}

OnboardingAnswer onboardingAnswer(const PeloxAuth::PeloxOnboardingEvaluation& evaluation, const QString& userName) {
    OnboardingAnswer answer;
    // A requirement counts as met when it is in neither missing list, so the lines rely on the
    // evaluation and check no profile data themselves.
    const auto missing = [&](const PeloxAuth::PeloxOnboardingRequirement& requirement) {
        return evaluation.missingRequired.contains(requirement) || evaluation.missingOptional.contains(requirement);
    };
    for (const auto& requirement : evaluation.requirements) {
        const bool met = !missing(requirement);
        QString status = met ? QObject::tr("Done")
                             : requirement.isRequired ? QObject::tr("Would be asked for")
                                                      : QObject::tr("Would be offered (optional)");
        answer.lines << RequirementLine{requirement.title, status, met};
    }
    // Tested before isComplete() so that a host without requirements gets its own sentence.
    if (evaluation.requirements.isEmpty()) {
        answer.headline = QObject::tr("A host that requires nothing after sign-in opens its window for %1 at once.")
                              .arg(userName);
    } else if (evaluation.isComplete()) {
        answer.headline = QObject::tr("%1 has everything a host would require; the main window would open.").arg(userName);
    } else {
        // Only required steps are counted. With two required and one optional missing, the
        // headline says 2 while three lines show as not met.
        const auto count = evaluation.missingRequired.size();
        answer.headline = count == 1 ? QObject::tr("Before the main window opens, %1 would be asked for one more step.")
                                           .arg(userName)
                                     : QObject::tr("Before the main window opens, %1 would be asked for %2 more steps.")
                                           .arg(userName)
                                           .arg(count);
    }
    return answer;
}

GoogleSummary googleSummary(const GoogleFacts& facts) {
    GoogleSummary summary;
    if (!facts.signedIn) {
        summary.status = QObject::tr("Not connected");
        summary.access = QObject::tr("No Gmail, Calendar or Contacts access");
    } else {
        summary.status = QObject::tr("Connected as %1").arg(facts.email.value_or(QObject::tr("an account without e-mail")));
        QStringList granted;
        // The three flags alone decide this text; grantedScopes is not read. Gmail and Contacts
        // without Calendar give "Access to Gmail, Contacts".
        if (facts.gmail) {
            granted << QObject::tr("Gmail");
        }
        if (facts.calendar) {
            granted << QObject::tr("Calendar");
        }
        if (facts.contacts) {
            granted << QObject::tr("Contacts");
        }
        summary.access = granted.isEmpty()
                             ? QObject::tr("No Gmail, Calendar or Contacts access")
                             : QObject::tr("Access to %1").arg(granted.join(QStringLiteral(", ")));
    }
    // Applies whether signed in or not. An error takes the place of the token note, and with both
    // empty the detail is empty and not an error.
    if (!facts.error.isEmpty()) {
        summary.detail = facts.error;
        summary.isError = true;
    } else {
        summary.detail = facts.tokenNote;
    }
    return summary;
}

HeaderLines headerLines(const SettingsKit::ProfileHeaderConfiguration& header) {
    HeaderLines lines;
    lines.name = header.name;
    // An absent or empty username leaves the handle empty instead of a lone "@"; "ada" becomes
    // "@ada".
    if (header.username && !header.username->isEmpty()) {
        lines.handle = QStringLiteral("@") + *header.username;
    }
    lines.email = header.email.value_or(QString());
    lines.verified = header.isVerified ? QObject::tr("Verified") : QObject::tr("Not verified");
    return lines;
}

QString avatarNote(AvatarPhase phase, bool cached) {
    switch (phase) {
    case AvatarPhase::loading:
        return QObject::tr("Loading the picture…");
    case AvatarPhase::shown:
        // The cached flag matters in this phase only.
        return cached ? QObject::tr("The picture is kept in the avatar cache.")
                      : QObject::tr("The picture is shown but not kept in the avatar cache.");
    case AvatarPhase::failed:
        return QObject::tr("The picture could not be loaded; the header shows the person symbol.");
    case AvatarPhase::none:
        return QObject::tr("The profile has no picture.");
    }
    return {};
}

QString launchStatus(bool running, int completions) {
    // Running is tested first, so a repeated launch shows as launching even after earlier ones
    // finished. Otherwise 0 reads as not finished, 1 has its own sentence and 3 gives "handed over
    // 3 times".
    if (running) {
        return QObject::tr("Launching…");
    }
    if (completions == 0) {
        return QObject::tr("The launch has not finished yet.");
    }
    return completions == 1 ? QObject::tr("The launch finished and handed over to the app.")
                            : QObject::tr("The launch finished and handed over %1 times.").arg(completions);
}

} // namespace Corvak::SignInPreview
