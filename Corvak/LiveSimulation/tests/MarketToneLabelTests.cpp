#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/tests/TestThemes.h"

#include <gtest/gtest.h>

using Corvak::MarketToneLabel;
using LiveSimStudioKit::MarketTone;

TEST(MarketToneLabelTest, TonesFollowTheThemeButNeutralKeepsTheSecondaryColour) {
    const QColor moss(40, 150, 60);
    const QColor ember(200, 40, 30);
    QWidget window;
    auto* up = new MarketToneLabel(QStringLiteral("+1.2%"), MarketTone::bullish, &window);
    auto* flat = new MarketToneLabel(QString(), MarketTone::neutral, &window);
    const QColor secondary = PeloxComponents::SystemColors::secondaryLabel().resolved(flat->theme().colorScheme());

    PeloxComponents::setTheme(&window, PeloxComponentsTests::oneColorTheme(QStringLiteral("moss"), moss));
    EXPECT_EQ(up->toneColor(), moss);
    EXPECT_EQ(flat->toneColor(), secondary);
    PeloxComponents::setTheme(&window, PeloxComponentsTests::oneColorTheme(QStringLiteral("ember"), ember));
    EXPECT_EQ(up->toneColor(), ember);
    EXPECT_EQ(flat->toneColor(), secondary);

    EXPECT_EQ(up->accessibleName(), "+1.2%, up");
    EXPECT_EQ(flat->accessibleName(), ", unchanged");
    up->setTone(MarketTone::caution);
    EXPECT_EQ(up->accessibleName(), "+1.2%, caution");
}
