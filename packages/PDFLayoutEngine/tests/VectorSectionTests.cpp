// The vector and chart sections: their measured and drawn heights and their
// geometry as tables, and reports built from them read back from the PDF
// (text and word positions per page, page numbers, outline entries).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QThreadPool>

#include "PDFLayoutEngine/Rendering/BasicSections.h"
#include "PDFLayoutEngine/Rendering/ChartSection.h"
#include "PDFLayoutEngine/Rendering/ReportPDFGenerator.h"
#include "PDFLayoutEngine/Rendering/ReportPDFJob.h"
#include "PDFLayoutEngine/Rendering/VectorCardList.h"
#include "PDFLayoutEngine/Rendering/VectorCheckList.h"
#include "PDFLayoutEngine/Rendering/VectorComparisonBars.h"
#include "PDFLayoutEngine/Rendering/VectorGauge.h"
#include "PDFLayoutEngine/Rendering/VectorHeatmap.h"
#include "PDFLayoutEngine/Rendering/VectorHierarchy.h"
#include "PDFLayoutEngine/Rendering/VectorMetricCards.h"
#include "PDFLayoutEngine/Rendering/VectorProgressBars.h"
#include "PDFLayoutEngine/Rendering/VectorSignatureBlock.h"
#include "PDFLayoutEngine/Rendering/VectorStatusFlow.h"
#include "PDFLayoutEngine/Rendering/VectorTable.h"
#include "PDFLayoutEngine/Rendering/VectorTimeline.h"
#include "PDFLayoutEngine/tests/PDFReadBack.h"

