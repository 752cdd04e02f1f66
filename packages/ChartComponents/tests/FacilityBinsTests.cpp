// Heatmap cells, density bins, yearly totals, category counts and the map
// projection, on small facility lists built here.
#include <gtest/gtest.h>

#include <cmath>
#include <ios>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

#include "ChartComponents/Facilities/FacilityBins.h"
#include "ChartComponents/Facilities/MapProjection.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

namespace ChartComponents {
namespace {

// Checks the calculations behind the facility charts on short lists whose results can be worked
// out by hand: sorting capacities into year and band cells, density bins with their curve, totals
// per year, category counts, and the map's projection and hit test. The builder fills in a whole
// facility from a year and a capacity, with the AC side at 0.8 of the DC side, so results show
// which of the two was used. Bins refer to facilities by their index in the list, which makes the
// order of the list part of the expected results. Later tests take the same types through JSON
// coding.
ChartDataPoint binsFacility(std::int64_t year, double capacityDC, std::string tech = "c-si", std::string state = "CA",
                            std::int64_t area = 1000) {
    ChartDataPoint point;
    point.startYear = year;
    point.capacityDC = capacityDC;
    point.capacityAC = capacityDC * 0.8;
    point.tech = std::move(tech);
    point.state = std::move(state);
    point.panelAxisType = "fixed-tilt";
    point.area = area;
    return point;
}

TEST(CapacityHeatmap, BandsAtTheRangeEdges) {
    const CapacityHeatmapGrid grid;
    const auto edges = heatmapLogEdges(grid);
    // Seventeen edges bound sixteen bands, numbered 0 to 15. The edges are natural logarithms,
    // which is why the cases below apply exp to get back to a capacity.
    ASSERT_EQ(edges.size(), 17u);
    struct Case {
        double capacity;
        std::int64_t band;
    };
    // Each edge is 10^0.2 times the one before, starting at about 0.63, so 1.2 lies between the
    // second edge, 1, and the third, 1.58, in band 1. A value on an inner edge belongs to the band
    // below it, the opposite of the density bins. Capacities outside the edges are kept in the
    // first or last band, not dropped.
    const Case cases[] = {
        {1.2, 1},                       // between 1 and 10^0.2
        {999, 15},                      // the highest band, up to 1000
        {1000, 15},                     // on the top edge: still the highest
        {5000, 15},                     // above every edge: the last band
        {0, 0},                         // log 0 is −∞: the first band
        {0.3, 0},                       // below the lowest edge
        {std::pow(10.0, 0.2 * -1), 0},  // on the lowest edge
        {std::exp(edges[3]), 2},        // exactly on an inner edge: the band below it
        {std::exp(edges[3]) * 1.0001, 3},
        {-5, 15},                       // log of a negative is NaN: the last band
    };
    for (const Case& c : cases) EXPECT_EQ(heatmapBandIndex(edges, c.capacity), c.band) << c.capacity;
}

TEST(CapacityHeatmap, CellsCoverEveryYearAndBand) {
    // Two facilities share a cell, two have years just outside the columns 2005 to 2021, and the
    // last belongs in the top band of the last year.
    const std::vector<ChartDataPoint> points = {binsFacility(2010, 1.2), binsFacility(2010, 1.3), binsFacility(2004, 5),
                                                binsFacility(2022, 5), binsFacility(2021, 999)};
    const auto bins = heatmapBins(points, CapacityHeatmapGrid{});
    ASSERT_TRUE(bins);
    // 17 years times 16 bands. Cells without facilities are in the list too, so its length depends
    // on the grid alone.
    ASSERT_EQ(bins->size(), 272u);
    EXPECT_EQ(bins->front().key, (HeatmapBinKey{2005, 0}));
    EXPECT_EQ(bins->back().key, (HeatmapBinKey{2021, 15}));
    EXPECT_NEAR(bins->front().capacityLo, std::pow(10.0, -0.2), 1e-12);
    EXPECT_NEAR(bins->back().capacityHi, 1000, 1e-9);
    // Cells are stored year by year with the bands ascending inside each year, so a cell sits at
    // (year - first year) * 16 + band. For 2010 and band 1 that is index 81.
    const HeatmapBin& pair = (*bins)[(2010 - 2005) * 16 + 1];
    EXPECT_EQ(pair.key, (HeatmapBinKey{2010, 1}));
    // Members are positions in the list passed in, so they mean something only together with that
    // same list.
    EXPECT_EQ(pair.members, (std::vector<std::size_t>{0, 1}));
    // The sum is a thousandth of the capacities: (1.2 + 1.3) / 1000.
    EXPECT_NEAR(pair.capacitySum, 0.0025, 1e-15);
    // Index 271 is the last cell, 2021 with band 15, where the capacity 999 lands.
    EXPECT_EQ((*bins)[16 * 16 + 15].count(), 1u);
    const std::size_t counted = std::accumulate(bins->begin(), bins->end(), std::size_t{0},
                                                [](std::size_t sum, const HeatmapBin& bin) { return sum + bin.count(); });
    EXPECT_EQ(counted, 3u) << "2004 and 2022 lie outside the year columns";
    const auto none = heatmapBins({}, CapacityHeatmapGrid{});
    // No facilities is not an error; the full set of empty cells still comes back.
    ASSERT_TRUE(none);
    EXPECT_EQ(none->size(), 272u);
}

TEST(CapacityHeatmap, RefusesGridsItCannotDraw) {
    struct Case {
        CapacityHeatmapGrid grid;
        bool accepted;
        std::size_t cells;
    };
    // The limit is 10,000 cells: 100 years by 100 bands just fits, and one more year makes 10,100.
    // The extreme spans would overflow a plain integer subtraction, so the size has to be checked
    // in a way that cannot wrap around to a small number.
    const Case cases[] = {
        {{2005, 2021, 1.58, 3, 3}, true, 0},              // one edge, no bands
        {{2000, 2099, 10, 0, 100}, true, 10'000},         // exactly the limit
        {{2000, 2100, 10, 0, 100}, false, 0},             // one column more
        {{2021, 2005, 10, 0, 3}, false, 0},               // reversed years
        {{2005, 2021, 10, 3, 0}, false, 0},               // reversed exponents
        {{2005, 2021, 1, 0, 3}, false, 0},                // base 1
        {{2005, 2021, std::nan(""), 0, 3}, false, 0},
        {{INT64_MIN, INT64_MAX, 10, 0, 3}, false, 0},      // a span that overflows integers
        {{2005, 2005, 10, INT64_MIN, INT64_MAX}, false, 0},
    };
    for (const Case& c : cases) {
        const auto bins = heatmapBins({}, c.grid);
        EXPECT_EQ(bins.has_value(), c.accepted) << c.grid.startYear << ".." << c.grid.endYear;
        if (bins) {
            EXPECT_EQ(bins->size(), c.cells);
        } else {
            // A refusal carries a text saying why, so an empty one counts as a failure.
            EXPECT_FALSE(bins.error().empty());
        }
    }
}

TEST(DensityHistogram, BinsAndCurve) {
    // The first three densities are 0.00005, 0.0001 and 0.00012. The fourth facility has no area
    // to divide by, and the last one gives exactly the bound 0.00015. Taken from the AC capacity
    // the last would be 0.00012 and pass, so the count of 3 also shows that the DC side is used.
    std::vector<ChartDataPoint> points = {binsFacility(2010, 0.05, "c-si", "CA", 1000), binsFacility(2010, 0.1),
                                          binsFacility(2010, 0.12), binsFacility(2010, 1, "c-si", "CA", 0),
                                          binsFacility(2010, 0.00015 * 1000)};
    const auto densities = capacityDensities(points, 0.00015);
    EXPECT_EQ(densities.size(), 3u) << "area 0 and a density equal to the bound are left out";

    const std::vector<double> values = {1, 2, 3};
    const auto bins = densityBins(values);
    // The bins are 1 to 2 and 2 to 3. Without the special rule for the largest value, the 3 would
    // fall past the last bin and the probabilities would not add up to 1.
    ASSERT_EQ(bins.size(), 2u);
    EXPECT_DOUBLE_EQ(bins[0].lower, 1);
    EXPECT_DOUBLE_EQ(bins[0].upper, 2);
    EXPECT_DOUBLE_EQ(bins[0].probability, 1.0 / 3) << "2 sits on an inner edge and belongs to the bin above";
    EXPECT_DOUBLE_EQ(bins[1].probability, 2.0 / 3) << "the largest value belongs to the last bin";
    const auto curve = densityCurve(values, bins);
    EXPECT_DOUBLE_EQ(curve.mean, 2);
    // This is the deviation of the whole population, dividing by 3 and not by 2: (1 + 0 + 1) / 3.
    EXPECT_NEAR(curve.standardDeviation, std::sqrt(2.0 / 3), 1e-12);
    // The normal density itself would peak at 0.4886 here. The curve is scaled to the bars
    // instead, so that its value at the mean is the tallest bar's 2 / 3.
    EXPECT_NEAR(1 / (curve.standardDeviation * std::sqrt(2 * M_PI)), 0.4886, 1e-4);
    EXPECT_TRUE(curve.drawable());
    EXPECT_NEAR(curve(2), 2.0 / 3, 1e-12) << "the curve's top meets the tallest bar";
    EXPECT_LT(curve(3), curve(2));

    // One value and several equal ones both have a range of zero, which cannot be divided into
    // bins. They get a single bin that holds everything and whose upper end lies strictly above
    // the value.
    for (const std::vector<double>& flat : {std::vector<double>{0.5}, std::vector<double>{4, 4, 4}}) {
        const auto one = densityBins(flat);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_DOUBLE_EQ(one[0].probability, 1);
        EXPECT_LE(one[0].lower, flat[0]);
        EXPECT_GT(one[0].upper, flat[0]);
        const auto noCurve = densityCurve(flat, one);
        EXPECT_FALSE(noCurve.drawable()) << "a deviation of 0 gives no curve";
        // Calling a curve that cannot be drawn gives NaN, so drawable has to be asked before
        // plotting.
        EXPECT_TRUE(std::isnan(noCurve(flat[0])));
    }
    EXPECT_TRUE(densityBins({}).empty());

    std::vector<double> many;
    // The sine spreads a thousand values between 0.00004 and 0.00012, a realistic size for
    // densities, where rounding at the bin edges would show up as values lost or counted twice.
    for (int i = 0; i < 1000; ++i) many.push_back(std::sin(i) * 0.00004 + 0.00008);
    const auto manyBins = densityBins(many);
    double total = 0;
    for (std::size_t i = 0; i < manyBins.size(); ++i) {
        total += manyBins[i].probability;
        if (i > 0) {
            // The indices have to rise strictly, but this does not ask them to be consecutive.
            EXPECT_GT(manyBins[i].index, manyBins[i - 1].index);
        }
        EXPECT_NEAR(manyBins[i].upper - manyBins[i].lower, manyBins[0].upper - manyBins[0].lower, 1e-15);
    }
    EXPECT_NEAR(total, 1, 1e-12);
}

// Equal densities have no spread at all: the mean is each of them exactly and
// the deviation exactly 0, so no curve is drawn. A sum divided by the count
// does not give back 0.1 from three of them (0.3 / 3 rounds to a neighbour),
// which would leave a deviation near 1e-17 and a spike for a curve.
TEST(DensityHistogram, EqualDensitiesHaveNoSpread) {
    std::vector<double> values = {4.0, 0.3, 0.00012, 0.1, 0.2, 0.7};
    // The fixed seed gives the same values on each run with a given standard library, so a failure
    // can be repeated.
    std::mt19937_64 random(20261229);
    std::uniform_real_distribution<double> mantissa(0.5, 1.0);
    std::uniform_int_distribution<int> exponent(-20, 20);
    // A mantissa from 0.5 up to 1 times a power of two from -20 to 20 covers magnitudes from about
    // 5e-7 to 1e6, with fractions that are rarely short in binary.
    for (int i = 0; i < 200; ++i) values.push_back(std::ldexp(mantissa(random), exponent(random)));
    for (const double value : values) {
        const std::vector<double> equal = {value, value, value};
        // One bin from half to double the value holds everything with probability 1. The curve
        // thus has a proper bar to scale to, and its absence can come only from the deviation.
        const DensityBin all{0, value / 2, value * 2, 1};
        const auto curve = densityCurve(equal, std::span(&all, 1));
        // The comparison is exact on purpose. The usual tolerance of a few units in the last place
        // would let through the rounding this test is about. The hexadecimal output shows the
        // precise bits of a failing value.
        EXPECT_EQ(curve.mean, value) << std::hexfloat << value;
        EXPECT_EQ(curve.standardDeviation, 0) << std::hexfloat << value;
        EXPECT_FALSE(curve.drawable()) << std::hexfloat << value;
    }
}

TEST(YearBarTotals, SumsPerYearAndBreakdownInTextOrder) {
    const std::vector<ChartDataPoint> points = {binsFacility(2019, 150, "thin-film"), binsFacility(2018, 10, "c-si"),
                                                binsFacility(2019, 50, "c-si"), binsFacility(2019, 20, "cpv"),
                                                binsFacility(2019, 30, "c-si"), binsFacility(2019, 1, "Z"),
                                                binsFacility(2019, 1, "a")};
    const auto counts = yearBarTotals(points, BreakdownCategory::technology, TimeSeriesMetric::facilityCount);
    std::vector<std::pair<std::int64_t, std::string>> keys;
    for (const auto& total : counts) keys.emplace_back(total.year, total.breakdown);
    // Years ascend first, then the text is compared byte by byte without regard to language: the
    // capital Z comes before the small a, and c-si before cpv because the hyphen sorts below
    // letters. Each year lists just the technologies it has.
    const std::vector<std::pair<std::int64_t, std::string>> expected = {
        {2018, "c-si"}, {2019, "Z"}, {2019, "a"}, {2019, "c-si"}, {2019, "cpv"}, {2019, "thin-film"}};
    EXPECT_EQ(keys, expected);
    // Index 3 is c-si in 2019, which has two facilities, of 50 and 30.
    EXPECT_DOUBLE_EQ(counts[3].value, 2);
    const auto gigawatts = yearBarTotals(points, BreakdownCategory::technology, TimeSeriesMetric::capacityGW);
    // Gigawatts are the DC megawatts divided by 1000: 150 gives 0.15, and 50 + 30 gives 0.08.
    EXPECT_DOUBLE_EQ(gigawatts[5].value, 0.15);
    EXPECT_DOUBLE_EQ(gigawatts[3].value, 0.08);
    const auto megawatts = yearBarTotals(points, BreakdownCategory::technology, TimeSeriesMetric::capacityDC);
    EXPECT_DOUBLE_EQ(megawatts[5].value, 150);
    EXPECT_EQ(metricDisplayName(TimeSeriesMetric::capacityGW), "Capacity (GW)");
    // Metric names must match exactly; a shortened one gives no value instead of the closest
    // metric.
    EXPECT_FALSE(Coding::fromString<TimeSeriesMetric>("capacity"));
    EXPECT_TRUE(yearBarTotals({}, BreakdownCategory::state, TimeSeriesMetric::capacityAC).empty());
}

TEST(CategoryCounts, LargestFirstTiesByTextAndCapped) {
    const std::vector<ChartDataPoint> points = {
        binsFacility(2019, 1, "thin-film"), binsFacility(2019, 1, "c-si"), binsFacility(2019, 1, "c-si"),
        binsFacility(2019, 1, "cpv"),       binsFacility(2019, 1, ""),     binsFacility(2019, 1, "c-si,thin-film")};
    const auto counts = categoryCounts(points, BreakdownCategory::technology);
    // Six facilities make five categories, as c-si occurs twice. A text with a comma, such as
    // c-si,thin-film, is one category of its own and is not split into its parts.
    ASSERT_EQ(counts.size(), 5u);
    EXPECT_EQ(counts[0].value, "c-si");
    EXPECT_EQ(counts[0].count, 2);
    EXPECT_EQ(counts[1].value, "") << "the empty value is a category; ties go by text order";
    EXPECT_EQ(counts[2].value, "c-si,thin-film");
    EXPECT_EQ(counts[3].value, "cpv");
    EXPECT_EQ(counts[4].value, "thin-film");
    // The limit caps the list but does not pad it: 70 still gives the five that exist, and a
    // negative limit gives none, where a conversion to an unsigned size would turn it into a huge
    // number.
    EXPECT_EQ(displayedCategories(points, BreakdownCategory::technology, 2).size(), 2u);
    EXPECT_EQ(displayedCategories(points, BreakdownCategory::technology, 70).size(), 5u);
    EXPECT_TRUE(displayedCategories(points, BreakdownCategory::technology, -3).empty());
}

TEST(MapProjection, PositionsOutlineAndSelection) {
    // Longitude -96 is the middle of the map, so x is 0 there at any latitude tested. Going from
    // 30 degrees down to the equator takes y from -0.5 to -1, so y grows towards the north.
    const auto centre = projectDegrees(-96, 30);
    EXPECT_NEAR(centre.x, 0, 1e-12);
    EXPECT_NEAR(centre.y, -0.5, 1e-12);
    const auto equator = projectDegrees(-96, 0);
    EXPECT_NEAR(equator.y, -1, 1e-12);
    // This point lies slightly west and north of the centre point above, hence the small negative
    // x and a y just over -0.5.
    const auto austin = projectDegrees(-97.7431, 30.2672);
    EXPECT_NEAR(austin.x, -0.0228, 1e-4);
    EXPECT_NEAR(austin.y, -0.4958, 1e-4);

    const auto& outline = mapOutline();
    ASSERT_EQ(outline.size(), 991u);
    // The outline is stored in radians. This factor, 180 / π, turns it back into degrees for
    // comparison.
    constexpr double toDegrees = 57.29577951308232;
    EXPECT_NEAR(outline.front().longitude * toDegrees, -124.73, 1e-9);
    EXPECT_NEAR(outline.front().latitude * toDegrees, 48.39, 1e-9);
    EXPECT_NEAR(outline[1].longitude * toDegrees, -124.39, 1e-9);
    EXPECT_NEAR(outline.back().longitude * toDegrees, -124.69, 1e-6);
    EXPECT_NEAR(outline.back().latitude * toDegrees, 48.22, 1e-6);
    // Each extreme starts on the far side of what it looks for, so that the first vertices replace
    // it. West can start at 0 because the whole outline has negative longitudes.
    double west = 0, east = -180, south = 90, north = 0;
    for (const auto& vertex : outline) {
        west = std::min(west, vertex.longitude * toDegrees);
        east = std::max(east, vertex.longitude * toDegrees);
        south = std::min(south, vertex.latitude * toDegrees);
        north = std::max(north, vertex.latitude * toDegrees);
    }
    EXPECT_NEAR(west, -124.73, 1e-6);
    EXPECT_NEAR(east, -67.00, 1e-6);
    EXPECT_NEAR(south, 24.67, 1e-6);
    EXPECT_NEAR(north, 49.35, 1e-6);

    const std::vector<MapPosition> positions = {{0, 0}, {0.2, 0.2}, {0.2, 0.2}};
    // A missing coordinate means there is no pointer position to compare, so nothing is selected.
    EXPECT_FALSE(nearestFacility(positions, 0.001, std::nullopt));
    EXPECT_FALSE(nearestFacility(positions, 0.01, 0)) << "exactly 0.01 away is out of reach";
    EXPECT_FALSE(nearestFacility(positions, 0, -0.01));
    // The reach is a strict bound in map units: 0.0099 from the first facility selects it, while
    // 0.01 does not.
    EXPECT_EQ(nearestFacility(positions, 0.0099, 0), 0u);
    // Two facilities share this place, both 0.001 away, and the lower index is returned.
    EXPECT_EQ(nearestFacility(positions, 0.201, 0.2), 1u) << "equal distances: the earlier facility";
    EXPECT_FALSE(nearestFacility({}, 0.1, 0.1));
    // An input of 0 still gets an area of 2, so the symbol does not vanish.
    EXPECT_DOUBLE_EQ(mapSymbolArea(0), 2);
    EXPECT_DOUBLE_EQ(mapSymbolArea(1500), 100);
}

} // namespace
} // namespace ChartComponents

#include "platform/Coding/Decoder.h"

namespace ChartComponents {
namespace {

TEST(CapacityHeatmap, DecodedSpansAreCheckedBeforeBinning) {
    // Decoding does not judge the span, so this text is read without complaint. Nine trillion
    // years times three bands would be 27 trillion cells, and it is the binning that has to refuse
    // them before reserving memory.
    const auto decoded = Coding::decode<HeatmapData>(
        R"({"dataPoints":[],"title":"Count by Capacity","startYear":1,"endYear":9000000000000,"base":10,)"
        R"("startExponent":0,"endExponent":3})");
    ASSERT_TRUE(decoded);
    const auto refused = heatmapBins(decoded->dataPoints, decoded->grid());
    ASSERT_FALSE(refused) << "a span of trillions of years is refused, not allocated";
    // The message names the limit of cells.
    EXPECT_NE(refused.error().find("10000"), std::string::npos) << refused.error();
    EXPECT_FALSE(Coding::decode<HeatmapData>(R"({"dataPoints":[],"title":"x","startYear":2005})"))
        << "every key is required";
    // The base is 10^0.2 and the exponents run from -1 to 15, which is the default grid written
    // out: 16 bands over 17 years, again 272 cells.
    const auto sample = Coding::decode<HeatmapData>(
        R"({"dataPoints":[],"title":"Count by Capacity","startYear":2005,"endYear":2021,"base":1.5848931924611136,)"
        R"("startExponent":-1,"endExponent":15})");
    ASSERT_TRUE(sample);
    EXPECT_EQ(heatmapBins(sample->dataPoints, sample->grid())->size(), 272u);
}

TEST(CapacityHeatmap, BinsAndKeysCodeWithTheirFieldNames) {
    std::vector<ChartDataPoint> points = {binsFacility(2010, 5), binsFacility(2010, 7), binsFacility(2011, 5)};
    points[0].name = "First";
    points[1].name = "Second";
    // One year and one band from 1 to 10 make a single cell. It takes the two facilities of 2010,
    // and the one of 2011 falls outside.
    const auto bins = heatmapBins(points, {2010, 2010, 10, 0, 1});
    ASSERT_TRUE(bins);
    ASSERT_EQ(bins->size(), 1u);
    // The bin holds only indices, and the record looks up the facilities themselves. It must
    // therefore be given the list that was binned; another list or order would put the wrong
    // facilities into the record.
    const auto record = HeatmapBinRecord::of(bins->front(), points);
    EXPECT_EQ(record.count, 2);
    ASSERT_EQ(record.dataPoints.size(), 2u);
    EXPECT_EQ(record.dataPoints[1].name, "Second") << "the bin's own facilities, in list order";

    const auto text = Coding::encode(record);
    ASSERT_TRUE(text);
    // A search from position 0 that must find its match at 0 tests for a prefix. The prefix stops
    // before the number of the upper bound, which is computed and may carry a rounding error in
    // its last digits.
    EXPECT_EQ(text->rfind(R"({"key":{"year":2010,"capacityIndex":0},"capacityLo":1,"capacityHi":)", 0), 0u) << *text;
    // The count is written as its own key, ahead of the facilities.
    EXPECT_NE(text->find(R"(,"count":2,"dataPoints":[{)"), std::string::npos) << *text;
    const auto decoded = Coding::decode<HeatmapBinRecord>(*text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->key, (HeatmapBinKey{2010, 0}));
    EXPECT_EQ(decoded->count, 2);
    EXPECT_EQ(decoded->dataPoints.size(), 2u);

    struct Case {
        const char* name;
        const char* json;
        bool decodes;
    };
    const Case keys[] = {
        {"both keys", R"({"year":2012,"capacityIndex":3})", true},
        {"no capacity index", R"({"year":2012})", false},
        {"a year as text", R"({"year":"2012","capacityIndex":3})", false},
    };
    // Both parts of the key are required, and a number written as text is not converted.
    for (const Case& c : keys) {
        EXPECT_EQ(Coding::decode<HeatmapBinKey>(c.json).has_value(), c.decodes) << c.name;
    }
    // The list of facilities is present and empty, yet the count is not worked out from its
    // length: a record without it fails.
    EXPECT_FALSE(Coding::decode<HeatmapBinRecord>(R"({"key":{"year":1,"capacityIndex":0},"capacityLo":1,)"
                                                  R"("capacityHi":2,"dataPoints":[]})"))
        << "the count is required";
}

TEST(MapProjection, PositionsCodeAsXAndY) {
    // Both numbers are exact in binary, so their shortest text is known. A failed encoding becomes
    // an empty text and shows up as an ordinary mismatch.
    EXPECT_EQ(Coding::encode(MapPosition{0.25, -1.5}).value_or(""), R"({"x":0.25,"y":-1.5})");
    struct Case {
        const char* json;
        std::optional<MapPosition> expected;
    };
    // The order of the keys does not matter and unknown keys are skipped, but a key that is
    // missing, null or of the wrong type fails the decoding instead of reading as 0.
    const Case cases[] = {
        {R"({"x":1,"y":2})", MapPosition{1, 2}},
        {R"({"y":2,"x":1,"z":3})", MapPosition{1, 2}},
        {R"({"x":1})", std::nullopt},
        {R"({"x":null,"y":2})", std::nullopt},
        {R"({"x":"1","y":2})", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto decoded = Coding::decode<MapPosition>(c.json);
        // This has to stop the test on a mismatch: the comparison below reads the expected
        // position, which is absent in the refusing cases.
        ASSERT_EQ(decoded.has_value(), c.expected.has_value()) << c.json;
        if (decoded) {
            EXPECT_EQ(*decoded, *c.expected) << c.json;
        }
    }
}

} // namespace
} // namespace ChartComponents
