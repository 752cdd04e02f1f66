// The JSON blobs inside the simulation's stored records, written and read the
// same way everywhere: compact, keys in the value's own order, dates as
// seconds since 2001-01-01, identifiers as upper-case text, slashes escaped.
// A value that cannot be written (a number that is not finite) is an error
// naming where it sits; reading never fails the caller: a blob that is absent,
// empty, not JSON or not of the value's form reads as nothing, and the record
// takes its fallback.
//
// The simulation's values carry SignalKit's identifiers and the store's
// columns its own; both hold the same sixteen bytes.
#pragma once

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/ObjectStore/Bytes.h"
#include "platform/ObjectStore/Uuid.h"
#include "signals/signal/Uuid.h"

#include <tl/expected.hpp>

#include <optional>
#include <string>

namespace LiveSimKit::RecordCoding {

template <typename T>
tl::expected<ObjectStore::Bytes, std::string> encode(const T& value) {
    auto text = Coding::encode(value);
    if (!text) {
        std::string message = text.error().debugDescription;
        if (const auto path = text.error().pathText(); !path.empty()) {
            message += " (at " + path + ")";
        }
        return tl::unexpected(std::move(message));
    }
    return ObjectStore::Bytes(std::move(*text));
}

template <typename T>
std::optional<T> decode(const ObjectStore::Bytes& blob) {
    if (blob.empty()) {
        return std::nullopt;
    }
    auto value = Coding::decode<T>(blob.view());
    if (!value) {
        return std::nullopt;
    }
    return std::move(*value);
}

template <typename T>
std::optional<T> decode(const std::optional<ObjectStore::Bytes>& blob) {
    return blob ? decode<T>(*blob) : std::nullopt;
}

inline ObjectStore::Uuid toStore(const SignalKit::Uuid& id) { return ObjectStore::Uuid(id.bytes); }
inline SignalKit::Uuid fromStore(const ObjectStore::Uuid& id) { return SignalKit::Uuid{id.bytes()}; }

} // namespace LiveSimKit::RecordCoding
