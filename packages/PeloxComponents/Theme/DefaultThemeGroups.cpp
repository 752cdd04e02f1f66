/*
 * Hands out one shared, constant instance of each default group, created when it is first asked
 * for.
 */
#include "PeloxComponents/Theme/DefaultThemeGroups.h"

namespace PeloxComponents {

namespace {

// Each type T gets its own function-local static. C++ initialises it once, even with concurrent
// first calls, and it keeps a reference, so the instance outlives the themes that drop theirs.
template <typename T>
std::shared_ptr<const T> sharedInstance() {
    static const auto instance = std::make_shared<const T>();
    return instance;
}

} // namespace

ButtonSizesPointer defaultButtonSizes() { return sharedInstance<DefaultButtonSizes>(); }
CardsPointer defaultThemeCards() { return sharedInstance<DefaultThemeCards>(); }
CardGradientPointer defaultCardGradient() { return sharedInstance<DefaultThemeCardGradient>(); }
IconographyPointer defaultIconography() { return sharedInstance<DefaultIconography>(); }
ChartsPointer defaultThemeCharts() { return sharedInstance<DefaultThemeCharts>(); }
StatesPointer defaultThemeStates() { return sharedInstance<DefaultThemeStates>(); }
ChartTypographyPointer defaultChartTypography() { return sharedInstance<DefaultChartTypography>(); }

} // namespace PeloxComponents
