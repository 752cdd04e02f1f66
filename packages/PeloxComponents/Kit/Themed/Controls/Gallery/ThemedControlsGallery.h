// The developer gallery of the themed control wrappers: every control in its
// states (enabled, disabled, each variant, style and size), in five
// sections that scroll.
#pragma once

class QWidget;

namespace PeloxComponents::Kit {

enum class ThemedControlsSection {
    // Buttons in their variants, sizes and states, and the system buttons.
    buttons,
    // Menus, control groups, links and share links.
    menusAndLinks,
    // Checkboxes, radio groups and toggles.
    choices,
    // Sliders, steppers, pickers and colour pickers.
    values,
    // Date pickers in their styles.
    dates,
};

// One section, in a scroll area.
QWidget* makeThemedControlsSection(ThemedControlsSection section, QWidget* parent = nullptr);
// Every section, one under the other, in a scroll area.
QWidget* makeThemedControlsGallery(QWidget* parent = nullptr);

} // namespace PeloxComponents::Kit
