/*
 * Turns a progress value into a painted bar or ring. The model keeps value, total and label and
 * does the guarded division; a free function then combines it with the resolved theme and the
 * component theme into a look, a plain description of what to draw. The widget asks for that look
 * afresh both when it reports its size and when it paints, so the two follow the same caption,
 * percentage and form. Changes go through the view model, whose signal makes the widget set its
 * loop again, redo its layout and repaint.
 */
#include "PeloxComponents/Kit/Themed/Indicators/ThemedProgressView.h"

#include "PeloxComponents/Kit/Base/KitMotion.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace PeloxComponents::Kit {

namespace {

// Shared by sizeHint and paintEvent, so a change here moves the reserved space and the drawing
// together.
constexpr double progressBarThickness = 6;
constexpr double progressRingSide = 28;

} // namespace

ThemedProgressViewModel ThemedProgressViewModel::make(std::optional<double> value, double total,
                                                      std::optional<QString> label) {
    // The flag comes from the value's presence alone, so a value that is present but not a number
    // still gives a determinate model.
    const bool indeterminate = !value.has_value();
    return {value, total, std::move(label), indeterminate};
}
ThemedProgressViewModel ThemedProgressViewModel::indeterminate(std::optional<QString> label) {
    return {std::nullopt, 1.0, std::move(label), true};
}
ThemedProgressViewModel ThemedProgressViewModel::determinate(double value, double total, std::optional<QString> label) {
    return {value, total, std::move(label), false};
}
ThemedProgressViewModel ThemedProgressViewModel::progress(double value) { return {value, 1.0, std::nullopt, false}; }

std::optional<double> ThemedProgressViewModel::fractionCompleted() const {
    if (!value) {
        return std::nullopt;
    }
    // Dividing doubles by 0 yields infinity or NaN instead of trapping, so the check can follow
    // the division: 3 / 0 and 0 / 0 both end up absent. The result isn't clamped here; 1.5 of 1
    // stays 1.5.
    const double fraction = *value / total;
    if (!std::isfinite(fraction)) {
        return std::nullopt;
    }
    return fraction;
}

std::optional<qint64> ThemedProgressViewModel::percentage() const {
    if (!value) {
        return std::nullopt;
    }
    const double percent = std::trunc(*value / total * 100);
    // 2^63 is exact as a double; anything at or past it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // The bounds are lopsided because -2^63 fits in a qint64 while 2^63 does not. The test has to
    // precede the cast, since converting a double outside the integer's range is undefined
    // behaviour.
    if (!std::isfinite(percent) || percent >= limit || percent < -limit) {
        return std::nullopt;
    }
    return static_cast<qint64>(percent);
}

// Each preset is a function-local static, built on the first call and shared afterwards, so
// callers may keep the reference. The arguments fill the struct by position and must stay in its
// field order: variant, size, style, showPercentage.
#define PELOX_PROGRESS_PRESET(name, variant, size, style, percentage)                                                   \
    const ThemedProgressViewTheme& ThemedProgressViewTheme::name() {                                                   \
        static const ThemedProgressViewTheme value{Variant::variant, Size::size, Style::style, percentage};             \
        return value;                                                                                                   \
    }
PELOX_PROGRESS_PRESET(default_, primary, medium, linear, false)
PELOX_PROGRESS_PRESET(primary, primary, medium, linear, false)
PELOX_PROGRESS_PRESET(secondary, secondary, medium, linear, false)
PELOX_PROGRESS_PRESET(accent, accent, medium, linear, false)
PELOX_PROGRESS_PRESET(success, success, medium, linear, false)
PELOX_PROGRESS_PRESET(warning, warning, medium, linear, false)
PELOX_PROGRESS_PRESET(error, error, medium, linear, false)
PELOX_PROGRESS_PRESET(small, primary, small, linear, false)
PELOX_PROGRESS_PRESET(large, primary, large, linear, false)
PELOX_PROGRESS_PRESET(circular, primary, medium, circular, false)
PELOX_PROGRESS_PRESET(linear, primary, medium, linear, false)
PELOX_PROGRESS_PRESET(withPercentage, primary, medium, linear, true)
PELOX_PROGRESS_PRESET(largeCircular, primary, large, circular, false)
PELOX_PROGRESS_PRESET(successWithPercentage, success, medium, linear, true)
#undef PELOX_PROGRESS_PRESET

