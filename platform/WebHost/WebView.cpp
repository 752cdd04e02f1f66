#include "platform/WebHost/WebView.h"

#include "platform/WebHost/PageBridge.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLoggingCategory>
#include <QWebChannel>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace WebHost {

Q_DECLARE_LOGGING_CATEGORY(lcWebHost)

namespace {

// QWebEnginePage::setHtml shows nothing past this size.
constexpr qsizetype htmlSizeLimit = 2 * 1024 * 1024;

QString resourceText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcWebHost, "[WebHost] The resource %s is missing; pages cannot reach the app",
                  qUtf8Printable(path));
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// One off-the-record profile for all hosted pages, kept until the application ends.
QWebEngineProfile* sharedProfile() {
    static QWebEngineProfile* profile = new QWebEngineProfile(QCoreApplication::instance());
    return profile;
}

// The channel library and the bridge, as one script that runs in the page's
// own world before its scripts, in the main frame only.
QWebEngineScript bridgeScript() {
    static const QString source = resourceText(QStringLiteral(":/qtwebchannel/qwebchannel.js")) +
                                  QStringLiteral("\n") + resourceText(QStringLiteral(":/WebHost/corvak-bridge.js"));
    QWebEngineScript script;
    script.setName(QStringLiteral("corvak-bridge"));
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

NavigationKind kindOf(QWebEnginePage::NavigationType type) {
    switch (type) {
    case QWebEnginePage::NavigationTypeLinkClicked:
        return NavigationKind::linkClicked;
    case QWebEnginePage::NavigationTypeFormSubmitted:
        return NavigationKind::formSubmitted;
    case QWebEnginePage::NavigationTypeBackForward:
        return NavigationKind::backForward;
    case QWebEnginePage::NavigationTypeReload:
        return NavigationKind::reload;
    case QWebEnginePage::NavigationTypeRedirect:
        return NavigationKind::redirect;
    case QWebEnginePage::NavigationTypeTyped:
    case QWebEnginePage::NavigationTypeOther:
        break;
    }
    return NavigationKind::other;
}

void carryOut(NavigationAction action, const QUrl& url) {
    if (action == NavigationAction::openInBrowser) {
        QDesktopServices::openUrl(url);
    }
}

} // namespace

// The engine page: applies the link policy to every navigation and window
// request. A typed navigation counts as the app's own load only while one the
// app asked for is pending, so nothing the page does can pass for it.
class WebView::EnginePage final : public QWebEnginePage {
public:
    explicit EnginePage(QObject* parent) : QWebEnginePage(sharedProfile(), parent) {
        connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
            const NavigationRequest asked{request.requestedUrl(), NavigationKind::newWindow, true, url()};
            // Not opening the request in a page of ours leaves the window uncreated.
            carryOut(decideNavigation(asked, rule), asked.url);
        });
    }

    NavigationRule rule;
    bool appLoadPending = false;

protected:
    bool acceptNavigationRequest(const QUrl& target, NavigationType type, bool isMainFrame) override {
        NavigationKind kind = kindOf(type);
        if (type == NavigationTypeTyped && isMainFrame && appLoadPending) {
            appLoadPending = false;
            kind = NavigationKind::appLoad;
        }
        const NavigationRequest request{target, kind, isMainFrame, url()};
        const NavigationAction action = decideNavigation(request, rule);
        if (action == NavigationAction::block) {
            qCDebug(lcWebHost, "[WebHost] The page may not go to %s", qUtf8Printable(target.toDisplayString()));
        }
        carryOut(action, target);
        return action == NavigationAction::allow;
    }
};

// The WebPage a screen uses, over the engine page, its channel and bridge.
class WebView::HostedPage final : public WebPage {
public:
    explicit HostedPage(WebView* view) : m_engine(new EnginePage(view)) {
        m_channel.registerObject(PageBridge::channelName(), &m_bridge);
        m_engine->setWebChannel(&m_channel, QWebEngineScript::MainWorld);
        m_engine->scripts().insert(bridgeScript());
        connect(&m_bridge, &PageBridge::messageReceived, this, &HostedPage::receive);
        connect(m_engine, &QWebEnginePage::loadFinished, this, &WebPage::loadFinished);
    }

    EnginePage* engine() const { return m_engine; }

    void runJavaScript(const QString& script, ScriptResult done) override {
        if (done) {
            m_engine->runJavaScript(script, QWebEngineScript::MainWorld,
                                    [done = std::move(done)](const QVariant& result) { done(result); });
        } else {
            m_engine->runJavaScript(script, QWebEngineScript::MainWorld);
        }
    }

protected:
    void showHtml(const QString& html, const QUrl& baseUrl) override {
        if (html.toUtf8().size() > htmlSizeLimit) {
            qCWarning(lcWebHost, "[WebHost] A page of %lld bytes is past the 2 MB a page from text can hold",
                      static_cast<long long>(html.toUtf8().size()));
            Q_EMIT loadFinished(false);
            return;
        }
        beginAppLoad();
        m_engine->setHtml(html, baseUrl);
    }

    void showUrl(const QUrl& url) override {
        beginAppLoad();
        m_engine->load(url);
    }

    void deliver(const QString& type, const QJsonValue& payload) override {
        m_engine->runJavaScript(messageScript(type, payload), QWebEngineScript::MainWorld);
    }

private:
    void beginAppLoad() { m_engine->appLoadPending = true; }

    EnginePage* m_engine;
    QWebChannel m_channel;
    PageBridge m_bridge;
};

WebView::WebView(QWidget* parent) : QWebEngineView(parent), m_hostedPage(std::make_unique<HostedPage>(this)) {
    setPage(m_hostedPage->engine());
}

WebView::~WebView() = default;

WebPage& WebView::hostedPage() {
    return *m_hostedPage;
}

void WebView::setNavigationRule(NavigationRule rule) {
    m_hostedPage->engine()->rule = std::move(rule);
}

} // namespace WebHost

#include "moc_WebView.cpp"
