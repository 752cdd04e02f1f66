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

// Searches the whole tree below root, not just its direct children, and copies the QList into a
// vector so that sizes compare with unsigned literals. The pointers still belong to the widget
// tree and are valid only while root lives.
std::vector<QAbstractButton*> buttonsNamed(QWidget* root, const QString& name) {
    const auto found = root->findChildren<QAbstractButton*>(name);
    return {found.begin(), found.end()};
}

// Ten items go in with a limit of six rows. The limit must cut the rows and their buttons but not
// the total shown in the count pill.
TEST(FollowUpsCardWiring, ButtonsReportTheirItemsIdAndDoNothingWithoutHandlers) {
    std::vector<FollowUpItem> items;
    for (int i = 0; i < 10; ++i) {
        items.push_back({"id" + std::to_string(i), std::nullopt, "Task", false, false});
    }
    // Declared before the card because its callbacks capture these vectors by reference; they have
    // to outlive it.
    std::vector<std::string> toggled;
    std::vector<std::string> selected;
    FollowUpsCard card(CardSize::small, items, 6, false, [&](const std::string& id) { toggled.push_back(id); },
                       [&](const std::string& id) { selected.push_back(id); });
    const auto checks = buttonsNamed(&card, QStringLiteral("followUpCheck"));
    const auto selects = buttonsNamed(&card, QStringLiteral("followUpSelect"));
    ASSERT_EQ(checks.size(), 6u);
    ASSERT_EQ(selects.size(), 6u);
    // The two clicks use different rows, so a check wired to the select callback, or a wrong row's
    // id, shows up in the vectors. Index 2 must give "id2", which also relies on the buttons being
    // found in row order.
    checks[2]->click();
    selects[4]->click();
    EXPECT_EQ(toggled, std::vector<std::string>{"id2"});
    EXPECT_EQ(selected, std::vector<std::string>{"id4"});
    // The pill counts all ten items, not the six visible rows, and its digits follow the default
    // QLocale, so the expected text is built the same way.
    EXPECT_EQ(card.findChild<CardPill*>(QStringLiteral("followUpsCount"))->text(), QLocale().toString(10));

    // Calling an empty std::function throws std::bad_function_call, so the clicks below pass only
    // if the card checks its handlers first. This card also passes true as its fourth argument,
    // which is expected to leave it without a surface.
    FollowUpsCard silent(CardSize::small, items, 2, true, {}, {});
    buttonsNamed(&silent, QStringLiteral("followUpCheck")).front()->click();
    buttonsNamed(&silent, QStringLiteral("followUpSelect")).front()->click();
    EXPECT_FALSE(silent.hasSurface());

    // The empty text depends on the items, not on the number of rows drawn: no items shows it,
    // while ten items with a limit of zero show neither rows nor the empty text.
    FollowUpsCard none(CardSize::small, {}, 6, false, {}, {});
    EXPECT_NE(none.findChild<CardText*>(QStringLiteral("followUpsEmpty")), nullptr);
    FollowUpsCard zeroRows(CardSize::small, items, 0, false, {}, {});
    EXPECT_TRUE(buttonsNamed(&zeroRows, QStringLiteral("followUpCheck")).empty());
    EXPECT_EQ(zeroRows.findChild<CardText*>(QStringLiteral("followUpsEmpty")), nullptr);
}

TEST(AccountCardParts, BadgeOnlyWhenVerified) {
    // A local copy, so clearing isVerified below leaves the sample itself alone. The two cards
    // then differ in that one flag.
    AccountCardData data = AccountCardData::sample();
    AccountCard verified(CardSize::medium, data);
    EXPECT_NE(verified.findChild<CardPill*>(QStringLiteral("statusBadge")), nullptr);
    data.isVerified = false;
    AccountCard plain(CardSize::medium, data);
    EXPECT_EQ(plain.findChild<CardPill*>(QStringLiteral("statusBadge")), nullptr);
}

// With default data the empty text replaces the heatmap; with the sample data the heatmap is
// there. The lookup asks for a plain QWidget, so only the object name has to match.
TEST(TaskBreakdownCardParts, EmptyProjectsShowOnlyTheEmptyText) {
    TaskBreakdownCard empty(CardSize::medium, TaskBreakdownData{});
    EXPECT_NE(empty.findChild<CardText*>(QStringLiteral("breakdownEmpty")), nullptr);
    EXPECT_EQ(empty.findChild<QWidget*>(QStringLiteral("completionHeatmap")), nullptr);
    TaskBreakdownCard sample(CardSize::medium, TaskBreakdownData::sample());
    EXPECT_NE(sample.findChild<QWidget*>(QStringLiteral("completionHeatmap")), nullptr);
    EXPECT_EQ(sample.findChildren<CardSymbol*>(QStringLiteral("biggestMoverArrow")).size(), 1);
}

