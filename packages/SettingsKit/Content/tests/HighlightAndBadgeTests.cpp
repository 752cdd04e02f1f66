// The bold runs of highlighted titles, the badge's geometry and fill, and
// how a sidebar row's icon looks for each chrome and badge colour.
#include "SettingsKit/Content/FeatureIcon.h"
#include "SettingsKit/Content/HighlightedText.h"
#include "SettingsKit/Content/SidebarRowLabel.h"

#include <gtest/gtest.h>

namespace SettingsKit {
namespace {

TEST(HighlightedTextTest, MarksEveryCaseInsensitiveOccurrenceLeftToRight) {
    struct Row {
        const char* text;
        const char* query;
        QList<HighlightRange> ranges;
    };
    const std::vector<Row> rows = {
        {"Dark Mode", "mode", {{5, 4}}},
        {"Dark Mode", "MODE", {{5, 4}}},
        {"Dark Mode", "o", {{6, 1}}},
        {"Food", "o", {{1, 1}, {2, 1}}},
        {"aaaa", "aa", {{0, 2}, {2, 2}}},
        {"Dark Mode", "", {}},
        // The search's folding does not apply: a hyphen must stand in the text.
        {"Dark Mode", "dark-mode", {}},
        {"Dark Mode", "k M", {{3, 3}}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(highlightRanges(row.text, row.query), row.ranges) << row.text << " / " << row.query;
    }
}

TEST(HighlightedTextTest, MarkupEscapesTheTextAroundTheBoldRuns) {
    EXPECT_EQ(highlightedMarkup("Privacy & <Legal>", "legal"), "Privacy &amp; &lt;<b>Legal</b>&gt;");
    EXPECT_EQ(highlightedMarkup("Plain", ""), "Plain");
    HighlightedText label("Dark Mode", "mode");
    EXPECT_EQ(label.plainText(), "Dark Mode");
    EXPECT_TRUE(label.text().contains("<b>Mode</b>"));
}

TEST(FeatureIconTest, GeometryFollowsTheEdgeAndTheFillFallsBackToGray) {
    const auto geometry = featureIconGeometry(28);
    EXPECT_DOUBLE_EQ(geometry.cornerRadius, 7.0);
    EXPECT_DOUBLE_EQ(geometry.glyphSize, 16.8);
    FeatureIcon tinted(std::optional<QString>(QStringLiteral("gearshape")), QColor(Qt::red), Qt::white, 20);
    EXPECT_EQ(tinted.fill(), QColor(Qt::red));
    FeatureIcon plain(std::nullopt, std::nullopt, Qt::white, 20);
    EXPECT_TRUE(plain.fill().isValid());
    EXPECT_NE(plain.fill(), QColor(Qt::red));
    EXPECT_EQ(plain.size(), QSize(20, 20));
}

TEST(SidebarRowLabelTest, IconLookPerChromeAndBadgeColour) {
    const QColor brand(Qt::darkBlue);
    const QColor onBrand(Qt::yellow);
    const QColor page(Qt::magenta);
    using Kind = SidebarIconLook::Kind;
    struct Row {
        const char* name;
        std::optional<QString> icon;
        std::optional<QColor> baseColor;
        SidebarChrome chrome;
        SidebarBadgeColor badge;
        Kind kind;
        std::optional<QColor> tint;
        QColor glyph;
    };
    const QString gear = QStringLiteral("gearshape");
    const std::vector<Row> rows = {
        {"no icon", std::nullopt, page, SidebarChrome::pelox, SidebarBadgeColor::page, Kind::none, std::nullopt, {}},
        {"brand badge", gear, page, SidebarChrome::pelox, SidebarBadgeColor::brand, Kind::badge, brand, onBrand},
        {"page badge", gear, page, SidebarChrome::pelox, SidebarBadgeColor::page, Kind::badge, page, Qt::white},
        {"page badge without colour is gray", gear, std::nullopt, SidebarChrome::pelox, SidebarBadgeColor::page,
         Kind::badge, std::nullopt, Qt::white},
        {"native brand tint", gear, page, SidebarChrome::native, SidebarBadgeColor::brand, Kind::symbol, brand, {}},
        {"native untinted", gear, std::nullopt, SidebarChrome::native, SidebarBadgeColor::page, Kind::symbol,
         std::nullopt, {}},
    };
    for (const auto& row : rows) {
        const auto look = sidebarIconLook(row.icon, row.baseColor, row.chrome, row.badge, brand, onBrand);
        EXPECT_EQ(look.kind, row.kind) << row.name;
        EXPECT_EQ(look.tint, row.tint) << row.name;
        if (row.kind == Kind::badge) {
            EXPECT_EQ(look.glyph, row.glyph) << row.name;
        }
    }
}

} // namespace
} // namespace SettingsKit
