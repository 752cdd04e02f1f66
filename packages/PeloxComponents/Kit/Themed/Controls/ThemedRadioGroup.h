// The themed radio group: options drawn as circles with a label, an optional
// subtitle and symbol, stacked or in a row; at most one is chosen. The group
// takes keyboard focus and the arrow keys move the choice (wrapping round; a
// disabled option at the target blocks the move). Its component theme holds
// explicit colours; a view without one derives them from the current theme.
//
// The view model is generic over the option id (ThemedRadioGroupViewModel<ID>);
// the view reads it through the index-based base, which also holds the
// arrow-key rule.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Kit/Themed/Controls/ControlSupport.h"
#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;

namespace PeloxComponents {
class Theme;
}

namespace PeloxComponents::Kit {

template <typename ID>
struct ThemedRadioOption {
    ID id;
    QString label;
    std::optional<QString> subtitle;
    std::optional<QString> icon;
    bool isDisabled = false;

    bool operator==(const ThemedRadioOption&) const = default;
};

enum class RadioGroupLayout { vertical, horizontal };

struct ThemedRadioGroupTheme {
    enum class Size { compact, regular, large };
    static constexpr std::array allSizes{Size::compact, Size::regular, Size::large};

    Size size = Size::regular;
    RadioGroupLayout layout = RadioGroupLayout::vertical;
    ThemeColor selectedFillColor;
    ThemeColor selectedDotColor;
    ThemeColor unselectedBorderColor;
    ThemeColor unselectedBackground;
    double disabledOpacity = 0.5;
    ThemeColor labelColor;
    ThemeColor subtitleColor;
    ThemeColor iconColor;
    // Carried for hosts; the group shows the platform's focus effect.
    ThemeColor focusRingColor;
    double focusRingWidth = 2;

    static ThemedRadioGroupTheme fromTheme(const Theme& theme, Size size, RadioGroupLayout layout);
    static ThemedRadioGroupTheme standard();
};

// 18, 22, 26 points and 8, 10, 12 points.
double radioCircleDiameter(ThemedRadioGroupTheme::Size size);
double radioDotDiameter(ThemedRadioGroupTheme::Size size);

struct RadioCircleLook {
    ThemeColor fill;
    ThemeColor border;
    std::optional<ThemeColor> dot;
    double opacity = 1;
};

RadioCircleLook radioCircleLook(const ThemedRadioGroupTheme& theme, bool isChosen, bool isDisabled);

// What the view draws of one option.
struct RadioOptionDisplay {
    QString label;
    std::optional<QString> subtitle;
    std::optional<QString> icon;
    bool isDisabled = false;
};

class ThemedRadioGroupViewModelBase : public ThemedViewModel {
    Q_OBJECT

public:
    using ThemedViewModel::ThemedViewModel;

    virtual int optionCount() const = 0;
    virtual RadioOptionDisplay optionAt(int index) const = 0;
    // The first option whose id is the selection; none when nothing matches.
    virtual std::optional<int> selectedIndex() const = 0;
    virtual bool isDisabled() const = 0;
    // Chooses the option at `index` under the rules of select().
    virtual void selectAt(int index) = 0;

    // One option forward or back, wrapping round. Without a matching choice
    // both choose the first enabled option; a disabled target blocks the move.
    void selectNext();
    void selectPrevious();

private:
    void moveSelection(int direction);
};

template <typename ID>
class ThemedRadioGroupViewModel final : public ThemedRadioGroupViewModelBase {
public:
    using Option = ThemedRadioOption<ID>;
    using OnChange = std::function<void(ID)>;

    ThemedRadioGroupViewModel(std::vector<Option> options, std::optional<ID> selection, bool isDisabled = false,
                              OnChange onChange = {}, QObject* parent = nullptr)
        : ThemedRadioGroupViewModelBase(parent), m_options(std::move(options)), m_selection(std::move(selection)),
          m_isDisabled(isDisabled), m_onChange(std::move(onChange)) {}

    const std::vector<Option>& options() const { return m_options; }
    void setOptions(std::vector<Option> options) { this->assign(m_options, std::move(options)); }
    const std::optional<ID>& selection() const { return m_selection; }
    // From the host: redraws, calls nothing.
    void setSelection(std::optional<ID> selection) { this->assign(m_selection, std::move(selection)); }
    bool isDisabled() const override { return m_isDisabled; }
    void setDisabled(bool disabled) { this->assign(m_isDisabled, disabled); }
    void setOnChange(OnChange onChange) {
        this->changeInPlace([&] { m_onChange = std::move(onChange); });
    }

    // The click: chooses a listed, enabled option of an enabled group and
    // reports it, unless it is already the choice.
    void select(const Option& option) {
        if (m_isDisabled) {
            return;
        }
        const auto listed = std::find_if(m_options.begin(), m_options.end(),
                                         [&](const Option& candidate) { return candidate.id == option.id; });
        if (listed == m_options.end() || listed->isDisabled) {
            return;
        }
        if (m_selection && *m_selection == listed->id) {
            return;
        }
        const ID chosen = listed->id;
        this->assign(m_selection, std::optional<ID>(chosen));
        if (m_onChange) {
            m_onChange(chosen);
        }
    }

    int optionCount() const override { return static_cast<int>(m_options.size()); }
    RadioOptionDisplay optionAt(int index) const override {
        const Option& option = m_options.at(static_cast<std::size_t>(index));
        return {option.label, option.subtitle, option.icon, option.isDisabled};
    }
    std::optional<int> selectedIndex() const override {
        if (!m_selection) {
            return std::nullopt;
        }
        for (std::size_t index = 0; index < m_options.size(); ++index) {
            if (m_options[index].id == *m_selection) {
                return static_cast<int>(index);
            }
        }
        return std::nullopt;
    }
    void selectAt(int index) override {
        if (index >= 0 && index < optionCount()) {
            select(m_options[static_cast<std::size_t>(index)]);
        }
    }

private:
    std::vector<Option> m_options;
    std::optional<ID> m_selection;
    bool m_isDisabled;
    OnChange m_onChange;
};

class ThemedRadioOptionRow;

class ThemedRadioGroup final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedRadioGroup(ThemedRadioGroupViewModelBase* viewModel, ThemedRadioGroupTheme::Size size, RadioGroupLayout layout,
                     std::optional<QString> groupLabel = std::nullopt, QWidget* parent = nullptr);
    // An explicit theme; the view's size and layout are the theme's.
    ThemedRadioGroup(ThemedRadioGroupViewModelBase* viewModel, ThemedRadioGroupTheme explicitTheme,
                     std::optional<QString> groupLabel = std::nullopt, QWidget* parent = nullptr);

    ThemedRadioGroupViewModelBase* viewModel() const { return m_viewModel; }
    ThemedRadioGroupTheme::Size size() const { return m_size; }
    RadioGroupLayout groupLayout() const { return m_layout; }
    ThemedRadioGroupTheme effective() const;

    void themeDidChange() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void refresh();

    QPointer<ThemedRadioGroupViewModelBase> m_viewModel;
    std::optional<ThemedRadioGroupTheme> m_explicitTheme;
    ThemedRadioGroupTheme::Size m_size;
    RadioGroupLayout m_layout;
    QBoxLayout* m_stack;
    std::vector<ThemedRadioOptionRow*> m_rows;
};

} // namespace PeloxComponents::Kit
