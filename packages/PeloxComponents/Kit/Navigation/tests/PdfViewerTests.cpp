// The PDF document loader against local files and a loopback server (the
// address rule, the byte cap, the time-out, statuses, bodies that are no PDF,
// a later load winning), and the viewer's panes, toolbar and reload.
#include "NavigationTestSupport.h"

#include "PeloxComponents/Kit/Navigation/PdfDocumentViewer.h"

#include "testing/LoopbackHttpServer.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace NavigationTests;
using namespace PeloxComponents::Kit;
using Testing::HttpResponse;

// Gives each test a loopback server, a temporary folder and two documents of three and five pages,
// so that the page count alone tells which document a loader holds.
class PdfLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp() keeps the test body from running, so no test works with a
        // missing server or file.
        ASSERT_TRUE(server.isListening());
        ASSERT_TRUE(writeNumberedPdf(folder.filePath(QStringLiteral("three.pdf")), 3));
        ASSERT_TRUE(writeNumberedPdf(folder.filePath(QStringLiteral("five.pdf")), 5));
        QFile three(folder.filePath(QStringLiteral("three.pdf")));
        ASSERT_TRUE(three.open(QIODevice::ReadOnly));
        // The server routes send these same bytes, so remote and local loads are checked against
        // one document.
        threeBytes = three.readAll();
    }

    // Starts a load and returns the phase it ends in. The first check holds for every address,
    // including refused ones and missing files: load() must return while still loading and deliver
    // the outcome later. If the wait gives up, the phase returned is still `loading`, so the
    // caller's comparison fails as well.
    PdfDocumentLoader::Phase loadAndWait(PdfDocumentLoader& loader, const QUrl& url) {
        loader.load(url);
        EXPECT_EQ(loader.phase(), PdfDocumentLoader::Phase::loading) << "the outcome arrives later";
        EXPECT_TRUE(Testing::waitUntil([&] { return loader.phase() != PdfDocumentLoader::Phase::loading; }));
        return loader.phase();
    }

    QUrl local(const QString& name) const { return QUrl::fromLocalFile(folder.filePath(name)); }

    Testing::LoopbackHttpServer server;
    Testing::TemporaryFolder folder;
    // Loaders and viewers borrow this manager. They are locals of the test bodies, so they are
    // gone before the fixture's members are destroyed.
    QNetworkAccessManager network;
    QByteArray threeBytes;
};

