/*
 * Fetches the reply text for a theme prompt from one of three sources: canned themes, a
 * chat-completions web service or an on-device model. Each generate is a coroutine that returns
 * the raw text or a ThemeGenerationError; whether the text is a usable theme is for the caller to
 * find out. Failures come back as values, cancellation included, which all three report with the
 * same text. What a coroutine needs from its object after a wait is copied into locals first,
 * since the object may be gone when it resumes.
 */
#include "PeloxComponents/ThemeGenerator/ThemeGenerationBackend.h"

#include "OnDeviceModel/FoundationModelsService.h"
#include "platform/AppInfo/PropertyList.h"
#include "platform/AppInfo/SecureAddress.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/Sleep.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>

#include <QCoro/QCoroNetworkReply>

namespace PeloxComponents {

namespace {

// Waits for `delay` or until the token is cancelled; true when cancelled.
QCoro::Task<bool> themeBackendWait(std::chrono::milliseconds delay, Concurrency::CancellationToken token) {
    if (token.isCancelled()) {
        co_return true;
    }
    if (delay <= std::chrono::milliseconds::zero()) {
        // No delay still answers from the event loop, never inside the call.
        co_await Concurrency::nextTurn();
        co_return token.isCancelled();
    }
    // A sleep that reports false counts as cancelled, and the token is read again in case it was
    // cancelled just as the sleep ended.
    const bool slept = co_await Concurrency::sleep(Clock::SystemClock::shared(), delay, token);
    co_return !slept || token.isCancelled();
}

QString cancelledText() {
    return QStringLiteral("The theme generation was cancelled.");
}

} // namespace

// AIThemeGenerator puts this text into its retry prompt and its error state, so the model reads it
// too. A networkError with "HTTP 500: busy" gives "Network Error: HTTP 500: busy"; the kind other
// adds no prefix.
QString ThemeGenerationError::description() const {
    switch (kind) {
    case Kind::networkError:
        return QStringLiteral("Network Error: ") + message;
    case Kind::invalidResponse:
        return QStringLiteral("Invalid Response: ") + message;
    case Kind::parsingError:
        return QStringLiteral("Parsing Error: ") + message;
    case Kind::validationError:
        return QStringLiteral("Validation Error: ") + message;
    case Kind::generationFailed:
        return QStringLiteral("Generation Failed: ") + message;
    case Kind::missingKey:
        return QStringLiteral("Missing API Key: ") + message;
    case Kind::other:
        return message;
    }
    return message;
}

QString ThemeGenerationError::recoverySuggestion() const {
    switch (kind) {
    case Kind::networkError:
        return QStringLiteral("Please check your network connection and try again.");
    case Kind::invalidResponse:
        return QStringLiteral("The server returned an unexpected response. Please try again.");
    case Kind::parsingError:
        return QStringLiteral("Please ensure the theme JSON is valid and matches the expected schema.");
    case Kind::validationError:
        return QStringLiteral("Please check that all required color fields are present and valid.");
    case Kind::generationFailed:
        return QStringLiteral("An error occurred during generation. Please try again.");
    case Kind::missingKey:
        return QStringLiteral("Add the key, then try again.");
    case Kind::other:
        return {};
    }
    return {};
}

// ---- mock

MockBackend::MockBackend(std::chrono::milliseconds delay, std::function<int()> choose)
    : m_delay(delay), m_choose(std::move(choose)) {}

// Built on first use and kept until the program ends, so the returned reference stays valid.
// AIThemeGenerator parses this text like a real reply and replaces the id and category written
// here when it accepts the theme.
const QString& MockBackend::financeReply() {
    static const QString reply = QStringLiteral(R"({
  "id": "ai-finance01",
  "name": "Corporate Finance",
  "description": "Professional finance theme with trust and stability colors",
  "category": "ai-generated",
  "colors": {
    "primaryBackground": "systemBackground",
    "secondaryBackground": {"light": "#F5F7FA", "dark": "#1A1D24"},
    "tertiaryBackground": {"light": "#FFFFFF", "dark": "#242829"},
    "primaryText": "label",
    "secondaryText": "secondaryLabel",
    "tertiaryText": "tertiaryLabel",
    "brandPrimary": {"light": "#0066CC", "dark": "#3B82F6"},
    "brandSecondary": {"light": "#34C759", "dark": "#30D158"},
    "brandAccent": {"light": "#FF9500", "dark": "#FF9F0A"},
    "success": {"light": "#34C759", "dark": "#30D158"},
    "error": {"light": "#FF3B30", "dark": "#FF453A"},
    "warning": {"light": "#FF9500", "dark": "#FF9F0A"},
    "info": {"light": "#0066CC", "dark": "#3B82F6"},
    "buttonPrimary": {"light": "#0066CC", "dark": "#3B82F6"},
    "buttonSecondary": {"light": "#E5E5EA", "dark": "#3A3A3C"},
    "inputBackground": {"light": "#FFFFFF", "dark": "#1C1C1E"},
    "inputBorder": {"light": "#D1D1D6", "dark": "#424245"},
    "separator": {"light": "#E5E5EA", "dark": "#424245"}
  }
})");
    return reply;
}

