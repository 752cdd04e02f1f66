#include "platform/WebHost/WebView.h"

#include "platform/WebHost/FolderScheme.h"
#include "platform/WebHost/PageBridge.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QWebChannel>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include <deque>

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

// How long after the user's click or key press a link or window request still
// counts as the user's: the engine's own limit for user activation.
constexpr qint64 userActionWindowMs = 5000;

// One off-the-record profile for all hosted pages, kept until the application
// ends. A page shown from a local file may not read other local files, and no
// script opens a window by itself: with the engine's defaults such a page
// could read any file of the user and hand it to a new window's address. A
// page that needs the files beside it (the experiment log of a checkout) is
// shown from a served folder (FolderScheme.h) instead, which gives it those
// files and nothing else.
QWebEngineProfile* sharedProfile() {
    static QWebEngineProfile* profile = [] {
        auto* made = new QWebEngineProfile(QCoreApplication::instance());
        made->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        made->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        installFolderScheme(*made);
        return made;
    }();
    return profile;
}

// The user's own input in a view and in the widgets the engine puts inside
// it: each mouse click, and each Return, Enter or Space (which follow a
// focused link), leaves a mark. A link or window request within the window
// above of a mark counts as the user's and takes the oldest mark, so one
// click lets one request through; a script makes no input events, so what a
// page opens by itself finds none.
class UserActions final : public QObject {
public:
    explicit UserActions(QWidget* view) : QObject(view) {
        m_clock.start();
        watch(view);
    }

    // True, taking its mark, when the user clicked or pressed a key just before.
    bool take() {
        dropExpiredMarks();
        if (m_marks.empty()) {
            return false;
        }
        m_marks.pop_front();
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
            if (QObject* child = static_cast<QChildEvent*>(event)->child(); child && child->isWidgetType()) {
                watch(child);
            }
            break;
        case QEvent::MouseButtonRelease:
            mark(*static_cast<QInputEvent*>(event));
            break;
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
                mark(*static_cast<QInputEvent*>(event));
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Installing again moves the filter to the front; it never runs twice.
    void watch(QObject* object) {
        object->installEventFilter(this);
        for (QObject* child : object->children()) {
            if (child->isWidgetType()) {
                watch(child);
            }
        }
    }

    // Only input from the window system counts, nothing the app itself sends;
    // an event that a widget passes on to its parent leaves one mark.
    void mark(const QInputEvent& event) {
        if (!event.spontaneous() || (event.type() == m_lastType && event.timestamp() == m_lastTimestamp)) {
            return;
        }
        m_lastType = event.type();
        m_lastTimestamp = event.timestamp();
        dropExpiredMarks();
        m_marks.push_back(m_clock.elapsed());
    }

    void dropExpiredMarks() {
        const qint64 now = m_clock.elapsed();
        while (!m_marks.empty() && now - m_marks.front() > userActionWindowMs) {
            m_marks.pop_front();
        }
    }

    QElapsedTimer m_clock;
    // When the user's marks were left, oldest first.
    std::deque<qint64> m_marks;
    QEvent::Type m_lastType = QEvent::None;
    quint64 m_lastTimestamp = 0;
};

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
// app asked for is pending, so nothing the page does can pass for it; a link
// or window counts as the user's only right after the user's click or key
// press in the view, otherwise it is the page's script's.
class WebView::EnginePage final : public QWebEnginePage {
public:
    explicit EnginePage(QWidget* view) : QWebEnginePage(sharedProfile(), view), m_userActions(new UserActions(view)) {
        connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
            const bool userStarted = request.isUserInitiated() && takeUserAction();
            const NavigationRequest asked{request.requestedUrl(),
                                          userStarted ? NavigationKind::newWindow : NavigationKind::scripted, true,
                                          url()};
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
        if (kind == NavigationKind::linkClicked && !takeUserAction()) {
            kind = NavigationKind::scripted;
        }
        const NavigationRequest request{target, kind, isMainFrame, url()};
        const NavigationAction action = decideNavigation(request, rule);
        if (action == NavigationAction::block) {
            qCDebug(lcWebHost, "[WebHost] The page may not go to %s", qUtf8Printable(target.toDisplayString()));
        }
        carryOut(action, target);
        return action == NavigationAction::allow;
    }

private:
    bool takeUserAction() { return m_userActions && m_userActions->take(); }

    QPointer<UserActions> m_userActions;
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
