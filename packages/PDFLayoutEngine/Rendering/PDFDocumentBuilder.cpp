/*
 * Turns the pages held by a HybridPDFRenderer into a finished PDF in two stages. Stamps such as
 * page numbers and watermarks go straight into the renderer's pages as closures, while attributes,
 * outline entries, links and notes wait in the builder's own lists. build() has the renderer draw
 * its pages, stamps included, then opens the resulting bytes with qpdf and writes the lists into
 * them. Layout has to be finished before stamping, because the stamping loops cover the pages that
 * exist at the call, and everything has to be added before build(). assemble() runs these steps in
 * order for the common case.
 */
#include "PDFLayoutEngine/Rendering/PDFDocumentBuilder.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include <QLinearGradient>
#include <QTextLayout>
#include <QPainter>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "PDFLayoutEngine/Rendering/HybridPDFRenderer.h"

namespace PDFLayoutEngine {

namespace detail {

// Fills the format's first "%d" with the page number and its second with the
// page count. Done by hand rather than through printf, so a format that holds
// other conversions is printed as written instead of reading stray arguments.
QString pageNumberText(const QString& format, int page, int count) {
    // With "Page %d of %d", page 3 and count 12 the result is "Page 3 of 12". A third "%d" is
    // copied as written, and a format with a single one shows no count. There is no escape: for
    // page 3, "%%d" gives "%3", since the first percent sign is copied and the scan then finds
    // "%d".
    QString text;
    int filled = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        // Near the end of the format mid() returns a shorter string, so a trailing percent sign
        // fails the comparison and is copied.
        if (filled < 2 && format.mid(i, 2) == QLatin1String("%d")) {
            text += QString::number(filled == 0 ? page : count);
            ++filled;
            // Steps over the "d"; the loop's own increment steps over the percent sign.
            ++i;
        } else {
            text += format.at(i);
        }
    }
    return text;
}

// newUnicodeString() expects UTF-8, so text has to pass through here to keep its non-ASCII
// characters.
std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// A PDF number with `decimals` decimals and a decimal point whatever the
// process locale, which a Qt application sets to the user's.
QPDFObjectHandle real(double value, int decimals) {
    char buffer[64];
    // std::to_chars writes no terminating zero, so the string is cut at written.ptr. 12.5 with two
    // decimals becomes "12.50".
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return QPDFObjectHandle::newReal(std::string(buffer, written.ptr));
}

// A destination showing the page with the given y at the top of the view.
QPDFObjectHandle destination(const std::vector<QPDFPageObjectHelper>& pages, int pageIndex, double y) {
    // at() throws for an index outside the written file, which build() turns into saveFailed. The
    // closing null leaves the reader's zoom unchanged.
    return QPDFObjectHandle::newArray({pages.at(static_cast<std::size_t>(pageIndex)).getObjectHandle(),
                                       QPDFObjectHandle::newName("/XYZ"), QPDFObjectHandle::newInteger(0),
                                       detail::real(y, 2), QPDFObjectHandle::newNull()});
}

} // namespace detail

void PDFDocumentBuilder::setMetadata(const QString& title, const QString& author,
                                     const std::optional<QString>& subject, const QStringList& keywords,
                                     const QString& creator) {
    attributes_ = {{"/Title", title}, {"/Author", author}, {"/Creator", creator}};
    // A subject that is given but empty is still stored, whereas an empty keyword list leaves its
    // key out. Keywords become one string: "sales" and "north" are stored as "sales, north".
    if (subject) attributes_.emplace_back("/Subject", *subject);
    if (!keywords.isEmpty()) attributes_.emplace_back("/Keywords", keywords.join(QStringLiteral(", ")));
}

std::optional<PDFDocumentBuilder::OutlineEntry>
PDFDocumentBuilder::addOutlineItem(const QString& title, int pageIndex, std::optional<double> yPosition) {
    if (!renderer_.page(pageIndex)) return std::nullopt;
    // Y counts upwards from the lower edge, so the page height stands for the top. The handle
    // returned below is just the index of this entry, which holds because entries are only
    // appended until buildOutline() clears the list.
    outline_.push_back({title, pageIndex, yPosition.value_or(renderer_.config().size.height), std::nullopt});
    return OutlineEntry{outline_.size() - 1};
}

