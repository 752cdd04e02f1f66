// The screen check: what `corvak-screens --check` reports of a built screen
// instead of drawing it. It reads the widget tree (texts, fonts, geometry),
// not pixels, so every screen is checked in a few minutes:
//
// - a label whose text does not fit its widget (a single line wider than the
//   label, or wrapped lines taller than it), or that stands past the side of
//   a side pane read downwards (an inspector that scrolls down), so it is
//   seen only after a sideways scroll;
// - a cell of a table or tree whose text is wider than its column, unless
//   the cell gives its whole text as its tooltip (a column that elides) and
//   stands outside the view's first two text columns, which name the row
//   and so must read whole at the screen's size;
// - a money, percent or date text in a form the app's display format never
//   writes ("$1840", "100000 $", "13 %", "2025-06-12", "6/12/2025"), or an
//   account number masked otherwise than "•••5678", unless it matches one of
//   the fixed patterns a screen is meant to show (allowedPatterns()).
//
// - text a widget paints itself (a card's figures, a chart's axis labels,
//   a spin box's value) in a form the display format never writes, or
//   painted past the part of the widget it may draw on (PaintedText.h);
//   texts that scroll inside their widget (line edits, tab bars,
//   documents) are read for their figures only, and what the user types
//   into an editor not at all.
//
// - a primary button (a coloured fill) or a destructive one (red text or a
//   red fill) whose text reads under 4.5 : 1 against its fill, measured on
//   the screen as drawn (ButtonContrast.h), in the light and the dark theme;
//   a disabled button counts only while its fill is coloured (a primary
//   button dimmed until its form is complete), a grey one is exempt;
// - any other text (a label, a caption, a field's placeholder, a table's
//   cell, a selected row) whose pen reads under 4.5 : 1 against the ground
//   most of it is drawn on (3 : 1 for text of 24 pixels, or 18.67 bold), in
//   both themes; a disabled control's text is exempt.
//
// Labels, buttons, themed texts and the cells of item views are read from
// their properties; a label that elides its own text (a long path cut in
// the middle, with the whole path as its tooltip) fits by what it shows.
//
// The screens run in the C locale, which the display format writes as United
// States English, so the forms checked are the English ones.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

namespace Screens::ScreenCheck {

struct Finding {
    // The widget's object name path from the screen's root ("root/section/label").
    QString widget;
    QString text;
    QString problem;
};

// Why a shown text holds a figure in a form the display format never
// writes; none when every figure in it is in its shown form.
std::optional<QString> formatProblem(const QString& text);

// A fixed text that a screen shows as it stands even though it looks like
// another form: a regular expression matched against the whole text, where
// the widget's path (with "[row,column]" for a cell) matches `where` (a
// regular expression searched in the path; empty for any widget).
struct AllowedPattern {
    QString where;
    QString pattern;
};
const std::vector<AllowedPattern>& allowedPatterns();

// Everything wrong with the visible widgets under `root`.
std::vector<Finding> check(QWidget* root);
// Only the texts' contrast (part of check()): what the dark theme's pass
// reads, where texts and figures are the light pass's.
std::vector<Finding> checkContrast(QWidget* root);

} // namespace Screens::ScreenCheck
