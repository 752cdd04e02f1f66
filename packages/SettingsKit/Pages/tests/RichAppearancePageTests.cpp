// The display page: theme descriptions, the scale percentage and slider steps,
// what the background section shows for each stored state; a theme row makes
// its theme current and stores its id; the controls write the appearance
// section; the image path is chosen and cleared without touching the mode;
// and the theme list is built once, not again on repaints or theme changes.
#include "SettingsKit/Pages/RichAppearancePage.h"

#include "PageTestSupport.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/DesignTokens/TokenColors.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "platform/Coding/Json.h"
#include "testing/TemporarySettings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDBusConnection>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace SettingsKit;
using namespace SettingsKitPagesTests;
using PeloxComponents::ThemeLibrary;

TEST(RichAppearanceText, ThemeDescriptionsKnowFourIdsAndCallTheRestCustom) {
    const std::pair<const char*, const char*> cases[] = {
        {"apple", "The desktop's standard design language"},
        {"tactical", "High-contrast design with enhanced borders"},
        {"ios26-liquid-glass", "Rounded glass surfaces with soft depth"},
        {"notion", "Clean, minimal Notion-inspired design"},
        {"Apple", "Custom theme"},
        {"universal-default", "Default theme in the desktop's system colors"},
        {"harbor", "Custom theme"},
        {"", "Custom theme"},
    };
    // A catalogue's theme is described as the catalogue describes it; one
    // without a description is a custom theme.
    ThemeLibrary library;
    library.registerEntry({QStringLiteral("universal-default"), QStringLiteral("Universal Default"),
                           QStringLiteral("Default theme in the desktop's system colors"), {}, {}, {}});
    library.registerEntry({QStringLiteral("harbor"), QStringLiteral("Harbor"), QString(), {}, {}, {}});
    for (const auto& [id, description] : cases) {
        EXPECT_EQ(richThemeDescription(QString::fromLatin1(id), library), QString::fromLatin1(description)) << id;
    }
}

TEST(RichAppearanceText, ThePercentageIsTruncatedTowardZeroAndUnboundedValuesShowADash) {
    const QLocale c(QLocale::C);
    const std::pair<double, const char*> cases[] = {
        {1.0, "100%"}, {0.8, "80%"}, {1.4, "140%"}, {1.15, "115%"}, {1.05, "105%"}, {0.999, "99%"}, {1.0049, "100%"}, {3.0, "300%"},
        {-0.019, "-1%"}, {0.0, "0%"}, {1e300, "–"}, {std::numeric_limits<double>::infinity(), "–"},
        {std::numeric_limits<double>::quiet_NaN(), "–"},
    };
    for (const auto& [scale, text] : cases) {
        EXPECT_EQ(fontScalePercentText(scale, c), QString::fromUtf8(text)) << scale;
    }
    // Digits follow the user's language.
    EXPECT_EQ(fontScalePercentText(12.5, QLocale(QLocale::German)), QStringLiteral("1.250%"));
}

TEST(RichAppearanceText, SliderPositionsAreExactTwentiethsAndStoredValuesAreClamped) {
    EXPECT_EQ(fontScaleAtSliderPosition(16), 0.8);
    EXPECT_EQ(fontScaleAtSliderPosition(28), 1.4);
    EXPECT_EQ(fontScaleAtSliderPosition(21), 1.05);
    const std::pair<double, int> positions[] = {{0.8, 16}, {1.0, 20}, {1.4, 28}, {0.1, 16},
                                                {9.0, 28}, {1.06, 21}, {std::nan(""), 20}};
    for (const auto& [scale, position] : positions) {
        EXPECT_EQ(sliderPositionOfFontScale(scale), position) << scale;
    }
    // The preview card's title at the slider's ends.
    EXPECT_NEAR(scaledPreviewPointSize(RichAppearancePage::previewTitleSize, 0.8), 13.6, 1e-9);
    EXPECT_NEAR(scaledPreviewPointSize(RichAppearancePage::previewTitleSize, 1.4), 23.8, 1e-9);
}

