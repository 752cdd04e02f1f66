// The card gradient wash: two soft radial glows behind a card's content, one
// near the top-leading corner in the theme's primary card-gradient colour (the
// brand colour when the theme names none), one half as strong near the
// bottom-trailing corner in the secondary colour (the info colour), slowly
// drifting back and forth, one way per period.
//
// A wash belongs to the widget it is drawn behind (its host), which calls
// paint() from its paintEvent. Its strength is the override when one is set,
// else the host's environment value (CardGradientEnhancementKey). It drifts
// only while it has a positive intensity, its host is visible on screen, the
// host's window is active and reduce motion is off; otherwise no timer runs,
// and the glows stay where the drift stopped. Drift ticks repaint the host at
// about 30 frames per second.
#pragma once

#include "CardGridKit/Views/CardGradientEnhancement.h"

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTimer>

#include <optional>
#include <utility>

class QPainter;
class QWidget;

namespace PeloxComponents {
class ResolvedTheme;
}

namespace CardGridViews {

class CardGradientWash final : public QObject {
    Q_OBJECT

public:
    // Where the glows stand in a wash of `size`, `drift` of the way (0 to 1)
    // from rest to the drifted position.
    struct Geometry {
        double diameter = 0;
        double radius = 1;
        QPointF primaryCentre;
        QPointF secondaryCentre;
        double scale = 1;
        QPointF offset;
    };
    static Geometry geometry(QSizeF size, double drift);

    explicit CardGradientWash(QWidget* host);
    ~CardGradientWash() override;

    void setOverride(std::optional<CardGradientEnhancement> enhancement);
    CardGradientEnhancement effectiveEnhancement() const;

    // Draws the glows over `rect` (not clipped: the caller clips to the card).
    void paint(QPainter& painter, const QRectF& rect, const PeloxComponents::ResolvedTheme& theme) const;
    // What paint() draws over a rectangle of `size` now (colours, strength and
    // drift as text), or nothing while the wash drifts and each frame differs.
    QString appearance(QSizeF size, const PeloxComponents::ResolvedTheme& theme) const;

    // 0 at rest, 1 fully drifted.
    double drift() const { return m_drift; }
    bool isDrifting() const { return m_timer.isActive(); }
    // How many washes of the process are drifting now.
    static int driftingCount();

    // Checks whether the wash should drift now and starts or stops its timer.
    void reconsider();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The primary and secondary glow colours of a theme.
    static std::pair<QColor, QColor> colors(const PeloxComponents::ResolvedTheme& theme);
    void tick();
    void watchWindow();
    bool shouldDrift() const;

    QPointer<QWidget> m_host;
    QPointer<QWidget> m_window;
    std::optional<CardGradientEnhancement> m_override;
    QTimer m_timer;
    QElapsedTimer m_clock;
    // Drift phase in periods: 0 → 1 going out, 1 → 2 coming back.
    double m_phase = 0;
    double m_drift = 0;
    QMetaObject::Connection m_themeConnection;
    // The glows at rest, drawn once per size, colours and strength; each
    // frame only moves and scales this picture.
    struct Picture {
        QImage image;
        QSizeF size;
        QColor primary;
        QColor secondary;
        double intensity = -1;
        double margin = 0;
    };
    mutable Picture m_picture;
};

} // namespace CardGridViews
