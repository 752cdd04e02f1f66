// Test plans from where a host keeps them: a named plan of a resource folder
// (the application's compiled-in resources, ":/TestPlans", or any folder),
// every plan of such a folder, and a plan at a URL.
//
// Rules it keeps:
// - A missing named plan is fileNotFound with the name asked for; an
//   unreadable or invalid one fails as the parser says.
// - A folder load takes the files whose name ends in exactly ".json", skips
//   every bad one and answers newest first; a missing folder gives none.
// - A fetched body is parsed whatever the answer's status, once it has
//   arrived whole. A transfer that fails, before or after the answer's head,
//   or that is not done within the time allowed, is networkError.
#pragma once

#include "QATestingKit/QATestPlanParser.h"

#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>

class QNetworkAccessManager;

namespace QATestingKit {

class QATestPlanResources {
public:
    static constexpr const char* resourceFolder = ":/TestPlans";

    static PlanResult<QATestPlan> loadTestPlan(const QString& name, const QString& folder = QString::fromLatin1(resourceFolder));
    static std::vector<QATestPlan> loadAllTestPlans(const QString& folder);
    // The plans among the application's resources.
    static std::vector<QATestPlan> mainBundleTestPlans() { return loadAllTestPlans(QString::fromLatin1(resourceFolder)); }
    static constexpr std::chrono::milliseconds defaultFetchTimeout{30'000};
    static QCoro::Task<PlanResult<QATestPlan>> fetchTestPlan(QNetworkAccessManager& network, QUrl url,
                                                             std::chrono::milliseconds timeout = defaultFetchTimeout);
};

} // namespace QATestingKit
