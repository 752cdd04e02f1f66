/*
 * Draws a busy wheel with an optional label beside, above or below it. The view model holds the
 * state and its change signal drives the widget, which then updates its loop, its size and its
 * pixels. Both sizeHint and paintEvent pass the resolved theme, the indicator theme and the model
 * through themedActivityIndicatorLook, so measuring and drawing use the same sizes, fonts and gap.
 * The loop's value is the only animated input: it becomes the turn that picks the brightest spoke.
 */
#include "PeloxComponents/Kit/Themed/Indicators/ThemedActivityIndicator.h"

#include "PeloxComponents/Kit/Base/KitMotion.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

namespace {

constexpr double activityWheelSide = 20;

} // namespace

// These presets fill the struct by position (label, isAnimating, position), so the values must
// follow the order of the fields in the header.
ThemedActivityIndicatorModel ThemedActivityIndicatorModel::default_() { return {std::nullopt, true, LabelPosition::trailing}; }
ThemedActivityIndicatorModel ThemedActivityIndicatorModel::loading() {
    return {QStringLiteral("Loading..."), true, LabelPosition::trailing};
}
ThemedActivityIndicatorModel ThemedActivityIndicatorModel::processing() {
    return {QStringLiteral("Processing..."), true, LabelPosition::trailing};
}

// Each accessor builds its preset on the first call and returns a reference to that same static
// afterwards. The widget takes its theme by value, so it holds a copy and not this reference.
#define PELOX_ACTIVITY_PRESET(name, variant, size, spacing)                                                             \
    const ThemedActivityIndicatorTheme& ThemedActivityIndicatorTheme::name() {                                         \
        static const ThemedActivityIndicatorTheme value{Variant::variant, Size::size, spacing};                         \
        return value;                                                                                                   \
    }
// Most presets leave the spacing open, so the gap is resolved from the current theme when the look
// is computed. Only spacious fixes it, at 16.
PELOX_ACTIVITY_PRESET(default_, primary, medium, std::nullopt)
PELOX_ACTIVITY_PRESET(primary, primary, medium, std::nullopt)
PELOX_ACTIVITY_PRESET(secondary, secondary, medium, std::nullopt)
PELOX_ACTIVITY_PRESET(accent, accent, medium, std::nullopt)
PELOX_ACTIVITY_PRESET(subtle, subtle, medium, std::nullopt)
PELOX_ACTIVITY_PRESET(small, primary, small, std::nullopt)
PELOX_ACTIVITY_PRESET(large, primary, large, std::nullopt)
PELOX_ACTIVITY_PRESET(subtleSmall, subtle, small, std::nullopt)
PELOX_ACTIVITY_PRESET(largePrimary, primary, large, std::nullopt)
PELOX_ACTIVITY_PRESET(spacious, primary, medium, 16.0)
#undef PELOX_ACTIVITY_PRESET

ThemedActivityIndicatorLook themedActivityIndicatorLook(const ResolvedTheme& theme,
                                                        const ThemedActivityIndicatorTheme& indicatorTheme,
                                                        const ThemedActivityIndicatorModel& model) {
    using Variant = ThemedActivityIndicatorTheme::Variant;
    using Size = ThemedActivityIndicatorTheme::Size;
    using Position = ThemedActivityIndicatorModel::LabelPosition;
    ThemedActivityIndicatorLook look;
    look.visible = model.isAnimating;
    // There is no default case: a variant added to the enum without a case here would leave the
    // tint an invalid QColor.
    switch (indicatorTheme.variant) {
    case Variant::primary:
        look.tint = theme.color(ColorRole::brandPrimary);
        break;
    case Variant::secondary:
        look.tint = theme.color(ColorRole::brandSecondary);
        break;
    case Variant::accent:
        look.tint = theme.color(ColorRole::brandPrimary);
        // Multiplying keeps any translucency the theme colour already has: an opaque brand colour
        // ends at 0.8, one at 0.5 ends at 0.4.
        look.tint.setAlphaF(look.tint.alphaF() * 0.8f);
        break;
    case Variant::subtle:
        look.tint = theme.color(ColorRole::secondaryText);
        break;
    }
    switch (indicatorTheme.size) {
    case Size::small:
        look.scale = 0.75;
        look.labelFont = theme.font(FontRole::caption);
        break;
    case Size::medium:
        look.scale = 1.0;
        look.labelFont = theme.font(FontRole::body);
        break;
    case Size::large:
        look.scale = 1.5;
        look.labelFont = theme.font(FontRole::headline);
        break;
    }
    // Gives a wheel of 15, 20 or 30 for small, medium and large.
    look.side = activityWheelSide * look.scale;
    look.label = model.label;
    look.labelColor = theme.color(ColorRole::secondaryText);
    // The test is for presence, not for a value above zero, so an explicit spacing of 0 is kept
    // and puts the label right against the wheel.
    look.gap = indicatorTheme.labelSpacing ? *indicatorTheme.labelSpacing : spacingStepValue(SpacingStep::medium, theme);
    look.horizontal = model.position == Position::leading || model.position == Position::trailing;
    // Layout code needs just two flags: the axis, and which item comes first on it. The default
    // position, trailing, gives horizontal without indicatorFirst, so the label is on the left and
    // the wheel on the right.
    look.indicatorFirst = model.position == Position::leading || model.position == Position::top;
    return look;
}

