/*
 * Carries SystemColor names between Qt strings and token JSON, with both directions going through
 * codingEnumeration's table, so an entry added there needs no change here.
 */
#include "PeloxComponents/DesignTokens/FlexibleColor.h"

namespace PeloxComponents {

std::optional<SystemColor> systemColorFromName(const QString& name) {
    return Coding::fromString<SystemColor>(name.toStdString());
}

QString systemColorName(SystemColor color) {
    return TokenCoding::toQString(Coding::toString(color));
}

std::optional<SystemColor> FlexibleColor::systemColor() const {
    if (const auto* color = std::get_if<SystemColor>(&m_value)) {
        return *color;
    }
    return std::nullopt;
}

// Writes m_value directly as a friend; the lambda hands the shared reader this type's name lookup,
// and an unknown name yields nullopt.
bool codingDecode(const Coding::Decoder& decoder, FlexibleColor& out) {
    return detail::decodeNamedColor(decoder, out.m_value,
                                    [](const std::string& text) { return Coding::fromString<SystemColor>(text); });
}

bool codingEncode(Coding::Encoder& encoder, const FlexibleColor& value) {
    return detail::encodeNamedColor(encoder, value.m_value,
                                    [](SystemColor color) { return std::string(Coding::toString(color)); });
}

} // namespace PeloxComponents
