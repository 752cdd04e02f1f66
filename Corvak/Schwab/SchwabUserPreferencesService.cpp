/*
 * Fetches the signed-in user's preferences, reduces them to the streamer's connection data and
 * caches that result. The fetching methods hand the shared state to free coroutines:
 * userPreferences asks the generated client and maps its answers to errors, and rawPreferences
 * makes the request by hand when the client call itself fails. streamerConnectionInfo is the one
 * method that reads and fills the cache; the other fetches go to the broker each time. The state
 * sits in a Shared block held by shared_ptr, so a coroutine waiting on the network keeps it alive
 * even if the service object is destroyed meanwhile.
 */
#include "Corvak/Schwab/SchwabUserPreferencesService.h"

#include "Corvak/DebugLog/DebugLogManager.h"

#include "SchwabAPIShared/AccountNumberMask.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Coding/JsonParser.h"
#include "platform/OpenAPIRuntime/ClientError.h"

#include <algorithm>

namespace Corvak {

namespace Schemas = SchwabTraderAPI::Components::Schemas;
using OpenAPIRuntime::Error;

struct SchwabUserPreferencesService::Shared {
    std::optional<SchwabTraderAPI::ReadOnlyClient> client;
    SchwabAPIShared::TokenProvider tokenProvider;
    std::shared_ptr<OpenAPIRuntime::ClientTransport> transport;
    // Empty when the options' origin yields no URL. The constructor doesn't report that; the raw
    // request later fails with invalidURL instead of being sent.
    std::optional<OpenAPIRuntime::ServerURL> traderBase;
    // Not owned. The constructor puts the system clock here when the options name none, so it is
    // set before the first fetch; a clock passed in must outlive any fetch under way.
    const Clock::TimeSource* clock = nullptr;
    std::optional<SchwabStreamerConnectionInfo> cachedInfo;
    // Set and cleared together with cachedInfo, and the entry counts only while both are present.
    std::optional<Clock::Instant> cacheExpiry;
};

namespace {

using Shared = SchwabUserPreferencesService::Shared;

void log(const QString& message, DebugLogEntry::LogLevel level) {
    DebugLogManager::shared().log(message, level, QStringLiteral("Preferences"));
}

Error preferencesError(SchwabPreferencesError error) {
    return toError(error);
}

// A missing key, a null and a value of another kind all give nullopt, so one odd field costs that
// field and not the whole answer.
std::optional<std::string> text(const Coding::Json& object, const char* key) {
    const auto found = object.find(key);
    if (found != object.end() && found->is_string()) {
        return found->get<std::string>();
    }
    return std::nullopt;
}

std::optional<bool> flag(const Coding::Json& object, const char* key) {
    const auto found = object.find(key);
    if (found != object.end() && found->is_boolean()) {
        return found->get<bool>();
    }
    return std::nullopt;
}

// Keeps "no list" apart from "empty list": a missing key or a value that isn't an array gives
// nullopt, while [] gives an empty vector. An element that isn't an object becomes a default T, so
// count and positions stay as sent: [{...}, 5] gives two entries, the second blank.
template <typename T, typename Read>
std::optional<std::vector<T>> list(const Coding::Json& object, const char* key, Read read) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array()) {
        return std::nullopt;
    }
    std::vector<T> values;
    for (const auto& element : *found) {
        values.push_back(element.is_object() ? read(element) : T{});
    }
    return values;
}

// Decoding puts replacement characters where bytes aren't valid UTF-8, so encoding the text again
// yields the same bytes only if nothing was lost. A body that fails this round trip is shown as a
// placeholder.
QString bodyText(const std::string& body) {
    const auto text = QString::fromUtf8(body);
    return text.toUtf8() == QByteArray::fromStdString(body) ? text : QStringLiteral("<binary>");
}

