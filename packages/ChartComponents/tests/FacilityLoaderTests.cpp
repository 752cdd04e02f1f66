// The facility loader on small CSV fixtures that show each conversion rule,
// and on the bundled dataset file itself.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "ChartComponents/Facilities/FacilityCsv.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

namespace ChartComponents {
namespace {

const std::string loaderHeader = "eia_id,p_state,ylat,xlong,p_area,p_name,p_year,p_tech_sec,p_axis,p_cap_ac,p_cap_dc\n";

// One data row with the given cells in place of the defaults.
std::string loaderRow(std::string id = "12", std::string state = "TX", std::string area = "1000",
                      std::string year = "2019", std::string capAC = "5", std::string capDC = "7",
                      std::string axis = "fixed-tilt", std::string tech = "c-si") {
    // The cells follow the header's order, not the parameters': axis comes before tech in the
    // signature but after it in the row. Arguments go in unquoted, so a comma inside one would
    // split it into two cells and make the row wider than the header.
    return id + "," + state + ",30.5,-97.5," + area + ",Farm," + year + "," + tech + "," + axis + "," + capAC + "," +
           capDC + "\n";
}

// Each case is a file of its own with one data row, so the loaded size is 1 or 0 and tells
// directly whether the row was kept.
TEST(FacilityLoader, RowConversionRules) {
    struct Case {
        const char* what;
        std::string row;
        bool accepted;
    };
    // Cases depart from an accepted default row, mostly in one cell, so a drop points to that
    // cell. Several sit on both sides of a limit: 2004 against 2005 for the year, and 0.4 + 0.5 =
    // 0.9 against 0.5 + 0.5 = 1 for the two capacities, which count as a sum.
    const Case cases[] = {
        {"plain row", loaderRow(), true},
        {"year 2004 is dropped", loaderRow("12", "TX", "1000", "2004"), false},
        {"year 2005 is kept", loaderRow("12", "TX", "1000", "2005"), true},
        {"capacities 0.4 + 0.5 are below 1", loaderRow("12", "TX", "1000", "2019", "0.4", "0.5"), false},
        {"capacities 0.5 + 0.5 reach 1", loaderRow("12", "TX", "1000", "2019", "0.5", "0.5"), true},
        {"area 0.7 truncates to 0", loaderRow("12", "TX", "0.7"), false},
        {"state HI is dropped", loaderRow("12", "HI"), false},
        {"state hi is kept (exact comparison)", loaderRow("12", "hi"), true},
        {"id 12a does not convert", loaderRow("12a"), false},
        {"NA in the DC capacity drops the row", loaderRow("12", "TX", "1000", "2019", "5", "NA"), false},
        {"an empty year drops the row", loaderRow("12", "TX", "1000", ""), false},
        {"an infinite id does not convert", loaderRow("inf"), false},
        {"an id beyond the integer range does not convert", loaderRow("1e30"), false},
    };
    for (const Case& c : cases) {
        const auto loaded = loadFacilities(loaderHeader + c.row);
        // A dropped row is no failure: the load must still succeed and give an empty list. Without
        // this check a refused file could not be told from a rejected row.
        ASSERT_TRUE(loaded) << c.what;
        EXPECT_EQ(loaded->size(), c.accepted ? 1u : 0u) << c.what;
    }
}

// A missing marker is treated by column: in the axis and technology cells it becomes "unknown" and
// the row stays, while in a numeric cell it costs the row. Fractions in whole-number columns are
// cut off, so area 1.2 gives 1 and year 2005.9 gives 2005.
TEST(FacilityLoader, ConvertsCellsAndFillsMissingText) {
    const auto loaded = loadFacilities(loaderHeader + loaderRow("12.9", "CA", "1.2", "2005.9", "2", "3", "NA", "") +
                                       loaderRow("-7.9", "NV", "5", "2010", "1", "1", "N/A", "null"));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 2u);
    const ChartDataPoint& first = (*loaded)[0];
    EXPECT_EQ(first.id, 12);
    EXPECT_EQ(first.area, 1);
    EXPECT_EQ(first.startYear, 2005);
    EXPECT_EQ(first.panelAxisType, "unknown");
    EXPECT_EQ(first.tech, "unknown");
    EXPECT_DOUBLE_EQ(first.capacityAC, 2);
    EXPECT_DOUBLE_EQ(first.capacityDC, 3);
    EXPECT_DOUBLE_EQ(first.yLatitude, 30.5);
    EXPECT_DOUBLE_EQ(first.xLongitude, -97.5);
    // Rounding down would give -8 for -7.9.
    EXPECT_EQ((*loaded)[1].id, -7) << "truncation goes toward zero";
    EXPECT_EQ((*loaded)[1].tech, "unknown");
}

TEST(FacilityLoader, IndexCountsRejectedRowsAndQuotedFieldsKeepCommas) {
    // The byte-order mark must not stick to the first column name, or eia_id would not be found.
    // The extra line break after the second row makes a blank line. The last row holds a comma,
    // doubled quotes and a line break inside quotes, and ends in a carriage return and line feed,
    // which must not become part of the last capacity.
    const std::string text = "\xEF\xBB\xBF" + loaderHeader + loaderRow("1", "HI") + loaderRow("2", "TX", "0") + "\n" +
                             loaderRow("3", "TX", "1000", "1999") + loaderRow("4", "TX", "x") +
                             "5,TX,30,-97,900,\"Farm, \"\"North\"\"\nPhase 2\",2020,c-si,\"fixed-tilt,single-axis\",3,4\r\n";
    const auto loaded = loadFacilities(text);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 1u);
    // The blank line takes no number. If it did, this row would be 5.
    EXPECT_EQ(loaded->front().index, 4) << "the fifth data row keeps its number though rows 0 to 3 were dropped";
    EXPECT_EQ(loaded->front().name, "Farm, \"North\"\nPhase 2");
    EXPECT_EQ(loaded->front().panelAxisType, "fixed-tilt,single-axis");
}

