// The in-app web view's link rule as a table, the document page's choice
// between the document and the empty state, and a document shown in the real
// web host (offscreen) reporting its loading.
#include "SettingsKit/Parts/InAppWebView.h"
#include "SettingsKit/Parts/SettingsDocumentPage.h"

#include "testing/LoopbackHttpServer.h"
#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using SettingsKit::DocumentPageContent;
using SettingsKit::inAppLinkRule;
using WebHost::NavigationAction;
using WebHost::NavigationKind;
using WebHost::NavigationRequest;

// Each row goes through WebHost::decideNavigation with inAppLinkRule as its callback, so the table
// checks the combined answer of the two and not the link rule alone.
TEST(InAppLinkRuleTest, LinksStayOnTheDocumentsHostAndEverythingElseFollowsTheWebHost) {
    const std::optional<QUrl> site = QUrl(QStringLiteral("https://legal.example.com/privacy"));
    const auto decide = [](const QString& url, NavigationKind kind, const std::optional<QUrl>& initial,
                           bool mainFrame = true) {
        // A document without an address of its own is represented by about:blank in the request,
        // while the link rule still receives the empty optional.
        const NavigationRequest request{QUrl(url), kind, mainFrame, initial.value_or(QUrl(QStringLiteral("about:blank")))};
        return WebHost::decideNavigation(request,
                                         [&](const NavigationRequest& asked) { return inAppLinkRule(asked, initial); });
    };
    struct Case {
        QString url;
        NavigationKind kind;
        std::optional<QUrl> initial;
        NavigationAction expected;
    };
    // The kind matters as much as the address. The /terms page on the document's host is allowed
    // as a clicked link or a redirect, but blocked when a script or a form asks for it. Another
    // host opens in the browser when clicked, yet a redirect to it is blocked, so a page cannot
    // open the browser without a click. Clicked file, mailto and empty addresses are blocked.
    // Without an initial address there is no host to stay on, so a clicked https link leaves for
    // the browser.
    const std::vector<Case> cases{
        {"https://legal.example.com/privacy", NavigationKind::appLoad, site, NavigationAction::allow},
        {"https://legal.example.com/terms", NavigationKind::linkClicked, site, NavigationAction::allow},
        {"https://legal.example.com/terms", NavigationKind::redirect, site, NavigationAction::allow},
        {"https://other.example.org/", NavigationKind::linkClicked, site, NavigationAction::openInBrowser},
        {"https://other.example.org/", NavigationKind::redirect, site, NavigationAction::block},
        {"https://legal.example.com/terms", NavigationKind::scripted, site, NavigationAction::block},
        {"https://legal.example.com/terms", NavigationKind::formSubmitted, site, NavigationAction::block},
        {"about:blank#top", NavigationKind::linkClicked, site, NavigationAction::allow},
        {"https://example.com/", NavigationKind::linkClicked, std::nullopt, NavigationAction::openInBrowser},
        {"about:blank", NavigationKind::linkClicked, std::nullopt, NavigationAction::allow},
        {"file:///etc/passwd", NavigationKind::linkClicked, std::nullopt, NavigationAction::block},
        {"mailto:a@example.com", NavigationKind::linkClicked, site, NavigationAction::block},
        {"", NavigationKind::linkClicked, site, NavigationAction::block},
    };
    for (const Case& c : cases) {
        // The kind is printed as a number because the same address stands in several rows and
        // would not identify the failing one.
        EXPECT_EQ(decide(c.url, c.kind, c.initial), c.expected) << c.url.toStdString() << ' ' << static_cast<int>(c.kind);
    }
    // The last argument turns the main-frame flag off. The same kind of link on the same host is
    // allowed in the main frame, as the second row shows, but goes to the browser from a frame.
    EXPECT_EQ(decide("https://legal.example.com/frame", NavigationKind::linkClicked, site, false),
              NavigationAction::openInBrowser)
        << "frames inside the page are the web host's business";
}

