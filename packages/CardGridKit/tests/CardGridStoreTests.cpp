// The store of one screen's cards, against a counting fake storage: loading,
// every edit and whether it saved, dragging, refresh tokens and what
// observers hear.
#include "CardGridKit/CardGridStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace CardGridKit {
namespace {

// The host's storage: per screen id, what was saved, and how often.
struct FakeStorage {
    std::map<std::string, std::vector<CardPlacement>> saved;
    int loads = 0;
    // loaded() sets this back to zero, so a test that starts from it counts only the saves of its
    // own edits.
    int saves = 0;

    // The returned functions capture this object by pointer, so it must outlive each store that
    // holds them. The fixture ensures that by keeping the storage as a member while the stores are
    // locals of the test body.
    CardGridStore::LoadFunction loader() {
        return [this](const std::string& screen) -> std::optional<std::vector<CardPlacement>> {
            ++loads;
            const auto found = saved.find(screen);
            // nullopt means that nothing was ever saved for the screen, while a saved empty list
            // comes back as an empty vector. The store treats the two differently on load.
            return found == saved.end() ? std::nullopt : std::optional(found->second);
        };
    }
    CardGridStore::SaveFunction saver() {
        return [this](const std::string& screen, const std::vector<CardPlacement>& cards) {
            ++saves;
            saved[screen] = cards;
        };
    }
};

CardDefinition definition(std::string id, std::vector<CardSize> allowed, CardSize defaultSize,
                          double minWidth = 0) {
    CardDefinition d;
    d.id = std::move(id);
    d.displayName = d.id;
    d.allowedSizes = std::move(allowed);
    d.defaultSize = defaultSize;
    d.minContentWidth = minWidth;
    return d;
}

std::vector<CardDefinition> catalog() {
    const std::vector<CardSize> all(allCardSizes.begin(), allCardSizes.end());
    // Tests pick entries by position, catalog()[0] for a up to catalog()[3] for m, so new entries
    // belong at the end. The pill card is the one entry with restricted sizes, which the refused
    // resize relies on.
    return {definition("a", all, CardSize::small),  definition("b", all, CardSize::small),
            definition("c", all, CardSize::small),  definition("m", all, CardSize::medium),
            definition("s", all, CardSize::small),  definition("l", all, CardSize::large),
            definition("pill", {CardSize::pill, CardSize::small}, CardSize::pill)};
}

// Writes each id with its sort order in list order, so "a0 b7 " is a followed by b with sort order
// 7. One string thus shows both a wrong order and a missed renumbering.
std::string ids(const std::vector<CardPlacement>& cards) {
    std::string text;
    for (const auto& card : cards) {
        text += card.id + std::to_string(card.sortOrder) + " ";
    }
    return text;
}

class CardGridStoreTest : public ::testing::Test {
protected:
    // Only builds the store. It stays empty until load() is called, which lets a test look at it
    // before and after.
    std::unique_ptr<CardGridStore> make(std::vector<CardPlacement> defaults = {}, double rowUnit = 0) {
        return std::make_unique<CardGridStore>("home", 12, 40, false, rowUnit, CardGridLayout{16, 16}, catalog(),
                                               std::move(defaults), storage.loader(), storage.saver());
    }
    // The list goes into the storage before load() reads it. The store gets no default cards here,
    // which is why resetting it leaves an empty screen.
    std::unique_ptr<CardGridStore> loaded(std::vector<CardPlacement> cards) {
        storage.saved["home"] = std::move(cards);
        auto store = make();
        store->load();
        storage.saves = 0;
        return store;
    }

