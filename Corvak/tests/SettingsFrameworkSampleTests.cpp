// The developer page "Settings Framework Sample": what each role may open in
// its page registry, the photo editor's result, and that the sample container
// lists its pages by its own switches and configuration and writes only its
// own settings document.
#include "Corvak/Shell/SettingsFrameworkSampleSurface.h"
#include "Corvak/UserAdmin/CorvakAccess.h"

#include "SettingsKit/Content/SettingsPageRow.h"
#include "SettingsKit/Content/SettingsView.h"
#include "SettingsKit/Content/SidebarSettingsStyle.h"
#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Pages/BuiltInPages.h"
#include "SettingsKit/Parts/ProfileImageState.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SettingsKit/ProfilePages/ProfilePages.h"
#include "SettingsKit/SystemPages/SystemPages.h"

#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace Corvak {
namespace {

// Each case converts its role to a position in allRoles(), fetches that role's rows and checks
// them section by section. A row pairs one section name with the titles of the pages the role may
// open there.
TEST(SettingsFrameworkSample, EachRoleSeesItsPagesBySection) {
    struct Case {
        CorvakRole role;
        bool administration;
        QStringList administrationPages;
    };
    const std::vector<Case> cases{
        {CorvakRole::user, false, {}},
        {CorvakRole::moderator, false, {}},
        {CorvakRole::admin, true, {"User Management"}},
    };
    // samplePagesForRole takes a position in this list, not an enum value, so roles are looked up
    // with indexOf and the test keeps working if the list is reordered.
    const auto roles = CorvakAccess::allRoles();
    for (const auto& c : cases) {
        SCOPED_TRACE(displayName(c.role).toStdString());
        const auto rows = samplePagesForRole(roles.indexOf(c.role));
        ASSERT_FALSE(rows.isEmpty());
        QStringList sections;
        for (const auto& row : rows) {
            sections.append(row.section);
        }
        // removeDuplicates returns how many entries it dropped, so 0 means that no section came
        // back as two separate rows.
        EXPECT_EQ(sections.removeDuplicates(), 0) << "each section once";
        EXPECT_TRUE(sections.contains("Settings"));
        const auto admin = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.section == "Administration"; });
        EXPECT_EQ(admin != rows.end(), c.administration);
        if (admin != rows.end()) {
            // Only the named titles are required; further pages in the section do not fail the
            // case.
            for (const auto& title : c.administrationPages) {
                EXPECT_TRUE(admin->titles.contains(title)) << admin->titles.join(", ").toStdString();
            }
        }
    }
    // A super administrator holds every page of the catalogue.
    int all = 0;
    for (const auto& row : samplePagesForRole(roles.indexOf(CorvakRole::superAdmin))) {
        all += row.titles.size();
    }
    EXPECT_EQ(all, static_cast<int>(Coding::allCases<CorvakPage>().size()));
    // -1 is what indexOf gives for a role that is not in the list, and such a position must yield
    // no pages.
    EXPECT_TRUE(samplePagesForRole(-1).isEmpty());
}

TEST(SettingsFrameworkSample, TheEditedPhotoZoomsAboutItsCentre) {
    // Left half red, right half blue.
    QImage picture(200, 100, QImage::Format_ARGB32_Premultiplied);
    // The whole picture is filled first and the columns from 100 on are then painted over, which
    // puts the colour edge exactly at the horizontal centre.
    picture.fill(Qt::red);
    for (int y = 0; y < 100; ++y) {
        for (int x = 100; x < 200; ++x) {
            picture.setPixelColor(x, y, Qt::blue);
        }
    }
    struct Case {
        double scale;
        QPointF offset;
        // Given in pixels of the 100 by 100 result, not of the source picture.
        QPoint probe;
        QColor colour;
    };
    // At scale 1 the square shows source columns 50 to 150, so probe 10 reads column 60 (red) and
    // probe 90 reads 140 (blue). At scale 2 it shows 75 to 125, so 10 reads 80 (red) and 60 reads
    // 105 (blue). With an offset of 40, probe 70 reads 50 + 70 - 40 = 80, red, where it would read
    // 120, blue, without the offset.
    const std::vector<Case> cases{
        {1.0, {}, {10, 50}, Qt::red},   // the shorter side fills the square: the middle 100 points show
        {1.0, {}, {90, 50}, Qt::blue},
        {2.0, {}, {10, 50}, Qt::red},   // zoomed, the centre stays put
        {2.0, {}, {60, 50}, Qt::blue},
        {1.0, {40, 0}, {70, 50}, Qt::red}, // moved right, more of the left half shows
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto edited = editedPhoto(picture, cases[i].scale, cases[i].offset, 100);
        // Checked before the pixel is read, because every probe must lie inside the result. A
        // failure here ends the whole test, not just this case.
        ASSERT_EQ(edited.size(), QSize(100, 100));
        // Comparing names reduces both colours to their #rrggbb text, so differences in how QColor
        // stores them do not matter.
        EXPECT_EQ(edited.pixelColor(cases[i].probe).name(), cases[i].colour.name()) << "case " << i;
    }
}

