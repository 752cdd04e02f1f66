// How a quote loaded with a chain and a streamed one combine into the figures
// a screen shows and scores: the one rule every reader of live option quotes
// (the options picker, Price Action, the straddle) calls, so no screen can
// show a figure another screen would have replaced.
//
// The rule: a streamed field, once present, wins over the chain's, zero
// included. A bid that falls to 0 is a bid of 0, not a gap to fill from a
// chain loaded an hour ago. A field the stream has not carried keeps what the
// caller held: the chain's, or the last streamed value (the streaming
// connection folds each item into the held tick field by field, so a field
// the broker left out of an update is still the last one it sent).
//
// Only the quote's own figures are taken over: bid, ask, last, mark, volume,
// the underlying's price and whether the broker marked the quote delayed. Greeks, implied volatility, open interest,
// strike and days to expiration stay the chain's, which computed them
// together. Stateless; callable from any thread.
#pragma once

#include "options-expression/OptionRecommendation.h"
#include "options-expression/StreamerSnapshot.h"

#include <optional>

namespace OptionsExpressionKit {

// Takes a streamed value over when the stream carried one; says whether the
// held value changed.
template <typename T>
bool takeStreamed(std::optional<T>& held, const std::optional<T>& streamed) {
    if (!streamed || held == streamed) {
        return false;
    }
    held = streamed;
    return true;
}

// Takes the streamed tick's quote figures over into `target` (a chain's tick
// of the same contract, or one held from earlier); says whether any changed.
bool combineLiveQuote(LevelOneOptionTick& target, const LevelOneOptionTick& live);

// A scored candidate as the stream moves it on: its bid, ask and volume by
// the same rule, its mid and spread computed again from them (both 0 when
// the mid is not above 0). Says whether anything changed.
bool combineLiveQuote(OptionContractCandidate& candidate, const LevelOneOptionTick& live);

} // namespace OptionsExpressionKit
