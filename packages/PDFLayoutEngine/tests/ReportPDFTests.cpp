// Generates report PDFs and reads them back: the outline entries with their
// pages and the document attributes through QtPdf, the text of each page
// through pdftotext. QtPdf's text extraction guesses the writing direction
// from how the text covers the page and reads a page filled edge to edge
// with lines as vertical writing, so it cannot check the text of full pages.

#include <gtest/gtest.h>

#include <QFile>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include "PDFLayoutEngine/Rendering/BasicSections.h"
#include "PDFLayoutEngine/tests/PDFReadBack.h"
#include "PDFLayoutEngine/Rendering/PDFDocumentBuilder.h"
#include "PDFLayoutEngine/Rendering/ReportPDFGenerator.h"

namespace PDFLayoutEngine {
namespace {

std::shared_ptr<const PDFSection> text(const std::string& id, const QString& body,
                                       std::optional<std::string> outline = {}, bool canSplit = true) {
    return std::make_shared<TextSection>(id, body, reportFont(11), Qt::black, Qt::AlignLeft, outline,
                                         canSplit, 50);
}

QString numberedLines(int count, const QString& prefix) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1%2 holds one line of the run log, long enough to span the width of the page.")
                     .arg(prefix)
                     .arg(i, 3, 10, QLatin1Char('0'));
    return lines.join(QLatin1Char('\n'));
}

ReportPDFConfig reportConfig() {
    return {PDFPageConfig::letter(), QStringLiteral("Run 7 – Iron Condor"), QStringLiteral("Corvak Algorithm Studio"),
            QStringLiteral("Research run"), {QStringLiteral("spx"), QStringLiteral("0dte")}};
}

TEST(ReportPDFTests, ReportReadsBackWithPageNumbersOutlineAndAttributes) {
    ReportPDFGenerator generator(
        {std::make_shared<HeaderSection>("title", QStringLiteral("Run Report"), QStringLiteral("python run.py --fast"),
                                         std::string("Run Report")),
         text("summary", QStringLiteral("Summary paragraph."), std::string("Summary")),
         std::make_shared<DividerSection>("rule", Qt::lightGray, 1, 0),
         text("log", numberedLines(120, QStringLiteral("Row")), std::string("Log")),
         text("end", QStringLiteral("Closing words."), std::string("Closing"))},
        reportConfig());
    const auto bytes = generator.generate();
    ASSERT_TRUE(bytes.has_value());

    ReadBack pdf(*bytes);
    ASSERT_GE(pdf.pageCount(), 3);
    const int pages = pdf.pageCount();
    QString all;
    for (int page = 0; page < pages; ++page) {
        const QString pageText = pdf.text(page);
        EXPECT_TRUE(pageText.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages))) << page;
        all += pageText;
    }
    EXPECT_TRUE(pdf.text(0).contains(QStringLiteral("Run Report")));
    EXPECT_TRUE(pdf.text(0).contains(QStringLiteral("Summary paragraph.")));
    // The log is taller than a page: it continues on the following pages and
    // every one of its lines is drawn exactly once.
    for (int i = 1; i <= 120; ++i) {
        const QString row = QStringLiteral("Row%1").arg(i, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(all.count(row), 1) << row.toStdString();
    }
    EXPECT_TRUE(pdf.text(pages - 1).contains(QStringLiteral("Closing words.")));

    EXPECT_EQ(pdf.meta(QPdfDocument::MetaDataField::Title), QStringLiteral("Run 7 – Iron Condor"));
    EXPECT_EQ(pdf.meta(QPdfDocument::MetaDataField::Author), QStringLiteral("Corvak Algorithm Studio"));
    EXPECT_EQ(pdf.meta(QPdfDocument::MetaDataField::Creator), QStringLiteral("ReportingSystem"));
    EXPECT_EQ(pdf.meta(QPdfDocument::MetaDataField::Subject), QStringLiteral("Research run"));
    EXPECT_EQ(pdf.meta(QPdfDocument::MetaDataField::Keywords), QStringLiteral("spx, 0dte"));

    const auto outline = pdf.outline();
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_EQ(outline[0].title, QStringLiteral("Run Report"));
    EXPECT_EQ(outline[0].page, 0);
    EXPECT_EQ(outline[1].title, QStringLiteral("Summary"));
    EXPECT_EQ(outline[2].title, QStringLiteral("Log"));
    EXPECT_EQ(outline[3].title, QStringLiteral("Closing"));
    EXPECT_EQ(outline[3].page, pages - 1);
    const auto& records = generator.renderer().sectionResults();
    ASSERT_EQ(records.size(), 4u);
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(outline[i].page, records[i].pageIndex);
}

TEST(ReportPDFTests, SectionMovedToNextPageIsOutlinedWhereItIsDrawn) {
    const auto config = PDFPageConfig::letter();
    // Fill all but 40 points of the first page, then add a splittable section
    // whose text needs more than that: its block moves whole to page 2.
    ReportPDFGenerator generator(
        {std::make_shared<SpacerSection>("fill", config.contentHeight() - 40 - 8),
         text("notes", numberedLines(6, QStringLiteral("Note")), std::string("Notes"), true)},
        reportConfig());
    const auto bytes = generator.generate();
    ASSERT_TRUE(bytes.has_value());

    const auto& records = generator.renderer().sectionResults();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].pageIndex, 1);
    EXPECT_EQ(records[0].yPosition, config.contentTop());

    ReadBack pdf(*bytes);
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_FALSE(pdf.text(0).contains(QStringLiteral("Note001")));
    EXPECT_TRUE(pdf.text(1).contains(QStringLiteral("Note001")));
    const auto outline = pdf.outline();
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].page, 1);
}

