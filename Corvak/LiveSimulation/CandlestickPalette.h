// Every colour of the studio's candlestick chart, named by theme colour role
// so the chart follows theme and mode switches. With increased contrast the
// volume bars are more opaque, the grid uses the full separator colour and
// the EMA 50 line the full primary text colour.
#pragma once

#include "ChartKit/ChartColor.h"
#include "LiveSimStudioKit/ChartAnnotations.h"
#include "LiveSimStudioKit/ChartOverlays.h"

namespace Corvak {

struct CandlestickPalette {
    ChartKit::ChartColor up;
    ChartKit::ChartColor down;
    ChartKit::ChartColor volumeUp;
    ChartKit::ChartColor volumeDown;
    ChartKit::ChartColor grid;
    ChartKit::ChartColor axisLabel;
    ChartKit::ChartColor halo;
    ChartKit::ChartColor entry;
    ChartKit::ChartColor exit;
    ChartKit::ChartColor signal;
    ChartKit::ChartColor vwap;
    ChartKit::ChartColor ema20;
    ChartKit::ChartColor ema50;
    ChartKit::ChartColor resistance;
    ChartKit::ChartColor support;

    static CandlestickPalette make(bool increasedContrast);

    ChartKit::ChartColor color(LiveSimStudioKit::ChartOverlayRole role) const;
    ChartKit::ChartColor color(LiveSimStudioKit::ChartAnnotationKind kind) const;
};

} // namespace Corvak