// The turn must be zero or more, since a negative one would make the ages below negative. Painter
// state is saved and restored, so the caller's transform, pen and hints survive.
void paintActivityWheel(QPainter& painter, const QRectF& frame, const QColor& tint, double turn) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(frame.center());
    const double radius = std::min(frame.width(), frame.height()) / 2;
    // The turn moves in twelve jumps instead of smoothly: 0.5 gives spoke 6, and a full 1.0 gives
    // 12, which the remainder brings back to 0.
    const int lead = static_cast<int>(std::floor(turn * 12)) % 12;
    for (int spoke = 0; spoke < 12; ++spoke) {
        // Counts how many steps ago the lead was at this spoke. Adding 12 keeps the remainder from
        // going negative: lead 2 and spoke 5 give (2 - 5 + 12) % 12 = 9.
        const int age = (lead - spoke + 12) % 12;
        QColor ink = tint;
        // Dividing by 14 instead of 12 keeps the oldest spoke visible: age 11 still has about 0.21
        // of the tint's alpha.
        ink.setAlphaF(static_cast<float>(tint.alphaF() * (1.0 - age / 14.0)));
        // The pen scales with the wheel, 2 wide at radius 10, but does not go below 1, so spokes
        // of a tiny wheel do not vanish.
        QPen pen(ink, std::max(1.0, radius * 0.2), Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        painter.save();
        painter.rotate(spoke * 30.0);
        // Negative y points up, so spoke 0 is at twelve o'clock and the others follow clockwise.
        // At radius 10 the line runs from 4.5 to 9 out from the centre.
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.9));
        painter.restore();
    }
    painter.restore();
}

// The factories return a plain new object: with a null parent the caller has to delete it or give
// it an owner.
ThemedActivityIndicatorViewModel* ThemedActivityIndicatorViewModel::default_(QObject* parent) {
    return new ThemedActivityIndicatorViewModel(ThemedActivityIndicatorModel::default_(), parent);
}
ThemedActivityIndicatorViewModel* ThemedActivityIndicatorViewModel::loading(QObject* parent) {
    return new ThemedActivityIndicatorViewModel(ThemedActivityIndicatorModel::loading(), parent);
}
ThemedActivityIndicatorViewModel* ThemedActivityIndicatorViewModel::processing(QObject* parent) {
    return new ThemedActivityIndicatorViewModel(ThemedActivityIndicatorModel::processing(), parent);
}

ThemedActivityIndicatorViewModel* ThemedActivityIndicatorViewModel::withLabel(
    QString label, ThemedActivityIndicatorModel::LabelPosition position, QObject* parent) {
    return new ThemedActivityIndicatorViewModel({std::move(label), true, position}, parent);
}

void ThemedActivityIndicatorViewModel::startAnimating() {
    changeInPlace([&] { m_model.isAnimating = true; });
}
void ThemedActivityIndicatorViewModel::stopAnimating() {
    changeInPlace([&] { m_model.isAnimating = false; });
}
void ThemedActivityIndicatorViewModel::toggleAnimation() {
    changeInPlace([&] { m_model.isAnimating = !m_model.isAnimating; });
}
void ThemedActivityIndicatorViewModel::updateLabel(std::optional<QString> label) {
    changeInPlace([&] { m_model.label = std::move(label); });
}
void ThemedActivityIndicatorViewModel::updatePosition(ThemedActivityIndicatorModel::LabelPosition position) {
    changeInPlace([&] { m_model.position = position; });
}

