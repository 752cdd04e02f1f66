#pragma once

// Failures of the PDF engine, each with its fixed sentence for the user.

#include <string_view>

namespace PDFLayoutEngine {

enum class PDFError { saveFailed, noContext, invalidPage, renderingFailed };

constexpr std::string_view errorDescription(PDFError error) {
    switch (error) {
    case PDFError::saveFailed: return "Failed to save PDF document";
    case PDFError::noContext: return "Unable to get graphics context";
    case PDFError::invalidPage: return "Invalid PDF page";
    case PDFError::renderingFailed: return "PDF rendering failed";
    }
    return "PDF rendering failed";
}

} // namespace PDFLayoutEngine
