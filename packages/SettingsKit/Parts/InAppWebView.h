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
// finished after 60 seconds is stopped. Main thread.
#pragma once

#include "platform/WebHost/LinkPolicy.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <optional>

class QTimer;

namespace WebHost {
class WebView;
}

namespace SettingsKit {

std::optional<WebHost::NavigationAction> inAppLinkRule(const WebHost::NavigationRequest& request,
                                                       const std::optional<QUrl>& initialUrl);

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

    std::optional<QUrl> m_initialUrl;
    WebHost::WebView* m_view;
    QTimer* m_timeout;
    bool m_isLoading = false;
};

} // namespace SettingsKit