// Follows one entry through the choices in order of strength: a readable hex beats the palette
// index, an unreadable one counts as absent, and isOther beats the palette index.
TEST(TaskBreakdownColors, OwnHexWinsAndUnreadableFallsBackToThePalette) {
    const auto& theme = currentCardTheme();
    BreakdownEntry entry;
    entry.paletteIndex = 1;
    entry.colorHex = "#12ab34";
    EXPECT_EQ(breakdownColor(entry, theme), QColor(0x12, 0xab, 0x34));
    // Five digits and no leading mark cannot be read as a colour. The result has to equal the one
    // for an entry with no hex at all, which is why the next step resets the field and compares.
    entry.colorHex = "12ab3";
    const QColor fallback = breakdownColor(entry, theme);
    entry.colorHex.reset();
    EXPECT_EQ(fallback, breakdownColor(entry, theme));
    entry.isOther = true;
    // Only the opacity is compared: the theme's tertiary text alpha times 0.8. The tolerance
    // absorbs the rounding of alpha when a QColor stores it.
    EXPECT_NEAR(breakdownColor(entry, theme).alphaF(), theme.color(ColorRole::tertiaryText).alphaF() * 0.8, 0.01);
}

} // namespace

#include "CardGridKit/Cards/FeedCards.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QScrollBar>

