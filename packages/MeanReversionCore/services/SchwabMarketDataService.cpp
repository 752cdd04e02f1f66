/*
 * Carries out the service's market-data requests over Qt's network classes. Each public method
 * wraps its arguments in an endpoint and hands it to runRequest, which gets a token, calls send
 * for one HTTP exchange and decodes the body into the asked type; the batch and market-open calls
 * are built on that same procedure. The coroutines share the State through a shared_ptr and take
 * their arguments by value, so they do not refer back to the service object. The fields they share
 * carry no locks, so the tasks must all resume on one thread.
 */
#include "MeanReversionCore/services/SchwabMarketDataService.h"

#include "platform/Coding/Decoder.h"
#include "platform/Concurrency/CancellationSource.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include <QCoro/QCoroNetworkReply>

#include <algorithm>

namespace MeanReversionCore {

// Held by the service and by each running coroutine. The manager is not owned: the QPointer turns
// null when it is destroyed, which send checks before use.
struct SchwabMarketDataService::State {
    std::shared_ptr<SchwabTokenProvider> tokenProvider;
    QPointer<QNetworkAccessManager> network;
    Options options;
};

namespace {

using State = SchwabMarketDataService::State;
using Kind = SchwabAPIError::Kind;

struct Answer {
    int status = 0;
    QByteArray body;
};

tl::unexpected<MarketDataError> failure(SchwabAPIError error) {
    return tl::unexpected<MarketDataError>(std::move(error));
}

SchwabAPIError cancelledError() {
    return SchwabAPIError::networkError("The request was cancelled.");
}

// Why a transfer ended without an HTTP answer.
SchwabAPIError transportError(const QNetworkReply& reply, bool cancelled) {
    // The flag is looked at first because abort() ends the reply with OperationCanceledError, the
    // same code as a transfer time-out; without it a cancelled request would be reported as timed
    // out.
    if (cancelled) {
        return cancelledError();
    }
    switch (reply.error()) {
    case QNetworkReply::OperationCanceledError: // the transfer time-out aborts the reply
    case QNetworkReply::TimeoutError:
        return SchwabAPIError::networkError("The request timed out.");
    // Qt closes a connection whose answer does not start as HTTP and reports
    // it as closed by the peer, as it does for a peer that closes without
    // answering: either way no HTTP answer came.
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::UnknownContentError:
        return SchwabAPIError::of(Kind::noData);
    default:
        return SchwabAPIError::networkError(reply.errorString().toStdString());
    }
}

// Makes one HTTP exchange. An error result means that no HTTP status was obtained; a 404 or 500
// still comes back as an Answer, which the caller judges by its status.
QCoro::Task<tl::expected<Answer, SchwabAPIError>> send(std::shared_ptr<State> state, QUrl url,
                                                       std::string accessToken,
                                                       Concurrency::CancellationToken token) {
    if (token.isCancelled()) {
        co_return tl::unexpected(cancelledError());
    }
    const QPointer<QNetworkAccessManager> network = state->network;
    if (!network) {
        co_return tl::unexpected(SchwabAPIError::networkError("The network is not available."));
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(state->options.timeout.count()));
    // A redirect is answered as a server error; following one could carry
    // the bearer token to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Authorization", "Bearer " + QByteArray::fromStdString(accessToken));
    request.setRawHeader("Accept", "application/json");
    QNetworkReply* const reply = network->get(request);
    // Frees the reply on each way out of the coroutine. It uses deleteLater because the coroutine
    // can be resumed from the reply's own finished signal, where deleting it at once would destroy
    // the sender during its emission.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });

    bool cancelled = false;
    const QPointer<QNetworkReply> guard(reply);
    auto registration = token.onCancelled([guard, &cancelled] {
        // Set before abort(), which can emit finished and resume the coroutine before it returns;
        // the flag must already be true when the error is chosen.
        cancelled = true;
        if (guard) {
            guard->abort();
        }
    });
    co_await reply;
    registration.reset();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        co_return tl::unexpected(transportError(*reply, cancelled));
    }
    Answer answer;
    answer.status = status.toInt();
    // Only a successful answer's body is read.
    if (answer.status >= 200 && answer.status <= 299) {
        answer.body = reply->readAll();
    }
    co_return answer;
}

// Handles statuses outside 200 to 299 other than 401, which runRequest treats itself. An
// unfollowed redirect such as 302 falls to the default and becomes a server error with that
// number.
SchwabAPIError statusError(int status) {
    switch (status) {
    case 403:
        return SchwabAPIError::of(Kind::forbidden);
    case 404:
        return SchwabAPIError::of(Kind::notFound);
    case 429:
        return SchwabAPIError::of(Kind::rateLimited);
    default:
        return SchwabAPIError::serverError(status);
    }
}

// The request procedure: one token, one send, and after a 401 one refresh
// and one more send.
template <typename T>
QCoro::Task<MarketDataResult<T>> runRequest(std::shared_ptr<State> state, SchwabEndpoint endpoint,
                                         Concurrency::CancellationToken token) {
    // The address is built once, before a token is asked for, so an unusable one costs no token
    // call and both sends use the same URL.
    const auto address = endpoint.url(state->options.baseAddress);
    if (!address) {
        co_return failure(SchwabAPIError::of(Kind::invalidURL));
    }
    // StrictMode rejects bad input instead of repairing it, and fromEncoded takes the existing
    // percent escapes as they are, so the text is not escaped twice.
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(*address), QUrl::StrictMode);
    if (!url.isValid()) {
        co_return failure(SchwabAPIError::of(Kind::invalidURL));
    }
    const auto provider = state->tokenProvider;
    bool refreshed = false;
    // Runs at most twice. A 401 followed by a 200 takes two getAccessToken calls, one refresh and
    // two sends; a second 401 ends the loop through refreshed.
    for (;;) {
        auto accessToken = co_await provider->getAccessToken();
        if (!accessToken) {
            // Only a token failure on the first pass keeps the provider's own error type. After a
            // refresh it is reported as a network error of this request, with the provider's
            // message.
            if (!refreshed) {
                MarketDataError sourceError = std::move(accessToken.error());
                co_return tl::unexpected(std::move(sourceError));
            }
            co_return failure(SchwabAPIError::networkError(accessToken.error().message));
        }
        auto answer = co_await send(state, url, std::move(*accessToken), token);
        if (!answer) {
            co_return failure(std::move(answer.error()));
        }
        const int status = answer->status;
        if (status >= 200 && status <= 299) {
            const std::string_view body(answer->body.constData(), static_cast<std::size_t>(answer->body.size()));
            auto decoded = Coding::decode<T>(body);
            if (!decoded) {
                co_return failure(SchwabAPIError::decodingError(std::move(decoded.error())));
            }
            co_return std::move(*decoded);
        }
        if (status != 401) {
            co_return failure(statusError(status));
        }
        if (refreshed) {
            co_return failure(SchwabAPIError::of(Kind::unauthorized));
        }
        auto renewal = co_await provider->refreshAccessToken();
        if (!renewal) {
            co_return failure(SchwabAPIError::networkError(renewal.error().message));
        }
        // The refresh is not given the cancellation token, so a cancellation during it is noticed
        // here, before the second pass asks for an access token.
        if (token.isCancelled()) {
            co_return failure(cancelledError());
        }
        refreshed = true;
    }
}

