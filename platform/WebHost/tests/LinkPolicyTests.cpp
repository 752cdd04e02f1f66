#include "platform/WebHost/LinkPolicy.h"

#include "platform/WebHost/FolderScheme.h"

#include <gtest/gtest.h>

namespace {

using WebHost::NavigationAction;
using WebHost::NavigationKind;
using WebHost::NavigationRequest;

const char* name(NavigationAction action) {
    switch (action) {
    case NavigationAction::allow:
        return "allow";
    case NavigationAction::openInBrowser:
        return "openInBrowser";
    case NavigationAction::block:
        return "block";
    }
    return "?";
}

TEST(LinkPolicy, KeepsThePageAndSendsWebLinksToTheBrowser) {
    const QUrl page(QStringLiteral("qrc:/help/index.html"));
    struct Case {
        const char* url;
        NavigationKind kind;
        bool mainFrame;
        NavigationAction expected;
    };
    const Case cases[] = {
        {"qrc:/help/index.html", NavigationKind::appLoad, true, NavigationAction::allow},
        {"data:text/html,<p>x</p>", NavigationKind::appLoad, true, NavigationAction::allow},
        {"https://example.com/docs", NavigationKind::linkClicked, true, NavigationAction::openInBrowser},
        {"http://example.com/", NavigationKind::linkClicked, false, NavigationAction::openInBrowser},
        {"https://example.com/popup", NavigationKind::newWindow, true, NavigationAction::openInBrowser},
        {"qrc:/help/index.html#usage", NavigationKind::linkClicked, true, NavigationAction::allow},
        {"qrc:/help/other.html", NavigationKind::linkClicked, true, NavigationAction::block},
        {"qrc:/help/other.html#usage", NavigationKind::linkClicked, true, NavigationAction::block},
        {"file:///etc/passwd", NavigationKind::linkClicked, true, NavigationAction::block},
        {"mailto:someone@example.com", NavigationKind::linkClicked, true, NavigationAction::block},
        {"javascript:alert(1)", NavigationKind::linkClicked, true, NavigationAction::block},
        {"https:///no-host", NavigationKind::linkClicked, true, NavigationAction::block},
        {"qrc:/help/other.html", NavigationKind::newWindow, true, NavigationAction::block},
        {"https://example.com/", NavigationKind::other, true, NavigationAction::block},
        {"https://example.com/", NavigationKind::redirect, true, NavigationAction::block},
        {"https://example.com/form", NavigationKind::formSubmitted, true, NavigationAction::block},
        {"qrc:/help/earlier.html", NavigationKind::backForward, true, NavigationAction::block},
        {"qrc:/help/index.html", NavigationKind::reload, true, NavigationAction::allow},
        {"about:blank", NavigationKind::other, false, NavigationAction::allow},
        {"qrc:/help/frame.html", NavigationKind::other, false, NavigationAction::block},
        {"https://example.com/ad", NavigationKind::other, false, NavigationAction::block},
        {"qrc:/help/index.html", NavigationKind::appLoad, false, NavigationAction::block},
        // What a script opens without the user's click never leaves for the browser.
        {"https://example.com/leak?data=x", NavigationKind::scripted, true, NavigationAction::block},
        {"http://example.com/", NavigationKind::scripted, false, NavigationAction::block},
        {"file:///etc/passwd", NavigationKind::scripted, true, NavigationAction::block},
        {"qrc:/help/other.html", NavigationKind::scripted, true, NavigationAction::block},
        {"qrc:/help/index.html#usage", NavigationKind::scripted, true, NavigationAction::allow},
        {"qrc:/help/index.html#usage", NavigationKind::scripted, false, NavigationAction::block},
    };
    for (const auto& [url, kind, mainFrame, expected] : cases) {
        const NavigationRequest request{QUrl(QString::fromUtf8(url)), kind, mainFrame, page};
        EXPECT_EQ(name(WebHost::defaultNavigationAction(request)), name(expected))
            << url << " kind " << static_cast<int>(kind) << (mainFrame ? " main frame" : " sub-frame");
    }
}

TEST(LinkPolicy, AScreensRuleDecidesFirstAndLeavesTheRestToTheDefault) {
    const QUrl page(QStringLiteral("qrc:/help/index.html"));
    // A help book whose pages link to each other.
    const WebHost::NavigationRule helpBook = [](const NavigationRequest& request) -> std::optional<NavigationAction> {
        if (request.kind == NavigationKind::linkClicked && request.url.scheme() == QLatin1String("qrc") &&
            request.url.path().startsWith(QLatin1String("/help/"))) {
            return NavigationAction::allow;
        }
        return std::nullopt;
    };
    const auto decide = [&](const char* url, const WebHost::NavigationRule& rule) {
        return name(WebHost::decideNavigation({QUrl(QString::fromUtf8(url)), NavigationKind::linkClicked, true, page},
                                              rule));
    };
    EXPECT_STREQ(decide("qrc:/help/other.html", helpBook), "allow");
    EXPECT_STREQ(decide("qrc:/secrets/other.html", helpBook), "block");
    EXPECT_STREQ(decide("https://example.com/", helpBook), "openInBrowser");
    EXPECT_STREQ(decide("qrc:/help/other.html", {}), "block");
    EXPECT_STREQ(name(WebHost::decideNavigation(
                     {QUrl(QStringLiteral("https://example.com/")), NavigationKind::scripted, true, page}, helpBook)),
                 "block");
}

// Whatever the rule said, a web link of a page of a served folder opens
// only once the user confirmed it; those of other pages as before.
TEST(LinkPolicy, AServedFolderPagesWebLinksWaitForTheUsersConfirmation) {
    const WebHost::ServedFolder served(QStringLiteral("/nonexistent/log"));
    const struct {
        QUrl shown;
        bool confirms;
    } cases[] = {
        {served.url(QStringLiteral("experiment-log.html")), true},
        {served.url(QStringLiteral("charts/index.html")), true},
        {QUrl(QStringLiteral("corvak-log://another/page.html")), true},
        {QUrl(QStringLiteral("qrc:/help/index.html")), false},
        {QUrl(QStringLiteral("file:///home/user/log/experiment-log.html")), false},
        {QUrl(QStringLiteral("https://example.com/docs")), false},
        {QUrl(), false},
    };
    for (const auto& [shown, confirms] : cases) {
        EXPECT_EQ(WebHost::confirmsBeforeOpening(shown), confirms) << shown.toString().toStdString();
    }
}

// The confirmation shows the address whole, as it goes to the browser.
TEST(LinkPolicy, TheConfirmationShowsTheWholeEncodedAddress) {
    const QString longData(3000, QLatin1Char('a'));
    struct Case {
        QUrl url;
        QString shown;
    };
    const Case cases[] = {
        {QUrl(QStringLiteral("https://example.com/docs")), QStringLiteral("https://example.com/docs")},
        {QUrl(QStringLiteral("https://example.com/leak?data=") + longData + QStringLiteral("#end")),
         QStringLiteral("https://example.com/leak?data=") + longData + QStringLiteral("#end")},
        {QUrl(QStringLiteral("https://user:secret@example.com:8443/p")),
         QStringLiteral("https://user:secret@example.com:8443/p")},
        // A look-alike host in its ASCII form; a space, a right-to-left
        // override and a non-ASCII letter percent-encoded.
        {QUrl(QString::fromUtf8("https://\u0435xample.com/a b\u202Ecod.exe?q=\u00e9")),
         QStringLiteral("https://xn--xample-2of.com/a%20b%E2%80%AEcod.exe?q=%C3%A9")},
    };
    for (const auto& [url, shown] : cases) {
        EXPECT_EQ(WebHost::linkQuestion(url).address.toStdString(), shown.toStdString());
    }
    EXPECT_FALSE(WebHost::linkQuestion(QUrl(QStringLiteral("https://example.com/"))).question.isEmpty());
}

} // namespace
