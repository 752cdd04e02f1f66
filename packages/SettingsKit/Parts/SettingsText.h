// A line or block of settings text in a theme font and colour (and, when
// given, a weight), re-applied whenever the theme changes. Wraps when asked.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QFont>
#include <QLabel>

#include <optional>

namespace SettingsKit {

class SettingsText : public PeloxComponents::Themed<QLabel> {
    Q_OBJECT

public:
    SettingsText(const QString& text, PeloxComponents::FontRole font, PeloxComponents::ColorRole color,
                 QWidget* parent = nullptr);

    void setWeight(std::optional<QFont::Weight> weight);
    void setMonospaced(bool monospaced);
    void setColorRole(PeloxComponents::ColorRole color);
    void setFontRole(PeloxComponents::FontRole font);
    PeloxComponents::ColorRole colorRole() const { return m_color; }

    void themeDidChange() override;

private:
    PeloxComponents::FontRole m_font;
    PeloxComponents::ColorRole m_color;
    std::optional<QFont::Weight> m_weight;
    bool m_monospaced = false;
};

} // namespace SettingsKit
