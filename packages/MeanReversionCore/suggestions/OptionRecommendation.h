// Up to five ranked option suggestions for the current index signal: calls
// when the signal leans to buying, puts when it leans to selling, nothing when
// it is neutral.
//
// A contract qualifies with a delta present, 7 to 45 days to expiry and an
// absolute delta from 0.3 to 0.5 (bounds included). Its score adds five parts:
// delta fit 25 × (1 − 2|d − 0.4|), expiry fit 20 × max(0, 1 − |DTE − 35| / 30),
// liquidity 15 × (min(OI / 1000, 1) + min(volume / 500, 1)), spread fit
// 20 × max(0, 1 − 10 × spread / mid) (0 without a positive mid), and the zone
// bonus of the index value (green 4, yellow 12, red 20); at most 115. The
// best five are kept, highest first, equal scores in gathering order.
//
// Pure: reads only its arguments (apart from fresh identifiers).
#pragma once

#include "MeanReversionCore/index/MeanReversionIndex.h"
#include "MeanReversionCore/market/OptionType.h"
#include "MeanReversionCore/marketdata/OptionChainResponse.h"
#include "platform/ObjectStore/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace MeanReversionCore {

struct OptionRecommendation {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string symbol;
    OptionType optionType = OptionType::call;
    double strikePrice = 0;
    std::string expirationDate;
    std::int64_t daysToExpiration = 0;
    double delta = 0;
    std::optional<double> theta;
    std::optional<double> impliedVolatility;
    double bidPrice = 0;
    double askPrice = 0;
    std::int64_t openInterest = 0;
    std::int64_t volume = 0;
    double score = 0;
    MeanReversionIndex::Signal signal = MeanReversionIndex::Signal::neutral;
    std::string reason;
    // The index reading the suggestion was made for, so a screen can name its
    // figures as it names them elsewhere.
    MeanReversionIndex::MRIResult reading;

    double midPrice() const { return (bidPrice + askPrice) * 0.5; }
    double spread() const { return askPrice - bidPrice; }
    // spread / mid as a fraction; 0 without a positive mid.
    double spreadRatio() const {
        const double mid = midPrice();
        return mid > 0 ? spread() / mid : 0.0;
    }
};

// Why a load of suggestions gave none.
enum class NoRecommendationReason {
    noReading,     // no current index value: nothing was asked
    neutralSignal, // the signal leans neither to buying nor to selling
    chainFailed,   // the option chain request failed
    noneQualify,   // no contract of the chain qualifies
};

// The zone bonus of the score: green 4, yellow 12, red 20.
double zoneBonus(MeanReversionIndex::Zone zone);

// The score of one qualifying contract for an index value.
double recommendationScore(const OptionContractResponse& contract, const MeanReversionIndex::MRIResult& mri);

std::vector<OptionRecommendation> buildOptionRecommendations(const OptionChainResponse& chain,
                                                             MeanReversionIndex::Signal signal,
                                                             const MeanReversionIndex::MRIResult& mri);

// Up to four parts joined by " | ": the zone's stretch, an RSI and a TSI
// extreme, and the contract's delta ("Oversold (1.8 ATR below mean) | RSI
// oversold (28) | TSI oversold (-30) | Delta 0.42").
std::string recommendationReason(const OptionContractResponse& contract, const MeanReversionIndex::MRIResult& mri);

} // namespace MeanReversionCore
