#include "CardGridKit/CardPlacement.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

namespace CardGridKit {

std::vector<CardPlacement::Representation> CardPlacement::dragRepresentations() const {
    // A placement holds only a string, a case and an integer, so encoding cannot fail.
    return {{contentType, Coding::encode(*this).value_or(std::string{})}, {plainTextType, id}};
}

tl::expected<CardPlacement, Coding::DecodingError> CardPlacement::fromDragData(std::string_view json) {
    return Coding::decode<CardPlacement>(json);
}

std::string encodePlacements(const std::vector<CardPlacement>& placements) {
    return Coding::encode(placements).value_or(std::string("[]"));
}

tl::expected<std::vector<CardPlacement>, Coding::DecodingError> decodePlacements(std::string_view json) {
    return Coding::decode<std::vector<CardPlacement>>(json);
}

} // namespace CardGridKit
