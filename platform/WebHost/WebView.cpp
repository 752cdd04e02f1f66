#include "platform/WebHost/WebView.h"

#include "platform/Clock/SystemClock.h"
#include "platform/WebHost/EngineProxy.h"
#include "platform/WebHost/FolderScheme.h"
#include "platform/WebHost/PageBridge.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QChildEvent>
#include <QCursor>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonValue>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTextOption>
#include <QTimer>
#include <QVariantMap>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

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

// How long after the user's click or key press the navigation it started may
// come: the engine starts it on the button's release, or at once for a key.
constexpr qint64 userActionWindowMs = 3000;

// The engine sends every connection of the hosted pages through the engine's
// proxy (EngineProxy.h) and resolves no name itself, and WebRTC sends no UDP
// and gathers no local addresses: a peer connection, whose traffic no request
// guard sees, reaches no one whom the pages' own requests did not reach. The
// engine reads its switches from QTWEBENGINE_CHROMIUM_FLAGS once, when the
// first profile starts it; the variable then goes back to what it was, so the
// programs the app starts (the system browser among them) do not inherit the
// switches.
template <typename StartEngine>
auto withEngineSwitches(const EngineProxy& proxy, StartEngine start) {
    constexpr const char* variable = "QTWEBENGINE_CHROMIUM_FLAGS";
    const bool wasSet = qEnvironmentVariableIsSet(variable);
    const QByteArray before = qgetenv(variable);
    qputenv(variable, proxy.engineFlags(before));
    auto started = start();
    if (wasSet) {
        qputenv(variable, before);
    } else {
        qunsetenv(variable);
    }
    return started;
}

// No hosted page or frame has WebRTC in the first place: this script takes it
// away (resources/corvak-no-webrtc.js). Runs in the page's own world of every
// frame, before the frame's scripts. Each hosted page has it among its own
// scripts, not the profile's: the engine does not hand a profile's scripts
// again to a page's process that it started anew after the old one ended, so
// a page shown after its process crashed or was killed would have had WebRTC.
QWebEngineScript noWebRtcScript() {
    QWebEngineScript script;
    script.setName(QStringLiteral("corvak-no-webrtc"));
    script.setSourceCode(resourceText(QStringLiteral(":/WebHost/corvak-no-webrtc.js")));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    return script;
}

// One off-the-record profile for all hosted pages, kept until the application
// ends. A page shown from a local file may not read other local files, and no
// script opens a window by itself: with the engine's defaults such a page
// could read any file of the user and hand it to a new window's address. A
// page that needs the files beside it (the experiment log of a checkout) is
// shown from a served folder (FolderScheme.h) instead, which gives it those
// files and nothing else. The profile's request guard admits at the engine's
// proxy where the pages' requests go (see withEngineSwitches above); the proxy
// goes with the profile, after its guard. No page of the profile has WebRTC
// either (noWebRtcScript, which every page shown in the profile has).
QWebEngineProfile* sharedProfile() {
    static QWebEngineProfile* profile = [] {
        auto* proxy = new EngineProxy(Clock::SystemClock::shared());
        auto* made = withEngineSwitches(*proxy, [] { return new QWebEngineProfile(QCoreApplication::instance()); });
        made->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        made->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        installFolderScheme(*made, proxy);
        proxy->setParent(made);
        return made;
    }();
    return profile;
}

// How the log names a view: its object name, when it has one.
QByteArray logName(const QWidget& view) {
    return view.objectName().isEmpty() ? QByteArrayLiteral("A web view") : view.objectName().toUtf8();
}

// The links the user's own input in a view starts: each mouse press and each
// Return or Enter (which follow a focused link) in the view or in the widgets
// the engine puts inside it asks the page which link lies under the pointer
// (or has the focus) at that moment, in a script world of the app's own that
// the page's scripts cannot reach. A link or window request counts as the
// user's only when it goes to exactly that link's address, shortly after, and
// once. A script makes no input events, so what a page opens by itself finds
// none; and a click that lands beside a link lets nothing through, so a page
// cannot use the user's next click to send something out.
class UserActions final : public QObject {
public:
    enum class Match { yes, no, pending };

    UserActions(QWidget* view, QWebEnginePage* page) : QObject(view), m_view(view), m_page(page) {
        m_clock.start();
        watch(view);
    }

