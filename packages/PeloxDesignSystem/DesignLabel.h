// A line (or lines) of text in a design-theme role: the theme's font for the
// role, the role's letter tracking and one of the theme's text colours, handed
// to a plain QLabel again whenever the theme changes. Callers' texts are shown
// as plain text. Word wrap is on, so a long text wraps and takes the height
// it needs instead of being cut.
//
// With a fixed density the font is the theme typography's own at that
// density, ignoring the theme's font provider and density (the design kit's
// labels keep their sizes inside compact themes).
//
//     auto* title = new DesignLabel(tr("Balances"), DesignTypographyRole::headline);
//     auto* note = new DesignLabel(text, DesignTypographyRole::caption, DesignLabel::Tone::tertiary);
#pragma once

#include "PeloxDesignSystem/DesignThemed.h"

#include <QLabel>

#include <optional>

namespace PeloxDesignSystem {

class DesignLabel : public DesignThemed<QLabel> {
    Q_OBJECT

public:
    enum class Tone { text, secondary, tertiary };

    DesignLabel(const QString& text, DesignTypographyRole role, Tone tone = Tone::text, QWidget* parent = nullptr);

    DesignTypographyRole role() const { return m_role; }
    void setRole(DesignTypographyRole role, std::optional<double> tracking = std::nullopt);
    void setTone(Tone tone);
    // Dims the text to the tertiary colour while the label is disabled.
    void setDimsWhenDisabled(bool dims);
    void setFixedDensity(std::optional<DesignDensity> density);
    double tracking() const;
    // The colour the text is drawn in now.
    QColor textColor() const;

    void designThemeDidChange() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyLook();

    DesignTypographyRole m_role;
    Tone m_tone;
    std::optional<double> m_tracking;
    std::optional<DesignDensity> m_fixedDensity;
    bool m_dimsWhenDisabled = false;
};

} // namespace PeloxDesignSystem
