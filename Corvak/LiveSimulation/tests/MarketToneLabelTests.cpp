/*
 * Checks how a tone label picks its colour, its accessible name and its icon. Labels are children
 * of a window whose theme is swapped, so a theme set on the parent has to reach them; the icon is
 * checked by rendering the label to an image and comparing pixels.
 */
#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/tests/TestThemes.h"

#include <QImage>

#include <gtest/gtest.h>

using Corvak::MarketToneLabel;
using LiveSimStudioKit::MarketTone;

TEST(MarketToneLabelTest, TonesFollowTheThemeButNeutralKeepsTheSecondaryColour) {
    const QColor moss(40, 150, 60);
    const QColor ember(200, 40, 30);
    QWidget window;
    auto* up = new MarketToneLabel(QStringLiteral("+1.2%"), MarketTone::bullish, &window);
    auto* flat = new MarketToneLabel(QString(), MarketTone::neutral, &window);
    // Resolved before a theme is set, so the later checks prove that neither theme moves it.
    const QColor secondary = PeloxComponents::SystemColors::secondaryLabel().resolved(flat->theme().colorScheme());

    PeloxComponents::setTheme(&window, PeloxComponentsTests::oneColorTheme(QStringLiteral("moss"), moss));
    EXPECT_EQ(up->toneColor(), moss);
    EXPECT_EQ(flat->toneColor(), secondary);
    PeloxComponents::setTheme(&window, PeloxComponentsTests::oneColorTheme(QStringLiteral("ember"), ember));
    EXPECT_EQ(up->toneColor(), ember);
    EXPECT_EQ(flat->toneColor(), secondary);

    EXPECT_EQ(up->accessibleName(), "+1.2%, up");
    // The tone's word is added even to an empty text, which leaves the leading comma.
    EXPECT_EQ(flat->accessibleName(), ", unchanged");
    up->setTone(MarketTone::caution);
    EXPECT_EQ(up->accessibleName(), "+1.2%, caution");
}

TEST(MarketToneLabelTest, DrawsTheTonesIconInTheTonesColour) {
    const QColor moss(40, 150, 60);
    QWidget window;
    PeloxComponents::setTheme(&window, PeloxComponentsTests::oneColorTheme(QStringLiteral("moss"), moss));
    // Without text, the icon is all the label has to draw in the tone's colour.
    auto* label = new MarketToneLabel(QString(), MarketTone::bullish, &window);
    label->resize(label->sizeHint());
    const auto iconPixels = [&] {
        // Without the window background, which this one-colour theme paints in the tone colour too.
        QImage image(label->size(), QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels, which could otherwise count as icon or make two
        // equal icons differ.
        image.fill(Qt::transparent);
        label->render(&image, {}, {}, QWidget::DrawChildren);
        const QImage icon = image.copy(0, 0, image.height(), image.height());
        int inColour = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                // rgb() ignores alpha, so half-transparent edge pixels can count too, while
                // untouched pixels read as black and don't.
                inColour += icon.pixelColor(x, y).rgb() == moss.rgb() ? 1 : 0;
            }
        }
        return std::pair{inColour, icon};
    };
    const auto [up, upImage] = iconPixels();
    label->setTone(MarketTone::bearish);
    const auto [down, downImage] = iconPixels();
    EXPECT_GT(up, 5);
    EXPECT_GT(down, 5);
    EXPECT_NE(upImage, downImage) << "each tone has its own icon";
}
