/*
 * Cuts a run of row heights into page-sized chunks by walking a cursor down from the top edge,
 * closing a chunk whenever the next row no longer fits.
 */
#include "PDFLayoutEngine/FlowLayout.h"

#include <numeric>

namespace PDFLayoutEngine {

std::vector<FlowChunk> FlowLayout::flow(std::span<const double> rowHeights, double cursorY,
                                        bool keepTogetherWhenPossible) const {
    std::vector<FlowChunk> chunks;
    if (rowHeights.empty()) return chunks;

    const double top = config_.contentTop();
    const double total = std::accumulate(rowHeights.begin(), rowHeights.end(), 0.0);
    bool pendingBreak = false;
    // With 300 left on a page of 700, a run of 500 moves whole, while one of 800 flows from here.
    if (keepTogetherWhenPossible && !canFit(total, cursorY) && total <= config_.contentHeight()
        && cursorY < top) {
        pendingBreak = true;
        cursorY = top;
    }

    FlowChunk current{pendingBreak, 0, 0, cursorY, 0};
    for (int row = 0; row < static_cast<int>(rowHeights.size()); ++row) {
        const double height = rowHeights[static_cast<std::size_t>(row)];
        const bool pageIsEmpty = current.rowCount == 0 && cursorY >= top;
        if (!canFit(height, cursorY) && !pageIsEmpty) {
            // Nothing is pushed when the very first row moves on, so no chunk with zero rows is
            // returned.
            if (current.rowCount > 0) chunks.push_back(current);
            cursorY = top;
            current = FlowChunk{true, row, 0, cursorY, 0};
        }
        current.rowCount += 1;
        current.height += height;
        cursorY -= height;
    }
    chunks.push_back(current);
    return chunks;
}

} // namespace PDFLayoutEngine
