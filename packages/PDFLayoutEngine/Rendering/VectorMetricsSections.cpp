// The metric cards, the table and the progress bars.
#include "PDFLayoutEngine/Rendering/VectorMetricCards.h"
#include "PDFLayoutEngine/Rendering/VectorProgressBars.h"
#include "PDFLayoutEngine/Rendering/VectorTable.h"

#include "PDFLayoutEngine/Rendering/BasicSections.h"
#include "PDFLayoutEngine/Rendering/HybridPDFRenderer.h"
#include "PDFLayoutEngine/Rendering/RowPlacer.h"
#include "PDFLayoutEngine/Rendering/VectorText.h"

namespace PDFLayoutEngine {

// Draws a row of metric cards, a table that can continue on further pages, and a block of progress
// bars. The cards and bars take their page once from beginSectionBody, place everything downward
// from top and report their full height at the end. The table instead moves the position as it
// goes, through drawHeader and a RowPlacer, and so closes with just 8. cardOrigins splits the
// width evenly: 3 cards in 480 with a spacing of 12 are 152 wide and start at 0, 164 and 328 from
// left. For a count of 0 or less it returns no origins and leaves cardWidth untouched.
std::vector<double> VectorMetricCards::cardOrigins(int count, double left, double width, double spacing,
                                                   double* cardWidth) {
    std::vector<double> origins;
    if (count <= 0) return origins;
    const double w = (width - (count - 1) * spacing) / count;
    if (cardWidth) *cardWidth = w;
    for (int i = 0; i < count; ++i) origins.push_back(left + (w + spacing) * i);
    return origins;
}

double VectorMetricCards::render(HybridPDFRenderer& renderer, double width) const {
    // Returning before beginSectionBody means that a section without cards draws nothing and takes
    // no height.
    if (metrics_.empty()) return 0;
    const auto [page, top, left] = beginSectionBody(renderer);
    double w = 0;
    const auto origins = cardOrigins(static_cast<int>(metrics_.size()), left, width,
                                     spacing_, &w);
    for (std::size_t i = 0; i < metrics_.size(); ++i) {
        const auto& metric = metrics_[i];
        const double x = origins[i];
        // The tint is a copy, because the value below is drawn in the metric's own colour with its
        // alpha unchanged.
        QColor tint = metric.color;
        tint.setAlphaF(0.1f);
        recordFill(page, QRectF(x, top - cardHeight_, w, cardHeight_), tint);
        VectorText::draw(page, metric.title, reportFont(10, QFont::Medium), PDFColors::gray(), Qt::AlignHCenter,
                         QRectF(x, top - 24, w, 16));
        VectorText::draw(page, metric.value, reportFont(24, QFont::Bold), metric.color, Qt::AlignHCenter,
                         QRectF(x, top - 50, w, 30));
        // The title and value hang from the card's top but the subtitle stands 4 above its bottom,
        // so a change of cardHeight_ moves the subtitle alone.
        VectorText::draw(page, metric.subtitle, reportFont(9), PDFColors::gray(), Qt::AlignHCenter,
                         QRectF(x, top - cardHeight_ + 4, w, 14));
    }
    finishSectionBody(renderer, cardHeight_ + spacing_);
    return cardHeight_ + spacing_;
}

// The base class is initialised before the members, so outlineOrTitle still reads title intact
// before it is moved into title_.
VectorTable::VectorTable(std::string id, std::optional<QString> title, std::optional<std::string> outlineTitle,
                         std::vector<TableColumn> columns, std::vector<std::vector<TableCell>> rows,
                         double rowHeight, double headerHeight, QColor headerBackground,
                         std::optional<QColor> alternateRowBackground)
    : PDFSection(std::move(id), outlineOrTitle(std::move(outlineTitle), title), true, 100), title_(std::move(title)),
      columns_(std::move(columns)), rows_(std::move(rows)), rowHeight_(rowHeight), headerHeight_(headerHeight),
      headerBackground_(headerBackground), alternateRowBackground_(alternateRowBackground) {}

// Counts one header, however many pages the table runs over; the headers repeated on later pages
// are not included.
double VectorTable::measureHeight(const HybridPDFRenderer&, double) const {
    return (title_ ? 30 : 0) + headerHeight_ + rowHeight_ * static_cast<double>(rows_.size()) + 16;
}

// A column width above 1 is taken as it stands; one of 1 or less is a share of what remains after
// the fixed columns and an inset of 8 at each side. Shares are divided by their sum and need not
// add up to 1. With a width of 500 and columns of 100, 0.5 and 0.25, the remaining 384 is split
// into 256 and 128, and the columns start at 8, 108 and 364 from left.
std::vector<VectorTable::ColumnPlacement> VectorTable::columnLayout(double width, double left) const {
    double relative = 0;
    double absolute = 0;
    for (const auto& column : columns_) (column.width <= 1 ? relative : absolute) += column.width;
    std::vector<ColumnPlacement> placements;
    double x = left + 8;
    for (const auto& column : columns_) {
        // The check on relative avoids a division by zero when the shares add up to 0; such
        // columns get no width.
        const double columnWidth =
            column.width > 1 ? column.width
                             : (relative > 0 ? (width - 16 - absolute) * (column.width / relative) : 0);
        placements.push_back({x, columnWidth});
        x += columnWidth;
    }
    return placements;
}

double VectorTable::render(HybridPDFRenderer& renderer, double width) const {
    const double titleHeight = drawSectionTitle(renderer, title_, 8, headerHeight_ + (rows_.empty() ? 0 : rowHeight_));
    renderer.ensurePage();
    const double left = renderer.config().margins.left;
    // Computed once, so the columns line up on each page the table reaches.
    const auto layout = columnLayout(width, left);

    // The top of the current page's part of the table and the rows on it, for its border.
    double partTop = 0;
    double partHeight = 0;
    // Borders the part on the current page. It has to run while that page is still current and
    // before drawHeader resets partTop and partHeight, and after the part's rows, so that their
    // backgrounds do not cover the line.
    const auto closePart = [&] {
        if (partHeight > 0)
            recordStroke(*renderer.page(renderer.currentPageIndex()), QRectF(left, partTop - partHeight, width, partHeight),
                         PDFColors::whiteLevel(0.85), 1);
    };
    const auto drawHeader = [&] {
        auto& page = renderer.ensurePage();
        renderer.markPlacement();
        const double top = renderer.currentY();
        recordFill(page, QRectF(left, top - headerHeight_, width, headerHeight_), headerBackground_);
        for (std::size_t c = 0; c < columns_.size(); ++c)
            VectorText::draw(page, columns_[c].header, reportFont(9, QFont::DemiBold), PDFColors::darkGray(),
                             columns_[c].alignment,
                             QRectF(layout[c].x, top - headerHeight_ + (headerHeight_ - 14) / 2, layout[c].width, 14));
        // The header is not placed through the RowPlacer, so it moves the position down itself;
        // otherwise the first row would land on top of it.
        renderer.setCurrentY(top - headerHeight_);
        partTop = top;
        partHeight = headerHeight_;
    };

    // A header that does not fit with its first row starts the table on the next page.
    const double firstBlock = headerHeight_ + (rows_.empty() ? 0 : rowHeight_);
    // The second condition keeps a block taller than a whole page from leaving an empty page
    // behind: at the top of a page the table starts there regardless.
    if (!renderer.canFit(firstBlock) && renderer.currentY() < renderer.config().contentTop()) renderer.startNewPage();
    drawHeader();

    // The callback repeats the header on a page where the table continues, which also begins a new
    // part for the border.
    RowPlacer placer(renderer, [&] { drawHeader(); });
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        // The part on this page gets its border before the placer starts a new page.
        if (!placer.fits(rowHeight_) && renderer.currentY() < renderer.config().contentTop()) closePart();
        const double rowTop = placer.place(rowHeight_);
        auto& page = *renderer.page(renderer.currentPageIndex());
        const double y = rowTop - rowHeight_;
        // Added only after place, since a page change inside it resets partHeight to the header's
        // height. With a header of 24 and rows of 20, three rows on a page make 84.
        partHeight += rowHeight_;
        // The stripe follows the row's index in the whole table, so the alternation carries on
        // across a page break.
        if (alternateRowBackground_ && r % 2 == 1) recordFill(page, QRectF(left, y, width, rowHeight_), *alternateRowBackground_);
        const auto& row = rows_[r];
        // Cells missing at the end of a row stay blank, and cells beyond the last column are not
        // drawn.
        for (std::size_t c = 0; c < row.size() && c < columns_.size(); ++c) {
            const auto& cell = row[c];
            const auto& column = layout[c];
            if (cell.badge) {
                // A badge is at most 70 wide and keeps 4 free on each side in a narrow column: a
                // column of 60 gives 52, one of 100 gives 70.
                const double b = std::min(70.0, column.width - 8);
                // Only horizontally centred columns centre the badge; with any other alignment,
                // right included, it starts 4 from the column's left edge.
                const double bx = (columns_[c].alignment & Qt::AlignHCenter) ? column.x + (column.width - b) / 2
                                                                            : column.x + 4;
                const double by = y + (rowHeight_ - 16) / 2;
                recordFill(page, QRectF(bx, by, b, 16), cell.badge->backgroundColor);
                VectorText::draw(page, cell.text, reportFont(7, QFont::Medium), cell.badge->textColor,
                                 Qt::AlignHCenter, QRectF(bx, by + 2, b, 12));
            } else {
                VectorText::draw(page, cell.text, reportFont(9, cell.isBold ? QFont::DemiBold : QFont::Normal),
                                 cell.color.value_or(PDFColors::black()), columns_[c].alignment,
                                 QRectF(column.x, y + (rowHeight_ - 14) / 2, column.width, 14));
            }
        }
    }
    // The loop closes a part only at a page change, so the last one is closed here. A table
    // without rows gets a border around its header.
    closePart();
    const double total = headerHeight_ + rowHeight_ * static_cast<double>(rows_.size());
    finishSectionBody(renderer, 8);
    return titleHeight + total + 8;
}

