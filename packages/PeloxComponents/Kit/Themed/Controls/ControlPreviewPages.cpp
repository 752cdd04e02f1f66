// The further preview pages of the control wrappers, each showing one aspect
// of a wrapper over fixed sample data. The pages that show one sample per
// case of a wrapper's enumeration run over its full case list, so a new case
// brings a new sample.
#include "PeloxComponents/Kit/Themed/Controls/ControlPreviews.h"

#include "PeloxComponents/Kit/Themed/Controls/ControlPreviewParts.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedButton.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedCheckbox.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedColorPicker.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedControlGroup.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedDatePicker.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedLink.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedMenu.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedPicker.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedRadioGroup.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedShareLink.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedSlider.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedStepper.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedSystemButtons.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedToggle.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QMenu>
#include <QVBoxLayout>

#include <initializer_list>
#include <optional>
#include <vector>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// The case names of the enumerations the variant pages run over, first
// letter in capitals; shown as they are.
QString previewPageCaseTitle(ThemedButtonTheme::Variant variant) {
    using V = ThemedButtonTheme::Variant;
    // Leaving out a default case lets a compiler that checks enumeration switches report a variant
    // that has no title yet.
    switch (variant) {
    case V::primary: return QStringLiteral("Primary");
    case V::secondary: return QStringLiteral("Secondary");
    case V::tertiary: return QStringLiteral("Tertiary");
    case V::destructive: return QStringLiteral("Destructive");
    case V::ghost: return QStringLiteral("Ghost");
    }
    // A value without a case ends here and yields an empty QString. The variants page would still
    // show its button, but without a title, so allVariants and this switch have to grow together.
    return {};
}

// Same name as the button overload, told apart by the parameter's type. Link variants that also
// exist for buttons, such as primary, need their own cases because the enumerations are unrelated
// types.
QString previewPageCaseTitle(ThemedLinkTheme::Variant variant) {
    using V = ThemedLinkTheme::Variant;
    switch (variant) {
    case V::primary: return QStringLiteral("Primary");
    case V::secondary: return QStringLiteral("Secondary");
    case V::accent: return QStringLiteral("Accent");
    case V::underlined: return QStringLiteral("Underlined");
    case V::subtle: return QStringLiteral("Subtle");
    }
    return {};
}

// The menu variants page passes this straight on as the menu's title; a variant missing from the
// switch would give a menu with an empty title.
QString previewPageCaseTitle(ThemedMenuTheme::Variant variant) {
    using V = ThemedMenuTheme::Variant;
    switch (variant) {
    case V::primary: return QStringLiteral("Primary");
    case V::secondary: return QStringLiteral("Secondary");
    case V::tertiary: return QStringLiteral("Tertiary");
    case V::ghost: return QStringLiteral("Ghost");
    }
    return {};
}

// Takes a style rather than a variant, and its result goes to addCaptioned(), because
// previewPageGroup() has no parameter for a title.
QString previewPageCaseTitle(ThemedControlGroupTheme::Style style) {
    using S = ThemedControlGroupTheme::Style;
    switch (style) {
    case S::automatic: return QStringLiteral("Automatic");
    case S::navigation: return QStringLiteral("Navigation");
    }
    return {};
}

// The colour picker, share link, slider and stepper variants: primary,
// secondary, accent.
template <typename Variant>
QString previewPageAccentCaseTitle(Variant variant) {
    // Compiles for an enumeration that has these three case names and is instantiated once for
    // each of the four types. If one of them gains a fourth case, its sample gets an empty title
    // until the case is named; naming it here would break the types that lack it.
    switch (variant) {
    case Variant::primary: return QStringLiteral("Primary");
    case Variant::secondary: return QStringLiteral("Secondary");
    case Variant::accent: return QStringLiteral("Accent");
    }
    return {};
}

// Fixing the scheme to light gives the pickers the same sample colour whichever scheme the page is
// shown in. A QColor is a plain value and does not follow a later theme change.
QColor previewPageBlue() { return SystemColors::blue().resolved(ColorScheme::light); }
QColor previewPageGray() { return SystemColors::gray().resolved(ColorScheme::light); }

// Turns a null pointer into an unset optional, so callers write nullptr for a sample without an
// icon. An empty string is not null and would give a set optional holding an empty name. Symbol
// names are identifiers, so they skip controlPreviewText().
std::optional<QString> previewPageSymbol(const char* symbol) {
    return symbol ? std::optional<QString>(QString::fromLatin1(symbol)) : std::nullopt;
}
// The same null rule as previewPageSymbol(), but for text the user reads, which therefore goes
// through controlPreviewText(). Null means that the sample has no subtitle or no slider label.
std::optional<QString> previewPageOptionalText(const char* text) {
    return text ? std::optional<QString>(controlPreviewText(text)) : std::nullopt;
}

// Creates the view model and then the button that shows it, both with owner. The helpers hand back
// bare pointers and delete nothing, so the caller has to pass an owner that lives as long as the
// sample.
ThemedButton* previewPageButton(QWidget* owner, const QString& title, const char* icon, ThemedButtonTheme buttonTheme,
                                bool disabled = false) {
    // The fields go in by position: title, optional symbol, one field left unset, and disabled as
    // the last. With a null icon the second field is unset as well.
    auto* viewModel = new ThemedButtonViewModel(
        ThemedButtonModel{title, previewPageSymbol(icon), std::nullopt, disabled}, controlPreviewNoAction(), owner);
    return new ThemedButton(viewModel, buttonTheme, owner);
}

// label, subtitle and icon are raw strings that are converted here; subtitle and icon may be null,
// label is passed on without a null check. The theme argument is just a size, as the samples vary
// nothing else.
ThemedCheckbox* previewPageCheckbox(QWidget* owner, const char* label, const char* subtitle, const char* icon,
                                    CheckboxState state, ThemedCheckboxTheme::Size size) {
    auto* viewModel = new ThemedCheckboxViewModel(
        ThemedCheckboxModel{controlPreviewText(label), previewPageOptionalText(subtitle), previewPageSymbol(icon)}, state,
        {}, owner);
    return new ThemedCheckbox(viewModel, size, owner);
}

// supportsOpacity and disabled are neighbouring flags of the same type, so a swapped pair at a
// call would compile and show the wrong sample. The empty lambda drops a picked colour.
ThemedColorPicker* previewPageColorPicker(QWidget* owner, const QString& label, const QColor& color,
                                          bool supportsOpacity, bool disabled, ThemedColorPickerTheme pickerTheme) {
    auto* viewModel = new ThemedColorPickerViewModel(ThemedColorPickerModel{label, supportsOpacity, disabled}, color,
                                                     [](QColor) {}, owner);
    return new ThemedColorPicker(viewModel, pickerTheme, owner);
}

// Receives a callable instead of finished buttons, since the buttons need the group as their
// parent and it does not exist before this call. {style} builds the theme from the style alone.
ThemedControlGroup* previewPageGroup(QWidget* owner, ThemedControlGroupTheme::Style style, bool disabled,
                                     const ThemedControlGroup::Content& content) {
    return new ThemedControlGroup(new ThemedControlGroupViewModel(ThemedControlGroupModel{disabled}, owner), {style},
                                  content, owner);
}

// Creates no widgets by itself. Each run of the returned callable makes three new buttons for the
// group it is given, so the style and state pages can use it for several groups.
ThemedControlGroup::Content previewPageOptionButtons() {
    return [](QWidget* group) { return controlPreviewTextButtons(group, {"Option 1", "Option 2", "Option 3"}); };
}

