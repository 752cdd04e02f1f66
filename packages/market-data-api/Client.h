// The market-data client: the ten read-only operations of the broker's
// market-data API, each a GET from its typed input to its typed output.
//
// APIProtocol lists the operations, in the API document's order, and offers
// for each a convenience that takes the input's parts (path, query, headers)
// separately and calls the operation; it adds no check, default or retry.
// Client runs every operation on the OpenAPI runtime: it hands the runtime
// the input, the operation id and the operation's serializer and
// deserializer, and the runtime sends the request through the middlewares and
// the transport. Documented error statuses come back as output cases; any
// failure (transport, middleware, missing header, content type, a body that
// does not decode) comes back as the runtime's ClientError.
//
// A Client never changes after construction and may serve concurrent calls;
// copies share the transport and the middlewares. Calls start on the
// transport's thread (the main thread in the application).
#pragma once

#include "market-data-api/Operations/getQuotes.h"
#include "market-data-api/Operations/getQuote.h"
#include "market-data-api/Operations/getChain.h"
#include "market-data-api/Operations/getExpirationChain.h"
#include "market-data-api/Operations/getPriceHistory.h"
#include "market-data-api/Operations/getMovers.h"
#include "market-data-api/Operations/getMarketHours.h"
#include "market-data-api/Operations/getMarketHour.h"
#include "market-data-api/Operations/getInstruments.h"
#include "market-data-api/Operations/getInstrumentsByCusip.h"
#include "platform/OpenAPIRuntime/UniversalClient.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <utility>
#include <vector>

namespace SchwabMarketDataAPI {

// Calls return a Task around this Result, so a caller unpacks in steps: await the task, check
// whether the Result holds a failure, and only then look at which case the Output holds.
template <typename T>
using Result = OpenAPIRuntime::ClientResult<T>;

// An implementation has to override just the pure virtual methods that take a whole Input. The
// non-virtual overloads below end in those same methods, so another implementation of this
// interface gets them without extra code, provided it keeps the names visible.
class APIProtocol {
public:
    // Virtual so that an implementation can be destroyed through a pointer to this interface.
    virtual ~APIProtocol() = default;

