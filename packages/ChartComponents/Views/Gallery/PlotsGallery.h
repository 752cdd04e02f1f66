#pragma once

// The chart gallery's page of plots, rings and gauges: every one with its
// sample data, in a scrolling grid that asks its host for the whole grid's
// height. The developer page opens it.

#include <QScrollArea>
#include <QStringList>

namespace ChartComponents {

class PlotsGallery : public QScrollArea {
    Q_OBJECT

public:
    explicit PlotsGallery(QWidget* parent = nullptr);

    // Every plot: a host with room shows them all.
    QSize sizeHint() const override;
};

QStringList galleryPlotNames();
// The plot, ring or gauge of that name with its sample data, or null.
QWidget* makeGalleryPlot(const QString& name, QWidget* parent);

} // namespace ChartComponents