TEST(RichAppearanceText, TheBackgroundSectionFollowsModePathAndSwitch) {
    const auto with = [](BackgroundMode mode, std::optional<std::string> path, bool extension) {
        AppearanceSettings a;
        a.backgroundMode = mode;
        a.backgroundImagePath = std::move(path);
        a.useBackgroundExtensionEffect = extension;
        return a;
    };
    const struct {
        AppearanceSettings appearance;
        BackgroundSectionParts parts;
    } cases[] = {
        {with(BackgroundMode::solid, std::nullopt, true), {false, false, std::nullopt, false, true}},
        {with(BackgroundMode::gradient, std::nullopt, false), {true, false, std::nullopt, false, false}},
        {with(BackgroundMode::image, std::nullopt, true), {false, true, std::nullopt, false, true}},
        {with(BackgroundMode::image, "/home/u/Pictures/sky.png", true),
         {false, true, QStringLiteral("Selected: sky.png"), true, true}},
        // A path the file system no longer has is still shown by its name.
        {with(BackgroundMode::image, "/gone/old photo.jpg", false),
         {false, true, QStringLiteral("Selected: old photo.jpg"), true, false}},
        // Another mode keeps the path but shows no chooser.
        {with(BackgroundMode::solid, "/home/u/sky.png", true), {false, false, std::nullopt, false, true}},
        {with(BackgroundMode::wallpaper, "/home/u/sky.png", true), {false, false, std::nullopt, false, true}},
        {with(BackgroundMode::customGradient, std::nullopt, true), {false, false, std::nullopt, false, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(backgroundSectionParts(c.appearance), c.parts);
    }
}

QByteArray tokenFile(const QString& id, const QString& name) {
    Coding::Json colors = Coding::Json::object();
    for (const QString& slot : PeloxComponents::TokenColors::requiredSlotKeys()) {
        colors[slot.toStdString()] = "systemBlue";
    }
    Coding::Json document = Coding::Json::object();
    document["id"] = id.toStdString();
    document["name"] = name.toStdString();
    document["colors"] = colors;
    return QByteArray::fromStdString(*Coding::writeJson(document));
}

ThemeLibrary::ThemeEntry tokenEntry(const QString& id, const QString& name) {
    return PeloxComponents::DesignTokenLoader::themeEntry(
        *PeloxComponents::DesignTokenLoader::loadValidated(tokenFile(id, name)));
}

struct RichAppearanceFixture : ::testing::Test {
    Testing::TemporarySettings temporary;
    StoreFixture settings;
    ScriptedChooser chooser;
    ThemeLibrary library;
    PeloxComponents::SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<PeloxComponents::ThemeManager> manager;
    std::unique_ptr<RichAppearancePage> page;
    int registrations = 0;

    void SetUp() override {
        for (const auto& [id, name] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"apple", "Apple"}, {"tactical", "Tactical"}, {"ios26-liquid-glass", "Liquid Glass"},
                 {"notion", "Notion"}, {"harbor", "Harbor"}}) {
            library.registerEntry(tokenEntry(QString::fromLatin1(id), QString::fromLatin1(name)));
        }
        manager = std::make_unique<PeloxComponents::ThemeManager>(library, std::make_unique<QSettings>(), system,
                                                                  PeloxComponents::ThemeManager::Registrars{});
        manager->setThemeById(QStringLiteral("apple"));
        page = std::make_unique<RichAppearancePage>(settings.store, *manager, [this] { ++registrations; },
                                                    chooser.chooser());
        page->resize(700, 1600);
    }

    template <typename T = QWidget>
    T* find(const QString& name) const {
        return page->findChild<T*>(name);
    }
    QWidget* mark(const QString& id) const {
        return find(QStringLiteral("themeStyleRow.") + id)->findChild<QWidget*>(QStringLiteral("currentThemeMark"));
    }
    QString footer() const { return find<QLabel>(QStringLiteral("currentThemeFooter"))->text(); }
    const AppearanceSettings& stored() const { return settings.store.preferences().appearance; }
};

TEST_F(RichAppearanceFixture, ListsEveryThemeWithItsDescriptionAndMarksTheCurrentOne) {
    page->show();
    ASSERT_EQ(page->themes().size(), 5);
    EXPECT_EQ(registrations, 1);
    const auto* harbor = find(QStringLiteral("themeStyleRow.harbor"));
    ASSERT_NE(harbor, nullptr);
    EXPECT_EQ(harbor->findChild<QLabel*>(QStringLiteral("themeDescription"))->text(), "Custom theme");
    EXPECT_EQ(find(QStringLiteral("themeStyleRow.tactical"))->findChild<QLabel*>(QStringLiteral("themeDescription"))->text(),
              "High-contrast design with enhanced borders");
    EXPECT_TRUE(mark(QStringLiteral("apple"))->isVisible());
    EXPECT_FALSE(mark(QStringLiteral("harbor"))->isVisible());
    EXPECT_EQ(footer(), "Current: Apple");
}

