// Corvak as the host of its own beta-test checklists: its identity from the
// application's property list, the test plans it ships among its resources
// (":/TestPlans"), the back-end client when the back end is on, and the
// folder of the offline QA cache (the application data folder).
#pragma once

#include "QATestingKit/services/QATestableApp.h"

#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>

namespace Corvak {

class CorvakTestableApp : public QATestingKit::QATestableApp {
public:
    using DeepLinkHandler = std::function<void(const QString&)>;

    explicit CorvakTestableApp(Backend::BackendClient* client = nullptr, DeepLinkHandler openDeepLink = {});

    QString appIdentifier() const override;
    QString appName() const override;
    QString appVersion() const override;
    QString buildNumber() const override;
    void openDeepLink(const QString& deepLink) const override;
    std::vector<QATestingKit::QATestPlan> testPlans() const override;
    Backend::BackendClient* supabaseClient() const override;

    // Where the store "QATestingCache" and its media folder live.
    static std::filesystem::path cacheFolder();

private:
    QPointer<Backend::BackendClient> m_client;
    DeepLinkHandler m_openDeepLink;
};

} // namespace Corvak
