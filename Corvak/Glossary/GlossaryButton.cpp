/*
 * Keeps a flat tool button in step with the theme. The constructor, a new symbol and a theme
 * change all lead to applyTheme, which derives the font, text colour and icon again from the
 * stored roles and symbol.
 */
#include "Corvak/Glossary/GlossaryButton.h"

#include "platform/Symbols/Symbols.h"

namespace Corvak {

GlossaryButton::GlossaryButton(const QString& text, const QString& symbol, PeloxComponents::FontRole font,
                               PeloxComponents::ColorRole color, QWidget* parent)
    : Themed<QToolButton>(parent), m_symbol(symbol), m_font(font), m_color(color) {
    setText(text);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setToolButtonStyle(symbol.isEmpty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    applyTheme();
}

void GlossaryButton::setSymbol(const QString& symbol) {
    m_symbol = symbol;
    setToolButtonStyle(symbol.isEmpty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    applyTheme();
}

void GlossaryButton::themeDidChange() {
    applyTheme();
    Themed<QToolButton>::themeDidChange();
}

void GlossaryButton::applyTheme() {
    const auto& resolved = theme();
    const QColor colour = resolved.color(m_color);
    setFont(resolved.font(m_font));
    // Starts from the button's current palette, so roles other than these two keep their colours.
    QPalette palette = this->palette();
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
    // The colour goes into the icon when it is made, so a theme change needs a new icon; an empty
    // symbol clears the old one.
    setIcon(m_symbol.isEmpty() ? QIcon() : Symbols::icon(m_symbol, colour));
}

} // namespace Corvak

#include "moc_GlossaryButton.cpp"
