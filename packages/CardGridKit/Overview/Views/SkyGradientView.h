#pragma once

// The living sky behind the weather sky and insight cards: the nine stops of
// the hour (or of a fixed hour) smoothly blended across the widget, tinted by
// the condition, with its particles on top. It reads no theme; it repaints
// when its inputs change (a host that wants the sky to follow the clock
// updates it, the view sets no timer).

#include <optional>

#include <QRectF>
#include <QString>
#include <QWidget>

#include "CardGridKit/Overview/SkyGradient.h"

class QPainter;

namespace CardGridOverview {

// Paints the sky of `symbol` at `hour` into `rect`; returns its condition.
SkyCondition paintSky(QPainter& painter, const QRectF& rect, const QString& symbol, double hour);
// The opacity of the black shade to lay over that sky so white reads at 7 : 1
// on its lightest part: captions in white at a little under full strength
// then read at 4.5 : 1 over a pale daytime or dawn sky.
double skyShade(const QString& symbol, double hour);

class SkyGradientView : public QWidget {
    Q_OBJECT

public:
    explicit SkyGradientView(QString conditionSymbol, std::optional<double> referenceHour = std::nullopt,
                             QWidget* parent = nullptr);
    void setConditionSymbol(QString symbol);
    void setReferenceHour(std::optional<double> hour);
    // The hour and condition the next paint uses.
    double paintedHour() const;
    SkyCondition condition() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    std::optional<double> m_referenceHour;
};

} // namespace CardGridOverview
