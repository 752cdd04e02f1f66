/*
 * Runs the binding's items through the outline pipeline with its optional group, sort and filter
 * settings, and can wrap the result in a new view model.
 */
#include "PeloxComponents/Kit/Outline/View/OutlineQueryBinding.h"

#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineViewModel.h"

namespace PeloxComponents::Outline {

ThemedNativeOutlineModel OutlineQueryBinding::model() const {
    return ThemedNativeOutlineModel::pipeline(items, columns, groupConfig, sortConfig, filterConfig);
}

ThemedNativeOutlineViewModel* OutlineQueryBinding::makeViewModel(const ThemedNativeOutlineTheme& outlineTheme,
                                                                 const OutlineActions& actions,
                                                                 QObject* parent) const {
    // With a null parent no QObject owns the view model, so the caller must delete it.
    return new ThemedNativeOutlineViewModel(model(), outlineTheme, actions, std::nullopt, std::nullopt, std::nullopt,
                                            parent);
}

} // namespace PeloxComponents::Outline
