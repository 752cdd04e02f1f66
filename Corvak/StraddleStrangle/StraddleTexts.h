// What the straddle tabs show, worked out without widgets so tables can test
// it: section titles, the save sheet's summary, the results cards, the live
// quote board with its cost, combined mark and break-even move, and the trade
// rows. A figure
// that is absent or meaningless reads "—", never zero.
#pragma once

#include "Corvak/Schwab/QuoteTime.h"
#include "Corvak/StraddleStrangle/StraddleLiveQuote.h"

#include "LiveSimStudioKit/MarketTone.h"
#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Data/WidgetTrendPoint.h"
#include "StraddleKit/StraddleConfig.h"
#include "StraddleKit/StraddleBacktestResults.h"
#include "StraddleKit/StraddlePreset.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Corvak::StraddleTexts {

inline const QString dash = QStringLiteral("—");

enum class Section { live, config, backtest, results };
QStringList sectionTitles();

QString modeTitle(StraddleKit::StraddleMode mode);
QString levelsTitle(StraddleKit::LevelsMode mode);
QString presetTitle(StraddleKit::StraddlePreset preset);
QString exitReasonTitle(StraddleKit::ExitReason reason);

// The save sheet's summary rows as (label, value), printf-style and not
// localized: "+12.3%", "1.50", "20.0%", "50%", "12".
std::vector<std::pair<QString, QString>> saveSummary(const StraddleKit::StraddleMetrics& metrics);

// One card of a widget board: a metric (a value with its unit and a detail
// line; an absent value reads "—") or a summary (label/value figures with a
// hint line), with the width class it takes on the board.
struct BoardCard {
    enum class Kind { metric, summary, trend };
    Kind kind = Kind::summary;
    PeloxPatternKit::WidgetBrick brick = PeloxPatternKit::WidgetBrick::regular;
    // The card's object name, for tests and screens.
    QString name;
    std::optional<QString> value;
    QString unit;
    QString detail;
    std::vector<std::pair<QString, QString>> stats;
    QString hint;
    // What a screen reader says for the card; empty: the figures themselves.
    QString accessibleName;
    // A trend: the value, unit and detail above, the change line with its
    // direction and the curve's points.
    std::optional<QString> change;
    PeloxPatternKit::WidgetTrendDirection direction = PeloxPatternKit::WidgetTrendDirection::flat;
    std::vector<PeloxPatternKit::WidgetTrendPoint> points;
};

// The results tab's three cards: returns and risk (medium, always in full),
// trades, and the call and put legs (these two read "—" and "No trades in
// this run" when no trade was made). The returns card's hint names the
// period the figures cover when one is given ("Final equity $112,340 · Jan 2,
// 2024 – Jun 13, 2025").
std::vector<BoardCard> resultCards(const StraddleKit::StraddleMetrics& metrics, const QString& period = {});
// The New York dates of a run's first and last equity points, joined by an en
// dash; empty without points.
QString periodText(const StraddleKit::StraddleBacktestResults& results);
QString profitFactorText(double profitFactor);

// The back-test tab's equity trend: every point below 240 points; from 240
// on every (n / 120)-th point from the first, then the curve's last point
// when the sampling missed its date. So a trend holds at most 239 points.
std::vector<PeloxPatternKit::WidgetTrendPoint> makeTrendPoints(const std::vector<StraddleKit::StraddleEquityPoint>& curve);
// The back-test tab's empty state: "Run a backtest on SPY to see its return,
// risk and trades."
QString noBacktestText(const QString& symbol);
// The back-test tab's board: the equity trend with the total return, the
// final equity and "SPY · 12 trades" (medium), then win rate, drawdown and
// Sharpe with the profit factor (regular; "—" and "No trades in this run"
// for a run without trades).
std::vector<BoardCard> backtestCards(const StraddleKit::StraddleBacktestResults& results,
                                     std::vector<PeloxPatternKit::WidgetTrendPoint> points);

// The live tab's quote board: the underlying's last price, the days to
// expiry and the strikes, then (when a leg has a contract) the cost to open
// both legs, each leg's mark, bid and ask, and the combined mark with the
// move it takes to break even.
std::vector<BoardCard> quoteBoard(const StraddleLiveQuote& quote, const StraddleKit::StraddleConfig& config);

// A strike in dollars with as many decimals as it needs, up to two ($250,
// $252.5).
QString strikeText(double strike);

// A leg's bid, ask and mark: the streamed value when there is one, else the
// chain's value of the leg's contract.
struct LegPrices {
    std::optional<double> bid;
    std::optional<double> ask;
    std::optional<double> mark;
};
LegPrices callPrices(const StraddleLiveQuote& quote);
LegPrices putPrices(const StraddleLiveQuote& quote);

