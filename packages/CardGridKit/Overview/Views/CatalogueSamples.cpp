/*
 * Registers the card samples of both libraries and builds the catalogue view over them.
 */
#include "CardGridKit/Overview/Views/CatalogueSamples.h"

#include "CardGridKit/Cards/CardCatalogueView.h"
#include "CardGridKit/Cards/CardSamples.h"
#include "CardGridKit/Overview/Views/OverviewCards.h"

namespace CardGridOverview {

void installCatalogueSamples() {
    CardGridCards::installCardSamples();
    registerOverviewCards();
}

CardGridCards::CardCatalogueView* makeCardCatalogue(QWidget* parent) {
    // Registration comes first, so the view is built with both sets of samples in place.
    installCatalogueSamples();
    return new CardGridCards::CardCatalogueView(parent);
}

} // namespace CardGridOverview
