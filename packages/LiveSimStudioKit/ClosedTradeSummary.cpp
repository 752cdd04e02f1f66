/*
 * Derives the money figures and labels of one virtual trade and lays them out as clipboard text or
 * as detail rows. Both layouts start from ClosedTradeSummary::of, so the symbol, return and cost
 * labels agree between them. Dates pass through the formatters in the context, which may be unset.
 * A position without a close time is accepted too and is written out as still open or without its
 * closing rows.
 */
#include "LiveSimStudioKit/ClosedTradeSummary.h"

#include "LiveSimStudioKit/CandlestickChartModel.h"
#include "LiveSimStudioKit/StudioFormatters.h"
#include "platform/Coding/NumberText.h"

#include <cmath>

namespace LiveSimStudioKit {

namespace {

bool isLong(const LiveSimKit::VirtualPosition& position) { return position.side == LiveSimKit::PositionSide::long_; }

std::string optionTypeText(const LiveSimKit::VirtualPosition& position) {
    if (!position.optionType) {
        return "N/A";
    }
    return *position.optionType == LiveSimKit::OptionType::call ? "CALL" : "PUT";
}

// Calling an empty std::function throws, so an unset formatter yields an empty text and the label
// stays with nothing after it.
std::string dateTime(const TradeTextContext& context, Clock::Instant instant) {
    return context.dateTimeText ? context.dateTimeText(instant) : std::string();
}

} // namespace

// Two option contracts bought at 1.50 and last priced at 2.10 have a multiplier of 100, so
// costBasis is 300 and exitValue 420. A realized profit of 120 then gives a returnFraction of 0.4.
ClosedTradeSummary ClosedTradeSummary::of(const LiveSimKit::VirtualPosition& position) {
    ClosedTradeSummary summary;
    summary.contractMultiplier = position.multiplier();
    const auto contracts = static_cast<double>(position.contracts);
    summary.costBasis = summary.contractMultiplier * position.entryPrice * contracts;
    summary.exitValue = summary.contractMultiplier * position.lastPrice * contracts;
    // Guards the division. When the cost is zero, returnFraction and returnTone keep the defaults
    // from the struct, 0 and neutral.
    if (summary.costBasis != 0) {
        // Dividing by the absolute cost gives the return the sign of the profit or loss, even if
        // the cost were negative.
        summary.returnFraction = position.realizedPnL / std::fabs(summary.costBasis);
        summary.returnTone = toneOfAmount(position.realizedPnL);
    }
    summary.rowSymbol = position.underlyingSymbol.value_or(position.symbol);
    summary.costLabel = isLong(position) ? "Trade Cost" : "Entry Credit";
    summary.exitLabel = isLong(position) ? "Exit Value" : "Exit Cost";
    return summary;
}

// Line order and wording are a format that other programs parse, so new lines or changed labels
// affect them.
std::string tradeDetailsText(const LiveSimKit::VirtualPosition& position, const TradeTextContext& context) {
    const auto summary = ClosedTradeSummary::of(position);
    std::vector<std::string> lines = {
        "Trade",
        "Symbol: " + summary.rowSymbol,
        "OptionType: " + optionTypeText(position),
        "Strike: " + (position.strike ? Coding::printfText("%.2f", *position.strike) : std::string("N/A")),
        std::string("Side: ") + (isLong(position) ? "LONG" : "SHORT"),
        "Contracts: " + std::to_string(position.contracts),
        "Entry: " + Coding::printfText("%.2f", position.entryPrice),
        "Exit: " + Coding::printfText("%.2f", position.lastPrice),
        "PnL: " + Coding::printfText("%+.2f", position.realizedPnL),
        "Return: " + Coding::printfText("%+.2f%%", summary.returnFraction * 100),
        "Opened: " + dateTime(context, position.openedAt),
        "Closed: " + (position.closedAt ? dateTime(context, *position.closedAt) : std::string("Open")),
    };
    // The amounts use the option factor of 100 directly, which fits because this branch runs only
    // with an option type: 1.50 for 2 contracts gives 300.
    if (position.optionType) {
        const auto contracts = static_cast<double>(position.contracts);
        lines.push_back(summary.costLabel + ": " + formatCurrency(position.entryPrice * contracts * 100, context.locale));
        lines.push_back(summary.exitLabel + ": " + formatCurrency(position.lastPrice * contracts * 100, context.locale));
    }
    std::string text;
    for (const auto& line : lines) {
        // An empty text marks the first line, which works because that line is the fixed word
        // "Trade"; the result has no trailing line feed.
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

std::vector<DetailRow> closedTradeDetailRows(const LiveSimKit::VirtualPosition& position,
                                             const TradeTextContext& context) {
    const auto summary = ClosedTradeSummary::of(position);
    const bool option = position.isOption();
    const auto& locale = context.locale;
    std::vector<DetailRow> rows;
    // The third field of a row is its tone; the empty braces leave it unset, and only the Return
    // row sets one.
    rows.push_back({option ? "Entry Premium" : "Entry Price", formatCurrencyCents(position.entryPrice, locale), {}});
    rows.push_back({option ? "Exit Premium" : "Exit Price", formatCurrencyCents(position.lastPrice, locale), {}});
    rows.push_back({"Contracts", std::to_string(position.contracts) + (option ? " contracts" : " shares"), {}});
    rows.push_back({"Side", capitalizedWord(Coding::toString(position.side)), {}});
    if (position.optionType) {
        rows.push_back({"Option Type", optionTypeText(position), {}});
    }
    // Unlike the opening and closing times, the expiration row is left out altogether when its
    // formatter is unset, rather than shown empty.
    if (position.expiration && context.expirationText) {
        rows.push_back({"Expiration", context.expirationText(*position.expiration), {}});
    }
    rows.push_back({summary.costLabel, formatCurrency(summary.costBasis, locale), {}});
    rows.push_back({summary.exitLabel, formatCurrency(summary.exitValue, locale), {}});
    rows.push_back({"Return", formatSignedPercent(2, summary.returnFraction, locale), summary.returnTone});
    rows.push_back({"Opened", dateTime(context, position.openedAt), {}});
    // Both rows need the close time, so a position that lacks one ends with its "Opened" row.
    if (position.closedAt) {
        rows.push_back({"Closed", dateTime(context, *position.closedAt), {}});
        // Converting to a double count of seconds keeps fractions and does not depend on the
        // clock's own tick length.
        const auto seconds = std::chrono::duration<double>(*position.closedAt - position.openedAt).count();
        rows.push_back({"Duration", formatDurationMinutes(seconds), {}});
    }
    return rows;
}

std::string contractKindText(const LiveSimKit::VirtualPosition& position) {
    // Testing the option type first means the "N/A" of optionTypeText cannot come out here.
    if (position.optionType) {
        return optionTypeText(position);
    }
    return isLong(position) ? "LONG" : "SHORT";
}

} // namespace LiveSimStudioKit
