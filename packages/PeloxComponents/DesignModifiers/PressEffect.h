// The press feedback of a widget: while a press is in progress the widget is
// drawn at the theme's tap scale about its centre and at 1 − pressedOpacity of
// its opacity, animated with the theme's fast animation both ways. A press
// starts on the button going down and lasts until it comes up, however far
// the pointer moves. The widget applies the effect in its paintEvent with
// apply().
#pragma once

#include <QObject>
#include <QPointer>

class QPainter;
class QRectF;
class QVariantAnimation;
class QWidget;

namespace PeloxComponents {

class PressEffect final : public QObject {
    Q_OBJECT

public:
    explicit PressEffect(QWidget* widget);

    bool isPressed() const { return m_pressed; }
    // Progress of the press animation: 0 released, 1 fully pressed.
    double progress() const { return m_progress; }
    double scale() const;
    double opacity() const;

    // Scales the painter about the rectangle's centre and multiplies its opacity.
    void apply(QPainter& painter, const QRectF& rect) const;

    // Sets the pressing state as the gesture reports it.
    void setPressed(bool pressed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_widget;
    QVariantAnimation* m_animation;
    bool m_pressed = false;
    double m_progress = 0;
};

} // namespace PeloxComponents
