/*
 * Turns mean-reversion readings, back-test settings and option recommendations into the texts,
 * colours, symbols and bar positions a view shows. A reading comes in with its zone already set;
 * the zone picks the colour, the strip segment and the wording, while the signal is graded again
 * from the reading where it has to be explained. Most figures pass through one number formatter,
 * so rounding, the dash for a non-finite value and the dropped minus on zero are settled in one
 * place. No state is kept between calls apart from two constant lists built on first use, so the
 * functions can be called in any order.
 */
#include "Corvak/MeanReversion/MeanReversionDisplay.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include "Corvak/Account/AccountFormat.h"
#include "Corvak/TickerLogos/TickerSymbols.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace Corvak::MeanReversionDisplay {

using namespace Symbols::Literals;
using MeanReversionCore::MeanReversionIndex;

// The text is more than a label: signalBasisText opens its sentence with it, so a rewording here
// shows there too. The switch has no default, which lets a compiler warn when an enumerator is
// added without a case; a value outside the enum falls through to the neutral look.
SignalLook signalLook(Signal signal) {
    switch (signal) {
    case Signal::strongBuy: return {QStringLiteral("Strong Buy"), "arrow.up.right"_symbol, ColorRole::success};
    case Signal::buy: return {QStringLiteral("Buy"), "arrow.up.right"_symbol, ColorRole::success};
    case Signal::weakBuy: return {QStringLiteral("Weak Buy"), "arrow.up.right"_symbol, ColorRole::success};
    case Signal::neutral: return {QStringLiteral("Neutral"), "minus"_symbol, ColorRole::secondaryText};
    case Signal::weakSell: return {QStringLiteral("Weak Sell"), "arrow.down.right"_symbol, ColorRole::error};
    case Signal::sell: return {QStringLiteral("Sell"), "arrow.down.right"_symbol, ColorRole::error};
    case Signal::strongSell: return {QStringLiteral("Strong Sell"), "arrow.down.right"_symbol, ColorRole::error};
    }
    return {QStringLiteral("Neutral"), "minus"_symbol, ColorRole::secondaryText};
}

// These names are also matched as text: markedSegment looks for a segment's name inside them.
// Renaming a zone here without its segment in zoneSegments would leave the strip with no marked
// segment.
QString zoneDisplayName(Zone zone) {
    switch (zone) {
    case Zone::greenUpper: return QStringLiteral("Green Upper");
    case Zone::greenLower: return QStringLiteral("Green Lower");
    case Zone::yellowUpper: return QStringLiteral("Yellow Upper");
    case Zone::yellowLower: return QStringLiteral("Yellow Lower");
    case Zone::redUpper: return QStringLiteral("Red Upper");
    case Zone::redLower: return QStringLiteral("Red Lower");
    }
    // An empty name contains none of the segment names, so markedSegment answers nullopt for a
    // value outside the enum.
    return {};
}

ColorRole zoneColor(Zone zone) {
    switch (zone) {
    case Zone::greenUpper:
    case Zone::greenLower: return ColorRole::success;
    case Zone::yellowUpper:
    case Zone::yellowLower: return ColorRole::warning;
    case Zone::redUpper:
    case Zone::redLower: return ColorRole::error;
    }
    return ColorRole::secondaryText;
}

// The multiple is read as a distance and the deviation supplies the side. A multiple of 1.34 gives
// 33.5, or -33.5 when the deviation is negative; a multiple of 5 would give 125 and is held at
// 100. A deviation of exactly zero counts as the upper side.
double gaugeValue(const MRIResult& mri) {
    const double stretch = std::min(25.0 * mri.atrMultiple, 100.0);
    const double signedStretch = mri.deviation >= 0 ? stretch : -stretch;
    // The min above caps only the top, so this clamp also bounds the result if the multiple itself
    // arrives negative: -5 gives -125, held at -100.
    return std::clamp(signedStretch, -100.0, 100.0);
}

