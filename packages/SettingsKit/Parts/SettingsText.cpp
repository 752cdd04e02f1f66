/*
 * Shows a plain-text label whose font and colour are derived from theme roles. Each setter stores
 * its value and calls themeDidChange(), which rebuilds font and palette from the theme, so the
 * order of setter calls does not matter.
 */
#include "SettingsKit/Parts/SettingsText.h"

#include <QFontDatabase>

namespace SettingsKit {

SettingsText::SettingsText(const QString& text, PeloxComponents::FontRole font, PeloxComponents::ColorRole color,
                           QWidget* parent)
    : Themed<QLabel>(text, parent), m_font(font), m_color(color) {
    // Markup in names or other outside text is shown literally instead of being interpreted.
    setTextFormat(Qt::PlainText);
    themeDidChange();
}

// An empty optional returns to the weight of the theme font.
void SettingsText::setWeight(std::optional<QFont::Weight> weight) {
    m_weight = weight;
    themeDidChange();
}

void SettingsText::setMonospaced(bool monospaced) {
    m_monospaced = monospaced;
    themeDidChange();
}

void SettingsText::setColorRole(PeloxComponents::ColorRole color) {
    m_color = color;
    themeDidChange();
}

void SettingsText::setFontRole(PeloxComponents::FontRole font) {
    m_font = font;
    themeDidChange();
}

void SettingsText::themeDidChange() {
    QFont font = theme().font(m_font);
    if (m_monospaced) {
        const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // Only the families change, so the role's size and weight stay.
        font.setFamilies(fixed.families());
        font.setStyleHint(QFont::Monospace);
    }
    // Comes last so that an explicit weight wins over the role's.
    if (m_weight) {
        font.setWeight(*m_weight);
    }
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, theme().color(m_color));
    palette.setColor(QPalette::Text, theme().color(m_color));
    // A link in the text takes the text's own colour.
    palette.setColor(QPalette::Link, theme().color(m_color));
    setPalette(palette);
    updateGeometry();
    update();
}

} // namespace SettingsKit

#include "moc_SettingsText.cpp"
