/*
 * A label stores a symbol name, a colour and a font role, and takes on its look only when
 * restyle() resolves them against a theme. The factory functions do not call it, so a new label
 * needs a restyle() or restyleAll() before it looks right. An empty symbol name marks a text
 * label.
 */
#include "PeloxAuthChrome/SystemStyledLabel.h"

#include "platform/Symbols/Symbols.h"

namespace PeloxAuthChrome {

using PeloxComponents::FontRole;
using PeloxComponents::ThemeColor;

SystemStyledLabel::SystemStyledLabel(QString symbol, ThemeColor colour, FontRole font, QWidget* parent)
    : QLabel(parent), m_symbol(std::move(symbol)), m_colour(std::move(colour)), m_font(font) {}

SystemStyledLabel* SystemStyledLabel::symbol(const QString& symbol, ThemeColor colour, FontRole font,
                                             QWidget* parent) {
    return new SystemStyledLabel(symbol, std::move(colour), font, parent);
}

SystemStyledLabel* SystemStyledLabel::text(const QString& text, ThemeColor colour, FontRole font, QWidget* parent) {
    auto* label = new SystemStyledLabel(QString(), std::move(colour), font, parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void SystemStyledLabel::restyle(const PeloxComponents::ResolvedTheme& theme) {
    const QColor colour = m_colour.resolved(theme.colorScheme());
    const QFont& font = theme.font(m_font);
    if (!m_symbol.isEmpty()) {
        // The square follows the font's line height, so a symbol grows with the text style it
        // stands beside.
        const int side = QFontMetrics(font).height();
        setPixmap(Symbols::pixmap(m_symbol, side, colour, devicePixelRatioF()));
        setFixedSize(side, side);
        return;
    }
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

void SystemStyledLabel::restyleAll(QWidget* root, const PeloxComponents::ResolvedTheme& theme) {
    // The search is recursive but leaves out `root` itself.
    for (auto* label : root->findChildren<SystemStyledLabel*>()) {
        label->restyle(theme);
    }
}

} // namespace PeloxAuthChrome

#include "moc_SystemStyledLabel.cpp"
