// The card list and the check list.
#include "PDFLayoutEngine/Rendering/VectorCardList.h"
#include "PDFLayoutEngine/Rendering/VectorCheckList.h"

#include <cmath>

#include "PDFLayoutEngine/Rendering/BasicSections.h"
#include "PDFLayoutEngine/Rendering/HybridPDFRenderer.h"
#include "PDFLayoutEngine/Rendering/RowPlacer.h"

namespace PDFLayoutEngine {

// Draws a list of cards and a list of ticked or open items, both of which can run over several
// pages. A RowPlacer hands out the top of each row and may move to a new page while doing so, so
// the page is looked up again after each row is placed. The placer has already moved the position
// past the rows, so finishSectionBody gets just the closing 8, whereas the returned height adds up
// title, rows and that 8. progressText cuts a percentage to a whole number, so 99.9 reads 99%.
QString VectorCardList::progressText(double progress) {
    // This has to come before the cast, since converting NaN or infinity to an integer is
    // undefined.
    if (!std::isfinite(progress)) return QStringLiteral("–");
    return QString::number(static_cast<long long>(std::trunc(progress))) + QLatin1Char('%');
}

double VectorCardList::render(HybridPDFRenderer& renderer, double width) const {
    const double titleHeight = drawSectionTitle(renderer, title_, 8, cards_.empty() ? 0 : cardHeight_ + cardSpacing_);
    renderer.ensurePage();
    const double left = renderer.config().margins.left;
    const double pitch = cardHeight_ + cardSpacing_;
    // The box starts at the slot's top and is shorter than the slot by twice the spacing, which
    // forms the gap below it. With a height of 40 and a spacing of 6, a slot of 46 holds a box of
    // 34 and a gap of 12.
    const double boxHeight = cardHeight_ - cardSpacing_;
    RowPlacer placer(renderer);
    for (const auto& card : cards_) {
        const double slotTop = placer.place(pitch);
        auto& page = *renderer.page(renderer.currentPageIndex());
        const double boxY = slotTop - boxHeight;
        const double ty = boxY + boxHeight - 8 - 14;
        recordFill(page, QRectF(left, boxY, width, boxHeight), PDFColors::white());
        recordStroke(page, QRectF(left, boxY, width, boxHeight), PDFColors::whiteLevel(0.9), 1);
        VectorText::draw(page, card.title, reportFont(10, QFont::DemiBold), PDFColors::black(), Qt::AlignLeft,
                         QRectF(left + 10, ty, width * 0.5, 14));
        if (card.subtitle)
            VectorText::draw(page, *card.subtitle, reportFont(8), PDFColors::gray(), Qt::AlignLeft,
                             QRectF(left + 10, ty - 14, width * 0.5, 12));
        if (card.progress) {
            const double px = left + width * 0.55;
            VectorText::draw(page, progressText(*card.progress), reportFont(8, QFont::DemiBold), PDFColors::darkGray(),
                             Qt::AlignLeft, QRectF(px, ty, 60, 14));
            recordFill(page, QRectF(px, ty - 9, 60, 5), PDFColors::whiteLevel(0.92));
            // Progress is a percentage of a track 60 wide, so 45 fills 27. NaN or infinity gets no
            // width, to agree with the dash in the text.
            const double fill = std::isfinite(*card.progress) ? 60 * *card.progress / 100 : 0;
            recordFill(page, QRectF(px, ty - 9, fill, 5), card.status ? card.status->color : PDFColors::systemBlue());
        }
        if (card.status) {
            // Centres the badge in the box, not in the slot: a box of 34 leaves 9 above and below.
            const double badgeY = boxY + (boxHeight - 16) / 2;
            recordFill(page, QRectF(left + width - 70, badgeY, 60, 16), card.status->color);
            VectorText::draw(page, card.status->text, reportFont(7, QFont::Medium), PDFColors::white(),
                             Qt::AlignHCenter, QRectF(left + width - 70, badgeY + 2, 60, 12));
        }
    }
    finishSectionBody(renderer, 8);
    return titleHeight + pitch * static_cast<double>(cards_.size()) + 8;
}

// Builds a list in which each item is ticked, with the row height fixed at 20.
VectorCheckList VectorCheckList::checked(std::string id, std::optional<QString> title,
                                         std::optional<std::string> outlineTitle, const QStringList& items,
                                         std::optional<QColor> backgroundColor, QColor checkColor) {
    std::vector<CheckListItem> list;
    for (const auto& text : items) list.push_back({text, true});
    return VectorCheckList(std::move(id), std::move(title), std::move(outlineTitle), std::move(list), 20,
                           backgroundColor, checkColor);
}

double VectorCheckList::render(HybridPDFRenderer& renderer, double width) const {
    const double titleHeight =
        drawSectionTitle(renderer, title_, 8, items_.empty() ? 0 : (backgroundColor_ ? 8 : 0) + rowHeight_);
    renderer.ensurePage();
    const double left = renderer.config().margins.left;
    const double padding = backgroundColor_ ? 8 : 0;
    // The padding counts twice, above and below the rows: five rows of 20 on a background make
    // 116, without one 100.
    const double block = 2 * padding + rowHeight_ * static_cast<double>(items_.size());

    // The background is filled piece by piece (top padding, each row, bottom
    // padding), so a list that continues on the next page is tinted there too.
    const auto fillBackground = [&](double top, double height) {
        // The page is read at the time of the call, so a strip goes to whichever page is current
        // then.
        if (backgroundColor_)
            recordFill(*renderer.page(renderer.currentPageIndex()), QRectF(left, top - height, width, height),
                       *backgroundColor_);
    };
    RowPlacer placer(renderer);
    // As an argument, place runs before the body of fillBackground, so the strip is filled on the
    // page the placer has settled on.
    if (padding > 0) fillBackground(placer.place(padding), padding);
    for (const auto& item : items_) {
        const double rowTop = placer.place(rowHeight_);
        fillBackground(rowTop, rowHeight_);
        auto& page = *renderer.page(renderer.currentPageIndex());
        const double textY = rowTop - rowHeight_ + (rowHeight_ - 14) / 2;
        VectorText::draw(page, item.isChecked ? QStringLiteral("✓") : QStringLiteral("○"),
                         reportFont(10, QFont::Bold), item.isChecked ? checkColor_ : PDFColors::gray(), Qt::AlignLeft,
                         QRectF(left + 10, textY, 14, 14));
        VectorText::draw(page, item.text, reportFont(9), PDFColors::darkGray(), Qt::AlignLeft,
                         QRectF(left + 28, textY, width - 40, 14));
    }
    if (padding > 0) fillBackground(placer.place(padding), padding);
    finishSectionBody(renderer, 8);
    return titleHeight + block + 8;
}

} // namespace PDFLayoutEngine
