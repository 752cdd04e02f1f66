/*
 * Maps a floating-point value in a range onto the whole-number positions of a QSlider and back. A
 * drag turns a position into a value through sliderPositionValue and hands it to updateValue,
 * which stores it, notifies the views and then runs the callback. The notification brings refresh,
 * which places the handle again from the model through sliderPosition, with m_syncing set so that
 * this does not count as another drag. Both conversions take their scale from sliderPositionCount,
 * so the three functions have to change together.
 */
#include "PeloxComponents/Kit/Themed/Controls/ThemedSlider.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "platform/Coding/NumberText.h"

#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

namespace {

using SliderVariant = ThemedSliderTheme::Variant;

// The braces fill ThemedSliderTheme by position, so the argument order has to match the order of
// its fields.
ThemedSliderTheme sliderPreset(SliderVariant variant, ControlSize size, bool showValue) {
    return {variant, size, showValue};
}

// The positions of a continuous slider.
constexpr int continuousSliderPositions = 1000;

} // namespace

ThemedSliderTheme ThemedSliderTheme::defaultTheme() {
    return preset<ThemedSliderTheme>([] { return sliderPreset(SliderVariant::primary, Size::medium, false); });
}
ThemedSliderTheme ThemedSliderTheme::primary() {
    return preset<ThemedSliderTheme>([] { return sliderPreset(SliderVariant::primary, Size::medium, false); });
}
ThemedSliderTheme ThemedSliderTheme::secondary() {
    return preset<ThemedSliderTheme>([] { return sliderPreset(SliderVariant::secondary, Size::medium, false); });
}
ThemedSliderTheme ThemedSliderTheme::accent() {
    return preset<ThemedSliderTheme>([] { return sliderPreset(SliderVariant::accent, Size::medium, false); });
}
ThemedSliderTheme ThemedSliderTheme::small() {
    return preset<ThemedSliderTheme>([] { return sliderPreset(SliderVariant::primary, Size::small, false); });
}
ThemedSliderTheme ThemedSliderTheme::large() {
    return preset<ThemedSliderTheme>([] { return sliderPreset(SliderVariant::primary, Size::large, false); });
}
ThemedSliderTheme ThemedSliderTheme::withValue() {
    return preset<ThemedSliderTheme>([] { return sliderPreset(SliderVariant::primary, Size::medium, true); });
}
ThemedSliderTheme ThemedSliderTheme::prominent() {
    return preset<ThemedSliderTheme>([] { return sliderPreset(SliderVariant::accent, Size::medium, true); });
}
ThemedSliderTheme ThemedSliderTheme::subtle() {
    return preset<ThemedSliderTheme>([] { return sliderPreset(SliderVariant::secondary, Size::small, false); });
}

// Any variant other than primary falls to brandSecondary, so a new variant would take that tint
// without a compile error.
ColorRole sliderTintRole(ThemedSliderTheme::Variant variant) {
    return variant == SliderVariant::primary ? ColorRole::brandPrimary : ColorRole::brandSecondary;
}

FontRole sliderReadoutRole(ThemedSliderTheme::Size size) {
    switch (size) {
    case ControlSize::small:
        return FontRole::caption2;
    case ControlSize::medium:
        return FontRole::caption;
    case ControlSize::large:
        return FontRole::body;
    }
    // Reached only by a value outside the enum; it gets the medium size's font.
    return FontRole::caption;
}

// With no step, the test on model.step fails before the value is read, so a continuous slider
// shows two decimals.
QString sliderReadout(const ThemedSliderModel& model) {
    const bool whole = model.step && *model.step >= 1;
    return QString::fromStdString(Coding::printfText(whole ? "%.0f" : "%.2f", model.value));
}

// The highest position, not the number of stops: a count of 5 gives the six positions 0 to 5. A
// missing, zero or negative step, or an empty range, falls back to the continuous scale.
int sliderPositionCount(const ThemedSliderModel& model) {
    const double span = model.range.upper - model.range.lower;
    if (model.step && *model.step > 0 && span > 0) {
        // The quotient is capped before rounding so that a tiny step cannot overflow the int, and
        // the floor of 1 leaves the slider two ends when the step is far larger than the range. A
        // range of 0 to 10 with step 4 gives 2.5, rounded to 3, for the stops 0, 4, 8 and 10.
        return std::max(1, static_cast<int>(std::lround(std::min(span / *model.step, 1.0e6))));
    }
    return continuousSliderPositions;
}

