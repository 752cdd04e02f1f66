/*
 * Shows one address or HTML text in an embedded web view and turns failed loads into a readable
 * local page. The engine's signals drive it: a load that starts sets the loading flag and the
 * timer, one that finishes clears both, and a failed one is translated from error code to sentence
 * and then to HTML. The timer is the second way to that page, for loads that never finish.
 * Navigation is decided apart from this, by a rule that keeps no state of its own.
 */
#include "SettingsKit/Parts/InAppWebView.h"

#include "platform/WebHost/EngineProxy.h"
#include "platform/WebHost/WebView.h"

#include <QLocale>
#include <QPalette>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace SettingsKit {

using WebHost::NavigationAction;
using WebHost::NavigationKind;

// An empty result is no refusal: it passes the decision on to the web host's own rule. Frames
// inside the page, and kinds of navigation not listed in the switch, take that way whatever their
// address.
std::optional<NavigationAction> inAppLinkRule(const WebHost::NavigationRequest& request,
                                              const std::optional<QUrl>& initialUrl) {
    if (!request.url.isValid() || request.url.isEmpty()) {
        return NavigationAction::block;
    }
    if (!request.mainFrame) {
        return std::nullopt;
    }
    switch (request.kind) {
    case NavigationKind::linkClicked:
    case NavigationKind::redirect:
    case NavigationKind::reload:
    case NavigationKind::backForward:
        break;
    default:
        return std::nullopt;
    }
    if (request.url.scheme() == QLatin1String("about")) {
        return NavigationAction::allow;
    }
    if (initialUrl && WebHost::isWebAddress(request.url) && request.url.host() == initialUrl->host()) {
        return NavigationAction::allow;
    }
    return std::nullopt;
}

namespace {

// Chromium's network error codes (net/base/net_error_list.h) that have a sentence of ours.
constexpr int abortedCode = -3;

QString connectionReason(int code) {
    switch (code) {
    case -7:
    case -118:
        return QObject::tr("the server took too long to answer");
    case -21:
        return QObject::tr("the network changed while the page was loading");
    case -100:
    case -101:
        return QObject::tr("the connection was closed before the page arrived");
    case -102:
        return QObject::tr("the server refused the connection");
    case -104:
        return QObject::tr("no connection could be made");
    case -105:
    case -137:
        return QObject::tr("the server's name could not be found");
    case -106:
        return QObject::tr("this computer is not connected to the internet");
    case -109:
        return QObject::tr("the server cannot be reached");
    case -324:
        return QObject::tr("the server sent nothing back");
    default:
        return {};
    }
}

} // namespace

// The code is an HTTP status in one domain and an engine error in the others. For example, -102
// gives the refused connection, while an unlisted -2 gives the engine's text or, when that is
// empty, "the page did not load (error -2)".
QString loadFailureReason(QWebEngineLoadingInfo::ErrorDomain domain, int code, const QString& engineText) {
    QString reason;
    switch (domain) {
    case QWebEngineLoadingInfo::HttpStatusCodeDomain:
        return QObject::tr("the server answered with status %1").arg(code);
    case QWebEngineLoadingInfo::CertificateErrorDomain:
        reason = QObject::tr("the server's certificate is not trusted");
        break;
    default:
        reason = connectionReason(code);
        break;
    }
    if (!reason.isEmpty()) {
        return reason;
    }
    if (!engineText.isEmpty()) {
        return engineText;
    }
    return QObject::tr("the page did not load (error %1)").arg(code);
}

QString loadFailurePageTitle() {
    return QObject::tr("This page is not available");
}

// All seven values go into one arg() call, which fills the markers in a single pass. With chained
// calls a "%20" in the address would itself be taken for a marker. Address and reason are escaped
// because they may contain markup characters, and toDisplayString() leaves out a password.
QString loadFailurePage(const QUrl& address, const QString& reason, const QPalette& palette) {
    const QString shown = address.toDisplayString().toHtmlEscaped();
    return QStringLiteral("<!doctype html><html lang=\"%1\"><head><meta charset=\"utf-8\"><title>%2</title>"
                          "<style>body { font-family: sans-serif; margin: 32px; line-height: 1.5;"
                          " background: %6; color: %7; }"
                          " #address { user-select: all; -webkit-user-select: all; word-break: break-all; }</style>"
                          "</head><body><h2 id=\"title\">%2</h2>"
                          "<p id=\"message\">%3 <code id=\"address\">%4</code>: %5</p></body></html>")
        .arg(QLocale().bcp47Name().toHtmlEscaped(), loadFailurePageTitle().toHtmlEscaped(),
             QObject::tr("Couldn't load").toHtmlEscaped(), shown, reason.toHtmlEscaped(),
             palette.color(QPalette::Base).name(), palette.color(QPalette::Text).name());
}