// Endpoints are made outside the coroutine bodies: g++ 12 can miscompile
// braced initialisers of non-trivial values inside them.
SchwabEndpoint historyEndpoint(const std::string& symbol, const PriceHistoryParams& params) {
    return SchwabEndpoint::PriceHistory{symbol, params};
}

SchwabEndpoint equityHoursEndpoint(Clock::Instant date) {
    return SchwabEndpoint::SingleMarketHours{MarketType::equity, date};
}

// The shared bookkeeping of one getPriceHistories call.
struct HistoryBatch {
    explicit HistoryBatch(const Concurrency::CancellationToken& caller) : cancel(caller) {}

    std::vector<std::string> symbols;
    PriceHistoryParams params;
    std::size_t next = 0;
    std::map<std::string, CandleList> lists;
    std::optional<MarketDataError> firstError;
    Concurrency::CancellationSource cancel;
};

// Takes symbols one after another until none is left or a request failed.
QCoro::Task<> historyLane(std::shared_ptr<State> state, std::shared_ptr<HistoryBatch> batch) {
    for (;;) {
        if (batch->firstError || batch->next >= batch->symbols.size()) {
            co_return;
        }
        // The check above and this increment have no suspension point between them, so on one
        // thread two lanes cannot take the same index. The symbol is copied because it is used
        // again after the wait.
        const std::string symbol = batch->symbols[batch->next++];
        auto result = co_await runRequest<CandleList>(state, historyEndpoint(symbol, batch->params),
                                                   batch->cancel.token());
        if (!result) {
            if (!batch->firstError) {
                // The error is stored before cancel(), since cancelling can wake other lanes at
                // once. They then find firstError set and leave it alone, so their cancellation
                // errors do not replace the real cause.
                batch->firstError = std::move(result.error());
                batch->cancel.cancel();
            }
            co_return;
        }
        // A symbol listed twice is requested twice, and the answer that arrives last stays.
        batch->lists.insert_or_assign(symbol, std::move(*result));
    }
}

