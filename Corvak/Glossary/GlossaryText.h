// Small helpers the glossary views share: glossary strings as QString, and a
// section of a grouped page (a header of symbol and text above its rows).
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QString>

#include <string>
#include <string_view>

class QVBoxLayout;
class QWidget;

namespace Corvak {

class StudioLabel;

inline QString glossaryText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A label in the theme's font and colour; `selectable` lets the user select
// and copy its text. Glossary text is always plain text.
StudioLabel* glossaryLabel(const QString& text, PeloxComponents::FontRole font, PeloxComponents::ColorRole color,
                           QWidget* parent, bool selectable = false);

// A grouped section with a header of symbol and title; its rows go into `rows`.
QWidget* glossarySection(const QString& title, const QString& symbol, QWidget* parent, QVBoxLayout*& rows);

} // namespace Corvak
