#pragma once

// Decorates a laid-out report. Page numbers, running headers and footers,
// gradient backgrounds and watermarks are added as recorded operations on
// every page, so they draw wherever the page draws: all on top of the
// content, except a gradient background, which goes beneath it. The document
// attributes (Title, Author, Creator, Subject, Keywords), the outline (two
// levels: entries and entries under an entry) and the link and note
// annotations are added by a post-pass over the written PDF with libqpdf,
// because the Qt PDF writer can write none of them.
//
// Positions are page points from the lower-left corner. An operation that
// names a missing page does nothing; calling a decoration twice stamps twice.

#include <cstddef>
#include <optional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QUrl>
#include <QString>
#include <QStringList>

#include <tl/expected.hpp>

#include "PDFLayoutEngine/PDFError.h"
#include "PDFLayoutEngine/SectionRenderResult.h"

namespace PDFLayoutEngine {

class HybridPDFRenderer;

class PDFDocumentBuilder {
public:
    enum class PageNumberPosition { bottomLeft, bottomCenter, bottomRight, topLeft, topCenter, topRight };

    // One outline entry; `parent` is the index of the entry it sits under,
    // none for a top-level entry.
    struct OutlineItem {
        QString title;
        int pageIndex = 0;
        double yPosition = 0;
        std::optional<std::size_t> parent;
    };
    // Names an outline entry for the entries placed under it.
    struct OutlineEntry {
        std::size_t index = 0;
    };

    explicit PDFDocumentBuilder(HybridPDFRenderer& renderer) : renderer_(renderer) {}

    // Sets Title, Author and Creator "ReportingSystem", then the flat outline
    // of the records and "Page %d of %d" (system font 10, gray, bottom
    // centre) as asked, and writes the document.
    static tl::expected<QByteArray, PDFError> assemble(HybridPDFRenderer& renderer, const QString& title,
                                                       const QString& author,
                                                       const std::vector<SectionRenderResult>& results,
                                                       bool addPageNumbers, bool addOutline);

    // Replaces every attribute set before; Subject and Keywords only when given.
    void setMetadata(const QString& title, const QString& author, const std::optional<QString>& subject,
                     const QStringList& keywords, const QString& creator);
    // Appends a top-level entry; none when the page does not exist. Without a
    // position the entry points at the top of the page.
    std::optional<OutlineEntry> addOutlineItem(const QString& title, int pageIndex,
                                               std::optional<double> yPosition = {});
    // Appends an entry under `parent`, the second level of the outline.
    std::optional<OutlineEntry> addOutlineItem(const QString& title, OutlineEntry parent, int pageIndex,
                                               std::optional<double> yPosition = {});
    // Replaces the outline with one entry per titled record on an existing page.
    void buildOutline(const std::vector<SectionRenderResult>& results);
    // Stamps "format" on every page, its first %d the page number and its second the page count.
    void addPageNumbers(const QString& format, std::optional<QFont> font, const QColor& color,
                        PageNumberPosition position);
    // A line across the content width, centred in the top (header) or bottom
    // (footer) margin; the font defaults to the system font of size 10. Only
    // centre and right alignment are honoured; anything else is left.
    void addHeader(const QString& text, std::optional<QFont> font, const QColor& color, Qt::Alignment alignment,
                   bool skipFirstPage);
    void addFooter(const QString& text, std::optional<QFont> font, const QColor& color, Qt::Alignment alignment,
                   bool skipFirstPage);
    // Fills each page behind its content with a vertical gradient from
    // `startColor` at `start` to `endColor` at `end` (fractions of the page
    // height from its lower edge, clamped to 0...1), extended beyond both.
    void addGradientBackground(const QColor& startColor, const QColor& endColor, double start, double end,
                               bool skipFirstPage);
    // The text centred on every page, turned `angle` degrees counter-clockwise;
    // the system font of size 72, bold, and gray at 20 % opacity by default.
    void addWatermark(const QString& text, std::optional<QFont> font, std::optional<QColor> color, double angle);

    // Link annotations; rectangles in page points from the lower-left corner.
    // Both do nothing when a page named does not exist.
    void addInternalLink(int onPage, const QRectF& rect, int toPage, std::optional<double> yPosition = {});
    void addExternalLink(int onPage, const QRectF& rect, const QUrl& url);
    // A note (text annotation) with the text as its contents, in the colour.
    void addNote(int onPage, const QRectF& rect, const QString& text, const QColor& color);

    const std::vector<OutlineItem>& outline() const { return outline_; }

    // Draws the pages and adds the attributes and the outline.
    tl::expected<QByteArray, PDFError> build() const;

private:
    enum class Band { header, footer };
    void addRunningText(Band band, const QString& text, std::optional<QFont> font, const QColor& color,
                        Qt::Alignment alignment, bool skipFirstPage);

    struct Note {
        int page = 0;
        QRectF rect;
        QString text;
        QColor color;
    };
    struct Link {
        int page = 0;
        QRectF rect;
        int targetPage = -1;  // an internal link when not negative
        double targetY = 0;
        QByteArray uri;
    };

    HybridPDFRenderer& renderer_;
    std::vector<Link> links_;
    std::vector<Note> notes_;
    std::vector<std::pair<QByteArray, QString>> attributes_;
    std::vector<OutlineItem> outline_;
};

} // namespace PDFLayoutEngine
