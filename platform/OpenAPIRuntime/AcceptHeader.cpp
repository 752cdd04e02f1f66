/*
 * Builds the value of an Accept header from content types and their qualities. Each entry renders
 * itself, and the renderings are joined in the order given, without sorting by quality; an empty
 * list gives an empty value.
 */
#include "platform/OpenAPIRuntime/AcceptHeader.h"

#include "platform/OpenAPIRuntime/HttpTypes.h"

#include <algorithm>

namespace OpenAPIRuntime {

// Any letter case of the JSON type is replaced by the one spelling, because equality compares the
// stored text alone.
AcceptableContentType::AcceptableContentType(std::string text)
    : text_(std::move(text)), isJson_(equalsIgnoringCase(text_, jsonText)) {
    if (isJson_) {
        text_ = std::string(jsonText);
    }
}

AcceptableContentType AcceptableContentType::fromText(std::string_view text) {
    return AcceptableContentType(std::string(text));
}

std::string AcceptHeaderEntry::headerText() const {
    std::string text = contentType.rawValue();
    // Qualities above 1000 count as 1000 and add no suffix. Below that there are at most three
    // digits, so the padding count cannot go negative: 5 becomes "; q=0.005".
    const auto clamped = std::min<std::uint16_t>(quality, 1000);
    if (clamped < 1000) {
        text += "; q=0.";
        const auto digits = std::to_string(clamped);
        text.append(3 - digits.size(), '0');
        text += digits;
    }
    return text;
}

std::vector<AcceptHeaderEntry> defaultAccept() {
    std::vector<AcceptHeaderEntry> entries;
    for (auto& contentType : AcceptableContentType::allCases()) {
        entries.push_back(AcceptHeaderEntry{std::move(contentType), 1000});
    }
    return entries;
}

std::string acceptHeaderValue(const std::vector<AcceptHeaderEntry>& entries) {
    std::string value;
    for (const auto& entry : entries) {
        if (!value.empty()) {
            value += ", ";
        }
        value += entry.headerText();
    }
    return value;
}

} // namespace OpenAPIRuntime
