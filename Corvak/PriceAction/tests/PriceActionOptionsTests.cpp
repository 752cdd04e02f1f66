// The Price Action state holder's option recommendation on the wire: the chain
// of the signal's side from the fake broker's synthetic market through the
// real chain service, the nearest contracts subscribed on the real streaming
// service, streamed quotes laid over the held chain, a signal of the other
// side loading the chain of its side, and a new symbol or a signal of another
// underlying dropping the held chain.
#include "PriceActionOptionsFixture.h"

#include "Corvak/OptionsPicker/RecommendationDisplay.h"
#include "Corvak/Persistence/NumberFormatting.h"
#include "Corvak/PriceAction/PriceActionOptionsView.h"
#include "Corvak/PriceAction/PriceActionTexts.h"
#include "Corvak/Schwab/QuoteAgeText.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "PeloxPatternKit/Templates/ScoreRingWidget.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

using namespace PriceActionOptionsTesting;
using Corvak::PriceActionViewModel;

TEST_F(PriceActionOptionsTest, ASignalsSideChoosesTheChainAndTheStreamedContracts) {
    struct Case {
        SignalKit::TradeSide side;
        const char* contractType;
        char right;
    };
    for (const Case c : {Case{SignalKit::TradeSide::long_, "CALL", 'C'}, Case{SignalKit::TradeSide::short_, "PUT", 'P'}}) {
        model->setSelectedSymbol(c.side == SignalKit::TradeSide::long_ ? QStringLiteral("SPY") : QStringLiteral("IWM"));
        const auto symbol = model->selectedSymbol().toStdString();
        showSignal(symbol, c.side);
        const auto before = chainRequests().size();
        fetchAndWait(true);
        const auto requests = chainRequests().mid(before);
        ASSERT_FALSE(requests.isEmpty());
        const auto& chain = requests.first();
        EXPECT_EQ(chain.queryValue(QStringLiteral("symbol")).toStdString(), symbol);
        EXPECT_EQ(chain.queryValue(QStringLiteral("contractType")), c.contractType);
        EXPECT_EQ(chain.queryValue(QStringLiteral("strikeCount")), "20");
        EXPECT_EQ(chain.queryValue(QStringLiteral("range")), "NTM");
        EXPECT_EQ(chain.queryValue(QStringLiteral("includeUnderlyingQuote")), "true");

        ASSERT_TRUE(model->optionsRecommendation().has_value()) << model->optionsDiagnostics().toStdString();
        const auto& best = model->optionsRecommendation()->best.symbol;
        EXPECT_EQ(best.substr(0, symbol.size()), symbol);
        EXPECT_EQ(best.at(12), c.right) << best;
        const auto lines = model->optionsDiagnostics().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Chain: %1 contracts, spot=$")
                                            .arg(model->chainSnapshot()->options.size())))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Nil delta: ")));

        ASSERT_TRUE(Testing::waitUntil([&] {
            return std::any_of(streaming->optionKeys().begin(), streaming->optionKeys().end(), [&](const QString& key) {
                return key.startsWith(QString::fromStdString(symbol)) && key.at(12) == QLatin1Char(c.right);
            });
        }));
    }
}

