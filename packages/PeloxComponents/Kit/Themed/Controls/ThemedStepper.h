// The themed stepper: a label beside a pair of down and up buttons that move
// a whole number by the model's step inside its range. The label's colour
// follows the variant and its font the size; the number itself is not shown.
// Each change reports to `onChange` once (WatchedValueViewModel).
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Kit/Themed/Controls/ControlSupport.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QToolButton;

namespace PeloxComponents::Kit {

struct ThemedStepperModel {
    QString label;
    ClosedRange<int> range{0, 100};
    int step = 1;
    bool isDisabled = false;

    static ThemedStepperModel withStep(QString label, int step) { return {std::move(label), {0, 100}, step}; }
    bool operator==(const ThemedStepperModel&) const = default;
};

struct ThemedStepperTheme {
    enum class Variant { primary, secondary, accent };
    using Size = ControlSize;
    static constexpr std::array allVariants{Variant::primary, Variant::secondary, Variant::accent};
    static constexpr std::array allSizes{Size::small, Size::medium, Size::large};

    Variant variant = Variant::primary;
    Size size = Size::medium;

    static ThemedStepperTheme defaultTheme();
    static ThemedStepperTheme primary();
    static ThemedStepperTheme secondary();
    static ThemedStepperTheme accent();
    static ThemedStepperTheme small();
    static ThemedStepperTheme large();
    static ThemedStepperTheme prominent();
    static ThemedStepperTheme subtle();
};

// primaryText, secondaryText, brandPrimary.
ColorRole stepperLabelRole(ThemedStepperTheme::Variant variant);

// `value` lowered to the upper bound, then raised to the lower one.
int clampedIntoRange(int value, ClosedRange<int> range);

class ThemedStepperViewModel final : public WatchedValueViewModel {
    Q_OBJECT

public:
    using OnChange = std::function<void(int)>;

    // The starting value is clamped into the model's range.
    ThemedStepperViewModel(ThemedStepperModel model, int value, OnChange onChange, QObject* parent = nullptr);
    ThemedStepperViewModel(QString label, int value, OnChange onChange, QObject* parent = nullptr);
    ThemedStepperViewModel(QString label, ClosedRange<int> range, int value, OnChange onChange, QObject* parent = nullptr);

    const ThemedStepperModel& model() const { return m_model; }
    void setModel(ThemedStepperModel model) { assign(m_model, std::move(model)); }
    int value() const { return m_value; }
    // Unclamped; a real change reports to onChange while a view watches.
    void setValue(int value);
    void setOnChange(OnChange onChange);

    // One step up (down), stopping at the upper (lower) bound; a move that
    // changes nothing reports nothing.
    void increment();
    void decrement();

private:
    void moveTo(long long target);
    void report() const;

    ThemedStepperModel m_model;
    int m_value;
    OnChange m_onChange;
};

class ThemedStepper final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedStepper(ThemedStepperViewModel* viewModel, ThemedStepperTheme stepperTheme, QWidget* parent = nullptr);
    ThemedStepper(QString label, ThemedBinding<int> value, ClosedRange<int> range, int step,
                  ThemedStepperTheme stepperTheme, QWidget* parent = nullptr);

    ThemedStepperViewModel* viewModel() const { return m_viewModel; }
    void themeDidChange() override;

private:
    void refresh();
    // What a press of a button does: the platform's step, kept in the range.
    void press(int direction);

    QPointer<ThemedStepperViewModel> m_viewModel;
    std::unique_ptr<WatchingView<ThemedStepperViewModel>> m_watch;
    ThemedStepperTheme m_stepperTheme;
    QLabel* m_label;
    QToolButton* m_down;
    QToolButton* m_up;
};

} // namespace PeloxComponents::Kit