namespace {

using namespace CardGridCards;
using CardGridKit::CardSize;

// A row counts when its top lies strictly above the given depth. With tops at 0, 12 and 24, a
// reach of 12 gives one row, 12.5 gives two and 24.5 gives three; a reach of 0 gives none, and the
// total caps the rest.
TEST(LazyRows, BuildOnlyTheRowsThatReachTheGivenDepth) {
    struct Case {
        std::size_t total;
        double reach;
        std::size_t rows;
    };
    // Rows of 10 points, 2 apart: tops at 0, 12, 24, ...
    const Case cases[] = {
        {5, 0, 0}, {5, 1, 1}, {5, 12, 1}, {5, 12.5, 2}, {5, 24.5, 3}, {5, 1000, 5}, {0, 100, 0},
    };
    for (const Case& c : cases) {
        // Counts calls to the height callback. For a reach of 12.5 rows 0 and 1 are measured, the
        // next top comes out at 24, and the walk must stop there without measuring row 2.
        std::size_t asked = 0;
        const auto count = lazyRowCount(c.total, 2, c.reach, [&](std::size_t) {
            ++asked;
            return 10.0;
        });
        EXPECT_EQ(count, c.rows) << c.total << " rows to " << c.reach;
        EXPECT_EQ(asked, c.rows) << "no row beyond those needed is asked for";
    }
}

TEST(NewsCardWiring, ALongFeedBuildsOnlyTheRowsInView) {
    std::vector<NewsItem> items;
    for (int i = 0; i < 500; ++i) {
        // The second field counts down from 900, so a number taken from the item would read 900
        // for the first row, while its position gives 1.
        items.push_back({"id" + std::to_string(i), 900 - i, "Story " + std::to_string(i), "example.com", i, 0, "1 hour ago"});
    }
    NewsCard card(CardSize::medium, QStringLiteral("News"), QStringLiteral("newspaper.fill"), std::nullopt, items);
    card.resize(340, 320);
    card.show();
    // Layout work is posted to the event loop, so the list has its final height, and with it the
    // rows it needs, only after the events have run. Reading builtRows() earlier could give a
    // stale count.
    QCoreApplication::processEvents();
    auto* list = card.findChild<CardLazyColumn*>(QStringLiteral("newsList"));
    ASSERT_NE(list, nullptr);
    const auto first = list->builtRows();
    EXPECT_GT(first, 0u);
    // A loose bound, since row height depends on the font. The card is 320 high, so two screens
    // are at most 640, and 40 rows would fit there only at 16 each or less.
    EXPECT_LT(first, 40u) << "only about two screens of rows";
    const auto numbers = card.findChildren<CardText*>(QStringLiteral("newsNumber"));
    ASSERT_FALSE(numbers.isEmpty());
    EXPECT_EQ(numbers.front()->text(), QStringLiteral("1.")) << "numbered by position, not by rank";
    // The count from before the scroll is kept in first; moving to the end of the range must make
    // the list build more rows, again after the events have run.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_GT(list->builtRows(), first) << "scrolling down builds the next rows";

    NewsCard two(CardSize::small, QStringLiteral("News"), QStringLiteral("newspaper.fill"), std::nullopt,
                 {items[0], items[1]});
    // Tall enough for both rows, so the built count is limited by the two items and not by the
    // height.
    two.resize(340, 600);
    two.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(two.findChild<CardLazyColumn*>(QStringLiteral("newsList"))->builtRows(), 2u);
    // The search has no object name and so counts every rule in the card. A rule added elsewhere
    // in the card would break this even if the rows were right.
    EXPECT_EQ(two.findChildren<CardRule*>().size(), 1) << "no divider after the last row";
}

TEST(CardTextFit, ShrinksBeforeItCuts) {
    QFont font;
    font.setPointSizeF(20);
    const QFontMetricsF metrics(font);
    const QString line = QStringLiteral("Choose a job you love");
    // Widths in the table are fractions of the line's measured width, so the cases hold whichever
    // font the machine supplies.
    const double full = metrics.horizontalAdvance(line);
    struct Case {
        const char* name;
        QString text;
        double width;
        int maxLines;
        double minimumScale;
        bool shrinks;
        bool cut;
    };
    // A width of 0.92 needs a scale of roughly 0.92, which is above the 0.85 floor, so shrinking
    // is enough. Half the width would need about 0.5, so the text stops at the floor and is cut. A
    // minimum of 1 forbids shrinking, and a maxLines of 0 means no limit.
    const Case cases[] = {
        {"fits at full size", line, full + 4, 1, 0.85, false, false},
        {"fits a little smaller", line, full * 0.92, 1, 0.85, true, false},
        {"too long even at the smallest size", line, full * 0.5, 1, 0.85, true, true},
        {"no shrinking asked for", line, full * 0.92, 1, 1, false, true},
        {"two lines fit", line + QStringLiteral(" ") + line, full + 4, 2, 0.85, false, false},
        {"many lines shrink then cut", QString(QStringLiteral("word ")).repeated(100), full, 2, 0.7, true, true},
        {"no limit never shrinks", QString(QStringLiteral("word ")).repeated(100), full, 0, 0.7, false, false},
    };
    for (const Case& c : cases) {
        const CardTextFit fit = fitCardText(c.text, font, c.width, c.maxLines, c.minimumScale);
        EXPECT_EQ(fit.scale < 1, c.shrinks) << c.name << " " << fit.scale;
        EXPECT_GE(fit.scale, c.minimumScale) << c.name;
        // The ellipsis at the end of the last line is the sign of a cut, so no sample text may end
        // in one itself.
        const bool cut = fit.lines.back().endsWith(QChar(0x2026));
        EXPECT_EQ(cut, c.cut) << c.name;
        if (c.maxLines > 0) {
            EXPECT_LE(fit.lines.size(), c.maxLines) << c.name;
        } else {
            EXPECT_GT(fit.lines.size(), 2) << c.name;
        }
        // Only a text that shrank and was not cut must fit by its font alone. The half unit allows
        // for advances that do not scale exactly with the point size.
        if (c.shrinks && !c.cut) {
            EXPECT_LE(QFontMetricsF(fit.font).horizontalAdvance(fit.lines.front()), c.width + 0.5) << c.name;
        }
    }

    // Given less height than its lines need, a text shrinks, then keeps the
    // lines that height holds and cuts the last.
    const QString three = line + QStringLiteral(" ") + line + QStringLiteral(" ") + line;
    const double twoLines = metrics.lineSpacing() * 2;
    // Each copy of the line fills one row at this width, so three rows come out at full size,
    // below the limit of five. This is the baseline for the height limit that follows.
    const CardTextFit roomy = fitCardText(three, font, full + 4, 5, 0.7);
    EXPECT_EQ(roomy.lines.size(), 3);
    const CardTextFit low = fitCardText(three, font, full + 4, 5, 0.7, Qt::ElideRight, twoLines);
    EXPECT_LT(low.scale, 1);
    EXPECT_LE(QFontMetricsF(low.font).lineSpacing() * static_cast<double>(low.lines.size()), twoLines + 1);
    // Even at 0.9 two rows need about 1.8 line heights and only one is available, so one row
    // remains. The text is far wider than that row and must end in an ellipsis.
    const CardTextFit tiny = fitCardText(three, font, full * 0.6, 5, 0.9, Qt::ElideRight, metrics.lineSpacing());
    EXPECT_EQ(tiny.lines.size(), 1);
    EXPECT_TRUE(tiny.lines.front().endsWith(QChar(0x2026)));
}

} // namespace

