/*
 * Builds the sample pages for the themed controls and lists them under string ids. A builder sets
 * up a ControlPreviewPage on the stack, takes its owner(), creates the controls and their view
 * models with that owner, adds them in display order and returns what finish() gives. The page
 * object dies with the call, while the widget tree it built passes to the caller. The builders
 * share no state, so they can run in any order and more than once. The two list functions at the
 * end store builders without calling them; the ids in the second list extend those in the first.
 */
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
#include "platform/Symbols/SymbolLiteral.h"

#include <QMenu>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

// Shows the button variants at medium size. The action is the empty coroutine from
// controlPreviewNoAction(), so a click runs nothing. To add a sample, add a row to the table; the
// loop needs no change.
QWidget* makeThemedButtonPreview() {
    ControlPreviewPage page("Themed Buttons", 16);
    QWidget* owner = page.owner();
    using V = ThemedButtonTheme::Variant;
    // Titles stay raw literals here and are translated in the loop, when the page is built. The
    // icon is already a QString, or nullopt for a button without one. The last row repeats the
    // primary variant, so next to the first row it shows what the icon alone changes.
    const struct {
        const char* title;
        std::optional<QString> icon;
        V variant;
    } buttons[] = {
        {"Primary Button", std::nullopt, V::primary},
        {"Secondary Button", std::nullopt, V::secondary},
        {"Destructive", std::nullopt, V::destructive},
        {"With Icon", QString::fromLatin1("star.fill"_symbol), V::primary},
    };
    for (const auto& sample : buttons) {
        auto* viewModel = new ThemedButtonViewModel(ThemedButtonModel{controlPreviewText(sample.title), sample.icon},
                                                    controlPreviewNoAction(), owner);
        page.add(new ThemedButton(viewModel, {sample.variant, ControlSize::medium}, owner));
    }
    // Called without an argument, finish() returns the page root itself, not a scroll area. It
    // adds the closing stretch, so it must follow the last add().
    return page.finish();
}

// Shows the three check states and a disabled box. The page is leading, but the boxes are added
// with fillsWidth set, and addWidget() ignores the leading flag for those; only the headline is
// placed by it.
QWidget* makeThemedCheckboxPreview() {
    ControlPreviewPage page("Basic Checkboxes", 16, true);
    QWidget* owner = page.owner();
    // State and disabled are separate: the state goes to the view model as its starting value, the
    // flag into the model. The last row uses both, giving a box that is checked and disabled.
    const struct {
        const char* label;
        CheckboxState state;
        bool disabled;
    } boxes[] = {
        {"Unchecked", CheckboxState::unchecked, false},
        {"Checked", CheckboxState::checked, false},
        {"Indeterminate", CheckboxState::indeterminate, false},
        {"Disabled", CheckboxState::checked, true},
    };
    for (const auto& sample : boxes) {
        auto* viewModel = new ThemedCheckboxViewModel(
            ThemedCheckboxModel{controlPreviewText(sample.label), std::nullopt, std::nullopt, sample.disabled}, sample.state, {},
            owner);
        // The closing true is fillsWidth: the checkbox gets the whole column width instead of its
        // preferred one.
        page.add(new ThemedCheckbox(viewModel, ThemedCheckboxTheme::Size::regular, owner), true);
    }
    return page.finish();
}

// Shows one picker per row of the table. All of them start from the same colour, so the
// differences on the page come from the variant and the label.
QWidget* makeThemedColorPickerPreview() {
    ControlPreviewPage page("Themed Color Pickers", 16);
    QWidget* owner = page.owner();
    using V = ThemedColorPickerTheme::Variant;
    const std::pair<const char*, V> pickers[] = {
        {"Primary Color", V::primary}, {"Secondary Color", V::secondary}, {"Accent Color", V::accent}};
    for (const auto& [label, variant] : pickers) {
        // The three-argument QColor is fully opaque (alpha 255), so the pickers made with
        // withOpacity() start at full opacity.
        auto* viewModel = ThemedColorPickerViewModel::withOpacity(controlPreviewText(label), QColor(0, 122, 255), {}, owner);
        page.add(new ThemedColorPicker(viewModel, {variant, ControlSize::medium}, owner));
    }
    return page.finish();
}

