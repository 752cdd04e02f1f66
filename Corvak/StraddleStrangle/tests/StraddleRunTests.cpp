// The straddle state holder's back-tests over the fake broker's synthetic five
// years of daily bars: the tabs that show a run, and saved runs in a real
// store.
#include "StraddleViewModelFixture.h"

#include "Corvak/Persistence/CorvakSchema.h"
#include "Corvak/Persistence/StraddleBacktestRun.h"
#include "Corvak/Persistence/StraddleRunNote.h"
#include "Corvak/StraddleStrangle/StraddleLiveTab.h"
#include "Corvak/StraddleStrangle/StraddleResultsTab.h"
#include "Corvak/StraddleStrangle/StraddleTexts.h"
#include "StraddleKit/StraddleBacktestEngine.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/Context.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeView>

#include <limits>

namespace {

using namespace SchwabTesting;
using StraddleTesting::StraddleViewModelTest;

// Wiring only: the results tab lists the run's trades as closed rows that open
// into both legs, and the live tab's grid reads the loaded quote.
TEST_F(StraddleViewModelTest, TabsShowTheRunsTradesAndTheQuotesContractDetails) {
    run(model->runBacktest());
    ASSERT_TRUE(model->results().has_value()) << model->error().value_or(QString()).toStdString();
    Corvak::StraddleResultsTab results(model.get());
    auto* trades = results.findChild<QTreeView*>(QStringLiteral("straddleTradesList"));
    ASSERT_NE(trades, nullptr);
    const auto* rows = trades->model();
    ASSERT_EQ(static_cast<std::size_t>(rows->rowCount()), model->results()->trades.size());
    const QModelIndex first = rows->index(0, 0);
    EXPECT_FALSE(trades->isExpanded(first));
    QStringList legs;
    for (int k = 0; k < rows->rowCount(first); ++k) {
        if (rows->hasChildren(rows->index(k, 0, first))) {
            legs << rows->index(k, 0, first).data().toString();
        }
    }
    EXPECT_EQ(legs, (QStringList{QStringLiteral("Call"), QStringLiteral("Put")}));
    EXPECT_EQ(trades->header()->sectionResizeMode(0), QHeaderView::Interactive);
    for (const auto& card : Corvak::StraddleTexts::resultCards(model->results()->metrics)) {
        EXPECT_NE(results.findChild<QWidget*>(card.name), nullptr) << card.name.toStdString();
    }

    loadQuote();
    Corvak::StraddleLiveTab live(model.get());
    QStringList shown;
    for (const auto* label : live.findChildren<QLabel*>()) {
        shown << label->text();
    }
    // The board holds the cards the quote calls for, in their order.
    auto* board = live.findChild<QWidget*>(QStringLiteral("straddleQuoteBoard"));
    ASSERT_NE(board, nullptr);
    QStringList cardNames;
    for (const auto* card : board->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (card->objectName().endsWith(QStringLiteral("Card"))) {
            cardNames << card->objectName();
        }
    }
    QStringList expectedNames;
    for (const auto& card : Corvak::StraddleTexts::quoteBoard(*model->liveQuote(), model->config())) {
        expectedNames << card.name;
    }
    EXPECT_EQ(cardNames, expectedNames);
    const auto symbolOf = [](const std::optional<SchwabKit::SchwabOptionContract>& contract) {
        return contract && contract->symbol ? std::optional(QString::fromStdString(*contract->symbol)) : std::nullopt;
    };
    const auto grid = Corvak::StraddleTexts::contractGrid(
        *model->liveQuote(), model->legQuoteTime(symbolOf(model->liveQuote()->callContract)),
        model->legQuoteTime(symbolOf(model->liveQuote()->putContract)));
    for (const auto& row : grid) {
        EXPECT_TRUE(shown.contains(row.label)) << row.label.toStdString();
        EXPECT_TRUE(shown.contains(row.call.value_or(Corvak::StraddleTexts::dash))) << row.label.toStdString();
    }
}

TEST_F(StraddleViewModelTest, ARunIsSavedWithItsLabelNotesConfigurationAndReadableResults) {
    run(model->runBacktest());
    ASSERT_TRUE(model->results().has_value()) << model->error().value_or(QString()).toStdString();
    EXPECT_EQ(model->progress(), 1.0);
    EXPECT_GT(model->results()->trades.size(), 0u);
    EXPECT_EQ(model->results()->symbol, "SPY");

    model->prepareSave();
    model->prepareSave();
    EXPECT_EQ(model->pendingSaveLabel(), QStringLiteral("Straddle #2 — SPY"));
    model->setPendingSaveLabel(QStringLiteral("Wide band"));
    model->setPendingSaveNotes(QStringLiteral("first try"));
    auto changed = model->config();
    changed.dteAtEntry = 45;
    model->setConfig(changed);
    model->setSelectedSymbol(QStringLiteral("QQQ"));

    ObjectStore::Configuration configuration;
    configuration.name = "StraddleTests";
    configuration.isStoredInMemoryOnly = true;
    auto store = ObjectStore::Container::open(Corvak::SchemaV6::schema(), configuration);
    ASSERT_TRUE(store.has_value());
    ASSERT_TRUE(model->saveRun(*store)) << model->saveError().value_or(QString()).toStdString();
    EXPECT_FALSE(model->showSaveSheet());

    ObjectStore::Context context(*store);
    const auto runs = context.fetch<Corvak::StraddleBacktestRun>();
    ASSERT_EQ(runs->size(), 1u);
    const auto& saved = *(*runs)[0];
    EXPECT_EQ(saved.symbol, "SPY");
    EXPECT_EQ(Coding::decode<StraddleKit::StraddleConfig>(saved.configData.string())->dteAtEntry, 45);
    ASSERT_TRUE(saved.resultsData.has_value());
    const auto decoded = Coding::decode<StraddleKit::StraddleBacktestResults>(saved.resultsData->string());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->config.dteAtEntry, 30);
    const auto notes = context.fetch<Corvak::StraddleRunNote>();
    ASSERT_EQ(notes->size(), 1u);
    EXPECT_EQ((*notes)[0]->runID, saved.id);
    EXPECT_EQ((*notes)[0]->label, "Wide band");
    EXPECT_EQ((*notes)[0]->notes, "first try");
}

TEST_F(StraddleViewModelTest, AnInfiniteProfitFactorIsStoredReadablyAndABrokenFigureIsAnError) {
    run(model->runBacktest());
    ASSERT_TRUE(model->results().has_value());
    ObjectStore::Configuration configuration;
    configuration.name = "StraddleTests";
    configuration.isStoredInMemoryOnly = true;
    auto store = ObjectStore::Container::open(Corvak::SchemaV6::schema(), configuration);
    ASSERT_TRUE(store.has_value());

    auto lossless = *model->results();
    lossless.metrics.profitFactor = std::numeric_limits<double>::infinity();
    const auto text = Coding::encode(lossless);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\"profitFactor\":\"Infinity\""), std::string::npos);

    // The settings hold a figure JSON cannot carry: nothing is stored, the
    // sheet stays open and says why.
    auto broken = model->config();
    broken.invalidationPct = std::numeric_limits<double>::quiet_NaN();
    model->setConfig(broken);
    model->prepareSave();
    EXPECT_FALSE(model->saveRun(*store));
    EXPECT_TRUE(model->showSaveSheet());
    EXPECT_TRUE(model->saveError().has_value());
    ObjectStore::Context context(*store);
    EXPECT_EQ(*context.count<Corvak::StraddleBacktestRun>(), 0);
}

} // namespace
