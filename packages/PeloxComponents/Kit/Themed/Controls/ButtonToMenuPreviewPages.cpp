// The further preview pages of the button, checkbox, colour picker, control
// group, date picker, edit button, link and menu wrappers, each showing one
// aspect of a wrapper over fixed sample data. The pages that show one sample
// per case of a wrapper's enumeration run over its full case list, so a new
// case brings a new sample.
#include "PeloxComponents/Kit/Themed/Controls/ControlPreviews.h"

#include "PeloxComponents/Kit/Themed/Controls/ControlPreviewParts.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedButton.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedCheckbox.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedColorPicker.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedControlGroup.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedDatePicker.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedLink.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedMenu.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedSystemButtons.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QMenu>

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
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // a variant that was added without a title here.
    switch (variant) {
    case V::primary: return QStringLiteral("Primary");
    case V::secondary: return QStringLiteral("Secondary");
    case V::tertiary: return QStringLiteral("Tertiary");
    case V::destructive: return QStringLiteral("Destructive");
    case V::ghost: return QStringLiteral("Ghost");
    }
    // Reached by a value without a case above. The sample would then be built with an empty title,
    // so a new entry in allVariants needs its name in the switch too.
    return {};
}

// The overload is chosen by the enumeration's type, which lets the link page call the same name as
// the button and menu pages. A value without a case gives an empty title here as well.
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

// A menu variant that shares its name with a button variant still needs its own case here, since
// the two enumerations are separate types.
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

// The result serves as the caption of a group, which has no title argument of its own; a style
// without a case would get an empty caption.
QString previewPageCaseTitle(ThemedControlGroupTheme::Style style) {
    using S = ThemedControlGroupTheme::Style;
    switch (style) {
    case S::automatic: return QStringLiteral("Automatic");
    case S::navigation: return QStringLiteral("Navigation");
    }
    return {};
}

// Resolved against the light scheme whatever scheme the page is shown in: the pickers get a fixed
// QColor as sample data, not a role that follows the theme.
QColor previewPageBlue() { return SystemColors::blue().resolved(ColorScheme::light); }
QColor previewPageGray() { return SystemColors::gray().resolved(ColorScheme::light); }

// Builds the view model first, then the widget around it, and hands owner to both. None of these
// helpers deletes what it creates, so the lifetime of a sample hangs on owner, for which the pages
// pass page.owner().
ThemedButton* previewPageButton(QWidget* owner, const QString& title, const char* icon, ThemedButtonTheme buttonTheme,
                                bool disabled = false) {
    // The model is filled by position: title, symbol, a field left unset, then the disabled flag.
    // A field inserted in the middle of the model has to be followed up here.
    auto* viewModel = new ThemedButtonViewModel(
        ThemedButtonModel{title, controlPreviewSymbol(icon), std::nullopt, disabled}, controlPreviewNoAction(), owner);
    return new ThemedButton(viewModel, buttonTheme, owner);
}

// Takes raw strings and converts them itself, so callers pass literals rather than
// controlPreviewText() results. The size samples pass null for both subtitle and icon.
ThemedCheckbox* previewPageCheckbox(QWidget* owner, const char* label, const char* subtitle, const char* icon,
                                    CheckboxState state, ThemedCheckboxTheme::Size size) {
    auto* viewModel = new ThemedCheckboxViewModel(
        ThemedCheckboxModel{controlPreviewText(label), controlPreviewOptionalText(subtitle), controlPreviewSymbol(icon)}, state,
        {}, owner);
    return new ThemedCheckbox(viewModel, size, owner);
}

// label is a finished QString because the variants page passes a case title while the other pages
// pass controlPreviewText(). The lambda that receives a picked colour drops it, so nothing on the
// page reacts to a pick.
ThemedColorPicker* previewPageColorPicker(QWidget* owner, const QString& label, const QColor& color,
                                          bool supportsOpacity, bool disabled, ThemedColorPickerTheme pickerTheme) {
    auto* viewModel = new ThemedColorPickerViewModel(ThemedColorPickerModel{label, supportsOpacity, disabled}, color,
                                                     [](QColor) {}, owner);
    return new ThemedColorPicker(viewModel, pickerTheme, owner);
}

