// A linear gradient drawn behind content at an opacity.
#pragma once

#include "PeloxComponents/Background/GradientSpecs.h"

class QPainter;

namespace PeloxComponents {

void paintGradientBackground(QPainter& painter, const QRectF& rect, const LinearGradientSpec& gradient, double opacity,
                             ColorScheme scheme);

} // namespace PeloxComponents
