// The What's New page bridge: against a fake page for the handshake rules
// (latest state only, fixed order, extra ready messages, other messages), and
// against the real web host offscreen with "release-shell.html" for what the
// page does with what it receives (stylesheet, scheme, header, releases as
// plain text).
#include "UpdatesUI/UpdatesWebController.h"
#include "UpdatesUI/tests/PageScript.h"

#include "platform/WebHost/WebView.h"
#include "testing/FakeWebPage/FakeWebPage.h"
#include "testing/WaitUntil.h"
#include "testing/WebEngineSandbox.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

using namespace std::chrono_literals;
using ChangelogStore::ChangelogCategory;
using ChangelogStore::ChangelogEntry;
using UpdatesUI::UpdatesWebController;

QList<ChangelogEntry> sampleEntries() {
    return {
        {QStringLiteral("2.1.0"), std::nullopt, QDateTime(QDate(2025, 3, 2), QTime(0, 0), Qt::UTC),
         {{QStringLiteral("Assistant"), QStringLiteral("The AI assistant <b>explains</b> a chart."),
           ChangelogCategory::ai},
          {QStringLiteral("Import"), QStringLiteral("Fills from a file."), ChangelogCategory::data}},
         true, QStringLiteral("not sent")},
        {QStringLiteral("2.0.0"), 7, ChangelogEntry::distantPast(), {}, false, std::nullopt},
    };
}

UpdatesWebController::HostState state(const QString& title, const QString& scheme) {
    return {sampleEntries(), QStringLiteral("What's New"), title, QStringLiteral("Everything new."),
            QStringLiteral(":root { --xjq-primary: #0A84FF; }"), scheme};
}

QString headerScript(const QString& title) {
    return QStringLiteral(
               "window.XJQ && window.XJQ.setHeader({\"eyebrow\":\"What's New\",\"subtitle\":\"Everything new.\","
               "\"title\":\"%1\"});")
        .arg(title);
}

TEST(UpdatesWebController, LoadsTheShellAndProbesAfterEveryLoad) {
    Testing::FakeWebPage page;
    UpdatesWebController controller(page);
    EXPECT_EQ(page.url(), UpdatesWebController::shellUrl());
    EXPECT_TRUE(page.scripts().isEmpty());
    page.finishLoading(false);
    EXPECT_TRUE(page.scripts().isEmpty());
    page.finishLoading();
    page.finishLoading();
    EXPECT_EQ(page.scripts(), QStringList(2, UpdatesWebController::probeScript()));
    EXPECT_FALSE(controller.pageReady());
}

TEST(UpdatesWebController, SendsOnlyTheLatestStateOnceTheInOrderWhenReady) {
    Testing::FakeWebPage page;
    UpdatesWebController controller(page);
    controller.push(state(QStringLiteral("First"), QStringLiteral("light")));
    controller.push(state(QStringLiteral("Second"), QStringLiteral("dark")));
    EXPECT_TRUE(page.scripts().isEmpty());

    // Messages other than "ready" change nothing.
    page.post(QStringLiteral("hello"), QJsonObject{{QStringLiteral("type"), QStringLiteral("ready")}});
    page.post(QStringLiteral("Ready"));
    EXPECT_FALSE(controller.pageReady());
    EXPECT_TRUE(page.scripts().isEmpty());

    page.postReady();
    ASSERT_TRUE(controller.pageReady());
    const auto scripts = page.scripts();
    ASSERT_EQ(scripts.size(), 4);
    EXPECT_TRUE(scripts[0].startsWith(QStringLiteral("(function() {\n    var el = document.getElementById('xjq-theme');")));
    EXPECT_TRUE(scripts[0].endsWith(QStringLiteral("el.textContent = ':root { --xjq-primary: #0A84FF; }';\n})();")));
    EXPECT_EQ(scripts[1], headerScript(QStringLiteral("Second")));
    EXPECT_EQ(scripts[2], QStringLiteral("window.XJQ && window.XJQ.setScheme('dark');"));
    EXPECT_EQ(scripts[3], QStringLiteral("window.XJQ && window.XJQ.render(") +
                              QString::fromUtf8(QJsonDocument(UpdatesWebController::payload(sampleEntries()))
                                                    .toJson(QJsonDocument::Compact)) +
                              QStringLiteral(");"));
    EXPECT_FALSE(controller.pendingState().has_value());

    // A second ready message finds nothing pending.
    page.post(WebHost::WebPage::readyMessage());
    EXPECT_EQ(page.scripts().size(), 4);

    // Once ready, a push goes out at once.
    controller.push(state(QStringLiteral("Third"), QStringLiteral("light")));
    ASSERT_EQ(page.scripts().size(), 8);
    EXPECT_EQ(page.scripts()[5], headerScript(QStringLiteral("Third")));
    EXPECT_EQ(page.scripts()[6], QStringLiteral("window.XJQ && window.XJQ.setScheme('light');"));
}