// The view model must not be null, because it is read during construction. It stays owned by the
// caller; the widget keeps only a QPointer, which turns null if the view model is destroyed first.
ThemedActivityIndicator::ThemedActivityIndicator(ThemedActivityIndicatorViewModel* viewModel,
                                                 ThemedActivityIndicatorTheme indicatorTheme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_indicatorTheme(indicatorTheme),
      m_loop(new KitLoop(this, LoopSpec{0, 1, 1000})) {
    setObjectName(QStringLiteral("themed.activityIndicator"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The signal reports later changes only, so the starting state is applied by hand.
    m_loop->setWanted(viewModel->model().isAnimating);
    connect(viewModel, &ThemedViewModel::changed, this, [this] {
        m_loop->setWanted(m_viewModel->model().isAnimating);
        // Stopping collapses the size hint to nothing and a new label changes it, so the layout
        // has to ask again as well as repaint.
        updateGeometry();
        update();
    });
}

ThemedActivityIndicator::ThemedActivityIndicator(ThemedActivityIndicatorModel model,
                                                 ThemedActivityIndicatorTheme indicatorTheme, QWidget* parent)
    : ThemedActivityIndicator(new ThemedActivityIndicatorViewModel(std::move(model)), indicatorTheme, parent) {
    // The view model was created without a parent. Adopting it here, after the delegated
    // constructor has run, lets it be deleted together with the widget.
    m_viewModel->setParent(this);
}

namespace {

QSizeF activityLabelSize(const ThemedActivityIndicatorLook& look) {
    if (!look.label) {
        return {};
    }
    const QFontMetricsF metrics(look.labelFont);
    return {metrics.horizontalAdvance(*look.label), metrics.height()};
}

} // namespace

QSize ThemedActivityIndicator::sizeHint() const {
    if (!m_viewModel) {
        // An invalid QSize states no preference, unlike the 0 by 0 below, which asks the layout
        // for no room at all.
        return {};
    }
    const ThemedActivityIndicatorLook look = themedActivityIndicatorLook(theme(), m_indicatorTheme, m_viewModel->model());
    if (!look.visible) {
        return {0, 0};
    }
    const QSizeF label = activityLabelSize(look);
    const double gap = look.label ? look.gap : 0;
    if (look.horizontal) {
        // The extra 1 makes up for toSize rounding to the nearest integer, which could cut a
        // fraction off the content. With side 20, gap 16 and a label 70 by 17 the hint is 107 by
        // 21.
        return QSizeF(look.side + gap + label.width() + 1, std::max(look.side, label.height()) + 1).toSize();
    }
    return QSizeF(std::max(look.side, label.width()) + 1, look.side + gap + label.height() + 1).toSize();
}

void ThemedActivityIndicator::paintEvent(QPaintEvent*) {
    if (!m_viewModel) {
        return;
    }
    const ThemedActivityIndicatorLook look = themedActivityIndicatorLook(theme(), m_indicatorTheme, m_viewModel->model());
    if (!look.visible) {
        return;
    }
    const QSizeF label = activityLabelSize(look);
    const double gap = look.label ? look.gap : 0;
    QRectF wheel;
    QRectF text;
    if (look.horizontal) {
        const double total = look.side + gap + label.width();
        const double left = (width() - total) / 2;
        // This is the extent of whichever item comes first; the other starts at left + first +
        // gap. In a width of 107 with a 70 wide label, gap 16 and the wheel last, left is 0.5, the
        // text starts there and the wheel at 86.5.
        const double first = look.indicatorFirst ? look.side : label.width();
        wheel = QRectF(look.indicatorFirst ? left : left + first + gap, (height() - look.side) / 2, look.side, look.side);
        text = QRectF(look.indicatorFirst ? left + first + gap : left, (height() - label.height()) / 2, label.width() + 1,
                      label.height());
    } else {
        const double total = look.side + gap + label.height();
        const double top = (height() - total) / 2;
        // The vertical case is the same arithmetic with the axes swapped, each item being centred
        // on its own width.
        const double first = look.indicatorFirst ? look.side : label.height();
        wheel = QRectF((width() - look.side) / 2, look.indicatorFirst ? top : top + first + gap, look.side, look.side);
        text = QRectF((width() - label.width()) / 2, look.indicatorFirst ? top + first + gap : top, label.width() + 1,
                      label.height());
    }
    QPainter painter(this);
    paintActivityWheel(painter, wheel, look.tint, m_loop->value());
    if (look.label) {
        painter.setFont(look.labelFont);
        painter.setPen(look.labelColor);
        painter.drawText(text, Qt::AlignCenter, *look.label);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedActivityIndicator.cpp"
