// The back end's Schwab functions behind functions-gateway.mjs, under Node.js
// (compiled from backend/supabase/functions) or under Deno, the hosted
// runtime (their TypeScript as it stands, pinned in backend/package.json):
// a child process that
// serves them at <url>/functions/v1/<name> on 127.0.0.1 (a free port) and
// passes every other path on to an upstream back end (the fake one), until
// the object ends. What the functions log (standard output and error) is
// kept for the tests' checks that no secret reaches a log line.
#pragma once

#include "testing/TemporaryFolder.h"

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <ostream>

namespace SchwabFunctionsTesting {

// backend/ in this checkout, whose package.json pins what the functions import.
QString backendFolder();

enum class Runtime { node, deno };
const char* runtimeName(Runtime runtime);
// For the test framework's messages.
inline void PrintTo(Runtime runtime, std::ostream* out) {
    *out << runtimeName(runtime);
}
// The pinned Deno of backend/node_modules.
QString denoProgram();
// Why the runtime cannot run the functions here, if it cannot.
std::optional<QString> runtimeProblem(Runtime runtime);
// What keeps Deno offline: no lock file written, nothing fetched, the npm
// packages read from backend/node_modules.
QStringList denoOfflineOptions();

class FunctionsGateway {
public:
    // Starts the gateway under the runtime with these environment variables
    // beside the process's own (a null value leaves the variable out);
    // `error` says why when it did not start.
    static std::unique_ptr<FunctionsGateway> start(Runtime runtime, const QMap<QString, QString>& environment,
                                                   QString& error);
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

    // Deno's own cache, private to the process.
    Testing::TemporaryFolder m_denoFolder;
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
