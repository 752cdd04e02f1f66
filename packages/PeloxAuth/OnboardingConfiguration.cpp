/*
 * Builds the three-page onboarding from the caller's texts and image names, adding the page ids
 * and zoom framing fixed here.
 */
#include "PeloxAuth/OnboardingConfiguration.h"

namespace PeloxAuth {

OnboardingConfiguration OnboardingConfiguration::threePage(
    QString firstTitle, QString firstSubtitle, QString firstMacImageName, QString firstIosImageName,
    QString firstIosIconName, QString secondTitle, QString secondSubtitle, QString secondMacImageName,
    QString secondIosImageName, QString secondIosIconName, QString thirdTitle, QString thirdSubtitle,
    QString thirdMacImageName, QString thirdIosImageName, QString thirdIosIconName, QString finalButtonText) {
    OnboardingConfiguration configuration;
    // Each row fills OnboardingPage by position and must follow the order of its members. The last
    // two values are zoomScale and zoomAnchor: the second page gets 1.8 and an anchor at x 1.0, y
    // -0.1.
    configuration.pages = {
        {0, firstTitle, firstSubtitle, firstMacImageName, firstIosImageName, firstIosIconName, 1.0, QPointF(0.5, 0.5)},
        {1, secondTitle, secondSubtitle, secondMacImageName, secondIosImageName, secondIosIconName, 1.8, QPointF(1.0, -0.1)},
        {2, thirdTitle, thirdSubtitle, thirdMacImageName, thirdIosImageName, thirdIosIconName, 1.6, QPointF(0.5, 1.1)},
    };
    configuration.finalButtonText = std::move(finalButtonText);
    return configuration;
}

} // namespace PeloxAuth
