#include "LiveSimKit/engine/ExecutionModel.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

namespace LiveSimKit {

namespace {

// The stored names of the slippage cases; private to the JSON form.
enum class SlippageKindText { none, bps, fixed };

constexpr auto codingEnumeration(SlippageKindText) {
    return Coding::stringEnumeration<SlippageKindText>(
        "SlippageModel.Kind",
        {{SlippageKindText::none, "none"}, {SlippageKindText::bps, "bps"}, {SlippageKindText::fixed, "fixed"}});
}

} // namespace

double SlippageModel::amount(double modelPrice) const {
    switch (kind_) {
    case Kind::bps:
        return modelPrice * static_cast<double>(basisPoints_) / 10'000.0;
    case Kind::fixed:
        return fixedAmount_;
    case Kind::none:
        return 0;
    }
    return 0;
}

bool SlippageModel::operator==(const SlippageModel& other) const {
    if (kind_ != other.kind_) {
        return false;
    }
    switch (kind_) {
    case Kind::bps:
        return basisPoints_ == other.basisPoints_;
    case Kind::fixed:
        return fixedAmount_ == other.fixedAmount_;
    case Kind::none:
        return true;
    }
    return false;
}

bool codingDecode(const Coding::Decoder& decoder, SlippageModel& out) {
    SlippageKindText kind = SlippageKindText::none;
    if (!decoder.decode("type", kind)) {
        return false;
    }
    switch (kind) {
    case SlippageKindText::none:
        out = SlippageModel::none();
        return true;
    case SlippageKindText::bps: {
        std::int64_t basisPoints = 0;
        if (!decoder.decode("value", basisPoints)) {
            return false;
        }
        out = SlippageModel::bps(basisPoints);
        return true;
    }
    case SlippageKindText::fixed: {
        double amount = 0;
        if (!decoder.decode("value", amount)) {
            return false;
        }
        out = SlippageModel::fixed(amount);
        return true;
    }
    }
    return false;
}

bool codingEncode(Coding::Encoder& encoder, const SlippageModel& value) {
    switch (value.kind()) {
    case SlippageModel::Kind::none:
        return encoder.encode("type", SlippageKindText::none);
    case SlippageModel::Kind::bps:
        return encoder.encode("type", SlippageKindText::bps) && encoder.encode("value", value.basisPoints());
    case SlippageModel::Kind::fixed:
        return encoder.encode("type", SlippageKindText::fixed) && encoder.encode("value", value.fixedAmount());
    }
    return encoder.fail("The slippage model has no known case.");
}

} // namespace LiveSimKit
