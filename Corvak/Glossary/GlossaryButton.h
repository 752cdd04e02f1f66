// A borderless button of the glossary views: an optional symbol beside its
// text, both in one of the theme's colours and its text in one of the theme's
// fonts, redrawn whenever the theme changes. Links (related terms, "Learn
// More"), the stack's back button, "Done" and the category filter menu use it.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QToolButton>

namespace Corvak {

class GlossaryButton : public PeloxComponents::Themed<QToolButton> {
    Q_OBJECT
public:
    GlossaryButton(const QString& text, const QString& symbol, PeloxComponents::FontRole font,
                   PeloxComponents::ColorRole color, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol);
    const QString& symbol() const { return m_symbol; }
    void themeDidChange() override;

private:
    void applyTheme();

    QString m_symbol;
    PeloxComponents::FontRole m_font;
    PeloxComponents::ColorRole m_color;
};

} // namespace Corvak
