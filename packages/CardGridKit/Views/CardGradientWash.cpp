/*
 * Paints two radial glows for a host widget and moves them slowly while they can be seen. Events
 * on the host and its window, theme changes and a new override lead to reconsider(), which
 * compares shouldDrift() with the timer's state and starts or stops the timer. Each tick turns
 * elapsed time into a phase, eases it into a drift between 0 and 1 and asks the host to repaint.
 * paint() reads that drift, redraws a cached picture of the glows when its inputs change, and
 * otherwise only moves and scales it.
 */
#include "CardGridKit/Views/CardGradientWash.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

namespace CardGridViews {

namespace {

constexpr int frameMilliseconds = 33;
// Counts the active timers of all washes in the process. It is changed only where reconsider()
// starts or stops a timer and where a drifting wash is destroyed, so a new place that touches the
// timer must change it too.
std::atomic<int> drifting{0};

void fillGlow(QPainter& painter, const QRectF& area, QPointF centre, double radius, QColor color, double opacity) {
    QRadialGradient gradient(centre, radius);
    QColor inner = color;
    // An intensity above 1 could push the product out of the range an alpha may have, hence the
    // clamp.
    inner.setAlphaF(std::clamp(color.alphaF() * opacity, 0.0, 1.0));
    QColor outer = color;
    outer.setAlphaF(0);
    gradient.setColorAt(0, inner);
    gradient.setColorAt(1, outer);
    painter.fillRect(area, gradient);
}

} // namespace

// For a 400 by 200 card the diameter is 720 and the radius 360, with glow centres at (72, 24) and
// (344, 176). The offset runs from (-12, -9) at rest to (18, 12) at full drift; at drift 0.5 it is
// (3, 1.5) and the scale is 1.02.
CardGradientWash::Geometry CardGradientWash::geometry(QSizeF size, double drift) {
    Geometry g;
    const double w = size.width();
    const double h = size.height();
    g.diameter = std::max(w, h) * 1.8;
    // The floor of 1 keeps the gradient from getting a zero radius when the size is empty.
    g.radius = std::max(g.diameter * 0.5, 1.0);
    g.primaryCentre = {0.18 * w, 0.12 * h};
    g.secondaryCentre = {0.86 * w, 0.88 * h};
    const double d = g.diameter;
    const QPointF rest(-d / 60, -d / 80);
    const QPointF drifted(d / 40, d / 60);
    g.scale = 1 + 0.04 * drift;
    g.offset = rest + (drifted - rest) * drift;
    return g;
}

// The host must not be null: it is the parent and is dereferenced here. No timer starts yet; that
// waits for the first reconsider().
CardGradientWash::CardGradientWash(QWidget* host) : QObject(host), m_host(host) {
    m_timer.setInterval(frameMilliseconds);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CardGradientWash::tick);
    host->installEventFilter(this);
    m_themeConnection = connect(&PeloxComponents::themeManager(host), &PeloxComponents::ThemeManager::changed, this,
                                &CardGradientWash::reconsider);
    watchWindow();
}

CardGradientWash::~CardGradientWash() {
    // Destroying a wash in mid-drift bypasses reconsider(), so its share of the count is given
    // back here.
    if (m_timer.isActive()) {
        --drifting;
    }
}

int CardGradientWash::driftingCount() {
    return drifting.load();
}

void CardGradientWash::setOverride(std::optional<CardGradientEnhancement> enhancement) {
    if (enhancement == m_override) {
        return;
    }
    m_override = enhancement;
    reconsider();
    // A changed strength alters the picture even if the timer state stays the same, so the host is
    // repainted in either case.
    if (m_host) {
        m_host->update();
    }
}

CardGradientEnhancement CardGradientWash::effectiveEnhancement() const {
    if (m_override) {
        return *m_override;
    }
    return m_host ? SharedInterfaces::environment<CardGradientEnhancementKey>(m_host.data())
                  : CardGradientEnhancementKey::defaultValue();
}

bool CardGradientWash::shouldDrift() const {
    // isVisible() stays true for a host scrolled out of its viewport; the empty visible region
    // catches that case.
    if (!m_host || !m_host->isVisible() || m_host->visibleRegion().isEmpty()) {
        return false;
    }
    const QWidget* window = m_host->window();
    if (window == nullptr || !window->isActiveWindow()) {
        return false;
    }
    // The user's reduce-motion setting always stills the wash.
    const bool reduceMotion = PeloxComponents::themeManager(m_host.data()).reduceMotion();
    return effectiveEnhancement().drifts(reduceMotion) && !reduceMotion;
}

void CardGradientWash::reconsider() {
    const bool drift = shouldDrift();
    // The timer itself is the record of whether the wash drifts. Returning when nothing changes
    // keeps the count at one step per real start or stop, however often this is called.
    if (drift == m_timer.isActive()) {
        return;
    }
    if (drift) {
        // Restarting the clock leaves the time spent still out of the next step. m_phase is kept,
        // so the drift goes on from where it stopped.
        m_clock.start();
        m_timer.start();
        ++drifting;
    } else {
        m_timer.stop();
        --drifting;
    }
}