// The order runs from the lowest stretch to the highest, and markedSegment returns positions in
// it, so reordering the entries moves the mark. The list is built once and the reference stays
// valid for the rest of the program.
const std::vector<ZoneSegment>& zoneSegments() {
    static const std::vector<ZoneSegment> segments{
        {QStringLiteral("Red Lower"), ColorRole::error},     {QStringLiteral("Yellow Lower"), ColorRole::warning},
        {QStringLiteral("Green"), ColorRole::success},       {QStringLiteral("Yellow Upper"), ColorRole::warning},
        {QStringLiteral("Red Upper"), ColorRole::error}};
    return segments;
}

// Works by substring, which lets one middle segment serve two zones: "Green Upper" and "Green
// Lower" both contain "Green" and give 2, while "Yellow Upper" gives 3 because "Yellow Lower" is
// not part of it. The first match wins, so a segment named just "Red" would capture both red
// zones.
std::optional<std::size_t> markedSegment(Zone zone) {
    const QString name = zoneDisplayName(zone);
    const auto& segments = zoneSegments();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (name.contains(segments[i].name)) {
            return i;
        }
    }
    return std::nullopt;
}

// Walks the zones in their stored order, so they must be listed from low to high for a shared
// bound to go to the lower one: an RSI of exactly 30 is "Oversold", not "Neutral". A value off the
// scale, such as a TSI of 60 on -50 to 50, has no zone, and neither has NaN, since its comparisons
// are false.
std::optional<IndicatorZone> IndicatorCardContent::activeZone() const {
    for (const auto& zone : zones) {
        if (zone.lower <= value && value <= zone.upper) {
            return zone;
        }
    }
    return std::nullopt;
}

double IndicatorCardContent::fill() const {
    // Guards the division below against an empty or reversed scale. Writing the test as a negated
    // "greater than" also catches NaN bounds, and a non-finite value leaves the bar empty.
    if (!(upper > lower) || !std::isfinite(value)) {
        return 0;
    }
    // On the ATR scale of -4 to 4 a value of -1.5 fills (-1.5 + 4) / 8 = 0.3125 of the bar. Values
    // past either end fill it to 0 or 1, even where activeZone finds no zone.
    return (std::min(std::max(value, lower), upper) - lower) / (upper - lower);
}

QString IndicatorCardContent::valueText(const QLocale& locale) const { return numberText(value, digits, locale); }

QString IndicatorCardContent::zoneText() const {
    const auto zone = activeZone();
    return zone ? zone->name : QStringLiteral("—");
}

// Spells out "no zone" where zoneText shows a dash, because this text is meant to be read aloud.
QString IndicatorCardContent::accessibleValue(const QLocale& locale) const {
    const auto zone = activeZone();
    return valueText(locale) + QStringLiteral(", ") + (zone ? zone->name : QStringLiteral("no zone"));
}

// Each card carries its own scale and zones, so the card's methods need nothing else from the
// reading. Neighbouring zones share their bounds and together span the scale, which leaves no gap
// for a value within it.
std::vector<IndicatorCardContent> indicatorCards(const MRIResult& mri) {
    const auto oversold = QStringLiteral("Oversold");
    const auto neutral = QStringLiteral("Neutral");
    const auto overbought = QStringLiteral("Overbought");
    std::vector<IndicatorCardContent> cards;
    cards.push_back({QStringLiteral("RSI"),
                     mri.rsi,
                     0,
                     100,
                     {{0, 30, oversold, ColorRole::success},
                      {30, 70, neutral, ColorRole::secondaryText},
                      {70, 100, overbought, ColorRole::error}},
                     oscillatorDigits});
    // The TSI is optional in a reading. Without it the card is left out rather than shown at zero,
    // so callers must not count on a fixed number of cards or on a card's position.
    if (mri.tsi) {
        cards.push_back({QStringLiteral("TSI"),
                         mri.tsi->tsi,
                         -50,
                         50,
                         {{-50, -25, oversold, ColorRole::success},
                          {-25, 25, neutral, ColorRole::secondaryText},
                          {25, 50, overbought, ColorRole::error}},
                         oscillatorDigits});
    }
    // The side of the mean is put back as a sign here, because the zones below run from -4 to 4. A
    // multiple of 1.8 with a negative deviation becomes -1.8 and lands in "Low".
    cards.push_back({QStringLiteral("ATR Multiple"),
                     mri.deviation >= 0 ? mri.atrMultiple : -mri.atrMultiple,
                     -4,
                     4,
                     {{-4, -3, QStringLiteral("Extreme Low"), ColorRole::error},
                      {-3, -1.5, QStringLiteral("Low"), ColorRole::warning},
                      {-1.5, 1.5, QStringLiteral("Normal"), ColorRole::success},
                      {1.5, 3, QStringLiteral("High"), ColorRole::warning},
                      {3, 4, QStringLiteral("Extreme High"), ColorRole::error}},
                     atrMultipleDigits});
    return cards;
}

