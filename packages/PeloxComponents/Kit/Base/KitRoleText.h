// A label in a theme font role and colour role (beside Forms/FormParts.h's
// KitText, which paints a given font and colour), set again whenever the theme it
// finds changes, so kit pages restyle in place. Plain text; wraps when asked.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QLabel>

#include <optional>

namespace PeloxComponents::Kit {

class KitRoleText : public Themed<QLabel> {
    Q_OBJECT

public:
    KitRoleText(const QString& text, FontRole font, ColorRole color, QWidget* parent = nullptr);

    FontRole fontRole() const { return m_font; }
    ColorRole colorRole() const { return m_color; }
    void setFontRole(FontRole font);
    void setColorRole(ColorRole color);
    // A fixed colour instead of the role (a sample drawn in another theme's colour).
    void setFixedColor(std::optional<QColor> color);
    // Text that sits on a fixed fill (a white sheet in a dark theme): the
    // role's colour where it reads on that fill at 4.5:1, else black or white.
    void setReadableOn(std::optional<QColor> fill);
    // A weight over the role's own.
    void setWeight(std::optional<QFont::Weight> weight);
    // Digits of equal width, for figures that line up.
    void setMonospaced(bool monospaced);

    void themeDidChange() override;

private:
    FontRole m_font;
    ColorRole m_color;
    std::optional<QColor> m_fixedColor;
    std::optional<QColor> m_fill;
    std::optional<QFont::Weight> m_weight;
    bool m_monospaced = false;
};

} // namespace PeloxComponents::Kit
