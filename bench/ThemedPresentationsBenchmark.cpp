// The toast centre under a burst, and typing into a large text editor.
//
// ToastBurst: 100 toasts shown at once into a centre (each with a duration),
// then the time runs out. Reports "shown_max" (the most on screen at any
// moment; at most 3), "timers_after_burst" (pending timers right after the
// burst: one per toast on screen), "timers_left" and "tasks_left" (after the
// durations have passed: both 0). ToastBurst/manualClock runs against a
// manual clock; ToastBurst/wallClock against the wall clock and ends with
// dismissAll (the cancelled timers must not linger).
//
// EditorKeystroke: one typed character (a key event through the editor, the
// length rule, the count of characters and the redraw of the label row)
// into a themed text editor holding 100,000 characters, with and without a
// length limit and its count. Goal: under 4 ms a keystroke; each reports
// "budget_percent", the share of the goal one keystroke takes.
#include "PeloxComponents/Kit/Themed/Text/ThemedTextEditor.h"
#include "PeloxComponents/Kit/Themed/Toast/ToastCenter.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Clock/SystemClock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace PeloxComponents::Kit;
using namespace std::chrono_literals;

constexpr int burstSize = 100;
constexpr double keystrokeBudgetMicroseconds = 4000;

void ToastBurstManualClock(benchmark::State& state) {
    int shownMax = 0;
    std::size_t timersAfterBurst = 0;
    std::size_t timersLeft = 0;
    int tasksLeft = 0;
    for (auto _ : state) {
        Clock::ManualClock clock{Clock::Instant{} + 1000h};
        ToastCenter centre(clock);
        for (int i = 0; i < burstSize; ++i) {
            centre.show(ToastMessage::info(QStringLiteral("Toast %1").arg(i), std::nullopt, 3.5));
            shownMax = std::max(shownMax, static_cast<int>(centre.messages().size()));
        }
        timersAfterBurst = centre.timedIds().size();
        clock.advance(4s);
        timersLeft = centre.timedIds().size();
        tasksLeft = centre.runningTimerTasks();
    }
    state.counters["shown_max"] = shownMax;
    state.counters["timers_after_burst"] = static_cast<double>(timersAfterBurst);
    state.counters["timers_left"] = static_cast<double>(timersLeft);
    state.counters["tasks_left"] = tasksLeft;
}

void ToastBurstWallClock(benchmark::State& state) {
    int shownMax = 0;
    std::size_t timersAfterBurst = 0;
    std::size_t timersLeft = 0;
    int tasksLeft = 0;
    for (auto _ : state) {
        ToastCenter centre(Clock::SystemClock::shared());
        for (int i = 0; i < burstSize; ++i) {
            centre.show(ToastMessage::info(QStringLiteral("Toast %1").arg(i), std::nullopt, 3.5));
            shownMax = std::max(shownMax, static_cast<int>(centre.messages().size()));
        }
        timersAfterBurst = centre.timedIds().size();
        centre.dismissAll();
        QCoreApplication::processEvents();
        timersLeft = centre.timedIds().size();
        tasksLeft = centre.runningTimerTasks();
    }
    state.counters["shown_max"] = shownMax;
    state.counters["timers_after_burst"] = static_cast<double>(timersAfterBurst);
    state.counters["timers_left"] = static_cast<double>(timersLeft);
    state.counters["tasks_left"] = tasksLeft;
}

void editorKeystroke(benchmark::State& state, bool limited) {
    ThemedTextEditorModel model = limited ? ThemedTextEditorModel::withCharacterLimit(200000, QStringLiteral("Notes"))
                                          : ThemedTextEditorModel::labelled(QStringLiteral("Notes"), std::nullopt);
    QString text;
    text.reserve(100000);
    while (text.size() < 100000) {
        text += QStringLiteral("The straddle closes before the last hour of the session.\n");
    }
    text.truncate(100000);
    ThemedTextEditorViewModel viewModel(model, text);
    ThemedTextEditor editor(&viewModel);
    editor.resize(800, 600);
    editor.show();
    QCoreApplication::processEvents();
    QPlainTextEdit* input = editor.editor();
    input->setFocus();
    QTextCursor cursor = input->textCursor();
    cursor.setPosition(50000);
    input->setTextCursor(cursor);
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(input, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(input, &release);
        // The redraw the keystroke asked for.
        QCoreApplication::processEvents();
    }
    const double microseconds = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["budget_percent"] = microseconds /
                                       static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) /
                                       keystrokeBudgetMicroseconds * 100.0;
    state.counters["characters"] = viewModel.characterCount();
}

// The same keystroke into a bare QPlainTextEdit of the same text: the
// platform editor's own share.
void EditorKeystrokeBare(benchmark::State& state) {
    QString text;
    while (text.size() < 100000) {
        text += QStringLiteral("The straddle closes before the last hour of the session.\n");
    }
    text.truncate(100000);
    QPlainTextEdit input;
    input.setPlainText(text);
    input.resize(800, 600);
    input.show();
    QCoreApplication::processEvents();
    input.setFocus();
    QTextCursor cursor = input.textCursor();
    cursor.setPosition(50000);
    input.setTextCursor(cursor);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&input, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&input, &release);
        QCoreApplication::processEvents();
    }
}

BENCHMARK(ToastBurstManualClock)->Name("ToastBurst/manualClock")->Unit(benchmark::kMicrosecond);
BENCHMARK(ToastBurstWallClock)->Name("ToastBurst/wallClock")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(editorKeystroke, plain, false)->Name("EditorKeystroke/plain")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(editorKeystroke, limitAndCount, true)
    ->Name("EditorKeystroke/limitAndCount")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EditorKeystrokeBare)->Name("EditorKeystroke/bareQPlainTextEdit")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
