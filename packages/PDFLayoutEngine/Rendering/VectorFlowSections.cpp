// The comparison bars, the hierarchy and the status flow.
#include "PDFLayoutEngine/Rendering/VectorComparisonBars.h"
#include "PDFLayoutEngine/Rendering/VectorHierarchy.h"
#include "PDFLayoutEngine/Rendering/VectorStatusFlow.h"

#include "PDFLayoutEngine/Rendering/BasicSections.h"
#include "PDFLayoutEngine/Rendering/HybridPDFRenderer.h"
#include "PDFLayoutEngine/Rendering/RowPlacer.h"

namespace PDFLayoutEngine {

// Draws the title, the legend and then one row per comparison, each placed by the row placer so
// that a page may start before it. The title call is also given the height of what follows
// directly: 54 points with the legend and rows of 30, or 0 when there are no rows.
double VectorComparisonBars::render(HybridPDFRenderer& renderer, double width) const {
    const double titleHeight =
        drawSectionTitle(renderer, title_, 10, comparisons_.empty() ? 0 : (showLegend_ ? 24 : 0) + rowHeight_);
    if (comparisons_.empty()) return titleHeight;
    renderer.ensurePage();
    const double left = renderer.config().margins.left;
    const double h = rowHeight_;
    // The label column is 86 points wide with a gap of 12 before the bar. The 52 points left over
    // on the right hold the value text, which starts 4 points after the bar and is 30 wide.
    const double bx = left + 98;
    const double b = width - 150;
    const auto& first = comparisons_.front();
    RowPlacer placer(renderer);
    if (showLegend_) {
        // The legend stays with the first row.
        if (!placer.fits(24 + h) && renderer.currentY() < renderer.config().contentTop()) renderer.startNewPage();
        // place() by itself would ask for just the legend's 24 points; the check above asks for
        // the first row as well, which is why it comes first.
        const double top = placer.place(24);
        auto& page = *renderer.page(renderer.currentPageIndex());
        const double ly = top - 14;
        recordFill(page, QRectF(left + 110, ly, 12, 12), first.color1);
        VectorText::draw(page, first.label1, reportFont(8, QFont::Medium), PDFColors::darkGray(), Qt::AlignLeft,
                         QRectF(left + 126, ly, 70, 12));
        recordFill(page, QRectF(left + 210, ly, 12, 12), first.color2);
        VectorText::draw(page, first.label2, reportFont(8, QFont::Medium), PDFColors::darkGray(), Qt::AlignLeft,
                         QRectF(left + 226, ly, 70, 12));
    }
    for (const auto& row : comparisons_) {
        const double top = placer.place(h);
        // The page is looked up after place(), because placing the row may have started a new one.
        auto& page = *renderer.page(renderer.currentPageIndex());
        const double c = top - h * 0.5;
        VectorText::draw(page, row.label, reportFont(9), PDFColors::darkGray(), Qt::AlignRight,
                         QRectF(left, c - 7, 86, 14));
        recordFill(page, QRectF(bx, c + 1, b, 8), PDFColors::whiteLevel(0.92));
        // The value is not clamped, so with a bar length of 350 a value of 120 draws 420 points
        // and runs past the grey track. The first series lies above the row's centre and the
        // second below, with 2 points between them.
        recordFill(page, QRectF(bx, c + 1, b * row.value1 / 100, 8), row.color1);
        recordFill(page, QRectF(bx, c - 9, b, 8), PDFColors::whiteLevel(0.92));
        recordFill(page, QRectF(bx, c - 9, b * row.value2 / 100, 8), row.color2);
        VectorText::draw(page, wholeNumberText(row.value1), reportFont(8, QFont::DemiBold), row.color1,
                         Qt::AlignLeft, QRectF(bx + b + 4, c - 1, 30, 12));
        VectorText::draw(page, wholeNumberText(row.value2), reportFont(8, QFont::DemiBold), row.color2,
                         Qt::AlignLeft, QRectF(bx + b + 4, c - 11, 30, 12));
    }
    finishSectionBody(renderer, 8);
    // This counts the heights of the rows themselves; space left empty at the foot of a page by a
    // break is not included.
    return titleHeight + (showLegend_ ? 24 : 0) + h * static_cast<double>(comparisons_.size()) + 8;
}

// Counts the item itself plus all its descendants. An item with two children, one of which has a
// child of its own, gives 1 + 1 + 2 = 4.
int HierarchyItem::rowCount() const {
    int count = 1;
    for (const auto& child : children) count += child.rowCount();
    return count;
}

int VectorHierarchy::rowCount() const {
    int count = 0;
    for (const auto& item : items_) count += item.rowCount();
    return count;
}

// Draws one item and then its children, depth first, so rows appear in reading order. The one
// placer is passed down through the recursion, and any row, even a child's, may therefore start a
// new page.
void VectorHierarchy::drawItem(HybridPDFRenderer& renderer, RowPlacer& placer, const HierarchyItem& item, int level,
                               double width) const {
    const double h = rowHeight_;
    const double yt = placer.place(h);
    auto& page = *renderer.page(renderer.currentPageIndex());
    const double left = renderer.config().margins.left;
    const double indent = indentSize_ * level;
    if (level > 0) {
        const QColor line = PDFColors::whiteLevel(0.8);
        // The guide line spans the full row height, so those of neighbouring rows at one level
        // join up. It stands 10 points left of the indent, and the short branch stops 4 points
        // before the dot.
        recordLine(page, QPointF(left + indent - 10, yt), QPointF(left + indent - 10, yt - h), line, 1);
        recordLine(page, QPointF(left + indent - 10, yt - h * 0.5), QPointF(left + indent - 4, yt - h * 0.5), line, 1);
    }
    const double d = level == 0 ? 6 : 4;
    const QColor dot = item.color.value_or(level == 0 ? PDFColors::systemBlue() : PDFColors::gray());
    recordCircle(page, QPointF(left + indent + d / 2, yt - h * 0.5), d, dot);
    // Centres the 14 point text box in the row: with a height of 20 it starts 3 points above the
    // row's lower edge.
    const double textY = yt - h + (h - 14) * 0.5;
    // The title box ends 68 points before the right edge at every level, since its width shrinks
    // by the indent. The value box starts 60 points before that edge, which leaves 8 between them.
    VectorText::draw(page, item.title, level == 0 ? reportFont(10, QFont::DemiBold) : reportFont(9),
                     level == 0 ? PDFColors::black() : PDFColors::darkGray(), Qt::AlignLeft,
                     QRectF(left + indent + 12, textY, width - indent - 80, 14));
    if (item.value)
        VectorText::draw(page, *item.value, reportFont(9, QFont::DemiBold), item.color.value_or(PDFColors::darkGray()),
                         Qt::AlignRight, QRectF(left + width - 60, textY, 50, 14));
    for (const auto& child : item.children) drawItem(renderer, placer, child, level + 1, width);
}

double VectorHierarchy::render(HybridPDFRenderer& renderer, double width) const {
    const double titleHeight = drawSectionTitle(renderer, title_, 10, items_.empty() ? 0 : rowHeight_);
    renderer.ensurePage();
    RowPlacer placer(renderer);
    for (const auto& item : items_) drawItem(renderer, placer, item, 0, width);
    finishSectionBody(renderer, 8);
    // rowCount() covers nested items too, matching the rows that drawItem() places.
    return titleHeight + rowHeight_ * rowCount() + 8;
}

QColor StatusStep::color(StepStatus status) {
    switch (status) {
    case StepStatus::completed: return PDFColors::systemGreen();
    case StepStatus::current: return PDFColors::systemBlue();
    case StepStatus::pending: return PDFColors::systemGray();
    case StepStatus::skipped: return PDFColors::systemOrange();
    }
    return PDFColors::systemGray();
}

QString StatusStep::icon(StepStatus status) {
    switch (status) {
    case StepStatus::completed: return QStringLiteral("✓");
    case StepStatus::current: return QStringLiteral("●");
    case StepStatus::pending: return QStringLiteral("○");
    case StepStatus::skipped: return QStringLiteral("—");
    }
    return {};
}

// Stacks the steps downwards, each with a circle, an icon and its text. The text is black except
// for a pending step, which is grey, and the current step is set in a heavier weight.
double VectorStatusFlow::render(HybridPDFRenderer& renderer, double width) const {
    const double titleHeight = drawSectionTitle(renderer, title_, 12, steps_.empty() ? 0 : stepHeight_);
    renderer.ensurePage();
    const double left = renderer.config().margins.left;
    const double h = stepHeight_;
    RowPlacer placer(renderer);
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const auto& step = steps_[i];
        const double top = placer.place(h);
        auto& page = *renderer.page(renderer.currentPageIndex());
        // The cursor already stands below this row, so the fits() test that follows is about the
        // next step. With a height of 40 the connector runs from c - 10 to c - 30, from the lower
        // edge of this circle to the upper edge of the next.
        const double c = top - h * 0.5;
        // A connector runs to the next circle only when that step stays on this page.
        if (i + 1 < steps_.size() && placer.fits(h))
            recordLine(page, QPointF(left + 10, c - 10), QPointF(left + 10, c - h + 10),
                       step.status == StatusStep::StepStatus::completed ? PDFColors::systemGreen()
                                                                         : PDFColors::whiteLevel(0.85),
                       2);
        recordCircle(page, QPointF(left + 10, c), 20, StatusStep::color(step.status));
        VectorText::draw(page, StatusStep::icon(step.status), reportFont(10, QFont::Bold), PDFColors::white(),
                         Qt::AlignHCenter, QRectF(left, c - 6, 20, 12));
        const bool current = step.status == StatusStep::StepStatus::current;
        const bool pending = step.status == StatusStep::StepStatus::pending;
        VectorText::draw(page, step.title, reportFont(10, current ? QFont::DemiBold : QFont::Normal),
                         pending ? PDFColors::gray() : PDFColors::black(), Qt::AlignLeft,
                         QRectF(left + 32, c - 2, width - 40, 14));
        if (step.subtitle)
            VectorText::draw(page, *step.subtitle, reportFont(8), PDFColors::gray(), Qt::AlignLeft,
                             QRectF(left + 32, c - 16, width - 40, 12));
    }
    // No space is added below the last step, so the returned height is the title plus the steps
    // alone.
    finishSectionBody(renderer, 0);
    return titleHeight + h * static_cast<double>(steps_.size());
}

} // namespace PDFLayoutEngine
