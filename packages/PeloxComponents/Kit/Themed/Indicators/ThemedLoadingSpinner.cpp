/*
 * Paints a busy figure (dots, an open circle or bars) with an optional caption below. A change in
 * the view model reaches the widget as a signal; restart then keeps, replaces or drops the loop,
 * and layout and repaint follow. While painting, the loop's value from 0 to 1 is the phase, from
 * which free functions work out rotation, opacity and bar height without state of their own. The
 * fixed dimensions per size step are shared by sizeHint and the painting code, so both must use
 * the same step.
 */
#include "PeloxComponents/Kit/Themed/Indicators/ThemedLoadingSpinner.h"

#include "PeloxComponents/Kit/Base/KitMotion.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace PeloxComponents::Kit {

namespace {

// Length of one turn at speed 1. The fast preset (1.5) therefore takes 0.8 seconds and the slow
// one (0.6) takes 2.
constexpr double spinnerTurnSeconds = 1.2;

// The finite check turns away NaN and infinity, so the division in animationDuration gets a usable
// divisor.
bool spinnerSpeedMoves(double speed) { return std::isfinite(speed) && speed > 0; }

QColor spinnerWithOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

} // namespace

double ThemedLoadingSpinnerModel::animationDuration() const {
    return spinnerSpeedMoves(animationSpeed) ? spinnerTurnSeconds / animationSpeed : 0;
}

// With 8 dots at speed 1 this is 1.2 / 8 = 0.15 seconds. The guard avoids dividing by zero and
// also covers negative counts.
double ThemedLoadingSpinnerModel::dotDelay() const {
    return numberOfDots > 0 ? animationDuration() / numberOfDots : 0;
}

ThemedLoadingSpinnerModel ThemedLoadingSpinnerModel::default_() { return {true, std::nullopt, 1.0, 8}; }
ThemedLoadingSpinnerModel ThemedLoadingSpinnerModel::withLabel(QString label) { return {true, std::move(label), 1.0, 8}; }
ThemedLoadingSpinnerModel ThemedLoadingSpinnerModel::fast() { return {true, std::nullopt, 1.5, 8}; }
ThemedLoadingSpinnerModel ThemedLoadingSpinnerModel::slow() { return {true, std::nullopt, 0.6, 8}; }
ThemedLoadingSpinnerModel ThemedLoadingSpinnerModel::loading() { return {true, QStringLiteral("Loading..."), 1.0, 8}; }
// The parameters are dots then speed, while the struct takes speed then dots. Nothing is checked
// here; out-of-range values are dealt with where they are used.
ThemedLoadingSpinnerModel ThemedLoadingSpinnerModel::custom(int numberOfDots, double animationSpeed) {
    return {true, std::nullopt, animationSpeed, numberOfDots};
}

// The same scheme as the model presets would not do here: these return references to statics built
// on first use, which live until the program ends.
#define PELOX_SPINNER_PRESET(name, variant, size, style)                                                                \
    const ThemedLoadingSpinnerTheme& ThemedLoadingSpinnerTheme::name() {                                               \
        static const ThemedLoadingSpinnerTheme value{Variant::variant, Size::size, Style::style};                       \
        return value;                                                                                                   \
    }
PELOX_SPINNER_PRESET(default_, primary, medium, dots)
PELOX_SPINNER_PRESET(primary, primary, medium, dots)
PELOX_SPINNER_PRESET(secondary, secondary, medium, dots)
PELOX_SPINNER_PRESET(accent, accent, medium, dots)
PELOX_SPINNER_PRESET(gradient, gradient, medium, dots)
PELOX_SPINNER_PRESET(rainbow, rainbow, medium, dots)
PELOX_SPINNER_PRESET(small, primary, small, dots)
PELOX_SPINNER_PRESET(large, primary, large, dots)
PELOX_SPINNER_PRESET(extraLarge, primary, extraLarge, dots)
PELOX_SPINNER_PRESET(dots, primary, medium, dots)
PELOX_SPINNER_PRESET(circle, primary, medium, circle)
PELOX_SPINNER_PRESET(bars, primary, medium, bars)
PELOX_SPINNER_PRESET(rainbowDots, rainbow, medium, dots)
PELOX_SPINNER_PRESET(gradientCircle, gradient, medium, circle)
PELOX_SPINNER_PRESET(largeBars, primary, large, bars)
#undef PELOX_SPINNER_PRESET

