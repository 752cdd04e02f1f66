// The user's text size as a widget-environment value, so a subtree of screen
// patterns can be shown at an accessibility size (previews, tests, a setting).
// Views that restack read it through the parent chain and react to its
// EnvironmentChangeEvent.
#pragma once

#include "PeloxPatternKit/Data/DynamicTypeSize.h"
#include "SharedInterfaces/Environment.h"

#include <QEvent>

namespace PeloxPatternKit {

struct DynamicTypeSizeKey {
    using Value = DynamicTypeSize;
    static Value defaultValue() { return DynamicTypeSize::large; }
};

inline bool concernsTextSize(const QEvent* event) {
    return event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType() &&
           static_cast<const SharedInterfaces::EnvironmentChangeEvent*>(event)->concerns<DynamicTypeSizeKey>();
}


} // namespace PeloxPatternKit