std::optional<PDFDocumentBuilder::OutlineEntry> PDFDocumentBuilder::addOutlineItem(const QString& title,
                                                                                  OutlineEntry parent, int pageIndex,
                                                                                  std::optional<double> yPosition) {
    // The parent has to be in the list already, so it has a lower index than its child and entries
    // cannot form a loop.
    if (!renderer_.page(pageIndex) || parent.index >= outline_.size()) return std::nullopt;
    outline_.push_back({title, pageIndex, yPosition.value_or(renderer_.config().size.height), parent.index});
    return OutlineEntry{outline_.size() - 1};
}

tl::expected<QByteArray, PDFError> PDFDocumentBuilder::assemble(HybridPDFRenderer& renderer, const QString& title,
                                                                const QString& author,
                                                                const std::vector<SectionRenderResult>& results,
                                                                bool addPageNumbers, bool addOutline) {
    // The builder ends with this call, but the page numbers it stamps stay in the renderer's
    // pages. A second assemble() with page numbers on the same renderer prints them twice, while
    // the attributes and the outline start afresh.
    PDFDocumentBuilder builder(renderer);
    builder.setMetadata(title, author, std::nullopt, {}, QStringLiteral("ReportingSystem"));
    if (addOutline) builder.buildOutline(results);
    if (addPageNumbers)
        builder.addPageNumbers(QStringLiteral("Page %d of %d"), std::nullopt, Qt::gray, PageNumberPosition::bottomCenter);
    return builder.build();
}

void PDFDocumentBuilder::buildOutline(const std::vector<SectionRenderResult>& results) {
    // This also drops entries added by hand and makes earlier OutlineEntry handles stale: index 0
    // may then name another entry, and addOutlineItem() would still accept it as a parent.
    outline_.clear();
    for (const auto& result : results) {
        if (!result.outlineTitle) continue;
        // The returned optional is ignored, so a record on a missing page is left out silently and
        // the others keep their order.
        addOutlineItem(QString::fromStdString(*result.outlineTitle), result.pageIndex, result.yPosition);
    }
}

void PDFDocumentBuilder::addPageNumbers(const QString& format, std::optional<QFont> font, const QColor& color,
                                        PageNumberPosition position) {
    QFont textFont = font.value_or(QFont());
    if (!font) textFont.setPointSizeF(10);
    // The total is fixed here. Pages started later get no number and are not counted in the text
    // of the earlier ones.
    const int count = renderer_.documentPageCount();
    const auto margins = renderer_.config().margins;
    const bool atBottom = position == PageNumberPosition::bottomLeft
        || position == PageNumberPosition::bottomCenter || position == PageNumberPosition::bottomRight;
    for (int i = 0; i < count; ++i) {
        const QString text = detail::pageNumberText(format, i + 1, count);
        // The width is far beyond usual page sizes so that the text does not wrap, and left
        // alignment keeps it at the layout's left edge. The closure then places it using the
        // natural width.
        const auto laidOut = HybridPDFRenderer::layOutText(text, textFont, Qt::AlignLeft, 10000);
        const std::shared_ptr<const QTextLayout> layout = laidOut.layout;
        // layOutText() adds 2 to the height; taking it off lets the centring work with the text
        // alone.
        const QSizeF size(laidOut.naturalWidth, laidOut.height - 2);
        // The closure runs when the page is drawn, possibly after this builder is gone. It
        // therefore holds copies, and the shared pointer keeps the layout alive. Using a member in
        // here would capture `this` and could leave it dangling.
        renderer_.page(i)->addRenderOperation([=](QPainter& painter, const QRectF& bounds) {
            // Numbers are centred vertically in the margin, not in the footer band.
            const double centreY = atBottom ? margins.bottom / 2 : bounds.height() - margins.top / 2;
            // On a page 612 wide, text 60 wide starts at (612 - 60) / 2 = 276 when centred, and at
            // 516 on the right with a margin of 36.
            double x = margins.left;
            if (position == PageNumberPosition::bottomCenter || position == PageNumberPosition::topCenter)
                x = (bounds.width() - size.width()) / 2;
            else if (position == PageNumberPosition::bottomRight || position == PageNumberPosition::topRight)
                x = bounds.width() - margins.right - size.width();
            const double frameHeight = size.height() + 4;
            // Measured upwards from the lower edge. With a bottom margin of 40 and text 12 high,
            // centreY is 20, frameBottom 14 and frameHeight 16, so the text starts at 30 and runs
            // down from there.
            const double frameBottom = centreY - size.height() / 2;
            painter.setPen(color);
            const QPointF topLeft(x, RenderablePDFPage::pageY(bounds, frameBottom + frameHeight));
            for (int line = 0; line < layout->lineCount(); ++line) layout->lineAt(line).draw(&painter, topLeft);
        });
    }
}

