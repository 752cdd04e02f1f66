/*
 * Paints a labelled progress bar (or a spinner) and a step track with QPainter. For the bar,
 * setFraction stores the clamped fraction and passes it to the motion object, whose callback
 * writes m_drawn and asks for a repaint; the bar's length therefore follows m_drawn while the
 * read-out and accessible description take m_fraction at once. The size hints and paintEvent share
 * labelHeight and lineHeight, so layout and drawing stay in step. Theme colours and the contrast
 * setting are read again at each paint.
 */
#include "PeloxDesignSystem/ProgressStyles.h"

#include "PeloxDesignSystem/DisplayFormat.h"
#include "PeloxDesignSystem/MotionAware.h"
#include "PeloxDesignSystem/StyleShapes.h"
#include "PeloxDesignSystem/Tokens/StyleMetrics.h"
#include "PeloxDesignSystem/Tokens/WidgetGaugeGeometry.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace PeloxDesignSystem {

namespace {

// The platform's default spacing between a label and its control.
constexpr double labelSpacing = 6;
// Also serves as the line height while there is no fraction, so the spinner fills its line
// exactly.
constexpr double spinnerSide = 16;

const PeloxComponents::ThemeAnimation progressSpring = PeloxComponents::ThemeAnimation::spring(0.5, 0.85);

bool systemIncreasedContrast(const QWidget* widget) {
    // Only the setting changes the progress styles, not the design system's
    // preview override.
    return PeloxComponents::themeManager(widget).increaseContrast();
}

// The outline both styles lay over their capsule under increased contrast.
void paintContrastOutline(QPainter& painter, const QRectF& track, const DesignTheme& theme, bool increased) {
    if (!increased) {
        return;
    }
    // Half the height as radius matches the capsule's ends while the track is at least as wide as
    // it is high.
    strokeInside(painter, track, track.height() / 2, QPen(theme.secondaryText, 1));
}

// Measuring and painting both take the font from here, because the letter spacing changes the
// read-out's width.
QFont readoutFont(const DesignTheme& theme) {
    QFont font = theme.font(DesignTypographyRole::body);
    font.setLetterSpacing(QFont::AbsoluteSpacing, roleTracking(DesignTypographyRole::body));
    return font;
}

} // namespace

// Clamping comes before lround, which has no defined result for a NaN. Rounding to whole points
// comes before formatting: 0.426 gives 43, and 0.996 already reads as 100.
QString localizedPercentText(double fraction) {
    const QLocale locale;
    const auto percent = static_cast<double>(std::lround(progressFraction(fraction) * 100));
    return DisplayFormat::percentPoints(percent, locale, 0);
}

// The state table names a colour source and an opacity without knowing a theme; this turns them
// into a colour. An active step gets the success colour at 0.3, or at 0.7 under increased
// contrast.
QColor progressTrackFill(const DesignTheme& theme, ProgressTrackState state, bool increasedContrast) {
    const ProgressTrackColor pick = progressTrackColor(state, increasedContrast);
    const QColor base = pick.source == ProgressTrackColor::Source::success ? theme.success : theme.cardBackground;
    return withOpacity(base, pick.opacity);
}