TEST_F(PriceActionOptionsTest, ASignalOfTheOtherSideOnTheSameSymbolLoadsAndScoresOnlyItsSide) {
    // One SPY signal after another; the contracts each step recommends stream
    // on, so the stream holds contracts of the other side when the side
    // changes. contractType is the chain the step asked for (none: the held
    // chain served or nothing was loaded); right is the side of every
    // recommended and held contract (none: no recommendation and no chain).
    struct Step {
        SignalKit::TradeSide side;
        bool fetchChainIfMissing;
        const char* contractType;
        std::optional<char> right;
    };
    const std::vector<Step> steps = {
        {SignalKit::TradeSide::long_, true, "CALL", 'C'},
        // The held calls are never scored for a short, not even by Refresh,
        // which loads nothing.
        {SignalKit::TradeSide::short_, false, nullptr, std::nullopt},
        {SignalKit::TradeSide::short_, true, "PUT", 'P'},
        {SignalKit::TradeSide::short_, true, nullptr, 'P'},
        {SignalKit::TradeSide::long_, true, "CALL", 'C'},
    };
    // Another screen (the options picker) streams each step's contracts on.
    QObject picker;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i);
        showSignal("SPY", step.side);
        const auto before = chainRequests().size();
        fetchAndWait(step.fetchChainIfMissing);
        const auto requests = chainRequests().mid(before);
        if (step.contractType) {
            // The chain itself, then the nearest contracts to stream: both of the side.
            ASSERT_FALSE(requests.isEmpty());
            EXPECT_EQ(requests.first().queryValue(QStringLiteral("strikeCount")), "20");
            for (const auto& request : requests) {
                EXPECT_EQ(request.queryValue(QStringLiteral("symbol")), QStringLiteral("SPY"));
                EXPECT_EQ(request.queryValue(QStringLiteral("contractType")), step.contractType);
            }
        } else {
            EXPECT_TRUE(requests.isEmpty());
        }
        if (!step.right) {
            EXPECT_FALSE(model->optionsRecommendation().has_value());
            EXPECT_FALSE(model->chainSnapshot().has_value());
            continue;
        }
        ASSERT_TRUE(model->optionsRecommendation().has_value()) << model->optionsDiagnostics().toStdString();
        const auto& best = model->optionsRecommendation()->best.symbol;
        EXPECT_EQ(best.substr(0, 3), "SPY");
        EXPECT_EQ(best.at(12), *step.right) << best;
        for (const auto& alternate : model->optionsRecommendation()->alternates) {
            EXPECT_EQ(alternate.symbol.at(12), *step.right) << alternate.symbol;
        }
        for (const auto& [symbol, tick] : model->chainSnapshot()->options) {
            EXPECT_EQ(symbol.at(12), *step.right) << symbol;
        }
        // Price Action holds the nearest contracts of this side alone: those
        // of the earlier side were let go of when its chain went.
        const auto own = streaming->heldOptionSymbols(model.get());
        EXPECT_FALSE(own.isEmpty());
        for (const auto& symbol : own) {
            EXPECT_EQ(symbol.at(12).toLatin1(), *step.right) << symbol.toStdString();
        }
        // The scored contracts stream on with their values, so the stream
        // holds contracts of this side when the next signal is scored.
        std::vector<OptionsExpressionKit::OptionContractCandidate> picked = model->optionsRecommendation()->alternates;
        picked.push_back(model->optionsRecommendation()->best);
        QList<Json> items;
        QStringList held;
        for (const auto& contract : picked) {
            held << QString::fromStdString(contract.symbol);
            items.push_back(Json{{"key", contract.symbol}, {"2", contract.bid}, {"3", contract.ask},
                                 {"8", contract.volume}, {"9", contract.openInterest}, {"20", contract.strike},
                                 {"27", contract.dte}, {"28", contract.delta}});
        }
        run(streaming->subscribeOptionSymbols(held, &picker));
        schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"), items);
        ASSERT_TRUE(Testing::waitUntil([&] {
            const auto& options = streaming->currentSnapshot().options;
            return std::all_of(picked.begin(), picked.end(), [&](const auto& contract) {
                const auto found = options.find(contract.symbol);
                return found != options.end() && found->second.dte == contract.dte;
            });
        }));
    }
}

