#pragma once

// Turns an ordered list of sections into a finished report PDF: it paginates
// the sections through the renderer, records where each titled section was
// drawn, then stamps "Page %d of %d" on every page and adds the attributes and
// the outline. A generator is used for one report.

#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <tl/expected.hpp>

#include "PDFLayoutEngine/PDFError.h"
#include "PDFLayoutEngine/PDFPageConfig.h"
#include "PDFLayoutEngine/Rendering/HybridPDFRenderer.h"
#include "PDFLayoutEngine/Rendering/PDFSection.h"

namespace PDFLayoutEngine {

struct ReportPDFConfig {
    PDFPageConfig pageConfig = PDFPageConfig::letter();
    QString title;
    QString author;
    std::optional<QString> subject;
    QStringList keywords;
};

class ReportPDFGenerator {
public:
    ReportPDFGenerator(std::vector<std::shared_ptr<const PDFSection>> sections, ReportPDFConfig config);

    tl::expected<QByteArray, PDFError> generate();
    // Starts the first page; generate() does it itself.
    void beginDocument();
    void renderSection(const PDFSection& section);
    tl::expected<QByteArray, PDFError> finalizeDocument();

    const HybridPDFRenderer& renderer() const { return renderer_; }

private:
    std::vector<std::shared_ptr<const PDFSection>> sections_;
    ReportPDFConfig config_;
    HybridPDFRenderer renderer_;
};

} // namespace PDFLayoutEngine