// Shows a group of text buttons and a group of symbol buttons. The contents are not built here but
// handed over as functions, which receive the group and parent the buttons to it.
QWidget* makeThemedControlGroupPreview() {
    ControlPreviewPage page("Themed Control Groups", 16);
    QWidget* owner = page.owner();
    // The lambda captures nothing, so it stays valid after this builder has returned and its page
    // object is gone. The titles are read inside controlPreviewTextButtons(), before the temporary
    // list ends.
    page.add(new ThemedControlGroup(
        ThemedControlGroupTheme::automatic(),
        [](QWidget* group) { return controlPreviewTextButtons(group, {"Left", "Center", "Right"}); }, owner));
    page.add(new ThemedControlGroup(
        ThemedControlGroupTheme::navigation(),
        [](QWidget* group) {
            // These buttons are given no text, only a symbol. ControlPreviewSymbolButton uses the
            // symbol name as the accessible name, so the first one is announced as "chevron.left".
            return controlPreviewSymbolButtons(group, {"chevron.left"_symbol, "chevron.right"_symbol});
        },
        owner));
    return page.finish();
}

// Shows the same moment three times, as date and time, date only and time only, all in the compact
// style.
QWidget* makeThemedDatePickerPreview() {
    ControlPreviewPage page("Themed Date Pickers", 20);
    QWidget* owner = page.owner();
    // The clock is read once, before the loop. Reading it for each picker could give neighbouring
    // samples different times if a minute or the day turned over in between.
    const QDateTime now = QDateTime::currentDateTime();
    // A default-constructed DatePickerComponents stands for the full date and time sample; the
    // other two rows come from the named factories.
    const std::pair<const char*, DatePickerComponents> pickers[] = {
        {"Date & Time", DatePickerComponents{}},
        {"Date Only", DatePickerComponents::dateOnly()},
        {"Time Only", DatePickerComponents::timeOnly()},
    };
    for (const auto& [label, components] : pickers) {
        auto* viewModel =
            new ThemedDatePickerViewModel(ThemedDatePickerModel{controlPreviewText(label), now, components}, {}, owner);
        page.add(new ThemedDatePicker(viewModel, ThemedDatePickerTheme::compact(), owner));
    }
    return page.finish();
}

// Shows one edit button for each entry of allVariants, so a variant added to that list appears
// here without a change to this builder.
QWidget* makeThemedEditButtonPreview() {
    ControlPreviewPage page("Themed Edit Buttons", 16);
    QWidget* owner = page.owner();
    for (const auto variant : ThemedEditButtonTheme::allVariants) {
        // enabled(owner) is called anew in each pass, so the samples do not get their view model
        // from a single shared call.
        page.add(new ThemedEditButton(ThemedEditButtonViewModel::enabled(owner), {variant, ControlSize::medium}, owner));
    }
    return page.finish();
}

// Shows three links that lead to the same sample address and differ in title, variant and icon.
// Only the external link has an icon.
QWidget* makeThemedLinkPreview() {
    ControlPreviewPage page("Themed Links", 16);
    QWidget* owner = page.owner();
    using V = ThemedLinkTheme::Variant;
    const struct {
        const char* title;
        std::optional<QString> icon;
        V variant;
    } links[] = {
        {"Primary Link", std::nullopt, V::primary},
        {"Secondary Link", std::nullopt, V::secondary},
        {"External Link", QString::fromLatin1("arrow.up.right.square"_symbol), V::accent},
    };
    for (const auto& sample : links) {
        // The model holds the title, the address and the optional icon, in that order. Since
        // controlPreviewUrl() supplies the address, changing it there changes every link on this
        // page and the items on the share link page.
        auto* viewModel = new ThemedLinkViewModel(ThemedLinkModel{controlPreviewText(sample.title), controlPreviewUrl(), sample.icon},
                                                  {}, owner);
        page.add(new ThemedLink(viewModel, {sample.variant, ControlSize::medium}, owner));
    }
    return page.finish();
}