    // Whether the user's last input started a request to `url`; taken once.
    Match take(const QUrl& url) {
        dropExpired();
        for (auto it = m_actions.begin(); it != m_actions.end(); ++it) {
            if (it->link && *it->link == url) {
                m_actions.erase(it);
                return Match::yes;
            }
        }
        for (const auto& action : m_actions) {
            if (!action.link) {
                return Match::pending;
            }
        }
        return Match::no;
    }

    // Runs `then` once the questions to the page are answered (at once when
    // none waits), or once they give up after the window above.
    void whenAnswered(std::function<void()> then) {
        m_waiting.push_back(std::move(then));
        runAnswered();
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
        case QEvent::MouseButtonPress: {
            const auto& press = *static_cast<QMouseEvent*>(event);
            if (press.button() == Qt::LeftButton || press.button() == Qt::MiddleButton) {
                const QPointF at = m_view->mapFromGlobal(press.globalPosition()) / m_page->zoomFactor();
                ask(watched, press, QStringLiteral("document.elementFromPoint(%1, %2)")
                               .arg(at.x(), 0, 'f', 1)
                               .arg(at.y(), 0, 'f', 1));
            }
            break;
        }
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                ask(watched, *static_cast<QInputEvent*>(event), QStringLiteral("document.activeElement"));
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
    struct Action {
        quint64 id = 0;
        qint64 at = 0;
        // The link's address once the page answered; empty when no link was there.
        std::optional<QUrl> link;
    };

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
    // an event that a widget passes on to its parent asks once.
    void ask(QObject* watched, const QInputEvent& event, const QString& element) {
        if (!event.spontaneous()) {
            return;
        }
        const bool passedOn = &event == m_lastEvent && event.timestamp() == m_lastTimestamp && m_lastReceiver &&
                              m_lastReceiver != watched && watched->isWidgetType() && m_lastReceiver->isWidgetType() &&
                              static_cast<QWidget*>(watched)->isAncestorOf(static_cast<QWidget*>(m_lastReceiver.data()));
        m_lastEvent = &event;
        m_lastTimestamp = event.timestamp();
        m_lastReceiver = watched;
        if (passedOn) {
            return;
        }
        dropExpired();
        const quint64 id = ++m_lastId;
        m_actions.push_back({id, m_clock.elapsed(), std::nullopt});
        // The link's absolute address, an SVG link's included; "" for none.
        const QString script = QStringLiteral(
                                   "(function () {"
                                   "  const element = %1;"
                                   "  const link = element && element.closest ? element.closest('a[href], area[href]') : null;"
                                   "  if (!link) return '';"
                                   "  const href = link.href;"
                                   "  return typeof href === 'string' ? href : new URL(href.baseVal, document.baseURI).href;"
                                   "})()")
                                   .arg(element);
        QPointer<UserActions> self(this);
        m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [self, id](const QVariant& result) {
            if (self) {
                self->answered(id, QUrl(result.toString()));
            }
        });
        // A question the page never answers (it went away) gives up with its window.
        QTimer::singleShot(userActionWindowMs + 1, this, [this] { runAnswered(); });
    }

    void answered(quint64 id, const QUrl& link) {
        for (auto& action : m_actions) {
            if (action.id == id) {
                action.link = link;
            }
        }
        runAnswered();
    }

    void runAnswered() {
        dropExpired();
        for (const auto& action : m_actions) {
            if (!action.link) {
                return;
            }
        }
        auto waiting = std::exchange(m_waiting, {});
        for (auto& then : waiting) {
            then();
        }
    }

    void dropExpired() {
        const qint64 now = m_clock.elapsed();
        while (!m_actions.empty() && now - m_actions.front().at > userActionWindowMs) {
            m_actions.pop_front();
        }
    }

