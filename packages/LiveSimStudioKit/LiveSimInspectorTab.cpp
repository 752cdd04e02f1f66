#include "LiveSimStudioKit/LiveSimInspectorTab.h"

namespace LiveSimStudioKit {

std::string_view rawValue(LiveSimInspectorTab tab) {
    switch (tab) {
    case LiveSimInspectorTab::config:
        return "config";
    case LiveSimInspectorTab::metrics:
        return "metrics";
    case LiveSimInspectorTab::trades:
        return "trades";
    case LiveSimInspectorTab::checklist:
        return "checklist";
    case LiveSimInspectorTab::events:
        return "events";
    }
    return "config";
}

std::optional<LiveSimInspectorTab> inspectorTabFromRawValue(std::string_view raw) {
    for (const auto tab : allInspectorTabs) {
        if (rawValue(tab) == raw) {
            return tab;
        }
    }
    return std::nullopt;
}

std::string_view title(LiveSimInspectorTab tab) {
    switch (tab) {
    case LiveSimInspectorTab::config:
        return "Config";
    case LiveSimInspectorTab::metrics:
        return "Metrics";
    case LiveSimInspectorTab::trades:
        return "Trades";
    case LiveSimInspectorTab::checklist:
        return "Checklist";
    case LiveSimInspectorTab::events:
        return "Events";
    }
    return "Config";
}

} // namespace LiveSimStudioKit