class SettingsFrameworkSampleView : public ::testing::Test {
protected:
    // The pages are registered before the sample is built, so they are there for its sidebar to
    // list. The sample must also be shown, since pages() counts visible rows and a widget is not
    // visible while its window is hidden.
    void SetUp() override {
        SettingsKit::installBuiltInSettingsPages();
        SettingsKit::registerSystemSettingsPages();
        SettingsKit::registerProfileSettingsPages();
        sample = std::make_unique<SettingsFrameworkSample>();
        sample->resize(1180, 760);
        sample->show();
    }
    // The cast gives null if the sample view holds another kind of container. Callers use the
    // result directly, so these tests depend on the sidebar layout being the one in place.
    SettingsKit::SidebarContainer* sidebar() const {
        return qobject_cast<SettingsKit::SidebarContainer*>(sample->sampleView()->containerWidget());
    }
    // Searches the widget tree afresh on every call, so it can be polled while the sidebar
    // changes. Rows that exist but are hidden are left out.
    QStringList pages() const {
        QStringList titles;
        for (auto* row : sidebar()->findChildren<SettingsKit::SettingsPageRow*>("sidebarNavigationLink")) {
            if (row->isVisible()) {
                titles.append(row->tag().title);
            }
        }
        return titles;
    }
    // Toggles the switch from whatever state it is in, so calling it twice restores the first
    // state. The assertion leaves only this helper; the calling test records the failure and runs
    // on.
    void flip(const char* key) {
        auto* check = sample->findChild<QCheckBox*>(QStringLiteral("sampleFlag:") + QLatin1String(key));
        ASSERT_NE(check, nullptr) << key;
        check->click();
    }

    // Declared before the sample, so it is in place when SetUp builds the sample and is destroyed
    // only after the sample is gone.
    Testing::TemporarySettings settings;
    std::unique_ptr<SettingsFrameworkSample> sample;
};

TEST_F(SettingsFrameworkSampleView, ListsOnlyPagesThatRunOverItsOwnSettingsAndFollowsItsSwitches) {
    // The list is polled rather than read once, so the sidebar has time to fill before the
    // snapshot below is taken.
    ASSERT_TRUE(::Testing::waitUntil([&] { return pages().contains("General"); }));
    auto listed = pages();
    for (const char* title : {"Profile", "General", "Appearance", "Sync", "Privacy & Security", "About", "Themes"}) {
        EXPECT_TRUE(listed.contains(title)) << title << " in " << listed.join(", ").toStdString();
    }
    for (const char* title : {"API Keys", "Developer", "Data Deletion"}) {
        EXPECT_FALSE(listed.contains(title)) << title;
    }
    flip("ENABLE_SETTINGS_GENERAL");
    ASSERT_TRUE(::Testing::waitUntil([&] { return !pages().contains("General"); }));
    // The same page is asked of both configurations: the switch must turn it off in the sample's
    // and leave the shared one alone.
    EXPECT_FALSE(sample->configuration().isPageAvailable(SettingsKit::SettingsPageName::general));
    EXPECT_TRUE(SettingsKit::SettingsConfiguration::shared().isPageAvailable(SettingsKit::SettingsPageName::general))
        << "the application's own window keeps its pages";
    // One switch governs two pages here: once Themes has gone, Appearance must be gone as well.
    flip("ENABLE_SETTINGS_APPEARANCE");
    ASSERT_TRUE(::Testing::waitUntil([&] { return !pages().contains("Themes"); }));
    EXPECT_FALSE(pages().contains("Appearance"));
}

