// The six outside services whose keys the API keys page keeps: a GitHub
// personal access token and the API keys of Anthropic, OpenAI, Supabase,
// Perplexity and Exa, with every text the page shows for them and the keyring
// account each key lives under (service "com.pelox.apikeys").
//
// Raw values are lower case and compared exactly ("GitHub" is no kind).
// maskedKey() never shows how long a short key is: twelve bullets for a key
// of at most twelve characters (counted as the user sees them), else the first
// four, eight bullets and the last four.
#pragma once

#include <QString>
#include <QUrl>

#include <array>
#include <optional>

namespace SettingsKit {

enum class APIKeyType { github, anthropic, openai, supabase, perplexity, exa };

inline constexpr std::array<APIKeyType, 6> allAPIKeyTypes{APIKeyType::github,   APIKeyType::anthropic,
                                                          APIKeyType::openai,   APIKeyType::supabase,
                                                          APIKeyType::perplexity, APIKeyType::exa};

// The keyring service every key is stored under.
QString apiKeysKeychainService();

QString rawValue(APIKeyType type);
std::optional<APIKeyType> apiKeyTypeFromRawValue(const QString& raw);
QString displayName(APIKeyType type);
// The symbol name of the section header.
QString iconName(APIKeyType type);
QString keychainAccount(APIKeyType type);
QString placeholderText(APIKeyType type);
QString summary(APIKeyType type);
// The provider's page where a key is made; none when the address does not parse.
std::optional<QUrl> helpURL(APIKeyType type);
// The address helpURL() is built from.
QString helpAddress(APIKeyType type);

QString maskedKey(const QString& key);

} // namespace SettingsKit
