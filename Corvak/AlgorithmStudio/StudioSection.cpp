#include "Corvak/AlgorithmStudio/StudioSection.h"

#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/AlgorithmStudio/StudioSymbol.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Corvak {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

StudioLabel* studioLabel(const QString& text, FontRole font, ColorRole color, QWidget* parent, bool selectable) {
    auto* label = new StudioLabel(text, font, color, parent);
    if (selectable) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QWidget* studioSection(const QString& title, const QString& symbol, QWidget* parent, QVBoxLayout*& rows,
                       const StudioSectionStyle& style) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QStringLiteral("section-") + title);
    auto* layout = new QVBoxLayout(box);
    auto* header = new QHBoxLayout;
    header->addWidget(new StudioSymbol(symbol, ColorRole::secondaryText, style.symbolSize, box));
    // The title takes the rest of the row, so it wraps only when the box is too narrow for it.
    header->addWidget(studioLabel(title, style.titleFont, style.titleColor, box), 1);
    layout->addLayout(header);
    rows = new QVBoxLayout;
    rows->setSpacing(style.rowSpacing);
    layout->addLayout(rows);
    return box;
}

} // namespace Corvak
