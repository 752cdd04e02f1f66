/*
 * Holds the built-in glossary and answers queries on it. The list is built on first use and then
 * read by reference inside the detail namespace, while the public functions hand out copies, so a
 * caller can't alter the library. Lookups by key or id take the first exact match; the category
 * filter and the search walk the list and keep its order, so the order of entries here is also the
 * order of results. Search decodes UTF-8 into code points and folds case before it looks for a
 * substring.
 */
#include "GlossaryKit/TermLibrary.h"

#include <string>

namespace GlossaryKit::TermLibrary {

namespace detail {

using C = TermCategory;

// Leaving out `numbers` gives an absent value rather than an empty string, so a reader of the
// example can tell that there is no arithmetic line.
TermExample example(std::string id, std::string title, std::string description,
                    std::optional<std::string> numbers = std::nullopt) {
    return {std::move(id), std::move(title), std::move(description), std::move(numbers)};
}

// The built-in terms in library order. The texts are plain language in the
// second person; each "how Corvak uses it" paragraph states the defaults and
// rules of the system that the term touches.
std::vector<TermDefinition> builtInTerms() {
    // The entries are filled by position: id, key, name, category, short text, long text, why it
    // matters, how it is used, formula, examples, related keys. Neighbouring fields are mostly
    // strings, so swapping two still compiles. Adjacent literals are joined without a separator,
    // so a piece that ends in mid-sentence needs its trailing space.
    std::vector<TermDefinition> terms;
    // Matches the 36 entries below. A larger list would still work; it would just reallocate while
    // growing.
    terms.reserve(36);
    // The key is shorter than the id here, so related lists say "call", not "call-option". In the
    // example the call is worth 110 - 100 = 10 at expiration, and taking off the 5 paid leaves 5
    // per share, or $500 on a contract of 100 shares.
    terms.push_back({"call-option", "call", "Call Option", C::optionsBasics,
        "A contract giving you the right to buy shares at a set price",
        "A call option gives you the right, but not the obligation, to buy 100 shares of the underlying at the strike "
        "price until expiration. You pay a premium for that right. The call gains value when the stock rises above the strike.",
        "Calls let you profit from a rise in the stock while risking only the premium you paid. They cost far less than "
        "buying the shares outright.",
        "When you choose Call, Corvak searches call options that match your risk profile and liquidity preferences.",
        std::nullopt,
        {example("call-1", "Buying a Call",
                 "You buy a $100 call for $5. At expiration the stock is at $110, so the call is worth $10.",
                 "Profit: $10 - $5 = $5 per share")},
        {"put", "strike", "premium", "delta"}});
    // Mirrors the call with the difference reversed: 100 - 90 = 10, less the 5 paid, is 5 per
    // share. Its id also differs from its key.
    terms.push_back({"put-option", "put", "Put Option", C::optionsBasics,
        "A contract giving you the right to sell shares at a set price",
        "A put option gives you the right, but not the obligation, to sell 100 shares of the underlying at the strike "
        "price until expiration. You pay a premium for that right. The put gains value when the stock falls below the strike.",
        "Puts let you profit from a fall in the stock, or protect shares you hold, while risking only the premium.",
        "When you choose Put, Corvak searches put options that match your risk profile and liquidity preferences.",
        std::nullopt,
        {example("put-1", "Buying a Put",
                 "You buy a $100 put for $5. At expiration the stock is at $90, so the put is worth $10.",
                 "Profit: $10 - $5 = $5 per share")},
        {"call", "strike", "premium", "delta"}});
    // The third and last entry whose id and key differ. 2.5% of $200 is $5, which gives the $195
    // to $205 range; the default in the text and the range in the example must change together.
    terms.push_back({"strike-price", "strike", "Strike Price", C::optionsBasics,
        "The price at which you can buy or sell the underlying asset",
        "The strike price is the fixed price written into an option contract. A call lets you buy at the strike and a "
        "put lets you sell at it. Where the strike sits against the stock price decides whether the option is in, at "
        "or out of the money.",
        "The strike sets both the cost of the option and how far the stock must move before it pays off.",
        "Corvak filters strikes to a configurable distance from the current stock price, 2.5% by default.",
        "Strike Distance % = |Strike - Spot| / Spot",
        {example("strike-1", "Strike Selection",
                 "With the stock at $200 and the default 2.5% distance, Corvak considers strikes from $195 to $205.")},
        {"itm", "otm", "atm", "delta"}});
    // An exact lookup of this key gives this entry alone, but a search for the same word also
    // returns dte, 0dte and expiration-cycle, whose names contain it.
    terms.push_back({"expiration", "expiration", "Expiration Date", C::optionsBasics,
        "The last day an option can be exercised",
        "The expiration date is the last day an option exists. After the close of that day the contract is exercised "
        "if it is in the money or expires worthless if it is not. Options on the same stock trade with many different "
        "expiration dates.",
        "The expiration decides how much time the stock has to move and how fast the option loses time value.",
        "Corvak's DTE policy recommends expiration windows by the day of the week.",
        std::nullopt, {}, {"dte", "0dte", "theta", "time-decay"}});
    // From Monday to Friday is four calendar days, today not counted. A search for "dte" returns
    // this entry before 0dte because it stands first in the list.
    terms.push_back({"dte", "dte", "Days to Expiration (DTE)", C::time,
        "The number of calendar days until an option expires",
        "Days to expiration counts the calendar days between today and an option's expiration date. An option that "
        "expires today has 0 DTE. The fewer days remain, the faster the option's time value decays.",
        "DTE sets the trade-off between cost and time: short-dated options are cheap but decay fast, longer-dated ones "
        "cost more but give the stock time to move.",
        "Corvak's DTE policy picks the expiry by weekday: on Thursday it prefers 1 DTE, the Friday expiry.",
        "DTE = Expiration Date - Today",
        {example("dte-1", "DTE Calculation",
                 "On Monday, an option expiring on Friday of the same week has 4 DTE.")},
        {"0dte", "expiration", "theta"}});
    // The key begins with a digit, which is fine for a plain string. Typing "0DTE" in a search
    // folds to the same text, while a lookup by key needs the lower-case form.
    terms.push_back({"0dte", "0dte", "0DTE (Zero Days to Expiration)", C::time,
        "Options expiring the same day they're traded",
        "0DTE options are contracts that expire on the same day they're traded. These options have maximum time decay "
        "(theta) working against buyers and require precise timing and risk management.",
        "0DTE options offer high leverage with defined risk, but also maximum time decay. They're popular for intraday "
        "directional plays but require strict discipline.",
        "Corvak allows you to enable or disable 0DTE options via settings. When disabled, the algorithm filters out "
        "same-day expiration contracts.",
        std::nullopt,
        {example("0dte-1", "0DTE Risk",
                 "A 0DTE option loses all time value by market close. If the stock doesn't move enough, the option "
                 "expires worthless.")},
        {"dte", "theta", "time-decay"}});
    // Has no example and no formula; the empty braces give an empty list. The related entries are
    // keys, and "call-option" in their place would not be found by key.
    terms.push_back({"underlying", "underlying", "Underlying Asset", C::optionsBasics,
        "The stock or asset that an option gives you rights to",
        "The underlying is the stock or fund whose shares an option lets you buy or sell. Every option's price follows "
        "the underlying's price, its volatility and the time left.",
        "You trade options to express a view on the underlying, so its price and trend drive every decision.",
        "You enter a stock symbol such as AAPL, and Corvak streams its real-time price.",
        std::nullopt, {}, {"call", "put", "strike"}});
    // The formula holds two lines joined by a line feed, one for each side of the market. The
    // example is 105 - 100 = 5. The delta ranges quoted here also appear under otm, delta and
    // risk-profile, so a change to them touches four entries.
    terms.push_back({"itm", "itm", "In the Money (ITM)", C::optionsBasics,
        "An option with intrinsic value",
        "An option is in the money when exercising it now would be worth something. A call is ITM when the stock is "
        "above the strike, and a put is ITM when the stock is below it.",
        "ITM options cost more but move more closely with the stock and are more likely to finish with value.",
        "Corvak uses delta as a primary filter: the 'Safe' profile targets 0.45-0.60 delta, near ATM or slightly ITM, "
        "and the 'Aggressive' profile 0.30-0.45 delta, which is OTM.",
        "Call ITM: Stock Price > Strike\nPut ITM: Stock Price < Strike",
        {example("itm-1", "ITM Call", "With the stock at $105, a $100 call is $5 in the money.")},
        {"otm", "atm", "delta", "intrinsic-value"}});
    // The reverse of itm: at $95 a $100 call has max(95 - 100, 0) = 0 of intrinsic value, so its
    // whole price is time value.
    terms.push_back({"otm", "otm", "Out of the Money (OTM)", C::optionsBasics,
        "An option with no intrinsic value",
        "An option is out of the money when exercising it now would be worth nothing. A call is OTM when the stock is "
        "below the strike, and a put is OTM when the stock is above it. Its whole price is time value.",
        "OTM options are cheap and offer large percentage gains, but they need a bigger move and expire worthless more often.",
        "Delta is Corvak's primary filter: the 'Aggressive' profile targets 0.30-0.45 delta, which is OTM, while the "
        "'Safe' profile targets 0.45-0.60, near ATM or slightly ITM.",
        "Call OTM: Stock Price < Strike\nPut OTM: Stock Price > Strike",
        {example("otm-1", "OTM Call",
                 "With the stock at $95, a $100 call is $5 out of the money and is worth only its time value.")},
        {"itm", "atm", "delta"}});
    // The formula uses an approximate sign, since the stock rarely sits exactly on a strike.
    // Non-ASCII characters like this one rely on the source being read as UTF-8.
    terms.push_back({"atm", "atm", "At the Money (ATM)", C::optionsBasics,
        "An option with strike equal to the stock price",
        "An option is at the money when its strike is at or very near the stock price. ATM options have a delta of "
        "about 0.50 and carry the most time value.",
        "ATM options balance cost and responsiveness, and they usually have the tightest spreads and most volume.",
        "Corvak's liquidity filters focus on strikes near ATM.",
        "ATM: Strike ≈ Stock Price", {}, {"itm", "otm", "delta", "strike"}});
    // The arithmetic line is 0.50 × $2 = $1.00, a linear estimate that ignores the change of delta
    // along the way, which gamma describes. Search doesn't look at formulas, so typing the Greek
    // letter finds nothing.
    terms.push_back({"delta", "delta", "Delta", C::greeks,
        "How much an option moves when the stock moves $1",
        "Delta measures the rate of change in an option's price for a $1 move in the underlying. It ranges from 0 to 1 "
        "for calls and 0 to -1 for puts. Delta also approximates the probability of expiring ITM.",
        "Delta tells you both how much you'll make per $1 move and your approximate odds of profit. Higher delta = "
        "higher cost but higher probability.",
        "Corvak uses delta as a primary filter. Safe mode targets 0.45-0.60 delta, Aggressive mode targets 0.30-0.45 delta.",
        "Delta (Δ) = ∂Option Price / ∂Stock Price",
        {example("delta-1", "Delta in Action", "A call with 0.50 delta gains $0.50 when the stock rises $1.",
                 "Stock +$2 → Option +$1.00")},
        {"gamma", "itm", "otm", "risk-profile"}});
    // With a delta of 0.50 and a gamma of 0.05, a $1 rise takes delta to about 0.55. The short
    // text names delta, so a search for "delta" returns this entry too, after delta itself.
    terms.push_back({"gamma", "gamma", "Gamma", C::greeks,
        "How fast delta changes as the stock moves",
        "Gamma measures how much delta changes for a $1 move in the underlying. It is highest for ATM options close to "
        "expiration. High gamma makes an option's delta, and so its price, swing quickly.",
        "Gamma tells you how unstable your position is: with high gamma a small move can change your exposure a lot.",
        "Corvak has no gamma filter; its DTE policy sets your gamma exposure, since shorter DTE means higher gamma.",
        "Gamma (Γ) = ∂Delta / ∂Stock Price", {}, {"delta", "theta", "dte"}});
    // The example is one day's step, 2.00 - 0.10 = 1.90. Theta itself changes as expiration nears,
    // so the same step can't be repeated for many days.
    terms.push_back({"theta", "theta", "Theta", C::greeks,
        "How much an option loses per day from time decay",
        "Theta measures how much value an option loses each day as expiration approaches, with everything else "
        "unchanged. It is negative for option buyers and grows larger in the final days.",
        "Theta is the daily cost of holding an option. The longer you hold without a move, the more it takes.",
        "Corvak's DTE policy recommends 7 DTE on Fridays, avoiding weekend decay.",
        "Theta (θ) = ∂Option Price / ∂Time",
        {example("theta-1", "Daily Decay",
                 "An option worth $2.00 with a theta of -0.10 is worth about $1.90 tomorrow if the stock stays put.")},
        {"dte", "0dte", "time-decay", "gamma"}});
    // Counts per percentage point, not per percent of the current level: with a vega of 0.10,
    // volatility going from 30% to 32% adds about 0.20 to the price.
    terms.push_back({"vega", "vega", "Vega", C::greeks,
        "How much an option moves when volatility changes",
        "Vega measures how much an option's price changes for a 1 percentage point change in implied volatility. "
        "Longer-dated options have more vega than short-dated ones.",
        "Vega shows how exposed you are to changes in expected volatility, for example after earnings.",
        "Corvak has no vega filter; its liquidity filters favour options with reasonable volatility pricing.",
        "Vega (ν) = ∂Option Price / ∂Implied Volatility", {}, {"delta", "theta"}});
    // The mid is (2.40 + 2.60) / 2 = 2.50, and 0.20 / 2.50 = 8%, right at the quoted default
    // maximum; since the text says options exceeding it are filtered out, this one would still
    // pass.
    terms.push_back({"spread", "spread", "Bid-Ask Spread", C::liquidity,
        "The difference between what buyers offer and sellers want",
        "The bid-ask spread is the gap between the highest price a buyer offers (bid) and the lowest price a seller "
        "accepts (ask). Liquid options have narrow spreads; thinly traded ones have wide spreads.",
        "You pay the spread every time you enter and exit, so a wide spread is a hidden cost of the trade.",
        "Corvak filters out options whose spread exceeds the configured maximum, 8% by default, and gives tighter "
        "spreads higher liquidity scores.",
        "Spread % = (Ask - Bid) / Mid Price",
        {example("spread-1", "Spread Cost",
                 "An option with a $2.40 bid and a $2.60 ask has a $0.20 spread, about 8% of the $2.50 mid price.",
                 "Spread cost: $0.20 × 100 = $20")},
        {"volume", "open-interest"}});
    // The example is a tenfold jump, 5,000 against 500. The example id uses a short prefix instead
    // of the key; ids of examples have to be unique, not to match the key.
    terms.push_back({"volume", "volume", "Volume", C::liquidity,
        "The number of contracts traded today",
        "Volume counts the option contracts that have changed hands today. It resets at the start of each trading day.",
        "High volume means active trading, tighter spreads and easier entries and exits.",
        "Corvak's liquidity filter passes an option with enough volume or enough open interest, and volume also feeds "
        "the flow score.",
        std::nullopt,
        {example("vol-1", "Volume Signal",
                 "A strike that usually trades 500 contracts a day suddenly trades 5,000, a sign of unusual interest.")},
        {"spread", "open-interest"}});
    // Read together with volume: the two texts describe alternatives, where enough of either
    // passes the filter. The 200 contract minimum is quoted here and not in the volume entry.
    terms.push_back({"open-interest", "open-interest", "Open Interest", C::liquidity,
        "The total number of open contracts",
        "Open interest counts the contracts that are open and not yet closed or exercised. It is updated once a day and "
        "grows when new positions open.",
        "Open interest shows how established a contract is; high open interest usually means a deeper market.",
        "Corvak uses open interest as the alternative liquidity indicator when volume is low, with a default minimum "
        "of 200 contracts.",
        std::nullopt, {}, {"volume", "spread"}});
    // Overlaps with theta on purpose of category: theta is listed under the Greeks as a measure,
    // this entry under time as the effect, and each names the other as related.
    terms.push_back({"time-decay", "time-decay", "Time Decay", C::time,
        "The erosion of an option's value as time passes",
        "Time decay is the loss of an option's time value as expiration nears. It is slow for long-dated options and "
        "speeds up sharply in the last days and hours.",
        "As a buyer you need the stock to move before time decay eats your premium.",
        "Corvak's DTE policy avoids holding options over weekends, when time decay runs without trading.",
        std::nullopt, {}, {"theta", "dte", "extrinsic-value"}});
    // A separate key from expiration, which stands for a single date. It completes the time
    // category, whose four entries are spread over the list, so they are found by filtering and
    // not as one block.
    terms.push_back({"expiration-cycle", "expiration-cycle", "Expiration Cycle", C::time,
        "The pattern of when options expire",
        "The expiration cycle is the schedule of dates on which a stock's options expire: monthly, weekly and, for "
        "some funds, daily. Index funds such as SPY have expirations every trading day.",
        "The cycle decides which expirations you can choose from on a given day.",
        "Corvak's DTE policy recommends expiration windows by the day of the week.",
        std::nullopt, {}, {"dte", "0dte", "expiration"}});
    // The two ranges meet at 0.45, so together they cover 0.30 to 0.60 without a gap. They are
    // repeated from the delta entry and must stay equal to it.
    terms.push_back({"risk-profile", "risk-profile", "Risk Profile", C::risk,
        "Your preference for probability vs. potential return",
        "Your risk profile states whether you prefer a higher chance of a smaller gain or a lower chance of a larger "
        "one. It decides which strikes suit you.",
        "Choosing the profile that fits you keeps the recommendations in line with the losses you can accept.",
        "Delta is Corvak's primary filter: the 'Safe' profile targets 0.45-0.60 delta, near ATM or slightly ITM, and "
        "the 'Aggressive' profile 0.30-0.45 delta, which is OTM.",
        std::nullopt, {}, {"delta", "itm", "otm"}});
    // $1.50 per share times 100 shares is the $150 of the example. The formula holds for bought
    // options, which is the case the text describes.
    terms.push_back({"max-loss", "max-loss", "Maximum Loss", C::risk,
        "The most you can lose on a trade",
        "The maximum loss is the worst outcome of a trade. When you buy an option it is the premium you paid, lost if "
        "the option expires worthless.",
        "Knowing the maximum loss before you enter lets you size the trade to what you can afford.",
        "Every Corvak recommendation is a purchase, so your maximum loss is the premium shown.",
        "Max Loss = Premium Paid × 100 shares",
        {example("max-1", "Defined Risk",
                 "You buy one call for $1.50. However far the stock falls, you can lose no more than $150.")},
        {"premium", "risk-profile"}});
    // Quoted per share, so $3.20 becomes $320 for a contract. The formula is the same sum that the
    // extrinsic-value entry solves for its own part, so the two have to agree.
    terms.push_back({"premium", "premium", "Premium", C::pricing,
        "The price you pay to buy an option",
        "The premium is the price of an option, quoted per share; one contract covers 100 shares. It is made of "
        "intrinsic value and extrinsic value.",
        "The premium is your cost and, when you buy, your maximum loss.",
        "Corvak shows the mid price, the average of bid and ask, as the expected premium.",
        "Premium = Intrinsic Value + Extrinsic Value",
        {example("prem-1", "Premium Cost", "An option quoted at $3.20 costs $320 for one contract of 100 shares.")},
        {"intrinsic-value", "extrinsic-value", "spread"}});
    // For the call, max(108 - 100, 0) = 8; for the put, max(100 - 108, 0) = 0. Without the max the
    // put would come out at -8, though an option's holder is not forced to exercise.
    terms.push_back({"intrinsic-value", "intrinsic-value", "Intrinsic Value", C::pricing,
        "The real value if exercised immediately",
        "Intrinsic value is what an option would be worth if exercised right now. For a call it is the stock price "
        "above the strike, for a put the strike above the stock price, and never less than zero.",
        "Intrinsic value is the part of the premium that time cannot take away.",
        "Corvak considers moneyness among the strikes within the configured distance from spot.",
        "Call Intrinsic = max(Stock - Strike, 0)\nPut Intrinsic = max(Strike - Stock, 0)",
        {example("intrin-1", "Intrinsic Calculation",
                 "With the stock at $108, a $100 call has $8 of intrinsic value and a $100 put has none.")},
        {"extrinsic-value", "itm", "premium"}});
    // At $104 the $100 call has 4 of intrinsic value, and 6 - 4 = 2 is left as extrinsic.
    terms.push_back({"extrinsic-value", "extrinsic-value", "Extrinsic Value", C::pricing,
        "The time and volatility component of an option's price",
        "Extrinsic value is the part of the premium above intrinsic value. It pays for the time left and the expected "
        "volatility, and it falls to zero at expiration.",
        "Extrinsic value is what you lose to time decay if the stock does not move.",
        "Corvak manages extrinsic-value exposure through its DTE policy and theta considerations.",
        "Extrinsic Value = Premium - Intrinsic Value",
        {example("extrin-1", "Extrinsic Breakdown",
                 "A $100 call costs $6 with the stock at $104: $4 is intrinsic and $2 is extrinsic.")},
        {"intrinsic-value", "theta", "time-decay"}});
    // The stretch of 3 ATRs in the example lies in the Red zone by the thresholds given under mri,
    // which begins at 2.5. The key is hyphenated, unlike the category's shown name.
    terms.push_back({"mean-reversion", "mean-reversion", "Mean Reversion", C::meanReversion,
        "The tendency of prices to return to their historical average",
        "Mean reversion is the idea that a price stretched far from its average tends to move back toward it. "
        "Strategies built on it buy after large drops and sell after large rises.",
        "Knowing how stretched a price is helps you avoid chasing moves that are likely to snap back.",
        "Corvak's MRI measures deviation from the 20-period EMA in ATR multiples, signalling buys when oversold and "
        "sells when overbought, confirmed by RSI and TSI; the backtest engine enters and exits on MRI zones.",
        std::nullopt,
        {example("mr-1", "Rubber Band Analogy",
                 "A stock 3 ATRs below its average is like a stretched rubber band: the further it stretches, the "
                 "stronger the pull back.")},
        {"mri", "ema", "atr", "bollinger-bands"}});
    // The zone tests run in order, so exactly 1.5 is Yellow and exactly 2.5 is Red; the example's
    // 3.2 is Red. The absolute value drops the side, so upper or lower has to come from the sign
    // of Close - EMA.
    terms.push_back({"mri", "mri", "Mean Reversion Index (MRI)", C::meanReversion,
        "A composite indicator measuring price deviation from the mean in ATR multiples",
        "The Mean Reversion Index (MRI) quantifies how far the current price has deviated from its exponential moving "
        "average, normalized by the Average True Range. It classifies the deviation into Green (safe), Yellow "
        "(caution), and Red (extreme) zones, each with upper and lower variants.",
        "MRI provides a standardized way to measure overextension. By normalizing deviation with ATR, it accounts for "
        "volatility differences across assets and time periods.",
        "MRI is the core algorithm driving Corvak's mean reversion signals. It generates buy/sell signals confirmed by "
        "RSI and TSI, and the backtest engine uses MRI zones for entry and exit decisions.",
        "MRI = |Close - EMA(period)| / ATR(period)\nZone = Green if MRI < 1.5, Yellow if < 2.5, Red if >= 2.5",
        {example("mri-1", "Red Zone Signal",
                 "SPY drops to 3.2 ATRs below its 20-day EMA. MRI enters the Red Lower zone, generating a Strong Buy "
                 "signal confirmed by RSI < 30.")},
        {"mean-reversion", "atr", "ema", "rsi", "tsi"}});
    // The previous close matters when a price gaps: after a close at 100, a bar from 103 to 106
    // has a range of 3 but a true range of |106 - 100| = 6. The stop in the example is 2.0 × 4.50
    // = 9.00.
    terms.push_back({"atr", "atr", "Average True Range (ATR)", C::meanReversion,
        "A volatility indicator measuring the average range of price movement",
        "The Average True Range averages each bar's true range: the largest of the high-low range and the gaps from the "
        "previous close. It measures how much a price typically moves, not its direction.",
        "ATR lets you set stops and targets that fit how much the stock normally moves.",
        "Corvak sets stop losses in ATR multiples, 2.0 ATR by default, and measures its MRI zone boundaries in ATR units.",
        "TR = max(High-Low, |High-PrevClose|, |Low-PrevClose|)\nATR = EMA(TR, period)",
        {example("atr-1", "ATR for Stop Loss",
                 "A stock with an ATR of $4.50 and the default 2.0 ATR stop gets a stop $9.00 from the entry.",
                 "Stop distance = 2.0 × $4.50 = $9.00")},
        {"mri", "mean-reversion"}});
    // For a period of 20, k = 2 / 21, about 0.095. With a previous average of 450 and a close of
    // 436, the new value is about 448.67, so one bar moves it by a tenth of the gap.
    terms.push_back({"ema", "ema", "Exponential Moving Average (EMA)", C::meanReversion,
        "A weighted moving average that gives more importance to recent prices",
        "The exponential moving average weights recent closes more heavily than older ones, so it reacts faster than a "
        "simple average. Its smoothing factor k comes from the period.",
        "The EMA gives a responsive estimate of the mean that price is expected to return to.",
        "Corvak's MRI measures deviation from the 20-period EMA in ATR multiples; buy signals come when oversold and "
        "sell signals when overbought, confirmed by RSI and TSI, and the backtest engine enters and exits on MRI zones.",
        "EMA = Close × k + EMA_prev × (1 - k)\nk = 2 / (period + 1)",
        {example("ema-1", "EMA as Mean",
                 "With a 20-day EMA of $450 and SPY at $436, price sits $14 below its mean.")},
        {"mri", "mean-reversion", "bollinger-bands"}});
    // Equal average gains and losses give RS = 1 and an RSI of 50. The example's 28 matches an RS
    // of about 0.39. The entry limits quoted, 40 and 60, are looser than the customary 30 and 70
    // in the description.
    terms.push_back({"rsi", "rsi", "Relative Strength Index (RSI)", C::meanReversion,
        "A momentum oscillator measuring the speed and magnitude of price changes",
        "The Relative Strength Index compares average gains with average losses over a period and scales the result "
        "from 0 to 100. Readings below 30 are commonly called oversold and above 70 overbought.",
        "RSI confirms whether a stretched price is also losing momentum, which filters out weak signals.",
        "When the RSI filter is enabled, Corvak needs RSI below 40 for long entries and above 60 for short entries.",
        "RSI = 100 - (100 / (1 + RS))\nRS = Average Gain / Average Loss over period",
        {example("rsi-1", "RSI Confirmation",
                 "MRI shows a Red Lower zone and RSI reads 28, below the 40 threshold, so the long entry is confirmed.")},
        {"mri", "tsi", "mean-reversion"}});
    // The denominator smooths the absolute momentum, which is never smaller than the numerator in
    // size; that keeps the result between -100 and 100. Momentum that is negative throughout gives
    // -100.
    terms.push_back({"tsi", "tsi", "True Strength Index (TSI)", C::meanReversion,
        "A double-smoothed momentum indicator showing trend direction and strength",
        "The True Strength Index smooths price momentum twice with exponential averages and scales it from -100 to 100. "
        "Readings above 0 point to upward momentum and below 0 to downward momentum.",
        "TSI filters out noise better than single-smoothed oscillators, so it confirms turns with fewer false signals.",
        "Corvak's TSI filter is optional: long entries need TSI below 0 and short entries TSI above 0.",
        "TSI = 100 × EMA(EMA(momentum, long), short) / EMA(EMA(|momentum|, long), short)",
        {example("tsi-1", "TSI Crossover",
                 "TSI rises from -12 through 0 while MRI leaves the Red Lower zone, a sign the selling is fading.")},
        {"mri", "rsi", "mean-reversion"}});
    // Two deviations of $2 on either side of $100 give $96 and $104. The close at $95.50 is 2.25
    // deviations below the average, hence outside the band.
    terms.push_back({"bollinger-bands", "bollinger-bands", "Bollinger Bands", C::meanReversion,
        "Volatility bands placed above and below a moving average",
        "Bollinger Bands draw a band 2 standard deviations above and below a 20-period simple moving average. The "
        "bands widen when volatility rises and narrow when it falls.",
        "A price touching a band is stretched relative to its recent range, a common mean reversion setup.",
        "Corvak's MRI zones resemble Bollinger Bands, using ATR in place of standard deviation.",
        "Upper = SMA(20) + 2 × σ\nLower = SMA(20) - 2 × σ\nσ = standard deviation of close prices",
        {example("bb-1", "Band Touch",
                 "With a 20-day SMA of $100 and σ of $2, the bands sit at $96 and $104; a close at $95.50 is below the "
                 "lower band.")},
        {"mri", "ema", "mean-reversion"}});
    // Strategy A gives (12 - 4) / 8 = 1.0 and B gives (15 - 4) / 15 = 0.73, so the lower return
    // ranks higher. Filed under mean reversion, as there is no category for backtest metrics.
    terms.push_back({"sharpe-ratio", "sharpe-ratio", "Sharpe Ratio", C::meanReversion,
        "A measure of risk-adjusted return relative to a risk-free rate",
        "The Sharpe Ratio divides a strategy's return above the risk-free rate by the volatility of its returns. It "
        "tells you how much return you earned for each unit of risk.",
        "Two strategies with the same return are not equal: the one with the higher Sharpe got there with less risk.",
        "Sharpe Ratio is a key Corvak backtest metric: above 1.0 is acceptable and above 2.0 is excellent.",
        "Sharpe = (R_p - R_f) / σ_p\nR_p = portfolio return, R_f = risk-free rate, σ_p = portfolio volatility",
        {example("sharpe-1", "Comparing Strategies",
                 "Strategy A returns 12% with 8% volatility and strategy B 15% with 15% volatility; with a 4% risk-free "
                 "rate, A's Sharpe is 1.0 and B's 0.73.")},
        {"sortino-ratio", "max-drawdown", "mean-reversion"}});
    // Both ratios share one numerator, so 1.1 / 2.0 = 0.55 is the share of downside volatility
    // relative to the total in the example.
    terms.push_back({"sortino-ratio", "sortino-ratio", "Sortino Ratio", C::meanReversion,
        "Like Sharpe Ratio but only penalizes downside volatility",
        "The Sortino Ratio divides return above the risk-free rate by the volatility of negative returns only. Upside "
        "swings do not count against the strategy.",
        "For strategies with large occasional gains, Sortino gives a fairer view of risk than Sharpe.",
        "Corvak shows the Sortino Ratio with the Sharpe Ratio among its backtest metrics.",
        "Sortino = (R_p - R_f) / σ_downside",
        {example("sortino-1", "Asymmetric Returns",
                 "A strategy with a Sharpe of 1.1 but a Sortino of 2.0 has most of its volatility on the upside.")},
        {"sharpe-ratio", "max-drawdown"}});
    // The fall is 24 / 120 = 20% of the peak, while the recovery is measured from the low, 24 / 96
    // = 25%. The two percentages differ because their bases do.
    terms.push_back({"max-drawdown", "max-drawdown", "Maximum Drawdown", C::meanReversion,
        "The largest peak-to-trough decline in portfolio value",
        "Maximum drawdown is the largest fall from a peak in portfolio value to a later low, before a new peak. It is "
        "expressed as a percentage of the peak.",
        "Drawdown shows the worst loss you would have had to sit through, and a deep one needs a much larger gain to recover.",
        "Corvak shows maximum drawdown in backtest results, and the Calmar Ratio (CAGR / Max Drawdown) uses it.",
        "Max Drawdown = max((Peak - Trough) / Peak) over all peaks",
        {example("dd-1", "Drawdown Impact",
                 "An account falls from $120K to $96K, a 20% drawdown. Getting back needs a 25% gain.",
                 "Recovery needed: $96K × 1.25 = $120K")},
        {"sharpe-ratio", "sortino-ratio", "profit-factor"}});
    // Windows of three years that step by one overlap by two: the first two in the example share
    // 2016 and 2017.
    terms.push_back({"walk-forward", "walk-forward", "Walk-Forward Analysis", C::meanReversion,
        "A validation method that tests a strategy on unseen future data",
        "Walk-forward analysis tunes a strategy on one window of history, then tests it on the period that follows, "
        "and repeats as the window rolls forward. It shows how the strategy performs on data it was not fitted to.",
        "A strategy that only works on the data it was tuned on is overfitted; walk-forward testing exposes that.",
        "Corvak's walk-forward analyzer runs the MRI backtest over rolling 3-year windows, stepping 1 year at a time.",
        std::nullopt,
        {example("wf-1", "Rolling Windows",
                 "With 3-year windows stepping 1 year, the first covers 2015-2017, the next 2016-2018, and so on.")},
        {"sharpe-ratio", "max-drawdown", "mean-reversion"}});
    // $5,000 / $3,000 is 1.67 after rounding, a net gain of $2,000. The ratio is undefined when
    // there are no losing trades, since the divisor would be zero.
    terms.push_back({"profit-factor", "profit-factor", "Profit Factor", C::meanReversion,
        "The ratio of gross profits to gross losses",
        "Profit factor divides the total of all winning trades by the total of all losing trades. Above 1.0 the "
        "strategy made money; below 1.0 it lost.",
        "Profit factor shows how much you win for every dollar you lose, whatever the win rate.",
        "Corvak shows profit factor in its backtest metrics together with win rate and payoff ratio.",
        "Profit Factor = Gross Profits / Gross Losses",
        {example("pf-1", "Interpreting Profit Factor",
                 "Winning trades made $5,000 and losing trades lost $3,000, so each dollar lost brought $1.67 back.",
                 "PF = $5,000 / $3,000 = 1.67")},
        {"sharpe-ratio", "max-drawdown", "mean-reversion"}});
    return terms;
}

// The terms, built once on first use; the initialisation of a function-local
// static is thread-safe.
const std::vector<TermDefinition>& library() {
    // Const and not altered after construction, so many threads can read it at once. The entries
    // live until the program ends, which makes the returned reference valid for the functions
    // below.
    static const std::vector<TermDefinition> terms = builtInTerms();
    return terms;
}

// Decodes one UTF-8 code point at `position` and moves past it; a malformed
// byte stands for itself, so comparison stays byte-exact for bad input.
char32_t nextCodePoint(std::string_view text, std::size_t& position) {
    // The position must be inside the text; the caller's loop condition sees to that.
    const auto lead = static_cast<unsigned char>(text[position]);
    // The leading bits give the length: 0 for one byte, 110 for two, 1110 for three, 11110 for
    // four. Anything else, such as a continuation byte on its own, gets 0 and is treated as
    // malformed.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // The second test catches a sequence cut off by the end of the text, before the loop below
    // would read past it. Moving on by one byte guarantees progress.
    if (length == 0 || position + static_cast<std::size_t>(length) > text.size()) {
        ++position;
        return lead;
    }
    // Strips the length bits from the lead byte: the mask is 0x1F for two bytes, 0x0F for three
    // and 0x07 for four.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[position + static_cast<std::size_t>(index)]);
        // A byte that doesn't continue the sequence may start a character of its own, so just the
        // lead byte is consumed and decoding resumes right after it.
        if ((next & 0xC0) != 0x80) {
            ++position;
            return lead;
        }
        // Each continuation byte adds six bits. For the bytes C3 89, the lead leaves 3, and (3 <<
        // 6) | 9 = 0xC9, the letter É.
        value = (value << 6) | (next & 0x3F);
    }
    position += static_cast<std::size_t>(length);
    return value;
}

// Lower-cases the letters the glossary and its users type: ASCII, Latin-1 and
// Greek capitals. Accented letters keep their accents.
char32_t folded(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    // 0xD7 is the multiplication sign, and adding 32 would turn it into the division sign. The
    // range ends at 0xDE because 0xDF is already a lower-case letter. É, 0xC9, becomes é, 0xE9.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    // 0x3A2 is unassigned, and adding 32 to it would give the final sigma. Δ, 0x394, becomes δ,
    // 0x3B4. Accented Greek capitals lie below this range and stay as they are.
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    return c;
}

std::u32string foldedText(std::string_view text) {
    std::u32string result;
    // The byte count is an upper bound, since each code point uses at least one byte.
    result.reserve(text.size());
    // The loop has no increment of its own; nextCodePoint moves the position through its reference
    // argument.
    for (std::size_t position = 0; position < text.size();) result.push_back(folded(nextCodePoint(text, position)));
    return result;
}

// The first term, in library order, that `matches` accepts.
template <typename Predicate>
std::optional<TermDefinition> firstWhere(Predicate matches) {
    for (const auto& term : library()) {
        // The term is copied into the result, so the caller owns it. If two entries shared a key
        // or an id, the later one could not be reached this way.
        if (matches(term)) return term;
    }
    return std::nullopt;
}

// Every term `keeps` accepts, in library order.
template <typename Predicate>
std::vector<TermDefinition> allWhere(Predicate keeps) {
    // Starts empty and stays so when nothing matches; that is a normal result, not an error.
    std::vector<TermDefinition> result;
    for (const auto& term : library()) {
        if (keeps(term)) result.push_back(term);
    }
    return result;
}

} // namespace detail