void PDFDocumentBuilder::addHeader(const QString& text, std::optional<QFont> font, const QColor& color,
                                   Qt::Alignment alignment, bool skipFirstPage) {
    addRunningText(Band::header, text, std::move(font), color, alignment, skipFirstPage);
}

void PDFDocumentBuilder::addFooter(const QString& text, std::optional<QFont> font, const QColor& color,
                                   Qt::Alignment alignment, bool skipFirstPage) {
    addRunningText(Band::footer, text, std::move(font), color, alignment, skipFirstPage);
}

void PDFDocumentBuilder::addRunningText(Band band, const QString& text, std::optional<QFont> font,
                                        const QColor& color, Qt::Alignment alignment, bool skipFirstPage) {
    QFont textFont = font.value_or(QFont());
    if (!font) textFont.setPointSizeF(10);
    Qt::Alignment horizontal = Qt::AlignLeft;
    // The flags are tested as bits, so Qt::AlignCenter, which also carries a vertical flag, counts
    // as centred. Centre wins when both bits are set.
    if (alignment & Qt::AlignHCenter) horizontal = Qt::AlignHCenter;
    else if (alignment & Qt::AlignRight) horizontal = Qt::AlignRight;
    const auto margins = renderer_.config().margins;
    const double width = renderer_.config().contentWidth();
    // One layout at the content width serves all the pages. Alignment is settled inside it, so
    // drawing starts at the left margin in each case. Text too long for the width wraps, and
    // textHeight then covers all its lines.
    const auto laidOut = HybridPDFRenderer::layOutText(text, textFont, horizontal, width);
    const std::shared_ptr<const QTextLayout> layout = laidOut.layout;
    const double textHeight = laidOut.height - 2;
    // With skipFirstPage a document of one page gets no text at all.
    for (int i = skipFirstPage ? 1 : 0; i < renderer_.documentPageCount(); ++i) {
        renderer_.page(i)->addRenderOperation([=](QPainter& painter, const QRectF& bounds) {
            // The line is centred in the margin, as the page numbers are.
            const double frameBottom = band == Band::header ? bounds.height() - margins.top / 2 - textHeight / 2
                                                            : margins.bottom / 2 - textHeight / 2;
            const double frameHeight = textHeight + 4;
            painter.setPen(color);
            const QPointF topLeft(margins.left, RenderablePDFPage::pageY(bounds, frameBottom + frameHeight));
            for (int line = 0; line < layout->lineCount(); ++line) layout->lineAt(line).draw(&painter, topLeft);
        });
    }
}

void PDFDocumentBuilder::addGradientBackground(const QColor& startColor, const QColor& endColor, double start,
                                               double end, bool skipFirstPage) {
    // Only the range is limited, not the order: start 1 with end 0 is accepted and puts startColor
    // at the top edge.
    start = std::clamp(start, 0.0, 1.0);
    end = std::clamp(end, 0.0, 1.0);
    for (int i = skipFirstPage ? 1 : 0; i < renderer_.documentPageCount(); ++i) {
        renderer_.page(i)->prependRenderOperation([=](QPainter& painter, const QRectF& bounds) {
            // Fractions of the height from the lower edge, in painter y.
            const double startY = RenderablePDFPage::pageY(bounds, start * bounds.height()) + bounds.top();
            const double endY = RenderablePDFPage::pageY(bounds, end * bounds.height()) + bounds.top();
            QLinearGradient gradient(QPointF(bounds.center().x(), startY), QPointF(bounds.center().x(), endY));
            gradient.setColorAt(0, startColor);
            gradient.setColorAt(1, endColor);
            gradient.setSpread(QGradient::PadSpread);
            painter.fillRect(bounds, gradient);
        });
    }
}

