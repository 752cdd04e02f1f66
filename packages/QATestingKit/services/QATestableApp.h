// What a host application under beta test tells the QA screens about itself:
// its identifier (plans for it are preferred), name, version and build, its
// test plans, its back-end client when it has one, and how to open the place
// a section's deep link names.
#pragma once

#include "QATestingKit/QATestPlan.h"

#include <QString>

#include <vector>

namespace Backend {
class BackendClient;
}

namespace QATestingKit {

class QATestableApp {
public:
    virtual ~QATestableApp() = default;

    virtual QString appIdentifier() const = 0;
    virtual QString appName() const = 0;
    virtual QString appVersion() const = 0;
    virtual QString buildNumber() const = 0;
    virtual void openDeepLink(const QString& deepLink) const = 0;
    virtual std::vector<QATestPlan> testPlans() const = 0;
    // None while the host has no back end; the QA screens then work offline.
    virtual Backend::BackendClient* supabaseClient() const = 0;
};

} // namespace QATestingKit
