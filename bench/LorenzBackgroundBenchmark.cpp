// Per-frame cost of the Lorenz attractor background at its heaviest, with the
// trail full (30000 points), drawn into a 960 by 600 image:
//   - AdvanceFrame: the simulation step of one frame (two Runge-Kutta steps,
//     geometry, tip, camera);
//   - RenderFrame/batched: the renderer the panel uses (runs of one colour);
//   - RenderFrame/perSegment: the comparison, one line per segment in its own
//     colour, as a naive port of per-vertex colours would draw it.
// Each reports "core_percent_at_60fps": the share of one core that frame cost
// takes at 60 frames per second (budget: under 25 % for advance plus the
// batched render). The render runs check the number of points projected.
#include "PeloxComponents/Lorenz/LorenzController.h"
#include "PeloxComponents/Lorenz/LorenzRenderer.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using PeloxComponents::LorenzController;
using PeloxComponents::LorenzPalette;
using PeloxComponents::LorenzRenderer;

constexpr double frameMicroseconds = 1e6 / 60.0;

// A controller whose trail has stopped growing.
LorenzController fullController() {
    LorenzController controller(LorenzPalette::peloxBlue());
    for (int frame = 0; frame < 7500; ++frame) {
        controller.advanceFrame(frame / 60.0);
    }
    return controller;
}

// Times the loop itself, so the share can be reported as a plain number.
class FrameTimer {
public:
    FrameTimer() : m_start(std::chrono::steady_clock::now()) {}
    void report(benchmark::State& state) const {
        const double microseconds =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - m_start).count();
        const double perFrame = microseconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["core_percent_at_60fps"] = perFrame / frameMicroseconds * 100.0;
    }

private:
    std::chrono::steady_clock::time_point m_start;
};

void AdvanceFrame(benchmark::State& state) {
    LorenzController controller = fullController();
    if (controller.drawCount() != LorenzController::maxPoints) {
        state.SkipWithError("the trail did not fill");
        return;
    }
    double time = 0;
    const FrameTimer timer;
    for (auto _ : state) {
        controller.advanceFrame(time);
        time += 1.0 / 60;
        benchmark::DoNotOptimize(controller.cameraPosition());
    }
    timer.report(state);
    state.counters["segments"] = controller.segmentCount();
}

void RenderBatched(benchmark::State& state) {
    LorenzController controller = fullController();
    LorenzRenderer renderer;
    QImage image(960, 600, QImage::Format_ARGB32_Premultiplied);
    const FrameTimer timer;
    for (auto _ : state) {
        QPainter painter(&image);
        renderer.paint(painter, image.rect(), controller);
    }
    if (renderer.projectedPoints() != LorenzController::maxPoints || renderer.polylines() == 0) {
        state.SkipWithError("the renderer did not draw the whole trail");
    }
    timer.report(state);
    state.counters["polylines"] = renderer.polylines();
    state.counters["segments"] = renderer.drawnSegments();
}

void RenderPerSegment(benchmark::State& state) {
    LorenzController controller = fullController();
    LorenzRenderer projector;
    QImage image(960, 600, QImage::Format_ARGB32_Premultiplied);
    int segments = 0;
    const FrameTimer timer;
    for (auto _ : state) {
        // The same projection and background, then every segment on its own.
        {
            QPainter painter(&image);
            projector.paint(painter, QRect(0, 0, 0, 0), controller);
        }
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto& positions = controller.positions();
        const auto& colors = controller.colors();
        const auto camera = controller.cameraPosition();
        const double focal = 300 / std::tan(55.0 * 3.14159265358979 / 360.0);
        segments = 0;
        QPointF previous;
        for (int i = 0; i < controller.drawCount(); ++i) {
            const auto& p = positions[static_cast<std::size_t>(i)];
            const double depth = std::max(1.0, std::sqrt((p.x - camera[0]) * (p.x - camera[0]) +
                                                         (p.z - camera[2]) * (p.z - camera[2])));
            const QPointF point(480 + (p.x - camera[0]) * focal / depth, 300 - (p.y - 25 - camera[1]) * focal / depth);
            if (i > 0) {
                const auto& c = colors[static_cast<std::size_t>(i)];
                painter.setPen(QPen(QColor::fromRgbF(c.x, c.y, c.z), 1.2));
                painter.drawLine(previous, point);
                ++segments;
            }
            previous = point;
        }
    }
    if (segments != LorenzController::maxPoints - 1) {
        state.SkipWithError("the naive renderer missed segments");
    }
    timer.report(state);
    state.counters["segments"] = segments;
}

BENCHMARK(AdvanceFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderBatched)->Name("RenderFrame/batched")->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderPerSegment)->Name("RenderFrame/perSegment")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