// Copies the whole library on each call, so a caller that needs it repeatedly does well to keep
// the result.
std::vector<TermDefinition> all() {
    return detail::library();
}

// Exact and case-sensitive: "call" finds the call option, while "Call" and "call-option" find
// nothing. This is the lookup for the names in a term's related list.
std::optional<TermDefinition> termForKey(std::string_view key) {
    return detail::firstWhere([key](const TermDefinition& term) { return term.termKey == key; });
}

// Takes the id instead, so here "call-option" is found and "call" is not. For the 33 entries whose
// id equals their key, both lookups give the same term.
std::optional<TermDefinition> termForId(std::string_view id) {
    return detail::firstWhere([id](const TermDefinition& term) { return term.id == id; });
}

// Needed because a category's entries need not be adjacent: dte and 0dte stand between blocks of
// option basics.
std::vector<TermDefinition> termsInCategory(TermCategory category) {
    return detail::allWhere([category](const TermDefinition& term) { return term.category == category; });
}

// Both sides are folded to code points first, so a match can't begin in the middle of a multi-byte
// character of well-formed text. An empty query is found at position 0 and so counts as contained.
bool containsIgnoringCase(std::string_view text, std::string_view query) {
    return detail::foldedText(text).find(detail::foldedText(query)) != std::u32string::npos;
}

std::vector<TermDefinition> search(std::string_view query) {
    // An empty query would match everything below anyway; this skips the folding.
    if (query.empty()) return all();
    // Looks at the name, the short text and the key, not at the id, the long texts or the formula.
    // The query isn't trimmed: " delta" with a leading space finds gamma, whose short text has the
    // word in mid-sentence, but not delta itself. Results keep library order and aren't ranked.
    return detail::allWhere([query](const TermDefinition& term) {
        return containsIgnoringCase(term.displayName, query) || containsIgnoringCase(term.definitionShort, query) ||
               containsIgnoringCase(term.termKey, query);
    });
}

} // namespace GlossaryKit::TermLibrary
