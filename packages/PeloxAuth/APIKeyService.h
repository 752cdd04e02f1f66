// The four outside services whose personal API keys the package keeps, in
// their fixed order (the key manager loads them in this order). The raw value
// is also the keychain account name of the service's key.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace PeloxAuth {

enum class APIKeyService { github, anthropic, openai, appStoreConnect };

// The kind of text field a key is entered in.
enum class APIKeyFieldType { singleLine, multiline };

namespace APIKeyServices {

QList<APIKeyService> allCases();
QString rawValue(APIKeyService service);
std::optional<APIKeyService> fromRawValue(const QString& raw);
QString displayName(APIKeyService service);
// A system-symbol name, looked up in the vendored icon set.
QString iconName(APIKeyService service);
QString summary(APIKeyService service);
// A sample value showing the expected form.
QString placeholderText(APIKeyService service);

// The key prefixes the rules look for.
inline constexpr auto githubClassicPrefix = "ghp_";
inline constexpr auto githubFineGrainedPrefix = "github_pat_";
inline constexpr auto anthropicPrefix = "sk-ant-api";
inline constexpr auto anthropicVersionedPrefix = "sk-ant-api03-";
inline constexpr auto openaiPrefix = "sk-";

} // namespace APIKeyServices

} // namespace PeloxAuth
