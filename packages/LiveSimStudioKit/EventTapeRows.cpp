/*
 * Turns simulation events into the texts of the event tape: a short tag with a tint, a table of
 * details, and the count line. eventDetails maps the event's kind to a table kind and lets the
 * matching row function fill a Table, whose rows are then handed over to the result. The kind
 * decides which payload is read, and each payload is tested first because it may be absent. The
 * row functions append in display order, so the order of their calls is the order on screen.
 */
#include "LiveSimStudioKit/EventTapeRows.h"

#include "LiveSimStudioKit/CandlestickChartModel.h"
#include "LiveSimStudioKit/PresetMetricsTexts.h"
#include "LiveSimStudioKit/StudioFormatters.h"
#include "platform/Coding/NumberText.h"

#include <cctype>

namespace LiveSimStudioKit {

namespace {

using LiveSimKit::SimEventKind;

// Several event kinds share one layout, so eventDetails switches over these few tables rather than
// over each kind.
enum class DetailTable { snapshot, signal, order, fill, position, metrics, message };

DetailTable detailTable(SimEventKind kind) {
    switch (kind) {
    case SimEventKind::snapshot: return DetailTable::snapshot;
    case SimEventKind::signal: return DetailTable::signal;
    case SimEventKind::orderPlaced: return DetailTable::order;
    case SimEventKind::fill: return DetailTable::fill;
    case SimEventKind::positionOpened:
    case SimEventKind::positionUpdated:
    case SimEventKind::positionClosed: return DetailTable::position;
    case SimEventKind::metricsUpdated: return DetailTable::metrics;
    // These kinds are shown by their message text alone; an order cancellation does not use the
    // order table.
    case SimEventKind::orderCancelled:
    case SimEventKind::riskBreach:
    case SimEventKind::annotation: return DetailTable::message;
    }
    // A value outside the enum is treated as a message. The switch has no default case, so the
    // compiler can warn when a new kind is missing.
    return DetailTable::message;
}

std::string optionTypeText(LiveSimKit::OptionType type) { return type == LiveSimKit::OptionType::call ? "CALL" : "PUT"; }

// Collects the rows of one event and formats values with the context's locale and clock. It holds
// the context by reference, so it must not outlive the caller's context; eventDetails uses it only
// within its own call.
struct Table {
    const TapeTextContext& context;
    std::vector<DetailRow> rows;

