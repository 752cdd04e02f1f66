// The settings Corvak's pages are drawn from: the Updates page's feed
// address with the updater's rules, and the Widgets page's two pickers over
// the widget-surface preferences.
#include "Corvak/Theme/WidgetSurfaceSettings.h"
#include "Corvak/Updates/FeedUpdater.h"
#include "Corvak/Updates/UpdateFeedSettingsPane.h"

#include "PeloxWidgetTheme/WidgetAppearancePreference.h"
#include "SettingsKit/Parts/ModuleSettingsPage.h"

#include <gtest/gtest.h>

namespace Corvak {
namespace {

using SettingsKit::ModuleSettingsControl;

TEST(ModuleSettingsDescriptions, TheUpdateFeedSaysWhatTheUpdaterWouldRefuse) {
    const auto sections = updateSettingsSections();
    ASSERT_EQ(sections.size(), 1);
    ASSERT_EQ(sections[0].items.size(), 1);
    const auto& feed = sections[0].items[0];
    // The key is taken from the updater's own constant, so the page edits the same setting that
    // the updater names.
    EXPECT_EQ(feed.key, QString::fromLatin1(FeedUpdater::feedSettingKey));
    EXPECT_EQ(SettingsKit::moduleSettingsControl(feed.type), ModuleSettingsControl::lineEdit);
    struct Case {
        QString text;
        bool accepted;
    };
    const std::vector<Case> cases{
        {"", true}, // the bundled feed
        {"https://updates.example.com/corvak/update.json", true},
        {"http://127.0.0.1:8080/update.json", true},
        {"http://localhost/update.json", true},
        {"http://updates.example.com/update.json", false},
        {"update.json", false},
        {"ftp://updates.example.com/update.json", false},
        {"https://", false},
    };
    for (const auto& c : cases) {
        // Only the presence of a message is compared, not its wording. The text is streamed so
        // that a failure names its case.
        EXPECT_EQ(SettingsKit::validationMessages(feed, c.text).isEmpty(), c.accepted) << c.text.toStdString();
    }
}

TEST(ModuleSettingsDescriptions, TheWidgetSurfacesOfferEveryDepthAndBorderWithTheirDefaults) {
    using PeloxWidgetTheme::WidgetAppearancePreference;
    const auto sections = widgetSurfaceSettingsSections();
    ASSERT_EQ(sections.size(), 1);
    // The two items are read by position below, depth first and border second, so a wrong count
    // has to end the test before the indexing.
    ASSERT_EQ(sections[0].items.size(), 2);
    const auto& depth = sections[0].items[0];
    const auto& border = sections[0].items[1];
    EXPECT_EQ(depth.key, WidgetAppearancePreference::depthKey());
    EXPECT_EQ(border.key, WidgetAppearancePreference::borderKey());
    EXPECT_EQ(SettingsKit::moduleSettingsControl(depth.type), ModuleSettingsControl::segmentedButtons);
    EXPECT_EQ(SettingsKit::moduleSettingsControl(border.type), ModuleSettingsControl::dropDown);
    EXPECT_EQ(depth.type.defaultStringValue(), "raised");
    EXPECT_EQ(border.type.defaultStringValue(), "hairline");
    // The lambda is generic because the segmented picker and the drop-down are separate payload
    // types. It keeps the options in their order, so the comparisons below also fix the order in
    // which they are offered.
    const auto values = [](const auto& options) {
        QStringList list;
        for (const auto& option : options) {
            list.append(option.value);
        }
        return list;
    };
    using Type = SharedInterfaces::ModuleSettingsItemType;
    // std::get throws when the payload is of another kind, so the type named here has to agree
    // with the control checked above.
    EXPECT_EQ(values(std::get<Type::SegmentedPicker>(depth.type.payload()).options),
              (QStringList{"flat", "soft", "raised", "floating"}));
    EXPECT_EQ(values(std::get<Type::Picker>(border.type.payload()).options),
              (QStringList{"none", "hairline", "strong", "accent"}));
    // A stored value the preference does not know shows the default.
    EXPECT_EQ(SettingsKit::shownValue(depth.type, QStringLiteral("deep")), "raised");
}

} // namespace
} // namespace Corvak
