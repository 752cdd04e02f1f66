/*
 * Holds one screen's placements in a single ordered list and funnels changes to it into
 * notifications and saves. An edit changes the list, notifies, usually renumbers, and then calls
 * the host's save function. A drag works on the same list: its start takes a snapshot, hover moves
 * reorder the list live without saving, and its end clears the marks, renumbers and saves. Adding
 * a card runs the layout engine over the current placements to find a gap. The list is empty until
 * it is loaded or edited, so the host should load before it lets the user edit.
 */
#include "CardGridKit/CardGridStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CardGridKit {

CardGridStore::CardGridStore(std::string screenId, std::int64_t columnCount, double minColumnWidth,
                             bool adaptiveColumns, double rowUnitHeight, CardGridLayout engine,
                             std::vector<CardDefinition> availableCards, std::vector<CardPlacement> defaultLayout,
                             LoadFunction loadFromStorage, SaveFunction saveToStorage)
    : m_screenId(std::move(screenId)),
      m_columnCount(columnCount),
      m_minColumnWidth(minColumnWidth),
      m_adaptiveColumns(adaptiveColumns),
      m_rowUnitHeight(rowUnitHeight >= 0 ? rowUnitHeight : 0),
      m_engine(engine),
      m_availableCards(std::move(availableCards)),
      m_defaultLayout(std::move(defaultLayout)),
      m_load(std::move(loadFromStorage)),
      m_save(std::move(saveToStorage)),
      m_refreshToken(ObjectStore::Uuid::random()) {}

void CardGridStore::setEditing(bool editing) {
    if (editing != m_isEditing) {
        m_isEditing = editing;
        notify(Property::isEditing);
    }
}

// Compares before storing, so a grid that reports the same width again causes no notification.
// addCard reads this width to work out the rows.
void CardGridStore::setContainerWidth(double width) {
    // NaN never equals itself; treat a NaN after a NaN as no change.
    if (width == m_containerWidth || (std::isnan(width) && std::isnan(m_containerWidth))) {
        return;
    }
    m_containerWidth = width;
    notify(Property::containerWidth);
}

void CardGridStore::load() {
    auto saved = m_load ? m_load(m_screenId) : std::nullopt;
    // The default layout stands in only when there is no load function or it returns nothing. A
    // saved empty list is kept as an empty screen. Loading does not write anything back.
    setActiveCards(saved ? std::move(*saved) : m_defaultLayout);
}

void CardGridStore::save() {
    if (m_save) {
        m_save(m_screenId, m_activeCards);
    }
}

void CardGridStore::resetToDefault() {
    setActiveCards(m_defaultLayout);
    // Saves even when the list already equalled the default, in which case no observer was
    // notified.
    save();
}

std::vector<CardDefinition> CardGridStore::inactiveCards() const {
    std::set<std::string> placed;
    for (const auto& placement : m_activeCards) {
        placed.insert(placement.id);
    }
    std::vector<CardDefinition> inactive;
    for (const auto& definition : m_availableCards) {
        if (!placed.contains(definition.id)) {
            inactive.push_back(definition);
        }
    }
    return inactive;
}

// The pointer refers into m_availableCards, which no method here changes after construction, so
// edits to the placements do not invalidate it. It must not outlive the store.
const CardDefinition* CardGridStore::definition(const std::string& id) const {
    const auto found = std::find_if(m_availableCards.begin(), m_availableCards.end(),
                                    [&](const CardDefinition& definition) { return definition.id == id; });
    return found == m_availableCards.end() ? nullptr : &*found;
}

CardRefreshToken CardGridStore::refreshToken(const std::string& cardId) const {
    const auto found = m_perCardRefresh.find(cardId);
    // The token joins the store-wide value with the card's own count, so refreshAll() alters the
    // token of every card and refresh() that of one card. A card never refreshed on its own counts
    // as 0.
    return {m_refreshToken, found == m_perCardRefresh.end() ? 0 : found->second};
}

