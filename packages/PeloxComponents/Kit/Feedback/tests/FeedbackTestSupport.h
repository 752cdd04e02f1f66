// Test support of the containers and feedback views: the kit test theme with
// the four status colours told apart.
#pragma once

#include "PeloxComponents/Kit/tests/KitTestSupport.h"

namespace FeedbackTests {

using namespace PeloxComponents;

// The status colours differ from one another, so a view that takes the wrong role fails its
// comparison instead of matching by chance.
inline const QColor feedbackSuccess(20, 150, 60);
inline const QColor feedbackWarning(230, 140, 0);
inline const QColor feedbackError(200, 30, 30);
inline const QColor feedbackInfo(30, 90, 220);
inline const QColor feedbackOnBrand(250, 250, 250);
inline const QColor feedbackSecondaryText(90, 90, 100);

// Starts from a base definition and replaces the colours that the tests compare; a role not
// assigned here keeps its base value. The arguments let a test switch to a theme with another id
// or with glass while the colours stay equal.
inline ThemePointer feedbackTheme(const QString& id = QStringLiteral("feedback-test"), bool glass = false) {
    ThemeDefinition definition = PeloxComponentsTests::oneColorDefinition(id, QColor(240, 240, 240));
    ThemeColorValues& c = definition.colors;
    c.success = feedbackSuccess;
    c.warning = feedbackWarning;
    c.error = feedbackError;
    c.info = feedbackInfo;
    c.onBrandPrimary = feedbackOnBrand;
    c.brandPrimary = KitTests::kitBrand;
    c.brandSecondary = KitTests::kitBrandSecondary;
    c.primaryBackground = KitTests::kitPrimaryBackground;
    c.secondaryBackground = KitTests::kitSecondaryBackground;
    c.tertiaryBackground = KitTests::kitTertiaryBackground;
    c.primaryText = KitTests::kitPrimaryText;
    c.secondaryText = feedbackSecondaryText;
    c.tertiaryText = KitTests::kitTertiaryText;
    definition.usesGlassEffect = glass;
    return BasicTheme::make(definition);
}

} // namespace FeedbackTests
