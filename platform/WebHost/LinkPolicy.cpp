#include "platform/WebHost/LinkPolicy.h"

#include "platform/WebHost/FolderScheme.h"

#include <QCoreApplication>

namespace WebHost {

namespace {

bool isSameDocument(const QUrl& url, const QUrl& current) {
    return url.hasFragment() && url.adjusted(QUrl::RemoveFragment) == current.adjusted(QUrl::RemoveFragment);
}

// Frames inside the page may show inline content, never another document.
bool isInlineFrameContent(const QUrl& url) {
    return url.scheme() == QLatin1String("about") || url.scheme() == QLatin1String("data");
}

} // namespace

bool isWebAddress(const QUrl& url) {
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

NavigationAction defaultNavigationAction(const NavigationRequest& request) {
    switch (request.kind) {
    case NavigationKind::appLoad:
        return request.mainFrame ? NavigationAction::allow : NavigationAction::block;
    case NavigationKind::linkClicked:
    case NavigationKind::newWindow:
        if (isWebAddress(request.url)) {
            return NavigationAction::openInBrowser;
        }
        return request.mainFrame && isSameDocument(request.url, request.currentUrl) ? NavigationAction::allow
                                                                                     : NavigationAction::block;
    case NavigationKind::reload:
        return NavigationAction::allow;
    case NavigationKind::other:
        return !request.mainFrame && isInlineFrameContent(request.url) ? NavigationAction::allow
                                                                       : NavigationAction::block;
    case NavigationKind::scripted:
        return request.mainFrame && isSameDocument(request.url, request.currentUrl) ? NavigationAction::allow
                                                                                     : NavigationAction::block;
    case NavigationKind::formSubmitted:
    case NavigationKind::backForward:
    case NavigationKind::redirect:
        return NavigationAction::block;
    }
    return NavigationAction::block;
}

bool confirmsBeforeOpening(const QUrl& shownPage) {
    return shownPage.scheme() == QLatin1String(folderSchemeName());
}

LinkQuestion linkQuestion(const QUrl& url) {
    return {QCoreApplication::translate("WebHost::LinkPolicy", "Open in Browser?"),
            QCoreApplication::translate("WebHost::LinkPolicy",
                                        "The page asks to open this address in your browser. Open it only if you "
                                        "know the address and everything it carries:"),
            QString::fromLatin1(url.toEncoded())};
}

NavigationAction decideNavigation(const NavigationRequest& request, const NavigationRule& screenRule) {
    if (screenRule) {
        if (const auto answer = screenRule(request)) {
            return *answer;
        }
    }
    return defaultNavigationAction(request);
}

} // namespace WebHost
