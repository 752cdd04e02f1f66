// The material view: translucent while its window is active, opaque while
// not, and a new material on the same widget.
#include "SettingsKit/Parts/EffectView.h"

#include <QPalette>

#include <gtest/gtest.h>

namespace {

using SettingsKit::EffectMaterial;

// Window is set to a light grey and Base to white, so the two roles can be told apart in the
// results.
TEST(EffectViewTest, FollowsTheWindowsActiveState) {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0xec, 0xec, 0xec));
    palette.setColor(QPalette::Base, Qt::white);
    for (const auto material : {EffectMaterial::menu, EffectMaterial::sidebar, EffectMaterial::windowBackground,
                                EffectMaterial::underPageBackground}) {
        // Activity may change only the opacity: the same material must give equal red, green and
        // blue in both states, with alpha below 1 while active and exactly 1 while inactive.
        const QColor active = SettingsKit::effectFill(material, true, palette);
        const QColor inactive = SettingsKit::effectFill(material, false, palette);
        EXPECT_LT(active.alphaF(), 1.0f) << static_cast<int>(material);
        EXPECT_FLOAT_EQ(inactive.alphaF(), 1.0f);
        EXPECT_EQ(active.rgb(), inactive.rgb());
    }
    // The menu fill comes out white, which matches Base and not the grey Window.
    EXPECT_EQ(SettingsKit::effectFill(EffectMaterial::menu, true, palette).rgb(), QColor(Qt::white).rgb());
}

TEST(EffectViewTest, ChangingTheMaterialKeepsTheWidget) {
    SettingsKit::EffectView view(EffectMaterial::menu);
    const QColor menu = view.currentFill();
    view.setMaterial(EffectMaterial::selection);
    EXPECT_EQ(view.material(), EffectMaterial::selection);
    EXPECT_NE(view.currentFill(), menu);
    // Pins the number behind the enumerator, so inserting or reordering materials ahead of menu
    // fails here.
    EXPECT_EQ(static_cast<int>(EffectMaterial::menu), 5);
}

} // namespace
