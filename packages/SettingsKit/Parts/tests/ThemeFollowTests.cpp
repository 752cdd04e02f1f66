// The settings widgets follow the theme of their subtree: a form's page
// background and a text's colour change with it, and the profile picture's
// camera layer shows only while the pointer is over it.
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/Parts/SidebarProfileHeader.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/tests/TestThemes.h"
#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QApplication>
#include <QEnterEvent>

#include <gtest/gtest.h>

namespace {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

// Each theme has a single colour, so a test need not know which role a widget reads, and the two
// colours differ enough to reveal one left over from the previous theme.
class ThemeFollowTest : public ::testing::Test {
protected:
    Testing::TemporarySettings settings;
    PeloxComponents::ThemePointer sand = PeloxComponentsTests::oneColorTheme(QStringLiteral("sand"), QColor(230, 210, 160));
    PeloxComponents::ThemePointer sea = PeloxComponentsTests::oneColorTheme(QStringLiteral("sea"), QColor(20, 80, 160));
};

TEST_F(ThemeFollowTest, AFormRepaintsItsPageBackgroundWhenTheThemeChanges) {
    QWidget root;
    root.resize(300, 200);
    auto* form = new SettingsKit::SettingsForm(&root);
    form->resize(300, 200);
    PeloxComponents::setTheme(&root, sand);
    root.show();
    // Each call renders the form anew. The point (150, 150) lies inside the 300 by 200 form and
    // away from its edges.
    const auto pixel = [&] { return form->grab().toImage().pixelColor(150, 150); };
    EXPECT_EQ(pixel(), QColor(230, 210, 160));
    PeloxComponents::setTheme(&root, sea);
    // Polls because the new background may arrive only after setTheme() has returned and events
    // have run.
    EXPECT_TRUE(Testing::waitUntil([&] { return pixel() == QColor(20, 80, 160); }));
}

TEST_F(ThemeFollowTest, ATextTakesItsColourFromTheCurrentTheme) {
    QWidget root;
    // Created before a theme is set, so the first check already depends on the text following a
    // change.
    auto* text = new SettingsKit::SettingsText(QStringLiteral("Hello"), FontRole::body, ColorRole::brandPrimary, &root);
    PeloxComponents::setTheme(&root, sand);
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(230, 210, 160));
    PeloxComponents::setTheme(&root, sea);
    // Read with no wait in between: the palette must be up to date by the time setTheme() returns.
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(20, 80, 160));
}

TEST_F(ThemeFollowTest, TheCameraLayerShowsOnlyWhileThePointerIsOverThePicture) {
    SettingsKit::ProfilePicture picture(QStringLiteral("AL"));
    picture.show();
    EXPECT_EQ(picture.hoverLevel(), 0.0);
    // Sent by hand, so the result does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(&picture, &enter);
    EXPECT_TRUE(picture.isHovering());
    // The hovering flag flips at once, but the level may take time to reach its end value of
    // exactly 1.0, so only the level is waited for.
    EXPECT_TRUE(Testing::waitUntil([&] { return picture.hoverLevel() == 1.0; }));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&picture, &leave);
    EXPECT_FALSE(picture.isHovering());
    EXPECT_TRUE(Testing::waitUntil([&] { return picture.hoverLevel() == 0.0; }));
}

} // namespace
