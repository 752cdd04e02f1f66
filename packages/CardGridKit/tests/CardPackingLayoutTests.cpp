// The packing layout: where cards land, how tall rows are, and that a width is
// packed and measured once until something changes.
#include "CardGridKit/Views/CardPackingLayout.h"

#include <QApplication>
#include <QWidget>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace CardGridViewsTests {
namespace {

using CardGridKit::CardGridLayout;
using CardGridKit::CardHeightContract;
using CardGridKit::CardSize;
using CardGridViews::CardPackingLayout;

// A card whose natural height is fixed.
class FixedCard final : public QWidget {
public:
    explicit FixedCard(int height) : m_height(height) {}
    QSize sizeHint() const override { return {50, m_height}; }

private:
    int m_height;
};

struct Grid {
    QWidget host;
    CardPackingLayout* layout;
    std::vector<FixedCard*> cards;

    explicit Grid(double rowUnit = 0, double padding = 16, double spacing = 16)
        : layout(new CardPackingLayout(CardGridLayout{spacing, padding}, 12, 40, false, rowUnit, &host)) {}

    FixedCard* add(CardSize size, int height, CardHeightContract contract = CardHeightContract::intrinsic) {
        auto* card = new FixedCard(height);
        layout->addCard(card, {std::to_string(cards.size()), size, 0, contract});
        cards.push_back(card);
        return card;
    }
    void place(int width) { layout->setGeometry(QRect(0, 0, width, layout->heightForWidth(width))); }
};

TEST(CardPackingLayout, PlacesCardsInColumnsWithTheGapsAndPadding) {
    Grid grid;
    grid.add(CardSize::small, 80);
    grid.add(CardSize::small, 80);
    grid.add(CardSize::medium, 60);
    grid.place(1000);
    // (968 − 11 × 16) / 12 = 66 per column; a small card spans 4.
    EXPECT_EQ(grid.cards[0]->geometry(), QRect(16, 16, 312, 80));
    EXPECT_EQ(grid.cards[1]->geometry().topLeft(), QPoint(16 + 312 + 16, 16));
    // The medium card does not fit beside two smalls (4 + 4 + 8 > 12): a row of its own.
    EXPECT_EQ(grid.cards[2]->geometry(), QRect(16, 16 + 80 + 16, 8 * 66 + 7 * 16, 60));
    EXPECT_EQ(grid.layout->heightForWidth(1000), 16 + 80 + 16 + 60 + 16);
}

TEST(CardPackingLayout, RowsTakeTheTallestCardOrTheUniformFloor) {
    Grid uniform(120);
    uniform.add(CardSize::small, 80, CardHeightContract::uniform);
    uniform.add(CardSize::small, 80);
    uniform.place(1000);
    EXPECT_EQ(uniform.cards[0]->height(), 120);
    EXPECT_EQ(uniform.cards[1]->height(), 120);

    Grid noUnit(0);
    noUnit.add(CardSize::small, 80, CardHeightContract::uniform);
    noUnit.place(1000);
    EXPECT_EQ(noUnit.cards[0]->height(), 80);

    Grid mixed;
    mixed.add(CardSize::small, 80);
    mixed.add(CardSize::small, 140);
    mixed.place(1000);
    EXPECT_EQ(mixed.cards[0]->height(), 140);
    EXPECT_EQ(mixed.cards[1]->height(), 140);
}

TEST(CardPackingLayout, EmptyAndTooNarrowGrids) {
    Grid empty;
    EXPECT_EQ(empty.layout->heightForWidth(500), 32);

    Grid narrow;
    narrow.add(CardSize::pill, 30);
    narrow.add(CardSize::pill, 30);
    narrow.place(32);
    // One column of width 0: every card in a row of its own.
    EXPECT_EQ(narrow.cards[0]->geometry(), QRect(16, 16, 0, 30));
    EXPECT_EQ(narrow.cards[1]->geometry().top(), 16 + 30 + 16);
    EXPECT_TRUE(narrow.layout->cacheFor(0).rows.empty());
    EXPECT_TRUE(narrow.layout->cacheFor(std::numeric_limits<double>::infinity()).rows.empty());
}

TEST(CardPackingLayout, PacksAndMeasuresOncePerWidthUntilInvalidated) {
    Grid grid;
    for (int i = 0; i < 6; ++i) {
        grid.add(CardSize::small, 50);
    }
    grid.layout->heightForWidth(1000);
    const int once = grid.layout->measurements();
    EXPECT_EQ(once, 6);
    grid.place(1000);
    grid.layout->heightForWidth(1000);
    EXPECT_EQ(grid.layout->measurements(), once);
    grid.layout->heightForWidth(700);
    EXPECT_EQ(grid.layout->measurements(), 2 * once);
    grid.layout->setItem(grid.cards[0], {"0", CardSize::large, 0, CardHeightContract::intrinsic});
    grid.place(1000);
    EXPECT_EQ(grid.layout->measurements(), 3 * once);
    EXPECT_EQ(grid.cards[0]->width(), 968);
}

TEST(CardPackingLayout, PlainWidgetsCountAsSmallIntrinsicCards) {
    QWidget host;
    auto* layout = new CardPackingLayout(CardGridLayout{16, 16}, 12, 40, false, 100, &host);
    auto* plain = new FixedCard(40);
    layout->addWidget(plain);
    layout->setGeometry(QRect(0, 0, 1000, 500));
    EXPECT_EQ(plain->geometry(), QRect(16, 16, 312, 40));
}

// A card that, when resized, tells its layout its hint may have changed
// and asks the layout about another width (as a card whose text rewraps and
// a scroll area measuring it do): the layout drops its packings in the middle
// of placing the cards, and the cards after this one must still land where
// the packing put them.
class RemeasuringCard final : public QWidget {
public:
    QSize sizeHint() const override { return {200, 40}; }

protected:
    void resizeEvent(QResizeEvent*) override {
        updateGeometry();
        if (parentWidget() != nullptr && parentWidget()->layout() != nullptr) {
            parentWidget()->layout()->heightForWidth(333);
        }
    }
};

class PlainCard final : public QWidget {
public:
    QSize sizeHint() const override { return {200, 40}; }
};

TEST(CardPackingLayoutPlacing, ACardThatInvalidatesTheLayoutWhilePlacedDoesNotDisturbTheOthers) {
    QWidget host;
    QWidget reference;
    auto* layout = new CardPackingLayout(CardGridLayout{16, 16}, 6, 40, false, 0, &host);
    auto* expected = new CardPackingLayout(CardGridLayout{16, 16}, 6, 40, false, 0, &reference);
    std::vector<QWidget*> cards;
    std::vector<QWidget*> plain;
    for (int i = 0; i < 12; ++i) {
        const CardGridKit::CardGridLayout::Item item{"card" + std::to_string(i), i % 3 == 0 ? CardSize::medium : CardSize::small,
                                                     0, CardHeightContract::intrinsic};
        QWidget* card = i == 0 ? static_cast<QWidget*>(new RemeasuringCard) : new PlainCard;
        layout->addCard(card, item);
        cards.push_back(card);
        auto* twin = new PlainCard;
        expected->addCard(twin, item);
        plain.push_back(twin);
    }
    host.show();
    reference.show();
    for (const int width : {1100, 900, 1300}) {
        layout->setGeometry(QRect(0, 0, width, layout->heightForWidth(width)));
        expected->setGeometry(QRect(0, 0, width, expected->heightForWidth(width)));
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i]->geometry(), plain[i]->geometry()) << "card " << i << " at " << width;
        }
    }
}

} // namespace
} // namespace CardGridViewsTests