// Separates three outcomes: a file with no data rows succeeds and is empty, a malformed file fails
// as a whole with a line number in its message, and a well-formed file with foreign columns
// succeeds with nothing in it.
TEST(FacilityLoader, HeaderOnlyIsEmptyAndBrokenFilesFail) {
    const auto empty = loadFacilities(loaderHeader);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    const auto unclosed = loadFacilities(loaderHeader + "1,TX,30,-97,900,\"Farm,2020,c-si,fixed-tilt,3,4\n");
    ASSERT_FALSE(unclosed);
    EXPECT_NE(unclosed.error().find("line 2"), std::string::npos) << unclosed.error();
    const auto tooWide = loadFacilities(loaderHeader + loaderRow() + "1,2,3,4,5,6,7,8,9,10,11,12\n");
    ASSERT_FALSE(tooWide);
    EXPECT_NE(tooWide.error().find("line 3"), std::string::npos) << tooWide.error();
    // A file without the columns reads, but no row has the cells a facility needs.
    const auto otherColumns = loadFacilities("a,b\n1,2\n");
    ASSERT_TRUE(otherColumns);
    EXPECT_TRUE(otherColumns->empty());
}

// The whole cell has to be a number: "2,5" must not be read as 2, nor "12a" as 12, and a leading
// space is refused as well. The plus sign is accepted, which std::from_chars on its own would not
// do.
TEST(FacilityLoader, NumbersIgnoreTheLocaleAndMissingMarkersAreExact) {
    EXPECT_EQ(csvNumber("2.5"), 2.5);
    EXPECT_EQ(csvNumber("-1e3"), -1000);
    EXPECT_EQ(csvNumber("+4"), 4);
    EXPECT_FALSE(csvNumber("2,5"));
    EXPECT_FALSE(csvNumber(" 2"));
    EXPECT_FALSE(csvNumber("12a"));
    // Case matters in this list: "NULL" and "null" count as missing, but "Null" below does not.
    // The empty cell is a marker too.
    for (const char* marker : {"", "NA", "N/A", "#N/A", "#N/A N/A", "#NA", "NULL", "n/a", "nil", "null"}) {
        EXPECT_TRUE(isMissingCsvMarker(marker)) << marker;
    }
    for (const char* present : {"na", "Null", "NaN", "none", "0"}) EXPECT_FALSE(isMissingCsvMarker(present)) << present;
}