BrandProgressView::BrandProgressView(const QString& label, std::optional<double> fraction, bool showsPercentage,
                                     QWidget* parent)
    : DesignThemed<QWidget>(parent), m_label(label), m_showsPercentage(showsPercentage) {
    setObjectName(QStringLiteral("brandProgressView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(label);
    // Must exist before setFraction runs, which uses m_motion without a null check. This callback
    // is the one place that assigns m_drawn after its initial 0.
    m_motion = new MotionAware(this, progressSpring, 0, [this](double value) {
        m_drawn = value;
        update();
    });
    // m_fraction is still empty here, so a given fraction counts as leaving the indeterminate
    // state and is placed without a slide.
    setFraction(fraction);
}

void BrandProgressView::setFraction(std::optional<double> fraction) {
    // Read before m_fraction is overwritten, since the choice between jumping and sliding depends
    // on the old state.
    const bool wasIndeterminate = !m_fraction.has_value();
    m_fraction = fraction ? std::optional<double>(progressFraction(fraction)) : std::nullopt;
    if (m_fraction) {
        // Deleting the animation ends its updates, and the null pointer lets a later call without
        // a fraction build a new one. With no spinner, deleting null does nothing.
        delete m_spinner;
        m_spinner = nullptr;
        // A spinner or a hidden widget shows no earlier length to slide from. A visible bar going
        // from 0.2 to 0.6 takes the other branch.
        if (wasIndeterminate || !isVisible()) {
            m_motion->jumpTo(*m_fraction);
        } else {
            m_motion->setValue(*m_fraction);
        }
    } else if (m_spinner == nullptr) {
        // Built only when absent, so repeated calls without a fraction keep the current turn going
        // instead of restarting it. One turn takes a second, and the loop count of -1 repeats it
        // until the object is deleted.
        m_spinner = new QVariantAnimation(this);
        m_spinner->setStartValue(0.0);
        m_spinner->setEndValue(360.0);
        m_spinner->setDuration(1000);
        m_spinner->setLoopCount(-1);
        connect(m_spinner, &QVariantAnimation::valueChanged, this, [this](const QVariant& angle) {
            m_spin = angle.toDouble();
            update();
        });
        m_spinner->start();
    }
    updateAccessibility();
    // The line height can differ between spinner and bar, so the layout has to ask for the size
    // hint again.
    updateGeometry();
    update();
}

void BrandProgressView::updateAccessibility() {
    setAccessibleDescription(m_fraction ? localizedPercentText(*m_fraction) : QString());
}

// Scales with the user's text size; a scale of zero or less counts as 1, so the column doesn't
// collapse.
double BrandProgressView::percentageWidth() const {
    const double scale = PeloxComponents::themeManager(this).fontScale();
    return progressPercentageBaseWidth * (scale > 0 ? scale : 1.0);
}

// One line of body text plus the gap below it, or 0 without a label so that the bar starts at the
// top. paintEvent takes the gap off again to place the text.
double BrandProgressView::labelHeight() const {
    if (m_label.isEmpty()) {
        return 0;
    }
    return QFontMetricsF(currentDesignTheme().font(DesignTypographyRole::body)).height() + labelSpacing;
}

// The taller of bar and read-out, in which paintEvent centres the bar vertically.
double BrandProgressView::lineHeight() const {
    if (!m_fraction) {
        return spinnerSide;
    }
    const double readout = m_showsPercentage ? QFontMetricsF(readoutFont(currentDesignTheme())).height() : 0;
    return std::max(progressBarHeight, readout);
}

QSize BrandProgressView::sizeHint() const {
    // Rounded up so a fractional font height isn't cut off: 22.4 + 16 gives 39.
    return {240, static_cast<int>(std::ceil(labelHeight() + lineHeight()))};
}

QSize BrandProgressView::minimumSizeHint() const {
    return {80, sizeHint().height()};
}

void BrandProgressView::paintEvent(QPaintEvent*) {
    const DesignTheme theme = currentDesignTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double top = labelHeight();
    if (!m_label.isEmpty()) {
        painter.setFont(theme.font(DesignTypographyRole::body));
        painter.setPen(theme.text);
        painter.drawText(QRectF(0, 0, width(), top - labelSpacing), Qt::AlignLeading | Qt::AlignVCenter, m_label);
    }
    const double line = lineHeight();
    if (!m_fraction) {
        const QRectF spinner(0, top, spinnerSide, spinnerSide);
        painter.setPen(QPen(withOpacity(theme.progressTint, 0.25), 2));
        // The inset of 1 is half the pen's width, which keeps the stroke within the spinner's
        // square.
        painter.drawEllipse(spinner.adjusted(1, 1, -1, -1));
        painter.setPen(QPen(theme.progressTint, 2, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise. The minus sign makes
        // the arc turn clockwise, and 90 * 16 spans a quarter of the circle.
        painter.drawArc(spinner.adjusted(1, 1, -1, -1), static_cast<int>(-m_spin * 16), 90 * 16);
        return;
    }
    double barWidth = width();
    if (m_showsPercentage) {
        const QFont font = readoutFont(theme);
        const QString readout = localizedPercentText(*m_fraction);
        // Text wider than the scaled column widens it rather than being clipped. The bar gets what
        // is left, held at 0 when the widget is too narrow.
        const double column = std::max(percentageWidth(), QFontMetricsF(font).horizontalAdvance(readout));
        barWidth = std::max(0.0, width() - column - progressBarSpacing);
        painter.setFont(font);
        painter.setPen(theme.secondaryText);
        const QRectF area = layoutDirection() == Qt::RightToLeft ? QRectF(0, top, column, line)
                                                                 : QRectF(width() - column, top, column, line);
        painter.drawText(area, Qt::AlignTrailing | Qt::AlignVCenter, readout);
    }
    // Painter coordinates aren't mirrored for right-to-left layouts, so the bar is moved to the
    // right edge here, opposite the read-out.
    const double barLeft = layoutDirection() == Qt::RightToLeft ? width() - barWidth : 0;
    const QRectF track(barLeft, top + (line - progressBarHeight) / 2, barWidth, progressBarHeight);
    painter.fillPath(capsuleShape(track), theme.fill);
    // Uses the animated value, not m_fraction: at 0.5 a 200 wide bar fills 100, measured from the
    // right edge in right-to-left layouts.
    const double filled = m_drawn * barWidth;
    if (filled > 0) {
        const double left = layoutDirection() == Qt::RightToLeft ? track.right() - filled : track.left();
        painter.fillPath(capsuleShape(QRectF(left, track.top(), filled, track.height())), theme.progressTint);
    }
    // Comes last so that the outline lies over both the track and the filled part.
    paintContrastOutline(painter, track, theme, systemIncreasedContrast(this));
}

BrandProgressTrack::BrandProgressTrack(const QString& label, ProgressTrackState state, QWidget* parent)
    : DesignThemed<QWidget>(parent), m_state(state) {
    setObjectName(QStringLiteral("brandProgressTrack"));
    auto* column = new QVBoxLayout(this);
    // The top margin keeps the label clear of the strip where paintEvent draws the track, which is
    // not a child widget.
    column->setContentsMargins(0, static_cast<int>(progressTrackHeight + progressTrackSpacing), 0, 0);
    column->setSpacing(0);
    m_label = new DesignLabel(label, DesignTypographyRole::caption, DesignLabel::Tone::tertiary);
    m_label->setObjectName(QStringLiteral("progressTrackLabel"));
    m_label->setVisible(!label.isEmpty());
    // The layout belongs to this widget, so adding the label makes the widget its parent and
    // owner.
    column->addWidget(m_label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(label);
    setState(state);
    // Gives the label its first tone from the contrast setting. It needs m_label, so it can't run
    // before the label exists.
    designThemeDidChange();
}

void BrandProgressTrack::setState(ProgressTrackState state) {
    m_state = state;
    // A string view need not end in a null character, so the length is passed along with the data.
    setAccessibleDescription(QString::fromLatin1(accessibilityValue(state).data(),
                                                 static_cast<qsizetype>(accessibilityValue(state).size())));
    update();
}

// Worked out on each call and not cached, so a new theme or contrast setting shows at the next
// paint.
QColor BrandProgressTrack::trackColor() const {
    return progressTrackFill(currentDesignTheme(), m_state, systemIncreasedContrast(this));
}

// Raises the caption from the tertiary tone to the text tone under increased contrast, then lets
// the base class handle the change.
void BrandProgressTrack::designThemeDidChange() {
    m_label->setTone(systemIncreasedContrast(this) ? DesignLabel::Tone::text : DesignLabel::Tone::tertiary);
    DesignThemed<QWidget>::designThemeDidChange();
}

void BrandProgressTrack::paintEvent(QPaintEvent*) {
    const DesignTheme theme = currentDesignTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0, 0, width(), progressTrackHeight);
    painter.fillPath(capsuleShape(track), trackColor());
    paintContrastOutline(painter, track, theme, systemIncreasedContrast(this));
}

} // namespace PeloxDesignSystem

#include "moc_ProgressStyles.cpp"
