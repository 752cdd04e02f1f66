/*
 * Builds sample pages that show the themed controls side by side in their variants, sizes and
 * disabled states. A page is a themed widget with a vertical layout; each section function adds a
 * heading and a form of captioned rows to it, and the finished page is put into a scroll area. The
 * layout must be installed on its page before a section is made, because sections take the parent
 * of their widgets from it. View models and views are created with the page as owner, so the
 * short-lived section helpers own nothing. The callbacks passed here do no work, so the samples
 * change nothing outside themselves.
 */
#include "PeloxComponents/Kit/Themed/Controls/Gallery/ThemedControlsGallery.h"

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
#include "PeloxComponents/Theme/Themed.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// A gallery heading in the theme's title font.
class ControlsGalleryHeading final : public Themed<QLabel> {
public:
    ControlsGalleryHeading(const QString& text, FontRole role, QWidget* parent) : Themed<QLabel>(text, parent), m_role(role) {
        // Without this QLabel guesses the format and could read a caption with markup characters
        // as rich text.
        setTextFormat(Qt::PlainText);
        // Applies the theme in force at once, so the heading is styled before any theme change
        // arrives. It reads m_role, which is already set by the initialiser list.
        themeDidChange();
    }
    // The role picks the ink as well as the font: title2, used for section titles, gets the
    // primary text colour, and any other role, such as the footnote of row captions, gets the
    // secondary one.
    void themeDidChange() override {
        setFont(theme().font(m_role));
        // Starts from the current palette and replaces one entry, so the other colours stay as
        // they were.
        QPalette ink = palette();
        ink.setColor(QPalette::WindowText,
                     theme().color(m_role == FontRole::title2 ? ColorRole::primaryText : ColorRole::secondaryText));
        setPalette(ink);
        Themed<QLabel>::themeDidChange();
    }

private:
    // Fixed at construction and read again on each theme change.
    FontRole m_role;
};

// One section: a heading, then captioned rows of controls.
class ControlsGallerySection {
public:
    // Needs a layout that is already installed on a widget; otherwise parentWidget() is null and
    // the headings and controls would be made without a parent.
    ControlsGallerySection(QVBoxLayout* page, const QString& title) : m_page(page) {
        m_page->addWidget(new ControlsGalleryHeading(title, FontRole::title2, m_page->parentWidget()));
        m_form = new QFormLayout;
        m_form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_form->setHorizontalSpacing(16);
        m_form->setVerticalSpacing(10);
        // The form takes its place in the page while still empty. Rows added later grow inside it,
        // so the spacing added next still ends up below the last row.
        m_page->addLayout(m_form);
        m_page->addSpacing(18);
    }

    // The page widget, used as parent for the views and as owner for the view models of a section.
    QWidget* owner() const { return m_page->parentWidget(); }

    // A row of controls under a caption.
    QHBoxLayout* row(const QString& caption) {
        // Created without a parent; addRow() makes the line part of the form, which then owns it.
        // The line is returned empty for the caller to fill with add() and, as a rule, close with
        // finish().
        auto* line = new QHBoxLayout;
        line->setSpacing(12);
        m_form->addRow(new ControlsGalleryHeading(caption, FontRole::footnote, owner()), line);
        return line;
    }
    // Centres vertically, so controls of different heights share a middle line. No horizontal
    // alignment is given, so a control may still widen to fill its cell.
    void add(QHBoxLayout* line, QWidget* widget) { line->addWidget(widget, 0, Qt::AlignVCenter); }
    // The trailing stretch takes the spare width, which keeps the controls packed at the left.
    // Call it after the last add(), since a control added later would land to the right of the
    // gap.
    void finish(QHBoxLayout* line) { line->addStretch(1); }

private:
    // Not owned: the layout belongs to the page widget, so the section object can go out of scope
    // once its rows are filled.
    QVBoxLayout* m_page;
    QFormLayout* m_form;
};

// Picks a caption by position: index 2 in the button list gives "Tertiary". There is no bounds
// check, so a caller's list needs at least as many names as the loop has variants, in the same
// order. A variant added to a theme therefore needs a name here too. The names are read as
// Latin-1.
QString variantCaption(int index, std::initializer_list<const char*> names) {
    return QString::fromLatin1(*(names.begin() + index));
}

