// The sample container's groups and the sample sync page's two choices.
#include "ContentFixture.h"

#include "SettingsKit/Content/SampleSettingsContainer.h"
#include "SettingsKit/Content/SettingsPageEntry.h"

#include "SettingsKit/Parts/SettingsRows.h"

#include <QAbstractButton>
#include <QComboBox>

namespace SettingsKit::Testing {
namespace {

QStringList groups(const SettingsFeatureFlags& flags) {
    QStringList found;
    for (const auto& node : SampleSettingsContainer(flags).settingsBody()->makeNodes(SettingsContext::defaults())) {
        found.append(node.title());
    }
    return found;
}

TEST_F(ContentTest, TheSampleListsAdminThemesOnlyWithAppearanceOn) {
    for (SettingsPageName page : allPageNames()) {
        givePageView(page);
    }
    SettingsFeatureFlags flags;
    flags.appearance = false;
    EXPECT_FALSE(groups(flags).contains("Admin"));
    flags.appearance = true;
    EXPECT_TRUE(groups(flags).contains("Admin"));
    const auto nodes = SampleSettingsContainer(flags).settingsBody()->makeNodes(SettingsContext::defaults());
    QStringList pages = titles(settingsPages(nodes));
    EXPECT_TRUE(pages.contains("Themes"));
    EXPECT_TRUE(pages.contains("Sync"));
    // The sync page is found by its tags.
    EXPECT_FALSE(settingsSearchResults(nodes, "backup", DefaultSettingsSearch()).empty());
}

TEST_F(ContentTest, TheSyncPageKeepsItsChoicesOnlyWhileItLives) {
    {
        SampleSyncPage page;
        EXPECT_TRUE(page.cloudSync());
        EXPECT_EQ(page.backupInterval(), 7);
        EXPECT_EQ(page.intervalPicker()->currentText(), "Week");
        page.intervalPicker()->setCurrentIndex(page.intervalPicker()->findText("Month"));
        EXPECT_EQ(page.backupInterval(), 30);
        page.syncSwitch()->setOn(false);
        EXPECT_FALSE(page.cloudSync());
    }
    SampleSyncPage reopened;
    EXPECT_EQ(reopened.backupInterval(), 7);
    EXPECT_TRUE(reopened.cloudSync());
}

} // namespace
} // namespace SettingsKit::Testing
