// Edge functions of the back end: named HTTP handlers invoked with the user's
// access token as bearer (the anonymous key when nobody is signed in). A JSON
// body is sent as JSON, bytes as they are. An answer outside 2xx is a function
// error carrying the status, the function's own "error" or "message" text and
// the answer's body as received; an answer marked "x-relay-error" means the
// function could not be reached.
#pragma once

#include "platform/Backend/BackendError.h"
#include "platform/Backend/Postgrest.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <variant>

namespace Backend {

struct FunctionInvokeOptions {
    QByteArray method = "POST";
    // JSON, raw bytes (with contentType), or nothing.
    std::variant<std::monostate, Coding::Json, QByteArray> body;
    QByteArray contentType = "application/octet-stream";
    HeaderList headers;
    std::optional<QString> region;
};

struct FunctionResponse {
    int status = 0;
    HeaderList headers;
    QByteArray body;

    // The body read as JSON (null when empty).
    Result<Coding::Json> json() const;
};

class FunctionsClient {
public:
    FunctionsClient(std::shared_ptr<const PostgrestContext> context, std::optional<QString> region);

    QCoro::Task<Result<FunctionResponse>> invoke(QString name, FunctionInvokeOptions options = {}) const;

private:
    std::shared_ptr<const PostgrestContext> m_context;
    std::optional<QString> m_region;
};

} // namespace Backend
