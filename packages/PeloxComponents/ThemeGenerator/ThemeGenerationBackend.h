// The language-model backends the theme generator asks for a theme: one
// operation, a system prompt and a user prompt in, the model's reply text out
// (the generator, not the backend, reads the reply).
//
// - MockBackend: after a short wait (half a second by default), one of two
//   canned replies at random, both complete, valid token files with the
//   category "ai-generated" ("ai-finance01" Corporate Finance and
//   "ai-christmas01" Holiday Festive) that draw no validation finding: where
//   the prompt's examples give one colour for both appearances (an accent,
//   a status colour, a tertiary text), the dark side is its dark-appearance
//   shade. For tests and the demo.
// - ChatCompletionsBackend: one POST of a chat-completions request to
//   "<base>/chat/completions" with a 60-second time-out, the key as a bearer
//   token, model "gpt-4-turbo", a system and a user message, a JSON-object
//   reply format, temperature 0.7 and at most 2048 tokens; the reply's first
//   choice is the text. The base address is a product setting; the key comes from a
//   provider (the keyring) on every call and is never logged or put in an
//   error text. The key goes only to an https address, or over http to this
//   computer (AppInfo::SecureAddress): a setting that names plain http to
//   another host is refused with a warning in favour of the default, and a
//   backend built on such an address sends nothing.
// - OnDeviceModelBackend: the on-device model with one conversation (one
//   FoundationModelsService for the backend's life), the system prompt, two
//   line feeds and the user prompt in one prompt; without a usable model every
//   call fails with the service's "not available" text, and the model's own
//   failures keep their text.
//
// Failures are ThemeGenerationError values; their description is the kind's
// prefix and the message, and each kind has a fixed recovery suggestion.
// Errors that come from elsewhere (a reply that is not the expected JSON, the
// model's own failure, a cancellation) keep their own text (kind `other`).
// Main thread.
#pragma once

#include "platform/Concurrency/CancellationToken.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <tl/expected.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace AppInfo {
class PropertyList;
}

namespace OnDeviceModel {
class FoundationModelsService;
class LanguageModel;
}

namespace PeloxComponents {

struct ThemeGenerationError {
    enum class Kind { networkError, invalidResponse, parsingError, validationError, generationFailed, missingKey, other };

    Kind kind = Kind::generationFailed;
    QString message;

    static ThemeGenerationError networkError(QString message) { return {Kind::networkError, std::move(message)}; }
    static ThemeGenerationError invalidResponse(QString message) { return {Kind::invalidResponse, std::move(message)}; }
    static ThemeGenerationError parsingError(QString message) { return {Kind::parsingError, std::move(message)}; }
    static ThemeGenerationError validationError(QString message) { return {Kind::validationError, std::move(message)}; }
    static ThemeGenerationError generationFailed(QString message) { return {Kind::generationFailed, std::move(message)}; }
    // The model needs a key and none is stored.
    static ThemeGenerationError missingKey(QString message) { return {Kind::missingKey, std::move(message)}; }
    // An error from elsewhere, described by its own text.
    static ThemeGenerationError other(QString message) { return {Kind::other, std::move(message)}; }

    // "Network Error: …", "Invalid Response: …", "Parsing Error: …",
    // "Validation Error: …", "Generation Failed: …", "Missing API Key: …"; the
    // text alone for other.
    QString description() const;
    // Empty for other.
    QString recoverySuggestion() const;
    bool operator==(const ThemeGenerationError&) const = default;
};

using ThemeGenerationResult = tl::expected<QString, ThemeGenerationError>;

class ThemeGenerationBackend {
public:
    virtual ~ThemeGenerationBackend() = default;
    virtual QCoro::Task<ThemeGenerationResult> generate(QString systemPrompt, QString userPrompt,
                                                        Concurrency::CancellationToken token = {}) = 0;
};

class MockBackend final : public ThemeGenerationBackend {
public:
    // `choose` picks the reply (0 or 1); random with equal chance when empty.
    explicit MockBackend(std::chrono::milliseconds delay = std::chrono::milliseconds(500),
                         std::function<int()> choose = {});

    // The two canned replies, "ai-finance01" first.
    static const QString& financeReply();
    static const QString& holidayReply();

    QCoro::Task<ThemeGenerationResult> generate(QString systemPrompt, QString userPrompt,
                                                Concurrency::CancellationToken token = {}) override;

private:
    std::chrono::milliseconds m_delay;
    std::function<int()> m_choose;
};

class ChatCompletionsBackend final : public ThemeGenerationBackend {
public:
    // Gives the key, or nothing when none is stored.
    using KeyProvider = std::function<QCoro::Task<std::optional<QString>>()>;

    // The product setting (property list or environment) of the base address.
    static constexpr const char* baseURLPropertyKey = "THEME_GENERATION_CHAT_COMPLETIONS_URL";
    static QUrl defaultBaseURL() { return QUrl(QStringLiteral("https://api.openai.com/v1")); }
    // The base address the product settings hold; the default when none is
    // set, it is no http(s) address with a host, or it is plain http to
    // another computer (logged as a warning).
    static QUrl baseURL(const AppInfo::PropertyList& settings);
    // The request body for the prompts (compact JSON).
    static QByteArray requestBody(const QString& systemPrompt, const QString& userPrompt);

    ChatCompletionsBackend(QNetworkAccessManager* network, QUrl baseURL, KeyProvider keys,
                           std::chrono::milliseconds timeout = std::chrono::seconds(60));

    const QUrl& endpoint() const { return m_endpoint; }

    QCoro::Task<ThemeGenerationResult> generate(QString systemPrompt, QString userPrompt,
                                                Concurrency::CancellationToken token = {}) override;

private:
    QPointer<QNetworkAccessManager> m_network;
    QUrl m_endpoint;
    KeyProvider m_keys;
    std::chrono::milliseconds m_timeout;
};

class OnDeviceModelBackend final : public ThemeGenerationBackend {
public:
    // Over `model` (the system's model when null).
    explicit OnDeviceModelBackend(std::shared_ptr<OnDeviceModel::LanguageModel> model = nullptr);
    ~OnDeviceModelBackend() override;

    bool isAvailable() const;

    QCoro::Task<ThemeGenerationResult> generate(QString systemPrompt, QString userPrompt,
                                                Concurrency::CancellationToken token = {}) override;

private:
    // Shared with a call in flight, which keeps it alive past the backend.
    std::shared_ptr<OnDeviceModel::FoundationModelsService> m_service;
    // Why there is no service, for the error of every call.
    QString m_unavailable;
};

} // namespace PeloxComponents
