/*
 * Keeps the browser's selected item, the remembered run and comparison, and the visible pane in
 * step whenever one of them changes. Selecting an item may switch the pane and switching the pane
 * may select an item, so the two methods call each other. Each stores its new value before calling
 * the other and returns at once when nothing changes, which ends the exchange. Merging loaded and
 * live events is separate and touches none of this state.
 */
#include "AlgorithmStudioKit/StudioSelection.h"

#include <algorithm>
#include <set>

namespace AlgorithmStudioKit {

namespace {

using Kind = AlgorithmStudioItem::Kind;

bool contains(const std::vector<ObjectStore::Uuid>& ids, const ObjectStore::Uuid& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A missing id becomes a missing item, which clears the browser when passed to select.
std::optional<AlgorithmStudioItem> itemOf(Kind kind, std::optional<ObjectStore::Uuid> id) {
    if (!id) return std::nullopt;
    return AlgorithmStudioItem{kind, *id};
}

// Keeps a remembered id that is still valid, else takes the first listed one;
// then moves the browser to it when the browser shows an item of that kind,
// or shows nothing while the kind's own pane is up.
void rememberedIDsChanged(StudioSelection& state, Kind kind, std::optional<ObjectStore::Uuid>& remembered,
                          const std::vector<ObjectStore::Uuid>& ids, std::optional<ObjectStore::Uuid> exception,
                          StudioPane ownPane) {
    // The exception lets an active run stay remembered while the list does not hold it yet. For
    // comparisons it is empty and cannot match, because `remembered` is known to hold a value
    // here.
    const bool keep = remembered && (contains(ids, *remembered) || remembered == exception);
    // An empty list forgets the id, and the select below then clears a browser that was showing
    // this kind.
    if (!keep) remembered = ids.empty() ? std::nullopt : std::optional(ids.front());
    const bool showsKind = state.browserSelection && state.browserSelection->kind == kind;
    const bool showsNothing = !state.browserSelection && state.pane == ownPane;
    if (showsKind || showsNothing) state.select(itemOf(kind, remembered));
}

} // namespace

void StudioSelection::runsChanged(const std::vector<ObjectStore::Uuid>& runIDs,
                                  std::optional<ObjectStore::Uuid> activeRunID) {
    rememberedIDsChanged(*this, Kind::run, selectedRunID, runIDs, activeRunID, StudioPane::runs);
}

void StudioSelection::comparisonsChanged(const std::vector<ObjectStore::Uuid>& comparisonIDs) {
    rememberedIDsChanged(*this, Kind::comparison, selectedComparisonID, comparisonIDs, std::nullopt,
                         StudioPane::compare);
}

// Clearing the selection leaves the remembered ids and the pane alone, so returning to a pane can
// bring its last item back.
void StudioSelection::select(std::optional<AlgorithmStudioItem> item) {
    if (item == browserSelection) return;
    browserSelection = item;
    if (!item) return;
    (item->kind == Kind::run ? selectedRunID : selectedComparisonID) = item->id;
    const StudioPane itemPane = item->kind == Kind::run ? StudioPane::runs : StudioPane::compare;
    // The reports pane stays up whichever item is selected; from other panes the view moves to the
    // item's own.
    if (pane != itemPane && pane != StudioPane::reports) choosePane(itemPane);
}

void StudioSelection::choosePane(StudioPane newPane) {
    if (newPane == pane) return;
    // Must be set before select is called, so that select finds the pane already right and does
    // not call back.
    pane = newPane;
    // An item of the pane's own kind is kept. Otherwise the remembered one is selected, or the
    // browser is cleared if there is none.
    if (pane == StudioPane::compare && !(browserSelection && browserSelection->kind == Kind::comparison)) {
        select(itemOf(Kind::comparison, selectedComparisonID));
    } else if (pane == StudioPane::runs && !(browserSelection && browserSelection->kind == Kind::run)) {
        select(itemOf(Kind::run, selectedRunID));
    }
}

void StudioSelection::activeRunChanged(std::optional<ObjectStore::Uuid> activeRunID) {
    // When no run is active any more, the selection stays where it was.
    if (activeRunID) select(AlgorithmStudioItem::run(*activeRunID));
}

std::vector<AlgorithmEvent> displayedEvents(const std::vector<AlgorithmEvent>& loaded,
                                            const std::vector<AlgorithmEvent>& live,
                                            std::optional<ObjectStore::Uuid> selectedRunID,
                                            std::optional<ObjectStore::Uuid> activeRunID) {
    std::vector<AlgorithmEvent> events = loaded;
    // Live events belong to the active run, so they join only when that run is the selected one.
    // The first test also stops two absent ids from counting as a match.
    if (!selectedRunID || activeRunID != selectedRunID) return events;
    std::set<ObjectStore::Uuid> known;
    // An event can be both loaded and live; the loaded copy is kept, and the live ones not yet
    // known follow in their own order.
    for (const auto& event : loaded) known.insert(event.id);
    for (const auto& event : live)
        if (!known.contains(event.id)) events.push_back(event);
    return events;
}

} // namespace AlgorithmStudioKit