const QString& MockBackend::holidayReply() {
    static const QString reply = QStringLiteral(R"({
  "id": "ai-christmas01",
  "name": "Holiday Festive",
  "description": "Warm, festive theme inspired by Christmas colors and warmth",
  "category": "ai-generated",
  "colors": {
    "primaryBackground": {"light": "#FFFBF0", "dark": "#2D1810"},
    "secondaryBackground": {"light": "#FFF4E6", "dark": "#3D2415"},
    "tertiaryBackground": {"light": "#FFFFFF", "dark": "#4A3020"},
    "primaryText": {"light": "#1C1C1C", "dark": "#F5F5F5"},
    "secondaryText": {"light": "#666666", "dark": "#CCCCCC"},
    "tertiaryText": {"light": "#8A8A8A", "dark": "#A6A6A6"},
    "brandPrimary": {"light": "#C41E3A", "dark": "#FF4444"},
    "brandSecondary": {"light": "#165B33", "dark": "#22AA44"},
    "brandAccent": {"light": "#FFD700", "dark": "#FFEB3B"},
    "success": {"light": "#165B33", "dark": "#22AA44"},
    "error": {"light": "#C41E3A", "dark": "#FF4444"},
    "warning": {"light": "#FF9500", "dark": "#FFAA00"},
    "info": {"light": "#0055AA", "dark": "#3399FF"},
    "buttonPrimary": {"light": "#C41E3A", "dark": "#FF4444"},
    "buttonSecondary": {"light": "#E8E8E8", "dark": "#444444"},
    "inputBackground": {"light": "#FFFFFF", "dark": "#3D2415"},
    "inputBorder": {"light": "#E0D5C8", "dark": "#5D4A35"},
    "separator": {"light": "#E0D5C8", "dark": "#5D4A35"}
  },
  "corners": {"small": 4, "medium": 8, "large": 16, "extraLarge": 24}
})");
    return reply;
}

QCoro::Task<ThemeGenerationResult> MockBackend::generate(QString systemPrompt, QString userPrompt,
                                                         Concurrency::CancellationToken token) {
    Q_UNUSED(systemPrompt);
    Q_UNUSED(userPrompt);
    // Copied before the wait, so the choice still works if the backend is destroyed meanwhile.
    const auto choose = m_choose;
    if (co_await themeBackendWait(m_delay, token)) {
        co_return tl::unexpected(ThemeGenerationError::other(cancelledText()));
    }
    // 0 picks the finance theme and any other number the holiday one; bounded(2) yields 0 or 1, so
    // without a chooser both are equally likely.
    const int choice = choose ? choose() : static_cast<int>(QRandomGenerator::global()->bounded(2));
    co_return choice == 0 ? financeReply() : holidayReply();
}

// ---- chat completions

QUrl ChatCompletionsBackend::baseURL(const AppInfo::PropertyList& settings) {
    // An absent or malformed setting gives the default without a warning, as does one with no host
    // or another scheme: ftp is turned down, and so is a bare host name, which has no scheme at
    // all.
    const QUrl url(settings.string(QLatin1String(baseURLPropertyKey)).value_or(QString()), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http") || url.host().isEmpty()) {
        return defaultBaseURL();
    }
    // The key travels as a bearer token, so plain http is for this computer only.
    if (const auto refusal = AppInfo::SecureAddress::refusal(QLatin1String(baseURLPropertyKey), url)) {
        qWarning("%s The theme generator uses %s instead.", qUtf8Printable(*refusal),
                 qUtf8Printable(defaultBaseURL().toString()));
        return defaultBaseURL();
    }
    return url;
}

