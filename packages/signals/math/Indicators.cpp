#include "signals/math/Indicators.h"

#include <algorithm>
#include <cmath>

namespace SignalKit {

RollingMean::RollingMean(std::int64_t window)
    : window_(static_cast<std::size_t>(std::max<std::int64_t>(window, 1)), 0.0) {}

void RollingMean::update(double value) {
    if (seen_ >= window_.size()) {
        // The value entering the window and the one leaving it, as one change.
        sum_ += value - window_[next_];
    } else {
        sum_ += value;
        ++seen_;
    }
    window_[next_] = value;
    if (++next_ == window_.size()) {
        next_ = 0;
        // Once per window the running sum is summed afresh, so rounding from
        // the additions and removals never builds up beyond one window's worth.
        double exact = 0;
        for (const double held : window_) {
            exact += held;
        }
        sum_ = exact;
    }
}

std::optional<double> RollingMean::value() const {
    if (!isWarmedUp()) {
        return std::nullopt;
    }
    return sum_ / static_cast<double>(window_.size());
}

void RollingMean::reset() {
    std::fill(window_.begin(), window_.end(), 0.0);
    next_ = 0;
    seen_ = 0;
    sum_ = 0;
}

ExponentialAverage::ExponentialAverage(std::int64_t period)
    : period_(std::max<std::int64_t>(period, 1)), alpha_(2.0 / (static_cast<double>(period_) + 1.0)) {}

void ExponentialAverage::update(double value) {
    value_ = value_ ? *value_ + alpha_ * (value - *value_) : value;
    ++count_;
}

void ExponentialAverage::reset() {
    count_ = 0;
    value_.reset();
}

void AverageTrueRange::update(double high, double low, double close) {
    double trueRange = high - low;
    if (previousClose_) {
        trueRange = std::max({trueRange, std::fabs(high - *previousClose_), std::fabs(low - *previousClose_)});
    }
    average_.update(trueRange);
    previousClose_ = close;
}

void AverageTrueRange::reset() {
    average_.reset();
    previousClose_.reset();
}

void SessionVwap::update(double high, double low, double close, double volume) {
    weighted_ += (high + low + close) / 3.0 * volume;
    volume_ += volume;
}

std::optional<double> SessionVwap::value() const {
    if (!(volume_ > 0)) {
        return std::nullopt;
    }
    return weighted_ / volume_;
}

void SessionVwap::reset() {
    weighted_ = 0;
    volume_ = 0;
}

} // namespace SignalKit