TEST_F(PriceActionOptionsTest, StreamedQuotesAreLaidOverTheHeldChainWithoutLoadingItAgain) {
    showSignal("SPY", SignalKit::TradeSide::long_);
    fetchAndWait(true);
    ASSERT_TRUE(model->optionsRecommendation().has_value()) << model->optionsDiagnostics().toStdString();
    const auto best = model->optionsRecommendation()->best;
    const auto loads = chainRequests().size();
    const auto heldBid = model->chainSnapshot()->options.at(best.symbol).bid;
    const auto heldMark = model->chainSnapshot()->options.at(best.symbol).mark;
    ASSERT_TRUE(heldBid && heldMark && *heldBid != *heldMark);
    // The broker streams only subscribed contracts: Price Action holds the
    // one it shows.
    ASSERT_TRUE(Testing::waitUntil([&] {
        return schwab.subscribedKeys(QStringLiteral("LEVELONE_OPTIONS")).contains(QString::fromStdString(best.symbol));
    }));

    // A streamed bid of zero wins over the chain's bid, as a streamed ask does.
    const double ask = best.ask - 0.01;
    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", best.symbol}, {"2", 0.0}, {"3", ask}}});
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto& options = streaming->currentSnapshot().options;
        const auto found = options.find(best.symbol);
        return found != options.end() && found->second.ask == ask;
    }));
    fetchAndWait(false);
    EXPECT_EQ(chainRequests().size(), loads);
    const auto rescored = scored(best.symbol);
    ASSERT_TRUE(rescored.has_value());
    EXPECT_DOUBLE_EQ(rescored->ask, ask);
    // The picker scores a zero bid at the mark, never at the chain's old bid.
    EXPECT_DOUBLE_EQ(rescored->bid, *heldMark);
    // The held chain itself keeps the values it was loaded with.
    EXPECT_EQ(model->chainSnapshot()->options.at(best.symbol).ask, best.ask);
}

// The synthetic chain lists daily expirations, so the contracts the picker
// recommends lie past the 25 nearest ones that stream from the load: they
// stream while they are shown, Refresh loads the chain again, and a price
// that does not stream says how old it is.
TEST_F(PriceActionOptionsTest, TheShownContractsStreamWhileShownAndSayHowOldTheirPricesAre) {
    Corvak::PriceActionOptionsView view(model.get(), streaming.get());
    showSignal("SPY", SignalKit::TradeSide::long_);
    const auto loadedAt = clock.now();
    fetchAndWait(true);
    ASSERT_TRUE(model->optionsRecommendation().has_value()) << model->optionsDiagnostics().toStdString();
    const auto recommendation = *model->optionsRecommendation();
    const auto best = QString::fromStdString(recommendation.best.symbol);
    QStringList shown{best};
    for (const auto& alternate : recommendation.alternates) {
        shown << QString::fromStdString(alternate.symbol);
    }
    const auto held = streaming->heldOptionSymbols(model.get());
    for (const auto& symbol : std::as_const(shown)) {
        EXPECT_TRUE(held.contains(symbol)) << symbol.toStdString();
    }
    // Nothing streamed yet: the prices are the chain's, as of its load.
    EXPECT_EQ(model->pickQuoteTime(recommendation.best.symbol), (Corvak::QuoteTime{false, loadedAt}));
    const auto* age = view.findChild<QLabel*>("priceActionBestPickQuoteAge");
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(age->text(), QStringLiteral("Quote ") + Corvak::quoteAsOfText(loadedAt));

    // The broker streams the shown contract once it holds it.
    ASSERT_TRUE(Testing::waitUntil(
        [&] { return schwab.subscribedKeys(QStringLiteral("LEVELONE_OPTIONS")).contains(best); }));
    clock.advance(5s);
    const auto streamedAt = clock.now();
    // The broker moves the bid after the scoring: the shown prices follow it
    // without a new scoring, and read live.
    const double ask = recommendation.best.ask;
    const double bid = recommendation.best.bid + 0.01;
    ASSERT_LT(bid, ask);
    schwab.streamLevelOne(QStringLiteral("LEVELONE_OPTIONS"),
                          {Json{{"key", recommendation.best.symbol}, {"2", bid}, {"3", ask}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->isStreaming(best); }));
    EXPECT_EQ(model->pickQuoteTime(recommendation.best.symbol), (Corvak::QuoteTime{true, streamedAt}));
    ASSERT_TRUE(model->shownOptionsRecommendation().has_value());
    EXPECT_DOUBLE_EQ(model->shownOptionsRecommendation()->best.bid, bid);
    EXPECT_DOUBLE_EQ(model->shownOptionsRecommendation()->best.mid, (bid + ask) / 2);
    EXPECT_DOUBLE_EQ(model->optionsRecommendation()->best.bid, recommendation.best.bid);
    const auto bidText = Corvak::RecommendationDisplay(*model->shownOptionsRecommendation()).best.bidText;
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto* board = view.findChild<QWidget*>("priceActionBestPick");
        if (!board || view.findChild<QLabel*>("priceActionBestPickQuoteAge")) {
            return false;
        }
        const auto* score = board->findChild<PeloxPatternKit::ScoreRingWidget*>();
        return score && score->accessibleName().contains(bidText);
    }));

    // Refresh loads the chain again and scores the streamed price as live.
    const auto loads = chainRequests().size();
    view.findChild<QPushButton*>("priceActionOptionsRefresh")->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !model->isOptionsLoading(); }));
    EXPECT_GT(chainRequests().size(), loads);
    ASSERT_TRUE(model->optionsRecommendation().has_value());
    ASSERT_TRUE(scored(recommendation.best.symbol).has_value());
    EXPECT_DOUBLE_EQ(scored(recommendation.best.symbol)->ask, ask);
    EXPECT_EQ(model->pickQuoteTime(recommendation.best.symbol), (Corvak::QuoteTime{true, streamedAt}));
    EXPECT_EQ(view.findChild<QLabel*>("priceActionBestPickQuoteAge"), nullptr);

    // The connection is cut and every login after it is refused: the shown
    // price is the last streamed one, with its time.
    schwab.loginCodes = std::deque<int>(20, 3);
    schwab.dropStreamerConnections();
    ASSERT_TRUE(Testing::waitUntil([&] { return !streaming->isStreaming(best); }));
    EXPECT_EQ(model->pickQuoteTime(recommendation.best.symbol), (Corvak::QuoteTime{false, streamedAt}));
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto* line = view.findChild<QLabel*>("priceActionBestPickQuoteAge");
        return line && line->text() == QStringLiteral("Quote ") + Corvak::quoteAsOfText(streamedAt);
    }));

    // A new symbol shows none of them: none stream for Price Action any more.
    model->setSelectedSymbol(QStringLiteral("IWM"));
    EXPECT_TRUE(streaming->heldOptionSymbols(model.get()).isEmpty());
}

