/*
 * Builds a scrolling page that shows the library's cards at their allowed sizes, for looking them
 * over side by side. The constructor walks the card list, puts a title above a horizontal line of
 * cells, and fixes each sample view to the size that catalogueCellSize() works out. That function
 * needs the finished view, since the content can make a cell taller than its grid row.
 */
#include "CardGridKit/Cards/CardCatalogueView.h"

#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Cards/CardSamples.h"
#include "CardGridKit/CardGridKitLibrary.h"
#include "CardGridKit/Views/CardChromeMetrics.h"
#include "CardGridKit/Views/CardSampleViews.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace CardGridCards {

namespace {

constexpr double catalogueGridWidth = 1200;
constexpr double catalogueRowHeight = 150;

} // namespace

QSize catalogueCellSize(const CardGridKit::CardDefinition& card, CardGridKit::CardSize size, QWidget* view) {
    const double gutter = CardGridViews::CardChromeMetrics::gutter();
    // The gutter is added before the split and taken off after, so neighbouring cells and the gaps
    // between them fill the grid exactly. With a gutter of 16, a half is 0.5 * 1216 - 16 = 592,
    // and 592 + 16 + 592 = 1200.
    const double share = CardGridKit::widthFraction(size) * (catalogueGridWidth + gutter) - gutter;
    const int width = static_cast<int>(std::lround(std::max(share, card.minContentWidth)));
    const int units = CardGridKit::heightUnits(size);
    // A cell of two units also covers the gutter between its rows: with a gutter of 16 that is 150
    // * 2 + 16 = 316.
    int height = static_cast<int>(std::lround(catalogueRowHeight * units + gutter * (units - 1)));
    if (view != nullptr) {
        // Wrapping content is measured at the final width, so the width has to be settled first.
        const int content = view->hasHeightForWidth() ? view->heightForWidth(width) : view->sizeHint().height();
        height = std::max(height, content);
    }
    return {width, height};
}

CardCatalogueView::CardCatalogueView(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("cardCatalogue"));
    installCardSamples();
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* page = new PeloxComponents::ThemedSurface(ColorRole::primaryBackground);
    auto* list = new QVBoxLayout(page);
    const int gutter = static_cast<int>(std::lround(CardGridViews::CardChromeMetrics::gutter()));
    list->setContentsMargins(gutter * 2, gutter * 2, gutter * 2, gutter * 2);
    list->setSpacing(gutter);
    for (const auto& card : CardGridKit::CardGridKitLibrary::allCards()) {
        list->addWidget(cardHeaderTitle(QString::fromStdString(card.displayName + " \u00B7 " + card.id)));
        auto* line = new QHBoxLayout;
        line->setSpacing(gutter);
        for (const auto size : card.allowedSizes) {
            auto* cell = column(4);
            cell->addWidget(new CardText(QString::fromUtf8(CardGridKit::displayName(size).data(), static_cast<qsizetype>(CardGridKit::displayName(size).size())),
                                         {FontRole::caption2}, CardTint(ColorRole::tertiaryText)));
            QWidget* view = CardGridViews::sampleView(card.id, size);
            view->setFixedSize(catalogueCellSize(card, size, view));
            view->setProperty("cardSize", static_cast<int>(size));
            cell->addWidget(view);
            // Keeps a short card at the top when a taller one shares its line.
            cell->addStretch(1);
            line->addLayout(cell);
        }
        line->addStretch(1);
        list->addLayout(line);
    }
    list->addStretch(1);
    setWidget(page);
}

} // namespace CardGridCards

#include "moc_CardCatalogueView.cpp"