InAppWebView::InAppWebView(std::optional<QUrl> url, std::optional<QString> htmlString, QWidget* parent)
    : QWidget(parent),
      m_initialUrl(std::move(url)),
      m_html(std::move(htmlString)),
      m_view(new WebHost::WebView(this)),
      m_timeout(new QTimer(this)) {
    setObjectName(QStringLiteral("inAppWebView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // The rule keeps its own copy of the first address, so a later load() does not change the host
    // it compares with.
    m_view->setNavigationRule(
        [initial = m_initialUrl](const WebHost::NavigationRequest& request) { return inAppLinkRule(request, initial); });
    m_timeout->setSingleShot(true);
    m_timeout->setInterval(loadTimeout);
    // The view's own page says why a load failed, not the engine's.
    m_view->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(m_timeout, &QTimer::timeout, this, [this] {
        // The address is read before stop(), while the view still names the page that was loading.
        // The stopped load may then be reported as aborted, which the handler below ignores, so
        // this message is the one shown. HTML content is stopped without a failure page.
        const QUrl address = m_view->url();
        m_view->stop();
        setLoading(false);
        if (WebHost::isWebAddress(address)) {
            showFailure(address, tr("it did not load within %1 seconds").arg(QLocale().toString(loadTimeout.count())));
        }
    });
    connect(m_view->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        // A stopped or replaced load is no failure; only addresses on the web
        // fail this way, never the local pages shown in their place.
        if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus || !WebHost::isWebAddress(info.url()) ||
            (info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain && info.errorCode() == abortedCode)) {
            return;
        }
        // The hosted pages' engine connects through the engine's proxy, which
        // knows why a connection it could not make failed; the engine does not.
        const auto* proxy = WebHost::EngineProxy::of(m_view->page()->profile());
        // The engine's text describes the engine's code. When the proxy supplies a different one,
        // the text no longer fits and is left out.
        const int code = proxy ? proxy->engineError(info.url(), info.errorCode()) : info.errorCode();
        showFailure(info.url(), loadFailureReason(info.errorDomain(), code,
                                                  code == info.errorCode() ? info.errorString() : QString()));
    });
    connect(m_view, &QWebEngineView::loadStarted, this, [this] {
        setLoading(true);
        m_timeout->start();
    });
    // Success or failure makes no difference here, since loadingChanged above deals with failures.
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool) {
        m_timeout->stop();
        setLoading(false);
    });
    // Started from the event loop, once the view stands in its window.
    QTimer::singleShot(0, this, [this] {
        if (m_initialUrl) {
            m_view->hostedPage().load(*m_initialUrl);
        } else if (m_html) {
            m_view->hostedPage().setHtml(*m_html);
        }
    });
}

InAppWebView::~InAppWebView() = default;

void InAppWebView::load(const QUrl& url) {
    m_view->hostedPage().load(url);
}

// The page text is built at once, with the palette of this moment, and only its loading is put
// off. If the widget is deleted first, the pending call is dropped with it.
void InAppWebView::showFailure(const QUrl& address, const QString& reason) {
    // From the event loop: the engine is still reporting the failed load.
    QTimer::singleShot(0, this, [this, page = m_html ? *m_html : loadFailurePage(address, reason, palette())] {
        m_view->hostedPage().setHtml(page);
    });
}

// The signal marks real changes only, so a second load starting before the first has ended
// announces nothing.
void InAppWebView::setLoading(bool loading) {
    if (loading == m_isLoading) {
        return;
    }
    m_isLoading = loading;
    Q_EMIT isLoadingChanged(loading);
}

} // namespace SettingsKit

#include "moc_InAppWebView.cpp"
