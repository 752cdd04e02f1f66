// How a card's height relates to its row. A uniform card asks its row to be at
// least its size's row-unit height tall; an intrinsic card sets no floor and is
// as tall as its own content. Travels as "uniform" or "intrinsic".
#pragma once

#include "platform/Coding/Enumeration.h"

namespace CardGridKit {

enum class CardHeightContract { uniform, intrinsic };

constexpr auto codingEnumeration(CardHeightContract) {
    return Coding::stringEnumeration<CardHeightContract>(
        "CardHeightContract", {{CardHeightContract::uniform, "uniform"}, {CardHeightContract::intrinsic, "intrinsic"}});
}

} // namespace CardGridKit