QString atrMultipleText(double multiple, const QLocale& locale) { return numberText(multiple, atrMultipleDigits, locale); }

QString oscillatorText(double value, const QLocale& locale) { return numberText(value, oscillatorDigits, locale); }

// The multiple appears here as the reading holds it, without the sign that the indicator card
// adds. The dollar texts take no locale argument, unlike the two figures after them.
std::vector<MetricPillContent> signalCardPills(const MRIResult& mri, const QLocale& locale) {
    return {{QStringLiteral("Price"), dollarsText(mri.close)},
            {QStringLiteral("Mean"), dollarsText(mri.mean)},
            {QStringLiteral("ATR×"), atrMultipleText(mri.atrMultiple, locale)},
            {QStringLiteral("RSI"), oscillatorText(mri.rsi, locale)}};
}

namespace {

// The grading thresholds the index applies by default, which the readings use.
constexpr double rsiOversold = 30;
constexpr double rsiOverbought = 70;
constexpr double tsiOversold = -25;
constexpr double tsiOverbought = 25;

bool isUpper(Zone zone) {
    return zone == Zone::greenUpper || zone == Zone::yellowUpper || zone == Zone::redUpper;
}

} // namespace

// Builds the sentence in two parts: the distance to the mean, then the band with its limits from
// the given configuration. That must be the configuration the reading was made with, or the quoted
// limits will not fit the zone.
QString zoneBasisText(const MRIResult& mri, const MRIConfiguration& config, const QLocale& locale) {
    const auto atr = [&](double v) { return atrMultipleText(v, locale); };
    const QString side = isUpper(mri.zone) ? QStringLiteral("above") : QStringLiteral("below");
    // At a distance of exactly zero, "above" or "below" would mean nothing, so the sentence says
    // the price is at its mean. The band that follows still comes from the zone.
    const QString distance = mri.deviation == 0 || mri.atrMultiple == 0
                                 ? QStringLiteral("Price at its mean")
                                 : QStringLiteral("Price %1 ATR %2 its mean").arg(atr(mri.atrMultiple), side);
    switch (mri.zone) {
    case Zone::greenUpper:
    case Zone::greenLower:
        return QStringLiteral("%1, inside the green band (up to %2 ATR).").arg(distance, atr(config.greenZoneATR));
    case Zone::yellowUpper:
    case Zone::yellowLower:
        return QStringLiteral("%1, in the yellow band (%2 to %3 ATR).")
            .arg(distance, atr(config.greenZoneATR), atr(config.yellowZoneATR));
    case Zone::redUpper:
    case Zone::redLower:
        return QStringLiteral("%1, in the red band (beyond %2 ATR).").arg(distance, atr(config.yellowZoneATR));
    }
    return distance + QLatin1Char('.');
}