    QWidget* m_view;
    QWebEnginePage* m_page;
    QElapsedTimer m_clock;
    // The user's inputs of the window above, oldest first.
    std::deque<Action> m_actions;
    std::vector<std::function<void()>> m_waiting;
    quint64 m_lastId = 0;
    // The event asked about last and where, to know it again when passed on.
    const QEvent* m_lastEvent = nullptr;
    quint64 m_lastTimestamp = 0;
    QPointer<QObject> m_lastReceiver;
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

// Read in the page's own world once a document has loaded: whether the
// bridge ran before the page's scripts ("first"), after them ("late") or not
// at all ("missing"), the name the bridge gave the document, and whether the
// page still has WebRTC (an interface that throws when read counts as gone).
// Whatever the page did to the bridge, the script answers.
QString wholenessScript() {
    return QStringLiteral(
        "(function () {"
        "  let webRtc = false;"
        "  try {"
        "    webRtc = typeof RTCPeerConnection === 'function' || typeof webkitRTCPeerConnection === 'function';"
        "  } catch (error) {"
        "    webRtc = false;"
        "  }"
        "  try {"
        "    const bridge = window.corvak;"
        "    const named = !!bridge && typeof bridge.document === 'string';"
        "    return {"
        "      bridge: named ? (bridge.ranBeforePage === true ? 'first' : 'late') : 'missing',"
        "      document: named ? String(bridge.document) : '',"
        "      webRtc: webRtc,"
        "    };"
        "  } catch (error) {"
        "    return {bridge: 'missing', document: '', webRtc: webRtc};"
        "  }"
        "})()");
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

} // namespace

// The engine page: applies the link policy to every navigation and window
// request. A typed navigation counts as the app's own load only while one the
// app asked for is pending, so nothing the page does can pass for it; a link
// or window counts as the user's only when it goes to the link the user's
// click or key press was on (UserActions), otherwise it is the page's
// script's. When the request comes before the page has said which link that
// was, opening the browser waits for the answer; a navigation inside the page
// is refused now and made again once the answer shows it was the user's.
class WebView::EnginePage final : public QWebEnginePage {
public:
    explicit EnginePage(QWidget* view)
        : QWebEnginePage(sharedProfile(), view), m_userActions(new UserActions(view, this)) {
        confirmLink = [view](const QUrl& address, std::function<void(bool)> answer) {
            QDialog* dialog = linkConfirmationDialog(address, view);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(dialog, &QDialog::finished, dialog,
                             [answer = std::move(answer)](int result) { answer(result == QDialog::Accepted); });
            dialog->open();
        };
        connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
            const QUrl target = request.requestedUrl();
            const QUrl shown = url();
            // Not opening the request in a page of ours leaves the window uncreated.
            if (!request.isUserInitiated()) {
                carryOut(decideWindow({target, NavigationKind::scripted, true, shown}), target, shown);
                return;
            }
            whenTheUserActionIsKnown(target, [this, target, shown](bool userStarted) {
                const NavigationKind kind = userStarted ? NavigationKind::newWindow : NavigationKind::scripted;
                carryOut(decideWindow({target, kind, true, shown}), target, shown);
            });
        });
    }

    NavigationRule rule;
    ConfirmLink confirmLink;
    bool appLoadPending = false;

protected:
    bool acceptNavigationRequest(const QUrl& target, NavigationType type, bool isMainFrame) override {
        NavigationKind kind = kindOf(type);
        if (type == NavigationTypeTyped && isMainFrame && appLoadPending) {
            appLoadPending = false;
            kind = NavigationKind::appLoad;
        }
        if (kind == NavigationKind::linkClicked) {
            const auto match = takeUserAction(target);
            if (match == UserActions::Match::pending) {
                return acceptOnceKnown(target, isMainFrame);
            }
            if (match == UserActions::Match::no) {
                kind = NavigationKind::scripted;
            }
        }
        return apply({target, kind, isMainFrame, url()});
    }

