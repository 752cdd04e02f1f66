/*
 * Keeps a click-through child widget stretched over a target and above its siblings, and draws the
 * weather frame on it. A KitLoop decides whether the look is moving, while a separate elapsed
 * timer holds the time; elapsedSeconds() joins the two and paintEvent() hands the result to
 * paintWeatherFrame(). The enabled flag gates both loop and painting, so setEffectEnabled()
 * changes them together.
 */
#include "PeloxComponents/Kit/Weather/WeatherEffectView.h"

#include "PeloxComponents/Kit/Base/KitMotion.h"

#include <QEvent>
#include <QPainter>

namespace PeloxComponents::Kit {

WeatherEffectOverlay::WeatherEffectOverlay(QWidget* target, WeatherEffect effect, bool isEnabled)
    : QWidget(target), m_target(target), m_effect(effect), m_enabled(isEnabled),
      m_loop(new KitLoop(this, LoopSpec{0, 1, 1000})) {
    setObjectName(QStringLiteral("weatherEffect"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    m_clock.start();
    m_loop->setWanted(m_enabled);
    target->installEventFilter(this);
    setGeometry(target->rect());
    raise();
}

void WeatherEffectOverlay::setEffect(WeatherEffect effect) {
    if (effect != m_effect) {
        m_effect = effect;
        update();
    }
}

void WeatherEffectOverlay::setEffectEnabled(bool enabled) {
    if (enabled != m_enabled) {
        m_enabled = enabled;
        m_loop->setWanted(enabled);
        update();
    }
}

// The clock runs on while the loop is stopped. A loop halted from 2 s to 5 s reads 2.0, then 0,
// then 5.0.
double WeatherEffectOverlay::elapsedSeconds() const {
    return m_loop->isRunning() ? static_cast<double>(m_clock.elapsed()) / 1000.0 : 0.0;
}

bool WeatherEffectOverlay::isAnimating() const { return m_loop->isRunning(); }

bool WeatherEffectOverlay::eventFilter(QObject* watched, QEvent* event) {
    // A child added later is stacked above the overlay, so ChildAdded has to raise it again.
    if (watched == m_target && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) {
        setGeometry(m_target->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void WeatherEffectOverlay::paintEvent(QPaintEvent*) {
    if (!m_enabled) {
        return;
    }
    QPainter painter(this);
    paintWeatherFrame(painter, QRectF(rect()), m_effect, elapsedSeconds());
}

WeatherEffectOverlay* weatherEffect(QWidget* target, std::optional<WeatherEffect> effect) {
    return new WeatherEffectOverlay(target, effect.value_or(WeatherEffect::rain), effect.has_value());
}

} // namespace PeloxComponents::Kit

#include "moc_WeatherEffectView.cpp"
