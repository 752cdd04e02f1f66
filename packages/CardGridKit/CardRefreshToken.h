// The token that tells a card's data host to reload: its global part changes
// when every card of a screen is refreshed, its local part counts the
// refreshes of that one card. A host reloads whenever its token changes.
#pragma once

#include "platform/ObjectStore/Uuid.h"

#include <cstdint>

namespace CardGridKit {

struct CardRefreshToken {
    ObjectStore::Uuid global;
    std::int64_t local = 0;

    bool operator==(const CardRefreshToken&) const = default;
};

} // namespace CardGridKit
