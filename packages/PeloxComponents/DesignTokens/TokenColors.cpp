/*
 * Reads a theme's colour set from JSON, writes it back and builds the system-coloured default. One
 * slot table drives the key lists, the decoding and the encoding, since each passes its own macros
 * to the table and lets the kind of row choose the code. The decoder fills the slots first and
 * then sorts the remaining members into extra colours and notes, using the key list to tell them
 * apart. The encoder puts slots, extra colours and notes back into a single object. The built-in
 * default is the exception: it is written out by hand and takes nothing from the table's defaults.
 */
#include "PeloxComponents/DesignTokens/TokenColors.h"

#include "PeloxComponents/DesignTokens/TokenText.h"

namespace PeloxComponents {

// All five row kinds get the same macro, whose variadic tail swallows the default or source
// argument, so a new table row shows up here by itself. The list is built on the first call and
// shared afterwards.
const QStringList& TokenColors::slotKeys() {
    static const QStringList keys = {
#define PELOX_SLOT_KEY(name, ...) QStringLiteral(#name),
        PELOX_TOKEN_COLOR_SLOTS(PELOX_SLOT_KEY, PELOX_SLOT_KEY, PELOX_SLOT_KEY, PELOX_SLOT_KEY, PELOX_SLOT_KEY)
#undef PELOX_SLOT_KEY
    };
    return keys;
}

// Only REQUIRED rows expand to a text; the other kinds expand to nothing, which leaves the
// required names in table order.
const QStringList& TokenColors::requiredSlotKeys() {
    static const QStringList keys = {
#define PELOX_REQUIRED_KEY(name) QStringLiteral(#name),
#define PELOX_OTHER_KEY(...)
        PELOX_TOKEN_COLOR_SLOTS(PELOX_REQUIRED_KEY, PELOX_OTHER_KEY, PELOX_OTHER_KEY, PELOX_OTHER_KEY, PELOX_OTHER_KEY)
#undef PELOX_REQUIRED_KEY
#undef PELOX_OTHER_KEY
    };
    return keys;
}

// Searches the extra colours only, so the name of a slot is not resolved here. The result is a
// copy and stays valid when the map changes.
std::optional<FlexibleColor> TokenColors::customColor(const QString& name) const {
    const auto found = custom.constFind(name);
    return found == custom.constEnd() ? std::nullopt : std::optional(*found);
}

// Fills `out` in place, so after a false return it may hold a mix of new and old values. A COPY
// row reads its source from `out`, hence the source must be REQUIRED or stand earlier in the
// table. With only "tertiaryBackground" given, the first pass reads it, the second copies it to
// surfaceShade and then from there to sidebarBackground; with those two rows swapped,
// sidebarBackground would pick up whatever surfaceShade held before.
bool codingDecode(const Coding::Decoder& decoder, TokenColors& out) {
    // First pass: the required slots.
#define PELOX_DECODE_REQUIRED(name)                                                                    \
    if (!decoder.decode(#name, out.name)) {                                                            \
        return false;                                                                                  \
    }
// Serves both table passes, which is why it stays defined until the second is done.
#define PELOX_SKIP(...)
    PELOX_TOKEN_COLOR_SLOTS(PELOX_DECODE_REQUIRED, PELOX_SKIP, PELOX_SKIP, PELOX_SKIP, PELOX_SKIP)
#undef PELOX_DECODE_REQUIRED

    // Second pass: the optional slots, each defaulted from what is already read.
#define PELOX_DECODE_SYSTEM(name, system)                                                              \
    {                                                                                                  \
        std::optional<FlexibleColor> value;                                                            \
        if (!decoder.decode(#name, value)) {                                                           \
            return false;                                                                              \
        }                                                                                              \
        out.name = value ? *value : FlexibleColor(SystemColor::system);                                \
    }
#define PELOX_DECODE_PALETTE(name)                                                                     \
    {                                                                                                  \
        std::optional<std::vector<FlexibleColor>> value;                                               \
        if (!decoder.decode(#name, value)) {                                                           \
            return false;                                                                              \
        }                                                                                              \
        out.name = value ? std::move(*value) : std::vector<FlexibleColor>{};                           \
    }
#define PELOX_DECODE_COPY(name, source)                                                                \
    {                                                                                                  \
        std::optional<FlexibleColor> value;                                                            \
        if (!decoder.decode(#name, value)) {                                                           \
            return false;                                                                              \
        }                                                                                              \
        out.name = value ? *value : out.source;                                                        \
    }
#define PELOX_DECODE_ABSENT(name)                                                                      \
    if (!decoder.decode(#name, out.name)) {                                                            \
        return false;                                                                                  \
    }
    PELOX_TOKEN_COLOR_SLOTS(PELOX_SKIP, PELOX_DECODE_SYSTEM, PELOX_DECODE_PALETTE, PELOX_DECODE_COPY,
                            PELOX_DECODE_ABSENT)
#undef PELOX_DECODE_SYSTEM
#undef PELOX_DECODE_PALETTE
#undef PELOX_DECODE_COPY
#undef PELOX_DECODE_ABSENT
#undef PELOX_SKIP

    // Third pass: the extra members.
    out.custom.clear();
    // Notes and extra colours are emptied first, so decoding into a used object does not mix in
    // members of an earlier file.
    out.notes = Coding::Json::object();
    const auto& keys = TokenColors::slotKeys();
    for (const auto& [key, value] : decoder.json().get_ref<const Coding::Json::object_t&>()) {
        const QString name = TokenCoding::toQString(key);
        // Slots were handled above; without this skip they would land in `custom` as well. The
        // comparison is case-sensitive, so "PrimaryText" counts as an extra colour.
        if (keys.contains(name)) {
            continue;
        }
        // Tested before the colour is decoded, because a note may hold any JSON and would
        // otherwise make the whole read fail.
        if (TokenText::isNoteKey(name)) {
            out.notes[key] = value;
            continue;
        }
        FlexibleColor color;
        if (!decoder.decode(std::string_view(key), color)) {
            return false;
        }
        // The map sorts by name, so extra colours are later written in name order, not in the
        // order of the file.
        out.custom.insert(name, std::move(color));
    }
    return true;
}

// Starts from an empty object, dropping whatever the encoder held. Since defaults are written out
// too, a copied slot becomes a value of its own: a file without "divider" is saved with one equal
// to "separator", and changing "separator" in the saved file no longer moves it.
bool codingEncode(Coding::Encoder& encoder, const TokenColors& value) {
    encoder.json() = Coding::Json::object();
#define PELOX_ENCODE_SLOT(name, ...)                                                                   \
    if (!encoder.encode(#name, value.name)) {                                                          \
        return false;                                                                                  \
    }
    PELOX_TOKEN_COLOR_SLOTS(PELOX_ENCODE_SLOT, PELOX_ENCODE_SLOT, PELOX_ENCODE_SLOT, PELOX_ENCODE_SLOT,
                            PELOX_ENCODE_SLOT)
#undef PELOX_ENCODE_SLOT
    for (auto it = value.custom.cbegin(); it != value.custom.cend(); ++it) {
        // Holds the UTF-8 bytes in a named string, because the string_view passed on does not own
        // them.
        const std::string key = it.key().toStdString();
        if (!encoder.encode(std::string_view(key), it.value())) {
            return false;
        }
    }
    // `notes` is a public field and could be set to another kind of JSON; an array, for one, would
    // be written as members "0", "1" and so on.
    if (value.notes.is_object()) {
        for (const auto& [key, note] : value.notes.items()) {
            encoder.json()[key] = note;
        }
    }
    return true;
}

// No table default is applied here, so a new slot needs its own line. The results differ from
// decoding in places: brandInk is label rather than brandPrimary's blue, tertiaryDeep is brown and
// buttonTertiary blue rather than brandSecondary's indigo, and the chart palette is filled. The
// four ABSENT colours are left unset.
TokenColors TokenColors::systemDefault() {
    using S = SystemColor;
    TokenColors colors;
    colors.primaryBackground = FlexibleColor(S::systemBackground);
    colors.secondaryBackground = FlexibleColor(S::secondarySystemBackground);
    colors.tertiaryBackground = FlexibleColor(S::tertiarySystemBackground);
    colors.groupedBackground = FlexibleColor(S::systemGroupedBackground);
    colors.secondaryGroupedBackground = FlexibleColor(S::secondarySystemGroupedBackground);
    colors.tertiaryGroupedBackground = FlexibleColor(S::tertiarySystemGroupedBackground);
    colors.primaryText = FlexibleColor(S::label);
    colors.secondaryText = FlexibleColor(S::secondaryLabel);
    colors.tertiaryText = FlexibleColor(S::tertiaryLabel);
    colors.quaternaryText = FlexibleColor(S::quaternaryLabel);
    colors.placeholderText = FlexibleColor(S::placeholderText);
    colors.brandPrimary = FlexibleColor(S::blue);
    colors.brandSecondary = FlexibleColor(S::indigo);
    colors.brandAccent = FlexibleColor(S::cyan);
    colors.success = FlexibleColor(S::green);
    colors.error = FlexibleColor(S::red);
    colors.warning = FlexibleColor(S::orange);
    colors.info = FlexibleColor(S::blue);
    colors.buttonPrimary = FlexibleColor(S::blue);
    colors.buttonSecondary = FlexibleColor(S::secondarySystemFill);
    colors.inputBackground = FlexibleColor(S::tertiarySystemBackground);
    colors.inputBorder = FlexibleColor(S::separator);
    colors.separator = FlexibleColor(S::separator);
    colors.opaqueSeparator = FlexibleColor(S::opaqueSeparator);
    colors.link = FlexibleColor(S::link);
    // Order matters, as palette colours are addressed by index: blue is 0 and indigo 6.
    for (const S color : {S::blue, S::green, S::orange, S::purple, S::pink, S::teal, S::indigo}) {
        colors.chartPalette.emplace_back(color);
    }
    colors.brandInk = FlexibleColor(S::label);
    colors.accentSlate = FlexibleColor(S::blue);
    colors.accentOlive = FlexibleColor(S::green);
    colors.accentAmber = FlexibleColor(S::orange);
    colors.accentTerracotta = FlexibleColor(S::red);
    colors.tertiaryDeep = FlexibleColor(S::brown);
    colors.successDeep = FlexibleColor(S::green);
    colors.surfacePaper = FlexibleColor(S::systemBackground);
    colors.surfaceCard = FlexibleColor(S::secondarySystemBackground);
    colors.surfaceShade = FlexibleColor(S::tertiarySystemBackground);
    // The pointers let one loop assign the six fields. They repeat the value of
    // secondaryBackground without reading it, so a change to that slot above must be made here
    // too.
    for (FlexibleColor* surface : {&colors.surfaceAccent, &colors.surfaceSlate, &colors.surfaceOlive,
                                   &colors.surfaceSuccess, &colors.surfaceWarning, &colors.surfaceDanger}) {
        *surface = FlexibleColor(S::secondarySystemBackground);
    }
    colors.sidebarBackground = FlexibleColor(S::tertiarySystemBackground);
    colors.windowChromeBackground = FlexibleColor(S::systemBackground);
    colors.buttonTertiary = FlexibleColor(S::blue);
    colors.inputBorderFocus = FlexibleColor(S::blue);
    colors.divider = FlexibleColor(S::separator);
    return colors;
}

} // namespace PeloxComponents
