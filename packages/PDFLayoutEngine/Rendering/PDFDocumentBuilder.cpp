#include "PDFLayoutEngine/Rendering/PDFDocumentBuilder.h"

#include <exception>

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
    QString text;
    int filled = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (filled < 2 && format.mid(i, 2) == QLatin1String("%d")) {
            text += QString::number(filled == 0 ? page : count);
            ++filled;
            ++i;
        } else {
            text += format.at(i);
        }
    }
    return text;
}

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// A destination showing the page with the given y at the top of the view.
QPDFObjectHandle destination(const std::vector<QPDFPageObjectHelper>& pages, int pageIndex, double y) {
    return QPDFObjectHandle::newArray({pages.at(static_cast<std::size_t>(pageIndex)).getObjectHandle(),
                                       QPDFObjectHandle::newName("/XYZ"), QPDFObjectHandle::newInteger(0),
                                       QPDFObjectHandle::newReal(y, 2), QPDFObjectHandle::newNull()});
}

} // namespace detail

void PDFDocumentBuilder::setMetadata(const QString& title, const QString& author,
                                     const std::optional<QString>& subject, const QStringList& keywords,
                                     const QString& creator) {
    attributes_ = {{"/Title", title}, {"/Author", author}, {"/Creator", creator}};
    if (subject) attributes_.emplace_back("/Subject", *subject);
    if (!keywords.isEmpty()) attributes_.emplace_back("/Keywords", keywords.join(QStringLiteral(", ")));
}

bool PDFDocumentBuilder::addOutlineItem(const QString& title, int pageIndex, std::optional<double> yPosition) {
    if (!renderer_.page(pageIndex)) return false;
    outline_.push_back({title, pageIndex, yPosition.value_or(renderer_.config().size.height)});
    return true;
}

void PDFDocumentBuilder::buildOutline(const std::vector<SectionRenderResult>& results) {
    outline_.clear();
    for (const auto& result : results) {
        if (!result.outlineTitle) continue;
        addOutlineItem(QString::fromStdString(*result.outlineTitle), result.pageIndex, result.yPosition);
    }
}

void PDFDocumentBuilder::addPageNumbers(const QString& format, std::optional<QFont> font, const QColor& color,
                                        PageNumberPosition position) {
    QFont textFont = font.value_or(QFont());
    if (!font) textFont.setPointSizeF(10);
    const int count = renderer_.documentPageCount();
    const auto margins = renderer_.config().margins;
    const bool atBottom = position == PageNumberPosition::bottomLeft
        || position == PageNumberPosition::bottomCenter || position == PageNumberPosition::bottomRight;
    for (int i = 0; i < count; ++i) {
        const QString text = detail::pageNumberText(format, i + 1, count);
        const auto laidOut = HybridPDFRenderer::layOutText(text, textFont, Qt::AlignLeft, 10000);
        const std::shared_ptr<const QTextLayout> layout = laidOut.layout;
        const QSizeF size(laidOut.naturalWidth, laidOut.height - 2);
        renderer_.page(i)->addRenderOperation([=](QPainter& painter, const QRectF& bounds) {
            // Numbers are centred vertically in the margin, not in the footer band.
            const double centreY = atBottom ? margins.bottom / 2 : bounds.height() - margins.top / 2;
            double x = margins.left;
            if (position == PageNumberPosition::bottomCenter || position == PageNumberPosition::topCenter)
                x = (bounds.width() - size.width()) / 2;
            else if (position == PageNumberPosition::bottomRight || position == PageNumberPosition::topRight)
                x = bounds.width() - margins.right - size.width();
            const double frameHeight = size.height() + 4;
            const double frameBottom = centreY - size.height() / 2;
            painter.setPen(color);
            const QPointF topLeft(x, RenderablePDFPage::pageY(bounds, frameBottom + frameHeight));
            for (int line = 0; line < layout->lineCount(); ++line) layout->lineAt(line).draw(&painter, topLeft);
        });
    }
}

void PDFDocumentBuilder::addInternalLink(int onPage, const QRectF& rect, int toPage,
                                         std::optional<double> yPosition) {
    if (!renderer_.page(onPage) || !renderer_.page(toPage)) return;
    links_.push_back({onPage, rect, toPage, yPosition.value_or(renderer_.config().size.height), {}});
}

void PDFDocumentBuilder::addExternalLink(int onPage, const QRectF& rect, const QUrl& url) {
    if (!renderer_.page(onPage)) return;
    links_.push_back({onPage, rect, -1, 0, url.toEncoded()});
}

tl::expected<QByteArray, PDFError> PDFDocumentBuilder::build() const {
    auto drawn = renderer_.pdfData();
    if (!drawn) return drawn;
    try {
        QPDF pdf;
        pdf.processMemoryFile("report", drawn->constData(), static_cast<std::size_t>(drawn->size()));

        auto info = QPDFObjectHandle::newDictionary();
        for (const auto& [key, value] : attributes_)
            info.replaceKey(key.toStdString(), QPDFObjectHandle::newUnicodeString(detail::utf8(value)));
        pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));

        auto root = pdf.getRoot();
        // The writer's own XMP packet would contradict the attributes above.
        root.removeKey("/Metadata");
        const auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
        std::vector<QPDFObjectHandle> items;
        auto outlines = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
        for (const auto& entry : outline_) {
            if (entry.pageIndex < 0 || entry.pageIndex >= static_cast<int>(pages.size())) continue;
            auto item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(detail::utf8(entry.title)));
            item.replaceKey("/Parent", outlines);
            item.replaceKey("/Dest", detail::destination(pages, entry.pageIndex, entry.yPosition));
            if (!items.empty()) {
                item.replaceKey("/Prev", items.back());
                items.back().replaceKey("/Next", item);
            }
            items.push_back(item);
        }
        if (!items.empty()) {
            outlines.replaceKey("/First", items.front());
            outlines.replaceKey("/Last", items.back());
        }
        outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(items.size())));
        root.replaceKey("/Outlines", outlines);
        if (!items.empty()) root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));

        for (const auto& link : links_) {
            auto page = pages.at(static_cast<std::size_t>(link.page)).getObjectHandle();
            auto annotation = QPDFObjectHandle::newDictionary();
            annotation.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
            annotation.replaceKey("/Subtype", QPDFObjectHandle::newName("/Link"));
            annotation.replaceKey("/Rect", QPDFObjectHandle::newArray({
                QPDFObjectHandle::newReal(link.rect.x(), 2), QPDFObjectHandle::newReal(link.rect.y(), 2),
                QPDFObjectHandle::newReal(link.rect.x() + link.rect.width(), 2),
                QPDFObjectHandle::newReal(link.rect.y() + link.rect.height(), 2)}));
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
        writer.setOutputMemory();
        writer.write();
        std::unique_ptr<Buffer> buffer(writer.getBuffer());
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                          static_cast<qsizetype>(buffer->getSize()));
    } catch (const std::exception&) {
        return tl::unexpected(PDFError::saveFailed);
    }
}

} // namespace PDFLayoutEngine
