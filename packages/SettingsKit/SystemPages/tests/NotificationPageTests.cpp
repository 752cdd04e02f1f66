// The notification page: the status row and the sections each status shows,
// the delivery rows, the desktop notification service read over a private
// bus with and without a server, and the page's request and open actions.
#include "SettingsKit/SystemPages/NotificationSettingsPage.h"

#include "SettingsKit/Parts/SettingsText.h"

#include "SystemPagesTestSupport.h"

#include "testing/PrivateBus.h"
#include "testing/WaitUntil.h"

#include <QDBusConnection>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;
using namespace SystemPagesTests;
using PeloxComponents::ColorRole;

class FakeNotificationServer final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList capabilities;
    int calls = 0;
public Q_SLOTS:
    QStringList GetCapabilities() {
        ++calls;
        return capabilities;
    }
};

TEST(NotificationPageModelTest, EachStatusHasItsRowAndItsSections) {
    using S = NotificationSection;
    struct Case {
        int status;
        NotificationStatusLook look;
        std::vector<S> sections;
    };
    const std::vector<Case> cases{
        {0, {"questionmark.circle.fill", ColorRole::secondaryText, "Not Configured"}, {S::request}},
        {1, {"xmark.circle.fill", ColorRole::error, "Notifications Disabled"}, {S::denied}},
        {2, {"checkmark.circle.fill", ColorRole::success, "Notifications Enabled"}, {S::preferences}},
        {3, {"clock.fill", ColorRole::warning, "Provisional"}, {S::quietDelivery, S::preferences}},
        {4, {"questionmark.circle.fill", ColorRole::secondaryText, "Not Configured"}, {}},
        {9, {"questionmark.circle.fill", ColorRole::secondaryText, "Not Configured"}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(notificationStatusLook(c.status), c.look) << c.status;
        EXPECT_EQ(notificationSections(false, c.status), c.sections) << c.status;
        EXPECT_TRUE(notificationSections(true, c.status).empty()) << c.status;
    }
}

TEST(NotificationPageModelTest, ADeliverySettingIsEnabledOnlyWhenReadAndEnabled) {
    const NotificationCenterSettings settings{2, 2, 1, 0};
    EXPECT_EQ(deliveryText(settings, &NotificationCenterSettings::soundSetting), QStringLiteral("Enabled"));
    EXPECT_EQ(deliveryText(settings, &NotificationCenterSettings::badgeSetting), QStringLiteral("Disabled"));
    EXPECT_EQ(deliveryText(settings, &NotificationCenterSettings::alertSetting), QStringLiteral("Disabled"));
    EXPECT_EQ(deliveryText(std::nullopt, &NotificationCenterSettings::soundSetting), QStringLiteral("Disabled"));
}

TEST(DesktopNotificationCenterTest, AServerThatAnswersAuthorizesAndNoServerIsNotDetermined) {
    Testing::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    auto center = NotificationCenter::onBus(bus.connect());

    NotificationCenterSettings read{9, 9, 9, 9};
    QCoro::connect(center->notificationSettings(), qApp,
                   [&](const NotificationCenterSettings& s) { read = s; });
    ASSERT_TRUE(Testing::waitUntil([&] { return read.authorizationStatus != 9; }));
    EXPECT_EQ(read, (NotificationCenterSettings{0, 0, 0, 0}));
    std::optional<NotificationCenter::Answer> answer;
    QCoro::connect(center->requestAuthorization(7), qApp, [&](const NotificationCenter::Answer& a) { answer = a; });
    ASSERT_TRUE(Testing::waitUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->granted);
    EXPECT_FALSE(answer->error);

    FakeNotificationServer server;
    server.capabilities = {QStringLiteral("body"), QStringLiteral("sound")};
    QDBusConnection serverBus = bus.connect();
    ASSERT_TRUE(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                         QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    read.authorizationStatus = 9;
    QCoro::connect(center->notificationSettings(), qApp, [&](const NotificationCenterSettings& s) { read = s; });
    ASSERT_TRUE(Testing::waitUntil([&] { return read.authorizationStatus != 9; }));
    EXPECT_EQ(read, (NotificationCenterSettings{2, 2, 0, 2}));

    server.capabilities = {QStringLiteral("body")};
    read.authorizationStatus = 9;
    QCoro::connect(center->notificationSettings(), qApp, [&](const NotificationCenterSettings& s) { read = s; });
    ASSERT_TRUE(Testing::waitUntil([&] { return read.authorizationStatus != 9; }));
    EXPECT_EQ(read.soundSetting, 0);
    answer.reset();
    QCoro::connect(center->requestAuthorization(7), qApp, [&](const NotificationCenter::Answer& a) { answer = a; });
    ASSERT_TRUE(Testing::waitUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->granted);
    serverBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
}

// A notification centre whose answers the test sets.
class ScriptedCenter final : public NotificationCenter {
public:
    NotificationCenterSettings settings;
    NotificationCenterSettings afterRequest;
    std::optional<QString> requestError;
    int reads = 0;
    int requests = 0;

    QCoro::Task<NotificationCenterSettings> notificationSettings() override {
        ++reads;
        co_return settings;
    }
    QCoro::Task<Answer> requestAuthorization(int options) override {
        ++requests;
        EXPECT_EQ(options, 7);
        settings = afterRequest;
        co_return Answer{!requestError, requestError};
    }
};

TEST(NotificationPageWidgetTest, LoadsWhenShownRequestsOnEnableAndOpensTheSettingsWhenDenied) {
    FakeDesktop desktop;
    auto center = std::make_shared<ScriptedCenter>();
    center->afterRequest = {1, 0, 0, 0};
    NotificationSettingsPage page(center);
    EXPECT_TRUE(page.isLoading());
    EXPECT_EQ(page.findChild<SettingsText*>(QStringLiteral("notificationStatus"))->text(), QStringLiteral("Not Configured"));
    EXPECT_EQ(page.findChild<QPushButton*>(QStringLiteral("enableNotifications")), nullptr);
    page.resize(700, 600);
    page.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return !page.isLoading(); }));
    auto* enable = page.findChild<QPushButton*>(QStringLiteral("enableNotifications"));
    ASSERT_NE(enable, nullptr);
    enable->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return page.authorizationStatus() == 1; }));
    EXPECT_EQ(center->requests, 1);
    EXPECT_EQ(center->reads, 2);
    EXPECT_EQ(page.findChild<SettingsText*>(QStringLiteral("notificationStatus"))->text(),
              QStringLiteral("Notifications Disabled"));
    ASSERT_TRUE(Testing::waitUntil([&] { return page.findChild<QPushButton*>(QStringLiteral("enableNotifications")) == nullptr; }));
    auto* open = page.findChild<QPushButton*>(QStringLiteral("openNotificationSettings"));
    ASSERT_NE(open, nullptr);
    open->click();
    ASSERT_EQ(desktop.opened->size(), 1u);
    EXPECT_EQ(desktop.opened->front(), notificationSettingsURL());
}