CardGridLayout::Item CardGridStore::layoutItem(const CardPlacement& placement) const {
    const CardDefinition* known = definition(placement.id);
    return {placement.id, placement.size, known ? known->minContentWidth : 0.0,
            known ? known->heightContract : CardHeightContract::intrinsic};
}

namespace {

// Both ways of adding a card check this first, so they never place an id twice.
bool isPlaced(const std::vector<CardPlacement>& cards, const std::string& id) {
    return std::any_of(cards.begin(), cards.end(), [&](const CardPlacement& placement) { return placement.id == id; });
}

} // namespace

void CardGridStore::appendCard(CardDefinition definition) {
    if (isPlaced(m_activeCards, definition.id)) {
        return;
    }
    std::int64_t next = 0;
    if (!m_activeCards.empty()) {
        // The largest value is searched for because the last card need not hold it: after a live
        // drag move or a load, the list order and the sortOrder values may differ. Values 0, 5, 2
        // give the new card 6.
        const auto largest = std::max_element(m_activeCards.begin(), m_activeCards.end(),
                                              [](const auto& a, const auto& b) { return a.sortOrder < b.sortOrder; })
                                 ->sortOrder;
        if (largest == std::numeric_limits<std::int64_t>::max()) {
            // No successor exists: number the list by position first, so the
            // new card can take the position after the last one.
            for (std::size_t i = 0; i < m_activeCards.size(); ++i) {
                m_activeCards[i].sortOrder = static_cast<std::int64_t>(i);
            }
            next = static_cast<std::int64_t>(m_activeCards.size());
        } else {
            next = largest + 1;
        }
    }
    m_activeCards.push_back({definition.id, definition.resolvedDefaultSize(), next});
    notify(Property::activeCards);
    save();
}

// Repeats the grid's own calculation of columns, column width and rows from the measured width,
// then looks for the first row whose trailing pad holds the new card's span. The insertion point
// is the number of cells up to the end of that row. With 6 columns and spans 2, 2, 4, the first
// row has 2 columns left, so a card of span 2 goes in at position 2.
void CardGridStore::addCard(CardDefinition definition) {
    if (isPlaced(m_activeCards, definition.id)) {
        return;
    }
    const CardSize size = definition.resolvedDefaultSize();
    const double width = m_engine.contentWidth(m_containerWidth);
    // Before the grid has been measured, or when the padding uses up the whole width, there are no
    // rows to search. Both tests are written so that NaN also takes this path.
    if (!(m_containerWidth > 0) || !(width > 0)) {
        appendCard(definition);
        return;
    }
    const std::int64_t columns =
        m_engine.effectiveColumns(m_containerWidth, m_columnCount, m_minColumnWidth, m_adaptiveColumns);
    const double columnWidth = m_engine.columnWidth(width, columns);
    std::vector<CardGridLayout::Item> items;
    items.reserve(m_activeCards.size());
    for (const auto& placement : m_activeCards) {
        items.push_back(layoutItem(placement));
    }
    const auto rows = m_engine.pack(items, columns, columnWidth, m_rowUnitHeight);
    // The span is the widened one, as the packing would compute it; the nominal span of the size
    // could pick a gap that the card then does not fit.
    const std::int64_t span = m_engine.span({definition.id, size, definition.minContentWidth, definition.heightContract},
                                            columns, columnWidth);
    std::size_t position = 0;
    bool found = false;
    for (const auto& row : rows) {
        position += row.cells.size();
        // Filling a trailing pad leaves the later rows as they were: the next card already did not
        // fit there, and now has even less room.
        if (row.trailingPad >= span) {
            found = true;
            break;
        }
    }
    if (!found) {
        appendCard(definition);
        return;
    }
    position = std::min(position, m_activeCards.size());
    m_activeCards.insert(m_activeCards.begin() + static_cast<std::ptrdiff_t>(position),
                         {definition.id, size, static_cast<std::int64_t>(position)});
    notify(Property::activeCards);
    // The cards after the new one still carry their old sortOrder, and the first of them may share
    // the new card's value, so the list has to be renumbered before it is saved.
    renumberAndSave();
}