// Finds the position nearest to a value. With range 0 to 10 and step 2 the count is 5, so a value
// of 5 gives 0.5 * 5 = 2.5, which rounds to position 3, the stop for 6. Only the handle is
// rounded; the model keeps its 5.
int sliderPosition(const ThemedSliderModel& model, double value) {
    const double span = model.range.upper - model.range.lower;
    // Written as a negation so that a NaN span also ends here, together with empty and reversed
    // ranges, before the division below.
    if (!(span > 0)) {
        return 0;
    }
    const int count = sliderPositionCount(model);
    // A model value outside the range puts the handle at the nearer end.
    const double fraction = std::clamp((value - model.range.lower) / span, 0.0, 1.0);
    return static_cast<int>(std::lround(fraction * count));
}

// Multiplies by the step itself instead of dividing the span, so the stops stay whole steps from
// the lower bound even when the range is not a whole number of steps.
double sliderPositionValue(const ThemedSliderModel& model, int position) {
    const double span = model.range.upper - model.range.lower;
    const int count = sliderPositionCount(model);
    if (model.step && *model.step > 0 && span > 0) {
        // The last stop can overshoot: with range 0 to 10 and step 4, position 3 gives 12 and is
        // cut to 10.
        return std::min(model.range.upper, model.range.lower + position * *model.step);
    }
    // Position 250 of 1000 in a range of 0 to 1 gives 0.25. An empty range gives its lower bound,
    // since the span adds nothing.
    return model.range.lower + span * position / count;
}

ThemedSliderViewModel::ThemedSliderViewModel(ThemedSliderModel model, OnValueChange onValueChange,
                                             OnEditingChanged onEditingChanged, QObject* parent)
    : ThemedViewModel(parent), m_model(std::move(model)), m_onValueChange(std::move(onValueChange)),
      m_onEditingChanged(std::move(onEditingChanged)) {}

ThemedSliderViewModel::ThemedSliderViewModel(double value, ClosedRange<double> range, OnValueChange onValueChange,
                                             QObject* parent)
    : ThemedSliderViewModel(ThemedSliderModel{value, range}, std::move(onValueChange), {}, parent) {}

ThemedSliderViewModel::ThemedSliderViewModel(double value, ClosedRange<double> range, QString label,
                                             OnValueChange onValueChange, QObject* parent)
    : ThemedSliderViewModel(ThemedSliderModel::labelled(value, range, std::move(label)), std::move(onValueChange), {},
                            parent) {}

// A std::function cannot be compared with another, so the callback is replaced through
// changeInPlace and not through the comparing assign that setModel uses.
void ThemedSliderViewModel::setOnValueChange(OnValueChange callback) {
    changeInPlace([&] { m_onValueChange = std::move(callback); });
}

void ThemedSliderViewModel::setOnEditingChanged(OnEditingChanged callback) {
    changeInPlace([&] { m_onEditingChanged = std::move(callback); });
}

// Neither clamps the value nor looks at isDisabled; a disabled model is held still by the disabled
// QSlider. The model is written first, so a callback that reads it sees the new value.
void ThemedSliderViewModel::updateValue(double value) {
    changeInPlace([&] { m_model.value = value; });
    if (m_onValueChange) {
        m_onValueChange(value);
    }
}

// Stores nothing, so the views are not notified.
void ThemedSliderViewModel::editingChanged(bool isEditing) {
    if (m_onEditingChanged) {
        m_onEditingChanged(isEditing);
    }
}