namespace PDFLayoutEngine {
namespace {

constexpr double width = 504;  // the content width of the engine's default letter page

// The title, author and keyword list set here are read back from the finished PDF by the report
// tests below, so a changed text here must be changed there too.
ReportPDFConfig config() {
    return {PDFPageConfig::letter(), QStringLiteral("Quarterly Review"), QStringLiteral("Corvak Algorithm Studio"),
            QStringLiteral("Vector sections"), {QStringLiteral("risk"), QStringLiteral("table")}};
}

// Renders one section on a fresh page and reports the height it returned and
// how far the cursor moved.
struct Drawn {
    double measured;
    double returned;
    double cursorMoved;
    int pages;
};

// The renderer is new for each call, so no earlier section can shift the cursor or the page count.
// Measuring comes before drawing at the same position, which lets a caller compare the height a
// section asks for with the height it takes. PDF heights count up from the foot of the page, so
// the cursor falls while drawing and the distance is the old position minus the new one.
Drawn draw(const PDFSection& section) {
    HybridPDFRenderer renderer(PDFPageConfig::letter());
    renderer.startNewPage();
    const double before = renderer.currentY();
    const double measured = section.measureHeight(renderer, width);
    const double returned = section.render(renderer, width);
    return {measured, returned, before - renderer.currentY(), renderer.documentPageCount()};
}

// Drives a table of sections without titles through draw() and pins two numbers for each: the
// height the section asks for and the height it uses. They may differ, but in each case here the
// measured height is at least the drawn one, so space reserved by measuring is enough for the
// drawing.
TEST(VectorSectionTests, HeightsFollowTheirRowsWithoutATitle) {
    const QColor blue(0, 122, 255);
    struct Case {
        const char* name;
        std::shared_ptr<const PDFSection> section;
        double measured;
        double returned;
    };
    std::vector<ProgressBarData> threeBars(3, ProgressBarData{QStringLiteral("Fill"), 50, blue, true});
    std::vector<CardData> twoCards(2, CardData{QStringLiteral("Card"), std::nullopt, std::nullopt, std::nullopt});
    std::vector<StatusStep> steps(3, StatusStep{QStringLiteral("Step"), StatusStep::StepStatus::pending, std::nullopt});
    // Seven items on three levels: Root A, A1, A2, A2a, A2b, A3 and Root B. The hierarchy case
    // expects one row of 22 for each item at whatever depth, so 154 before the closing gap.
    std::vector<HierarchyItem> tree = {
        {QStringLiteral("Root A"), {}, {}, {{QStringLiteral("A1"), {}, {}, {}}, {QStringLiteral("A2"), {}, {}, {{QStringLiteral("A2a"), {}, {}, {}}, {QStringLiteral("A2b"), {}, {}, {}}}}, {QStringLiteral("A3"), {}, {}, {}}}},
        {QStringLiteral("Root B"), {}, {}, {}}};
    std::vector<ComparisonData> four(4, ComparisonData{QStringLiteral("Win rate"), 50, 70, QStringLiteral("A"),
                                                       QStringLiteral("B"), blue, blue});
    // Several list-like sections measure a closing gap of 16 but draw one of 8. Three progress
    // bars of 24 make 72, hence 88 measured and 80 drawn; a table without rows keeps its header of
    // 26, hence 42 and 34. Empty input differs by type: metric cards without cards and a timeline
    // without events still measure 92 and 90 but draw nothing, while an empty check list with a
    // background draws 24.
    const Case cases[] = {
        {"metric cards", std::make_shared<VectorMetricCards>("m", std::nullopt, std::vector<MetricCardData>(3, {QStringLiteral("T"), QStringLiteral("9"), QStringLiteral("s"), blue}), 80, 12), 92, 92},
        {"empty metric cards", std::make_shared<VectorMetricCards>("m", std::nullopt, std::vector<MetricCardData>{}, 80, 12), 92, 0},
        {"progress bars", std::make_shared<VectorProgressBars>("p", std::nullopt, std::nullopt, threeBars, 24, 120, 8), 88, 80},
        {"card list", std::make_shared<VectorCardList>("c", std::nullopt, std::nullopt, twoCards, 60, 8), 144, 144},
        {"check list with background", std::make_shared<VectorCheckList>(VectorCheckList::checked("k", std::nullopt, std::nullopt, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, QColor(240, 240, 240))), 92, 84},
        {"empty check list", std::make_shared<VectorCheckList>(VectorCheckList::checked("k", std::nullopt, std::nullopt, {}, QColor(240, 240, 240))), 32, 24},
        {"table without rows", std::make_shared<VectorTable>("t", std::nullopt, std::nullopt, std::vector<TableColumn>{{QStringLiteral("A"), 1, Qt::AlignLeft}}, std::vector<std::vector<TableCell>>{}, 24, 26), 42, 34},
        {"gauge", std::make_shared<VectorGauge>("g", std::nullopt, std::nullopt, std::vector<GaugeData>{}, 120, 24), 176, 150},
        {"timeline without events", std::make_shared<VectorTimeline>("l", std::nullopt, std::nullopt, std::vector<TimelineEvent>{}, 16), 90, 0},
        {"status flow", std::make_shared<VectorStatusFlow>("s", std::nullopt, std::nullopt, steps, 40), 136, 120},
        {"hierarchy", std::make_shared<VectorHierarchy>("h", std::nullopt, std::nullopt, tree, 20, 22), 7 * 22 + 16, 7 * 22 + 8},
        {"comparison bars", std::make_shared<VectorComparisonBars>("b", std::nullopt, std::nullopt, four, 30, true), 24 + 120 + 16, 24 + 120 + 8},
        {"signature block", std::make_shared<VectorSignatureBlock>("x", std::nullopt, std::nullopt, std::vector<SignatureData>(2, {QStringLiteral("Risk officer"), {}, {}, true}), 200), 116, 100},
    };
    for (const auto& c : cases) {
        const auto drawn = draw(*c.section);
        EXPECT_DOUBLE_EQ(drawn.measured, c.measured) << c.name;
        EXPECT_DOUBLE_EQ(drawn.returned, c.returned) << c.name;
        // The returned height and the cursor movement must agree, because a caller may use either
        // one to place what follows. A section that returned 80 but moved by 88 would fail here
        // even if its measured height were right.
        EXPECT_DOUBLE_EQ(drawn.cursorMoved, c.returned) << c.name;
        EXPECT_EQ(drawn.pages, 1) << c.name;
    }
}

// A title adds a fixed 30 to the measured height: the same empty gauge measures 176 without a
// title and 206 with one. The minimum height lies 16 below the measured one for both sections, 142
// against 158 and 190 against 206.
TEST(VectorSectionTests, TitledSectionsAddTheirTitleBlockAndOutlineEntry) {
    const VectorHeatmap heatmap("h", QStringLiteral("Fill rates"), std::nullopt,
                                {QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed")},
                                {QStringLiteral("9:30")}, {}, VectorHeatmap::ColorScale::greenRed(), 24, true);
    EXPECT_DOUBLE_EQ(heatmap.minimumHeight(), 142);
    const auto drawn = draw(heatmap);
    EXPECT_DOUBLE_EQ(drawn.measured, 158);
    // Drawing uses the real height of the title text plus 12 instead of the fixed allowance, so
    // the expected value is computed from the font and not written as a number. The title is drawn
    // in capitals, and the capitals are therefore what is measured, while the outline keeps the
    // spelling that was passed in.
    HybridPDFRenderer renderer(PDFPageConfig::letter());
    const double titleText = renderer.measureTextHeight(QStringLiteral("FILL RATES"), reportFont(14, QFont::Bold));
    EXPECT_DOUBLE_EQ(drawn.returned, titleText + 12 + 100);
    EXPECT_EQ(heatmap.outlineTitle(), std::optional<std::string>("Fill rates"));
    const VectorGauge gauge("g", QStringLiteral("Risk"), std::nullopt, {}, 120, 24);
    EXPECT_DOUBLE_EQ(gauge.minimumHeight(), 190);
    EXPECT_DOUBLE_EQ(draw(gauge).measured, 206);
}

// Checks the horizontal arithmetic without drawing a page. The inputs are the left edge 54 and the
// content width 504, so the right edge is 558 throughout.
TEST(VectorSectionTests, GeometryOfCardsColumnsGaugesAndTimelines) {
    double cardWidth = 0;
    // Two gaps of 12 leave 480 for three cards, which gives 160 each. Every origin is then 172 to
    // the right of the one before it: 54, 226, 398. The card width comes back through the pointer.
    EXPECT_EQ(VectorMetricCards::cardOrigins(3, 54, 504, 12, &cardWidth), (std::vector<double>{54, 226, 398}));
    EXPECT_DOUBLE_EQ(cardWidth, 160);

    const VectorTable table("t", std::nullopt, std::nullopt,
                            {{QStringLiteral("A"), 0.5, Qt::AlignLeft}, {QStringLiteral("B"), 0.5, Qt::AlignLeft},
                             {QStringLiteral("C"), 100, Qt::AlignRight}},
                            {});
    // A padding of 8 on both sides leaves 488. The column given as 100 takes that many points, and
    // the two given as 0.5 share the remaining 388 as 194 each. The last column ends at 550, which
    // is 8 short of the right edge.
    EXPECT_EQ(table.columnLayout(504, 54),
              (std::vector<VectorTable::ColumnPlacement>{{62, 194}, {256, 194}, {450, 100}}));

    const VectorGauge gauges("g", std::nullopt, std::nullopt, std::vector<GaugeData>(3), 120, 24);
    // Three gauges of 120 with two gaps of 24 take 408 of the 504. The 96 left over is split in
    // half, so the row starts 48 in from the left and is centred.
    EXPECT_DOUBLE_EQ(gauges.rowStart(54, 504), 54 + 48);
    // The first and last nodes sit 20 inside the edges, at 74 and 538, and the 464 between them is
    // divided into four steps of 116. A single node has no step to divide by and goes to the
    // middle, 54 + 252 = 306.
    EXPECT_EQ(VectorTimeline::nodePositions(5, 54, 504), (std::vector<double>{74, 190, 306, 422, 538}));
    EXPECT_EQ(VectorTimeline::nodePositions(1, 54, 504), (std::vector<double>{306}));
    EXPECT_DOUBLE_EQ(DualChartSection::halfWidth(504, 20), 242);
}

TEST(VectorSectionTests, ValuesBecomeTextsAndColours) {
    // A gauge without a label shows its value rounded to a whole number, so 72.6 becomes 73. A
    // label replaces the number altogether.
    GaugeData gauge{72.6, 0, 100, QStringLiteral("Score"), std::nullopt, Qt::blue, std::nullopt};
    EXPECT_EQ(gauge.valueText(), QStringLiteral("73"));
    gauge.valueLabel = QStringLiteral("B+");
    EXPECT_EQ(gauge.valueText(), QStringLiteral("B+"));
    // A range whose minimum equals its maximum has no width to divide by and gives 0. A value
    // beyond the range is not clamped at this stage: 150 on a scale of 0 to 100 gives 1.5, so code
    // that draws from it has to expect results above 1.
    EXPECT_DOUBLE_EQ((GaugeData{5, 5, 5, {}, {}, {}, {}}).normalizedValue(), 0);
    EXPECT_DOUBLE_EQ((GaugeData{150, 0, 100, {}, {}, {}, {}}).normalizedValue(), 1.5);

    // Progress percentages are cut off towards zero, unlike gauge values and heatmap cells, which
    // are rounded: 42.9 gives 42 and -3.7 gives -3. Sharing one formatting helper between them
    // would change these texts.
    EXPECT_EQ(VectorCardList::progressText(42.9), QStringLiteral("42%"));
    EXPECT_EQ(VectorCardList::progressText(-3.7), QStringLiteral("-3%"));

    struct ScaleCase {
        VectorHeatmap::ColorScale scale;
        QColor expected;
    };
    // All scales are sampled at 0.75, off the middle, so that swapped ends show up. The first two
    // mirror each other in red and green, with 0.25 and 0.75 exchanged. The custom scale starts at
    // black, so the result is three quarters of the end colour: 200, 100 and 40 become 150, 75 and
    // 30.
    const ScaleCase scales[] = {
        {VectorHeatmap::ColorScale::greenRed(), QColor::fromRgbF(0.25, 0.75, 0.2, 0.7)},
        {VectorHeatmap::ColorScale::redGreen(), QColor::fromRgbF(0.75, 0.25, 0.2, 0.7)},
        {VectorHeatmap::ColorScale::blueScale(), QColor::fromRgbF(0.475, 0.625, 1, 0.8)},
        {VectorHeatmap::ColorScale::custom(QColor(0, 0, 0), QColor(200, 100, 40)), QColor::fromRgbF(150 / 255.0, 75 / 255.0, 30 / 255.0)},
    };
    for (const auto& c : scales) {
        const QColor color = c.scale.color(0.75);
        // QColor stores its channels as 16-bit integers, so fractions come back slightly rounded
        // and are compared with a tolerance. Alpha is compared as well because the built-in scales
        // are translucent.
        EXPECT_NEAR(color.redF(), c.expected.redF(), 1e-3);
        EXPECT_NEAR(color.greenF(), c.expected.greenF(), 1e-3);
        EXPECT_NEAR(color.blueF(), c.expected.blueF(), 1e-3);
        EXPECT_NEAR(color.alphaF(), c.expected.alphaF(), 1e-3);
    }
    // Intensity is held between 0 and 1 before it picks a colour. A value that is not a number
    // counts as 1, a result that depends on how the clamp orders its comparisons, so rewriting the
    // clamp can change it.
    EXPECT_EQ(VectorHeatmap::intensity(1.4), 1);
    EXPECT_EQ(VectorHeatmap::intensity(-0.3), 0);
    EXPECT_EQ(VectorHeatmap::intensity(std::nan("")), 1);
    // A cell's own label wins even when values are switched off. Without a label the value is
    // shown as a rounded percentage, 0.456 as 46, and with values off there is no text at all.
    EXPECT_EQ(VectorHeatmap::cellText({0.456, std::nullopt}, true), QStringLiteral("46"));
    EXPECT_EQ(VectorHeatmap::cellText({0.456, QStringLiteral("n/a")}, false), QStringLiteral("n/a"));
    EXPECT_FALSE(VectorHeatmap::cellText({0.456, std::nullopt}, false));
    EXPECT_EQ(StatusStep::icon(StatusStep::StepStatus::skipped), QStringLiteral("—"));
}

// Numbers are padded to three digits, as in Row001, so each row has a unique name that stays one
// word when the PDF is read back. Only the first cell starts with "Row", which lets rowWords()
// find one word per row. Odd rows carry the WIN badge and even rows LOSS.
std::vector<std::vector<TableCell>> tableRows(int count) {
    std::vector<std::vector<TableCell>> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({TableCell::plain(QStringLiteral("Row%1").arg(i, 3, 10, QLatin1Char('0'))),
                        TableCell::bold(QStringLiteral("%1.5").arg(i)),
                        TableCell::badgeCell(i % 2 ? QStringLiteral("WIN") : QStringLiteral("LOSS"), QColor(52, 199, 89))});
    return rows;
}

// Every word that names a row, with the page it is on and its lower edge.
struct RowWord {
    QString text;
    int page;
    double yMax;
};

// Words are collected page by page in the order the reader gives them, and the callers rely on
// that order to check the sequence of rows. The match is case-sensitive: "Check" finds the rows
// but not the title drawn as CHECKS, and "CHECKS" finds only the title.
std::vector<RowWord> rowWords(ReadBack& pdf, const QString& prefix) {
    std::vector<RowWord> words;
    for (int page = 0; page < pdf.pageCount(); ++page)
        for (const auto& word : pdf.words(page))
            if (word.text.startsWith(prefix)) words.push_back({word.text, page, word.yMax});
    return words;
}

// Lays out a table, a check list and a card list, each long enough to need a page break, in one
// report and then inspects the text of the PDF. The short introduction pushes the table down from
// the top of its page and adds no entry to the outline.
TEST(VectorSectionTests, SplittableTablesAndListsContinueBetweenRowsAboveThePageNumber) {
    const auto intro = std::make_shared<TextSection>("intro", QStringLiteral("Opening remarks before the tables."),
                                                     reportFont(11), Qt::black, Qt::AlignLeft, std::nullopt, false, 20);
    const auto table = std::make_shared<VectorTable>(
        "trades", QStringLiteral("Trades"), std::nullopt,
        std::vector<TableColumn>{{QStringLiteral("Symbol"), 0.5, Qt::AlignLeft}, {QStringLiteral("Value"), 0.3, Qt::AlignRight},
                                 {QStringLiteral("Result"), 0.2, Qt::AlignHCenter}},
        tableRows(60));
    std::vector<CheckListItem> checks;
    // Forty rows of 20 need 800 points, more than the 618 a page offers, so this list has to be
    // split wherever it starts. Every third item is left unchecked so that both states are drawn.
    for (int i = 1; i <= 40; ++i) checks.push_back({QStringLiteral("Check%1").arg(i, 3, 10, QLatin1Char('0')), i % 3 != 0});
    const auto checkList = std::make_shared<VectorCheckList>("checks", QStringLiteral("Checks"), std::nullopt, checks, 20,
                                                             QColor(245, 245, 245));
    std::vector<CardData> cards;
    for (int i = 1; i <= 14; ++i)
        cards.push_back({QStringLiteral("Card%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("details"), 40.0 + i,
                         CardData::StatusBadge{QStringLiteral("OK"), QColor(52, 199, 89)}});
    const auto cardList = std::make_shared<VectorCardList>("cards", QStringLiteral("Cards"), std::nullopt, cards);

    ReportPDFGenerator generator({intro, table, checkList, cardList}, config());
    const auto bytes = generator.generate();
    ASSERT_TRUE(bytes);
    ReadBack pdf(*bytes);
    const int pages = pdf.pageCount();
    ASSERT_GE(pages, 3);

    const PDFPageConfig page = PDFPageConfig::letter();
    // Word boxes are measured from the top of the page.
    const double contentLimit = page.size.height - page.contentBottom();
    for (const auto& [prefix, count] : {std::pair{QStringLiteral("Row"), 60}, {QStringLiteral("Check"), 40}, {QStringLiteral("Card"), 14}}) {
        const auto words = rowWords(pdf, prefix);
        // The exact count catches a row lost at a page break as well as one drawn on both sides of
        // it. It must hold before the loop, which indexes the words up to count.
        ASSERT_EQ(static_cast<int>(words.size()), count) << prefix.toStdString();
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(words[static_cast<std::size_t>(i)].text, prefix + QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')));
            EXPECT_LE(words[static_cast<std::size_t>(i)].yMax, contentLimit) << words[static_cast<std::size_t>(i)].text.toStdString();
        }
        // Without this check the test could pass on content that fits one page and so never
        // exercises a break.
        EXPECT_LT(words.front().page, words.back().page) << prefix.toStdString() << " spans pages";
    }
    // The table's header band is repeated on the pages it continues on.
    const auto rows = rowWords(pdf, QStringLiteral("Row"));
    for (int p = rows.front().page; p <= rows.back().page; ++p) EXPECT_TRUE(pdf.text(p).contains(QStringLiteral("Symbol"))) << p;
    // The total appears on the first page too, so it has to be known before that page's footer is
    // complete.
    for (int p = 0; p < pages; ++p) EXPECT_TRUE(pdf.text(p).contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages)));

    const auto outline = pdf.outline();
    ASSERT_EQ(outline.size(), 3u);
    EXPECT_EQ(outline[0].title, QStringLiteral("Trades"));
    // Page numbers in the outline count from zero. For the later sections the expected page is
    // looked up through the capitalised title in the text, because where they begin depends on how
    // the earlier ones were broken.
    EXPECT_EQ(outline[0].page, 0);
    EXPECT_EQ(outline[1].title, QStringLiteral("Checks"));
    EXPECT_EQ(outline[1].page, rowWords(pdf, QStringLiteral("CHECKS")).front().page);
    EXPECT_EQ(outline[2].title, QStringLiteral("Cards"));
    EXPECT_EQ(outline[2].page, rowWords(pdf, QStringLiteral("CARDS")).front().page);
    EXPECT_EQ(pdf.meta(QPdfDocument::MetaDataField::Title), QStringLiteral("Quarterly Review"));
    EXPECT_EQ(pdf.meta(QPdfDocument::MetaDataField::Keywords), QStringLiteral("risk, table"));
}

// Spacers of every height that leaves the title room at the foot of the first
// page but not its first row: the title must never stay behind on its own.
TEST(VectorSectionTests, SectionTitleStaysWithItsFirstRow) {
    const PDFPageConfig page = PDFPageConfig::letter();
    const double content = page.contentTop() - page.contentBottom();
    // The spacer fills the page except for the chosen number of points, so the table starts that
    // far above the bottom limit: with 10 left, the spacer is 608 of the 618 points. The loop runs
    // in steps of 6 from 10 to 148 and crosses the heights at which the title, and then the first
    // row, begin to fit.
    for (double left = 10; left <= 150; left += 6) {
        const auto spacer = std::make_shared<SpacerSection>("spacer", content - left);
        const auto table = std::make_shared<VectorTable>(
            "trades", QStringLiteral("Trades"), std::nullopt,
            std::vector<TableColumn>{{QStringLiteral("Symbol"), 0.5, Qt::AlignLeft}, {QStringLiteral("Value"), 0.3, Qt::AlignRight},
                                     {QStringLiteral("Result"), 0.2, Qt::AlignHCenter}},
            tableRows(3));
        ReportPDFGenerator generator({spacer, table}, config());
        const auto bytes = generator.generate();
        ASSERT_TRUE(bytes);
        ReadBack pdf(*bytes);
        const auto title = rowWords(pdf, QStringLiteral("TRADES"));
        const auto rows = rowWords(pdf, QStringLiteral("Row"));
        // Exactly one title is required, since a title left behind and then repeated on the next
        // page would give two. These two checks also make the calls to front() below valid.
        ASSERT_EQ(title.size(), 1u) << left;
        ASSERT_EQ(rows.size(), 3u) << left;
        EXPECT_EQ(title.front().page, rows.front().page) << "space left: " << left;
        const auto outline = pdf.outline();
        ASSERT_EQ(outline.size(), 1u);
        // The outline entry has to follow the title when it moves to the next page; an entry
        // recorded before the move would point one page too early.
        EXPECT_EQ(outline.front().page, title.front().page) << left;
    }
}

// The text is a single section of 120 separate lines, so the breaks must fall inside it. Each line
// begins with its own numbered word, which makes a lost or repeated line visible in the count.
TEST(VectorSectionTests, TallTextSectionContinuesOnTheNextPages) {
    QStringList lines;
    for (int i = 1; i <= 120; ++i) lines << QStringLiteral("Line%1 of the research notes.").arg(i, 3, 10, QLatin1Char('0'));
    const auto notes = std::make_shared<GenericTextSection>("notes", QStringLiteral("Notes"), lines.join(QLatin1Char('\n')));
    ReportPDFGenerator generator({notes}, config());
    const auto bytes = generator.generate();
    ASSERT_TRUE(bytes);
    ReadBack pdf(*bytes);
    ASSERT_GE(pdf.pageCount(), 2);
    const auto words = rowWords(pdf, QStringLiteral("Line"));
    ASSERT_EQ(words.size(), 120u);
    const PDFPageConfig page = PDFPageConfig::letter();
    for (const auto& word : words) EXPECT_LE(word.yMax, page.size.height - page.contentBottom()) << word.text.toStdString();
    // The last line must be on the last page, which rules out an empty page added after the text.
    EXPECT_EQ(words.back().page, pdf.pageCount() - 1);
}

TEST(ChartSectionTests, MeasuresAFixedTitleAllowanceAndPlacesTheChartAsABitmapAtTheRenderScale) {
    const ChartPainter fill = [](QPainter& painter, const QRectF& rect) { painter.fillRect(rect, QColor(0, 113, 188)); };
    const ChartSection titled("trend", QStringLiteral("Trend"), std::nullopt, 230, fill);
    const ChartSection untitled("plain", std::nullopt, std::nullopt, 230, fill);
    HybridPDFRenderer renderer(PDFPageConfig::letterScale2());
    // The chart height of 230 plus a gap of 16 gives 246, and a title adds the fixed 30 for 276.
    // The render scale of 2 does not enter these numbers: layout stays in points and only the
    // bitmap grows.
    EXPECT_DOUBLE_EQ(titled.measureHeight(renderer, width), 276);
    EXPECT_DOUBLE_EQ(untitled.measureHeight(renderer, width), 246);
    EXPECT_EQ(titled.outlineTitle(), std::optional<std::string>("Trend"));
    EXPECT_FALSE(ChartBuilder::section("x", std::nullopt, 100, fill).outlineTitle());

    renderer.startNewPage();
    const double top = renderer.currentY();
    // The drawn gap is 12 where the measured one is 16, so drawing takes 4 points less than was
    // reserved. Measuring above needed no page, but drawing and reading the cursor do.
    EXPECT_DOUBLE_EQ(untitled.render(renderer, width), 230 + 12);
    EXPECT_DOUBLE_EQ(top - renderer.currentY(), 230 + 12);

    // The bitmap has the size in points times the scale, 504 × 2 by 230 × 2. The sampled pixel
    // lies well inside, away from any smoothed edge. A width of zero gives a null image, which
    // callers can test for with isNull().
    const QImage image = rasteriseChart(fill, width, 230, 2);
    EXPECT_EQ(image.width(), 1008);
    EXPECT_EQ(image.height(), 460);
    EXPECT_EQ(image.pixelColor(500, 200), QColor(0, 113, 188));
    EXPECT_TRUE(rasteriseChart(fill, 0, 230, 2).isNull());

    // A dual section paints both charts into their halves of one bitmap.
    const ChartPainter other = [](QPainter& painter, const QRectF& rect) { painter.fillRect(rect, QColor(247, 192, 2)); };
    const DualChartSection dual("pair", QStringLiteral("Pair"), std::nullopt, 100, 20, fill, other);
    // The two charts stand side by side, so the height counts once: 100 + 16 + 30 = 146.
    EXPECT_DOUBLE_EQ(dual.measureHeight(renderer, width), 146);
}

TEST(ChartSectionTests, ReportWithChartsReadsBackItsTextOutlineAndPageNumbers) {
    const ChartPainter chart = [](QPainter& painter, const QRectF& rect) {
        painter.fillRect(rect, QColor(230, 240, 250));
        painter.setPen(Qt::black);
        painter.drawText(rect, Qt::AlignCenter, QStringLiteral("chart"));
    };
    std::vector<std::shared_ptr<const PDFSection>> sections = {
        std::make_shared<GenericHeaderSection>(QStringLiteral("Corvak"), QStringLiteral("Run Report"), QStringLiteral("backtest --symbol SPY"))};
    for (int i = 1; i <= 5; ++i)
        sections.push_back(std::make_shared<ChartSection>("chart" + std::to_string(i), QStringLiteral("Chart %1").arg(i),
                                                          std::nullopt, 230, chart));
    ReportPDFGenerator generator(sections, config());
    const auto bytes = generator.generate();
    ASSERT_TRUE(bytes);
    ReadBack pdf(*bytes);
    const int pages = pdf.pageCount();
    // Five charts at two to a page need three pages. The header does not add a fourth, because a
    // first page with room for only one chart still leaves two pages of two.
    EXPECT_EQ(pages, 3);  // two charts of 284 points with their spacing fit in the 618 points of a page
    const auto outline = pdf.outline();
    ASSERT_EQ(outline.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(outline[static_cast<std::size_t>(i)].title, QStringLiteral("Chart %1").arg(i + 1));
        // Titles are drawn in capitals, so this match cannot be satisfied by the lower-case word
        // each chart paints into its bitmap.
        EXPECT_TRUE(pdf.text(outline[static_cast<std::size_t>(i)].page).contains(QStringLiteral("CHART %1").arg(i + 1)));
    }
    for (int p = 0; p < pages; ++p) EXPECT_TRUE(pdf.text(p).contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages)));
    // config() sets no creator, so this text comes from the engine, while the author is the one
    // passed in.
    EXPECT_EQ(pdf.meta(QPdfDocument::MetaDataField::Creator), QStringLiteral("ReportingSystem"));
    EXPECT_EQ(pdf.meta(QPdfDocument::MetaDataField::Author), QStringLiteral("Corvak Algorithm Studio"));
}

