// One bar of a candle series: its key (seconds since 1970 on a date axis) and
// its open, high, low and close.
#pragma once

namespace ChartKit {

struct OhlcBar {
    double key = 0;
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;

    bool operator==(const OhlcBar&) const = default;
};

} // namespace ChartKit