void CardGradientWash::tick() {
    // Scrolling the host out of view is not among the events handled below, so each tick checks
    // again and lets reconsider() stop the timer.
    if (!shouldDrift()) {
        reconsider();
        return;
    }
    // The period is in seconds and counts as at least 1, which also rules out a division by zero.
    // With a period of 10, 33 ms adds 0.0033 to the phase. A phase of 1.25 is on the way back: leg
    // is 0.75 and the drift about 0.85.
    const double period = std::max(effectiveEnhancement().period, 1.0);
    m_phase = std::fmod(m_phase + static_cast<double>(m_clock.restart()) / 1000.0 / period, 2.0);
    const double leg = m_phase <= 1 ? m_phase : 2 - m_phase;
    // Ease in and out on each leg.
    m_drift = (1 - std::cos(std::numbers::pi * leg)) / 2;
    m_host->update();
}

void CardGradientWash::watchWindow() {
    QWidget* window = m_host ? m_host->window() : nullptr;
    if (window == m_window) {
        return;
    }
    // When the host is its own window, the filter from the constructor already serves it. Removing
    // it here would cut off the host's own events.
    if (m_window && m_window != m_host) {
        m_window->removeEventFilter(this);
    }
    m_window = window;
    if (m_window && m_window != m_host) {
        m_window->installEventFilter(this);
    }
}

bool CardGradientWash::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ParentChange:
        if (watched == m_host) {
            watchWindow();
        }
        reconsider();
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
        reconsider();
        break;
    case QEvent::Paint:
        // A host scrolled back into view paints before anything else tells us.
        if (watched == m_host && !m_timer.isActive()) {
            reconsider();
        }
        break;
    default:
        if (event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType()) {
            reconsider();
        }
        break;
    }
    // The filter only watches; every event still reaches its receiver.
    return false;
}

std::pair<QColor, QColor> CardGradientWash::colors(const PeloxComponents::ResolvedTheme& theme) {
    const auto gradient = theme.cards().gradient();
    return {gradient && gradient->primaryColor() ? theme.resolve(*gradient->primaryColor())
                                                 : theme.color(PeloxComponents::ColorRole::brandPrimary),
            gradient && gradient->secondaryColor() ? theme.resolve(*gradient->secondaryColor())
                                                   : theme.color(PeloxComponents::ColorRole::info)};
}

QString CardGradientWash::appearance(QSizeF size, const PeloxComponents::ResolvedTheme& theme) const {
    if (m_timer.isActive()) {
        // Must agree with paint(): whatever changes the drawn result has to change this text as
        // well.
        return {};
    }
    const CardGradientEnhancement enhancement = effectiveEnhancement();
    // Written as a negated comparison so that NaN counts as no intensity too. Nothing is painted
    // then, so size and colours don't matter.
    if (!(enhancement.intensity > 0)) {
        return QStringLiteral("still");
    }
    const auto [primary, secondary] = colors(theme);
    // 17 significant digits tell any two different doubles apart, so even a tiny change of
    // strength or drift shows in the text.
    return QStringLiteral("%1x%2 %3 %4 %5 %6")
        .arg(size.width())
        .arg(size.height())
        .arg(QString::number(primary.rgba64(), 16), QString::number(secondary.rgba64(), 16))
        .arg(enhancement.intensity, 0, 'g', 17)
        .arg(m_drift, 0, 'g', 17);
}

void CardGradientWash::paint(QPainter& painter, const QRectF& rect, const PeloxComponents::ResolvedTheme& theme) const {
    const CardGradientEnhancement enhancement = effectiveEnhancement();
    if (!(enhancement.intensity > 0)) {
        return;
    }
    // The centres and radius don't depend on the drift, only scale and offset do. That is why the
    // cached picture can serve every frame.
    const Geometry g = geometry(rect.size(), m_drift);
    const auto [primary, secondary] = colors(theme);
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    if (m_picture.size != rect.size() || m_picture.primary != primary || m_picture.secondary != secondary ||
        m_picture.intensity != enhancement.intensity || m_picture.image.devicePixelRatioF() != ratio) {
        // Room for the largest move and growth of the drift around the card.
        const double margin = std::ceil(g.diameter / 40 + 0.04 * std::max(rect.width(), rect.height()) + 2);
        // For a 400 by 200 card the margin is 18 + 16 + 2 = 36, so the picture covers 472 by 272.
        // Without it the picture's edge would show inside the card as it moves.
        const QSizeF extent = rect.size() + QSizeF(2 * margin, 2 * margin);
        QImage image((extent * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        // Set before the painter opens, so that the glows are drawn in logical coordinates at any
        // pixel ratio.
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter glows(&image);
        const QRectF area(QPointF(0, 0), extent);
        const QPointF origin(margin, margin);
        fillGlow(glows, area, origin + g.primaryCentre, g.radius, primary, enhancement.intensity);
        fillGlow(glows, area, origin + g.secondaryCentre, g.radius, secondary, enhancement.intensity * 0.5);
        // The painter has to let go of the image before it is moved into the cache.
        glows.end();
        m_picture = {std::move(image), rect.size(), primary, secondary, enhancement.intensity, margin};
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = rect.center();
    // Transformations apply to the picture from the last one up: the rectangle's centre goes to
    // the origin, the scale grows the picture around it, then it returns and is shifted by the
    // drift offset.
    painter.translate(g.offset);
    painter.translate(centre);
    painter.scale(g.scale, g.scale);
    painter.translate(-centre);
    painter.drawImage(rect.topLeft() - QPointF(m_picture.margin, m_picture.margin), m_picture.image);
    painter.restore();
}

} // namespace CardGridViews

#include "moc_CardGradientWash.cpp"
