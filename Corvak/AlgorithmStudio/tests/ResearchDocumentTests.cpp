// Wiring of the research document over checkouts written into temporary
// folders: which blocks a full and an empty checkout show, the document
// picker and its missing-document state, and a new checkout replacing the
// old one only once it has been read.
#include "Corvak/AlgorithmStudio/AlgorithmResearchDocumentView.h"
#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

using namespace AlgorithmStudioKit;
using Corvak::AlgorithmResearchDocumentView;

void write(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// A checkout whose strategy document holds five results, two directions and
// two versions, and whose experiment log is blank.
void writeStrategyOnly(const Testing::TemporaryFolder& folder) {
    write(folder.filePath(QStringLiteral("Documentation/TRADING_STRATEGY.md")), R"(# Strategy

### Results

| Metric | Value |
|---|---|
| Trades | 48 |
| Win Rate | 58.3% |
| Net P&L | $2,140 |
| Profit Factor | 1.62 |
| Sharpe | 1.4 |

### Direction Breakdown

| Direction | Trades | WR | P&L |
|---|---|---|---|
| Long | 30 | 60.0% | $1,520 |
| Short | 18 | 55.6% | $620 |

## 9. Evolution

| Version | Trades | WR | P&L | PF | Key Change |
|---|---|---|---|---|---|
| v1 | 62 | 48.4% | -$310 | 0.91 | First breakout rule |
| v2 | 48 | 58.3% | $2,140 | 1.62 | Exit at the opposite band |
)");
    write(folder.filePath(QStringLiteral("Documentation/experiments/EXPERIMENT_LOG.md")), "\n   \n");
}

// Every text the page shows: its labels and the widget cards' own labels.
QStringList labelTexts(const QWidget& root) {
    QStringList texts;
    for (const auto* label : root.findChildren<QLabel*>()) texts << label->text();
    for (const auto* label : root.findChildren<PeloxPatternKit::WidgetLabel*>()) texts << label->text();
    return texts;
}

TEST(ResearchDocumentTests, AFullStrategyDocumentFillsTheBoardAndTheVersionBlocks) {
    Testing::TemporaryFolder folder;
    writeStrategyOnly(folder);
    AlgorithmResearchDocumentView view;
    view.resize(1000, 760);
    view.setVisible(true);
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("researchLoading")));
    view.show(folder.path().toStdString());
    ASSERT_TRUE(Testing::waitUntil([&] { return view.snapshot().has_value(); }));

    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("researchSummaryStats")));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("researchDirections")));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("section-Champion Results"))) << "five results";
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("strategyVersionChart")));
    // The blank experiment log: both experiment charts show their detail.
    const auto texts = labelTexts(view);
    EXPECT_TRUE(texts.contains(QStringLiteral("The experiment log has no net P&L values yet.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("The experiment log has no drawdown and return values yet.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Latest version v2: Exit at the opposite band")));
    EXPECT_EQ(texts.count(QStringLiteral("None recorded")), 1) << "only the experiments column is empty";

    // The strategy document is shown as written; the blank log as not found.
    auto* body = view.findChild<QLabel*>(QStringLiteral("researchDocumentText"));
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->text().startsWith(QStringLiteral("# Strategy\n")));
    auto* picker = view.findChild<QTabBar*>(QStringLiteral("researchDocumentPicker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->tabText(0), QStringLiteral("Trading Strategy"));
    EXPECT_EQ(picker->tabText(1), QStringLiteral("Experiment Log"));
    picker->setCurrentIndex(1);
    ASSERT_TRUE(Testing::waitUntil([&] { return view.selectedDocument() == ResearchDocument::experiments; }));
    auto* missing = view.findChild<QWidget*>(QStringLiteral("researchDocumentMissing"));
    ASSERT_NE(missing, nullptr);
    const auto missingTexts = labelTexts(*missing);
    EXPECT_TRUE(missingTexts.contains(QStringLiteral("Experiment Log Not Found")));
    EXPECT_TRUE(missingTexts.contains(folder.filePath(QStringLiteral("Documentation/experiments/EXPERIMENT_LOG.md"))));
    EXPECT_TRUE(view.findChild<QPushButton*>(QStringLiteral("openResearchDocument")));
}

TEST(ResearchDocumentTests, AnEmptyCheckoutShowsEveryEmptyStateAndANewOneReplacesItOnceRead) {
    Testing::TemporaryFolder empty;
    AlgorithmResearchDocumentView view;
    view.resize(1000, 760);
    view.setVisible(true);
    view.show(empty.path().toStdString());
    ASSERT_TRUE(Testing::waitUntil([&] { return view.snapshot().has_value(); }));
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("researchSummaryBoard")));
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("section-Champion Results")));
    EXPECT_EQ(view.findChildren<QWidget*>(QStringLiteral("chartUnavailable")).size(), 3);
    const auto texts = labelTexts(view);
    EXPECT_EQ(texts.count(QStringLiteral("None recorded")), 2);
    EXPECT_TRUE(texts.contains(QStringLiteral("Trading Strategy Not Found")));

    // Another checkout: the empty one stays until the new one has been read.
    Testing::TemporaryFolder full;
    writeStrategyOnly(full);
    view.show(full.path().toStdString());
    EXPECT_TRUE(view.snapshot().has_value());
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("researchLoading")));
    ASSERT_TRUE(Testing::waitUntil([&] { return view.findChild<QWidget*>(QStringLiteral("researchSummaryBoard")); }));
    EXPECT_EQ(view.key()->strategyPath, full.filePath(QStringLiteral("Documentation/TRADING_STRATEGY.md")).toStdString());
}

} // namespace
