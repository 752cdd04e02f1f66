// A label for the Google account views, which draw with the system's colours
// and text styles rather than the theme's brand: it shows a symbol or a line
// of plain text, tinted with a system colour resolved for the colour scheme
// of the theme it is given. The views call restyleAll() from themeDidChange(),
// so a switch between light and dark re-tints them.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemeColor.h"

#include <QLabel>

namespace PeloxAuthChrome {

class SystemStyledLabel : public QLabel {
    Q_OBJECT
public:
    // A label showing `symbol` at the height of `font`.
    static SystemStyledLabel* symbol(const QString& symbol, PeloxComponents::ThemeColor colour,
                                     PeloxComponents::FontRole font, QWidget* parent);
    // A plain-text label.
    static SystemStyledLabel* text(const QString& text, PeloxComponents::ThemeColor colour,
                                   PeloxComponents::FontRole font, QWidget* parent);

    void setColour(PeloxComponents::ThemeColor colour) { m_colour = std::move(colour); }
    void restyle(const PeloxComponents::ResolvedTheme& theme);
    // Restyles every such label under `root`.
    static void restyleAll(QWidget* root, const PeloxComponents::ResolvedTheme& theme);

private:
    SystemStyledLabel(QString symbol, PeloxComponents::ThemeColor colour, PeloxComponents::FontRole font,
                      QWidget* parent);

    QString m_symbol;
    PeloxComponents::ThemeColor m_colour;
    PeloxComponents::FontRole m_font;
};

} // namespace PeloxAuthChrome
