// The colour set of a design-token file (its "colors" object): 51 named slots
// and any number of extra named colours.
//
// Of the slots, 18 must be given; 29 take a default when absent or null (a
// system colour, the empty chart palette, or the value of another slot as
// already read, so "sidebarBackground" follows "surfaceShade" after its own
// default); and the four colours drawn on brand colours and on the primary
// button may stay absent. Reading goes in three passes, which decides which
// failure is reported: the required slots in table order, then the optional
// ones, then the extra members. An extra member whose trimmed name begins
// with "//" or "$" is a note and is kept as it is; any other extra member
// must be a colour and lands in `custom` under its name as written.
//
// Writing gives every slot 1 to 47 (defaults included), the four optional
// colours when present, then the extra colours and the notes, so saving a
// theme loses nothing it was read with.
#pragma once

#include "PeloxComponents/DesignTokens/FlexibleColor.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace PeloxComponents {

// The slots in table order:
//   REQUIRED(name)               must be present
//   SYSTEM(name, SystemColor)    defaults to that system colour
//   PALETTE(name)                the chart palette, empty by default
//   COPY(name, source)           defaults to the value of `source`
//   ABSENT(name)                 may stay absent
#define PELOX_TOKEN_COLOR_SLOTS(REQUIRED, SYSTEM, PALETTE, COPY, ABSENT)                                \
    REQUIRED(primaryBackground)                                                                        \
    REQUIRED(secondaryBackground)                                                                      \
    REQUIRED(tertiaryBackground)                                                                       \
    SYSTEM(groupedBackground, systemGroupedBackground)                                                 \
    SYSTEM(secondaryGroupedBackground, secondarySystemGroupedBackground)                               \
    SYSTEM(tertiaryGroupedBackground, tertiarySystemGroupedBackground)                                 \
    REQUIRED(primaryText)                                                                              \
    REQUIRED(secondaryText)                                                                            \
    REQUIRED(tertiaryText)                                                                             \
    SYSTEM(quaternaryText, quaternaryLabel)                                                            \
    SYSTEM(placeholderText, placeholderText)                                                           \
    REQUIRED(brandPrimary)                                                                             \
    REQUIRED(brandSecondary)                                                                           \
    REQUIRED(brandAccent)                                                                              \
    REQUIRED(success)                                                                                  \
    REQUIRED(error)                                                                                    \
    REQUIRED(warning)                                                                                  \
    REQUIRED(info)                                                                                     \
    REQUIRED(buttonPrimary)                                                                            \
    REQUIRED(buttonSecondary)                                                                          \
    REQUIRED(inputBackground)                                                                          \
    REQUIRED(inputBorder)                                                                              \
    REQUIRED(separator)                                                                                \
    SYSTEM(opaqueSeparator, opaqueSeparator)                                                           \
    SYSTEM(link, link)                                                                                 \
    PALETTE(chartPalette)                                                                              \
    COPY(brandInk, brandPrimary)                                                                       \
    COPY(accentSlate, info)                                                                            \
    COPY(accentOlive, success)                                                                         \
    COPY(accentAmber, warning)                                                                         \
    COPY(accentTerracotta, error)                                                                      \
    COPY(tertiaryDeep, brandSecondary)                                                                 \
    COPY(successDeep, success)                                                                         \
    COPY(surfacePaper, primaryBackground)                                                              \
    COPY(surfaceCard, secondaryBackground)                                                             \
    COPY(surfaceShade, tertiaryBackground)                                                             \
    COPY(surfaceAccent, secondaryBackground)                                                           \
    COPY(surfaceSlate, secondaryBackground)                                                            \
    COPY(surfaceOlive, secondaryBackground)                                                            \
    COPY(surfaceSuccess, secondaryBackground)                                                          \
    COPY(surfaceWarning, secondaryBackground)                                                          \
    COPY(surfaceDanger, secondaryBackground)                                                           \
    COPY(sidebarBackground, surfaceShade)                                                              \
    COPY(windowChromeBackground, surfacePaper)                                                         \
    COPY(buttonTertiary, brandSecondary)                                                               \
    COPY(inputBorderFocus, brandPrimary)                                                               \
    COPY(divider, separator)                                                                           \
    ABSENT(onBrandPrimary)                                                                             \
    ABSENT(onBrandSecondary)                                                                           \
    ABSENT(onBrandAccent)                                                                              \
    ABSENT(onButtonPrimary)

struct TokenColors {
#define PELOX_SLOT_FIELD(name, ...) FlexibleColor name;
#define PELOX_PALETTE_FIELD(name) std::vector<FlexibleColor> name;
#define PELOX_ABSENT_FIELD(name) std::optional<FlexibleColor> name;
    PELOX_TOKEN_COLOR_SLOTS(PELOX_SLOT_FIELD, PELOX_SLOT_FIELD, PELOX_PALETTE_FIELD, PELOX_SLOT_FIELD,
                            PELOX_ABSENT_FIELD)
#undef PELOX_SLOT_FIELD
#undef PELOX_PALETTE_FIELD
#undef PELOX_ABSENT_FIELD

    // Extra named colours, looked up by exact name.
    QMap<QString, FlexibleColor> custom;
    // Members passed over as notes ("//…", "$…"), in the order read.
    Coding::Json notes = Coding::Json::object();

    static constexpr std::size_t slotCount = 51;
    static constexpr std::size_t requiredSlotCount = 18;

    // The 51 slot keys in table order.
    static const QStringList& slotKeys();
    // The 18 required slot keys in table order.
    static const QStringList& requiredSlotKeys();

    // The entry of `custom` under exactly this name.
    std::optional<FlexibleColor> customColor(const QString& name) const;

    // Every slot a system colour: the colour set of the universal default file.
    static TokenColors systemDefault();

    friend bool codingDecode(const Coding::Decoder& decoder, TokenColors& out);
    friend bool codingEncode(Coding::Encoder& encoder, const TokenColors& value);
};

} // namespace PeloxComponents
