// What the straddle tabs show, worked out without widgets so tables can test
// it: section titles, the save sheet's summary, the results tiles, the live
// quote's cost, combined mark and break-even move, and the trade rows. A figure
// that is absent or meaningless reads "—", never zero.
#pragma once

#include "Corvak/StraddleStrangle/StraddleLiveQuote.h"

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

QString priceText(const std::optional<double>& value);
QString dollarsText(const std::optional<double>& value);

// One row of the trades table: entry date, strikes, P&L and the two reasons.
QStringList tradeRow(const StraddleKit::StraddleTrade& trade);
QStringList tradeHeaders();

} // namespace Corvak::StraddleTexts
