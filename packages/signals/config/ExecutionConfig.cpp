/*
 * Codes SlippageModel by hand because whether "value" is read or written depends on the decoded or
 * stored "type".
 */
#include "signals/config/ExecutionConfig.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

namespace SignalKit {

bool codingDecode(const Coding::Decoder& decoder, SlippageModel& out) {
    SlippageModel::Kind kind{};
    if (!decoder.decode("type", kind)) {
        return false;
    }
    // Clears any earlier bps first, so none always ends with 0. If "value" then fails, out has
    // already been changed.
    out = SlippageModel{kind, 0};
    if (kind == SlippageModel::Kind::fixedBps) {
        return decoder.decode("value", out.bps);
    }
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const SlippageModel& value) {
    if (!encoder.encode("type", value.kind)) {
        return false;
    }
    return value.kind != SlippageModel::Kind::fixedBps || encoder.encode("value", value.bps);
}

} // namespace SignalKit