TEST_F(RichAppearanceFixture, ClickingARowMakesItsThemeCurrentAndStoresItsId) {
    page->show();
    int changes = 0;
    QObject::connect(manager.get(), &PeloxComponents::ThemeManager::changed, [&changes] { ++changes; });
    auto* row = find(QStringLiteral("themeStyleRow.harbor"));
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(manager->currentTheme()->id(), "harbor");
    EXPECT_EQ(stored().selectedThemeId, "harbor");
    EXPECT_TRUE(mark(QStringLiteral("harbor"))->isVisible());
    EXPECT_FALSE(mark(QStringLiteral("apple"))->isVisible());
    EXPECT_EQ(footer(), "Current: Harbor");

    // The current row again: set and stored again, the mark stays.
    const int before = changes;
    settings.store.update([](SettingsData& d) { d.appearance.selectedThemeId = "elsewhere"; });
    QTest::keyClick(find(QStringLiteral("themeStyleRow.harbor")), Qt::Key_Space);
    EXPECT_GT(changes, before);
    EXPECT_EQ(stored().selectedThemeId, "harbor");
    EXPECT_TRUE(mark(QStringLiteral("harbor"))->isVisible());
}

TEST_F(RichAppearanceFixture, TheMarkFollowsTheManagerNotTheStoredId) {
    page->show();
    settings.store.update([](SettingsData& d) { d.appearance.selectedThemeId = "notion"; });
    EXPECT_TRUE(mark(QStringLiteral("apple"))->isVisible());
    manager->setThemeById(QStringLiteral("tactical"));
    EXPECT_TRUE(mark(QStringLiteral("tactical"))->isVisible());
    EXPECT_EQ(footer(), "Current: Tactical");
    EXPECT_EQ(stored().selectedThemeId, "notion");
}

TEST_F(RichAppearanceFixture, TheSliderStoresItsEndsAndTheTextsFollowTheStoredScale) {
    page->show();
    auto* slider = find<QSlider>(QStringLiteral("fontScaleSlider"));
    auto* percent = find<QLabel>(QStringLiteral("fontScalePercent"));
    EXPECT_EQ(percent->text(), "100%");
    EXPECT_EQ(slider->value(), 20);
    slider->setValue(slider->minimum());
    EXPECT_EQ(stored().fontScale, 0.8);
    EXPECT_EQ(percent->text(), "80%");
    slider->setValue(slider->maximum());
    EXPECT_EQ(stored().fontScale, 1.4);
    EXPECT_EQ(percent->text(), "140%");
    const auto pointSize = [this](const char* name) {
        return find<QLabel>(QString::fromLatin1(name))->font().pointSizeF() / PeloxComponents::qtPointsPerThemePoint;
    };
    EXPECT_NEAR(pointSize("previewCardTitle"), 23.8, 0.01);
    EXPECT_NEAR(pointSize("previewCardBody"), 13 * 1.4, 0.01);
    EXPECT_NEAR(pointSize("fontScaleSample"), 14 * 1.4, 0.01);

    // A value stored outside the range stays as it is and shows its own percentage.
    settings.store.update([](SettingsData& d) { d.appearance.fontScale = 2.0; });
    EXPECT_EQ(percent->text(), "200%");
    EXPECT_EQ(slider->value(), slider->maximum());
    EXPECT_EQ(stored().fontScale, 2.0);
}

