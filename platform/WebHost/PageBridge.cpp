#include "platform/WebHost/PageBridge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>

namespace WebHost {

Q_LOGGING_CATEGORY(lcWebHost, "corvak.webhost")

void PageBridge::post(const QString& type, const QString& payloadJson, const QString& document) {
    // Wrapped in an array, so a bare scalar ("3", "\"text\"", "null") reads too.
    QJsonParseError error;
    const QJsonDocument decoded =
        QJsonDocument::fromJson(QStringLiteral("[%1]").arg(payloadJson).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !decoded.isArray() || decoded.array().size() != 1) {
        qCWarning(lcWebHost, "[WebHost] The page's message \"%s\" carries a payload that is not JSON; dropped",
                  qUtf8Printable(type));
        return;
    }
    Q_EMIT messageReceived(type, decoded.array().first(), document);
}

QString messageScript(const QString& type, const QJsonValue& payload) {
    const QByteArray arguments = QJsonDocument(QJsonArray{type, payload}).toJson(QJsonDocument::Compact);
    return QStringLiteral("window.corvak && window.corvak.receive(...%1);").arg(QString::fromUtf8(arguments));
}

} // namespace WebHost

#include "moc_PageBridge.cpp"
