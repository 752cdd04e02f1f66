#include "Corvak/Persistence/WorkspaceSamples.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <cstdio>

using namespace Symbols::Literals;

namespace Corvak {

namespace {

// The platform's standard colours of these names.
const QColor systemBlue(0x00, 0x7A, 0xFF);
const QColor systemOrange(0xFF, 0x95, 0x00);
const QColor systemGreen(0x34, 0xC7, 0x59);
const QColor systemPurple(0xAF, 0x52, 0xDE);

int component(float value) {
    // The small allowance keeps components that are exactly n/255 from
    // truncating to n - 1 through rounding in the conversion.
    return static_cast<int>(value * 255.0 + 1e-6);
}

} // namespace

std::string colorHexString(const QColor& color) {
    if (!color.isValid()) {
        return "#000000";
    }
    const QColor srgb = color.toRgb();
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", component(srgb.redF()), component(srgb.greenF()),
                  component(srgb.blueF()));
    return text;
}

DashboardItem makeDashboardItem(std::string title, std::string subtitle, std::string icon, const QColor& color,
                                std::string status, bool isFavorite) {
    DashboardItem item;
    item.title = std::move(title);
    item.subtitle = std::move(subtitle);
    item.icon = std::move(icon);
    item.colorHex = colorHexString(color);
    item.status = std::move(status);
    item.isFavorite = isFavorite;
    return item;
}

std::vector<DashboardItem> makeSampleDashboardItems() {
    return {
        makeDashboardItem("Active Projects", "5 projects in progress", "folder.fill"_symbol, systemBlue, "Active", false),
        makeDashboardItem("Pending Tasks", "12 tasks waiting", "checklist"_symbol, systemOrange, "Pending", false),
        makeDashboardItem("Completed Today", "8 items finished", "checkmark.circle.fill"_symbol, systemGreen, "Complete", true),
        makeDashboardItem("Team Updates", "3 new messages", "person.3.fill"_symbol, systemPurple, "New", false),
    };
}

std::vector<RecentItem> makeSampleRecentItems(const Clock::TimeSource& clock) {
    const Clock::Instant now = clock.now();
    const auto item = [&](std::string title, std::string subtitle, std::string icon, int secondsAgo,
                          RecentItem::RecentItemType type) {
        return RecentItem{ObjectStore::Uuid::random(), std::move(title),  std::move(subtitle), std::move(icon),
                          now - std::chrono::seconds(secondsAgo), type, ObjectStore::Uuid::random()};
    };
    return {
        item("Updated Project Alpha", "Changed status to Active", "folder"_symbol, 300, RecentItem::RecentItemType::project),
        item("Completed Design Review", "Task marked as complete", "checkmark.circle"_symbol, 1800,
             RecentItem::RecentItemType::task),
        item("Created New Document", "Requirements document", "doc"_symbol, 3600, RecentItem::RecentItemType::document),
    };
}

const std::vector<DashboardItem>& sampleDashboardItems() {
    static const std::vector<DashboardItem> items = makeSampleDashboardItems();
    return items;
}

const std::vector<RecentItem>& sampleRecentItems() {
    static const std::vector<RecentItem> items = makeSampleRecentItems(Clock::SystemClock::shared());
    return items;
}

} // namespace Corvak
