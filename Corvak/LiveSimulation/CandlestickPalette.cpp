#include "Corvak/LiveSimulation/CandlestickPalette.h"

namespace Corvak {

using ChartKit::ChartColor;
using LiveSimStudioKit::ChartAnnotationKind;
using LiveSimStudioKit::ChartOverlayRole;
using PeloxComponents::ColorRole;

namespace {

// The subtle separator of the token themes: the separator at 0.7 opacity.
constexpr double subtleSeparatorOpacity = 0.7;

} // namespace

CandlestickPalette CandlestickPalette::make(bool increasedContrast) {
    const double volumeOpacity = increasedContrast ? 0.85 : 0.45;
    return CandlestickPalette{
        .up = ChartColor::role(ColorRole::success),
        .down = ChartColor::role(ColorRole::error),
        .volumeUp = ChartColor::role(ColorRole::success, volumeOpacity),
        .volumeDown = ChartColor::role(ColorRole::error, volumeOpacity),
        .grid = ChartColor::role(ColorRole::separator, increasedContrast ? 1 : subtleSeparatorOpacity),
        .axisLabel = ChartColor::role(ColorRole::secondaryText),
        .halo = ChartColor::role(ColorRole::primaryBackground),
        .entry = ChartColor::role(ColorRole::success),
        .exit = ChartColor::role(ColorRole::error),
        .signal = ChartColor::role(ColorRole::info),
        .vwap = ChartColor::role(ColorRole::info),
        .ema20 = ChartColor::role(ColorRole::accentAmber),
        .ema50 = ChartColor::role(ColorRole::primaryText, increasedContrast ? 1 : 0.7),
        .resistance = ChartColor::role(ColorRole::error),
        .support = ChartColor::role(ColorRole::success),
    };
}

ChartColor CandlestickPalette::color(ChartOverlayRole role) const {
    switch (role) {
    case ChartOverlayRole::vwap:
        return vwap;
    case ChartOverlayRole::ema20:
        return ema20;
    case ChartOverlayRole::ema50:
        return ema50;
    case ChartOverlayRole::resistance:
        return resistance;
    case ChartOverlayRole::support:
        return support;
    }
    return vwap;
}

ChartColor CandlestickPalette::color(ChartAnnotationKind kind) const {
    switch (kind) {
    case ChartAnnotationKind::signal:
        return signal;
    case ChartAnnotationKind::entry:
        return entry;
    case ChartAnnotationKind::exit:
        return exit;
    }
    return entry;
}

} // namespace Corvak