private:
    bool apply(const NavigationRequest& request) {
        const NavigationAction action = decideNavigation(request, rule);
        if (action == NavigationAction::block) {
            qCDebug(lcWebHost, "[WebHost] The page may not go to %s", qUtf8Printable(request.url.toDisplayString()));
        }
        carryOut(action, request.url, request.currentUrl);
        return action == NavigationAction::allow;
    }

    NavigationAction decideWindow(const NavigationRequest& request) const { return decideNavigation(request, rule); }

    // Opens the browser where the rule said so, once the user confirmed the
    // address where that is needed. `shown` is the page the request came from.
    void carryOut(NavigationAction action, const QUrl& target, const QUrl& shown) {
        if (action != NavigationAction::openInBrowser) {
            return;
        }
        if (!confirmsBeforeOpening(shown)) {
            Desktop::openOrOffer(target, QWebEngineView::forPage(this));
            return;
        }
        if (!confirmLink) {
            return;
        }
        QPointer<EnginePage> self(this);
        confirmLink(target, [self, target](bool open) {
            if (self && open) {
                Desktop::openOrOffer(target, QWebEngineView::forPage(self));
            }
        });
    }

    // A followed link whose user action is still unknown.
    bool acceptOnceKnown(const QUrl& target, bool isMainFrame) {
        const NavigationRequest asUsers{target, NavigationKind::linkClicked, isMainFrame, url()};
        const NavigationAction action = decideNavigation(asUsers, rule);
        if (action == NavigationAction::block) {
            return apply(asUsers);
        }
        const QUrl shown = url();
        whenTheUserActionIsKnown(target, [this, asUsers, action, shown](bool userStarted) {
            if (!userStarted) {
                apply({asUsers.url, NavigationKind::scripted, asUsers.mainFrame, shown});
            } else if (action == NavigationAction::openInBrowser) {
                carryOut(action, asUsers.url, shown);
            } else if (asUsers.mainFrame && url() == shown) {
                // The user's own: made again as the app's load, which the rule allowed.
                appLoadPending = true;
                load(asUsers.url);
            }
        });
        return false;
    }

    void whenTheUserActionIsKnown(const QUrl& target, std::function<void(bool)> then) {
        const auto match = takeUserAction(target);
        if (match != UserActions::Match::pending || !m_userActions) {
            then(match == UserActions::Match::yes);
            return;
        }
        QPointer<EnginePage> self(this);
        m_userActions->whenAnswered([self, target, then = std::move(then)] {
            if (self) {
                then(self->takeUserAction(target) == UserActions::Match::yes);
            }
        });
    }

    UserActions::Match takeUserAction(const QUrl& target) {
        return m_userActions ? m_userActions->take(target) : UserActions::Match::no;
    }

    QPointer<UserActions> m_userActions;
};

// The WebPage a screen uses, over the engine page, its channel and bridge.
//
// The engine hands the page's scripts (the bridge and the WebRTC guard) to
// the page's process on its own schedule: under load the first document of a
// page can be created before they arrive, and then they do not run in it, or
// the parser runs the page's first scripts before they do. So the host checks
// the document in the page's own world (wholenessScript): the bridge must
// have run before every script of the page, and WebRTC must be gone.
//
// What a document posts reaches the screen only once the document was found
// whole (checked when it first posts), so a screen never hears from one that
// came up incomplete and a page is ready only in a whole one. Each document
// that finished loading is checked before the page counts as shown
// (loadFinished); one that came up incomplete is shown again, the same HTML
// and base or the same address (a page that went elsewhere by itself is
// reloaded), at most showAgainLimit times in a row, each time with a line in
// the log; then the page stays as it came. A page that was ready when it lost
// its document this way waits for its ready message again, and the messages
// the left document had received go to the new one first (WebPage::waitAgain).
class WebView::HostedPage final : public WebPage {
public:
    explicit HostedPage(WebView* view) : m_view(view), m_engine(new EnginePage(view)) {
        m_channel.registerObject(PageBridge::channelName(), &m_bridge);
        m_engine->setWebChannel(&m_channel, QWebEngineScript::MainWorld);
        m_engine->scripts().insert(noWebRtcScript());
        m_engine->scripts().insert(bridgeScript());
        connect(&m_bridge, &PageBridge::messageReceived, this, &HostedPage::posted);
        connect(m_engine, &QWebEnginePage::loadStarted, this, [this] { m_unchecked = true; });
        connect(m_engine, &QWebEnginePage::loadFinished, this, &HostedPage::loadDone);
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
        beginShow(Content{html, baseUrl, {}});
        showContent();
    }

    void showUrl(const QUrl& url) override {
        beginShow(Content{{}, {}, url});
        showContent();
    }

    void deliver(const QString& type, const QJsonValue& payload) override {
        if (m_unchecked) {
            m_delivered.emplace_back(type, payload);
        }
        m_engine->runJavaScript(messageScript(type, payload), QWebEngineScript::MainWorld);
    }

private:
    // What the app showed: HTML with its base URL, or an address.
    struct Content {
        QString html;
        QUrl baseUrl;
        QUrl url;
    };

    // A message of a document not yet checked.
    struct Posted {
        QString type;
        QJsonValue payload;
        QString document;
    };

    // Why the page is checked: a document finished loading, or a document
    // not yet found whole posted a message.
    enum class Check { load, post };