// Explains the grade in one of two ways. If the signal reached the stronger grade of its zone, the
// text names the extremes that confirmed it; otherwise it says what that grade needs and what RSI
// and TSI read. The green zones skip both, since the oscillators play no part in their wording.
QString signalBasisText(const MRIResult& mri, const QLocale& locale) {
    // Grades with the same constants that the comparisons and texts below use, so the bounds
    // quoted are the bounds applied.
    const Signal signal = MeanReversionIndex::signal(mri, rsiOversold, rsiOverbought, tsiOversold, tsiOverbought);
    const QString name = signalLook(signal).text;
    const QString rsi = oscillatorText(mri.rsi, locale);
    // A missing TSI is shown as zero with a note, matching the 0.0 that the comparisons below put
    // in its place. Zero lies between -25 and 25, so a missing TSI counts as neither high nor low.
    const QString tsi = mri.tsi ? oscillatorText(mri.tsi->tsi, locale)
                                : numberText(0, oscillatorDigits, locale) + QStringLiteral(" (none yet)");
    const auto number = [&](double v) { return locale.toString(v, 'f', 0); };
    const QString readings = QStringLiteral("RSI reads %1, TSI %2.").arg(rsi, tsi);
    // The comparisons are strict: an RSI of exactly 70 is not high, and one of exactly 30 is not
    // low.
    const bool rsiHigh = mri.rsi > rsiOverbought;
    const bool tsiHigh = (mri.tsi ? mri.tsi->tsi : 0.0) > tsiOverbought;
    const bool rsiLow = mri.rsi < rsiOversold;
    const bool tsiLow = (mri.tsi ? mri.tsi->tsi : 0.0) < tsiOversold;
    // What confirmed a grade above the zone's least: the extremes that hold.
    const auto confirmed = [&](bool rsiHolds, bool tsiHolds, const QString& rsiWord, double rsiBound,
                               const QString& tsiWord, double tsiBound) {
        // Only the conditions that hold are named. In the upper yellow zone with RSI 74.2 and TSI
        // 18 a Sell reads "Sell: RSI 74.2 is over 70."; with TSI 31 as well, "and TSI 31.0 is over
        // 25" is added before the full stop.
        QStringList parts;
        if (rsiHolds)
            parts << QStringLiteral("RSI %1 is %2 %3").arg(rsi, rsiWord, number(rsiBound));
        if (tsiHolds)
            parts << QStringLiteral("TSI %1 is %2 %3").arg(tsi, tsiWord, number(tsiBound));
        return parts.join(QStringLiteral(" and ")) + QLatin1Char('.');
    };
    const QString over = QStringLiteral("over");
    const QString under = QStringLiteral("under");
    switch (mri.zone) {
    case Zone::greenUpper:
        return QStringLiteral("%1: near the mean on its upper side, whatever RSI and TSI read.").arg(name);
    case Zone::greenLower:
        return QStringLiteral("%1: near the mean on its lower side, whatever RSI and TSI read.").arg(name);
    case Zone::yellowUpper:
        if (signal == Signal::sell)
            return name + QStringLiteral(": ") + confirmed(rsiHigh, tsiHigh, over, rsiOverbought, over, tsiOverbought);
        // In the yellow zones either oscillator is enough for the stronger grade, hence "or"; the
        // red zones below ask for both, hence "and". These words must follow the rule by which the
        // index grades.
        return QStringLiteral("%1: a Sell needs RSI over %2 or TSI over %3; %4")
            .arg(name, number(rsiOverbought), number(tsiOverbought), readings);
    case Zone::yellowLower:
        if (signal == Signal::buy)
            return name + QStringLiteral(": ") + confirmed(rsiLow, tsiLow, under, rsiOversold, under, tsiOversold);
        return QStringLiteral("%1: a Buy needs RSI under %2 or TSI under %3; %4")
            .arg(name, number(rsiOversold), number(tsiOversold), readings);
    case Zone::redUpper:
        if (signal == Signal::strongSell)
            return name + QStringLiteral(": ") + confirmed(rsiHigh, tsiHigh, over, rsiOverbought, over, tsiOverbought);
        return QStringLiteral("%1: a Strong Sell needs RSI over %2 and TSI over %3; %4")
            .arg(name, number(rsiOverbought), number(tsiOverbought), readings);
    case Zone::redLower:
        if (signal == Signal::strongBuy)
            return name + QStringLiteral(": ") + confirmed(rsiLow, tsiLow, under, rsiOversold, under, tsiOversold);
        return QStringLiteral("%1: a Strong Buy needs RSI under %2 and TSI under %3; %4")
            .arg(name, number(rsiOversold), number(tsiOversold), readings);
    }
    return name + QLatin1Char('.');
}