// The three sections cover the ways a progress message gets its name. The first is reported by its
// title, "Summary"; the spacer has no title and is reported by its id, "gap"; the last has a
// title, but its closing false argument makes the report use the id "notes".
std::vector<std::shared_ptr<const PDFSection>> smallReport() {
    return {std::make_shared<GenericTextSection>("summary", QStringLiteral("Summary"), QStringLiteral("All good.")),
            std::make_shared<SpacerSection>("gap", 20),
            std::make_shared<GenericTextSection>("notes", QStringLiteral("Notes"), QStringLiteral("None."), false)};
}

TEST(ReportPDFJobTests, ReportsEachSectionThenWritesTheDocumentOffTheUIThread) {
    ReportPDFJob job(smallReport(), config());
    std::vector<PDFGenerationProgress> reports;
    QObject::connect(&job, &ReportPDFJob::progressChanged, [&](const PDFGenerationProgress& p) { reports.push_back(p); });
    // The spy has to exist before start(), since it records only signals emitted after it was
    // connected.
    QSignalSpy finished(&job, &ReportPDFJob::finished);
    job.start();
    EXPECT_TRUE(job.isRunning());
    // Waiting runs the event loop, which the job needs in order to proceed, and gives up after 20
    // seconds. The job was still running just before, so its signal cannot have been missed.
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_FALSE(job.isRunning());
    const QByteArray pdf = finished.first().first().toByteArray();
    EXPECT_TRUE(pdf.startsWith("%PDF"));

    // Sections share the first 0.9 of the progress, here in three steps of 0.3, and each is
    // reported before it is rendered. Writing the document starts at 0.9. Each message carries the
    // display name, while currentSection holds the id and is empty outside the sections.
    const std::vector<PDFGenerationProgress> expected = {
        {0, QStringLiteral("Starting PDF generation..."), std::nullopt},
        {0, QStringLiteral("Rendering Summary..."), QStringLiteral("summary")},
        {0.3, QStringLiteral("Rendering gap..."), QStringLiteral("gap")},
        {0.6, QStringLiteral("Rendering notes..."), QStringLiteral("notes")},
        {0.9, QStringLiteral("Finalizing document..."), std::nullopt},
        {1.0, QStringLiteral("Complete"), std::nullopt},
    };
    ASSERT_EQ(reports.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(reports[i].fraction, expected[i].fraction, 1e-9) << i;
        EXPECT_EQ(reports[i].message, expected[i].message) << i;
        EXPECT_EQ(reports[i].currentSection, expected[i].currentSection) << i;
    }
    ReadBack back(pdf);
    EXPECT_TRUE(back.text(0).contains(QStringLiteral("All good.")));
}