    // What the check found in the page.
    struct Found {
        // "first", "late" or "missing"; empty when no answer came.
        QString bridge;
        QString document;
        bool webRtc = false;
        bool whole() const { return bridge == QLatin1String("first") && !webRtc; }
    };

    void beginShow(Content content) {
        ++m_show;
        m_content = std::move(content);
        m_appShowPending = true;
        m_shownAgain = 0;
        m_unchecked = true;
        m_delivered.clear();
        // What the page shown before still posts is not this page's.
        m_shownDocument.clear();
    }

    void showContent() {
        m_engine->appLoadPending = true;
        if (m_content.url.isEmpty()) {
            m_engine->setHtml(m_content.html, m_content.baseUrl);
        } else {
            m_engine->load(m_content.url);
        }
    }

    // A message of a document not yet found whole waits while the page is
    // checked, which answers for the document shown now.
    void posted(const QString& type, const QJsonValue& payload, const QString& document) {
        if (!document.isEmpty() && document == m_shownDocument) {
            receive(type, payload);
            return;
        }
        m_held.push_back({type, payload, document});
        if (!m_postCheckPending) {
            m_postCheckPending = true;
            checkPage(Check::post);
        }
    }

    void loadDone(bool ok) {
        if (!ok) {
            // A load that failed (a navigation the rule refused among them)
            // left the document as it was, or shows the engine's failure.
            m_unchecked = false;
            m_delivered.clear();
            qCWarning(lcWebHost, "[WebHost] %s could not show its page", logName(*m_view).constData());
            Q_EMIT loadFinished(false);
            return;
        }
        checkPage(Check::load);
    }

    void checkPage(Check why) {
        QPointer<HostedPage> self(this);
        m_engine->runJavaScript(wholenessScript(), QWebEngineScript::MainWorld,
                                [self, why, show = m_show](const QVariant& answer) {
                                    if (!self) {
                                        return;
                                    }
                                    if (why == Check::post) {
                                        self->m_postCheckPending = false;
                                    }
                                    // A check the app's next page overtook says nothing of it.
                                    if (self->m_show == show) {
                                        const QVariantMap found = answer.toMap();
                                        self->checked(why, {found.value(QStringLiteral("bridge")).toString(),
                                                            found.value(QStringLiteral("document")).toString(),
                                                            found.value(QStringLiteral("webRtc")).toBool()});
                                    }
                                });
    }

    void checked(Check why, const Found& found) {
        if (found.whole()) {
            adopt(found.document);
        }
        // What a document posted waits for the check of its load when it
        // came up incomplete, or when no answer came (its process ended, or
        // it gave way to another document, which is checked in its turn).
        if (why == Check::post) {
            return;
        }
        if (found.bridge.isEmpty() || found.whole()) {
            settle();
            qCInfo(lcWebHost, "[WebHost] %s shows its page", logName(*m_view).constData());
            Q_EMIT loadFinished(true);
            return;
        }
        const char* missing = found.bridge == QLatin1String("first") ? "its WebRTC guard"
                              : found.bridge == QLatin1String("late") ? "its bridge before its own scripts"
                                                                      : "its bridge";
        if (m_shownAgain >= showAgainLimit) {
            qCWarning(lcWebHost, "[WebHost] %s came up without %s %d times; it stays as it came",
                      logName(*m_view).constData(), missing, m_shownAgain + 1);
            adopt(found.document);
            settle();
            Q_EMIT loadFinished(true);
            return;
        }
        ++m_shownAgain;
        qCWarning(lcWebHost, "[WebHost] %s came up without %s; showing it again (%d of %d)",
                  logName(*m_view).constData(), missing, m_shownAgain, showAgainLimit);
        std::erase_if(m_held, [&](const Posted& message) { return message.document == found.document; });
        restoreScripts();
        if (isReady()) {
            waitAgain(std::exchange(m_delivered, {}));
        }
        m_unchecked = true;
        if (m_appShowPending) {
            showContent();
        } else {
            m_engine->triggerAction(QWebEnginePage::Reload);
        }
    }

    // `document` is the one shown now: what it posted reaches the screen,
    // in order, and what documents before it posted is dropped.
    void adopt(const QString& document) {
        if (document.isEmpty()) {
            return;
        }
        m_shownDocument = document;
        // Taken out first: a screen's handler may show another page.
        auto held = std::exchange(m_held, {});
        for (const Posted& message : held) {
            if (message.document == document) {
                receive(message.type, message.payload);
            }
        }
    }