// The zone part comes first, and RSI and TSI add a part only at an extreme. An upper yellow
// reading with multiple 1.8, RSI 74.2 and TSI 10 gives "Overbought (1.80 ATR above mean) | RSI
// overbought (74.2)".
QString optionReasonText(const MRIResult& reading, const QLocale& locale) {
    const QString multiple = atrMultipleText(reading.atrMultiple, locale);
    QStringList parts;
    switch (reading.zone) {
    case Zone::yellowUpper: parts << QStringLiteral("Overbought (%1 ATR above mean)").arg(multiple); break;
    case Zone::redUpper: parts << QStringLiteral("Extremely overbought (%1 ATR above mean)").arg(multiple); break;
    case Zone::yellowLower: parts << QStringLiteral("Oversold (%1 ATR below mean)").arg(multiple); break;
    case Zone::redLower: parts << QStringLiteral("Extremely oversold (%1 ATR below mean)").arg(multiple); break;
    case Zone::greenUpper: parts << QStringLiteral("Near the mean (%1 ATR above)").arg(multiple); break;
    case Zone::greenLower: parts << QStringLiteral("Near the mean (%1 ATR below)").arg(multiple); break;
    }
    if (reading.rsi < rsiOversold) {
        parts << QStringLiteral("RSI oversold (%1)").arg(oscillatorText(reading.rsi, locale));
    } else if (reading.rsi > rsiOverbought) {
        parts << QStringLiteral("RSI overbought (%1)").arg(oscillatorText(reading.rsi, locale));
    }
    // Unlike signalBasisText, a missing TSI is passed over here without a word, as a reading
    // between the bounds would be.
    if (reading.tsi) {
        const double tsi = reading.tsi->tsi;
        if (tsi < tsiOversold) {
            parts << QStringLiteral("TSI oversold (%1)").arg(oscillatorText(tsi, locale));
        } else if (tsi > tsiOverbought) {
            parts << QStringLiteral("TSI overbought (%1)").arg(oscillatorText(tsi, locale));
        }
    }
    return parts.join(QStringLiteral(" | "));
}

// The shared formatter for plain figures. It formats first and then reads the text back, because
// only the rounded text shows whether the value became zero: -0.04 with one digit gives "-0.0",
// which parses as 0 and is written again as "0.0", while -0.06 stays "-0.1".
QString numberText(double value, int digits, const QLocale& locale) {
    if (!std::isfinite(value)) {
        return QStringLiteral("—");
    }
    QString text = locale.toString(value, 'f', digits);
    // A value that rounds to zero reads without a minus sign.
    if (locale.toDouble(text) == 0) {
        text = locale.toString(0.0, 'f', digits);
    }
    return text;
}

// Takes a fraction, not a percent; a caller that holds percents has to divide by 100 first, as
// drawdownAxisText does.
QString percentText(double fraction, int digits, const QLocale& locale) {
    if (!std::isfinite(fraction)) {
        return QStringLiteral("—");
    }
    return PeloxDesignSystem::DisplayFormat::percent(fraction, locale, digits);
}

// The digits only choose between two formats: 0 gives whole dollars, and any other number gives
// the ordinary currency text rather than that many decimals.
QString dollarsText(double value, int digits) {
    if (!std::isfinite(value)) {
        return QStringLiteral("—");
    }
    return digits == 0 ? AccountFormat::wholeDollarsText(value) : AccountFormat::currencyText(value);
}

QString equityAxisText(double dollars) {
    return dollarsText(dollars, 0);
}

