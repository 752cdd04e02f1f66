#pragma once

// Report charts as painters for PDF chart sections. A PDF is printed on
// paper, so these paint with the reporting theme in its light look whatever
// the application's theme and mode; the painter runs on the UI thread when
// the section is drawn.

#include <functional>

#include <QRectF>

#include "ChartComponents/Views/ReportCharts.h"

class QPainter;

namespace ChartComponents {

using ReportChartPainter = std::function<void(QPainter&, const QRectF&)>;

// The hidden widget report charts take their theme from in a PDF.
QWidget& reportChartScope();

ReportChartPainter reportChart(DonutChartData data, ChartStyle style = ChartStyle::defaultStyle());
ReportChartPainter reportChart(HorizontalBarChartData data, ChartStyle style = ChartStyle::defaultStyle());
ReportChartPainter reportChart(LineChartData data, ChartStyle style = ChartStyle::defaultStyle());
ReportChartPainter reportChart(RangeBarChartData data, ChartStyle style = ChartStyle::defaultStyle());
ReportChartPainter reportChart(PerformanceLevelBarData data, ChartStyle style = ChartStyle::defaultStyle());

} // namespace ChartComponents
