// Conversions between the views' Qt strings and the UTF-8 strings of the
// widget rules (PeloxPatternKit/Data).
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace PeloxPatternKit {

inline std::optional<std::string> toUtf8(const std::optional<QString>& text) {
    return text ? std::optional(text->toStdString()) : std::nullopt;
}

inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace PeloxPatternKit
