#include "SettingsKit/Pages/APIKeyType.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace SettingsKit {

using namespace Symbols::Literals;

QString apiKeysKeychainService() {
    return QStringLiteral("com.pelox.apikeys");
}

QString rawValue(APIKeyType type) {
    switch (type) {
    case APIKeyType::github: return QStringLiteral("github");
    case APIKeyType::anthropic: return QStringLiteral("anthropic");
    case APIKeyType::openai: return QStringLiteral("openai");
    case APIKeyType::supabase: return QStringLiteral("supabase");
    case APIKeyType::perplexity: return QStringLiteral("perplexity");
    case APIKeyType::exa: return QStringLiteral("exa");
    }
    return {};
}

std::optional<APIKeyType> apiKeyTypeFromRawValue(const QString& raw) {
    for (const auto type : allAPIKeyTypes) {
        if (rawValue(type) == raw) {
            return type;
        }
    }
    return std::nullopt;
}

QString displayName(APIKeyType type) {
    switch (type) {
    case APIKeyType::github: return QStringLiteral("GitHub Token");
    case APIKeyType::anthropic: return QStringLiteral("Anthropic API Key");
    case APIKeyType::openai: return QStringLiteral("OpenAI API Key");
    case APIKeyType::supabase: return QStringLiteral("Supabase Key");
    case APIKeyType::perplexity: return QStringLiteral("Perplexity API Key");
    case APIKeyType::exa: return QStringLiteral("Exa API Key");
    }
    return {};
}

QString iconName(APIKeyType type) {
    switch (type) {
    case APIKeyType::github: return QString::fromLatin1("chevron.left.forwardslash.chevron.right"_symbol);
    case APIKeyType::anthropic: return QString::fromLatin1("a.circle.fill"_symbol);
    case APIKeyType::openai: return QString::fromLatin1("brain.head.profile"_symbol);
    case APIKeyType::supabase: return QString::fromLatin1("server.rack"_symbol);
    case APIKeyType::perplexity: return QString::fromLatin1("questionmark.bubble.fill"_symbol);
    case APIKeyType::exa: return QString::fromLatin1("magnifyingglass.circle.fill"_symbol);
    }
    return {};
}

QString keychainAccount(APIKeyType type) {
    switch (type) {
    case APIKeyType::github: return QStringLiteral("github_token");
    case APIKeyType::anthropic: return QStringLiteral("anthropic_api_key");
    case APIKeyType::openai: return QStringLiteral("openai_api_key");
    case APIKeyType::supabase: return QStringLiteral("supabase_api_key");
    case APIKeyType::perplexity: return QStringLiteral("perplexity_api_key");
    case APIKeyType::exa: return QStringLiteral("exa_api_key");
    }
    return {};
}

QString placeholderText(APIKeyType type) {
    const QChar ellipsis(0x2026);
    switch (type) {
    case APIKeyType::github: return QStringLiteral("ghp_") + ellipsis;
    case APIKeyType::anthropic: return QStringLiteral("sk-ant-") + ellipsis;
    case APIKeyType::openai: return QStringLiteral("sk-") + ellipsis;
    case APIKeyType::supabase: return QStringLiteral("Project API key");
    case APIKeyType::perplexity: return QStringLiteral("pplx-") + ellipsis;
    case APIKeyType::exa: return QStringLiteral("Exa API key");
    }
    return {};
}

QString summary(APIKeyType type) {
    switch (type) {
    case APIKeyType::github:
        return QStringLiteral("Personal access token for GitHub API access \u2014 repo metadata, issues, releases, and "
                              "the package registry.");
    case APIKeyType::anthropic:
        return QStringLiteral("API key for Claude. Powers chat, tool use, and reasoning across Pelox apps.");
    case APIKeyType::openai:
        return QStringLiteral(
            "API key for OpenAI services \u2014 GPT models, Whisper, embeddings, and image generation.");
    case APIKeyType::supabase:
        return QStringLiteral("Project key for Supabase \u2014 auth, Postgres, Storage, Realtime, and Edge Functions.");
    case APIKeyType::perplexity:
        return QStringLiteral("Perplexity Sonar \u2014 cited web synthesis with footnoted sources. Heavily used across "
                              "the Pelox research stack.");
    case APIKeyType::exa:
        return QStringLiteral("Exa neural web search \u2014 semantic results with full-text content extraction. Pairs "
                              "with Perplexity for source-of-truth research flows.");
    }
    return {};
}

QString helpAddress(APIKeyType type) {
    switch (type) {
    case APIKeyType::github:
        return QStringLiteral("https://docs.github.com/en/authentication/keeping-your-account-and-data-secure/"
                              "managing-your-personal-access-tokens");
    case APIKeyType::anthropic: return QStringLiteral("https://docs.anthropic.com/en/api/getting-started");
    case APIKeyType::openai: return QStringLiteral("https://platform.openai.com/docs/api-reference/authentication");
    case APIKeyType::supabase: return QStringLiteral("https://supabase.com/docs/guides/api/api-keys");
    case APIKeyType::perplexity: return QStringLiteral("https://www.perplexity.ai/settings/api");
    case APIKeyType::exa: return QStringLiteral("https://dashboard.exa.ai/api-keys");
    }
    return {};
}

std::optional<QUrl> helpURL(APIKeyType type) {
    const QUrl url(helpAddress(type), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

QString maskedKey(const QString& key) {
    // Grapheme clusters, so a key with combined characters or emoji is cut
    // where the user sees a character end.
    std::vector<qsizetype> bounds;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, key);
    for (auto position = finder.toNextBoundary(); position != -1; position = finder.toNextBoundary()) {
        bounds.push_back(position);
    }
    const auto count = static_cast<qsizetype>(bounds.size());
    if (count <= 12) {
        return QString(12, QChar(0x2022));
    }
    const auto headEnd = bounds[3];
    const auto tailStart = bounds[count - 5];
    return key.left(headEnd) + QString(8, QChar(0x2022)) + key.mid(tailStart);
}

} // namespace SettingsKit
