// Brand colours read from the property list: fallbacks, dark variants, the
// warnings for present values that give no colour, and the environment.
#include "PeloxComponents/ComponentRegistry/BrandConfiguration.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include "platform/AppInfo/PropertyList.h"

#include <QJsonObject>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using PeloxComponents::BrandConfiguration;
using PeloxComponents::ThemeColor;
namespace SystemColors = PeloxComponents::SystemColors;

struct BrandLoad {
    BrandConfiguration brand;
    QStringList lines;
};

BrandLoad loadBrand(const QJsonObject& values) {
    BrandLoad load;
    const AppInfo::PropertyList list(values, {});
    load.brand = BrandConfiguration::fromInfoPlist(list, [&](const QString& line) { load.lines.append(line); });
    return load;
}

TEST(BrandConfiguration, WithoutKeysEveryColourFallsBackInSilence) {
    const BrandLoad load = loadBrand({});
    EXPECT_TRUE(load.lines.isEmpty());
    EXPECT_EQ(load.brand, BrandConfiguration::default_());
    EXPECT_EQ(load.brand.primary, ThemeColor(QColor::fromRgbF(0.18f, 0.24f, 0.38f)));
    EXPECT_EQ(load.brand.secondary, ThemeColor(QColor::fromRgbF(0.32f, 0.60f, 0.80f)));
    EXPECT_EQ(load.brand.accent, SystemColors::accent());
    EXPECT_EQ(load.brand.error, SystemColors::red());
    EXPECT_EQ(load.brand.success, SystemColors::green());
    EXPECT_EQ(load.brand.warning, SystemColors::orange());
    EXPECT_EQ(load.brand.primaryDark, std::nullopt);
    EXPECT_EQ(load.brand.secondaryDark, std::nullopt);
    EXPECT_EQ(load.brand.accentDark, std::nullopt);
}

TEST(BrandConfiguration, ReadsEachKeyIntoItsFieldAndKeepsDarkVariantsAsRead) {
    const BrandLoad load = loadBrand({{"BRAND_PRIMARY_COLOR_HEX", "#102030"},
                                      {"BRAND_SECONDARY_COLOR_HEX", "405060"},
                                      {"BRAND_ACCENT_COLOR_HEX", "#ABC"},
                                      {"LEGACY_ERROR_COLOR_HEX", "#FF000080"},
                                      {"LEGACY_SUCCESS_COLOR_HEX", "#00FF00"},
                                      {"LEGACY_WARNING_COLOR_HEX", "#FFA500"},
                                      {"BRAND_SECONDARY_COLOR_HEX_DARK", "#010203"}});
    EXPECT_TRUE(load.lines.isEmpty());
    EXPECT_EQ(load.brand.primary, ThemeColor(QColor(0x10, 0x20, 0x30)));
    EXPECT_EQ(load.brand.secondary, ThemeColor(QColor(0x40, 0x50, 0x60)));
    EXPECT_EQ(load.brand.accent, ThemeColor(QColor(0xAA, 0xBB, 0xCC)));
    EXPECT_EQ(load.brand.error, ThemeColor(QColor(255, 0, 0, 128)));
    EXPECT_EQ(load.brand.success, ThemeColor(QColor(0, 255, 0)));
    EXPECT_EQ(load.brand.warning, ThemeColor(QColor(255, 165, 0)));
    EXPECT_EQ(load.brand.primaryDark, std::nullopt) << "a missing dark key is not filled from its light colour";
    EXPECT_EQ(load.brand.secondaryDark, ThemeColor(QColor(1, 2, 3)));

    const BrandLoad darkOnly = loadBrand({{"BRAND_ACCENT_COLOR_HEX_DARK", "#FFFFFF"}});
    EXPECT_EQ(darkOnly.brand.accent, SystemColors::accent());
    EXPECT_EQ(darkOnly.brand.accentDark, ThemeColor(QColor(255, 255, 255)));
}

TEST(BrandConfiguration, APresentValueThatGivesNoColourFallsBackWithOneWarningNamingItsKey) {
    struct Case {
        QJsonValue value;
        QString expectedLine;
    };
    const Case cases[] = {
        {"$(BRAND_PRIMARY)",
         "⚠️ BrandConfiguration: BRAND_PRIMARY_COLOR_HEX not substituted by xcconfig. Value: $(BRAND_PRIMARY)"},
        {"$(BRAND_PRIMARY",
         "⚠️ BrandConfiguration: BRAND_PRIMARY_COLOR_HEX is not a hex colour; the built-in colour is used. Value: "
         "$(BRAND_PRIMARY"},
        {"", "⚠️ BrandConfiguration: BRAND_PRIMARY_COLOR_HEX is not a hex colour; the built-in colour is used. Value: "},
        {"#12345",
         "⚠️ BrandConfiguration: BRAND_PRIMARY_COLOR_HEX is not a hex colour; the built-in colour is used. Value: #12345"},
        {12, "⚠️ BrandConfiguration: BRAND_PRIMARY_COLOR_HEX is not a text value; the built-in colour is used."},
        {true, "⚠️ BrandConfiguration: BRAND_PRIMARY_COLOR_HEX is not a text value; the built-in colour is used."},
    };
    for (const auto& testCase : cases) {
        const BrandLoad load = loadBrand({{"BRAND_PRIMARY_COLOR_HEX", testCase.value}});
        EXPECT_EQ(load.brand.primary, BrandConfiguration::default_().primary);
        EXPECT_EQ(load.lines, QStringList{testCase.expectedLine});
    }
}

TEST(BrandConfiguration, WarningsComeInTableOrderAndAFaultyDarkKeyStaysEmpty) {
    const BrandLoad load = loadBrand({{"BRAND_ACCENT_COLOR_HEX_DARK", "$(ACCENT_DARK)"},
                                      {"LEGACY_WARNING_COLOR_HEX", "$(WARNING)"},
                                      {"BRAND_PRIMARY_COLOR_HEX", "$(PRIMARY)"}});
    ASSERT_EQ(load.lines.size(), 3);
    EXPECT_TRUE(load.lines[0].contains("BRAND_PRIMARY_COLOR_HEX not substituted"));
    EXPECT_TRUE(load.lines[1].contains("LEGACY_WARNING_COLOR_HEX not substituted"));
    EXPECT_TRUE(load.lines[2].contains("BRAND_ACCENT_COLOR_HEX_DARK not substituted"));
    EXPECT_EQ(load.brand.accentDark, std::nullopt);
    EXPECT_EQ(load.brand.warning, SystemColors::orange());
}

TEST(BrandConfiguration, ASubtreeReadsTheConfigurationSetOnItAndOthersTheLoadedOne) {
    QWidget outside;
    QWidget root;
    auto* child = new QWidget(&root);
    BrandConfiguration custom = BrandConfiguration::default_();
    custom.primary = ThemeColor(QColor(1, 2, 3));
    PeloxComponents::setBrandConfiguration(&root, custom);
    EXPECT_EQ(PeloxComponents::brandConfiguration(child), custom);
    EXPECT_EQ(PeloxComponents::brandConfiguration(&outside), BrandConfiguration::loaded());
}

} // namespace
