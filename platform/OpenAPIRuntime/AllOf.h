// A schema made of parts that all read and write the same JSON object
// (OpenAPI's allOf): each part decodes from the whole object, taking its own
// keys and skipping the others', value1 first; encoding writes value1's keys
// and then value2's into one object. "value1" and "value2" never appear as
// keys. Equality and hashing go part by part. The parts are always present.
//
//     struct AccountEquity : OpenAPIRuntime::AllOf<AccountsBaseInstrument> {};
//     struct MarginAccount : OpenAPIRuntime::AllOf<SecuritiesAccountBase, MarginAccountValue2Payload> {};
#pragma once

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Equality.h"
#include "platform/Coding/Hashing.h"

#include <tuple>

namespace OpenAPIRuntime {

template <typename... Parts>
struct AllOf;

template <typename Value1>
struct AllOf<Value1> {
    Value1 value1;

    friend bool codingDecode(const Coding::Decoder& decoder, AllOf& out) { return decoder.decode(out.value1); }
    friend bool codingEncode(Coding::Encoder& encoder, const AllOf& value) { return encoder.encode(value.value1); }
    friend bool codingEqual(const AllOf& a, const AllOf& b, Coding::TextComparison texts) {
        return Coding::equal(a.value1, b.value1, texts);
    }
    friend void codingHashAppend(Coding::Hasher& hasher, const AllOf& value, Coding::TextComparison texts) {
        Coding::hashAppend(hasher, value.value1, texts);
    }
    friend bool operator==(const AllOf& a, const AllOf& b) {
        return Coding::equal(a.value1, b.value1, Coding::TextComparison::canonical);
    }
};

// The second part must be a record: its members are added to the object the
// first part wrote.
template <typename Value1, Coding::Record Value2>
struct AllOf<Value1, Value2> {
    Value1 value1;
    Value2 value2;

    friend bool codingDecode(const Coding::Decoder& decoder, AllOf& out) {
        return decoder.decode(out.value1) && decoder.decode(out.value2);
    }
    friend bool codingEncode(Coding::Encoder& encoder, const AllOf& value) {
        if (!encoder.encode(value.value1)) {
            return false;
        }
        return Coding::applyFields(
            [&](const auto&... fields) { return (encoder.encode(fields.name, value.value2.*(fields.member)) && ...); },
            Value2::codingFields);
    }
    friend bool codingEqual(const AllOf& a, const AllOf& b, Coding::TextComparison texts) {
        return Coding::equal(a.value1, b.value1, texts) && Coding::equal(a.value2, b.value2, texts);
    }
    friend void codingHashAppend(Coding::Hasher& hasher, const AllOf& value, Coding::TextComparison texts) {
        Coding::hashAppend(hasher, value.value1, texts);
        Coding::hashAppend(hasher, value.value2, texts);
    }
    friend bool operator==(const AllOf& a, const AllOf& b) {
        return codingEqual(a, b, Coding::TextComparison::canonical);
    }
};

} // namespace OpenAPIRuntime
