// A record whose members live in one shared storage: copying the record copies
// a reference, and the storage is copied only when a record that shares it is
// changed. Large records that are copied into lists, sets and sorted arrays
// (an order has 36 members, and lists of further orders) cost one reference
// per copy.
//
// Reading goes through storage() or "->". Writing goes through
// mutableStorage(), which first gives this record a storage of its own unless
// it already is the only holder; a series of changes costs at most one copy,
// and holders of other copies never see a change. A default record reads as
// the storage with every member absent and allocates nothing.
//
// JSON sees only the storage's members; equality and hashing compare the
// storages member by member, also when both records share one.
//
// A shared storage is never changed in place, so records may be read from
// several threads at once; changing one record object from two threads at
// once is a data race, as for any value.
#pragma once

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Equality.h"
#include "platform/Coding/Hashing.h"

#include <memory>
#include <utility>

namespace OpenAPIRuntime {

template <typename Storage>
class CopyOnWriteBox {
public:
    CopyOnWriteBox() = default;
    explicit CopyOnWriteBox(Storage storage) : box_(std::make_shared<Storage>(std::move(storage))) {}

    const Storage& storage() const { return box_ ? *box_ : empty(); }
    const Storage* operator->() const { return &storage(); }

    Storage& mutableStorage() {
        if (!box_) {
            box_ = std::make_shared<Storage>();
        } else if (box_.use_count() != 1) {
            box_ = std::make_shared<Storage>(*box_);
        }
        return *box_;
    }

    // Whether both records hold the very same storage (not merely equal ones).
    bool sharesStorageWith(const CopyOnWriteBox& other) const { return box_ != nullptr && box_ == other.box_; }

    friend bool codingDecode(const Coding::Decoder& decoder, CopyOnWriteBox& out) {
        auto storage = std::make_shared<Storage>();
        if (!decoder.decode(*storage)) {
            return false;
        }
        out.box_ = std::move(storage);
        return true;
    }
    friend bool codingEncode(Coding::Encoder& encoder, const CopyOnWriteBox& value) {
        return encoder.encode(value.storage());
    }
    friend bool codingEqual(const CopyOnWriteBox& a, const CopyOnWriteBox& b, Coding::TextComparison texts) {
        return Coding::equal(a.storage(), b.storage(), texts);
    }
    friend void codingHashAppend(Coding::Hasher& hasher, const CopyOnWriteBox& value, Coding::TextComparison texts) {
        Coding::hashAppend(hasher, value.storage(), texts);
    }
    friend bool operator==(const CopyOnWriteBox& a, const CopyOnWriteBox& b) {
        return Coding::equal(a.storage(), b.storage(), Coding::TextComparison::canonical);
    }

private:
    static const Storage& empty() {
        static const Storage value{};
        return value;
    }

    std::shared_ptr<Storage> box_;
};

} // namespace OpenAPIRuntime
