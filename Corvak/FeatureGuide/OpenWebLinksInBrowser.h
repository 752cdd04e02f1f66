// The navigation rule of the in-app pages, the same one the web host applies:
// the page's own loads, its reloads and anchors within the same document go
// ahead; a link the user activates whose address is http or https (with a
// host) opens in the default browser and the page stays where it is; every
// other navigation (another scheme such as file or mail, another local
// document, a form submission, a redirect, a step back or forward) is refused.
// The opener is injectable for tests.
#pragma once

#include "platform/WebHost/LinkPolicy.h"

#include <QUrl>

#include <functional>

namespace Corvak {

class OpenWebLinksInBrowser {
public:
    using Opener = std::function<void(const QUrl&)>;

    // The default opener: the desktop's browser.
    static Opener systemBrowser();

    explicit OpenWebLinksInBrowser(Opener opener = systemBrowser()) : m_opener(std::move(opener)) {}

    static bool isWebLink(const QUrl& url) { return WebHost::isWebAddress(url); }

    // The decision for one navigation; a web link is handed to the browser here.
    WebHost::NavigationAction decidePolicy(const WebHost::NavigationRequest& request) const {
        const auto action = WebHost::defaultNavigationAction(request);
        if (action == WebHost::NavigationAction::openInBrowser && m_opener) {
            m_opener(request.url);
        }
        return action;
    }

    // A link clicked in a text page: true when it was handed to the browser
    // (the page must not follow it).
    bool decide(const QUrl& url) const {
        return decidePolicy({url, WebHost::NavigationKind::linkClicked, true, {}}) ==
               WebHost::NavigationAction::openInBrowser;
    }

private:
    Opener m_opener;
};

} // namespace Corvak
