// A line of text of the screen patterns in a design-theme typography role and
// colour: the font is the theme's font for the role and the colour one field
// of the theme, both applied again whenever the theme in force may have
// changed (a theme set on an ancestor, a move into another subtree, a change
// of the kit theme). Text is shown as plain text, verbatim.
#pragma once

#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QLabel>

#include <functional>

namespace PeloxPatternKit {

class RoleLabel : public PeloxComponents::Themed<QLabel> {
    Q_OBJECT

public:
    using ColorOf = std::function<QColor(const PeloxDesignSystem::DesignTheme&)>;

    RoleLabel(const QString& text, PeloxDesignSystem::DesignTypographyRole role, ColorOf color,
              QWidget* parent = nullptr);

    // A label whose font is the platform's (the application font) rather than a role's.
    RoleLabel(const QString& text, ColorOf color, QWidget* parent = nullptr);

    void themeDidChange() override;

    static ColorOf text();
    static ColorOf secondaryText();
    static ColorOf tertiaryText();
    static ColorOf danger();

protected:
    bool event(QEvent* event) override;

private:
    void applyTheme();

    std::optional<PeloxDesignSystem::DesignTypographyRole> m_role;
    ColorOf m_color;
};

} // namespace PeloxPatternKit