const char* sizeCaption(ControlSize size) {
    switch (size) {
    case ControlSize::small:
        return "small";
    case ControlSize::medium:
        return "medium";
    case ControlSize::large:
        return "large";
    }
    // Reached for a value that none of the cases name; it also gives the function a result on
    // every path.
    return "medium";
}

// Fills the page with the push buttons first, then a last row with the edit, paste and rename
// buttons.
void addButtonSection(QVBoxLayout* page) {
    ControlsGallerySection section(page, QStringLiteral("Buttons"));
    QWidget* owner = section.owner();
    // Shared by the sample buttons that need an action but should do nothing when pressed.
    const auto noAction = [] {};
    QHBoxLayout* variants = section.row(QStringLiteral("Variants"));
    int index = 0;
    for (const auto variant : ThemedButtonTheme::allVariants) {
        // The index advances once per variant, so the captions follow the order of allVariants.
        const QString title = variantCaption(index++, {"Primary", "Secondary", "Tertiary", "Destructive", "Ghost"});
        section.add(variants, new ThemedButton(title, {variant, ControlSize::medium}, noAction, owner));
    }
    section.finish(variants);
    QHBoxLayout* sizes = section.row(QStringLiteral("Sizes"));
    // Large is left out here because it gets the next row to itself.
    for (const auto size : {ControlSize::small, ControlSize::medium}) {
        section.add(sizes, new ThemedButton(QString::fromLatin1("star"_symbol), QString::fromLatin1(sizeCaption(size)),
                                            {ThemedButtonTheme::Variant::primary, size}, noAction, owner));
    }
    section.finish(sizes);
    QHBoxLayout* large = section.row(QStringLiteral("Large (full width)"));
    // This row is not closed with finish(): a trailing stretch would claim the spare width that
    // the full-width button is meant to fill.
    section.add(large, new ThemedButton(QStringLiteral("Continue"), ThemedButtonTheme::large(), noAction, owner));
    QHBoxLayout* states = section.row(QStringLiteral("Disabled and busy"));
    // The disabled state is part of the model here, so the view is built from a ready view model
    // instead of from a title and an action.
    auto* disabled = new ThemedButtonViewModel(ThemedButtonModel{QStringLiteral("Disabled"), std::nullopt, std::nullopt, true},
                                               themedSynchronousAction({}), owner);
    section.add(states, new ThemedButton(disabled, ThemedButtonTheme::primary(), owner));
    auto* busy = new ThemedButtonViewModel(QString::fromLatin1("arrow.down.circle"_symbol), QStringLiteral("Saving"),
                                           themedSynchronousAction({}), owner);
    // Set by hand, with no action started. Nothing in this function clears it again, so the sample
    // keeps showing its busy look.
    busy->setPerformingAction(true);
    section.add(states, new ThemedButton(busy, ThemedButtonTheme::secondary(), owner));
    section.finish(states);

    QHBoxLayout* system = section.row(QStringLiteral("Edit, paste, rename"));
    int systemIndex = 0;
    for (const auto variant : ThemedRenameButtonTheme::allVariants) {
        (void)systemIndex++;
        section.add(system, new ThemedRenameButton({variant, ControlSize::medium}, owner));
    }
    section.add(system, new ThemedEditButton(ThemedEditButtonTheme::defaultTheme(), owner));
    auto* editing = ThemedEditButtonViewModel::enabled(owner);
    // Switched on before the view is built, so this button starts in its editing look, next to the
    // one above that starts with its defaults.
    editing->setEditing(true);
    section.add(system, new ThemedEditButton(editing, ThemedEditButtonTheme::accent(), owner));
    // The handler takes the pasted items and drops them.
    section.add(system, new ThemedPasteButton(ThemedPasteButtonTheme::secondary(), [](std::vector<PasteItem>) {}, owner));
    section.add(system, new ThemedRenameButton(ThemedRenameButtonViewModel::disabled(owner),
                                               ThemedRenameButtonTheme::defaultTheme(), owner));
    section.finish(system);
}