    // The document loaded is checked: what it received needs no keeping.
    void settle() {
        m_unchecked = false;
        m_delivered.clear();
        m_appShowPending = false;
        m_shownAgain = 0;
    }

    // Before the page is shown again its scripts go to the engine again, as
    // built. The engine may have handed them to an end in the page's process
    // that was already gone, where they were lost without a word (as it does
    // now and then for a new view, and for a view whose process was replaced);
    // handed over once more, they reach the frame there is now. Should
    // anything have taken them out of the page's scripts, they are back too.
    void restoreScripts() {
        restore(m_engine->scripts(), noWebRtcScript());
        restore(m_engine->scripts(), bridgeScript());
    }

    static void restore(QWebEngineScriptCollection& scripts, const QWebEngineScript& built) {
        for (const QWebEngineScript& script : scripts.find(built.name())) {
            scripts.remove(script);
        }
        scripts.insert(built);
    }

    WebView* m_view;
    EnginePage* m_engine;
    QWebChannel m_channel;
    PageBridge m_bridge;
    Content m_content;
    // Counts the app's shows, so a check that a later one overtook is dropped.
    quint64 m_show = 0;
    // The document loading is the app's own show (or a showing of it again).
    bool m_appShowPending = false;
    int m_shownAgain = 0;
    // From a document's start until it is checked, what it received is kept
    // for the document that replaces it, should it come up incomplete.
    bool m_unchecked = false;
    std::vector<Message> m_delivered;
    // The name of the document that passed its check last; what it posts
    // reaches the screen at once, what others post waits for their check.
    QString m_shownDocument;
    std::vector<Posted> m_held;
    bool m_postCheckPending = false;
};

WebView::WebView(QWidget* parent) : QWebEngineView(parent), m_hostedPage(std::make_unique<HostedPage>(this)) {
    setPage(m_hostedPage->engine());
    connect(page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                if (status != QWebEnginePage::NormalTerminationStatus) {
                    showStopped(status, exitCode);
                }
            });
    connect(page(), &QWebEnginePage::loadStarted, this, [this] {
        if (m_stopped) {
            m_stopped->hide();
        }
    });
}

WebView::~WebView() = default;

QString WebView::stoppedPageMessage(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
    const QString code = QLocale().toString(exitCode);
    switch (status) {
    case QWebEnginePage::NormalTerminationStatus:
        return tr("This page was closed.");
    case QWebEnginePage::AbnormalTerminationStatus:
        return tr("This page stopped: its process ended unexpectedly (exit code %1).").arg(code);
    case QWebEnginePage::CrashedTerminationStatus:
        return tr("This page stopped: its process crashed (code %1).").arg(code);
    case QWebEnginePage::KilledTerminationStatus:
        return tr("This page stopped: its process was killed (signal %1).").arg(code);
    }
    return tr("This page stopped (code %1).").arg(code);
}

void WebView::showStopped(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
    const QString message = stoppedPageMessage(status, exitCode);
    qCWarning(lcWebHost, "[WebHost] %s: %s", logName(*this).constData(), qUtf8Printable(message));
    if (!m_stopped) {
        m_stopped = new QLabel(this);
        m_stopped->setObjectName(QStringLiteral("webPageStopped"));
        m_stopped->setAlignment(Qt::AlignCenter);
        m_stopped->setWordWrap(true);
        m_stopped->setTextFormat(Qt::PlainText);
        m_stopped->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_stopped->setMargin(24);
        // The window's own background colour, so the dead page does not show through.
        m_stopped->setAutoFillBackground(true);
        m_stopped->setBackgroundRole(QPalette::Window);
    }
    m_stopped->setText(message);
    m_stopped->setGeometry(rect());
    m_stopped->show();
    m_stopped->raise();
}

void WebView::resizeEvent(QResizeEvent* event) {
    QWebEngineView::resizeEvent(event);
    if (m_stopped) {
        m_stopped->setGeometry(rect());
    }
}

WebPage& WebView::hostedPage() {
    return *m_hostedPage;
}

void WebView::setNavigationRule(NavigationRule rule) {
    m_hostedPage->engine()->rule = std::move(rule);
}

