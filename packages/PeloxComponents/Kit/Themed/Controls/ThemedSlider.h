// The themed slider: a value in a closed range, continuous or by steps, with
// an optional label above and an optional readout below. The tint follows
// the variant, the fonts the size. The value lives in the model; only
// updateValue (what a drag calls) reports to onValueChange, and a drag's
// start and end go to onEditingChanged.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Kit/Themed/Controls/ControlSupport.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QSlider;

namespace PeloxComponents::Kit {

struct ThemedSliderModel {
    double value = 0;
    ClosedRange<double> range{0, 1};
    std::optional<double> step;
    std::optional<QString> label;
    bool isDisabled = false;

    static ThemedSliderModel labelled(double value, ClosedRange<double> range, QString label) {
        return {value, range, std::nullopt, std::move(label)};
    }
    static ThemedSliderModel stepped(double value, ClosedRange<double> range, double step) {
        return {value, range, step};
    }
    bool operator==(const ThemedSliderModel&) const = default;
};

struct ThemedSliderTheme {
    enum class Variant { primary, secondary, accent };
    using Size = ControlSize;
    static constexpr std::array allVariants{Variant::primary, Variant::secondary, Variant::accent};
    static constexpr std::array allSizes{Size::small, Size::medium, Size::large};

    Variant variant = Variant::primary;
    Size size = Size::medium;
    bool showValue = false;

    static ThemedSliderTheme defaultTheme();
    static ThemedSliderTheme primary();
    static ThemedSliderTheme secondary();
    static ThemedSliderTheme accent();
    static ThemedSliderTheme small();
    static ThemedSliderTheme large();
    static ThemedSliderTheme withValue();
    static ThemedSliderTheme prominent();
    static ThemedSliderTheme subtle();
};

// brandPrimary for primary, brandSecondary for secondary and accent.
ColorRole sliderTintRole(ThemedSliderTheme::Variant variant);
// caption2, caption, body.
FontRole sliderReadoutRole(ThemedSliderTheme::Size size);
// The readout: no decimals for a step of at least 1, two otherwise; never
// localised ("50", "0.50").
QString sliderReadout(const ThemedSliderModel& model);

// The slider's integer positions for a model: one per step, or a fine
// scale for a continuous slider.
int sliderPositionCount(const ThemedSliderModel& model);
int sliderPosition(const ThemedSliderModel& model, double value);
double sliderPositionValue(const ThemedSliderModel& model, int position);

class ThemedSliderViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    using OnValueChange = std::function<void(double)>;
    using OnEditingChanged = std::function<void(bool)>;

    ThemedSliderViewModel(ThemedSliderModel model, OnValueChange onValueChange, OnEditingChanged onEditingChanged = {},
                          QObject* parent = nullptr);
    ThemedSliderViewModel(double value, ClosedRange<double> range, OnValueChange onValueChange, QObject* parent = nullptr);
    ThemedSliderViewModel(double value, ClosedRange<double> range, QString label, OnValueChange onValueChange,
                          QObject* parent = nullptr);

    const ThemedSliderModel& model() const { return m_model; }
    // From code: moves the slider, calls nothing.
    void setModel(ThemedSliderModel model) { assign(m_model, std::move(model)); }
    void setOnValueChange(OnValueChange callback);
    void setOnEditingChanged(OnEditingChanged callback);

    // What the slider calls for each value: stores it (telling the views even
    // when it is unchanged) and reports it.
    void updateValue(double value);
    void editingChanged(bool isEditing);

private:
    ThemedSliderModel m_model;
    OnValueChange m_onValueChange;
    OnEditingChanged m_onEditingChanged;
};

class ThemedSlider final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedSlider(ThemedSliderViewModel* viewModel, ThemedSliderTheme sliderTheme, QWidget* parent = nullptr);
    ThemedSlider(ThemedBinding<double> value, ClosedRange<double> range, ThemedSliderTheme sliderTheme,
                 QWidget* parent = nullptr);
    ThemedSlider(QString label, ThemedBinding<double> value, ClosedRange<double> range, ThemedSliderTheme sliderTheme,
                 QWidget* parent = nullptr);
    ThemedSlider(ThemedBinding<double> value, ClosedRange<double> range, double step, ThemedSliderTheme sliderTheme,
                 QWidget* parent = nullptr);

    ThemedSliderViewModel* viewModel() const { return m_viewModel; }
    QSlider* slider() const { return m_slider; }
    void themeDidChange() override;

private:
    ThemedSlider(ThemedSliderModel model, ThemedBinding<double> value, ThemedSliderTheme sliderTheme, QWidget* parent);
    void refresh();

    QPointer<ThemedSliderViewModel> m_viewModel;
    ThemedSliderTheme m_sliderTheme;
    QLabel* m_label;
    QSlider* m_slider;
    QLabel* m_readout;
    bool m_syncing = false;
};

} // namespace PeloxComponents::Kit