// Reads the clock for each picker, so the shown date and time depend on when the page is built,
// and a picture of the page is not the same from run to run. The empty lambda ignores a changed
// value.
ThemedDatePicker* previewPageDatePicker(QWidget* owner, const char* label, DatePickerComponents components,
                                        ThemedDatePickerTheme pickerTheme) {
    auto* viewModel = new ThemedDatePickerViewModel(
        ThemedDatePickerModel{controlPreviewText(label), QDateTime::currentDateTime(), components}, [](QDateTime) {},
        owner);
    return new ThemedDatePicker(viewModel, pickerTheme, owner);
}

// The target and the empty handler are fixed here, which leaves title, icon, theme and state to
// the pages. A null icon gives a link with text alone.
ThemedLink* previewPageLink(QWidget* owner, const QString& title, const char* icon, ThemedLinkTheme linkTheme,
                            bool disabled = false) {
    auto* viewModel = new ThemedLinkViewModel(
        ThemedLinkModel{title, controlPreviewUrl(), previewPageSymbol(icon), disabled}, [] {}, owner);
    return new ThemedLink(viewModel, linkTheme, owner);
}

// content fills a QMenu that is handed to it, so the items are described by a callable and not by
// a finished menu. The disabled flag goes into the view model's model, beside title and symbol.
ThemedMenu* previewPageMenu(QWidget* owner, const QString& title, const char* icon, ThemedMenuTheme menuTheme,
                            const ThemedMenu::Content& content, bool disabled = false) {
    auto* viewModel = new ThemedMenuViewModel(ThemedMenuModel{title, previewPageSymbol(icon), disabled}, owner);
    return new ThemedMenu(viewModel, menuTheme, content, owner);
}

// An initializer_list does not own its elements: the array behind it is gone once the caller's
// full expression ends. Copying into a vector keeps the pointers usable when the menu is filled
// afterwards. The pointers still refer to the caller's characters, so titles should be literals.
ThemedMenu::Content previewPageMenuItems(std::initializer_list<const char*> titles) {
    std::vector<const char*> items(titles);
    // items is captured by value, so the callable stays valid after this function returns. It
    // converts the texts when it runs, adds them in the given order and leaves entries already in
    // the menu alone.
    return [items](QMenu& menu) {
        for (const char* item : items) {
            menu.addAction(controlPreviewText(item));
        }
    };
}

// Gives the paste buttons a handler that takes the pasted items and lets them go, so a paste on a
// preview page changes nothing there.
ThemedPasteButtonViewModel::OnPaste previewPageIgnorePaste() {
    return [](std::vector<PasteItem>) {};
}

// The inner braces in {type} make a list with one accepted content type, although the model has
// room for more. That keeps each sample tied to a single type.
ThemedPasteButton* previewPagePasteButton(QWidget* owner, PasteContentType type, ThemedPasteButtonTheme buttonTheme,
                                          bool disabled = false) {
    auto* viewModel =
        new ThemedPasteButtonViewModel(ThemedPasteButtonModel{{type}, disabled}, previewPageIgnorePaste(), owner);
    return new ThemedPasteButton(viewModel, buttonTheme, owner);
}

// Each option gets a shown text and a separate value. The value is the raw title, as is selection,
// so selection must be spelled exactly like one of titles: "B" with "A", "B", "C" names the second
// option. The shown text goes through controlPreviewText() and plays no part in that.
ThemedPicker* previewPagePicker(QWidget* owner, const char* label, const char* selection, ThemedPickerTheme pickerTheme,
                                std::initializer_list<const char*> titles) {
    // The titles are converted to QString at once, so no pointer from the initializer_list is kept
    // after this function, unlike in previewPageMenuItems().
    std::vector<ThemedPickerOption<QString>> options;
    for (const char* title : titles) {
        options.push_back({controlPreviewText(title), QString::fromLatin1(title)});
    }
    auto* viewModel = new ThemedPickerViewModel<QString>(controlPreviewText(label), QString::fromLatin1(selection),
                                                         [](QString) {}, owner);
    // options is moved into the picker and must not be used after this line.
    return new ThemedPicker(viewModel, pickerTheme, std::move(options), owner);
}

// Has no title or icon parameter, and the model carries just the disabled flag, so the pages vary
// theme and state alone.
ThemedRenameButton* previewPageRenameButton(QWidget* owner, ThemedRenameButtonTheme buttonTheme, bool disabled = false) {
    return new ThemedRenameButton(new ThemedRenameButtonViewModel(ThemedRenameButtonModel{disabled}, owner), buttonTheme,
                                  owner);
}

// Built like the rename button: view model with the disabled flag first, then the widget, both
// given the same owner.
ThemedEditButton* previewPageEditButton(QWidget* owner, ThemedEditButtonTheme buttonTheme, bool disabled = false) {
    return new ThemedEditButton(new ThemedEditButtonViewModel(ThemedEditButtonModel{disabled}, owner), buttonTheme,
                                owner);
}

// Gives the share link pages one common item to share; a page that needs text or a subject builds
// its own ThemedShareItem.
ThemedShareItem previewPageSharedUrl() { return ThemedShareItem{controlPreviewUrl()}; }

// Uses the constructor that takes a disabled flag and a function returning the label. symbol goes
// to fromLatin1() directly, without the null handling of previewPageSymbol(), and both callers
// pass a symbol.
ThemedShareLink* previewPageCustomShareLink(QWidget* owner, const char* symbol, const char* title,
                                            ThemedShareLinkTheme linkTheme, bool disabled) {
    const ThemedShareLabel label{QString::fromLatin1(symbol), controlPreviewText(title)};
    // label is captured by value because the function can be called after this helper has
    // returned; a reference to the local would dangle. Each call returns the same symbol and text.
    return new ThemedShareLink(previewPageSharedUrl(), linkTheme, disabled, [label] { return label; }, owner);
}

// value is expected to lie inside range, as nothing here checks or clamps it. label may be null
// for a slider without one. The two empty lambdas ignore the double and bool notifications.
ThemedSlider* previewPageSlider(QWidget* owner, double value, ClosedRange<double> range, const char* label,
                                ThemedSliderTheme sliderTheme) {
    auto* viewModel = new ThemedSliderViewModel(ThemedSliderModel{value, range, std::nullopt, previewPageOptionalText(label)},
                                                [](double) {}, [](bool) {}, owner);
    return new ThemedSlider(viewModel, sliderTheme, owner);
}

// Label, range, step and disabled form the model, while the current value goes to the view model
// separately. value should lie within range; this helper passes it on unchecked.
ThemedStepper* previewPageStepper(QWidget* owner, const QString& label, ClosedRange<int> range, int step, int value,
                                  ThemedStepperTheme stepperTheme, bool disabled = false) {
    auto* viewModel =
        new ThemedStepperViewModel(ThemedStepperModel{label, range, step, disabled}, value, [](int) {}, owner);
    return new ThemedStepper(viewModel, stepperTheme, owner);
}

// The two defaults give a regular, enabled toggle, so the settings list stops after isOn. To
// disable a toggle, a caller has to name the size as well, since disabled comes after it.
ThemedToggle* previewPageToggle(QWidget* owner, const char* label, const char* subtitle, const char* icon, bool isOn,
                                ThemedToggleTheme::Size size = ThemedToggleTheme::Size::regular, bool disabled = false) {
    auto* viewModel = new ThemedToggleViewModel(
        ThemedToggleModel{controlPreviewText(label), previewPageOptionalText(subtitle), previewPageSymbol(icon), disabled},
        isOn, {}, owner);
    // The style is fixed to switch_ for all toggle pages; the trailing underscore is needed
    // because switch is a C++ keyword.
    return new ThemedToggle(viewModel, {ThemedToggleTheme::Style::switch_, size}, owner);
}

} // namespace

// Buttons

