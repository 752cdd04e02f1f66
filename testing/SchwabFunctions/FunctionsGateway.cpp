#include "FunctionsGateway.h"

#include "platform/Coding/JsonParser.h"
#include "testing/NodeScript.h"
#include "testing/WaitUntil.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <QStandardPaths>


#include <chrono>

namespace SchwabFunctionsTesting {

using namespace std::chrono_literals;

QString backendFolder() {
    return QStringLiteral(CORVAK_SOURCE_ROOT "/backend");
}

const char* runtimeName(Runtime runtime) {
    return runtime == Runtime::deno ? "Deno" : "Node";
}

QString denoProgram() {
    return backendFolder() + QStringLiteral("/node_modules/@deno/linux-x64-glibc/deno");
}

std::optional<QString> runtimeProblem(Runtime runtime) {
    if (auto problem = ConformanceTesting::nodeProblem(backendFolder())) {
        return problem;
    }
    if (runtime == Runtime::deno && !QFileInfo(denoProgram()).isExecutable()) {
        return QStringLiteral("%1 is missing: the functions run under the Deno that backend/package.json pins; run "
                              "scripts/install-deps, which runs npm ci there.")
            .arg(denoProgram());
    }
    return std::nullopt;
}

QStringList denoOfflineOptions() {
    // The database driver comes from backend/node_modules, as npm installed
    // it; nothing is fetched.
    return {QStringLiteral("--no-lock"), QStringLiteral("--cached-only"), QStringLiteral("--node-modules-dir=manual")};
}

std::unique_ptr<FunctionsGateway> FunctionsGateway::start(Runtime runtime, const QMap<QString, QString>& environment,
                                                          QString& error) {
    std::unique_ptr<FunctionsGateway> gateway(new FunctionsGateway);
    auto& process = gateway->m_process;
    auto variables = QProcessEnvironment::systemEnvironment();
    for (auto it = environment.cbegin(); it != environment.cend(); ++it) {
        if (it.value().isNull()) {
            variables.remove(it.key());
        } else {
            variables.insert(it.key(), it.value());
        }
    }
    const QString script = QStringLiteral(CORVAK_SOURCE_ROOT "/testing/SchwabFunctions/functions-gateway.mjs");
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (runtime == Runtime::deno) {
        variables.insert(QStringLiteral("DENO_DIR"), gateway->m_denoFolder.path());
        variables.insert(QStringLiteral("DENO_NO_UPDATE_CHECK"), QStringLiteral("1"));
        variables.insert(QStringLiteral("NO_COLOR"), QStringLiteral("1"));
        process.setProcessEnvironment(variables);
        // Every function's deno.json maps the same imports.
        process.start(denoProgram(), QStringList{QStringLiteral("run"), QStringLiteral("--allow-all")}
                                         << denoOfflineOptions()
                                         << QStringList{QStringLiteral("--config"),
                                                        backendFolder() + QStringLiteral("/supabase/functions/"
                                                                                         "schwab-auth-session/deno.json"),
                                                        script, backendFolder() + QStringLiteral("/supabase/functions")});
    } else {
        process.setProcessEnvironment(variables);
        process.start(QStandardPaths::findExecutable(QStringLiteral("node")),
                      {script, QStringLiteral(CORVAK_SCHWAB_FUNCTIONS_JS)});
    }
    std::optional<int> port;
    Testing::waitUntil(
        [&] {
            gateway->m_output += process.readAll();
            const auto end = gateway->m_output.indexOf('\n');
            if (end >= 0) {
                const auto first = Coding::parseJson(gateway->m_output.left(end).toStdString());
                if (first && first->is_object() && first->contains("listening") &&
                    (*first)["listening"].is_number_integer()) {
                    port = (*first)["listening"].get<int>();
                }
            }
            return port.has_value() || process.state() == QProcess::NotRunning;
        },
        30s);
    if (!port) {
        error = QStringLiteral("the functions gateway did not start: ") + QString::fromUtf8(gateway->m_output);
        return nullptr;
    }
    gateway->m_url = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(*port));
    return gateway;
}

FunctionsGateway::~FunctionsGateway() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

QUrl FunctionsGateway::functionUrl(const QString& name) const {
    QUrl url = m_url;
    url.setPath(QStringLiteral("/functions/v1/") + name);
    return url;
}

QByteArray FunctionsGateway::output() {
    m_output += m_process.readAll();
    return m_output;
}

Reply request(const QByteArray& method, const QUrl& url, const QByteArray& authorization, const QByteArray& body,
              const QByteArray& contentType) {
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(30000);
    if (!authorization.isEmpty()) {
        request.setRawHeader("Authorization", authorization);
    }
    if (!body.isEmpty()) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    }
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
    Testing::waitUntil([&] { return reply->isFinished(); }, 40s);
    Reply out;
    if (!reply->isFinished()) {
        reply->abort();
        return out;
    }
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.body = reply->readAll();
    out.location = reply->rawHeader("Location");
    out.contentType = reply->rawHeader("Content-Type");
    return out;
}

} // namespace SchwabFunctionsTesting
