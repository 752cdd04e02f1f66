// The browser-analytics pieces and backgrounds: seeded placement, counts,
// the domain rules, hour colours, grids, networks and the clamps.
#include "KitTestSupport.h"

#include "PeloxComponents/Kit/Artwork/BrowserArtwork.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;
using Quality = SyncStatusBackground::ConnectionQuality;
using Direction = SyncStatusBackground::SyncDirection;

TEST(SeededRandom, GivesTheKnownValues) {
    // Fixed values guard the formula itself: a change to it would give different numbers for the
    // same seeds. The two arguments are not interchangeable, since (0, 1) gives 0.819 and (1, 0)
    // gives 0.326.
    EXPECT_NEAR(seededRandom(0, 0), 0, 1e-9);
    EXPECT_NEAR(seededRandom(0, 1), 0.819304, 1e-5);
    EXPECT_NEAR(seededRandom(1, 0), 0.325624, 1e-5);
    EXPECT_NEAR(seededRandom(0, 2), 0.086160, 1e-5);
}

TEST(ScatteredPieces, CountTheirItemsAndPlaceThemTheSameEachTime) {
    const QSizeF area(400, 300);
    struct Case {
        double density;
        int count;
    };
    // The counts fit 20 times the density, rounded down: 0.04 gives 0.8 and so 0. A negative
    // density must not give a negative count. NaN and infinity have to be caught before the
    // conversion to int, which is undefined for them.
    const Case tabs[] = {{1, 20}, {0.5, 10}, {0.04, 0}, {-0.05, 0}, {std::nan(""), 0},
                         {std::numeric_limits<double>::infinity(), 0}};
    for (const Case& c : tabs) {
        EXPECT_EQ(floatingTabCount(c.density), c.count) << c.density;
    }
    EXPECT_EQ(floatingTabItems(0.5, area).size(), 10);
    // Two separate calls must agree, otherwise the pieces would jump to new places whenever they
    // were worked out again.
    EXPECT_EQ(floatingTabItems(0.5, area)[3].centre, floatingTabItems(0.5, area)[3].centre);
    // A request for 25 stars is cut to 10, and a negative one gives an empty list.
    EXPECT_EQ(starItems(25, area).size(), 10);
    EXPECT_EQ(starItems(-3, area).size(), 0);
    EXPECT_EQ(activityDotItems(area).size(), 5);
    // Twelve terms go in and the first ten are kept in order, so the last word is "term9".
    QStringList twelve;
    for (int i = 0; i < 12; ++i) {
        twelve.append(QStringLiteral("term%1").arg(i));
    }
    const QList<WordItem> words = wordCloudItems(twelve, area);
    ASSERT_EQ(words.size(), 10);
    EXPECT_EQ(words.back().text, QStringLiteral("term9"));
    for (const WordItem& word : words) {
        EXPECT_GE(word.tiltDegrees, -15);
        EXPECT_LT(word.tiltDegrees, 15);
    }
}

TEST(DomainIcons, TheFirstMatchingRuleWinsAndXMatchesOnlyItsOwnDomain) {
    struct Case {
        QString domain;
        QString symbol;
    };
    // Rules are tried in order, so "apple.youtube.com" stops at the apple rule before the one for
    // youtube. Case counts: "GitHub.com" falls through to the globe. Both "netflix.com" and
    // "box.com" end in "x.com", so that rule must match the whole domain or follow a dot, as in
    // "mobile.x.com".
    const Case cases[] = {
        {QStringLiteral("gist.github.com"), QStringLiteral("chevron.left.forwardslash.chevron.right")},
        {QStringLiteral("GitHub.com"), QStringLiteral("globe")},
        {QStringLiteral("apple.youtube.com"), QStringLiteral("applelogo")},
        {QStringLiteral("google.com"), QStringLiteral("magnifyingglass")},
        {QStringLiteral("twitter.com"), QStringLiteral("bird")},
        {QStringLiteral("x.com"), QStringLiteral("bird")},
        {QStringLiteral("mobile.x.com"), QStringLiteral("bird")},
        {QStringLiteral("netflix.com"), QStringLiteral("globe")},
        {QStringLiteral("box.com"), QStringLiteral("globe")},
        {QStringLiteral("youtube.com"), QStringLiteral("play.rectangle")},
        {QString(), QStringLiteral("globe")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(domainIcon(c.domain), c.symbol) << c.domain.toStdString();
    }
    // Seven domains are cut to five icons, repeated names included.
    const QList<DomainItem> items = domainIconItems(QStringList(7, QStringLiteral("a.com")), {100, 100});
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[1].centre, QPointF(35, 70));
}

