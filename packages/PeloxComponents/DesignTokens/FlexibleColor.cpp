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

bool codingDecode(const Coding::Decoder& decoder, FlexibleColor& out) {
    const Coding::Json& json = decoder.json();
    if (json.is_string()) {
        if (const auto color = Coding::fromString<SystemColor>(json.get_ref<const std::string&>())) {
            out.m_value = *color;
            return true;
        }
    }
    // The second reading: a light/dark object. Its error is the one reported.
    FlexibleColor::Custom custom;
    if (!decoder.decode("light", custom.light) || !decoder.decode("dark", custom.dark)) {
        return false;
    }
    out.m_value = std::move(custom);
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const FlexibleColor& value) {
    if (const auto* color = std::get_if<SystemColor>(&value.m_value)) {
        encoder.json() = std::string(Coding::toString(*color));
        return true;
    }
    const auto& custom = std::get<FlexibleColor::Custom>(value.m_value);
    encoder.json() = Coding::Json::object();
    return encoder.encode("light", custom.light) && encoder.encode("dark", custom.dark);
}

} // namespace PeloxComponents
