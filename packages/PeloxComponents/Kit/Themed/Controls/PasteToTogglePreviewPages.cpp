// The further preview pages of the paste button, picker, radio group, rename
// button, share link, slider, stepper and toggle wrappers, each showing one
// aspect of a wrapper over fixed sample data. The pages that show one sample
// per case of a wrapper's enumeration run over its full case list, so a new
// case brings a new sample.
#include "PeloxComponents/Kit/Themed/Controls/ControlPreviews.h"

#include "PeloxComponents/Kit/Themed/Controls/ControlPreviewParts.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedPicker.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedRadioGroup.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedShareLink.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedSlider.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedStepper.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedSystemButtons.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedToggle.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QVBoxLayout>

#include <initializer_list>
#include <optional>
#include <vector>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// Returns a handler that takes the pasted items and drops them, so a paste on a preview page has
// no effect outside the button and its view model.
ThemedPasteButtonViewModel::OnPaste previewPageIgnorePaste() {
    return [](std::vector<PasteItem>) {};
}

// Wraps a single content type and the disabled flag in a model, gives the view model a handler
// that ignores pastes, and puts the button on top. The theme is a parameter of its own because it
// goes to the button, while the model goes to the view model.
ThemedPasteButton* previewPagePasteButton(QWidget* owner, PasteContentType type, ThemedPasteButtonTheme buttonTheme,
                                          bool disabled = false) {
    // The view model and the button both receive owner, and nothing here keeps or deletes either
    // of them. Pass an owner that lives as long as the page does.
    auto* viewModel =
        new ThemedPasteButtonViewModel(ThemedPasteButtonModel{{type}, disabled}, previewPageIgnorePaste(), owner);
    return new ThemedPasteButton(viewModel, buttonTheme, owner);
}

// Builds a picker over strings in which each title serves twice: as the text shown and as the
// value picked. The selection is therefore given as one of the titles, for example "B" among "A",
// "B" and "C"; another spelling would equal none of the options' values.
ThemedPicker* previewPagePicker(QWidget* owner, const char* label, const char* selection, ThemedPickerTheme pickerTheme,
                                std::initializer_list<const char*> titles) {
    std::vector<ThemedPickerOption<QString>> options;
    for (const char* title : titles) {
        // The value is the plain title, converted the same way as the selection below, so the two
        // compare equal. The shown text goes through controlPreviewText instead. fromLatin1 reads
        // one character per byte, so titles outside Latin-1 would come out garbled.
        options.push_back({controlPreviewText(title), QString::fromLatin1(title)});
    }
    // The callback discards the new choice. The options are not part of the view model; they go to
    // the picker itself.
    auto* viewModel = new ThemedPickerViewModel<QString>(controlPreviewText(label), QString::fromLatin1(selection),
                                                         [](QString) {}, owner);
    // The options are moved because this is their last use; reading the vector after this line
    // would be wrong.
    return new ThemedPicker(viewModel, pickerTheme, std::move(options), owner);
}

// The disabled flag is the whole model here. Variant and size travel in the theme, so one model
// setup serves the variant, size and state pages.
ThemedRenameButton* previewPageRenameButton(QWidget* owner, ThemedRenameButtonTheme buttonTheme, bool disabled = false) {
    return new ThemedRenameButton(new ThemedRenameButtonViewModel(ThemedRenameButtonModel{disabled}, owner), buttonTheme,
                                  owner);
}

// Gives the share link samples a common URL to share, as a new item on each call. The samples that
// need text or a subject build their own item.
ThemedShareItem previewPageSharedUrl() { return ThemedShareItem{controlPreviewUrl()}; }

// Uses the share link constructor that takes a disabled flag and a function returning the label.
// The titled and the bare forms used elsewhere on these pages are called without such a flag, so
// the disabled sample comes through here too.
ThemedShareLink* previewPageCustomShareLink(QWidget* owner, const char* symbol, const char* title,
                                            ThemedShareLinkTheme linkTheme, bool disabled) {
    const ThemedShareLabel label{QString::fromLatin1(symbol), controlPreviewText(title)};
    // The label is captured by copy because the link receives the function and may call it after
    // this helper has returned. A reference to the local label would dangle by then.
    return new ThemedShareLink(previewPageSharedUrl(), linkTheme, disabled, [label] { return label; }, owner);
}

