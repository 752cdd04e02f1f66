#pragma once

// The chart gallery's facility page: every facility panel over the bundled
// dataset, in a scrolling column. The developer page opens it.

#include <QScrollArea>

namespace ChartComponents {

class FacilityGallery : public QScrollArea {
    Q_OBJECT

public:
    explicit FacilityGallery(QWidget* parent = nullptr);
};

// Every facility panel as one widget each, with its object name, for the
// gallery and the screen renderer.
QWidget* makeFacilityPanel(const QString& name, QWidget* parent);
QStringList facilityPanelNames();

} // namespace ChartComponents