TEST_F(RichAppearanceFixture, ScaleModeAndSwitchesWriteTheAppearanceSection) {
    page->show();
    auto* scale = find<QTabBar>(QStringLiteral("interfaceScale"));
    ASSERT_EQ(scale->count(), 3);
    EXPECT_EQ(scale->currentIndex(), 1);
    EXPECT_EQ(scale->tabText(2), "Large");
    QTest::mouseClick(scale, Qt::LeftButton, {}, scale->tabRect(2).center());
    EXPECT_EQ(stored().interfaceScale, InterfaceScale::large);
    settings.store.update([](SettingsData& d) { d.appearance.interfaceScale = InterfaceScale::small; });
    EXPECT_EQ(scale->currentIndex(), 0);
    auto* mode = find<QComboBox>(QStringLiteral("backgroundMode"));
    ASSERT_EQ(mode->count(), 3);
    EXPECT_EQ(mode->itemText(0), "Solid Color");
    EXPECT_EQ(mode->itemText(1), "Gradient");
    EXPECT_EQ(mode->itemText(2), "Custom Image");
    EXPECT_FALSE(find(QStringLiteral("gradientBuilder"))->isVisible());
    page->setBackgroundMode(BackgroundMode::gradient);
    EXPECT_EQ(mode->currentIndex(), 1);
    EXPECT_TRUE(find(QStringLiteral("gradientBuilder"))->isVisible());

    auto* note = find(QStringLiteral("backgroundExtensionNote"));
    EXPECT_TRUE(note->isVisible());
    find<QAbstractButton>(QStringLiteral("useBackgroundExtensionEffect"))->click();
    EXPECT_FALSE(stored().useBackgroundExtensionEffect);
    EXPECT_FALSE(note->isVisible());
    find<QAbstractButton>(QStringLiteral("enableBlurEffects"))->click();
    find<QAbstractButton>(QStringLiteral("enableAnimations"))->click();
    EXPECT_FALSE(stored().enableBlurEffects);
    EXPECT_FALSE(stored().enableAnimations);
    // Nothing of this reaches the theme manager.
    EXPECT_EQ(manager->fontScale(), 1.0);
    EXPECT_EQ(manager->currentTheme()->id(), "apple");

    // A stored mode the menu does not offer shows neither editor.
    settings.store.update([](SettingsData& d) { d.appearance.backgroundMode = BackgroundMode::wallpaper; });
    EXPECT_EQ(mode->currentIndex(), -1);
    EXPECT_FALSE(find(QStringLiteral("gradientBuilder"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("backgroundImageColumn"))->isVisible());
}

TEST_F(RichAppearanceFixture, AnImageIsChosenAndClearedAsAPathWithTheModeKept) {
    page->setBackgroundMode(BackgroundMode::image);
    page->show();
    auto* selected = find<QLabel>(QStringLiteral("selectedBackgroundImage"));
    auto* clear = find(QStringLiteral("clearBackgroundImage"));
    EXPECT_FALSE(selected->isVisible());
    EXPECT_FALSE(clear->isVisible());

    // Cancelled: nothing changes.
    chooser.answers = {std::nullopt, QStringLiteral("/data/walls/dunes.jpg")};
    find<QAbstractButton>(QStringLiteral("chooseBackgroundImage"))->click();
    EXPECT_FALSE(stored().backgroundImagePath);
    find<QAbstractButton>(QStringLiteral("chooseBackgroundImage"))->click();
    ASSERT_EQ(chooser.requests.size(), 2u);
    EXPECT_EQ(chooser.requests[0].message, "Choose a background image");
    EXPECT_EQ(chooser.requests[0].mode, FileRequest::Mode::open);
    EXPECT_EQ(stored().backgroundImagePath, "/data/walls/dunes.jpg");
    EXPECT_FALSE(stored().backgroundImageData);
    EXPECT_EQ(stored().backgroundMode, BackgroundMode::image);
    EXPECT_EQ(selected->text(), "Selected: dunes.jpg");
    EXPECT_TRUE(clear->isVisible());

    // Another mode keeps the path; back to the image mode shows it again.
    page->setBackgroundMode(BackgroundMode::solid);
    EXPECT_FALSE(find(QStringLiteral("backgroundImageColumn"))->isVisible());
    page->setBackgroundMode(BackgroundMode::image);
    EXPECT_EQ(selected->text(), "Selected: dunes.jpg");

    static_cast<QAbstractButton*>(clear)->click();
    EXPECT_FALSE(stored().backgroundImagePath);
    EXPECT_EQ(stored().backgroundMode, BackgroundMode::image);
    EXPECT_FALSE(selected->isVisible());
    EXPECT_FALSE(clear->isVisible());
}

TEST_F(RichAppearanceFixture, ThemesAreBuiltOnceAndAgainOnlyWhenTheLibraryChanged) {
    page->show();
    EXPECT_EQ(page->themeListBuilds(), 1);
    for (int i = 0; i < 3; ++i) {
        page->repaint();
        manager->setThemeById(i % 2 ? QStringLiteral("apple") : QStringLiteral("notion"));
        page->hide();
        page->show();
    }
    EXPECT_EQ(page->themeListBuilds(), 1);
    EXPECT_EQ(registrations, 4);

    library.registerEntry(tokenEntry(QStringLiteral("meadow"), QStringLiteral("Meadow")));
    page->hide();
    page->show();
    EXPECT_EQ(page->themeListBuilds(), 2);
    EXPECT_EQ(page->themes().size(), 6);
    EXPECT_NE(find(QStringLiteral("themeStyleRow.meadow")), nullptr);
}

} // namespace
