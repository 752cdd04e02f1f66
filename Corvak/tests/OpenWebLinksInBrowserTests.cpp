// The in-app pages' link rule: which navigations go ahead, which leave for the
// browser (and reach it), and which are refused.
#include "Corvak/FeatureGuide/OpenWebLinksInBrowser.h"

#include <gtest/gtest.h>

namespace {

using Corvak::OpenWebLinksInBrowser;
using WebHost::NavigationAction;
using WebHost::NavigationKind;

TEST(OpenWebLinksInBrowser, WebLinksLeaveForTheBrowserAndEverythingElseStaysOrIsRefused) {
    const QUrl page(QStringLiteral("file:///opt/research/log.html"));
    struct Case {
        const char* url;
        NavigationKind kind;
        NavigationAction expected;
    };
    const Case cases[] = {
        {"https://example.com/paper", NavigationKind::linkClicked, NavigationAction::openInBrowser},
        {"http://example.com/", NavigationKind::linkClicked, NavigationAction::openInBrowser},
        // The page's own load and reloads go ahead whatever the scheme.
        {"file:///opt/research/log.html", NavigationKind::appLoad, NavigationAction::allow},
        {"https://example.com/", NavigationKind::reload, NavigationAction::allow},
        // An anchor inside the page shown.
        {"file:///opt/research/log.html#run-12", NavigationKind::linkClicked, NavigationAction::allow},
        // Other schemes and documents, and non-link navigations, are refused.
        {"file:///etc/passwd", NavigationKind::linkClicked, NavigationAction::block},
        {"mailto:someone@example.com", NavigationKind::linkClicked, NavigationAction::block},
        {"javascript:alert(1)", NavigationKind::linkClicked, NavigationAction::block},
        {"https:///no-host", NavigationKind::linkClicked, NavigationAction::block},
        {"https://example.com/form", NavigationKind::formSubmitted, NavigationAction::block},
        {"https://example.com/next", NavigationKind::redirect, NavigationAction::block},
        {"https://example.com/back", NavigationKind::backForward, NavigationAction::block},
        {"", NavigationKind::linkClicked, NavigationAction::block},
    };
    for (const auto& c : cases) {
        QList<QUrl> opened;
        const OpenWebLinksInBrowser links([&opened](const QUrl& url) { opened << url; });
        const QUrl url(QString::fromLatin1(c.url));
        EXPECT_EQ(links.decidePolicy({url, c.kind, true, page}), c.expected) << c.url;
        // Only a link handed to the browser reaches it, once.
        EXPECT_EQ(opened, c.expected == NavigationAction::openInBrowser ? QList<QUrl>{url} : QList<QUrl>{}) << c.url;
    }
}

} // namespace
