// Press tracking of a kit button: follows the button's pressed state (true
// from the press until release, wherever the pointer goes) and animates a
// progress from 0 to 1 with the component's press animation. The label
// scales with scale(pressScale); the tracker itself draws nothing. The
// first state is not animated, and under reduce motion changes are instant.
// A widget that is no button (a tappable card) reports its own presses
// through setPressed().
#pragma once

#include "PeloxComponents/Theme/ThemeMetrics.h"

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;
class QVariantAnimation;

namespace PeloxComponents::Kit {

class KitPressTracker final : public QObject {
    Q_OBJECT

public:
    explicit KitPressTracker(QAbstractButton* button);
    // Tracks a widget that calls setPressed() itself.
    explicit KitPressTracker(QWidget* widget);

    bool isPressed() const { return m_pressed; }
    // 0 released, 1 fully pressed.
    double progress() const { return m_progress; }
    // The label's scale for a theme's press scale at the current progress.
    double scale(double pressScale) const { return 1.0 + (pressScale - 1.0) * m_progress; }

    void setAnimation(const ThemeAnimation& animation) { m_animation = animation; }
    // Sets the pressed state as the button reports it; without animation the
    // progress jumps to its end (galleries show a button held down).
    void setPressed(bool pressed, bool animated = true);

signals:
    void pressedChanged(bool pressed);

private:
    QPointer<QWidget> m_button;
    QVariantAnimation* m_running;
    ThemeAnimation m_animation = ThemeAnimation::easeInOut(0.15);
    bool m_pressed = false;
    double m_progress = 0;
};

} // namespace PeloxComponents::Kit
