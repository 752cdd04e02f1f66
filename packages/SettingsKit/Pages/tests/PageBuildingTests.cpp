// The page parts under the application's style: a bordered destructive button
// writes its title in the theme's error colour, as a flat one does.
#include "SettingsKit/Pages/PageBuilding.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeStyle.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Pixels of the button close to `colour`.
int pixelsNear(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 40 && std::abs(pixel.green() - colour.green()) < 40 &&
                std::abs(pixel.blue() - colour.blue()) < 40) {
                ++count;
            }
        }
    }
    return count;
}

TEST(PageBuilding, ADestructiveButtonWritesItsTitleInTheErrorColourBorderedOrFlat) {
    auto style = std::make_unique<PeloxComponents::ThemeStyle>();
    for (const bool flat : {false, true}) {
        std::unique_ptr<QPushButton> button(SettingsKit::destructiveButton(QStringLiteral("Delete Everything"),
                                                                           QStringLiteral("delete")));
        button->setStyle(style.get());
        button->setFlat(flat);
        button->resize(220, 32);
        // The error colour, moved only as far as it takes to read at 4.5 to 1
        // on what lies under the title: the face, or the page when flat.
        const QColor under = button->palette().color(flat ? QPalette::Window : QPalette::Button);
        const QColor error = PeloxComponents::readableText(
            PeloxComponents::resolvedTheme(button.get()).color(PeloxComponents::ColorRole::error), under);
        EXPECT_GE(PeloxComponents::contrastRatio(error, under), 4.5);
        const QImage image = button->grab().toImage();
        EXPECT_GT(pixelsNear(image, error), 20) << (flat ? "flat" : "bordered");
    }
}

} // namespace