// Shows a menu with a text label, one with icon and text, and one with an icon only. The menu
// items are supplied by functions that fill a QMenu passed to them; they capture nothing, so they
// do not depend on this call's local variables.
QWidget* makeThemedMenuPreview() {
    ControlPreviewPage page("Themed Menus", 16);
    QWidget* owner = page.owner();
    page.add(new ThemedMenu(new ThemedMenuViewModel(controlPreviewText("Primary Menu"), owner), ThemedMenuTheme::primary(),
                            [](QMenu& menu) { addControlPreviewItems(menu, {"Option 1", "Option 2", "Option 3"}); },
                            owner));
    // With three arguments the symbol name comes first and the label second. Both are strings, so
    // swapping them would still compile.
    page.add(new ThemedMenu(new ThemedMenuViewModel(QString::fromLatin1("gear"_symbol), controlPreviewText("Settings"), owner),
                            ThemedMenuTheme::secondary(),
                            [](QMenu& menu) {
                                // Items appear in the order of these calls: Preferences, About, a
                                // separator, then Quit. Quit goes through its own helper because
                                // only that one sets the "destructive" property on the action.
                                addControlPreviewItems(menu, {"Preferences", "About"});
                                menu.addSeparator();
                                addControlPreviewDestructiveItem(menu, "Quit");
                            },
                            owner));
    // No visible title is passed for this menu, just the symbol name.
    page.add(new ThemedMenu(ThemedMenuViewModel::iconOnly(QString::fromLatin1("ellipsis.circle"_symbol), owner),
                            ThemedMenuTheme::ghost(),
                            [](QMenu& menu) { addControlPreviewItems(menu, {"Action 1", "Action 2"}); }, owner));
    return page.finish();
}

// Shows one paste button per entry of allVariants, so the page follows that list as it grows.
QWidget* makeThemedPasteButtonPreview() {
    ControlPreviewPage page("Themed Paste Buttons", 16);
    QWidget* owner = page.owner();
    for (const auto variant : ThemedPasteButtonTheme::allVariants) {
        // The handler takes the pasted items by value and drops them, so pasting on this page
        // changes nothing.
        page.add(new ThemedPasteButton(ThemedPasteButtonViewModel::text([](std::vector<PasteItem>) {}, owner),
                                       {variant, ControlSize::medium}, owner));
    }
    return page.finish();
}

// Shows one picker in the menu style and one in the segmented style, each over three string
// options with a starting selection.
QWidget* makeThemedPickerPreview() {
    ControlPreviewPage page("Themed Pickers", 20);
    QWidget* owner = page.owner();
    // Pairs the translated title, for display, with the raw title as the value. The starting
    // selections below are raw titles too, so "Red" matches its option in every language. Keep
    // titles to ASCII: the value is read as Latin-1, while the translation call reads its source
    // text as UTF-8.
    const auto options = [](std::initializer_list<const char*> titles) {
        std::vector<ThemedPickerOption<QString>> list;
        for (const char* title : titles) {
            list.push_back({controlPreviewText(title), QString::fromLatin1(title)});
        }
        return list;
    };
    // The starting value has to equal one of the raw titles in options(), here the first. Renaming
    // an option means changing both places.
    page.add(new ThemedPicker(new ThemedPickerViewModel<QString>(controlPreviewText("Color"), QStringLiteral("Red"), {}, owner),
                              ThemedPickerTheme::menu(), options({"Red", "Green", "Blue"}), owner));
    // "Medium" is the second of the three values, so this picker starts in the middle.
    page.add(new ThemedPicker(new ThemedPickerViewModel<QString>(controlPreviewText("Size"), QStringLiteral("Medium"), {}, owner),
                              ThemedPickerTheme::segmented(), options({"Small", "Medium", "Large"}), owner));
    return page.finish();
}

// Shows a single group of four options rather than several controls. The headline and the group's
// own title use the same source text, so one translation serves both.
QWidget* makeThemedRadioGroupPreview() {
    ControlPreviewPage page("Digest frequency", 12, true);
    QWidget* owner = page.owner();
    using Option = ThemedRadioOption<QString>;
    // The id is kept as it is, while label and subtitle are translated. Selection works on ids, so
    // a translation can change freely without touching which option is chosen. The subtitle is
    // passed through controlPreviewText() unconditionally, so each option is expected to have one.
    const auto option = [](const char* id, const char* label, const char* subtitle) {
        return Option{QString::fromLatin1(id), controlPreviewText(label), controlPreviewText(subtitle), std::nullopt, false};
    };
    // The starting selection "weekly" is the id of the second option, not its label "Weekly"; the
    // difference in case matters, as string comparison in QString is case-sensitive by default.
    auto* viewModel = new ThemedRadioGroupViewModel<QString>(
        {option("daily", "Daily", "Every morning at 8am"), option("weekly", "Weekly", "Mondays at 8am"),
         option("monthly", "Monthly", "First of the month"), option("never", "Never", "Disable digest")},
        QStringLiteral("weekly"), false, {}, owner);
    // The final true sets fillsWidth, so the group spans the column.
    page.add(new ThemedRadioGroup(viewModel, ThemedRadioGroupTheme::Size::regular, RadioGroupLayout::vertical,
                                  controlPreviewText("Digest frequency"), owner),
             true);
    return page.finish();
}

