/*
 * Keeps a label's font, letter spacing and text colour in step with its settings, its enabled
 * state and the theme. Each setter stores its value and calls applyLook(), which works out the
 * whole look again from the stored fields, so the setters can be called in any order.
 */
#include "PeloxDesignSystem/DesignLabel.h"

#include "PeloxDesignSystem/Tokens/StyleMetrics.h"

namespace PeloxDesignSystem {

DesignLabel::DesignLabel(const QString& text, DesignTypographyRole role, Tone tone, QWidget* parent)
    : DesignThemed<QLabel>(parent), m_role(role), m_tone(tone) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setText(text);
    applyLook();
}

// Leaving out the tracking drops an earlier override, so the new role's own tracking applies
// again.
void DesignLabel::setRole(DesignTypographyRole role, std::optional<double> tracking) {
    m_role = role;
    m_tracking = tracking;
    applyLook();
}

void DesignLabel::setTone(Tone tone) {
    m_tone = tone;
    applyLook();
}

void DesignLabel::setDimsWhenDisabled(bool dims) {
    m_dimsWhenDisabled = dims;
    applyLook();
}

void DesignLabel::setFixedDensity(std::optional<DesignDensity> density) {
    m_fixedDensity = density;
    applyLook();
}

double DesignLabel::tracking() const {
    return m_tracking.value_or(roleTracking(m_role));
}

QColor DesignLabel::textColor() const {
    const DesignTheme theme = currentDesignTheme();
    // Dimming wins over the tone, but only for labels that asked for it.
    if (m_dimsWhenDisabled && !isEnabled()) {
        return theme.tertiaryText;
    }
    switch (m_tone) {
    case Tone::text: return theme.text;
    case Tone::secondary: return theme.secondaryText;
    case Tone::tertiary: return theme.tertiaryText;
    }
    return theme.text;
}

void DesignLabel::designThemeDidChange() {
    applyLook();
    DesignThemed<QLabel>::designThemeDidChange();
}

void DesignLabel::changeEvent(QEvent* event) {
    DesignThemed<QLabel>::changeEvent(event);
    // Limited to this one event because applyLook() sets the font and palette, and the change
    // events of those come back through this method.
    if (event->type() == QEvent::EnabledChange) {
        applyLook();
    }
}

void DesignLabel::applyLook() {
    const DesignTheme theme = currentDesignTheme();
    QFont font = m_fixedDensity ? theme.typography.font(m_role, *m_fixedDensity) : theme.font(m_role);
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking());
    setFont(font);
    // Starts from the current palette so that the other colour roles are kept.
    QPalette palette = this->palette();
    const QColor color = textColor();
    // The disabled group too: the label chooses its own disabled colour.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, color);
    }
    setPalette(palette);
}

} // namespace PeloxDesignSystem

#include "moc_DesignLabel.cpp"
