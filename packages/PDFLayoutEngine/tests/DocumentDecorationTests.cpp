// The document builder's decorations, read back from the written PDF: the
// running header and footer (pdftotext word boxes), the gradient background
// and the watermark (the page drawn by QtPdf), the note annotation and the
// document attributes (libqpdf), the two-level outline (QtPdf), and the
// assembled report.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <QImage>
#include <QPdfDocument>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include "PDFLayoutEngine/Rendering/HybridPDFRenderer.h"
#include "PDFLayoutEngine/Rendering/PDFDocumentBuilder.h"
#include "PDFLayoutEngine/tests/PDFReadBack.h"

namespace PDFLayoutEngine {
namespace {

// A renderer with `count` pages, each holding one line of body text.
HybridPDFRenderer pages(int count) {
    HybridPDFRenderer renderer(PDFPageConfig::letter());
    for (int i = 1; i <= count; ++i) {
        renderer.startNewPage();
        renderer.drawText(QStringLiteral("Body of page %1").arg(i), QFont(), Qt::black);
    }
    return renderer;
}

std::optional<PageWord> findWord(const std::vector<PageWord>& words, const QString& text) {
    for (const auto& word : words)
        if (word.text == text) return word;
    return std::nullopt;
}

double centreY(const PageWord& word) { return (word.yMin + word.yMax) / 2; }

// The words with their boxes, for a failure message.
std::string describe(const std::vector<PageWord>& words) {
    QStringList parts;
    for (const auto& word : words)
        parts << QStringLiteral("%1@(%2,%3-%4,%5)").arg(word.text).arg(word.xMin).arg(word.yMin).arg(word.xMax).arg(word.yMax);
    return parts.join(QLatin1Char(' ')).toStdString();
}

// How many pixels of a region differ clearly from white.
int markedPixels(const QImage& image, const QRect& region) {
    int marked = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (qGray(image.pixel(x, y)) < 235) ++marked;
    return marked;
}

TEST(DocumentDecorationTests, HeaderAndFooterStandCentredInTheirMargins) {
    auto renderer = pages(3);
    PDFDocumentBuilder builder(renderer);
    builder.addHeader(QStringLiteral("Quarterly Research"), std::nullopt, Qt::black, Qt::AlignHCenter, true);
    // Words without "fi" or "fl": the font draws those as one ligature glyph.
    builder.addFooter(QStringLiteral("Internal"), std::nullopt, Qt::black, Qt::AlignRight, false);
    // Justified is no alignment of its own here: it reads as left.
    builder.addFooter(QStringLiteral("Draft"), std::nullopt, Qt::black, Qt::AlignJustify, false);
    const auto bytes = builder.build();
    ASSERT_TRUE(bytes.has_value());
    ReadBack pdf(*bytes);
    ASSERT_EQ(pdf.pageCount(), 3);

    // The frame is centred on half the margin, its text drawn from the top
    // of a frame 4 points taller than the text: the text's middle stands 4
    // points above that line. The words' boxes are read from the top edge.
    const auto config = PDFPageConfig::letter();
    const double headerMiddle = config.margins.top / 2 - 4;
    const double footerMiddle = config.size.height - config.margins.bottom / 2 - 4;
    EXPECT_FALSE(findWord(pdf.words(0), QStringLiteral("Quarterly"))) << "the first page is left bare";
    for (int page = 0; page < 3; ++page) {
        const auto words = pdf.words(page);
        if (page > 0) {
            const auto first = findWord(words, QStringLiteral("Quarterly"));
            const auto second = findWord(words, QStringLiteral("Research"));
            ASSERT_TRUE(first && second) << page;
            EXPECT_NEAR(centreY(*first), headerMiddle, 4) << page;
            EXPECT_NEAR((first->xMin + second->xMax) / 2, config.size.width / 2, 3) << page;
        }
        const auto footer = findWord(words, QStringLiteral("Internal"));
        ASSERT_TRUE(footer) << page << ": " << describe(words);
        EXPECT_NEAR(centreY(*footer), footerMiddle, 4) << page;
        EXPECT_NEAR(footer->xMax, config.size.width - config.margins.right, 2) << page;
        const auto draft = findWord(words, QStringLiteral("Draft"));
        ASSERT_TRUE(draft) << page;
        EXPECT_NEAR(draft->xMin, config.margins.left, 2) << page;
        // The page's own text is still there.
        EXPECT_TRUE(findWord(words, QString::number(page + 1))) << page;
    }
}

TEST(DocumentDecorationTests, GradientFillsBehindTheContentWithClampedEnds) {
    auto renderer = pages(2);
    PDFDocumentBuilder builder(renderer);
    // 1.5 and -1 read as 1 and 0: red at the top edge, blue at the bottom.
    builder.addGradientBackground(QColor(255, 0, 0), QColor(0, 0, 255), 1.5, -1, true);
    const auto bytes = builder.build();
    ASSERT_TRUE(bytes.has_value());
    ReadBack pdf(*bytes);

    const QImage bare = pdf.image(0);
    ASSERT_FALSE(bare.isNull());
    EXPECT_EQ(QColor(bare.pixel(10, 5)), QColor(Qt::white));

    const QImage washed = pdf.image(1);
    ASSERT_FALSE(washed.isNull());
    const QColor top = washed.pixel(10, 2);
    const QColor bottom = washed.pixel(10, washed.height() - 3);
    const QColor middle = washed.pixel(10, washed.height() / 2);
    EXPECT_GT(top.red(), 230);
    EXPECT_LT(top.blue(), 25);
    EXPECT_GT(bottom.blue(), 230);
    EXPECT_LT(bottom.red(), 25);
    EXPECT_NEAR(middle.red(), 128, 20);
    EXPECT_NEAR(middle.blue(), 128, 20);
    // Drawn beneath: the body text is still on the page.
    EXPECT_TRUE(pdf.text(1).contains(QStringLiteral("Body of page 2")));
}

TEST(DocumentDecorationTests, WatermarkCrossesTheMiddleOfEveryPageInTranslucentGray) {
    auto renderer = pages(2);
    PDFDocumentBuilder builder(renderer);
    builder.addWatermark(QStringLiteral("DRAFT"), std::nullopt, std::nullopt, 45);
    const auto bytes = builder.build();
    ASSERT_TRUE(bytes.has_value());
    ReadBack pdf(*bytes);
    for (int page = 0; page < 2; ++page) {
        const QImage image = pdf.image(page);
        ASSERT_FALSE(image.isNull());
        const QPoint centre(image.width() / 2, image.height() / 2);
        // Turned 45 degrees: the letters lie on the diagonal through the
        // middle, from the lower left to the upper right, and not on the other.
        const auto around = [&](int dx, int dy) { return QRect(centre + QPoint(dx - 20, dy - 20), QSize(40, 40)); };
        const int rising = markedPixels(image, around(70, -70)) + markedPixels(image, around(-70, 70));
        const int falling = markedPixels(image, around(70, 70)) + markedPixels(image, around(-70, -70));
        EXPECT_GT(rising, 200) << page;
        EXPECT_EQ(falling, 0) << page;
        // Gray at 20 %: a light, even tone.
        bool foundMark = false;
        for (int dx = -40; dx <= 40 && !foundMark; ++dx) {
            const QColor pixel = image.pixel(centre + QPoint(dx, -dx));
            if (qGray(pixel.rgb()) < 235) {
                foundMark = true;
                EXPECT_NEAR(pixel.red(), pixel.blue(), 3);
                EXPECT_GT(qGray(pixel.rgb()), 200) << "translucent";
            }
        }
        EXPECT_TRUE(foundMark) << page;
    }
}

TEST(DocumentDecorationTests, NotesAndAttributesAreWrittenAsGiven) {
    auto renderer = pages(2);
    PDFDocumentBuilder builder(renderer);
    builder.setMetadata(QStringLiteral("Old"), QStringLiteral("Someone"), QStringLiteral("Earlier"),
                        {QStringLiteral("a")}, QStringLiteral("Tool"));
    // Set again: nothing of the first call stays.
    builder.setMetadata(QStringLiteral("Run 9"), QStringLiteral("Corvak"), std::nullopt, {},
                        QStringLiteral("ReportingSystem"));
    builder.addNote(1, QRectF(72, 600, 20, 20), QStringLiteral("Check the fills"), QColor(255, 204, 0));
    builder.addNote(5, QRectF(72, 600, 20, 20), QStringLiteral("No such page"), Qt::red);
    const auto bytes = builder.build();
    ASSERT_TRUE(bytes.has_value());

    QPDF pdf;
    pdf.processMemoryFile("report", bytes->constData(), static_cast<std::size_t>(bytes->size()));
    auto info = pdf.getTrailer().getKey("/Info");
    EXPECT_EQ(info.getKeys(), (std::set<std::string>{"/Author", "/Creator", "/Title"}));
    EXPECT_EQ(info.getKey("/Title").getUTF8Value(), "Run 9");

    auto pagesRead = QPDFPageDocumentHelper(pdf).getAllPages();
    ASSERT_EQ(pagesRead.size(), 2u);
    const auto notesOn = [&](std::size_t page) {
        std::vector<QPDFObjectHandle> notes;
        auto annots = pagesRead[page].getObjectHandle().getKey("/Annots");
        if (!annots.isArray()) return notes;
        for (int i = 0; i < annots.getArrayNItems(); ++i)
            if (annots.getArrayItem(i).getKey("/Subtype").isNameAndEquals("/Text")) notes.push_back(annots.getArrayItem(i));
        return notes;
    };
    EXPECT_TRUE(notesOn(0).empty());
    const auto notes = notesOn(1);
    ASSERT_EQ(notes.size(), 1u);
    auto note = notes.front();
    EXPECT_EQ(note.getKey("/Subtype").getName(), "/Text");
    EXPECT_EQ(note.getKey("/Contents").getUTF8Value(), "Check the fills");
    // The numbers as written: libqpdf reads them back through the C library,
    // which follows the process locale, so their text is compared.
    EXPECT_EQ(note.getKey("/Rect").getArrayItem(2).getRealValue(), "92.00");
    EXPECT_EQ(note.getKey("/C").getArrayItem(1).getRealValue(), "0.800");
}

TEST(DocumentDecorationTests, OutlineHasASecondLevelUnderAnEntry) {
    auto renderer = pages(3);
    PDFDocumentBuilder builder(renderer);
    const auto results = builder.addOutlineItem(QStringLiteral("Results"), 0);
    ASSERT_TRUE(results);
    EXPECT_TRUE(builder.addOutlineItem(QStringLiteral("Equity"), *results, 1, 400));
    EXPECT_TRUE(builder.addOutlineItem(QStringLiteral("Trades"), *results, 2));
    EXPECT_FALSE(builder.addOutlineItem(QStringLiteral("Nowhere"), *results, 3));
    EXPECT_TRUE(builder.addOutlineItem(QStringLiteral("Appendix"), 2));
    const auto bytes = builder.build();
    ASSERT_TRUE(bytes.has_value());
    ReadBack pdf(*bytes);

    const auto top = pdf.outline();
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].title, QStringLiteral("Results"));
    EXPECT_EQ(top[1].title, QStringLiteral("Appendix"));
    const auto under = pdf.outline(0);
    ASSERT_EQ(under.size(), 2u);
    EXPECT_EQ(under[0].title, QStringLiteral("Equity"));
    EXPECT_EQ(under[0].page, 1);
    EXPECT_EQ(under[1].title, QStringLiteral("Trades"));
    EXPECT_EQ(under[1].page, 2);
    EXPECT_TRUE(pdf.outline(1).empty());

