// The demonstration never reaches the user's keyring. The test makes a D-Bus
// session of its own this process's session bus (before anything here uses
// one), owns the Secret Service's name on it with a recorder that answers every
// call with an error, and sets the demonstration's secrets up as `corvak
// --demo` does. Then the API keys page, the theme generator's key, module
// settings' secrets and the privacy page's "Delete All Data" each write or
// read a secret: all of it lands in the demonstration's store and not one call
// reaches the Secret Service's name. A keyring store used on purpose at the
// end does reach the recorder, so a recorder that hears nothing means
// nothing was asked, not that it was listening elsewhere.
//
// This is a program of its own: the session bus is chosen once per process.
#include "Corvak/Demo/DemoSecrets.h"
#include "Corvak/Shell/ThemeGeneratorModels.h"

#include "SettingsKit/Pages/APIKeyStorage.h"
#include "SettingsKit/Pages/APIKeyType.h"
#include "SettingsKit/Pages/APIKeysSettingsPage.h"
#include "SettingsKit/SystemPages/PrivacySettingsPage.h"
#include "SharedInterfaces/BasicAppModule.h"
#include "SharedInterfaces/ConfigurationRequirement.h"
#include "SharedInterfaces/ModuleConfiguration.h"
#include "platform/OAuth/KeychainSecretStore.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/PrivateBus.h"
#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr const char* secretService = "org.freedesktop.secrets";

// Stands in for the Secret Service: notes every call and refuses it at once.
// Calls arrive on the bus connection's own thread.
class SecretServiceRecorder final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        {
            const QMutexLocker lock(&m_mutex);
            m_calls << message.interface() + QLatin1Char('.') + message.member();
        }
        connection.send(message.createErrorReply(QDBusError::AccessDenied,
                                                 QStringLiteral("The test's stand-in keeps no secrets")));
        return true;
    }

    QStringList calls() const {
        const QMutexLocker lock(&m_mutex);
        return m_calls;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_calls;
};

template <typename T>
std::optional<T> finished(QCoro::Task<T> task) {
    std::optional<T> result;
    auto waiting = [](QCoro::Task<T> running, std::optional<T>& into) -> QCoro::Task<> {
        into = co_await running;
    }(std::move(task), result);
    if (!Testing::waitUntil([&] { return result.has_value(); }, 60s)) {
        return std::nullopt;
    }
    return result;
}

SharedInterfaces::BasicAppModule moduleWithAKey() {
    using namespace SharedInterfaces;
    return BasicAppModule(QStringLiteral("broker"), QStringLiteral("Broker"), QStringLiteral("A module with a key"),
                          QStringLiteral("1.0.0"), QStringLiteral("star"), ModuleCategory::productivity, false,
                          {Platform::macOS},
                          {ConfigurationRequirement("apiKey", "API key", "", ConfigurationType::apiKey, true)},
                          QStringLiteral("Pelox"), QStringLiteral("MIT"), QStringLiteral("1.0.0"),
                          [] { return AnyView::of<QLabel>(); });
}

TEST(DemoSecrets, EverySecretOfTheDemonstrationStaysInItsOwnStore) {
    Testing::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    // Made this process's session bus before any keyring client connects.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    SecretServiceRecorder recorder;
    QDBusConnection service = bus.connect();
    ASSERT_TRUE(service.registerVirtualObject(QStringLiteral("/"), &recorder, QDBusConnection::SubPath));
    ASSERT_TRUE(service.registerService(QString::fromLatin1(secretService))) << service.lastError().message().toStdString();
    const Testing::TemporarySettings settings;

    auto demo = std::make_shared<OAuth::MemorySecretStore>();
    Corvak::DemoMode::keepSecretsIn(demo);
    using SettingsKit::APIKeyType;
    const QString key = QStringLiteral("sk-demo-0001");

    // The API keys page reads every kind of key; one is saved through the app's store.
    ASSERT_EQ(finished(SettingsKit::APIKeyStorage::keychain()->storeKey(key, APIKeyType::openai)), true);
    {
        SettingsKit::APIKeysSettingsPage page;
        std::vector<std::unique_ptr<QSignalSpy>> settled;
        for (const auto type : SettingsKit::allAPIKeyTypes) {
            auto* section = page.section(type);
            ASSERT_NE(section, nullptr);
            settled.push_back(std::make_unique<QSignalSpy>(section, &SettingsKit::APIKeySection::settled));
        }
        page.show();
        for (const auto& spy : settled) {
            ASSERT_TRUE(Testing::waitUntil([&] { return spy->count() >= 1; }, 60s));
        }
        EXPECT_EQ(page.section(APIKeyType::openai)->storedKey(), key);
    }
    EXPECT_EQ(demo->value(SettingsKit::apiKeysKeychainService(), SettingsKit::keychainAccount(APIKeyType::openai)),
              key.toUtf8());

    // The theme generator's chat model finds the same key.
    EXPECT_EQ(finished(Corvak::themeGeneratorSetup().keys()), std::optional<QString>(key));

    // A module's secret setting is kept and read back there too.
    auto& modules = SharedInterfaces::ModuleConfiguration::shared();
    modules.declare(moduleWithAKey());
    ASSERT_TRUE(modules.setValue(QStringLiteral("module-secret"), QStringLiteral("broker"), QStringLiteral("apiKey")));
    EXPECT_EQ(modules.getValue(QStringLiteral("broker"), QStringLiteral("apiKey")), QStringLiteral("module-secret"));
    EXPECT_EQ(demo->value(QString::fromLatin1(SharedInterfaces::ModuleConfiguration::keychainService),
                          SharedInterfaces::ModuleConfiguration::storageKey(QStringLiteral("broker"),
                                                                           QStringLiteral("apiKey"))),
              QByteArray("module-secret"));

    // "Delete All Data" removes the demonstration's keys; the keyring row
    // says where they are and offers no keyring manager, which would show the
    // user's own keyring.
    {
        SettingsKit::PrivacySettingsPage page;
        EXPECT_EQ(page.findChild<QPushButton*>(QStringLiteral("manageKeyring")), nullptr);
        EXPECT_NE(page.findChild<QLabel*>(QStringLiteral("keyringInMemory")), nullptr);
        page.setConfirm([](const auto&) { return true; });
        page.deleteAllData();
    }
    EXPECT_FALSE(demo->value(SettingsKit::apiKeysKeychainService(), SettingsKit::keychainAccount(APIKeyType::openai)));

    EXPECT_EQ(recorder.calls(), QStringList()) << "the demonstration asked the Secret Service";

    // The keyring itself is heard.
    OAuth::KeychainSecretStore keyring;
    EXPECT_TRUE(finished(keyring.read(SettingsKit::apiKeysKeychainService(), QStringLiteral("anything"))).has_value());
    EXPECT_TRUE(Testing::waitUntil([&] { return !recorder.calls().isEmpty(); }, 60s))
        << "the keyring did not reach the stand-in; the check above proves nothing";
}

} // namespace
