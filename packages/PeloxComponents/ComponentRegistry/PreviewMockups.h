// Static drawings that stand for components the catalogue describes but that
// are shown as a picture of themselves: the form fields, the image picker,
// the timed-out image, the search bar, the messages and the three artworks.
// Each is drawn with the theme's fonts and text colours and the platform's
// named colours; nothing in them reacts to clicks or typing. A drawing is
// fixed when the widget is made (the random bars of the browser artwork are
// drawn once per widget, not on every paint).
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace PeloxComponents {

class ResolvedTheme;

class ComponentMockup final : public Themed<QWidget> {
    Q_OBJECT

public:
    using Painter = std::function<void(QPainter&, const QRectF&, const ResolvedTheme&, const ComponentMockup&)>;

    // `size` is the drawing's size; a `maximumWidth` caps how wide it grows.
    ComponentMockup(QString id, QSizeF size, std::optional<int> maximumWidth, Painter painter,
                    QList<double> barHeights = {}, QWidget* parent = nullptr);

    const QString& componentId() const { return m_id; }
    // The heights of the drawing's bars, in points (analytics artworks).
    const QList<double>& barHeights() const { return m_barHeights; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_id;
    QSizeF m_size;
    Painter m_painter;
    QList<double> m_barHeights;
};

// The drawing for one of "form-components", "image-picker",
// "timeout-async-image", "search-bar", "message-view", "analytics-artwork",
// "safari-analytics-artwork" and "artwork-view"; null for any other id.
ComponentMockup* makeComponentMockup(const QString& id, QWidget* parent = nullptr);

// The bars of the analytics artwork: 40, 60, 80 and 100 points.
QList<double> analyticsArtworkBarHeights();
// Five heights, each uniform over 20…60 points (both ends included).
QList<double> randomBrowserArtworkBarHeights();

} // namespace PeloxComponents
