// The report gallery pages of the developer pages (F12) and the screens
// program, over the run report of a short-dated options strategy: the five
// report charts (line, horizontal bars, donut, range bars, performance
// level) in the current theme, and the first three pages of a sample report
// holding every vector section and a chart section of each kind, drawn by
// their recorded operations as the PDF writer draws them.
#pragma once

class QWidget;

namespace PDFLayoutEngine {

QWidget* makeReportChartsGallery(QWidget* parent);
QWidget* makeReportPagesGallery(QWidget* parent);

} // namespace PDFLayoutEngine
