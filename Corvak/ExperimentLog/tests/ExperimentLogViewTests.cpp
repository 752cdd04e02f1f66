#include "Corvak/ExperimentLog/ExperimentLogView.h"

#include "Corvak/ExperimentLog/AddIdeaSheet.h"

#include "platform/Concurrency/WaitFor.h"
#include "platform/WebHost/FolderScheme.h"
#include "testing/FakeWebPage/FakeWebPage.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace Corvak {
namespace {

using Phase = ExperimentLogModel::Phase;

const QByteArray page = "<html><body>\n"
                        "<script type=\"application/json\" id=\"corvak-experiment-log-data\">\n"
                        "{\"schemaVersion\":1,\"entries\":[\n"
                        "{\"id\":\"idea-one\",\"title\":\"One\",\"recordedAt\":\"2025-03-14T18:05:09Z\","
                        "\"source\":\"script\",\"kind\":\"other\",\"hypothesis\":\"h\",\"verdict\":\"idea\"}\n"
                        "]}\n"
                        "</script>\n"
                        "</body></html>\n";
const QString logName = QStringLiteral("Documentation/experiments/experiment-log/experiment-log.html");

TEST(ExperimentLogViewNotices, EachPhaseWithoutAPage) {
    struct Case {
        Phase phase;
        ExperimentLogView::Notice expected;
        bool canAdd;
    };
    const std::vector<Case> cases{
        {Phase::missingRepository(QStringLiteral("/home/me/Corvak_Algorithms")),
         {QStringLiteral("folder.badge.questionmark"), QStringLiteral("Algorithms repository not found"),
          QStringLiteral("Experiment Log reads Corvak_Algorithms at /home/me/Corvak_Algorithms. Set the repository in "
                         "Algorithm Studio's settings."),
          QStringLiteral("Open Algorithm Studio")},
         false},
        {Phase::noLog(true),
         {QStringLiteral("list.bullet.clipboard"), QStringLiteral("No experiment log yet"),
          QStringLiteral("Add your first idea to start the log."), {}},
         true},
        {Phase::noLog(false),
         {QStringLiteral("list.bullet.clipboard"), QStringLiteral("No experiment log yet"),
          QStringLiteral("This checkout of Corvak_Algorithms doesn't include the experiment log. Switch it to a branch "
                         "with Documentation/experiments/experiment-log."),
          {}},
         false},
        {Phase::unreadable(QStringLiteral("Line 3: must start with {")),
         {QStringLiteral("exclamationmark.triangle"), QStringLiteral("The experiment log couldn't be read"),
          QStringLiteral("Line 3: must start with {"), QStringLiteral("Show in File Manager")},
         false},
    };
    for (const auto& [phase, expected, canAdd] : cases) {
        EXPECT_EQ(ExperimentLogView::notice(phase), expected) << expected.title.toStdString();
        EXPECT_EQ(ExperimentLogView::canAddIdea(phase), canAdd) << expected.title.toStdString();
    }
    EXPECT_TRUE(ExperimentLogView::canAddIdea(Phase::ready()));
    EXPECT_FALSE(ExperimentLogView::canAddIdea(Phase::loading()));
}

TEST(ExperimentLogViewLinks, WebLinksLeaveForTheBrowserAndTheLogsFilesOpenInThePage) {
    using WebHost::NavigationAction;
    using WebHost::NavigationKind;
    const QUrl page(QStringLiteral("corvak-log://0123456789abcdef0123456789abcdef/experiment-log.html"));
    const QUrl report(QStringLiteral("corvak-log://0123456789abcdef0123456789abcdef/reports/run-12.html"));
    struct Case {
        QUrl url;
        NavigationKind kind;
        bool mainFrame;
        NavigationAction expected;
    };
    const std::vector<Case> cases{
        {QUrl(QStringLiteral("https://example.com/notes")), NavigationKind::linkClicked, true,
         NavigationAction::openInBrowser},
        {QUrl(QStringLiteral("http://example.com/")), NavigationKind::linkClicked, true,
         NavigationAction::openInBrowser},
        {report, NavigationKind::linkClicked, true, NavigationAction::allow},
        {page, NavigationKind::appLoad, true, NavigationAction::allow},
        {page, NavigationKind::reload, true, NavigationAction::allow},
        // A file of the folder only on the user's click, and only in the page itself.
        {report, NavigationKind::scripted, true, NavigationAction::block},
        {report, NavigationKind::linkClicked, false, NavigationAction::block},
        {report, NavigationKind::other, false, NavigationAction::block},
        // Another served folder, and files outside the log folder, stay out of reach.
        {QUrl(QStringLiteral("corvak-log://fedcba9876543210fedcba9876543210/notes.html")), NavigationKind::linkClicked,
         true, NavigationAction::block},
        {QUrl::fromLocalFile(QStringLiteral("/checkout/reports/run-12/report.pdf")), NavigationKind::linkClicked, true,
         NavigationAction::block},
        {QUrl::fromLocalFile(QStringLiteral("/etc/hosts")), NavigationKind::redirect, true, NavigationAction::block},
        {QUrl(QStringLiteral("javascript:alert(1)")), NavigationKind::linkClicked, true, NavigationAction::block},
        // What the page's script opens without a click goes nowhere.
        {QUrl::fromLocalFile(QStringLiteral("/home/user/.ssh/id_ed25519")), NavigationKind::scripted, true,
         NavigationAction::block},
        {QUrl(QStringLiteral("https://example.com/collect?notes=x")), NavigationKind::scripted, true,
         NavigationAction::block},
    };
    for (const auto& [url, kind, mainFrame, expected] : cases) {
        const WebHost::NavigationRequest request{url, kind, mainFrame, page};
        EXPECT_EQ(WebHost::decideNavigation(request, &ExperimentLogView::navigationRule), expected)
            << url.toString().toStdString();
    }
    // A page shown from elsewhere opens no served file.
    const WebHost::NavigationRequest elsewhere{report, NavigationKind::linkClicked, true,
                                               QUrl(QStringLiteral("qrc:/help/index.html"))};
    EXPECT_EQ(WebHost::decideNavigation(elsewhere, &ExperimentLogView::navigationRule), NavigationAction::block);
}

class ExperimentLogViewTest : public ::testing::Test {
protected:
    std::unique_ptr<ExperimentLogView> makeView(const QString& checkout) {
        auto model = std::make_unique<ExperimentLogModel>(ExperimentLogKit::ExperimentLogStore(checkout.toStdString()));
        return std::make_unique<ExperimentLogView>(std::move(model), [this](QWidget* parent) {
            m_page = new Testing::FakeWebPage(parent);
            auto* widget = new QWidget(parent);
            widget->setObjectName(QStringLiteral("experimentLogPage"));
            return ExperimentLogView::Page{widget, m_page};
        });
    }

