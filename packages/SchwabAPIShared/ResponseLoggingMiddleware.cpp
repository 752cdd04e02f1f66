/*
 * Lets a call run to its end, then describes the response once for the log line and once for the
 * observer. The body goes through size, encoding and masking checks in that order, and only the
 * log line is shortened. The sink belongs to each middleware object, while the observer is shared
 * by the whole process.
 */
#include "SchwabAPIShared/ResponseLoggingMiddleware.h"

#include "SchwabAPIShared/AccountNumberMask.h"
#include "platform/Coding/UnicodeText.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <cstdio>
#include <optional>

namespace SchwabAPIShared {

namespace {

// A static inside a function is created on first use, so the observer can be set during start-up
// without depending on the order in which globals are initialised. It stays empty until one is
// set.
ResponseLoggingMiddleware::Observer& observer() {
    static ResponseLoggingMiddleware::Observer installed;
    return installed;
}

} // namespace

std::optional<std::string> firstCharacters(std::string_view text, std::size_t count) {
    if (text.size() <= count) {
        return std::nullopt; // every character takes at least one byte
    }
    // The boundary finder works on UTF-16, so its positions count QString units, not bytes of the
    // input; the cut must therefore be made in the QString.
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, string);
    std::size_t seen = 0;
    while (boundaries.toNextBoundary() != -1) {
        if (++seen == count) {
            // The last wanted character ends the text, so nothing is cut off. With count 3, "abcd"
            // gives "abc", but a four-byte text of three characters gives nothing.
            if (boundaries.position() >= string.size()) {
                return std::nullopt;
            }
            return string.left(boundaries.position()).toStdString();
        }
    }
    return std::nullopt;
}

ResponseLoggingMiddleware::ResponseLoggingMiddleware(LineSink sink) : sink_(std::move(sink)) {
    // Calling an empty std::function throws, so a missing sink is replaced once here and intercept
    // can call it without a check.
    if (!sink_) {
        sink_ = [](std::string_view line) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        };
    }
}

void ResponseLoggingMiddleware::setResponseObserver(Observer installed) { observer() = std::move(installed); }

QCoro::Task<OpenAPIRuntime::TransportResult> ResponseLoggingMiddleware::intercept(OpenAPIRuntime::HttpRequest request,
                                                                                  OpenAPIRuntime::HttpBody body,
                                                                                  OpenAPIRuntime::ServerURL baseURL,
                                                                                  std::string operationId, Next next) {
    auto answered = co_await next(std::move(request), std::move(body), std::move(baseURL));
    if (!answered) {
        co_return answered;
    }
    const int status = answered->response.status;
    std::string text;
    std::string printed;
    if (!answered->body) {
        text = "<empty body>";
        printed = text;
    } else if (answered->body->size() > bodyLimit) {
        text = "<body omitted: logging skipped because response exceeded " + std::to_string(bodyLimit) +
               " bytes or could not be buffered (the body has " + std::to_string(answered->body->size()) +
               " bytes)>";
        printed = text;
    } else {
        // Masking must come before the cut: a shortened JSON text would no longer parse, and a
        // number split by the cut could escape the digit-run rule.
        text = Coding::isValidUtf8(*answered->body) ? maskAccountNumbers(*answered->body) : std::string("<binary>");
        const auto cut = firstCharacters(text, printedCharacters);
        printed = cut ? *cut + "... [truncated]" : text;
    }
    sink_("[SchwabAPI] [" + operationId + "] " + std::to_string(status) + " \u2014 " + printed);
    if (observer()) {
        // The observer gets views of local strings that end with this call, so it must copy
        // whatever it wants to keep.
        observer()(operationId, status, text);
    }
    co_return answered;
}

} // namespace SchwabAPIShared
