// The backdrop gallery: it holds the attractor, the picker with a row per
// catalogue theme, and the samples of each backdrop and effect, and draws
// them without a theme of its own (the kit's baseline).
#include "PeloxComponents/Showcase/BackdropGallery.h"

#include "PeloxComponents/Lorenz/LorenzAttractorPanel.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/Theme/ThemeStyles.h"
#include "PeloxComponents/Theme/ThemePicker.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;

// Finds the parts by object name and type at any depth, so the gallery may be rearranged freely as
// long as the names and captions stay.
TEST(BackdropGallery, HoldsEveryBackdropAndEffectAndDraws) {
    // The host lives on the stack and is the page's parent, so it deletes the page when the test
    // ends.
    QWidget host;
    QWidget* page = Showcase::makeBackdropGallery(&host);
    ASSERT_EQ(page->parent(), &host);
    EXPECT_NE(page->findChild<LorenzAttractorPanel*>(QStringLiteral("backdropLorenz")), nullptr);
    auto* picker = page->findChild<ThemePickerSection*>(QStringLiteral("backdropThemePicker"));
    ASSERT_NE(picker, nullptr);
    // The expected count is read from the shared library, so adding a theme to the catalogue needs
    // no change here.
    EXPECT_EQ(picker->rows().size(), ThemeLibrary::shared().entries().size());
    QStringList captions;
    // Gathers the text of every label below the page, the picker's included. The check that
    // follows asks whether a caption is among them, so further labels and another order do no
    // harm.
    for (const QLabel* label : page->findChildren<QLabel*>()) captions.append(label->text());
    for (const char* caption : {"Lorenz attractor", "Picture backdrop fallback", "Gradient: mesh", "Brand gradient: hero",
                                "Card style", "Loading shimmer", "Press effect", "Gradient background at 60% opacity",
                                "Glow", "Themed card and text styles", "Desktop appearance", "Theme picker"}) {
        EXPECT_TRUE(captions.contains(QString::fromLatin1(caption))) << caption;
    }
    host.resize(1200, 900);
    // Grabbing renders the host and its children without showing a window, which runs their
    // painting code. The pixels are not compared; the test asks just that an image comes out.
    const QImage image = host.grab().toImage();
    EXPECT_FALSE(image.isNull());
}

// The themed card's lines take their styles' colours, and the desktop
// appearance sample says which appearance the desktop shows once shown.
TEST(BackdropGallery, TheThemeConveniencesColourTheirSamples) {
    QWidget host;
    QWidget* page = Showcase::makeBackdropGallery(&host);
    auto* card = page->findChild<QWidget*>(QStringLiteral("backdropThemedCard"));
    ASSERT_NE(card, nullptr);
    // One row per line of the themed card: the exact text to look for, the style it should carry
    // and whether it is bold.
    const struct {
        const char* text;
        ThemeTextStyle style;
        bool bold;
    } lines[] = {{"Primary text", ThemeTextStyle::primary, true},
                 {"Secondary text", ThemeTextStyle::secondary, false},
                 {"Error", ThemeTextStyle::error, false}};
    for (const auto& line : lines) {
        // Names the line in a failure message, as the same checks run for three texts.
        SCOPED_TRACE(line.text);
        QLabel* found = nullptr;
        // The search does not stop at a match, so if two labels shared a text the last one would
        // be checked.
        for (QLabel* label : card->findChildren<QLabel*>()) {
            if (label->text() == QLatin1String(line.text)) found = label;
        }
        ASSERT_NE(found, nullptr);
        // The expected colour is resolved at the label itself, so the check holds whichever theme
        // is in force there. The last branch stands for error: a row with a fourth style would
        // need a branch of its own.
        EXPECT_EQ(found->palette().color(QPalette::WindowText), resolvedTheme(found).color(line.style == ThemeTextStyle::primary
                                                                                       ? ColorRole::primaryText
                                                                                   : line.style == ThemeTextStyle::secondary
                                                                                       ? ColorRole::secondaryText
                                                                                       : ColorRole::error));
        EXPECT_EQ(found->font().bold(), line.bold);
    }
    auto* appearance = page->findChild<QLabel*>(QStringLiteral("backdropDesktopAppearance"));
    ASSERT_NE(appearance, nullptr);
    // Has to be read before the host is shown, since showing it is what fills in the text.
    EXPECT_TRUE(appearance->text().isEmpty());
    host.show();
    // Asks the manager that serves this label, so the expected sentence follows the machine the
    // test runs on. Any scheme other than dark expects the light sentence.
    const ColorScheme desktop = themeManager(appearance).systemColorScheme().current();
    EXPECT_EQ(appearance->text(), desktop == ColorScheme::dark ? QStringLiteral("The desktop shows its dark appearance")
                                                               : QStringLiteral("The desktop shows its light appearance"));
}

} // namespace
