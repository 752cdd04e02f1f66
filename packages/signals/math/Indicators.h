// Incremental indicators for snapshot builders: one bar in, constant work,
// and each says when it is warmed up. They follow the rules of the matching
// AcceleratedMath routines, so a whole-series computation and a bar-by-bar one
// agree (to rounding for the moving average):
// - RollingMean: the mean of the last `window` values (sma), warmed up once a
//   full window has been seen; a running sum, summed afresh once per window;
// - ExponentialAverage: alpha = 2 / (period + 1), seeded with the first value
//   (ema); it has a value from the first update and counts as warmed up after
//   `period` updates;
// - AverageTrueRange: the exponential average of the true range, the first
//   bar's range being high - low (atr);
// - SessionVwap: the running volume-weighted typical price of a session,
//   absent while the session's volume is not positive; reset() starts a new
//   session.
// A window or period below 1 is treated as 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace SignalKit {

class RollingMean {
public:
    explicit RollingMean(std::int64_t window);

    void update(double value);
    bool isWarmedUp() const { return seen_ >= window_.size(); }
    // Absent until warmed up.
    std::optional<double> value() const;
    void reset();

private:
    std::vector<double> window_;
    std::size_t next_ = 0;
    std::size_t seen_ = 0;
    double sum_ = 0;
};

class ExponentialAverage {
public:
    explicit ExponentialAverage(std::int64_t period);

    void update(double value);
    bool isWarmedUp() const { return count_ >= period_; }
    std::optional<double> value() const { return value_; }
    void reset();

private:
    std::int64_t period_;
    double alpha_;
    std::int64_t count_ = 0;
    std::optional<double> value_;
};

class AverageTrueRange {
public:
    explicit AverageTrueRange(std::int64_t period) : average_(period) {}

    void update(double high, double low, double close);
    bool isWarmedUp() const { return average_.isWarmedUp(); }
    std::optional<double> value() const { return average_.value(); }
    void reset();

private:
    ExponentialAverage average_;
    std::optional<double> previousClose_;
};

class SessionVwap {
public:
    void update(double high, double low, double close, double volume);
    std::optional<double> value() const;
    void reset();

private:
    double weighted_ = 0;
    double volume_ = 0;
};

} // namespace SignalKit
