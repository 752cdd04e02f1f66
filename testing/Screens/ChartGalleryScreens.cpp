// Screens of the chart gallery: each facility panel over the bundled dataset
// and each plot, ring and gauge on a page of its own, and the two gallery
// pages as the developer page opens them.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "CardGridKit/Overview/Views/AssistantCard.h"
#include "CardGridKit/Overview/Views/OverviewCards.h"
#include "ChartComponents/Facilities/MapProjection.h"
#include "ChartComponents/Views/Facilities/FacilityGallery.h"
#include "ChartComponents/Views/Facilities/ThematicMap.h"
#include "ChartComponents/Views/Gallery/FunctionPlots.h"
#include "ChartComponents/Views/Gallery/PlotsGallery.h"

#include <QBoxLayout>
#include <QVBoxLayout>

namespace Screens {

namespace {

std::unique_ptr<QWidget> galleryPanel(ScreenFixture& fixture, const QString& name, bool plot) {
    return fixture.panel([name, plot](QWidget* parent) -> QWidget* {
        auto* page = new QWidget(parent);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->addWidget(plot ? ChartComponents::makeGalleryPlot(name, page)
                               : ChartComponents::makeFacilityPanel(name, page));
        // A still picture shows the sine curve whole.
        for (auto* sine : page->findChildren<ChartComponents::InteractiveFunctionPlot*>()) sine->setDrawsIn(false);
        return page;
    });
}

} // namespace

void registerChartGalleryScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("overview-cards"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        CardGridOverview::registerOverviewCards();
        auto window = fixture.panel([](QWidget* parent) -> QWidget* {
            auto* gallery = new CardGridOverview::OverviewCardGallery(parent);
            for (auto* body : gallery->findChildren<CardGridOverview::AssistantBody*>()) body->setTypesOut(false);
            return gallery;
        });
        // The gallery takes the window's height, as in the developer pages.
        if (auto* column = qobject_cast<QBoxLayout*>(window->layout())) {
            column->setStretch(0, 1);
        }
        return window;
    });
    for (const QString& id : CardGridOverview::overviewCardIds()) {
        screens.add(QStringLiteral("overview-card-%1").arg(id.section(QLatin1Char('.'), -1)), QSize(1240, 560),
                    [id](ScreenFixture& fixture) {
                        CardGridOverview::registerOverviewCards();
                        return fixture.panel([id](QWidget* parent) -> QWidget* {
                            auto* gallery = new CardGridOverview::OverviewCardGallery(parent, {id});
                            // A still picture shows the assistant's whole message.
                            for (auto* body : gallery->findChildren<CardGridOverview::AssistantBody*>()) {
                                body->setTypesOut(false);
                            }
                            return gallery;
                        });
                    });
    }
    screens.add(QStringLiteral("overview-sky"), QSize(1000, 420), [](ScreenFixture& fixture) {
        return fixture.panel([](QWidget* parent) -> QWidget* { return CardGridOverview::makeSkySampler(parent); });
    });
    for (const QString& name : ChartComponents::facilityPanelNames()) {
        screens.add(QStringLiteral("gallery-facility-%1").arg(name), QSize(1000, 640),
                    [name](ScreenFixture& fixture) { return galleryPanel(fixture, name, false); });
    }
    // The map with the pointer over a facility in Texas: its dot and its label.
    screens.add(QStringLiteral("gallery-facility-map-selected"), QSize(1000, 640), [](ScreenFixture& fixture) {
        return fixture.panel([](QWidget* parent) -> QWidget* {
            auto* page = new QWidget(parent);
            auto* layout = new QVBoxLayout(page);
            layout->setContentsMargins(16, 16, 16, 16);
            auto* map = new ChartComponents::ThematicMap(ChartComponents::ThematicMapData::preview(),
                                                         ChartComponents::ChartStyle::defaultStyle(), page);
            layout->addWidget(map);
            const auto at = ChartComponents::projectDegrees(-97.7431, 30.2672);
            map->selectAt(at.x, at.y);
            return page;
        });
    });
    for (const QString& name : ChartComponents::galleryPlotNames()) {
        screens.add(QStringLiteral("gallery-plot-%1").arg(name), QSize(1000, 640),
                    [name](ScreenFixture& fixture) { return galleryPanel(fixture, name, true); });
    }
    screens.add(QStringLiteral("gallery-plots"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        return fixture.panel([](QWidget* parent) -> QWidget* {
            auto* gallery = new ChartComponents::PlotsGallery(parent);
            for (auto* sine : gallery->findChildren<ChartComponents::InteractiveFunctionPlot*>()) sine->setDrawsIn(false);
            return gallery;
        });
    });
    screens.add(QStringLiteral("gallery-facilities"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        return fixture.panel([](QWidget* parent) -> QWidget* { return new ChartComponents::FacilityGallery(parent); });
    });
}

} // namespace Screens
