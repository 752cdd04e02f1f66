// The kit's own animated busy indicator: a ring of dots that turns and
// fades, an open circle that turns, or a row of five bars that rise and fall,
// with an optional caption below. Colours come from the theme's brand colours
// or a hue ramp; the sizes from a fixed table per size step. The figure turns
// through a KitLoop (only while shown, resting under reduce motion); one turn
// lasts 1.2 / speed seconds.
//
// Values a formula cannot take do not break it: a speed of 0 or less (or not
// a number) gives no motion and a duration of 0, zero or fewer dots draw an
// empty frame, and a hue ramp over no dots stays at its first step.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QPainter;
class QRectF;

namespace PeloxComponents::Kit {

class KitLoop;

struct ThemedLoadingSpinnerModel {
    bool isAnimating = true;
    std::optional<QString> label;
    double animationSpeed = 1.0;
    int numberOfDots = 8;

    // 1.2 / speed seconds; 0 when the speed is not above 0.
    double animationDuration() const;
    // The share of one turn per dot; 0 without dots or motion.
    double dotDelay() const;

    static ThemedLoadingSpinnerModel default_();
    static ThemedLoadingSpinnerModel withLabel(QString label);
    static ThemedLoadingSpinnerModel fast();
    static ThemedLoadingSpinnerModel slow();
    static ThemedLoadingSpinnerModel loading();
    static ThemedLoadingSpinnerModel custom(int numberOfDots, double animationSpeed);
    bool operator==(const ThemedLoadingSpinnerModel&) const = default;
};

struct ThemedLoadingSpinnerTheme {
    enum class Variant { primary, secondary, accent, gradient, rainbow };
    enum class Size { small, medium, large, extraLarge };
    enum class Style { dots, circle, bars };
    Variant variant = Variant::primary;
    Size size = Size::medium;
    Style style = Style::dots;

    static const ThemedLoadingSpinnerTheme& default_();
    static const ThemedLoadingSpinnerTheme& primary();
    static const ThemedLoadingSpinnerTheme& secondary();
    static const ThemedLoadingSpinnerTheme& accent();
    static const ThemedLoadingSpinnerTheme& gradient();
    static const ThemedLoadingSpinnerTheme& rainbow();
    static const ThemedLoadingSpinnerTheme& small();
    static const ThemedLoadingSpinnerTheme& large();
    static const ThemedLoadingSpinnerTheme& extraLarge();
    static const ThemedLoadingSpinnerTheme& dots();
    static const ThemedLoadingSpinnerTheme& circle();
    static const ThemedLoadingSpinnerTheme& bars();
    static const ThemedLoadingSpinnerTheme& rainbowDots();
    static const ThemedLoadingSpinnerTheme& gradientCircle();
    static const ThemedLoadingSpinnerTheme& largeBars();
};

// The fixed dimensions of one size step, in points.
struct SpinnerDimensions {
    double frame;
    double dotDiameter;
    double circleLineWidth;
    double barWidth;
    double barHeight;
    double barCornerRadius;
    double barGap;
    FontRole captionFont;
    bool operator==(const SpinnerDimensions&) const = default;
};

SpinnerDimensions spinnerDimensions(ThemedLoadingSpinnerTheme::Size size);

inline constexpr int spinnerBarCount = 5;

// The colour of dot or bar `index` of `count` (the model's number of dots,
// also the divisor of the hue ramps of every style).
QColor spinnerElementColor(ThemedLoadingSpinnerTheme::Variant variant, int index, int count, const ResolvedTheme& theme);
// The circle figure's stroke.
QColor spinnerCircleColor(ThemedLoadingSpinnerTheme::Variant variant, const ResolvedTheme& theme);
// Dot `index` of `count` at `rotation` degrees: 1 − min(2 × |f − i/n|, 0.7)
// with f the turn's fraction; between 0.3 and 1.
double spinnerDotOpacity(int index, int count, double rotationDegrees);
// The dots sit on a circle of this radius about the frame's centre.
double spinnerDotRadius(double frame);
// The vertical scale of bar `index` at `phase` (0 to 1): |sin(π r)| × 0.7 +
// 0.3 with r the fractional part of 0.2 × index + phase.
double spinnerBarScale(int index, double phase);

class ThemedLoadingSpinnerViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedLoadingSpinnerViewModel(ThemedLoadingSpinnerModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    // New view models over the model presets of the same names.
    static ThemedLoadingSpinnerViewModel* default_(QObject* parent = nullptr);
    static ThemedLoadingSpinnerViewModel* loading(QObject* parent = nullptr);
    static ThemedLoadingSpinnerViewModel* fast(QObject* parent = nullptr);
    static ThemedLoadingSpinnerViewModel* slow(QObject* parent = nullptr);
    static ThemedLoadingSpinnerViewModel* withLabel(QString label, QObject* parent = nullptr);
    static ThemedLoadingSpinnerViewModel* custom(int numberOfDots, double animationSpeed, QObject* parent = nullptr);

    const ThemedLoadingSpinnerModel& model() const { return m_model; }
    void setModel(ThemedLoadingSpinnerModel model) { assign(m_model, std::move(model)); }

    // Each changes one field in place and signals once, every time.
    void startAnimating();
    void stopAnimating();
    void toggleAnimation();
    void updateLabel(std::optional<QString> label);
    void updateAnimationSpeed(double speed);
    void updateNumberOfDots(int count);

private:
    ThemedLoadingSpinnerModel m_model;
};

class ThemedLoadingSpinner final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedLoadingSpinner(ThemedLoadingSpinnerViewModel* viewModel, ThemedLoadingSpinnerTheme spinnerTheme,
                         QWidget* parent = nullptr);
    ThemedLoadingSpinner(ThemedLoadingSpinnerModel model, ThemedLoadingSpinnerTheme spinnerTheme, QWidget* parent = nullptr);

    ThemedLoadingSpinnerViewModel* viewModel() const { return m_viewModel; }
    const ThemedLoadingSpinnerTheme& spinnerTheme() const { return m_spinnerTheme; }
    // Whether the figure is turning now.
    bool isTurning() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restart();

    QPointer<ThemedLoadingSpinnerViewModel> m_viewModel;
    ThemedLoadingSpinnerTheme m_spinnerTheme;
    KitLoop* m_loop = nullptr;
};

// Paints the figure of `spinnerTheme` in `frame` at `phase` (0 to 1 of a
// turn or a bar cycle).
void paintSpinnerFigure(QPainter& painter, const QRectF& frame, const ThemedLoadingSpinnerTheme& spinnerTheme,
                        int numberOfDots, double phase, const ResolvedTheme& theme);

} // namespace PeloxComponents::Kit
