/*
 * Keeps a label's font and text colour in step with the design theme. Both constructors, the theme
 * hook and the event handler lead to applyTheme, which looks the theme up from the widget, takes
 * the font for the role if there is one, and asks the stored colour function for the colour.
 */
#include "PeloxPatternKit/RoleLabel.h"

#include "SharedInterfaces/Environment.h"

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;

RoleLabel::RoleLabel(const QString& text, PeloxDesignSystem::DesignTypographyRole role, ColorOf color, QWidget* parent)
    : Themed<QLabel>(text, parent), m_role(role), m_color(std::move(color)) {
    setTextFormat(Qt::PlainText);
    applyTheme();
}

// With m_role left empty, applyTheme never touches the font.
RoleLabel::RoleLabel(const QString& text, ColorOf color, QWidget* parent)
    : Themed<QLabel>(text, parent), m_color(std::move(color)) {
    setTextFormat(Qt::PlainText);
    applyTheme();
}

void RoleLabel::themeDidChange() {
    applyTheme();
    Themed<QLabel>::themeDidChange();
}

bool RoleLabel::event(QEvent* event) {
    const bool designThemeChanged =
        event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType() &&
        static_cast<SharedInterfaces::EnvironmentChangeEvent*>(event)->concerns<PeloxDesignSystem::DesignThemeKey>();
    if (designThemeChanged || event->type() == QEvent::ParentChange || event->type() == QEvent::Polish) {
        applyTheme();
    }
    return Themed<QLabel>::event(event);
}

void RoleLabel::applyTheme() {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    if (m_role) {
        const QFont font = theme.font(*m_role);
        // Setting a font or palette sends change events, so equal values are skipped.
        if (font != this->font()) {
            setFont(font);
        }
    }
    QPalette palette = this->palette();
    const QColor color = m_color(theme);
    // WindowText stands for both roles in this test, as they are set together.
    if (palette.color(QPalette::WindowText) != color) {
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        setPalette(palette);
    }
}

// Each of these functions reads its field when called, not when made, so the same label follows
// later themes.
RoleLabel::ColorOf RoleLabel::text() {
    return [](const DesignTheme& theme) { return theme.text; };
}
RoleLabel::ColorOf RoleLabel::secondaryText() {
    return [](const DesignTheme& theme) { return theme.secondaryText; };
}
RoleLabel::ColorOf RoleLabel::tertiaryText() {
    return [](const DesignTheme& theme) { return theme.tertiaryText; };
}
RoleLabel::ColorOf RoleLabel::danger() {
    return [](const DesignTheme& theme) { return theme.danger; };
}

} // namespace PeloxPatternKit