SchwabUserPreferencesResponse fromGenerated(const Schemas::UserPreference& preference) {
    SchwabUserPreferencesResponse response;
    response.accounts = preference.accounts;
    response.streamerInfo = preference.streamerInfo;
    response.offers = preference.offers;
    return response;
}

// Makes the preferences request without the generated client and reads the answer leniently. It
// can stop at the token, the base address or transport, the sending, the status, and the JSON
// syntax, in that order; after those, only an empty top-level array is an error. Both parameters
// are taken by value because the coroutine uses them across its awaits, when a caller's references
// could be gone.
QCoro::Task<tl::expected<SchwabUserPreferencesResponse, Error>> rawPreferences(std::shared_ptr<Shared> shared,
                                                                               SchwabAPIShared::TokenProvider provider) {
    auto asking = provider();
    auto token = co_await asking;
    if (!token) {
        co_return tl::unexpected(token.error());
    }
    if (!shared->traderBase || !shared->transport) {
        co_return tl::unexpected(preferencesError(SchwabPreferencesError::invalidURL()));
    }
    OpenAPIRuntime::HttpRequest request;
    request.method = OpenAPIRuntime::HttpMethod::get;
    request.path = "/userPreference";
    // The provider yields the bare token text, so the scheme is added here.
    request.headerFields.set("Authorization", "Bearer " + *token);
    request.headerFields.set("Accept", "application/json");
    auto sending = shared->transport->send(std::move(request), nullptr, *shared->traderBase, "getUserPreference");
    auto reply = co_await sending;
    if (!reply) {
        co_return tl::unexpected(reply.error());
    }
    const int status = reply->response.status;
    // A reply without a body counts as empty text and takes the same path as any other body.
    const std::string body = reply->body ? *reply->body : std::string();
    if (status != 200) {
        const auto bodyAsText = bodyText(body);
        // The error line carries the status alone, because the body may hold account data. The
        // debug line shows at most 500 characters of it, while the apiError returned below holds
        // the full text.
        log(QStringLiteral("Raw fallback HTTP %1").arg(status), DebugLogEntry::LogLevel::error);
        log(QStringLiteral("Raw fallback HTTP %1: %2").arg(status).arg(bodyAsText.left(500)),
            DebugLogEntry::LogLevel::debug);
        if (status == 401) {
            co_return tl::unexpected(preferencesError(SchwabPreferencesError::unauthorized()));
        }
        co_return tl::unexpected(preferencesError(SchwabPreferencesError::apiError(status, bodyAsText)));
    }
    auto parsed = Coding::parseJson(body);
    if (!parsed) {
        co_return tl::unexpected(OpenAPIRuntime::decodingFailure(parsed.error()));
    }
    // Only the names of the top-level keys are logged, not their values. For an array or a scalar
    // the list stays empty and the log shows [].
    QStringList keys;
    if (parsed->is_object()) {
        for (auto it = parsed->begin(); it != parsed->end(); ++it) {
            keys << QStringLiteral("\"") + QString::fromStdString(it.key()) + QStringLiteral("\"");
        }
    }
    std::sort(keys.begin(), keys.end());
    log(QStringLiteral("Raw fallback JSON keys: [") + keys.join(QStringLiteral(", ")) + QStringLiteral("]"),
        DebugLogEntry::LogLevel::debug);
    // The answer may be one object or an array of them. Of an array only the first element is
    // read, as userPreferences does with the generated client's list. The pointer refers into
    // parsed, which must stay alive and unchanged until the response has been built.
    const Coding::Json* object = &*parsed;
    if (parsed->is_array()) {
        if (parsed->empty()) {
            co_return tl::unexpected(preferencesError(SchwabPreferencesError::noStreamerInfo()));
        }
        object = &parsed->front();
    }
    SchwabUserPreferencesResponse response;
    // Anything but an object leaves all three lists absent. That is still a success here;
    // streamerConnectionInfo turns it into noStreamerInfo, and fetchAccounts into an empty list.
    if (object->is_object()) {
        response = SchwabUserPreferencesResponse::fromJson(*object);
    }
    const auto count = [](const auto& values) { return values ? static_cast<int>(values->size()) : 0; };
    log(QStringLiteral("Raw fallback parsed: %1 accounts, %2 streamerInfo, %3 offers")
            .arg(count(response.accounts))
            .arg(count(response.streamerInfo))
            .arg(count(response.offers)),
        DebugLogEntry::LogLevel::success);
    co_return response;
}

