/*
 * Turns the straddle's quotes, metrics and trades into the words, figures and cards that the tabs
 * show. The functions hold no state: each works from its arguments alone, and the current time is
 * passed in where it matters. For live data, callPrices and putPrices first settle which price
 * counts for a leg, then liveFigures, quoteBoard and contractGrid build on them. For a finished
 * run, resultCards, backtestCards, tradeSummary and tradeDetail format the stored results. A
 * figure that is missing becomes a dash on the cards and stays an empty optional in the contract
 * grid.
 */
#include "Corvak/StraddleStrangle/StraddleTexts.h"

#include "LiveSimStudioKit/MarketCalendar.h"
#include "PeloxDesignSystem/DisplayFormat.h"

#include "Corvak/Persistence/NumberFormatting.h"

#include "StraddleKit/StraddlePreset.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

namespace Corvak::StraddleTexts {

QStringList sectionTitles() {
    return {QStringLiteral("Live"), QStringLiteral("Config"), QStringLiteral("Backtest"), QStringLiteral("Results")};
}

QString modeTitle(StraddleKit::StraddleMode mode) {
    return mode == StraddleKit::StraddleMode::straddle ? QStringLiteral("Straddle") : QStringLiteral("Strangle");
}

// There are two outcomes only: a mode other than percentBand is titled as the ATR band, and
// modeTitle treats its second mode the same way. A mode added to either enum needs its own case
// here.
QString levelsTitle(StraddleKit::LevelsMode mode) {
    return mode == StraddleKit::LevelsMode::percentBand ? QStringLiteral("Percent Band") : QStringLiteral("ATR Band");
}

QString presetTitle(StraddleKit::StraddlePreset preset) {
    switch (preset) {
    case StraddleKit::StraddlePreset::standard:
        return QStringLiteral("Default");
    case StraddleKit::StraddlePreset::conservative:
        return QStringLiteral("Conservative");
    case StraddleKit::StraddlePreset::aggressive:
        return QStringLiteral("Aggressive");
    }
    // Reached only by a value outside the listed cases, which gets an empty title. The switch has
    // no default, so a compiler that warns about unhandled enum values can point out a new preset.
    return {};
}

QString exitReasonTitle(StraddleKit::ExitReason reason) {
    using StraddleKit::ExitReason;
    switch (reason) {
    case ExitReason::invalidation:
        return QStringLiteral("Invalidation");
    case ExitReason::trailFromPeak:
        return QStringLiteral("Trail from Peak");
    case ExitReason::trailFromTrough:
        return QStringLiteral("Trail from Trough");
    case ExitReason::meanRevertFlatten:
        return QStringLiteral("Mean Revert");
    case ExitReason::endOfData:
        return QStringLiteral("End of Data");
    case ExitReason::expiration:
        return QStringLiteral("Expiration");
    }
    return {};
}

// The metrics are fractions, so each percentage is multiplied by 100 first: a totalReturn of
// 0.1234 reads "+12.3%" and a winRate of 0.58 reads "58%". asprintf does not follow the user's
// locale, unlike the QLocale figures elsewhere in these texts.
std::vector<std::pair<QString, QString>> saveSummary(const StraddleKit::StraddleMetrics& metrics) {
    return {
        {QStringLiteral("Total Return"), QString::asprintf("%+.1f%%", metrics.totalReturn * 100)},
        {QStringLiteral("Sharpe Ratio"), QString::asprintf("%.2f", metrics.sharpeRatio)},
        {QStringLiteral("Max Drawdown"), QString::asprintf("%.1f%%", metrics.maxDrawdown * 100)},
        {QStringLiteral("Win Rate"), QString::asprintf("%.0f%%", metrics.winRate * 100)},
        {QStringLiteral("Trades"), QString::number(metrics.totalTrades)},
    };
}

// NaN stands for a profit factor that has no value and shows as a dash. Everything else, infinity
// included, is left to formatProfitFactor.
QString profitFactorText(double profitFactor) {
    return std::isnan(profitFactor) ? dash : formatProfitFactor(profitFactor);
}

QString periodText(const StraddleKit::StraddleBacktestResults& results) {
    // The equity curve's first point is a trade's exit when the first bar
    // traded, so the period also reaches back to every entry and on to every
    // leg's exit: no trade lies outside the period shown.
    std::optional<Clock::Instant> first;
    std::optional<Clock::Instant> last;
    // Widens the period at both ends at once, so dates may come in any order. The first date sets
    // both ends, and a single date gives a period that starts and ends on the same day.
    const auto include = [&](Clock::Instant at) {
        first = first ? std::min(*first, at) : at;
        last = last ? std::max(*last, at) : at;
    };
    for (const auto& point : results.equityCurve)
        include(point.date);
    for (const auto& trade : results.trades) {
        include(trade.entryDate);
        for (const auto& exit : {trade.callExitDate, trade.putExitDate}) {
            // A leg of a run saved without its end-of-data date ran to the
            // data's last bar.
            include(exit ? *exit : results.endDate);
        }
    }
    // With neither equity points nor trades there is no period. The empty text makes resultCards
    // leave the separator and the dates out of its hint.
    if (!first)
        return {};
    namespace Shown = PeloxDesignSystem::DisplayFormat;
    return Shown::date(*first, Shown::marketZone()) + QStringLiteral(" – ") + Shown::date(*last, Shown::marketZone());
}

std::vector<BoardCard> resultCards(const StraddleKit::StraddleMetrics& m, const QString& period) {
    using PeloxPatternKit::WidgetBrick;
    // Without a trade the win rates, the profit factor and the average P&L have nothing to
    // measure, so they show a dash or the "No trades" hint instead of a figure such as 0%. Return,
    // Sharpe and drawdown are shown either way.
    const bool traded = m.totalTrades > 0;
    const QString noTrades = QStringLiteral("No trades in this run");
    const auto ifTraded = [&](const QString& text) { return traded ? text : dash; };
    BoardCard returns;
    returns.brick = WidgetBrick::medium;
    returns.name = QStringLiteral("straddleReturnsCard");
    returns.stats = {{QStringLiteral("Total return"), formatSignedPercentOneDecimal(m.totalReturn)},
                     {QStringLiteral("Annualized"), formatSignedPercentOneDecimal(m.annualizedReturn)},
                     {QStringLiteral("Sharpe"), formatNumberTwoDecimals(m.sharpeRatio)},
                     {QStringLiteral("Max drawdown"), formatPercentOneDecimal(m.maxDrawdown)}};
    returns.hint = QStringLiteral("Final equity %1").arg(formatDollarsWhole(m.finalEquity));
    if (!period.isEmpty())
        returns.hint += QStringLiteral(" · ") + period;
    BoardCard trades;
    trades.name = QStringLiteral("straddleTradesCard");
    trades.stats = {{QStringLiteral("Trades"), formatWholeNumber(m.totalTrades)},
                    {QStringLiteral("Win rate"), ifTraded(formatPercentWhole(m.winRate))},
                    {QStringLiteral("Profit factor"), ifTraded(profitFactorText(m.profitFactor))}};
    trades.hint = traded ? QStringLiteral("Average hold %1 bars").arg(QLocale().toString(m.avgHoldingBars, 'f', 0))
                         : noTrades;
    BoardCard legs;
    legs.name = QStringLiteral("straddleLegsCard");
    legs.stats = {{QStringLiteral("Call wins"), ifTraded(formatPercentWhole(m.callWinRate))},
                  {QStringLiteral("Put wins"), ifTraded(formatPercentWhole(m.putWinRate))}};
    legs.hint = traded ? QStringLiteral("Average P&L: call %1, put %2").arg(pnlText(m.avgCallPnL), pnlText(m.avgPutPnL))
                       : noTrades;
    return {returns, trades, legs};
}

// Thins a long curve by taking every step-th point. A curve of 250 points has a step of 250 / 120
// = 2, which takes indices 0 to 248, or 125 points, and then adds the last one. Under 240 points
// the step is 1 and all are kept, so the result never holds more than 239.
std::vector<PeloxPatternKit::WidgetTrendPoint> makeTrendPoints(const std::vector<StraddleKit::StraddleEquityPoint>& curve) {
    std::vector<PeloxPatternKit::WidgetTrendPoint> points;
    const std::size_t n = curve.size();
    if (n == 0) {
        return points;
    }
    const std::size_t step = n < 120 ? 1 : n / 120;
    for (std::size_t index = 0; index < n; index += step) {
        points.push_back({curve[index].date, curve[index].equity});
    }
    // The steps can miss the curve's end, which is where the final equity stands. The last point
    // is added only when its date is not already there, so it is not drawn twice.
    if (points.back().date != curve.back().date) {
        points.push_back({curve.back().date, curve.back().equity});
    }
    return points;
}

QString noBacktestText(const QString& symbol) {
    return QStringLiteral("Run a backtest on %1 to see its return, risk and trades.").arg(symbol);
}

// The trend points come in ready-made and by value, so they can be moved into the card without
// another copy. The figures come from the run's metrics, not from the points, so thinning the
// curve does not change them.
std::vector<BoardCard> backtestCards(const StraddleKit::StraddleBacktestResults& results,
                                     std::vector<PeloxPatternKit::WidgetTrendPoint> points) {
    using PeloxPatternKit::WidgetBrick;
    using PeloxPatternKit::WidgetTrendDirection;
    const auto& m = results.metrics;
    const bool traded = m.totalTrades > 0;
    BoardCard trend;
    trend.kind = BoardCard::Kind::trend;
    trend.brick = WidgetBrick::medium;
    trend.name = QStringLiteral("straddleEquityTrend");
    trend.value = formatSignedPercentOneDecimal(m.totalReturn);
    trend.unit = QStringLiteral("total return");
    trend.change = QStringLiteral("Final ") + formatDollarsWhole(m.finalEquity);
    // The direction follows the sign of the raw return, not the rounded text: a return of 0.0001
    // still counts as better. Only a return that is neither above nor below zero is flat.
    trend.direction = m.totalReturn > 0   ? WidgetTrendDirection::better
                      : m.totalReturn < 0 ? WidgetTrendDirection::worse
                                          : WidgetTrendDirection::flat;
    trend.points = std::move(points);
    trend.detail = QString::fromStdString(results.symbol) + QStringLiteral(" · ") + formatWholeNumber(m.totalTrades) +
                   QStringLiteral(" trades");
    BoardCard summary;
    summary.brick = WidgetBrick::regular;
    summary.name = QStringLiteral("straddleRiskSummary");
    summary.stats = {{QStringLiteral("Win rate"), traded ? formatPercentWhole(m.winRate) : dash},
                     {QStringLiteral("Max drawdown"), formatPercentOneDecimal(m.maxDrawdown)},
                     {QStringLiteral("Sharpe"), formatNumberTwoDecimals(m.sharpeRatio)}};
    summary.hint = traded ? QStringLiteral("Profit factor ") + profitFactorText(m.profitFactor)
                          : QStringLiteral("No trades in this run");
    return {trend, summary};
}

// The strike is rounded to whole cents before its decimals are counted, so binary residue cannot
// add any. 540 is 54000 cents and shows none, 542.5 is 54250 and shows one, and 542.25 is 54225
// and shows two.
QString strikeText(double strike) {
    // Two decimals at most, and no more than the strike needs.
    const auto cents = std::llround(std::fabs(strike) * 100);
    const int decimals = cents % 100 == 0 ? 0 : cents % 10 == 0 ? 1 : 2;
    return formatDollars(strike, decimals);
}

namespace {

// Settles each price of a leg: the quote's own value first, then the same field of the contract,
// then nothing. The test is for presence, not size, so a quoted 0 is kept and does not fall back
// to the contract. Bid, ask and mark are settled separately and may come from different sources.
LegPrices legPrices(const std::optional<SchwabKit::SchwabOptionContract>& contract, const std::optional<double>& bid,
                    const std::optional<double>& ask, const std::optional<double>& mark) {
    const auto resolve = [&](const std::optional<double>& quoted,
                             std::optional<double> SchwabKit::SchwabOptionContract::*field) {
        return quoted ? quoted : contract ? (*contract).*field : std::nullopt;
    };
    return {resolve(bid, &SchwabKit::SchwabOptionContract::bid), resolve(ask, &SchwabKit::SchwabOptionContract::ask),
            resolve(mark, &SchwabKit::SchwabOptionContract::mark)};
}

// False for an absent value, zero, a negative number and NaN alike, so callers can read the value
// without a further check once this is true.
bool positive(const std::optional<double>& value) {
    return value && *value > 0;
}

} // namespace

LegPrices callPrices(const StraddleLiveQuote& quote) {
    return legPrices(quote.callContract, quote.callBid, quote.callAsk, quote.callMark);
}

LegPrices putPrices(const StraddleLiveQuote& quote) {
    return legPrices(quote.putContract, quote.putBid, quote.putAsk, quote.putMark);
}

// Each figure needs a positive price from both legs, or it stays empty instead of showing half a
// position. With 2 contracts per leg, shares is 200, so asks of 5.10 and 4.90 cost 10.00 * 200 =
// 2000. The combined mark is per share and is not multiplied by shares.
LiveFigures liveFigures(const StraddleLiveQuote& quote, std::int64_t contractsPerLeg) {
    LiveFigures figures;
    const double shares = static_cast<double>(contractsPerLeg) * 100.0;
    const auto call = callPrices(quote);
    const auto put = putPrices(quote);
    if (positive(call.ask) && positive(put.ask)) {
        figures.debitAtAsk = (*call.ask + *put.ask) * shares;
    }
    if (positive(call.bid) && positive(put.bid)) {
        figures.creditAtBid = (*call.bid + *put.bid) * shares;
    }
    if (positive(call.mark) && positive(put.mark)) {
        figures.combinedMark = *call.mark + *put.mark;
        // Guards the division when no underlying price is known. Marks adding up to 10 on an
        // underlying at 500 give 10 / 500 = 0.02, a move of 2%. The result is a fraction, as the
        // percent formatter expects.
        if (quote.underlyingPrice > 0) {
            figures.breakEvenMove = *figures.combinedMark / quote.underlyingPrice;
        }
    }
    return figures;
}

std::vector<BoardCard> quoteBoard(const StraddleLiveQuote& quote, const StraddleKit::StraddleConfig& config) {
    using PeloxPatternKit::WidgetBrick;
    const QString mode = modeTitle(config.mode);
    const QString contracts = QString::number(config.contractsPerLeg);
    // One leg is enough: a quote with only a call still gets the full board, and the put's card
    // then says that no contract was found.
    const bool hasContract = quote.callContract || quote.putContract;
    std::vector<BoardCard> cards;

    // The figure cards take two columns: on one, a window of 1240 pixels cuts
    // their labels ("SPY last pr…") and wraps the expiry date.
    BoardCard underlying;
    underlying.kind = BoardCard::Kind::metric;
    underlying.brick = WidgetBrick::regular;
    underlying.name = QStringLiteral("straddleUnderlyingCard");
    underlying.value = formatDollars(quote.underlyingPrice);
    underlying.unit = QStringLiteral("%1 last price").arg(quote.symbol);
    underlying.detail = QStringLiteral("%1 · %2 per leg").arg(mode, contracts);
    cards.push_back(underlying);

    BoardCard expiry;
    expiry.kind = BoardCard::Kind::metric;
    expiry.brick = WidgetBrick::regular;
    expiry.name = QStringLiteral("straddleExpiryCard");
    // Without a contract the day count has no meaning, so the value stays unset and the detail
    // line gives the reason.
    if (hasContract) {
        expiry.value = QString::number(quote.daysToExpiration);
    }
    expiry.unit = QStringLiteral("days to expiry");
    expiry.detail = hasContract ? QStringLiteral("Expires %1").arg(expirationText(quote.expirationDate))
                                : QStringLiteral("No expiration found");
    cards.push_back(expiry);

    BoardCard strikes;
    strikes.name = QStringLiteral("straddleStrikesCard");
    strikes.stats = {{QStringLiteral("Call strike"), strikeText(quote.callStrike)},
                     {QStringLiteral("Put strike"), strikeText(quote.putStrike)},
                     {QStringLiteral("Contracts"), contracts}};
    strikes.hint = QStringLiteral("%1 at the nearest %2-day expiry").arg(mode).arg(config.dteAtEntry);
    cards.push_back(strikes);
    // With neither leg found the board ends after the underlying, the expiry and the strikes,
    // because each card below needs prices from at least one contract.
    if (!hasContract) {
        return cards;
    }

    const auto figures = liveFigures(quote, config.contractsPerLeg);
    const auto wholeDollars = [](const std::optional<double>& value) {
        return value ? formatDollarsWhole(*value) : dash;
    };
    BoardCard cost;
    cost.name = QStringLiteral("straddleCostCard");
    cost.stats = {{QStringLiteral("Debit at ask"), wholeDollars(figures.debitAtAsk)},
                  {QStringLiteral("Credit at bid"), wholeDollars(figures.creditAtBid)}};
    cost.hint = QStringLiteral("Both legs, %1 contracts each").arg(contracts);
    cards.push_back(cost);

    // Builds the same card for either leg. The three prices are formatted once and used in both
    // the visible figures and the spoken name, so the two cannot differ. The title is lowered for
    // the hint: "Call" gives "No call contract found".
    const auto leg = [&](const QString& title, const QString& name,
                         const std::optional<SchwabKit::SchwabOptionContract>& contract, const LegPrices& prices) {
        const QString mark = quotePriceText(prices.mark);
        const QString bid = quotePriceText(prices.bid);
        const QString ask = quotePriceText(prices.ask);
        BoardCard card;
        card.name = name;
        card.stats = {{QStringLiteral("%1 mark").arg(title), mark}, {QStringLiteral("Bid"), bid}, {QStringLiteral("Ask"), ask}};
        // The contract as every screen names one: "SPY $540 Call · Jun 20, 2025".
        card.hint = contract && contract->symbol
                        ? PeloxDesignSystem::DisplayFormat::optionSymbol(QString::fromStdString(*contract->symbol))
                        : QStringLiteral("No %1 contract found").arg(title.toLower());
        card.accessibleName = QStringLiteral("%1 contract. Mark %2, bid %3, ask %4").arg(title, mark, bid, ask);
        return card;
    };
    cards.push_back(leg(QStringLiteral("Call"), QStringLiteral("straddleCallCard"), quote.callContract, callPrices(quote)));
    cards.push_back(leg(QStringLiteral("Put"), QStringLiteral("straddlePutCard"), quote.putContract, putPrices(quote)));

    BoardCard combined;
    combined.kind = BoardCard::Kind::metric;
    combined.brick = WidgetBrick::regular;
    combined.name = QStringLiteral("straddleCombinedMarkCard");
    // The value stays unset until both marks are positive. If the marks are there but the
    // underlying's price is not, the sum is shown while the detail still reads as waiting.
    if (figures.combinedMark) {
        combined.value = formatDollars(*figures.combinedMark);
    }
    combined.unit = QStringLiteral("combined mark");
    combined.detail = figures.breakEvenMove
                          ? QStringLiteral("±%1 to break even").arg(formatPercentOneDecimal(*figures.breakEvenMove))
                          : QStringLiteral("Waiting for both marks");
    cards.push_back(combined);
    return cards;
}

QString expirationText(const QString& text) {
    // The first non-empty piece before a ":". The chain writes the expiration
    // as a timestamp ("2025-07-18T20:00:00.000+00:00"), so that piece can
    // still carry the hour after a "T"; the date is what comes before it.
    const auto pieces = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString piece = pieces.isEmpty() ? QString() : pieces.first();
    const qsizetype time = piece.indexOf(QLatin1Char('T'));
    // A "T" at index 10 follows a full yyyy-MM-dd date, so "2025-07-18T20" is cut to its first ten
    // characters. A piece without one, as in "2025-07-18:30", is parsed whole. Text that does not
    // parse as a date is returned unchanged.
    const QDate date = QDate::fromString(time == 10 ? piece.left(10) : piece, QStringLiteral("yyyy-MM-dd"));
    // The shown date form, as the run dates.
    return date.isValid() ? PeloxDesignSystem::DisplayFormat::date(date) : text;
}

// The spread is relative to the midpoint: a bid of 4.90 and an ask of 5.10 give 0.20 / 5.00 =
// 0.04, shown as 4.0%. It needs a contract and two positive prices. The negated comparisons also
// turn NaN away, which a plain "<= 0" test would let through.
std::optional<double> spread(bool hasContract, const std::optional<double>& bid, const std::optional<double>& ask) {
    if (!hasContract || !bid || !ask || !(*bid > 0) || !(*ask > 0)) {
        return std::nullopt;
    }
    const double mid = (*bid + *ask) * 0.5;
    return mid > 0 ? std::optional((*ask - *bid) / mid) : std::nullopt;
}

// Lays both contracts out side by side, one row for each label. The helpers pass an absent value
// on as an empty optional instead of a dash, so that contractGridAccessibleValue can tell it apart
// and speak it as "not available".
std::vector<ContractGridRow> contractGrid(const StraddleLiveQuote& quote, const std::optional<QuoteTime>& callTime,
                                          const std::optional<QuoteTime>& putTime) {
    using Contract = std::optional<SchwabKit::SchwabOptionContract>;
    using Value = std::optional<QString>;
    const auto dollars = [](const std::optional<double>& value) -> Value {
        return value ? Value(formatDollars(*value)) : std::nullopt;
    };
    const auto number = [](const std::optional<std::int64_t>& value) -> Value {
        return value ? Value(QLocale().toString(static_cast<qlonglong>(*value))) : std::nullopt;
    };
    const auto percent = [](const std::optional<double>& value) -> Value {
        return value ? Value(formatPercentOneDecimal(*value)) : std::nullopt;
    };
    // The chain gives implied volatility in percentage points (25.3 is 25.3%).
    const auto points = [&](const std::optional<double>& value) -> Value {
        return value ? percent(*value / 100) : std::nullopt;
    };
    const auto leg = [&](const Contract& contract, const LegPrices& prices) {
        // Reads one member of the contract, or an empty value of the same type when there is no
        // contract. The member's type is deduced as a reference, so the reference has to be
        // stripped before an empty value can be made from it.
        const auto field = [&](auto member) {
            return contract ? (*contract).*member : std::remove_cvref_t<decltype((*contract).*member)>{};
        };
        const auto last = field(&SchwabKit::SchwabOptionContract::last);
        const auto delta = field(&SchwabKit::SchwabOptionContract::delta);
        // The order here must match the labels below, because rows are joined by position. A value
        // added, removed or moved in one list needs the same change in the other, or figures end
        // up under the wrong label.
        return std::vector<Value>{
            last && *last > 0 ? dollars(last) : std::nullopt,
            dollars(field(&SchwabKit::SchwabOptionContract::strikePrice)),
            delta ? Value(QLocale().toString(*delta, 'f', 3)) : std::nullopt,
            points(field(&SchwabKit::SchwabOptionContract::volatility)),
            number(field(&SchwabKit::SchwabOptionContract::openInterest)),
            number(field(&SchwabKit::SchwabOptionContract::totalVolume)),
            percent(spread(contract.has_value(), prices.bid, prices.ask)),
        };
    };
    const auto call = leg(quote.callContract, callPrices(quote));
    const auto put = leg(quote.putContract, putPrices(quote));
    const QStringList labels{QStringLiteral("Last"),          QStringLiteral("Strike"), QStringLiteral("Delta"),
                             QStringLiteral("Implied volatility"), QStringLiteral("Open interest"),
                             QStringLiteral("Volume"),        QStringLiteral("Spread")};
    std::vector<ContractGridRow> rows;
    // Runs over the labels and indexes both legs without a bounds check, so each leg's list must
    // be at least as long as the labels. All three hold seven entries.
    for (int k = 0; k < labels.size(); ++k) {
        rows.push_back({labels[k], call[k], put[k]});
    }
    const auto timeOf = [](const std::optional<QuoteTime>& time) -> std::optional<QString> {
        return time ? std::optional(quoteTimeCell(*time)) : std::nullopt;
    };
    // The quote time is added apart from the loop because it comes from the two time arguments,
    // not from the contracts.
    rows.push_back({QStringLiteral("Quote"), timeOf(callTime), timeOf(putTime)});
    return rows;
}

QString contractGridAccessibleValue(const ContractGridRow& row) {
    const QString absent = QStringLiteral("not available");
    return QStringLiteral("Call %1, put %2").arg(row.call.value_or(absent), row.put.value_or(absent));
}

// Looks at the quote's own bids only, not at the contract's bid that callPrices and putPrices can
// fall back to. Either leg is enough, and the bid must be above 0.01: exactly 0.01 does not count,
// and an absent bid counts as 0.
bool hasLiveBid(const StraddleLiveQuote& quote) {
    return quote.callBid.value_or(0) > 0.01 || quote.putBid.value_or(0) > 0.01;
}

// The first case that applies wins: a stream that is missing or not connected, then a closed
// market, then quotes that stream, then waiting. The order matters, since a connected stream
// outside trading hours must read as closed and not as waiting. Only the offline and waiting texts
// get the age of the quotes added.
StreamStatus streamStatus(const std::optional<QString>& stateText, bool connected,
                          const std::optional<StraddleLiveQuote>& quote, const std::vector<QuoteTime>& legs,
                          Clock::Instant now) {
    const auto withAge = [&](StreamStatus status) {
        const QString age = legsAgeText(legs);
        if (!age.isEmpty()) {
            status.text += QStringLiteral(" · ") + age;
        }
        return status;
    };
    if (!stateText || !connected) {
        // The state is lowered to fit the sentence: "Disconnected" gives "Stream disconnected",
        // and no state at all gives "Stream no service".
        return withAge({StreamStatusLevel::offline,
                        QStringLiteral("Stream ") + stateText.value_or(QStringLiteral("No service")).toLower()});
    }
    const LiveSimStudioKit::MarketCalendar calendar;
    // The session includes its opening instant and excludes its closing one, so a time exactly at
    // the close already counts as closed.
    const bool open = calendar.isTradingDay(now) && now >= calendar.marketOpen(now) && now < calendar.marketClose(now);
    if (!open) {
        // Whatever streams now, the prices are the last session's: say when they stood.
        std::optional<Clock::Instant> latest;
        bool delayed = false;
        // Takes the newest quote time of the legs. One delayed leg marks the whole line as
        // delayed, even when the newest time belongs to the other leg.
        for (const auto& leg : legs) {
            delayed = delayed || leg.delayed;
            if (leg.asOf && (!latest || *leg.asOf > *latest)) {
                latest = leg.asOf;
            }
        }
        if (!latest) {
            return {StreamStatusLevel::closed, QStringLiteral("Market closed · no quotes yet")};
        }
        namespace Format = PeloxDesignSystem::DisplayFormat;
        // The time alone is enough when the quotes are from the same calendar day as now. On a
        // later day, such as a weekend, the date is shown as well.
        const QString moment = calendar.day(*latest) == calendar.day(now)
                                   ? Format::marketTimeWithSeconds(*latest)
                                   : Format::marketDateTime(*latest);
        return {StreamStatusLevel::closed, (delayed ? QStringLiteral("Market closed · last delayed quotes as of ")
                                                    : QStringLiteral("Market closed · last quotes as of ")) +
                                               moment};
    }
    // all_of is true for an empty list, so the empty check keeps a tab without legs from counting
    // as streaming.
    const bool streams = !legs.empty() && std::ranges::all_of(legs, &QuoteTime::streaming);
    const bool delayed = std::ranges::any_of(legs, &QuoteTime::delayed);
    // Quotes count as active only when every leg streams and at least one bid is live. A delayed
    // leg changes the text and also keeps the level at waiting, so delayed prices are not marked
    // as live.
    if (quote && hasLiveBid(*quote) && streams) {
        return delayed ? StreamStatus{StreamStatusLevel::waiting, QStringLiteral("Delayed quotes active")}
                       : StreamStatus{StreamStatusLevel::live, QStringLiteral("Live quotes active")};
    }
    return withAge({StreamStatusLevel::waiting, QStringLiteral("Connected, waiting for quotes")});
}

// Gives one age for all legs together, or an empty text when there are no legs or all of them
// stream. If one leg streams and the other does not, the age is still shown, taken from the newest
// time of either leg.
QString legsAgeText(const std::vector<QuoteTime>& legs) {
    if (legs.empty() || std::ranges::all_of(legs, &QuoteTime::streaming)) {
        return {};
    }
    QuoteTime latest;
    for (const auto& leg : legs) {
        latest.delayed = latest.delayed || leg.delayed;
        if (leg.asOf && (!latest.asOf || *leg.asOf > *latest.asOf)) {
            latest.asOf = leg.asOf;
        }
    }
    return QStringLiteral("Quotes ") + quoteAgeLabel(latest);
}

QString chainNoticeText(const QString& error) {
    return QStringLiteral("Showing the legs held before. Could not refresh the option chain: %1").arg(error);
}

// A price of zero or below counts as no quote here and shows a dash. priceText and dollarsText
// below do show zero and negative values, and give a dash only for absent or non-finite ones.
QString quotePriceText(const std::optional<double>& value) {
    return value && *value > 0 && std::isfinite(*value) ? formatDollars(*value) : dash;
}

QString priceText(const std::optional<double>& value) {
    return value && std::isfinite(*value) ? QLocale().toString(*value, 'f', 2) : dash;
}

QString dollarsText(const std::optional<double>& value) {
    return value && std::isfinite(*value) ? formatDollars(*value) : dash;
}

// The plus sign depends on the rounded text as well as the value: 0.30 rounds to the same text as
// zero and gets no sign, while 125.40 is shown as 125 with a plus. A negative value is returned
// just as the formatter writes it.
QString pnlText(double value) {
    const QString text = formatDollarsWhole(value);
    return value > 0 && text != formatDollarsWhole(0) ? QLocale().positiveSign() + text : text;
}

// The tone follows the sign of the value itself, before any rounding. Zero is neutral, and so is
// NaN, since both comparisons fail for it.
LiveSimStudioKit::MarketTone pnlTone(double value) {
    using LiveSimStudioKit::MarketTone;
    return value > 0 ? MarketTone::bullish : value < 0 ? MarketTone::bearish : MarketTone::neutral;
}

TradeSummary tradeSummary(const StraddleKit::StraddleTrade& trade) {
    return {formatRunDate(trade.entryDate), QStringLiteral("%1 bars").arg(trade.holdingBars), pnlText(trade.totalPnL),
            pnlTone(trade.totalPnL)};
}

// Lists the lines in the order the results tab shows them. All lines of a leg must stay together,
// as the tab opens a new leg row whenever the name changes. An empty leg puts the line directly
// under the trade, and a tone is set only on the two P&L lines, which makes the tab draw them
// through its tone label.
std::vector<TradeDetailLine> tradeDetail(const StraddleKit::StraddleTrade& trade) {
    const auto money = [](double value) { return formatDollars(value); };
    const QString call = QStringLiteral("Call");
    const QString put = QStringLiteral("Put");
    const QString pnl = QStringLiteral("P&L");
    return {
        {{}, QStringLiteral("Entry spot"), money(trade.entrySpot), std::nullopt},
        {{}, QStringLiteral("Call strike"), formatDollarsWhole(trade.callStrike), std::nullopt},
        {{}, QStringLiteral("Put strike"), formatDollarsWhole(trade.putStrike), std::nullopt},
        {call, QStringLiteral("Entry bid"), money(trade.estimatedCallPremium), std::nullopt},
        {call, QStringLiteral("Exit bid"), money(trade.estimatedCallExitPremium), std::nullopt},
        {call, QStringLiteral("Exit spot"), money(trade.callExitSpot), std::nullopt},
        {call, pnl, pnlText(trade.callPnL), pnlTone(trade.callPnL)},
        {call, QStringLiteral("Exit reason"), exitReasonTitle(trade.callExitReason), std::nullopt},
        {put, QStringLiteral("Entry bid"), money(trade.estimatedPutPremium), std::nullopt},
        {put, QStringLiteral("Exit bid"), money(trade.estimatedPutExitPremium), std::nullopt},
        {put, QStringLiteral("Exit spot"), money(trade.putExitSpot), std::nullopt},
        {put, pnl, pnlText(trade.putPnL), pnlTone(trade.putPnL)},
        {put, QStringLiteral("Exit reason"), exitReasonTitle(trade.putExitReason), std::nullopt},
        {{}, QStringLiteral("Peak / trough"), QStringLiteral("%1 / %2").arg(money(trade.peakSpot), money(trade.troughSpot)),
         std::nullopt},
        {{}, QStringLiteral("Holding"), QStringLiteral("%1 bars").arg(trade.holdingBars), std::nullopt},
    };
}

} // namespace Corvak::StraddleTexts
