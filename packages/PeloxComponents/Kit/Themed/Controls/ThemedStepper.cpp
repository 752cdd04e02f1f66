/*
 * Moves a whole number up and down inside a range and reports each move once. The two buttons go
 * through press and the view model's setValue, while code that calls increment or decrement goes
 * through moveTo. setValue reports only while a view is watching, so moveTo does the reporting
 * itself when none is. A change then reaches refresh through the changed signal, which updates the
 * label and switches off the button that has no room left to move.
 */
#include "PeloxComponents/Kit/Themed/Controls/ThemedStepper.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

using StepperVariant = ThemedStepperTheme::Variant;

// Filled by position, so the arguments follow the order of the fields in ThemedStepperTheme.
ThemedStepperTheme stepperPreset(StepperVariant variant, ControlSize size) { return {variant, size}; }

} // namespace

ThemedStepperTheme ThemedStepperTheme::defaultTheme() {
    return preset<ThemedStepperTheme>([] { return stepperPreset(StepperVariant::primary, Size::medium); });
}
ThemedStepperTheme ThemedStepperTheme::primary() {
    return preset<ThemedStepperTheme>([] { return stepperPreset(StepperVariant::primary, Size::medium); });
}
ThemedStepperTheme ThemedStepperTheme::secondary() {
    return preset<ThemedStepperTheme>([] { return stepperPreset(StepperVariant::secondary, Size::medium); });
}
ThemedStepperTheme ThemedStepperTheme::accent() {
    return preset<ThemedStepperTheme>([] { return stepperPreset(StepperVariant::accent, Size::medium); });
}
ThemedStepperTheme ThemedStepperTheme::small() {
    return preset<ThemedStepperTheme>([] { return stepperPreset(StepperVariant::primary, Size::small); });
}
ThemedStepperTheme ThemedStepperTheme::large() {
    return preset<ThemedStepperTheme>([] { return stepperPreset(StepperVariant::primary, Size::large); });
}
ThemedStepperTheme ThemedStepperTheme::prominent() {
    return preset<ThemedStepperTheme>([] { return stepperPreset(StepperVariant::accent, Size::large); });
}
ThemedStepperTheme ThemedStepperTheme::subtle() {
    return preset<ThemedStepperTheme>([] { return stepperPreset(StepperVariant::secondary, Size::small); });
}

ColorRole stepperLabelRole(ThemedStepperTheme::Variant variant) {
    switch (variant) {
    case StepperVariant::primary:
        return ColorRole::primaryText;
    case StepperVariant::secondary:
        return ColorRole::secondaryText;
    case StepperVariant::accent:
        return ColorRole::brandPrimary;
    }
    // Only a value outside the enum gets here; it is treated as primary.
    return ColorRole::primaryText;
}

// The lower bound is applied last and so wins if the range is reversed: 5 in a range from 10 to 0
// becomes 0, then 10. std::clamp has no defined result for such a range.
int clampedIntoRange(int value, ClosedRange<int> range) {
    value = std::min(value, range.upper);
    return std::max(value, range.lower);
}

// m_value reads the range from m_model because the parameter has already been moved from, which
// relies on m_model being declared before m_value. A start of 120 in a range of 0 to 100 is stored
// as 100 without calling onChange.
ThemedStepperViewModel::ThemedStepperViewModel(ThemedStepperModel model, int value, OnChange onChange, QObject* parent)
    : WatchedValueViewModel(parent), m_model(std::move(model)), m_value(clampedIntoRange(value, m_model.range)),
      m_onChange(std::move(onChange)) {}

// Range and step come from the model's defaults, 0 to 100 by 1.
ThemedStepperViewModel::ThemedStepperViewModel(QString label, int value, OnChange onChange, QObject* parent)
    : ThemedStepperViewModel(ThemedStepperModel{std::move(label)}, value, std::move(onChange), parent) {}

ThemedStepperViewModel::ThemedStepperViewModel(QString label, ClosedRange<int> range, int value, OnChange onChange,
                                               QObject* parent)
    : ThemedStepperViewModel(ThemedStepperModel{std::move(label), range}, value, std::move(onChange), parent) {}

// assign returns true only for a real change, so setting the same number again stays silent. The
// value is stored before the report, which reads m_value.
void ThemedStepperViewModel::setValue(int value) {
    if (assign(m_value, value) && isWatched()) {
        report();
    }
}

void ThemedStepperViewModel::setOnChange(OnChange onChange) {
    changeInPlace([&] { m_onChange = std::move(onChange); });
}

// Adds in long long, so a value near the int limit cannot overflow. Only the upper bound is
// checked: with range 0 to 100, a value that setValue left at 120 comes back to 100.
void ThemedStepperViewModel::increment() {
    moveTo(std::min(static_cast<long long>(m_value) + m_model.step, static_cast<long long>(m_model.range.upper)));
}

// Checks only the lower bound, so from 120 in a range of 0 to 100 one step down gives 119, where a
// press of the down button gives 100.
void ThemedStepperViewModel::decrement() {
    moveTo(std::max(static_cast<long long>(m_value) - m_model.step, static_cast<long long>(m_model.range.lower)));
}