// Turns the generated client's outcome into a response or a preferences error. An answer with a
// status ends in the first block, whatever the status; only a call that failed as a whole reaches
// the raw request further down.
QCoro::Task<tl::expected<SchwabUserPreferencesResponse, Error>> userPreferences(std::shared_ptr<Shared> shared) {
    auto call = shared->client->getUserPreference();
    auto result = co_await call;
    if (result) {
        const auto& output = *result;
        using namespace SchwabTraderAPI::Components::Responses;
        if (const auto* ok = output.get<SchwabTraderAPI::Operations::getUserPreference::Ok>()) {
            if (ok->body.json.values.empty()) {
                co_return tl::unexpected(preferencesError(SchwabPreferencesError::noStreamerInfo()));
            }
            co_return fromGenerated(ok->body.json.values.front());
        }
        // These three refusals look to callers like a user without streamer data. The raw request
        // differs: there a 403 comes back as apiError with status 403 and the body.
        if (output.get<BadRequest>() || output.get<Forbidden>() || output.get<NotFound>()) {
            co_return tl::unexpected(preferencesError(SchwabPreferencesError::noStreamerInfo()));
        }
        if (output.get<NotAuthorized>()) {
            co_return tl::unexpected(preferencesError(SchwabPreferencesError::unauthorized()));
        }
        // Both outcomes are reported with status 500, the unavailable service included.
        if (output.get<InternalServerError>() || output.get<ServiceUnavailable>()) {
            co_return tl::unexpected(preferencesError(SchwabPreferencesError::apiError(500, QStringLiteral("Server error"))));
        }
        // An undocumented answer keeps its real status; 0 stands for an output that matches none
        // of the kinds tested here.
        const auto* undocumented = output.get<OpenAPIRuntime::Undocumented>();
        co_return tl::unexpected(preferencesError(SchwabPreferencesError::apiError(
            undocumented ? static_cast<int>(undocumented->statusCode) : 0, QStringLiteral("Unexpected status code"))));
    }
    const auto clientFailure = OpenAPIRuntime::asError(result.error());
    log(QStringLiteral("Generated client failed: ") + QString::fromStdString(clientFailure.text()) +
            QStringLiteral(". Falling back to raw JSON."),
        DebugLogEntry::LogLevel::warning);
    // Without a token source the raw request couldn't be authorised, so the client's own failure
    // is what the caller gets, wrapped as networkError.
    if (!shared->tokenProvider) {
        log(QStringLiteral("No tokenProvider available for raw fallback"), DebugLogEntry::LogLevel::error);
        co_return tl::unexpected(preferencesError(SchwabPreferencesError::networkError(clientFailure)));
    }
    // From here the raw request's result is the answer, good or bad. If it fails too, the caller
    // sees its error, and the client's failure remains only in the log.
    auto fallback = rawPreferences(shared, shared->tokenProvider);
    auto raw = co_await fallback;
    co_return raw;
}

} // namespace

