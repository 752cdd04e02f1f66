/*
 * Builds the one-line log text of a decoding error, such as "keyNotFound at a.b: " followed by the
 * description; an error at the root leaves out the " at " part.
 */
#include "platform/Coding/DecodingError.h"

namespace Coding {

std::string_view kindName(DecodingError::Kind kind) {
    switch (kind) {
    case DecodingError::Kind::typeMismatch:
        return "typeMismatch";
    case DecodingError::Kind::valueNotFound:
        return "valueNotFound";
    case DecodingError::Kind::keyNotFound:
        return "keyNotFound";
    case DecodingError::Kind::dataCorrupted:
        return "dataCorrupted";
    }
    // Reached only when kind holds a value outside the enumeration, since each case above returns.
    return "dataCorrupted";
}

std::string DecodingError::message() const {
    std::string text(kindName(kind));
    const auto path = pathText();
    if (!path.empty()) {
        text += " at ";
        text += path;
    }
    text += ": ";
    text += debugDescription;
    return text;
}

} // namespace Coding
