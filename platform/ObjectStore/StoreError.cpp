/*
 * Maps an error kind to its enumerator's spelling, returned as a view of a string literal that
 * stays valid for the whole program.
 */
#include "platform/ObjectStore/StoreError.h"

namespace ObjectStore {

std::string_view kindName(StoreError::Kind kind) {
    // Without a default case, compilers that check enum switches can point out a newly added kind
    // that lacks a name.
    switch (kind) {
    case StoreError::Kind::cannotOpen: return "cannotOpen";
    case StoreError::Kind::notADatabase: return "notADatabase";
    case StoreError::Kind::corrupt: return "corrupt";
    case StoreError::Kind::incompatible: return "incompatible";
    case StoreError::Kind::unknownVersion: return "unknownVersion";
    case StoreError::Kind::migrationFailed: return "migrationFailed";
    case StoreError::Kind::syncUnavailable: return "syncUnavailable";
    case StoreError::Kind::readOnly: return "readOnly";
    case StoreError::Kind::constraint: return "constraint";
    case StoreError::Kind::encoding: return "encoding";
    case StoreError::Kind::decoding: return "decoding";
    case StoreError::Kind::busy: return "busy";
    case StoreError::Kind::invalidRequest: return "invalidRequest";
    case StoreError::Kind::io: return "io";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

} // namespace ObjectStore