    Testing::TemporaryFolder m_checkout;
    Testing::FakeWebPage* m_page = nullptr;
};

TEST_F(ExperimentLogViewTest, ShowsThePageWithTheLogFileAsBaseAndReloadsOnlyOnChange) {
    ASSERT_TRUE(m_checkout.writeFile(logName, page));
    auto view = makeView(m_checkout.path());
    view->resize(900, 600);
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("experimentLogLoading"))->isVisibleTo(view.get()));
    view->show();
    ASSERT_TRUE(Testing::waitUntil([&] { return m_page->loads() == 1; }));
    EXPECT_EQ(m_page->html(), QString::fromUtf8(page));
    // The base is the log file as the log folder is served to the page.
    EXPECT_EQ(m_page->url().scheme(), QStringLiteral("corvak-log"));
    EXPECT_EQ(m_page->url().fileName(), QStringLiteral("experiment-log.html"));
    EXPECT_EQ(WebHost::servedFile(m_page->url()), QFileInfo(m_checkout.filePath(logName)).canonicalFilePath());
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("experimentLogPage"))->isVisible());
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("experimentLogSubtitle"))->text(),
              QStringLiteral("1 idea · 0 tested"));
    EXPECT_TRUE(view->findChild<QAction*>(QStringLiteral("addIdeaAction"))->isEnabled());
    EXPECT_TRUE(Testing::waitUntil([&] { return view->model().isWatching(); }));

    view->findChild<QAction*>(QStringLiteral("reloadAction"))->trigger();
    // The read runs on a worker thread and comes back through the event queue.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_page->loads(), 1) << "an unchanged log keeps the page";

    view->hide();
    EXPECT_FALSE(view->model().isWatching());
}

TEST_F(ExperimentLogViewTest, MissingCheckoutOffersAlgorithmStudio) {
    auto view = makeView(m_checkout.filePath(QStringLiteral("nowhere")));
    QSignalSpy studio(view.get(), &ExperimentLogView::openAlgorithmStudioRequested);
    view->show();
    ASSERT_TRUE(Testing::waitUntil([&] { return view->findChild<QWidget*>(QStringLiteral("experimentLogNotice")); }));
    EXPECT_FALSE(view->findChild<QAction*>(QStringLiteral("addIdeaAction"))->isEnabled());
    EXPECT_TRUE(view->findChild<QLabel*>(QStringLiteral("experimentLogSubtitle"))->text().isEmpty());
    view->findChild<QPushButton*>(QStringLiteral("noticeButton"))->click();
    EXPECT_EQ(studio.count(), 1);
    EXPECT_EQ(m_page->loads(), 0);
}

TEST_F(ExperimentLogViewTest, SavingTheFirstIdeaReplacesTheNoticeByThePage) {
    QByteArray templatePage = page;
    templatePage.replace(page.mid(page.indexOf("{\"id\""), page.indexOf("]}") - page.indexOf("{\"id\"")), "");
    ASSERT_TRUE(m_checkout.writeFile(
        QStringLiteral("Documentation/experiments/experiment-log/experiment-log.template.html"), templatePage));
    auto view = makeView(m_checkout.path());
    view->show();
    ASSERT_TRUE(Testing::waitUntil([&] { return view->model().phase() == Phase::noLog(true); }));

    view->findChild<QAction*>(QStringLiteral("addIdeaAction"))->trigger();
    auto* sheet = view->ideaSheet();
    ASSERT_NE(sheet, nullptr);
    auto* save = sheet->findChild<QPushButton*>(QStringLiteral("saveButton"));
    EXPECT_FALSE(save->isEnabled());
    sheet->findChild<QLineEdit*>(QStringLiteral("ideaTitle"))->setText(QStringLiteral("Fade the open"));
    sheet->findChild<QPlainTextEdit*>(QStringLiteral("ideaHypothesis"))->setPlainText(QStringLiteral("Gaps fill."));
    ASSERT_TRUE(save->isEnabled());
    save->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return view->model().phase() == Phase::ready() && m_page->loads() == 1; }));
    EXPECT_TRUE(m_page->html().contains(QStringLiteral("Fade the open")));
    EXPECT_TRUE(Testing::waitUntil([&] { return view->ideaSheet() == nullptr; }));
}

} // namespace
} // namespace Corvak
