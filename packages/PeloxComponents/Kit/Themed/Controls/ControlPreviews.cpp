#include "PeloxComponents/Kit/Themed/Controls/ControlPreviews.h"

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
#include "platform/Symbols/Symbols.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

QString previewText(const char* text) { return QCoreApplication::translate("ThemedControlPreviews", text); }

// The page's headline: the headline font in the secondary text colour.
class ControlPreviewHeadline final : public Themed<QLabel> {
public:
    ControlPreviewHeadline(const QString& text, QWidget* parent) : Themed<QLabel>(text, parent) {
        setObjectName(QStringLiteral("preview-headline"));
        setTextFormat(Qt::PlainText);
        themeDidChange();
    }
    void themeDidChange() override {
        setFont(theme().font(FontRole::headline));
        QPalette ink = palette();
        ink.setColor(QPalette::WindowText, theme().color(ColorRole::secondaryText));
        setPalette(ink);
        Themed<QLabel>::themeDidChange();
    }
};

// A page: a column of samples under the headline, centred or leading, with
// the platform's default padding. Its root is themed, so the samples take
// the theme of wherever the page is put.
class ControlPreviewPage {
public:
    ControlPreviewPage(const char* headline, int spacing, bool leading = false)
        : m_page(new Themed<QWidget>), m_column(new QVBoxLayout(m_page)),
          m_alignment(leading ? Qt::AlignLeft : Qt::AlignHCenter) {
        m_page->setObjectName(QStringLiteral("control-preview-page"));
        m_column->setContentsMargins(16, 16, 16, 16);
        m_column->setSpacing(spacing);
        m_column->addWidget(new ControlPreviewHeadline(previewText(headline), m_page), 0, m_alignment);
    }

    QWidget* owner() const { return m_page; }
    template <typename Widget>
    Widget* add(Widget* widget, bool fillsWidth = false) {
        m_column->addWidget(widget, 0, fillsWidth ? Qt::Alignment() : m_alignment);
        return widget;
    }
    QWidget* finish() {
        m_column->addStretch(1);
        return m_page;
    }

private:
    QWidget* m_page;
    QVBoxLayout* m_column;
    Qt::Alignment m_alignment;
};

// The one sample web address every link and share link of these pages uses.
QUrl previewSampleUrl() { return QUrl(QStringLiteral("https://www.example.com")); }

KitAction previewNoAction() {
    return []() -> QCoro::Task<> { co_return; };
}

} // namespace

QWidget* makeThemedButtonPreview() {
    ControlPreviewPage page("Themed Buttons", 16);
    QWidget* owner = page.owner();
    using V = ThemedButtonTheme::Variant;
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
        auto* viewModel = new ThemedButtonViewModel(ThemedButtonModel{previewText(sample.title), sample.icon},
                                                    previewNoAction(), owner);
        page.add(new ThemedButton(viewModel, {sample.variant, ControlSize::medium}, owner));
    }
    return page.finish();
}

QWidget* makeThemedCheckboxPreview() {
    ControlPreviewPage page("Basic Checkboxes", 16, true);
    QWidget* owner = page.owner();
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
            ThemedCheckboxModel{previewText(sample.label), std::nullopt, std::nullopt, sample.disabled}, sample.state, {},
            owner);
        page.add(new ThemedCheckbox(viewModel, ThemedCheckboxTheme::Size::regular, owner), true);
    }
    return page.finish();
}

QWidget* makeThemedColorPickerPreview() {
    ControlPreviewPage page("Themed Color Pickers", 16);
    QWidget* owner = page.owner();
    using V = ThemedColorPickerTheme::Variant;
    const std::pair<const char*, V> pickers[] = {
        {"Primary Color", V::primary}, {"Secondary Color", V::secondary}, {"Accent Color", V::accent}};
    for (const auto& [label, variant] : pickers) {
        auto* viewModel = ThemedColorPickerViewModel::withOpacity(previewText(label), QColor(0, 122, 255), {}, owner);
        page.add(new ThemedColorPicker(viewModel, {variant, ControlSize::medium}, owner));
    }
    return page.finish();
}