// Checks the order in which a reason is chosen: a sentence of its own for a known failure, then
// the engine's text, and last the bare error number.
TEST(DocumentLoadFailure, TheReasonNamesWhatWentWrong) {
    using Domain = QWebEngineLoadingInfo::ErrorDomain;
    struct Case {
        Domain domain;
        int code;
        const char* engineText;
        const char* reason;
    };
    // Known codes ignore the engine's text: -102 gives the refused sentence, not
    // net::ERR_CONNECTION_REFUSED. For an HTTP status the code goes into the sentence, so 503 is
    // reported as a number and "Service Unavailable" is dropped. Code -300 has no sentence here
    // and passes the engine's text through unchanged, and -2, with no text either, ends as "error
    // -2".
    const Case cases[] = {
        {Domain::ConnectionErrorDomain, -102, "net::ERR_CONNECTION_REFUSED", "the server refused the connection"},
        {Domain::DnsErrorDomain, -105, "net::ERR_NAME_NOT_RESOLVED", "the server's name could not be found"},
        {Domain::ConnectionErrorDomain, -106, "", "this computer is not connected to the internet"},
        {Domain::ConnectionErrorDomain, -118, "", "the server took too long to answer"},
        {Domain::ConnectionErrorDomain, -109, "", "the server cannot be reached"},
        {Domain::HttpErrorDomain, -324, "", "the server sent nothing back"},
        {Domain::HttpStatusCodeDomain, 404, "", "the server answered with status 404"},
        {Domain::HttpStatusCodeDomain, 503, "Service Unavailable", "the server answered with status 503"},
        {Domain::CertificateErrorDomain, -202, "net::ERR_CERT_AUTHORITY_INVALID", "the server's certificate is not trusted"},
        {Domain::InternalErrorDomain, -300, "net::ERR_INVALID_URL", "net::ERR_INVALID_URL"},
        {Domain::NoErrorDomain, -2, "", "the page did not load (error -2)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsKit::loadFailureReason(c.domain, c.code, QString::fromLatin1(c.engineText)),
                  QString::fromLatin1(c.reason))
            << c.code;
    }
}

TEST(DocumentLoadFailure, ThePageShowsTheAddressAndTheReasonAsText) {
    struct Case {
        const char* address;
        const char* reason;
        const char* shownAddress; // as it stands in the page's source
        const char* shownReason;
    };
    // The second case carries characters that mean something in HTML. The address's & must appear
    // as &amp; and the reason's <b> as &lt;b&gt;, so neither can add markup to the page.
    const Case cases[] = {
        {"http://127.0.0.1:9/privacy", "the server refused the connection", "http://127.0.0.1:9/privacy",
         "the server refused the connection"},
        {"https://example.com/terms?a=1&b=2", "a <b>bold</b> & odd reason", "https://example.com/terms?a=1&amp;b=2",
         "a &lt;b&gt;bold&lt;/b&gt; &amp; odd reason"},
    };
    // Every colour channel differs, so swapped channels or swapped roles would show: Base 0x10,
    // 0x20, 0x30 must come out as #102030 and Text as #f0e0d0.
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(0x10, 0x20, 0x30));
    palette.setColor(QPalette::Text, QColor(0xf0, 0xe0, 0xd0));
    for (const auto& c : cases) {
        const QString page =
            SettingsKit::loadFailurePage(QUrl(QString::fromLatin1(c.address)), QString::fromLatin1(c.reason), palette);
        // Passing both strings to one arg() call fills the two places in a single pass, so a
        // percent sign inside the address could not be taken for a place marker.
        EXPECT_TRUE(page.contains(QStringLiteral("Couldn't load <code id=\"address\">%1</code>: %2")
                                      .arg(QString::fromLatin1(c.shownAddress), QString::fromLatin1(c.shownReason))))
            << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("user-select: all"))) << "the address can be selected as a whole";
        EXPECT_TRUE(page.contains(QStringLiteral("background: #102030; color: #f0e0d0;"))) << "the page takes the view's colours";
    }
}

