// The themed checkbox: a drawn three-state box with a label, an optional
// subtitle and an optional leading symbol. A click moves unchecked and mixed
// to checked and checked to unchecked; only the host sets the mixed state.
// Its component theme holds explicit colours: a view without one derives
// them from the current theme and its size at every paint.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Kit/Themed/Controls/ControlSupport.h"
#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Theme/ThemeColor.h"

#include <QAbstractButton>
#include <QPointer>

class QPainter;

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace PeloxComponents {
class Theme;
}

namespace PeloxComponents::Kit {

enum class CheckboxState { unchecked, checked, indeterminate };
inline constexpr std::array allCheckboxStates{CheckboxState::unchecked, CheckboxState::checked,
                                              CheckboxState::indeterminate};

// The state a click leads to.
CheckboxState toggled(CheckboxState state);
inline bool isChecked(CheckboxState state) { return state == CheckboxState::checked; }
// "Unchecked", "Checked", "Mixed", translated: the box's accessibility value.
QString checkboxStateText(CheckboxState state);

struct ThemedCheckboxModel {
    QString label;
    std::optional<QString> subtitle;
    std::optional<QString> icon;
    bool isDisabled = false;

    bool operator==(const ThemedCheckboxModel&) const = default;
};

struct ThemedCheckboxTheme {
    enum class Size { compact, regular, large };
    static constexpr std::array allSizes{Size::compact, Size::regular, Size::large};

    Size size = Size::regular;
    ThemeColor checkmarkFillColor;
    ThemeColor checkmarkGlyphColor;
    ThemeColor uncheckedBorderColor;
    ThemeColor uncheckedBackground;
    double disabledOpacity = 0.5;
    double cornerRadius = 4;
    ThemeColor labelColor;
    ThemeColor subtitleColor;
    ThemeColor iconColor;

    // The theme a view without an explicit one draws with.
    static ThemedCheckboxTheme fromTheme(const Theme& theme, Size size);
    // Platform colours, no kit theme.
    static ThemedCheckboxTheme standard();
};

// 18, 22, 26 points: 18 plus 4 a step.
double checkboxBoxSide(ThemedCheckboxTheme::Size size);
// The bold system font of 11, 13 or 15 points.
ThemeFont checkboxGlyphFont(ThemedCheckboxTheme::Size size);

struct CheckboxBoxLook {
    ThemeColor fill;
    ThemeColor border;
    // "checkmark", "minus" or none.
    std::optional<QString> glyph;
    double opacity = 1;
};

CheckboxBoxLook checkboxBoxLook(const ThemedCheckboxTheme& theme, CheckboxState state, bool isDisabled);

class ThemedCheckboxViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    using OnChange = std::function<void(CheckboxState)>;

    ThemedCheckboxViewModel(ThemedCheckboxModel model, CheckboxState state, OnChange onChange = {},
                            QObject* parent = nullptr);
    ThemedCheckboxViewModel(QString label, CheckboxState state, OnChange onChange = {}, QObject* parent = nullptr);

    const ThemedCheckboxModel& model() const { return m_model; }
    void setModel(ThemedCheckboxModel model) { assign(m_model, std::move(model)); }
    CheckboxState state() const { return m_state; }
    // From the host: redraws, calls nothing.
    void setState(CheckboxState state) { assign(m_state, state); }
    void setOnChange(OnChange onChange);

    // The click: unless disabled, moves to the toggled state and reports it.
    void toggle();

private:
    ThemedCheckboxModel m_model;
    CheckboxState m_state;
    OnChange m_onChange;
};

class ThemedCheckbox final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    ThemedCheckbox(ThemedCheckboxViewModel* viewModel, ThemedCheckboxTheme::Size size, QWidget* parent = nullptr);
    // An explicit theme; the view's size is the theme's.
    ThemedCheckbox(ThemedCheckboxViewModel* viewModel, ThemedCheckboxTheme explicitTheme, QWidget* parent = nullptr);
    // Over a caller's Boolean: checked when it is true; each click writes it.
    ThemedCheckbox(QString label, ThemedBinding<bool> isOn, ThemedCheckboxTheme::Size size, QWidget* parent = nullptr);

    ThemedCheckboxViewModel* viewModel() const { return m_viewModel; }
    ThemedCheckboxTheme::Size size() const { return m_size; }
    ThemedCheckboxTheme effective() const;
    // Whether the box is fading from its previous state to the current one.
    bool isFading() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    void refresh();
    ControlTextBlock textBlock() const;
    void paintBox(QPainter& painter, const ThemedCheckboxTheme& current, const CheckboxBoxLook& look, double opacity,
                  double glyphScale) const;

    QPointer<ThemedCheckboxViewModel> m_viewModel;
    std::optional<ThemedCheckboxTheme> m_explicitTheme;
    ThemedCheckboxTheme::Size m_size;
    // The state drawn before the last change, faded out while the new one
    // fades in.
    CheckboxState m_shownState = CheckboxState::unchecked;
    CheckboxState m_previousState = CheckboxState::unchecked;
    std::unique_ptr<ControlLookFade> m_fade;
};

} // namespace PeloxComponents::Kit