    void add(std::string label, std::string value, std::optional<MarketTone> tone = {}) {
        rows.push_back({std::move(label), std::move(value), tone});
    }
    // The tone is taken from the unrounded value, not from the formatted text.
    void amount(std::string label, double value) {
        add(std::move(label), formatSignedCurrency(value, context.locale), toneOfAmount(value));
    }
    std::string cents(double value) const { return formatCurrencyCents(value, context.locale); }
    // An unset formatter gives an empty text, since calling an empty std::function would throw.
    std::string time(Clock::Instant instant) const { return context.timeText ? context.timeText(instant) : std::string(); }
};

void signalRows(const SignalKit::TradeSignal& signal, Table& table) {
    table.add("Strategy", capitalizedWord(Coding::toString(signal.strategyType)));
    table.add("Side", signal.side == SignalKit::TradeSide::long_ ? "LONG" : "SHORT");
    table.add("Trigger Price", table.cents(signal.triggerLevel.price));
    table.add("Entry Model", std::string(Coding::toString(signal.entryModel)));
    table.add("Confidence", formatWholePercent(signal.confidence, table.context.locale));
    table.add("State", capitalizedWord(Coding::toString(signal.state)));
    // Targets are numbered from 1 on screen, so index 0 becomes "Target 1", followed by its price
    // and its label in brackets.
    for (std::size_t index = 0; index < signal.targets.size(); ++index) {
        const auto& target = signal.targets[index];
        table.add("Target " + std::to_string(index + 1), table.cents(target.price) + " (" + target.label + ")");
    }
    if (!signal.reasons.empty()) {
        std::string joined;
        for (const auto& reason : signal.reasons) {
            // The separator is added only once some text is there, so two reasons A and B read "A,
            // B" without a leading comma.
            joined += (joined.empty() ? "" : ", ") + reason;
        }
        table.add("Reasons", joined);
    }
}

void orderRows(const LiveSimKit::VirtualOrder& order, Table& table) {
    table.add("Side", order.side == LiveSimKit::VirtualOrderSide::buy ? "BUY" : "SELL");
    table.add("Contracts", std::to_string(order.contracts));
    // An absent optional value gives no row at all, so the number of rows varies between orders.
    if (order.optionType) {
        table.add("Option Type", optionTypeText(*order.optionType));
    }
    if (order.limitPrice) {
        table.add("Limit Price", table.cents(*order.limitPrice));
    }
    // Only the first eight characters of the id are shown. This shortened form is for reading; it
    // does not identify an order for certain.
    table.add("Order ID", order.id.toString().substr(0, 8));
}

void fillRows(const LiveSimKit::VirtualFill& fill, Table& table) {
    table.add("Contracts", std::to_string(fill.contracts));
    if (fill.optionType) {
        table.add("Option Type", optionTypeText(*fill.optionType));
    }
    if (fill.strike) {
        table.add("Strike", Coding::printfText("$%.2f", *fill.strike));
    }
    table.add("Fill Price", table.cents(fill.price));
    table.add("Total Value", table.cents(fill.notional()));
    if (fill.underlyingPrice) {
        table.add("Underlying Price", table.cents(*fill.underlyingPrice));
    }
}

void positionRows(const LiveSimKit::VirtualPosition& position, Table& table) {
    table.add("Contracts", std::to_string(position.contracts));
    table.add("Side", capitalizedWord(Coding::toString(position.side)));
    if (position.optionType) {
        table.add("Option Type", optionTypeText(*position.optionType));
    }
    table.add("Entry Price", table.cents(position.entryPrice));
    table.add("Current Price", table.cents(position.lastPrice));
    // One profit row is shown, chosen by whether the position is open: the running figure before
    // the close, the final one after it.
    if (position.isOpen()) {
        table.amount("Unrealized P&L", position.unrealizedPnL);
    } else {
        table.amount("Realized P&L", position.realizedPnL);
    }
    table.add("Opened At", table.time(position.openedAt));
    // This depends on the close time itself and not on isOpen, because the optional must hold a
    // value before it is read.
    if (position.closedAt) {
        table.add("Closed At", table.time(*position.closedAt));
    }
}

// The two profit figures go through amount and so carry a tone; equity and cash are plain values
// without one.
void metricsRows(const LiveSimKit::SimMetrics& metrics, Table& table) {
    const auto& locale = table.context.locale;
    table.add("Equity", formatCurrencyWhole(metrics.equity, locale));
    table.add("Cash", formatCurrencyWhole(metrics.cash, locale));
    table.amount("Realized P&L", metrics.realizedPnL);
    table.amount("Unrealized P&L", metrics.unrealizedPnL);
    // When there is no win rate to give, a dash takes its place and the row stays, so the table
    // keeps the same shape.
    table.add("Win Rate", winRateFigure(metrics, locale).value_or("\u2014"));
    table.add("Wins / Losses", std::to_string(metrics.wins) + " / " + std::to_string(metrics.losses));
    table.add("Total Trades", std::to_string(metrics.totalTrades));
    table.add("Open Positions", std::to_string(metrics.openPositions));
}

void snapshotRows(const SignalKit::MarketStateSnapshot& snapshot, Table& table) {
    const auto candles = snapshot.candleSeries.candles();
    // Reading the last candle needs a non-empty series. Without candles the price and volume rows
    // are left out, while VWAP, the session and a count of 0 are still shown.
    if (!candles.empty()) {
        const auto& last = candles.back();
        table.add("Open", table.cents(last.open));
        table.add("High", table.cents(last.high));
        table.add("Low", table.cents(last.low));
        table.add("Close", table.cents(last.close));
        table.add("Volume", formatCompactCount(last.volume));
    }
    table.add("VWAP", table.cents(snapshot.vwap));
    table.add("Session", capitalizedWord(Coding::toString(snapshot.sessionState)));
    table.add("Candles", std::to_string(candles.size()));
}

} // namespace

// The tint follows the kind of event alone, not its figures: a closed position has the error tint
// whether it won or lost.
EventKindStyle eventKindStyle(SimEventKind kind) {
    switch (kind) {
    case SimEventKind::snapshot: return {"TICK", TapeTint::info};
    case SimEventKind::signal: return {"SIGNAL", TapeTint::success};
    case SimEventKind::orderPlaced: return {"ORDER", TapeTint::warning};
    case SimEventKind::orderCancelled: return {"CANCEL", TapeTint::warning};
    case SimEventKind::fill: return {"FILL", TapeTint::info};
    case SimEventKind::positionOpened: return {"OPEN", TapeTint::success};
    case SimEventKind::positionUpdated: return {"UPDATE", TapeTint::info};
    case SimEventKind::positionClosed: return {"CLOSE", TapeTint::error};
    case SimEventKind::riskBreach: return {"RISK", TapeTint::error};
    case SimEventKind::annotation: return {"NOTE", TapeTint::secondaryText};
    case SimEventKind::metricsUpdated: return {"METRICS", TapeTint::info};
    }
    // A value outside the enum looks like an annotation, matching detailTable, which also treats
    // it as a message.
    return {"NOTE", TapeTint::secondaryText};
}

// If the payload for the event's kind is absent, its case adds nothing and the result has empty
// rows and no sentence. Only the message case returns the "No additional details" sentence.
EventDetails eventDetails(const LiveSimKit::SimEvent& event, const TapeTextContext& context) {
    Table table{context, {}};
    switch (detailTable(event.kind)) {
    case DetailTable::snapshot:
        if (event.snapshot) {
            snapshotRows(*event.snapshot, table);
        }
        break;
    case DetailTable::signal:
        if (event.signal) {
            signalRows(*event.signal, table);
        }
        break;
    case DetailTable::order:
        if (event.order) {
            orderRows(*event.order, table);
        }
        break;
    case DetailTable::fill:
        if (event.fill) {
            fillRows(*event.fill, table);
        }
        break;
    case DetailTable::position:
        if (event.position) {
            positionRows(*event.position, table);
        }
        break;
    case DetailTable::metrics:
        if (event.metrics) {
            metricsRows(*event.metrics, table);
        }
        break;
    case DetailTable::message:
        // A "preset:" tag names the preset an event speaks for; it is no message to show.
        if (event.message && !event.message->starts_with("preset:")) {
            table.add("Message", *event.message);
        } else {
            return {{}, std::string("No additional details")};
        }
        break;
    }
    // The rows are moved out, which leaves the local table spent; nothing reads it afterwards.
    return {std::move(table.rows), std::nullopt};
}

std::string eventCountText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " event" : " events");
}

