// The sample view of every built-in catalog card at once: the dashboard
// cards of CardGridCards and the overview cards of this library each register
// their own samples, and only a caller that registers both gets the real card
// for every id (a card left unregistered draws its titled placeholder). The
// card catalogue, the sample dashboard and the card picker's previews are
// built over installCatalogueSamples(); calling it again changes nothing.
#pragma once

class QWidget;

namespace CardGridCards {
class CardCatalogueView;
}

namespace CardGridOverview {

void installCatalogueSamples();

// The developer pages' card catalogue, every card drawn by its real view.
CardGridCards::CardCatalogueView* makeCardCatalogue(QWidget* parent);

} // namespace CardGridOverview