void PDFDocumentBuilder::addWatermark(const QString& text, std::optional<QFont> font, std::optional<QColor> color,
                                      double angle) {
    QFont textFont = font.value_or(QFont());
    if (!font) {
        textFont.setPointSizeF(72);
        textFont.setBold(true);
    }
    QColor textColor = color.value_or(QColor(128, 128, 128));
    // Only the default colour is made translucent. A given colour keeps its own alpha, so an
    // opaque one hides the content under the letters.
    if (!color) textColor.setAlphaF(0.2f);
    const auto laidOut = HybridPDFRenderer::layOutText(text, textFont, Qt::AlignLeft, 100000);
    const std::shared_ptr<const QTextLayout> layout = laidOut.layout;
    const QSizeF size(laidOut.naturalWidth, laidOut.height - 2);
    for (int i = 0; i < renderer_.documentPageCount(); ++i) {
        renderer_.page(i)->addRenderOperation([=](QPainter& painter, const QRectF& bounds) {
            // Paired with restore() below, so the moved and turned coordinates do not reach later
            // operations on the page.
            painter.save();
            painter.translate(bounds.center());
            // Counter-clockwise on the page; the painter's y runs downwards.
            painter.rotate(-angle);
            painter.setPen(textColor);
            // The origin is now the page centre, so stepping back half the size centres the text
            // on the point it turns about. Text of 300 by 80 starts at (-150, -40).
            const QPointF topLeft(-size.width() / 2, -size.height() / 2);
            for (int line = 0; line < layout->lineCount(); ++line) layout->lineAt(line).draw(&painter, topLeft);
            painter.restore();
        });
    }
}

void PDFDocumentBuilder::addNote(int onPage, const QRectF& rect, const QString& text, const QColor& color) {
    // Checked on entry because build() looks the page up with at(), where one bad index would fail
    // the whole document.
    if (!renderer_.page(onPage)) return;
    notes_.push_back({onPage, rect, text, color});
}

void PDFDocumentBuilder::addInternalLink(int onPage, const QRectF& rect, int toPage,
                                         std::optional<double> yPosition) {
    if (!renderer_.page(onPage) || !renderer_.page(toPage)) return;
    links_.push_back({onPage, rect, toPage, yPosition.value_or(renderer_.config().size.height), {}});
}

void PDFDocumentBuilder::addExternalLink(int onPage, const QRectF& rect, const QUrl& url) {
    if (!renderer_.page(onPage)) return;
    // The target page -1 marks the link as external, so build() reads the address and ignores the
    // target position. toEncoded() yields percent-encoded ASCII, which suits the plain newString()
    // used there.
    links_.push_back({onPage, rect, -1, 0, url.toEncoded()});
}