// The json_object format asks the service for a single JSON object, which parseTokenFile needs.
// max_tokens limits the length of the answer; a theme cut off there is incomplete JSON and counts
// as a failed attempt in AIThemeGenerator.
QByteArray ChatCompletionsBackend::requestBody(const QString& systemPrompt, const QString& userPrompt) {
    QJsonObject body;
    body.insert(QStringLiteral("model"), QStringLiteral("gpt-4-turbo"));
    body.insert(QStringLiteral("messages"),
                QJsonArray{QJsonObject{{QStringLiteral("role"), QStringLiteral("system")},
                                       {QStringLiteral("content"), systemPrompt}},
                           QJsonObject{{QStringLiteral("role"), QStringLiteral("user")},
                                       {QStringLiteral("content"), userPrompt}}});
    body.insert(QStringLiteral("response_format"), QJsonObject{{QStringLiteral("type"), QStringLiteral("json_object")}});
    body.insert(QStringLiteral("temperature"), 0.7);
    body.insert(QStringLiteral("max_tokens"), 2048);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

ChatCompletionsBackend::ChatCompletionsBackend(QNetworkAccessManager* network, QUrl baseURL, KeyProvider keys,
                                               std::chrono::milliseconds timeout)
    : m_network(network), m_keys(std::move(keys)), m_timeout(timeout) {
    // The base may end in a slash or not: "/v1" and "/v1/" both become "/v1/chat/completions", and
    // an empty path becomes "/chat/completions".
    QString path = baseURL.path();
    if (!path.endsWith(u'/')) {
        path += u'/';
    }
    baseURL.setPath(path + QStringLiteral("chat/completions"));
    m_endpoint = baseURL;
}

QCoro::Task<ThemeGenerationResult> ChatCompletionsBackend::generate(QString systemPrompt, QString userPrompt,
                                                                    Concurrency::CancellationToken token) {
    // The manager is not owned by this coroutine and may be deleted while the key is read, so it
    // is held by a QPointer, which then turns null.
    const QPointer<QNetworkAccessManager> network = m_network;
    const QUrl endpoint = m_endpoint;
    const auto timeout = m_timeout;
    const auto keys = m_keys;
    // Whoever built the backend, the key never leaves in clear text for
    // another computer; it is not even read from the keyring for one.
    if (const auto refusal = AppInfo::SecureAddress::refusal(QLatin1String(baseURLPropertyKey), endpoint)) {
        co_return tl::unexpected(ThemeGenerationError::networkError(*refusal));
    }
    std::optional<QString> key;
    if (keys) {
        key = co_await keys();
    }
    if (!key || key->trimmed().isEmpty()) {
        co_return tl::unexpected(ThemeGenerationError::missingKey(QStringLiteral("No OpenAI API key is stored.")));
    }
    if (!network) {
        co_return tl::unexpected(ThemeGenerationError::networkError(QStringLiteral("Invalid response type")));
    }
    // Reading the key may have taken a while, so cancellation is checked here, right before
    // anything is sent.
    if (token.isCancelled()) {
        co_return tl::unexpected(ThemeGenerationError::other(cancelledText()));
    }
    QNetworkRequest request(endpoint);
    // Qt aborts the transfer when no bytes move for this long, so a slow answer that keeps
    // arriving is not cut off; a value of 0 switches the limit off.
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Authorization", QByteArrayLiteral("Bearer ") + key->trimmed().toUtf8());
    // Redirects are not followed, so the Authorization header goes to no address but the endpoint.
    // A 302 then arrives at the status check below and is reported as an HTTP error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network->post(request, requestBody(systemPrompt, userPrompt));
    // The caller must free a QNetworkReply, and this owner does so on each return below.
    // deleteLater is used because the coroutine may resume from within the reply's own finished
    // signal, where a plain delete would destroy an object still in use.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });
    QPointer<QNetworkReply> guard(reply);
    bool cancelled = false;
    // abort emits finished, which could resume this coroutine inside the cancel call, so it is
    // queued to the event loop. By then the reply may be gone, hence the second look at guard.
    auto registration = token.onCancelled([guard, &cancelled] {
        cancelled = true;
        if (guard) {
            QMetaObject::invokeMethod(guard, [guard] { if (guard) guard->abort(); }, Qt::QueuedConnection);
        }
    });
    co_await reply;
    // The callback refers to the local cancelled, so it is unregistered before the coroutine can
    // end.
    registration.reset();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A status means the server answered, even where Qt sets an error, as it does for a 404;
    // without one the request was cancelled, timed out or failed on the way.
    if (!status.isValid()) {
        // abort and the transfer timeout can both end in OperationCanceledError, so this flag is
        // what tells a cancelled request from one that ran out of time.
        if (cancelled) {
            co_return tl::unexpected(ThemeGenerationError::other(cancelledText()));
        }
        // Qt's own text names the address only; it never holds the key.
        const QString reason = reply->error() == QNetworkReply::OperationCanceledError ||
                                       reply->error() == QNetworkReply::TimeoutError
                                   ? QStringLiteral("The request timed out.")
                                   : reply->errorString();
        co_return tl::unexpected(ThemeGenerationError::networkError(reason));
    }
    const int code = status.toInt();
    const QByteArray body = reply->readAll();
    if (code < 200 || code > 299) {
        QString text = QUtf8StringView(body).isValidUtf8() ? QString::fromUtf8(body) : QStringLiteral("Unknown error");
        // A service that echoes the key in its error never gets it onto the screen.
        text.replace(key->trimmed(), QStringLiteral("[key]"));
        // The body is filled in last, so a "%1" inside it is left as it is.
        co_return tl::unexpected(ThemeGenerationError::networkError(QStringLiteral("HTTP %1: %2").arg(code).arg(text)));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        co_return tl::unexpected(ThemeGenerationError::other(
            QStringLiteral("The chat-completions reply is not a JSON object.")));
    }
    const QJsonValue choices = document.object().value(QStringLiteral("choices"));
    if (!choices.isArray()) {
        co_return tl::unexpected(ThemeGenerationError::other(
            QStringLiteral("The chat-completions reply has no \"choices\" list.")));
    }
    const QJsonArray list = choices.toArray();
    // Each choice must have text although only the first is used: with two choices, a null content
    // in the second fails the whole reply. toObject gives an empty object for any other type, so a
    // missing message also ends in this error.
    for (const QJsonValue& choice : list) {
        const QJsonValue content = choice.toObject().value(QStringLiteral("message")).toObject().value(QStringLiteral("content"));
        if (!content.isString()) {
            co_return tl::unexpected(ThemeGenerationError::other(
                QStringLiteral("A choice of the chat-completions reply has no text \"message.content\".")));
        }
    }
    if (list.isEmpty()) {
        co_return tl::unexpected(ThemeGenerationError::networkError(QStringLiteral("No content in response")));
    }
    co_return list.first().toObject().value(QStringLiteral("message")).toObject().value(QStringLiteral("content")).toString();
}

// ---- on-device model

OnDeviceModelBackend::OnDeviceModelBackend(std::shared_ptr<OnDeviceModel::LanguageModel> model) {
    // A model that cannot be used does not fail the constructor: the reason is kept as text,
    // m_service stays null, and generate returns that reason.
    auto service = OnDeviceModel::FoundationModelsService::make(std::move(model));
    if (service) {
        m_service = std::move(*service);
    } else {
        m_unavailable = service.error().description();
    }
}

OnDeviceModelBackend::~OnDeviceModelBackend() = default;

bool OnDeviceModelBackend::isAvailable() const {
    return m_service && m_service->hasSession();
}

QCoro::Task<ThemeGenerationResult> OnDeviceModelBackend::generate(QString systemPrompt, QString userPrompt,
                                                                  Concurrency::CancellationToken token) {
    const auto service = m_service;
    if (!service) {
        co_return tl::unexpected(ThemeGenerationError::other(m_unavailable));
    }
    // The token is read only here; respond does not receive it, so a later cancellation does not
    // cut the wait short.
    if (token.isCancelled()) {
        co_return tl::unexpected(ThemeGenerationError::other(cancelledText()));
    }
    // respond is given one text, so the instructions go first, then a blank line and the request.
    // They are sent in full each time, also for a retry.
    auto answer = co_await service->respond(systemPrompt + QStringLiteral("\n\n") + userPrompt);
    if (!answer) {
        // The model's own failure keeps its text; a missing session says so.
        const auto& error = answer.error();
        using Kind = OnDeviceModel::FoundationModelsService::ServiceError::Kind;
        co_return tl::unexpected(ThemeGenerationError::other(error.kind == Kind::generationFailed ? error.detail
                                                                                                  : error.description()));
    }
    co_return *answer;
}

} // namespace PeloxComponents
