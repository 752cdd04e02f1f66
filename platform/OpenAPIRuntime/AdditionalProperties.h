// A schema whose JSON object has free keys: every key of the object is an
// entry, decoded as the value type and required (a null value, or one that
// does not decode, fails the whole map), and an empty object is an empty map.
// Encoding writes one key per entry. The map is never absent; the member that
// holds the schema may be.
//
// None of the broker schemas reserves a key beside its free ones, so no key is
// ever set aside. Equality compares the two maps entry by entry (key order
// plays no part) and hashing does not depend on entry order (Coding/Hashing.h).
// Texts compare by canonical equivalence, as every broker schema's do.
//
//     struct OptionContractMap : OpenAPIRuntime::AdditionalProperties<std::vector<OptionContract>> {};
#pragma once

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Equality.h"
#include "platform/Coding/Hashing.h"

#include <map>
#include <string>

namespace OpenAPIRuntime {

template <typename Value>
struct AdditionalProperties {
    using ValueType = Value;

    std::map<std::string, Value> additionalProperties;

    friend bool codingDecode(const Coding::Decoder& decoder, AdditionalProperties& out) {
        return decoder.decode(out.additionalProperties);
    }
    friend bool codingEncode(Coding::Encoder& encoder, const AdditionalProperties& value) {
        return encoder.encode(value.additionalProperties);
    }
    friend bool codingEqual(const AdditionalProperties& a, const AdditionalProperties& b,
                            Coding::TextComparison texts) {
        return Coding::equal(a.additionalProperties, b.additionalProperties, texts);
    }
    friend void codingHashAppend(Coding::Hasher& hasher, const AdditionalProperties& value,
                                 Coding::TextComparison texts) {
        Coding::hashAppend(hasher, value.additionalProperties, texts);
    }
    friend bool operator==(const AdditionalProperties& a, const AdditionalProperties& b) {
        return Coding::equal(a.additionalProperties, b.additionalProperties, Coding::TextComparison::canonical);
    }
};

} // namespace OpenAPIRuntime
