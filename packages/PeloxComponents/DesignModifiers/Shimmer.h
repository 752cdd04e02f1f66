// The loading shimmer: a band of white (clear, white at 0.3, clear from
// leading to trailing) the size of the content, shifted −200 points until the
// widget is first shown, then sweeping to +200 points linearly every 1.5
// seconds and jumping back, for the life of the widget. The whole is clipped
// to the theme's medium corner radius. The widget draws it over its content
// in paintEvent with paint().
#pragma once

#include <QObject>
#include <QPointer>

class QPainter;
class QRectF;
class QVariantAnimation;
class QWidget;

namespace PeloxComponents {

class Shimmer final : public QObject {
    Q_OBJECT

public:
    explicit Shimmer(QWidget* widget);

    bool isAnimating() const { return m_animating; }
    // The band's horizontal shift in points.
    double offset() const { return m_offset; }

    void paint(QPainter& painter, const QRectF& rect) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_widget;
    QVariantAnimation* m_animation;
    bool m_animating = false;
    double m_offset = -200;
};

} // namespace PeloxComponents
