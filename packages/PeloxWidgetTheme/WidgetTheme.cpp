/*
 * Converts a resolved kit theme into a design theme and keeps it installed on a root widget. A
 * WidgetTheme listens to the theme manager and to the appearance preferences, and either signal
 * leads to refresh(). That resolves the kit theme, reads the stored depth and border, runs the
 * conversion and installs the result. The wash backdrop takes a separate path: a factory is placed
 * in the root's environment once, and the backdrops it makes look up the theme each time they
 * paint.
 */
#include "PeloxWidgetTheme/WidgetTheme.h"

#include "PeloxWidgetTheme/WidgetAppearancePreference.h"

#include "CardGridKit/Views/CardChromeMetrics.h"
#include "CardGridKit/Views/CardGradientWash.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxDesignSystem/WidgetSurface.h"

#include <QPointer>
#include <QWidget>

namespace PeloxWidgetTheme {

using PeloxComponents::FontRole;
using PeloxDesignSystem::DesignDensity;
using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

namespace {

// Counts conversions, including direct calls of designThemeFromKit() that involve no WidgetTheme.
// It is a plain int without a lock, so conversions belong on one thread.
int derivationCount = 0;

// The card gradient wash behind a widget surface's content.
class WashBackdrop final : public PeloxDesignSystem::WidgetBackdropPainter {
public:
    explicit WashBackdrop(QWidget* host) : m_host(host), m_wash(new CardGridViews::CardGradientWash(host)) {}
    // If the wash was already destroyed, the QPointer is null and the delete does nothing.
    ~WashBackdrop() override { delete m_wash; }
    void paint(QPainter& painter, const QRectF& rect) override {
        // The theme is resolved on each paint, so the wash follows a theme change without a new
        // backdrop. Nothing is painted once the host or the wash is gone.
        if (m_host && m_wash) {
            m_wash->paint(painter, rect, PeloxComponents::resolvedTheme(m_host));
        }
    }
    QString appearance(const QSizeF& size) const override {
        if (!m_host || !m_wash) {
            return QStringLiteral("none");
        }
        return m_wash->appearance(size, PeloxComponents::resolvedTheme(m_host));
    }

private:
    QPointer<QWidget> m_host;
    QPointer<CardGridViews::CardGradientWash> m_wash;
};

QFont weighted(QFont font, QFont::Weight weight) {
    font.setWeight(weight);
    return font;
}

} // namespace

QFont widgetThemeFont(const PeloxComponents::ResolvedTheme& kit, DesignTypographyRole role, DesignDensity density) {
    // Compact density picks a smaller counterpart for display, title and headline only; title, for
    // example, goes from title2 to title3. The other roles use the same font at either density.
    const bool compact = density == DesignDensity::compact;
    switch (role) {
    case DesignTypographyRole::display: return kit.font(compact ? FontRole::statDisplayMedium : FontRole::statDisplayLarge);
    case DesignTypographyRole::title: return kit.font(compact ? FontRole::title3 : FontRole::title2);
    case DesignTypographyRole::headline: return kit.font(compact ? FontRole::headline : FontRole::title3);
    case DesignTypographyRole::body: return kit.font(FontRole::body);
    case DesignTypographyRole::caption: return kit.font(FontRole::caption);
    case DesignTypographyRole::action: return kit.font(FontRole::bodyEmphasized);
    case DesignTypographyRole::pageTitle: return weighted(kit.font(FontRole::largeTitle), QFont::DemiBold);
    case DesignTypographyRole::sectionTitle: return weighted(kit.font(FontRole::title2), QFont::DemiBold);
    }
    // Reached only by a value outside the enumerators. With no default case in the switch,
    // compilers can warn when a new role is left out.
    return kit.font(FontRole::body);
}

DesignTheme designThemeFromKit(const PeloxComponents::ResolvedTheme& kit, DesignDensity density,
                               PeloxDesignSystem::WidgetDepth depth, PeloxDesignSystem::WidgetBorder border) {
    using PeloxComponents::ColorRole;
    ++derivationCount;
    // Starts from a complete theme for the kit's colour scheme, so a field not assigned below,
    // such as the widget radius at a density other than compact, keeps that theme's value.
    DesignTheme theme = DesignTheme::ovalyn(kit.colorScheme());
    const auto color = [&kit](ColorRole role) { return kit.color(role); };
    theme.accent = color(ColorRole::brandAccent);
    theme.avatarBackground = theme.accent;
    theme.accentSoft = PeloxDesignSystem::withOpacity(theme.accent, 0.55);
    theme.secondary = color(ColorRole::brandSecondary);
    theme.onAccent = color(ColorRole::onBrandAccent);
    theme.avatarForeground = theme.onAccent;
    theme.danger = color(ColorRole::error);
    theme.success = color(ColorRole::success);
    theme.warning = color(ColorRole::warning);
    theme.progressTint = color(ColorRole::info);
    theme.inputTint = color(ColorRole::brandPrimary);
    theme.canvas = color(ColorRole::primaryBackground);
    theme.surface = color(ColorRole::secondaryBackground);
    theme.artworkSurface = color(ColorRole::tertiaryBackground);
    theme.text = color(ColorRole::primaryText);
    theme.secondaryText = color(ColorRole::secondaryText);
    theme.tertiaryText = color(ColorRole::tertiaryText);
    theme.separator = color(ColorRole::separator);
    theme.cardBackground = color(ColorRole::surfaceCard);
    // The secondary button fill, made to stand apart from the widget surface
    // it lies on: a light theme's translucent grey is nearly white on a white
    // card, which hid the ring gauge's track.
    theme.fill = PeloxDesignSystem::distinguishableFill(color(ColorRole::buttonSecondary), theme.cardBackground,
                                                        theme.text);
    theme.widgetBackground = theme.cardBackground;
    theme.widgetHeroBackground = color(ColorRole::surfaceShade);
    // The edge follows the manager's current theme even for an override.
    theme.widgetEdge = CardGridViews::CardChromeMetrics::edgeColor();
    theme.widgetEdgeWidth = CardGridViews::CardChromeMetrics::edgeWidth();
    theme.chartPalette = PeloxDesignSystem::DesignChartPalette::derived(theme.accent, theme.secondary, theme.success);
    // Only the categorical colours are replaced, and only if the kit brings its own; the rest of
    // the palette stays derived from accent, secondary and success, which must be set by then.
    if (!kit.chartPalette().isEmpty()) {
        theme.chartPalette.categorical = kit.chartPalette();
    }
    theme.density = density;
    if (density == DesignDensity::compact) {
        theme.widgetRadius = kit.cards().cornerRadius();
    }
    theme.widgetDepth = depth;
    theme.widgetBorder = border;
    theme.motion.value = kit.animations().spring();
    theme.motion.content = kit.animations().medium();
    theme.motion.feedback = kit.animations().springSnappy();
    // The provider holds the resolved kit theme, so fonts stay valid after
    // the manager moves on; the next change derives a new theme anyway.
    auto holder = std::make_shared<PeloxComponents::ResolvedTheme>(kit);
    // Copies of the design theme share this one holder, which is freed with the last of them. The
    // density is captured by value, so a provider keeps the density it was made with.
    theme.fontProvider = [holder, density](DesignTypographyRole role) { return widgetThemeFont(*holder, role, density); };
    return theme;
}

int WidgetTheme::derivations() {
    return derivationCount;
}

WidgetTheme::WidgetTheme(QWidget* root, DesignDensity density, std::optional<PeloxComponents::ThemePointer> override)
    : QObject(root), m_root(root), m_density(density), m_override(std::move(override)) {
    // The root is this object's QObject parent and so deletes it, and Qt drops both connections at
    // that point.
    connect(&PeloxComponents::themeManager(root), &PeloxComponents::ThemeManager::changed, this, &WidgetTheme::refresh);
    connect(&WidgetAppearancePreference::notifier(), &WidgetAppearancePreference::changed, this, &WidgetTheme::refresh);
    // The environment holds a factory, not a backdrop: each call makes a separate WashBackdrop for
    // the host it is given.
    SharedInterfaces::setEnvironment<PeloxDesignSystem::WidgetBackdropKey>(
        root, PeloxDesignSystem::WidgetBackdrop{[](QWidget* host) { return std::make_unique<WashBackdrop>(host); }});
    refresh();
}

void WidgetTheme::refresh() {
    // The QPointer turns null when the root is destroyed, so a late change signal ends here.
    if (!m_root) {
        return;
    }
    auto& manager = PeloxComponents::themeManager(m_root);
    // An override replaces the manager's current theme as the source, but manager changes still
    // cause a refresh, because the card edge follows the manager.
    const PeloxComponents::ThemePointer kit = m_override.value_or(manager.currentTheme());
    // Resolved without the manager's font scale and contrast boost.
    const PeloxComponents::ResolvedTheme& resolved = manager.resolve(kit, false);
    // Depth and border are read from the settings on each refresh, which is how a stored
    // preference takes effect.
    PeloxDesignSystem::installDesignTheme(m_root, designThemeFromKit(resolved, m_density,
                                                                     WidgetAppearancePreference::storedDepth(),
                                                                     WidgetAppearancePreference::storedBorder()));
}

WidgetTheme* applyWidgetTheme(QWidget* root, DesignDensity density, std::optional<PeloxComponents::ThemePointer> override) {
    // The root owns the result, so the caller need not keep the pointer. Each call adds another
    // WidgetTheme with its own connections, so call it once per root.
    return new WidgetTheme(root, density, std::move(override));
}

} // namespace PeloxWidgetTheme

#include "moc_WidgetTheme.cpp"
