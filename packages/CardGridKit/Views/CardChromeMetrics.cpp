#include "CardGridKit/Views/CardChromeMetrics.h"

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Theme/DefaultThemeGroups.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace CardGridViews::CardChromeMetrics {

using PeloxComponents::ThemeManager;

namespace {

bool onUiThread() {
    const auto* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

PeloxComponents::ColorScheme scheme() {
    return onUiThread() ? ThemeManager::shared().effectiveColorScheme() : PeloxComponents::ColorScheme::light;
}

} // namespace

PeloxComponents::CardsPointer cards() {
    if (onUiThread()) {
        if (const auto theme = ThemeManager::shared().currentTheme()) {
            if (auto tokens = theme->cards()) {
                return tokens;
            }
        }
    }
    return PeloxComponents::defaultThemeCards();
}

double contentPadding() { return cards()->contentPadding(); }
double contentPaddingRoomy() { return cards()->contentPaddingRoomy(); }
double contentPaddingDense() { return cards()->contentPaddingDense(); }
double stack() { return cards()->stack(); }
double stackTight() { return cards()->stackTight(); }
double gutter() { return cards()->gutter(); }
double gridPadding() { return cards()->gridPadding(); }
double cornerRadius() { return cards()->cornerRadius(); }
double edgeWidth() { return cards()->edgeWidth(); }
double edgeWidthHover() { return cards()->edgeWidthHover(); }
QColor edgeColor() { return cards()->edgeColor().resolved(scheme()); }
QColor keyShadowColor() { return cards()->keyShadow().color.resolved(scheme()); }
double keyShadowRadius() { return cards()->keyShadow().radius; }
double keyShadowY() { return cards()->keyShadow().offset.y(); }
QColor ambientShadowColor() { return cards()->ambientShadow().color.resolved(scheme()); }
double ambientShadowRadius() { return cards()->ambientShadow().radius; }
double ambientShadowY() { return cards()->ambientShadow().offset.y(); }

double innerCornerRadius(std::optional<double> outer, double inset) {
    const double radius = outer.value_or(cornerRadius()) - inset;
    return std::isnan(radius) || radius < 0 ? 0 : radius;
}

QPainterPath outline(const QRectF& rect) {
    QPainterPath path;
    const double radius = std::min({cornerRadius(), rect.width() / 2, rect.height() / 2});
    path.addRoundedRect(rect, std::max(radius, 0.0), std::max(radius, 0.0));
    return path;
}

double elevationMargin(const PeloxComponents::ResolvedTheme& theme) {
    const auto reach = [](const PeloxComponents::ThemeShadow& shadow) {
        return shadow.radius + std::max(std::abs(shadow.offset.x()), std::abs(shadow.offset.y()));
    };
    const auto& tokens = theme.cards();
    return std::ceil(std::max(reach(tokens.keyShadow()), reach(tokens.ambientShadow())));
}

void paintElevation(QPainter& painter, const QPainterPath& outline, const PeloxComponents::ResolvedTheme& theme) {
    const auto& tokens = theme.cards();
    PeloxComponents::paintShadow(painter, outline, tokens.ambientShadow(), theme.colorScheme());
    PeloxComponents::paintShadow(painter, outline, tokens.keyShadow(), theme.colorScheme());
}

} // namespace CardGridViews::CardChromeMetrics