TEST_F(SettingsFrameworkSampleView, ItsPagesWriteItsOwnSettingsDocumentOnly) {
    ASSERT_TRUE(::Testing::waitUntil([&] { return pages().contains("General"); }));
    auto& shared = SettingsKit::Settings::shared();
    // Both values are copied before the click, so the checks below compare old with new without
    // assuming what the default is.
    const auto sharedBefore = shared.preferences().general.showInMenuBar;
    const auto ownBefore = sample->store().preferences().general.showInMenuBar;
    sidebar()->setPageRequest(SettingsKit::SettingsPageRequest{QStringLiteral("General"), QUuid::createUuid()});
    QAbstractButton* menuBar = nullptr;
    ASSERT_TRUE(::Testing::waitUntil([&] {
        // The detail page may not exist yet on early polls, hence the null check. The pointer is
        // looked up again each time, so the one clicked belongs to the page found last.
        menuBar = sidebar()->detailPage() ? sidebar()->detailPage()->findChild<QAbstractButton*>("menuBarSwitch") : nullptr;
        return menuBar != nullptr;
    }));
    menuBar->click();
    // There is no wait after the click, so the sample's store must hold the new value by the time
    // click() returns.
    EXPECT_NE(sample->store().preferences().general.showInMenuBar, ownBefore);
    EXPECT_EQ(shared.preferences().general.showInMenuBar, sharedBefore);
    EXPECT_TRUE(sample->store().folder() != SettingsKit::Settings::settingsDirectory());
}

TEST_F(SettingsFrameworkSampleView, ThePhotoIsEditedAppliedAndRemovedAfterAConfirmation) {
    auto& state = sample->imageState();
    ASSERT_TRUE(state.profileImage().has_value()) << "the sample starts with a photo";
    // A copy of the image, kept so that the edited photo can be compared with it after the state
    // has replaced its own.
    const auto before = *state.profileImage();
    auto* editor = sample->findChild<QWidget*>("samplePhotoEditor");
    ASSERT_NE(editor, nullptr);
    // The editor exists from the start and is merely hidden, which is why it can be found before
    // it is opened.
    EXPECT_FALSE(editor->isVisible());
    sample->findChild<QPushButton*>("sampleEditPhoto")->click();
    EXPECT_TRUE(state.isEditorPresented());
    EXPECT_TRUE(editor->isVisible());
    // The slider counts in hundredths of the scale: 200 gives 2.0.
    sample->findChild<QSlider*>("samplePhotoZoom")->setValue(200);
    EXPECT_DOUBLE_EQ(state.editorScale(), 2.0);
    sample->findChild<QPushButton*>("sampleApplyPhoto")->click();
    EXPECT_FALSE(state.isEditorPresented());
    ASSERT_TRUE(state.profileImage().has_value());
    // This relies on the starting photo having a different colour at (10, 10) from the one that
    // zooming brings there.
    EXPECT_NE(state.profileImage()->pixelColor(10, 10), before.pixelColor(10, 10)) << "the zoomed photo is kept";

    auto* confirmation = sample->findChild<QWidget*>("sampleRemoveConfirmation");
    // Removal is tried twice: declining must close the confirmation and keep the photo, and only
    // the second round, which confirms, may clear it.
    sample->findChild<QPushButton*>("sampleRemovePhoto")->click();
    EXPECT_TRUE(confirmation->isVisible());
    sample->findChild<QPushButton*>("sampleKeepPhoto")->click();
    EXPECT_FALSE(confirmation->isVisible());
    EXPECT_TRUE(state.profileImage().has_value());
    sample->findChild<QPushButton*>("sampleRemovePhoto")->click();
    sample->findChild<QPushButton*>("sampleConfirmRemove")->click();
    EXPECT_FALSE(state.profileImage().has_value());
    // With no photo left there is nothing to edit, so the button must be disabled.
    EXPECT_FALSE(sample->findChild<QPushButton*>("sampleEditPhoto")->isEnabled());
}

} // namespace
} // namespace Corvak
