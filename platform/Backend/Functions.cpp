/*
 * Invokes one edge function per call and sorts the outcome into a response or an error. invoke()
 * builds the request, asks the shared context for the bearer, sends it through the context's Http,
 * then checks in turn for a missing answer, a relay failure and a non-2xx status.
 */
#include "platform/Backend/Functions.h"

#include "platform/Backend/JsonText.h"

namespace Backend {

Result<Coding::Json> FunctionResponse::json() const {
    return Json::parse(body);
}

FunctionsClient::FunctionsClient(std::shared_ptr<const PostgrestContext> context, std::optional<QString> region)
    : m_context(std::move(context)), m_region(std::move(region)) {}

QCoro::Task<Result<FunctionResponse>> FunctionsClient::invoke(QString name, FunctionInvokeOptions options) const {
    // The context and region are copied before the first co_await, so nothing after a suspension
    // reads this object, which may be gone by then.
    auto context = m_context;
    // The call's region replaces the client's. An empty one given for the call suppresses the
    // client's region, since the header below is set only for a non-empty text.
    const auto region = options.region ? options.region : m_region;
    if (name.trimmed().isEmpty()) {
        co_return tl::unexpected(BackendError::make(BackendError::Kind::invalidInput,
                                                    QStringLiteral("No function name was given.")));
    }
    HttpRequest request;
    request.method = options.method;
    request.url = context->http->endpoint(QStringLiteral("/functions/v1/") + encodePathSegment(name));
    if (const auto* json = std::get_if<Coding::Json>(&options.body)) {
        request.setHeader("Content-Type", "application/json");
        request.body = Json::toBytes(*json);
    } else if (const auto* bytes = std::get_if<QByteArray>(&options.body)) {
        request.setHeader("Content-Type", options.contentType);
        request.body = *bytes;
    }
    if (region && !region->isEmpty()) {
        request.setHeader("x-region", region->toUtf8());
    }
    // These come after Content-Type and x-region, so the caller can replace both. Authorization is
    // set later and replaces any value given here.
    for (const auto& header : options.headers) {
        request.setHeader(header.first, header.second);
    }
    auto bearer = co_await context->bearer();
    if (!bearer) {
        co_return tl::unexpected(bearer.error());
    }
    request.setHeader("Authorization", "Bearer " + bearer->toUtf8());
    auto reply = co_await context->http->send(std::move(request));
    if (!reply) {
        co_return tl::unexpected(reply.error());
    }
    // Checked before the status, so a marked answer is a failure even when its status is 2xx.
    if (reply->header("x-relay-error") == "true") {
        co_return tl::unexpected(BackendError::make(BackendError::Kind::function,
                                                    QStringLiteral("The function could not be reached."),
                                                    reply->status, QStringLiteral("relay_error")));
    }
    if (!reply->isSuccess()) {
        BackendError error = BackendError::make(BackendError::Kind::function, {}, reply->status);
        error.responseBody = reply->body;
        const auto json = Json::parse(reply->body);
        if (json && json->is_object()) {
            // Json::text() yields nothing for a non-string, so an "error" that is an object falls
            // through to "message". An "error" that is an empty string does not, and ends at the
            // sentence below.
            error.message = Json::text(*json, "error").value_or(Json::text(*json, "message").value_or(QString()));
            error.code = Json::text(*json, "code").value_or(QString());
        }
        if (error.message.isEmpty()) {
            error.message = QStringLiteral("The function %1 failed with status %2.").arg(name).arg(reply->status);
        }
        co_return tl::unexpected(error);
    }
    FunctionResponse response;
    response.status = reply->status;
    response.headers = reply->headers;
    response.body = reply->body;
    co_return response;
}

} // namespace Backend
