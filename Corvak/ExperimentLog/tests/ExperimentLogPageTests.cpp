// The Experiment Log section over a real Qt WebEngine, offscreen: the log page
// shows the picture and the style sheet that lie beside it in the log folder,
// with its data block, and again after a reload that finds new text.
#include "Corvak/ExperimentLog/ExperimentLogView.h"

#include "platform/WebHost/WebView.h"
#include "platform/WebHost/tests/WebViewTest.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"
#include "testing/WebEngineSandbox.h"

#include <QAction>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <chrono>

namespace Corvak {
namespace {

using namespace std::chrono_literals;

const QString logFolder = QStringLiteral("Documentation/experiments/experiment-log/");

QByteArray logPage(const char* picture) {
    return QByteArray("<!doctype html><html><head><link rel=\"stylesheet\" href=\"experiment-log.css\"></head><body>\n"
                      "<h1 id=\"title\">Experiment log</h1>\n<img id=\"chart\" src=\"") +
           picture +
           "\">\n"
           "<script type=\"application/json\" id=\"corvak-experiment-log-data\">\n"
           "{\"schemaVersion\":1,\"entries\":[\n"
           "{\"id\":\"idea-one\",\"title\":\"One\",\"recordedAt\":\"2025-03-14T18:05:09Z\","
           "\"source\":\"script\",\"kind\":\"other\",\"hypothesis\":\"h\",\"verdict\":\"idea\"}\n"
           "]}\n"
           "</script>\n"
           "</body></html>\n";
}

class ExperimentLogPageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Testing::runWebEngineWithoutSandbox(); }

    bool writePicture(const QString& name, int width) const {
        QImage picture(width, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        return picture.save(m_checkout.filePath(logFolder + name), "PNG");
    }

    // The chart's address and width, the title's colour and the number of
    // entries in the data block, once the chart has finished loading or
    // failing; nothing before.
    static QString shownScript() {
        return QStringLiteral("(function () {"
                              "  const chart = document.getElementById('chart');"
                              "  if (!chart || !chart.complete || document.readyState !== 'complete') return null;"
                              "  const data = document.getElementById('corvak-experiment-log-data');"
                              "  return chart.getAttribute('src') + ' ' + chart.naturalWidth + 'px, title '"
                              "    + getComputedStyle(document.getElementById('title')).color + ', '"
                              "    + JSON.parse(data.textContent).entries.length + ' entries';"
                              "})()");
    }

    Testing::TemporaryFolder m_checkout;
};

TEST_F(ExperimentLogPageTest, ThePageShowsThePictureAndStyleSheetBesideIt) {
    ASSERT_TRUE(m_checkout.writeFile(logFolder + QStringLiteral("experiment-log.html"), logPage("charts/first.png")));
    ASSERT_TRUE(m_checkout.writeFile(logFolder + QStringLiteral("experiment-log.css"), "h1 { color: rgb(1, 2, 3); }"));
    ASSERT_TRUE(QDir().mkpath(m_checkout.filePath(logFolder + QStringLiteral("charts"))));
    ASSERT_TRUE(writePicture(QStringLiteral("charts/first.png"), 40));
    ASSERT_TRUE(writePicture(QStringLiteral("charts/second.png"), 24));

    auto model = std::make_unique<ExperimentLogModel>(ExperimentLogKit::ExperimentLogStore(m_checkout.path().toStdString()));
    ExperimentLogView view(std::move(model), &ExperimentLogView::webHostPage);
    view.resize(900, 600);
    view.show();
    auto* web = view.findChild<WebHost::WebView*>(QStringLiteral("experimentLogPage"));
    ASSERT_NE(web, nullptr);

    // What the page shows once it shows `picture`.
    const auto shownWith = [&](const QString& picture) {
        QString shown;
        Testing::waitUntil(
            [&] {
                const auto answer = WebHostTesting::evaluate(web->hostedPage(), shownScript());
                shown = answer ? answer->toString() : QString();
                return shown.startsWith(picture + QLatin1Char(' '));
            },
            30s);
        return shown.toStdString();
    };
    EXPECT_EQ(shownWith(QStringLiteral("charts/first.png")), "charts/first.png 40px, title rgb(1, 2, 3), 1 entries");

    // A reload that finds new text shows it from the same folder.
    ASSERT_TRUE(m_checkout.writeFile(logFolder + QStringLiteral("experiment-log.html"), logPage("charts/second.png")));
    view.findChild<QAction*>(QStringLiteral("reloadAction"))->trigger();
    EXPECT_EQ(shownWith(QStringLiteral("charts/second.png")), "charts/second.png 24px, title rgb(1, 2, 3), 1 entries");
}

} // namespace
} // namespace Corvak