TEST(ReportPDFJobTests, CancelStopsBeforeTheNextSectionAndNeverFinishes) {
    ReportPDFJob job(smallReport(), config());
    QSignalSpy finished(&job, &ReportPDFJob::finished);
    QSignalSpy cancelled(&job, &ReportPDFJob::cancelled);
    int sectionsStarted = 0;
    QObject::connect(&job, &ReportPDFJob::progressChanged, [&](const PDFGenerationProgress& p) {
        // Only section reports name a section, so the opening "Starting" report does not trigger
        // the cancel. Cancelling from inside the handler checks that the job tolerates being
        // stopped in the middle of its own signal.
        if (p.currentSection) {
            ++sectionsStarted;
            job.cancel();
        }
    });
    job.start();
    ASSERT_TRUE(cancelled.wait(10000));
    EXPECT_EQ(sectionsStarted, 1);
    EXPECT_FALSE(job.isRunning());
    // Whatever the job still had queued or on a worker thread has run by now.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(finished.isEmpty());
}

// Calls the progress calculation directly for 25 sections, with no job running. Each fraction must
// be at least the one before and stay under 0.9, the value reported when finalizing begins;
// otherwise the bar would jump back at that point.
TEST(ReportPDFJobTests, ProgressNeverGoesBackWithManySections) {
    const GenericTextSection section("s", QStringLiteral("S"), QStringLiteral("x"));
    double last = 0;
    for (int i = 0; i < 25; ++i) {
        const auto progress = ReportPDFJob::sectionProgress(section, i, 25);
        EXPECT_GE(progress.fraction, last);
        EXPECT_LT(progress.fraction, 0.9);
        last = progress.fraction;
    }
}

} // namespace
} // namespace PDFLayoutEngine