QCoro::Task<MarketDataResult<std::map<std::string, CandleList>>>
priceHistories(std::shared_ptr<State> state, std::vector<std::string> symbols, PriceHistoryParams params,
               Concurrency::CancellationToken token) {
    auto batch = std::make_shared<HistoryBatch>(token);
    batch->symbols = std::move(symbols);
    batch->params = std::move(params);
    // One lane per symbol up to the limit, which is raised to at least 1: with a limit of 4, 10
    // symbols give 4 lanes and 2 symbols give 2. No symbols give no lanes and an empty map.
    const auto lanes = std::min<std::size_t>(batch->symbols.size(),
                                             static_cast<std::size_t>(std::max(1, state->options.maxConcurrentRequests)));
    std::vector<QCoro::Task<>> running;
    running.reserve(lanes);
    for (std::size_t i = 0; i < lanes; ++i) {
        // A QCoro task starts running when it is created, so the lanes already overlap here and
        // the loop below only waits for them.
        running.push_back(historyLane(state, batch));
    }
    for (auto& lane : running) {
        co_await lane;
    }
    // Reached when all lanes have ended, so nothing writes to the batch while it is moved from.
    // One failure drops the lists already fetched.
    if (batch->firstError) {
        co_return tl::unexpected(std::move(*batch->firstError));
    }
    co_return std::move(batch->lists);
}

QCoro::Task<MarketDataResult<bool>> equityMarketOpen(std::shared_ptr<State> state, Clock::Instant date,
                                                     Concurrency::CancellationToken token) {
    auto hours = co_await runRequest<MarketHoursResponse>(state, equityHoursEndpoint(date), token);
    if (!hours) {
        co_return tl::unexpected(std::move(hours.error()));
    }
    // A missing or empty equity section counts as closed, not as an error, as does an empty list
    // in its first entry. Later entries are not looked at.
    if (!hours->equity || hours->equity->empty()) {
        co_return false;
    }
    const auto& first = hours->equity->begin()->second;
    if (first.empty()) {
        co_return false;
    }
    co_return first.front().isOpen;
}

} // namespace

SchwabMarketDataService::SchwabMarketDataService(std::shared_ptr<SchwabTokenProvider> tokenProvider,
                                                 QNetworkAccessManager* network, Options options)
    : m_state(std::make_shared<State>(State{std::move(tokenProvider), network, std::move(options)})) {}