// Shows one rename button per entry of allVariants, built like the edit button page: a call to
// enabled(owner) for each button, medium size throughout.
QWidget* makeThemedRenameButtonPreview() {
    ControlPreviewPage page("Themed Rename Buttons", 16);
    QWidget* owner = page.owner();
    for (const auto variant : ThemedRenameButtonTheme::allVariants) {
        page.add(new ThemedRenameButton(ThemedRenameButtonViewModel::enabled(owner), {variant, ControlSize::medium}, owner));
    }
    return page.finish();
}

// Shows three share links with the same item and size, so that variant and title are all that
// differs. The control takes title and item directly; no view model is created here.
QWidget* makeThemedShareLinkPreview() {
    ControlPreviewPage page("Themed Share Links", 16);
    QWidget* owner = page.owner();
    using V = ThemedShareLinkTheme::Variant;
    const std::pair<const char*, V> links[] = {
        {"Share (Primary)", V::primary}, {"Share (Secondary)", V::secondary}, {"Share (Accent)", V::accent}};
    for (const auto& [title, variant] : links) {
        // Each pass wraps the sample address in a new ThemedShareItem.
        page.add(new ThemedShareLink(controlPreviewText(title), ThemedShareItem{controlPreviewUrl()}, {variant, ControlSize::medium},
                                     owner));
    }
    return page.finish();
}

// Shows a plain slider, one with a label and its value shown, and one with another range and
// variant. They are added with fillsWidth set, so the tracks can use the whole column.
QWidget* makeThemedSliderPreview() {
    ControlPreviewPage page("Themed Sliders", 20);
    QWidget* owner = page.owner();
    using V = ThemedSliderTheme::Variant;
    // Values are given in the units of their range, not as fractions. 0.5 in 0 to 1 and 50 in 0 to
    // 100 are both the midpoint, so the first and third samples compare variants at the same
    // position. The label is translated in the table itself, because the field is an optional
    // QString and not a raw literal as elsewhere.
    const struct {
        double value;
        ClosedRange<double> range;
        std::optional<QString> label;
        V variant;
        bool showValue;
    } sliders[] = {
        {0.5, {0, 1}, std::nullopt, V::primary, false},
        {0.7, {0, 1}, controlPreviewText("Volume"), V::primary, true},
        {50, {0, 100}, std::nullopt, V::accent, false},
    };
    for (const auto& sample : sliders) {
        // The handler ignores the value it receives, so moving a slider affects nothing else on
        // the page.
        auto* viewModel = new ThemedSliderViewModel(
            ThemedSliderModel{sample.value, sample.range, std::nullopt, sample.label}, [](double) {}, {}, owner);
        page.add(new ThemedSlider(viewModel, {sample.variant, ControlSize::medium, sample.showValue}, owner), true);
    }
    return page.finish();
}

// Shows three steppers with different ranges, steps and starting values, each in its own variant.
QWidget* makeThemedStepperPreview() {
    ControlPreviewPage page("Themed Steppers", 16);
    QWidget* owner = page.owner();
    using V = ThemedStepperTheme::Variant;
    // Each value lies within its range and a whole number of steps from the lower end; keep this
    // when editing. Volume and Temperature start at their lowest values, 0 and 60, so they can
    // only go up. Steps starts at 5000 with a step of 100, which is 50 steps from either end of 0
    // to 10000.
    const struct {
        const char* label;
        ClosedRange<int> range;
        int step;
        int value;
        V variant;
    } steppers[] = {
        {"Volume", {0, 100}, 1, 0, V::primary},
        {"Temperature", {60, 80}, 1, 60, V::secondary},
        {"Steps", {0, 10000}, 100, 5000, V::accent},
    };
    for (const auto& sample : steppers) {
        auto* viewModel = new ThemedStepperViewModel(
            ThemedStepperModel{controlPreviewText(sample.label), sample.range, sample.step}, sample.value, [](int) {}, owner);
        page.add(new ThemedStepper(viewModel, {sample.variant, ControlSize::medium}, owner));
    }
    return page.finish();
}

