#include "SettingsKit/Parts/InAppWebView.h"

#include "platform/WebHost/WebView.h"

#include <QTimer>
#include <QVBoxLayout>

namespace SettingsKit {

using WebHost::NavigationAction;
using WebHost::NavigationKind;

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

InAppWebView::InAppWebView(std::optional<QUrl> url, std::optional<QString> htmlString, QWidget* parent)
    : QWidget(parent), m_initialUrl(std::move(url)), m_view(new WebHost::WebView(this)), m_timeout(new QTimer(this)) {
    setObjectName(QStringLiteral("inAppWebView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setNavigationRule(
        [initial = m_initialUrl](const WebHost::NavigationRequest& request) { return inAppLinkRule(request, initial); });
    m_timeout->setSingleShot(true);
    m_timeout->setInterval(loadTimeout);
    connect(m_timeout, &QTimer::timeout, this, [this] {
        m_view->stop();
        setLoading(false);
    });
    connect(m_view, &QWebEngineView::loadStarted, this, [this] {
        setLoading(true);
        m_timeout->start();
    });
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool) {
        m_timeout->stop();
        setLoading(false);
    });
    // Started from the event loop, once the view stands in its window.
    QTimer::singleShot(0, this, [this, html = std::move(htmlString)] {
        if (m_initialUrl) {
            m_view->hostedPage().load(*m_initialUrl);
        } else if (html) {
            m_view->hostedPage().setHtml(*html);
        }
    });
}

InAppWebView::~InAppWebView() = default;

void InAppWebView::load(const QUrl& url) {
    m_view->hostedPage().load(url);
}

void InAppWebView::setLoading(bool loading) {
    if (loading == m_isLoading) {
        return;
    }
    m_isLoading = loading;
    Q_EMIT isLoadingChanged(loading);
}

} // namespace SettingsKit

#include "moc_InAppWebView.cpp"
