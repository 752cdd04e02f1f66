// The object a hosted page reaches through the web channel, as
// channel.objects.corvakBridge: its one method takes a message type, the
// payload as JSON text and the name the bridge script gave its document (so
// the host can drop what a document it replaced still posts). Payloads are
// decoded here; one that is not JSON is dropped with a warning naming the
// message type, so a page's mistake is visible without reaching the screen as
// a half-read value.
#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>

namespace WebHost {

class PageBridge : public QObject {
    Q_OBJECT

public:
    // The name the page finds the bridge under in the channel.
    static QString channelName() { return QStringLiteral("corvakBridge"); }

    using QObject::QObject;

    Q_INVOKABLE void post(const QString& type, const QString& payloadJson, const QString& document);

Q_SIGNALS:
    void messageReceived(const QString& type, const QJsonValue& payload, const QString& document);
};

// The script that hands a message to the page's handlers: the type and the
// payload travel as JSON, never spliced into the script as text.
QString messageScript(const QString& type, const QJsonValue& payload);

} // namespace WebHost