// Each reader fills one entry and leaves fields it can't use as nullopt. Nothing is required at
// this stage; streamerConnectionInfo checks the fields it needs.
SchwabUserPreferencesResponse SchwabUserPreferencesResponse::fromJson(const Coding::Json& object) {
    SchwabUserPreferencesResponse response;
    response.accounts = list<SchwabAccount>(object, "accounts", [](const Coding::Json& json) {
        SchwabAccount account;
        account.accountNumber = text(json, "accountNumber");
        account.primaryAccount = flag(json, "primaryAccount");
        account._type = text(json, "type");
        account.nickName = text(json, "nickName");
        account.accountColor = text(json, "accountColor");
        account.displayAcctId = text(json, "displayAcctId");
        account.autoPositionEffect = flag(json, "autoPositionEffect");
        return account;
    });
    response.streamerInfo = list<SchwabStreamerInfo>(object, "streamerInfo", [](const Coding::Json& json) {
        SchwabStreamerInfo info;
        info.streamerSocketUrl = text(json, "streamerSocketUrl");
        info.schwabClientCustomerId = text(json, "schwabClientCustomerId");
        info.schwabClientCorrelId = text(json, "schwabClientCorrelId");
        info.schwabClientChannel = text(json, "schwabClientChannel");
        info.schwabClientFunctionId = text(json, "schwabClientFunctionId");
        return info;
    });
    response.offers = list<SchwabOffer>(object, "offers", [](const Coding::Json& json) {
        SchwabOffer offer;
        offer.level2Permissions = flag(json, "level2Permissions");
        offer.mktDataPermission = text(json, "mktDataPermission");
        return offer;
    });
    return response;
}

// Fails without making a request, with the same error that a 401 from the broker gives.
QCoro::Task<tl::expected<SchwabStreamerConnectionInfo, Error>> FallbackStreamerInfoProvider::streamerConnectionInfo() {
    co_return tl::unexpected(toError(SchwabPreferencesError::unauthorized()));
}

SchwabUserPreferencesService::SchwabUserPreferencesService(Options options, QObject* parent)
    : QObject(parent), m_shared(std::make_shared<Shared>()) {
    m_shared->client = std::move(options.client);
    m_shared->tokenProvider = std::move(options.tokenProvider);
    m_shared->transport = std::move(options.transport);
    m_shared->clock = options.clock ? options.clock : &Clock::SystemClock::shared();
    if (auto base = SchwabTraderAPI::Servers::Server1::url(options.apiOrigin)) {
        m_shared->traderBase = *base;
    }
}

SchwabUserPreferencesService::~SchwabUserPreferencesService() = default;

// Affects only what is stored now: a fetch already under way still fills the cache when it
// succeeds.
void SchwabUserPreferencesService::clearCache() {
    m_shared->cachedInfo.reset();
    m_shared->cacheExpiry.reset();
}

// Asks the broker on every call and neither reads nor fills the streamer cache.
QCoro::Task<SchwabUserPreferencesService::Result<SchwabUserPreferencesResponse>>
SchwabUserPreferencesService::fetchUserPreferences() {
    auto fetching = userPreferences(m_shared);
    auto result = co_await fetching;
    co_return result;
}

// Skips the generated client and uses the caller's token source instead of the one from the
// options.
QCoro::Task<SchwabUserPreferencesService::Result<SchwabUserPreferencesResponse>>
SchwabUserPreferencesService::fetchPreferencesRaw(SchwabAPIShared::TokenProvider tokenProvider) {
    auto fetching = rawPreferences(m_shared, std::move(tokenProvider));
    auto result = co_await fetching;
    co_return result;
}

// A response without an accounts list is a success with an empty vector; only a failed fetch gives
// an error.
QCoro::Task<SchwabUserPreferencesService::Result<std::vector<SchwabAccount>>> SchwabUserPreferencesService::fetchAccounts() {
    auto fetching = userPreferences(m_shared);
    auto result = co_await fetching;
    if (!result) {
        co_return tl::unexpected(result.error());
    }
    if (!result->accounts) {
        co_return std::vector<SchwabAccount>();
    }
    co_return *result->accounts;
}

