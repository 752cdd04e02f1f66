/*
 * Gives icon records their texts for display and for code, and reads and writes icon ids as raw
 * value text. Decoding an id goes through the reverse look-up of the icon table, so a record can
 * only carry a known icon. The texts are computed from the record's fields on each call, with
 * nothing stored.
 */
#include "PeloxDesignSystem/Icons/OvalynIconRecord.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/NumberText.h"

#include <cctype>

namespace PeloxDesignSystem {

std::string_view displayName(OvalynIconStyle style) {
    switch (style) {
    case OvalynIconStyle::line: return "Line";
    case OvalynIconStyle::filled: return "Filled";
    case OvalynIconStyle::other: return "Other";
    }
    return "Other";
}

std::optional<OvalynIconSize> ovalynIconSizeFromRawValue(int raw) {
    switch (raw) {
    case 16: return OvalynIconSize::compact;
    case 20: return OvalynIconSize::regular;
    case 24: return OvalynIconSize::prominent;
    default: return std::nullopt;
    }
}

bool codingDecode(const Coding::Decoder& decoder, OvalynIconId& out) {
    std::string raw;
    if (!decoder.decode(raw)) {
        return false;
    }
    // An unknown id fails the decoding, and out is written only after the look-up succeeds.
    const auto icon = ovalynIconFromRawValue(raw);
    if (!icon) {
        return decoder.failDataCorrupted("Cannot initialize OvalynIcon from invalid String value " + raw);
    }
    out.icon = *icon;
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const OvalynIconId& value) {
    return encoder.encode(std::string(rawValue(value.icon)));
}

// Only a capital after a small letter or digit starts a new word, so runs of capitals and trailing
// digits stay joined: "activityLine24" reads "Activity Line24" and "arrow2Up" reads "Arrow2 Up".
std::string OvalynIconRecord::displayName() const {
    if (const auto platform = properties.find("Platform"); platform != properties.end()) {
        return platform->second;
    }
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char may hold
        // for non-ASCII bytes.
        const auto c = static_cast<unsigned char>(name[i]);
        if (i > 0 && std::isupper(c)) {
            const auto previous = static_cast<unsigned char>(name[i - 1]);
            if (std::islower(previous) || std::isdigit(previous)) {
                words += ' ';
            }
        }
        words += name[i];
    }
    if (!words.empty()) {
        words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    }
    return words;
}

std::string OvalynIconRecord::sourceSizeLabel() const {
    const Coding::DoubleFormat plain{false};
    // An edge that yields no text is shown as "nan", so the label keeps its two parts.
    return Coding::formatDouble(sourceWidth, plain).value_or("nan") + " \u00D7 " +
           Coding::formatDouble(sourceHeight, plain).value_or("nan");
}

std::string OvalynIconRecord::usageSnippet() const {
    return "OvalynIconView(." + swiftName + ")";
}

std::string OvalynIconRecord::figmaURL() const {
    // The address writes the node id with a hyphen, so "633:9" is appended as "633-9".
    std::string node(rawValue(id.icon));
    for (char& c : node) {
        if (c == ':') {
            c = '-';
        }
    }
    return std::string(ovalynDesignFileAddress) + node;
}

} // namespace PeloxDesignSystem