void WebView::setLinkConfirmation(ConfirmLink confirm) {
    m_hostedPage->engine()->confirmLink = std::move(confirm);
}

namespace {

// How far the pointer stays from "Open in Browser" as the dialog shows: more
// than a hand moves between the clicks of a double click.
constexpr int pointerMargin = 24;

// The confirmation, which keeps "Open in Browser" from an answer that was not
// meant for it: the button takes no click and no key until
// linkConfirmationDelay after the dialog shows (or after the last click or key
// it ignored), and the dialog moves the button away from the pointer as it
// shows.
class LinkConfirmation final : public QDialog {
public:
    LinkConfirmation(QWidget* parent, const Clock::TimeSource& clock) : QDialog(parent), m_clock(clock) {}

    void guard(QPushButton* open) {
        m_open = open;
        open->installEventFilter(this);
    }

protected:
    void showEvent(QShowEvent* event) override {
        // Places the dialog over its parent first.
        QDialog::showEvent(event);
        m_takesAnswersFrom = m_clock.now() + linkConfirmationDelay;
        keepAwayFromPointer();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_open || m_clock.now() >= m_takesAnswersFrom) {
            return QDialog::eventFilter(watched, event);
        }
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            // Someone still clicking away is not answering yet.
            m_takesAnswersFrom = m_clock.now() + linkConfirmationDelay;
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
            return true;
        default:
            return QDialog::eventFilter(watched, event);
        }
    }

private:
    // Moves the dialog down, or up where there is no room below, so the
    // pointer is above (or below) the button by pointerMargin; sideways when
    // neither fits on the screen.
    void keepAwayFromPointer() {
        if (!m_open) {
            return;
        }
        const QPoint pointer = QCursor::pos(screen());
        const QRect button(m_open->mapToGlobal(QPoint(0, 0)), m_open->size());
        const QRect guarded = button.adjusted(-pointerMargin, -pointerMargin, pointerMargin, pointerMargin);
        if (!guarded.contains(pointer)) {
            return;
        }
        const QRect frame = frameGeometry();
        const QRect available = screen() ? screen()->availableGeometry() : QRect();
        const auto fits = [&](const QPoint& shift) {
            return available.isEmpty() || available.contains(frame.translated(shift));
        };
        const QPoint shifts[] = {
            {0, pointer.y() + pointerMargin + 1 - button.top()},
            {0, pointer.y() - pointerMargin - 1 - button.bottom()},
            {pointer.x() + pointerMargin + 1 - button.left(), 0},
            {pointer.x() - pointerMargin - 1 - button.right(), 0},
        };
        for (const QPoint& shift : shifts) {
            if (fits(shift)) {
                move(pos() + shift);
                return;
            }
        }
        move(pos() + shifts[0]);
    }

    const Clock::TimeSource& m_clock;
    QPushButton* m_open = nullptr;
    // Until the dialog shows, the button takes nothing.
    Clock::Instant m_takesAnswersFrom = Clock::Instant::max();
};

} // namespace

QDialog* linkConfirmationDialog(const QUrl& address, QWidget* parent) {
    return linkConfirmationDialog(address, parent, Clock::SystemClock::shared());
}

QDialog* linkConfirmationDialog(const QUrl& address, QWidget* parent, const Clock::TimeSource& clock) {
    const LinkQuestion shown = linkQuestion(address);
    auto* dialog = new LinkConfirmation(parent, clock);
    dialog->setObjectName(QStringLiteral("webHostLinkConfirmation"));
    dialog->setWindowTitle(shown.title);
    dialog->setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(dialog);
    auto* question = new QLabel(shown.question, dialog);
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    layout->addWidget(question);
    auto* box = new QPlainTextEdit(shown.address, dialog);
    box->setObjectName(QStringLiteral("webHostLinkAddress"));
    box->setReadOnly(true);
    box->setWordWrapMode(QTextOption::WrapAnywhere);
    layout->addWidget(box);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
    auto* open = buttons->addButton(QCoreApplication::translate("WebHost::WebView", "Open in Browser"),
                                    QDialogButtonBox::AcceptRole);
    open->setObjectName(QStringLiteral("webHostOpenLink"));
    open->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Cancel)->setDefault(true);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    dialog->guard(open);
    return dialog;
}

} // namespace WebHost

#include "moc_WebView.cpp"