QCoro::Task<SchwabUserPreferencesService::Result<SchwabStreamerConnectionInfo>>
SchwabUserPreferencesService::streamerConnectionInfo() {
    // A copy of the pointer for use after the await below, where this may already be destroyed.
    // Code added after that point must go through shared and not through members.
    auto shared = m_shared;
    // The end is exclusive: an entry stored at time t serves calls before t + 300 s, and a call at
    // exactly t + 300 s fetches again.
    if (shared->cachedInfo && shared->cacheExpiry && shared->clock->now() < *shared->cacheExpiry) {
        log(QStringLiteral("Using cached streamer info"), DebugLogEntry::LogLevel::info);
        // A copy first: g++ 12 moves from the object named in a co_return.
        const SchwabStreamerConnectionInfo cached = *shared->cachedInfo;
        co_return cached;
    }
    auto fetching = userPreferences(shared);
    auto preferences = co_await fetching;
    if (!preferences) {
        co_return tl::unexpected(preferences.error());
    }
    const auto& entries = preferences->streamerInfo;
    log(QStringLiteral("Streamer info count: %1").arg(entries ? static_cast<int>(entries->size()) : 0),
        DebugLogEntry::LogLevel::debug);
    if (!entries || entries->empty()) {
        log(QStringLiteral("No streamer info in response"), DebugLogEntry::LogLevel::error);
        co_return tl::unexpected(preferencesError(SchwabPreferencesError::noStreamerInfo()));
    }
    // Only the first entry is considered; a complete second entry doesn't make up for a first one
    // with missing fields.
    const auto& first = entries->front();
    log(QStringLiteral("Streamer URL: ") +
            (first.streamerSocketUrl ? QString::fromStdString(*first.streamerSocketUrl) : QStringLiteral("nil")),
        DebugLogEntry::LogLevel::debug);
    // The customer id identifies the user at the broker: the console shows
    // its last four characters, as it shows account numbers.
    log(QStringLiteral("Customer ID: ") +
            (first.schwabClientCustomerId
                 ? QString::fromStdString(SchwabAPIShared::maskAccountNumber(*first.schwabClientCustomerId))
                 : QStringLiteral("nil")),
        DebugLogEntry::LogLevel::debug);
    // Strict mode makes Qt reject malformed text instead of repairing it. Validity alone isn't
    // enough, since a relative reference such as "host/path" is a valid QUrl; the scheme test
    // turns it away, and address stays empty.
    std::optional<QUrl> address;
    if (first.streamerSocketUrl) {
        const QUrl url(QString::fromStdString(*first.streamerSocketUrl), QUrl::StrictMode);
        if (url.isValid() && !url.scheme().isEmpty()) {
            address = url;
        }
    }
    // All five values are tested before the first is dereferenced below, so neither the caller nor
    // the cache gets a partly filled result.
    if (!address || !first.schwabClientCustomerId || !first.schwabClientCorrelId || !first.schwabClientChannel ||
        !first.schwabClientFunctionId) {
        log(QStringLiteral("Missing required streamer fields"), DebugLogEntry::LogLevel::error);
        co_return tl::unexpected(preferencesError(SchwabPreferencesError::noStreamerInfo()));
    }
    SchwabStreamerConnectionInfo info;
    info.websocketURL = *address;
    info.schwabClientCustomerId = QString::fromStdString(*first.schwabClientCustomerId);
    info.schwabClientCorrelId = QString::fromStdString(*first.schwabClientCorrelId);
    info.schwabClientChannel = QString::fromStdString(*first.schwabClientChannel);
    info.schwabClientFunctionId = QString::fromStdString(*first.schwabClientFunctionId);
    // The lifetime counts from the moment the answer has been processed, not from the request.
    // When two fetches overlap, the one that finishes last sets both the entry and its expiry.
    shared->cachedInfo = info;
    shared->cacheExpiry = shared->clock->now() + cacheDuration;
    log(QStringLiteral("Streamer info loaded and cached"), DebugLogEntry::LogLevel::success);
    co_return info;
}

} // namespace Corvak

#include "moc_SchwabUserPreferencesService.cpp"