QWidget* makeThemedControlGroupPreview() {
    ControlPreviewPage page("Themed Control Groups", 16);
    QWidget* owner = page.owner();
    page.add(new ThemedControlGroup(ThemedControlGroupTheme::automatic(),
                                    [](QWidget* group) {
                                        QList<QWidget*> buttons;
                                        for (const char* title : {"Left", "Center", "Right"}) {
                                            buttons.append(new QPushButton(previewText(title), group));
                                        }
                                        return buttons;
                                    },
                                    owner));
    page.add(new ThemedControlGroup(ThemedControlGroupTheme::navigation(),
                                    [](QWidget* group) {
                                        QList<QWidget*> buttons;
                                        for (const char* symbol : {"chevron.left"_symbol, "chevron.right"_symbol}) {
                                            auto* button = new QToolButton(group);
                                            button->setIcon(Symbols::icon(QString::fromLatin1(symbol),
                                                                          group->palette().color(QPalette::ButtonText)));
                                            button->setAccessibleName(QString::fromLatin1(symbol));
                                            buttons.append(button);
                                        }
                                        return buttons;
                                    },
                                    owner));
    return page.finish();
}

QWidget* makeThemedDatePickerPreview() {
    ControlPreviewPage page("Themed Date Pickers", 20);
    QWidget* owner = page.owner();
    const QDateTime now = QDateTime::currentDateTime();
    const std::pair<const char*, DatePickerComponents> pickers[] = {
        {"Date & Time", DatePickerComponents{}},
        {"Date Only", DatePickerComponents::dateOnly()},
        {"Time Only", DatePickerComponents::timeOnly()},
    };
    for (const auto& [label, components] : pickers) {
        auto* viewModel =
            new ThemedDatePickerViewModel(ThemedDatePickerModel{previewText(label), now, components}, {}, owner);
        page.add(new ThemedDatePicker(viewModel, ThemedDatePickerTheme::compact(), owner));
    }
    return page.finish();
}

QWidget* makeThemedEditButtonPreview() {
    ControlPreviewPage page("Themed Edit Buttons", 16);
    QWidget* owner = page.owner();
    for (const auto variant : ThemedEditButtonTheme::allVariants) {
        page.add(new ThemedEditButton(ThemedEditButtonViewModel::enabled(owner), {variant, ControlSize::medium}, owner));
    }
    return page.finish();
}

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
        auto* viewModel = new ThemedLinkViewModel(ThemedLinkModel{previewText(sample.title), previewSampleUrl(), sample.icon},
                                                  {}, owner);
        page.add(new ThemedLink(viewModel, {sample.variant, ControlSize::medium}, owner));
    }
    return page.finish();
}

QWidget* makeThemedMenuPreview() {
    ControlPreviewPage page("Themed Menus", 16);
    QWidget* owner = page.owner();
    page.add(new ThemedMenu(new ThemedMenuViewModel(previewText("Primary Menu"), owner), ThemedMenuTheme::primary(),
                            [](QMenu& menu) {
                                for (const char* item : {"Option 1", "Option 2", "Option 3"}) {
                                    menu.addAction(previewText(item));
                                }
                            },
                            owner));
    page.add(new ThemedMenu(new ThemedMenuViewModel(QString::fromLatin1("gear"_symbol), previewText("Settings"), owner),
                            ThemedMenuTheme::secondary(),
                            [](QMenu& menu) {
                                menu.addAction(previewText("Preferences"));
                                menu.addAction(previewText("About"));
                                menu.addSeparator();
                                menu.addAction(previewText("Quit"));
                            },
                            owner));
    page.add(new ThemedMenu(ThemedMenuViewModel::iconOnly(QString::fromLatin1("ellipsis.circle"_symbol), owner),
                            ThemedMenuTheme::ghost(),
                            [](QMenu& menu) {
                                menu.addAction(previewText("Action 1"));
                                menu.addAction(previewText("Action 2"));
                            },
                            owner));
    return page.finish();
}

QWidget* makeThemedPasteButtonPreview() {
    ControlPreviewPage page("Themed Paste Buttons", 16);
    QWidget* owner = page.owner();
    for (const auto variant : ThemedPasteButtonTheme::allVariants) {
        page.add(new ThemedPasteButton(ThemedPasteButtonViewModel::text([](std::vector<PasteItem>) {}, owner),
                                       {variant, ControlSize::medium}, owner));
    }
    return page.finish();
}

