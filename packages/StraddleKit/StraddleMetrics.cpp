#include "StraddleKit/StraddleMetrics.h"

#include "LiveSimKit/engine/StoredDouble.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

namespace StraddleKit {

bool codingEncode(Coding::Encoder& encoder, const StraddleMetrics& value) {
    return encoder.encode("totalReturn", value.totalReturn) &&
           encoder.encode("annualizedReturn", value.annualizedReturn) &&
           encoder.encode("maxDrawdown", value.maxDrawdown) && encoder.encode("sharpeRatio", value.sharpeRatio) &&
           encoder.encode("winRate", value.winRate) && encoder.encode("totalTrades", value.totalTrades) &&
           LiveSimKit::StoredDouble::encode(encoder, "profitFactor", value.profitFactor) &&
           encoder.encode("finalEquity", value.finalEquity) &&
           encoder.encode("avgHoldingBars", value.avgHoldingBars) &&
           encoder.encode("callWinRate", value.callWinRate) && encoder.encode("putWinRate", value.putWinRate) &&
           encoder.encode("avgCallPnL", value.avgCallPnL) && encoder.encode("avgPutPnL", value.avgPutPnL);
}

bool codingDecode(const Coding::Decoder& decoder, StraddleMetrics& out) {
    return decoder.decode("totalReturn", out.totalReturn) &&
           decoder.decode("annualizedReturn", out.annualizedReturn) &&
           decoder.decode("maxDrawdown", out.maxDrawdown) && decoder.decode("sharpeRatio", out.sharpeRatio) &&
           decoder.decode("winRate", out.winRate) && decoder.decode("totalTrades", out.totalTrades) &&
           LiveSimKit::StoredDouble::decode(decoder, "profitFactor", out.profitFactor) &&
           decoder.decode("finalEquity", out.finalEquity) &&
           decoder.decode("avgHoldingBars", out.avgHoldingBars) &&
           decoder.decode("callWinRate", out.callWinRate) && decoder.decode("putWinRate", out.putWinRate) &&
           decoder.decode("avgCallPnL", out.avgCallPnL) && decoder.decode("avgPutPnL", out.avgPutPnL);
}

} // namespace StraddleKit
