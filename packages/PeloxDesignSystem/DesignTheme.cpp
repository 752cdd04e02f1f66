#include "PeloxDesignSystem/DesignTheme.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QFontDatabase>

#include <cmath>

namespace PeloxDesignSystem {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

QFont DesignTypography::font(Role role, DesignDensity density) const {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (family == Family::generalSans) {
        font.setFamily(QStringLiteral("Inter"));
    }
    double size = bodySize;
    QFont::Weight weight = QFont::Normal;
    switch (role) {
    case Role::display: size = bodySize * 2.6; weight = QFont::Bold; break;
    case Role::title: size = bodySize * 1.7; weight = QFont::Bold; break;
    case Role::pageTitle: size = bodySize * 1.4; weight = QFont::Bold; break;
    case Role::sectionTitle: size = bodySize * 1.15; weight = QFont::DemiBold; break;
    case Role::headline: weight = QFont::DemiBold; break;
    case Role::body: break;
    case Role::caption: size = bodySize * 0.85; break;
    case Role::action: weight = QFont::DemiBold; break;
    }
    if (density == DesignDensity::compact) {
        size -= 1;
    }
    // Theme points are device-independent pixels at 96 dots per inch.
    font.setPointSizeF(std::max(size, 1.0) * 0.75);
    font.setWeight(weight);
    return font;
}

DesignTheme DesignTheme::fromKitTheme(const PeloxComponents::ResolvedTheme& theme) {
    DesignTheme design;
    design.text = theme.color(ColorRole::primaryText);
    design.tertiaryText = theme.color(ColorRole::tertiaryText);
    design.accent = theme.color(ColorRole::brandPrimary);
    design.secondary = theme.color(ColorRole::brandSecondary);
    design.danger = theme.color(ColorRole::error);
    design.onAccent = theme.color(ColorRole::onBrandPrimary);
    design.fill = theme.color(ColorRole::tertiaryBackground);
    design.cardBackground = theme.color(ColorRole::surfaceCard);
    design.separator = theme.color(ColorRole::separator);
    design.controlRadius = theme.corners().medium();
    design.cardRadius = theme.corners().large();
    design.typography.bodySize = theme.themeFont(FontRole::body).pointSize;
    return design;
}

DesignTheme designTheme(const QWidget* widget) {
    if (const auto* set = SharedInterfaces::findEnvironment<DesignThemeKey>(widget); set != nullptr && *set) {
        return **set;
    }
    return DesignTheme::fromKitTheme(PeloxComponents::resolvedTheme(widget));
}

double relativeLuminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

QColor readableColor(const QColor& preferred, const QColor& background) {
    const double a = relativeLuminance(preferred);
    const double b = relativeLuminance(background);
    const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    if (ratio >= 3) {
        return preferred;
    }
    return b > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace PeloxDesignSystem
