// One icon of the catalog as the catalog resource describes it: its name,
// family, group, variant and properties (all searched), its style and the size
// of its source artwork (filters), the image asset that draws it, its case
// name in code, whether it is drawn as a template (tinted) image and whether
// it is available. All thirteen JSON keys are required.
#pragma once

#include "PeloxDesignSystem/Icons/OvalynIcon.h"

#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace PeloxDesignSystem {

enum class OvalynIconStyle { line, filled, other };

constexpr auto codingEnumeration(OvalynIconStyle) {
    return Coding::stringEnumeration<OvalynIconStyle>(
        "OvalynIconStyle",
        {{OvalynIconStyle::line, "line"}, {OvalynIconStyle::filled, "filled"}, {OvalynIconStyle::other, "other"}});
}

// "Line", "Filled", "Other".
std::string_view displayName(OvalynIconStyle style);

// The drawn edge of an icon view: 16, 20 or 24 points.
enum class OvalynIconSize { compact = 16, regular = 20, prominent = 24 };

std::optional<OvalynIconSize> ovalynIconSizeFromRawValue(int raw);
inline int pointSize(OvalynIconSize size) {
    return static_cast<int>(size);
}

// The id travels as its raw value text.
struct OvalynIconId {
    OvalynIcon icon{};
    bool operator==(const OvalynIconId&) const = default;
    friend bool codingDecode(const Coding::Decoder& decoder, OvalynIconId& out);
    friend bool codingEncode(Coding::Encoder& encoder, const OvalynIconId& value);
};

struct OvalynIconRecord {
    OvalynIconId id;
    std::string name;
    std::string familyID;
    std::string group;
    std::string variant;
    std::map<std::string, std::string> properties;
    OvalynIconStyle style = OvalynIconStyle::other;
    double sourceWidth = 0;
    double sourceHeight = 0;
    std::string assetName;
    std::string swiftName;
    bool isTemplate = true;
    bool isAvailable = true;

    OvalynIcon icon() const { return id.icon; }
    // The "Platform" property when there is one; otherwise the name with a
    // space before each capital that follows a small letter or digit, its
    // first character upper-cased ("chevronUpDouble" reads "Chevron Up Double").
    std::string displayName() const;
    // "24 × 24".
    std::string sourceSizeLabel() const;
    // The code a developer writes to show the icon: "OvalynIconView(.activityLine24)".
    std::string usageSnippet() const;
    // The icon's node in the design file: the file's address with node-id=<page>-<node>.
    std::string figmaURL() const;

    bool operator==(const OvalynIconRecord&) const = default;

    static constexpr std::string_view codingTypeName = "OvalynIconRecord";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &OvalynIconRecord::id), Coding::field("name", &OvalynIconRecord::name),
        Coding::field("familyID", &OvalynIconRecord::familyID), Coding::field("group", &OvalynIconRecord::group),
        Coding::field("variant", &OvalynIconRecord::variant), Coding::field("properties", &OvalynIconRecord::properties),
        Coding::field("style", &OvalynIconRecord::style), Coding::field("sourceWidth", &OvalynIconRecord::sourceWidth),
        Coding::field("sourceHeight", &OvalynIconRecord::sourceHeight),
        Coding::field("assetName", &OvalynIconRecord::assetName), Coding::field("swiftName", &OvalynIconRecord::swiftName),
        Coding::field("isTemplate", &OvalynIconRecord::isTemplate),
        Coding::field("isAvailable", &OvalynIconRecord::isAvailable));
};

// The address of the Ovalyn design file, up to and including "node-id=".
inline constexpr std::string_view ovalynDesignFileAddress = "https://www.figma.com/design/ovalyn/Ovalyn-Design-Kit?node-id=";

} // namespace PeloxDesignSystem
