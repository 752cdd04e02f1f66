/*
 * Builds quick launch shortcuts and works out how many columns their grid gets.
 */
#include "CardGridKit/Overview/QuickLaunchModel.h"

#include <algorithm>
#include <cmath>

namespace CardGridOverview {

QuickLaunchAction QuickLaunchAction::make(std::optional<std::string> id, std::string title, std::string subtitle,
                                          std::string icon, std::function<void()> action) {
    // Taken before the title is moved from below. An id that is given but empty is kept; the title
    // stands in for an absent one.
    std::string identity = id.value_or(title);
    return {std::move(identity), std::move(title), std::move(subtitle), std::move(icon), std::move(action)};
}

std::vector<QuickLaunchAction> QuickLaunchAction::samples() {
    return {make({}, "Projects", "Everything in flight", "square.stack.3d.up", [] {}),
            make({}, "Inbox", "12 unread", "tray.full", [] {}),
            make({}, "Calendar", "3 today", "calendar", [] {}),
            make({}, "Documents", "Specs and handoffs", "book.pages", [] {})};
}

int quickLaunchColumns(double width, double spacing) {
    if (!std::isfinite(width) || width <= 0) return 1;
    // n columns need n * 150 + (n - 1) * spacing points, hence the spacing added on both sides.
    // With spacing 10, a width of 470 gives 480 / 160 = 3 columns, and 469 gives 2.
    const double columns = std::floor((width + spacing) / (150 + spacing));
    // Clamped while still a double, because converting a value too large for int is undefined. The
    // upper bound is 64 columns.
    return static_cast<int>(std::clamp(columns, 1.0, 64.0));
}

} // namespace CardGridOverview
