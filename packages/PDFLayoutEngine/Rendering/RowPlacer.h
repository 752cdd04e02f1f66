#pragma once

// Places the rows of a section that may split between rows. Each row is asked
// for in turn: when it does not fit in the space left on a page that already
// holds something, a page starts first (and the section may draw a repeated
// header there), so rows never run over the page number or off the page. A row
// taller than a whole page is placed alone at the top of a page.

#include <functional>

#include "PDFLayoutEngine/Rendering/HybridPDFRenderer.h"

namespace PDFLayoutEngine {

class RowPlacer {
public:
    // `onNewPage` runs after every page the placer starts, before the row.
    explicit RowPlacer(HybridPDFRenderer& renderer, std::function<void()> onNewPage = {})
        : renderer_(renderer), onNewPage_(std::move(onNewPage)) {}

    // The y of the top edge of a row of `height`; the cursor moves below it.
    double place(double height) {
        const bool pageHoldsSomething = renderer_.currentY() < renderer_.config().contentTop();
        if (!renderer_.canFit(height) && pageHoldsSomething) {
            renderer_.startNewPage();
            if (onNewPage_) onNewPage_();
        }
        renderer_.ensurePage();
        renderer_.markPlacement();
        const double top = renderer_.currentY();
        renderer_.setCurrentY(top - height);
        return top;
    }

    // Whether a row of `height` would still fit below the cursor.
    bool fits(double height) const { return renderer_.canFit(height); }

private:
    HybridPDFRenderer& renderer_;
    std::function<void()> onNewPage_;
};

} // namespace PDFLayoutEngine