ThemedProgressViewLook themedProgressViewLook(const ResolvedTheme& theme, const ThemedProgressViewTheme& progressTheme,
                                              const ThemedProgressViewModel& model) {
    using Variant = ThemedProgressViewTheme::Variant;
    using Size = ThemedProgressViewTheme::Size;
    ThemedProgressViewLook look;
    // No default branch: a new variant needs its own case here, or the tint stays an invalid
    // QColor.
    switch (progressTheme.variant) {
    case Variant::primary:
        look.tint = theme.color(ColorRole::brandPrimary);
        break;
    case Variant::secondary:
        look.tint = theme.color(ColorRole::brandSecondary);
        break;
    case Variant::accent:
        look.tint = theme.color(ColorRole::brandAccent);
        break;
    case Variant::success:
        look.tint = theme.color(ColorRole::success);
        break;
    case Variant::warning:
        look.tint = theme.color(ColorRole::warning);
        break;
    case Variant::error:
        look.tint = theme.color(ColorRole::error);
        break;
    }
    // The percentage uses a smaller role than the caption at each size, and both fonts are set
    // even when no text will be shown.
    switch (progressTheme.size) {
    case Size::small:
        look.captionFont = theme.font(FontRole::caption);
        look.percentageFont = theme.font(FontRole::caption2);
        break;
    case Size::medium:
        look.captionFont = theme.font(FontRole::body);
        look.percentageFont = theme.font(FontRole::caption);
        break;
    case Size::large:
        look.captionFont = theme.font(FontRole::headline);
        look.percentageFont = theme.font(FontRole::body);
        break;
    }
    look.captionColor = theme.color(ColorRole::primaryText);
    look.percentageColor = theme.color(ColorRole::secondaryText);
    look.track = theme.color(ColorRole::separator);
    look.spacing = spacingStepValue(SpacingStep::small, theme);
    look.circular = progressTheme.style == ThemedProgressViewTheme::Style::circular;
    look.caption = model.label;
    // The percentage shares the caption's row, so without a label there is none. isIndeterminate
    // plays no part: a model that began indeterminate and was later given 0.4 reads "40%" beside a
    // moving bar.
    if (model.label && model.value && progressTheme.showPercentage) {
        if (const std::optional<qint64> percent = model.percentage()) {
            // The fixed "%lld%" pattern: plain digits, never grouped.
            look.percentage = QString::number(*percent) + QLatin1Char('%');
        }
    }
    // The flag is tested before the value, so it wins when both are set. With neither, form keeps
    // its default of none and only a caption can be drawn.
    if (model.isIndeterminate) {
        look.form = ThemedProgressViewLook::Form::indeterminate;
    } else if (model.value) {
        look.form = ThemedProgressViewLook::Form::determinate;
        // Only the drawing is clamped, not the text: 1.5 of 1 fills the bar while the label reads
        // "150%". A total of 0 has no fraction and falls back to 0, an empty bar.
        look.fraction = std::clamp(model.fractionCompleted().value_or(0), 0.0, 1.0);
    }
    return look;
}

ThemedProgressViewViewModel* ThemedProgressViewViewModel::indeterminate(std::optional<QString> label, QObject* parent) {
    return new ThemedProgressViewViewModel(ThemedProgressViewModel::indeterminate(std::move(label)), parent);
}
ThemedProgressViewViewModel* ThemedProgressViewViewModel::determinate(double value, double total,
                                                                      std::optional<QString> label, QObject* parent) {
    return new ThemedProgressViewViewModel(ThemedProgressViewModel::determinate(value, total, std::move(label)), parent);
}
ThemedProgressViewViewModel* ThemedProgressViewViewModel::progress(double value, QObject* parent) {
    return new ThemedProgressViewViewModel(ThemedProgressViewModel::progress(value), parent);
}

void ThemedProgressViewViewModel::updateValue(double value) {
    changeInPlace([&] { m_model.value = value; });
}
void ThemedProgressViewViewModel::updateTotal(double total) {
    changeInPlace([&] { m_model.total = total; });
}
void ThemedProgressViewViewModel::reset() {
    // Stores a value of 0 rather than removing it, so a percentage can still be shown afterwards.
    changeInPlace([&] { m_model.value = 0.0; });
}
void ThemedProgressViewViewModel::complete() {
    // Copies the total as it is now, so a later updateTotal leaves the value behind: complete at
    // 4, then a total of 8, reads 50%.
    changeInPlace([&] { m_model.value = m_model.total; });
}