ThemedSlider* previewPageSlider(QWidget* owner, double value, ClosedRange<double> range, const char* label,
                                ThemedSliderTheme sliderTheme) {
    // The two callbacks, one taking a number and one a flag, do nothing, so moving the slider
    // affects nothing outside the control and its view model.
    auto* viewModel = new ThemedSliderViewModel(ThemedSliderModel{value, range, std::nullopt, controlPreviewOptionalText(label)},
                                                [](double) {}, [](bool) {}, owner);
    return new ThemedSlider(viewModel, sliderTheme, owner);
}

// The model carries the label, range, step and disabled flag, while the starting value is passed
// beside it. Callers choose a value inside the range. The label is a finished QString, so callers
// convert literals with controlPreviewText first.
ThemedStepper* previewPageStepper(QWidget* owner, const QString& label, ClosedRange<int> range, int step, int value,
                                  ThemedStepperTheme stepperTheme, bool disabled = false) {
    auto* viewModel =
        new ThemedStepperViewModel(ThemedStepperModel{label, range, step, disabled}, value, [](int) {}, owner);
    return new ThemedStepper(viewModel, stepperTheme, owner);
}

// Subtitle and icon may be null, and each goes through a helper meant for a missing value; the
// label must be a real string. The style is fixed to the switch, so these pages vary the size, the
// texts and the states.
ThemedToggle* previewPageToggle(QWidget* owner, const char* label, const char* subtitle, const char* icon, bool isOn,
                                ThemedToggleTheme::Size size = ThemedToggleTheme::Size::regular, bool disabled = false) {
    auto* viewModel = new ThemedToggleViewModel(
        ThemedToggleModel{controlPreviewText(label), controlPreviewOptionalText(subtitle), controlPreviewSymbol(icon), disabled},
        isOn, {}, owner);
    return new ThemedToggle(viewModel, {ThemedToggleTheme::Style::switch_, size}, owner);
}

} // namespace

// Paste buttons

