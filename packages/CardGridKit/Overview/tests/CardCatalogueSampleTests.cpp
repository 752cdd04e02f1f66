// The developer pages' card catalogue draws every catalog card with its real
// view: at each size the card allows, one cell whose widget is that card's
// registered sample, and no titled placeholder anywhere.
#include <gtest/gtest.h>

#include "CardGridKit/CardGridKitLibrary.h"
#include "CardGridKit/Cards/CardCatalogueView.h"
#include "CardGridKit/Overview/Views/CatalogueSamples.h"
#include "CardGridKit/Views/CardSampleViews.h"

#include <QSet>
#include <QWidget>

#include <memory>

namespace CardGridOverview {
namespace {

TEST(CardCatalogueSamples, TheCatalogueDrawsEveryCardWithItsRealView) {
    std::unique_ptr<QWidget> catalogue(makeCardCatalogue(nullptr));
    EXPECT_TRUE(catalogue->findChildren<QWidget*>(QStringLiteral("samplePlaceholder")).isEmpty());
    QSet<QString> cells;
    for (const QWidget* cell : catalogue->findChildren<QWidget*>()) {
        if (!cell->property("cardSize").isValid()) continue;
        cells.insert(cell->property("cardId").toString() + QLatin1Char('@') + cell->property("cardSize").toString());
    }
    int expected = 0;
    for (const auto& card : CardGridKit::CardGridKitLibrary::allCards()) {
        SCOPED_TRACE(card.id);
        EXPECT_FALSE(CardGridViews::sampleIsPlaceholder(card.id));
        for (const auto size : card.allowedSizes) {
            ++expected;
            EXPECT_TRUE(cells.contains(QString::fromStdString(card.id) + QLatin1Char('@') +
                                       QString::number(static_cast<int>(size))))
                << "size " << static_cast<int>(size);
        }
    }
    EXPECT_EQ(cells.size(), expected);
    EXPECT_EQ(CardGridKit::CardGridKitLibrary::allCards().size(), 37u);
}

} // namespace
} // namespace CardGridOverview