TEST(ReportPDFTests, GenericSectionsDrawTheirTextAndOutlineOnlyWhenAsked) {
    ReportPDFGenerator generator(
        {std::make_shared<GenericHeaderSection>(QStringLiteral("Corvak"), QStringLiteral("Back-test of run 7"),
                                                QStringLiteral("python backtest.py --days 30")),
         std::make_shared<GenericTextSection>("method", QStringLiteral("Method"), QStringLiteral("Fixed width.")),
         std::make_shared<GenericTextSection>("aside", QStringLiteral("Aside"), QStringLiteral("Not listed."), false)},
        reportConfig());
    const auto bytes = generator.generate();
    ASSERT_TRUE(bytes.has_value());
    ReadBack pdf(*bytes);
    const QString page = pdf.text(0);
    for (const char* expected : {"Corvak", "Back-test of run 7", "python backtest.py --days 30", "Method",
                                 "Fixed width.", "Aside", "Not listed.", "Page 1 of 1"})
        EXPECT_TRUE(page.contains(QLatin1String(expected))) << expected;
    const auto outline = pdf.outline();
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].title, QStringLiteral("Method"));
}

TEST(ReportPDFTests, EmptyReportIsOnePageNumberedWithoutOutline) {
    ReportPDFGenerator generator({}, reportConfig());
    const auto bytes = generator.generate();
    ASSERT_TRUE(bytes.has_value());
    ReadBack pdf(*bytes);
    ASSERT_EQ(pdf.pageCount(), 1);
    EXPECT_TRUE(pdf.text(0).contains(QStringLiteral("Page 1 of 1")));
    EXPECT_TRUE(pdf.outline().empty());
    EXPECT_EQ(pdf.meta(QPdfDocument::MetaDataField::Creator), QStringLiteral("ReportingSystem"));
}

TEST(ReportPDFTests, PageNumberFormatFillsOnlyTwoNumbersAndIgnoresOtherConversions) {
    HybridPDFRenderer renderer(PDFPageConfig::letter());
    renderer.startNewPage();
    renderer.startNewPage();
    PDFDocumentBuilder builder(renderer);
    builder.addPageNumbers(QStringLiteral("%s p%d/%d %d"), std::nullopt, Qt::gray,
                           PDFDocumentBuilder::PageNumberPosition::bottomRight);
    EXPECT_FALSE(builder.addOutlineItem(QStringLiteral("Missing"), 2));
    EXPECT_TRUE(builder.addOutlineItem(QStringLiteral("Second"), 1));
    const auto bytes = builder.build();
    ASSERT_TRUE(bytes.has_value());
    ReadBack pdf(*bytes);
    EXPECT_TRUE(pdf.text(1).contains(QStringLiteral("%s p2/2 %d")));
    const auto outline = pdf.outline();
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].page, 1);
}

TEST(ReportPDFTests, ImagesKeepTheirHeightAndMoveToTheNextPageWhenTooTall) {
    HybridPDFRenderer renderer(PDFPageConfig::letter());
    renderer.startNewPage();
    EXPECT_EQ(renderer.drawImage(QImage(), 50), 0);
    EXPECT_EQ(renderer.currentY(), 720);

    QImage wide(4000, 10, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    EXPECT_EQ(renderer.drawImage(wide, 20, Qt::AlignHCenter), 20);
    EXPECT_EQ(renderer.currentY(), 700);
    renderer.setCurrentY(150);
    EXPECT_EQ(renderer.drawImage(wide, 48), 48);  // exactly the space left: stays
    EXPECT_EQ(renderer.pageCount(), 1);
    EXPECT_EQ(renderer.drawImage(wide, 1), 1);    // nothing left: next page
    EXPECT_EQ(renderer.pageCount(), 2);
    EXPECT_EQ(renderer.currentY(), 719);
    EXPECT_TRUE(renderer.pdfData().has_value());
}

TEST(ReportPDFTests, LinksPointAtTheirPageOrAddress) {
    HybridPDFRenderer renderer(PDFPageConfig::letter());
    renderer.startNewPage();
    renderer.startNewPage();
    PDFDocumentBuilder builder(renderer);
    builder.addInternalLink(0, QRectF(54, 700, 100, 12), 1, 500);
    builder.addExternalLink(1, QRectF(54, 600, 80, 12), QUrl(QStringLiteral("https://example.org/run?id=7")));
    builder.addExternalLink(2, QRectF(54, 600, 80, 12), QUrl(QStringLiteral("https://example.org/missing-page")));
    const auto bytes = builder.build();
    ASSERT_TRUE(bytes.has_value());

    QPDF pdf;
    pdf.processMemoryFile("report", bytes->constData(), static_cast<std::size_t>(bytes->size()));
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    ASSERT_EQ(pages.size(), 2u);
    auto internal = pages[0].getObjectHandle().getKey("/Annots");
    ASSERT_TRUE(internal.isArray());
    ASSERT_EQ(internal.getArrayNItems(), 1);
    auto dest = internal.getArrayItem(0).getKey("/Dest");
    EXPECT_EQ(dest.getArrayItem(0).getObjGen(), pages[1].getObjectHandle().getObjGen());
    EXPECT_EQ(dest.getArrayItem(3).getNumericValue(), 500);
    EXPECT_EQ(internal.getArrayItem(0).getKey("/Rect").getArrayItem(3).getNumericValue(), 712);

    auto external = pages[1].getObjectHandle().getKey("/Annots");
    ASSERT_EQ(external.getArrayNItems(), 1);
    EXPECT_EQ(external.getArrayItem(0).getKey("/A").getKey("/URI").getStringValue(),
              "https://example.org/run?id=7");
}

} // namespace
} // namespace PDFLayoutEngine
