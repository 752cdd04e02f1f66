// The bridge from the user's kit theme to the design theme of the
// application's dashboards and workspaces.
//
// designThemeFromKit() is the conversion: the design kit's theme with the kit
// theme's colours, the card edge of the theme manager's current theme, the
// density, depth and border given, the kit theme's animations as the motion
// and its fonts through a font provider.
//
// applyWidgetTheme() installs it on a root widget and keeps it current: it
// derives the design theme once now and again once per change of the theme
// manager or of the widget preferences (never per paint), and sets the card
// gradient wash as the backdrop of every widget surface inside.
#pragma once

#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace PeloxComponents {
class ResolvedTheme;
}

namespace PeloxWidgetTheme {

// `kit` resolved without the manager's appearance adjustments.
PeloxDesignSystem::DesignTheme designThemeFromKit(const PeloxComponents::ResolvedTheme& kit,
                                                  PeloxDesignSystem::DesignDensity density,
                                                  PeloxDesignSystem::WidgetDepth depth,
                                                  PeloxDesignSystem::WidgetBorder border);

// The font the widget theme's provider gives a role: the kit theme's font of
// the role's counterpart for the density.
QFont widgetThemeFont(const PeloxComponents::ResolvedTheme& kit, PeloxDesignSystem::DesignTypographyRole role,
                      PeloxDesignSystem::DesignDensity density);

class WidgetTheme final : public QObject {
    Q_OBJECT

public:
    // How many times any widget theme derived its design theme (for tests
    // and benchmarks that check it happens once per change).
    static int derivations();

    WidgetTheme(QWidget* root, PeloxDesignSystem::DesignDensity density,
                std::optional<PeloxComponents::ThemePointer> override);

    // Derives and installs the design theme again.
    void refresh();

private:
    QPointer<QWidget> m_root;
    PeloxDesignSystem::DesignDensity m_density;
    std::optional<PeloxComponents::ThemePointer> m_override;
};

// Every dashboard calls this on its root with compact density and no override.
WidgetTheme* applyWidgetTheme(QWidget* root,
                              PeloxDesignSystem::DesignDensity density = PeloxDesignSystem::DesignDensity::compact,
                              std::optional<PeloxComponents::ThemePointer> override = std::nullopt);

} // namespace PeloxWidgetTheme
