// Labels of the studio's panels that take their font and colour from the
// theme: secondary caption lines, section headers and figure values. The
// panels mark their labels when they make them and restyle every marked label
// under them whenever the theme changes (restyleStudioLabels).
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QString>

class QButtonGroup;
class QLabel;
class QWidget;

namespace Corvak {

enum class StudioLabelStyle { caption, secondaryCaption, header, value, title };

// A plain-text label of the style; untrusted text is never read as markup.
QLabel* studioLabel(const QString& text, StudioLabelStyle style, QWidget* parent);

void restyleStudioLabels(QWidget* root, const PeloxComponents::ResolvedTheme& theme);

// The checked button of a segmented group also reads in bold, so it stands
// out whatever the style draws for a checked button.
void emphasizeCheckedSegment(QButtonGroup* segments);

// A label showing a catalogue symbol in a colour (not restyled with the text
// labels: its colour carries a meaning of its own).
QLabel* symbolLabel(const QString& symbol, const QColor& colour, int size, QWidget* parent);

} // namespace Corvak