void CardGridStore::removeCard(std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(m_activeCards.size())) {
        return;
    }
    m_activeCards.erase(m_activeCards.begin() + static_cast<std::ptrdiff_t>(index));
    notify(Property::activeCards);
    renumberAndSave();
}

void CardGridStore::removeCard(std::string id) {
    // Removes each placement with this id, so a loaded list with duplicates loses them all.
    const auto removed = std::erase_if(m_activeCards, [&](const CardPlacement& placement) { return placement.id == id; });
    if (removed > 0) {
        notify(Property::activeCards);
    }
    renumberAndSave();
}

// A placement whose definition the store does not have cannot be resized, since its allowed sizes
// are unknown. Choosing the present size again notifies nobody but still saves.
void CardGridStore::resizeCard(std::int64_t index, CardSize size) {
    if (index < 0 || index >= static_cast<std::int64_t>(m_activeCards.size())) {
        return;
    }
    auto& placement = m_activeCards[static_cast<std::size_t>(index)];
    const CardDefinition* known = definition(placement.id);
    if (known == nullptr ||
        std::find(known->allowedSizes.begin(), known->allowedSizes.end(), size) == known->allowedSizes.end()) {
        return;
    }
    if (placement.size != size) {
        placement.size = size;
        // The reference into the list is not used after this call, because an observer may itself
        // change the list.
        notify(Property::activeCards);
    }
    save();
}

void CardGridStore::resizeCard(std::string id, CardSize size) {
    const auto found = std::find_if(m_activeCards.begin(), m_activeCards.end(),
                                    [&](const CardPlacement& placement) { return placement.id == id; });
    if (found != m_activeCards.end()) {
        resizeCard(static_cast<std::int64_t>(found - m_activeCards.begin()), size);
    }
}

// The destination counts positions in the old list, while the insertion happens in the list
// without the moved cards, so only the staying cards before it are counted. Moving offset 0 of A,
// B, C, D to destination 3 counts B and C and gives B, C, A, D. Offsets outside the list match
// nothing, and a destination below 0 or past the end acts as the start or the end.
void CardGridStore::moveCards(const std::set<std::int64_t>& offsets, std::int64_t destination) {
    const auto count = static_cast<std::int64_t>(m_activeCards.size());
    std::vector<CardPlacement> moving;
    std::vector<CardPlacement> rest;
    std::int64_t insertAt = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        if (offsets.contains(i)) {
            moving.push_back(m_activeCards[static_cast<std::size_t>(i)]);
        } else {
            if (i < destination) {
                ++insertAt;
            }
            rest.push_back(m_activeCards[static_cast<std::size_t>(i)]);
        }
    }
    rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(insertAt), moving.begin(), moving.end());
    setActiveCards(std::move(rest));
    renumberAndSave();
}

// The moved cards keep their order from the list, not that of the id set. Without a target, or
// with one that is not placed, they go to the end. A target that is itself being moved leaves the
// list untouched.
void CardGridStore::moveCards(std::set<std::string> ids, std::optional<std::string> before) {
    if (before && ids.contains(*before)) {
        return;
    }
    std::vector<CardPlacement> moving;
    std::vector<CardPlacement> rest;
    for (const auto& placement : m_activeCards) {
        (ids.contains(placement.id) ? moving : rest).push_back(placement);
    }
    if (moving.empty()) {
        return;
    }
    // Taken only once the list is complete, since adding elements could invalidate the iterator.
    auto target = rest.end();
    if (before) {
        target = std::find_if(rest.begin(), rest.end(), [&](const CardPlacement& p) { return p.id == *before; });
    }
    rest.insert(target, moving.begin(), moving.end());
    setActiveCards(std::move(rest));
    renumberAndSave();
}