TEST(HourColors, SplitTheDayIntoFourBands) {
    using namespace SystemColors;
    struct Case {
        int hour;
        ThemeColor top;
    };
    // The cases sit on both sides of each boundary: 6...11 is orange, 12...17 blue and 18...21
    // purple. Indigo takes the remaining hours, and also -1 and 30, which lie outside the day.
    const Case cases[] = {{5, indigo().opacity(0.4)}, {6, orange().opacity(0.3)},  {11, orange().opacity(0.3)},
                          {12, blue().opacity(0.3)},  {17, blue().opacity(0.3)},    {18, purple().opacity(0.3)},
                          {21, purple().opacity(0.3)}, {22, indigo().opacity(0.4)}, {-1, indigo().opacity(0.4)},
                          {30, indigo().opacity(0.4)}};
    for (const Case& c : cases) {
        EXPECT_EQ(hourColors(c.hour).first, c.top) << c.hour;
    }
    // An hour is 240 / 24 = 10 wide, so hour 12 is at x = 120. The band reaches 20 to either side,
    // from 100 to 140.
    EXPECT_EQ(timeBandRect(12, {240, 100}), QRectF(100, 0, 40, 100));
}

TEST(HeatmapGrid, DrawsOnlyTheCellsTheDataHas) {
    // Rows may be shorter or longer than a day and some may be missing: the first gives 10 cells,
    // the second is cut from 30 to 24, and nothing is drawn for the absent rows.
    const QList<QList<double>> twoRows{QList<double>(10, 0.5), QList<double>(30, 0.2)};
    const QList<HeatCell> cells = heatmapCells(twoRows, {480, 140});
    EXPECT_EQ(cells.size(), 10 + 24);
    // 480 / 24 and 140 / 7 make each slot 20 by 20, and a margin of 1 on each side leaves 18.
    EXPECT_EQ(cells.front().rect, QRectF(1, 1, 18, 18));
    // Laid into an image: a cell's middle carries its colour at its opacity;
    // the gaps and the rounded-off corners stay clear.
    const QImage image = heatmapImage(cells, {480, 140}, QColor(0, 0, 255));
    EXPECT_EQ(image.size(), QSize(480, 140));
    EXPECT_EQ(image.pixelColor(10, 10).blue(), 255);
    // Half of 255 is 127.5, which is stored as 128.
    EXPECT_EQ(image.pixelColor(10, 10).alpha(), 128);
    EXPECT_EQ(image.pixelColor(0, 10).alpha(), 0);
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(image.pixelColor(2, 1).alpha(), 128);
    // x = 250 falls in column 12 of the first row, which has values for columns 0...9 alone.
    EXPECT_EQ(image.pixelColor(250, 10).alpha(), 0);
    // Empty data is replaced by a sample of 7 rows of 24 values. The checks use bounds instead of
    // exact values: low at index 3, high at index 12.
    const ActivityHeatmapBackground sampled({}, 10, false);
    ASSERT_EQ(sampled.activityData.size(), 7);
    for (const QList<double>& row : sampled.activityData) {
        ASSERT_EQ(row.size(), 24);
        EXPECT_LE(row[3], 0.2);
        EXPECT_GE(row[12], 0.5);
    }
    EXPECT_FALSE(sampled.loop().has_value());
    EXPECT_TRUE(ActivityHeatmapBackground({}, 10, true).loop().has_value());
}

