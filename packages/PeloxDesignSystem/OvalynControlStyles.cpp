/*
 * Puts design theme colours and fonts on standard Qt controls. Four of them call applyLook in the
 * constructor and again from designThemeDidChange, before the base class handles the change; the
 * constructor call is direct because a base constructor cannot reach the derived override. The
 * text label has no such step and leaves its look to DesignLabel. Only the toggle has its own
 * painting, and only while it is checked.
 */
#include "PeloxDesignSystem/OvalynControlStyles.h"

#include "PeloxDesignSystem/StyleShapes.h"
#include "PeloxDesignSystem/Tokens/StyleMetrics.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QPainter>

namespace PeloxDesignSystem {

OvalynButtonToggle::OvalynButtonToggle(const QString& text, QWidget* parent) : DesignThemed<QPushButton>(text, parent) {
    setObjectName(QStringLiteral("ovalynButtonToggle"));
    setCheckable(true);
    applyLook();
}

void OvalynButtonToggle::designThemeDidChange() {
    applyLook();
    DesignThemed<QPushButton>::designThemeDidChange();
}

void OvalynButtonToggle::applyLook() {
    const DesignTheme theme = currentDesignTheme();
    setFont(theme.font(DesignTypographyRole::body));
    // The this-> is needed because the new local hides palette() from its own initialiser. Copying
    // the present palette keeps the roles that are not set here.
    QPalette palette = this->palette();
    setEnabledColor(palette, QPalette::Highlight, theme.inputTint);
    setPalette(palette);
}

void OvalynButtonToggle::paintEvent(QPaintEvent* event) {
    if (!isChecked()) {
        QPushButton::paintEvent(event);
        return;
    }
    // "On" is the platform's button held down, filled with the tint (the
    // application style draws every other state).
    const DesignTheme design = currentDesignTheme();
    const PeloxComponents::ResolvedTheme& platform = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        // Set before anything is drawn, so fill and text fade together.
        painter.setOpacity(platform.states().disabledOpacity());
    }
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // darker(115) divides the colour's brightness by 1.15, for example 230 to 200. The text colour
    // is worked out from the plain tint, so it does not switch while the button is held.
    painter.fillPath(roundedShape(frame, platform.corners().small()), isDown() ? design.inputTint.darker(115) : design.inputTint);
    painter.setPen(readableForeground(design.inputTint));
    painter.setFont(font());
    painter.drawText(frame, Qt::AlignCenter, text());
}

OvalynCheckbox::OvalynCheckbox(const QString& text, QWidget* parent) : DesignThemed<QCheckBox>(text, parent) {
    setObjectName(QStringLiteral("ovalynCheckbox"));
    applyLook();
}

void OvalynCheckbox::designThemeDidChange() {
    applyLook();
    DesignThemed<QCheckBox>::designThemeDidChange();
}

void OvalynCheckbox::applyLook() {
    const DesignTheme theme = currentDesignTheme();
    setFont(theme.font(DesignTypographyRole::body));
    QPalette palette = this->palette();
    // The platform style draws the mark in the text colour and the focus in
    // the highlight; the label keeps the window text.
    setEnabledColor(palette, QPalette::Text, theme.secondary);
    setEnabledColor(palette, QPalette::Highlight, theme.secondary);
    setEnabledColor(palette, QPalette::WindowText, theme.text);
    setPalette(palette);
}

OvalynProgressBar::OvalynProgressBar(QWidget* parent) : DesignThemed<QProgressBar>(parent) {
    setObjectName(QStringLiteral("ovalynProgressBar"));
    applyLook();
}

void OvalynProgressBar::designThemeDidChange() {
    applyLook();
    DesignThemed<QProgressBar>::designThemeDidChange();
}

void OvalynProgressBar::applyLook() {
    const DesignTheme theme = currentDesignTheme();
    setFont(theme.font(DesignTypographyRole::body));
    QPalette palette = this->palette();
    setEnabledColor(palette, QPalette::Highlight, theme.inputTint);
    // Text lying over the filled part needs a colour chosen against the tint; elsewhere the
    // theme's text colour serves.
    setEnabledColor(palette, QPalette::HighlightedText, readableForeground(theme.inputTint));
    setEnabledColor(palette, QPalette::WindowText, theme.text);
    setEnabledColor(palette, QPalette::Text, theme.text);
    setPalette(palette);
}

OvalynTextLabel::OvalynTextLabel(const QString& title, OvalynLabelSize size, QWidget* parent)
    : DesignLabel(title, PeloxDesignSystem::role(size), Tone::text, parent), m_size(size) {
    setObjectName(QStringLiteral("ovalynTextLabel"));
    setContentsMargins(4, 0, 4, 0);
    setFixedDensity(DesignDensity::comfortable);
    // The base constructor received the role but no tracking, so the role is set again here
    // together with the tracking for this size.
    setRole(PeloxDesignSystem::role(size), PeloxDesignSystem::tracking(size));
}

OvalynTextEditor::OvalynTextEditor(QWidget* parent) : DesignThemed<QPlainTextEdit>(parent) {
    setObjectName(QStringLiteral("ovalynTextEditor"));
    setFrameShape(QFrame::NoFrame);
    // These margins lie outside the scrolled viewport, so they stay in place as the text moves. An
    // editor 400 wide and 300 high without scroll bars leaves 352 by 252 for the viewport.
    setViewportMargins(24, 24, 24, 24);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    applyLook();
}

void OvalynTextEditor::designThemeDidChange() {
    applyLook();
    DesignThemed<QPlainTextEdit>::designThemeDidChange();
}

void OvalynTextEditor::applyLook() {
    const DesignTheme theme = currentDesignTheme();
    // Asks the typography for a fixed density instead of calling theme.font(), so a change of the
    // theme's density does not alter the size.
    QFont font = theme.typography.font(DesignTypographyRole::action, DesignDensity::comfortable);
    font.setLetterSpacing(QFont::AbsoluteSpacing, roleTracking(DesignTypographyRole::action));
    setFont(font);
    QPalette palette = this->palette();
    setEnabledColor(palette, QPalette::Base, Qt::transparent);
    setEnabledColor(palette, QPalette::Window, Qt::transparent);
    setEnabledColor(palette, QPalette::Text, theme.text);
    setEnabledColor(palette, QPalette::Highlight, theme.inputTint);
    setEnabledColor(palette, QPalette::HighlightedText, readableForeground(theme.inputTint));
    setPalette(palette);
}

} // namespace PeloxDesignSystem

#include "moc_OvalynControlStyles.cpp"
