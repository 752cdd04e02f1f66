/*
 * Shows text whose font and colour are worked out from the current theme. Setters only store their
 * choice and then run themeDidChange(), which rebuilds font and palette from all the stored
 * choices, so the order of setter calls does not matter.
 */
#include "PeloxComponents/Kit/Base/KitRoleText.h"

#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Theme/ThemeFont.h"

#include <QPalette>

namespace PeloxComponents::Kit {

KitRoleText::KitRoleText(const QString& text, FontRole font, ColorRole color, QWidget* parent)
    : Themed<QLabel>(text, parent), m_font(font), m_color(color) {
    setTextFormat(Qt::PlainText);
    // A line of text never takes more height than it needs.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // In a constructor this virtual call reaches KitRoleText's own version, not an override in a
    // subclass.
    themeDidChange();
}

void KitRoleText::setFontRole(FontRole font) {
    m_font = font;
    themeDidChange();
}

void KitRoleText::setColorRole(ColorRole color) {
    m_color = color;
    themeDidChange();
}

void KitRoleText::setFixedColor(std::optional<QColor> color) {
    m_fixedColor = std::move(color);
    themeDidChange();
}

void KitRoleText::setReadableOn(std::optional<QColor> fill) {
    m_fill = std::move(fill);
    themeDidChange();
}

void KitRoleText::setWeight(std::optional<QFont::Weight> weight) {
    m_weight = weight;
    themeDidChange();
}

void KitRoleText::setMonospaced(bool monospaced) {
    m_monospaced = monospaced;
    themeDidChange();
}

void KitRoleText::themeDidChange() {
    QFont font = theme().font(m_font);
    if (m_monospaced) {
        const QFont fixed = monospacedFont();
        // Only the families and style hint are taken over, so the role's size and weight survive.
        font.setFamilies(fixed.families());
        font.setStyleHint(QFont::Monospace);
    }
    if (m_weight) font.setWeight(*m_weight);
    setFont(font);
    QPalette palette = this->palette();
    // A fixed colour beats the role, but the readability check comes after it, so on a set fill
    // even a fixed colour can give way to black or white.
    QColor ink = m_fixedColor.value_or(theme().color(m_color));
    if (m_fill) ink = readableInk(ink, *m_fill);
    palette.setColor(QPalette::WindowText, ink);
    setPalette(palette);
    // Called last, when the new font and palette are already in place.
    Themed<QLabel>::themeDidChange();
}

} // namespace PeloxComponents::Kit

#include "moc_KitRoleText.cpp"
