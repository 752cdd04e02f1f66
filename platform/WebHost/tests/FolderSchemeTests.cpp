// The served folders' rules as plain functions over a real folder: which
// request paths reach which file (parent steps, encodings, hidden names,
// symbolic links in and out, folders, special files), the content types, the
// addresses a ServedFolder hands out, and what the request guard lets out.
#include "platform/WebHost/FolderScheme.h"
#include "testing/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <utility>
#include <vector>

namespace {

// root/
//   outside.txt, log-sibling/secret.txt
//   log/                      the served folder
//     experiment-log.html, chart.png, charts/run 12.png, sub/inner.txt, .experiment-log.lock,
//     a file with a line break in its name, fifo
//     same-chart.png    -> chart.png             (stays inside)
//     outside-link.txt  -> ../outside.txt        (leads out)
//     outside-folder    -> ..                    (leads out)
//     sibling-link.txt  -> ../log-sibling/secret.txt (a folder whose name starts like the log's)
//     hidden-link.txt   -> .experiment-log.lock  (a hidden file under another name)
//   log-alias -> log         (the folder named through a link)
class FolderRule : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        for (const char* name : {"outside.txt", "log-sibling/secret.txt", "log/experiment-log.html", "log/chart.png",
                                 "log/charts/run 12.png", "log/.experiment-log.lock", "log/sub/inner.txt",
                                 "log/line\nbreak.png"}) {
            ASSERT_TRUE(root.writeFile(QString::fromLatin1(name), "contents")) << name;
        }
        ASSERT_EQ(::mkfifo(QFile::encodeName(root.filePath(QStringLiteral("log/fifo"))).constData(), 0600), 0);
        const auto link = [&](const char* target, const char* name) {
            return QFile::link(QString::fromLatin1(target), root.filePath(QString::fromLatin1(name)));
        };
        ASSERT_TRUE(link("chart.png", "log/same-chart.png"));
        ASSERT_TRUE(link("../outside.txt", "log/outside-link.txt"));
        ASSERT_TRUE(link("..", "log/outside-folder"));
        ASSERT_TRUE(link("../log-sibling/secret.txt", "log/sibling-link.txt"));
        ASSERT_TRUE(link(".experiment-log.lock", "log/hidden-link.txt"));
        ASSERT_TRUE(link("log", "log-alias"));
    }

    QString canonical(const QString& name) const { return QFileInfo(root.filePath(name)).canonicalFilePath(); }

    Testing::TemporaryFolder root;
};

TEST_F(FolderRule, ServesOnlyRegularFilesInsideTheFolder) {
    struct Case {
        QByteArray path;
        // The file it reaches, relative to the root; empty for a refusal.
        QString expected;
    };
    const std::vector<Case> cases{
        {"/experiment-log.html", QStringLiteral("log/experiment-log.html")},
        {"experiment-log.html", QStringLiteral("log/experiment-log.html")},
        {"//experiment-log.html", QStringLiteral("log/experiment-log.html")},
        {"/./chart.png", QStringLiteral("log/chart.png")},
        {"/charts/run%2012.png", QStringLiteral("log/charts/run 12.png")},
        {"/same-chart.png", QStringLiteral("log/chart.png")},
        {"/sub/inner.txt", QStringLiteral("log/sub/inner.txt")},
        // No listing: the folder itself and its sub-folders are not files.
        {"", {}},
        {"/", {}},
        {"/sub", {}},
        {"/sub/", {}},
        {"/missing.png", {}},
        // Parent steps, however written.
        {"/../outside.txt", {}},
        {"/sub/../chart.png", {}},
        {"/%2e%2e/outside.txt", {}},
        {"/%2E%2E/outside.txt", {}},
        {"/..%2foutside.txt", {}},
        {"/%2e%2e%2foutside.txt", {}},
        {"/sub/..%2F..%2Foutside.txt", {}},
        // Separators hidden in a name, even where they would lead nowhere out.
        {"/charts%2Frun%2012.png", {}},
        {"/charts%2frun%2012.png", {}},
        {"/charts%5Crun%2012.png", {}},
        {"/..%5Coutside.txt", {}},
        {"/sub%5c..%5c..%5coutside.txt", {}},
        {"/charts\\run%2012.png", {}},
        // Decoded once: "%2e%2e" is then a name, which is missing.
        {"/%252e%252e/outside.txt", {}},
        // Absolute paths stay inside the folder, where they name nothing.
        {"/%2Foutside.txt", {}},
        {QFile::encodeName(root.filePath(QStringLiteral("outside.txt"))), {}},
        {"/%2Fetc%2Fpasswd", {}},
        // Links that lead out, to a folder out, or next door.
        {"/outside-link.txt", {}},
        {"/outside-folder/outside.txt", {}},
        // Out and back in: the file is the folder's own.
        {"/outside-folder/log/chart.png", QStringLiteral("log/chart.png")},
        {"/sibling-link.txt", {}},
        // Hidden names, also behind a link, and names with control characters.
        {"/.experiment-log.lock", {}},
        {"/%2Eexperiment-log.lock", {}},
        {"/hidden-link.txt", {}},
        {"/chart.png%00.html", {}},
        {"/line%0abreak.png", {}},
        {"/%ff%fe.png", {}},
        // A pipe would block the reader.
        {"/fifo", {}},
    };
    const QString folder = root.filePath(QStringLiteral("log"));
    for (const auto& [path, expected] : cases) {
        const auto file = WebHost::fileInFolder(folder, path);
        if (expected.isEmpty()) {
            EXPECT_FALSE(file.has_value()) << path.toStdString() << " reached " << file->toStdString();
        } else {
            ASSERT_TRUE(file.has_value()) << path.toStdString();
            EXPECT_EQ(*file, canonical(expected)) << path.toStdString();
        }
    }
}

