// Option chains from the broker's market-data API.
//
// Each request goes through the generated client (whose middleware adds the
// bearer token). A documented status maps to the service's own error and never
// falls back: 400 invalidSymbol, 401 unauthorized, 404 noData, 500 apiError
// "Internal server error", any other apiError "Unexpected status code". When
// the client call itself fails (transport, middleware, a body it cannot
// decode), the service logs "Generated client failed for getChain: <error>.
// Falling back to raw JSON." (category "OptionChain") and, with a token
// source, repeats the request as a plain GET of "/marketdata/v1/chains" read
// leniently into SchwabKit's chain model; without one it fails with
// networkError. The raw request maps 400, 401, 404 the same way and any other
// non-200 to apiError with the body's first 500 characters.
//
// Stateless apart from its collaborators; calls may overlap. Main thread.
//
// The generated client is only declared here; whoever builds the options
// includes "market-data-api/Client.h".
#pragma once

#include "SchwabAPIShared/TokenProvider.h"
#include "SchwabKit/SchwabOptionChain.h"
#include "market-data-api/Servers.h"
#include "platform/Clock/TimeSource.h"
#include "platform/OpenAPIRuntime/ClientTransport.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace SchwabMarketDataAPI {
class Client;
} // namespace SchwabMarketDataAPI

namespace Corvak {

struct SchwabOptionChainError {
    enum class Kind { networkError, apiError, invalidSymbol, noData, unauthorized };

    Kind kind = Kind::noData;
    OpenAPIRuntime::Error underlying;
    int code = 0;
    QString message;

    static SchwabOptionChainError networkError(OpenAPIRuntime::Error error) {
        return {Kind::networkError, std::move(error), 0, {}};
    }
    static SchwabOptionChainError apiError(int code, QString message) {
        return {Kind::apiError, {}, code, std::move(message)};
    }
    static SchwabOptionChainError invalidSymbol() { return {Kind::invalidSymbol, {}, 0, {}}; }
    static SchwabOptionChainError noData() { return {Kind::noData, {}, 0, {}}; }
    static SchwabOptionChainError unauthorized() { return {Kind::unauthorized, {}, 0, {}}; }

    QString description() const;
};

OpenAPIRuntime::Error toError(const SchwabOptionChainError& error);

struct SchwabChainQuery {
    QString symbol;
    SchwabKit::OptionContractType contractType = SchwabKit::OptionContractType::all;
    std::optional<std::int64_t> strikeCount;
    bool includeUnderlyingQuote = false;
    std::optional<QString> range;
    std::optional<QString> fromDate;
    std::optional<QString> toDate;
};

class SchwabOptionChainService {
public:
    template <typename T>
    using Result = tl::expected<T, OpenAPIRuntime::Error>;

    struct Options {
        std::shared_ptr<SchwabMarketDataAPI::Client> client;
        // Absent: no raw fallback.
        SchwabAPIShared::TokenProvider tokenProvider;
        std::shared_ptr<OpenAPIRuntime::ClientTransport> transport;
        std::string apiOrigin = std::string(SchwabMarketDataAPI::Servers::Server1::defaultOrigin);
        const Clock::TimeSource* clock = nullptr;
    };

    explicit SchwabOptionChainService(Options options);

    QCoro::Task<Result<SchwabKit::SchwabOptionChainResponse>>
    fetchOptionChain(QString symbol, SchwabKit::OptionContractType contractType, std::optional<std::int64_t> strikeCount,
                     bool includeQuotes, std::optional<QString> range = std::nullopt,
                     std::optional<QString> fromDate = std::nullopt, std::optional<QString> toDate = std::nullopt) const;

    // The option symbols to stream for a side: the chain from today to
    // `daysOut` days ahead ("NTM", 10 strikes, no underlying quote), then the
    // first 25 of its streaming keys.
    QCoro::Task<Result<QStringList>> fetchNearTermCandidates(QString symbol, OptionsExpressionKit::PutCallSide side,
                                                             int daysOut) const;

    // The generated-client path with the raw fallback, for any query (the
    // symbol is upper-cased first).
    QCoro::Task<Result<SchwabKit::SchwabOptionChainResponse>> fetchChain(SchwabChainQuery query) const;

    // The raw request on its own; the caller upper-cases the symbol.
    QCoro::Task<Result<SchwabKit::SchwabOptionChainResponse>>
    fetchChainRaw(SchwabChainQuery query, SchwabAPIShared::TokenProvider tokenProvider) const;

    const Clock::TimeSource& clock() const { return *m_clock; }

private:
    std::shared_ptr<SchwabMarketDataAPI::Client> m_client;
    SchwabAPIShared::TokenProvider m_tokenProvider;
    std::shared_ptr<OpenAPIRuntime::ClientTransport> m_transport;
    std::optional<OpenAPIRuntime::ServerURL> m_marketDataBase;
    const Clock::TimeSource* m_clock;
};

} // namespace Corvak