QWidget* makeThemedButtonVariantsPreview() {
    // page collects the samples and is itself a local object. Widgets are created with
    // page.owner(), passed to add(), and the widget from finish() is what the caller receives.
    // Nearly all builders below work in this order; the toggle settings list lays out its page
    // itself.
    ControlPreviewPage page("Button Variants", 12);
    // The loop follows the order of allVariants. With medium size and no icon throughout, the
    // variant is the one difference, and its title names it.
    for (const auto variant : ThemedButtonTheme::allVariants) {
        page.add(previewPageButton(page.owner(), previewPageCaseTitle(variant), nullptr, {variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedButtonSizesPreview() {
    ControlPreviewPage page("Button Sizes", 16);
    QWidget* owner = page.owner();
    using V = ThemedButtonTheme::Variant;
    // addRow() takes both buttons in one list, which places them next to each other. The large
    // button is added separately because it is stretched, and the row is not.
    page.addRow({previewPageButton(owner, controlPreviewText("Small"), nullptr, {V::primary, ControlSize::small}),
                 previewPageButton(owner, controlPreviewText("Medium"), nullptr, {V::primary, ControlSize::medium})},
                12);
    // A large button spans the padded page.
    page.add(previewPageButton(owner, controlPreviewText("Large Full Width"), nullptr, {V::primary, ControlSize::large}),
             true);
    return page.finish();
}

QWidget* makeThemedButtonsWithIconsPreview() {
    ControlPreviewPage page("With Icons", 12);
    using V = ThemedButtonTheme::Variant;
    // The struct has no name and is used for this table alone. Its fields are filled by position,
    // so title, icon and variant must stay in this order. Of the five variants, tertiary has no
    // row.
    const struct {
        const char* title;
        const char* icon;
        V variant;
    } buttons[] = {
        {"Add Item", "plus.circle.fill"_symbol, V::primary},
        {"Delete", "trash"_symbol, V::destructive},
        {"Share", "square.and.arrow.up"_symbol, V::secondary},
        {"Save", "bookmark"_symbol, V::ghost},
    };
    // title is converted here because previewPageButton() expects a QString; the icon stays a raw
    // pointer, which that helper turns into an optional symbol.
    for (const auto& sample : buttons) {
        page.add(previewPageButton(page.owner(), controlPreviewText(sample.title), sample.icon,
                                   {sample.variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedButtonStatesPreview() {
    ControlPreviewPage page("Button States", 12);
    // Sharing one theme object keeps variant and size equal, so a visible difference between the
    // buttons comes from the disabled flag and the title.
    const ThemedButtonTheme buttonTheme{ThemedButtonTheme::Variant::primary, ControlSize::medium};
    page.add(previewPageButton(page.owner(), controlPreviewText("Enabled"), nullptr, buttonTheme));
    page.add(previewPageButton(page.owner(), controlPreviewText("Disabled"), nullptr, buttonTheme, true));
    return page.finish();
}

// Checkboxes

QWidget* makeThemedCheckboxSizesPreview() {
    ControlPreviewPage page("Sizes", 16, true);
    using S = ThemedCheckboxTheme::Size;
    // Label and size are paired by hand, so a size added to the enumeration is not shown until it
    // has a row. The boxes are all checked, which keeps the state out of the comparison.
    const std::pair<const char*, S> boxes[] = {{"Compact", S::compact}, {"Regular", S::regular}, {"Large", S::large}};
    for (const auto& [label, size] : boxes) {
        page.add(previewPageCheckbox(page.owner(), label, nullptr, nullptr, CheckboxState::checked, size), true);
    }
    return page.finish();
}

QWidget* makeThemedCheckboxRichLabelsPreview() {
    ControlPreviewPage page("Rich Labels", 12, true);
    // The full form with subtitle and symbol, first checked, then unchecked. The true that closes
    // each add() call stretches the box across the page, as for the large button.
    page.add(previewPageCheckbox(page.owner(), "Enable notifications", "Receive push alerts and banners",
                                 "bell.fill"_symbol, CheckboxState::checked, ThemedCheckboxTheme::Size::regular),
             true);
    page.add(previewPageCheckbox(page.owner(), "Analytics", "Share anonymous usage data", "chart.bar.fill"_symbol,
                                 CheckboxState::unchecked, ThemedCheckboxTheme::Size::regular),
             true);
    return page.finish();
}

// Colour pickers

QWidget* makeThemedColorPickerVariantsPreview() {
    ControlPreviewPage page("Color Picker Variants", 12);
    // previewPageAccentCaseTitle() is instantiated for the picker's own Variant type here. Colour,
    // opacity support and size stay equal for all samples.
    for (const auto variant : ThemedColorPickerTheme::allVariants) {
        page.add(previewPageColorPicker(page.owner(), previewPageAccentCaseTitle(variant), previewPageBlue(), true, false,
                                        {variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedColorPickerSizesPreview() {
    ControlPreviewPage page("Color Picker Sizes", 16);
    // Each row ties a label to a ControlSize. Unlike the variants page, this one does not grow by
    // itself when a size is added.
    const std::pair<const char*, ControlSize> pickers[] = {
        {"Small Picker", ControlSize::small}, {"Medium Picker", ControlSize::medium}, {"Large Picker", ControlSize::large}};
    for (const auto& [label, size] : pickers) {
        page.add(previewPageColorPicker(page.owner(), controlPreviewText(label), previewPageBlue(), true, false,
                                        {ThemedColorPickerTheme::Variant::primary, size}));
    }
    return page.finish();
}

QWidget* makeThemedColorPickerOpacitySupportPreview() {
    ControlPreviewPage page("Opacity Support", 12);
    using V = ThemedColorPickerTheme::Variant;
    // previewPageBlue() returns a value, so changing the alpha of this copy leaves the blue of the
    // other samples opaque. The half-transparent colour is used with opacity support on; the
    // second picker gets the opaque blue with support off.
    QColor halfBlue = previewPageBlue();
    halfBlue.setAlphaF(0.5f);
    page.add(previewPageColorPicker(page.owner(), controlPreviewText("With Opacity"), halfBlue, true, false,
                                    {V::primary, ControlSize::medium}));
    page.add(previewPageColorPicker(page.owner(), controlPreviewText("No Opacity"), previewPageBlue(), false, false,
                                    {V::secondary, ControlSize::medium}));
    return page.finish();
}

QWidget* makeThemedColorPickerStatesPreview() {
    ControlPreviewPage page("Color Picker States", 12);
    const ThemedColorPickerTheme pickerTheme{ThemedColorPickerTheme::Variant::primary, ControlSize::medium};
    // Both pickers support opacity; the flag after that one sets the state. The disabled picker
    // also starts from gray instead of blue, so colour and state change together on this page.
    page.add(previewPageColorPicker(page.owner(), controlPreviewText("Enabled"), previewPageBlue(), true, false,
                                    pickerTheme));
    page.add(previewPageColorPicker(page.owner(), controlPreviewText("Disabled"), previewPageGray(), true, true,
                                    pickerTheme));
    return page.finish();
}

// Control groups

QWidget* makeThemedControlGroupStylesPreview() {
    ControlPreviewPage page("Control Group Styles", 12);
    // The same option buttons are made anew for each style, so the groups differ in style alone.
    // The caption carries the style's name.
    for (const auto style : ThemedControlGroupTheme::allStyles) {
        page.addCaptioned(previewPageCaseTitle(style),
                          previewPageGroup(page.owner(), style, false, previewPageOptionButtons()), 8);
    }
    return page.finish();
}

QWidget* makeThemedIconControlGroupsPreview() {
    ControlPreviewPage page("Icon Control Groups", 12);
    using S = ThemedControlGroupTheme::Style;
    // Passing the content as a lambda lets the group be the parent of the buttons made in it. The
    // symbol list lives just for the call to controlPreviewSymbolButtons(), which is long enough
    // because the buttons are made in that call.
    page.add(previewPageGroup(page.owner(), S::automatic, false, [](QWidget* group) {
        return controlPreviewSymbolButtons(group, {"bold"_symbol, "italic"_symbol, "underline"_symbol});
    }));
    // The one group of the three in the navigation style, with the back and forward symbols as its
    // content.
    page.add(previewPageGroup(page.owner(), S::navigation, false, [](QWidget* group) {
        return controlPreviewSymbolButtons(group, {"chevron.backward"_symbol, "chevron.forward"_symbol});
    }));
    page.add(previewPageGroup(page.owner(), S::automatic, false, [](QWidget* group) {
        return controlPreviewSymbolButtons(
            group, {"text.alignleft"_symbol, "text.aligncenter"_symbol, "text.alignright"_symbol});
    }));
    return page.finish();
}

QWidget* makeThemedControlGroupUseCasesPreview() {
    ControlPreviewPage page("Use Cases", 16);
    using S = ThemedControlGroupTheme::Style;
    // Each block gives a caption, a group and a spacing of 8. The captions describe a use and not
    // a style: text formatting and view options both use automatic, navigation uses the style of
    // that name.
    page.addCaptioned(controlPreviewText("Text Formatting"),
                      previewPageGroup(page.owner(), S::automatic, false,
                                       [](QWidget* group) {
                                           return controlPreviewSymbolButtons(
                                               group, {"bold"_symbol, "italic"_symbol, "underline"_symbol,
                                                       "strikethrough"_symbol});
                                       }),
                      8);
    page.addCaptioned(controlPreviewText("Navigation"),
                      previewPageGroup(page.owner(), S::navigation, false,
                                       [](QWidget* group) {
                                           return controlPreviewSymbolButtons(
                                               group, {"arrow.left"_symbol, "arrow.up"_symbol, "arrow.down"_symbol,
                                                       "arrow.right"_symbol});
                                       }),
                      8);
    page.addCaptioned(controlPreviewText("View Options"),
                      previewPageGroup(page.owner(), S::automatic, false,
                                       [](QWidget* group) {
                                           return controlPreviewSymbolButtons(
                                               group, {"list.bullet"_symbol, "square.grid.2x2"_symbol,
                                                       "square.grid.3x3"_symbol});
                                       }),
                      8);
    return page.finish();
}

QWidget* makeThemedControlGroupStatesPreview() {
    ControlPreviewPage page("Control Group States", 12);
    using S = ThemedControlGroupTheme::Style;
    // The groups match in style and buttons. Only the flag in the group's model differs, so a
    // difference in the buttons of the second group comes from the group being disabled.
    page.add(previewPageGroup(page.owner(), S::automatic, false, previewPageOptionButtons()));
    page.add(previewPageGroup(page.owner(), S::automatic, true, previewPageOptionButtons()));
    return page.finish();
}

// Date pickers

QWidget* makeThemedDatePickerStylesPreview() {
    ControlPreviewPage page("DatePicker Styles", 20);
    using S = ThemedDatePickerTheme::Style;
    // Written out by hand, so a new style has to be added here with its label. The label is passed
    // raw because previewPageDatePicker() converts it.
    const std::pair<const char*, S> pickers[] = {
        {"Automatic", S::automatic}, {"Compact", S::compact}, {"Graphical", S::graphical}};
    for (const auto& [label, style] : pickers) {
        page.add(previewPageDatePicker(page.owner(), label, DatePickerComponents{}, {style, ControlSize::medium}));
    }
    // The graphical calendar makes the page taller than most places that
    // show it.
    return page.finish(true);
}

QWidget* makeThemedDatePickerSizesPreview() {
    ControlPreviewPage page("DatePicker Sizes", 20);
    // The style stays automatic and the components stay at their default for all rows, which
    // leaves the size as the difference to look at.
    const std::pair<const char*, ControlSize> pickers[] = {
        {"Small", ControlSize::small}, {"Medium", ControlSize::medium}, {"Large", ControlSize::large}};
    for (const auto& [label, size] : pickers) {
        page.add(previewPageDatePicker(page.owner(), label, DatePickerComponents{},
                                       {ThemedDatePickerTheme::Style::automatic, size}));
    }
    return page.finish();
}

QWidget* makeThemedDatePickerDisplayComponentsPreview() {
    ControlPreviewPage page("Display Components", 20);
    // A default DatePickerComponents covers both date and time, as the third label says, so the
    // first two rows restrict it with dateOnly() and timeOnly(). The compact theme is the same for
    // the three pickers.
    const std::pair<const char*, DatePickerComponents> pickers[] = {
        {"Date Only", DatePickerComponents::dateOnly()},
        {"Time Only", DatePickerComponents::timeOnly()},
        {"Date & Time", DatePickerComponents{}},
    };
    for (const auto& [label, components] : pickers) {
        page.add(previewPageDatePicker(page.owner(), label, components, ThemedDatePickerTheme::compact()));
    }
    return page.finish();
}

// Edit buttons

QWidget* makeThemedEditButtonVariantsPreview() {
    ControlPreviewPage page("Edit Button Variants", 12);
    // The helper has no title to set, so nothing on the page names a variant; the samples can be
    // matched to the enumeration by their order.
    for (const auto variant : ThemedEditButtonTheme::allVariants) {
        page.add(previewPageEditButton(page.owner(), {variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedEditButtonSizesPreview() {
    ControlPreviewPage page("Edit Button Sizes", 16);
    // Runs over the theme's own allSizes, so this page grows when a size is added to that list,
    // unlike the size pages with a hand-written table.
    for (const auto size : ThemedEditButtonTheme::allSizes) {
        page.add(previewPageEditButton(page.owner(), {ThemedEditButtonTheme::Variant::primary, size}));
    }
    return page.finish();
}

QWidget* makeThemedEditButtonStatesPreview() {
    ControlPreviewPage page("Edit Button States", 12);
    // Leaves out the last argument and so takes the enabled default; the second call passes true
    // to disable the button.
    page.add(previewPageEditButton(page.owner(), ThemedEditButtonTheme::primary()));
    page.add(previewPageEditButton(page.owner(), ThemedEditButtonTheme::primary(), true));
    return page.finish();
}

// Links

QWidget* makeThemedLinkVariantsPreview() {
    ControlPreviewPage page("Link Variants", 12);
    // Each link is titled with the name of its variant and has no icon, so the text style of the
    // variants can be compared directly.
    for (const auto variant : ThemedLinkTheme::allVariants) {
        page.add(previewPageLink(page.owner(), previewPageCaseTitle(variant), nullptr, {variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedLinkSizesPreview() {
    ControlPreviewPage page("Link Sizes", 16);
    // Titles and sizes go together row by row; the variant stays primary in the loop below.
    const std::pair<const char*, ControlSize> links[] = {
        {"Small Link", ControlSize::small}, {"Medium Link", ControlSize::medium}, {"Large Link", ControlSize::large}};
    for (const auto& [title, size] : links) {
        page.add(previewPageLink(page.owner(), controlPreviewText(title), nullptr, {ThemedLinkTheme::Variant::primary, size}));
    }
    return page.finish();
}

QWidget* makeThemedLinksWithIconsPreview() {
    ControlPreviewPage page("Links with Icons", 12);
    using V = ThemedLinkTheme::Variant;
    // Four samples for five variants: underlined has no row here and is shown on the variants
    // page. The order of the fields must match the values in the rows.
    const struct {
        const char* title;
        const char* icon;
        V variant;
    } links[] = {
        {"Documentation", "doc.text"_symbol, V::primary},
        {"External Site", "arrow.up.right.square"_symbol, V::accent},
        {"Related Link", "link"_symbol, V::secondary},
        {"Learn More", "info.circle"_symbol, V::subtle},
    };
    for (const auto& sample : links) {
        page.add(previewPageLink(page.owner(), controlPreviewText(sample.title), sample.icon,
                                 {sample.variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedLinkStatesPreview() {
    ControlPreviewPage page("Link States", 12);
    // Both links use primary() and no icon, so the second differs by its title and the true that
    // disables it.
    page.add(previewPageLink(page.owner(), controlPreviewText("Enabled Link"), nullptr, ThemedLinkTheme::primary()));
    page.add(previewPageLink(page.owner(), controlPreviewText("Disabled Link"), nullptr, ThemedLinkTheme::primary(), true));
    return page.finish();
}

// Menus

QWidget* makeThemedMenuVariantsPreview() {
    ControlPreviewPage page("Menu Variants", 12);
    // Each menu gets the same three items from a fresh callable, so the samples differ in title
    // and variant and not in what they open.
    for (const auto variant : ThemedMenuTheme::allVariants) {
        page.add(previewPageMenu(page.owner(), previewPageCaseTitle(variant), nullptr, {variant, ControlSize::medium},
                                 previewPageMenuItems({"Option 1", "Option 2", "Option 3"})));
    }
    return page.finish();
}

QWidget* makeThemedMenuSizesPreview() {
    ControlPreviewPage page("Menu Sizes", 16);
    // The titles double as size names. A further ControlSize needs a row of its own to appear.
    const std::pair<const char*, ControlSize> menus[] = {
        {"Small Menu", ControlSize::small}, {"Medium Menu", ControlSize::medium}, {"Large Menu", ControlSize::large}};
    for (const auto& [title, size] : menus) {
        page.add(previewPageMenu(page.owner(), controlPreviewText(title), nullptr, {ThemedMenuTheme::Variant::primary, size},
                                 previewPageMenuItems({"Option 1", "Option 2"})));
    }
    return page.finish();
}

QWidget* makeThemedMenusWithIconsPreview() {
    ControlPreviewPage page("Menus with Icons", 12);
    QWidget* owner = page.owner();
    // The third share target is the platform-neutral "Send to Device".
    page.add(previewPageMenu(owner, controlPreviewText("Share"), "square.and.arrow.up"_symbol, ThemedMenuTheme::primary(),
                             previewPageMenuItems({"Copy Link", "Send Message", "Send to Device"})));
    // This content has more than plain actions, which is all previewPageMenuItems() can add, so it
    // is written out as a lambda. It captures nothing and can run at a later time without
    // depending on this function's locals.
    page.add(previewPageMenu(owner, controlPreviewText("More"), "ellipsis"_symbol, ThemedMenuTheme::secondary(),
                             [](QMenu& menu) {
                                 // The calls run top to bottom and the menu shows the items in
                                 // that order, so the separator has to come after the plain items
                                 // and before Delete.
                                 addControlPreviewItems(menu, {"Edit", "Duplicate"});
                                 menu.addSeparator();
                                 addControlPreviewDestructiveItem(menu, "Delete");
                             }));
    // An empty title with a symbol gives the icon-only menu; the other two menus on the page have
    // both.
    page.add(previewPageMenu(owner, QString(), "gear"_symbol, ThemedMenuTheme::ghost(),
                             previewPageMenuItems({"Settings", "Help"})));
    return page.finish();
}

QWidget* makeThemedMenuStatesPreview() {
    ControlPreviewPage page("Menu States", 12);
    // The items are the same for both menus, and the second call ends with true for the disabled
    // state.
    page.add(previewPageMenu(page.owner(), controlPreviewText("Enabled"), nullptr, ThemedMenuTheme::primary(),
                             previewPageMenuItems({"Option 1", "Option 2"})));
    page.add(previewPageMenu(page.owner(), controlPreviewText("Disabled"), nullptr, ThemedMenuTheme::primary(),
                             previewPageMenuItems({"Option 1", "Option 2"}), true));
    return page.finish();
}

// Paste buttons

QWidget* makeThemedPasteButtonVariantsPreview() {
    ControlPreviewPage page("Paste Button Variants", 12);
    // The accepted type is plain text for each sample, so the variant alone changes. The helper
    // sets no title, which leaves the order of allVariants to identify them.
    for (const auto variant : ThemedPasteButtonTheme::allVariants) {
        page.add(previewPagePasteButton(page.owner(), PasteContentType::plainText, {variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedPasteButtonSizesPreview() {
    ControlPreviewPage page("Paste Button Sizes", 16);
    // Like the edit button sizes, this follows the theme's allSizes and needs no change when that
    // list grows.
    for (const auto size : ThemedPasteButtonTheme::allSizes) {
        page.add(previewPagePasteButton(page.owner(), PasteContentType::plainText,
                                        {ThemedPasteButtonTheme::Variant::primary, size}));
    }
    return page.finish();
}

QWidget* makeThemedPasteButtonContentTypesPreview() {
    ControlPreviewPage page("Content Types", 12);
    using V = ThemedPasteButtonTheme::Variant;
    // Content type and variant change together from row to row. The caption names the type; the
    // variant is there to tell the samples apart and does not follow from the type.
    const struct {
        const char* caption;
        PasteContentType type;
        V variant;
    } cells[] = {
        {"Text", PasteContentType::plainText, V::primary},
        {"Image", PasteContentType::image, V::secondary},
        {"URL", PasteContentType::url, V::accent},
    };
    for (const auto& cell : cells) {
        page.addCaptioned(controlPreviewText(cell.caption),
                          previewPagePasteButton(page.owner(), cell.type, {cell.variant, ControlSize::medium}), 8);
    }
    return page.finish();
}

QWidget* makeThemedPasteButtonStatesPreview() {
    ControlPreviewPage page("Paste Button States", 12);
    // Both buttons accept plain text and use primary(), so the pair shows the enabled and the
    // disabled state of one theme.
    page.add(previewPagePasteButton(page.owner(), PasteContentType::plainText, ThemedPasteButtonTheme::primary()));
    page.add(previewPagePasteButton(page.owner(), PasteContentType::plainText, ThemedPasteButtonTheme::primary(), true));
    return page.finish();
}

// Pickers

QWidget* makeThemedPickerStylesPreview() {
    ControlPreviewPage page("Picker Styles", 16);
    // The selection has to equal one of the listed titles: "Option 1" is the first of three here,
    // "B" the middle one in the segmented picker below. The two styles use different option texts,
    // short ones for the segments.
    page.add(previewPagePicker(page.owner(), "Menu Style", "Option 1", ThemedPickerTheme::menu(),
                               {"Option 1", "Option 2", "Option 3"}));
    page.add(previewPagePicker(page.owner(), "Segmented", "B", ThemedPickerTheme::segmented(), {"A", "B", "C"}));
    return page.finish();
}

QWidget* makeThemedPickerSizesPreview() {
    ControlPreviewPage page("Picker Sizes", 16);
    const std::pair<const char*, ControlSize> pickers[] = {
        {"Small", ControlSize::small}, {"Medium", ControlSize::medium}, {"Large", ControlSize::large}};
    for (const auto& [label, size] : pickers) {
        // "1" is both a title in the list and the selection, so each picker starts on its first
        // option whatever its size.
        page.add(previewPagePicker(page.owner(), label, "1", {ThemedPickerTheme::Style::menu, size}, {"1", "2", "3"}));
    }
    return page.finish();
}

// Radio groups: the headline and the group's label carry the same text.

QWidget* makeThemedRadioGroupSizeGroupPreview() {
    ControlPreviewPage page("Size", 12, true);
    QWidget* owner = page.owner();
    using Option = ThemedRadioOption<int>;
    // The selection is an option id, not a list position or a label: 1 names the option Medium.
    // Ids and positions happen to agree here, but a new option inserted between them needs an
    // unused id.
    auto* viewModel = new ThemedRadioGroupViewModel<int>(
        {Option{0, controlPreviewText("Small")}, Option{1, controlPreviewText("Medium")},
         Option{2, controlPreviewText("Large")}},
        1, false, {}, owner);
    page.add(new ThemedRadioGroup(viewModel, ThemedRadioGroupTheme::Size::regular, RadioGroupLayout::horizontal,
                                  controlPreviewText("Size"), owner),
             true);
    return page.finish();
}

QWidget* makeThemedRadioGroupAppearanceGroupPreview() {
    ControlPreviewPage page("Appearance", 12, true);
    QWidget* owner = page.owner();
    using Option = ThemedRadioOption<QString>;
    // Builds an option by position: id, shown label, a field left unset, then the icon. The id is
    // converted raw and the label through controlPreviewText(), because the id is compared as data
    // and the label is read by the user.
    const auto option = [](const char* id, const char* label, const char* icon) {
        return Option{QString::fromLatin1(id), controlPreviewText(label), std::nullopt, QString::fromLatin1(icon)};
    };
    // The start selection "auto" has to match an option's id. It picks the third option, whose
    // label is "System", so id and label must not be mixed up.
    auto* viewModel = new ThemedRadioGroupViewModel<QString>(
        {option("light", "Light", "sun.max.fill"_symbol), option("dark", "Dark", "moon.fill"_symbol),
         option("auto", "System", "circle.lefthalf.filled"_symbol)},
        QStringLiteral("auto"), false, {}, owner);
    page.add(new ThemedRadioGroup(viewModel, ThemedRadioGroupTheme::Size::regular, RadioGroupLayout::vertical,
                                  controlPreviewText("Appearance"), owner),
             true);
    return page.finish();
}

// Rename buttons

QWidget* makeThemedRenameButtonVariantsPreview() {
    ControlPreviewPage page("Rename Button Variants", 12);
    // No title can be set through the helper, so the samples appear unnamed in the order of
    // allVariants.
    for (const auto variant : ThemedRenameButtonTheme::allVariants) {
        page.add(previewPageRenameButton(page.owner(), {variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedRenameButtonSizesPreview() {
    ControlPreviewPage page("Rename Button Sizes", 16);
    // Follows the theme's allSizes with the variant held at primary, so a size added to that list
    // appears without a change here.
    for (const auto size : ThemedRenameButtonTheme::allSizes) {
        page.add(previewPageRenameButton(page.owner(), {ThemedRenameButtonTheme::Variant::primary, size}));
    }
    return page.finish();
}

QWidget* makeThemedRenameButtonStatesPreview() {
    ControlPreviewPage page("Rename Button States", 12);
    // Enabled by the default of the last parameter; the call below passes true with the same
    // theme.
    page.add(previewPageRenameButton(page.owner(), ThemedRenameButtonTheme::primary()));
    page.add(previewPageRenameButton(page.owner(), ThemedRenameButtonTheme::primary(), true));
    return page.finish();
}

// Share links

QWidget* makeThemedShareLinkVariantsPreview() {
    ControlPreviewPage page("Share Link Variants", 12);
    // Share links have no view model here: title, item, theme and owner go straight to the widget.
    // The item is the same for each variant.
    for (const auto variant : ThemedShareLinkTheme::allVariants) {
        page.add(new ThemedShareLink(previewPageAccentCaseTitle(variant), previewPageSharedUrl(),
                                     {variant, ControlSize::medium}, page.owner()));
    }
    return page.finish();
}

QWidget* makeThemedShareLinkSizesPreview() {
    ControlPreviewPage page("Share Link Sizes", 16);
    const std::pair<const char*, ControlSize> links[] = {
        {"Small Share", ControlSize::small}, {"Medium Share", ControlSize::medium}, {"Large Share", ControlSize::large}};
    // The title is the sole mark of the size on the page, so it has to be kept in step with the
    // ControlSize in its row.
    for (const auto& [title, size] : links) {
        page.add(new ThemedShareLink(controlPreviewText(title), previewPageSharedUrl(),
                                     {ThemedShareLinkTheme::Variant::primary, size}, page.owner()));
    }
    return page.finish();
}

QWidget* makeThemedShareLinkContentTypesPreview() {
    ControlPreviewPage page("Content Types", 12);
    QWidget* owner = page.owner();
    // The three blocks show the forms of a shared item: a URL, a text, and a URL together with a
    // second text for the subject. Each uses a different variant, so the colours do not stand for
    // the kind of content.
    page.addCaptioned(controlPreviewText("Share URL"),
                      new ThemedShareLink(controlPreviewText("Share Link"), previewPageSharedUrl(),
                                          ThemedShareLinkTheme::primary(), owner),
                      8);
    page.addCaptioned(controlPreviewText("Share Text"),
                      new ThemedShareLink(controlPreviewText("Share Message"),
                                          ThemedShareItem{controlPreviewText("Check out this great content!")},
                                          ThemedShareLinkTheme::secondary(), owner),
                      8);
    page.addCaptioned(controlPreviewText("With Subject"),
                      new ThemedShareLink(controlPreviewText("Share with Subject"),
                                          ThemedShareItem{controlPreviewUrl(), controlPreviewText("Check this out!")},
                                          ThemedShareLinkTheme::accent(), owner),
                      8);
    return page.finish();
}

QWidget* makeThemedShareLinkIconVariationsPreview() {
    ControlPreviewPage page("Icon Variations", 12);
    QWidget* owner = page.owner();
    page.add(new ThemedShareLink(controlPreviewText("With Text"), previewPageSharedUrl(), ThemedShareLinkTheme::primary(),
                                 owner));
    // This constructor takes no title, in contrast to the one above and to the custom label below,
    // so the page covers three ways to label a share link.
    page.add(new ThemedShareLink(previewPageSharedUrl(), ThemedShareLinkTheme::secondary(), owner));
    // The helper supplies a label with its own symbol and text; false keeps the link enabled.
    page.add(previewPageCustomShareLink(owner, "square.and.arrow.up.circle.fill"_symbol, "Custom Icon",
                                        ThemedShareLinkTheme::accent(), false));
    return page.finish();
}

QWidget* makeThemedShareLinkStatesPreview() {
    ControlPreviewPage page("Share Link States", 12);
    QWidget* owner = page.owner();
    // The constructor with a title is called without a disabled flag, so the disabled sample below
    // is made through previewPageCustomShareLink(), which has one.
    page.add(new ThemedShareLink(controlPreviewText("Enabled"), previewPageSharedUrl(), ThemedShareLinkTheme::primary(),
                                 owner));
    page.add(previewPageCustomShareLink(owner, "square.and.arrow.up"_symbol, "Disabled", ThemedShareLinkTheme::primary(),
                                        true));
    return page.finish();
}

// Sliders

QWidget* makeThemedSliderVariantsPreview() {
    ControlPreviewPage page("Slider Variants", 20);
    // The caption names the variant, so the slider's own label is null and thus left unset. The
    // value 0.5 is the middle of the range 0 to 1 for each of them.
    for (const auto variant : ThemedSliderTheme::allVariants) {
        page.addCaptioned(previewPageAccentCaseTitle(variant),
                          previewPageSlider(page.owner(), 0.5, {0, 1}, nullptr, {variant, ControlSize::medium, false}), 8,
                          true);
    }
    return page.finish();
}

QWidget* makeThemedSliderSizesPreview() {
    ControlPreviewPage page("Slider Sizes", 20);
    using V = ThemedSliderTheme::Variant;
    // Each row has its own value besides its size: 0.3, 0.5 and 0.7 in the range 0 to 1. The size
    // names go in as slider labels, so no captions are needed.
    const struct {
        double value;
        const char* label;
        ControlSize size;
    } sliders[] = {{0.3, "Small", ControlSize::small}, {0.5, "Medium", ControlSize::medium}, {0.7, "Large", ControlSize::large}};
    for (const auto& sample : sliders) {
        page.add(previewPageSlider(page.owner(), sample.value, {0, 1}, sample.label, {V::primary, sample.size, false}), true);
    }
    return page.finish();
}

QWidget* makeThemedSlidersWithValuesPreview() {
    ControlPreviewPage page("Sliders with Values", 20);
    using V = ThemedSliderTheme::Variant;
    // The third theme field is true on this page and false on the other two slider pages. 0.65
    // lies 65 percent along the range 0 to 1.
    page.add(previewPageSlider(page.owner(), 0.65, {0, 1}, "Brightness", {V::primary, ControlSize::medium, true}), true);
    // A range that does not start at 0: 72 in 60 to 80 is 12 of 20 units along, so the slider
    // stands at 60 percent and not at 72.
    page.add(previewPageSlider(page.owner(), 72, {60, 80}, "Temperature", {V::secondary, ControlSize::medium, true}), true);
    return page.finish();
}

// Steppers

QWidget* makeThemedStepperVariantsPreview() {
    ControlPreviewPage page("Stepper Variants", 12);
    // Each stepper starts at 5 in the range 0 to 100 with step 1, so it can move both ways.
    for (const auto variant : ThemedStepperTheme::allVariants) {
        page.add(previewPageStepper(page.owner(), previewPageAccentCaseTitle(variant), {0, 100}, 1, 5,
                                    {variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedStepperSizesPreview() {
    ControlPreviewPage page("Stepper Sizes", 16);
    // Each label belongs to the size beside it. The steppers start at 0, the lower end of their
    // range.
    const std::pair<const char*, ControlSize> steppers[] = {{"Small Stepper", ControlSize::small},
                                                            {"Medium Stepper", ControlSize::medium},
                                                            {"Large Stepper", ControlSize::large}};
    for (const auto& [label, size] : steppers) {
        page.add(previewPageStepper(page.owner(), controlPreviewText(label), {0, 100}, 1, 0,
                                    {ThemedStepperTheme::Variant::primary, size}));
    }
    return page.finish();
}

QWidget* makeThemedStepperRangesPreview() {
    ControlPreviewPage page("Different Ranges", 12);
    using V = ThemedStepperTheme::Variant;
    // Shows that range, step and start value are set per stepper. Year has to start at 2000
    // because 0 would lie outside its range. Price moves by 50, so 500 is ten steps from either
    // end of 0 to 1000.
    const struct {
        const char* label;
        ClosedRange<int> range;
        int step;
        int value;
        V variant;
    } steppers[] = {
        {"Percentage", {0, 100}, 1, 0, V::primary},
        {"Year", {2000, 2030}, 1, 2000, V::secondary},
        {"Price", {0, 1000}, 50, 500, V::accent},
    };
    // The label is converted here since previewPageStepper() takes a QString, while range, step
    // and value go through as they are in the table.
    for (const auto& sample : steppers) {
        page.add(previewPageStepper(page.owner(), controlPreviewText(sample.label), sample.range, sample.step,
                                    sample.value, {sample.variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedStepperStatesPreview() {
    ControlPreviewPage page("Stepper States", 12);
    page.add(previewPageStepper(page.owner(), controlPreviewText("Enabled"), {0, 100}, 1, 0, ThemedStepperTheme::primary()));
    // The disabled stepper starts at 5, away from both ends of the range, so its look is due to
    // the disabled flag and not to a limit being reached.
    page.add(previewPageStepper(page.owner(), controlPreviewText("Disabled"), {0, 100}, 1, 5, ThemedStepperTheme::primary(),
                                true));
    return page.finish();
}

// Toggles

QWidget* makeThemedToggleSettingsListPreview() {
    // Built by hand instead of with ControlPreviewPage, because the rows are grouped in sections.
    // The widget has no parent, so the caller that receives it has to take it over; everything
    // created below becomes part of it and goes with it.
    auto* page = new Themed<QWidget>;
    page->setObjectName(QStringLiteral("control-preview-page"));
    auto* column = new QVBoxLayout(page);
    // Margins and spacing are set explicitly, as a layout otherwise takes them from the current
    // style.
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    // One unnamed row type serves two arrays, general with three rows and privacy with two. Their
    // lengths differ and so do their array types, which is why addSection takes its rows as const
    // auto&.
    const struct {
        const char* label;
        const char* subtitle;
        const char* icon;
        bool isOn;
    } general[] = {
        {"Notifications", "Receive push notifications", "bell.fill"_symbol, true},
        {"Sound", "Play sound effects", "speaker.wave.2.fill"_symbol, true},
        {"Haptics", "Vibration feedback", "hand.tap.fill"_symbol, false},
    },
      privacy[] = {
          {"Analytics", "Share usage data", "chart.bar.fill"_symbol, false},
          {"Location", "Access your location", "location.fill"_symbol, true},
      };
    // Adds a header and, under it, a surface with one toggle per row. Captures by reference are
    // fine because it is called just within this function. rows arrives as a reference to the
    // array, so its length is kept and the range loop works.
    const auto addSection = [&](const char* header, const auto& rows) {
        auto* title = new ControlPreviewText(controlPreviewText(header), FontRole::footnote, page);
        title->setObjectName(QStringLiteral("preview-section-header"));
        column->addWidget(title);
        // The section's rows on the grouped-list background.
        auto* section = new ThemedSurface(ColorRole::secondaryBackground, page);
        // The object names let code find the page, headers and sections by name; both sections
        // carry the same one, so a lookup has to expect several matches.
        section->setObjectName(QStringLiteral("preview-section"));
        section->setCornerSize(1);
        // Passing section to the layout installs it there, so the margins are the space between
        // the surface's edge and its rows.
        auto* rowsColumn = new QVBoxLayout(section);
        rowsColumn->setContentsMargins(12, 8, 12, 8);
        rowsColumn->setSpacing(10);
        for (const auto& row : rows) {
            // page is given as owner, and addWidget() then makes the toggle a child of section,
            // the widget the layout belongs to. Its view model was created with page, which also
            // owns section, so neither outlives the page.
            rowsColumn->addWidget(previewPageToggle(page, row.label, row.subtitle, row.icon, row.isOn));
        }
        column->addWidget(section);
    };
    addSection("General", general);
    // Adds 8 to the column's own spacing, so the gap between the two sections is wider than the
    // gap between a header and its rows.
    column->addSpacing(8);
    addSection("Privacy", privacy);
    // Takes up spare height at the bottom. Without it a tall page would spread the extra room over
    // the headers and sections.
    column->addStretch(1);
    return page;
}

QWidget* makeThemedToggleSizesPreview() {
    ControlPreviewPage page("Toggle Sizes", 24);
    QWidget* owner = page.owner();
    // The three toggles share one leading column inside the centred page.
    auto* inner = new QWidget(owner);
    // Zero margins keep the toggles flush with inner, so that no style margin is added to the
    // space the page already gives.
    auto* stack = new QVBoxLayout(inner);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    using S = ThemedToggleTheme::Size;
    // The toggles are created with the page's owner and move under inner when they are added to
    // its layout. They go in one by one from small to large; just the large one has a subtitle.
    stack->addWidget(previewPageToggle(owner, "Compact Size", nullptr, nullptr, true, S::compact));
    stack->addWidget(previewPageToggle(owner, "Regular Size", nullptr, nullptr, true, S::regular));
    stack->addWidget(previewPageToggle(owner, "Large Size", "With subtitle text", nullptr, true, S::large));
    // The page receives the whole column as one widget, so its placement applies to the three
    // toggles together and their left edges stay in line.
    page.add(inner, true);
    return page.finish();
}

QWidget* makeThemedToggleStatesPreview() {
    ControlPreviewPage page("Toggle States", 20);
    // The four rows cover both values of isOn with both values of disabled, and the label spells
    // out the combination. A label changed without its flags would describe the wrong sample.
    const struct {
        const char* label;
        bool isOn;
        bool disabled;
    } toggles[] = {
        {"Enabled (On)", true, false},
        {"Enabled (Off)", false, false},
        {"Disabled (On)", true, true},
        {"Disabled (Off)", false, true},
    };
    // The size is spelled out although it equals the default, because disabled follows it in the
    // parameter list.
    for (const auto& sample : toggles) {
        page.add(previewPageToggle(page.owner(), sample.label, nullptr, nullptr, sample.isOn, ThemedToggleTheme::Size::regular,
                                   sample.disabled),
                 true);
    }
    return page.finish();
}

// Returns one entry per builder above, with an id, a shown title and the function that makes the
// page. No page is built here: the function is stored and runs when someone calls it. A new page
// needs an entry of its own to be listed.
ThemedPreviewList themedControlPreviewPages() {
    // build is a plain function pointer without parameters, so a builder has to be a free function
    // or a lambda without captures. The id and title are plain ASCII, which fromLatin1() converts
    // unchanged.
    const auto entry = [](const char* id, const char* title, QWidget* (*build)()) {
        return ThemedPreviewEntry{QString::fromLatin1(id), QString::fromLatin1(title), build};
    };
    // Ids join the wrapper's name and the page's name with a dot and have to stay distinct. Titles
    // need not be: "Content Types" occurs for both paste buttons and share links, so a lookup
    // should go by id. The entries follow the order of the builders above.
    return {
        entry("themed-button.button-variants", "Button Variants", makeThemedButtonVariantsPreview),
        entry("themed-button.button-sizes", "Button Sizes", makeThemedButtonSizesPreview),
        entry("themed-button.buttons-with-icons", "With Icons", makeThemedButtonsWithIconsPreview),
        entry("themed-button.button-states", "Button States", makeThemedButtonStatesPreview),
        entry("themed-checkbox.checkbox-sizes", "Sizes", makeThemedCheckboxSizesPreview),
        entry("themed-checkbox.rich-labels", "Rich Labels", makeThemedCheckboxRichLabelsPreview),
        entry("themed-color-picker.color-picker-variants", "Color Picker Variants", makeThemedColorPickerVariantsPreview),
        entry("themed-color-picker.color-picker-sizes", "Color Picker Sizes", makeThemedColorPickerSizesPreview),
        entry("themed-color-picker.opacity-support", "Opacity Support", makeThemedColorPickerOpacitySupportPreview),
        entry("themed-color-picker.color-picker-states", "Color Picker States", makeThemedColorPickerStatesPreview),
        entry("themed-control-group.control-group-styles", "Control Group Styles", makeThemedControlGroupStylesPreview),
        entry("themed-control-group.icon-control-groups", "Icon Control Groups", makeThemedIconControlGroupsPreview),
        entry("themed-control-group.use-cases", "Use Cases", makeThemedControlGroupUseCasesPreview),
        entry("themed-control-group.control-group-states", "Control Group States", makeThemedControlGroupStatesPreview),
        entry("themed-date-picker.date-picker-styles", "DatePicker Styles", makeThemedDatePickerStylesPreview),
        entry("themed-date-picker.date-picker-sizes", "DatePicker Sizes", makeThemedDatePickerSizesPreview),
        entry("themed-date-picker.display-components", "Display Components", makeThemedDatePickerDisplayComponentsPreview),
        entry("themed-edit-button.edit-button-variants", "Edit Button Variants", makeThemedEditButtonVariantsPreview),
        entry("themed-edit-button.edit-button-sizes", "Edit Button Sizes", makeThemedEditButtonSizesPreview),
        entry("themed-edit-button.edit-button-states", "Edit Button States", makeThemedEditButtonStatesPreview),
        entry("themed-link.link-variants", "Link Variants", makeThemedLinkVariantsPreview),
        entry("themed-link.link-sizes", "Link Sizes", makeThemedLinkSizesPreview),
        entry("themed-link.links-with-icons", "Links with Icons", makeThemedLinksWithIconsPreview),
        entry("themed-link.link-states", "Link States", makeThemedLinkStatesPreview),
        entry("themed-menu.menu-variants", "Menu Variants", makeThemedMenuVariantsPreview),
        entry("themed-menu.menu-sizes", "Menu Sizes", makeThemedMenuSizesPreview),
        entry("themed-menu.menus-with-icons", "Menus with Icons", makeThemedMenusWithIconsPreview),
        entry("themed-menu.menu-states", "Menu States", makeThemedMenuStatesPreview),
        entry("themed-paste-button.paste-button-variants", "Paste Button Variants", makeThemedPasteButtonVariantsPreview),
        entry("themed-paste-button.paste-button-sizes", "Paste Button Sizes", makeThemedPasteButtonSizesPreview),
        entry("themed-paste-button.content-types", "Content Types", makeThemedPasteButtonContentTypesPreview),
        entry("themed-paste-button.paste-button-states", "Paste Button States", makeThemedPasteButtonStatesPreview),
        entry("themed-picker.picker-styles", "Picker Styles", makeThemedPickerStylesPreview),
        entry("themed-picker.picker-sizes", "Picker Sizes", makeThemedPickerSizesPreview),
        entry("themed-radio-group.size-group", "Size", makeThemedRadioGroupSizeGroupPreview),
        entry("themed-radio-group.appearance-group", "Appearance", makeThemedRadioGroupAppearanceGroupPreview),
        entry("themed-rename-button.rename-button-variants", "Rename Button Variants", makeThemedRenameButtonVariantsPreview),
        entry("themed-rename-button.rename-button-sizes", "Rename Button Sizes", makeThemedRenameButtonSizesPreview),
        entry("themed-rename-button.rename-button-states", "Rename Button States", makeThemedRenameButtonStatesPreview),
        entry("themed-share-link.share-link-variants", "Share Link Variants", makeThemedShareLinkVariantsPreview),
        entry("themed-share-link.share-link-sizes", "Share Link Sizes", makeThemedShareLinkSizesPreview),
        entry("themed-share-link.content-types", "Content Types", makeThemedShareLinkContentTypesPreview),
        entry("themed-share-link.icon-variations", "Icon Variations", makeThemedShareLinkIconVariationsPreview),
        entry("themed-share-link.share-link-states", "Share Link States", makeThemedShareLinkStatesPreview),
        entry("themed-slider.slider-variants", "Slider Variants", makeThemedSliderVariantsPreview),
        entry("themed-slider.slider-sizes", "Slider Sizes", makeThemedSliderSizesPreview),
        entry("themed-slider.sliders-with-values", "Sliders with Values", makeThemedSlidersWithValuesPreview),
        entry("themed-stepper.stepper-variants", "Stepper Variants", makeThemedStepperVariantsPreview),
        entry("themed-stepper.stepper-sizes", "Stepper Sizes", makeThemedStepperSizesPreview),
        entry("themed-stepper.stepper-ranges", "Different Ranges", makeThemedStepperRangesPreview),
        entry("themed-stepper.stepper-states", "Stepper States", makeThemedStepperStatesPreview),
        // The settings list has no headline; its entry is named for what it shows.
        entry("themed-toggle.toggle-settings-list", "Toggle Settings List", makeThemedToggleSettingsListPreview),
        entry("themed-toggle.toggle-sizes", "Toggle Sizes", makeThemedToggleSizesPreview),
        entry("themed-toggle.toggle-states", "Toggle States", makeThemedToggleStatesPreview),
    };
}

} // namespace PeloxComponents::Kit
