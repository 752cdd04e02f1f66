// The private bus: a name owned on it answers the bus's other clients, and is
// seen neither on the session bus nor on another test's private bus.
#include "testing/PrivateBus.h"
#include "testing/WaitUntil.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>

#include <gtest/gtest.h>

namespace {

const QString echoService = QStringLiteral("org.corvak.tests.Echo");

class Echo final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.corvak.tests.Echo")

public:
    int calls = 0;

public slots:
    QString Say(const QString& text) {
        ++calls;
        return text;
    }
};

bool owns(const QDBusConnection& bus, const QString& service) {
    return bus.isConnected() && bus.interface()->isServiceRegistered(service).value();
}

TEST(PrivateBus, ANameOwnedOnItAnswersItsClientsAndNoOtherBus) {
    Testing::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    EXPECT_TRUE(bus.address().startsWith(QStringLiteral("unix:"))) << bus.address().toStdString();
    auto server = bus.connect();
    auto client = bus.connect();
    ASSERT_TRUE(server.isConnected());
    ASSERT_TRUE(client.isConnected());
    EXPECT_NE(server.baseService(), client.baseService()) << "every connection is a client of its own";

    Echo echo;
    ASSERT_TRUE(server.registerObject(QStringLiteral("/echo"), &echo, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(server.registerService(echoService));
    auto call = QDBusMessage::createMethodCall(echoService, QStringLiteral("/echo"), echoService, QStringLiteral("Say"));
    call << QStringLiteral("hello");
    // The stand-in answers on this thread, so the call must not block it.
    QDBusPendingCall pending = client.asyncCall(call, 10000);
    ASSERT_TRUE(Testing::waitUntil([&] { return pending.isFinished(); }, std::chrono::seconds(15)));
    const QDBusReply<QString> reply = pending.reply();
    ASSERT_TRUE(reply.isValid()) << reply.error().message().toStdString();
    EXPECT_EQ(reply.value(), QStringLiteral("hello"));
    EXPECT_EQ(echo.calls, 1);

    Testing::PrivateBus other;
    ASSERT_TRUE(other.isRunning()) << other.error().toStdString();
    EXPECT_NE(other.address(), bus.address());
    EXPECT_FALSE(owns(other.connect(), echoService));
    EXPECT_FALSE(owns(QDBusConnection::sessionBus(), echoService));
    EXPECT_TRUE(owns(client, echoService));
}

TEST(PrivateBus, StartsNoServiceForANameNobodyOwns) {
    Testing::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    // The secret service has a service file on a desktop; on the private bus the call just fails.
    auto call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"),
                                               QStringLiteral("/org/freedesktop/secrets"),
                                               QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    const QDBusMessage reply = bus.connect().call(call, QDBus::Block, 10000);
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"));
}

} // namespace

#include "PrivateBusTests.moc"