    // Input is passed by value so that the implementation owns it. A coroutine keeps its by-value
    // parameters in its own frame, whereas a reference to a caller's temporary could dangle once
    // the call suspends.
    virtual QCoro::Task<Result<Operations::getQuotes::Output>> getQuotes(Operations::getQuotes::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getQuote::Output>> getQuote(Operations::getQuote::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getChain::Output>> getChain(Operations::getChain::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getExpirationChain::Output>>
    getExpirationChain(Operations::getExpirationChain::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getPriceHistory::Output>>
    getPriceHistory(Operations::getPriceHistory::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getMovers::Output>> getMovers(Operations::getMovers::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getMarketHours::Output>>
    getMarketHours(Operations::getMarketHours::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getMarketHour::Output>>
    getMarketHour(Operations::getMarketHour::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getInstruments::Output>>
    getInstruments(Operations::getInstruments::Input input) = 0;
    virtual QCoro::Task<Result<Operations::getInstrumentsByCusip::Output>>
    getInstrumentsByCusip(Operations::getInstrumentsByCusip::Input input) = 0;

    // Overloads are told apart by argument type: a Query lands here, an Input goes to the virtual
    // method. Headers may be left out, but the query has no default and must be passed. Name the
    // type at the call, since a bare braced list may fit both overloads.
    QCoro::Task<Result<Operations::getQuotes::Output>> getQuotes(Operations::getQuotes::Input::Query query,
                                                                 Operations::getQuotes::Input::Headers headers = {}) {
        // Wrapping the parts in Input selects the virtual overload, so this dispatches to the
        // derived class and does not call itself. The braces are positional: query first, then
        // headers.
        return getQuotes(Operations::getQuotes::Input{std::move(query), std::move(headers)});
    }
    // The path comes first because it is part of this operation's input. For example,
    // getQuote(path, query) builds Input{path, query, {}} with default headers and passes it to
    // the virtual method.
    QCoro::Task<Result<Operations::getQuote::Output>> getQuote(Operations::getQuote::Input::Path path,
                                                               Operations::getQuote::Input::Query query,
                                                               Operations::getQuote::Input::Headers headers = {}) {
        return getQuote(Operations::getQuote::Input{std::move(path), std::move(query), std::move(headers)});
    }
    QCoro::Task<Result<Operations::getChain::Output>> getChain(Operations::getChain::Input::Query query,
                                                               Operations::getChain::Input::Headers headers = {}) {
        return getChain(Operations::getChain::Input{std::move(query), std::move(headers)});
    }
    // Same shape as getChain, but with this operation's own Query and Headers types; nested types
    // of different operations are named separately even where the shape is alike.
    QCoro::Task<Result<Operations::getExpirationChain::Output>>
    getExpirationChain(Operations::getExpirationChain::Input::Query query,
                       Operations::getExpirationChain::Input::Headers headers = {}) {
        return getExpirationChain(Operations::getExpirationChain::Input{std::move(query), std::move(headers)});
    }
    QCoro::Task<Result<Operations::getPriceHistory::Output>>
    getPriceHistory(Operations::getPriceHistory::Input::Query query,
                    Operations::getPriceHistory::Input::Headers headers = {}) {
        return getPriceHistory(Operations::getPriceHistory::Input{std::move(query), std::move(headers)});
    }
    QCoro::Task<Result<Operations::getMovers::Output>> getMovers(Operations::getMovers::Input::Path path,
                                                                 Operations::getMovers::Input::Query query,
                                                                 Operations::getMovers::Input::Headers headers = {}) {
        // Each part is moved twice at most on this side, once into Input and once into the virtual
        // call's parameter at the latest, so an argument passed as a temporary need not be copied
        // here.
        return getMovers(Operations::getMovers::Input{std::move(path), std::move(query), std::move(headers)});
    }
    QCoro::Task<Result<Operations::getMarketHours::Output>>
    getMarketHours(Operations::getMarketHours::Input::Query query,
                   Operations::getMarketHours::Input::Headers headers = {}) {
        return getMarketHours(Operations::getMarketHours::Input{std::move(query), std::move(headers)});
    }
    // Unlike getMarketHours, which takes only a query, this operation needs a path as well. The
    // path is a separate type, so swapping the two arguments would normally fail to compile.
    QCoro::Task<Result<Operations::getMarketHour::Output>>
    getMarketHour(Operations::getMarketHour::Input::Path path, Operations::getMarketHour::Input::Query query,
                  Operations::getMarketHour::Input::Headers headers = {}) {
        return getMarketHour(Operations::getMarketHour::Input{std::move(path), std::move(query), std::move(headers)});
    }
    QCoro::Task<Result<Operations::getInstruments::Output>>
    getInstruments(Operations::getInstruments::Input::Query query,
                   Operations::getInstruments::Input::Headers headers = {}) {
        return getInstruments(Operations::getInstruments::Input{std::move(query), std::move(headers)});
    }
    // The one operation here with a path and no query. Calling it with just a path builds
    // Input{path, {}}, where the second part is the headers; adding a query to the input would
    // shift that position.
    QCoro::Task<Result<Operations::getInstrumentsByCusip::Output>>
    getInstrumentsByCusip(Operations::getInstrumentsByCusip::Input::Path path,
                          Operations::getInstrumentsByCusip::Input::Headers headers = {}) {
        return getInstrumentsByCusip(Operations::getInstrumentsByCusip::Input{std::move(path), std::move(headers)});
    }
};

// Final, so no further class can override the operations. It adds no state beyond the runtime
// client, and its overrides differ only in the operation they select.
class Client final : public APIProtocol {
public:
    // The middleware list defaults to empty, so three arguments are enough. The transport has no
    // default and is held by shared pointer, which lets the caller keep using the same one
    // elsewhere.
    Client(OpenAPIRuntime::ServerURL serverURL, OpenAPIRuntime::Configuration configuration,
           std::shared_ptr<OpenAPIRuntime::ClientTransport> transport,
           std::vector<std::shared_ptr<OpenAPIRuntime::ClientMiddleware>> middlewares = {});

    // Returns a reference into this object, not a copy, so it must not be used after this Client
    // is gone. It is const, which keeps callers from replacing the runtime client through it.
    const OpenAPIRuntime::UniversalClient& runtimeClient() const { return client_; }

    using APIProtocol::getChain;
    using APIProtocol::getExpirationChain;
    using APIProtocol::getInstruments;
    using APIProtocol::getInstrumentsByCusip;
    using APIProtocol::getMarketHour;
    using APIProtocol::getMarketHours;
    using APIProtocol::getMovers;
    using APIProtocol::getPriceHistory;
    using APIProtocol::getQuote;
    using APIProtocol::getQuotes;

    // Declaring a name here hides every base overload of that name. The using declarations above
    // bring the convenience overloads back, so getQuotes(query) also compiles on a Client and not
    // only through APIProtocol. The override with the same parameter list takes precedence over
    // the inherited one, so there is no ambiguity. A new operation needs both its using line and
    // its override.
    QCoro::Task<Result<Operations::getQuotes::Output>> getQuotes(Operations::getQuotes::Input input) override;
    QCoro::Task<Result<Operations::getQuote::Output>> getQuote(Operations::getQuote::Input input) override;
    QCoro::Task<Result<Operations::getChain::Output>> getChain(Operations::getChain::Input input) override;
    QCoro::Task<Result<Operations::getExpirationChain::Output>>
    getExpirationChain(Operations::getExpirationChain::Input input) override;
    QCoro::Task<Result<Operations::getPriceHistory::Output>>
    getPriceHistory(Operations::getPriceHistory::Input input) override;
    QCoro::Task<Result<Operations::getMovers::Output>> getMovers(Operations::getMovers::Input input) override;
    QCoro::Task<Result<Operations::getMarketHours::Output>>
    getMarketHours(Operations::getMarketHours::Input input) override;
    QCoro::Task<Result<Operations::getMarketHour::Output>>
    getMarketHour(Operations::getMarketHour::Input input) override;
    QCoro::Task<Result<Operations::getInstruments::Output>>
    getInstruments(Operations::getInstruments::Input input) override;
    QCoro::Task<Result<Operations::getInstrumentsByCusip::Output>>
    getInstrumentsByCusip(Operations::getInstrumentsByCusip::Input input) override;

private:
    // Operation must supply Input, Output, id, serialize and deserialize. The body is in the
    // source file, so the template can be instantiated only there; a call from another source file
    // would compile against this declaration but fail to link.
    template <typename Operation>
    QCoro::Task<Result<typename Operation::Output>> send(typename Operation::Input input) const;

    // Held by value and set once in the constructor's initializer list. No method here modifies
    // it, and send is const, so calls share it without a lock in this class; a method that changed
    // it would break that.
    OpenAPIRuntime::UniversalClient client_;
};

} // namespace SchwabMarketDataAPI