// Decides which events count as trading events: snapshots, position updates and metrics updates do
// not, the other kinds do. A value outside the enum also counts, since it falls through to the
// final return.
bool isTradingEvent(LiveSimKit::SimEventKind kind) {
    using LiveSimKit::SimEventKind;
    switch (kind) {
    case SimEventKind::snapshot:
    case SimEventKind::positionUpdated:
    case SimEventKind::metricsUpdated:
        return false;
    case SimEventKind::signal:
    case SimEventKind::orderPlaced:
    case SimEventKind::orderCancelled:
    case SimEventKind::fill:
    case SimEventKind::positionOpened:
    case SimEventKind::positionClosed:
    case SimEventKind::riskBreach:
    case SimEventKind::annotation:
        break;
    }
    return true;
}

// Here shown is the number of rows on the tape, matching the number that pass the filter, and
// total all events. With the trading filter, 200 shown, 350 matching and 900 in total read "Last
// 200 of 350 trading events · 900 in all".
std::string tapeCountText(TapeFilter filter, std::size_t shown, std::int64_t matching, std::int64_t total,
                          const CardGridKit::NumberLocale& locale) {
    const auto count = [&](std::int64_t n) { return locale.number(static_cast<double>(n), 0); };
    // Converted to the signed type of the other counts, so the comparisons below do not mix signed
    // and unsigned values.
    const auto shownCount = static_cast<std::int64_t>(shown);
    // A filter that hides nothing goes unmentioned.
    if (filter == TapeFilter::all || matching >= total) {
        // With 500 shown of 800 the text is "Showing last 500 of 800 events"; once all 800 are
        // shown it is just "800 events".
        if (shownCount >= total) {
            return count(total) + (total == 1 ? " event" : " events");
        }
        return "Showing last " + count(shownCount) + " of " + count(total) + " events";
    }
    const std::string kept = shownCount >= matching
                                 ? count(matching) + (matching == 1 ? " trading event" : " trading events")
                                 : "Last " + count(shownCount) + " of " + count(matching) + " trading events";
    return kept + " · " + count(total) + " in all";
}

// Works on the whole text as one word: the first letter is raised and all others are lowered, so
// "LONG" becomes "Long" and "afterHours" would become "Afterhours". An empty text stays empty.
std::string capitalizedWord(std::string_view raw) {
    std::string word(raw);
    for (std::size_t index = 0; index < word.size(); ++index) {
        // The cast keeps non-ASCII bytes from reaching toupper and tolower as negative values, for
        // which their behaviour is undefined.
        const auto letter = static_cast<unsigned char>(word[index]);
        word[index] = static_cast<char>(index == 0 ? std::toupper(letter) : std::tolower(letter));
    }
    return word;
}

} // namespace LiveSimStudioKit