// The buttons are not passed in as widgets: content is a callable that receives the group and
// makes them. The disabled flag sits in the group's model, not in the single buttons.
ThemedControlGroup* previewPageGroup(QWidget* owner, ThemedControlGroupTheme::Style style, bool disabled,
                                     const ThemedControlGroup::Content& content) {
    return new ThemedControlGroup(new ThemedControlGroupViewModel(ThemedControlGroupModel{disabled}, owner), {style},
                                  content, owner);
}

// The callable captures nothing and makes three new buttons per call, so groups that use it get
// buttons of their own instead of sharing widgets.
ThemedControlGroup::Content previewPageOptionButtons() {
    return [](QWidget* group) { return controlPreviewTextButtons(group, {"Option 1", "Option 2", "Option 3"}); };
}

// The start value is the clock at the moment of building, so these samples change from run to run,
// unlike the fixed data of the other pages. A date the user picks is dropped by the empty lambda.
ThemedDatePicker* previewPageDatePicker(QWidget* owner, const char* label, DatePickerComponents components,
                                        ThemedDatePickerTheme pickerTheme) {
    auto* viewModel = new ThemedDatePickerViewModel(
        ThemedDatePickerModel{controlPreviewText(label), QDateTime::currentDateTime(), components}, [](QDateTime) {},
        owner);
    return new ThemedDatePicker(viewModel, pickerTheme, owner);
}

// The sample links share one target, controlPreviewUrl(), and a handler that does nothing, so they
// differ in title, icon, theme and disabled state alone.
ThemedLink* previewPageLink(QWidget* owner, const QString& title, const char* icon, ThemedLinkTheme linkTheme,
                            bool disabled = false) {
    auto* viewModel = new ThemedLinkViewModel(
        ThemedLinkModel{title, controlPreviewUrl(), controlPreviewSymbol(icon), disabled}, [] {}, owner);
    return new ThemedLink(viewModel, linkTheme, owner);
}

// content has no default while disabled has one, so each caller states its items, and a disabled
// menu takes true as the last argument after them.
ThemedMenu* previewPageMenu(QWidget* owner, const QString& title, const char* icon, ThemedMenuTheme menuTheme,
                            const ThemedMenu::Content& content, bool disabled = false) {
    auto* viewModel = new ThemedMenuViewModel(ThemedMenuModel{title, controlPreviewSymbol(icon), disabled}, owner);
    return new ThemedMenu(viewModel, menuTheme, content, owner);
}

// The array behind an initializer_list ends with the caller's full expression, but the returned
// callable can run later. The pointers are therefore copied into a vector that the callable owns.
// The characters are not copied, so titles must be string literals or otherwise outlive the
// callable.
ThemedMenu::Content previewPageMenuItems(std::initializer_list<const char*> titles) {
    std::vector<const char*> items(titles);
    // Appends to the menu it receives, in the order of titles and without clearing it first, so a
    // second run on the same menu would add the items again. An empty list adds nothing.
    return [items](QMenu& menu) {
        for (const char* item : items) {
            menu.addAction(controlPreviewText(item));
        }
    };
}

// The model holds just the disabled flag and there is no title parameter, so the edit button
// samples are told apart by theme and state.
ThemedEditButton* previewPageEditButton(QWidget* owner, ThemedEditButtonTheme buttonTheme, bool disabled = false) {
    return new ThemedEditButton(new ThemedEditButtonViewModel(ThemedEditButtonModel{disabled}, owner), buttonTheme,
                                owner);
}

} // namespace

// Buttons

