// What every card type declares about itself: a stable id (what placements
// refer to), its name, symbol and description, the sizes it may take and the
// one a new card gets, its catalog group, the narrowest width its content
// needs and how its height relates to its row.
//
// A card type is a value of this struct; the built-in cards are named
// subtypes whose default constructor fills in their catalog entry, and that
// add no fields, so a list of definitions holds plain CardDefinition values.
// A type that states no minimum width has 0; one that states no height
// contract is intrinsic.
#pragma once

#include "CardGridKit/CardHeightContract.h"
#include "CardGridKit/CardSize.h"

#include <string>
#include <vector>

namespace CardGridKit {

struct CardDefinition {
    std::string id;
    std::string displayName;
    // The name of a system symbol that stands for the card ("newspaper.fill").
    std::string icon;
    std::string description;
    std::vector<CardSize> allowedSizes;
    CardSize defaultSize = CardSize::small;
    std::string category;
    double minContentWidth = 0;
    CardHeightContract heightContract = CardHeightContract::intrinsic;

    // The size a newly added card gets: the default when it is allowed, else
    // the first allowed size, else small.
    CardSize resolvedDefaultSize() const;

    bool operator==(const CardDefinition&) const = default;
};

} // namespace CardGridKit
