// The navigation rule of the in-app pages: a link the user activates whose
// scheme is exactly "http" or "https" opens in the default browser and the page
// stays where it is; every other navigation (anchors, relative files of the
// page) goes ahead inside the page. The opener is injectable for tests.
#pragma once

#include <QUrl>

#include <functional>

namespace Corvak {

class OpenWebLinksInBrowser {
public:
    using Opener = std::function<void(const QUrl&)>;

    // The default opener: the desktop's browser.
    static Opener systemBrowser();

    explicit OpenWebLinksInBrowser(Opener opener = systemBrowser()) : m_opener(std::move(opener)) {}

    static bool isWebLink(const QUrl& url) {
        return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    }

    // True when the link was handed to the browser (the page must not follow it).
    bool decide(const QUrl& url) const {
        if (!isWebLink(url)) {
            return false;
        }
        if (m_opener) {
            m_opener(url);
        }
        return true;
    }

private:
    Opener m_opener;
};

} // namespace Corvak
