// What leaves a card: its callbacks, with the item id, and nothing when no
// callback is given; and which parts a card shows for its data.
#include "CardGridKit/Cards/AccountCard.h"
#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Cards/FollowUpsCard.h"
#include "CardGridKit/Cards/TaskBreakdownCard.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace CardGridCards;
using CardGridKit::CardSize;

std::vector<QAbstractButton*> buttonsNamed(QWidget* root, const QString& name) {
    const auto found = root->findChildren<QAbstractButton*>(name);
    return {found.begin(), found.end()};
}

TEST(FollowUpsCardWiring, ButtonsReportTheirItemsIdAndDoNothingWithoutHandlers) {
    std::vector<FollowUpItem> items;
    for (int i = 0; i < 10; ++i) {
        items.push_back({"id" + std::to_string(i), std::nullopt, "Task", false, false});
    }
    std::vector<std::string> toggled;
    std::vector<std::string> selected;
    FollowUpsCard card(CardSize::small, items, 6, false, [&](const std::string& id) { toggled.push_back(id); },
                       [&](const std::string& id) { selected.push_back(id); });
    const auto checks = buttonsNamed(&card, QStringLiteral("followUpCheck"));
    const auto selects = buttonsNamed(&card, QStringLiteral("followUpSelect"));
    ASSERT_EQ(checks.size(), 6u);
    ASSERT_EQ(selects.size(), 6u);
    checks[2]->click();
    selects[4]->click();
    EXPECT_EQ(toggled, std::vector<std::string>{"id2"});
    EXPECT_EQ(selected, std::vector<std::string>{"id4"});
    EXPECT_EQ(card.findChild<CardPill*>(QStringLiteral("followUpsCount"))->text(), QLocale().toString(10));

    FollowUpsCard silent(CardSize::small, items, 2, true, {}, {});
    buttonsNamed(&silent, QStringLiteral("followUpCheck")).front()->click();
    buttonsNamed(&silent, QStringLiteral("followUpSelect")).front()->click();
    EXPECT_FALSE(silent.hasSurface());

    FollowUpsCard none(CardSize::small, {}, 6, false, {}, {});
    EXPECT_NE(none.findChild<CardText*>(QStringLiteral("followUpsEmpty")), nullptr);
    FollowUpsCard zeroRows(CardSize::small, items, 0, false, {}, {});
    EXPECT_TRUE(buttonsNamed(&zeroRows, QStringLiteral("followUpCheck")).empty());
    EXPECT_EQ(zeroRows.findChild<CardText*>(QStringLiteral("followUpsEmpty")), nullptr);
}

TEST(AccountCardParts, BadgeOnlyWhenVerified) {
    AccountCardData data = AccountCardData::sample();
    AccountCard verified(CardSize::medium, data);
    EXPECT_NE(verified.findChild<CardPill*>(QStringLiteral("statusBadge")), nullptr);
    data.isVerified = false;
    AccountCard plain(CardSize::medium, data);
    EXPECT_EQ(plain.findChild<CardPill*>(QStringLiteral("statusBadge")), nullptr);
}

TEST(TaskBreakdownCardParts, EmptyProjectsShowOnlyTheEmptyText) {
    TaskBreakdownCard empty(CardSize::medium, TaskBreakdownData{});
    EXPECT_NE(empty.findChild<CardText*>(QStringLiteral("breakdownEmpty")), nullptr);
    EXPECT_EQ(empty.findChild<QWidget*>(QStringLiteral("completionHeatmap")), nullptr);
    TaskBreakdownCard sample(CardSize::medium, TaskBreakdownData::sample());
    EXPECT_NE(sample.findChild<QWidget*>(QStringLiteral("completionHeatmap")), nullptr);
    EXPECT_EQ(sample.findChildren<CardSymbol*>(QStringLiteral("biggestMoverArrow")).size(), 1);
}

TEST(TaskBreakdownColors, OwnHexWinsAndUnreadableFallsBackToThePalette) {
    const auto& theme = currentCardTheme();
    BreakdownEntry entry;
    entry.paletteIndex = 1;
    entry.colorHex = "#12ab34";
    EXPECT_EQ(breakdownColor(entry, theme), QColor(0x12, 0xab, 0x34));
    entry.colorHex = "12ab3";
    const QColor fallback = breakdownColor(entry, theme);
    entry.colorHex.reset();
    EXPECT_EQ(fallback, breakdownColor(entry, theme));
    entry.isOther = true;
    EXPECT_NEAR(breakdownColor(entry, theme).alphaF(), theme.color(ColorRole::tertiaryText).alphaF() * 0.8, 0.01);
}

} // namespace