SpinnerDimensions spinnerDimensions(ThemedLoadingSpinnerTheme::Size size) {
    using Size = ThemedLoadingSpinnerTheme::Size;
    // Medium leaves the switch for the last return, which also serves as the fallback for a value
    // outside the enum. Values are in the field order of SpinnerDimensions. In every row the
    // corner radius is half the bar width, which gives round bar ends, and the bars and the ring
    // of dots fit inside the frame.
    switch (size) {
    case Size::small:
        return {24, 3, 2, 3, 16, 1.5, 2, FontRole::caption};
    case Size::medium:
        break;
    case Size::large:
        return {60, 7, 4, 5, 32, 2.5, 4, FontRole::headline};
    case Size::extraLarge:
        return {80, 9, 5, 6, 40, 3, 5, FontRole::title3};
    }
    return {40, 5, 3, 4, 24, 2, 3, FontRole::body};
}

QColor spinnerElementColor(ThemedLoadingSpinnerTheme::Variant variant, int index, int count, const ResolvedTheme& theme) {
    using Variant = ThemedLoadingSpinnerTheme::Variant;
    // The ramp's step; without dots it stays at the first step.
    const double step = count > 0 ? static_cast<double>(index) / count : 0;
    // The gradient and rainbow variants ignore the theme and use fixed hues and saturation.
    switch (variant) {
    case Variant::primary:
        return theme.color(ColorRole::brandPrimary);
    case Variant::secondary:
        return theme.color(ColorRole::brandSecondary);
    case Variant::accent:
        return spinnerWithOpacity(theme.color(ColorRole::brandPrimary), 0.8);
    case Variant::gradient:
        // Brightness climbs from 0.5: dot 4 of 8 gets 0.75. The clamp matters for bars, whose
        // index can exceed the count: bar 4 with 2 dots has step 2, which would give 1.5, outside
        // what fromHsvF accepts.
        return QColor::fromHsvF(0.6f, 0.8f, static_cast<float>(std::clamp(0.5 + 0.5 * step, 0.0, 1.0)), 1.0f);
    case Variant::rainbow: {
        // Keeps only the fraction so that the hue wraps round: bar 3 with 2 dots has step 1.5 and
        // gets hue 0.5.
        const double hue = step - std::floor(step);
        return QColor::fromHsvF(static_cast<float>(hue), 0.8f, 0.9f, 1.0f);
    }
    }
    return theme.color(ColorRole::brandPrimary);
}

QColor spinnerCircleColor(ThemedLoadingSpinnerTheme::Variant variant, const ResolvedTheme& theme) {
    using Variant = ThemedLoadingSpinnerTheme::Variant;
    // The circle is a single stroke with no index to ramp over, so gradient and rainbow use the
    // primary brand colour. The gradientCircle preset thus draws the same as circle.
    switch (variant) {
    case Variant::secondary:
        return theme.color(ColorRole::brandSecondary);
    case Variant::accent:
        return spinnerWithOpacity(theme.color(ColorRole::brandPrimary), 0.8);
    case Variant::primary:
    case Variant::gradient:
    case Variant::rainbow:
        break;
    }
    return theme.color(ColorRole::brandPrimary);
}

double spinnerDotOpacity(int index, int count, double rotationDegrees) {
    if (count <= 0) {
        return 1;
    }
    double turn = std::fmod(rotationDegrees, 360.0);
    // fmod of NaN or infinity gives NaN, which would spread to the opacity; such a rotation is
    // treated as 0.
    if (!std::isfinite(turn)) {
        turn = 0;
    }
    const double f = turn / 360.0;
    const double share = static_cast<double>(index) / count;
    // At 90 degrees with 8 dots f is 0.25: dot 2 gets 1, dot 4 gets 0.5 and dot 7 is held at 0.3.
    // The distance does not wrap round the ring, so at 0 degrees dot 7 is at 0.3 although it sits
    // next to dot 0.
    return 1 - std::min(2 * std::abs(f - share), 0.7);
}

