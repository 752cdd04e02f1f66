// The desktop's light or dark preference: the start-up palette's lightness
// without a portal, and a desktop portal on a private bus of the test's own
// (a stand-in speaking the portal's D-Bus interface) answering and changing.
#include "PeloxComponents/Theme/SystemColorScheme.h"

#include "testing/PrivateBus.h"
#include "testing/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;

// Speaks org.freedesktop.portal.Settings the way the desktop portal does,
// answering Read with a variant inside a variant.
class FakePortal final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint preference = 1;
    int reads = 0;

public slots:
    QDBusVariant Read(const QString& group, const QString& key) {
        ++reads;
        if (group != QStringLiteral("org.freedesktop.appearance") || key != QStringLiteral("color-scheme")) {
            return QDBusVariant(QVariant(QString()));
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(preference))));
    }

signals:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};

// A portal that takes its time: it answers a read 200 ms after it came, from a
// thread of its own, so the test's thread can block while it waits.
class SlowPortal final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit SlowPortal(QDBusConnection bus) : m_bus(std::move(bus)) {}
    std::atomic<bool> answered{false};

public slots:
    QDBusVariant Read(const QString&, const QString&, const QDBusMessage& message) {
        message.setDelayedReply(true);
        const QDBusMessage reply =
            message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(1u))))));
        QTimer::singleShot(200, this, [this, reply] {
            answered = true;
            m_bus.send(reply);
        });
        return {};
    }

private:
    QDBusConnection m_bus;
};

TEST(SystemColorScheme, WithoutAPortalTheStartUpPaletteDecides) {
    const QDBusConnection none(QStringLiteral("no-bus"));
    EXPECT_EQ(SystemColorScheme(none, QPalette(QColor(240, 240, 240))).current(), ColorScheme::light);
    EXPECT_EQ(SystemColorScheme(none, QPalette(QColor(30, 30, 35))).current(), ColorScheme::dark);
    EXPECT_EQ(SystemColorScheme::fromPortalValue(QVariant(0u)), std::nullopt);
    EXPECT_EQ(SystemColorScheme::fromPortalValue(QVariant(QStringLiteral("dark"))), std::nullopt);
}

TEST(SystemColorScheme, FollowsTheDesktopPortalsPreference) {
    // The stand-in owns the portal's name on a bus of this test's own: on the shared
    // session bus, other test processes' detectors would read from it too.
    Testing::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    auto portalBus = bus.connect();
    ASSERT_TRUE(portalBus.isConnected());
    FakePortal portal;
    ASSERT_TRUE(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    ASSERT_TRUE(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

    SystemColorScheme detector(bus.connect(), QPalette(QColor(240, 240, 240)));
    EXPECT_EQ(detector.current(), ColorScheme::light) << "the palette answers until the portal does";
    ASSERT_TRUE(Testing::waitUntil([&] { return detector.current() == ColorScheme::dark; }));
    EXPECT_TRUE(detector.answeredByDesktop());
    EXPECT_EQ(portal.reads, 1);

    QList<ColorScheme> changes;
    QObject::connect(&detector, &SystemColorScheme::changed, [&](ColorScheme scheme) { changes.append(scheme); });
    emit portal.SettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                               QDBusVariant(QVariant(2u)));
    ASSERT_TRUE(Testing::waitUntil([&] { return changes.size() == 1; }));
    EXPECT_EQ(changes.constFirst(), ColorScheme::light);

    emit portal.SettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                               QDBusVariant(QVariant(0u)));
    emit portal.SettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                               QDBusVariant(QVariant(1u)));
    ASSERT_TRUE(Testing::waitUntil([&] { return changes.size() == 2; }));
    EXPECT_EQ(changes.back(), ColorScheme::dark) << "no preference fell back to the light palette without a change";

    portalBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

TEST(SystemColorScheme, ADetectorThatGoesWaitsForTheReadItSent) {
    // The answer must not reach Qt's bus thread after its asker is gone: at exit
    // that thread would be decoding it while the process runs its exit handlers.
    Testing::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    auto portalBus = bus.connect();
    QThread portalThread;
    auto portal = std::make_unique<SlowPortal>(portalBus);
    portal->moveToThread(&portalThread);
    portalThread.start();
    ASSERT_TRUE(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal.get(),
                                         QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

    auto detector = std::make_unique<SystemColorScheme>(bus.connect(), QPalette(QColor(240, 240, 240)));
    detector.reset();
    EXPECT_TRUE(portal->answered) << "the detector went before the portal's answer was in";

    portalBus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    portalBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    portalThread.quit();
    portalThread.wait();
    portal.reset(); // its thread has ended and its timer has fired
}

} // namespace

#include "SystemColorSchemeTests.moc"
