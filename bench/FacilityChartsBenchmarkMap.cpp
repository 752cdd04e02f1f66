// The facility charts benchmark's map: one frame of the thematic map with
// every facility and a hovered one, beside a frame of the map's border alone.
#include "ChartComponents/Facilities/MapProjection.h"
#include "ChartComponents/Views/Facilities/ThematicMap.h"
#include "ChartKit/Chart.h"

#include <QApplication>

#include <qcustomplot.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

namespace {

using namespace ChartComponents;

// Holds a shown map of fixed size and the plot inside it, so that a benchmark iteration is one
// replot and nothing else. The constructor shows the map and lets pending events run before it
// looks up the plot by object name, selects one spot and draws once, which keeps first-time work
// out of the loop. The plot pointer is borrowed from the map.
struct MapWindow {
    std::unique_ptr<ThematicMap> map;
    QCustomPlot* plot = nullptr;

    explicit MapWindow(ThematicMapData data) : map(std::make_unique<ThematicMap>(std::move(data))) {
        map->resize(1000, 640);
        map->show();
        QApplication::processEvents();
        plot = map->chart().findChild<QCustomPlot*>(QStringLiteral("chartPlot"));
        const MapPosition austin = projectDegrees(-97.7431, 30.2672);
        map->selectAt(austin.x, austin.y);
        plot->replot(QCustomPlot::rpImmediateRefresh);
    }
};

void FrameMap(benchmark::State& state) {
    MapWindow window(ThematicMapData::preview());
    // Immediate refresh repaints within the call, where a queued one would wait for an event loop
    // that does not run here.
    for (auto _ : state) window.plot->replot(QCustomPlot::rpImmediateRefresh);
}

void FrameOutline(benchmark::State& state) {
    MapWindow window(ThematicMapData{{}, BreakdownCategory::technology});
    for (auto _ : state) window.plot->replot(QCustomPlot::rpImmediateRefresh);
}

BENCHMARK(FrameMap)->Name("Frame/map")->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOutline)->Name("Frame/outline")->Unit(benchmark::kMillisecond);

} // namespace
