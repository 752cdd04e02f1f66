// What an application may require of a user after sign-in before its main
// window opens (profile fields, accepted terms, a minimum age, permissions,
// steps of its own), and the pure check of those requirements against what is
// known about the user. No storage, network or clock: the caller supplies the
// present moment in the context.
//
// Texts count as filled when they have at least one character (no trimming);
// duplicate requirements are evaluated and reported twice.
#pragma once

#include "PeloxAuth/AuthContract.h"
#include "PeloxAuth/ProfileContract.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace PeloxAuth {

struct PeloxOnboardingRequirement {
    // What must hold; the order is part of the contract.
    struct Kind {
        enum class Case { email, username, firstName, lastName, displayName, avatar, terms, minimumAge, permission, custom };
        Case tag = Case::email;
        // terms: the version; permission: its name; custom: the step's key.
        QString text;
        // minimumAge: years.
        int years = 0;

        static Kind of(Case tag) { return {tag, {}, 0}; }
        static Kind terms(QString version) { return {Case::terms, std::move(version), 0}; }
        static Kind minimumAge(int years) { return {Case::minimumAge, {}, years}; }
        static Kind permission(QString name) { return {Case::permission, std::move(name), 0}; }
        static Kind custom(QString key) { return {Case::custom, std::move(key), 0}; }

        bool operator==(const Kind&) const = default;
    };

    QString id;
    Kind kind;
    QString title;
    bool isRequired = true;

    bool operator==(const PeloxOnboardingRequirement&) const = default;

    static QList<PeloxOnboardingRequirement> emailOnly();
    static QList<PeloxOnboardingRequirement> fullName();
    static QList<PeloxOnboardingRequirement> profileWithAvatar();
    static QList<PeloxOnboardingRequirement> profileWithLocation();
};

struct PeloxOnboardingEvaluationContext {
    std::optional<PeloxAuthenticatedUser> user;
    std::optional<PeloxProfileSnapshot> profile;
    std::optional<QString> acceptedTermsVersion;
    std::optional<Clock::Instant> dateOfBirth;
    QSet<QString> grantedPermissions;
    QSet<QString> completedCustomRequirements;
    Clock::Instant currentDate{};

    bool operator==(const PeloxOnboardingEvaluationContext&) const = default;
};

struct PeloxOnboardingEvaluation {
    QList<PeloxOnboardingRequirement> requirements;
    QList<PeloxOnboardingRequirement> missingRequired;
    QList<PeloxOnboardingRequirement> missingOptional;

    bool isComplete() const { return missingRequired.isEmpty(); }
    bool operator==(const PeloxOnboardingEvaluation&) const = default;
};

class PeloxOnboardingEvaluating {
public:
    virtual ~PeloxOnboardingEvaluating() = default;
    virtual QList<PeloxOnboardingRequirement> requirements() const = 0;
    virtual PeloxOnboardingEvaluation evaluate(const PeloxOnboardingEvaluationContext& context) const = 0;
};

class DefaultPeloxOnboardingEvaluator final : public PeloxOnboardingEvaluating {
public:
    explicit DefaultPeloxOnboardingEvaluator(QList<PeloxOnboardingRequirement> requirements)
        : m_requirements(std::move(requirements)) {}

    QList<PeloxOnboardingRequirement> requirements() const override { return m_requirements; }
    PeloxOnboardingEvaluation evaluate(const PeloxOnboardingEvaluationContext& context) const override;

    // Whether one requirement holds in the context.
    static bool isMet(const PeloxOnboardingRequirement& requirement, const PeloxOnboardingEvaluationContext& context);
    // Whole years from `birth` to `now` in the local calendar; 0 when they cannot be counted.
    static int wholeYears(Clock::Instant birth, Clock::Instant now);

private:
    QList<PeloxOnboardingRequirement> m_requirements;
};

} // namespace PeloxAuth