// Shows toggles with and without subtitle and icon, in both on and off positions. They fill the
// column width.
QWidget* makeThemedTogglePreview() {
    ControlPreviewPage page("Themed Toggles", 20);
    QWidget* owner = page.owner();
    // A null subtitle means there is none. The first row has neither subtitle nor icon, the other
    // two have both.
    const struct {
        const char* label;
        const char* subtitle;
        std::optional<QString> icon;
        bool isOn;
    } toggles[] = {
        {"Enable Notifications", nullptr, std::nullopt, true},
        {"Dark Mode", "Use dark appearance", QString::fromLatin1("moon.fill"_symbol), false},
        {"Auto-Sync", "Sync data automatically", QString::fromLatin1("arrow.triangle.2.circlepath"_symbol), true},
    };
    for (const auto& sample : toggles) {
        // The null test keeps a missing subtitle apart from an empty one: the first row passes
        // nullopt, the second the translated "Use dark appearance".
        auto* viewModel = new ThemedToggleViewModel(
            controlPreviewText(sample.label),
            sample.subtitle ? std::optional<QString>(controlPreviewText(sample.subtitle)) : std::nullopt, sample.icon,
            sample.isOn, {}, owner);
        page.add(new ThemedToggle(viewModel, ThemedToggleTheme::defaultTheme(), owner), true);
    }
    return page.finish();
}

// Lists one main page per control as id, title and builder. The builders are stored as functions,
// so asking for the list creates no widgets. Titles are used untranslated here, unlike the texts
// on the pages. The ids serve as prefixes in themedControlPreviewPages(), so a renamed id has to
// be changed there as well.
ThemedPreviewList themedControlPreviews() {
    return {
        {QStringLiteral("themed-button"), QStringLiteral("Themed Button"), makeThemedButtonPreview},
        {QStringLiteral("themed-checkbox"), QStringLiteral("Themed Checkbox"), makeThemedCheckboxPreview},
        {QStringLiteral("themed-color-picker"), QStringLiteral("Themed Color Picker"), makeThemedColorPickerPreview},
        {QStringLiteral("themed-control-group"), QStringLiteral("Themed Control Group"), makeThemedControlGroupPreview},
        {QStringLiteral("themed-date-picker"), QStringLiteral("Themed Date Picker"), makeThemedDatePickerPreview},
        {QStringLiteral("themed-edit-button"), QStringLiteral("Themed Edit Button"), makeThemedEditButtonPreview},
        {QStringLiteral("themed-link"), QStringLiteral("Themed Link"), makeThemedLinkPreview},
        {QStringLiteral("themed-menu"), QStringLiteral("Themed Menu"), makeThemedMenuPreview},
        {QStringLiteral("themed-paste-button"), QStringLiteral("Themed Paste Button"), makeThemedPasteButtonPreview},
        {QStringLiteral("themed-picker"), QStringLiteral("Themed Picker"), makeThemedPickerPreview},
        {QStringLiteral("themed-radio-group"), QStringLiteral("Themed Radio Group"), makeThemedRadioGroupPreview},
        {QStringLiteral("themed-rename-button"), QStringLiteral("Themed Rename Button"), makeThemedRenameButtonPreview},
        {QStringLiteral("themed-share-link"), QStringLiteral("Themed Share Link"), makeThemedShareLinkPreview},
        {QStringLiteral("themed-slider"), QStringLiteral("Themed Slider"), makeThemedSliderPreview},
        {QStringLiteral("themed-stepper"), QStringLiteral("Themed Stepper"), makeThemedStepperPreview},
        {QStringLiteral("themed-toggle"), QStringLiteral("Themed Toggle"), makeThemedTogglePreview},
    };
}

// Lists the detail pages, grouped by control in the same order as themedControlPreviews(). An id
// is the control's id, a dot and the page's own name: "themed-button.button-sizes" belongs to
// "themed-button". Look entries up by the whole id: the title "Content Types" and the name
// "content-types" occur under both the paste button and the share link.
ThemedPreviewList themedControlPreviewPages() {
    // Takes a plain function pointer, so a lambda that captures something cannot be passed as a
    // builder. Id and title are copied into QStrings as Latin-1, so they should stay ASCII.
    const auto entry = [](const char* id, const char* title, QWidget* (*build)()) {
        return ThemedPreviewEntry{QString::fromLatin1(id), QString::fromLatin1(title), build};
    };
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
