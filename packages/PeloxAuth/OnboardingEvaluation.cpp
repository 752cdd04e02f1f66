/*
 * Checks onboarding requirements against what the context tells about the user, and supplies four
 * ready-made lists of them. evaluate() asks isMet() about each requirement in list order and sorts
 * the unmet ones by isRequired; missing required ones alone keep an evaluation from being
 * complete. Facts absent from the context count as unmet.
 */
#include "PeloxAuth/OnboardingEvaluation.h"

#include <QDateTime>

namespace PeloxAuth {

namespace {

using Case = PeloxOnboardingRequirement::Kind::Case;

PeloxOnboardingRequirement requirement(QString id, PeloxOnboardingRequirement::Kind kind, QString title, bool required) {
    return {std::move(id), std::move(kind), std::move(title), required};
}

bool filled(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// Takes the day in the system's time zone, so one instant can give different dates on two
// machines: 23:30 UTC on 1 May is already 2 May at UTC+2.
QDate localDate(Clock::Instant instant) {
    return QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant)).toLocalTime().date();
}

} // namespace

QList<PeloxOnboardingRequirement> PeloxOnboardingRequirement::emailOnly() {
    // Built at the first call and returned as an implicitly shared QList, so a caller can change
    // its copy without affecting this one.
    static const QList<PeloxOnboardingRequirement> list{
        requirement(QStringLiteral("email"), Kind::of(Case::email), QStringLiteral("Email"), true)};
    return list;
}

QList<PeloxOnboardingRequirement> PeloxOnboardingRequirement::fullName() {
    static const QList<PeloxOnboardingRequirement> list{
        requirement(QStringLiteral("first_name"), Kind::of(Case::firstName), QStringLiteral("First name"), true),
        requirement(QStringLiteral("last_name"), Kind::of(Case::lastName), QStringLiteral("Last name"), true)};
    return list;
}

QList<PeloxOnboardingRequirement> PeloxOnboardingRequirement::profileWithAvatar() {
    // The photo is the one optional entry here: without it the evaluation is still complete and
    // lists it under missingOptional.
    static const QList<PeloxOnboardingRequirement> list{
        requirement(QStringLiteral("email"), Kind::of(Case::email), QStringLiteral("Email"), true),
        requirement(QStringLiteral("display_name"), Kind::of(Case::displayName), QStringLiteral("Display name"), true),
        requirement(QStringLiteral("avatar"), Kind::of(Case::avatar), QStringLiteral("Profile photo"), false)};
    return list;
}

QList<PeloxOnboardingRequirement> PeloxOnboardingRequirement::profileWithLocation() {
    // The permission is met when grantedPermissions contains exactly "location".
    static const QList<PeloxOnboardingRequirement> list{
        requirement(QStringLiteral("email"), Kind::of(Case::email), QStringLiteral("Email"), true),
        requirement(QStringLiteral("display_name"), Kind::of(Case::displayName), QStringLiteral("Display name"), true),
        requirement(QStringLiteral("location_permission"), Kind::permission(QStringLiteral("location")),
                    QStringLiteral("Location access"), true)};
    return list;
}

int DefaultPeloxOnboardingEvaluator::wholeYears(Clock::Instant birth, Clock::Instant now) {
    const auto from = localDate(birth);
    const auto to = localDate(now);
    // A birth date after today gives 0, so a minimum age of 0 is still met, whereas an absent
    // birth date does not meet it.
    if (!from.isValid() || !to.isValid() || to < from) {
        return 0;
    }
    int years = to.year() - from.year();
    // Takes one year off while this year's birthday is still ahead: born on 15 June 2000, the user
    // is 17 on 14 June 2018 and 18 a day later. Someone born on 29 February turns a year older on
    // 1 March in common years.
    if (to.month() < from.month() || (to.month() == from.month() && to.day() < from.day())) {
        --years;
    }
    return years;
}

bool DefaultPeloxOnboardingEvaluator::isMet(const PeloxOnboardingRequirement& requirement,
                                           const PeloxOnboardingEvaluationContext& context) {
    const auto& profile = context.profile;
    switch (requirement.kind.tag) {
    case Case::email:
        // Either source is enough; a signed-in user with an empty e-mail falls through to the
        // profile.
        if (context.user && filled(context.user->email)) {
            return true;
        }
        return profile && filled(profile->email);
    case Case::username: return profile && filled(profile->username);
    case Case::firstName: return profile && filled(profile->firstName);
    case Case::lastName: return profile && filled(profile->lastName);
    case Case::displayName: return profile && profile->hasAnyName();
    case Case::avatar: return profile && profile->avatarURL.has_value();
    // The versions must be equal, so accepting "1" does not meet "2"; an absent version equals no
    // text, not even an empty one.
    case Case::terms: return context.acceptedTermsVersion == requirement.kind.text;
    case Case::minimumAge:
        return context.dateOfBirth && wholeYears(*context.dateOfBirth, context.currentDate) >= requirement.kind.years;
    case Case::permission: return context.grantedPermissions.contains(requirement.kind.text);
    case Case::custom: return context.completedCustomRequirements.contains(requirement.kind.text);
    }
    // Reached only by a tag outside the enumeration, since each case above returns; such a
    // requirement counts as unmet.
    return false;
}

PeloxOnboardingEvaluation DefaultPeloxOnboardingEvaluator::evaluate(const PeloxOnboardingEvaluationContext& context) const {
    PeloxOnboardingEvaluation evaluation;
    evaluation.requirements = m_requirements;
    for (const auto& item : m_requirements) {
        if (isMet(item, context)) {
            continue;
        }
        (item.isRequired ? evaluation.missingRequired : evaluation.missingOptional).append(item);
    }
    return evaluation;
}

} // namespace PeloxAuth