TEST(UpdatesWebController, PayloadCarriesReleasesInUtcWithCategoryNames) {
    const auto payload = UpdatesWebController::payload(sampleEntries());
    const auto entries = payload[QStringLiteral("entries")].toArray();
    ASSERT_EQ(entries.size(), 2);
    const auto first = entries[0].toObject();
    EXPECT_EQ(first, (QJsonObject{
                         {QStringLiteral("version"), QStringLiteral("2.1.0")},
                         {QStringLiteral("date"), QStringLiteral("2025-03-02T00:00:00Z")},
                         {QStringLiteral("isCurrent"), true},
                         {QStringLiteral("features"),
                          QJsonArray{QJsonObject{{QStringLiteral("lead"), QStringLiteral("Assistant")},
                                                 {QStringLiteral("body"),
                                                  QStringLiteral("The AI assistant <b>explains</b> a chart.")},
                                                 {QStringLiteral("category"), QStringLiteral("ai")}},
                                     QJsonObject{{QStringLiteral("lead"), QStringLiteral("Import")},
                                                 {QStringLiteral("body"), QStringLiteral("Fills from a file.")},
                                                 {QStringLiteral("category"), QStringLiteral("data")}}}},
                     }));
    EXPECT_EQ(entries[1].toObject()[QStringLiteral("date")].toString(), QStringLiteral("0001-01-01T00:00:00Z"));
    EXPECT_EQ(entries[1].toObject()[QStringLiteral("features")].toArray(), QJsonArray());
    EXPECT_EQ(UpdatesWebController::payload({}),
              (QJsonObject{{QStringLiteral("entries"), QJsonArray()}}));
}

TEST(UpdatesWebController, StringLiteralsCannotEndEarly) {
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("plain"), QStringLiteral("'plain'")},
        {QStringLiteral("it's"), QStringLiteral("'it\\'s'")},
        {QStringLiteral("a\\b"), QStringLiteral("'a\\\\b'")},
        {QStringLiteral("one\ntwo\r"), QStringLiteral("'one\\ntwo\\r'")},
        {QStringLiteral("</style><script>"), QStringLiteral("'<\\/style><script>'")},
    };
    for (const auto& [text, literal] : cases) {
        EXPECT_EQ(UpdatesWebController::jsStringLiteral(text), literal);
    }
}

class ReleaseShellTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Testing::runWebEngineWithoutSandbox(); }

    std::optional<QVariant> evaluate(const QString& script) {
        return UpdatesUITests::evaluate(view.hostedPage(), script);
    }

    WebHost::WebView view;
};

TEST_F(ReleaseShellTest, ThePageAnswersReadyAndRendersWhatItIsSent) {
    UpdatesWebController controller(view.hostedPage());
    auto host = state(QStringLiteral("Updates"), QStringLiteral("dark"));
    host.themeCSS = QStringLiteral(":root {\n    --xjq-font-text: \"It's\", sans-serif; /* a\\b </style> */\n}");
    controller.push(host);
    ASSERT_TRUE(Testing::waitUntil([&] { return controller.pageReady(); }, 30s));

    EXPECT_EQ(evaluate(QStringLiteral("document.getElementById('xjq-theme').textContent")),
              QVariant(host.themeCSS));
    EXPECT_EQ(evaluate(QStringLiteral("document.documentElement.getAttribute('data-scheme')")),
              QVariant(QStringLiteral("dark")));
    EXPECT_EQ(evaluate(QStringLiteral("document.getElementById('title').textContent")),
              QVariant(QStringLiteral("Updates")));
    EXPECT_EQ(evaluate(QStringLiteral("Array.from(document.querySelectorAll('.version')).map(n => n.textContent).join(',')")),
              QVariant(QStringLiteral("2.1.0,2.0.0")));
    // Changelog text stays text: the tag shows as written and builds no element.
    EXPECT_EQ(evaluate(QStringLiteral("document.querySelectorAll('#releases b').length")).value_or(-1).toInt(), 0);
    EXPECT_EQ(evaluate(QStringLiteral("document.querySelector('.release.current .body').textContent")),
              QVariant(QStringLiteral("The AI assistant <b>explains</b> a chart.")));

    host.scheme = QStringLiteral("light");
    host.entries.clear();
    controller.push(host);
    EXPECT_EQ(evaluate(QStringLiteral("document.documentElement.getAttribute('data-scheme')")),
              QVariant(QStringLiteral("light")));
    EXPECT_EQ(evaluate(QStringLiteral("document.querySelectorAll('.release').length")).value_or(-1).toInt(), 0);
}

} // namespace