TEST_F(FolderRule, FolderNamedThroughALinkOrMissing) {
    EXPECT_EQ(WebHost::fileInFolder(root.filePath(QStringLiteral("log-alias")), "/chart.png"),
              canonical(QStringLiteral("log/chart.png")));
    EXPECT_FALSE(WebHost::fileInFolder(root.filePath(QStringLiteral("log-alias")), "/outside-link.txt"));
    EXPECT_FALSE(WebHost::fileInFolder(root.filePath(QStringLiteral("not-there")), "/chart.png"));
    // Served from its sub-folder, the log's own files are outside.
    EXPECT_FALSE(WebHost::fileInFolder(root.filePath(QStringLiteral("log/sub")), "/../chart.png"));
    EXPECT_EQ(WebHost::fileInFolder(root.filePath(QStringLiteral("log/sub")), "/inner.txt"),
              canonical(QStringLiteral("log/sub/inner.txt")));
}

TEST_F(FolderRule, AddressesOfAServedFolderLastAsLongAsIt) {
    QUrl address;
    QUrl spaced;
    {
        const WebHost::ServedFolder served(root.filePath(QStringLiteral("log")));
        const WebHost::ServedFolder other(root.filePath(QStringLiteral("log/sub")));
        address = served.url(QStringLiteral("chart.png"));
        spaced = served.url(QStringLiteral("charts/run 12.png"));
        EXPECT_EQ(address.scheme(), QStringLiteral("corvak-log"));
        EXPECT_EQ(address.host().size(), 32);
        EXPECT_NE(address.host(), other.url(QStringLiteral("inner.txt")).host());
        EXPECT_EQ(WebHost::servedFile(address), canonical(QStringLiteral("log/chart.png")));
        EXPECT_EQ(WebHost::servedFile(spaced), canonical(QStringLiteral("log/charts/run 12.png")));
        EXPECT_EQ(WebHost::servedFile(other.url(QStringLiteral("inner.txt"))),
                  canonical(QStringLiteral("log/sub/inner.txt")));
        // Each folder answers for its own files only.
        QUrl crossed = other.url(QStringLiteral("chart.png"));
        EXPECT_FALSE(WebHost::servedFile(crossed));
        crossed.setHost(QStringLiteral("0123456789abcdef0123456789abcdef"));
        EXPECT_FALSE(WebHost::servedFile(crossed));
        QUrl otherScheme = address;
        otherScheme.setScheme(QStringLiteral("file"));
        EXPECT_FALSE(WebHost::servedFile(otherScheme));
    }
    EXPECT_FALSE(WebHost::servedFile(address));
    EXPECT_FALSE(WebHost::servedFile(spaced));
}

TEST(FolderContentTypes, FollowTheSuffix) {
    const std::vector<std::pair<QString, QByteArray>> cases{
        {QStringLiteral("experiment-log.html"), "text/html"},
        {QStringLiteral("old.HTM"), "text/html"},
        {QStringLiteral("log.css"), "text/css"},
        {QStringLiteral("charts.js"), "text/javascript"},
        {QStringLiteral("runs.json"), "application/json"},
        {QStringLiteral("chart.PNG"), "image/png"},
        {QStringLiteral("photo.jpg"), "image/jpeg"},
        {QStringLiteral("photo.jpeg"), "image/jpeg"},
        {QStringLiteral("mark.svg"), "image/svg+xml"},
        {QStringLiteral("report.pdf"), "application/pdf"},
        {QStringLiteral("notes.txt"), "text/plain"},
        {QStringLiteral("/checkout/log/run.12.csv"), "text/csv"},
        {QStringLiteral("README"), "application/octet-stream"},
        {QStringLiteral("tool.exe"), "application/octet-stream"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(WebHost::contentTypeForFile(name), expected) << name.toStdString();
    }
}

} // namespace

namespace {

// What the request guard lets out, by who asks.
TEST(FolderPageGuardRule, PagesOfServedFoldersReachNothingButTheScheme) {
    const QUrl log(QStringLiteral("corvak-log://0123456789abcdef0123456789abcdef/experiment-log.html"));
    const QUrl logOrigin(QStringLiteral("corvak-log://0123456789abcdef0123456789abcdef"));
    const QUrl web(QStringLiteral("http://127.0.0.1:8080/collect?data=notes"));
    const QUrl local(QStringLiteral("qrc:/Guide/index.html"));
    const QUrl otherLog(QStringLiteral("corvak-log://fedcba9876543210fedcba9876543210/notes.txt"));
    struct Case {
        const char* what;
        QUrl target, firstParty, initiator;
        bool mainFrame;
        bool allowed;
    };
    const Case cases[] = {
        {"a picture of the page's own folder", log.resolved(QUrl(QStringLiteral("chart.png"))), log, logOrigin, false,
         true},
        // Which folder a page may read is the scheme handler's rule.
        {"another folder's file", otherLog, log, logOrigin, false, true},
        {"a picture, fetch or beacon to a web host", web, log, logOrigin, false, false},
        {"the same from a frame with an origin of its own", web, log, QUrl(), false, false},
        {"a main-frame navigation the page starts", web, web, logOrigin, true, false},
        {"a load the app starts after a log page", local, local, QUrl(), true, true},
        {"a web page's own request", web, web, web.adjusted(QUrl::RemovePath | QUrl::RemoveQuery), false, true},
        {"a local page's request", web, local, QUrl(QStringLiteral("qrc:")), false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebHost::mayRequest(c.target, c.firstParty, c.initiator, c.mainFrame), c.allowed) << c.what;
    }
}

} // namespace
