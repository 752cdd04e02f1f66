/*
 * Supplies the answers a concrete theme may leave alone: itself as its own adjusted version, and
 * four ready-made groups.
 */
#include "PeloxComponents/Theme/Theme.h"

#include "PeloxComponents/Theme/DefaultThemeGroups.h"

namespace PeloxComponents {

// Throws std::bad_weak_ptr if no shared_ptr owns the theme, as with one built on the stack.
ThemePointer Theme::applyingAppearance(const ThemeAppearance&) const {
    return shared_from_this();
}

IconographyPointer Theme::iconography() const {
    return defaultIconography();
}

ChartsPointer Theme::charts() const {
    return defaultThemeCharts();
}

CardsPointer Theme::cards() const {
    return defaultThemeCards();
}

StatesPointer Theme::states() const {
    return defaultThemeStates();
}

} // namespace PeloxComponents
