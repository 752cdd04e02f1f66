// One toast: what a toast window shows (an optional symbol, a title, an
// optional subtitle, in a vertical or horizontal layout), where (an anchor in
// unit coordinates of the screen's available area, x from the left, y from
// the top) and for how long. Its coded form is a JSON object with the keys
// "id", "toastStyle" ("Vertical" or "Horizontal"), "symbol" (left out when
// none), "title", "subtitle" (left out when none), "anchor" (two numbers, x
// then y) and "dismissDuration" (seconds); every key but the two optional
// ones is required.
#pragma once

#include "platform/Coding/Coding.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PeloxPatternKit {

struct ToastAnchor {
    double x = 0;
    double y = 0;
    bool operator==(const ToastAnchor&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, ToastAnchor& out) {
        std::vector<double> pair;
        if (!decoder.decode(pair)) {
            return false;
        }
        if (pair.size() != 2) {
            return decoder.failDataCorrupted("An anchor is an array of two numbers, x then y.");
        }
        out = {pair[0], pair[1]};
        return true;
    }
    friend bool codingEncode(Coding::Encoder& encoder, const ToastAnchor& value) {
        return encoder.encode(std::vector<double>{value.x, value.y});
    }
};

struct MacToast {
    enum class ToastStyle { vertical, horizontal };
    enum class Position { top, bottom, center };

    std::string id;
    ToastStyle toastStyle = ToastStyle::vertical;
    std::optional<std::string> symbol;
    std::string title;
    std::optional<std::string> subtitle;
    ToastAnchor anchor;
    double dismissDuration = 0;

    // The identifier of the toast window kind.
    static constexpr std::string_view windowID = "Mac-Toast";
    // The display time of a toast whose dismissDuration is not a number.
    static constexpr double defaultDismissDuration = 3.5;
    // How long the window waits, from the start of the fade-in, before it
    // fades out: dismissDuration in whole milliseconds, 0 for zero or less,
    // at most what a timer can wait (2^31 - 1 ms, about 24 days, also for an
    // infinite duration), and the default for not-a-number.
    int displayMilliseconds() const;
    // Top (0.5, 0.02), bottom (0.5, 0.98), centre (0.5, 0.5).
    static ToastAnchor anchorFor(Position position);
    // The title, or the title and the subtitle joined by ". " when a subtitle
    // is present (even an empty one).
    std::string announcementText() const;

    bool operator==(const MacToast&) const = default;

    friend constexpr auto codingEnumeration(ToastStyle) {
        return Coding::stringEnumeration<ToastStyle>("ToastStyle", {{ToastStyle::vertical, "Vertical"},
                                                                   {ToastStyle::horizontal, "Horizontal"}});
    }
    static constexpr std::string_view codingTypeName = "MacToast";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &MacToast::id), Coding::field("toastStyle", &MacToast::toastStyle),
        Coding::field("symbol", &MacToast::symbol), Coding::field("title", &MacToast::title),
        Coding::field("subtitle", &MacToast::subtitle), Coding::field("anchor", &MacToast::anchor),
        Coding::field("dismissDuration", &MacToast::dismissDuration));
};

} // namespace PeloxPatternKit