double spinnerDotRadius(double frame) { return frame / 2.5; }

double spinnerBarScale(int index, double phase) {
    double r = std::fmod(0.2 * index + phase, 1.0);
    if (!std::isfinite(r)) {
        r = 0;
    }
    // The bars are a fifth of a cycle apart, matching a count of five. A value r of 0 gives the
    // lowest scale, 0.3, and 0.5 gives the full 1. The curve repeats after 1, so there is no jump
    // when the phase starts again.
    return std::abs(std::sin(std::numbers::pi * r)) * 0.7 + 0.3;
}

void paintSpinnerFigure(QPainter& painter, const QRectF& frame, const ThemedLoadingSpinnerTheme& spinnerTheme,
                        int numberOfDots, double phase, const ResolvedTheme& theme) {
    using Style = ThemedLoadingSpinnerTheme::Style;
    // Shapes are sized from the table, not from the rectangle passed in, which supplies only the
    // centre.
    const SpinnerDimensions size = spinnerDimensions(spinnerTheme.size);
    const QPointF center = frame.center();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (spinnerTheme.style) {
    case Style::dots: {
        const double rotation = phase * 360.0;
        const int count = std::max(0, numberOfDots);
        painter.translate(center);
        // The ring turns while the opacity peak also moves along the dot indices, so the bright
        // spot advances at twice the rotation. At phase 0.25 with 8 dots, dot 2 is brightest and
        // is drawn at 90 + 90 = 180 degrees, the bottom.
        painter.rotate(rotation);
        for (int index = 0; index < count; ++index) {
            // Saving per dot keeps each rotation relative to the turned ring; without it the
            // angles would add up from dot to dot.
            painter.save();
            painter.rotate(360.0 / count * index);
            // Painter opacity multiplies with the brush's alpha, so a faded accent dot ends at
            // about 0.3 × 0.8 = 0.24 for an opaque theme colour.
            painter.setOpacity(spinnerDotOpacity(index, count, rotation));
            painter.setPen(Qt::NoPen);
            painter.setBrush(spinnerElementColor(spinnerTheme.variant, index, count, theme));
            const double d = size.dotDiameter;
            painter.drawEllipse(QRectF(-d / 2, -spinnerDotRadius(size.frame) - d / 2, d, d));
            painter.restore();
        }
        break;
    }
    case Style::circle: {
        painter.translate(center);
        painter.rotate(phase * 360.0);
        QPen pen(spinnerCircleColor(spinnerTheme.variant, theme), size.circleLineWidth, Qt::SolidLine, Qt::RoundCap,
                 Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A stroke is centred on its path, so half its width is taken off each side to stay within
        // the frame: at medium the ring is 37 across and its outer edge reaches 40.
        const double inset = size.circleLineWidth / 2;
        // Arc angles are in sixteenths of a degree and positive means anticlockwise, hence the
        // minus: -0.7 × 360 × 16 = -4032, which is 252 degrees clockwise.
        const QRectF ring(-size.frame / 2 + inset, -size.frame / 2 + inset, size.frame - 2 * inset,
                          size.frame - 2 * inset);
        // 70 % of the outline, from the trailing point clockwise.
        painter.drawArc(ring, 0, static_cast<int>(-0.7 * 360 * 16));
        break;
    }
    case Style::bars: {
        // There is one gap fewer than there are bars. Medium gives 5 × 4 + 4 × 3 = 32, so the row
        // starts 16 left of the centre.
        const double total = spinnerBarCount * size.barWidth + (spinnerBarCount - 1) * size.barGap;
        double x = center.x() - total / 2;
        // The baseline stays fixed while the bars change height, so they grow upwards. It is set
        // from the full bar height, which centres the row at its tallest.
        const double bottom = center.y() + size.barHeight / 2;
        painter.setPen(Qt::NoPen);
        for (int index = 0; index < spinnerBarCount; ++index) {
            const double height = size.barHeight * spinnerBarScale(index, phase);
            // The divisor is the number of dots, not of bars: with the usual 8, the last bar stops
            // at step 4 / 8 = 0.5 and the row covers just part of the ramp.
            painter.setBrush(spinnerElementColor(spinnerTheme.variant, index, numberOfDots, theme));
            painter.drawRoundedRect(QRectF(x, bottom - height, size.barWidth, height), size.barCornerRadius,
                                    size.barCornerRadius);
            x += size.barWidth + size.barGap;
        }
        break;
    }
    }
    painter.restore();
}

// As with the other factories below, a null parent leaves the new object for the caller to own.
ThemedLoadingSpinnerViewModel* ThemedLoadingSpinnerViewModel::default_(QObject* parent) {
    return new ThemedLoadingSpinnerViewModel(ThemedLoadingSpinnerModel::default_(), parent);
}
ThemedLoadingSpinnerViewModel* ThemedLoadingSpinnerViewModel::loading(QObject* parent) {
    return new ThemedLoadingSpinnerViewModel(ThemedLoadingSpinnerModel::loading(), parent);
}
ThemedLoadingSpinnerViewModel* ThemedLoadingSpinnerViewModel::fast(QObject* parent) {
    return new ThemedLoadingSpinnerViewModel(ThemedLoadingSpinnerModel::fast(), parent);
}
ThemedLoadingSpinnerViewModel* ThemedLoadingSpinnerViewModel::slow(QObject* parent) {
    return new ThemedLoadingSpinnerViewModel(ThemedLoadingSpinnerModel::slow(), parent);
}
ThemedLoadingSpinnerViewModel* ThemedLoadingSpinnerViewModel::withLabel(QString label, QObject* parent) {
    return new ThemedLoadingSpinnerViewModel(ThemedLoadingSpinnerModel::withLabel(std::move(label)), parent);
}
ThemedLoadingSpinnerViewModel* ThemedLoadingSpinnerViewModel::custom(int numberOfDots, double animationSpeed, QObject* parent) {
    return new ThemedLoadingSpinnerViewModel(ThemedLoadingSpinnerModel::custom(numberOfDots, animationSpeed), parent);
}

void ThemedLoadingSpinnerViewModel::startAnimating() {
    changeInPlace([&] { m_model.isAnimating = true; });
}
void ThemedLoadingSpinnerViewModel::stopAnimating() {
    changeInPlace([&] { m_model.isAnimating = false; });
}
void ThemedLoadingSpinnerViewModel::toggleAnimation() {
    changeInPlace([&] { m_model.isAnimating = !m_model.isAnimating; });
}
void ThemedLoadingSpinnerViewModel::updateLabel(std::optional<QString> label) {
    changeInPlace([&] { m_model.label = std::move(label); });
}
// The new speed takes effect through the change signal: restart sees another duration and builds a
// new loop, so the figure begins again from the start.
void ThemedLoadingSpinnerViewModel::updateAnimationSpeed(double speed) {
    changeInPlace([&] { m_model.animationSpeed = speed; });
}
void ThemedLoadingSpinnerViewModel::updateNumberOfDots(int count) {
    changeInPlace([&] { m_model.numberOfDots = count; });
}

ThemedLoadingSpinner::ThemedLoadingSpinner(ThemedLoadingSpinnerViewModel* viewModel, ThemedLoadingSpinnerTheme spinnerTheme,
                                           QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_spinnerTheme(spinnerTheme) {
    setObjectName(QStringLiteral("themed.loadingSpinner"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The loop is settled before the repaint is requested, so the next paint reads its phase from
    // the current one.
    connect(viewModel, &ThemedViewModel::changed, this, [this] {
        restart();
        updateGeometry();
        update();
    });
    restart();
}

ThemedLoadingSpinner::ThemedLoadingSpinner(ThemedLoadingSpinnerModel model, ThemedLoadingSpinnerTheme spinnerTheme,
                                           QWidget* parent)
    : ThemedLoadingSpinner(new ThemedLoadingSpinnerViewModel(std::move(model)), spinnerTheme, parent) {
    // The view model made for this overload has no parent until now; from here on the widget
    // deletes it.
    m_viewModel->setParent(this);
}

// Brings the loop in line with the model and can be called repeatedly. A change of label or dot
// count leaves the duration as it was, so the running loop is kept and its phase does not jump.
void ThemedLoadingSpinner::restart() {
    if (!m_viewModel) {
        return;
    }
    const ThemedLoadingSpinnerModel& model = m_viewModel->model();
    // Capping at an hour before the conversion keeps a tiny speed from overflowing the int: speed
    // 0.0001 would be 12000 seconds and becomes 3600000 ms. A huge speed can round to 0 ms, which
    // counts as no motion.
    const int milliseconds = static_cast<int>(std::lround(std::min(model.animationDuration(), 3600.0) * 1000));
    const bool moves = model.isAnimating && milliseconds > 0;
    // The duration is read when the figure starts, as the loop is made.
    if (m_loop && (!moves || m_loop->property("themedDuration").toInt() != milliseconds)) {
        delete m_loop;
        // Must be cleared at once, since the creation below, isTurning and paintEvent all test
        // this pointer.
        m_loop = nullptr;
    }
    if (moves && !m_loop) {
        m_loop = new KitLoop(this, LoopSpec{0, 1, milliseconds});
        // Records the duration for the comparison above on the next call; both places must use the
        // same property name.
        m_loop->setProperty("themedDuration", milliseconds);
    }
}

// Having a loop is not enough, because it may exist and be at rest.
bool ThemedLoadingSpinner::isTurning() const { return m_loop && m_loop->isRunning(); }

QSize ThemedLoadingSpinner::sizeHint() const {
    // Only isAnimating collapses the widget. A speed of 0 with isAnimating set still takes its
    // full size and shows a still figure.
    if (!m_viewModel || !m_viewModel->model().isAnimating) {
        return {0, 0};
    }
    const SpinnerDimensions size = spinnerDimensions(m_spinnerTheme.size);
    double width = size.frame;
    double height = size.frame;
    if (const auto& label = m_viewModel->model().label) {
        const QFontMetricsF metrics(theme().font(size.captionFont));
        width = std::max(width, metrics.horizontalAdvance(*label));
        height += spacingStepValue(SpacingStep::medium, theme()) + metrics.height();
    }
    // Rounding up and adding 1 leaves slack for fractional text widths: medium without a label
    // asks for 41 by 41, and a caption 70.3 wide asks for a width of 72.
    return QSizeF(std::ceil(width) + 1, std::ceil(height) + 1).toSize();
}

void ThemedLoadingSpinner::paintEvent(QPaintEvent*) {
    if (!m_viewModel || !m_viewModel->model().isAnimating) {
        return;
    }
    const ThemedLoadingSpinnerModel& model = m_viewModel->model();
    const SpinnerDimensions size = spinnerDimensions(m_spinnerTheme.size);
    double blockHeight = size.frame;
    const QFontMetricsF metrics(theme().font(size.captionFont));
    const double gap = spacingStepValue(SpacingStep::medium, theme());
    if (model.label) {
        blockHeight += gap + metrics.height();
    }
    // Figure, gap and caption are centred vertically as one block, so a caption moves the figure
    // up instead of being squeezed in below.
    const double top = (height() - blockHeight) / 2;
    const QRectF figure((width() - size.frame) / 2, top, size.frame, size.frame);
    QPainter painter(this);
    // Without a loop the phase is 0, which draws the figure in its starting pose.
    paintSpinnerFigure(painter, figure, m_spinnerTheme, model.numberOfDots, m_loop ? m_loop->value() : 0, theme());
    if (model.label) {
        painter.setFont(theme().font(size.captionFont));
        painter.setPen(theme().color(ColorRole::secondaryText));
        // The caption's rectangle spans the whole widget, so centring puts it under the middle of
        // the figure even when it is the wider of the two.
        painter.drawText(QRectF(0, figure.bottom() + gap, width(), metrics.height()), Qt::AlignCenter, *model.label);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedLoadingSpinner.cpp"