TEST(NotificationPageWidgetTest, AFailedRequestIsWrittenToStandardOutputAndTheStatusReloads) {
    auto center = std::make_shared<ScriptedCenter>();
    center->afterRequest = {0, 0, 0, 0};
    center->requestError = QStringLiteral("The bus is gone");
    NotificationSettingsPage page(center);
    page.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return !page.isLoading(); }));
    testing::internal::CaptureStdout();
    page.requestNotificationPermission();
    ASSERT_TRUE(Testing::waitUntil([&] { return center->reads == 2; }));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Notification authorization error: The bus is gone\n");
    EXPECT_EQ(page.authorizationStatus(), 0);
}

TEST(NotificationPageWidgetTest, AnAuthorizedPageListsTheDeliverySettings) {
    auto center = std::make_shared<ScriptedCenter>();
    center->settings = {2, 2, 1, 2};
    NotificationSettingsPage page(center);
    page.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return !page.isLoading(); }));
    EXPECT_EQ(page.findChild<SettingsText*>(QStringLiteral("delivery.Sound"))->text(), QStringLiteral("Enabled"));
    EXPECT_EQ(page.findChild<SettingsText*>(QStringLiteral("delivery.Badge"))->text(), QStringLiteral("Disabled"));
    EXPECT_EQ(page.findChild<SettingsText*>(QStringLiteral("delivery.Alert"))->text(), QStringLiteral("Enabled"));
}

} // namespace

#include "NotificationPageTests.moc"
