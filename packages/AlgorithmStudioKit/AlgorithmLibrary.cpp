/*
 * Holds the fixed catalogue of algorithm descriptions and hands out copies of it, whole, by id or
 * by category. Each private builder returns one finished definition as plain text data: formulas
 * and pseudocode are strings for display, and nothing here evaluates them. The entry template
 * keeps one constant instance per builder, allAlgorithms() copies those instances into a new
 * vector in a fixed order, and the two lookups work on such a vector. Callers therefore own what
 * they receive and can change it without touching the shared instances. Related algorithms refer
 * to one another by id, so an id must stay the same wherever it is repeated.
 */
#include "AlgorithmStudioKit/AlgorithmLibrary.h"

#include <algorithm>
#include <array>
#include <functional>

namespace AlgorithmStudioKit::AlgorithmLibrary {

namespace {

// Short builders so that every entry reads in the order of its fields.
AlgorithmParameter parameter(std::string id, std::string name, std::string type, std::string description,
                             std::optional<std::string> example = std::nullopt) {
    // The braces fill AlgorithmParameter by position, in the order its fields are declared. Four
    // of the fields are plain strings, so reordering them in the struct would still compile and
    // would put, say, the type where the name belongs. When no example is passed the optional
    // stays disengaged, which differs from an engaged but empty example.
    return {std::move(id), std::move(name), std::move(type), std::move(description), std::move(example)};
}

// Takes the pseudocode as a plain string although the field is optional, so each step built
// through this helper carries an engaged value. A step without pseudocode would have to be built
// another way. The number is passed by hand and not derived from the position in the list, so
// inserting a step in the middle means renumbering those after it.
AlgorithmStep step(std::string id, int number, std::string title, std::string description, std::string pseudocode) {
    // Each string argument is taken by value and then moved, so a literal is turned into a string
    // once and its buffer is handed on instead of being copied. The order of the braces must
    // follow the field order of AlgorithmStep.
    return {std::move(id), number, std::move(title), std::move(description), std::move(pseudocode)};
}

// Configuration fields are written as the settings are documented: the label,
// the path, then the default before the description.
ConfigFieldReference configField(std::string id, std::string fieldName, std::string configPath,
                                 std::string defaultValue, std::string description) {
    // The last two text arguments change places here: the struct stores the description before the
    // default value, while the helper receives them the other way round. With "0.15" and "Weight
    // for order flow component" as the fourth and fifth arguments, defaultValue becomes "0.15" and
    // description the sentence. Both are strings, so the compiler would not notice if the swap
    // were lost. The current value is left disengaged because the catalogue only knows defaults.
    return {std::move(id), std::move(fieldName), std::move(configPath), std::move(description),
            std::move(defaultValue), std::nullopt};
}

// Describes a weighted sum whose penalty weight is negative and is therefore added. With the
// defaults, a spread of 2% against 8% gives 0.75 * 0.45 = 0.3375, a volume of 100 gives about
// 0.743 * 0.15 = 0.111, a delta of 0.45 against a target of 0.525 gives 0.625 * 0.25 = 0.156, and
// a preferred expiry adds 0.10, about 0.705 in total. The steps clamp the raw parts, so the total
// stays between -0.11 (0.04 for a non-preferred expiry, less 0.15) and 0.95.
AlgorithmDefinition optionScoring() {
    // The fields are filled by position: id, name, category, short description, overview, inputs,
    // outputs, equations, steps, configuration fields, related ids, built-in explanation. Inputs
    // and outputs have the same type and stand side by side, so swapping them compiles.
    // Neighbouring literals without a comma join into one string, which is how the long texts are
    // wrapped. The liquidity, flow and delta weights appear both in the equation variables and in
    // the configuration fields, so a changed default must be edited in both. The 0.20 delta
    // tolerance and the 0.4 for a non-preferred expiry have no configuration field.
    return {
        "option-scoring",
        "Option Scoring Algorithm",
        AlgorithmCategory::scoring,
        "Calculates a composite score for each option contract",
        "Scores every candidate contract with a weighted combination of liquidity, order flow, delta fit and DTE "
        "fit. The result lies roughly between 0 and 1, and contracts with extreme deltas draw a penalty.",
        {parameter("contract", "Contract", "OptionContractCandidate", "The option contract to score"),
         parameter("side", "Side", "PutCallSide", "Put or Call"),
         parameter("risk", "Risk Profile", "RiskProfile", "Safe or Aggressive"),
         parameter("dtes", "Preferred DTEs", "Set<Int>", "Set of preferred days to expiration")},
        {parameter("score", "Score", "Double", "Composite score (higher is better)", "0.72"),
         parameter("breakdown", "Breakdown", "ScoreBreakdown", "Individual component scores")},
        {{"total-score", "Total Score", "S = Liq + Flow + Delta + DTE + Penalty",
          "The total score is the sum of all weighted component scores plus any penalties",
          {{"s", "S", "Total score"},
           {"liq", "Liq", "Liquidity component"},
           {"flow", "Flow", "Order flow component"},
           {"delta", "Delta", "Delta fit component"},
           {"dte", "DTE", "DTE fit component"},
           {"penalty", "Penalty", "Extreme delta penalty"}}},
         {"liquidity-score", "Liquidity Score", "Liq = (1 - spread/maxSpread) * wLiq",
          "Tighter spreads (closer to 0) get higher scores. Normalized against the maximum allowed spread.",
          {{"spread", "spread", "Bid-ask spread as percentage"},
           {"maxSpread", "maxSpread", "Maximum allowed spread (from config)"},
           {"wLiq", "wLiq", "Liquidity weight (default 0.45)"}}},
         {"flow-score", "Flow Score", "Flow = (log(1 + volume) / log(500)) * wFlow",
          "Volume is log-scaled to reduce the impact of outliers. Higher volume indicates more interest.",
          {{"volume", "volume", "Trading volume"}, {"wFlow", "wFlow", "Flow weight (default 0.15)"}}},
         {"delta-fit-score", "Delta Fit Score", "Delta = (1 - |delta - target| / 0.20) * wDelta",
          "Measures how close the contract's delta is to the target for the risk profile.",
          {{"delta", "delta", "Contract's delta value"},
           {"target", "target", "Target delta for risk profile"},
           {"wDelta", "wDelta", "Delta fit weight (default 0.25)"}}}},
        {step("1", 1, "Calculate Liquidity Score",
              "Normalize the spread percentage against the maximum allowed spread, then apply the liquidity weight.",
              "liquidityRaw = clamp(1.0 - (spread / maxSpread), 0, 1)\nliquidityScore = liquidityRaw * weights.liquidity"),
         step("2", 2, "Calculate Flow Score",
              "Apply logarithmic scaling to the volume to reduce outlier impact, then apply the flow weight.",
              "flowRaw = log1p(volume) / log(500)\nflowScore = clamp(flowRaw, 0, 1) * weights.flow"),
         step("3", 3, "Calculate Delta Fit Score",
              "Measure how close the contract's delta is to the target delta for the current risk profile.",
              "target = config.deltaTargets.targetAbsDelta(for: riskProfile)\n"
              "deltaFitRaw = 1.0 - clamp(|delta - target| / 0.20, 0, 1)\ndeltaFitScore = deltaFitRaw * weights.deltaFit"),
         step("4", 4, "Calculate DTE Fit Score",
              "Give a bonus if the contract's DTE matches one of the preferred DTEs for today.",
              "dteFitRaw = preferredDTEs.contains(dte) ? 1.0 : 0.4\ndteFitScore = dteFitRaw * weights.dteFit"),
         step("5", 5, "Apply Extreme Delta Penalty",
              "Penalize contracts with delta values that are too extreme (very deep ITM or far OTM).",
              "extremePenalty = (|delta| < 0.15 || |delta| > 0.85) ? weights.extremeDeltaPenalty : 0"),
         step("6", 6, "Sum Components", "Add all component scores together to get the final score.",
              "total = liquidityScore + flowScore + deltaFitScore + dteFitScore + extremePenalty")},
        {configField("maxSpread", "Max Spread %", "config.maxSpreadPct", "8%", "Maximum allowed bid-ask spread percentage"),
         configField("wLiquidity", "Liquidity Weight", "config.weights.liquidity", "0.45", "Weight for liquidity component"),
         configField("wFlow", "Flow Weight", "config.weights.flow", "0.15", "Weight for order flow component"),
         configField("wDelta", "Delta Fit Weight", "config.weights.deltaFit", "0.25", "Weight for delta fit component"),
         configField("wDTE", "DTE Fit Weight", "config.weights.dteFit", "0.10", "Weight for DTE fit component"),
         configField("extremePenalty", "Extreme Delta Penalty", "config.weights.extremeDeltaPenalty", "-0.15",
                     "Penalty for extreme delta values")},
        {"liquidity-filter", "delta-fit", "candidate-ranking"},
        "This algorithm gives every option a score so the best one can be picked.\n\n"
        "- Options with tighter spreads score higher, because they are cheaper to trade.\n"
        "- Options with more trading volume get a boost.\n"
        "- Options whose delta sits near the target for your risk level are rewarded.\n"
        "- Options that expire on one of today's preferred days earn bonus points.\n"
        "- Options too far in or out of the money are penalised.\n\n"
        "The final score picks the option that balances all of these best.",
    };
}

// The equation states when a contract passes and the steps state when it is rejected, so each step
// is the negation of one half. Volume and open interest are alternatives, so step 2 rejects only
// when both are too low. With the defaults, a spread of 5%, a volume of 10 and an open interest of
// 300 pass, while 49 and 199 fail. Values exactly on a limit pass: a spread of 8% is kept here,
// yet its liquidity part in option scoring is 1 - 8/8 = 0.
AlgorithmDefinition liquidityFilter() {
    // The doubled braces around the single equation are both needed: the outer pair is the list
    // and the inner pair is its one element. The maximum spread uses the same path and default as
    // the field in the option scoring entry, so the two must be changed together or the detail
    // pages will disagree about one setting. Field and step ids repeat between entries, which
    // means they identify something only within their own definition.
    return {
        "liquidity-filter",
        "Liquidity Filter",
        AlgorithmCategory::filtering,
        "Filters out options with poor liquidity",
        "Removes contracts that miss the minimum liquidity requirements, so that recommended contracts can be "
        "traded efficiently and without costly fills.",
        {parameter("spread", "Spread %", "Double", "Bid-ask spread as a percentage of mid price"),
         parameter("volume", "Volume", "Int", "Daily trading volume"),
         parameter("oi", "Open Interest", "Int", "Total open contracts")},
        {parameter("passes", "Passes Filter", "Bool", "Whether the contract passes liquidity requirements")},
        {{"liquidity-check", "Liquidity Check", "pass = (spread <= maxSpread) AND (volume >= minVol OR OI >= minOI)",
          "Contract must have acceptable spread AND meet either volume or open interest minimum",
          {{"spread", "spread", "Current spread percentage"},
           {"maxSpread", "maxSpread", "Maximum allowed spread"},
           {"vol", "volume", "Trading volume"},
           {"minVol", "minVol", "Minimum required volume"},
           {"oi", "OI", "Open interest"},
           {"minOI", "minOI", "Minimum required open interest"}}}},
        {step("1", 1, "Check Spread", "Verify the bid-ask spread is within acceptable limits.",
              "if spread > config.maxSpreadPct:\n    return false"),
         step("2", 2, "Check Volume or OI", "Ensure either volume or open interest meets minimum threshold.",
              "if volume < config.minVolume AND oi < config.minOpenInterest:\n    return false"),
         step("3", 3, "Return Result", "Contract passes all liquidity checks.", "return true")},
        {configField("maxSpread", "Max Spread %", "config.maxSpreadPct", "8%", "Maximum allowed spread"),
         configField("minVolume", "Min Volume", "config.minVolume", "50", "Minimum trading volume"),
         configField("minOI", "Min Open Interest", "config.minOpenInterest", "200", "Minimum open interest")},
        {"option-scoring"},
        "This filter keeps only options that are easy to buy and sell.\n\n"
        "- If the gap between the buying and selling price is too wide, you lose money the moment you enter.\n"
        "- An option that nobody trades (low volume) or holds (low open interest) is risky.\n"
        "- Good volume or good open interest is enough to pass.\n\n"
        "This protects you from getting stuck in a position you cannot exit.",
    };
}

// The target is the midpoint of the profile's range, and the fit falls in a straight line to 0 at
// a distance of 0.20. A delta of 0.45 lies on the edge shared by both ranges and is 0.075 from
// either target, so it scores 1 - 0.075 / 0.20 = 0.625 for both profiles. Each range is 0.15 wide,
// so a delta inside its range never scores below 0.625. The safe fit reaches 0 at 0.325 and 0.725,
// and the max() in step 3 keeps it from going negative beyond them.
AlgorithmDefinition deltaFit() {
    // The midpoints 0.525 and 0.375 are written out as text in the equations and again in step 1;
    // nothing computes them from the ranges. Changing a default range therefore means updating the
    // formula, the pseudocode, the configuration field and the built-in explanation together. The
    // empty braces that end each equation stand for its list of variables, which is empty here
    // because the formulas name their terms themselves.
    return {
        "delta-fit",
        "Delta Targeting",
        AlgorithmCategory::scoring,
        "Matches options to your risk preference using delta",
        "Delta is how much the option price moves for a one-dollar move of the underlying. This algorithm matches "
        "contracts to your risk tolerance by targeting a delta range.",
        {parameter("delta", "Contract Delta", "Double", "The option's delta value", "0.45"),
         parameter("risk", "Risk Profile", "RiskProfile", "Safe or Aggressive preference")},
        {parameter("target", "Target Delta", "Double", "The ideal delta for this profile"),
         parameter("fit", "Fit Score", "Double", "How well the contract matches (0-1)")},
        {{"target-safe", "Safe Target", "target_safe = (0.45 + 0.60) / 2 = 0.525",
          "Safe profile targets the midpoint of the safe delta range", {}},
         {"target-aggressive", "Aggressive Target", "target_aggressive = (0.30 + 0.45) / 2 = 0.375",
          "Aggressive profile targets the midpoint of the aggressive delta range", {}},
         {"fit-score", "Fit Score", "fit = 1 - |delta - target| / 0.20",
          "Perfect match = 1.0, drops linearly as delta diverges from target", {}}},
        {step("1", 1, "Determine Target", "Look up the target delta based on risk profile.",
              "target = riskProfile == .safe ? 0.525 : 0.375"),
         step("2", 2, "Calculate Distance", "Measure how far the contract's delta is from target.",
              "distance = abs(contract.delta - target)"),
         step("3", 3, "Compute Fit Score", "Convert distance to a 0-1 fit score.", "fit = max(0, 1 - distance / 0.20)")},
        {configField("safeRange", "Safe Delta Range", "config.deltaTargets.safeAbsDeltaRange", "0.45-0.60",
                     "Delta range for safe profile"),
         configField("aggRange", "Aggressive Delta Range", "config.deltaTargets.aggressiveAbsDeltaRange", "0.30-0.45",
                     "Delta range for aggressive profile")},
        {"option-scoring"},
        "Delta targeting matches an option to how much risk you want to take.\n\n"
        "- Safe mode looks for a delta of 0.45-0.60: a higher chance of profit with smaller gains.\n"
        "- Aggressive mode looks for a delta of 0.30-0.45: bigger potential gains with lower odds.\n\n"
        "It is like choosing between betting on the favourite or on the underdog.",
    };
}

// Describes a table lookup followed by a filter. The weekday key counts from Sunday as 1, so
// Monday is 2, Thursday 5 and Friday 6, and a weekday with no entry falls back to 1, 2 and 3 days.
// The filter comes after the lookup so that a 0 supplied by the table is also removed when
// same-day expiration is off: {0, 1} becomes {1}, and a set holding only 0 becomes empty. On
// Thursday, 1 day out is Friday; on Friday, 7 days out is the Friday after.
AlgorithmDefinition dtePolicy() {
    // The lone empty braces after the outputs are the equations list. They have to stay as a
    // placeholder, because the fields are matched by position and the steps would otherwise land
    // in the equations' place. The subscripts 2, 5 and 6 in the configuration paths follow the
    // weekday numbering given for the first input, so a change to that numbering would touch the
    // paths as well. The explanation repeats the preferred days in words.
    return {
        "dte-policy",
        "DTE Policy",
        AlgorithmCategory::filtering,
        "Selects optimal expiration dates based on the day of the week",
        "Chooses the preferred expirations by the day of the week, to follow the weekly option pattern and the "
        "pace of theta decay.",
        {parameter("weekday", "Current Weekday", "Int", "1=Sun, 2=Mon, ..., 7=Sat"),
         parameter("allow0DTE", "Allow 0DTE", "Bool", "Whether same-day expiration is allowed")},
        {parameter("dtes", "Preferred DTEs", "Set<Int>", "Set of preferred expiration days")},
        {},
        {step("1", 1, "Look Up Weekday Policy", "Get the preferred DTEs for today's weekday.",
              "dtes = policy.preferredDTEByWeekday[weekday] ?? [1,2,3]"),
         step("2", 2, "Apply 0DTE Filter", "Remove 0DTE if not allowed.", "if !allow0DTE:\n    dtes.remove(0)"),
         step("3", 3, "Return Preferred DTEs", "Return the final set of preferred expiration days.", "return dtes")},
        {configField("allow0DTE", "Allow 0DTE", "config.allow0DTE", "No", "Whether to allow same-day expiration"),
         configField("monPolicy", "Monday Preference", "config.dtePolicy.preferredDTEByWeekday[2]", "1, 2, 3",
                     "Preferred DTEs on Monday"),
         configField("thuPolicy", "Thursday Preference", "config.dtePolicy.preferredDTEByWeekday[5]", "1",
                     "Preferred DTEs on Thursday"),
         configField("friPolicy", "Friday Preference", "config.dtePolicy.preferredDTEByWeekday[6]", "7",
                     "Preferred DTEs on Friday")},
        {"option-scoring", "candidate-ranking"},
        "The expiry policy picks how far out an option should expire, depending on the day.\n\n"
        "- Monday to Wednesday it looks for expirations 1-3 days out.\n"
        "- Thursday it focuses on Friday (1 DTE).\n"
        "- Friday it skips the weekend and targets next week (7 DTE).\n\n"
        "This avoids holding options over weekends and uses the best time-decay pattern.",
    };
}

// Describes a descending sort followed by two cuts. Scores of 0.55, 0.72, 0.30, 0.61 and 0.40 give
// 0.72 as the best and 0.61, 0.55 and 0.40 as alternates, while 0.30 is left out. Dropping the
// first element before taking three keeps the best pick from appearing again among its own
// alternates. With two candidates there is just one alternate, so three is an upper limit and not
// a promise.
AlgorithmDefinition candidateRanking() {
    // Two lists are deliberately present but empty: the equations before the steps and the
    // configuration fields after them. Removing either pair of braces would shift the later fields
    // by one position. The number of alternates has no configuration field; it is written into the
    // output description, step 3 and the built-in explanation, and these have to agree.
    return {
        "candidate-ranking",
        "Candidate Ranking",
        AlgorithmCategory::ranking,
        "Ranks all candidates and selects the best option",
        "After filtering and scoring all candidates, this algorithm sorts them by score and selects the top "
        "recommendation along with alternates.",
        {parameter("candidates", "Scored Candidates", "[ScoredCandidate]", "All candidates with their scores")},
        {parameter("best", "Best Option", "OptionContractCandidate", "The highest-scoring candidate"),
         parameter("alternates", "Alternates", "[OptionContractCandidate]", "Next 3 best options")},
        {},
        {step("1", 1, "Sort by Score", "Sort all candidates by their composite score, highest first.",
              "sorted = candidates.sortedByDescending { it.score }"),
         step("2", 2, "Select Best", "Take the first candidate as the best recommendation.", "best = sorted.first"),
         step("3", 3, "Select Alternates", "Take the next 3 candidates as alternates.",
              "alternates = sorted.dropFirst().take(3)")},
        {},
        {"option-scoring"},
        "Ranking turns all the scores into one clear choice.\n\n"
        "- The highest-scoring option becomes the main recommendation.\n"
        "- The next 3 are shown as alternatives.\n\n"
        "You get a best pick plus backups in case the first one does not suit you.",
    };
}

// Describes distance from the average measured in units of normal movement. With a close of 104, a
// mean of 100 and an ATR of 2, the multiple is 4 / 2 = 2.0, which is not below 1.5 but is below
// 2.5, so the zone is Yellow. The limits are tested in rising order and each belongs to the zone
// above it: exactly 1.5 is Yellow and exactly 2.5 is Red. The absolute value discards the side, so
// the direction is handed to the zone step separately to choose the upper or lower variant.
AlgorithmDefinition meanReversionIndex() {
    return {
        "mean-reversion-index",
        "Mean Reversion Index (MRI)",
        AlgorithmCategory::signalGeneration,
        "Measures price deviation from the mean in ATR multiples to generate trading signals",
        "Measures how far the price stands from its exponential moving average in units of the Average True Range, "
        "classifies that distance into Green, Yellow and Red zones, and turns it into buy and sell signals "
        "confirmed by RSI and TSI.",
        {parameter("candles", "OHLCV Candles", "[Candle]", "Historical price data with open, high, low, close, and volume",
                   "252 daily candles (1 year)"),
         parameter("mri-config", "MRI Configuration", "Configuration",
                   "Algorithm parameters including periods and zone thresholds")},
        {parameter("mri-result", "MRI Result", "MRIResult", "Zone, signal, bands, and indicator values for each candle"),
         parameter("signal", "Trading Signal", "Signal",
                   "Strong Buy, Buy, Weak Buy, Neutral, Weak Sell, Sell, Strong Sell")},
        {{"ema-mean", "Mean Calculation", "Mean = EMA(close, period)",
          "The mean is an exponential moving average of closing prices, giving more weight to recent data",
          {{"close", "close", "Closing price"}, {"period", "period", "EMA lookback period (default 20)"}}},
         {"deviation", "Deviation", "Deviation = Close - Mean",
          "How far the current price is from the mean, in dollar terms", {}},
         {"atr-multiple", "ATR Multiple", "ATR Multiple = |Deviation| / ATR(period)",
          "Normalizes the deviation by volatility \u2014 how many 'normal' ranges away from the mean",
          {{"atr", "ATR", "Average True Range over the configured period"}}},
         {"zone-assignment", "Zone Assignment", "Zone = Green if ATR\u00d7 < 1.5, Yellow if < 2.5, Red if >= 2.5",
          "Classifies the deviation into risk zones with upper/lower variants based on direction", {}},
         {"signal-gen", "Signal Generation", "Signal = f(Zone, RSI, TSI)",
          "Combines zone with RSI and TSI confirmation to produce a directional signal from Strong Buy to Strong Sell",
          {}}},
        {step("mri-1", 1, "Fetch Price Data", "Retrieve historical OHLCV candle data for the symbol.",
              "candles = fetchPriceHistory(symbol, years)"),
         step("mri-2", 2, "Calculate EMA", "Compute the exponential moving average as the 'mean' reference line.",
              "ema = EMA(closes, config.meanPeriod)"),
         step("mri-3", 3, "Calculate ATR", "Compute the Average True Range for volatility normalization.",
              "atr = ATR(candles, config.atrPeriod)"),
         step("mri-4", 4, "Calculate Indicators", "Compute RSI and TSI for signal confirmation.",
              "rsi = RSI(closes, config.rsiPeriod)\ntsi = TSI(closes, long, short, signal)"),
         step("mri-5", 5, "Map Zones",
              "For each candle, determine the ATR multiple and assign Green/Yellow/Red zone.",
              "atrMultiple = |close - ema| / atr\nzone = classifyZone(atrMultiple, direction)"),
         step("mri-6", 6, "Generate Signal", "Combine zone with RSI/TSI to produce a trading signal.",
              "if zone == .redLower && rsi < 30 && tsi < -25:\n    signal = .strongBuy")},
        {configField("meanPeriod", "Mean Period", "config.meanPeriod", "20", "EMA lookback period for the mean"),
         configField("atrPeriod", "ATR Period", "config.atrPeriod", "14", "ATR calculation period"),
         configField("greenZone", "Green Zone ATR", "config.greenZoneATR", "1.5", "ATR multiple for green/yellow boundary"),
         configField("yellowZone", "Yellow Zone ATR", "config.yellowZoneATR", "2.5", "ATR multiple for yellow/red boundary"),
         configField("redZone", "Red Zone ATR", "config.redZoneATR", "3.5", "ATR multiple for red zone entry"),
         configField("rsiPeriod", "RSI Period", "config.rsiPeriod", "14", "RSI lookback period"),
         configField("tsiLong", "TSI Long Period", "config.tsiLongPeriod", "25", "TSI long smoothing period"),
         configField("tsiShort", "TSI Short Period", "config.tsiShortPeriod", "13", "TSI short smoothing period"),
         configField("tsiSignal", "TSI Signal Period", "config.tsiSignalPeriod", "7", "TSI signal line smoothing")},
        {"backtest-engine"},
        "The MRI measures how stretched a price is from its normal level.\n\n"
        "- It computes the average price (EMA) and the normal daily movement (ATR).\n"
        "- It counts how many ATRs the price is away from the average.\n"
        "- Green zone means no signal, yellow a potential trade, red a high probability of a snapback.\n"
        "- RSI and TSI must confirm before a trade is taken.\n\n"
        "Think of a rubber band: the further it stretches, the harder it snaps back.",
    };
}

// Describes sizing by risk: the money that may be lost is divided by the loss per unit at the
// stop. With equity of 100,000, a risk of 2%, an ATR of 2.5 and a stop of 2.0 ATRs, that is 2,000
// / 5 = 400 units, and a fall of 5 on 400 units costs the 2,000 again. A wider ATR gives a smaller
// position for the same risk. The profit factor divides gross wins by the size of gross losses, so
// 900 won and 600 lost give 1.5.
AlgorithmDefinition backtestEngine() {
    return {
        "backtest-engine",
        "Backtest Engine",
        AlgorithmCategory::riskManagement,
        "Simulates the MRI strategy on historical data with full position management",
        "Runs the MRI strategy over historical prices with entries, exits, position sizing and risk controls, and "
        "yields an equity curve and performance metrics such as the Sharpe ratio, maximum drawdown, profit factor "
        "and win rate.",
        {parameter("candles", "Historical Candles", "[Candle]", "OHLCV data for the backtest period"),
         parameter("bt-config", "Backtest Configuration", "BacktestConfiguration",
                   "Capital, risk, exit rules, and signal filters"),
         parameter("mri-config", "MRI Configuration", "Configuration", "MRI algorithm parameters")},
        {parameter("results", "Backtest Results", "BacktestResults", "Trades, equity curve, and performance metrics"),
         parameter("metrics", "Performance Metrics", "PerformanceMetrics",
                   "Sharpe, Sortino, max drawdown, win rate, profit factor, etc.")},
        {{"position-size", "Position Sizing", "Quantity = (Equity \u00d7 RiskPerTrade) / (ATR \u00d7 StopLossATR)",
          "Size each position so that a stop-loss exit loses exactly the configured risk percentage of equity",
          {{"equity", "Equity", "Current portfolio value"},
           {"risk", "RiskPerTrade", "Fraction of equity risked per trade (default 2%)"},
           {"stopATR", "StopLossATR", "Stop distance in ATR multiples (default 2.0)"}}},
         {"sharpe-calc", "Sharpe Ratio",
          "Sharpe = (Mean Daily Return - Rf) \u00d7 \u221a252 / (StdDev \u00d7 \u221a252)",
          "Annualized risk-adjusted return using daily returns and 5% risk-free rate", {}},
         {"profit-factor-calc", "Profit Factor", "PF = \u03a3(Winning PnL) / |\u03a3(Losing PnL)|",
          "Ratio of gross profits to gross losses, measuring overall edge", {}}},
        {step("bt-1", 1, "Calculate MRI",
              "Run the MRI algorithm across all historical candles to get zones and signals.",
              "mriResults = mri.calculate(candles)"),
         step("bt-2", 2, "Iterate Candles",
              "Walk forward through each candle, checking exit conditions on open positions first, then entry "
              "conditions.",
              "for i in 1..<mriResults.count:\n    checkExit(position, current)\n    checkEntry(current, equity)"),
         step("bt-3", 3, "Entry Logic",
              "Enter a position when zone signal strength meets minimum, RSI/TSI confirm (if required), and position "
              "sizing is valid.",
              "if zone.strength >= minSignal && rsiConfirms && tsiConfirms:\n    open position with ATR-based sizing"),
         step("bt-4", 4, "Exit Logic",
              "Exit on stop loss, take profit, mean reversion (price crosses mean), time stop, or strong signal "
              "reversal.",
              "if hitStopLoss || hitTakeProfit || crossedMean || exceededMaxDays || strongReversal:\n    close position"),
         step("bt-5", 5, "Track Equity",
              "Update the equity curve after each trade and track peak equity for drawdown calculation.",
              "equity += trade.pnl - commissions\npeak = max(peak, equity)"),
         step("bt-6", 6, "Calculate Metrics",
              "After all trades complete, calculate comprehensive performance metrics from the equity curve and trade "
              "list.",
              "metrics = PerformanceMetrics(trades, equityCurve, initialCapital)")},
        {configField("initialCapital", "Initial Capital", "config.initialCapital", "$100,000", "Starting portfolio value"),
         configField("riskPerTrade", "Risk Per Trade", "config.riskPerTrade", "2%", "Fraction of equity risked per trade"),
         configField("stopLossATR", "Stop Loss ATR", "config.stopLossATR", "2.0", "Stop loss distance in ATR multiples"),
         configField("takeProfitATR", "Take Profit ATR", "config.takeProfitATR", "0",
                     "Take profit in ATR multiples (0 = mean reversion exit)"),
         configField("maxHolding", "Max Holding Days", "config.maxHoldingDays", "10", "Maximum days to hold a position"),
         configField("commission", "Commission", "config.commission", "0.1%", "Commission per trade as fraction"),
         configField("slippage", "Slippage", "config.slippage", "0.05%", "Slippage per trade as fraction")},
        {"mean-reversion-index"},
        "The backtest replays the MRI strategy on past prices to see how it would have done.\n\n"
        "- It starts with a simulated portfolio (by default $100K).\n"
        "- It walks through each day looking for MRI signals.\n"
        "- Each position is sized so that hitting the stop costs exactly 2% of equity.\n"
        "- It exits at the stop, at the mean, after the maximum holding days or on a strong reversal.\n"
        "- It tracks every trade and computes returns, risk, win rate and drawdowns.\n\n"
        "This shows the strategy's edge and its risks before any real money is involved.",
    };
}

// Describes a chain of gates, where a failure at one step rejects the breakout before the later
// ones matter. With a level of 100 and a threshold of 0.15%, a close of 100.20 is about 0.20%
// beyond it and counts, while 100.10 is about 0.10% and does not. With an average volume of 1,000
// and a multiplier of 1.5, exactly 1,500 is enough, because only a smaller volume is rejected. For
// a breakout range of 2 above that level, the pullback zone runs from 100.764 to 101.236.
AlgorithmDefinition breakoutAcceptance() {
    // The acceptance step counts candles one at a time, and a single close back below the level
    // ends the attempt, so three holding candles in a row are needed by default. In the last step
    // the targets are measured from the broken level and not from the entry: a level of 100 and an
    // ATR of 2 give 102 and 103. The 20-candle volume average is fixed in the pseudocode and has
    // no configuration field, unlike the multiplier beside it. Long pseudocode is split after a
    // \n, and the next literal starts with the indentation of its own line, so those leading
    // spaces belong to the text.
    return {
        "breakout-acceptance",
        "Breakout Acceptance Signal",
        AlgorithmCategory::signalGeneration,
        "Detects and validates breakouts from key price levels with volume confirmation",
        "Finds closes through key levels (previous-day high and low, opening-range high and low, low-volume "
        "nodes), confirms them with a direction filter, volume acceleration and an acceptance hold, and signals "
        "entries with Fibonacci pullback targets and a VWAP stop.",
        {parameter("candles", "OHLCV Candles", "[Candle]", "Historical price data including volume"),
         parameter("snapshot", "Market Snapshot", "MarketStateSnapshot",
                   "Current market state including VWAP, key levels, and volume profile"),
         parameter("config", "Strategy Config", "StrategyConfig",
                   "Breakout thresholds, acceptance periods, and Fibonacci levels")},
        {parameter("signal", "Trade Signal", "TradeSignal", "Long/Short signal with entry, stops, and targets"),
         parameter("gates", "Gate States", "[GateState]",
                   "Status of each validation gate (direction, volume, acceptance, pullback)")},
        {{"breakout-detection", "Breakout Detection", "Breakout = Close > Level + Threshold OR Close < Level - Threshold",
          "Price must close beyond a key level by a configurable threshold (default: 0.15% of price)",
          {{"level", "Level", "Key level (PDH, PDL, ORH, ORL, or LVN)"},
           {"threshold", "Threshold", "Minimum break distance as % of price"}}},
         {"direction-filter", "Direction Filter", "Valid = (Long AND Close > VWAP) OR (Short AND Close < VWAP)",
          "Longs require price above VWAP, shorts require price below VWAP",
          {{"vwap", "VWAP", "Volume-Weighted Average Price"}}},
         {"volume-acceleration", "Volume Acceleration", "VolAccel = CurrentVolume / SMA(Volume, period) >= Multiplier",
          "Breakout candle volume must exceed average volume by configurable multiplier (default 1.5x)",
          {{"mult", "Multiplier", "Minimum volume acceleration factor"}}},
         {"acceptance-hold", "Acceptance Hold", "Accepted = AllCandlesAboveLevel(N candles after break)",
          "Price must hold above/below the broken level for N candles (default 3)",
          {{"n", "N", "Number of acceptance candles required"}}},
         {"pullback-zone", "Pullback Entry Zone", "Zone = [Level + (Range \u00d7 Fib1), Level + (Range \u00d7 Fib2)]",
          "Entry zone between two Fibonacci retracements of the breakout move",
          {{"fib1", "Fib1", "Inner Fibonacci level (default 0.382)"},
           {"fib2", "Fib2", "Outer Fibonacci level (default 0.618)"}}}},
        {step("ba-1", 1, "Identify Key Levels",
              "Extract key levels from market snapshot: Previous Day High/Low, Opening Range High/Low, and Low Volume "
              "Nodes from volume profile.",
              "levels = [pdh, pdl, orh, orl] + lvnLevels"),
         step("ba-2", 2, "Detect Breakout", "Check if current close has broken any key level by the configured threshold.",
              "for level in levels:\n    if |close - level| / close > threshold:\n        breakout = (level, direction)"),
         step("ba-3", 3, "Apply Direction Filter",
              "Validate breakout direction against VWAP position. Long signals require price above VWAP, shorts "
              "require below.",
              "if direction == .long && close < vwap:\n    reject(\"Price below VWAP\")"),
         step("ba-4", 4, "Check Volume Acceleration",
              "Verify breakout candle has sufficient volume compared to recent average.",
              "avgVol = SMA(volume, 20)\nif currentVolume < avgVol * volumeMultiplier:\n    reject(\"Insufficient volume\")"),
         step("ba-5", 5, "Wait for Acceptance",
              "Monitor subsequent candles to confirm price holds beyond the broken level.",
              "acceptanceCandles = 0\nwhile acceptanceCandles < required:\n    if close < level:\n"
              "        reject(\"Failed acceptance\")\n    acceptanceCandles += 1"),
         step("ba-6", 6, "Evaluate Pullback",
              "Calculate Fibonacci retracement zone and wait for price to pull back into entry zone.",
              "fibZone = calculateFibZone(breakLevel, breakHigh)\nif priceInZone(fibZone):\n    generateSignal()"),
         step("ba-7", 7, "Generate Signal",
              "Create trade signal with entry at current price, stop at VWAP, and targets at range extensions.",
              "signal = TradeSignal(\n    entry: currentPrice,\n    stop: vwap,\n    t1: level + 1.0 * atr,\n"
              "    t2: level + 1.5 * atr)")},
        {configField("breakThreshold", "Break Threshold", "config.breakoutAcceptance.breakThreshold", "0.15%",
                     "Minimum distance beyond level as % of price"),
         configField("acceptanceCandles", "Acceptance Candles", "config.breakoutAcceptance.acceptanceCandles", "3",
                     "Number of candles required to hold above/below level"),
         configField("volumeMultiplier", "Volume Multiplier", "config.breakoutAcceptance.volumeMultiplier", "1.5",
                     "Minimum volume vs average for confirmation"),
         configField("fibInner", "Fib Inner", "config.breakoutAcceptance.fibInner", "0.382",
                     "Inner Fibonacci level for pullback zone"),
         configField("fibOuter", "Fib Outer", "config.breakoutAcceptance.fibOuter", "0.618",
                     "Outer Fibonacci level for pullback zone"),
         configField("useVwapStop", "VWAP Stop", "config.breakoutAcceptance.useVwapStop", "true",
                     "Use VWAP as stop invalidation level")},
        {"mean-reversion-signal"},
        "This signal looks for prices that break through an important level and stay there.\n\n"
        "- Key levels are the previous day's high and low, the opening range and low-volume zones.\n"
        "- It trades only with the trend: longs above VWAP, shorts below.\n"
        "- The breakout needs more volume than usual.\n"
        "- Price must hold beyond the level for several candles.\n"
        "- The entry comes on a pullback into the Fibonacci zone, and VWAP is the point where the idea is wrong.\n\n"
        "Think of a door: price has to walk through it and stay on the other side with conviction.",
    };
}

// Describes a counter-trend entry. With a close of 106, a mean of 100 and an ATR of 3, the
// extension is 6 / 3 = 2.0, which just meets the default minimum; the close is above the mean, so
// the direction is short, the stop is 106 + 1.5 * 3 = 110.5 and the first target is 100. With the
// defaults the first target is therefore at least 2 ATRs away while the stop is 1.5 ATRs away. A
// close equal to the mean would be labelled long, but its extension of 0 cannot pass the extension
// check.
AlgorithmDefinition meanReversionSignal() {
    // The rejection and micro-break checks are each guarded by a setting: the first is on by
    // default and the second is off, so by default only the extension and the rejection candle
    // gate the signal. The minimum extension of 2.0 is written in the equation variable, the
    // configuration field and the built-in explanation, and must be changed in all three. These
    // paths sit under config.meanReversion, whereas the mean reversion index keeps its settings
    // directly under config. The ids of the two entries differ only in their last word, which
    // matters when listing related algorithms.
    return {
        "mean-reversion-signal",
        "Mean Reversion Signal",
        AlgorithmCategory::signalGeneration,
        "Detects overextended price moves from the mean and generates counter-trend entries",
        "Finds prices stretched too far from a reference mean (VWAP, EMA20 or EMA50) in ATR terms, looks for "
        "rejection candles and an optional micro-structure break, and signals counter-trend entries aimed at the "
        "mean and the value-area edges.",
        {parameter("candles", "OHLCV Candles", "[Candle]", "Historical price data for pattern detection"),
         parameter("snapshot", "Market Snapshot", "MarketStateSnapshot",
                   "Current market state including VWAP, EMAs, ATR, and value areas"),
         parameter("config", "Strategy Config", "StrategyConfig",
                   "Extension thresholds, mean type, and confirmation requirements")},
        {parameter("signal", "Trade Signal", "TradeSignal",
                   "Long/Short signal with entry, stops, and targets at mean/value area"),
         parameter("gates", "Gate States", "[GateState]",
                   "Status of each validation gate (extension, rejection, micro-break)")},
        {{"extension-check", "Extension Detection", "Extended = |Price - Mean| / ATR >= ExtensionATR",
          "Price must be at least N ATRs away from the selected mean",
          {{"mean", "Mean", "Reference mean (VWAP, EMA20, or EMA50)"},
           {"atr", "ATR", "Average True Range"},
           {"ext", "ExtensionATR", "Minimum ATR multiple for extension (default 2.0)"}}},
         {"rejection-candle", "Rejection Candle", "Rejection = (Wick / Body) >= WickRatio AND CloseTowardsMean",
          "Candle shows rejection with large wick (tail) relative to body, closing back toward mean",
          {{"wick", "Wick", "Length of wick pointing away from mean"},
           {"body", "Body", "Candle body size (|close - open|)"},
           {"ratio", "WickRatio", "Minimum wick-to-body ratio (default 2.0)"}}},
         {"micro-break", "Micro-Structure Break", "MicroBreak = Close crosses PriorSwingPoint",
          "Price breaks a recent micro swing high/low, confirming reversal momentum",
          {{"swing", "PriorSwingPoint", "Recent swing high (for shorts) or low (for longs)"}}},
         {"target-calc", "Target Calculation", "T1 = Mean, T2 = ValueAreaEdge",
          "First target is return to mean, second target extends to value area boundary",
          {{"vah", "VAH", "Value Area High (for short T2)"}, {"val", "VAL", "Value Area Low (for long T2)"}}}},
        {step("mr-1", 1, "Select Mean Reference",
              "Choose the mean type from configuration: VWAP (intraday anchor), EMA20 (short-term), or EMA50 "
              "(intermediate).",
              "mean = config.meanType switch {\n    .vwap: snapshot.vwap\n    .ema20: snapshot.ema20\n"
              "    .ema50: snapshot.ema50\n}"),
         step("mr-2", 2, "Calculate Extension", "Measure how far price is from the mean, normalized by ATR.",
              "distance = |close - mean|\natrMultiple = distance / atr\nextended = atrMultiple >= config.extensionATR"),
         step("mr-3", 3, "Determine Direction", "Set signal direction based on where price is relative to mean.",
              "direction = close > mean ? .short : .long"),
         step("mr-4", 4, "Check Rejection Candle",
              "Look for a rejection candle pattern showing momentum exhaustion.",
              "if config.requireRejection:\n    wick = direction == .long ? low - min(open,close) : max(open,close) - "
              "high\n    body = |close - open|\n    hasRejection = wick / body >= config.wickRatio"),
         step("mr-5", 5, "Check Micro-Structure Break",
              "Optionally require price to break a recent swing point for confirmation.",
              "if config.requireMicroBreak:\n    swingPoint = findRecentSwing(direction)\n"
              "    hasMicroBreak = crossedSwing(close, swingPoint)"),
         step("mr-6", 6, "Calculate Targets", "Set T1 at the mean and T2 at the opposite value area edge.",
              "t1 = mean\nt2 = direction == .long ? snapshot.val : snapshot.vah"),
         step("mr-7", 7, "Generate Signal",
              "Create trade signal with entry, ATR-based stop, and calculated targets.",
              "stop = direction == .long ? close - stopATR * atr : close + stopATR * atr\n"
              "signal = TradeSignal(direction, entry: close, stop, t1, t2)")},
        {configField("meanType", "Mean Type", "config.meanReversion.meanType", "VWAP",
                     "Reference mean for extension calculation"),
         configField("extensionATR", "Extension ATR", "config.meanReversion.extensionATR", "2.0",
                     "Minimum ATR multiple to qualify as extended"),
         configField("requireRejection", "Require Rejection", "config.meanReversion.requireRejection", "true",
                     "Whether to require a rejection candle pattern"),
         configField("wickRatio", "Wick Ratio", "config.meanReversion.wickRatio", "2.0",
                     "Minimum wick-to-body ratio for rejection candle"),
         configField("requireMicroBreak", "Require Micro Break", "config.meanReversion.requireMicroBreak", "false",
                     "Whether to require micro-structure break confirmation"),
         configField("stopATR", "Stop ATR", "config.meanReversion.stopATR", "1.5", "Stop loss distance in ATR multiples")},
        {"breakout-acceptance", "mean-reversion-index"},
        "This signal trades against moves that have gone too far, too fast.\n\n"
        "- Price must be at least 2 ATRs away from the mean (VWAP, EMA20 or EMA50).\n"
        "- A rejection candle with a long wick shows the move running out of steam.\n"
        "- Optionally, price must also break a recent swing point.\n"
        "- The trade aims back toward the mean: T1 at the mean, T2 at the value-area edge.\n"
        "- An ATR-based stop sits beyond the extension high or low.\n\n"
        "Think of a rubber band pulled too far: it tends to snap back toward the middle.",
    };
}

// Each entry is built once, on first use; the function-local statics make
// that safe when several threads arrive at the same time.
template <AlgorithmDefinition (*Build)()>
const AlgorithmDefinition& entry() {
    // The builder is a template argument, so each builder gets its own instantiation and with it
    // its own static object. Passing the function as an ordinary argument would make all calls
    // share one static, and whichever builder ran first would supply the data for all of them. If
    // building throws, for example when memory runs out, the object counts as not initialised and
    // the next call tries again.
    static const AlgorithmDefinition definition = Build();
    // The reference stays valid after the call because the object has static storage. It is const
    // since the object is shared by all callers, so anyone who needs to change or move from a
    // definition must copy it first, as allAlgorithms() does.
    return definition;
}

} // namespace

// Returns the whole catalogue in the order listed below, which is also the order in which
// algorithms() returns the entries of one category. A new algorithm needs both a builder above and
// a line here; neither lookup can find a definition that is not in this list. Nothing checks that
// ids are unique or that related ids exist, so both have to be kept right by hand.
std::vector<AlgorithmDefinition> allAlgorithms() {
    // The braces form an initializer list, whose elements are constant, so each definition is
    // copied into the list and then again into the vector. Only the building of the entries is
    // cached; each call repeats these deep copies of strings and nested lists. A caller that needs
    // the catalogue often should keep the vector it got.
    return {entry<optionScoring>(),      entry<liquidityFilter>(),    entry<deltaFit>(),
            entry<dtePolicy>(),          entry<candidateRanking>(),   entry<meanReversionIndex>(),
            entry<backtestEngine>(),     entry<breakoutAcceptance>(), entry<meanReversionSignal>()};
}

// Finds a definition by comparing the id exactly, including case and hyphens: "delta-fit" is found
// and "Delta-Fit" is not. The search is linear in catalogue order, so if two entries ever shared
// an id the earlier one would win and the later one could not be reached this way.
std::optional<AlgorithmDefinition> algorithm(std::string_view id) {
    // The vector returned by the call is a temporary, and the range-based for keeps it alive until
    // the loop ends. The element is bound by non-const reference so that the match can be moved
    // into the result rather than copied once more. The move empties an element of this private
    // vector only; the shared static definitions are untouched.
    for (auto& definition : allAlgorithms())
        if (definition.id == id) return std::move(definition);
    // An unknown id is an ordinary outcome and not an error, so callers must test the result
    // before using it, for instance when following a related id.
    return std::nullopt;
}

// Returns the definitions of one category in catalogue order. Signal generation gives three
// entries: the mean reversion index, the breakout signal and the mean reversion signal. No entry
// uses the data processing category, so asking for it yields an empty vector, and a caller that
// shows one section per category has to cope with that.
std::vector<AlgorithmDefinition> algorithms(AlgorithmCategory category) {
    // Starts from a full copy that belongs to this call, so the removal below cannot affect the
    // shared definitions or another caller's result.
    auto result = allAlgorithms();
    // The predicate names what to drop, hence the != test: an entry stays when its category equals
    // the requested one. For risk management eight of the nine entries are erased and only the
    // backtest engine remains. The erasure keeps the order of the survivors, so no sorting is
    // needed afterwards.
    std::erase_if(result, [category](const AlgorithmDefinition& definition) { return definition.category != category; });
    // A local returned by name is moved or built in place, so handing back the filtered vector
    // does not copy the definitions again.
    return result;
}

} // namespace AlgorithmStudioKit::AlgorithmLibrary
