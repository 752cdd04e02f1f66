// Test support of the control wrappers: a theme whose colour roles, text
// styles and state values are all told apart, and a window that carries it.
#pragma once

#include "PeloxComponents/tests/TestThemes.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QVBoxLayout>
#include <QWidget>

namespace ControlTests {

using namespace PeloxComponents;

inline const QColor controlBrand(110, 10, 20);
inline const QColor controlBrandSecondary(10, 70, 25);
inline const QColor controlButtonFill(10, 20, 200);
inline const QColor controlOnButton(250, 250, 240);
inline const QColor controlButtonSecondary(230, 230, 235);
inline const QColor controlPrimaryBackground(255, 255, 255);
inline const QColor controlSecondaryBackground(235, 235, 240);
inline const QColor controlTertiaryBackground(200, 200, 210);
inline const QColor controlPrimaryText(20, 20, 20);
inline const QColor controlSecondaryText(60, 60, 70);
inline const QColor controlTertiaryText(70, 70, 78);
inline const QColor controlError(120, 25, 0);
inline const QColor controlInputBorder(180, 180, 190);
inline const QColor controlInputBackground(250, 250, 252);
inline const QColor controlSeparator(210, 210, 215);
inline const QColor controlFocusRing(0, 120, 255);

// Distinct colours (the greys read at 5 : 1 and the colours at 6 : 1 on every
// background, as a theme's must, so the theme draws them as given), text styles of distinct sizes (caption2 9, caption 10,
// footnote 11, subheadline 12, body 14, headline 17 ...), corners 4/8/12,
// spacing XS 4, small 8, medium 12, and state values no default has.
inline ThemePointer controlTheme(const QString& id = QStringLiteral("control-test"), int bodySize = 14) {
    ThemeDefinition definition = PeloxComponentsTests::oneColorDefinition(id, QColor(240, 240, 240));
    ThemeColorValues& c = definition.colors;
    c.brandPrimary = controlBrand;
    c.brandSecondary = controlBrandSecondary;
    c.buttonPrimary = controlButtonFill;
    c.onButtonPrimary = controlOnButton;
    c.buttonSecondary = controlButtonSecondary;
    c.primaryBackground = controlPrimaryBackground;
    c.secondaryBackground = controlSecondaryBackground;
    c.tertiaryBackground = controlTertiaryBackground;
    c.primaryText = controlPrimaryText;
    c.secondaryText = controlSecondaryText;
    c.tertiaryText = controlTertiaryText;
    c.error = controlError;
    c.inputBorder = controlInputBorder;
    c.inputBackground = controlInputBackground;
    c.separator = controlSeparator;
    ThemeTypographyValues& t = definition.typography;
    t.caption2 = ThemeFont::system(9);
    t.caption = ThemeFont::system(10);
    t.footnote = ThemeFont::system(11);
    t.subheadline = ThemeFont::system(12);
    t.callout = ThemeFont::system(13);
    t.body = ThemeFont::system(bodySize);
    t.headline = ThemeFont::system(17);
    t.title3 = ThemeFont::system(19);
    t.title2 = ThemeFont::system(21);
    ThemeStatesValues states;
    states.hoverOpacity = 0.05;
    states.pressedOpacity = 0.2;
    states.disabledOpacity = 0.4;
    states.tapScale = 0.9;
    states.focusRingColor = controlFocusRing;
    states.focusRingWidth = 3;
    definition.states = std::make_shared<const ValueThemeStates>(states);
    return BasicTheme::make(definition);
}

inline ResolvedTheme resolvedControlTheme() { return ResolvedTheme(controlTheme(), ColorScheme::light); }

// A window in the control theme with a vertical layout for the control.
struct ControlWindow {
    QWidget window;
    QVBoxLayout* layout;

    explicit ControlWindow(ThemePointer theme = controlTheme()) : layout(new QVBoxLayout(&window)) {
        setTheme(&window, std::move(theme));
        window.resize(480, 320);
    }
    template <typename Widget>
    Widget* add(Widget* widget) {
        layout->addWidget(widget);
        return widget;
    }
    void show() {
        window.show();
        window.activateWindow();
    }
};

} // namespace ControlTests
