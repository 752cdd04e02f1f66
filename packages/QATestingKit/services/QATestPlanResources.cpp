#include "QATestingKit/services/QATestPlanResources.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

#include <QCoro/QCoroNetworkReply>

#include <algorithm>

namespace QATestingKit {

namespace {

PlanResult<QATestPlan> parseFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return tl::unexpected(QATestPlanParserError::invalidJSON(file.errorString().toStdString()));
    }
    const auto bytes = file.readAll();
    return QATestPlanParser::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// No failure, or one that only reports the answer's status: the body came whole.
bool bodyArrivedWhole(QNetworkReply::NetworkError error) {
    const int code = int(error);
    return error == QNetworkReply::NoError ||
           (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError) ||
           (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
}

} // namespace

PlanResult<QATestPlan> QATestPlanResources::loadTestPlan(const QString& name, const QString& folder) {
    const auto path = QDir(folder).filePath(name + QStringLiteral(".json"));
    if (!QFile::exists(path)) {
        return tl::unexpected(QATestPlanParserError::fileNotFound(name.toStdString()));
    }
    return parseFile(path);
}

std::vector<QATestPlan> QATestPlanResources::loadAllTestPlans(const QString& folder) {
    std::vector<QATestPlan> plans;
    const QDir dir(folder);
    if (!dir.exists()) {
        return plans;
    }
    for (const auto& entry : dir.entryList(QDir::Files, QDir::Name)) {
        if (!entry.endsWith(QStringLiteral(".json"), Qt::CaseSensitive)) {
            continue;
        }
        if (auto plan = parseFile(dir.filePath(entry))) {
            plans.push_back(std::move(*plan));
        }
    }
    std::stable_sort(plans.begin(), plans.end(),
                     [](const QATestPlan& a, const QATestPlan& b) { return a.createdAt > b.createdAt; });
    return plans;
}

QCoro::Task<PlanResult<QATestPlan>> QATestPlanResources::fetchTestPlan(QNetworkAccessManager& network, QUrl url,
                                                                        std::chrono::milliseconds timeout) {
    QNetworkRequest request(url);
    QNetworkReply* reply = network.get(request);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });
    // The whole transfer has one deadline, so a server that sends its head
    // and then stalls cannot hold the caller forever.
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [reply, &timedOut] {
        timedOut = true;
        reply->abort();
    });
    deadline.start(timeout);
    co_await reply;
    deadline.stop();
    if (timedOut) {
        co_return tl::unexpected(QATestPlanParserError::networkError("The test plan did not arrive in time."));
    }
    // An answer with an error status is still read: its body decides. Any
    // other failure, the connection lost halfway through the body included,
    // means the body is not whole. The sentences are fixed so that no part of
    // the address reaches the message.
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (!answered) {
        co_return tl::unexpected(QATestPlanParserError::networkError("The server of the test plan could not be reached."));
    }
    if (!bodyArrivedWhole(reply->error())) {
        co_return tl::unexpected(QATestPlanParserError::networkError(
            "The connection to the server of the test plan failed before the whole plan arrived."));
    }
    const auto body = reply->readAll();
    co_return QATestPlanParser::parse(std::string_view(body.constData(), std::size_t(body.size())));
}

} // namespace QATestingKit