QWidget* makeThemedPasteButtonVariantsPreview() {
    // The page object is local and only assembles the samples. Each sample is created with
    // page.owner(), then added, and finish() comes last because its result is the widget handed to
    // the caller. The other pages built with ControlPreviewPage follow the same order.
    ControlPreviewPage page("Paste Button Variants", 12);
    for (const auto variant : ThemedPasteButtonTheme::allVariants) {
        page.add(previewPagePasteButton(page.owner(), PasteContentType::plainText, {variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedPasteButtonSizesPreview() {
    ControlPreviewPage page("Paste Button Sizes", 16);
    // The variant stays primary so that size is the one thing that differs between the samples.
    for (const auto size : ThemedPasteButtonTheme::allSizes) {
        page.add(previewPagePasteButton(page.owner(), PasteContentType::plainText,
                                        {ThemedPasteButtonTheme::Variant::primary, size}));
    }
    return page.finish();
}

QWidget* makeThemedPasteButtonContentTypesPreview() {
    ControlPreviewPage page("Content Types", 12);
    using V = ThemedPasteButtonTheme::Variant;
    // This table is written by hand, so a new content type needs a row here to be shown. Variant
    // changes along with type, so a difference in colour between two samples says nothing about
    // their content types.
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
    page.add(previewPagePasteButton(page.owner(), PasteContentType::plainText, ThemedPasteButtonTheme::primary()));
    // The same content type and theme as the button above, with the disabled flag as the sole
    // difference, so the two can be compared directly.
    page.add(previewPagePasteButton(page.owner(), PasteContentType::plainText, ThemedPasteButtonTheme::primary(), true));
    return page.finish();
}

// Pickers

QWidget* makeThemedPickerStylesPreview() {
    ControlPreviewPage page("Picker Styles", 16);
    // Menu and segmented style are shown over separate option lists. Each selection repeats one of
    // its own titles exactly, which previewPagePicker needs in order to match it to an option.
    page.add(previewPagePicker(page.owner(), "Menu Style", "Option 1", ThemedPickerTheme::menu(),
                               {"Option 1", "Option 2", "Option 3"}));
    page.add(previewPagePicker(page.owner(), "Segmented", "B", ThemedPickerTheme::segmented(), {"A", "B", "C"}));
    return page.finish();
}

QWidget* makeThemedPickerSizesPreview() {
    ControlPreviewPage page("Picker Sizes", 16);
    // The sizes are listed by hand because each one needs its own label. A size added to
    // ControlSize does not appear here until it gets an entry.
    const std::pair<const char*, ControlSize> pickers[] = {
        {"Small", ControlSize::small}, {"Medium", ControlSize::medium}, {"Large", ControlSize::large}};
    for (const auto& [label, size] : pickers) {
        // The three pickers share the titles "1", "2" and "3" with "1" selected, so label and size
        // are the only differences.
        page.add(previewPagePicker(page.owner(), label, "1", {ThemedPickerTheme::Style::menu, size}, {"1", "2", "3"}));
    }
    return page.finish();
}

// Radio groups: the headline and the group's label carry the same text.

QWidget* makeThemedRadioGroupSizeGroupPreview() {
    ControlPreviewPage page("Size", 12, true);
    QWidget* owner = page.owner();
    using Option = ThemedRadioOption<int>;
    // The options are identified by integers, not by their position or label. The 1 after the list
    // is the selected id, so the group starts on "Medium". If the ids are renumbered, that value
    // must change with them.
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
    // Fills the option's fields in order: id, label, an empty third field and the icon. The
    // nullopt has to stay, since without it the icon string would land in the third field.
    const auto option = [](const char* id, const char* label, const char* icon) {
        return Option{QString::fromLatin1(id), controlPreviewText(label), std::nullopt, QString::fromLatin1(icon)};
    };
    // Selection goes by id and not by label: the starting value "auto" picks the option labelled
    // "System". The labels can be reworded freely, but a changed id must also be changed in the
    // starting value.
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
    for (const auto variant : ThemedRenameButtonTheme::allVariants) {
        page.add(previewPageRenameButton(page.owner(), {variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedRenameButtonSizesPreview() {
    ControlPreviewPage page("Rename Button Sizes", 16);
    // As on the paste button's size page, the variant is held at primary and the loop changes the
    // size alone.
    for (const auto size : ThemedRenameButtonTheme::allSizes) {
        page.add(previewPageRenameButton(page.owner(), {ThemedRenameButtonTheme::Variant::primary, size}));
    }
    return page.finish();
}

QWidget* makeThemedRenameButtonStatesPreview() {
    ControlPreviewPage page("Rename Button States", 12);
    page.add(previewPageRenameButton(page.owner(), ThemedRenameButtonTheme::primary()));
    // Differs from the button above by the disabled flag alone.
    page.add(previewPageRenameButton(page.owner(), ThemedRenameButtonTheme::primary(), true));
    return page.finish();
}

// Share links

QWidget* makeThemedShareLinkVariantsPreview() {
    ControlPreviewPage page("Share Link Variants", 12);
    for (const auto variant : ThemedShareLinkTheme::allVariants) {
        // The title is derived from the variant itself, so a sample for a new variant is named by
        // controlPreviewAccentCaseTitle, without a table of titles on this page.
        page.add(new ThemedShareLink(controlPreviewAccentCaseTitle(variant), previewPageSharedUrl(),
                                     {variant, ControlSize::medium}, page.owner()));
    }
    return page.finish();
}

QWidget* makeThemedShareLinkSizesPreview() {
    ControlPreviewPage page("Share Link Sizes", 16);
    // Title and size are paired by hand, so unlike the variants page this list must be extended
    // when a size is added.
    const std::pair<const char*, ControlSize> links[] = {
        {"Small Share", ControlSize::small}, {"Medium Share", ControlSize::medium}, {"Large Share", ControlSize::large}};
    for (const auto& [title, size] : links) {
        page.add(new ThemedShareLink(controlPreviewText(title), previewPageSharedUrl(),
                                     {ThemedShareLinkTheme::Variant::primary, size}, page.owner()));
    }
    return page.finish();
}

QWidget* makeThemedShareLinkContentTypesPreview() {
    ControlPreviewPage page("Content Types", 12);
    QWidget* owner = page.owner();
    // The three samples differ in the item they share: a URL alone, a text alone, and a URL with a
    // second text as its subject. The theme changes as well, which keeps neighbouring links apart.
    page.addCaptioned(controlPreviewText("Share URL"),
                      new ThemedShareLink(controlPreviewText("Share Link"), previewPageSharedUrl(),
                                          ThemedShareLinkTheme::primary(), owner),
                      8);
    page.addCaptioned(controlPreviewText("Share Text"),
                      new ThemedShareLink(controlPreviewText("Share Message"),
                                          ThemedShareItem{controlPreviewText("Check out this great content!")},
                                          ThemedShareLinkTheme::secondary(), owner),
                      8);
    // The item takes the subject as its second value after the URL. The plain URL sample leaves
    // that value out.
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
    // No title is passed, which selects a different constructor from the link above: this one
    // starts with the item to share.
    page.add(new ThemedShareLink(previewPageSharedUrl(), ThemedShareLinkTheme::secondary(), owner));
    page.add(previewPageCustomShareLink(owner, "square.and.arrow.up.circle.fill"_symbol, "Custom Icon",
                                        ThemedShareLinkTheme::accent(), false));
    return page.finish();
}

QWidget* makeThemedShareLinkStatesPreview() {
    ControlPreviewPage page("Share Link States", 12);
    QWidget* owner = page.owner();
    page.add(new ThemedShareLink(controlPreviewText("Enabled"), previewPageSharedUrl(), ThemedShareLinkTheme::primary(),
                                 owner));
    // Goes through the custom label helper because that form takes the disabled flag. Symbol and
    // title must therefore be given explicitly, where the enabled sample passes just a title.
    page.add(previewPageCustomShareLink(owner, "square.and.arrow.up"_symbol, "Disabled", ThemedShareLinkTheme::primary(),
                                        true));
    return page.finish();
}

// Sliders

QWidget* makeThemedSliderVariantsPreview() {
    ControlPreviewPage page("Slider Variants", 20);
    for (const auto variant : ThemedSliderTheme::allVariants) {
        // The caption above names the variant, so the slider's own label is null. Value and range
        // are the same for each variant, at 0.5 of 0 to 1, so the track is filled to the midpoint
        // in each sample.
        page.addCaptioned(controlPreviewAccentCaseTitle(variant),
                          previewPageSlider(page.owner(), 0.5, {0, 1}, nullptr, {variant, ControlSize::medium, false}), 8,
                          true);
    }
    return page.finish();
}

QWidget* makeThemedSliderSizesPreview() {
    ControlPreviewPage page("Slider Sizes", 20);
    using V = ThemedSliderTheme::Variant;
    // The values rise with the size, 0.3, 0.5 and 0.7, so the samples differ in position as well
    // as in size. A new size needs a row of its own.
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
    page.add(previewPageSlider(page.owner(), 0.65, {0, 1}, "Brightness", {V::primary, ControlSize::medium, true}), true);
    // A range that does not start at zero: 72 lies 12 above the lower bound of 60 in a span of 20,
    // so the thumb belongs at 0.6 of the track. The last flag of the theme is set on this page and
    // left off on the other slider pages.
    page.add(previewPageSlider(page.owner(), 72, {60, 80}, "Temperature", {V::secondary, ControlSize::medium, true}), true);
    return page.finish();
}

// Steppers

QWidget* makeThemedStepperVariantsPreview() {
    ControlPreviewPage page("Stepper Variants", 12);
    for (const auto variant : ThemedStepperTheme::allVariants) {
        // Starts at 5 in a range of 0 to 100, away from both bounds, so there is room to step down
        // as well as up.
        page.add(previewPageStepper(page.owner(), controlPreviewAccentCaseTitle(variant), {0, 100}, 1, 5,
                                    {variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedStepperSizesPreview() {
    ControlPreviewPage page("Stepper Sizes", 16);
    const std::pair<const char*, ControlSize> steppers[] = {{"Small Stepper", ControlSize::small},
                                                            {"Medium Stepper", ControlSize::medium},
                                                            {"Large Stepper", ControlSize::large}};
    for (const auto& [label, size] : steppers) {
        // Starts at 0, the lower bound of the range, so these samples also show a stepper that has
        // no room to go down.
        page.add(previewPageStepper(page.owner(), controlPreviewText(label), {0, 100}, 1, 0,
                                    {ThemedStepperTheme::Variant::primary, size}));
    }
    return page.finish();
}

QWidget* makeThemedStepperRangesPreview() {
    ControlPreviewPage page("Different Ranges", 12);
    using V = ThemedStepperTheme::Variant;
    // Each row keeps its value inside the range and a whole number of steps from the lower bound.
    // "Price" starts at 500 with a step of 50, ten steps from either end, while "Percentage" and
    // "Year" start on their lower bound.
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
    for (const auto& sample : steppers) {
        page.add(previewPageStepper(page.owner(), controlPreviewText(sample.label), sample.range, sample.step,
                                    sample.value, {sample.variant, ControlSize::medium}));
    }
    return page.finish();
}

QWidget* makeThemedStepperStatesPreview() {
    ControlPreviewPage page("Stepper States", 12);
    page.add(previewPageStepper(page.owner(), controlPreviewText("Enabled"), {0, 100}, 1, 0, ThemedStepperTheme::primary()));
    // The disabled sample starts at 5, not at a bound, so a step in either direction would be
    // within its range. That it does not react is then due to the disabled flag and not to a
    // limit.
    page.add(previewPageStepper(page.owner(), controlPreviewText("Disabled"), {0, 100}, 1, 5, ThemedStepperTheme::primary(),
                                true));
    return page.finish();
}

// Toggles

QWidget* makeThemedToggleSettingsListPreview() {
    // Built by hand instead of through ControlPreviewPage, so the object name, margins, spacing
    // and final stretch are set here. The widget has no parent, so the caller has to place it in a
    // parent or delete it.
    auto* page = new Themed<QWidget>;
    page->setObjectName(QStringLiteral("control-preview-page"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    // Both tables are declared in one statement because their row type has no name; a second
    // struct with the same fields would be a different type. A new setting is a new row in either
    // table.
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
    // Adds a header and a surface holding one toggle per row. The rows parameter is generic
    // because the tables have three and two entries and are thus different array types. Page and
    // column are captured by reference, which is sound because the lambda is called only within
    // this function.
    const auto addSection = [&](const char* header, const auto& rows) {
        auto* title = new ControlPreviewText(controlPreviewText(header), FontRole::footnote, page);
        title->setObjectName(QStringLiteral("preview-section-header"));
        column->addWidget(title);
        // The section's rows on the grouped-list background.
        auto* section = new ThemedSurface(ColorRole::secondaryBackground, page);
        section->setObjectName(QStringLiteral("preview-section"));
        section->setCornerSize(1);
        auto* rowsColumn = new QVBoxLayout(section);
        rowsColumn->setContentsMargins(12, 8, 12, 8);
        rowsColumn->setSpacing(10);
        for (const auto& row : rows) {
            // The toggle is created with the page as owner, but adding it to the layout makes the
            // section its parent, as Qt layouts do. The toggle is thus drawn on the section's
            // background.
            rowsColumn->addWidget(previewPageToggle(page, row.label, row.subtitle, row.icon, row.isOn));
        }
        column->addWidget(section);
    };
    addSection("General", general);
    // Comes on top of the column's own spacing, so the gap between the two groups is wider than
    // the gap between a header and its rows.
    column->addSpacing(8);
    addSection("Privacy", privacy);
    // Takes up spare height below the last section, which keeps the sections at the top with their
    // natural height when the page is taller than its content.
    column->addStretch(1);
    return page;
}

QWidget* makeThemedToggleSizesPreview() {
    ControlPreviewPage page("Toggle Sizes", 24);
    QWidget* owner = page.owner();
    // The three toggles share one leading column inside the centred page.
    auto* inner = new QWidget(owner);
    // Being installed on inner, this layout makes inner the parent of the toggles added below,
    // although they are created with owner. The page then sees a single item, and the spacing
    // between the toggles comes from this layout, not from the page.
    auto* stack = new QVBoxLayout(inner);
    // Zero margins keep the toggles flush with the edges of inner, so the wrapper adds no indent
    // to the page's own.
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    using S = ThemedToggleTheme::Size;
    stack->addWidget(previewPageToggle(owner, "Compact Size", nullptr, nullptr, true, S::compact));
    stack->addWidget(previewPageToggle(owner, "Regular Size", nullptr, nullptr, true, S::regular));
    // The one sample here with a subtitle, so its height reflects the second text as well as the
    // large size.
    stack->addWidget(previewPageToggle(owner, "Large Size", "With subtitle text", nullptr, true, S::large));
    page.add(inner, true);
    return page.finish();
}

QWidget* makeThemedToggleStatesPreview() {
    ControlPreviewPage page("Toggle States", 20);
    // The four combinations of on or off with enabled or disabled. Keeping on and off among the
    // disabled rows shows that a disabled toggle still has to tell its two positions apart.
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
    for (const auto& sample : toggles) {
        page.add(previewPageToggle(page.owner(), sample.label, nullptr, nullptr, sample.isOn, ThemedToggleTheme::Size::regular,
                                   sample.disabled),
                 true);
    }
    return page.finish();
}

} // namespace PeloxComponents::Kit
