// The beta-test page of Corvak's Settings window (Support group): the QA
// screens over the process's one set of QA services (made on first use, on
// the system clock, with the cache in the application data folder), with
// Corvak as the host under test. The host's back-end client and the way it
// opens a section come from the application (setQATestingHost): a section's
// deep link names a main-window section and opens through the app's
// "corvak://open/<section>" route.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace Backend {
class BackendClient;
}

namespace Corvak {

class CorvakQAServices;

struct QATestingHost {
    // The signed-in session's client; none without a back end.
    std::function<Backend::BackendClient*()> client;
    // Hands a URL to the application, as a link from outside would be.
    std::function<void(const QUrl&)> openURL;
    // Where the QA cache lives; empty: the application data folder. Read
    // when the services are first made.
    QString cacheFolder;
};

void setQATestingHost(QATestingHost host);
const QATestingHost& qaTestingHost();

// The process's QA services (built on first call, in the host's cache folder).
CorvakQAServices& sharedQAServices();

// The link a plan section's deep link opens: "corvak://open/<section>" for a
// section name, the link itself when it already is a corvak link; empty for
// anything else (another scheme, a path, blanks).
QUrl deepLinkURL(const QString& deepLink);

// The page the Settings window shows for the beta-testing entry.
QWidget* makeQATestingPage(QWidget* parent);

} // namespace Corvak