TEST(Networks, CountNodesAndJoinNearPairs) {
    struct Case {
        double strength;
        int nodes;
    };
    // The counts fit 3 + 10 * strength, rounded down and never below 0: 0.55 gives 8.5 and so 8,
    // while -0.35 gives -0.5 and so 0.
    const Case cases[] = {{0, 3}, {0.55, 8}, {1, 13}, {-0.35, 0}, {-1, 0}, {std::nan(""), 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(connectionNodeCount(c.strength), c.nodes) << c.strength;
    }
    const NetworkDrawing network = connectionNetwork(1, {300, 200});
    EXPECT_EQ(network.nodes.size(), 13);
    for (const QLineF& line : network.lines) {
        EXPECT_LT(line.length(), 100);
    }
    // Three nodes remain at strength 0, so it is the opacity of 0 that keeps links between them
    // from showing.
    EXPECT_EQ(connectionNetwork(0, {300, 200}).lineOpacity, 0);
    const NetworkDrawing neural = neuralNetwork({400, 500});
    EXPECT_EQ(neural.nodes.size(), 12);
    // The totals fit three columns of four nodes, each joined to the whole next column: 2 * 4 * 4
    // = 32. The first node fits the same layout, as 400 / (3 + 1) and 500 / (4 + 1) are both 100.
    EXPECT_EQ(neural.lines.size(), 32);
    EXPECT_EQ(neural.nodes.front(), QPointF(100, 100));
}

TEST(SyncPieces, BarsArrowsAndParticlesFollowTheirInputs) {
    EXPECT_EQ(litStrengthBars(Quality::excellent), 3);
    EXPECT_EQ(litStrengthBars(Quality::poor), 1);
    EXPECT_EQ(syncArrows(Direction::upload), std::make_pair(true, false));
    EXPECT_EQ(syncArrows(Direction::bidirectional), std::make_pair(true, true));
    EXPECT_EQ(magnifierParticleOffsets(0, 0.3).size(), 0);
    // The second argument is a share of a full turn, so 0 and 1 give the same offsets apart from
    // rounding. The particles stay on a circle of radius 30.
    const auto start = magnifierParticleOffsets(3, 0);
    const auto turned = magnifierParticleOffsets(3, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(start[i].x(), turned[i].x(), 1e-9);
        EXPECT_NEAR(std::hypot(start[i].x(), start[i].y()), 30, 1e-9);
    }
    EXPECT_EQ(SyncStatusBackground(1.2, Direction::upload, Quality::good).syncProgress, 1.0);
    EXPECT_EQ(SyncStatusBackground(-1, Direction::upload, Quality::good).syncProgress, 0.0);
    const QPainterPath cloud = cloudPath({100, 50});
    EXPECT_EQ(cloud.elementAt(0).x, 30);
    EXPECT_EQ(cloud.currentPosition(), QPointF(30, 25));
}

TEST(BrowserBackgrounds, ClampTheirInputsAndBuildFourLayers) {
    EXPECT_EQ(SearchAnalyticsBackground({}, 1.7, false).particleCount(), 50);
    EXPECT_EQ(SearchAnalyticsBackground({}, -0.2, false).particleCount(), 0);
    // NaN ends up as full intensity here, whereas floatingTabCount() turns it into 0. The count
    // fits 50 times the clamped intensity, rounded down: 0.03 gives 1.5 and so 1.
    EXPECT_EQ(SearchAnalyticsBackground({}, std::nan(""), false).particleCount(), 50);
    EXPECT_EQ(SearchAnalyticsBackground({}, 0.03, false).particleCount(), 1);
    const SafariTabAnalyticsBackground tabs{250, {}, SafariTabAnalyticsBackground::ColorTemperature::neutral};
    // 250 tabs are capped to a density that gives 20 pieces, the same count as a density of 1.
    EXPECT_EQ(floatingTabCount(tabs.tabDensity()), 20);
    EXPECT_EQ(SafariTabAnalyticsBackground::temperatureColors(SafariTabAnalyticsBackground::ColorTemperature::neutral)[1],
              SystemColors::blue().opacity(0.5));
    const SyncStatusBackground sync(0.6, Direction::download, Quality::poor);
    const CollectionPerformanceBackground collection{250, 15, 1};
    const ActivityHeatmapBackground activity({}, 14, true);
    const SearchAnalyticsBackground search({QStringLiteral("spy calls")}, 0.5, true);
    // The braced list holds the layer lists until the loop ends, so the reference stays valid.
    // Painting them checks just that drawing runs through; no pixel is compared.
    for (const QList<ArtworkLayer>& layers : {tabs.layers(), sync.layers(90), collection.layers(), activity.layers(1.0),
                                              search.layers(0.25)}) {
        EXPECT_EQ(layers.size(), 4);
        QImage canvas(320, 200, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        paintLayers(painter, QRectF(0, 0, 320, 200), layers, ColorScheme::dark);
    }
    // With y running down, this moves the last layer right and up.
    EXPECT_EQ(sync.layers()[3].offset, QSizeF(40, -40));
}

} // namespace