// Fills the page with menus, control groups, links and share links, one row for each kind.
void addMenuSection(QVBoxLayout* page) {
    ControlsGallerySection section(page, QStringLiteral("Menus, groups and links"));
    QWidget* owner = section.owner();
    // One filler serves all the menus of the row. It adds entries to whichever menu it is given
    // and connects no handlers, so choosing an entry has no effect.
    const auto menuItems = [](QMenu& menu) {
        menu.addAction(QStringLiteral("Duplicate"));
        menu.addAction(QStringLiteral("Archive"));
    };
    QHBoxLayout* menus = section.row(QStringLiteral("Menus"));
    int menuIndex = 0;
    for (const auto variant : ThemedMenuTheme::allVariants) {
        const QString title = variantCaption(menuIndex++, {"Primary", "Secondary", "Tertiary", "Ghost"});
        section.add(menus, new ThemedMenu(QString::fromLatin1("ellipsis.circle"_symbol), title,
                                          {variant, ControlSize::medium}, menuItems, owner));
    }
    // This view model carries a symbol and no title, to show the menu without text beside the
    // titled ones.
    section.add(menus, new ThemedMenu(ThemedMenuViewModel::iconOnly(QString::fromLatin1("gearshape"_symbol), owner),
                                      ThemedMenuTheme::subtle(), menuItems, owner));
    auto* disabledMenu = new ThemedMenuViewModel(ThemedMenuModel{QStringLiteral("Disabled"), std::nullopt, true}, owner);
    section.add(menus, new ThemedMenu(disabledMenu, ThemedMenuTheme::secondary(), menuItems, owner));
    section.finish(menus);

    // Makes new buttons on each call, with the given group as their parent. The groups below can
    // share the function but not the buttons, as a widget has one parent at a time.
    const auto groupContent = [](QWidget* group) {
        return QList<QWidget*>{new ThemedButton(QStringLiteral("Day"), ThemedButtonTheme::subtle(), [] {}, group),
                               new ThemedButton(QStringLiteral("Week"), ThemedButtonTheme::subtle(), [] {}, group),
                               new ThemedButton(QStringLiteral("Month"), ThemedButtonTheme::subtle(), [] {}, group)};
    };
    QHBoxLayout* groups = section.row(QStringLiteral("Control groups"));
    section.add(groups, new ThemedControlGroup(ThemedControlGroupTheme::automatic(), groupContent, owner));
    section.add(groups, new ThemedControlGroup(ThemedControlGroupTheme::navigation(), groupContent, owner));
    // Same theme and content as the first group, so the disabled state is the one difference to
    // compare.
    section.add(groups, new ThemedControlGroup(ThemedControlGroupViewModel::disabled(owner),
                                               ThemedControlGroupTheme::automatic(), groupContent, owner));
    section.finish(groups);

    QHBoxLayout* links = section.row(QStringLiteral("Links"));
    int linkIndex = 0;
    for (const auto variant : ThemedLinkTheme::allVariants) {
        const QString title = variantCaption(linkIndex++, {"Primary", "Secondary", "Accent", "Underlined", "Subtle"});
        section.add(links, new ThemedLink(title, QUrl(QStringLiteral("https://example.com/guide")),
                                          {variant, ControlSize::medium}, owner));
    }
    // external() takes the address as text and its result is tested before use; on null the row
    // simply goes without this sample.
    if (auto* external = ThemedLinkViewModel::external(QStringLiteral("External"), QStringLiteral("https://example.com"),
                                                       {}, owner)) {
        section.add(links, new ThemedLink(external, ThemedLinkTheme::small(), owner));
    }
    // Built from a complete model because the disabled flag is set there; the address is still
    // required although the link is shown disabled.
    auto* disabledLink = new ThemedLinkViewModel(
        ThemedLinkModel{QStringLiteral("Disabled"), QUrl(QStringLiteral("https://example.com")), std::nullopt, true}, {},
        owner);
    section.add(links, new ThemedLink(disabledLink, ThemedLinkTheme::defaultTheme(), owner));
    section.finish(links);

    QHBoxLayout* shares = section.row(QStringLiteral("Share links"));
    // Two kinds of content for the row below: a web address, and a plain text note.
    const ThemedShareItem address{QUrl(QStringLiteral("https://example.com/trade/42")), QStringLiteral("A trade"),
                                  std::nullopt};
    const ThemedShareItem note{QStringLiteral("Straddle on SPY, 2 DTE"), QStringLiteral("Idea"), std::nullopt};
    int shareIndex = 0;
    for (const auto variant : ThemedShareLinkTheme::allVariants) {
        const QString title = variantCaption(shareIndex++, {"Share", "Share note", "Share accent"});
        // shareIndex was already advanced by the caption lookup on the line before. The second
        // variant therefore sees 2 and shares the note under "Share note", while the first and
        // third see 1 and 3 and share the address.
        section.add(shares, new ThemedShareLink(title, shareIndex == 2 ? note : address, {variant, ControlSize::medium},
                                                owner));
    }
    section.add(shares, new ThemedShareLink(address, ThemedShareLinkTheme::large(), owner));
    // The label comes from a function here, and it returns text without a symbol.
    section.add(shares, new ThemedShareLink(note, ThemedShareLinkTheme::subtle(), true,
                                            [] { return ThemedShareLabel{std::nullopt, QStringLiteral("Disabled")}; },
                                            owner));
    section.finish(shares);
}

