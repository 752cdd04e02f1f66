/*
 * Draws test progress as bars and a ring, with two numbers kept apart in each widget that paints
 * itself: m_progress, the target, and m_drawn, the value on screen. A setter stores the target and
 * passes it to MotionAware, whose callback writes m_drawn and asks for a repaint. Shapes follow
 * m_drawn while colours follow m_progress, so a new colour band shows at once even if the shape is
 * still moving. QADetailedProgressBar paints nothing itself and instead feeds a QAProgressBar and
 * two text labels.
 */
#include "QATestingKit/Views/QAProgressViews.h"

#include "QATestingKit/Views/QAThemedParts.h"
#include "QATestingKit/Views/QAViewRules.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/MotionAware.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QConicalGradient>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace QATestingKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::ThemeAnimation;

// m_drawn starts equal to the target, so the first paint shows the final width without animating.
// Members initialise in declaration order, so m_progress must stay declared before m_drawn.
QAProgressBar::QAProgressBar(double progress, int height, bool showLabel, double cornerRadius, QWidget* parent)
    : Themed<QWidget>(parent), m_progress(clampedProgress(progress)), m_height(height), m_showLabel(showLabel),
      m_radius(cornerRadius), m_drawn(m_progress) {
    setObjectName(QStringLiteral("qaProgressBar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_motion = new PeloxDesignSystem::MotionAware(this, ThemeAnimation::easeInOut(0.3), m_progress, [this](double value) {
        m_drawn = value;
        update();
    });
}

void QAProgressBar::setProgress(double progress) {
    m_progress = clampedProgress(progress);
    m_motion->setValue(m_progress);
    // The label and the colour come from m_progress, not from the animated value, so they need a
    // repaint of their own.
    update();
}

QString QAProgressBar::labelText() const {
    return QString::number(truncatedPercent(m_progress)) + u'%';
}

QSize QAProgressBar::sizeHint() const {
    int height = m_height;
    if (m_showLabel) {
        // The 4 pixel gap must match the label offset in paintEvent(). With a bar 6 high and a
        // caption line of 15, the hint is 6 + 4 + 15 = 25.
        height += 4 + QFontMetrics(theme().font(PeloxComponents::FontRole::caption)).height();
    }
    return {160, height};
}

void QAProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& current = theme();
    const QRectF track(0, 0, width(), m_height);
    QColor trackColor = current.color(ColorRole::tertiaryText);
    // Scales the theme colour's own alpha instead of replacing it, so a colour that is already
    // half transparent ends at 0.1, not 0.2.
    trackColor.setAlphaF(trackColor.alphaF() * 0.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, m_radius, m_radius);
    const double fill = track.width() * m_drawn;
    if (fill > 0) {
        painter.setBrush(current.color(progressColorRole(m_progress)));
        // The horizontal radius is held to half the fill, so the corners of a narrow fill cannot
        // overlap: a fill 4 wide with a radius of 4 uses 2.
        painter.drawRoundedRect(QRectF(0, 0, fill, m_height), std::min(m_radius, fill / 2), m_radius);
    }
    if (m_showLabel) {
        painter.setFont(current.font(PeloxComponents::FontRole::caption));
        painter.setPen(current.color(ColorRole::secondaryText));
        painter.drawText(QRectF(0, m_height + 4, width(), height() - m_height - 4), Qt::AlignLeft | Qt::AlignTop,
                         labelText());
    }
}