tl::expected<QByteArray, PDFError> PDFDocumentBuilder::build() const {
    auto drawn = renderer_.pdfData();
    if (!drawn) return drawn;
    try {
        QPDF pdf;
        // qpdf reads from this memory without copying it, so `drawn` must stay alive and unchanged
        // until the writer has finished.
        pdf.processMemoryFile("report", drawn->constData(), static_cast<std::size_t>(drawn->size()));

        // A new dictionary takes the place of the whole old one, so entries the Qt writer put
        // there are not carried over.
        auto info = QPDFObjectHandle::newDictionary();
        for (const auto& [key, value] : attributes_)
            info.replaceKey(key.toStdString(), QPDFObjectHandle::newUnicodeString(detail::utf8(value)));
        pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));

        auto root = pdf.getRoot();
        // The writer's own XMP packet would contradict the attributes above.
        root.removeKey("/Metadata");
        const auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
        auto outlines = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
        // One object per entry, linked to its siblings in order; every entry
        // is shown open, so each level counts all the entries below it.
        std::vector<QPDFObjectHandle> objects(outline_.size());
        // For entries A, B under A, and C, the list of A is {1} and the root's list, at index 3,
        // is {0, 2}.
        std::vector<std::vector<std::size_t>> children(outline_.size() + 1);  // the last list is the root's
        for (std::size_t i = 0; i < outline_.size(); ++i) {
            const auto& entry = outline_[i];
            // A skipped entry joins no list and keeps an uninitialized handle, which the counting
            // loop below tests for.
            if (entry.pageIndex < 0 || entry.pageIndex >= static_cast<int>(pages.size())) continue;
            objects[i] = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            objects[i].replaceKey("/Title", QPDFObjectHandle::newUnicodeString(detail::utf8(entry.title)));
            objects[i].replaceKey("/Dest", detail::destination(pages, entry.pageIndex, entry.yPosition));
            children[entry.parent.value_or(outline_.size())].push_back(i);
        }
        // Handles share the object behind them, so changes made through the copy `item` reach the
        // entry itself. Prev and Next are set in pairs as each entry meets the one before it, and
        // an empty list leaves the parent without First and Last.
        const auto link = [&](QPDFObjectHandle parent, const std::vector<std::size_t>& list) {
            for (std::size_t k = 0; k < list.size(); ++k) {
                auto item = objects[list[k]];
                item.replaceKey("/Parent", parent);
                if (k > 0) {
                    item.replaceKey("/Prev", objects[list[k - 1]]);
                    objects[list[k - 1]].replaceKey("/Next", item);
                }
            }
            if (!list.empty()) {
                parent.replaceKey("/First", objects[list.front()]);
                parent.replaceKey("/Last", objects[list.back()]);
            }
        };
        long long shown = 0;
        for (std::size_t i = 0; i < outline_.size(); ++i) {
            if (!objects[i].isInitialized() || children[i].empty()) continue;
            link(objects[i], children[i]);
            objects[i].replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(children[i].size())));
            shown += static_cast<long long>(children[i].size());
        }
        const auto& topLevel = children[outline_.size()];
        link(outlines, topLevel);
        // For A, B under A, and C the total is 1 + 2 = 3.
        shown += static_cast<long long>(topLevel.size());
        outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(shown));
        root.replaceKey("/Outlines", outlines);
        // Asks the reader to open with the outline panel showing, which is pointless when there
        // are no entries.
        if (!topLevel.empty()) root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));

        for (const auto& note : notes_) {
            auto page = pages.at(static_cast<std::size_t>(note.page)).getObjectHandle();
            auto annotation = QPDFObjectHandle::newDictionary();
            annotation.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
            annotation.replaceKey("/Subtype", QPDFObjectHandle::newName("/Text"));
            // PDF wants two opposite corners, not a size. rect.y() is the lower edge here,
            // although QRectF calls it the top: x 10, y 20, width 30, height 40 gives 10, 20, 40,
            // 60.
            annotation.replaceKey("/Rect", QPDFObjectHandle::newArray({
                detail::real(note.rect.x(), 2), detail::real(note.rect.y(), 2),
                detail::real(note.rect.x() + note.rect.width(), 2),
                detail::real(note.rect.y() + note.rect.height(), 2)}));
            annotation.replaceKey("/Contents", QPDFObjectHandle::newUnicodeString(detail::utf8(note.text)));
            // Three components from 0 to 1 are read as RGB; the colour's alpha is not written.
            annotation.replaceKey("/C", QPDFObjectHandle::newArray({detail::real(note.color.redF(), 3),
                                                                    detail::real(note.color.greenF(), 3),
                                                                    detail::real(note.color.blueF(), 3)}));
            // The array has to exist first, because getKey() returns a handle to the page's own
            // array and appending through it changes the page.
            if (!page.hasKey("/Annots")) page.replaceKey("/Annots", QPDFObjectHandle::newArray());
            page.getKey("/Annots").appendItem(pdf.makeIndirectObject(annotation));
        }

        for (const auto& link : links_) {
            auto page = pages.at(static_cast<std::size_t>(link.page)).getObjectHandle();
            auto annotation = QPDFObjectHandle::newDictionary();
            annotation.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
            annotation.replaceKey("/Subtype", QPDFObjectHandle::newName("/Link"));
            annotation.replaceKey("/Rect", QPDFObjectHandle::newArray({
                detail::real(link.rect.x(), 2), detail::real(link.rect.y(), 2),
                detail::real(link.rect.x() + link.rect.width(), 2),
                detail::real(link.rect.y() + link.rect.height(), 2)}));
            // A border of zero width; without this entry readers draw a frame around the link.
            annotation.replaceKey("/Border", QPDFObjectHandle::parse("[0 0 0]"));
            if (link.targetPage >= 0) {
                annotation.replaceKey("/Dest", detail::destination(pages, link.targetPage, link.targetY));
            } else {
                auto action = QPDFObjectHandle::newDictionary();
                action.replaceKey("/S", QPDFObjectHandle::newName("/URI"));
                action.replaceKey("/URI", QPDFObjectHandle::newString(link.uri.toStdString()));
                annotation.replaceKey("/A", action);
            }
            if (!page.hasKey("/Annots")) page.replaceKey("/Annots", QPDFObjectHandle::newArray());
            page.getKey("/Annots").appendItem(pdf.makeIndirectObject(annotation));
        }

        QPDFWriter writer(pdf);
        // Memory output has to be chosen before write(), and the buffer can be fetched only after
        // it.
        writer.setOutputMemory();
        writer.write();
        // getBuffer() hands ownership to the caller. The QByteArray below copies the bytes before
        // the buffer is freed.
        std::unique_ptr<Buffer> buffer(writer.getBuffer());
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                          static_cast<qsizetype>(buffer->getSize()));
    } catch (const std::exception&) {
        // Errors from qpdf and out-of-range page lookups end up here alike, so the caller gets a
        // complete document or an error, not a partial file.
        return tl::unexpected(PDFError::saveFailed);
    }
}

} // namespace PDFLayoutEngine
