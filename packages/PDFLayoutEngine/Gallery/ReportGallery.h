// The report gallery pages of the developer pages (F12) and the screens
// program, over the run report of a short-dated options strategy: the five
// report charts (line, horizontal bars, donut, range bars, performance
// level) in the current theme, and the pages of a sample report holding every
// vector section, a chart section of each kind and a page laid out on a grid
// of columns, drawn by their recorded operations as the PDF writer draws them,
// three at a time, with "Export PDF…" to save the report as a file.
#pragma once

#include "ChartComponents/PageConfiguration.h"
#include "PDFLayoutEngine/Gallery/ReportPDFExportDialog.h"

class QWidget;

namespace PDFLayoutEngine {

QWidget* makeReportChartsGallery(QWidget* parent);
QWidget* makeReportPagesGallery(QWidget* parent);
// The pages gallery asking `choose` where the export goes, for tests.
QWidget* makeReportPagesGalleryWith(QWidget* parent, SavePathChooser choose);
// The pages gallery showing the last three pages, where the page of columns is.
QWidget* makeReportColumnPagesGallery(QWidget* parent);

// The sample report's sections and its document settings.
std::vector<std::shared_ptr<const PDFSection>> sampleReportSections();
ReportPDFConfig sampleReportConfig();

// Where a block `span` columns wide, starting at column `first` (from 0),
// sits across the content of `page`: its left edge from the content's left
// edge, and its width, gutters inside the block included.
struct ColumnSpan {
    double left = 0;
    double width = 0;
    bool operator==(const ColumnSpan&) const = default;
};
ColumnSpan columnSpan(const ChartComponents::PageConfiguration& page, int first, int span);

// The grid the sample report's page of columns is laid out on: the columns
// and gutter of the letter preset over the report page's own size and margins.
ChartComponents::PageConfiguration sampleColumnGrid(const PDFPageConfig& page);

} // namespace PDFLayoutEngine