QADetailedProgressBar::QADetailedProgressBar(int completed, int total, int height, double cornerRadius, QWidget* parent)
    : QWidget(parent), m_completed(completed), m_total(total) {
    setObjectName(QStringLiteral("qaDetailedProgressBar"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // The bar's own label stays off because the line below shows the percentage. The bar also
    // clamps what it gets, while percentageText() works from the raw fraction, so 3 of 2 fills the
    // bar and reads 150%.
    m_bar = new QAProgressBar(countFraction(completed, total), height, false, cornerRadius, this);
    column->addWidget(m_bar);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    m_count = new QAText(countText(), FontRole::caption, roleColor(ColorRole::secondaryText), this);
    m_count->setObjectName(QStringLiteral("qaProgressCount"));
    m_percent = new QAText(percentageText(), FontRole::caption, roleColor(ColorRole::primaryText), this);
    m_percent->setObjectName(QStringLiteral("qaProgressPercent"));
    m_percent->setWeight(QFont::Medium);
    m_percent->setWordWrap(false);
    // The stretch gives the count all spare width and pushes the percentage to the right edge.
    line->addWidget(m_count, 1);
    line->addWidget(m_percent);
    column->addLayout(line);
}

// Both counts are stored first because countText() and percentageText() read the fields, not the
// arguments.
void QADetailedProgressBar::setCounts(int completed, int total) {
    m_completed = completed;
    m_total = total;
    m_bar->setProgress(countFraction(completed, total));
    m_count->setText(countText());
    m_percent->setText(percentageText());
}

QString QADetailedProgressBar::countText() const { return itemCountText(m_completed, m_total); }

QString QADetailedProgressBar::percentageText() const { return percentText(countFraction(m_completed, m_total)); }

QAProgressRing::QAProgressRing(int completed, int total, int size, double lineWidth, bool showLabel, QWidget* parent)
    : Themed<QWidget>(parent), m_progress(countFraction(completed, total)), m_completed(completed), m_total(total),
      m_size(size), m_lineWidth(lineWidth), m_showLabel(showLabel) {
    setObjectName(QStringLiteral("qaProgressRing"));
    setFixedSize(size, size);
    // Starts from 0, unlike QAProgressBar, so that the setValue() call below moves the arc from
    // empty to the first fraction. That call happens at construction and does not wait for the
    // ring to be shown.
    m_motion = new PeloxDesignSystem::MotionAware(this, ThemeAnimation::spring(1.0, 0.7), 0, [this](double value) {
        m_drawn = value;
        update();
    });
    m_motion->setValue(m_progress);
}

void QAProgressRing::setCounts(int completed, int total) {
    m_completed = completed;
    m_total = total;
    m_progress = countFraction(completed, total);
    m_motion->setValue(m_progress);
    update();
}

// Uses the animated value, so the number counts along with the arc. The "completed/total" line
// under it changes at once.
QString QAProgressRing::percentageText() const { return percentText(m_drawn); }

void QAProgressRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& current = theme();
    // A pen straddles its path, so the circle is pulled in by half the line width. For a size of
    // 64 and a line of 6 it spans 3 to 61, and the stroke just reaches 0 and 64.
    const double inset = m_lineWidth / 2;
    const QRectF circle = QRectF(0, 0, m_size, m_size).adjusted(inset, inset, -inset, -inset);
    QColor track = current.color(ColorRole::tertiaryText);
    track.setAlphaF(track.alphaF() * 0.2);
    painter.setPen(QPen(track, m_lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(circle);
    // Counts such as 3 of 2 take m_drawn past 1. The arc then stops at one full turn, while the
    // label still shows the larger percentage.
    const double drawn = std::clamp(m_drawn, 0.0, 1.0);
    if (drawn > 0) {
        // The arc starts at the top and grows clockwise, its gradient running the same way.
        QConicalGradient gradient(circle.center(), 90);
        gradient.setColorAt(0, current.color(progressColorRole(m_progress)));
        gradient.setColorAt(1, progressGradientEnd(current, m_progress, 0.7));
        painter.setPen(QPen(QBrush(gradient), m_lineWidth, Qt::SolidLine, Qt::RoundCap));
        // Qt measures arcs in sixteenths of a degree, counterclockwise from three o'clock. So 90 *
        // 16 is the top and a negative span runs clockwise: a quarter done gives -1440.
        painter.drawArc(circle, 90 * 16, -int(drawn * 360 * 16));
    }
    if (!m_showLabel) {
        return;
    }
    // Sizes in pixels, a quarter and an eighth of the ring, so the label fits inside it.
    QFont percentFont = current.font(PeloxComponents::FontRole::body);
    // A ring of 64 gets 14 pixels here and 7 for the count. The lower limits of 8 and 7 keep the
    // text from shrinking further on small rings.
    percentFont.setPixelSize(std::max(8, int(m_size * 0.22)));
    percentFont.setBold(true);
    QFont countFont = current.font(PeloxComponents::FontRole::body);
    countFont.setPixelSize(std::max(7, int(m_size * 0.12)));
    countFont.setWeight(QFont::Medium);
    const QFontMetricsF percentMetrics(percentFont);
    const QFontMetricsF countMetrics(countFont);
    const bool withCount = m_total >= 1;
    // Height of the one or two text lines together, used to centre them as a block. With line
    // heights of 17 and 9 the block is 17 + 2 + 9 = 28, so in a ring of 64 it starts at 18.
    // Without a total the percentage is centred alone.
    const double block = percentMetrics.height() + (withCount ? 2 + countMetrics.height() : 0);
    double top = (m_size - block) / 2;
    painter.setFont(percentFont);
    painter.setPen(current.color(progressColorRole(m_progress)));
    painter.drawText(QRectF(0, top, m_size, percentMetrics.height()), Qt::AlignCenter, percentageText());
    if (withCount) {
        top += percentMetrics.height() + 2;
        painter.setFont(countFont);
        painter.setPen(current.color(ColorRole::secondaryText));
        painter.drawText(QRectF(0, top, m_size, countMetrics.height()), Qt::AlignCenter,
                         QStringLiteral("%1/%2").arg(m_completed).arg(m_total));
    }
}

QAAnimatedProgressBar::QAAnimatedProgressBar(int completed, int total, int height, bool showStats, QWidget* parent)
    : Themed<QWidget>(parent), m_progress(countFraction(completed, total)), m_completed(completed), m_total(total),
      m_height(height), m_showStats(showStats) {
    setObjectName(QStringLiteral("qaAnimatedProgressBar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Nothing is animated yet: m_drawn stays at 0 until showEvent() passes on the target, so the
    // growth is not spent while the widget is hidden.
    m_motion = new PeloxDesignSystem::MotionAware(this, ThemeAnimation::spring(0.8, 0.8), 0, [this](double value) {
        m_drawn = value;
        update();
    });
}

// Runs its setup once. Hiding and showing the widget again neither replays the growth nor creates
// a second sweep.
void QAAnimatedProgressBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_appeared) {
        return;
    }
    m_appeared = true;
    m_motion->setValue(m_progress);
    // Only the first appearance starts the highlight, and only between empty and full.
    if (m_progress > 0 && m_progress < 1 && !PeloxDesignSystem::effectiveReduceMotion(this)) {
        m_sweep = new QVariantAnimation(this);
        // The value is the highlight's offset in fill widths. It enters from the left at -1,
        // covers the fill at 0 and has left on the right at 1. The way from 1 to 2 is out of
        // sight, which leaves about two thirds of a second between passes.
        m_sweep->setStartValue(-1.0);
        m_sweep->setEndValue(2.0);
        m_sweep->setDuration(2000);
        m_sweep->setLoopCount(-1);
        connect(m_sweep, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            m_shimmer = value.toDouble();
            update();
        });
        m_sweep->start();
    }
}

// The sweep loops without end, so a running animation alone is not enough: m_drawn must also lie
// strictly between empty and full, the same test paintEvent() makes before drawing the highlight.
bool QAAnimatedProgressBar::isShimmering() const {
    return m_sweep && m_sweep->state() == QAbstractAnimation::Running && m_drawn > 0 && m_drawn < 1;
}

void QAAnimatedProgressBar::setCounts(int completed, int total) {
    m_completed = completed;
    m_total = total;
    m_progress = countFraction(completed, total);
    // Before the first showing only the target is stored. showEvent() later animates from 0 to
    // whatever was set last.
    if (m_appeared) {
        m_motion->setValue(m_progress);
    }
    update();
}

QSize QAAnimatedProgressBar::sizeHint() const {
    int height = m_height;
    if (m_showStats) {
        height += 8 + QFontMetrics(theme().font(PeloxComponents::FontRole::caption)).height();
    }
    return {200, height};
}

void QAAnimatedProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& current = theme();
    const double radius = m_height * 0.5;
    const double width = this->width();
    QColor track = current.color(ColorRole::tertiaryText);
    track.setAlphaF(track.alphaF() * 0.15);
    painter.setPen(Qt::NoPen);
    painter.setBrush(track);
    painter.drawRoundedRect(QRectF(0, 0, width, m_height), radius, radius);

    const double shown = std::clamp(m_drawn, 0.0, 1.0);
    // At least as wide as high, so the rounded ends keep their shape. On a bar 200 wide and 12
    // high, 3% would be 6 wide but is drawn 12 wide, and so is 0.
    const QRectF fill(0, 0, std::max(width * shown, double(m_height)), m_height);
    // Spans the fill, not the whole track, so the end colour sits at the tip at any width.
    QLinearGradient gradient(fill.topLeft(), fill.topRight());
    gradient.setColorAt(0, current.color(progressColorRole(m_progress)));
    gradient.setColorAt(1, progressGradientEnd(current, m_progress, 0.8));
    painter.setBrush(gradient);
    painter.drawRoundedRect(fill, radius, radius);

    if (m_drawn > 0 && m_drawn < 1 && m_sweep) {
        // The highlight is as wide as the fill and slides past both its ends, so it is clipped to
        // the fill's rounded outline. Clipping must be off again before the check mark and the
        // stats are drawn.
        QPainterPath clip;
        clip.addRoundedRect(fill, radius, radius);
        painter.setClipPath(clip);
        const double shift = m_shimmer * fill.width();
        QRectF band = fill.translated(shift, 0);
        QLinearGradient shine(band.topLeft(), band.topRight());
        shine.setColorAt(0, Qt::transparent);
        shine.setColorAt(0.5, QColor(255, 255, 255, 77));
        shine.setColorAt(1, Qt::transparent);
        painter.setBrush(shine);
        painter.drawRoundedRect(band, radius, radius);
        painter.setClipping(false);
    }
    // Waits for the drawn value, so the mark appears when the fill arrives and not when the counts
    // change. At 200 by 12 the mark is 7 pixels and sits at x = 200 - 6 - 7 = 187.
    if (m_drawn >= 1) {
        const int mark = std::max(6, int(m_height * 0.6));
        const auto check = Symbols::pixmap(QString::fromLatin1("checkmark"_symbol), mark, Qt::white, devicePixelRatioF());
        painter.drawPixmap(QPointF(fill.right() - m_height * 0.5 - mark, (m_height - mark) / 2.0), check);
    }
    if (!m_showStats) {
        return;
    }
    // The gap of 8 must match the one in sizeHint(), or the text loses part of its height.
    const QRectF line(0, m_height + 8, width, height() - m_height - 8);
    const QColor tone = current.color(progressColorRole(m_progress));
    QFont caption = current.font(PeloxComponents::FontRole::caption);
    painter.setFont(caption);
    // Without a total there is nothing to count, so only the percentage is shown.
    if (m_total >= 1) {
        const int glyph = QFontMetrics(caption).ascent();
        painter.drawPixmap(QPointF(0, line.top() + (line.height() - glyph) / 2),
                           Symbols::pixmap(QString::fromLatin1("checkmark.circle.fill"_symbol), glyph, tone,
                                           devicePixelRatioF()));
        painter.setPen(current.color(ColorRole::secondaryText));
        painter.drawText(line.adjusted(glyph + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         itemCountText(m_completed, m_total));
    }
    // Made bolder only after the count has been drawn, so the weight applies to the percentage
    // alone.
    caption.setWeight(QFont::DemiBold);
    painter.setFont(caption);
    painter.setPen(tone);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, percentText(m_drawn));
}

} // namespace QATestingKit

#include "moc_QAProgressViews.cpp"