// The price bar's last price follows the stream and, once the stream stops,
// says the time it stood at.
TEST_F(PriceActionOptionsTest, ThePriceBarsLastPriceSaysItsTimeOnceTheStreamStops) {
    Corvak::PriceActionOptionsView view(model.get(), streaming.get());
    run(streaming->subscribeEquity(QStringLiteral("SPY")));
    ASSERT_TRUE(Testing::waitUntil(
        [&] { return schwab.subscribedKeys(QStringLiteral("LEVELONE_EQUITIES")).contains(QStringLiteral("SPY")); }));
    clock.advance(3s);
    const auto streamedAt = clock.now();
    schwab.streamLevelOne(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "SPY"}, {"3", 501.25}}});
    const auto* price = view.findChild<QLabel*>("priceActionLastPrice");
    const auto* age = view.findChild<QLabel*>("priceActionLastPriceAge");
    ASSERT_TRUE(price && age);
    ASSERT_TRUE(Testing::waitUntil([&] { return price->text() == Corvak::formatDollars(501.25); }));
    EXPECT_FALSE(age->isVisibleTo(&view));

    schwab.loginCodes = std::deque<int>(20, 3);
    schwab.dropStreamerConnections();
    ASSERT_TRUE(Testing::waitUntil([&] { return age->isVisibleTo(&view); }));
    EXPECT_EQ(age->text(), Corvak::quoteAsOfText(streamedAt));
    EXPECT_EQ(price->text(), Corvak::formatDollars(501.25));
}

