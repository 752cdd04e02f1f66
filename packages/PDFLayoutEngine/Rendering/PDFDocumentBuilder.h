#pragma once

// Decorates a laid-out report: page numbers are added as recorded operations
// on every page, so they draw wherever the page draws; the document
// attributes (Title, Author, Creator, Subject, Keywords) and the flat outline
// are added by a post-pass over the written PDF with libqpdf, because the
// Qt PDF writer can write neither an outline nor these attributes.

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

    struct OutlineItem {
        QString title;
        int pageIndex = 0;
        double yPosition = 0;
    };

    explicit PDFDocumentBuilder(HybridPDFRenderer& renderer) : renderer_(renderer) {}

    // Replaces every attribute set before; Subject and Keywords only when given.
    void setMetadata(const QString& title, const QString& author, const std::optional<QString>& subject,
                     const QStringList& keywords, const QString& creator);
    // Appends a top-level entry; false when the page does not exist. Without a
    // position the entry points at the top of the page.
    bool addOutlineItem(const QString& title, int pageIndex, std::optional<double> yPosition = {});
    // Replaces the outline with one entry per titled record on an existing page.
    void buildOutline(const std::vector<SectionRenderResult>& results);
    // Stamps "format" on every page, its first %d the page number and its second the page count.
    void addPageNumbers(const QString& format, std::optional<QFont> font, const QColor& color,
                        PageNumberPosition position);

    // Link annotations; rectangles in page points from the lower-left corner.
    // Both do nothing when a page named does not exist.
    void addInternalLink(int onPage, const QRectF& rect, int toPage, std::optional<double> yPosition = {});
    void addExternalLink(int onPage, const QRectF& rect, const QUrl& url);

    const std::vector<OutlineItem>& outline() const { return outline_; }

    // Draws the pages and adds the attributes and the outline.
    tl::expected<QByteArray, PDFError> build() const;

private:
    struct Link {
        int page = 0;
        QRectF rect;
        int targetPage = -1;  // an internal link when not negative
        double targetY = 0;
        QByteArray uri;
    };

    HybridPDFRenderer& renderer_;
    std::vector<Link> links_;
    std::vector<std::pair<QByteArray, QString>> attributes_;
    std::vector<OutlineItem> outline_;
};

} // namespace PDFLayoutEngine
