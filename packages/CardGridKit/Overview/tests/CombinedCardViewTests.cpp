// The business quotes card and the game plan with follow-ups: what each
// shows, and that the combined card holds both embedded cards in one surface.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "CardGridKit/Cards/FollowUpsCard.h"
#include "CardGridKit/Overview/Views/BusinessQuotesCard.h"
#include "CardGridKit/Overview/Views/GamePlanCard.h"
#include "CardGridKit/Overview/Views/OverviewCards.h"
#include "CardGridKit/Views/CardSampleViews.h"

namespace CardGridOverview {
namespace {

using CardGridKit::CardSize;

std::vector<CardGridCards::FollowUpItem> numberedFollowUps(int count) {
    std::vector<CardGridCards::FollowUpItem> items;
    for (int i = 0; i < count; ++i) {
        items.push_back({"f" + std::to_string(i), std::nullopt, "Follow-up " + std::to_string(i), false, false});
    }
    return items;
}

QStringList shownFollowUps(const QWidget& card) {
    QStringList ids;
    for (auto* check : card.findChildren<QAbstractButton*>(QStringLiteral("followUpCheck"))) {
        ids << check->property("itemId").toString();
    }
    return ids;
}

TEST(CombinedOverviewCards, BusinessQuotesShowsTheDataVerbatim) {
    registerOverviewCards();
    std::unique_ptr<QWidget> sample(CardGridViews::sampleView("cardgridkit.crm.business-quotes", CardSize::small));
    auto* card = dynamic_cast<BusinessQuotesCard*>(sample.get());
    ASSERT_NE(card, nullptr) << "the catalogue's sample is the card itself";
    EXPECT_EQ(card->data(), BusinessQuotesData::sample());
    card->resize(260, 180);
    card->show();
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("businessQuotesTitle"))->text(), QStringLiteral("BUSINESS QUOTES"));
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("businessQuotesValue"))->text(), QStringLiteral("$48,200"));
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("businessQuotesCount"))->text(), QStringLiteral("7 open"));
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("businessQuotesFootnote"))->text(), QStringLiteral("Open pipeline"));

    // An empty footnote keeps the count and the dot; a value too wide is cut on one line.
    BusinessQuotesCard wide(CardSize::medium, {1, "$1,234,567,890,123,456.78", ""});
    wide.resize(180, 160);
    wide.show();
    EXPECT_EQ(wide.findChild<QLabel*>(QStringLiteral("businessQuotesCount"))->text(), QStringLiteral("1 open"));
    EXPECT_NE(wide.findChild<QLabel*>(QStringLiteral("businessQuotesDot")), nullptr);
    const QString cut = wide.findChild<QLabel*>(QStringLiteral("businessQuotesValue"))->text();
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
}

TEST(CombinedOverviewCards, GamePlanFollowUpsEmbedsBothCardsWithTheRowLimit) {
    struct Case {
        CardSize size;
        int items;
        int shown;
    };
    for (const Case c : {Case{CardSize::medium, 7, 5}, Case{CardSize::large, 7, 5}, Case{CardSize::small, 7, 2},
                         Case{CardSize::medium, 3, 3}}) {
        GamePlanFollowUpCard card(c.size, GamePlanData::sample(), numberedFollowUps(c.items));
        QStringList expected;
        for (int i = 0; i < c.shown; ++i) {
            expected << QStringLiteral("f%1").arg(i);
        }
        EXPECT_EQ(shownFollowUps(card), expected) << static_cast<int>(c.size);
        auto* plan = card.findChild<GamePlanCard*>(QStringLiteral("gamePlanCard"));
        ASSERT_NE(plan, nullptr);
        EXPECT_TRUE(plan->isTransparent()) << "one surface for the whole card";
        EXPECT_NE(card.findChild<QWidget*>(QStringLiteral("gamePlanFollowUpDivider")), nullptr);
        EXPECT_EQ(card.findChild<QAbstractButton*>(QStringLiteral("gamePlanRefresh")), nullptr) << "no refresh action";
    }

    int refreshed = 0;
    GamePlanFollowUpCard empty(CardSize::medium, GamePlanData{}, {}, [&] { ++refreshed; });
    EXPECT_NE(empty.findChild<QLabel*>(QStringLiteral("gamePlanEmpty")), nullptr);
    EXPECT_NE(empty.findChild<QWidget*>(QStringLiteral("followUpsEmpty")), nullptr);
    auto* refresh = empty.findChild<QAbstractButton*>(QStringLiteral("gamePlanRefresh"));
    ASSERT_NE(refresh, nullptr);
    refresh->click();
    EXPECT_EQ(refreshed, 1);

    registerOverviewCards();
    std::unique_ptr<QWidget> sample(
        CardGridViews::sampleView("cardgridkit.overview.game-plan-follow-up", CardSize::medium));
    ASSERT_NE(dynamic_cast<GamePlanFollowUpCard*>(sample.get()), nullptr);
    EXPECT_EQ(shownFollowUps(*sample).size(), 4) << "the four sample follow-ups";
}

} // namespace
} // namespace CardGridOverview