// A window's store may release the holder while its Options tab is still up:
// the stream then drops the holder's contracts and says so, and the tab, which
// hears that, must not read the holder being destroyed.
TEST_F(PriceActionOptionsTest, AHolderReleasedUnderItsShownTabDropsItsContractsAndTheTabStaysQuiet) {
    Corvak::PriceActionOptionsView view(model.get(), streaming.get());
    showSignal("SPY", SignalKit::TradeSide::long_);
    fetchAndWait(true);
    ASSERT_TRUE(model->optionsRecommendation().has_value()) << model->optionsDiagnostics().toStdString();
    ASSERT_EQ(view.pageName(), QStringLiteral("recommendation"));
    const auto held = streaming->heldOptionSymbols(model.get());
    ASSERT_FALSE(held.isEmpty());
    int keyChanges = 0;
    QObject::connect(streaming.get(), &Corvak::SchwabStreamingService::keysChanged, &view, [&] { ++keyChanges; });

    model.reset();
    EXPECT_GT(keyChanges, 0);
    for (const auto& symbol : held) {
        EXPECT_FALSE(streaming->optionKeys().contains(symbol)) << symbol.toStdString();
    }
    EXPECT_EQ(view.pageName(), QStringLiteral("recommendation"));
}

TEST_F(PriceActionOptionsTest, ANewSymbolOrAnotherUnderlyingsSignalDropsTheHeldChain) {
    showSignal("SPY", SignalKit::TradeSide::long_);
    fetchAndWait(true);
    ASSERT_TRUE(model->chainSnapshot().has_value());
    ASSERT_TRUE(model->optionsRecommendation().has_value());

    // A signal of another underlying never scores the SPY chain; without a
    // chain and without leave to load one, nothing is recommended.
    showSignal("QQQ", SignalKit::TradeSide::long_);
    fetchAndWait(false);
    EXPECT_FALSE(model->chainSnapshot().has_value());
    EXPECT_FALSE(model->optionsRecommendation().has_value());

    fetchAndWait(true);
    ASSERT_TRUE(model->optionsRecommendation().has_value());
    EXPECT_EQ(model->optionsRecommendation()->best.symbol.substr(0, 3), "QQQ");
    EXPECT_EQ(model->chainSymbol(), "QQQ");

    model->setSelectedSymbol(QStringLiteral("IWM"));
    EXPECT_FALSE(model->chainSnapshot().has_value());
    EXPECT_FALSE(model->optionsRecommendation().has_value());
}

TEST_F(PriceActionOptionsTest, FailuresLeaveTheirTextAndNoChain) {
    showSignal("SPY", SignalKit::TradeSide::long_);
    // Without a chain, Refresh changes nothing.
    fetchAndWait(false);
    EXPECT_TRUE(chainRequests().isEmpty());
    EXPECT_TRUE(model->optionsDiagnostics().isEmpty());

    schwab.failNext(QStringLiteral("/marketdata/v1/chains"), 404, 2, R"({"errors":[{"title":"Not Found"}]})");
    fetchAndWait(true);
    EXPECT_EQ(model->optionsDiagnostics(), "No option chain data available");
    EXPECT_FALSE(model->chainSnapshot().has_value());

    PriceActionViewModel::Services withClockOnly;
    withClockOnly.clock = &clock;
    PriceActionViewModel unconfigured(std::move(withClockOnly));
    SignalKit::MarketStateSnapshot snapshot;
    SignalKit::TradeSignal signal;
    signal.state = SignalKit::SignalState::confirmed;
    signal.timestamp = clock.now();
    unconfigured.applyEvaluation(snapshot, {signal});
    unconfigured.fetchOptions(true);
    ASSERT_TRUE(Testing::waitUntil([&] { return !unconfigured.isOptionsLoading(); }));
    EXPECT_EQ(unconfigured.optionsDiagnostics(), "Option chain service not configured");

    // Without a signal the recommendation is cleared and nothing loads.
    PriceActionViewModel empty;
    empty.fetchOptions(true);
    EXPECT_FALSE(empty.isOptionsLoading());
    EXPECT_FALSE(empty.optionsRecommendation().has_value());
}

} // namespace
