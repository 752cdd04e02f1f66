// An optional log of a broker client's responses, for diagnosis. The client
// factory installs it only when asked (the application never asks: bodies
// hold account data).
//
// For every response it prints one line to standard output:
//   [SchwabAPI] [<operation id>] <status> — <body text>
// and hands (operation id, status, whole body text) to the process-wide
// observer, when one is installed. The body text is "<empty body>" for a
// response without a body, "<binary>" for bytes that are not UTF-8, and
// otherwise the body with every account number masked (AccountNumberMask.h);
// the line shows its first 2000 characters (user-perceived characters)
// followed by "... [truncated]", the observer gets it whole. A body larger
// than 131072 bytes is not buffered for logging: the line and the observer get
// "<body omitted: logging skipped because response exceeded 131072 bytes or
// could not be buffered (<reason>)>". Header fields are never logged. The
// response reaches the caller unchanged, and a failure of the next step
// passes through without a line.
//
// The observer is set once at start, before any client runs, and only read
// afterwards; it is called on the thread that runs the call.
#pragma once

#include "platform/OpenAPIRuntime/ClientMiddleware.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace SchwabAPIShared {

// The first `count` user-perceived characters of a UTF-8 text, or nothing
// when it has no more than that.
std::optional<std::string> firstCharacters(std::string_view text, std::size_t count);

class ResponseLoggingMiddleware final : public OpenAPIRuntime::ClientMiddleware {
public:
    using Observer = std::function<void(std::string_view operationId, int status, std::string_view body)>;
    // Receives each printed line; standard output unless a test captures it.
    using LineSink = std::function<void(std::string_view line)>;

    static constexpr std::size_t bodyLimit = 131072;
    static constexpr std::size_t printedCharacters = 2000;

    explicit ResponseLoggingMiddleware(LineSink sink = {});

    static void setResponseObserver(Observer observer);

    std::string_view typeName() const override { return "ResponseLoggingMiddleware"; }

    QCoro::Task<OpenAPIRuntime::TransportResult> intercept(OpenAPIRuntime::HttpRequest request,
                                                           OpenAPIRuntime::HttpBody body,
                                                           OpenAPIRuntime::ServerURL baseURL, std::string operationId,
                                                           Next next) override;

private:
    LineSink sink_;
};

} // namespace SchwabAPIShared
