// What the mean-reversion views show, worked out without widgets: the texts,
// symbols and colours of signals and zones, the ±100 gauge and its zone strip,
// the indicator cards with their active zone, the figures of the signal card,
// the settings summary, the back-test card's step texts, the option rows (and
// why there are none), the
// symbol search and the zone-order rule of the index editor. Every function is
// pure; views call them and tests check them with tables.
//
// Colours are theme roles: green is success, yellow warning, red error, the
// secondary colour secondary text and the accent the brand accent.
#pragma once

#include "MeanReversionCore/backtest/BacktestConfiguration.h"
#include "MeanReversionCore/index/MeanReversionIndex.h"
#include "MeanReversionCore/suggestions/OptionRecommendation.h"
#include "MeanReversionCore/viewmodels/BacktestResultsValues.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "platform/Clock/Instant.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace Corvak::MeanReversionDisplay {

using MRIResult = MeanReversionCore::MeanReversionIndex::MRIResult;
using Signal = MeanReversionCore::MeanReversionIndex::Signal;
using Zone = MeanReversionCore::MeanReversionIndex::Zone;
using MRIConfiguration = MeanReversionCore::MeanReversionIndex::Configuration;
using PeloxComponents::ColorRole;

struct SignalLook {
    QString text;
    const char* symbol;
    ColorRole color;
};

// "Strong Buy" … "Strong Sell"; buys green with "arrow.up.right", sells red
// with "arrow.down.right", neutral secondary with "minus".
SignalLook signalLook(Signal signal);
// "Green Upper" … "Red Lower".
QString zoneDisplayName(Zone zone);
// Green, yellow or red after the zone's name.
ColorRole zoneColor(Zone zone);

// The signed stretch score: 25 points per ATR from the mean, negative below
// it, clamped to −100…+100.
double gaugeValue(const MRIResult& mri);

// One of the five segments of the zone strip under the gauge.
struct ZoneSegment {
    QString name;
    ColorRole color;
};
// "Red Lower", "Yellow Lower", "Green", "Yellow Upper", "Red Upper".
const std::vector<ZoneSegment>& zoneSegments();
// The segment whose name the zone's text contains ("Green" covers both green zones).
std::optional<std::size_t> markedSegment(Zone zone);

// One zone of an indicator card's scale; bounds are inclusive.
struct IndicatorZone {
    double lower = 0;
    double upper = 0;
    QString name;
    ColorRole color = ColorRole::secondaryText;
};

struct IndicatorCardContent {
    QString title;
    double value = 0;
    double lower = 0;
    double upper = 1;
    std::vector<IndicatorZone> zones;
    // Fraction digits of the value: the figure's own, as every panel shows it.
    int digits = 1;

    // The first zone containing the value: a shared bound belongs to the earlier zone.
    std::optional<IndicatorZone> activeZone() const;
    // The bar's fill, 0…1: the value clamped to the scale.
    double fill() const;
    QString valueText(const QLocale& locale) const;
    // The active zone's name, or "—".
    QString zoneText() const;
    // "<value>, <zone>", or "<value>, no zone".
    QString accessibleValue(const QLocale& locale) const;
};

// RSI, TSI (only with a TSI result) and the signed ATR multiple.
std::vector<IndicatorCardContent> indicatorCards(const MRIResult& mri);

// A reading's figures read one way wherever they stand (pill, card, option
// reason, the signal's basis): the ATR multiple with 2 fraction digits, RSI
// and TSI with 1.
inline constexpr int atrMultipleDigits = 2;
inline constexpr int oscillatorDigits = 1;
QString atrMultipleText(double multiple, const QLocale& locale);
QString oscillatorText(double value, const QLocale& locale);

struct MetricPillContent {
    QString title;
    QString value;
};
// "Price", "Mean" (US dollars), "ATR×" and "RSI" in their figures' forms.
std::vector<MetricPillContent> signalCardPills(const MRIResult& mri, const QLocale& locale);

// Why a reading has its zone and its signal, beside both: the zone from the
// price's distance to its mean in ATRs ("Price 1.34 ATR above its mean,
// inside the green band (up to 1.50 ATR)."), the signal from the zone
// confirmed by RSI and TSI ("Weak Sell: the green band above the mean grades
// a weak sell whatever RSI and TSI read."). The signal named is the one the
// index grades the reading with, so the two never disagree.
QString zoneBasisText(const MRIResult& mri, const MRIConfiguration& config, const QLocale& locale);
QString signalBasisText(const MRIResult& mri, const QLocale& locale);

// A fraction as a percent with exactly `digits` fraction digits: 0.02 → "2.0%".
QString percentText(double fraction, int digits, const QLocale& locale);
// A number with exactly `digits` fraction digits in the locale's style.
QString numberText(double value, int digits, const QLocale& locale);
// US dollars in the user's currency format (US English under the C locale).
QString dollarsText(double value, int digits = 2);

