// What the read-out draws on the plot: a thin rule through the entry it
// shows and a small box with the entry's key and values, kept inside the
// plot on the side away from the rule. It lives on the plot's buffered
// overlay layer, so following the pointer repaints that layer alone, never
// the series.
#pragma once

#include "ChartKit/ReadOut.h"

#include <qcustomplot.h>

#include <QPointer>

#include <optional>

namespace ChartKit {

class ReadOutLayer final : public QCPLayerable {
    Q_OBJECT

public:
    struct Look {
        QFont font;
        QColor text;
        QColor secondaryText;
        QColor background;
        QColor border;
        QColor rule;
    };

    explicit ReadOutLayer(QCustomPlot* plot);

    void setLook(Look look) { m_look = std::move(look); }
    // Shows `readOut` with its rule at its key on `keyAxis` (placed at each
    // draw, so it stays on its entry when the plot is laid out again).
    void show(const ReadOut& readOut, const QCPAxis& keyAxis);
    void hide();
    bool isShown() const { return m_shown.has_value(); }
    // The box as last drawn, in plot pixels.
    QRectF boxRect() const { return m_boxRect; }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    struct Shown {
        ReadOut readOut;
        QPointer<const QCPAxis> keyAxis;
    };

    Look m_look;
    std::optional<Shown> m_shown;
    QRectF m_boxRect;
};

} // namespace ChartKit
