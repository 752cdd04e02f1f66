// The back end's Schwab functions, compiled from backend/supabase/functions,
// running under Node.js behind functions-gateway.mjs: a child process that
// serves them at <url>/functions/v1/<name> on 127.0.0.1 (a free port) and
// passes every other path on to an upstream back end (the fake one), until
// the object ends. What the functions log (standard output and error) is
// kept for the tests' checks that no secret reaches a log line.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace SchwabFunctionsTesting {

// backend/ in this checkout, whose package.json pins what the functions import.
QString backendFolder();

class FunctionsGateway {
public:
    // Starts the gateway with these environment variables beside the
    // process's own; `error` says why when it did not start.
    static std::unique_ptr<FunctionsGateway> start(const QMap<QString, QString>& environment, QString& error);
    ~FunctionsGateway();
    FunctionsGateway(const FunctionsGateway&) = delete;
    FunctionsGateway& operator=(const FunctionsGateway&) = delete;

    // "http://127.0.0.1:PORT".
    QUrl url() const { return m_url; }
    QUrl functionUrl(const QString& name) const;
    // Everything the process wrote so far.
    QByteArray output();

private:
    FunctionsGateway() = default;

    QProcess m_process;
    QByteArray m_output;
    QUrl m_url;
};

struct Reply {
    int status = 0;
    QByteArray body;
    QByteArray location;
    QByteArray contentType;
};

// One request, redirects not followed; status 0 when no answer came.
Reply request(const QByteArray& method, const QUrl& url, const QByteArray& authorization = {},
              const QByteArray& body = {}, const QByteArray& contentType = "application/json");

} // namespace SchwabFunctionsTesting
