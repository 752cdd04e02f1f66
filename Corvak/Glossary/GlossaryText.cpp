/*
 * Builds a label in theme roles, and a titled group box around an empty rows layout.
 * glossarySection makes its header with glossaryLabel, then hands the rows layout back through its
 * reference parameter for the caller to fill.
 */
#include "Corvak/Glossary/GlossaryText.h"

#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/AlgorithmStudio/StudioSymbol.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Corvak {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

StudioLabel* glossaryLabel(const QString& text, FontRole font, ColorRole color, QWidget* parent, bool selectable) {
    auto* label = new StudioLabel(text, font, color, parent);
    if (selectable) label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// Whatever rows pointed to before is overwritten. The new layout belongs to the box, so rows must
// not be used once the box is deleted.
QWidget* glossarySection(const QString& title, const QString& symbol, QWidget* parent, QVBoxLayout*& rows) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QStringLiteral("section-") + title);
    auto* layout = new QVBoxLayout(box);
    auto* header = new QHBoxLayout;
    header->addWidget(new StudioSymbol(symbol, ColorRole::secondaryText, 14, box));
    header->addWidget(glossaryLabel(title, FontRole::footnote, ColorRole::secondaryText, box));
    header->addStretch(1);
    layout->addLayout(header);
    rows = new QVBoxLayout;
    rows->setSpacing(10);
    layout->addLayout(rows);
    return box;
}

} // namespace Corvak
