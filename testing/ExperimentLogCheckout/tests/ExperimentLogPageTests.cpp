// The checkout's experiment log page over a real Qt WebEngine, offscreen: its
// own script lays the entries out as a reader reads them, kinds by their
// names and metrics in their units.
#include "testing/ExperimentLogCheckout/ExperimentLogCheckout.h"

#include "platform/WebHost/FolderScheme.h"
#include "platform/WebHost/tests/WebViewTest.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using WebHostTesting::WebViewTest;

class ExperimentLogPage : public WebViewTest {
protected:
    // The texts of the elements the page's script made for `selector`, in page order.
    QStringList texts(const QString& selector) {
        const auto result = evaluate(QStringLiteral("Array.from(document.querySelectorAll('%1')).map(e => e.textContent)")
                                         .arg(selector));
        return result ? result->toStringList() : QStringList();
    }

    Testing::TemporaryFolder root;
};

TEST_F(ExperimentLogPage, KindsReadAsNamesAndMetricsInTheirUnits) {
    ASSERT_TRUE(Testing::ExperimentLogCheckout::write(root.path()));
    // Served from its folder, as the Experiment Log section shows it.
    const WebHost::ServedFolder served(root.filePath(QStringLiteral("Documentation/experiments/experiment-log")));
    view.hostedPage().load(served.url(QStringLiteral("experiment-log.html")));
    ASSERT_TRUE(Testing::waitUntil([&] { return texts(QStringLiteral(".entry")).size() == 5; }, std::chrono::seconds(30)));

    // Newest first, as the page lists them.
    const auto meta = texts(QStringLiteral(".entry > p.meta:first-of-type"));
    ASSERT_EQ(meta.size(), 5);
    EXPECT_TRUE(meta[0].startsWith(QStringLiteral("Paper test \u00B7 "))) << meta[0].toStdString();
    EXPECT_TRUE(meta[1].startsWith(QStringLiteral("Statistical screen \u00B7 "))) << meta[1].toStdString();
    EXPECT_TRUE(meta[3].startsWith(QStringLiteral("Backtest \u00B7 "))) << meta[3].toStdString();
    for (const auto& line : meta) {
        for (const auto* key : {"paperTest", "statisticalScreen", "patternDiscovery", "modelTraining"}) {
            EXPECT_FALSE(line.contains(QLatin1String(key))) << line.toStdString();
        }
    }

    // The engine writes numbers as its own locale does; the page's numbers
    // are compared in that form, with the unit that must stand beside them.
    const auto metrics = texts(QStringLiteral(".metrics"));
    ASSERT_EQ(metrics.size(), 2);
    const auto engineNumber = [&](const char* script) {
        const auto value = evaluate(QLatin1String(script));
        return value ? value->toString() : QString();
    };
    const auto winRate = engineNumber("new Intl.NumberFormat(undefined, {style: 'percent', minimumFractionDigits: 1}).format(0.612)");
    const auto sharpe = engineNumber("new Intl.NumberFormat(undefined, {minimumFractionDigits: 2}).format(0.91)");
    EXPECT_TRUE(winRate.contains(u'%')) << winRate.toStdString();
    EXPECT_TRUE(metrics[0].contains(QStringLiteral("Hit rate ")) && metrics[0].contains(u'%')) << metrics[0].toStdString();
    EXPECT_TRUE(metrics[1].contains(QStringLiteral("Win rate ") + winRate)) << metrics[1].toStdString();
    EXPECT_TRUE(metrics[1].contains(QStringLiteral("Sharpe ") + sharpe)) << metrics[1].toStdString();
}

} // namespace
