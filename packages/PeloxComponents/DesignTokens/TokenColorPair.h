// The two shapes a colour slot of a token document takes: a name from a fixed
// list (the platform colours of a design-token file, the desktop colours of
// its "macOS" block), or a pair of colour texts for the light and the dark
// appearance ({"light": …, "dark": …}), kept exactly as written.
//
// Both colour kinds read and write through the helpers here, so they agree:
// reading tries the name first and then the pair, and when both fail the
// pair's error is the one reported (a bare "#FF0000" is a type mismatch, an
// object was expected); writing gives the name as text, or the pair as an
// object with "light" then "dark".
#pragma once

#include "PeloxComponents/DesignTokens/TokenCoding.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace PeloxComponents {

struct TokenColorPair {
    QString light;
    QString dark;
    bool operator==(const TokenColorPair&) const = default;
};

namespace detail {

// `nameFromText` maps a JSON text to std::optional<Name>, nothing for a text
// that names no colour.
template <typename Name, typename NameFromText>
bool decodeNamedColor(const Coding::Decoder& decoder, std::variant<Name, TokenColorPair>& out,
                      NameFromText nameFromText) {
    const Coding::Json& json = decoder.json();
    if (json.is_string()) {
        if (const std::optional<Name> name = nameFromText(json.get_ref<const std::string&>())) {
            out = *name;
            return true;
        }
    }
    TokenColorPair pair;
    if (!decoder.decode("light", pair.light) || !decoder.decode("dark", pair.dark)) {
        return false;
    }
    out = std::move(pair);
    return true;
}

// `nameText` maps a Name to its JSON text (a std::string).
template <typename Name, typename NameText>
bool encodeNamedColor(Coding::Encoder& encoder, const std::variant<Name, TokenColorPair>& value, NameText nameText) {
    if (const auto* name = std::get_if<Name>(&value)) {
        encoder.json() = nameText(*name);
        return true;
    }
    const auto& pair = std::get<TokenColorPair>(value);
    encoder.json() = Coding::Json::object();
    return encoder.encode("light", pair.light) && encoder.encode("dark", pair.dark);
}

} // namespace detail

} // namespace PeloxComponents