// Does not take ownership of the view model. m_viewModel is a QPointer and turns null if the view
// model is destroyed first, which is why the handlers and refresh test it.
ThemedSlider::ThemedSlider(ThemedSliderViewModel* viewModel, ThemedSliderTheme sliderTheme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_sliderTheme(sliderTheme), m_label(new QLabel(this)),
      m_slider(new QSlider(Qt::Horizontal, this)), m_readout(new QLabel(this)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    m_label->setObjectName(QStringLiteral("slider-label"));
    m_label->setTextFormat(Qt::PlainText);
    m_slider->setObjectName(QStringLiteral("slider"));
    m_readout->setObjectName(QStringLiteral("slider-readout"));
    stack->addWidget(m_label);
    stack->addWidget(m_slider);
    stack->addWidget(m_readout);
    // Runs for each position during a drag, and also for keys and the wheel. It skips the changes
    // that refresh makes itself, which would otherwise write the rounded position back over the
    // model's exact value.
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        if (!m_syncing && m_viewModel) {
            m_viewModel->updateValue(sliderPositionValue(m_viewModel->model(), position));
        }
    });
    // The view reports a drag's start and end itself.
    connect(m_slider, &QSlider::sliderPressed, this, [this] {
        if (m_viewModel) {
            m_viewModel->editingChanged(true);
        }
    });
    // Key and wheel changes do not send the pressed and released signals, so they reach
    // updateValue without an editingChanged pair around them.
    connect(m_slider, &QSlider::sliderReleased, this, [this] {
        if (m_viewModel) {
            m_viewModel->editingChanged(false);
        }
    });
    connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    // The changed signal covers only later changes, so the first state is drawn here.
    refresh();
}

// The view model is created without a parent, because this widget is not yet built at that point,
// and is adopted in the body so that it is deleted with the widget. The binding's write function
// becomes the value callback.
ThemedSlider::ThemedSlider(ThemedSliderModel model, ThemedBinding<double> value, ThemedSliderTheme sliderTheme,
                           QWidget* parent)
    : ThemedSlider(new ThemedSliderViewModel(std::move(model), value.write), sliderTheme, parent) {
    m_viewModel->setParent(this);
}

ThemedSlider::ThemedSlider(ThemedBinding<double> value, ClosedRange<double> range, ThemedSliderTheme sliderTheme,
                           QWidget* parent)
    : ThemedSlider(ThemedSliderModel{value.value, range}, value, sliderTheme, parent) {}

ThemedSlider::ThemedSlider(QString label, ThemedBinding<double> value, ClosedRange<double> range,
                           ThemedSliderTheme sliderTheme, QWidget* parent)
    : ThemedSlider(ThemedSliderModel::labelled(value.value, range, std::move(label)), value, sliderTheme, parent) {}

ThemedSlider::ThemedSlider(ThemedBinding<double> value, ClosedRange<double> range, double step,
                           ThemedSliderTheme sliderTheme, QWidget* parent)
    : ThemedSlider(ThemedSliderModel::stepped(value.value, range, step), value, sliderTheme, parent) {}

// Fonts and palettes are set on the child widgets as fixed values, so a new theme shows only after
// refresh sets them again.
void ThemedSlider::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

void ThemedSlider::refresh() {
    if (!m_viewModel) {
        return;
    }
    const ThemedSliderModel& model = m_viewModel->model();
    // An empty label that is present still keeps its row; only an absent one is hidden.
    m_label->setVisible(model.label.has_value());
    m_label->setText(model.label.value_or(QString()));
    m_label->setFont(sizeFont(m_sliderTheme.size, theme()));
    QPalette labelPalette = m_label->palette();
    labelPalette.setColor(QPalette::WindowText, theme().color(ColorRole::primaryText));
    m_label->setPalette(labelPalette);

    m_readout->setVisible(m_sliderTheme.showValue);
    m_readout->setText(sliderReadout(model));
    m_readout->setFont(theme().font(sliderReadoutRole(m_sliderTheme.size)));
    QPalette readoutPalette = m_readout->palette();
    readoutPalette.setColor(QPalette::WindowText, theme().color(ColorRole::secondaryText));
    m_readout->setPalette(readoutPalette);

    // Re-positioning the slider from the model is not a value the slider
    // reports.
    m_syncing = true;
    // Must come before setValue, which limits the value to the current range. It can itself move
    // the value and send valueChanged, so it belongs inside the m_syncing section as well.
    m_slider->setRange(0, sliderPositionCount(model));
    m_slider->setSingleStep(1);
    // A tenth of the scale: 100 for a continuous slider. A count of 5 divides to 0, which the
    // floor raises to 1 so that paging still moves.
    m_slider->setPageStep(std::max(1, sliderPositionCount(model) / 10));
    m_slider->setValue(sliderPosition(model, model.value));
    m_syncing = false;
    QPalette tint = m_slider->palette();
    tint.setColor(QPalette::Highlight, theme().color(sliderTintRole(m_sliderTheme.variant)));
    m_slider->setPalette(tint);
    m_slider->setEnabled(!model.isDisabled);
    m_slider->setAccessibleName(model.label.value_or(QString()));
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedSlider.cpp"
