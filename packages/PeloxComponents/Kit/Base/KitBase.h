// The base every view of the component kit stands on. A component is four
// small things over it, in one header and one source named after its view:
//
//   - a value model (`PrimaryButtonModel`): a plain struct with `==`, the
//     texts, symbol names and flags the host sets;
//   - a component theme (`PrimaryButtonTheme`): a struct of style values in
//     the component's field order, built three ways: field by field (an
//     aggregate), `fromTheme(const Theme&)`, which derives every field from a
//     kit theme, and presets (`PrimaryButtonTheme::standard()`), each a
//     static value built once on first use and handed out as a copy. No
//     component reads its own presets: a host passes one as an explicit theme;
//   - a view model (`PrimaryButtonViewModel`): a KitViewModel (KitViewModel.h)
//     that owns the transient state (busy flags, selection) and the action;
//     it signals `changed()` only when an assignment really changes a value.
//     The screen that shows the component owns it, so a repaint or a rebuilt
//     view never replaces a running view model with a fresh idle one;
//   - a view (`PrimaryButton`): a widget holding the view model, an optional
//     explicit component theme and nothing else. What it shows is computed by
//     a plain look function of the effective theme and the view model's state
//     (`primaryButtonLook`), which the tests check with tables; the widget
//     only paints that look (KitLabel.h) and wires taps.
//
// Effective theme (effectiveTheme below): the explicit component theme when
// one is set, as a whole; otherwise `fromTheme` of the theme the widget finds
// at paint time. The two are never mixed field by field and nothing is
// cached, so a theme change shows at the next paint unless an explicit theme
// is set.
//
// Actions (KitAction.h) are coroutines without arguments or result. A tap
// starts the view model's `performAction()` and does not keep the task; the
// view model's guards and busy flag let at most one run at a time.
//
// Naming. Names follow the design documents: types UpperCamelCase, members
// lowerCamelCase, `init(theme:)` becomes `fromTheme`, a preset a static
// function of the same name, a convenience initializer with a label a static
// factory of that name (`StyledButtonModel::loading`). A name that is a C++
// keyword takes a trailing underscore, in every kit area the same way:
// `default_`, `switch_`, `inline_`, `explicit_`, `template_`, `auto_`, `and_`,
// `or_` (so the background's default preset is `BackgroundTheme::default_()`).
// Enumerations whose cases carry stored or wire text offer `rawValue()` and
// `fromRawValue()`, the latter exact and case-sensitive.
//
// Motion: animations run only while their widget is visible and never under
// the reduce-motion setting (KitMotion.h); a hidden widget runs no timer.
#pragma once

#include "PeloxComponents/Theme/Theme.h"

#include <optional>

namespace PeloxComponents::Kit {

template <typename ComponentTheme>
ComponentTheme effectiveTheme(const std::optional<ComponentTheme>& explicitTheme, const Theme& current) {
    return explicitTheme ? *explicitTheme : ComponentTheme::fromTheme(current);
}

// A preset: built once, on first use, by `make`; every read is a copy.
template <typename Value, typename Make>
Value preset(Make make) {
    static const Value value = make();
    return value;
}

} // namespace PeloxComponents::Kit