// Fills the page with checkboxes, radio groups and toggles. Each sample has its own view model, so
// changing one leaves its neighbours alone.
void addChoiceSection(QVBoxLayout* page) {
    ControlsGallerySection section(page, QStringLiteral("Choices"));
    QWidget* owner = section.owner();
    QHBoxLayout* boxes = section.row(QStringLiteral("Checkbox states"));
    int stateIndex = 0;
    for (const CheckboxState state : allCheckboxStates) {
        // Captions go by position, so "Unchecked", "Checked" and "Mixed" must match the order of
        // allCheckboxStates.
        const QString label = variantCaption(stateIndex++, {"Unchecked", "Checked", "Mixed"});
        auto* model = new ThemedCheckboxViewModel(
            ThemedCheckboxModel{label, QStringLiteral("Subtitle line"), QString::fromLatin1("bell"_symbol)}, state, {},
            owner);
        section.add(boxes, new ThemedCheckbox(model, ThemedCheckboxTheme::Size::regular, owner));
    }
    section.finish(boxes);
    QHBoxLayout* boxSizes = section.row(QStringLiteral("Checkbox sizes, disabled"));
    for (const auto size : ThemedCheckboxTheme::allSizes) {
        // Every size is shown checked and with the same label, so the boxes differ in size alone.
        auto* model = new ThemedCheckboxViewModel(QStringLiteral("Size"), CheckboxState::checked, {}, owner);
        section.add(boxSizes, new ThemedCheckbox(model, size, owner));
    }
    auto* disabledBox = new ThemedCheckboxViewModel(
        ThemedCheckboxModel{QStringLiteral("Disabled"), std::nullopt, std::nullopt, true}, CheckboxState::checked, {},
        owner);
    section.add(boxSizes, new ThemedCheckbox(disabledBox, ThemedCheckboxTheme::standard(), owner));
    section.finish(boxSizes);

    using Option = ThemedRadioOption<int>;
    // The options differ on purpose: the first has a subtitle, the second a symbol, and the third
    // sets its final flag. One list feeds all three groups, so a change here shows in each layout
    // and size.
    const std::vector<Option> options{{1, QStringLiteral("Daily"), QStringLiteral("Every trading day"), std::nullopt, false},
                                      {2, QStringLiteral("Weekly"), std::nullopt, QString::fromLatin1("calendar"_symbol), false},
                                      {3, QStringLiteral("Never"), std::nullopt, std::nullopt, true}};
    QHBoxLayout* radios = section.row(QStringLiteral("Radio groups"));
    section.add(radios, new ThemedRadioGroup(new ThemedRadioGroupViewModel<int>(options, 1, false, {}, owner),
                                             ThemedRadioGroupTheme::Size::regular, RadioGroupLayout::vertical,
                                             QStringLiteral("Frequency"), owner));
    // Passes no title, unlike the other two groups, and selects value 2, "Weekly", where they
    // select 1, "Daily".
    section.add(radios, new ThemedRadioGroup(new ThemedRadioGroupViewModel<int>(options, 2, false, {}, owner),
                                             ThemedRadioGroupTheme::Size::compact, RadioGroupLayout::horizontal,
                                             std::nullopt, owner));
    section.add(radios, new ThemedRadioGroup(new ThemedRadioGroupViewModel<int>(options, 1, true, {}, owner),
                                             ThemedRadioGroupTheme::Size::large, RadioGroupLayout::vertical,
                                             QStringLiteral("Disabled"), owner));
    section.finish(radios);

    QHBoxLayout* toggles = section.row(QStringLiteral("Toggle styles"));
    int styleIndex = 0;
    // Each style appears twice, first on and then off, giving pairs such as "Switch" and "Switch
    // off".
    for (const auto style : ThemedToggleTheme::allStyles) {
        const QString label = variantCaption(styleIndex++, {"Switch", "Button", "Check box"});
        auto* model = new ThemedToggleViewModel(label, std::nullopt, std::nullopt, true, {}, owner);
        section.add(toggles, new ThemedToggle(model, {style, ThemedToggleTheme::Size::regular}, owner));
        // The shorter constructor is enough here, as this sample has neither subtitle nor symbol.
        auto* off = new ThemedToggleViewModel(label + QStringLiteral(" off"), false, {}, owner);
        section.add(toggles, new ThemedToggle(off, {style, ThemedToggleTheme::Size::regular}, owner));
    }
    section.finish(toggles);
    QHBoxLayout* toggleSizes = section.row(QStringLiteral("Toggle sizes, disabled"));
    int sizeIndex = 0;
    for (const auto size : ThemedToggleTheme::allSizes) {
        const QString label = variantCaption(sizeIndex++, {"Compact", "Regular", "Large"});
        auto* model = new ThemedToggleViewModel(label, QStringLiteral("With a subtitle"),
                                                QString::fromLatin1("bell"_symbol), true, {}, owner);
        // The style stays the switch for every size, with the same subtitle and symbol, so the
        // size is what can be compared.
        section.add(toggleSizes, new ThemedToggle(model, {ThemedToggleTheme::Style::switch_, size}, owner));
    }
    auto* disabledToggle = new ThemedToggleViewModel(
        ThemedToggleModel{QStringLiteral("Disabled"), std::nullopt, std::nullopt, true}, true, {}, owner);
    section.add(toggleSizes, new ThemedToggle(disabledToggle, ThemedToggleTheme::checkbox(), owner));
    section.finish(toggleSizes);
}

