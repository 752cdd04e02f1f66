// A rule a module breaks, as the registry's validation reports it, with the
// sentence shown to the user. Equal when the same case carries equal payloads.
#pragma once

#include <QString>

namespace SharedInterfaces {

class ValidationError {
public:
    enum class Kind { duplicateId, invalidIdFormat, invalidVersionFormat, emptyName, emptyDescription };

    static ValidationError duplicateId(QString id) { return {Kind::duplicateId, std::move(id)}; }
    static ValidationError invalidIdFormat(QString id) { return {Kind::invalidIdFormat, std::move(id)}; }
    static ValidationError invalidVersionFormat(QString version) {
        return {Kind::invalidVersionFormat, std::move(version)};
    }
    static ValidationError emptyName() { return {Kind::emptyName, {}}; }
    static ValidationError emptyDescription() { return {Kind::emptyDescription, {}}; }

    Kind kind() const { return m_kind; }
    // The id or version the case carries; empty for the two others.
    const QString& payload() const { return m_payload; }

    QString errorDescription() const;

    bool operator==(const ValidationError&) const = default;

private:
    ValidationError(Kind kind, QString payload) : m_kind(kind), m_payload(std::move(payload)) {}

    Kind m_kind;
    QString m_payload;
};

} // namespace SharedInterfaces
