#include "PeloxAuth/APIKeyValidator.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QRegularExpression>

using namespace Symbols::Literals;

namespace PeloxAuth {

std::optional<QString> ValidationResult::message() const {
    if (kind == Kind::valid) {
        return std::nullopt;
    }
    return text;
}

QColor ValidationResult::color() const {
    switch (kind) {
    case Kind::valid: return QColor(Qt::green);
    case Kind::warning: return QColor(255, 165, 0);
    case Kind::invalid: return QColor(Qt::red);
    }
    return {};
}

QString ValidationResult::iconName() const {
    switch (kind) {
    case Kind::valid: return "checkmark.circle.fill"_symbol;
    case Kind::warning: return "exclamationmark.triangle.fill"_symbol;
    case Kind::invalid: return "xmark.circle.fill"_symbol;
    }
    return {};
}

namespace APIKeyValidator {

namespace {

using namespace APIKeyServices;

bool hasGitHubPrefix(const QString& key) {
    return key.startsWith(QLatin1String(githubClassicPrefix)) || key.startsWith(QLatin1String(githubFineGrainedPrefix));
}

} // namespace

ValidationResult validateGitHubToken(const QString& key) {
    if (key.isEmpty()) {
        return ValidationResult::invalid(QStringLiteral("GitHub token cannot be empty"));
    }
    if (hasGitHubPrefix(key)) {
        if (key.size() < 20) {
            return ValidationResult::invalid(QStringLiteral("GitHub tokens are typically longer than 20 characters"));
        }
        return ValidationResult::valid();
    }
    return ValidationResult::warning(QStringLiteral("GitHub tokens typically start with '%1' or '%2'")
                                         .arg(QLatin1String(githubClassicPrefix), QLatin1String(githubFineGrainedPrefix)));
}

ValidationResult validateAnthropicKey(const QString& key) {
    if (key.isEmpty()) {
        return ValidationResult::invalid(QStringLiteral("Anthropic API key cannot be empty"));
    }
    if (key.startsWith(QLatin1String(anthropicPrefix))) {
        return ValidationResult::valid();
    }
    return ValidationResult::warning(
        QStringLiteral("Anthropic API keys typically start with '%1'").arg(QLatin1String(anthropicPrefix)));
}

ValidationResult validateOpenAIKey(const QString& key) {
    if (key.isEmpty()) {
        return ValidationResult::invalid(QStringLiteral("OpenAI API key cannot be empty"));
    }
    if (key.startsWith(QLatin1String(openaiPrefix))) {
        return ValidationResult::valid();
    }
    return ValidationResult::warning(QStringLiteral("OpenAI API keys typically start with '%1'").arg(QLatin1String(openaiPrefix)));
}

ValidationResult validateAppStoreConnectKey(const QString& key) {
    if (key.isEmpty()) {
        return ValidationResult::invalid(QStringLiteral("App Store Connect API key cannot be empty"));
    }
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    if (uuid.match(key).hasMatch()) {
        return ValidationResult::valid();
    }
    return ValidationResult::warning(QStringLiteral("App Store Connect keys are typically in UUID format"));
}

ValidationResult validate(const QString& key, APIKeyService service) {
    switch (service) {
    case APIKeyService::github: return validateGitHubToken(key);
    case APIKeyService::anthropic: return validateAnthropicKey(key);
    case APIKeyService::openai: return validateOpenAIKey(key);
    case APIKeyService::appStoreConnect: return validateAppStoreConnectKey(key);
    }
    return ValidationResult::valid();
}

std::optional<QString> invalidReason(const QString& key, APIKeyService service) {
    const auto verdict = validate(key, service);
    if (verdict.kind == ValidationResult::Kind::invalid) {
        return verdict.text;
    }
    return std::nullopt;
}

} // namespace APIKeyValidator

} // namespace PeloxAuth
