// Why a profile operation failed, with the sentence shown to the user. A
// transport failure carries the underlying error's own text.
#pragma once

#include <QString>

namespace SharedInterfaces {

class ProfileProviderError {
public:
    enum class Kind { networkError, updateFailed, uploadFailed, notAuthenticated, notSupported };

    static ProfileProviderError networkError(QString underlyingDescription) {
        return {Kind::networkError, std::move(underlyingDescription)};
    }
    static ProfileProviderError updateFailed(QString reason) { return {Kind::updateFailed, std::move(reason)}; }
    static ProfileProviderError uploadFailed(QString reason) { return {Kind::uploadFailed, std::move(reason)}; }
    static ProfileProviderError notAuthenticated() { return {Kind::notAuthenticated, {}}; }
    static ProfileProviderError notSupported() { return {Kind::notSupported, {}}; }

    Kind kind() const { return m_kind; }
    // The underlying error's text or the reason; empty for the last two kinds.
    const QString& detail() const { return m_detail; }

    QString errorDescription() const;

    bool operator==(const ProfileProviderError&) const = default;

private:
    ProfileProviderError(Kind kind, QString detail) : m_kind(kind), m_detail(std::move(detail)) {}

    Kind m_kind;
    QString m_detail;
};

} // namespace SharedInterfaces
