// What the straddle tabs show, worked out without widgets so tables can test
// it: section titles, the save sheet's summary, the results tiles, the live
// quote's cost, combined mark and break-even move, and the trade rows. A figure
// that is absent or meaningless reads "—", never zero.
#pragma once

#include "Corvak/StraddleStrangle/StraddleLiveQuote.h"

#include "LiveSimStudioKit/MarketTone.h"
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

struct Tile {
    QString title;
    QString value;
    QString hint;
};
// The results tab's metric tiles.
std::vector<Tile> resultTiles(const StraddleKit::StraddleMetrics& metrics);
QString profitFactorText(double profitFactor);

struct LiveFigures {
    // Both legs at the ask, all contracts (a debit).
    std::optional<double> debitAtAsk;
    // Both legs at the bid (a credit).
    std::optional<double> creditAtBid;
    // Call mark + put mark, per share.
    std::optional<double> combinedMark;
    // Combined mark ÷ underlying price: the move either way that pays it back.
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
std::vector<ContractGridRow> contractGrid(const StraddleLiveQuote& quote);
QString contractGridAccessibleValue(const ContractGridRow& row);

// Whether either leg has a bid above a cent: a closed market reads zero.
bool hasLiveBid(const StraddleLiveQuote& quote);

// The stream status line: live with a quote that has a live bid, waiting when
// connected otherwise, offline ("Stream <state in lower case>") in any other
// state or without a streaming service (`stateText` absent).
enum class StreamStatusLevel { live, waiting, offline };
struct StreamStatus {
    StreamStatusLevel level;
    QString text;
};
StreamStatus streamStatus(const std::optional<QString>& stateText, bool connected,
                          const std::optional<StraddleLiveQuote>& quote);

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
