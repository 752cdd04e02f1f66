// A titled chart block of a run report: the chart data of the report kit drawn
// as vectors into the PDF page (a line with its points, horizontal bars, a
// donut with its legend, or low-high ranges with their average). It does not
// split and needs its chart height plus 30 points for the title.
#pragma once

#include "AlgorithmStudioKit/ReportChartData.h"
#include "PDFLayoutEngine/Rendering/PDFSection.h"

#include <QString>

#include <variant>

namespace Corvak {

using ReportChart = std::variant<AlgorithmStudioKit::ReportLineChart, AlgorithmStudioKit::ReportBarChart,
                                 AlgorithmStudioKit::ReportDonutChart, AlgorithmStudioKit::ReportRangeChart>;

class ReportChartSection : public PDFLayoutEngine::PDFSection {
public:
    ReportChartSection(std::string id, ReportChart chart, double chartHeight);

    double measureHeight(const PDFLayoutEngine::HybridPDFRenderer&, double) const override { return chartHeight_ + 30; }
    double render(PDFLayoutEngine::HybridPDFRenderer& renderer, double width) const override;

    const ReportChart& chart() const { return chart_; }

private:
    ReportChart chart_;
    double chartHeight_;
};

// The title every chart kind carries.
QString reportChartTitle(const ReportChart& chart);

} // namespace Corvak
