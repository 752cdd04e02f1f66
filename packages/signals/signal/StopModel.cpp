#include "signals/signal/StopModel.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

namespace SignalKit {

bool codingDecode(const Coding::Decoder& decoder, StopModel& out) {
    StopModel::Kind kind{};
    if (!decoder.decode("type", kind)) {
        return false;
    }
    out = StopModel{kind, 0};
    if (kind == StopModel::Kind::atrBased) {
        return decoder.decode("multiplier", out.multiplier);
    }
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const StopModel& value) {
    if (!encoder.encode("type", value.kind)) {
        return false;
    }
    return value.kind != StopModel::Kind::atrBased || encoder.encode("multiplier", value.multiplier);
}

} // namespace SignalKit
