// Building blocks of grouped pages: a themed label that may be selectable,
// and a section with a header of symbol and title above its rows. The
// algorithm page and the glossary's term pages are built from them.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"

class QString;
class QVBoxLayout;
class QWidget;

namespace Corvak {

class StudioLabel;

// A label in the theme's font and colour; `selectable` lets the user select and copy its text.
StudioLabel* studioLabel(const QString& text, PeloxComponents::FontRole font, PeloxComponents::ColorRole color,
                         QWidget* parent, bool selectable = false);

// How a section's header looks and how far apart its rows stand.
struct StudioSectionStyle {
    PeloxComponents::FontRole titleFont = PeloxComponents::FontRole::headline;
    PeloxComponents::ColorRole titleColor = PeloxComponents::ColorRole::primaryText;
    int symbolSize = 16;
    int rowSpacing = 12;
};

// A grouped section named "section-<title>"; its rows go into `rows`.
QWidget* studioSection(const QString& title, const QString& symbol, QWidget* parent, QVBoxLayout*& rows,
                       const StudioSectionStyle& style = {});

} // namespace Corvak
