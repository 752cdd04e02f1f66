/*
 * Answers the QA kit's questions about the host application. Identity strings are looked up in the
 * main property list with built-in fallbacks, test plans are read from the bundled resources, and
 * deep links go to the function given at construction.
 */
#include "Corvak/QATesting/CorvakTestableApp.h"

#include "QATestingKit/services/QATestPlanResources.h"

#include "platform/AppInfo/PropertyList.h"
#include "platform/Backend/BackendClient.h"

#include <QStandardPaths>

namespace Corvak {

namespace {

// The fallback stands in only when the lookup yields no value at all; an empty string that the
// lookup does return is kept.
QString property(const char* key, const char* fallback) {
    return AppInfo::PropertyList::main().string(QString::fromLatin1(key)).value_or(QString::fromLatin1(fallback));
}

} // namespace

CorvakTestableApp::CorvakTestableApp(Backend::BackendClient* client, DeepLinkHandler openDeepLink)
    : m_client(client), m_openDeepLink(std::move(openDeepLink)) {}

QString CorvakTestableApp::appIdentifier() const { return property("CFBundleIdentifier", "com.peloxapps.Corvak"); }
QString CorvakTestableApp::appName() const { return property("CFBundleDisplayName", "Corvak"); }
QString CorvakTestableApp::appVersion() const { return property("CFBundleShortVersionString", "0.1.0"); }
QString CorvakTestableApp::buildNumber() const { return property("CFBundleVersion", "1"); }

void CorvakTestableApp::openDeepLink(const QString& deepLink) const {
    // The constructor's default handler is empty, and calling an empty std::function throws, so
    // without a handler the link is dropped.
    if (m_openDeepLink) {
        m_openDeepLink(deepLink);
    }
}

std::vector<QATestingKit::QATestPlan> CorvakTestableApp::testPlans() const {
    return QATestingKit::QATestPlanResources::mainBundleTestPlans();
}

// m_client is a QPointer, so this turns null once the client is destroyed.
Backend::BackendClient* CorvakTestableApp::supabaseClient() const { return m_client; }

std::filesystem::path CorvakTestableApp::cacheFolder() {
    return std::filesystem::path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
}

} // namespace Corvak