SchwabMarketDataService::SchwabMarketDataService(std::shared_ptr<SchwabTokenProvider> tokenProvider,
                                                 QNetworkAccessManager* network)
    : SchwabMarketDataService(std::move(tokenProvider), network, Options{}) {}

// Requests still running keep their own share of the State and go on without the service;
// cancelling them is up to the caller's token.
SchwabMarketDataService::~SchwabMarketDataService() = default;

QCoro::Task<MarketDataResult<CandleList>> SchwabMarketDataService::getPriceHistory(std::string symbol,
                                                                                   PriceHistoryParams params,
                                                                                   Concurrency::CancellationToken token) {
    return runRequest<CandleList>(m_state, SchwabEndpoint::PriceHistory{std::move(symbol), std::move(params)},
                               std::move(token));
}

QCoro::Task<MarketDataResult<std::map<std::string, CandleList>>>
SchwabMarketDataService::getPriceHistories(std::vector<std::string> symbols, PriceHistoryParams params,
                                           Concurrency::CancellationToken token) {
    return priceHistories(m_state, std::move(symbols), std::move(params), std::move(token));
}

QCoro::Task<MarketDataResult<OptionChainResponse>>
SchwabMarketDataService::getOptionChain(std::string symbol, OptionChainParams params,
                                        Concurrency::CancellationToken token) {
    return runRequest<OptionChainResponse>(m_state, SchwabEndpoint::OptionChain{std::move(symbol), std::move(params)},
                                        std::move(token));
}

QCoro::Task<MarketDataResult<QuoteMap>> SchwabMarketDataService::getQuotes(std::vector<std::string> symbols,
                                                                           Concurrency::CancellationToken token) {
    return runRequest<QuoteMap>(m_state, SchwabEndpoint::Quotes{std::move(symbols)}, std::move(token));
}

QCoro::Task<MarketDataResult<MarketHoursResponse>>
SchwabMarketDataService::getMarketHours(std::vector<MarketType> markets, std::optional<Clock::Instant> date,
                                        Concurrency::CancellationToken token) {
    return runRequest<MarketHoursResponse>(m_state, SchwabEndpoint::MarketHours{std::move(markets), date},
                                        std::move(token));
}

QCoro::Task<MarketDataResult<MarketHoursResponse>>
SchwabMarketDataService::getSingleMarketHours(MarketType market, std::optional<Clock::Instant> date,
                                              Concurrency::CancellationToken token) {
    return runRequest<MarketHoursResponse>(m_state, SchwabEndpoint::SingleMarketHours{market, date}, std::move(token));
}

QCoro::Task<MarketDataResult<bool>> SchwabMarketDataService::isEquityMarketOpen(Clock::Instant date,
                                                                                Concurrency::CancellationToken token) {
    return equityMarketOpen(m_state, date, std::move(token));
}

template <typename T>
QCoro::Task<MarketDataResult<T>> SchwabMarketDataService::request(SchwabEndpoint endpoint,
                                                                  Concurrency::CancellationToken token) {
    return runRequest<T>(m_state, std::move(endpoint), std::move(token));
}

// The body of request() is only in this .cpp, so other files can link just the answer types
// instantiated here. A new type needs its own line.
template QCoro::Task<MarketDataResult<CandleList>>
SchwabMarketDataService::request<CandleList>(SchwabEndpoint, Concurrency::CancellationToken);
template QCoro::Task<MarketDataResult<OptionChainResponse>>
SchwabMarketDataService::request<OptionChainResponse>(SchwabEndpoint, Concurrency::CancellationToken);
template QCoro::Task<MarketDataResult<QuoteMap>>
SchwabMarketDataService::request<QuoteMap>(SchwabEndpoint, Concurrency::CancellationToken);
template QCoro::Task<MarketDataResult<MarketHoursResponse>>
SchwabMarketDataService::request<MarketHoursResponse>(SchwabEndpoint, Concurrency::CancellationToken);

} // namespace MeanReversionCore