// Shared end of increment and decrement, which have already applied their own bound.
void ThemedStepperViewModel::moveTo(long long target) {
    // A negative step can carry the value past the other bound; it still
    // fits an int after this clamp to the int's own limits.
    target = std::clamp(target, static_cast<long long>(std::numeric_limits<int>::min()),
                        static_cast<long long>(std::numeric_limits<int>::max()));
    const int next = static_cast<int>(target);
    // Ends the call before anything is sent when the value is already at its bound, or when the
    // clamp above brought it back to where it was.
    if (next == m_value) {
        return;
    }
    // While a view watches, setValue makes the report. Without a view it stores silently and the
    // report follows below, so onChange hears of the move once in either case.
    const bool watched = isWatched();
    setValue(next);
    if (!watched) {
        report();
    }
}

void ThemedStepperViewModel::report() const {
    if (m_onChange) {
        m_onChange(m_value);
    }
}

// m_watch marks this widget as a watching view for as long as it lives; without it, setValue would
// store a press but not report it. The view model stays with its owner, and m_viewModel turns null
// if it is destroyed first.
ThemedStepper::ThemedStepper(ThemedStepperViewModel* viewModel, ThemedStepperTheme stepperTheme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel),
      m_watch(std::make_unique<WatchingView<ThemedStepperViewModel>>(viewModel)), m_stepperTheme(stepperTheme),
      m_label(new QLabel(this)), m_down(new QToolButton(this)), m_up(new QToolButton(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_label->setObjectName(QStringLiteral("stepper-label"));
    m_down->setObjectName(QStringLiteral("stepper-decrement"));
    m_up->setObjectName(QStringLiteral("stepper-increment"));
    m_down->setAccessibleName(tr("Decrement"));
    m_up->setAccessibleName(tr("Increment"));
    // A held button sends clicked repeatedly, and each one runs press. Repeats at a bound change
    // nothing, because setValue then sees an equal number.
    m_down->setAutoRepeat(true);
    m_up->setAutoRepeat(true);
    // The stretch gives spare width to the label and keeps the buttons together at the end of the
    // row.
    row->addWidget(m_label, 1);
    row->addWidget(m_down);
    row->addWidget(m_up);
    connect(m_down, &QToolButton::clicked, this, [this] { press(-1); });
    connect(m_up, &QToolButton::clicked, this, [this] { press(1); });
    connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    refresh();
}

// The view model has no parent until the widget exists; the body adopts it so that both are
// deleted together. The binding's write function serves as onChange.
ThemedStepper::ThemedStepper(QString label, ThemedBinding<int> value, ClosedRange<int> range, int step,
                             ThemedStepperTheme stepperTheme, QWidget* parent)
    : ThemedStepper(new ThemedStepperViewModel(ThemedStepperModel{std::move(label), range, step}, value.value,
                                               value.write),
                    stepperTheme, parent) {
    m_viewModel->setParent(this);
}

// Applies both bounds, unlike increment and decrement, so even a negative step stays in the range.
// For 98 in a range of 0 to 100 with step 5, direction 1 gives 103, cut to 100. std::clamp
// requires the lower bound not to exceed the upper one.
void ThemedStepper::press(int direction) {
    if (!m_viewModel) {
        return;
    }
    const ThemedStepperModel& model = m_viewModel->model();
    const long long target = static_cast<long long>(m_viewModel->value()) + static_cast<long long>(direction) * model.step;
    m_viewModel->setValue(static_cast<int>(std::clamp(target, static_cast<long long>(model.range.lower),
                                                      static_cast<long long>(model.range.upper))));
}

void ThemedStepper::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

void ThemedStepper::refresh() {
    if (!m_viewModel) {
        return;
    }
    const ThemedStepperModel& model = m_viewModel->model();
    // Disabling the whole widget also holds its buttons disabled, whatever their own setEnabled
    // calls below ask for. This is what stops presses for a disabled model, since press does not
    // test isDisabled.
    setEnabled(!model.isDisabled);
    m_label->setText(model.label);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(controlTitleFont(m_stepperTheme.size, theme()));
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, theme().color(stepperLabelRole(m_stepperTheme.variant)));
    m_label->setPalette(palette);
    // The icons are made in a theme colour, so they are built again on each refresh to follow a
    // theme change.
    const QColor ink = theme().color(ColorRole::primaryText);
    m_down->setIcon(Symbols::icon(QString::fromLatin1("minus"_symbol), ink));
    m_up->setIcon(Symbols::icon(QString::fromLatin1("plus"_symbol), ink));
    // The platform's buttons stop at the bounds.
    m_down->setEnabled(m_viewModel->value() > model.range.lower);
    // The comparison is strict, so at 100 in a range of 0 to 100 this button is off while the
    // other stays on. A value beyond a bound also leaves on only the button that leads back.
    m_up->setEnabled(m_viewModel->value() < model.range.upper);
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedStepper.cpp"
