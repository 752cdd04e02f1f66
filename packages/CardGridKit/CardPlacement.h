// One card on one screen: the id of the card definition it shows, its size and
// its position. Saved layouts hold a list of placements per screen, each the
// JSON object {"id", "size", "sortOrder"} with all three keys required.
//
// A dragged placement has two representations, in this order: its JSON under
// the application's content type "com.pelox.cardgridkit.card-placement", and
// its id as plain text (export only).
#pragma once

#include "CardGridKit/CardSize.h"

#include "platform/Coding/DecodingError.h"
#include "platform/Coding/Field.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace CardGridKit {

struct CardPlacement {
    std::string id;
    CardSize size = CardSize::small;
    std::int64_t sortOrder = 0;

    bool operator==(const CardPlacement&) const = default;

    static constexpr std::string_view codingTypeName = "CardPlacement";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("id", &CardPlacement::id), Coding::field("size", &CardPlacement::size),
                       Coding::field("sortOrder", &CardPlacement::sortOrder));

    // The content type under which a placement's JSON is dragged.
    static constexpr std::string_view contentType = "com.pelox.cardgridkit.card-placement";
    static constexpr std::string_view plainTextType = "text/plain";

    struct Representation {
        std::string_view type;
        std::string data;
    };
    // The JSON form first, then the plain-text id.
    std::vector<Representation> dragRepresentations() const;
    // Reads the JSON form back (the plain text is export only).
    static tl::expected<CardPlacement, Coding::DecodingError> fromDragData(std::string_view json);
};

// A screen's placements as saved ("[{...}, ...]") and read back.
std::string encodePlacements(const std::vector<CardPlacement>& placements);
tl::expected<std::vector<CardPlacement>, Coding::DecodingError> decodePlacements(std::string_view json);

} // namespace CardGridKit
