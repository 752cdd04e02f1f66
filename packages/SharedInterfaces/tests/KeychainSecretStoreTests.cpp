// The keychain store against the real Secret Service that scripts/test starts
// (a private gnome-keyring). Without one the test fails rather than skips, so a
// broken environment shows.
#include "TestModules.h"

#include "SharedInterfaces/KeychainSecretStore.h"
#include "SharedInterfaces/ModuleConfiguration.h"

#include "testing/TemporarySettings.h"

#include <QSettings>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

using namespace SharedInterfacesTests;

TEST(KeychainSecretStore, KeepsAModulesSecretSettingInTheSecretService) {
    const Testing::TemporarySettings temporary;
    const QString service = QStringLiteral("CorvakTests-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto keychain = std::make_shared<KeychainSecretStore>(service);
    const QString secret = QStringLiteral("sk-") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    ModuleSpec spec;
    spec.id = "broker";
    spec.requirements = {ConfigurationRequirement("apiKey", "API key", "", ConfigurationType::apiKey, true)};
    const auto module = makeModule(spec);
    {
        ModuleConfiguration configuration(std::make_unique<QSettings>(), keychain);
        configuration.declare(module);
        const auto written = configuration.setValue(secret, "broker", "apiKey");
        ASSERT_TRUE(written.has_value()) << written.error().errorDescription().toStdString();
    }

    const QString account = ModuleConfiguration::storageKey("broker", "apiKey");
    const auto direct = keychain->read(account);
    ASSERT_TRUE(direct.has_value()) << direct.error().message.toStdString();
    EXPECT_EQ(*direct, secret);

    ModuleConfiguration reopened(std::make_unique<QSettings>(), keychain);
    EXPECT_EQ(reopened.getValue("broker", "apiKey"), secret);
    ASSERT_TRUE(reopened.clearConfiguration("broker").has_value());

    const auto afterClear = keychain->read(account);
    ASSERT_TRUE(afterClear.has_value()) << afterClear.error().message.toStdString();
    EXPECT_EQ(*afterClear, std::nullopt);
    EXPECT_TRUE(keychain->remove(account).has_value());
}

} // namespace
