#include "platform/WebHost/WebView.h"

#include "platform/WebHost/FolderScheme.h"
#include "platform/WebHost/PageBridge.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextOption>
#include <QTimer>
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

// No hosted page has WebRTC, whose connections pass no request guard: the
// script of noWebRtcScript() below takes it away. The engine's own switches
// stand behind it, should a frame ever reach a peer connection: ICE then
// sends no UDP (so no STUN request and no look-up of a STUN host's name
// leaves) and gathers no local addresses without a permission the host never
// grants. (TURN over TCP still would go out: the engine of this Qt has no
// switch that turns WebRTC off.) The engine reads its switches from
// QTWEBENGINE_CHROMIUM_FLAGS once, when the first profile starts it; the
// variable then goes back to what it was, so the programs the app starts (the
// system browser among them) do not inherit the switches.
template <typename StartEngine>
auto withEngineSwitches(StartEngine start) {
    constexpr const char* variable = "QTWEBENGINE_CHROMIUM_FLAGS";
    const bool wasSet = qEnvironmentVariableIsSet(variable);
    const QByteArray before = qgetenv(variable);
    QByteArray flags = before;
    for (const char* flag : {"--force-webrtc-ip-handling-policy=disable_non_proxied_udp",
                             "--enforce-webrtc-ip-permission-check"}) {
        // Last: where a switch comes twice, the engine takes the last.
        if (!flags.endsWith(flag) && !flags.contains(QByteArray(flag) + ' ')) {
            flags += (flags.isEmpty() ? "" : " ") + QByteArray(flag);
        }
    }
    qputenv(variable, flags);
    auto started = start();
    if (wasSet) {
        qputenv(variable, before);
    } else {
        qunsetenv(variable);
    }
    return started;
}

// Runs in the page's own world of every frame, before the frame's scripts.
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
// files and nothing else. No page or frame of the profile has WebRTC (see
// withEngineSwitches above).
QWebEngineProfile* sharedProfile() {
    static QWebEngineProfile* profile = [] {
        auto* made = withEngineSwitches([] { return new QWebEngineProfile(QCoreApplication::instance()); });
        made->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        made->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        made->scripts()->insert(noWebRtcScript());
        installFolderScheme(*made);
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
            QDesktopServices::openUrl(target);
            return;
        }
        if (!confirmLink) {
            return;
        }
        QPointer<EnginePage> self(this);
        confirmLink(target, [self, target](bool open) {
            if (self && open) {
                QDesktopServices::openUrl(target);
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
class WebView::HostedPage final : public WebPage {
public:
    explicit HostedPage(WebView* view) : m_engine(new EnginePage(view)) {
        m_channel.registerObject(PageBridge::channelName(), &m_bridge);
        m_engine->setWebChannel(&m_channel, QWebEngineScript::MainWorld);
        m_engine->scripts().insert(bridgeScript());
        connect(&m_bridge, &PageBridge::messageReceived, this, &HostedPage::receive);
        connect(m_engine, &QWebEnginePage::loadFinished, this, &WebPage::loadFinished);
        connect(m_engine, &QWebEnginePage::loadFinished, this, [view](bool ok) {
            if (ok) {
                qCInfo(lcWebHost, "[WebHost] %s shows its page", logName(*view).constData());
            } else {
                qCWarning(lcWebHost, "[WebHost] %s could not show its page", logName(*view).constData());
            }
        });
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

QDialog* linkConfirmationDialog(const QUrl& address, QWidget* parent) {
    const LinkQuestion shown = linkQuestion(address);
    auto* dialog = new QDialog(parent);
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
    return dialog;
}

} // namespace WebHost

#include "moc_WebView.cpp"
