// The themed gauge: a value within a range, drawn as a small ring or as a
// capacity bar lying flat or standing upright, with an optional title row
// (label, and the value with one decimal) and an optional row with the two
// ends of the range. Its colour comes from the first colour band that holds
// the current value, else from the component theme's variant; the size picks
// the fonts, the ring's scale and the upright bar's length.
//
// The value is stored unclamped; only `normalizedValue` and `percentage`
// limit it, and the drawing uses `normalizedValue`, so a value outside the
// range, a minimum above the maximum or an end that is not a finite number
// draws an empty or full gauge and never fails.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace PeloxComponents::Kit {

struct ThemedGaugeModel {
    enum class ColorVariant { success, warning, error, primary, secondary };

    struct GaugeRange {
        double lowerBound = 0;
        double upperBound = 0;
        ColorVariant color = ColorVariant::primary;

        // Both ends inclusive; NaN is held by no band.
        bool holds(double value) const { return lowerBound <= value && value <= upperBound; }
        bool operator==(const GaugeRange&) const = default;
    };

    double currentValue = 0;
    double minValue = 0;
    double maxValue = 100;
    std::optional<QString> label;
    bool showValue = true;
    std::vector<GaugeRange> ranges;

    // 0 to 1: 0 when the range is empty or reversed (or not finite), else
    // the value limited to the range, as a share of it.
    double normalizedValue() const;
    // normalizedValue × 100, truncated toward zero.
    int percentage() const;
    // The first band, in order, that holds the raw value.
    std::optional<GaugeRange> currentRange() const;

    static ThemedGaugeModel percent(double value);
    static ThemedGaugeModel withColorRanges(double value);
    static ThemedGaugeModel temperature(double value);
    bool operator==(const ThemedGaugeModel&) const = default;
};

struct ThemedGaugeTheme {
    enum class Variant : unsigned char { primary, secondary, accent, success, warning, error };
    enum class Size : unsigned char { small, medium, large };
    enum class Style : unsigned char { circular, linearHorizontal, linearVertical };

    Variant variant = Variant::primary;
    Size size = Size::medium;
    Style style = Style::circular;
    bool showMinMax = false;

    static ThemedGaugeTheme default_();
    static ThemedGaugeTheme primary();
    static ThemedGaugeTheme secondary();
    static ThemedGaugeTheme accent();
    static ThemedGaugeTheme success();
    static ThemedGaugeTheme warning();
    static ThemedGaugeTheme error();
    static ThemedGaugeTheme small();
    static ThemedGaugeTheme large();
    static ThemedGaugeTheme circular();
    static ThemedGaugeTheme linearHorizontal();
    static ThemedGaugeTheme linearVertical();
    static ThemedGaugeTheme withMinMax();
    static ThemedGaugeTheme largeCircular();
    static ThemedGaugeTheme successWithMinMax();
    bool operator==(const ThemedGaugeTheme&) const = default;
};

class ThemedGaugeViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedGaugeViewModel(ThemedGaugeModel model, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    static ThemedGaugeViewModel* percent(double value, QObject* parent = nullptr);
    static ThemedGaugeViewModel* withColorRanges(double value, QObject* parent = nullptr);
    static ThemedGaugeViewModel* temperature(double value, QObject* parent = nullptr);

    const ThemedGaugeModel& model() const { return m_model; }
    void setModel(ThemedGaugeModel model) { assign(m_model, std::move(model)); }

    // Each changes its field in place and signals once per field it sets,
    // also when the value stays the same.
    void updateValue(double value);
    // The minimum, then the maximum; their order is not checked.
    void updateRange(double minValue, double maxValue);
    // Up by `amount`, no further than the maximum (a negative amount moves
    // down, unbounded).
    void increment(double amount);
    // Down by `amount`, no further than the minimum.
    void decrement(double amount);
    void reset();
    void setToMaximum();

private:
    ThemedGaugeModel m_model;
};

// What a gauge shows, resolved against one theme.
struct ThemedGaugeLook {
    bool showsTitleRow = false;
    QString title;
    // The value text of the title row, "%.1f" in the C locale; absent when the
    // row shows no value.
    std::optional<QString> valueText;
    bool showsEndRow = false;
    QString minText;
    QString maxText;
    QColor gaugeColor;
    QColor titleColor;
    QColor secondaryColor;
    QFont titleFont;
    QFont valueFont;
    QFont endFont;
    ThemedGaugeTheme::Style style = ThemedGaugeTheme::Style::circular;
    double ringScale = 1;
    double barLength = 150;
    // Where the value sits on the drawn gauge, 0 to 1.
    double fill = 0;
    double spacing = 0;
};

QColor themedGaugeVariantColor(ThemedGaugeTheme::Variant variant, const ResolvedTheme& theme);
QColor themedGaugeBandColor(ThemedGaugeModel::ColorVariant color, const ResolvedTheme& theme);
ThemedGaugeLook themedGaugeLook(const ThemedGaugeModel& model, const ThemedGaugeTheme& gaugeTheme,
                                const ResolvedTheme& theme);

class ThemedGauge final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedGauge(ThemedGaugeViewModel* viewModel, ThemedGaugeTheme gaugeTheme = ThemedGaugeTheme::default_(),
                QWidget* parent = nullptr);
    // A gauge over a new view model of its own: the value within [minimum,
    // maximum], the value shown, the given bands.
    ThemedGauge(double value, double minimum, double maximum, std::optional<QString> label,
                std::vector<ThemedGaugeModel::GaugeRange> ranges = {},
                ThemedGaugeTheme gaugeTheme = ThemedGaugeTheme::default_(), QWidget* parent = nullptr);

    ThemedGaugeViewModel* viewModel() const { return m_viewModel; }
    const ThemedGaugeTheme& gaugeTheme() const { return m_gaugeTheme; }
    ThemedGaugeLook look() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<ThemedGaugeViewModel> m_viewModel;
    ThemedGaugeTheme m_gaugeTheme;
};

} // namespace PeloxComponents::Kit