double VectorProgressBars::render(HybridPDFRenderer& renderer, double width) const {
    const double titleHeight = drawSectionTitle(renderer, title_, 8);
    const auto [page, top, left] = beginSectionBody(renderer);
    // Besides the labels, 35 is kept for the value text and 16 for the gaps: 8 before the track, 4
    // after it and 4 at the right edge. With a width of 500 and labels of 120 the track is 329.
    const double track = width - labelWidth_ - 35 - 16;
    const double barX = left + labelWidth_ + 8;
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        const auto& bar = bars_[i];
        // The lower edge of row i, hence i + 1; the text and the bar are each centred in the row
        // from here.
        const double y = top - rowHeight_ * static_cast<double>(i + 1);
        const double textY = y + (rowHeight_ - 14) / 2;
        const double barY = y + (rowHeight_ - barHeight_) / 2;
        VectorText::draw(page, bar.label, reportFont(9), PDFColors::darkGray(), Qt::AlignLeft,
                         QRectF(left, textY, labelWidth_, 14));
        recordFill(page, QRectF(barX, barY, track, barHeight_), PDFColors::whiteLevel(0.92));
        // The value is a percentage of the track, so 25 on a track of 329 fills 82.25.
        recordFill(page, QRectF(barX, barY, track * bar.value / 100, barHeight_), bar.color);
        if (bar.showValue)
            VectorText::draw(page, wholeNumberText(bar.value), reportFont(9, QFont::DemiBold), PDFColors::darkGray(),
                             Qt::AlignRight, QRectF(barX + track + 4, textY, 35, 14));
    }
    // The extra 8 is space below the last bar; four rows of 20 make 88.
    const double body = rowHeight_ * static_cast<double>(bars_.size()) + 8;
    finishSectionBody(renderer, body);
    return titleHeight + body;
}

} // namespace PDFLayoutEngine
