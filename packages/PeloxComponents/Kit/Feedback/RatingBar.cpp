/*
 * Measures and paints a read-only score bar. The view model supplies label, score and maximum, the
 * theme supplies fonts, colours and bar height, and trackRect() turns them into geometry.
 * fillRect() scales that track by the score's fraction, and paintEvent() draws from these same
 * rectangles, so callers asking for them see what is painted. Theme and geometry are worked out
 * again on each call. The view model is held weakly; once it is gone the bar draws an empty label,
 * no fill and "0/5".
 */
#include "PeloxComponents/Kit/Feedback/RatingBar.h"

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// Used on both sides of the track, so trackRect() subtracts it twice from the width.
constexpr double ratingBarGap = 8;
constexpr double ratingBarLabelMinimum = 60;

// The score's digits: the system font's figures are all one width.
QFont ratingBarValueFont(const RatingBarTheme& theme) { return theme.valueFont.toQFont(); }

} // namespace

// The maximum is tested first, so a division by zero or by a negative number cannot happen.
double ratingBarFraction(int value, int maxValue) {
    if (maxValue <= 0) {
        return 0;
    }
    // The casts come before the division because 3 / 5 in integers would be 0 instead of 0.6. The
    // clamp turns 7 of 5 into 1 and -2 of 5 into 0.
    return std::clamp(static_cast<double>(value) / static_cast<double>(maxValue), 0.0, 1.0);
}

double RatingBarModel::fraction() const { return ratingBarFraction(value, maxValue); }

// Shows the numbers as given, unclamped: 7 of 5 reads "7/5" although the bar stops at full.
QString ratingBarScoreText(int value, int maxValue) {
    return RatingBar::tr("%1/%2").arg(QString::number(value), QString::number(maxValue));
}

// The values are matched to the struct's fields by position, so reordering the fields means
// reordering this list and the one in default_().
RatingBarTheme RatingBarTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    return {colors->brandPrimary(),          colors->secondaryBackground(), colors->primaryText(),
            colors->secondaryText(),         theme.typography()->subheadline(), theme.typography()->caption(),
            8,                               theme.corners()->small(),        theme.usesGlassEffect()};
}

RatingBarTheme RatingBarTheme::default_() {
    return preset<RatingBarTheme>([] {
        return RatingBarTheme{SystemColors::blue(),
                              SystemColors::gray().opacity(0.2),
                              SystemColors::label(),
                              SystemColors::secondaryLabel(),
                              ThemeFont::preferred(TextStyle::subheadline),
                              ThemeFont::preferred(TextStyle::caption1),
                              8,
                              4,
                              false};
    });
}

// Does not take ownership of the view model; the caller keeps it alive or gives it a parent, as
// create() does.
RatingBar::RatingBar(RatingBarViewModel* viewModel, std::optional<RatingBarTheme> theme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    setObjectName(QStringLiteral("ratingBar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The view model has to exist before the bar, so it starts without a parent and is handed to the
// bar afterwards, which then deletes it.
RatingBar* RatingBar::create(const QString& label, int value, int maxValue, std::optional<RatingBarTheme> theme,
                             QWidget* parent) {
    auto* viewModel = new RatingBarViewModel({label, value, maxValue});
    auto* bar = new RatingBar(viewModel, std::move(theme), parent);
    viewModel->setParent(bar);
    return bar;
}

RatingBarTheme RatingBar::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

// The tallest of the two fonts and the bar sets the height, rounded up so that a fractional font
// height is not cut.
QSize RatingBar::sizeHint() const {
    const RatingBarTheme shown = effective();
    const QFontMetricsF label(shown.labelFont.toQFont());
    const QFontMetricsF value(ratingBarValueFont(shown));
    const double height = std::max({label.height(), value.height(), shown.barHeight});
    return {240, static_cast<int>(std::ceil(height))};
}

QSize RatingBar::minimumSizeHint() const { return {120, sizeHint().height()}; }

// The label and the score text take their widths first and the track gets the rest. At 240 wide
// with a 40 wide label and a 20 wide score, the label column is 60, the track starts at 68 and is
// 240 - 68 - 8 - 20 = 144 wide.
QRectF RatingBar::trackRect() const {
    const RatingBarTheme shown = effective();
    const RatingBarModel model = m_viewModel ? m_viewModel->model() : RatingBarModel{};
    const double labelWidth =
        std::max(ratingBarLabelMinimum, QFontMetricsF(shown.labelFont.toQFont()).horizontalAdvance(model.label));
    const double valueWidth =
        QFontMetricsF(ratingBarValueFont(shown)).horizontalAdvance(ratingBarScoreText(model.value, model.maxValue));
    const double left = labelWidth + ratingBarGap;
    // In a narrow widget the difference can be negative; the track then collapses to zero width.
    const double trackWidth = std::max(0.0, width() - left - ratingBarGap - valueWidth);
    return {left, (height() - shown.barHeight) / 2, trackWidth, shown.barHeight};
}

// For a 144 wide track and a score of 3 out of 5 the fill is 86.4 wide.
QRectF RatingBar::fillRect() const {
    const QRectF track = trackRect();
    const double fraction = m_viewModel ? m_viewModel->model().fraction() : 0.0;
    return {track.left(), track.top(), track.width() * fraction, track.height()};
}

void RatingBar::paintEvent(QPaintEvent*) {
    const RatingBarTheme shown = effective();
    const RatingBarModel model = m_viewModel ? m_viewModel->model() : RatingBarModel{};
    const ColorScheme scheme = theme().colorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = trackRect();
    painter.setFont(shown.labelFont.toQFont());
    painter.setPen(shown.labelColor.resolved(scheme));
    painter.drawText(QRectF(0, 0, track.left() - ratingBarGap, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     model.label);
    QPainterPath trackShape;
    trackShape.addRoundedRect(track, shown.cornerRadius, shown.cornerRadius);
    painter.fillPath(trackShape, shown.trackColor.resolved(scheme));
    // The glass goes over the plain track and before the fill, so the fill stays on top.
    if (shown.usesGlassEffect) {
        GlassBackground glass;
        glass.usesGlassEffect = true;
        glass.shape = GlassShape::rect(shown.cornerRadius);
        glass.paintBehind(painter, track, scheme);
    }
    const QRectF fill = fillRect();
    if (fill.width() > 0) {
        QPainterPath fillShape;
        // Radii are capped at half the fill's size: a fill 3 wide uses a horizontal radius of 1.5
        // instead of 4.
        fillShape.addRoundedRect(fill, std::min(shown.cornerRadius, fill.width() / 2),
                                 std::min(shown.cornerRadius, fill.height() / 2));
        painter.fillPath(fillShape, shown.fillColor.resolved(scheme));
    }
    painter.setFont(ratingBarValueFont(shown));
    painter.setPen(shown.valueColor.resolved(scheme));
    // QRectF's right() is exactly left plus width, without QRect's one-pixel offset, so this
    // starts one gap after the track.
    painter.drawText(QRectF(track.right() + ratingBarGap, 0, width() - track.right() - ratingBarGap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, ratingBarScoreText(model.value, model.maxValue));
}

} // namespace PeloxComponents::Kit

#include "moc_RatingBar.cpp"