TEST(DocumentPageTest, AnAddressOrHtmlEvenEmptyIsADocumentAndNeitherIsTheEmptyState) {
    EXPECT_EQ(SettingsKit::documentPageContent(std::nullopt, std::nullopt), DocumentPageContent::empty);
    // A null QString inside the optional still counts as a document: what decides is whether a
    // value was given, not whether it has text.
    EXPECT_EQ(SettingsKit::documentPageContent(std::nullopt, QString()), DocumentPageContent::document);
    EXPECT_EQ(SettingsKit::documentPageContent(QUrl(QStringLiteral("https://example.com")), std::nullopt),
              DocumentPageContent::document);

    // Declared before the page and so destroyed after it; the temporary settings last as long as
    // the page does.
    Testing::TemporarySettings settings;
    SettingsKit::SettingsDocumentPage page(std::nullopt, std::nullopt, QStringLiteral("No Privacy Policy"),
                                           QStringLiteral("This app has not published one yet."));
    // In the empty state no web view is created at all, so callers of document() must expect null.
    EXPECT_EQ(page.document(), nullptr);
    auto* title = page.findChild<QLabel*>(QStringLiteral("documentEmptyTitle"));
    auto* message = page.findChild<QLabel*>(QStringLiteral("documentEmptyMessage"));
    // Stops the test before the lines below dereference a label that was not found.
    ASSERT_TRUE(title && message);
    EXPECT_EQ(title->text(), QStringLiteral("No Privacy Policy"));
    EXPECT_EQ(message->text(), QStringLiteral("This app has not published one yet."));
}

TEST(DocumentPageTest, AnHtmlDocumentLoadsInTheWebHostAndTheSpinnerGoesAway) {
    // Set only when the variable is missing or empty, so a value from the environment wins. It has
    // to happen before the page starts the web engine, which reads it at startup, and it stays set
    // for the rest of the process.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    Testing::TemporarySettings settings;
    SettingsKit::SettingsDocumentPage page(std::nullopt, QStringLiteral("<h1>Terms</h1><a href=\"https://example.com\">x</a>"),
                                           QStringLiteral("None"), QStringLiteral("None"));
    page.resize(600, 400);
    page.show();
    ASSERT_NE(page.document(), nullptr);
    // The spy is attached before the event loop runs again, so it can count the loading changes
    // that arrive while the test waits.
    QSignalSpy loading(page.document(), &SettingsKit::InAppWebView::isLoadingChanged);
    // Two changes are required, loading turned on and then off. A false isLoading() alone would
    // not show that a load had ever run.
    ASSERT_TRUE(Testing::waitUntil([&] { return loading.count() >= 2 && !page.document()->isLoading(); },
                                   std::chrono::seconds(30)));
    auto* spinner = page.findChild<QWidget*>(QStringLiteral("documentLoading"));
    // The spinner must still exist and only be hidden; without this check a missing one would
    // crash the next line.
    ASSERT_NE(spinner, nullptr);
    EXPECT_FALSE(spinner->isVisible());
    // A document given as HTML has no initial address, which is the std::nullopt case of the link
    // rule's table.
    EXPECT_FALSE(page.document()->initialUrl().has_value());
}

TEST(DocumentPageTest, AnAddressLoadsAndANewAddressLoadsIntoTheSamePage) {
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    Testing::TemporarySettings settings;
    Testing::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    // Both routes are set before the page exists, because the page begins loading /privacy without
    // a further call.
    server.route("GET", "/privacy").respond(Testing::HttpResponse{}.withBody("<h1>Privacy</h1>", "text/html"));
    server.route("GET", "/terms").respond(Testing::HttpResponse{}.withBody("<h1>Terms</h1>", "text/html"));
    // Both an address and HTML are given here, and the address wins: the HTML is never asked for,
    // and /privacy is requested from the server.
    SettingsKit::SettingsDocumentPage page(server.url("/privacy"), QStringLiteral("<p>ignored</p>"), QStringLiteral("None"),
                                           QStringLiteral("None"));
    page.resize(600, 400);
    page.show();
    ASSERT_NE(page.document(), nullptr);
    EXPECT_EQ(page.document()->initialUrl(), server.url("/privacy"));
    ASSERT_TRUE(Testing::waitUntil([&] { return server.requestsTo(QStringLiteral("/privacy")).size() == 1; },
                                   std::chrono::seconds(30)));
    // The request reaching the server does not mean the page has finished, so the test also waits
    // for the load to end before it changes the address.
    ASSERT_TRUE(Testing::waitUntil([&] { return !page.document()->isLoading(); }, std::chrono::seconds(30)));
    // Taken before the address changes, to compare with the view in use afterwards.
    auto* engine = page.document()->webView();
    page.setUrl(server.url("/terms"));
    ASSERT_TRUE(Testing::waitUntil([&] { return server.requestsTo(QStringLiteral("/terms")).size() == 1; },
                                   std::chrono::seconds(30)));
    // The same pointer shows that setUrl() loads into the existing engine view instead of building
    // a new one.
    EXPECT_EQ(page.document()->webView(), engine);
}

} // namespace
