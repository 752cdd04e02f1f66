// A web page or an HTML document inside a settings page (a privacy policy,
// terms), shown in the application's web host. It reports whether a page is
// loading, and it keeps the user on the document's own site.
//
// Link policy (inAppLinkRule, on top of the web host's own rule):
// - the view's own load of the address or the HTML is allowed;
// - with an address, a link, redirect, reload or history step to the same host
//   stays inside the view;
// - "about:" pages stay inside the view;
// - everything else goes to the web host's rule: a web link the user clicks
//   opens in the system browser, every other navigation is refused.
//
// The content is fixed when the view is made (an address wins over HTML; HTML
// has no base address, so its relative links lead nowhere). A load that has not
// finished after 60 seconds is stopped.
//
// A page that cannot be loaded (no network, a refused connection, a server
// error, the time-out) never leaves the view empty: the view shows the HTML it
// was given, when it has some, and otherwise a local page that says
// "Couldn't load <address>: <reason>" (loadFailurePage), with the address as
// text the user can select and copy. Main thread.
#pragma once

#include "platform/WebHost/LinkPolicy.h"

#include <QString>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWidget>

#include <chrono>
#include <optional>

class QPalette;
class QTimer;

namespace WebHost {
class WebView;
}

namespace SettingsKit {

std::optional<WebHost::NavigationAction> inAppLinkRule(const WebHost::NavigationRequest& request,
                                                       const std::optional<QUrl>& initialUrl);

// Why a page did not load, as the words that follow "Couldn't load <address>: ",
// from the engine's error domain and code; the engine's own text for a code
// without a sentence of ours.
QString loadFailureReason(QWebEngineLoadingInfo::ErrorDomain domain, int code, const QString& engineText);
// The title and heading of that page.
QString loadFailurePageTitle();
// The local page shown in place of `address` that did not load for `reason`,
// in the colours of `palette` (the view's, so it follows the app's theme).
QString loadFailurePage(const QUrl& address, const QString& reason, const QPalette& palette);

class InAppWebView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    static constexpr std::chrono::seconds loadTimeout{60};

    InAppWebView(std::optional<QUrl> url, std::optional<QString> htmlString, QWidget* parent = nullptr);
    ~InAppWebView() override;

    bool isLoading() const { return m_isLoading; }
    const std::optional<QUrl>& initialUrl() const { return m_initialUrl; }
    WebHost::WebView* webView() const { return m_view; }

    // Loads another address into the same page.
    void load(const QUrl& url);

Q_SIGNALS:
    void isLoadingChanged(bool loading);

private:
    void setLoading(bool loading);
    // Shows the given HTML, or else loadFailurePage, in place of `address`.
    void showFailure(const QUrl& address, const QString& reason);

    std::optional<QUrl> m_initialUrl;
    std::optional<QString> m_html;
    WebHost::WebView* m_view;
    QTimer* m_timeout;
    bool m_isLoading = false;
};

} // namespace SettingsKit