// Each figure needs both legs' price above zero.
struct LiveFigures {
    // Both legs at the ask, all contracts (a debit).
    std::optional<double> debitAtAsk;
    // Both legs at the bid (a credit).
    std::optional<double> creditAtBid;
    // Call mark + put mark, per share.
    std::optional<double> combinedMark;
    // Combined mark ÷ underlying price (above zero): the move either way
    // that pays it back.
    std::optional<double> breakEvenMove;
};
LiveFigures liveFigures(const StraddleLiveQuote& quote, std::int64_t contractsPerLeg);

// The expiration as a date in the locale's abbreviated style ("Mar 21, 2025"),
// read from the part before the first ":" ("2025-03-21:7" is the chain's
// date-and-days form); text that is not such a date is shown as given.
QString expirationText(const QString& text);

// (ask − bid) ÷ mid of a leg with a contract and positive bid and ask.
std::optional<double> spread(bool hasContract, const std::optional<double>& bid, const std::optional<double>& ask);

// One row of the live tab's contract grid; an absent value reads "—" and
// "not available" to a screen reader.
struct ContractGridRow {
    QString label;
    std::optional<QString> call;
    std::optional<QString> put;
};
// The last row, "Quote", says for each leg whether its prices stream ("Live")
// or gives their time ("10:42:13 AM ET"); absent for a leg without a time.
std::vector<ContractGridRow> contractGrid(const StraddleLiveQuote& quote,
                                          const std::optional<QuoteTime>& callTime = std::nullopt,
                                          const std::optional<QuoteTime>& putTime = std::nullopt);
QString contractGridAccessibleValue(const ContractGridRow& row);

// Whether either leg has a bid above a cent: a closed market reads zero.
bool hasLiveBid(const StraddleLiveQuote& quote);

// The stream status line, one state with what is true of the legs' prices,
// so it never reads two states at once:
// - the market's regular session open at `now`, connected: live ("Live
//   quotes active") with a quote that has a live bid and every leg of `legs`
//   streaming live; "Delayed quotes active" (waiting) when they all stream
//   but the broker delays any; otherwise waiting ("Connected, waiting for
//   quotes"), followed by the legs' age ("· Quotes as of 10:42:13 AM ET");
// - the market closed at `now` (before the open, after the close, a day
//   that does not trade), connected: closed, "Market closed · last quotes as
//   of 3:59:58 PM ET" with the latest time any leg stood (its date too when
//   it is of another New York day; "last delayed quotes" when any is
//   delayed), or "Market closed · no quotes yet" without one; a leg that
//   streams still carries the last session's prices, never live ones;
// - offline ("Stream <state in lower case>") in any other state or without
//   a streaming service (`stateText` absent), followed by the legs' age.
enum class StreamStatusLevel { live, waiting, closed, offline };
struct StreamStatus {
    StreamStatusLevel level;
    QString text;
};
StreamStatus streamStatus(const std::optional<QString>& stateText, bool connected,
                          const std::optional<StraddleLiveQuote>& quote, const std::vector<QuoteTime>& legs,
                          Clock::Instant now);

// What stands beside the status for the legs' prices: empty without a leg or
// while every leg streams (live or delayed, which the status says); else
// "Quotes as of 10:42:13 AM ET", the latest time any leg stood
// ("Quotes delayed, as of …" when any is delayed), or "Quotes not
// streaming" when no leg has a time.
QString legsAgeText(const std::vector<QuoteTime>& legs);

// Above the held legs when a load of the chain failed: that the legs shown
// are the ones held from before, then the error word for word.
QString chainNoticeText(const QString& error);

// A leg's bid, ask or mark in dollars and cents; absent, zero or below reads "—".
QString quotePriceText(const std::optional<double>& value);

QString priceText(const std::optional<double>& value);
QString dollarsText(const std::optional<double>& value);

// A trade's P&L in signed whole dollars ("+$120", "-$45", "$0") and its tone:
// up when above zero, down when below, neutral otherwise.
QString pnlText(double value);
LiveSimStudioKit::MarketTone pnlTone(double value);

// The closed line of a trade: its entry date, how long it was held and its P&L.
struct TradeSummary {
    QString entryDate;
    QString holding;
    QString pnl;
    LiveSimStudioKit::MarketTone tone;
};
TradeSummary tradeSummary(const StraddleKit::StraddleTrade& trade);

// The lines a trade opens into. A line with a `leg` ("Call" or "Put") belongs
// under that leg's heading; a P&L line carries its tone.
struct TradeDetailLine {
    QString leg;
    QString label;
    QString value;
    std::optional<LiveSimStudioKit::MarketTone> tone;
};
std::vector<TradeDetailLine> tradeDetail(const StraddleKit::StraddleTrade& trade);

} // namespace Corvak::StraddleTexts