// Works on the size of the drawdown, so the sign does not matter: -12 gives 0 digits, -4.2 gives
// 1, -0.4 gives 2 and -0.05 gives 3. Zero and non-finite input also give 0, since they offer no
// range to tell steps apart in.
int drawdownAxisDigits(double deepestPercent) {
    const double deepest = std::fabs(deepestPercent);
    if (!std::isfinite(deepest) || deepest == 0 || deepest >= 10) {
        return 0;
    }
    if (deepest >= 1) {
        return 1;
    }
    return deepest >= 0.1 ? 2 : 3;
}

// The digits depend on the deepest drawdown, not on the label's own value, so all labels of an
// axis agree as long as the caller passes the same deepest value for each.
QString drawdownAxisText(double percent, double deepestPercent, const QLocale& locale) {
    return percentText(percent / 100, drawdownAxisDigits(deepestPercent), locale);
}

std::vector<SettingsSection> settingsSummary(const MRIConfiguration& mri,
                                             const MeanReversionCore::BacktestConfiguration& backtest,
                                             const QLocale& locale) {
    return {{QStringLiteral("MRI Configuration"),
             {{QStringLiteral("Mean Period"), QString::number(mri.meanPeriod)},
              {QStringLiteral("ATR Period"), QString::number(mri.atrPeriod)}}},
            {QStringLiteral("Backtest Configuration"),
             {{QStringLiteral("Risk per Trade"), percentText(backtest.riskPerTrade, 1, locale)}}}};
}

QString yearsLabel(int years) { return QStringLiteral("Years of Data: %1").arg(years); }

QString stopLossLabel(double atr, const QLocale& locale) {
    return QStringLiteral("Stop Loss: %1 ATR").arg(numberText(atr, 1, locale));
}

QString takeProfitLabel(double atr, const QLocale& locale) {
    // Zero stands for a target at the mean rather than a distance of no ATRs, so it must be
    // exactly zero; 0.04 would read "0.0 ATR".
    if (atr == 0) {
        return QStringLiteral("Take Profit: Mean");
    }
    return QStringLiteral("Take Profit: %1 ATR").arg(numberText(atr, 1, locale));
}

QString maxHoldingLabel(std::int64_t days) {
    return (days == 1 ? QStringLiteral("Max Holding: %1 day") : QStringLiteral("Max Holding: %1 days")).arg(days);
}

// Snaps the value to the nearest grid position before moving it. With lower 0.5, upper 5 and step
// 0.5, one step up from 1.6 goes 2.2, rounded to 2, plus 1, giving 0.5 + 3 × 0.5 = 2.0. The step
// must be positive and upper must not be below lower, because the clamp needs an ordered range.
double stepped(double value, int steps, double step, double lower, double upper) {
    const double index = std::round((value - lower) / step) + steps;
    // The small addition makes up for floating-point error: 0.3 / 0.1 comes out just under 3 and
    // would otherwise lose its last step. If upper is off the grid, the highest result is the last
    // grid point below it: 0 to 1 by 0.3 ends at 0.9.
    const double maxIndex = std::floor((upper - lower) / step + 1e-9);
    return lower + std::clamp(index, 0.0, maxIndex) * step;
}

// The strike, delta and mid price are written with asprintf, which uses a decimal point whatever
// the locale, while the other parts follow the locale where they take one. The mid is the plain
// average of bid and ask: 2.10 and 2.30 give "Mid: $2.20".
OptionRowTexts optionRowTexts(const MeanReversionCore::OptionRecommendation& recommendation, const QLocale& locale) {
    const double mid = (recommendation.bidPrice + recommendation.askPrice) * 0.5;
    // The contract as every screen names one: "SPY $540 Call · Jun 20, 2025".
    return {PeloxDesignSystem::DisplayFormat::optionSymbol(QString::fromStdString(recommendation.symbol), locale),
            QStringLiteral("Score %1").arg(locale.toString(recommendation.score, 'f', 0)),
            optionReasonText(recommendation.reading, locale),
            {QString::asprintf("Strike: $%.0f", recommendation.strikePrice),
             QStringLiteral("DTE: %1").arg(recommendation.daysToExpiration),
             QString::asprintf("Δ: %.2f", recommendation.delta), QString::asprintf("Mid: $%.2f", mid)}};
}