QWidget* makeThemedButtonVariantsPreview() {
    // page is a local builder: samples are made with page.owner(), handed over with add(), and
    // finish() returns the widget the caller keeps. The builders below follow the same order.
    ControlPreviewPage page("Button Variants", 12);
    // Size stays medium and the icon stays null, so the variant, named by the title, is the one
    // thing that changes between the samples.
    for (const auto variant : ThemedButtonTheme::allVariants) {
        page.add(previewPageButton(page.owner(), previewPageCaseTitle(variant), nullptr, {variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedButtonSizesPreview() {
    ControlPreviewPage page("Button Sizes", 16);
    QWidget* owner = page.owner();
    using V = ThemedButtonTheme::Variant;
    // Small and medium share a row so that their sizes can be compared side by side; the variant
    // stays primary for all three buttons.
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
    // Each row pairs an icon with a different variant, four of the five; tertiary has no row. A
    // further row in the array gives a further button with no change to the loop.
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
    for (const auto& sample : buttons) {
        page.add(previewPageButton(page.owner(), controlPreviewText(sample.title), sample.icon,
                                   {sample.variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedButtonStatesPreview() {
    ControlPreviewPage page("Button States", 12);
    // Both buttons use this one theme, which leaves the disabled flag as the sole difference apart
    // from the title.
    const ThemedButtonTheme buttonTheme{ThemedButtonTheme::Variant::primary, ControlSize::medium};
    page.add(previewPageButton(page.owner(), controlPreviewText("Enabled"), nullptr, buttonTheme));
    page.add(previewPageButton(page.owner(), controlPreviewText("Disabled"), nullptr, buttonTheme, true));
    return page.finish();
}

// Checkboxes

QWidget* makeThemedCheckboxSizesPreview() {
    ControlPreviewPage page("Sizes", 16, true);
    using S = ThemedCheckboxTheme::Size;
    // The sizes are listed by hand together with their labels, so a new size shows up here after a
    // row is added for it. label goes in raw because previewPageCheckbox() converts it.
    const std::pair<const char*, S> boxes[] = {{"Compact", S::compact}, {"Regular", S::regular}, {"Large", S::large}};
    for (const auto& [label, size] : boxes) {
        page.add(previewPageCheckbox(page.owner(), label, nullptr, nullptr, CheckboxState::checked, size), true);
    }
    return page.finish();
}

QWidget* makeThemedCheckboxRichLabelsPreview() {
    ControlPreviewPage page("Rich Labels", 12, true);
    // Both samples use label, subtitle and icon together; the first is checked and the second is
    // not, so the full label is seen in both states.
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
    // The two flags say that opacity is supported and the picker is not disabled; they are the
    // same for each variant, as are the colour and the size.
    for (const auto variant : ThemedColorPickerTheme::allVariants) {
        page.add(previewPageColorPicker(page.owner(), controlPreviewAccentCaseTitle(variant), previewPageBlue(), true, false,
                                        {variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedColorPickerSizesPreview() {
    ControlPreviewPage page("Color Picker Sizes", 16);
    // A hand-written table, unlike the variants page: a new ControlSize needs its own row with a
    // label before it is shown.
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
    // A copy is taken so that its alpha can be changed. The half-transparent blue goes to the
    // picker that supports opacity, the opaque blue to the one that does not. The variants differ
    // too, primary and secondary.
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
    // The samples differ in colour as well as in state: blue for the enabled picker, gray for the
    // disabled one. Both keep opacity support, so the second flag is the state.
    page.add(previewPageColorPicker(page.owner(), controlPreviewText("Enabled"), previewPageBlue(), true, false,
                                    pickerTheme));
    page.add(previewPageColorPicker(page.owner(), controlPreviewText("Disabled"), previewPageGray(), true, true,
                                    pickerTheme));
    return page.finish();
}

// Control groups

QWidget* makeThemedControlGroupStylesPreview() {
    ControlPreviewPage page("Control Group Styles", 12);
    // previewPageOptionButtons() is called once per style, and with the same three options in each
    // group the caption and the style are what differ.
    for (const auto style : ThemedControlGroupTheme::allStyles) {
        page.addCaptioned(previewPageCaseTitle(style),
                          previewPageGroup(page.owner(), style, false, previewPageOptionButtons()), 8);
    }
    return page.finish();
}

QWidget* makeThemedIconControlGroupsPreview() {
    ControlPreviewPage page("Icon Control Groups", 12);
    using S = ThemedControlGroupTheme::Style;
    // The symbol list is created inside the lambda and used during that same call, so unlike in
    // previewPageMenuItems() nothing has to be copied for later.
    page.add(previewPageGroup(page.owner(), S::automatic, false, [](QWidget* group) {
        return controlPreviewSymbolButtons(group, {"bold"_symbol, "italic"_symbol, "underline"_symbol});
    }));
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
    // The caption names a task and the style follows from it: the arrow group uses navigation, the
    // two other groups automatic.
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
    // The two groups have equal style and content and no caption; the first is enabled and the
    // second disabled through the group's model.
    page.add(previewPageGroup(page.owner(), S::automatic, false, previewPageOptionButtons()));
    page.add(previewPageGroup(page.owner(), S::automatic, true, previewPageOptionButtons()));
    return page.finish();
}

// Date pickers

QWidget* makeThemedDatePickerStylesPreview() {
    ControlPreviewPage page("DatePicker Styles", 20);
    using S = ThemedDatePickerTheme::Style;
    // Label and style are paired by hand, so a new style needs a row here. previewPageDatePicker()
    // converts the label, which is why it stays a raw string.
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
    // DatePickerComponents{}, the default value, stands for date and time together, as its label
    // says; the other two rows narrow it. The style and size pages use the same default.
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
    // No title or caption names the variant, so the order of allVariants tells which sample is
    // which.
    for (const auto variant : ThemedEditButtonTheme::allVariants) {
        page.add(previewPageEditButton(page.owner(), {variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedEditButtonSizesPreview() {
    ControlPreviewPage page("Edit Button Sizes", 16);
    for (const auto size : ThemedEditButtonTheme::allSizes) {
        page.add(previewPageEditButton(page.owner(), {ThemedEditButtonTheme::Variant::primary, size}));
    }
    return page.finish();
}

QWidget* makeThemedEditButtonStatesPreview() {
    ControlPreviewPage page("Edit Button States", 12);
    // The theme comes from primary() for both buttons; the true at the end disables the second
    // one.
    page.add(previewPageEditButton(page.owner(), ThemedEditButtonTheme::primary()));
    page.add(previewPageEditButton(page.owner(), ThemedEditButtonTheme::primary(), true));
    return page.finish();
}

// Links

QWidget* makeThemedLinkVariantsPreview() {
    ControlPreviewPage page("Link Variants", 12);
    for (const auto variant : ThemedLinkTheme::allVariants) {
        page.add(previewPageLink(page.owner(), previewPageCaseTitle(variant), nullptr, {variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedLinkSizesPreview() {
    ControlPreviewPage page("Link Sizes", 16);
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
    // Four of the five link variants have a row; underlined has none. The fields are read by name
    // in the loop but filled by position, so their order must match the rows.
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
    page.add(previewPageLink(page.owner(), controlPreviewText("Enabled Link"), nullptr, ThemedLinkTheme::primary()));
    page.add(previewPageLink(page.owner(), controlPreviewText("Disabled Link"), nullptr, ThemedLinkTheme::primary(), true));
    return page.finish();
}

// Menus

QWidget* makeThemedMenuVariantsPreview() {
    ControlPreviewPage page("Menu Variants", 12);
    // The items are the same for each variant, so what differs is the menu's button with its
    // title. previewPageMenuItems() makes a separate callable per turn.
    for (const auto variant : ThemedMenuTheme::allVariants) {
        page.add(previewPageMenu(page.owner(), previewPageCaseTitle(variant), nullptr, {variant, ControlSize::medium},
                                 previewPageMenuItems({"Option 1", "Option 2", "Option 3"})));
    }
    return page.finish();
}

QWidget* makeThemedMenuSizesPreview() {
    ControlPreviewPage page("Menu Sizes", 16);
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
    // previewPageMenuItems() can add plain actions and nothing else, so this menu fills itself
    // with its own lambda. The separator goes in between the calls, as items appear in the order
    // they are added, and it keeps Delete apart.
    page.add(previewPageMenu(owner, controlPreviewText("More"), "ellipsis"_symbol, ThemedMenuTheme::secondary(),
                             [](QMenu& menu) {
                                 addControlPreviewItems(menu, {"Edit", "Duplicate"});
                                 menu.addSeparator();
                                 addControlPreviewDestructiveItem(menu, "Delete");
                             }));
    // The empty title leaves the gear symbol as the sample's only label, which shows the icon-only
    // form.
    page.add(previewPageMenu(owner, QString(), "gear"_symbol, ThemedMenuTheme::ghost(),
                             previewPageMenuItems({"Settings", "Help"})));
    return page.finish();
}

QWidget* makeThemedMenuStatesPreview() {
    ControlPreviewPage page("Menu States", 12);
    page.add(previewPageMenu(page.owner(), controlPreviewText("Enabled"), nullptr, ThemedMenuTheme::primary(),
                             previewPageMenuItems({"Option 1", "Option 2"})));
    // The disabled menu still gets its items, since content has to be given before the flag can be
    // set to true.
    page.add(previewPageMenu(page.owner(), controlPreviewText("Disabled"), nullptr, ThemedMenuTheme::primary(),
                             previewPageMenuItems({"Option 1", "Option 2"}), true));
    return page.finish();
}

} // namespace PeloxComponents::Kit
