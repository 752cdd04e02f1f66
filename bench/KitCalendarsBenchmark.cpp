// The month date picker's rebuild cost.
//   - MonthPicker/rebuild: one month step of the kit's picker: the 28-42
//     cells, their states and the title worked out again and handed to the
//     42 day buttons. Goal: under 2 ms.
//   - MonthPicker/rebuildAndPaint: the same step and one render of the
//     whole picker into an image.
//   - QCalendarWidget/pageAndPaint: Qt's own month calendar turned one page
//     and rendered, for comparison.
//   - MonthGrid/days: the grid arithmetic alone.
// Each reports "budget_percent": the share of the 2 ms goal one run takes.
#include "PeloxComponents/Kit/Calendars/CalendarDatePickerView.h"
#include "PeloxComponents/Kit/Calendars/CalendarMath.h"
#include "platform/Clock/ManualClock.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace PeloxComponents::Kit;

// Measures a month change at four depths: the picker's rebuild, the rebuild with painting, Qt's
// calendar with painting, and the day grid without a widget. Each function prepares its objects
// first, takes a start time right before the loop and passes it to reportCalendarBudget, which
// relates the mean iteration to this limit. The widget benchmarks step forward and back in turn,
// so they stay on two neighbouring months however many iterations run.
constexpr double calendarBudgetMicroseconds = 2000;

// A fixed zone shared by the clock, the pickers and the grid, so day boundaries do not depend on
// the machine's own zone.
const QTimeZone benchZone("Europe/Berlin");

// The pickers receive a pointer to this clock; being static, it outlives each of them.
Clock::ManualClock& benchCalendarClock() {
    static Clock::ManualClock clock(Clock::fromEpochMilliseconds(
        QDateTime(QDate(2026, 3, 4), QTime(10, 0), benchZone).toMSecsSinceEpoch()));
    return clock;
}

// Elapsed time over iterations over budget: 500 iterations in 250,000 µs are 500 µs each, reported
// as 25 percent.
void reportCalendarBudget(benchmark::State& state, std::chrono::steady_clock::time_point start) {
    const double microseconds = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    // At least 1, so a run without iterations does not divide by zero.
    state.counters["budget_percent"] = microseconds /
                                       static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) /
                                       calendarBudgetMicroseconds * 100.0;
}

void MonthPickerRebuild(benchmark::State& state) {
    CalendarDatePickerView picker(QDateTime(QDate(2026, 3, 18), QTime(9, 0), benchZone), nullptr,
                                  &benchCalendarClock(), {benchZone, 1});
    picker.show();
    int step = 1;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Alternating the sign makes each iteration a real month change without drifting through
        // the years.
        picker.changeMonth(step);
        step = -step;
        benchmark::DoNotOptimize(picker.dayButtons().front());
    }
    reportCalendarBudget(state, start);
}

void MonthPickerRebuildAndPaint(benchmark::State& state) {
    CalendarDatePickerView picker(QDateTime(QDate(2026, 3, 18), QTime(9, 0), benchZone), nullptr,
                                  &benchCalendarClock(), {benchZone, 1});
    picker.show();
    // Sized after show(), so the image matches the picker as laid out.
    QImage image(picker.size(), QImage::Format_ARGB32_Premultiplied);
    int step = 1;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        picker.changeMonth(step);
        step = -step;
        picker.render(&image);
    }
    reportCalendarBudget(state, start);
}

void QtCalendarPageAndPaint(benchmark::State& state) {
    QCalendarWidget calendar;
    calendar.setFixedWidth(280);
    calendar.setSelectedDate(QDate(2026, 3, 18));
    calendar.show();
    QImage image(calendar.size(), QImage::Format_ARGB32_Premultiplied);
    bool forward = true;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (forward) {
            calendar.showNextMonth();
        } else {
            calendar.showPreviousMonth();
        }
        forward = !forward;
        // Rendering into an image paints inside the call, so the cost falls within the iteration
        // instead of a later paint event.
        calendar.render(&image);
    }
    reportCalendarBudget(state, start);
}

void MonthGridDays(benchmark::State& state) {
    const KitCalendar calendar{benchZone, 1};
    // August 2026 starts on a Saturday and has 31 days, so it spans six weeks whether weeks begin
    // on Sunday or Monday: the full 42 cells.
    const QDateTime month(QDate(2026, 8, 12), QTime(9, 0), benchZone);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(monthGridDays(month, calendar));
    }
    reportCalendarBudget(state, start);
}

BENCHMARK(MonthPickerRebuild)->Name("MonthPicker/rebuild")->Unit(benchmark::kMicrosecond);
BENCHMARK(MonthPickerRebuildAndPaint)->Name("MonthPicker/rebuildAndPaint")->Unit(benchmark::kMicrosecond);
BENCHMARK(QtCalendarPageAndPaint)->Name("QCalendarWidget/pageAndPaint")->Unit(benchmark::kMicrosecond);
BENCHMARK(MonthGridDays)->Name("MonthGrid/days")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Must precede the QApplication, which picks its platform plugin on construction. A value
    // already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