void CardGridStore::renumberSortOrder() {
    bool changed = false;
    for (std::size_t i = 0; i < m_activeCards.size(); ++i) {
        if (m_activeCards[i].sortOrder != static_cast<std::int64_t>(i)) {
            m_activeCards[i].sortOrder = static_cast<std::int64_t>(i);
            changed = true;
        }
    }
    if (changed) {
        notify(Property::activeCards);
    }
}

void CardGridStore::beginDrag(CardPlacement placement) {
    // A drag still marked here was never ended. Its live moves are undone first, so the new
    // snapshot does not include them.
    if (m_draggingCard && m_preDragOrder) {
        setActiveCards(*m_preDragOrder);
    }
    m_preDragOrder = m_activeCards;
    notify(Property::preDragOrder);
    if (m_draggingCard != placement) {
        m_draggingCard = placement;
        notify(Property::draggingCard);
    }
}

// Each card keeps its sortOrder while it moves, so the values disagree with the positions until
// endDrag() renumbers them. Hovering again over the same spot yields an equal list and notifies
// nobody.
void CardGridStore::moveCard(std::string id, std::optional<std::string> before) {
    if (before && *before == id) {
        return;
    }
    const auto found = std::find_if(m_activeCards.begin(), m_activeCards.end(),
                                    [&](const CardPlacement& placement) { return placement.id == id; });
    if (found == m_activeCards.end()) {
        return;
    }
    // A copy, because the list that holds the original is replaced below.
    const CardPlacement moving = *found;
    std::vector<CardPlacement> list;
    list.reserve(m_activeCards.size());
    for (const auto& placement : m_activeCards) {
        if (placement.id != id) {
            list.push_back(placement);
        }
    }
    auto target = list.end();
    if (before) {
        target = std::find_if(list.begin(), list.end(), [&](const CardPlacement& p) { return p.id == *before; });
    }
    list.insert(target, moving);
    setActiveCards(std::move(list));
}

// The snapshot is dropped, not restored: the order reached by the live moves becomes the saved
// one. The marks are cleared before saving, so a save function that looks at the store no longer
// sees a drag.
void CardGridStore::endDrag() {
    if (m_draggingCard) {
        m_draggingCard.reset();
        notify(Property::draggingCard);
    }
    if (m_preDragOrder) {
        m_preDragOrder.reset();
        notify(Property::preDragOrder);
    }
    renumberAndSave();
}

void CardGridStore::abandonDrag() {
    // After a drop that already called endDrag() there is no dragging card, so a late call does
    // not save a second time.
    if (m_draggingCard) {
        endDrag();
    }
}

void CardGridStore::refreshAll() {
    m_refreshToken = ObjectStore::Uuid::random();
    notify(Property::refreshToken);
}

void CardGridStore::refresh(const std::string& cardId) {
    // A missing entry starts at 0, so the first refresh gives 1 and differs from the 0 reported
    // before it.
    ++m_perCardRefresh[cardId];
    notify(Property::perCardRefresh);
}

int CardGridStore::addObserver(Observer observer) {
    // Tokens only grow and are not reused after a removal. As the map is sorted by token,
    // observers are called in the order they were added.
    const int token = m_nextObserver++;
    m_observers.emplace(token, std::move(observer));
    return token;
}

void CardGridStore::removeObserver(int token) {
    m_observers.erase(token);
}

void CardGridStore::notify(Property property) {
    // A copy, so an observer that adds another observer does not disturb the walk.
    const auto observers = m_observers;
    for (const auto& [token, observer] : observers) {
        observer(property);
    }
}

// Replaces the whole list and notifies only if it differs. It neither renumbers nor saves; callers
// that need this do it afterwards.
void CardGridStore::setActiveCards(std::vector<CardPlacement> cards) {
    if (cards != m_activeCards) {
        m_activeCards = std::move(cards);
        notify(Property::activeCards);
    }
}

void CardGridStore::renumberAndSave() {
    // Must come before the save, so that the stored sortOrder values equal the positions.
    renumberSortOrder();
    save();
}

} // namespace CardGridKit
