// The five pages of the studio's inspector, in the order of its tab switch.
#pragma once

#include <optional>
#include <string_view>

namespace LiveSimStudioKit {

enum class LiveSimInspectorTab { config, metrics, trades, checklist, events };

inline constexpr LiveSimInspectorTab allInspectorTabs[] = {LiveSimInspectorTab::config, LiveSimInspectorTab::metrics,
                                                           LiveSimInspectorTab::trades, LiveSimInspectorTab::checklist,
                                                           LiveSimInspectorTab::events};

// "config" … "events"; the parse is exact.
std::string_view rawValue(LiveSimInspectorTab tab);
std::optional<LiveSimInspectorTab> inspectorTabFromRawValue(std::string_view raw);
// "Config", "Metrics", "Trades", "Checklist", "Events".
std::string_view title(LiveSimInspectorTab tab);

} // namespace LiveSimStudioKit
