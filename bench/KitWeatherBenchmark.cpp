// One frame of each weather look at 800 × 600, painted with QPainter over a
// card-coloured image at a time mid-way through the look's cycle (the storm
// at a lightning flash, its dearest frame); WeatherFrame/plainFill fills the
// same image once with a translucent colour, for comparison. Goal: under
// 4 ms a frame. Each reports "budget_percent": the share of the goal one
// frame takes.
#include "PeloxComponents/Kit/Weather/WeatherEffect.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace PeloxComponents::Kit;

constexpr int weatherBenchWidth = 800;
constexpr int weatherBenchHeight = 600;
constexpr double weatherBudgetMicroseconds = 4000;

void reportWeatherBudget(benchmark::State& state, std::chrono::steady_clock::time_point start) {
    const double microseconds = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["budget_percent"] = microseconds /
                                       static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) /
                                       weatherBudgetMicroseconds * 100.0;
}

void weatherFrame(benchmark::State& state, WeatherEffect effect, double seconds) {
    QImage image(weatherBenchWidth, weatherBenchHeight, QImage::Format_ARGB32_Premultiplied);
    const QRectF area(0, 0, weatherBenchWidth, weatherBenchHeight);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        image.fill(QColor(70, 100, 150));
        QPainter painter(&image);
        paintWeatherFrame(painter, area, effect, seconds);
    }
    reportWeatherBudget(state, start);
}

void WeatherPlainFill(benchmark::State& state) {
    QImage image(weatherBenchWidth, weatherBenchHeight, QImage::Format_ARGB32_Premultiplied);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        image.fill(QColor(70, 100, 150));
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(18, 28, 48, 46));
    }
    reportWeatherBudget(state, start);
}

BENCHMARK_CAPTURE(weatherFrame, rain, WeatherEffect::rain, 2.7)->Name("WeatherFrame/rain")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(weatherFrame, storm, WeatherEffect::storm, 5.5 + 0.06)
    ->Name("WeatherFrame/storm")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(weatherFrame, snow, WeatherEffect::snow, 2.7)->Name("WeatherFrame/snow")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(weatherFrame, fog, WeatherEffect::fog, 2.7)->Name("WeatherFrame/fog")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(weatherFrame, sunny, WeatherEffect::sunny, 2.7)->Name("WeatherFrame/sunny")->Unit(benchmark::kMillisecond);
BENCHMARK(WeatherPlainFill)->Name("WeatherFrame/plainFill")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
