#pragma once

// The fit rule of the page cursor and the flow of a run of rows (text lines,
// table rows, list items) across pages. Pure arithmetic over heights, so the
// pagination of every section can be checked without drawing anything.
//
// Fit rule: an item stays on the page when its height is at most the space
// left; only a strictly taller item moves to the next page.

#include <span>
#include <vector>

#include "PDFLayoutEngine/PDFPageConfig.h"

namespace PDFLayoutEngine {

// A run of consecutive rows placed together on one page.
struct FlowChunk {
    bool startsNewPage = false;  // a page is started before the chunk is placed
    int firstRow = 0;            // index of the chunk's first row
    int rowCount = 0;
    double top = 0;              // cursor (y of the top edge) where the chunk is drawn
    double height = 0;           // sum of the chunk's row heights

    bool operator==(const FlowChunk&) const = default;
};

class FlowLayout {
public:
    explicit FlowLayout(const PDFPageConfig& config) : config_(config) {}

    double availableHeight(double cursorY) const { return cursorY - config_.contentBottom(); }
    bool canFit(double height, double cursorY) const { return height <= availableHeight(cursorY); }

    // Splits rows across pages starting at cursorY. Rows are never cut: a row
    // that does not fit in the space left moves to a fresh page; a single row
    // taller than a whole content area is placed alone at the top of a page.
    // When the whole run fits on a fresh page but not in the space left, it
    // moves whole (keepTogether) rather than splitting; a run taller than a
    // page always flows. A page that has nothing on it yet (cursor at the top
    // of the content area) is filled before another page is started.
    std::vector<FlowChunk> flow(std::span<const double> rowHeights, double cursorY,
                                bool keepTogetherWhenPossible) const;

private:
    PDFPageConfig config_;
};

} // namespace PDFLayoutEngine
