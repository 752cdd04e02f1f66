#include "CardGridKit/Views/CardGradientEnhancement.h"

#include "PeloxComponents/Theme/DefaultThemeGroups.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace CardGridViews {

namespace {

PeloxComponents::CardGradientPointer gradientTokens() {
    const auto* application = QCoreApplication::instance();
    if (application != nullptr && QThread::currentThread() == application->thread()) {
        if (const auto theme = PeloxComponents::ThemeManager::shared().currentTheme()) {
            if (const auto cards = theme->cards()) {
                if (auto gradient = cards->gradient()) {
                    return gradient;
                }
            }
        }
    }
    return PeloxComponents::defaultThemeCards()->gradient();
}

CardGradientEnhancement preset(double intensity, const PeloxComponents::ThemeCardGradient& tokens) {
    return {std::clamp(intensity, 0.0, 1.0), std::max(tokens.period(), 1.0), tokens.respectsReduceMotion()};
}

} // namespace

CardGradientEnhancement CardGradientEnhancement::subtle() {
    const auto tokens = gradientTokens();
    return preset(tokens->subtleIntensity(), *tokens);
}

CardGradientEnhancement CardGradientEnhancement::vivid() {
    const auto tokens = gradientTokens();
    return preset(tokens->vividIntensity(), *tokens);
}

} // namespace CardGridViews
