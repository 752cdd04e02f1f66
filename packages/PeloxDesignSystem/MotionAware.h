// The design system's one gate for implicit animation. A view animates the
// changes of one value with a given curve through MotionAware, unless reduce
// motion is in effect for it (the application setting or the design-system
// override on an ancestor): then every change applies at once, and any
// animation it was running stops at its end value. A change to the value it
// already has starts nothing.
#pragma once

#include "PeloxComponents/Theme/ThemeMetrics.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QVariantAnimation;
class QWidget;

namespace PeloxDesignSystem {

namespace MotionPolicy {
bool isMotionReduced(const QWidget* view);
} // namespace MotionPolicy

class MotionAware final : public QObject {
    Q_OBJECT

public:
    // `apply` receives every intermediate value and the final one.
    MotionAware(QWidget* view, PeloxComponents::ThemeAnimation animation, double initial,
                std::function<void(double)> apply);

    double value() const { return m_target; }
    // Moves to `value`, animated unless motion is reduced.
    void setValue(double value);
    // Moves to `value` at once (a hidden view has nothing to animate).
    void jumpTo(double value);
    bool isAnimating() const;

private:
    QPointer<QWidget> m_view;
    PeloxComponents::ThemeAnimation m_animation;
    double m_target;
    double m_current;
    std::function<void(double)> m_apply;
    QVariantAnimation* m_running = nullptr;
};

} // namespace PeloxDesignSystem