// The value-axis labels of the back-test charts, which carry their unit:
// the equity curve in whole dollars ("$105,000") and the drawdown, whose
// values are percents already (-5 for a 5 % drawdown), as "-5%", with as
// many decimals as the deepest drawdown shown needs to tell its steps apart:
// none from 10 %, one from 1 %, two below (a 0.40 % drawdown's axis reads
// "-0.10%" to "-0.40%"), three below 0.1 %.
QString equityAxisText(double dollars);
QString drawdownAxisText(double percent, double deepestPercent, const QLocale& locale);
int drawdownAxisDigits(double deepestPercent);

// A labelled row of a read-only summary.
struct LabelledValue {
    QString label;
    QString value;
};
struct SettingsSection {
    QString title;
    std::vector<LabelledValue> rows;
};
// The settings sheet: mean and ATR periods, and the risk per trade.
std::vector<SettingsSection> settingsSummary(const MRIConfiguration& mri,
                                             const MeanReversionCore::BacktestConfiguration& backtest,
                                             const QLocale& locale);

// The back-test card's step labels.
QString yearsLabel(int years);
QString stopLossLabel(double atr, const QLocale& locale);
// "Take Profit: Mean" at 0, "Take Profit: <n> ATR" otherwise.
QString takeProfitLabel(double atr, const QLocale& locale);
QString maxHoldingLabel(std::int64_t days);
// One step of a stepper or slider: the value moved by `steps` × `step`,
// kept inside lower…upper and on the step grid from `lower`.
double stepped(double value, int steps, double step, double lower, double upper);

// Why an option was suggested, from the reading it was made for, with the
// reading's figures in their one form: the zone's stretch ("Overbought (1.80
// ATR above mean)", "Near the mean (0.34 ATR above)"), then an RSI and a TSI
// extreme, joined by " | ". The contract's delta stands in the row's own
// figures, so it is not repeated here.
QString optionReasonText(const MRIResult& reading, const QLocale& locale);

// The three lines of an option suggestion.
struct OptionRowTexts {
    QString symbol;
    QString score;
    QString reason;
    QStringList details;
};
OptionRowTexts optionRowTexts(const MeanReversionCore::OptionRecommendation& recommendation, const QLocale& locale);

// What the Options tab says under "Load Recommendations" when a load found
// nothing: why, for `symbol` and the signal the load used; `failure` is the
// failed request's error.
QString noRecommendationsText(MeanReversionCore::NoRecommendationReason reason,
                              MeanReversionCore::MeanReversionIndex::Signal signal, const QString& symbol, const QString& failure, const QLocale& locale);

// The signals tab's "As of" text, in New York time as the market's bars are:
// abbreviated month, day, hour and minute with "ET", without year or seconds
// ("Jun 13, 12:00 PM ET"). A daily bar is stamped at New York midnight and
// stands for its trading day, so its stamp reads as the day alone ("Dec 28").
QString asOfText(Clock::Instant timestamp, const QLocale& locale);

// The symbol search.
const QStringList& popularSymbols();
// Every popular ticker containing the search text (trimmed, upper-cased); all of them for empty text.
QStringList filteredSymbols(const QString& searchText);
// What the free-entry row offers for the search text: nothing for empty text
// or a popular ticker; otherwise the normalized symbol, or the reason it cannot be one.
struct FreeEntry {
    QString symbol;
    // Empty when the symbol can be analysed.
    QString problem;
};
std::optional<FreeEntry> freeEntry(const QString& searchText);

// Zone boundaries must stay in the order green < yellow < red. The configuration
// with one boundary moved, or the message refusing the move.
enum class ZoneBoundary { green, yellow, red };
struct BoundaryEdit {
    std::optional<MRIConfiguration> config;
    QString problem;
};
BoundaryEdit moveZoneBoundary(const MRIConfiguration& config, ZoneBoundary boundary, double value,
                              const QLocale& locale);

// A statistic card's trend: its symbol, colour and spoken word ("good",
// "fair", "weak"), and the card's accessible value "<value>, <word>".
struct TrendLook {
    const char* symbol;
    ColorRole color;
    QString word;
};
TrendLook trendLook(MeanReversionCore::DashboardStat::Trend trend);
QString statAccessibleValue(const MeanReversionCore::DashboardStat& stat);

// The result panels' counts: "<n> zones", "<n> reasons", "<n> months of data".
QString zoneCountText(std::size_t zones);
QString exitReasonCountText(std::size_t reasons);
QString monthCountText(std::size_t months);

// Whether metric row `index` starts a category: the first row and every row
// whose category differs from the one before it.
bool startsCategory(std::span<const MeanReversionCore::MetricRow> rows, std::size_t index);

} // namespace Corvak::MeanReversionDisplay
