// The backdrop gallery: it holds the attractor, the picker with a row per
// catalogue theme, and the samples of each backdrop and effect, and draws
// them without a theme of its own (the kit's baseline).
#include "PeloxComponents/Showcase/BackdropGallery.h"

#include "PeloxComponents/Lorenz/LorenzAttractorPanel.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemePicker.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;

TEST(BackdropGallery, HoldsEveryBackdropAndEffectAndDraws) {
    QWidget host;
    QWidget* page = Showcase::makeBackdropGallery(&host);
    ASSERT_EQ(page->parent(), &host);
    EXPECT_NE(page->findChild<LorenzAttractorPanel*>(QStringLiteral("backdropLorenz")), nullptr);
    auto* picker = page->findChild<ThemePickerSection*>(QStringLiteral("backdropThemePicker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->rows().size(), ThemeLibrary::shared().entries().size());
    QStringList captions;
    for (const QLabel* label : page->findChildren<QLabel*>()) captions.append(label->text());
    for (const char* caption : {"Lorenz attractor", "Picture backdrop fallback", "Gradient: mesh", "Brand gradient: hero",
                                "Card style", "Loading shimmer", "Press effect", "Theme picker"}) {
        EXPECT_TRUE(captions.contains(QString::fromLatin1(caption))) << caption;
    }
    host.resize(1200, 900);
    const QImage image = host.grab().toImage();
    EXPECT_FALSE(image.isNull());
}

} // namespace
