// The weather look laid over any widget: a transparent child that covers its
// target, lets every click through and paints one frame of the look per
// tick. The clock starts when the overlay is made (a new overlay restarts
// the look from zero). It ticks only while the target is visible and the
// reduce-motion setting is off; otherwise the look rests on its first frame.
// Disabled, it draws nothing and runs no timer.
#pragma once

#include "PeloxComponents/Kit/Weather/WeatherEffect.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace PeloxComponents::Kit {

class KitLoop;

class WeatherEffectOverlay final : public QWidget {
    Q_OBJECT

public:
    WeatherEffectOverlay(QWidget* target, WeatherEffect effect, bool isEnabled = true);

    WeatherEffect effect() const { return m_effect; }
    // A new look continues at the running clock.
    void setEffect(WeatherEffect effect);
    bool isEffectEnabled() const { return m_enabled; }
    void setEffectEnabled(bool enabled);
    // Seconds since the look started, as the next frame draws it.
    double elapsedSeconds() const;
    bool isAnimating() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_target;
    WeatherEffect m_effect;
    bool m_enabled;
    QElapsedTimer m_clock;
    KitLoop* m_loop;
};

// Lays `effect` over `target`, or nothing when none is given (the rain look,
// disabled). Returns the overlay, owned by the target.
WeatherEffectOverlay* weatherEffect(QWidget* target, std::optional<WeatherEffect> effect);

} // namespace PeloxComponents::Kit
