#include "QATestingKit/services/QATestPlanResources.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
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

QCoro::Task<PlanResult<QATestPlan>> QATestPlanResources::fetchTestPlan(QNetworkAccessManager& network, QUrl url) {
    QNetworkRequest request(url);
    QNetworkReply* reply = network.get(request);
    co_await reply;
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });
    // An answer with an error status is still read: its body decides.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        co_return tl::unexpected(QATestPlanParserError::networkError("The server of the test plan could not be reached."));
    }
    const auto body = reply->readAll();
    co_return QATestPlanParser::parse(std::string_view(body.constData(), std::size_t(body.size())));
}

} // namespace QATestingKit
