#include "PeloxAuth/APIKeyService.h"
#include "platform/Symbols/SymbolLiteral.h"

using namespace Symbols::Literals;

namespace PeloxAuth::APIKeyServices {

QList<APIKeyService> allCases() {
    return {APIKeyService::github, APIKeyService::anthropic, APIKeyService::openai, APIKeyService::appStoreConnect};
}

QString rawValue(APIKeyService service) {
    switch (service) {
    case APIKeyService::github: return QStringLiteral("github");
    case APIKeyService::anthropic: return QStringLiteral("anthropic");
    case APIKeyService::openai: return QStringLiteral("openai");
    case APIKeyService::appStoreConnect: return QStringLiteral("app_store_connect");
    }
    return {};
}

std::optional<APIKeyService> fromRawValue(const QString& raw) {
    for (const auto service : allCases()) {
        if (rawValue(service) == raw) {
            return service;
        }
    }
    return std::nullopt;
}

QString displayName(APIKeyService service) {
    switch (service) {
    case APIKeyService::github: return QStringLiteral("GitHub");
    case APIKeyService::anthropic: return QStringLiteral("Anthropic (Claude)");
    case APIKeyService::openai: return QStringLiteral("OpenAI");
    case APIKeyService::appStoreConnect: return QStringLiteral("App Store Connect");
    }
    return {};
}

QString iconName(APIKeyService service) {
    switch (service) {
    case APIKeyService::github: return "text.book.closed"_symbol;
    case APIKeyService::anthropic: return "brain.head.profile"_symbol;
    case APIKeyService::openai: return "bubble.left.and.bubble.right"_symbol;
    case APIKeyService::appStoreConnect: return "app.badge"_symbol;
    }
    return {};
}

QString summary(APIKeyService service) {
    switch (service) {
    case APIKeyService::github: return QStringLiteral("Personal access token for GitHub API access");
    case APIKeyService::anthropic: return QStringLiteral("API key for Claude AI model access");
    case APIKeyService::openai: return QStringLiteral("API key for OpenAI GPT models");
    case APIKeyService::appStoreConnect: return QStringLiteral("API key for App Store Connect integration");
    }
    return {};
}

QString placeholderText(APIKeyService service) {
    switch (service) {
    case APIKeyService::github: return QLatin1String(githubClassicPrefix) + QString(20, u'x');
    case APIKeyService::anthropic: return QLatin1String(anthropicVersionedPrefix) + QString(16, u'x');
    case APIKeyService::openai: return QLatin1String(openaiPrefix) + QString(24, u'x');
    case APIKeyService::appStoreConnect: return QStringLiteral("57246542-96FE-1A63-E053-0824D011072A");
    }
    return {};
}

} // namespace PeloxAuth::APIKeyServices