    FakeStorage storage;
};

TEST_F(CardGridStoreTest, LoadTakesTheSavedListAsItIsOrTheDefaultWhenNothingIsSaved) {
    const std::vector<CardPlacement> defaults = {{"a", CardSize::small, 0}};
    auto fresh = make(defaults);
    EXPECT_TRUE(fresh->activeCards().empty());
    // Before load() nothing is placed, so the whole catalog is on offer.
    EXPECT_EQ(fresh->inactiveCards().size(), catalog().size());
    fresh->load();
    EXPECT_EQ(fresh->activeCards(), defaults);

    // A user who removed every card has an empty saved list. It must be kept, not replaced by the
    // defaults.
    storage.saved["home"] = {};
    auto empty = make(defaults);
    empty->load();
    EXPECT_TRUE(empty->activeCards().empty());

    // A repeated id, a repeated sort order and an id the catalog lacks all pass through load()
    // untouched.
    const std::vector<CardPlacement> odd = {{"a", CardSize::small, 5}, {"a", CardSize::tile, 5}, {"ghost", CardSize::pill, 1}};
    storage.saved["home"] = odd;
    auto trusted = make(defaults);
    trusted->load();
    EXPECT_EQ(trusted->activeCards(), odd);
    // The two placements of a take just one card off the offer, and ghost was never in the
    // catalog, so 7 - 1 = 6 cards remain.
    EXPECT_EQ(trusted->inactiveCards().size(), catalog().size() - 1);
    EXPECT_EQ(storage.saves, 0);
}

TEST_F(CardGridStoreTest, EditsRenumberAndSaveExactlyOnceOrDoNothing) {
    struct Case {
        const char* name;
        void (*edit)(CardGridStore&);
        const char* order;
        int saves;
    };
    // The int64_t or string argument picks the overload by position or by id. Appending takes the
    // highest sort order plus one, 7 + 1 = 8, and leaves the others alone, while removing and
    // moving renumber from 0. Resizing touches no sort order. A move by offsets names its
    // destination as a position in the list before the move, so 3 means behind the last card.
    const Case cases[] = {
        {"append", [](CardGridStore& s) { s.appendCard(catalog()[3]); }, "a0 b7 c2 m8 ", 1},
        {"append placed id", [](CardGridStore& s) { s.appendCard(catalog()[0]); }, "a0 b7 c2 ", 0},
        {"remove at", [](CardGridStore& s) { s.removeCard(std::int64_t{1}); }, "a0 c1 ", 1},
        {"remove at -1", [](CardGridStore& s) { s.removeCard(std::int64_t{-1}); }, "a0 b7 c2 ", 0},
        {"remove at count", [](CardGridStore& s) { s.removeCard(std::int64_t{3}); }, "a0 b7 c2 ", 0},
        {"remove id", [](CardGridStore& s) { s.removeCard(std::string("c")); }, "a0 b1 ", 1},
        {"remove absent id still saves", [](CardGridStore& s) { s.removeCard(std::string("zz")); }, "a0 b1 c2 ", 1},
        {"resize", [](CardGridStore& s) { s.resizeCard(std::string("b"), CardSize::large); }, "a0 b7 c2 ", 1},
        {"resize to a size not allowed", [](CardGridStore& s) { s.resizeCard(std::string("pill"), CardSize::tile); },
         "a0 b7 c2 ", 0},
        {"resize out of range", [](CardGridStore& s) { s.resizeCard(std::int64_t{9}, CardSize::small); }, "a0 b7 c2 ", 0},
        {"move offsets to the end", [](CardGridStore& s) { s.moveCards(std::set<std::int64_t>{0}, 3); }, "b0 c1 a2 ", 1},
        {"move offsets to the front", [](CardGridStore& s) { s.moveCards(std::set<std::int64_t>{1, 2}, 0); },
         "b0 c1 a2 ", 1},
        {"move ids before", [](CardGridStore& s) { s.moveCards(std::set<std::string>{"c"}, std::string("a")); },
         "c0 a1 b2 ", 1},
        {"move ids to the end", [](CardGridStore& s) { s.moveCards(std::set<std::string>{"a", "b"}, std::nullopt); },
         "c0 a1 b2 ", 1},
        {"move ids before one of them", [](CardGridStore& s) { s.moveCards(std::set<std::string>{"a", "b"}, std::string("a")); },
         "a0 b7 c2 ", 0},
        {"move ids none placed", [](CardGridStore& s) { s.moveCards(std::set<std::string>{"zz"}, std::nullopt); },
         "a0 b7 c2 ", 0},
        {"reset", [](CardGridStore& s) { s.resetToDefault(); }, "", 1},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh store. The stray 7 on b makes renumbering visible: b7 in
        // the result means the sort orders were left as they were.
        auto store = loaded({{"a", CardSize::small, 0}, {"b", CardSize::small, 7}, {"c", CardSize::small, 2}});
        c.edit(*store);
        EXPECT_EQ(ids(store->activeCards()), c.order) << c.name;
        EXPECT_EQ(storage.saves, c.saves) << c.name;
        if (c.saves > 0) {
            // A save must carry the finished list. Saving before the renumbering would pass the
            // count above and fail here.
            EXPECT_EQ(storage.saved["home"], store->activeCards()) << c.name;
        }
    }
}

TEST_F(CardGridStoreTest, ResizeChangesOnlyTheSizeOfAKnownCard) {
    auto store = loaded({{"ghost", CardSize::small, 4}, {"pill", CardSize::pill, 9}});
    // Ghost is placed but has no definition, so there are no allowed sizes to check the request
    // against, and the resize is refused.
    store->resizeCard(std::string("ghost"), CardSize::large);
    EXPECT_EQ(storage.saves, 0);
    store->resizeCard(std::string("pill"), CardSize::small);
    // The sort order 9 survives, because a resize is not a change of order.
    EXPECT_EQ(store->activeCards()[1], (CardPlacement{"pill", CardSize::small, 9}));
    EXPECT_EQ(storage.saves, 1);
}

TEST_F(CardGridStoreTest, AppendTakesTheNextSortOrderAndCopesWithTheLargestOne) {
    auto empty = loaded({});
    empty->appendCard(catalog()[0]);
    EXPECT_EQ(ids(empty->activeCards()), "a0 ");

    const auto largest = std::numeric_limits<std::int64_t>::max();
    auto full = loaded({{"a", CardSize::small, largest}, {"b", CardSize::small, 3}});
    full->appendCard(catalog()[2]);
    // One more than the largest sort order would overflow, so the placed cards are first
    // renumbered to 0 and 1 and the new card takes 2. All of this is still one save.
    EXPECT_EQ(ids(full->activeCards()), "a0 b1 c2 ");
    EXPECT_EQ(storage.saves, 1);
}

TEST_F(CardGridStoreTest, AddFillsTheFirstRowGapThatFitsOnceTheGridIsMeasured) {
    // 12 columns: rows [medium] pad 4, [large], [small] pad 8.
    const std::vector<CardPlacement> screen = {{"m", CardSize::medium, 0}, {"l", CardSize::large, 1}, {"s", CardSize::small, 2}};

    // Without a container width the gaps of the rows are not known, so the card goes to the end
    // even though it would fit beside m.
    auto unmeasured = loaded(screen);
    unmeasured->addCard(catalog()[0]);
    EXPECT_EQ(ids(unmeasured->activeCards()), "m0 l1 s2 a3 ");

    auto small = loaded(screen);
    small->setContainerWidth(1000);
    small->addCard(catalog()[0]);
    // At width 1000 a column is 66 wide and a small card keeps its four columns, exactly the pad
    // behind m. The pad behind s is large enough too, but the earlier gap wins. The later cards
    // shift and are renumbered.
    EXPECT_EQ(ids(small->activeCards()), "m0 a1 l2 s3 ");
    EXPECT_EQ(storage.saves, 1);

    auto medium = loaded({{"m", CardSize::medium, 0}, {"l", CardSize::large, 1}, {"s", CardSize::small, 2}});
    medium->setContainerWidth(1000);
    auto wide = catalog()[1];
    // The default size comes from the definition passed in, not from the store's own entry for b,
    // where it is small and would fit behind m. A medium card needs eight columns, so the pad of 4
    // is passed over and the last row takes it.
    wide.defaultSize = CardSize::medium;
    medium->addCard(wide);
    EXPECT_EQ(ids(medium->activeCards()), "m0 l1 s2 b3 ");

    // A card whose content needs more than the gap goes to the end.
    auto widened = loaded({{"m", CardSize::medium, 0}});
    widened->setContainerWidth(1000);
    auto needy = catalog()[2];
    // Four columns give 312 and five give 5 * 66 + 4 * 16 = 394, both short of 400, so the card
    // needs six columns where four are free.
    needy.minContentWidth = 400;
    widened->addCard(needy);
    EXPECT_EQ(ids(widened->activeCards()), "m0 c1 ");
    // The widening exists only in the layout. The placement keeps the size it was given.
    EXPECT_EQ(widened->activeCards()[1].size, CardSize::small);
}

TEST_F(CardGridStoreTest, ADragSavesOnceAtItsEndAndANewDragUndoesAnAbandonedOne) {
    auto store = loaded({{"a", CardSize::small, 0}, {"b", CardSize::small, 1}, {"c", CardSize::small, 2},
                         {"d", CardSize::small, 3}});
    // Each live move puts d directly before its target: abcd becomes dabc, then adbc, then abdc.
    // Sort orders stay as they were, so d still carries 3 in third place, until endDrag()
    // renumbers and saves.
    store->beginDrag(store->activeCards()[3]);
    store->moveCard("d", std::string("a"));
    store->moveCard("d", std::string("b"));
    store->moveCard("d", std::string("c"));
    EXPECT_EQ(ids(store->activeCards()), "a0 b1 d3 c2 ");
    EXPECT_EQ(storage.saves, 0);
    store->endDrag();
    EXPECT_EQ(ids(store->activeCards()), "a0 b1 d2 c3 ");
    EXPECT_EQ(storage.saves, 1);
    EXPECT_FALSE(store->draggingCard().has_value());
    EXPECT_FALSE(store->preDragOrder().has_value());

    // Abandoned without endDrag: the next drag puts the order back first.
    store->beginDrag(store->activeCards()[0]);
    store->moveCard("a", std::nullopt);
    EXPECT_EQ(ids(store->activeCards()), "b1 d2 c3 a0 ");
    // The argument is the first card of the abandoned order, b. The old order comes back before
    // the new drag is recorded, and b is still the card being dragged, although a is first again.
    store->beginDrag(store->activeCards()[0]);
    EXPECT_EQ(ids(store->activeCards()), "a0 b1 d2 c3 ");
    EXPECT_EQ(store->draggingCard()->id, "b");
}

TEST_F(CardGridStoreTest, AbandoningADragKeepsAndSavesTheOrderTheUserSees) {
    auto store = loaded({{"a", CardSize::small, 0}, {"b", CardSize::small, 1}});
    // With no drag under way there is nothing to keep, so no save happens.
    store->abandonDrag();
    EXPECT_EQ(storage.saves, 0);
    store->beginDrag(store->activeCards()[0]);
    store->moveCard("a", std::nullopt);
    store->abandonDrag();
    // Unlike a new beginDrag(), which puts the old order back, abandoning renumbers the order on
    // screen and saves it.
    EXPECT_EQ(ids(store->activeCards()), "b0 a1 ");
    EXPECT_FALSE(store->draggingCard().has_value());
    EXPECT_EQ(storage.saves, 1);
}

TEST_F(CardGridStoreTest, LiveMoveIgnoresSelfTargetsAndUnplacedCards) {
    auto store = loaded({{"a", CardSize::small, 0}, {"b", CardSize::small, 1}, {"c", CardSize::small, 2}});
    int notified = 0;
    // The comparison adds 1 for a change of the card list and 0 for other properties, so only
    // reorderings are counted.
    store->addObserver([&](CardGridStore::Property p) { notified += p == CardGridStore::Property::activeCards; });
    store->moveCard("a", std::string("a"));
    store->moveCard("zz", std::string("a"));
    // b already stands directly before c, so the move would change nothing and observers stay
    // silent.
    store->moveCard("b", std::string("c"));
    EXPECT_EQ(notified, 0);
    // A target that is not placed counts as no target, and the card goes to the end. The sort
    // orders keep their old values because this is a live move.
    store->moveCard("a", std::string("zz"));
    EXPECT_EQ(ids(store->activeCards()), "b1 c2 a0 ");
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(storage.saves, 0);
}

TEST_F(CardGridStoreTest, RefreshTokensChangeOnlyWhereAsked) {
    auto store = make();
    const auto first = store->refreshToken("a");
    EXPECT_EQ(first.local, 0);
    store->refresh("a");
    store->refresh("a");
    // The local part counts refreshes of this card alone, here two, and the global part is shared
    // by all cards. A single refresh must leave the global part as it was, or every card would
    // reload.
    EXPECT_EQ(store->refreshToken("a"), (CardRefreshToken{first.global, 2}));
    EXPECT_EQ(store->refreshToken("b"), first);
    store->refreshAll();
    EXPECT_NE(store->refreshToken("a").global, first.global);
    // Refreshing everything changes the shared part only. The local count is not reset.
    EXPECT_EQ(store->refreshToken("a").local, 2);
}

TEST_F(CardGridStoreTest, ObserversHearChangesButNotEqualAssignments) {
    auto store = make({}, -10);
    // The negative row unit passed to make() is stored as 0, which stands for no minimum row
    // height.
    EXPECT_EQ(store->rowUnitHeight(), 0);
    std::vector<CardGridStore::Property> heard;
    const int token = store->addObserver([&](CardGridStore::Property p) { heard.push_back(p); });
    // Width 0 and editing off are the values the store starts with, so neither call counts as a
    // change.
    store->setContainerWidth(0);
    store->setEditing(false);
    EXPECT_TRUE(heard.empty());
    store->setContainerWidth(800);
    store->setEditing(true);
    store->refresh("a");
    EXPECT_EQ(heard, (std::vector{CardGridStore::Property::containerWidth, CardGridStore::Property::isEditing,
                                  CardGridStore::Property::perCardRefresh}));
    // The token returned by addObserver() ends the subscription. The refresh after it does change
    // the store, yet the list stays at three entries.
    store->removeObserver(token);
    store->refreshAll();
    EXPECT_EQ(heard.size(), 3u);
}

} // namespace
} // namespace CardGridKit
