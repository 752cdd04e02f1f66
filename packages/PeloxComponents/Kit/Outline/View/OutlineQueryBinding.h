// A caller's items with columns and optional grouping, sort and filter
// configurations, as one plain value: the outline model is built from it
// on demand (filter, sort, group; version 0), and so is a view model over
// that model. Nothing ties a built model or view model to the binding
// afterwards; a binding that changes builds anew.
#pragma once

#include "PeloxComponents/Kit/Outline/Model/OutlineModel.h"

#include <optional>
#include <vector>

class QObject;

namespace PeloxComponents::Outline {

struct OutlineActions;
class ThemedNativeOutlineViewModel;

struct OutlineQueryBinding {
    OutlineItems items;
    std::vector<OutlineColumnConfiguration> columns;
    std::optional<OutlineGroupConfiguration> groupConfig;
    std::optional<OutlineSortConfiguration> sortConfig;
    std::optional<OutlineFilterConfiguration> filterConfig;

    // Built afresh at each call.
    ThemedNativeOutlineModel model() const;
    // A new view model over model(), with no configurations of its own (the
    // model already holds their result) and its top-level parents expanded.
    ThemedNativeOutlineViewModel* makeViewModel(const ThemedNativeOutlineTheme& outlineTheme,
                                                const OutlineActions& actions, QObject* parent = nullptr) const;
};

} // namespace PeloxComponents::Outline
