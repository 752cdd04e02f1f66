// The format rules an API key must meet before it is stored, one per service,
// and their verdict. A warning means an unexpected form that may still be
// used; only `invalid` stops a key. Keys are judged exactly as given: nothing
// is trimmed, prefixes are case-sensitive.
#pragma once

#include "PeloxAuth/APIKeyService.h"

#include <QColor>
#include <QString>

#include <optional>

namespace PeloxAuth {

struct ValidationResult {
    enum class Kind { valid, warning, invalid };
    Kind kind = Kind::valid;
    QString text;

    static ValidationResult valid() { return {Kind::valid, {}}; }
    static ValidationResult warning(QString message) { return {Kind::warning, std::move(message)}; }
    static ValidationResult invalid(QString message) { return {Kind::invalid, std::move(message)}; }

    bool isValid() const { return kind != Kind::invalid; }
    std::optional<QString> message() const;
    QColor color() const;
    QString iconName() const;

    bool operator==(const ValidationResult&) const = default;
};

namespace APIKeyValidator {

ValidationResult validate(const QString& key, APIKeyService service);
ValidationResult validateGitHubToken(const QString& key);
ValidationResult validateAnthropicKey(const QString& key);
ValidationResult validateOpenAIKey(const QString& key);
ValidationResult validateAppStoreConnectKey(const QString& key);
// Only the steps of the service's rule that can give `invalid`.
std::optional<QString> invalidReason(const QString& key, APIKeyService service);

} // namespace APIKeyValidator

} // namespace PeloxAuth