TEST_F(PdfLoaderTest, AddressesAreLocalFilesSecureOrLoopbackOrRefused) {
    // The pairs mark the borders of the rule: a bare path counts as a file, plain http passes for
    // a loopback host only, and https without a host is refused, as is an empty address.
    const std::pair<const char*, PdfAddressKind> cases[] = {
        {"file:///tmp/review.pdf", PdfAddressKind::localFile},   {"/tmp/review.pdf", PdfAddressKind::localFile},
        {"https://reports.example.com/a.pdf", PdfAddressKind::remote}, {"http://127.0.0.1:9/a.pdf", PdfAddressKind::remote},
        {"http://localhost/a.pdf", PdfAddressKind::remote},      {"http://reports.example.com/a.pdf", PdfAddressKind::refused},
        {"ftp://example.com/a.pdf", PdfAddressKind::refused},    {"https:///a.pdf", PdfAddressKind::refused},
        {"", PdfAddressKind::refused}};
    for (const auto& [text, kind] : cases) {
        EXPECT_EQ(pdfAddressKind(QUrl(QString::fromUtf8(text))), kind) << text;
    }
    PdfDocumentLoader loader(&network);
    // A refused address takes the same route as other failures: first `loading`, then `failed`,
    // with the reason in error().
    EXPECT_EQ(loadAndWait(loader, QUrl(QStringLiteral("http://example.invalid/a.pdf"))),
              PdfDocumentLoader::Phase::failed);
    EXPECT_EQ(loader.error(), PdfLoadError::refusedAddress);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(PdfLoaderTest, OpensLocalFilesAndTypesTheirFailures) {
    PdfDocumentLoader loader(&network);
    // The successful load comes first on purpose: the failures below reuse this loader, so a null
    // document there shows that the earlier one was dropped.
    ASSERT_EQ(loadAndWait(loader, local(QStringLiteral("three.pdf"))), PdfDocumentLoader::Phase::loaded);
    ASSERT_NE(loader.document(), nullptr);
    EXPECT_EQ(loader.document()->pageCount(), 3);
    // The name ends in .pdf but the content is plain text, so the loader has to judge by the
    // bytes.
    ASSERT_TRUE(folder.writeFile(QStringLiteral("notes.pdf"), "these are notes, not a document"));
    const std::pair<QString, PdfLoadError> failures[] = {{QStringLiteral("missing.pdf"), PdfLoadError::missingFile},
                                                         {QStringLiteral("notes.pdf"), PdfLoadError::notAPdf}};
    for (const auto& [name, error] : failures) {
        EXPECT_EQ(loadAndWait(loader, local(name)), PdfDocumentLoader::Phase::failed) << name.toStdString();
        EXPECT_EQ(loader.error(), error) << name.toStdString();
        EXPECT_EQ(loader.document(), nullptr) << "a failed load holds no document";
        EXPECT_FALSE(pdfLoadErrorText(error).isEmpty());
    }
}

TEST_F(PdfLoaderTest, FetchesRemoteDocumentsWithinTheLimits) {
    server.route("GET", "/three.pdf").respond(HttpResponse{}.withBody(threeBytes, "application/pdf"));
    // The body is a valid document, so only the 404 status can make this load fail.
    server.route("GET", "/gone.pdf").respond(HttpResponse::withStatus(404).withBody(threeBytes, "application/pdf"));
    server.route("GET", "/page").respond(HttpResponse::text("<html>no document</html>"));
    // The delay of five seconds lies far above the 200 ms time-out set below, so the time-out
    // comes first.
    server.route("GET", "/slow.pdf")
        .respond(HttpResponse{}.withBody(threeBytes, "application/pdf").delayedBy(std::chrono::seconds(5)));
    PdfDocumentLoader loader(&network);
    ASSERT_EQ(loadAndWait(loader, server.url("/three.pdf")), PdfDocumentLoader::Phase::loaded);
    EXPECT_EQ(loader.document()->pageCount(), 3);
    const std::pair<const char*, PdfLoadError> failures[] = {{"/gone.pdf", PdfLoadError::httpStatus},
                                                             {"/page", PdfLoadError::notAPdf}};
    for (const auto& [path, error] : failures) {
        EXPECT_EQ(loadAndWait(loader, server.url(QString::fromUtf8(path))), PdfDocumentLoader::Phase::failed) << path;
        EXPECT_EQ(loader.error(), error) << path;
    }
    PdfLoadLimits capped;
    // Half the document's size, so the address that loaded above now exceeds the cap; nothing but
    // the limit has changed.
    capped.maxBytes = threeBytes.size() / 2;
    loader.setLimits(capped);
    EXPECT_EQ(loadAndWait(loader, server.url("/three.pdf")), PdfDocumentLoader::Phase::failed);
    EXPECT_EQ(loader.error(), PdfLoadError::tooLarge);
    // A fresh set of limits, so the small cap from the step before does not carry over and only
    // the time-out differs from the defaults.
    PdfLoadLimits impatient;
    impatient.timeout = std::chrono::milliseconds(200);
    loader.setLimits(impatient);
    EXPECT_EQ(loadAndWait(loader, server.url("/slow.pdf")), PdfDocumentLoader::Phase::failed);
    EXPECT_EQ(loader.error(), PdfLoadError::timedOut);
}

// Starts a slow remote load, overtakes it with a local one and checks that the old answer neither
// replaces the document nor reports an end.
TEST_F(PdfLoaderTest, ALaterLoadAlwaysWins) {
    server.route("GET", "/old.pdf")
        .respond(HttpResponse{}.withBody(threeBytes, "application/pdf").delayedBy(std::chrono::milliseconds(500)));
    PdfDocumentLoader loader(&network);
    // Collects the generation of each finished load of this loader; the second loader further down
    // is not connected and adds nothing.
    QList<quint64> finished;
    QObject::connect(&loader, &PdfDocumentLoader::finished, [&finished](quint64 generation) { finished.append(generation); });
    loader.load(server.url("/old.pdf"));
    // The old request has to be at the server before the next load starts; otherwise the test
    // might overtake a load that never got under way.
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_EQ(loadAndWait(loader, local(QStringLiteral("five.pdf"))), PdfDocumentLoader::Phase::loaded);
    EXPECT_EQ(loader.document()->pageCount(), 5);
    // Give the old answer the time to arrive through a second loader.
    PdfDocumentLoader witness(&network);
    // This request meets the same 500 ms delay but starts later, so once it has loaded, the old
    // answer has had its time too. A fixed sleep would only guess at that.
    EXPECT_EQ(loadAndWait(witness, server.url("/old.pdf")), PdfDocumentLoader::Phase::loaded);
    EXPECT_EQ(loader.document()->pageCount(), 5);
    // Exactly one entry, equal to the current generation: the overtaken load emits no finished
    // signal, not even as a failure.
    EXPECT_EQ(finished, QList<quint64>{loader.generation()});
}

// Follows one viewer through a first document, a new address and a missing file, so each step also
// checks that nothing from the step before is left behind.
TEST_F(PdfLoaderTest, TheViewerShowsLoadingThenPagesAndReloadsForANewAddress) {
    int dismissed = 0;
    PdfDocumentViewer viewer(local(QStringLiteral("three.pdf")), [&dismissed] { ++dismissed; }, nullptr, &network);
    viewer.resize(600, 500);
    // The loading pane also stands for the idle phase, so this holds whether or not the load has
    // begun.
    EXPECT_EQ(viewer.state().pane, PdfViewerPane::loading);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    ASSERT_TRUE(Testing::waitUntil([&] { return viewer.state().pane == PdfViewerPane::document; }));
    ASSERT_NE(viewer.pdfView()->document(), nullptr);
    EXPECT_EQ(viewer.pdfView()->document()->pageCount(), 3);
    EXPECT_TRUE(viewer.pdfView()->isVisible());
    auto* toolbar = viewer.findChild<QWidget*>(QStringLiteral("pdfViewer.toolbar"));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->height(), pdfViewerToolbarHeight);
    EXPECT_EQ(viewer.findChild<QLabel*>(QStringLiteral("pdfViewer.title"))->text(), QStringLiteral("PDF View"));

    QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("pdfViewer.done")), Qt::LeftButton);
    // The done button only calls the callback given to the viewer; the count rises by one for each
    // click and must stay at 1 after the click on the more button.
    EXPECT_EQ(dismissed, 1);
    QTest::mouseClick(viewer.findChild<QToolButton*>(QStringLiteral("pdfViewer.more")), Qt::LeftButton);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(viewer.state().pane, PdfViewerPane::document) << "the more button changes nothing";

    viewer.setPdfUrl(local(QStringLiteral("five.pdf")));
    // Waits for the page count and not for the pane, which already showed a document before the
    // address changed. The null check covers a moment without a document during the change.
    ASSERT_TRUE(Testing::waitUntil([&] {
        return viewer.pdfView()->document() && viewer.pdfView()->document()->pageCount() == 5;
    })) << "a new address loads the new document";

    viewer.setPdfUrl(local(QStringLiteral("missing.pdf")));
    ASSERT_TRUE(Testing::waitUntil([&] { return viewer.state().pane == PdfViewerPane::message; }));
    // The view must let go of the five-page document, or old pages would remain behind the error
    // message.
    EXPECT_EQ(viewer.pdfView()->document(), nullptr);
    auto* message = viewer.findChild<QLabel*>(QStringLiteral("pdfViewer.error"));
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), pdfLoadErrorText(PdfLoadError::missingFile));
    QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("pdfViewer.done")), Qt::LeftButton);
    // The second call shows that the callback stays connected after two changes of address and a
    // failed load.
    EXPECT_EQ(dismissed, 2) << "the toolbar keeps working over an error";
    EXPECT_EQ(toolbar->height(), pdfViewerToolbarHeight);
}

// Checks the mapping from loader phase to pane on its own, without a window or a load. Idle and
// loading share a pane, so a viewer shows no empty state before its load starts.
TEST(PdfViewerState, PanesFollowThePhase) {
    EXPECT_EQ(pdfViewerState(PdfDocumentLoader::Phase::idle, std::nullopt).pane, PdfViewerPane::loading);
    EXPECT_EQ(pdfViewerState(PdfDocumentLoader::Phase::loading, std::nullopt).pane, PdfViewerPane::loading);
    EXPECT_EQ(pdfViewerState(PdfDocumentLoader::Phase::loaded, std::nullopt).pane, PdfViewerPane::document);
    const PdfViewerState failed = pdfViewerState(PdfDocumentLoader::Phase::failed, PdfLoadError::tooLarge);
    EXPECT_EQ(failed.pane, PdfViewerPane::message);
    // The viewer's message is the loader's own text for the error, so both stay in step when a
    // wording changes.
    EXPECT_EQ(failed.message, pdfLoadErrorText(PdfLoadError::tooLarge));
}

} // namespace
