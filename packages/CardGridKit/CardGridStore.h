// The cards of one dashboard screen: which cards are placed, in which order and
// at which size, whether the screen is being edited, the drag in progress, the
// refresh tokens handed to the cards' data hosts and the width the grid last
// measured. The store does no input or output of its own: the host passes a
// function that loads a screen's saved placements and one that saves them,
// and every completed edit ends with exactly one call of the save function.
//
// Edits it cannot apply (an index out of range, an id that is not placed, a
// size the card does not allow, adding an id that is already placed) are
// ignored silently. What the load function returns is trusted as it is.
//
// Invariants: the operations that renumber (a gap-filling add, both removals,
// both group moves, the end of a drag) leave every sortOrder equal to its
// position; appendCard gives the new card the largest sortOrder + 1; resizing,
// the live drag move, load() and resetToDefault() keep sortOrder values.
//
// Edits take their arguments by value: a caller may pass an element of the
// store's own lists, which the edit changes.
//
// Observation: an observer hears the property that changed, once per change;
// assigning an equal value notifies nobody. The store lives on the UI thread
// (it is plain C++, but every caller and observer is a view); observers must
// not remove themselves or others while being notified.
#pragma once

#include "CardGridKit/CardDefinition.h"
#include "CardGridKit/CardGridLayout.h"
#include "CardGridKit/CardPlacement.h"
#include "CardGridKit/CardRefreshToken.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace CardGridKit {

class CardGridStore {
public:
    using LoadFunction = std::function<std::optional<std::vector<CardPlacement>>(const std::string& screenId)>;
    using SaveFunction = std::function<void(const std::string& screenId, const std::vector<CardPlacement>&)>;

    enum class Property {
        activeCards,
        isEditing,
        draggingCard,
        preDragOrder,
        refreshToken,
        perCardRefresh,
        containerWidth,
    };
    using Observer = std::function<void(Property)>;

    // A rowUnitHeight below 0 or not a number is kept as 0.
    CardGridStore(std::string screenId, std::int64_t columnCount, double minColumnWidth, bool adaptiveColumns,
                  double rowUnitHeight, CardGridLayout engine, std::vector<CardDefinition> availableCards,
                  std::vector<CardPlacement> defaultLayout, LoadFunction loadFromStorage, SaveFunction saveToStorage);

    const std::string& screenId() const { return m_screenId; }
    std::int64_t columnCount() const { return m_columnCount; }
    double minColumnWidth() const { return m_minColumnWidth; }
    bool adaptiveColumns() const { return m_adaptiveColumns; }
    double rowUnitHeight() const { return m_rowUnitHeight; }
    const CardGridLayout& engine() const { return m_engine; }
    const std::vector<CardDefinition>& availableCards() const { return m_availableCards; }
    const std::vector<CardPlacement>& defaultLayout() const { return m_defaultLayout; }

    const std::vector<CardPlacement>& activeCards() const { return m_activeCards; }
    bool isEditing() const { return m_isEditing; }
    void setEditing(bool editing);
    const std::optional<CardPlacement>& draggingCard() const { return m_draggingCard; }
    const std::optional<std::vector<CardPlacement>>& preDragOrder() const { return m_preDragOrder; }
    const ObjectStore::Uuid& refreshTokenValue() const { return m_refreshToken; }
    const std::map<std::string, std::int64_t>& perCardRefresh() const { return m_perCardRefresh; }
    // The full width of the grid, padding included, as the grid view last measured it.
    double containerWidth() const { return m_containerWidth; }
    void setContainerWidth(double width);

    // Persistence.
    void load();
    void save();
    void resetToDefault();

    // Queries.
    // The available cards not placed, in catalog order.
    std::vector<CardDefinition> inactiveCards() const;
    const CardDefinition* definition(const std::string& id) const;
    CardRefreshToken refreshToken(const std::string& cardId) const;
    // The engine's item of a placement: its definition's minimum width and
    // height contract, or 0 and intrinsic when the store has no definition.
    CardGridLayout::Item layoutItem(const CardPlacement& placement) const;

    // Editing.
    void appendCard(CardDefinition definition);
    // Into the first row gap where the card fits at the grid's measured width,
    // otherwise at the end.
    void addCard(CardDefinition definition);
    void removeCard(std::int64_t index);
    void removeCard(std::string id);
    void resizeCard(std::int64_t index, CardSize size);
    void resizeCard(std::string id, CardSize size);
    // Moves the placements at `offsets` so that they stand before the element
    // that was at `destination` in the list before the move (the end when
    // `destination` is the count), keeping their relative order.
    void moveCards(const std::set<std::int64_t>& offsets, std::int64_t destination);
    void moveCards(std::set<std::string> ids, std::optional<std::string> before);
    void renumberSortOrder();

    // Dragging.
    void beginDrag(CardPlacement placement);
    // The live reorder while a card hovers over another: neither renumbers nor saves.
    void moveCard(std::string id, std::optional<std::string> before);
    void endDrag();
    // Ends a drag that no target took (dropped outside the grid or cancelled):
    // the marks are cleared and the order the user sees is kept and saved,
    // exactly as a drop on the dragged card itself would.
    void abandonDrag();

    // Refresh.
    void refreshAll();
    void refresh(const std::string& cardId);

    int addObserver(Observer observer);
    void removeObserver(int token);

private:
    void notify(Property property);
    void setActiveCards(std::vector<CardPlacement> cards);
    void renumberAndSave();

    std::string m_screenId;
    std::int64_t m_columnCount;
    double m_minColumnWidth;
    bool m_adaptiveColumns;
    double m_rowUnitHeight;
    CardGridLayout m_engine;
    std::vector<CardDefinition> m_availableCards;
    std::vector<CardPlacement> m_defaultLayout;
    LoadFunction m_load;
    SaveFunction m_save;

    std::vector<CardPlacement> m_activeCards;
    bool m_isEditing = false;
    std::optional<CardPlacement> m_draggingCard;
    std::optional<std::vector<CardPlacement>> m_preDragOrder;
    ObjectStore::Uuid m_refreshToken;
    std::map<std::string, std::int64_t> m_perCardRefresh;
    double m_containerWidth = 0;

    std::map<int, Observer> m_observers;
    int m_nextObserver = 1;
};

} // namespace CardGridKit