QString noRecommendationsText(MeanReversionCore::NoRecommendationReason reason, MeanReversionIndex::Signal signal,
                              const QString& symbol, const QString& failure, const QLocale& locale) {
    using Reason = MeanReversionCore::NoRecommendationReason;
    switch (reason) {
    case Reason::noReading:
        return QStringLiteral("No recommendations: %1 has no index reading yet. They follow its signal once its "
                              "daily history has loaded.")
            .arg(symbol);
    case Reason::neutralSignal:
        return QStringLiteral("No recommendations: the signal of %1 is neutral, so neither calls nor puts are "
                              "suggested.")
            .arg(symbol);
    case Reason::chainFailed:
        // Both values go in through a single arg call, so a marker such as "%2" inside the symbol
        // or the error text is left as it stands instead of being replaced.
        return QStringLiteral("No recommendations: the option chain of %1 could not be loaded: %2").arg(symbol, failure);
    case Reason::noneQualify:
        // The day and delta limits are literals of this sentence, not values taken from the
        // search, so they have to be changed together with the search's own limits. A signal that
        // is not a sell is worded as a call.
        return QStringLiteral("No recommendations: no %1 of %2 has %3 to %4 days to expiry and a delta from %5 to %6.")
            .arg(MeanReversionIndex::isSell(signal) ? QStringLiteral("put") : QStringLiteral("call"), symbol,
                 locale.toString(7), locale.toString(45), locale.toString(0.3, 'f', 2), locale.toString(0.5, 'f', 2));
    }
    return {};
}

// The midnight test has to be made in the market's zone. A winter daily bar is stamped 05:00 UTC,
// which is 00:00 in New York, so testing it in UTC would show a time instead of the day alone.
QString asOfText(Clock::Instant timestamp, const QLocale& locale) {
    namespace Shown = PeloxDesignSystem::DisplayFormat;
    const auto zone = Shown::marketZone();
    const auto inMarket = QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(timestamp), zone);
    if (inMarket.time() == QTime(0, 0))
        return Shown::dayMonth(inMarket.date(), locale);
    return Shown::shortDateTime(timestamp, zone, locale) + QStringLiteral(" ET");
}

// The symbols must stay upper case, because filteredSymbols and freeEntry compare them
// case-sensitively with normalized input. Their order here is the order in which matches are
// listed.
const QStringList& popularSymbols() {
    static const QStringList symbols{"SPY",  "QQQ",  "IWM", "DIA", "AAPL", "MSFT", "NVDA", "TSLA",
                                     "AMZN", "META", "GOOG", "NFLX", "AMD", "SOFI", "PLTR", "COIN"};
    return symbols;
}

QStringList filteredSymbols(const QString& searchText) {
    const QString needle = TickerSymbols::normalize(searchText);
    if (needle.isEmpty()) {
        return popularSymbols();
    }
    QStringList matches;
    for (const auto& symbol : popularSymbols()) {
        // Matches anywhere in the ticker, not just at its start: "am" is normalized to "AM" and
        // finds AMZN and AMD.
        if (symbol.contains(needle)) {
            matches << symbol;
        }
    }
    return matches;
}

std::optional<FreeEntry> freeEntry(const QString& searchText) {
    const QString symbol = TickerSymbols::normalize(searchText);
    // This contains asks for a whole list entry, unlike the substring test in filteredSymbols.
    // "SPY" is left out because the list already offers it, while "SP" goes on to the ticker
    // check.
    if (symbol.isEmpty() || popularSymbols().contains(symbol)) {
        return std::nullopt;
    }
    if (!TickerSymbols::isPlainTicker(symbol)) {
        return FreeEntry{symbol, QStringLiteral("“%1” is not a ticker symbol: use letters and digits, with . - or / "
                                                "between them.")
                                     .arg(symbol)};
    }
    return FreeEntry{symbol, {}};
}

