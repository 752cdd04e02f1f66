/*
 * Fetches option chains in two stages. The convenience calls only fill a query and hand it to
 * fetchChain, which asks the generated client first and repeats the same query through rawChain
 * when that call itself fails; fetchChainRaw enters the second stage directly. The service's
 * members are read before the first suspension, so a request in flight works on its own copies.
 * Failures leave as OpenAPIRuntime::Error, mostly wrapping a SchwabOptionChainError, while token,
 * transport and decoding failures of the raw request keep their own form.
 */
#include "Corvak/Schwab/SchwabOptionChainService.h"

#include "Corvak/DebugLog/DebugLogManager.h"

#include "market-data-api/Client.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Coding/JsonParser.h"
#include "platform/OpenAPIRuntime/ClientError.h"
#include "platform/OpenAPIRuntime/Operation.h"
#include "platform/OpenAPIRuntime/UriCoding.h"

#include <QDateTime>

namespace Corvak {

using OpenAPIRuntime::Error;
namespace Parameters = SchwabMarketDataAPI::Components::Parameters;

namespace {

void log(const QString& message, DebugLogEntry::LogLevel level) {
    DebugLogManager::shared().log(message, level, QStringLiteral("OptionChain"));
}

Error chainError(SchwabOptionChainError error) {
    return toError(error);
}

// There is no default label, so a compiler can warn when an enumerator is added; "all" and a value
// outside the enum both end at ALL.
Parameters::QueryParamContractType contractParameter(SchwabKit::OptionContractType type) {
    switch (type) {
    case SchwabKit::OptionContractType::call:
        return Parameters::QueryParamContractType::CALL;
    case SchwabKit::OptionContractType::put:
        return Parameters::QueryParamContractType::PUT;
    case SchwabKit::OptionContractType::all:
        break;
    }
    return Parameters::QueryParamContractType::ALL;
}

// Keeps absent apart from empty: only a missing value leaves the parameter unset.
std::optional<std::string> text(const std::optional<QString>& value) {
    if (!value) {
        return std::nullopt;
    }
    return value->toStdString();
}

// The first item is joined with '?' and later ones with '&': "/chains" grows to
// "/chains?symbol=SPY" and then "/chains?symbol=SPY&strikeCount=10". Only the value is
// percent-encoded, so the name must already be fit for a URL.
void appendItem(std::string& path, const char* name, const std::string& value) {
    path += path.find('?') == std::string::npos ? '?' : '&';
    path += name;
    path += '=';
    OpenAPIRuntime::appendPercentEncoded(path, value);
}

// The plain GET of the chains path, read leniently.
QCoro::Task<tl::expected<SchwabKit::SchwabOptionChainResponse, Error>>
rawChain(SchwabChainQuery query, SchwabAPIShared::TokenProvider tokenProvider,
         std::shared_ptr<OpenAPIRuntime::ClientTransport> transport, std::optional<OpenAPIRuntime::ServerURL> base) {
    // The token is asked for before anything else, so a token failure is reported even when the
    // transport or base address is missing too. The provider must be callable; fetchChain checks
    // that before it comes here.
    auto asking = tokenProvider();
    auto token = co_await asking;
    if (!token) {
        co_return tl::unexpected(token.error());
    }
    // The code is 0 because no request was sent and there is no HTTP status to report.
    if (!transport || !base) {
        co_return tl::unexpected(chainError(SchwabOptionChainError::apiError(0, QStringLiteral("Invalid chains URL"))));
    }
    // The path is relative to the base address, which supplies the "/marketdata/v1" part.
    std::string path = "/chains";
    appendItem(path, "symbol", query.symbol.toStdString());
    appendItem(path, "contractType", std::string(SchwabKit::rawValue(query.contractType)));
    appendItem(path, "includeUnderlyingQuote", query.includeUnderlyingQuote ? "true" : "false");
    // Unset options are left out of the URL altogether rather than sent empty.
    if (query.strikeCount) {
        appendItem(path, "strikeCount", std::to_string(*query.strikeCount));
    }
    if (query.range) {
        appendItem(path, "range", query.range->toStdString());
    }
    if (query.fromDate) {
        appendItem(path, "fromDate", query.fromDate->toStdString());
    }
    if (query.toDate) {
        appendItem(path, "toDate", query.toDate->toStdString());
    }
    OpenAPIRuntime::HttpRequest request;
    request.method = OpenAPIRuntime::HttpMethod::get;
    request.path = std::move(path);
    request.headerFields.set("Authorization", "Bearer " + *token);
    request.headerFields.set("Accept", "application/json");
    auto sending = transport->send(std::move(request), nullptr, *base, "getChain");
    auto reply = co_await sending;
    if (!reply) {
        co_return tl::unexpected(reply.error());
    }
    const int status = reply->response.status;
    // A reply without a body is treated as empty text, so a 200 of that kind goes on to the JSON
    // parser.
    const std::string body = reply->body ? *reply->body : std::string();
    // Only 200 itself goes on to parsing; another success status such as 204 also ends in the
    // default branch as an apiError.
    switch (status) {
    case 200:
        break;
    case 400:
        co_return tl::unexpected(chainError(SchwabOptionChainError::invalidSymbol()));
    case 401:
        co_return tl::unexpected(chainError(SchwabOptionChainError::unauthorized()));
    case 404:
        co_return tl::unexpected(chainError(SchwabOptionChainError::noData()));
    default: {
        // Decoding replaces invalid bytes with U+FFFD, so encoding the text again gives different
        // bytes: a lone 0xFF comes back as three. That difference marks the body as binary and
        // keeps it out of the message. The cut at 500 counts UTF-16 units, so an emoji outside the
        // basic plane takes two.
        const auto text = QString::fromUtf8(body);
        const bool isUtf8 = text.toUtf8() == QByteArray::fromStdString(body);
        co_return tl::unexpected(
            chainError(SchwabOptionChainError::apiError(status, isUtf8 ? text.left(500) : QStringLiteral("<binary>"))));
    }
    }
    auto parsed = Coding::parseJson(body);
    if (!parsed) {
        co_return tl::unexpected(OpenAPIRuntime::decodingFailure(parsed.error()));
    }
    auto chain = SchwabKit::SchwabOptionChainResponse::fromJson(*parsed);
    // Counts expiration dates, not contracts; an absent map counts as 0.
    const auto count = [](const auto& map) { return map ? static_cast<int>(map->size()) : 0; };
    log(QStringLiteral("Raw fallback parsed option chain for %1: %2 call exp dates, %3 put exp dates")
            .arg(query.symbol)
            .arg(count(chain.callExpDateMap))
            .arg(count(chain.putExpDateMap)),
        DebugLogEntry::LogLevel::success);
    co_return chain;
}

} // namespace

QString SchwabOptionChainError::description() const {
    switch (kind) {
    case Kind::networkError:
        return QStringLiteral("Network error: ") + QString::fromStdString(underlying.text());
    case Kind::apiError:
        // The message is filled in last, so a "%1" inside the server's text is not taken for a
        // placeholder.
        return QStringLiteral("API error %1: %2").arg(code).arg(message);
    case Kind::invalidSymbol:
        return QStringLiteral("Invalid symbol");
    case Kind::noData:
        return QStringLiteral("No option chain data available");
    case Kind::unauthorized:
        return QStringLiteral("Unauthorized - please re-authenticate");
    }
    return {};
}

// Carries the typed error together with its type name and its sentence.
Error toError(const SchwabOptionChainError& error) {
    return Error(error, "SchwabOptionChainError", error.description().toStdString());
}

// A missing clock is replaced by the shared system clock, so m_clock is never null and clock() can
// dereference it. The service does not own the clock; one that is passed in must outlive it.
SchwabOptionChainService::SchwabOptionChainService(Options options)
    : m_client(std::move(options.client)),
      m_tokenProvider(std::move(options.tokenProvider)),
      m_transport(std::move(options.transport)),
      m_clock(options.clock ? options.clock : &Clock::SystemClock::shared()) {
    // An origin that gives no address does not stop construction: the base stays empty, the
    // generated client is still tried, and only the raw request then fails with "Invalid chains
    // URL".
    if (auto base = SchwabMarketDataAPI::Servers::Server1::url(options.apiOrigin)) {
        m_marketDataBase = *base;
    }
}

QCoro::Task<SchwabOptionChainService::Result<SchwabKit::SchwabOptionChainResponse>>
SchwabOptionChainService::fetchOptionChain(QString symbol, SchwabKit::OptionContractType contractType,
                                           std::optional<std::int64_t> strikeCount, bool includeQuotes,
                                           std::optional<QString> range, std::optional<QString> fromDate,
                                           std::optional<QString> toDate) const {
    SchwabChainQuery query;
    query.symbol = symbol;
    query.contractType = contractType;
    query.strikeCount = strikeCount;
    query.includeUnderlyingQuote = includeQuotes;
    query.range = range;
    query.fromDate = fromDate;
    query.toDate = toDate;
    auto fetching = fetchChain(std::move(query));
    auto chain = co_await fetching;
    co_return chain;
}

QCoro::Task<SchwabOptionChainService::Result<SchwabKit::SchwabOptionChainResponse>>
SchwabOptionChainService::fetchChain(SchwabChainQuery query) const {
    // Done once, before either stage, so "spy" goes out as "SPY" in the fallback as well.
    query.symbol = query.symbol.toUpper();
    // Copies: the call may outlive the service.
    const auto client = m_client;
    const auto tokenProvider = m_tokenProvider;
    const auto transport = m_transport;
    const auto base = m_marketDataBase;

    // The input is filled with copies, because the query is needed again if the client call fails.
    SchwabMarketDataAPI::Operations::getChain::Input input;
    input.query.symbol = query.symbol.toStdString();
    input.query.contractType = contractParameter(query.contractType);
    input.query.strikeCount = query.strikeCount;
    input.query.includeUnderlyingQuote = query.includeUnderlyingQuote;
    input.query.range = text(query.range);
    input.query.fromDate = text(query.fromDate);
    input.query.toDate = text(query.toDate);
    auto call = client->getChain(std::move(input));
    auto result = co_await call;
    // A result means that the server answered. Each path in this block returns, so the fallback
    // below is reached only when the call itself failed.
    if (result) {
        const auto& output = *result;
        using namespace SchwabMarketDataAPI::Components::Responses;
        if (const auto* ok = output.get<SchwabMarketDataAPI::Operations::getChain::Ok>()) {
            co_return SchwabKit::SchwabOptionChainResponse::fromGenerated(ok->body.json);
        }
        if (output.get<ErrorResponse400>()) {
            co_return tl::unexpected(chainError(SchwabOptionChainError::invalidSymbol()));
        }
        if (output.get<ErrorResponse401>()) {
            co_return tl::unexpected(chainError(SchwabOptionChainError::unauthorized()));
        }
        if (output.get<ErrorResponse404>()) {
            co_return tl::unexpected(chainError(SchwabOptionChainError::noData()));
        }
        if (output.get<ErrorResponse500>()) {
            co_return tl::unexpected(chainError(SchwabOptionChainError::apiError(500, QStringLiteral("Internal server error"))));
        }
        // An undocumented 429 is reported with code 429; the code is 0 when the output holds none
        // of the expected alternatives.
        const auto* undocumented = output.get<OpenAPIRuntime::Undocumented>();
        co_return tl::unexpected(chainError(SchwabOptionChainError::apiError(
            undocumented ? static_cast<int>(undocumented->statusCode) : 0, QStringLiteral("Unexpected status code"))));
    }
    const auto clientFailure = OpenAPIRuntime::asError(result.error());
    log(QStringLiteral("Generated client failed for getChain: ") + QString::fromStdString(clientFailure.text()) +
            QStringLiteral(". Falling back to raw JSON."),
        DebugLogEntry::LogLevel::warning);
    // Without a token source the client's failure is what the caller gets. With one, the raw
    // request decides the outcome, and the client's failure remains only in the log.
    if (!tokenProvider) {
        co_return tl::unexpected(chainError(SchwabOptionChainError::networkError(clientFailure)));
    }
    auto raw = rawChain(query, tokenProvider, transport, base);
    auto chain = co_await raw;
    co_return chain;
}

// Makes no attempt with the generated client and sends the symbol as given. Transport and base
// address are passed by value, so the request holds its own.
QCoro::Task<SchwabOptionChainService::Result<SchwabKit::SchwabOptionChainResponse>>
SchwabOptionChainService::fetchChainRaw(SchwabChainQuery query, SchwabAPIShared::TokenProvider tokenProvider) const {
    auto fetching = rawChain(std::move(query), std::move(tokenProvider), m_transport, m_marketDataBase);
    auto chain = co_await fetching;
    co_return chain;
}

QCoro::Task<SchwabOptionChainService::Result<QStringList>>
SchwabOptionChainService::fetchNearTermCandidates(QString symbol, OptionsExpressionKit::PutCallSide side,
                                                  int daysOut) const {
    // Today is taken in the machine's local time zone, not in New York time as the adapter does
    // for its expiration day.
    const auto now = QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(m_clock->now())).toLocalTime();
    SchwabChainQuery query;
    query.symbol = symbol;
    query.contractType = side == OptionsExpressionKit::PutCallSide::call ? SchwabKit::OptionContractType::call
                                                                          : SchwabKit::OptionContractType::put;
    query.strikeCount = 10;
    query.includeUnderlyingQuote = false;
    query.range = QStringLiteral("NTM");
    query.fromDate = now.toString(QStringLiteral("yyyy-MM-dd"));
    // Both ends belong to the range: 0 days asks for today alone, and 7 days from January 28
    // reaches February 4.
    query.toDate = now.addDays(daysOut).toString(QStringLiteral("yyyy-MM-dd"));
    auto fetching = fetchChain(std::move(query));
    auto chain = co_await fetching;
    if (!chain) {
        co_return tl::unexpected(chain.error());
    }
    QStringList symbols;
    // At most 25 keys are asked for; none at all gives an empty list, which is still a success.
    for (const auto& key : SchwabKit::buildStreamingKeys(*chain, side, 25)) {
        symbols << QString::fromStdString(key);
    }
    co_return symbols;
}

} // namespace Corvak