// Fills the page with sliders, steppers, pickers and colour pickers. Each loop shows a control's
// variants or styles, and a disabled sample closes each row.
void addValueSection(QVBoxLayout* page) {
    ControlsGallerySection section(page, QStringLiteral("Values"));
    QWidget* owner = section.owner();
    QHBoxLayout* sliders = section.row(QStringLiteral("Sliders"));
    int sliderIndex = 0;
    for (const auto variant : ThemedSliderTheme::allVariants) {
        const QString label = variantCaption(sliderIndex++, {"Primary", "Secondary", "Accent"});
        // Starts at 40 in a range from 0 to 100, away from both ends, so the filled and the empty
        // part of the track can both be seen.
        auto* model = new ThemedSliderViewModel(ThemedSliderModel{40, {0, 100}, 1, label}, {}, {}, owner);
        auto* slider = new ThemedSlider(model, {variant, ControlSize::medium, true}, owner);
        // The stretch at the end of the row takes the spare width, so without a minimum a slider
        // could shrink to a very short track.
        slider->setMinimumWidth(180);
        section.add(sliders, slider);
    }
    // A range from 0 to 1 with no step given, unlike the sliders above, which pass 1.
    auto* disabledSlider = new ThemedSliderViewModel(
        ThemedSliderModel{0.25, {0, 1}, std::nullopt, QStringLiteral("Disabled"), true}, {}, {}, owner);
    auto* disabledSliderView = new ThemedSlider(disabledSlider, ThemedSliderTheme::withValue(), owner);
    disabledSliderView->setMinimumWidth(180);
    section.add(sliders, disabledSliderView);
    section.finish(sliders);

    QHBoxLayout* steppers = section.row(QStringLiteral("Steppers"));
    int stepperIndex = 0;
    for (const auto variant : ThemedStepperTheme::allVariants) {
        const QString label = variantCaption(stepperIndex++, {"Contracts", "Legs", "Days"});
        // The start value 3 lies inside the range from 0 to 10, so the value has room to move both
        // ways.
        auto* model = new ThemedStepperViewModel(ThemedStepperModel{label, {0, 10}, 1}, 3, {}, owner);
        section.add(steppers, new ThemedStepper(model, {variant, ControlSize::medium}, owner));
    }
    auto* disabledStepper = new ThemedStepperViewModel(
        ThemedStepperModel{QStringLiteral("Disabled"), {0, 10}, 1, true}, 3, {}, owner);
    section.add(steppers, new ThemedStepper(disabledStepper, ThemedStepperTheme::small(), owner));
    section.finish(steppers);

    // Each option pairs its text with the value it stands for. The pickers in the row are all
    // given this list.
    const std::vector<ThemedPickerOption<int>> numbers{{QStringLiteral("1"), 1}, {QStringLiteral("2"), 2},
                                                       {QStringLiteral("3"), 3}};
    QHBoxLayout* pickers = section.row(QStringLiteral("Pickers"));
    int pickerIndex = 0;
    for (const auto style : ThemedPickerTheme::allStyles) {
        const QString label = variantCaption(pickerIndex++, {"Menu", "Segmented", "Wheel", "Inline"});
        // Preselects 2, the middle option, so a style that shows its neighbours has one on either
        // side.
        auto* model = new ThemedPickerViewModel<int>(label, 2, {}, owner);
        section.add(pickers, new ThemedPicker(model, {style, ControlSize::medium}, numbers, owner));
    }
    auto* disabledPicker = new ThemedPickerViewModel<int>(ThemedPickerModel<int>{QStringLiteral("Disabled"), 1, true}, {},
                                                          owner);
    section.add(pickers, new ThemedPicker(disabledPicker, ThemedPickerTheme::small(), numbers, owner));
    section.finish(pickers);

    QHBoxLayout* colours = section.row(QStringLiteral("Colour pickers"));
    int colourIndex = 0;
    for (const auto variant : ThemedColorPickerTheme::allVariants) {
        const QString label = variantCaption(colourIndex++, {"Line", "Fill", "Accent"});
        // The last number is the alpha: 200 of 255, about 78 percent. A fully opaque colour would
        // not show what the opacity support adds.
        auto* model = ThemedColorPickerViewModel::withOpacity(label, QColor(40, 120, 220, 200), {}, owner);
        section.add(colours, new ThemedColorPicker(model, {variant, ControlSize::medium}, owner));
    }
    // Opacity support is off here, and the colour has no alpha argument, which QColor takes as
    // fully opaque.
    auto* disabledColour = new ThemedColorPickerViewModel(
        ThemedColorPickerModel{QStringLiteral("Disabled"), false, true}, QColor(220, 60, 60), {}, owner);
    section.add(colours, new ThemedColorPicker(disabledColour, ThemedColorPickerTheme::small(), owner));
    section.finish(colours);
}

