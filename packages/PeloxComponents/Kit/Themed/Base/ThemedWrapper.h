// The base of the kit's themed wrappers: standard views (stacks, lists,
// buttons, fields, sheets, toasts ...) that take their look from the kit
// theme a widget finds at paint time, refined by a small component theme of
// the caller's choices.
//
// A wrapper of the view X is four types, named by appending to `Themed` + X:
//
//   ThemedXModel      a plain value struct with `==`: the data, texts, symbol
//                     names and behaviour options the caller configures;
//   ThemedXTheme      the caller's visual choices: small enumerations (steps,
//                     styles, sizes), flags and a few literal values (a custom
//                     spacing, a radius). It never holds a token value of the
//                     kit theme; presets are static functions built once
//                     (`ThemedXTheme::default_()` first, then one per option);
//   ThemedX           the widget: a Themed<QWidget> (or a Qt widget wrapped
//                     in one) holding a pointer to its view model and its
//                     component theme, never an optional one;
//   ThemedXViewModel  a ThemedViewModel: the model plus the wrapper's
//                     transient state (expansion, selection, loading state).
//
// Resolving the look: each paint reads the current theme (`theme()` of the
// Themed<QWidget> base) and maps every choice of the component theme to a
// token of it (spacingStepValue below, the colour and font roles) or to a
// fixed value; nothing is cached, so a theme switch restyles every wrapper
// in place. The caller's component theme always applies as given. What a
// wrapper shows is computed by a plain look function of (theme, component
// theme, view-model state), which the tests check with tables.
//
// Observation: view-model setters store an equal value silently and signal
// `changed()` otherwise (KitViewModel::assign); an operation that changes a
// field in place (toggle, increment, reset ...) signals once, every time
// (ThemedViewModel::changeInPlace). The screen that shows a wrapper owns its
// view model; a wrapper made from a model builds a fresh view model of its own.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QFont>
#include <QMarginsF>

#include <utility>

namespace PeloxComponents::Kit {

class ThemedViewModel : public KitViewModel {
    Q_OBJECT

public:
    using KitViewModel::KitViewModel;

protected:
    // Runs `change` and signals once, whether or not it changed a value: the
    // rule for in-place operations.
    template <typename Change>
    void changeInPlace(Change&& change) {
        std::forward<Change>(change)();
        emit changed();
    }
};

// The four-step spacing scale most layout wrappers share.
enum class SpacingStep { none, small, medium, large };

// none 0; small, medium and large the theme's spacingSmall, spacingMedium
// and spacingLarge.
double spacingStepValue(SpacingStep step, const ResolvedTheme& theme);

// The three control sizes of buttons, menus, fields and labels, and the
// look-ups they share.
enum class ControlSize { small, medium, large };

// The text-style roles of the look-ups below, for painters that take a
// theme font rather than a QFont.
FontRole controlTitleRole(ControlSize size);
FontRole sizeFontRole(ControlSize size);
FontRole controlIconRole(ControlSize size);

// The theme's small, medium or large corner radius.
double controlCornerRadius(ControlSize size, const ResolvedTheme& theme);
// Button label, menu title and link text: footnote, body, headline.
QFont controlTitleFont(ControlSize size, const ResolvedTheme& theme);
// The size-font rule of pickers, date pickers, slider labels and labels:
// caption, body, headline.
QFont sizeFont(ControlSize size, const ResolvedTheme& theme);
// Menu and link icons: caption, footnote, body.
QFont controlIconFont(ControlSize size, const ResolvedTheme& theme);
// Button and menu content padding: 6/12, 10/16, 14/24 points (vertical /
// horizontal).
QMarginsF controlPadding(ControlSize size);

} // namespace PeloxComponents::Kit
