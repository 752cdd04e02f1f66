// The themed picker: one choice among tagged options, shown as a pop-up menu
// (menu and wheel styles), a segmented row of buttons or an inline list,
// beside a label in the theme's size font and primary text colour. Every
// choice the user makes writes the model and reports once, even when it is
// the current one.
//
// The model and view model are generic over the selection type; the view
// reads the view model through its base and the options' titles.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;

namespace PeloxComponents::Kit {

template <typename Selection>
struct ThemedPickerModel {
    QString label;
    Selection selection;
    bool isDisabled = false;
};

// One option: its title and the selection value it stands for.
template <typename Selection>
struct ThemedPickerOption {
    QString title;
    Selection tag;
};

struct ThemedPickerTheme {
    enum class Style { menu, segmented, wheel, inline_ };
    using Size = ControlSize;
    static constexpr std::array allStyles{Style::menu, Style::segmented, Style::wheel, Style::inline_};
    static constexpr std::array allSizes{Size::small, Size::medium, Size::large};

    Style style = Style::menu;
    Size size = Size::medium;

    static ThemedPickerTheme defaultTheme();
    static ThemedPickerTheme menu();
    static ThemedPickerTheme segmented();
    static ThemedPickerTheme wheel();
    static ThemedPickerTheme inline_();
    static ThemedPickerTheme small();
    static ThemedPickerTheme large();
    static ThemedPickerTheme prominent();
    static ThemedPickerTheme subtle();
};

// How a style shows: wheel shows as the menu.
enum class PickerPresentation { popUpMenu, segmentedRow, inlineList };
PickerPresentation pickerPresentation(ThemedPickerTheme::Style style);

class ThemedPickerViewModelBase : public ThemedViewModel {
    Q_OBJECT

public:
    using ThemedViewModel::ThemedViewModel;

    virtual QString label() const = 0;
    virtual bool isDisabled() const = 0;
};

template <typename Selection>
class ThemedPickerViewModel final : public ThemedPickerViewModelBase {
public:
    using Model = ThemedPickerModel<Selection>;
    using OnSelectionChange = std::function<void(Selection)>;

    ThemedPickerViewModel(Model model, OnSelectionChange onSelectionChange = {}, QObject* parent = nullptr)
        : ThemedPickerViewModelBase(parent), m_model(std::move(model)), m_onSelectionChange(std::move(onSelectionChange)) {}
    ThemedPickerViewModel(QString label, Selection selection, OnSelectionChange onSelectionChange = {},
                          QObject* parent = nullptr)
        : ThemedPickerViewModel(Model{std::move(label), std::move(selection)}, std::move(onSelectionChange), parent) {}

    const Model& model() const { return m_model; }
    // The model has no equality: every assignment tells the views.
    void setModel(Model model) {
        this->changeInPlace([&] { m_model = std::move(model); });
    }
    void setOnSelectionChange(OnSelectionChange callback) {
        this->changeInPlace([&] { m_onSelectionChange = std::move(callback); });
    }

    // A choice: stores it and reports it, without comparing.
    void updateSelection(Selection value) {
        this->changeInPlace([&] { m_model.selection = value; });
        if (m_onSelectionChange) {
            m_onSelectionChange(std::move(value));
        }
    }

    QString label() const override { return m_model.label; }
    bool isDisabled() const override { return m_model.isDisabled; }

private:
    Model m_model;
    OnSelectionChange m_onSelectionChange;
};

class ThemedPicker final : public Themed<QWidget> {
    Q_OBJECT

public:
    // The options are taken once, when the view is made.
    template <typename Selection>
    ThemedPicker(ThemedPickerViewModel<Selection>* viewModel, ThemedPickerTheme pickerTheme,
                 std::vector<ThemedPickerOption<Selection>> options, QWidget* parent = nullptr)
        : ThemedPicker(viewModel, pickerTheme, titlesOf(options), chosenIndexReader(viewModel, options),
                       chooserOf(viewModel, options), parent) {}

    ThemedPickerViewModelBase* viewModel() const { return m_viewModel; }
    const ThemedPickerTheme& pickerTheme() const { return m_pickerTheme; }
    void themeDidChange() override;

private:
    ThemedPicker(ThemedPickerViewModelBase* viewModel, ThemedPickerTheme pickerTheme, QStringList titles,
                 std::function<int()> chosenIndex, std::function<void(int)> choose, QWidget* parent);

    template <typename Selection>
    static QStringList titlesOf(const std::vector<ThemedPickerOption<Selection>>& options) {
        QStringList titles;
        for (const auto& option : options) {
            titles.append(option.title);
        }
        return titles;
    }
    template <typename Selection>
    static std::function<int()> chosenIndexReader(ThemedPickerViewModel<Selection>* viewModel,
                                                  std::vector<ThemedPickerOption<Selection>> options) {
        return [guard = QPointer<ThemedPickerViewModel<Selection>>(viewModel), options]() -> int {
            if (!guard) {
                return -1;
            }
            const auto found = std::find_if(options.begin(), options.end(), [&](const auto& option) {
                return option.tag == guard->model().selection;
            });
            return found == options.end() ? -1 : static_cast<int>(found - options.begin());
        };
    }
    template <typename Selection>
    static std::function<void(int)> chooserOf(ThemedPickerViewModel<Selection>* viewModel,
                                              std::vector<ThemedPickerOption<Selection>> options) {
        return [guard = QPointer<ThemedPickerViewModel<Selection>>(viewModel), options](int index) {
            if (guard && index >= 0 && index < static_cast<int>(options.size())) {
                guard->updateSelection(options[static_cast<std::size_t>(index)].tag);
            }
        };
    }

    void refresh();

    QPointer<ThemedPickerViewModelBase> m_viewModel;
    ThemedPickerTheme m_pickerTheme;
    QStringList m_titles;
    std::function<int()> m_chosenIndex;
    std::function<void(int)> m_choose;
    QLabel* m_label;
    QComboBox* m_menu = nullptr;
    QButtonGroup* m_segments = nullptr;
    QListWidget* m_list = nullptr;
    bool m_syncing = false;
};

} // namespace PeloxComponents::Kit
