// The widget environment and the values that travel through it: background
// configuration, permission evaluator and profile provider.
#include "FakeProfileProvider.h"

#include "SharedInterfaces/BackgroundConfiguration.h"
#include "SharedInterfaces/PermissionEvaluating.h"
#include "SharedInterfaces/ProfileDataProvider.h"
#include "SharedInterfaces/RawValue.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace SharedInterfaces;

// Counts the environment changes it receives for the background key.
class Listener final : public QWidget {
public:
    using QWidget::QWidget;
    int backgroundChanges = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() == EnvironmentChangeEvent::eventType() &&
            static_cast<EnvironmentChangeEvent*>(event)->concerns<BackgroundConfigurationKey>()) {
            ++backgroundChanges;
        }
        return QWidget::event(event);
    }
};

TEST(Environment, TheNearestValueOnTheParentChainWinsAndTheDefaultAppliesElsewhere) {
    QWidget window;
    auto* outer = new QWidget(&window);
    auto* inner = new QWidget(outer);
    auto* leaf = new QWidget(inner);

    const auto untouched = backgroundConfiguration(leaf);
    EXPECT_EQ(untouched.mode, BackgroundMode::solid);
    EXPECT_EQ(untouched.selectedWallpaper, std::nullopt);
    EXPECT_EQ(untouched.customGradientData, std::nullopt);
    EXPECT_EQ(untouched.backgroundImageData, std::nullopt);

    setBackgroundConfiguration(&window, {BackgroundMode::wallpaper, "dunes", std::nullopt, std::nullopt});
    setBackgroundConfiguration(inner, {BackgroundMode::solid, std::nullopt, std::nullopt, QByteArray("png")});
    EXPECT_EQ(backgroundConfiguration(outer).mode, BackgroundMode::wallpaper);
    EXPECT_EQ(backgroundConfiguration(outer).selectedWallpaper, QString("dunes"));
    EXPECT_EQ(backgroundConfiguration(leaf).mode, BackgroundMode::solid);
    EXPECT_EQ(backgroundConfiguration(leaf).backgroundImageData, QByteArray("png"));
    EXPECT_TRUE(hasOwnEnvironment<BackgroundConfigurationKey>(inner));
    EXPECT_FALSE(hasOwnEnvironment<BackgroundConfigurationKey>(leaf));

    resetEnvironment<BackgroundConfigurationKey>(inner);
    EXPECT_EQ(backgroundConfiguration(leaf).mode, BackgroundMode::wallpaper);

    // Moving a widget into another tree changes what it inherits.
    QWidget elsewhere;
    leaf->setParent(&elsewhere);
    EXPECT_EQ(backgroundConfiguration(leaf).mode, BackgroundMode::solid);

    EXPECT_EQ(backgroundConfiguration(nullptr).mode, BackgroundMode::solid);
}

TEST(Environment, SettingAValueTellsTheWidgetAndEverythingInsideIt) {
    QWidget window;
    auto* sibling = new Listener(&window);
    auto* branch = new Listener(&window);
    auto* child = new Listener(branch);

    setBackgroundConfiguration(branch, BackgroundConfiguration::defaultValue());
    EXPECT_EQ(branch->backgroundChanges, 1);
    EXPECT_EQ(child->backgroundChanges, 1);
    EXPECT_EQ(sibling->backgroundChanges, 0);

    setPermissionEvaluator(branch, std::make_shared<AlwaysAllowPermissionEvaluator>());
    EXPECT_EQ(child->backgroundChanges, 1);

    resetEnvironment<BackgroundConfigurationKey>(branch);
    resetEnvironment<BackgroundConfigurationKey>(branch);
    EXPECT_EQ(child->backgroundChanges, 2);
}

TEST(Environment, ValuesOfADestroyedWidgetAreForgotten) {
    auto* first = new QWidget;
    setBackgroundConfiguration(first, {BackgroundMode::image, std::nullopt, std::nullopt, std::nullopt});
    delete first;
    // A new widget may reuse the address; it must not inherit the old value.
    for (int i = 0; i < 8; ++i) {
        QWidget fresh;
        EXPECT_EQ(backgroundConfiguration(&fresh).mode, BackgroundMode::solid);
    }
}

TEST(BackgroundMode, RawValuesAreTheCaseNames) {
    EXPECT_EQ(fromRawValue<BackgroundMode>("customGradient"), BackgroundMode::customGradient);
    EXPECT_EQ(fromRawValue<BackgroundMode>("Custom Gradient"), std::nullopt);
    EXPECT_EQ(fromRawValue<BackgroundMode>("CustomGradient"), std::nullopt);
    EXPECT_EQ(Coding::allCases<BackgroundMode>(),
              (std::array{BackgroundMode::solid, BackgroundMode::gradient, BackgroundMode::customGradient,
                          BackgroundMode::wallpaper, BackgroundMode::image}));
    EXPECT_EQ(displayName(BackgroundMode::image), "Custom Image");
    EXPECT_EQ(description(BackgroundMode::wallpaper), "Choose from bundled wallpapers");
}

class DenyEverything final : public PermissionEvaluating {
public:
    bool hasPermission(const QString&) const override { return false; }
};

TEST(PermissionEvaluator, EverythingIsAllowedUntilAnEvaluatorIsInstalled) {
    QWidget window;
    auto* page = new QWidget(&window);
    const auto first = permissionEvaluator(page);
    EXPECT_EQ(first, permissionEvaluator(&window));
    EXPECT_EQ(first, PermissionEvaluatorKey::defaultValue());
    EXPECT_TRUE(first->hasPermission("admin.users"));
    EXPECT_TRUE(first->hasPermission(""));

    setPermissionEvaluator(&window, std::make_shared<DenyEverything>());
    EXPECT_FALSE(permissionEvaluator(page)->hasPermission("admin.users"));
}

TEST(ProfileDataProviderEnvironment, NoProviderUntilOneIsInstalled) {
    QWidget window;
    auto* page = new QWidget(&window);
    EXPECT_EQ(profileDataProvider(page), nullptr);
    auto provider = std::make_shared<SharedInterfacesTests::FakeProfileProvider>();
    setProfileDataProvider(&window, provider);
    EXPECT_EQ(profileDataProvider(page), provider);
}

} // namespace
