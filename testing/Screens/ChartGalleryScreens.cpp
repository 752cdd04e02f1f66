// Screens of the chart gallery: each facility panel over the bundled dataset
// on a page of its own, and the whole facility gallery as the developer page
// opens it.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "ChartComponents/Views/Facilities/FacilityGallery.h"

#include <QVBoxLayout>

namespace Screens {

namespace {

std::unique_ptr<QWidget> galleryPanel(ScreenFixture& fixture, const QString& name) {
    return fixture.panel([name](QWidget* parent) -> QWidget* {
        auto* page = new QWidget(parent);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->addWidget(ChartComponents::makeFacilityPanel(name, page));
        return page;
    });
}

} // namespace

void registerChartGalleryScreens(ScreenRegistry& screens) {
    for (const QString& name : ChartComponents::facilityPanelNames()) {
        screens.add(QStringLiteral("gallery-facility-%1").arg(name), QSize(1000, 640),
                    [name](ScreenFixture& fixture) { return galleryPanel(fixture, name); });
    }
    screens.add(QStringLiteral("gallery-facilities"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        return fixture.panel([](QWidget* parent) -> QWidget* { return new ChartComponents::FacilityGallery(parent); });
    });
}

} // namespace Screens