// Fills the page with date pickers: one row of the smaller forms, then the graphical one.
void addDateSection(QVBoxLayout* page) {
    ControlsGallerySection section(page, QStringLiteral("Dates"));
    QWidget* owner = section.owner();
    // A fixed moment in local time rather than the current one, so the page looks the same on
    // whichever day it is opened.
    const QDateTime sample(QDate(2026, 3, 13), QTime(9, 30));
    QHBoxLayout* dates = section.row(QStringLiteral("Date pickers"));
    section.add(dates, new ThemedDatePicker(new ThemedDatePickerViewModel(QStringLiteral("Expiry"), sample, {}, owner),
                                            ThemedDatePickerTheme::automatic(), owner));
    // This picker and the next start from the same moment but offer different halves of it: the
    // date, 13 March 2026, and the time, 9:30.
    section.add(dates, new ThemedDatePicker(ThemedDatePickerViewModel::dateOnly(QStringLiteral("Date"), sample, {}, owner),
                                            ThemedDatePickerTheme::compact(), owner));
    section.add(dates, new ThemedDatePicker(ThemedDatePickerViewModel::timeOnly(QStringLiteral("Time"), sample, {}, owner),
                                            ThemedDatePickerTheme::small(), owner));
    // The nullopt leaves the range of dates open; the date-only components match the "Date" sample
    // above.
    auto* disabledDate = new ThemedDatePickerViewModel(
        ThemedDatePickerModel{QStringLiteral("Disabled"), sample, DatePickerComponents::dateOnly(), std::nullopt, true},
        {}, owner);
    section.add(dates, new ThemedDatePicker(disabledDate, ThemedDatePickerTheme::large(), owner));
    section.finish(dates);
    // The graphical picker gets its own row, since add() would otherwise centre the compact
    // pickers against its height.
    QHBoxLayout* calendar = section.row(QStringLiteral("Graphical"));
    section.add(calendar, new ThemedDatePicker(ThemedDatePickerViewModel::dateOnly(QStringLiteral("Session"), sample, {}, owner),
                                               ThemedDatePickerTheme::graphical(), owner));
    section.finish(calendar);
}

