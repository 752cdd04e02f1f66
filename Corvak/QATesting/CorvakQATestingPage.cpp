/*
 * Builds the QA testing page from host settings stored beforehand. makeQATestingPage fetches the
 * shared services, wraps the host's client in a CorvakTestableApp and hands both to a new page.
 * Deep links pass through deepLinkURL before the host's openURL sees them. The cache folder is
 * read only when the services are built, so the host must be set before the first call that needs
 * them.
 */
#include "Corvak/QATesting/CorvakQATestingPage.h"

#include "Corvak/QATesting/CorvakQAServices.h"
#include "Corvak/QATesting/CorvakTestableApp.h"

#include "QATestingKit/Views/QATestingPage.h"
#include "QATestingKit/services/QAScreenshotService.h"

#include "platform/Clock/SystemClock.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QRegularExpression>

#include <memory>

namespace Corvak {

namespace {

// Keeps the host value for as long as the page that reads it.
class TestableAppKeeper : public QObject {
public:
    TestableAppKeeper(std::unique_ptr<CorvakTestableApp> app, QObject* parent) : QObject(parent), m_app(std::move(app)) {}

private:
    std::unique_ptr<CorvakTestableApp> m_app;
};

QATestingHost& hostSlot() {
    static QATestingHost host;
    return host;
}

} // namespace

void setQATestingHost(QATestingHost host) { hostSlot() = std::move(host); }

const QATestingHost& qaTestingHost() { return hostSlot(); }

// The services belong to the application object, so they go before it does.
class SharedQAServicesHolder : public QObject {
public:
    SharedQAServicesHolder(const std::filesystem::path& folder, QObject* parent)
        : QObject(parent), services(Clock::SystemClock::shared(), folder) {}
    CorvakQAServices services;
};

CorvakQAServices& sharedQAServices() {
    static QPointer<SharedQAServicesHolder> holder;
    // QPointer turns null once the application object deletes the holder, so a later call builds a
    // new one instead of using a dangling pointer.
    if (!holder) {
        const auto& folder = qaTestingHost().cacheFolder;
        holder = new SharedQAServicesHolder(
            folder.isEmpty() ? CorvakTestableApp::cacheFolder() : std::filesystem::path(folder.toStdString()),
            QCoreApplication::instance());
    }
    return holder->services;
}

QUrl deepLinkURL(const QString& deepLink) {
    const auto text = deepLink.trimmed();
    if (text.startsWith(QLatin1String("corvak://"))) {
        const QUrl url(text, QUrl::StrictMode);
        return url.isValid() && url.scheme() == QLatin1String("corvak") ? url : QUrl();
    }
    static const QRegularExpression sectionName(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    if (!sectionName.match(text).hasMatch()) {
        return {};
    }
    return QUrl(QStringLiteral("corvak://open/") + text);
}

QWidget* makeQATestingPage(QWidget* parent) {
    auto& services = sharedQAServices();
    const auto& host = qaTestingHost();
    auto* client = host.client ? host.client() : nullptr;
    auto app = std::make_unique<CorvakTestableApp>(client, [](const QString& deepLink) {
        const auto url = deepLinkURL(deepLink);
        if (url.isEmpty()) {
            qInfo().noquote() << "The test plan's deep link names no section of Corvak:" << deepLink;
            return;
        }
        // Read when the link fires, so a host replaced after the page was made still takes effect;
        // with no openURL set, the link is dropped.
        if (const auto& open = qaTestingHost().openURL) {
            open(url);
        }
    });
    QATestingKit::QATestingEnvironment environment;
    environment.app = app.get();
    environment.viewModel = &services.viewModel;
    environment.testing = &services.testing;
    environment.clock = &Clock::SystemClock::shared();
    environment.screenshotFolder = QATestingKit::QAScreenshotService::defaultFolder();
    auto* page = new QATestingKit::QATestingPage(environment, parent);
    // As a child of the page, the keeper is deleted only after QATestingPage's own destructor has
    // run, so the raw app pointer stays valid until then.
    new TestableAppKeeper(std::move(app), page);
    return page;
}

} // namespace Corvak