    // A fresh outline from records replaces both levels.
    PDFDocumentBuilder again(renderer);
    ASSERT_TRUE(again.addOutlineItem(QStringLiteral("Earlier"), 0));
    again.buildOutline({{"a", 0, 700, 20, std::nullopt}, {"b", 1, 500, 20, std::string("Second")}});
    const auto rebuilt = again.build();
    ASSERT_TRUE(rebuilt.has_value());
    ReadBack flat(*rebuilt);
    const auto entries = flat.outline();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].title, QStringLiteral("Second"));
    EXPECT_EQ(entries[0].page, 1);
}

TEST(DocumentDecorationTests, AssembleWritesAttributesAndWhatItIsAskedFor) {
    const std::vector<SectionRenderResult> records = {
        {"intro", 0, 720, 40, std::string("Introduction")},
        {"rule", 0, 660, 2, std::nullopt},
        {"body", 1, 720, 300, std::string("Findings")},
    };
    {
        auto renderer = pages(2);
        const auto bytes = PDFDocumentBuilder::assemble(renderer, QStringLiteral("Study 4"),
                                                        QStringLiteral("Corvak Algorithm Studio"), records, true, true);
        ASSERT_TRUE(bytes.has_value());
        ReadBack pdf(*bytes);
        EXPECT_EQ(pdf.meta(QPdfDocument::MetaDataField::Title), QStringLiteral("Study 4"));
        EXPECT_EQ(pdf.meta(QPdfDocument::MetaDataField::Author), QStringLiteral("Corvak Algorithm Studio"));
        EXPECT_EQ(pdf.meta(QPdfDocument::MetaDataField::Creator), QStringLiteral("ReportingSystem"));
        EXPECT_TRUE(pdf.meta(QPdfDocument::MetaDataField::Subject).isEmpty());
        const auto outline = pdf.outline();
        ASSERT_EQ(outline.size(), 2u);
        EXPECT_EQ(outline[0].title, QStringLiteral("Introduction"));
        EXPECT_EQ(outline[1].title, QStringLiteral("Findings"));
        EXPECT_EQ(outline[1].page, 1);
        EXPECT_TRUE(pdf.text(0).contains(QStringLiteral("Page 1 of 2")));
        EXPECT_TRUE(pdf.text(1).contains(QStringLiteral("Page 2 of 2")));
    }
    {
        auto renderer = pages(2);
        const auto bytes = PDFDocumentBuilder::assemble(renderer, QStringLiteral("Study 4"), QStringLiteral("Corvak"),
                                                        records, false, false);
        ASSERT_TRUE(bytes.has_value());
        ReadBack pdf(*bytes);
        EXPECT_TRUE(pdf.outline().empty());
        EXPECT_FALSE(pdf.text(0).contains(QStringLiteral("Page 1")));
        EXPECT_EQ(pdf.meta(QPdfDocument::MetaDataField::Creator), QStringLiteral("ReportingSystem"));
    }
}

} // namespace
} // namespace PDFLayoutEngine
