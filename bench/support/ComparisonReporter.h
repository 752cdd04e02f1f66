// A console reporter that also keeps each benchmark's real time per
// iteration (the median of the repetitions when repeated), so a program can
// print its comparisons (fast path against its reference) from the figures of
// the same run, after the usual table.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace BenchSupport {

class ComparisonReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            // With repetitions the median stands for the benchmark (and is
            // the only figure reported when only aggregates are).
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || median)) {
                seconds_[median ? run.run_name.str() : run.benchmark_name()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
            if (run.error_occurred) {
                failed_ = true;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Seconds per iteration of a benchmark of this run; empty when it did not run.
    std::optional<double> seconds(const std::string& name) const {
        const auto found = seconds_.find(name);
        return found == seconds_.end() ? std::nullopt : std::optional<double>(found->second);
    }

    bool anyFailed() const { return failed_; }

    // "label: fast 1.23 ms, reference 45.6 ms, 37.1x faster (target 20x: met)"; silent when either did not run.
    void printSpeedup(const std::string& label, const std::string& fast, const std::string& reference,
                      double target = 0) const {
        const auto a = seconds(fast);
        const auto b = seconds(reference);
        if (a && b) {
            printSpeedupOf(label, *a, *b, target);
        }
    }

    // The same for figures the program worked out from several benchmarks.
    static void printSpeedupOf(const std::string& label, double fastSeconds, double referenceSeconds,
                               double target = 0) {
        const double ratio = referenceSeconds / fastSeconds;
        std::printf("%-44s %12s %12s %9.1fx", label.c_str(), durationText(fastSeconds).c_str(),
                    durationText(referenceSeconds).c_str(), ratio);
        if (target > 0) {
            std::printf("  (target %.0fx: %s)", target, ratio >= target ? "met" : "NOT MET");
        }
        std::printf("\n");
    }

    // "label: 11.28 ms   typing latency 50.00 ms: met"; silent when the benchmark did not run.
    void printAgainst(const std::string& label, const std::string& name, const std::string& comparison,
                      double comparisonSeconds) const {
        const auto measured = seconds(name);
        if (!measured) {
            return;
        }
        std::printf("%-52s %12s   %s %s: %s\n", label.c_str(), durationText(*measured).c_str(), comparison.c_str(),
                    durationText(comparisonSeconds).c_str(), *measured <= comparisonSeconds ? "met" : "NOT MET");
    }

    static void printSpeedupHeader(const char* fastName, const char* referenceName) {
        std::printf("\n%-44s %12s %12s %10s\n", "comparison", fastName, referenceName, "speed-up");
    }

    static std::string durationText(double seconds) {
        char text[64];
        if (seconds >= 1) {
            std::snprintf(text, sizeof text, "%.2f s", seconds);
        } else if (seconds >= 1e-3) {
            std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
        } else if (seconds >= 1e-6) {
            std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
        } else {
            std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
        }
        return text;
    }

private:
    std::map<std::string, double> seconds_;
    bool failed_ = false;
};

} // namespace BenchSupport
