#pragma once

// Page geometry of a PDF report, in points with the origin at the lower-left
// corner of the page. Content lives between the top margin plus header band
// and the bottom margin plus footer band; the layout cursor moves down from
// contentTop() towards contentBottom().

namespace PDFLayoutEngine {

struct PDFMargins {
    double top = 72;
    double bottom = 72;
    double left = 54;
    double right = 54;

    static PDFMargins standard() { return {72, 72, 54, 54}; }
    static PDFMargins narrow() { return {54, 54, 36, 36}; }
    static PDFMargins wide() { return {90, 90, 72, 72}; }

    auto operator<=>(const PDFMargins&) const = default;
};

struct PDFPageSize {
    double width = 612;
    double height = 792;
    auto operator<=>(const PDFPageSize&) const = default;
};

struct PDFPageConfig {
    PDFPageSize size;
    PDFMargins margins;
    double headerHeight = 0;
    double footerHeight = 30;
    double renderScale = 4;

    double contentWidth() const { return size.width - margins.left - margins.right; }
    double contentHeight() const {
        return size.height - margins.top - margins.bottom - headerHeight - footerHeight;
    }
    double contentTop() const { return size.height - margins.top - headerHeight; }
    double contentBottom() const { return margins.bottom + footerHeight; }

    static PDFPageConfig letter() { return {{612, 792}, PDFMargins::standard(), 0, 30, 4}; }
    static PDFPageConfig a4() { return {{595, 842}, PDFMargins::standard(), 0, 30, 4}; }
    static PDFPageConfig legal() { return {{612, 1008}, PDFMargins::standard(), 0, 30, 4}; }
    static PDFPageConfig letterScale2() { return {{612, 792}, PDFMargins::standard(), 0, 30, 2}; }
    static PDFPageConfig a4Scale2() { return {{595, 842}, PDFMargins::standard(), 0, 30, 2}; }

    auto operator<=>(const PDFPageConfig&) const = default;
};

} // namespace PDFLayoutEngine