// Tries the move on a copy, so a refused edit leaves the caller's configuration untouched. The
// result holds either a configuration with an empty problem, or no configuration and a message.
BoundaryEdit moveZoneBoundary(const MRIConfiguration& config, ZoneBoundary boundary, double value,
                              const QLocale& locale) {
    MRIConfiguration edited = config;
    switch (boundary) {
    case ZoneBoundary::green: edited.greenZoneATR = value; break;
    case ZoneBoundary::yellow: edited.yellowZoneATR = value; break;
    case ZoneBoundary::red: edited.redZoneATR = value; break;
    }
    const auto atr = [&](double v) { return numberText(v, 1, locale) + QStringLiteral(" ATR"); };
    // Equal boundaries are refused too: with green at 1.5, moving yellow to 1.5 fails and the
    // message quotes 1.5 ATR. The negated comparison also refuses NaN, which a plain "greater or
    // equal" test would let through.
    if (!(edited.greenZoneATR < edited.yellowZoneATR)) {
        return {std::nullopt, boundary == ZoneBoundary::green
                                  ? QStringLiteral("The green boundary must stay below the yellow one (%1).")
                                        .arg(atr(edited.yellowZoneATR))
                                  : QStringLiteral("The yellow boundary must stay above the green one (%1).")
                                        .arg(atr(edited.greenZoneATR))};
    }
    // The yellow boundary has a neighbour on each side, so both checks have a message for it, and
    // each message quotes the neighbour that stands in the way.
    if (!(edited.yellowZoneATR < edited.redZoneATR)) {
        return {std::nullopt, boundary == ZoneBoundary::red
                                  ? QStringLiteral("The red boundary must stay above the yellow one (%1).")
                                        .arg(atr(edited.yellowZoneATR))
                                  : QStringLiteral("The yellow boundary must stay below the red one (%1).")
                                        .arg(atr(edited.redZoneATR))};
    }
    return {edited, {}};
}

TrendLook trendLook(MeanReversionCore::DashboardStat::Trend trend) {
    using Trend = MeanReversionCore::DashboardStat::Trend;
    switch (trend) {
    case Trend::positive: return {"arrow.up.circle.fill"_symbol, ColorRole::success, QStringLiteral("good")};
    case Trend::neutral: return {"minus.circle.fill"_symbol, ColorRole::secondaryText, QStringLiteral("fair")};
    case Trend::negative: return {"arrow.down.circle.fill"_symbol, ColorRole::error, QStringLiteral("weak")};
    }
    // A value outside the enum gets the neutral look, so statAccessibleValue still has a word to
    // append.
    return {"minus.circle.fill"_symbol, ColorRole::secondaryText, QStringLiteral("fair")};
}

QString statAccessibleValue(const MeanReversionCore::DashboardStat& stat) {
    return QString::fromStdString(stat.value) + QStringLiteral(", ") + trendLook(stat.trend).word;
}

QString zoneCountText(std::size_t zones) { return QStringLiteral("%1 zones").arg(zones); }
QString exitReasonCountText(std::size_t reasons) { return QStringLiteral("%1 reasons").arg(reasons); }
QString monthCountText(std::size_t months) { return QStringLiteral("%1 months of data").arg(months); }

// The tests run in an order that keeps the access in bounds: index 0 is answered before index - 1
// could wrap around, and an index past the end gives false. Only neighbours are compared, so rows
// must be grouped beforehand: categories A, A, B, A start at 0, 2 and 3, showing A twice. Index 0
// gives true even for an empty span.
bool startsCategory(std::span<const MeanReversionCore::MetricRow> rows, std::size_t index) {
    return index == 0 || (index < rows.size() && rows[index].category != rows[index - 1].category);
}

} // namespace Corvak::MeanReversionDisplay