ThemedProgressView::ThemedProgressView(ThemedProgressViewViewModel* viewModel, ThemedProgressViewTheme progressTheme,
                                       QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_progressTheme(progressTheme),
      m_loop(new KitLoop(this, LoopSpec{0, 1, 1400})) {
    // The view model must not be null, as it is read here at once. This constructor takes no
    // ownership; the QPointer turns null if the view model is destroyed first, which sizeHint and
    // paintEvent check for.
    setObjectName(QStringLiteral("themed.progressView"));
    setSizePolicy(progressTheme.style == ThemedProgressViewTheme::Style::circular ? QSizePolicy::Preferred
                                                                                 : QSizePolicy::Expanding,
                  QSizePolicy::Fixed);
    m_loop->setWanted(viewModel->model().isIndeterminate);
    // The widget is the connection's context, so the connection ends with it. updateGeometry is
    // needed besides update because a new label or percentage can change the size hint.
    connect(viewModel, &ThemedViewModel::changed, this, [this] {
        m_loop->setWanted(m_viewModel->model().isIndeterminate);
        updateGeometry();
        update();
    });
}

ThemedProgressView::ThemedProgressView(ThemedProgressViewModel model, ThemedProgressViewTheme progressTheme,
                                       QWidget* parent)
    : ThemedProgressView(new ThemedProgressViewViewModel(std::move(model)), progressTheme, parent) {
    // The view model was created without a parent; adopting it here ties its lifetime to the
    // widget.
    m_viewModel->setParent(this);
}

QSize ThemedProgressView::sizeHint() const {
    if (!m_viewModel) {
        return {};
    }
    const ThemedProgressViewLook look = themedProgressViewLook(theme(), m_progressTheme, m_viewModel->model());
    double height = 0;
    // 160 is a floor for the linear form; a longer caption row widens the hint. Without a caption,
    // the bar asks for 161 by 7 and the ring for 29 by 29, after the rounding and the extra pixel
    // below.
    double width = look.circular ? progressRingSide : 160;
    if (look.caption) {
        const QFontMetricsF caption(look.captionFont);
        height += caption.height();
        double row = caption.horizontalAdvance(*look.caption);
        if (look.percentage) {
            // The gap of 12 between caption and percentage must match the one paintEvent
            // subtracts, or the caption would be elided at its preferred width.
            row += 12 + QFontMetricsF(look.percentageFont).horizontalAdvance(*look.percentage);
        }
        width = std::max(width, row);
    }
    if (look.form != ThemedProgressViewLook::Form::none) {
        if (look.caption) {
            height += look.spacing;
        }
        height += look.circular ? progressRingSide : progressBarThickness;
    }
    return QSizeF(std::ceil(width) + 1, std::ceil(height) + 1).toSize();
}

QSize ThemedProgressView::minimumSizeHint() const {
    const QSize hint = sizeHint();
    // The width may shrink to 60 because the caption is elided when painted; the height can't give
    // way.
    return {std::min(hint.width(), 60), hint.height()};
}

void ThemedProgressView::paintEvent(QPaintEvent*) {
    if (!m_viewModel) {
        return;
    }
    const ThemedProgressViewLook look = themedProgressViewLook(theme(), m_progressTheme, m_viewModel->model());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    double y = 0;
    if (look.caption) {
        const QFontMetricsF caption(look.captionFont);
        QRectF row(0, 0, width(), caption.height());
        if (look.percentage) {
            // The percentage goes first at its full width and the caption gets the rest: in a row
            // of 200, a percentage 30 wide leaves 158.
            painter.setFont(look.percentageFont);
            painter.setPen(look.percentageColor);
            painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, *look.percentage);
            row.setRight(row.right() - QFontMetricsF(look.percentageFont).horizontalAdvance(*look.percentage) - 12);
        }
        painter.setFont(look.captionFont);
        painter.setPen(look.captionColor);
        // In a very narrow widget the remaining width can be negative, hence the floor of 0 for
        // the elision.
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                         caption.elidedText(*look.caption, Qt::ElideRight, std::max(0.0, row.width())));
        y = caption.height() + look.spacing;
    }
    if (look.form == ThemedProgressViewLook::Form::none) {
        return;
    }
    const double phase = m_loop->value();
    if (look.circular) {
        // The inset of 2 leaves room for the pen, which reaches 1.5 beyond the ellipse on each
        // side, so the stroke stays within the 28 reserved.
        const QRectF ring(2, y + 2, progressRingSide - 4, progressRingSide - 4);
        painter.setPen(QPen(look.track, 3));
        painter.drawEllipse(ring);
        painter.setPen(QPen(look.tint, 3, Qt::SolidLine, Qt::RoundCap));
        if (look.form == ThemedProgressViewLook::Form::indeterminate) {
            // QPainter counts arcs in sixteenths of a degree, anticlockwise from three o'clock.
            // The negated phase therefore turns the arc of about 108 degrees clockwise.
            painter.drawArc(ring, static_cast<int>(-phase * 360 * 16), static_cast<int>(-0.3 * 360 * 16));
        } else if (look.fraction > 0) {
            // Starts at twelve o'clock and runs clockwise: a fraction of 0.25 spans -1440
            // sixteenths, a quarter turn. Zero is skipped above because the round caps could still
            // leave a dot.
            painter.drawArc(ring, 90 * 16, static_cast<int>(-look.fraction * 360 * 16));
        }
        return;
    }
    const QRectF track(0, y, width(), progressBarThickness);
    const double radius = progressBarThickness / 2;
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, radius, radius);
    painter.fillPath(trackPath, look.track);
    QRectF fill = track;
    if (look.form == ThemedProgressViewLook::Form::indeterminate) {
        const double span = track.width() * 0.3;
        // The segment starts just outside the left edge and leaves past the right one. On a track
        // of 200 the span is 60, so its left edge is at -60 for phase 0, 70 for 0.5 and 200 for 1.
        fill = QRectF(track.left() - span + (track.width() + span) * phase, track.top(), span, track.height());
    } else {
        fill.setWidth(track.width() * look.fraction);
    }
    painter.save();
    // The clip cuts off the part of the moving segment beyond the track and keeps a short fill
    // inside the rounded ends. save and restore confine it to this fill.
    painter.setClipPath(trackPath);
    QPainterPath fillPath;
    fillPath.addRoundedRect(fill, radius, radius);
    painter.fillPath(fillPath, look.tint);
    painter.restore();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedProgressView.cpp"