std::string bundledDataset() {
    // Binary mode keeps the byte-order mark and the line ends as they are on disk. If the file
    // cannot be opened, the result is an empty string, which the first assertion of the dataset
    // test catches.
    std::ifstream file(CHART_FACILITY_CSV, std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

TEST(FacilityLoader, ReadsTheBundledDataset) {
    const std::string text = bundledDataset();
    // The literal is split because c and a are hexadecimal digits: written in one piece, the
    // escape \xBF would run on into "case_id".
    ASSERT_TRUE(text.starts_with("\xEF\xBB\xBF" "case_id,")) << "the file starts with a byte-order mark";
    const auto table = parseCsv(text);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows.size(), 3699u);
    // The parser itself removes the byte-order mark, since the first column name comes out without
    // it. Its row count is taken before the facility rules drop anything.
    EXPECT_EQ(table->header.front(), "case_id");
    const auto loaded = loadFacilities(text);
    ASSERT_TRUE(loaded);
    // 3,699 rows: 23 Hawaiian facilities and 2 that started before 2005 are left out.
    EXPECT_EQ(loaded->size(), 3674u);
    int unknownAxis = 0, unknownTech = 0, hawaii = 0;
    double capacity = 0;
    for (const ChartDataPoint& point : *loaded) {
        // Each comparison adds 1 when true and 0 when false.
        unknownAxis += point.panelAxisType == "unknown";
        unknownTech += point.tech == "unknown";
        hawaii += point.state == "HI";
        capacity += point.capacityDC;
        EXPECT_GE(point.startYear, 2005);
        EXPECT_GE(point.area, 1);
    }
    EXPECT_EQ(hawaii, 0);
    EXPECT_EQ(unknownAxis, 263) << "empty axis cells read unknown";
    EXPECT_EQ(unknownTech, 332);
    // Adding thousands of doubles gathers small rounding errors, so the sum is compared within a
    // tolerance.
    EXPECT_NEAR(capacity, 72270.0, 1e-6);
    const ChartDataPoint& first = loaded->front();
    EXPECT_EQ(first.index, 0);
    EXPECT_EQ(first.id, 62365);
    EXPECT_EQ(first.name, "Wright Kirby 1-5 (CSG)");
    EXPECT_EQ(first.state, "MN");
    EXPECT_EQ(first.area, 92600);
    EXPECT_EQ(first.startYear, 2019);
    EXPECT_DOUBLE_EQ(first.capacityDC, 7);
    EXPECT_DOUBLE_EQ(first.yLatitude, 45.25749969);
    // The index is the zero-based row in the file: the last of 3,699 rows is 3698, although the
    // list holds 3,674 entries.
    EXPECT_EQ(loaded->back().index, 3698);
    EXPECT_EQ(loaded->back().name, "Orion Community Solar");
}

// Comparing the complete text fixes the names, the order of the keys and the number format (150,
// not 150.0). The decoding at the end supplies three of the twelve keys and must fail instead of
// filling in defaults.
TEST(FacilityRecordCoding, WritesTheTwelveKeysAndRequiresThem) {
    const ChartDataPoint& sample = ChartDataPoint::sampleData()[1];
    const auto json = Coding::encode(sample);
    ASSERT_TRUE(json);
    EXPECT_EQ(*json, R"({"id":2,"index":1,"name":"Sample Solar Farm 2","state":"TX","area":1500,"startYear":2019,)"
                     R"("capacityAC":150,"capacityDC":180,"panelAxisType":"dual-axis","tech":"thin-film",)"
                     R"("xLongitude":-97.7431,"yLatitude":30.2672})");
    const auto back = Coding::decode<ChartDataPoint>(*json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, sample.name);
    EXPECT_FALSE(Coding::decode<ChartDataPoint>(R"({"id":2,"index":1,"name":"x"})"));
}

TEST(FacilityRecord, SamplesDerivedValuesAndCategories) {
    const auto& samples = ChartDataPoint::sampleData();
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].id, 1);
    EXPECT_EQ(samples[2].state, "FL");
    EXPECT_DOUBLE_EQ(samples[0].capacityDensity(), 120000);
    EXPECT_DOUBLE_EQ(samples[1].capacityGW(), 0.18);
    // A copy, so that the shared samples stay unchanged for other tests. The loader drops rows
    // with area 0, but a point built by hand can have it, and its density is then not finite. Code
    // that bins or averages densities has to expect that.
    ChartDataPoint noArea = samples[0];
    noArea.area = 0;
    EXPECT_FALSE(std::isfinite(noArea.capacityDensity()));

    struct Case {
        BreakdownCategory category;
        // The raw text is what is stored and parsed, the description is what a reader sees.
        std::string_view raw, description;
        std::size_t domainSize;
        std::string_view first, last;
    };
    // The axis and technology domains end in "unknown", the text the loader puts in for missing
    // cells, so such facilities still have a place in them.
    const Case cases[] = {
        {BreakdownCategory::axisType, "axisType", "Axis Type", 6, "single-axis", "unknown"},
        {BreakdownCategory::technology, "technology", "Technology", 7, "c-si", "unknown"},
        {BreakdownCategory::state, "state", "State", 49, "NC", "WV"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Coding::toString(c.category), c.raw);
        EXPECT_EQ(Coding::fromString<BreakdownCategory>(c.raw), c.category);
        EXPECT_EQ(breakdownDescription(c.category), c.description);
        const auto domain = breakdownDomain(c.category);
        ASSERT_EQ(domain.size(), c.domainSize);
        EXPECT_EQ(domain.front(), c.first);
        EXPECT_EQ(domain.back(), c.last);
    }
    // "Technology" is the description, not the raw value, and the two are not interchangeable.
    EXPECT_FALSE(Coding::fromString<BreakdownCategory>("Technology"));
    // Hawaii is not in the state domain, which agrees with the loader dropping its rows. A caller
    // must check for -1 before using the result as a position. CA at 1, right after NC, shows that
    // the domain is not alphabetical.
    EXPECT_EQ(breakdownDomainIndex(BreakdownCategory::state, "HI"), -1);
    EXPECT_EQ(breakdownDomainIndex(BreakdownCategory::state, "CA"), 1);
    EXPECT_EQ(breakdownValue(samples[1], BreakdownCategory::axisType), "dual-axis");
    EXPECT_EQ(breakdownValue(samples[1], BreakdownCategory::technology), "thin-film");
}

} // namespace
} // namespace ChartComponents