QWidget* makeThemedPickerPreview() {
    ControlPreviewPage page("Themed Pickers", 20);
    QWidget* owner = page.owner();
    const auto options = [](std::initializer_list<const char*> titles) {
        std::vector<ThemedPickerOption<QString>> list;
        for (const char* title : titles) {
            list.push_back({previewText(title), QString::fromLatin1(title)});
        }
        return list;
    };
    page.add(new ThemedPicker(new ThemedPickerViewModel<QString>(previewText("Color"), QStringLiteral("Red"), {}, owner),
                              ThemedPickerTheme::menu(), options({"Red", "Green", "Blue"}), owner));
    page.add(new ThemedPicker(new ThemedPickerViewModel<QString>(previewText("Size"), QStringLiteral("Medium"), {}, owner),
                              ThemedPickerTheme::segmented(), options({"Small", "Medium", "Large"}), owner));
    return page.finish();
}

QWidget* makeThemedRadioGroupPreview() {
    ControlPreviewPage page("Digest frequency", 12, true);
    QWidget* owner = page.owner();
    using Option = ThemedRadioOption<QString>;
    const auto option = [](const char* id, const char* label, const char* subtitle) {
        return Option{QString::fromLatin1(id), previewText(label), previewText(subtitle), std::nullopt, false};
    };
    auto* viewModel = new ThemedRadioGroupViewModel<QString>(
        {option("daily", "Daily", "Every morning at 8am"), option("weekly", "Weekly", "Mondays at 8am"),
         option("monthly", "Monthly", "First of the month"), option("never", "Never", "Disable digest")},
        QStringLiteral("weekly"), false, {}, owner);
    page.add(new ThemedRadioGroup(viewModel, ThemedRadioGroupTheme::Size::regular, RadioGroupLayout::vertical,
                                  previewText("Digest frequency"), owner),
             true);
    return page.finish();
}

QWidget* makeThemedRenameButtonPreview() {
    ControlPreviewPage page("Themed Rename Buttons", 16);
    QWidget* owner = page.owner();
    for (const auto variant : ThemedRenameButtonTheme::allVariants) {
        page.add(new ThemedRenameButton(ThemedRenameButtonViewModel::enabled(owner), {variant, ControlSize::medium}, owner));
    }
    return page.finish();
}

QWidget* makeThemedShareLinkPreview() {
    ControlPreviewPage page("Themed Share Links", 16);
    QWidget* owner = page.owner();
    using V = ThemedShareLinkTheme::Variant;
    const std::pair<const char*, V> links[] = {
        {"Share (Primary)", V::primary}, {"Share (Secondary)", V::secondary}, {"Share (Accent)", V::accent}};
    for (const auto& [title, variant] : links) {
        page.add(new ThemedShareLink(previewText(title), ThemedShareItem{previewSampleUrl()}, {variant, ControlSize::medium},
                                     owner));
    }
    return page.finish();
}

QWidget* makeThemedSliderPreview() {
    ControlPreviewPage page("Themed Sliders", 20);
    QWidget* owner = page.owner();
    using V = ThemedSliderTheme::Variant;
    const struct {
        double value;
        ClosedRange<double> range;
        std::optional<QString> label;
        V variant;
        bool showValue;
    } sliders[] = {
        {0.5, {0, 1}, std::nullopt, V::primary, false},
        {0.7, {0, 1}, previewText("Volume"), V::primary, true},
        {50, {0, 100}, std::nullopt, V::accent, false},
    };
    for (const auto& sample : sliders) {
        auto* viewModel = new ThemedSliderViewModel(
            ThemedSliderModel{sample.value, sample.range, std::nullopt, sample.label}, [](double) {}, {}, owner);
        page.add(new ThemedSlider(viewModel, {sample.variant, ControlSize::medium, sample.showValue}, owner), true);
    }
    return page.finish();
}

QWidget* makeThemedStepperPreview() {
    ControlPreviewPage page("Themed Steppers", 16);
    QWidget* owner = page.owner();
    using V = ThemedStepperTheme::Variant;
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
            ThemedStepperModel{previewText(sample.label), sample.range, sample.step}, sample.value, [](int) {}, owner);
        page.add(new ThemedStepper(viewModel, {sample.variant, ControlSize::medium}, owner));
    }
    return page.finish();
}

QWidget* makeThemedTogglePreview() {
    ControlPreviewPage page("Themed Toggles", 20);
    QWidget* owner = page.owner();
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
        auto* viewModel = new ThemedToggleViewModel(
            previewText(sample.label),
            sample.subtitle ? std::optional<QString>(previewText(sample.subtitle)) : std::nullopt, sample.icon,
            sample.isOn, {}, owner);
        page.add(new ThemedToggle(viewModel, ThemedToggleTheme::defaultTheme(), owner), true);
    }
    return page.finish();
}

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

} // namespace PeloxComponents::Kit