// Wraps a finished page. The page must already have its layout and content, because a QScrollArea
// may not show a widget whose layout is added after setWidget(). With a null parent the caller
// owns the returned scroll area.
QWidget* scrolled(QWidget* page, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    // A single section and the full gallery carry the same object name, so a lookup by name does
    // not tell them apart.
    scroll->setObjectName(QStringLiteral("themed-controls-gallery"));
    // Lets the page follow the width of the viewport, which the full-width button and the row
    // stretches rely on; without it the page would keep its own size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area becomes the page's parent and deletes it, and with it all controls and view
    // models it owns.
    scroll->setWidget(page);
    return scroll;
}

QVBoxLayout* galleryPage(QWidget* page) {
    // Passing the page installs the layout on it at once, which is what makes parentWidget() valid
    // for the sections.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(10);
    return layout;
}

} // namespace

// Builds one section on a page of its own, through the same function the full gallery uses, so the
// two show the same samples.
QWidget* makeThemedControlsSection(ThemedControlsSection section, QWidget* parent) {
    // Themed, so the controls follow the theme of wherever the page is put.
    auto* page = new Themed<QWidget>;
    QVBoxLayout* layout = galleryPage(page);
    // There is no default branch, so a new section needs its own case; a value without one gives a
    // page with no controls.
    switch (section) {
    case ThemedControlsSection::buttons:
        addButtonSection(layout);
        break;
    case ThemedControlsSection::menusAndLinks:
        addMenuSection(layout);
        break;
    case ThemedControlsSection::choices:
        addChoiceSection(layout);
        break;
    case ThemedControlsSection::values:
        addValueSection(layout);
        break;
    case ThemedControlsSection::dates:
        addDateSection(layout);
        break;
    }
    // Takes the spare height, so a short section stays at the top of a tall viewport instead of
    // being spread over it.
    layout->addStretch(1);
    return scrolled(page, parent);
}

// Puts all five sections on one page, in the order of the calls below. Each call makes new
// controls and view models, so two galleries share no state.
QWidget* makeThemedControlsGallery(QWidget* parent) {
    // Themed, so the controls follow the theme of wherever the page is put.
    auto* page = new Themed<QWidget>;
    QVBoxLayout* layout = galleryPage(page);
    addButtonSection(layout);
    addMenuSection(layout);
    addChoiceSection(layout);
    addValueSection(layout);
    addDateSection(layout);
    // Added after the last section; placed earlier, it would push the later ones down.
    layout->addStretch(1);
    return scrolled(page, parent);
}

} // namespace PeloxComponents::Kit
